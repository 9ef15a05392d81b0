"""Tiny SVG writer shared by the art generators.

Everything it emits stays inside what the game's SVG rasteriser understands: paths, basic
shapes, linear and radial gradients, opacity and transforms, all as plain attributes."""

import math
import os

OUTLINE = "#2a1b12"  # the one outline colour of every picture


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in (r, g, b))


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


def light(c, t):
    return mix(c, "#ffffff", t)


def dark(c, t):
    return mix(c, "#000000", t)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def poly_path(points, closed=True):
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)
    return d + (" Z" if closed else "")


def star_points(cx, cy, r1, r2, n, rot=-90.0):
    out = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def circle_points(cx, cy, r, n, rot=0.0):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


class Svg:
    def __init__(self, width, height, vw=None, vh=None):
        self.width, self.height = width, height
        self.vw, self.vh = vw or width, vh or height
        self.defs, self.body = [], []
        self.count = 0

    # -- paints
    def _id(self):
        self.count += 1
        return f"g{self.count}"

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            extra = f' stop-opacity="{fmt(float(op))}"' if op != 1 else ""
            out.append(f'<stop offset="{fmt(float(off))}" stop-color="{col}"{extra}/>')
        return "".join(out)

    @staticmethod
    def _coord(v, user):
        # The rasteriser reads bounding-box coordinates only as percentages.
        return fmt(float(v)) if user else fmt(float(v) * 100.0) + "%"

    def lin(self, stops, x1=0, y1=0, x2=1, y2=1, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = lambda v: self._coord(v, user)  # noqa: E731
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" '
            f'x2="{c(x2)}" y2="{c(y2)}"{units}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = lambda v: self._coord(v, user)  # noqa: E731
        focus = ""
        if fx is not None:
            focus = f' fx="{c(fx)}" fy="{c(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" '
            f'r="{c(r)}"{focus}{units}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def shade(self, base, lo=0.38, hi=0.4, x1=0.15, y1=0.05, x2=0.85, y2=0.95):
        """The house gradient: light from the top left, shadow to the bottom right."""
        return self.lin([(0, light(base, lo)), (0.5, base), (1, dark(base, hi))], x1, y1, x2, y2)

    def glow(self, col, op=1.0):
        return self.rad([(0, col, op), (1, col, 0)])

    # -- elements
    def el(self, tag, **a):
        parts = []
        for k, v in a.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            parts.append(f'{k}="{fmt(v) if not isinstance(v, str) else v}"')
        self.body.append(f"<{tag} {' '.join(parts)}/>")

    def path(self, d, fill="none", stroke=None, sw=None, **a):
        self.el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw,
                stroke_linejoin="round" if stroke else None,
                stroke_linecap="round" if stroke else None, **a)

    def poly(self, points, fill="none", stroke=None, sw=None, **a):
        self.path(poly_path(points), fill, stroke, sw, **a)

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, **a):
        self.el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke,
                stroke_width=sw, **a)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, **a):
        self.el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill,
                stroke=stroke, stroke_width=sw, **a)

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=None, sw=None, **a):
        self.el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                rx=float(rx) if rx else None, fill=fill, stroke=stroke, stroke_width=sw,
                stroke_linejoin="round" if stroke else None, **a)

    def line(self, x1, y1, x2, y2, stroke, sw, **a):
        self.el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), stroke=stroke,
                stroke_width=sw, stroke_linecap="round", **a)

    def open(self, transform=None, opacity=None):
        attrs = ""
        if transform:
            attrs += f' transform="{transform}"'
        if opacity is not None:
            attrs += f' opacity="{fmt(float(opacity))}"'
        self.body.append(f"<g{attrs}>")

    def close(self):
        self.body.append("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.width)}" '
                f'height="{fmt(self.height)}" viewBox="0 0 {fmt(self.vw)} {fmt(self.vh)}">')
        return "\n".join([head, "<defs>" + "".join(self.defs) + "</defs>"] + self.body + ["</svg>", ""])

    def save(self, root, asset_id, frame=None):
        path = os.path.join(root, asset_id + ".svg") if frame is None else os.path.join(
            root, asset_id, f"{frame:02d}.svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        return path
