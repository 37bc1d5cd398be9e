#!/usr/bin/env python3
"""A still of the main and game screens drawn with the art's own pieces, to judge the art as a whole
against the look it should have. python3 tools/art/mock.py OUT.svg (then rasterise it)."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import icons  # noqa: E402
from pictures import background, coin, gem, icon_on, jar  # noqa: E402
from svg import CREAM, GOLD, GREEN, NAVY, ORANGE, VIOLET, Svg, arc_d, lipped  # noqa: E402


def coins_pill(svg, x, y):
    svg.rect(x, y, 250, 90, 45, fill=NAVY, opacity=0.35)
    coin(svg, x + 46, y + 45, 32)
    svg.rect(x + 95, y + 30, 80, 30, 15, fill=CREAM, opacity=0.9)
    lipped(svg, x + 190, y + 16, 56, 60, 28, GREEN, 5)
    icon_on(svg, icons.plus, x + 198, y + 20, 40, CREAM)


def main_screen(svg, ox):
    svg.items.append(f'<g transform="translate({ox} 0)">')
    background(svg, 1080, 1920)
    svg.circle(110, 110, 62, fill=NAVY, opacity=0.35)
    icon_on(svg, icons.gear, 70, 70, 80, CREAM)
    coins_pill(svg, 790, 65)
    for k in range(7):
        colour = ORANGE if k == 0 else CREAM
        lipped(svg, 110 + k * 125, 330 + (k % 2) * 14, 110, 116, 22, colour, 10)
    svg.circle(540, 760, 210, fill=NAVY, opacity=0.2)
    svg.path(arc_d(540, 760, 190, -90, 200), stroke=GOLD, width=30)
    svg.circle(540, 760, 160, fill=CREAM, opacity=0.15)
    svg.items.append('<g transform="translate(440 600) scale(0.8)">')
    gem(svg, "#cfeef0", CREAM, NAVY)
    svg.items.append("</g>")
    lipped(svg, 190, 1130, 700, 160, 80, ORANGE, 18)
    lipped(svg, 190, 1340, 700, 130, 65, CREAM, 14)
    svg.circle(280, 1398, 40, fill=VIOLET, opacity=0.0)
    icon_on(svg, icons.clock, 240, 1358, 80, VIOLET)
    for x in (190, 560):
        svg.rect(x, 1520, 330, 100, 50, fill=NAVY, opacity=0.3)
    svg.items.append("</g>")


def game_screen(svg, ox):
    svg.items.append(f'<g transform="translate({ox} 0)">')
    background(svg, 1080, 1920)
    svg.circle(110, 110, 62, fill=NAVY, opacity=0.35)
    icon_on(svg, icons.ICONS["back"], 70, 70, 80, CREAM)
    coins_pill(svg, 790, 65)
    jar(svg, 70, 210, 80, 110, 0.5)
    lipped(svg, 128, 300, 44, 46, 22, ORANGE, 4)
    for row, (count, filled) in enumerate(((9, 5), (10, 1), (6, 0))):
        for k in range(count):
            x = 540 - count * 80 / 2 + k * 80
            y = 430 + row * 86
            if k < filled:
                lipped(svg, x, y, 72, 74, 14, CREAM if row == 0 else GOLD, 5)
            else:
                svg.rect(x, y, 72, 72, 14, fill=NAVY, opacity=0.2)
    board = [(0, 2), (1, 0), (1, 1), (1, 2), (1, 3), (1, 4), (2, 0), (2, 1), (2, 2), (2, 3), (2, 4), (3, 0),
             (3, 1), (3, 2), (3, 3), (3, 4), (4, 0), (4, 1), (4, 2), (4, 3), (4, 4)]
    trace = {(2, 1), (2, 2), (3, 2)}
    cx = lambda c: 140 + c * 165 + 75  # noqa: E731
    cy = lambda r: 770 + r * 165 + 75  # noqa: E731
    svg.line([(cx(1), cy(2)), (cx(2), cy(2)), (cx(2), cy(3))], ORANGE, 40)
    for r, c in board:
        colour = ORANGE if (r, c) in trace else CREAM
        lipped(svg, 140 + c * 165, 770 + r * 165, 150, 156, 30, colour, 12)
    for k, make in enumerate((icons.bulb, icons.magnifier, icons.wand)):
        x = 330 + k * 170
        lipped(svg, x, 1660, 150, 156, 34, VIOLET, 14)
        icon_on(svg, make, x + 30, 1680, 90, CREAM)
    svg.circle(140, 1740, 62, fill=NAVY, opacity=0.35)
    icon_on(svg, icons.restart, 100, 1700, 80, CREAM)
    svg.items.append("</g>")


def main():
    svg = Svg(2200, 1920)
    main_screen(svg, 0)
    game_screen(svg, 1120)
    svg.save(sys.argv[1] if len(sys.argv) > 1 else "mock.svg")


if __name__ == "__main__":
    main()
