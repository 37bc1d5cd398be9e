"""Coloured pictures: coins and coin piles, gems, pots, gifts, power-ups, medals, flags, store and share
pictures, cross-promotion pictures and the app icon."""

import math

import icons
from svg import (CREAM, GOLD, GREEN, NAVY, ORANGE, TEAL, VIOLET, WHITE, Svg, band, box, clip, darker, lighter,
                 circle_points, lipped, mix, poly_d, rrect_points, star_points)

LANGUAGES = ["en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"]
COIN_RIM = mix(GOLD, ORANGE, 0.45)
COIN_DEEP = mix(GOLD, ORANGE, 0.7)
COIN_MARK = mix(GOLD, ORANGE, 0.42)


def z_points(cx, cy, s):
    """The coin's Z, as a shape (text is the game's to draw)."""
    pts = [(-17, -21), (17, -21), (17, -13), (-5, 13), (17, 13), (17, 21), (-17, 21), (-17, 13), (5, -13),
           (-17, -13)]
    return [(cx + x * s, cy + y * s) for x, y in pts]


def coin(svg, cx, cy, r):
    face_y = cy - r * 0.07
    svg.circle(cx, cy, r, fill=COIN_DEEP)
    svg.circle(cx, face_y, r * 0.95, fill=COIN_RIM)
    svg.circle(cx, face_y, r * 0.78, fill=GOLD)
    svg.circle(cx, face_y, r * 0.66, fill=None, stroke=COIN_MARK, width=r * 0.05, opacity=0.5)
    svg.poly(z_points(cx, face_y, r / 52), fill=COIN_MARK)
    svg.path(f"M{cx - r * 0.62:.1f} {cy - r * 0.3:.1f} A{r * 0.66:.1f} {r * 0.66:.1f} 0 0 1 {cx - r * 0.1:.1f} "
             f"{cy - r * 0.74:.1f}", stroke=CREAM, width=r * 0.1, opacity=0.7)


COIN_PILES = {
    1: [(128, 128, 92)],
    2: [(100, 110, 72), (156, 150, 72)],
    3: [(88, 104, 62), (168, 104, 62), (128, 164, 66)],
    4: [(128, 76, 56), (76, 128, 58), (180, 128, 58), (128, 174, 62)],
    5: [(128, 64, 50), (70, 104, 52), (186, 104, 52), (92, 172, 56), (166, 172, 56), (128, 128, 56)],
}


def coin_piles(out):
    for n, coins in COIN_PILES.items():
        svg = Svg(256, 256)
        for cx, cy, r in coins:
            coin(svg, cx, cy, r)
        svg.save(out / f"img_coins_many_{n}.svg")
    svg = Svg(220, 220)
    svg.circle(110, 110, 110, fill=svg.radial(110, 110, 110, [(0, lighter(TEAL, 0.6), 0.95),
                                                               (0.55, lighter(TEAL, 0.3), 0.5), (1, TEAL, 0)]))
    coin(svg, 110, 110, 62)
    svg.save(out / "icon_coins_110_glowblue.svg")
    svg = Svg(128, 128)
    coin(svg, 64, 64, 60)
    svg.save(out / "img_coin.svg")


