"""The speech balloon: a hand-drawn white oval on pale yellow, with a narrow
tail that runs down to the lower-left corner. Designed at 286 x 147."""

import math

from .raster import Picture, Raster, path

PALE_YELLOW = (255, 255, 204)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

W, H = 286, 147


def outline_pts(n=360):
    """The oval's edge, with the slight waver of a line drawn by hand."""
    cx, cy, rx, ry = 152.0, 61.0, 123.0, 52.0
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        wobble = 1.0 + 0.012 * math.sin(3 * a + 0.7) + 0.008 * math.sin(5 * a + 2.1)
        # Flatten the top a touch and let the bottom sag, as a quick hand does.
        sag = 1.0 + 0.05 * max(0.0, math.sin(a))
        pts.append((cx + rx * wobble * math.cos(a), cy + ry * wobble * sag * math.sin(a) - 1.5))
    return pts


def tail_pts():
    """The tail: leaves the lower edge near its left end and narrows to a point."""
    return path((60.0, 92.0),
                ((44.0, 112.0), (24.0, 127.0), (9.0, 139.0)),
                ((28.0, 133.0), (54.0, 119.0), (84.0, 97.0)))


def balloon(scale):
    w, h = W * scale, H * scale
    r = Raster(w, h, W, H)
    p = Picture(w, h, PALE_YELLOW)
    shape = r.mask(outline_pts(), tail_pts())
    p.shape(shape, WHITE, BLACK, thickness=3 * scale)
    return p


PICTURES = {"balloon": balloon}
