"""Shapes rasterised to crisp pixel masks, and pictures painted from them.

Every shape is drawn in design units and sampled at a high resolution; a pixel
of the target belongs to a shape when at least half of it is covered. Outlines
are taken on the pixel grid afterwards (the shape's own border pixels), so that
they come out one clean pixel line thick at any size instead of a smear.
"""

import math

import numpy as np
from PIL import Image

SUPERSAMPLE = 8


# --- geometry --------------------------------------------------------------

def bezier(p0, p1, p2, p3, n=24):
    """Points along a cubic Bezier curve, p0 included, p3 included."""
    pts = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        pts.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return pts


def path(start, *segments):
    """A polyline from cubic segments: each segment is (c1, c2, end)."""
    pts = [start]
    cur = start
    for c1, c2, end in segments:
        pts.extend(bezier(cur, c1, c2, end)[1:])
        cur = end
    return pts


def ellipse_pts(cx, cy, rx, ry, angle=0.0, n=96, a0=0.0, a1=360.0):
    """Points on an ellipse (degrees, y down), optionally rotated by angle."""
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    pts = []
    for i in range(n + 1):
        t = math.radians(a0 + (a1 - a0) * i / n)
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def transform(pts, dx=0.0, dy=0.0, scale=1.0, angle=0.0, origin=(0.0, 0.0)):
    """Scale and rotate points about origin, then move them."""
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    ox, oy = origin
    out = []
    for x, y in pts:
        x, y = (x - ox) * scale, (y - oy) * scale
        out.append((ox + x * ca - y * sa + dx, oy + x * sa + y * ca + dy))
    return out


def mirror(pts, axis_x):
    return [(2 * axis_x - x, y) for x, y in pts]


