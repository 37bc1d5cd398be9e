"""Small SVG writer for the game's art.

Only what the game's SVG loader draws: paths, rects, circles, ellipses, linear and radial gradients,
fill and stroke opacity. No text, filters, masks or clip paths: a shape cut to another shape (a flag's
stripes inside its rounded corners, a lip inside a button) is computed here as a polygon instead.
"""

import math
from pathlib import Path

NAVY = "#002a37"
TEAL = "#12a5b0"
CREAM = "#fffaf0"
ORANGE = "#f2762e"
GOLD = "#ffc93c"
GREEN = "#3dbb6c"
VIOLET = "#7a5af8"
WHITE = "#ffffff"


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved toward b by t (0..1): shades that a translucent band would give."""
    ca, cb = rgb(a), rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def darker(c, t=0.22):
    return mix(c, NAVY, t)


def lighter(c, t=0.35):
    return mix(c, CREAM, t)


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


# Polygons ------------------------------------------------------------------------------------------


def rrect_points(x, y, w, h, r, steps=10):
    r = max(0.0, min(r, w / 2, h / 2))
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for cx, cy, start in corners:
        for k in range(steps + 1):
            ang = math.radians(start + 90 * k / steps)
            pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return pts


def circle_points(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * k / steps), cy + r * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def clip(subject, clipper):
    """Sutherland-Hodgman: subject polygon cut by a convex clockwise-or-anticlockwise clipper."""
    def area(poly):
        return sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(poly, poly[1:] + poly[:1])) / 2

    sign = 1 if area(clipper) > 0 else -1

    def inside(p, a, b):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(d) < 1e-12:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for a, b in zip(clipper, clipper[1:] + clipper[:1]):
        if not out:
            break
        src, out = out, []
        for p, q in zip(src, src[1:] + src[:1]):
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
    return out


def box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def band(p, q, width):
    """A convex strip of the given width along the line p-q, long enough to cross any sprite."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    nx, ny = -uy * width / 2, ux * width / 2
    far = 10000
    a = (p[0] - ux * far, p[1] - uy * far)
    b = (q[0] + ux * far, q[1] + uy * far)
    return [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)]


def poly_d(points):
    if not points:
        return ""
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def regular(cx, cy, r, n, start=-90):
    return [(cx + r * math.cos(math.radians(start + 360 * k / n)), cy + r * math.sin(math.radians(start + 360 * k / n)))
            for k in range(n)]


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        ang = math.radians(start + 180 * k / n)
        pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return pts


def arc_d(cx, cy, r, a0, a1):
    """An open arc path from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{num(x0)} {num(y0)} A{num(r)} {num(r)} 0 {large} 1 {num(x1)} {num(y1)}"


# Document ------------------------------------------------------------------------------------------


def attrs(fill=None, opacity=None, stroke=None, width=None, cap="round", join="round", rule=None):
    out = []
    out.append(f'fill="{fill}"' if fill else 'fill="none"')
    if opacity is not None and opacity < 1:
        out.append(f'fill-opacity="{num(opacity)}"' if fill else "")
    if stroke:
        out.append(f'stroke="{stroke}" stroke-width="{num(width or 1)}" stroke-linecap="{cap}" stroke-linejoin="{join}"')
        if opacity is not None and opacity < 1:
            out.append(f'stroke-opacity="{num(opacity)}"')
    if rule:
        out.append(f'fill-rule="{rule}"')
    return " ".join(o for o in out if o)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.items = []
        self.ids = 0

    def _id(self):
        self.ids += 1
        return f"g{self.ids}"

    def linear(self, x1, y1, x2, y2, stops):
        """stops: (offset, colour, opacity); coordinates in the sprite's units."""
        gid = self._id()
        s = "".join(f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>' for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
                         f'x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = self._id()
        s = "".join(f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" cy="{num(cy)}" '
                         f'r="{num(r)}" fx="{num(cx)}" fy="{num(cy)}">{s}</radialGradient>')
        return f"url(#{gid})"

    def path(self, d, fill=None, opacity=None, stroke=None, width=None, rule=None, cap="round", join="round"):
        if d:
            self.items.append(f'<path d="{d}" {attrs(fill, opacity, stroke, width, cap, join, rule)}/>')
        return self

    def poly(self, points, fill=None, opacity=None, stroke=None, width=None):
        return self.path(poly_d(points), fill, opacity, stroke, width)

    def rect(self, x, y, w, h, r=0, fill=WHITE, opacity=None, stroke=None, width=None):
        rr = f' rx="{num(r)}" ry="{num(r)}"' if r else ""
        self.items.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{rr} '
                          f'{attrs(fill, opacity, stroke, width)}/>')
        return self

    def circle(self, cx, cy, r, fill=WHITE, opacity=None, stroke=None, width=None):
        self.items.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(fill, opacity, stroke, width)}/>')
        return self

    def ellipse(self, cx, cy, rx, ry, fill=WHITE, opacity=None, stroke=None, width=None):
        self.items.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                          f'{attrs(fill, opacity, stroke, width)}/>')
        return self

    def line(self, points, colour=WHITE, width=10, opacity=None, cap="round"):
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
        return self.path(d, stroke=colour, width=width, opacity=opacity, cap=cap)

    def group(self, transform, build):
        """Draws build(self) inside a transformed group."""
        self.items.append(f'<g transform="{transform}">')
        build(self)
        self.items.append("</g>")
        return self

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n".join("  " + item for item in self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.w)}" height="{num(self.h)}" '
                f'viewBox="0 0 {num(self.w)} {num(self.h)}">{defs}\n{body}\n</svg>\n')

    def save(self, path):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(self.text())
        return path


