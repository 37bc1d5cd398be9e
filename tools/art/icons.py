"""Single-colour icons (white, so the game tints them): 128 x 128, bold rounded strokes."""

import math

from svg import WHITE, Svg, arc_d, circle_points, poly_d, rrect_points, star_points

S = 128
W = 14  # stroke width


def icon():
    return Svg(S, S)


def gear():
    svg = icon()
    pts = []
    teeth = 8
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4) - math.pi / 2 - 2 * math.pi / (teeth * 8)
        r = 58 if (k % 4) in (1, 2) else 45
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    svg.path(poly_d(pts) + " " + poly_d(circle_points(64, 64, 18, 32)), fill=WHITE, rule="evenodd",
             stroke=WHITE, width=6)
    return svg


def chevron(left=True):
    svg = icon()
    pts = [(76, 28), (42, 64), (76, 100)] if left else [(52, 28), (86, 64), (52, 100)]
    svg.line(pts, width=18)
    return svg


def chevron_down():
    svg = icon()
    svg.line([(28, 52), (64, 86), (100, 52)], width=18)
    return svg


def restart():
    svg = icon()
    a0 = -70
    svg.path(arc_d(64, 66, 38, a0 + 8, a0 + 300), stroke=WHITE, width=W)
    a = math.radians(a0)
    px, py = 64 + 38 * math.cos(a), 66 + 38 * math.sin(a)
    back = (math.sin(a), -math.cos(a))  # against the arc's clockwise run
    radial = (math.cos(a), math.sin(a))
    tip = (px + back[0] * 20, py + back[1] * 20)
    svg.poly([tip, (px + radial[0] * 18 - back[0] * 4, py + radial[1] * 18 - back[1] * 4),
              (px - radial[0] * 18 - back[0] * 4, py - radial[1] * 18 - back[1] * 4)], fill=WHITE, stroke=WHITE, width=6)
    return svg


def close():
    svg = icon()
    svg.line([(36, 36), (92, 92)], width=18)
    svg.line([(92, 36), (36, 92)], width=18)
    return svg


def play():
    svg = icon()
    svg.poly([(42, 26), (102, 64), (42, 102)], fill=WHITE, stroke=WHITE, width=14)
    return svg


def lock():
    svg = icon()
    svg.path(arc_d(64, 52, 24, 180, 360) + " L88 60 M40 52 L40 60", stroke=WHITE, width=W)
    hole = poly_d(circle_points(64, 80, 8, 24)) + " " + poly_d([(60, 82), (68, 82), (70, 98), (58, 98)])
    svg.path(poly_d(rrect_points(24, 56, 80, 58, 14)) + " " + hole, fill=WHITE, rule="evenodd")
    return svg


def check():
    svg = icon()
    svg.line([(28, 66), (54, 92), (100, 38)], width=18)
    return svg


def star():
    svg = icon()
    svg.poly(star_points(64, 68, 54, 24), fill=WHITE, stroke=WHITE, width=8)
    return svg


def clock():
    svg = icon()
    svg.circle(64, 64, 46, fill=None, stroke=WHITE, width=W)
    svg.line([(64, 38), (64, 66), (84, 78)], width=12)
    return svg


def plus():
    svg = icon()
    svg.line([(64, 30), (64, 98)], width=24)
    svg.line([(30, 64), (98, 64)], width=24)
    return svg


def minus():
    svg = icon()
    svg.line([(30, 64), (98, 64)], width=20)
    return svg


def speaker(svg):
    svg.poly([(20, 50), (40, 50), (64, 28), (64, 100), (40, 78), (20, 78)], fill=WHITE, stroke=WHITE, width=8)


def sound_on():
    svg = icon()
    speaker(svg)
    svg.path(arc_d(66, 64, 20, -45, 45), stroke=WHITE, width=11)
    svg.path(arc_d(66, 64, 38, -45, 45), stroke=WHITE, width=11)
    return svg


def sound_off():
    svg = icon()
    speaker(svg)
    svg.line([(80, 48), (108, 80)], width=12)
    svg.line([(108, 48), (80, 80)], width=12)
    return svg


def bell_points():
    dome = [(64 + 32 * math.cos(math.radians(a)), 52 + 32 * math.sin(math.radians(a))) for a in range(180, 361, 10)]
    return dome + [(96, 76), (108, 90), (20, 90), (32, 76)]


