"""Category pictures, one per pack's shape id: white (the game tints them with the category colour), with
secondary parts at lower opacity so a tint still shows two tones. 256 x 256."""

import json
import math
from pathlib import Path

import icons
from svg import WHITE, Svg, arc_d, box, circle_points, clip, poly_d, regular, star_points

S = 256
SOFT = 0.5


def pic():
    return Svg(S, S)


def fill(svg, pts, opacity=None):
    return svg.poly(pts, fill=WHITE, opacity=opacity)


def stroke(svg, pts, width=14, opacity=None):
    return svg.line(pts, WHITE, width, opacity)


def curve(svg, d, width=14, opacity=None):
    return svg.path(d, stroke=WHITE, width=width, opacity=opacity)


def shape(svg, d, opacity=None, rule=None):
    return svg.path(d, fill=WHITE, opacity=opacity, rule=rule)


def rays(svg, cx, cy, r0, r1, count, a0=0, a1=360, width=12, opacity=None):
    for k in range(count):
        a = math.radians(a0 + (a1 - a0) * k / max(1, count - 1 if a1 - a0 < 360 else count))
        stroke(svg, [(cx + r0 * math.cos(a), cy + r0 * math.sin(a)), (cx + r1 * math.cos(a), cy + r1 * math.sin(a))],
               width, opacity)


def waves(svg, y, count=3, amp=10, width=12, x0=28, x1=228, opacity=None, step=None):
    step = step or 34
    for k in range(count):
        yy = y + k * step
        d = f"M{x0} {yy}"
        x = x0
        seg = (x1 - x0) / 4
        for j in range(4):
            d += f" Q{x + seg / 2:.1f} {yy - amp if j % 2 == 0 else yy + amp} {x + seg:.1f} {yy}"
            x += seg
        curve(svg, d, width, opacity if k == 0 else (opacity or 1) * 0.65)


def sunrise():
    svg = pic()
    fill(svg, clip(circle_points(128, 168, 66, 64), box(0, 0, S, 160)))
    rays(svg, 128, 168, 84, 112, 7, 190, 350, 14)
    svg.rect(24, 172, 208, 16, 8, fill=WHITE)
    svg.rect(60, 202, 136, 14, 7, fill=WHITE, opacity=SOFT)
    return svg


def meadow():
    svg = pic()
    shape(svg, "M12 220 C60 160 120 160 150 190 C180 160 224 160 244 196 L244 236 L12 236 Z", SOFT)
    for x, y, r in ((70, 118, 24), (150, 92, 20), (200, 136, 17)):
        stroke(svg, [(x, y + r), (x, y + r * 3.4)], 8)
        for k in range(5):
            a = math.radians(72 * k - 90)
            svg.circle(x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a), r * 0.55, fill=WHITE)
        svg.circle(x, y, r * 0.45, fill=WHITE, opacity=SOFT)
    return svg


def orchard():
    svg = pic()
    svg.rect(116, 150, 24, 80, 8, fill=WHITE)
    for x, y, r in ((128, 96, 70), (78, 126, 44), (178, 126, 44)):
        svg.circle(x, y, r, fill=WHITE, opacity=SOFT)
    for x, y in ((98, 86), (152, 78), (128, 124), (76, 134), (182, 134)):
        svg.circle(x, y, 15, fill=WHITE)
    return svg


def harbor():
    svg = pic()
    svg.circle(128, 46, 20, fill=None, stroke=WHITE, width=12)
    stroke(svg, [(128, 66), (128, 214)], 18)
    stroke(svg, [(86, 92), (170, 92)], 16)
    curve(svg, arc_d(128, 140, 78, 20, 160), 16)
    for side in (-1, 1):
        x = 128 + side * 78 * math.cos(math.radians(20))
        y = 140 + 78 * math.sin(math.radians(20))
        fill(svg, [(x - side * 4, y - 30), (x + side * 24, y + 4), (x - side * 20, y + 8)])
    return svg


def pebbles():
    svg = pic()
    svg.ellipse(128, 200, 92, 32, fill=WHITE)
    svg.ellipse(124, 146, 66, 26, fill=WHITE, opacity=SOFT + 0.2)
    svg.ellipse(132, 100, 44, 20, fill=WHITE)
    svg.ellipse(128, 64, 26, 14, fill=WHITE, opacity=SOFT + 0.2)
    return svg


