"""The icon-type pictures: the program's smiley and the pictures of the
"Homepage", "Status", "Vraag" and "OK" buttons.

Each is designed on a 32-unit square and drawn at 16, 32 or 64 pixels (and the
smiley larger still) in the 16-colour VGA palette with clear pixels around the
subject. Outlines are one pixel wide up to 32 pixels and grow with the size.
"""

import math

from .formats import VGA
from .raster import (Picture, Raster, border, dilate8, ellipse_pts, line, path, shift,
                     weight)

(BLACK, DARK_RED, DARK_GREEN, OLIVE, NAVY, PURPLE, TEAL, GREY,
 SILVER, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE) = VGA


def box(r, x0, y0, x1, y1):
    """Pixels inside a rectangle given in 32-unit cells (x1, y1 exclusive)."""
    return r.rect(x0, y0, x1, y1)


# --- program icon: a yellow smiley ------------------------------------------

# At 16 pixels the face is set pixel by pixel: a circle this small only reads
# as one when every step of its edge is placed by hand.
SMILEY_16 = """
.....kkkkkk.....
...kkyyyyyykk...
..kyyyyyyyyyyk..
.kyykkyyyykkyyk.
.kyykkyyyykkyyk.
kyyykkyyyykkyyyk
kyyyyyyyyyyyyyyk
kyyyyyyyyyyyyyyk
kyyyyyyyyyyyyyyk
kygyyyyyyyyyygyk
kyykyyyyyyyykyyk
.kyykkyyyykkyyk.
.kyyyykkkkyyyyk.
..kyyyyrryyyyk..
...kkyyyyyykk...
.....kkkkkk.....
"""

HOMEPAGE_16 = """
kkkkkkkkkkkkkkkk
ssssssssssssssss
kkkkkkksskkkkkkk
......kssk......
...kkkkkkkkkk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kkkkkkkkkk...
...kggggggggk...
...kwwwrrwwwk...
...kwrrrrrrwk...
...kwrrrrrrwk...
...kwwwrrwwwk...
...kkkkkkkkkk...
......kssk......
......kssk......
"""

STATUS_16 = """
................
............kkk.
.....kkkkkk.....
kk.kkmmmmmmkk...
..kbbmmmmmmmrk..
..kbbbmmmmmrrk..
..kbbbbmmrrrrk..
..kyyyyyGGrrrk..
..kkyyyyGGGrkkg.
...kkyyyGGGkkgg.
.....kkkkkkgg.kk
.......gggg.....
................
......kkkk......
................
................
"""

VRAAG_16 = """
....kkkkkk......
..kkwwwwwwkk....
.kswwwwwwwwwk...
.kswwwbbbbwwkg..
kswwwbbwwbbwwkg.
kswwwwwwwbbwwkg.
kswwwwwwbbwwwkg.
kswwwwwbbwwwwkg.
kswwwwwbbwwwwkg.
kswwwwwwwwwwwkg.
.kswwwwbbwwwkkg.
.kkwwwwbbwwwkgg.
..kkkwwwwwkkgg..
....kkwwkkkgg...
......kwkgg.....
.......kg.......
"""

PIXEL_KEY = {"k": BLACK, "y": YELLOW, "r": RED, "g": GREY, "s": SILVER, "w": WHITE,
             "b": BLUE, "m": MAGENTA, "G": GREEN}