# Digits as strokes on a 40 x 60 box, for the multiplier badges.
DIGITS = {
    "2": "M4 16 C4 5 13 0 20 0 C30 0 36 6 36 15 C36 27 22 36 4 60 L38 60",
    "3": "M5 7 C11 0 30 -2 34 10 C37 20 28 28 17 28 C30 28 38 36 36 46 C33 60 10 62 3 53",
    "4": "M29 60 L29 0 L2 42 L40 42",
    "5": "M35 0 L9 0 L5 26 C15 20 36 21 37 39 C38 58 13 64 3 54",
    "6": "M32 4 C18 4 6 18 5 38 C4 54 12 60 21 60 C31 60 37 53 37 44 C37 34 30 28 21 28 C13 28 7 33 5 38",
    "7": "M3 0 L38 0 L16 60",
    "8": "M20 28 C10 28 5 22 5 14 C5 5 12 0 20 0 C28 0 35 5 35 14 C35 22 30 28 20 28 C9 28 3 35 3 44 "
         "C3 54 11 60 20 60 C29 60 37 54 37 44 C37 35 31 28 20 28 Z",
    "9": "M8 56 C22 56 34 42 35 22 C36 6 28 0 19 0 C9 0 3 7 3 16 C3 26 10 32 19 32 C27 32 33 27 35 22",
    "0": "M20 0 C8 0 3 14 3 30 C3 46 8 60 20 60 C32 60 37 46 37 30 C37 14 32 0 20 0 Z",
    "1": "M8 12 L24 0 L24 60",
    "x": "M2 18 L36 60 M36 18 L2 60",
}
MULTIPLIERS = [str(m) for m in range(2, 11)]


def glyphs(svg, text, x, y, height, colour, width):
    s = height / 60
    for ch in text:
        svg.group(f"translate({x:.1f} {y:.1f}) scale({s:.3f})",
                  lambda g, d=DIGITS[ch]: g.path(d, stroke=colour, width=width / s))
        x += (40 + 12) * s


def multipliers(out):
    for m in MULTIPLIERS:
        text = "x" + m
        svg = Svg(170, 120)
        lipped(svg, 4, 4, 162, 112, 50, VIOLET, 12)
        height = 62 if len(text) == 2 else 50
        width = (len(text) * 52 - 12) * height / 60
        glyphs(svg, text, 85 - width / 2, 22 + (62 - height) / 2, height, CREAM, 13)
        svg.save(out / f"img_multiplier_x{m}.svg")
        svg = Svg(170, 170)
        for cx, cy, r in [(62, 70, 48), (112, 66, 46), (84, 110, 50)]:
            coin(svg, cx, cy, r)
        lipped(svg, 84, 104, 84, 62, 28, VIOLET, 7)
        height = 34 if len(text) == 2 else 26
        width = (len(text) * 52 - 12) * height / 60
        glyphs(svg, text, 126 - width / 2, 114 + (34 - height) / 2, height, CREAM, 8)
        svg.save(out / f"img_coins_170_x{m}.svg")


def icon_on(svg, make, x, y, size, colour=WHITE):
    """Draws one of the white icons scaled into a square, recoloured."""
    inner = make()
    body = "\n".join(inner.items).replace(f'"{WHITE}"', f'"{colour}"')
    s = size / icons.S
    svg.items.append(f'<g transform="translate({x:.1f} {y:.1f}) scale({s:.4f})">{body}</g>')


POWERUPS = {"hint": icons.bulb, "hintBoard": icons.magnifier, "hintWord": icons.wand}


def bundle_items(out):
    for key, make in POWERUPS.items():
        svg = Svg(128, 134)
        lipped(svg, 0, 0, 128, 134, 30, VIOLET, 12)
        icon_on(svg, make, 20, 14, 88)
        svg.save(out / f"img_bundle_item_{key}.svg")
    svg = Svg(128, 134)
    lipped(svg, 0, 0, 128, 134, 30, ORANGE, 12)
    icon_on(svg, icons.no_ads, 20, 14, 88)
    svg.save(out / "img_bundle_item_noAds.svg")
    svg = Svg(200, 200)
    lipped(svg, 10, 10, 180, 186, 90, CREAM, 14)
    icon_on(svg, icons.no_ads, 36, 30, 128, ORANGE)
    svg.save(out / "img_no_ads.svg")