def lanterns():
    svg = pic()
    stroke(svg, [(128, 18), (128, 40)], 8)
    svg.circle(128, 18, 10, fill=None, stroke=WHITE, width=7)
    fill(svg, [(92, 62), (164, 62), (148, 40), (108, 40)])
    svg.rect(84, 62, 88, 130, 22, fill=WHITE, opacity=SOFT)
    svg.rect(84, 62, 88, 130, 22, fill=None, stroke=WHITE, width=10)
    stroke(svg, [(128, 66), (128, 188)], 6, opacity=0.7)
    shape(svg, "M128 98 C146 120 146 142 128 156 C110 142 110 120 128 98 Z")
    svg.rect(96, 192, 64, 22, 8, fill=WHITE)
    return svg


def garden():
    svg = pic()
    stroke(svg, [(128, 132), (128, 232)], 12)
    shape(svg, "M128 200 C100 150 58 156 48 164 C66 196 100 206 128 206 Z", SOFT)
    shape(svg, "M128 180 C156 136 198 140 208 148 C192 182 156 190 128 190 Z", SOFT)
    shape(svg, "M80 40 L104 70 L128 36 L152 70 L176 40 C184 104 164 140 128 140 C92 140 72 104 80 40 Z")
    return svg


def brook():
    svg = pic()
    waves(svg, 104, 3, 12, 14, step=40)
    svg.ellipse(70, 56, 26, 16, fill=WHITE, opacity=SOFT)
    svg.ellipse(188, 210, 30, 16, fill=WHITE, opacity=SOFT)
    return svg


def kites():
    svg = pic()
    top, right, bottom, left, mid = (140, 20), (208, 86), (140, 170), (72, 86), (140, 86)
    fill(svg, [top, right, bottom, left])
    fill(svg, [top, right, mid], SOFT)
    fill(svg, [mid, bottom, left], SOFT)
    curve(svg, "M140 170 C120 200 150 214 118 240", 7)
    for x, y in ((128, 196), (128, 226)):
        fill(svg, [(x - 14, y - 10), (x, y), (x - 14, y + 10)], SOFT)
        fill(svg, [(x + 14, y - 10), (x, y), (x + 14, y + 10)], SOFT)
    return svg


def honey():
    svg = pic()
    for (x, y), o in (((92, 96), None), ((164, 96), SOFT), ((128, 158), None), ((56, 158), SOFT),
                      ((200, 158), SOFT)):
        fill(svg, regular(x, y, 38, 6, 30), o)
    shape(svg, "M128 196 C140 214 144 226 128 236 C112 226 116 214 128 196 Z")
    return svg


def acorns():
    svg = pic()
    stroke(svg, [(128, 26), (136, 50)], 12)
    shape(svg, "M56 100 C56 58 200 58 200 100 C200 112 56 112 56 100 Z")
    shape(svg, "M72 108 L184 108 C184 168 156 216 128 228 C100 216 72 168 72 108 Z", SOFT + 0.15)
    return svg


def tides():
    svg = pic()
    shape(svg, "M20 200 C40 120 110 60 180 80 C220 92 232 130 206 146 C190 156 170 146 176 128 "
               "C150 126 120 150 120 200 Z")
    waves(svg, 214, 1, 8, 12, opacity=SOFT)
    return svg


def comets():
    svg = pic()
    for k, (w, o) in enumerate(((40, 0.35), (26, 0.6))):
        fill(svg, [(166 - w * 0.7, 90 - w * 0.7), (28, 28 + k * 20), (166 + w * 0.7, 90 + w * 0.7)], o)
    svg.circle(170, 92, 42, fill=WHITE)
    for x, y, r in ((60, 190, 14), (200, 200, 10), (110, 230, 8)):
        fill(svg, star_points(x, y, r, r * 0.4, 4))
    return svg


def canyon():
    svg = pic()
    svg.circle(186, 62, 28, fill=WHITE, opacity=SOFT)
    fill(svg, [(16, 230), (16, 110), (40, 100), (90, 100), (100, 150), (120, 160), (120, 230)])
    fill(svg, [(136, 230), (140, 150), (160, 130), (214, 130), (226, 150), (240, 150), (240, 230)], SOFT + 0.2)
    return svg