def notification_on():
    svg = icon()
    svg.poly(bell_points(), fill=WHITE, stroke=WHITE, width=6)
    svg.circle(64, 102, 12, fill=WHITE)
    svg.circle(64, 18, 7, fill=WHITE)
    return svg


def notification_off():
    # No cut-outs in the loader: the bell is split along the slash with a gap, then the slash drawn in it.
    svg = icon()
    p, q, gap = (20, 20), (108, 108), 22
    from svg import clip
    pts = bell_points()
    for side in (1, -1):
        nx, ny = 0.7071 * side, -0.7071 * side
        half = [(p[0] + nx * gap / 2 - 500, p[1] + ny * gap / 2 - 500), (q[0] + nx * gap / 2 + 500, q[1] + ny * gap / 2 + 500),
                (q[0] + nx * 400 + 500, q[1] + ny * 400 + 500), (p[0] + nx * 400 - 500, p[1] + ny * 400 - 500)]
        svg.poly(clip(pts, half), fill=WHITE)
    svg.circle(64, 18, 7, fill=WHITE)
    svg.circle(64, 102, 12, fill=WHITE)
    svg.line([p, q], width=10)
    return svg


def globe():
    svg = icon()
    svg.circle(64, 64, 46, fill=None, stroke=WHITE, width=10)
    svg.ellipse(64, 64, 20, 46, fill=None, stroke=WHITE, width=8)
    svg.line([(20, 64), (108, 64)], width=8)
    svg.line([(28, 42), (100, 42)], width=7)
    svg.line([(28, 86), (100, 86)], width=7)
    return svg


def mail():
    svg = icon()
    svg.rect(18, 32, 92, 66, 12, fill=None, stroke=WHITE, width=W - 2)
    svg.line([(24, 40), (64, 70), (104, 40)], width=W - 2)
    return svg


def heart_d(cx=64, cy=64, s=1.0):
    def p(x, y):
        return f"{cx + (x - 64) * s:.1f} {cy + (y - 64) * s:.1f}"
    return (f"M{p(64, 104)} C{p(44, 88)} {p(16, 70)} {p(16, 48)} C{p(16, 30)} {p(30, 20)} {p(44, 20)} "
            f"C{p(54, 20)} {p(60, 26)} {p(64, 34)} C{p(68, 26)} {p(74, 20)} {p(84, 20)} "
            f"C{p(98, 20)} {p(112, 30)} {p(112, 48)} C{p(112, 70)} {p(84, 88)} {p(64, 104)} Z")


def heart():
    svg = icon()
    svg.path(heart_d(), fill=WHITE, stroke=WHITE, width=4)
    return svg


def share():
    svg = icon()
    svg.line([(40, 64), (90, 36)], width=10)
    svg.line([(40, 64), (90, 92)], width=10)
    for x, y in ((38, 64), (90, 34), (90, 94)):
        svg.circle(x, y, 17, fill=WHITE)
    return svg


def video():
    svg = icon()
    svg.rect(14, 36, 70, 56, 14, fill=WHITE)
    svg.poly([(90, 56), (114, 40), (114, 88), (90, 72)], fill=WHITE, stroke=WHITE, width=6)
    return svg


def camera():
    svg = icon()
    body = poly_d(rrect_points(14, 38, 100, 68, 14)) + " " + poly_d(circle_points(64, 72, 20, 32))
    svg.path(body, fill=WHITE, rule="evenodd")
    svg.rect(44, 26, 40, 18, 6, fill=WHITE)
    svg.circle(64, 72, 10, fill=WHITE)
    return svg


def no_ads():
    svg = icon()
    svg.circle(64, 64, 46, fill=None, stroke=WHITE, width=W)
    svg.rect(40, 48, 48, 32, 6, fill=None, stroke=WHITE, width=8)
    svg.line([(32, 32), (96, 96)], width=W)
    return svg


def bulb():
    svg = icon()
    d = ("M64 14 C40 14 26 32 26 50 C26 64 34 72 42 80 L44 88 L84 88 L86 80 C94 72 102 64 102 50 "
         "C102 32 88 14 64 14 Z")
    svg.path(d, fill=WHITE)
    svg.rect(46, 94, 36, 10, 5, fill=WHITE)
    svg.rect(52, 108, 24, 8, 4, fill=WHITE)
    return svg


def magnifier():
    svg = icon()
    svg.circle(54, 54, 30, fill=None, stroke=WHITE, width=W + 2)
    svg.line([(78, 78), (106, 106)], width=W + 6)
    return svg