def gift_box(svg, x, y, w, h, colour, ribbon, bow=1.0):
    lid_h = h * 0.26
    body_y = y + lid_h * 0.8
    lipped(svg, x + w * 0.06, body_y, w * 0.88, h - lid_h * 0.8, w * 0.08, colour, h * 0.06, glare=False)
    lipped(svg, x, y, w, lid_h, w * 0.07, lighter(colour, 0.12), lid_h * 0.18)
    rw = w * 0.16
    svg.rect(x + w / 2 - rw / 2, y, rw, h - h * 0.06, 0, fill=ribbon)
    svg.rect(x + w / 2 - rw / 2, y + h - h * 0.06, rw, h * 0.06, 0, fill=darker(ribbon, 0.25))
    cx, cy = x + w / 2, y + 4
    loop = w * 0.2 * bow
    knot = darker(ribbon, 0.15)
    for side in (-1, 1):
        tip_x = cx + side * loop * 1.9
        svg.path(f"M{cx:.1f} {cy:.1f} C{cx + side * loop * 0.6:.1f} {cy - loop * 1.5:.1f} "
                 f"{tip_x:.1f} {cy - loop * 1.3:.1f} {tip_x:.1f} {cy - loop * 0.5:.1f} "
                 f"C{tip_x:.1f} {cy - loop * 0.1:.1f} {cx + side * loop * 0.9:.1f} {cy + loop * 0.1:.1f} "
                 f"{cx:.1f} {cy:.1f} Z", fill=ribbon, stroke=knot, width=w * 0.018)
        svg.path(f"M{cx:.1f} {cy:.1f} C{cx + side * loop * 0.5:.1f} {cy - loop * 0.9:.1f} "
                 f"{cx + side * loop * 1.3:.1f} {cy - loop * 0.9:.1f} {cx + side * loop * 1.5:.1f} "
                 f"{cy - loop * 0.55:.1f}", stroke=knot, width=w * 0.02, opacity=0.5)
    svg.ellipse(cx, cy, w * 0.07, w * 0.055, fill=knot)


def gifts(out):
    svg = Svg(256, 256)
    gift_box(svg, 34, 80, 188, 160, ORANGE, GOLD)
    svg.save(out / "img_gift_normal.svg")
    svg = Svg(256, 256)
    svg.circle(128, 140, 124, fill=svg.radial(128, 140, 124, [(0, GOLD, 0.55), (1, GOLD, 0)]))
    gift_box(svg, 30, 76, 196, 166, VIOLET, GOLD, 1.25)
    for x, y, r in ((40, 60, 14), (214, 84, 11), (200, 30, 8)):
        svg.poly(star_points(x, y, r, r * 0.38, 4), fill=CREAM)
    svg.save(out / "img_gift_special.svg")
    for suffix, key in (("", "hint"), ("2", "hintBoard"), ("3", "hintWord")):
        svg = Svg(256, 256)
        gift_box(svg, 30, 70, 176, 150, VIOLET, GOLD)
        svg.circle(186, 186, 58, fill=darker(CREAM, 0.15))
        svg.circle(186, 181, 56, fill=CREAM)
        icon_on(svg, POWERUPS[key], 148, 143, 76, VIOLET)
        svg.save(out / f"img_powerup_giftbox_clue{suffix}.svg")


GEM_TOP = [(64, 70), (128, 70), (192, 70)]
GEM_GIRDLE = [(24, 110), (88, 110), (168, 110), (232, 110)]
GEM_CULET = (128, 222)


def gem(svg, base, light, dark):
    t, g, c = GEM_TOP, GEM_GIRDLE, GEM_CULET
    facets = [
        ([t[0], g[0], g[1]], mix(base, light, 0.55)),
        ([t[0], g[1], t[1]], mix(base, light, 0.8)),
        ([t[1], g[1], g[2]], mix(base, light, 0.35)),
        ([t[1], g[2], t[2]], mix(base, light, 0.7)),
        ([t[2], g[2], g[3]], base),
        ([g[0], g[1], c], mix(base, light, 0.2)),
        ([g[1], g[2], c], base),
        ([g[2], g[3], c], mix(base, dark, 0.18)),
    ]
    for pts, colour in facets:
        svg.poly(pts, fill=colour, stroke=colour, width=1.5)