def palm(svg, x, y, h, lean=18):
    curve(svg, f"M{x} {y} Q{x + lean} {y - h / 2} {x + lean / 2} {y - h}", 14)
    tx, ty = x + lean / 2, y - h
    for a, l in ((-160, 70), (-120, 60), (-60, 60), (-20, 70), (-90, 44)):
        r = math.radians(a)
        ex, ey = tx + l * math.cos(r), ty + l * math.sin(r) + 20
        shape(svg, f"M{tx:.1f} {ty:.1f} Q{(tx + ex) / 2 + 10 * math.sin(r):.1f} {(ty + ey) / 2 - 18:.1f} "
                   f"{ex:.1f} {ey:.1f} Q{(tx + ex) / 2:.1f} {(ty + ey) / 2:.1f} {tx:.1f} {ty:.1f} Z")


def islands():
    svg = pic()
    shape(svg, "M40 196 C70 150 170 150 216 196 Z", SOFT + 0.2)
    palm(svg, 120, 180, 110)
    waves(svg, 214, 1, 8, 12)
    return svg


def meadowlark():
    svg = pic()
    stroke(svg, [(24, 196), (232, 176)], 10, opacity=SOFT)
    shape(svg, "M70 150 C70 100 110 80 150 86 C170 60 206 66 212 90 L236 96 L212 104 C206 150 160 184 110 180 "
               "L60 200 L76 168 C72 162 70 156 70 150 Z", 0.6)
    shape(svg, "M90 124 C126 96 162 104 180 128 C150 154 112 152 90 124 Z")
    svg.circle(188, 86, 8, fill=WHITE)
    fill(svg, [(212, 90), (238, 96), (212, 104)])
    return svg


def lagoon():
    svg = pic()
    svg.ellipse(128, 176, 104, 46, fill=WHITE, opacity=SOFT)
    svg.ellipse(160, 180, 30, 12, fill=WHITE)
    for x, h in ((56, 110), (72, 84), (90, 120)):
        stroke(svg, [(x, 180), (x - 6, 180 - h)], 8)
        svg.ellipse(x - 6, 180 - h + 14, 8, 20, fill=WHITE)
    return svg


def summit():
    svg = pic()
    fill(svg, [(16, 226), (128, 56), (240, 226)], 0.6)
    fill(svg, [(128, 56), (168, 120), (150, 112), (132, 128), (114, 110), (92, 118)])
    fill(svg, [(60, 226), (160, 226), (110, 150)])
    stroke(svg, [(128, 58), (128, 18)], 7)
    fill(svg, [(130, 18), (168, 28), (130, 40)])
    return svg


def blossom():
    svg = pic()
    for k in range(5):
        a = math.radians(72 * k - 90)
        svg.circle(128 + 52 * math.cos(a), 128 + 52 * math.sin(a), 44, fill=WHITE, opacity=0.75)
    svg.circle(128, 128, 30, fill=WHITE)
    for k in range(5):
        a = math.radians(72 * k - 54)
        svg.circle(128 + 40 * math.cos(a), 128 + 40 * math.sin(a), 6, fill=WHITE)
    return svg


def glacier():
    svg = pic()
    fill(svg, [(60, 130), (100, 50), (130, 80), (160, 40), (200, 130)])
    fill(svg, [(40, 140), (216, 140), (190, 200), (140, 232), (80, 214)], SOFT - 0.1)
    svg.rect(16, 134, 224, 10, 5, fill=WHITE)
    return svg


def dunes():
    svg = pic()
    svg.circle(180, 66, 30, fill=WHITE)
    shape(svg, "M10 200 C60 130 120 130 170 200 Z", SOFT)
    shape(svg, "M60 230 C120 150 190 150 246 230 Z")
    return svg


def compass():
    svg = pic()
    svg.circle(128, 128, 100, fill=None, stroke=WHITE, width=14)
    fill(svg, [(128, 44), (148, 128), (108, 128)])
    fill(svg, [(128, 212), (148, 128), (108, 128)], SOFT)
    fill(svg, [(44, 128), (128, 112), (128, 144)], SOFT)
    fill(svg, [(212, 128), (128, 112), (128, 144)], SOFT)
    svg.circle(128, 128, 12, fill=WHITE)
    return svg


