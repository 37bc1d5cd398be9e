"""The kit that scenes are built from: white pieces the game tints from the theme, one sprite per layer
(base, lip, shade, glare), and pre-coloured pieces where a tint cannot give the look."""

import math

from svg import (CREAM, GOLD, GREEN, NAVY, ORANGE, TEAL, VIOLET, WHITE, Svg, circle_points, darker, glare_rect,
                 layers, lipped, mix, poly_d, rrect_points)

# name: (width, height, corner radius, lip height). Nine-slice borders: the radius on every side.
SHAPES = {
    "button": (280, 140, 70, 16),
    "square": (160, 168, 36, 16),
    "tile": (160, 168, 34, 14),
    "panel": (200, 200, 44, 0),
    "popup": (400, 400, 64, 22),
    "badge": (72, 76, 36, 6),
    "round": (128, 134, 64, 8),
    "slot": (96, 96, 18, 0),
    "pill": (200, 100, 50, 0),
    "bar": (200, 48, 24, 0),
}

# The layered pieces that carry a caption, a count or an icon over their glare.
LABELLED = {"button", "square", "round", "badge"}

PRECOLOURED = {
    "button": {"orange": ORANGE, "green": GREEN, "violet": VIOLET, "cream": CREAM, "gold": GOLD, "navy": NAVY},
    "square": {"violet": VIOLET, "orange": ORANGE, "gold": GOLD, "green": GREEN, "cream": CREAM},
    "tile": {"cream": CREAM, "orange": ORANGE, "gold": GOLD, "green": GREEN, "navy": NAVY},
    "popup": {"cream": CREAM},
    "badge": {"orange": ORANGE, "gold": GOLD, "green": GREEN, "violet": VIOLET},
    "round": {"cream": CREAM, "orange": ORANGE, "green": GREEN},
}


def write_layers(out, name):
    w, h, r, lip = SHAPES[name]
    parts = layers(0, 0, w, h, r, lip) if lip else {"base": poly_d(rrect_points(0, 0, w, h, r))}
    for layer, d in parts.items():
        svg = Svg(w, h)
        paint = WHITE
        if layer == "glare":
            # Strongest at the top edge, as on the pre-coloured pieces; the theme's alpha scales it. On the
            # pieces that carry a label it fades out to nothing, so no edge runs through the letters.
            _, gy, _, gh, _ = glare_rect(0, 0, w, h, r, lip)
            end = 0 if name in LABELLED else 0.25
            paint = svg.linear(0, gy, 0, gy + gh, [(0, WHITE, 1), (1, WHITE, end)])
        svg.path(d, fill=paint, rule="evenodd" if layer in ("lip", "shade") else None)
        svg.save(out / "Kit" / f"{name}_{layer}.svg")
    if not lip and name in ("panel", "pill", "bar"):
        svg = Svg(w, h)
        svg.rect(*glare_rect(0, 0, w, h, r, 0), fill=WHITE)
        svg.save(out / "Kit" / f"{name}_glare.svg")


def write_precoloured(out, name, colour_name, colour):
    w, h, r, lip = SHAPES[name]
    svg = Svg(w, h)
    lipped(svg, 0, 0, w, h, r, colour, lip)
    svg.save(out / "Kit" / f"{name}_{colour_name}.svg")


def translucent(out, name, file, colour, opacity, glare=0.0):
    w, h, r, _ = SHAPES[name]
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, r, fill=colour, opacity=opacity)
    if glare:
        svg.rect(*glare_rect(0, 0, w, h, r, 0), fill=CREAM, opacity=glare)
    svg.save(out / "Kit" / file)


def bars(out):
    w, h, r, _ = SHAPES["bar"]
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, r, fill=NAVY, opacity=0.35)
    svg.save(out / "Kit" / "bar_track_dark.svg")
    for name, colour in (("gold", GOLD), ("cream", CREAM), ("green", GREEN), ("violet", VIOLET)):
        svg = Svg(w, h)
        svg.rect(0, 0, w, h, r, fill=colour)
        svg.rect(0, h * 0.62, w, h * 0.38, 0, fill=NAVY, opacity=0)
        svg.rect(10, 6, w - 20, h * 0.3, h * 0.15, fill=WHITE, opacity=0.45)
        svg.save(out / "Kit" / f"bar_fill_{name}.svg")