def gems(out):
    svg = Svg(256, 256)
    gem(svg, "#d6d6d6", WHITE, "#9a9a9a")
    svg.save(out / "img_gem.svg")
    svg = Svg(256, 256)
    gem(svg, mix(CREAM, TEAL, 0.3), CREAM, NAVY)
    svg.save(out / "img_gem_carat.svg")
    # A flat setting round img_gem on the same box, to be tinted: it keeps a gem apart from a ground of
    # nearly its colour.
    t, g = GEM_TOP, GEM_GIRDLE
    svg = Svg(256, 256)
    svg.poly([t[0], t[2], g[3], GEM_CULET, g[0]], fill=WHITE, stroke=WHITE, width=26)
    svg.save(out / "img_gem_rim.svg")


def jar(svg, x, y, w, h, level=None, coins=False):
    lid_h = h * 0.16
    body = rrect_points(x, y + lid_h * 0.7, w, h - lid_h * 0.7, w * 0.24)
    svg.poly(body, fill=CREAM, opacity=0.55)
    if level is not None:
        top = y + lid_h + (h - lid_h) * (1 - level)
        inner = rrect_points(x + w * 0.07, y + lid_h, w * 0.86, h - lid_h - w * 0.07, w * 0.2)
        svg.poly(clip(inner, box(x - 1, top, x + w + 1, y + h + 1)), fill=GOLD)
        svg.poly(clip(inner, box(x - 1, top, x + w + 1, top + h * 0.05)), fill=lighter(GOLD, 0.4))
        if coins:
            for k, (fx, fy) in enumerate(((0.3, 0.8), (0.68, 0.82), (0.5, 0.64))):
                coin(svg, x + w * fx, y + h * fy, w * 0.17)
    svg.rect(x + w * 0.12, y + lid_h * 1.2, w * 0.12, h * 0.5, w * 0.06, fill=WHITE, opacity=0.55)
    svg.rect(x + w * 0.06, y, w * 0.88, lid_h, lid_h * 0.3, fill=NAVY)
    svg.rect(x + w * 0.06, y + lid_h * 0.72, w * 0.88, lid_h * 0.28, 0, fill=darker(NAVY, 0.5))
    svg.rect(x + w * 0.12, y + lid_h * 0.15, w * 0.5, lid_h * 0.22, lid_h * 0.11, fill=CREAM, opacity=0.2)


def pots(out):
    for name, level, coins in (("img_pot_empty", None, False), ("img_pot_filled", 0.55, False),
                               ("img_pot_full", 0.92, False), ("img_pot_coins", 0.5, True)):
        svg = Svg(160, 200)
        jar(svg, 20, 10, 120, 180, level, coins)
        svg.save(out / f"{name}.svg")


# The stack's coins lying flat, from the foot up, and the coin standing before them.
STACK_X, STACK_FOOT, STACK_STEP, STACK_COINS = 84, 186, 24, 4
DISC_RX, DISC_RY, DISC_THICK = 62, 19, 16
FRONT_X, FRONT_Y, FRONT_R = 146, 138, 46


def stack_disc(svg, cx, y, rx, ry, thick, deep, rim, face):
    """One coin lying flat, seen from the front and above: its edge, then its face, `y` its lowest point."""
    top = y - thick
    svg.ellipse(cx, y - ry, rx, ry, fill=deep)
    svg.rect(cx - rx, top - ry, rx * 2, thick, 0, fill=deep)
    svg.ellipse(cx, top - ry, rx, ry, fill=rim)
    svg.ellipse(cx, top - ry, rx * 0.78, ry * 0.74, fill=face)


def coin_stack(svg, deep, rim, face, mark):
    # Four coins lying in a stack and one standing before it, face on, so it reads as coins at any size.
    for k in range(STACK_COINS):
        stack_disc(svg, STACK_X, STACK_FOOT - k * STACK_STEP, DISC_RX, DISC_RY, DISC_THICK, deep, rim, face)
    cx, cy, r = FRONT_X, FRONT_Y, FRONT_R
    svg.circle(cx, cy, r, fill=deep)
    svg.circle(cx, cy - r * 0.07, r * 0.95, fill=rim)
    svg.circle(cx, cy - r * 0.07, r * 0.78, fill=face)
    svg.poly(z_points(cx, cy - r * 0.07, r / 52), fill=mark)