def from_rows(rows):
    """A picture from rows of characters; '.' is clear."""
    rows = rows.strip().splitlines()
    if any(len(row) != len(rows[0]) for row in rows):
        raise ValueError("rows of a pixel picture differ in length")
    p = Picture(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                p.rgb[y, x] = PIXEL_KEY[ch]
                p.opaque[y, x] = True
    return p


def smiley(n):
    if n == 16:
        return from_rows(SMILEY_16)
    r = Raster(n, n, 32)
    p = Picture(n, n)
    t = weight(n)
    face = r.mask(ellipse_pts(16, 16, 16, 16))
    p.shape(face, YELLOW, BLACK, t)

    for cx in (11.2, 20.8):
        p.paint(r.mask(ellipse_pts(cx, 11.5, 1.9, 3.3)), BLACK)

    smile = path((7.0, 19.0), ((9.5, 25.4), (22.5, 25.4), (25.0, 19.0)))
    tongue = r.mask(ellipse_pts(16.0, 25.2, 4.0, 3.6)) & ~r.mask(
        smile + [(25, 0), (7, 0)])
    p.shape(tongue, RED, BLACK, max(1, t - 1))
    if n > 32:
        p.paint(line(r, [(16.0, 24.0), (16.0, 26.0)], 1), BLACK)
    thick = max(2, round(1.7 * n / 32))
    p.paint(line(r, smile, thick) & face, BLACK)
    for x, y in ((7.0, 19.0), (25.0, 19.0)):
        tick = [(x - 1.7, y - 0.2), (x + 1.7, y - 0.2)]
        p.paint(line(r, tick, thick), BLACK)
    return p


# --- "Homepage": a white box hanging on a silver line, with a red house ------

def homepage(n):
    if n == 16:
        return from_rows(HOMEPAGE_16)
    r = Raster(n, n, 32)
    p = Picture(n, n)
    t = weight(n)
    u = n / 32
    # The bar along the top, and the stem that hangs from it through the box:
    # silver with black edges, the stem open into the bar.
    bar = box(r, 0, 0, 32, 4)
    p.paint(bar, SILVER)
    p.paint(bar & ~(shift(bar, 0, t) & shift(bar, 0, -t)), BLACK)
    stem = box(r, 14, 4 - t / u, 18, 32)
    p.paint(stem, SILVER)
    p.paint(stem & ~(shift(stem, t, 0) & shift(stem, -t, 0)), BLACK)
    inside = box(r, 8.5, 7, 23.5, 23)
    p.shape(inside, WHITE, BLACK, t)
    lid_y = 12
    lid = box(r, 8.5, lid_y, 23.5, lid_y + t / u) & inside
    p.paint(lid, BLACK)
    p.paint((shift(lid, 0, t) & inside) & ~border(inside, t), GREY)
    roof = r.mask([(16, 14.2), (21.2, 18.6), (10.8, 18.6)])
    walls = box(r, 12.5, 18.6, 19.5, 21.6)
    p.paint(roof | walls, RED)
    p.paint(box(r, 15, 19.5, 17, 21.6), WHITE)
    return p


# --- "Status": a pie chart seen at a slant ----------------------------------

def status(n):
    if n == 16:
        return from_rows(STATUS_16)
    r = Raster(n, n, 32)
    p = Picture(n, n)
    t = weight(n)
    cx, cy, rx, ry, depth = 15.0, 14.5, 11.0, 7.5, 3.2
    top = ellipse_pts(cx, cy, rx, ry)
    side = ellipse_pts(cx, cy + depth, rx, ry, a0=0, a1=180) + ellipse_pts(
        cx, cy, rx, ry, a0=180, a1=0)
    shadow = r.mask(ellipse_pts(cx + 2.2, cy + depth + 1.8, rx, ry, a0=-20, a1=160)
                    + [(cx + 2, cy)])
    p.paint(shadow, GREY)

    slices = [(200, 335, MAGENTA), (335, 395, RED), (395, 450, GREEN),
              (450, 515, YELLOW), (515, 560, BLUE)]

    def sector(a0, a1, ell_cy):
        return r.mask([(cx, ell_cy)] + ellipse_pts(cx, ell_cy, rx, ry, a0=a0, a1=a1, n=48))

    body = r.mask(top) | r.mask(side)
    for a0, a1, colour in slices:
        p.paint(sector(a0, a1, cy + depth) & r.mask(side), colour)
        p.paint(sector(a0, a1, cy), colour)
    p.paint(border(body, t), BLACK)
    rim = ellipse_pts(cx, cy, rx, ry, a0=0, a1=180)
    p.paint(line(r, rim, t) & body, BLACK)
    for a in (200, 335, 395, 450, 515):
        ex = cx + rx * math.cos(math.radians(a))
        ey = cy + ry * math.sin(math.radians(a))
        p.paint(line(r, [(cx, cy), (ex, ey)], t), BLACK)
        if 0 < a % 360 < 180:
            p.paint(line(r, [(ex, ey), (ex, ey + depth)], t) & body, BLACK)
    labels = [[(26.0, 3.5), (31.0, 3.5)], [(0.5, 9.5), (3.5, 9.5)],
              [(27.5, 24.5), (31.5, 24.5)], [(12.0, 30.5), (18.0, 30.5)]]
    for pts in labels:
        p.paint(line(r, pts, t), BLACK)
    return p


# --- "Vraag": a speech balloon with a question mark -------------------------

def vraag(n):
    if n == 16:
        return from_rows(VRAAG_16)
    r = Raster(n, n, 32)
    p = Picture(n, n)
    t = weight(n)
    cx, cy, rad = 15.2, 13.6, 13.0
    tail = [(cx - 4.0, cy + 10.0), (cx + 3.0, cy + 10.8), (cx - 0.6, 31.6)]
    balloon = r.mask(ellipse_pts(cx, cy, rad, rad), tail)
    shade = shift(balloon, t, t) | shift(balloon, 2 * t, 2 * t)
    p.paint(shade & ~balloon, GREY)
    p.paint(shift(balloon, t, t) & ~balloon, BLACK)
    p.shape(balloon, WHITE)
    edge = border(balloon, t)
    inner = border(balloon, 2 * t) & ~edge
    p.paint(inner & ~shift(inner, -t, -t), SILVER)
    p.paint(edge, BLACK)
    # The hook: most of a circle, then straight down to above the dot.
    hook = ellipse_pts(15.4, 9.6, 4.3, 4.1, a0=180, a1=420, n=40)
    q = hook + [(15.4, 14.2), (15.4, 16.6)]
    p.paint(r.mask(strokes=[(q, 3.6)]), BLUE)
    p.paint(r.mask(ellipse_pts(15.4, 21.2, 2.0, 2.0)), BLUE)
    return p


# --- "OK": a tick -----------------------------------------------------------

def ok(n):
    r = Raster(n, n, 32)
    p = Picture(n, n)
    w = 4.2 if n >= 32 else 4.4
    tick = [(3.5, 16.5), (12.0, 27.5), (29.0, 3.5)]
    cov = r.coverage(strokes=[(tick, w)])
    p.paint(cov >= 0.5, BLACK)
    if n < 32:
        # One grey pixel softens the stroke: of the pixels left out, the one
        # the tick most nearly covers.
        near = (cov > 0) & (cov < 0.5) & dilate8(cov >= 0.5)
        ys, xs = near.nonzero()
        corner = max(zip(ys, xs), key=lambda yx: (cov[yx], yx[0]))
        p.rgb[corner] = GREY
        p.opaque[corner] = True
    return p


PICTURES = {
    "knuffeloor": smiley,
    "homepage": homepage,
    "status": status,
    "vraag": vraag,
    "ok": ok,
}