def stroke_polys(pts, radius):
    """A line of the given half-width with round joins and ends, as convex
    pieces: a rectangle along each segment and a disc at each point."""
    pieces = []
    n = max(12, min(64, int(radius * 12)))
    for x, y in pts:
        pieces.append(ellipse_pts(x, y, radius, radius, n=n)[:-1])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        if d == 0:
            continue
        nx, ny = -(y1 - y0) / d * radius, (x1 - x0) / d * radius
        pieces.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                       (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    return pieces


# --- rasterising -----------------------------------------------------------

class Raster:
    """Turns shapes in design units into boolean masks of w x h pixels."""

    def __init__(self, w, h, design_w, design_h=None):
        self.w, self.h = w, h
        self.k = w / design_w
        if design_h is not None and abs(h / design_h - self.k) > 1e-9:
            raise ValueError("design and target sizes differ in proportion")
        # Fewer samples for big pictures, which have detail enough of their own.
        self.ss = max(2, min(SUPERSAMPLE, 2048 // max(w, h)))

    @property
    def px(self):
        """One target pixel in design units."""
        return 1.0 / self.k

    def _fill(self, polys):
        """Which high-resolution pixel centres lie inside the union of the
        polygons (non-zero winding, each polygon turned counter-clockwise)."""
        f = self.k * self.ss
        hh, ww = self.h * self.ss, self.w * self.ss
        edges = []
        for poly in polys:
            pts = np.asarray(poly, dtype=np.float64) * f
            if len(pts) < 3:
                continue
            nxt = np.roll(pts, -1, axis=0)
            area = np.sum(pts[:, 0] * nxt[:, 1] - nxt[:, 0] * pts[:, 1])
            if area < 0:
                pts, nxt = nxt[::-1], pts[::-1]
            edges.append(np.hstack([pts, nxt]))
        inside = np.zeros((hh, ww), dtype=bool)
        if not edges:
            return inside
        e = np.vstack(edges)
        e = e[e[:, 1] != e[:, 3]]
        x0, y0, x1, y1 = e.T
        winding = np.where(y1 > y0, 1, -1)
        lo, hi = np.minimum(y0, y1), np.maximum(y0, y1)
        # Rows whose centre y + 0.5 lies in [lo, hi).
        r0 = np.clip(np.ceil(lo - 0.5), 0, hh).astype(np.int64)
        r1 = np.clip(np.ceil(hi - 0.5), 0, hh).astype(np.int64)
        counts = np.maximum(r1 - r0, 0)
        which = np.repeat(np.arange(len(e)), counts)
        starts = np.cumsum(counts) - counts
        rows = r0[which] + (np.arange(counts.sum()) - starts[which])
        yc = rows + 0.5
        xc = x0[which] + (yc - y0[which]) * (x1[which] - x0[which]) / (y1[which] - y0[which])
        cols = np.clip(np.ceil(xc - 0.5), 0, ww).astype(np.int64)
        diff = np.zeros((hh, ww + 1), dtype=np.int32)
        np.add.at(diff, (rows, cols), winding[which])
        return np.cumsum(diff, axis=1)[:, :ww] != 0

    def coverage(self, *polys, strokes=()):
        """Fraction of each pixel covered by the union of polygons and strokes.

        strokes: (points, width) pairs, width in design units, round ends.
        """
        pieces = list(polys)
        for pts, width in strokes:
            pieces.extend(stroke_polys(pts, width / 2))
        a = self._fill(pieces).astype(np.float32)
        return a.reshape(self.h, self.ss, self.w, self.ss).mean(axis=(1, 3))

    def mask(self, *polys, strokes=(), threshold=0.5):
        return self.coverage(*polys, strokes=strokes) >= threshold

    def thin_line(self, pts):
        """A one-pixel line along the points: 8-connected, no doubled corners."""
        cells = []
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            n = max(2, int(math.hypot(x1 - x0, y1 - y0) * self.k * 4))
            for i in range(n + 1):
                t = i / n
                c = (math.floor((x0 + (x1 - x0) * t) * self.k),
                     math.floor((y0 + (y1 - y0) * t) * self.k))
                if not cells or cells[-1] != c:
                    cells.append(c)
        cleaned = []
        for c in cells:
            cleaned.append(c)
            # Drop the middle of an L-shaped step: the ends already touch.
            if len(cleaned) >= 3:
                a, b = cleaned[-3], cleaned[-1]
                if abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1:
                    del cleaned[-2]
        m = np.zeros((self.h, self.w), dtype=bool)
        for x, y in cleaned:
            if 0 <= x < self.w and 0 <= y < self.h:
                m[y, x] = True
        return m

    def empty(self):
        return np.zeros((self.h, self.w), dtype=bool)

    def rect(self, x0, y0, x1, y1):
        """Pixels whose centres lie inside the rectangle (design units)."""
        return self.mask([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


# --- mask operations -------------------------------------------------------

def weight(n):
    """Outline thickness in pixels for an n-pixel picture."""
    return max(1, n // 32)


def line(r, pts, width_px):
    """A line of the given width in pixels: a clean one-pixel path when thin."""
    if width_px <= 1:
        return r.thin_line(pts)
    return r.mask(strokes=[(pts, width_px * r.px)])


def shift(m, dx, dy, fill=False):
    out = np.full_like(m, fill)
    h, w = m.shape
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = m[ys, xs]
    return out


def erode(m, open_edges=""):
    """4-neighbour erosion. Edges named in open_edges ('t','b','l','r') count
    as inside the shape, so a shape cut by that edge gets no outline there."""
    def nb(dx, dy, edge):
        return shift(m, dx, dy, fill=edge in open_edges)
    return m & nb(0, 1, "t") & nb(0, -1, "b") & nb(1, 0, "l") & nb(-1, 0, "r")


def erode8(m, open_edges=""):
    """8-neighbour erosion (see erode)."""
    out = erode(m, open_edges)
    for dx, dy, edges in ((1, 1, "tl"), (1, -1, "bl"), (-1, 1, "tr"), (-1, -1, "br")):
        out &= shift(m, dx, dy, fill=any(e in open_edges for e in edges))
    return out


def dilate(m):
    return m | shift(m, 0, 1) | shift(m, 0, -1) | shift(m, 1, 0) | shift(m, -1, 0)


def grow(m, steps):
    """Dilate by steps pixels, alternating 4- and 8-neighbour steps so that
    the growth is about as wide on a slant as straight across."""
    for i in range(steps):
        m = dilate(m) if i % 2 == 0 else dilate8(m)
    return m


def dilate8(m):
    out = m.copy()
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            out |= shift(m, dx, dy)
    return out


def border(m, thickness=1, open_edges=""):
    """The shape's own pixels within thickness of its edge."""
    inner = m
    for i in range(thickness):
        # Alternate 4- and 8-neighbour steps: a line as thick on a slant as
        # straight across (a thin line stays 8-connected).
        inner = erode(inner, open_edges) if i % 2 == 0 else erode8(inner, open_edges)
    return m & ~inner


# --- pictures --------------------------------------------------------------

class Picture:
    """RGB pixels with a boolean opacity, painted mask by mask."""

    def __init__(self, w, h, background=None):
        self.rgb = np.zeros((h, w, 3), dtype=np.uint8)
        self.opaque = np.zeros((h, w), dtype=bool)
        if background is not None:
            self.rgb[:] = background
            self.opaque[:] = True

    def paint(self, m, colour):
        self.rgb[m] = colour
        self.opaque |= m

    def erase(self, m):
        self.opaque &= ~m

    def shape(self, m, fill, outline=None, thickness=1, open_edges=""):
        """Fill a mask and draw its border in the outline colour."""
        self.paint(m, fill)
        if outline is not None:
            self.paint(border(m, thickness, open_edges), outline)

    def colours(self):
        px = self.rgb[self.opaque]
        return sorted({tuple(int(v) for v in c) for c in px})

    def to_rgba(self):
        a = np.where(self.opaque, 255, 0).astype(np.uint8)
        rgba = np.dstack([np.where(self.opaque[..., None], self.rgb, 0), a])
        return Image.fromarray(rgba.astype(np.uint8), "RGBA")

    def to_indexed(self, palette, transparent_index=None):
        """Indices into palette (a list of RGB tuples); every opaque colour must
        be in it. Clear pixels get transparent_index."""
        h, w = self.opaque.shape
        idx = np.zeros((h, w), dtype=np.uint8)
        lookup = {tuple(c): i for i, c in enumerate(palette)}
        key = self.rgb.astype(np.int32)
        key = (key[..., 0] << 16) | (key[..., 1] << 8) | key[..., 2]
        for colour, i in lookup.items():
            if transparent_index is not None and i == transparent_index:
                continue
            code = (colour[0] << 16) | (colour[1] << 8) | colour[2]
            idx[(key == code) & self.opaque] = i
        stray = self.opaque & ~np.isin(key, [(c[0] << 16) | (c[1] << 8) | c[2]
                                             for c in palette])
        if stray.any():
            ys, xs = np.nonzero(stray)
            raise ValueError(f"colour {tuple(self.rgb[ys[0], xs[0]])} at {xs[0]},{ys[0]} "
                             "is not in the palette")
        if transparent_index is not None:
            idx[~self.opaque] = transparent_index
        elif not self.opaque.all():
            raise ValueError("picture has clear pixels but no transparent index")
        return idx


def taper(pts, w0, w1):
    """The outline of a line whose width runs from w0 at its start to w1 at
    its end, as one polygon (design units)."""
    n = len(pts)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        half = (w0 + (w1 - w0) * i / (n - 1)) / 2
        nx, ny = -dy / d * half, dx / d * half
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]
