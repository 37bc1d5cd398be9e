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
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "mock.svg")
    svg.save(out)
    themed(out.with_name(out.stem + "_theme.svg"))



def tinted(svg, piece, x, y, w, h, colours):
    """Draws a layered kit piece the way the game does: each white layer tinted with one theme colour."""
    import re
    from kit import SHAPES
    from svg import glare_rect
    sw, sh, _, _ = SHAPES[piece]
    root = Path(__file__).resolve().parents[2] / "assets" / "Sprites" / "Kit"
    svg.items.append(f'<g transform="translate({x} {y}) scale({w / sw:.4f} {h / sh:.4f})">')
    for layer, colour in colours:
        if not colour:
            continue
        text = (root / f"{piece}_{layer}.svg").read_text()
        d = re.search(r' d="([^"]+)"', text).group(1)
        rule = ' fill-rule="evenodd"' if "evenodd" in text else ""
        alpha = int(colour[7:9], 16) / 255 if len(colour) == 9 else 1
        paint = colour[:7]
        if layer == "glare":  # the sprite's own fade, times the tint
            _, gy, _, gh, _ = glare_rect(0, 0, sw, sh, SHAPES[piece][2], SHAPES[piece][3])
            # The loader ignores fill-opacity on gradients: the tint's alpha goes into the stops.
            paint = svg.linear(0, gy, 0, gy + gh, [(0, colour[:7], alpha), (1, colour[:7], alpha * 0.25)])
            alpha = 1
        svg.items.append(f'<path d="{d}" fill="{paint}" fill-opacity="{alpha:.3f}"{rule}/>')
    svg.items.append("</g>")


def themed(out_path):
    import json
    theme = json.loads((Path(__file__).resolve().parents[2] / "assets" / "Themes" / "Zandrel.json").read_text())
    svg = Svg(1080, 1300)
    svg.rect(0, 0, 1080, 1300, 0, fill=theme["overallBackgroundColor"])
    for k, state in enumerate(["Normal", "Selected", "Failed", "Found", "HintBoard"]):
        tinted(svg, "tile", 40 + k * 200, 40, 160, 168, [
            ("base", theme[f"letterTileBackground{state}Color"]), ("lip", theme[f"letterTileLine{state}Color"]),
            ("glare", theme[f"letterTileGlare{state}Color"])])
    for k, kind in enumerate(["Positive", "Negative", "Neutral", "Ads", "Price"]):
        x, y = 40 + (k % 3) * 340, 260 + (k // 3) * 170
        tinted(svg, "button", x, y, 300, 140, [
            ("base", theme[f"button{kind}BackgroundColor"]), ("lip", theme[f"button{kind}Line1Color"]),
            ("shade", theme[f"button{kind}Line2Color"]), ("glare", theme[f"button{kind}GlareColor"])])
    for k, state in enumerate(["Normal", "Locked", "Completed"]):
        tinted(svg, "button", 40 + k * 340, 620, 300, 140, [
            ("base", theme[f"categoryButton{state}BackgroundColor"]),
            ("lip", theme[f"categoryButton{state}Line1Color"]), ("shade", theme[f"categoryButton{state}Line2Color"]),
            ("glare", theme[f"categoryButton{state}GlareColor"])])
    tinted(svg, "popup", 40, 800, 600, 440, [
        ("base", theme["popUpWithFrameBackgroundColor"]), ("lip", theme["popUpWithFrameLine1Color"]),
        ("shade", theme["popUpWithFrameLine2Color"])])
    for k, state in enumerate(["Open", "Current", "Close"]):
        tinted(svg, "square", 700 + (k % 2) * 180, 800 + (k // 2) * 200, 160, 168, [
            ("base", theme[f"dailyRewardPopupItem{state}BackgroundColor"]),
            ("lip", theme[f"dailyRewardPopupItem{state}Line1Color"]),
            ("shade", theme[f"dailyRewardPopupItem{state}Line2Color"])])
    svg.save(out_path)


if __name__ == "__main__":
    main()