# Lipped shapes -------------------------------------------------------------------------------------


def crescent(outer, inner):
    """The part of rounded rect outer below rounded rect inner (both (x, y, w, h, r), same x and w, inner's
    bottom higher): drawn with the even-odd rule as the lower part of outer minus the lower part of inner."""
    ox, oy, ow, oh, o_r = outer
    ix, iy, iw, ih, i_r = inner
    cut = min(iy + ih - i_r, oy + oh - o_r) - 1
    a = clip(rrect_points(*outer), box(ox - 1, cut, ox + ow + 1, oy + oh + 1))
    b = clip(rrect_points(*inner), box(ix - 1, cut, ix + iw + 1, iy + ih + 1))
    return poly_d(a) + " " + poly_d(b)


def glare_rect(x, y, w, h, r, lip):
    """The faint lighter band: a flat rounded strip across the upper part of the face."""
    inset = max(4.0, min(w, h) * 0.05)
    gh = max(6.0, (h - lip) * 0.4)
    side = inset + r * 0.18
    return x + side, y + inset, w - 2 * side, gh, min(r * 0.7, gh / 2)


def layers(x, y, w, h, r, lip, shade=None):
    """Path data of a lipped shape's layers, each tinted on its own: base (the whole shape), lip (the darker
    band under the face), shade (a thin line above the lip) and glare (the lighter strip at the top)."""
    shade = max(2.0, lip * 0.35) if shade is None else shade
    face = (x, y, w, h - lip, r)
    full = (x, y, w, h, r)
    raised = (x, y - shade, w, h - lip, r)
    return {
        "base": poly_d(rrect_points(*full)),
        "lip": crescent(full, face),
        "shade": crescent(face, raised),
        "glare": poly_d(rrect_points(*glare_rect(x, y, w, h, r, lip))),
    }


def lipped(svg, x, y, w, h, r, colour, lip=None, glare=True):
    """A rounded shape with a darker lip at the bottom and a faint glare at the top, as one picture.
    The bands are the theme's translucent navy and cream over the colour, so tinted kit pieces match."""
    lip = h * 0.1 if lip is None else lip
    on_light = sum(rgb(colour)) > 600
    parts = layers(x, y, w, h, r, lip)
    svg.path(parts["base"], fill=colour)
    svg.path(parts["lip"], fill=NAVY, opacity=0.15 if on_light else 0.25, rule="evenodd")
    svg.path(parts["shade"], fill=NAVY, opacity=0.06 if on_light else 0.1, rule="evenodd")
    if glare:
        gx, gy, gw, gh, gr = glare_rect(x, y, w, h, r, lip)
        strength = 0.5 if on_light else 0.3
        shine = svg.linear(0, gy, 0, gy + gh, [(0, WHITE if on_light else CREAM, strength),
                                                (1, WHITE if on_light else CREAM, strength * 0.25)])
        svg.path(parts["glare"], fill=shine)
    return svg