def willow():
    svg = pic()
    shape(svg, "M116 232 L122 120 L134 120 L140 232 Z")
    svg.ellipse(128, 92, 92, 56, fill=WHITE)
    for k in range(9):
        x = 48 + k * 20
        curve(svg, f"M{x} 96 Q{x - 6} 160 {x + 2} {200 - abs(k - 4) * 10}", 9, SOFT + 0.2)
    return svg


def beacon():
    svg = pic()
    fill(svg, [(70, 66), (10, 40), (10, 92)], SOFT - 0.15)
    fill(svg, [(186, 66), (246, 40), (246, 92)], SOFT - 0.15)
    fill(svg, [(100, 96), (156, 96), (172, 232), (84, 232)])
    svg.rect(96, 48, 64, 40, 8, fill=WHITE, opacity=SOFT + 0.2)
    fill(svg, [(88, 50), (168, 50), (128, 18)])
    svg.rect(90, 86, 76, 12, 4, fill=WHITE)
    return svg


def coral():
    svg = pic()
    for d, w in (("M128 236 L128 150 L90 100 L84 52", 18), ("M128 170 L170 120 L176 70", 16),
                 ("M106 126 L70 112 L52 76", 12), ("M160 132 L206 118 L214 86", 12), ("M128 150 L136 60", 14)):
        curve(svg, d, w)
    svg.ellipse(128, 236, 80, 12, fill=WHITE, opacity=SOFT)
    return svg


def aurora():
    svg = pic()
    for k, o in enumerate((1.0, 0.65, 0.4)):
        y = 80 + k * 34
        curve(svg, f"M20 {y + 30} C70 {y - 30} 110 {y + 50} 160 {y} C190 {y - 26} 220 {y} 236 {y - 16}", 16, o)
    fill(svg, [(10, 236), (70, 186), (110, 214), (170, 170), (246, 236)])
    for x, y in ((60, 40), (200, 50), (130, 30)):
        svg.circle(x, y, 5, fill=WHITE)
    return svg


def prairie():
    svg = pic()
    for x, top, o in ((96, 50, SOFT), (128, 30, None), (160, 56, SOFT)):
        stroke(svg, [(x, 236), (x, top + 20)], 8, o)
        for k in range(4):
            y = top + 24 + k * 26
            for side in (-1, 1):
                svg.items.append(f'<ellipse cx="{x + side * 12}" cy="{y}" rx="8" ry="16" fill="{WHITE}" '
                                 f'{"" if o is None else f"fill-opacity={chr(34)}{o}{chr(34)}"} '
                                 f'transform="rotate({side * 30} {x + side * 12} {y})"/>')
        svg.ellipse(x, top + 10, 8, 16, fill=WHITE, opacity=o)
    return svg


def fjord():
    svg = pic()
    fill(svg, [(100, 150), (140, 70), (180, 150)], SOFT)
    fill(svg, [(0, 236), (0, 40), (40, 60), (96, 160), (110, 236)])
    fill(svg, [(256, 236), (256, 50), (216, 80), (170, 170), (150, 236)])
    waves(svg, 196, 2, 5, 8, 96, 164, step=22)
    return svg


def volcano():
    svg = pic()
    for x, y, r in ((128, 52, 22), (150, 34, 18), (108, 30, 15)):
        svg.circle(x, y, r, fill=WHITE, opacity=SOFT)
    fill(svg, [(12, 232), (100, 84), (156, 84), (244, 232)], 0.6)
    shape(svg, "M100 84 L156 84 L150 104 C140 124 150 150 134 176 C130 150 112 136 104 104 Z")
    shape(svg, "M120 96 C110 130 84 150 90 190 C70 160 92 130 104 100 Z")
    return svg


def nebula():
    svg = pic()
    for k, o in enumerate((1.0, 0.55)):
        a0 = k * 180
        pts = []
        for j in range(60):
            t = j / 59
            a = math.radians(a0 + t * 300)
            r = 14 + t * 92
            pts.append((128 + r * math.cos(a), 128 + r * math.sin(a) * 0.72))
        svg.line(pts, WHITE, 18 - 6 * k, o)
    svg.circle(128, 128, 20, fill=WHITE)
    for x, y, r in ((40, 40, 10), (220, 210, 12), (210, 40, 7)):
        fill(svg, star_points(x, y, r, r * 0.4, 4))
    return svg


def cedar():
    svg = pic()
    svg.rect(116, 196, 24, 40, 6, fill=WHITE)
    for k, (y, w) in enumerate(((30, 50), (80, 76), (130, 104))):
        fill(svg, [(128, y), (128 + w, y + 76), (128 - w, y + 76)], None if k % 2 == 0 else 0.75)
    return svg