def ellipse_points(cx, cy, rx, ry, steps=120):
    return [(cx + rx * math.cos(2 * math.pi * k / steps), cy + ry * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def disc_shapes(k):
    """Coin k of the stack as convex shapes: its whole outline (edge and face), its rim and its face."""
    y = STACK_FOOT - k * STACK_STEP
    low, high = y - DISC_RY, y - DISC_THICK - DISC_RY
    # The lower half of its bottom and the upper half of its top: the edge's outline.
    outline = [(x, py + (low if py >= 0 else high)) for x, py in
               ((STACK_X + DISC_RX * math.cos(2 * math.pi * s / 120), DISC_RY * math.sin(2 * math.pi * s / 120))
                for s in range(120))]
    return (outline, ellipse_points(STACK_X, high, DISC_RX, DISC_RY),
            ellipse_points(STACK_X, high, DISC_RX * 0.78, DISC_RY * 0.74))


def cut(shape, covers):
    """`shape` less each convex cover, as an even-odd path: the overlaps given back by inclusion-exclusion."""
    parts = [shape]
    for c in covers:
        parts += [clip(p, c) for p in parts]
    return " ".join(poly_d(p) for p in parts if len(p) > 2)


def gold_coins(out, n):
    """The stack's lowest n coins in gold, as much of them as shows in the whole stack: the coin above them
    and the standing coin cover the rest, and stay pale. Laid over the pale stack, its coins turn gold
    whole from the foot up, each in its place. One picture, so no seam shows between two gold coins."""
    front = circle_points(FRONT_X, FRONT_Y - 0.5, FRONT_R + 0.5, 120)
    svg = Svg(200, 200)
    for k in range(n):
        covers = [front]
        if k == n - 1 and n < STACK_COINS:
            covers.append(disc_shapes(n)[0])
        for shape, colour in zip(disc_shapes(k), (COIN_DEEP, COIN_RIM, GOLD)):
            svg.path(cut(shape, covers), fill=colour, rule="evenodd")
    svg.save(out / f"img_coin_stack_gold_{n}.svg")


def coin_stacks(out):
    # Gold: the hidden-coins pot when full. White, for a pale tint: the pot still filling, over which its
    # coins turn gold one by one.
    svg = Svg(200, 200)
    coin_stack(svg, COIN_DEEP, COIN_RIM, GOLD, COIN_MARK)
    svg.path("M112 128 A34 34 0 0 1 138 100", stroke=CREAM, width=5, opacity=0.7)
    svg.save(out / "img_coin_stack.svg")
    svg = Svg(200, 200)
    coin_stack(svg, "#b4b4b4", "#dcdcdc", WHITE, "#c8c8c8")
    svg.save(out / "img_coin_stack_empty.svg")
    for n in range(1, STACK_COINS + 1):
        gold_coins(out, n)


def plus_badge(out):
    svg = Svg(80, 84)
    lipped(svg, 0, 0, 80, 84, 40, GREEN, 6)
    svg.line([(40, 22), (40, 56)], CREAM, 11)
    svg.line([(23, 39), (57, 39)], CREAM, 11)
    svg.save(out / "img_plus_badge.svg")


TIERS = [mix(ORANGE, NAVY, 0.3), mix(CREAM, NAVY, 0.22), GOLD, GREEN, VIOLET]


def trophies(out):
    svg = Svg(256, 256)
    cup = "M64 36 L192 36 L192 92 C192 140 162 164 128 164 C94 164 64 140 64 92 Z"
    for side in (-1, 1):
        cx = 128 + side * 64
        svg.path(f"M{cx} 60 C{cx + side * 46} 60 {cx + side * 46} 124 {cx + side * 4} 128", stroke=COIN_RIM,
                 width=16)
    svg.path(cup, fill=GOLD)
    svg.path("M150 44 L184 44 L184 92 C184 120 170 140 152 150 C166 130 170 112 170 92 Z", fill=COIN_RIM,
             opacity=0.6)
    svg.rect(112, 160, 32, 36, 0, fill=COIN_RIM)
    lipped(svg, 70, 190, 116, 40, 12, NAVY, 6)
    svg.poly(star_points(128, 96, 30, 13), fill=CREAM, opacity=0.85)
    svg.save(out / "img_trophy.svg")
    for k, colour in enumerate(TIERS, start=1):
        svg = Svg(200, 240)
        svg.poly([(60, 0), (96, 0), (112, 90), (76, 90)], fill=mix(TEAL, NAVY, 0.25))
        svg.poly([(140, 0), (104, 0), (88, 90), (124, 90)], fill=TEAL)
        svg.circle(100, 150, 84, fill=darker(colour, 0.25))
        svg.circle(100, 144, 80, fill=colour)
        svg.circle(100, 144, 62, fill=lighter(colour, 0.25))
        svg.poly(star_points(100, 148, 42, 18), fill=darker(colour, 0.15))
        for j in range(k):
            x = 100 + (j - (k - 1) / 2) * 22
            svg.circle(x, 216, 7, fill=CREAM)
        svg.save(out / f"img_medal_tier_{k}.svg")


def calendar_day(out):
    svg = Svg(160, 170)
    lipped(svg, 0, 10, 160, 160, 28, CREAM, 12)
    top = clip(rrect_points(0, 10, 160, 148, 28), box(-1, 0, 161, 56))
    svg.poly(top, fill=ORANGE)
    for x in (46, 114):
        svg.rect(x - 8, 0, 16, 32, 8, fill=NAVY)
    svg.save(out / "img_calendar_day.svg")


# Flags --------------------------------------------------------------------------------------------

FW, FH, FR = 150, 100, 14
RED, BLUE, FLAG_YELLOW, DARK = "#d8433b", "#1f4f9e", "#ffc93c", "#1d1d1d"


def flag_shape():
    return rrect_points(0, 0, FW, FH, FR)


def stripes(svg, colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total = sum(weights)
    pos = 0.0
    for c, wgt in zip(colours, weights):
        a, b = pos / total, (pos + wgt) / total
        pos += wgt
        region = box(a * FW, -1, b * FW, FH + 1) if vertical else box(-1, a * FH, FW + 1, b * FH)
        svg.poly(clip(flag_shape(), region), fill=c)


def cross(svg, colour, cx, cy, width):
    svg.poly(clip(flag_shape(), box(cx - width / 2, -1, cx + width / 2, FH + 1)), fill=colour)
    svg.poly(clip(flag_shape(), box(-1, cy - width / 2, FW + 1, cy + width / 2)), fill=colour)


def union(svg):
    svg.poly(flag_shape(), fill=BLUE)
    for p, q in (((0, 0), (FW, FH)), ((FW, 0), (0, FH))):
        svg.poly(clip(flag_shape(), band(p, q, 22)), fill=CREAM)
        svg.poly(clip(flag_shape(), band(p, q, 8)), fill=RED)
    cross(svg, CREAM, FW / 2, FH / 2, 30)
    cross(svg, RED, FW / 2, FH / 2, 16)


def brazil(svg):
    # The texts are Brazilian Portuguese, so the flag is Brazil's.
    svg.poly(flag_shape(), fill="#1e8a4c")
    svg.poly([(14, FH / 2), (FW / 2, 11), (FW - 14, FH / 2), (FW / 2, FH - 11)], fill=FLAG_YELLOW)
    svg.circle(FW / 2, FH / 2, 23, fill=BLUE)
    svg.poly(clip(circle_points(FW / 2, FH / 2, 23), band((FW / 2 - 26, FH / 2 + 2), (FW / 2 + 26, FH / 2 - 7), 6)),
             fill=CREAM)


FLAGS = {
    "en": union,
    "de": lambda s: stripes(s, [DARK, RED, FLAG_YELLOW]),
    "es": lambda s: stripes(s, [RED, FLAG_YELLOW, RED], weights=[1, 2, 1]),
    "fr": lambda s: stripes(s, [BLUE, CREAM, RED], vertical=True),
    "it": lambda s: stripes(s, ["#1e8a4c", CREAM, RED], vertical=True),
    "nl": lambda s: stripes(s, [RED, CREAM, BLUE]),
    "pl": lambda s: stripes(s, [CREAM, RED]),
    "pt": brazil,
    "se": lambda s: (s.poly(flag_shape(), fill="#1f6fb2"), cross(s, FLAG_YELLOW, 56, FH / 2, 18)),
}


def flag(svg_or_none=None, code="en"):
    svg = svg_or_none or Svg(FW, FH + 6)
    svg.rect(0, 6, FW, FH, FR, fill=NAVY, opacity=0.25)
    FLAGS[code](svg)
    svg.poly(clip(flag_shape(), box(-1, FH * 0.08, FW + 1, FH * 0.3)), fill=WHITE, opacity=0.12)
    return svg


def flags(out):
    for code in LANGUAGES:
        flag(code=code).save(out / f"img_flag_{code}.svg")


def placed(svg, transform, draw):
    svg.items.append(f'<g transform="{transform}">')
    draw(svg)
    svg.items.append("</g>")


def background(svg, w, h, colour=TEAL):
    svg.rect(0, 0, w, h, 0, fill=colour)
    svg.circle(w * 0.85, h * 0.12, w * 0.7, fill=svg.radial(w * 0.85, h * 0.12, w * 0.7,
                                                             [(0, CREAM, 0.3), (1, CREAM, 0)]))
    svg.circle(w * 0.1, h * 0.9, w * 0.75, fill=svg.radial(w * 0.1, h * 0.9, w * 0.75,
                                                            [(0, GREEN, 0.28), (1, GREEN, 0)]))


def mini_board(svg, x, y, size, trace):
    """A small board of blank tiles with a traced path, the game at a glance."""
    cell = size / 3
    t = cell * 0.86
    pts = [(x + c * cell + cell / 2, y + r * cell + cell / 2) for c, r in trace]
    svg.line(pts, ORANGE, cell * 0.3)
    for r in range(3):
        for c in range(3):
            colour = ORANGE if (c, r) in trace else CREAM
            lipped(svg, x + c * cell + (cell - t) / 2, y + r * cell + (cell - t) / 2, t, t * 1.04, t * 0.2,
                   colour, t * 0.08)


def share_pictures(out):
    for code in LANGUAGES:
        svg = Svg(1024, 1024)
        background(svg, 1024, 1024)
        mini_board(svg, 232, 250, 560, [(0, 0), (1, 1), (2, 1), (2, 2)])
        coin(svg, 150, 160, 70)
        placed(svg, "translate(740 120) rotate(12 128 128) scale(0.8)", lambda s: gem(s, mix(CREAM, TEAL, 0.3),
                                                                                        CREAM, NAVY))
        placed(svg, "translate(392 860) scale(1.6)", lambda s, c=code: flag(s, c))
        svg.save(out / "Share" / f"shareGame_{code}.svg")
        svg = Svg(600, 900)
        background(svg, 600, 900)
        svg.rect(40, 90, 520, 740, 48, fill=CREAM, opacity=0.16)
        placed(svg, "translate(30 24) scale(0.5)", lambda s, c=code: flag(s, c))
        svg.circle(300, 48, 34, fill=darker(GOLD, 0.2))
        svg.circle(300, 44, 34, fill=GOLD)
        icon_on(svg, icons.question, 272, 16, 56, NAVY)
        for k in range(3):
            lipped(svg, 210 + k * 66, 846, 48, 40, 10, CREAM, 5)
        svg.save(out / "Share" / f"helpImageBackground_{code}.svg")


def app_icon_art(svg, size, colour=TEAL, accent=ORANGE):
    s = size / 1024
    svg.rect(0, 0, size, size, 200 * s, fill=svg.linear(0, 0, 0, size, [(0, lighter(colour, 0.15), 1),
                                                                          (1, colour, 1)]))
    svg.circle(size * 0.8, size * 0.15, size * 0.6, fill=svg.radial(size * 0.8, size * 0.15, size * 0.6,
                                                                     [(0, CREAM, 0.35), (1, CREAM, 0)]))

    def tiles(g):
        lipped(g, 140, 250, 420, 440, 90, CREAM, 40)
        lipped(g, 470, 330, 420, 440, 90, accent, 40)
        g.poly(z_points(680, 530, 6.2), fill=CREAM)
    placed(svg, f"scale({s:.4f}) rotate(-8 512 512)", tiles)


def app_icon(out):
    svg = Svg(1024, 1024)
    app_icon_art(svg, 1024)
    svg.save(out / "app_icon.svg")


def other_game(svg, game, variant):
    """Pictures of the maker's other games: a simple motif of each on its own colour."""
    size = 512
    colours = {"ostrel": VIOLET, "brinnow": GREEN, "fennick": ORANGE}
    base = colours[game]
    if variant % 2:
        base = mix(base, NAVY, 0.15)
    svg.rect(0, 0, size, size, 100, fill=svg.linear(0, 0, 0, size, [(0, lighter(base, 0.2), 1), (1, base, 1)]))
    svg.circle(400, 90, 300, fill=svg.radial(400, 90, 300, [(0, CREAM, 0.3), (1, CREAM, 0)]))
    if game == "ostrel":
        for k, (x, y) in enumerate(((180, 200), (330, 200), (255, 330))):
            pts = [(x + 80 * math.cos(math.radians(60 * j + 30)), y + 80 * math.sin(math.radians(60 * j + 30)))
                   for j in range(6)]
            svg.poly(pts, fill=[GOLD, CREAM, ORANGE][k], stroke=darker(base, 0.3), width=10)
    elif game == "brinnow":
        for x, y, r, c in ((190, 300, 110, CREAM), (330, 210, 80, GOLD), (340, 350, 56, TEAL)):
            svg.circle(x, y + 8, r, fill=darker(base, 0.3))
            svg.circle(x, y, r, fill=c)
            svg.circle(x - r * 0.35, y - r * 0.35, r * 0.2, fill=WHITE, opacity=0.6)
    else:
        svg.poly([(120, 380), (200, 120), (270, 260)], fill=CREAM)
        svg.poly([(392, 380), (312, 120), (242, 260)], fill=CREAM)
        svg.rect(110, 300, 292, 120, 50, fill=GOLD)
    svg.rect(0, 0, size, size, 100, fill=None, stroke=NAVY, width=6, opacity=0.15)


def cross_promotion(out):
    for name, game, variant in (("ostrelIcon_2", "ostrel", 2), ("ostrelIcon_5", "ostrel", 5),
                                ("brinnowIcon_4", "brinnow", 4), ("brinnowIcon_5", "brinnow", 5),
                                ("fennickIcon_3", "fennick", 3)):
        svg = Svg(512, 512)
        other_game(svg, game, variant)
        svg.save(out / "CrossPromotion" / f"{name}.svg")
    for name, colour in (("zandrel_5", TEAL), ("zandrel_6", mix(TEAL, NAVY, 0.15))):
        svg = Svg(512, 512)
        app_icon_art(svg, 512, colour)
        svg.save(out / "CrossPromotion" / f"{name}.svg")
    # The store's mark on a row's install button, white for the button's theme to tint; the look writes the
    # words beside it.
    for code in ("en", "es"):
        icons.download().save(out / "CrossPromotion" / "Badges" / f"badge_googleplay_{code}.svg")


def build(out):
    coin_piles(out)
    multipliers(out)
    bundle_items(out)
    gifts(out)
    gems(out)
    pots(out)
    coin_stacks(out)
    plus_badge(out)
    trophies(out)
    calendar_day(out)
    flags(out)
    share_pictures(out)
    app_icon(out)
    cross_promotion(out)