def trace(out):
    for suffix, colour in (("", WHITE), ("_orange", ORANGE)):
        svg = Svg(64, 40)
        svg.rect(0, 0, 64, 40, 0, fill=colour)
        svg.save(out / "Kit" / f"trace_segment{suffix}.svg")
        svg = Svg(64, 64)
        svg.circle(32, 32, 32, fill=colour)
        svg.save(out / "Kit" / f"trace_joint{suffix}.svg")


def ring(out):
    for suffix, colour, opacity in (("", WHITE, 1.0), ("_track", NAVY, 0.3), ("_gold", GOLD, 1.0)):
        svg = Svg(256, 256)
        outer = circle_points(128, 128, 128, 96)
        inner = circle_points(128, 128, 104, 96)
        svg.path(poly_d(outer) + " " + poly_d(inner), fill=colour, opacity=opacity, rule="evenodd")
        svg.save(out / "Kit" / f"ring{suffix}.svg")
    # A thin band, clear out to 115/128 of its radius, so it rings a letter on a tile's face. Drawn as a
    # stroked circle, which stays round at any size.
    svg = Svg(256, 256)
    svg.circle(128, 128, 121.5, fill=None, stroke=WHITE, width=13)
    svg.save(out / "Kit" / "ring_thin.svg")


def close_button(out):
    svg = Svg(128, 134)
    lipped(svg, 0, 0, 128, 134, 64, mix(CREAM, NAVY, 0.1), 8)
    svg.line([(44, 43), (84, 83)], NAVY, 14)
    svg.line([(84, 43), (44, 83)], NAVY, 14)
    svg.save(out / "Kit" / "close_button.svg")


def glow(out):
    svg = Svg(256, 256)
    fill = svg.radial(128, 128, 128, [(0, WHITE, 1), (0.45, WHITE, 0.45), (1, WHITE, 0)])
    svg.circle(128, 128, 128, fill=fill)
    svg.save(out / "Kit" / "glow.svg")


def rays(out, count=16):
    size = 1024
    c = size / 2
    svg = Svg(size, size)
    fill = svg.radial(c, c, c, [(0, WHITE, 0.9), (0.55, WHITE, 0.35), (1, WHITE, 0)])
    d = []
    for k in range(count):
        a0 = 2 * math.pi * k / count
        a1 = a0 + 2 * math.pi / count * 0.45
        d.append(f"M{c} {c} L{c + c * math.cos(a0):.1f} {c + c * math.sin(a0):.1f} "
                 f"L{c + c * math.cos(a1):.1f} {c + c * math.sin(a1):.1f} Z")
    svg.path(" ".join(d), fill=fill)
    svg.save(out / "Kit" / "rays.svg")


def ribbons(out):
    # Store-row ribbons; the words are drawn by the game on the band.
    for name, colour in (("popular", ORANGE), ("value", VIOLET)):
        svg = Svg(300, 84)
        tail = darker(colour, 0.18)
        fold = darker(colour, 0.4)
        svg.poly([(0, 22), (44, 22), (44, 80), (22, 66), (0, 80)], fill=tail)
        svg.poly([(300, 22), (256, 22), (256, 80), (278, 66), (300, 80)], fill=tail)
        svg.poly([(28, 66), (44, 66), (44, 80)], fill=fold)
        svg.poly([(272, 66), (256, 66), (256, 80)], fill=fold)
        lipped(svg, 16, 0, 268, 66, 33, colour, 8)
        svg.save(out / "Kit" / f"ribbon_{name}.svg")