def monsoon():
    svg = pic()
    for x, y, r in ((84, 100, 42), (134, 76, 54), (184, 104, 40)):
        svg.circle(x, y, r, fill=WHITE)
    svg.rect(44, 100, 180, 44, 22, fill=WHITE)
    for k, x in enumerate((70, 110, 150, 190)):
        stroke(svg, [(x, 168 + (k % 2) * 14), (x - 14, 206 + (k % 2) * 14)], 12, SOFT + 0.2)
    return svg


def savanna():
    svg = pic()
    svg.circle(190, 62, 30, fill=WHITE, opacity=SOFT)
    svg.ellipse(118, 96, 96, 28, fill=WHITE)
    curve(svg, "M118 226 L118 150 L80 112", 16)
    curve(svg, "M118 160 L156 112", 14)
    svg.rect(16, 222, 224, 14, 7, fill=WHITE, opacity=SOFT)
    return svg


def reef():
    svg = pic()
    fill(svg, [(174, 128), (230, 90), (230, 166)], 0.6)
    body = [(116 + 72 * math.cos(2 * math.pi * k / 48), 128 + 46 * math.sin(2 * math.pi * k / 48)) for k in range(48)]
    shape(svg, poly_d(body) + " " + poly_d(circle_points(80, 118, 9, 20)), rule="evenodd")
    fill(svg, [(100, 84), (140, 62), (152, 88)], 0.6)
    fill(svg, [(110, 170), (140, 196), (146, 168)], 0.6)
    for x, y, r in ((40, 60, 10), (62, 34, 7), (30, 92, 6)):
        svg.circle(x, y, r, fill=None, stroke=WHITE, width=5)
    return svg


def highland():
    svg = pic()
    shape(svg, "M0 150 C50 90 110 90 150 130 C180 100 220 90 256 110 L256 236 L0 236 Z", 0.35)
    shape(svg, "M0 190 C60 130 120 140 170 170 C200 150 230 150 256 160 L256 236 L0 236 Z", 0.65)
    shape(svg, "M0 236 L0 220 C80 180 180 190 256 214 L256 236 Z")
    svg.circle(70, 60, 22, fill=WHITE)
    return svg


def crescent_d(cx, cy, r, dx, dy, r2):
    # Outline of the circle (cx, cy, r) outside the circle (cx + dx, cy + dy, r2), from their crossings.
    d = math.hypot(dx, dy)
    a = (r * r - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, r * r - a * a))
    ux, uy = dx / d, dy / d
    px, py = cx + a * ux, cy + a * uy
    p1 = (px - h * uy, py + h * ux)
    p2 = (px + h * uy, py - h * ux)
    return (f"M{p1[0]:.1f} {p1[1]:.1f} A{r} {r} 0 1 1 {p2[0]:.1f} {p2[1]:.1f} "
            f"A{r2} {r2} 0 0 0 {p1[0]:.1f} {p1[1]:.1f} Z")


def starlight():
    svg = pic()
    shape(svg, crescent_d(110, 130, 78, 40, -26, 66))
    for x, y, r, o in ((186, 60, 22, None), (208, 150, 14, SOFT + 0.2), (150, 200, 10, SOFT + 0.2)):
        fill(svg, star_points(x, y, r, r * 0.42, 5), o)
    return svg


def citadel():
    svg = pic()
    svg.rect(40, 120, 176, 110, 0, fill=WHITE, opacity=SOFT + 0.2)
    for x in (24, 176):
        svg.rect(x, 70, 56, 160, 4, fill=WHITE)
        for k in range(3):
            svg.rect(x + k * 20, 54, 16, 20, 2, fill=WHITE)
    for k in range(4):
        svg.rect(86 + k * 22, 104, 14, 18, 2, fill=WHITE, opacity=SOFT + 0.2)
    shape(svg, "M104 232 L104 186 C104 160 152 160 152 186 L152 232 Z")
    return svg