def wand():
    svg = icon()
    svg.line([(26, 104), (78, 52)], width=W + 2)
    svg.poly(star_points(88, 40, 26, 11, 4, -90), fill=WHITE, stroke=WHITE, width=4)
    svg.circle(40, 32, 6, fill=WHITE)
    svg.circle(104, 86, 6, fill=WHITE)
    return svg


def calendar():
    svg = icon()
    svg.rect(18, 26, 92, 84, 14, fill=None, stroke=WHITE, width=12)
    svg.rect(18, 26, 92, 26, 12, fill=WHITE)
    svg.line([(42, 16), (42, 34)], width=12)
    svg.line([(86, 16), (86, 34)], width=12)
    for x in (42, 64, 86):
        for y in (70, 90):
            svg.circle(x, y, 6, fill=WHITE)
    return svg


def trophy_d():
    return ("M34 18 L94 18 L94 46 C94 66 80 78 64 78 C48 78 34 66 34 46 Z")


def trophy():
    svg = icon()
    svg.path(trophy_d(), fill=WHITE)
    svg.path(arc_d(34, 40, 14, 90, 270), stroke=WHITE, width=9)
    svg.path(arc_d(94, 40, 14, -90, 90), stroke=WHITE, width=9)
    svg.rect(56, 74, 16, 20, 0, fill=WHITE)
    svg.rect(38, 92, 52, 16, 6, fill=WHITE)
    return svg


def download():
    svg = icon()
    svg.line([(64, 20), (64, 78)], width=W)
    svg.line([(40, 56), (64, 80), (88, 56)], width=W)
    svg.line([(24, 84), (24, 104), (104, 104), (104, 84)], width=W - 2)
    return svg


def question():
    svg = icon()
    svg.path("M40 46 C40 30 52 22 64 22 C78 22 90 30 90 44 C90 58 76 62 68 70 C65 73 64 76 64 84",
             stroke=WHITE, width=W + 2)
    svg.circle(64, 104, 10, fill=WHITE)
    return svg


def hourglass():
    svg = icon()
    svg.line([(32, 18), (96, 18)], width=12)
    svg.line([(32, 110), (96, 110)], width=12)
    svg.path("M40 20 L88 20 C88 44 70 54 70 64 C70 74 88 84 88 108 L40 108 C40 84 58 74 58 64 "
             "C58 54 40 44 40 20 Z", fill=None, stroke=WHITE, width=9)
    svg.poly([(50, 104), (78, 104), (64, 84)], fill=WHITE)
    return svg


def gift():
    svg = icon()
    svg.rect(20, 48, 88, 24, 6, fill=WHITE)
    svg.rect(28, 76, 72, 36, 6, fill=WHITE)
    svg.path("M64 46 C54 22 30 26 36 40 C40 48 56 48 64 46 C72 48 88 48 92 40 C98 26 74 22 64 46 Z",
             fill=None, stroke=WHITE, width=8)
    return svg


def coin_outline():
    svg = icon()
    svg.circle(64, 64, 46, fill=None, stroke=WHITE, width=12)
    svg.poly([(46, 42), (82, 42), (82, 50), (56, 80), (82, 80), (82, 88), (46, 88), (46, 80), (72, 50), (46, 50)],
             fill=WHITE)
    return svg


def home():
    svg = icon()
    svg.poly([(64, 20), (112, 62), (98, 62), (98, 106), (30, 106), (30, 62), (16, 62)], fill=WHITE, stroke=WHITE,
             width=6)
    return svg


ICONS = {
    "gear": gear, "back": lambda: chevron(True), "forward": lambda: chevron(False), "down": chevron_down, "restart": restart,
    "close": close, "play": play, "lock": lock, "check": check, "star": star, "clock": clock, "plus": plus,
    "minus": minus, "sound_on": sound_on, "sound_off": sound_off, "notification_on": notification_on,
    "notification_off": notification_off, "globe": globe, "mail": mail, "heart": heart, "share": share,
    "video": video, "camera": camera, "no_ads": no_ads, "bulb": bulb, "magnifier": magnifier, "wand": wand,
    "calendar": calendar, "trophy": trophy, "download": download, "question": question,
    "hourglass": hourglass, "gift": gift, "coin": coin_outline, "home": home,
}


def build(out):
    for name, make in ICONS.items():
        make().save(out / f"icon_{name}.svg")
