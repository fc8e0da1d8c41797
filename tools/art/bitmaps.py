"""The four care pictures: opaque bitmaps on the silver of a classic button
face, designed on a 32-unit square and drawn at 32 and 64 pixels."""

from .raster import (Picture, Raster, border, ellipse_pts, path, shift, transform)

SILVER = (192, 192, 192)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
YELLOW = (255, 255, 0)
OLIVE = (128, 128, 0)
PEACH = (255, 204, 153)
ORANGE_PEACH = (255, 153, 102)
TAN = (204, 153, 102)
BREAD = (255, 255, 204)
CRUST = (102, 51, 0)
LETTUCE = [(0, 136, 0), (0, 153, 0), (153, 255, 0)]
TOMATO = (204, 0, 0)
CHEESE = [(255, 204, 0), (255, 153, 0), (204, 102, 0)]


def weight(n):
    return max(1, n // 32)


def line(r, pts, width_px):
    if width_px <= 1:
        return r.thin_line(pts)
    return r.mask(strokes=[(pts, width_px * r.px)])


# --- "Wassen": a yellow smiley ball ---------------------------------------

def wassen(n):
    r = Raster(n, n, 32)
    p = Picture(n, n, SILVER)
    t = weight(n)
    p.paint(r.mask(ellipse_pts(11.5, 27.6, 10.5, 3.0)), GREY)
    ball = r.mask(ellipse_pts(17.0, 15.5, 12.0, 12.0))
    p.paint(ball, YELLOW)
    # Shade the left side: what the ball does not cover when moved left.
    lit = r.mask(ellipse_pts(19.0, 14.5, 11.5, 12.5))
    p.paint(ball & ~lit, OLIVE)
    p.paint(border(ball, t), BLACK)
    for cx in (19.2, 24.6):
        p.paint(r.mask(ellipse_pts(cx, 11.2, 1.5, 2.6)), BLACK)
    smile = path((16.4, 17.0), ((18.5, 22.4), (25.0, 22.0), (27.2, 16.0)))
    p.paint(line(r, smile, max(1, round(1.5 * n / 32))), BLACK)
    return p


# --- "Aaien": an open hand rising from the ground ---------------------------

def aaien(n):
    r = Raster(n, n, 32)
    p = Picture(n, n, SILVER)
    t = weight(n)
    palm = ellipse_pts(16.5, 19.5, 6.6, 6.8)
    wrist = [(11.8, 21), (21.2, 21), (20.6, 33), (12.4, 33)]
    fingers = [([(11.6, 16.0), (9.0, 6.5)], 3.5), ([(14.9, 14.5), (14.2, 3.2)], 3.6),
               ([(18.3, 14.5), (19.4, 3.8)], 3.6), ([(21.3, 16.0), (24.2, 7.4)], 3.3)]
    thumb = ([(12.0, 21.5), (5.0, 15.2)], 3.6)
    hand = r.mask(palm, wrist, strokes=fingers + [thumb])
    p.paint(hand, PEACH)
    # Shading down the right of each finger and of the palm.
    for pts, w in fingers + [thumb]:
        f = r.mask(strokes=[(pts, w)])
        p.paint(f & ~shift(f, -max(1, n // 32), 0) & hand, ORANGE_PEACH)
    right = r.mask(palm, wrist) & ~shift(r.mask(palm, wrist), -2 * t, 0)
    p.paint(right, ORANGE_PEACH)
    # Each finger keeps its own outline where it meets its neighbour.
    outline = border(hand, t, open_edges="b")
    for pts, w in fingers:
        f = r.mask(strokes=[(pts, w)])
        outline |= border(f, t) & ~r.mask(palm) & hand
    p.paint(outline, BLACK)
    cracks = [[(12.5, 31.0), (9.0, 29.6), (6.0, 30.6), (2.5, 29.2)],
              [(9.0, 29.6), (7.4, 27.6)],
              [(20.5, 31.0), (24.0, 29.4), (27.5, 30.4), (30.5, 28.8)],
              [(24.0, 29.4), (25.0, 27.2)]]
    for c in cracks:
        p.paint(line(r, c, t), BLACK)
    return p


# --- "Straf": a clenched fist ----------------------------------------------

def straf(n):
    r = Raster(n, n, 32)
    p = Picture(n, n, SILVER)
    t = weight(n)
    knuckles = [ellipse_pts(7.6 + 5.6 * i, 9.6 + (0.8 if i in (0, 3) else 0), 3.3, 3.6)
                for i in range(4)]
    back = [(4.3, 10), (27.9, 10), (28.6, 21), (26, 27.5), (18, 30), (9, 29), (4.0, 24)]
    fist = r.mask(back, *knuckles)
    p.paint(fist, PEACH)
    p.paint(fist & ~shift(fist, -2 * t, -t), TAN)
    # Finger joints: lines between the fingers and along the middle joints.
    for i in range(1, 4):
        x = 4.8 + 5.6 * i
        p.paint(line(r, [(x, 8.8), (x + 0.2, 18.6)], t) & fist, BLACK)
    joint = path((5.0, 14.0), ((11, 15.4), (20, 15.4), (28.0, 14.2)))
    p.paint(line(r, joint, t) & fist, BLACK)
    thumb = path((4.6, 19.0), ((10, 16.4), (20, 16.8), (23.0, 20.0)),
                 ((24.6, 22.4), (22.0, 25.0), (16.0, 24.2)),
                 ((11.0, 23.6), (7.0, 25.6), (4.6, 23.8)))
    th = r.mask(thumb)
    p.paint(th, PEACH)
    p.paint(th & ~shift(th, 0, -t), TAN)
    p.paint(border(th, t) & fist, BLACK)
    nail = r.mask(ellipse_pts(20.2, 20.6, 2.6, 1.9))
    p.paint(nail, PEACH)
    p.paint(border(nail, t), BLACK)
    p.paint(r.mask(ellipse_pts(19.5, 20.0, 1.0, 0.6)), WHITE)
    p.paint(border(fist, t), BLACK)
    return p


# --- "Eten": a bitten sandwich -----------------------------------------------

def eten(n):
    r = Raster(n, n, 32)
    p = Picture(n, n, SILVER)
    t = weight(n)
    # The sandwich is a slab seen from the front and a little from above:
    # a lozenge-shaped top face and the layers down its front.
    x0, x1 = 3.0, 29.0
    top = [(x0, 12.0), (9.0, 7.0), (x1, 7.0), (x1 - 1.0, 12.0)]
    front = [(x0, 12.0), (x1 - 1.0, 12.0), (x1 - 1.0, 25.0), (x0, 25.0)]
    bite = r.mask(ellipse_pts(28.0, 14.0, 5.2, 5.6))
    sandwich = r.mask(top, front) & ~bite
    layers = [(12.0, 15.0, BREAD), (15.0, 16.6, LETTUCE[1]), (16.6, 18.2, TOMATO),
              (18.2, 19.8, CHEESE[0]), (19.8, 21.2, CHEESE[1]), (21.2, 22.4, LETTUCE[0]),
              (22.4, 25.0, BREAD)]
    p.paint(r.mask(top) & sandwich, BREAD)
    for y0, y1, colour in layers:
        p.paint(r.rect(x0, y0, x1, y1) & sandwich, colour)
    # Crust on the bread's edges.
    crust = r.rect(x0, 14.2, x1, 15.0) | r.rect(x0, 22.4, x1, 23.2)
    p.paint(crust & sandwich, CRUST)
    p.paint(border(r.mask(top), t) & sandwich, CRUST)
    # Lettuce frills and cheese shading.
    frill = r.mask(*[ellipse_pts(x0 + 2 + 3.0 * i, 15.2, 1.5, 1.1) for i in range(9)])
    p.paint(frill & sandwich & ~r.rect(0, 0, 32, 14.8), LETTUCE[2])
    p.paint(r.rect(x0, 16.0, x1, 16.6) & sandwich, LETTUCE[1])
    p.paint(r.rect(x0, 19.2, x1, 19.8) & sandwich, CHEESE[2])
    p.paint(border(sandwich, t), BLACK)
    for cx, cy in ((25.0, 27.0), (28.0, 28.5), (22.5, 28.8), (27.5, 26.0)):
        p.paint(r.mask(ellipse_pts(cx, cy, 0.8, 0.6)), CRUST)
    return p


PICTURES = {"eten": eten, "straf": straf, "aaien": aaien, "wassen": wassen}