def plain(out):
    svg = Svg(16, 16)
    svg.rect(0, 0, 16, 16, 0, fill=WHITE)
    svg.save(out / "Kit" / "white.svg")
    svg = Svg(16, 256)
    svg.rect(0, 0, 16, 256, 0, fill=svg.linear(0, 0, 0, 256, [(0, WHITE, 0), (1, WHITE, 1)]))
    svg.save(out / "Kit" / "gradient_down.svg")
    # A list's foot: clear at the top, opaque over its lowest fifth, so what it fades ends whole. Drawn
    # past the box's sides and foot: stretched wide, its edges keep no soft seam.
    svg = Svg(16, 256)
    stops = [(0, WHITE, 0), (0.4, WHITE, 0.6), (0.8, WHITE, 1), (1, WHITE, 1)]
    svg.rect(-16, 0, 48, 272, 0, fill=svg.linear(0, 0, 0, 256, stops))
    svg.save(out / "Kit" / "fade_down.svg")
    svg = Svg(1080, 1920)
    svg.rect(0, 0, 1080, 1920, 0, fill=TEAL)
    svg.circle(900, 260, 620, fill=svg.radial(900, 260, 620, [(0, CREAM, 0.3), (1, CREAM, 0)]))
    svg.circle(120, 1700, 700, fill=svg.radial(120, 1700, 700, [(0, GREEN, 0.25), (1, GREEN, 0)]))
    svg.save(out / "Kit" / "background.svg")


def scene_kit(out):
    """The one-sprite pieces the scene kit slices and tints: a light grey lip multiplies to a darker shade
    of any tint. Their sizes and corner radii (120 units; 40 for panels, 44 for buttons) are what the kit's
    nine-slice borders assume, so they stay fixed."""
    svg = Svg(120, 120)
    svg.rect(0, 0, 120, 120, 40, fill="#d6d0c6")
    svg.rect(0, 0, 120, 112, 40, fill=WHITE)
    svg.save(out / "Kit" / "panel.svg")
    svg = Svg(120, 120)
    svg.rect(0, 0, 120, 120, 40, fill=WHITE)
    svg.save(out / "Kit" / "flat.svg")
    # The edge of a flat piece alone: a thin line round the same rounded rect.
    svg = Svg(120, 120)
    svg.rect(2, 2, 116, 116, 38, fill=None, stroke=WHITE, width=4)
    svg.save(out / "Kit" / "outline.svg")
    svg = Svg(120, 120)
    svg.rect(0, 0, 120, 120, 44, fill="#b9b9b9")
    svg.rect(0, 0, 120, 108, 44, fill=WHITE)
    svg.save(out / "Kit" / "button.svg")
    # The kit button's glare: a soft light at the top of the face that fades out above its middle, so a
    # caption across it keeps one tone (a band with an edge cut the letters in two).
    svg = Svg(120, 120)
    svg.rect(10, 3, 100, 36, 18, fill=svg.linear(0, 3, 0, 39, [(0, WHITE, 0.24), (1, WHITE, 0)]))
    svg.save(out / "Kit" / "glare.svg")
    svg = Svg(120, 120)
    svg.circle(60, 60, 60, fill="#b9b9b9")
    svg.circle(60, 55, 55, fill=WHITE)
    svg.save(out / "Kit" / "circle.svg")
    svg = Svg(120, 120)
    svg.circle(60, 60, 60, fill=WHITE)
    svg.save(out / "Kit" / "disc.svg")


def tail(out):
    # A bubble's pointer: white, tinted as the bubble's face, its root along the top edge and its tip at the
    # bottom middle; the game turns it toward what the bubble explains.
    svg = Svg(64, 64)
    svg.poly([(0, 0), (64, 0), (34, 62), (32, 64), (30, 62)], fill=WHITE)
    svg.save(out / "Kit" / "tail.svg")


def build(out):
    scene_kit(out)
    for name in SHAPES:
        write_layers(out, name)
        for colour_name, colour in PRECOLOURED.get(name, {}).items():
            write_precoloured(out, name, colour_name, colour)
    translucent(out, "panel", "panel_glass.svg", CREAM, 0.18)
    translucent(out, "panel", "panel_navy.svg", NAVY, 0.92)
    translucent(out, "panel", "panel_cream.svg", CREAM, 1.0)
    translucent(out, "panel", "panel_orange.svg", ORANGE, 1.0)
    translucent(out, "panel", "panel_gold.svg", GOLD, 1.0)
    translucent(out, "pill", "pill_dark.svg", NAVY, 0.35, glare=0.06)
    translucent(out, "pill", "pill_glass.svg", CREAM, 0.2)
    translucent(out, "slot", "slot_dark.svg", NAVY, 0.2)
    translucent(out, "round", "round_dark.svg", NAVY, 0.35)
    bars(out)
    trace(out)
    ring(out)
    close_button(out)
    glow(out)
    rays(out)
    ribbons(out)
    tail(out)
    plain(out)