def marathon():
    svg = pic()
    shape(svg, "M30 176 C30 150 50 120 70 110 L96 70 L136 84 C150 112 180 128 216 140 C236 146 240 166 236 190 "
               "L30 190 Z", 0.6)
    shape(svg, "M96 70 L136 84 C140 96 146 104 152 110 L110 118 Z")
    svg.rect(24, 184, 216, 30, 14, fill=WHITE)
    for k in range(3):
        stroke(svg, [(112 + k * 16, 126 + k * 6), (130 + k * 16, 112 + k * 6)], 7)
    for k in range(3):
        stroke(svg, [(20, 70 + k * 26), (56 - k * 10, 70 + k * 26)], 10, SOFT)
    return svg


def horizon():
    svg = pic()
    fill(svg, clip(circle_points(128, 160, 72, 64), box(0, 0, S, 152)))
    svg.rect(16, 158, 224, 14, 7, fill=WHITE)
    for k, w in enumerate((150, 100, 56)):
        svg.rect(128 - w / 2, 186 + k * 20, w, 10, 5, fill=WHITE, opacity=SOFT)
    for x, y in ((56, 52), (84, 70)):
        curve(svg, f"M{x - 16} {y} Q{x - 8} {y - 10} {x} {y} Q{x + 8} {y - 10} {x + 16} {y}", 6)
    return svg


def zenith():
    svg = pic()
    curve(svg, arc_d(128, 230, 110, 180, 360), 8, SOFT)
    svg.circle(128, 120, 34, fill=WHITE)
    rays(svg, 128, 120, 46, 66, 8, 0, 360, 10)
    svg.rect(16, 222, 224, 14, 7, fill=WHITE)
    return svg


def hourly():
    svg = pic()
    svg.circle(128, 134, 96, fill=WHITE, opacity=SOFT)
    svg.circle(128, 134, 96, fill=None, stroke=WHITE, width=16)
    for k in range(12):
        a = math.radians(30 * k)
        stroke(svg, [(128 + 70 * math.cos(a), 134 + 70 * math.sin(a)), (128 + 80 * math.cos(a), 134 + 80 * math.sin(a))],
               8)
    stroke(svg, [(128, 134), (128, 80)], 14)
    stroke(svg, [(128, 134), (166, 154)], 14)
    svg.circle(128, 134, 12, fill=WHITE)
    return svg


def stopwatch():
    svg = pic()
    svg.rect(108, 14, 40, 22, 8, fill=WHITE)
    stroke(svg, [(128, 34), (128, 50)], 14)
    stroke(svg, [(190, 64), (206, 48)], 14)
    svg.circle(128, 144, 92, fill=WHITE, opacity=SOFT)
    svg.circle(128, 144, 92, fill=None, stroke=WHITE, width=16)
    shape(svg, f"M128 144 L128 70 {arc_d(128, 144, 74, -90, 30)[arc_d(128, 144, 74, -90, 30).index('A'):]} Z")
    return svg


def camera():
    svg = pic()
    inner = icons.camera()
    svg.items.append(f'<g transform="scale(2)">{"".join(inner.items)}</g>')
    return svg


CATEGORIES = {
    "sunrise": sunrise, "meadow": meadow, "orchard": orchard, "harbor": harbor, "pebbles": pebbles,
    "lanterns": lanterns, "garden": garden, "brook": brook, "kites": kites, "honey": honey, "acorns": acorns,
    "tides": tides, "comets": comets, "canyon": canyon, "islands": islands, "meadowlark": meadowlark,
    "lagoon": lagoon, "summit": summit, "blossom": blossom, "glacier": glacier, "dunes": dunes,
    "compass": compass, "willow": willow, "beacon": beacon, "coral": coral, "aurora": aurora,
    "prairie": prairie, "fjord": fjord, "volcano": volcano, "nebula": nebula, "cedar": cedar,
    "monsoon": monsoon, "savanna": savanna, "reef": reef, "highland": highland, "starlight": starlight,
    "citadel": citadel, "marathon": marathon, "horizon": horizon, "zenith": zenith, "hourly": hourly,
    "997": stopwatch, "998": camera,
}


def build(out):
    packs = Path(__file__).resolve().parents[2] / "assets" / "ConfigFiles" / "Packs_v1.json"
    wanted = {p["shapeID"] for p in json.loads(packs.read_text())["Info"]} | {"997", "998"}
    missing = wanted - CATEGORIES.keys()
    if missing:
        raise SystemExit(f"no category picture for {sorted(missing)}")
    for name, make in CATEGORIES.items():
        make().save(out / "CategoryImages" / f"{name}.svg")
