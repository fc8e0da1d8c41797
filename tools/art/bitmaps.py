"""The four care pictures: opaque bitmaps on the silver of a classic button
face, designed on a 32-unit square and drawn at 32 and 64 pixels."""

from .raster import Picture, Raster, border, ellipse_pts, line, path, shift, weight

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

def inner_right(m, t):
    """The pixels just inside a shape's right-hand outline."""
    inside = erode_n(m, t)
    return inside & ~shift(inside, -t, 0)


def erode_n(m, t):
    return m & ~border(m, t)


def aaien(n):
    r = Raster(n, n, 32)
    p = Picture(n, n, SILVER)
    t = weight(n)
    palm = ellipse_pts(16.6, 20.0, 7.0, 6.6)
    wrist = [(12.6, 21.0), (20.6, 21.0), (20.2, 33.0), (13.0, 33.0)]
    fingers = [([(12.2, 16.0), (8.8, 5.4)], 3.8), ([(15.4, 14.5), (14.6, 2.8)], 3.8),
               ([(18.8, 14.5), (20.8, 3.8)], 3.8), ([(21.8, 16.5), (26.2, 8.8)], 3.5)]
    thumb = ([(11.6, 21.8), (4.6, 15.0)], 4.2)
    hand = r.mask(palm, wrist, strokes=fingers + [thumb])
    p.paint(hand, PEACH)
    base = r.mask(palm, wrist)
    p.paint(inner_right(base, t), ORANGE_PEACH)
    for pts, w in fingers + [thumb]:
        f = r.mask(strokes=[(pts, w)])
        p.paint(inner_right(f, t) & ~base, ORANGE_PEACH)
    # A crease across the palm where the thumb folds.
    p.paint(line(r, path((12.8, 25.0), ((14.0, 22.0), (15.2, 20.6), (17.0, 19.6))), t),
            ORANGE_PEACH)
    # Each finger keeps its own outline where it meets its neighbour.
    outline = border(hand, t, open_edges="b")
    for pts, w in fingers:
        f = r.mask(strokes=[(pts, w)])
        outline |= border(f, t) & ~r.mask(palm) & hand
    p.paint(outline, BLACK)
    cracks = [[(13.0, 31.2), (9.5, 29.8), (6.0, 30.8), (2.0, 29.4)],
              [(9.5, 29.8), (8.0, 27.6)],
              [(20.2, 31.2), (23.8, 29.6), (27.4, 30.6), (31.0, 29.0)],
              [(23.8, 29.6), (25.0, 27.4)]]
    for c in cracks:
        p.paint(line(r, c, t), BLACK)
    return p


# --- "Straf": a clenched fist ----------------------------------------------

def straf(n):
    r = Raster(n, n, 32)
    p = Picture(n, n, SILVER)
    t = weight(n)
    knuckles = [ellipse_pts(8.0 + 5.4 * i, 8.6 + (1.0 if i in (0, 3) else 0.0), 3.2, 3.4)
                for i in range(4)]
    back = path((4.8, 9.6), ((5.0, 9.0), (27.0, 9.0), (27.4, 10.4)),
                ((29.0, 16.0), (29.2, 22.0), (27.0, 26.0)),
                ((24.0, 30.0), (13.0, 30.6), (8.0, 28.6)),
                ((4.0, 27.0), (2.8, 20.0), (4.8, 9.6)))
    fist = r.mask(back, *knuckles)
    p.paint(fist, PEACH)
    p.paint(erode_n(fist, t) & ~shift(erode_n(fist, t), -2 * t, -2 * t), TAN)
    # The curled fingers: a line between each pair, and the middle joints.
    for i in range(1, 4):
        x = 5.3 + 5.4 * i
        p.paint(line(r, [(x, 8.0), (x + 0.1, 17.0)], t) & fist, BLACK)
    joint = path((4.4, 13.4), ((11.0, 14.6), (20.0, 14.6), (28.2, 13.2)))
    p.paint(line(r, joint, t) & fist, BLACK)
    for i in range(4):
        x = 8.0 + 5.4 * i
        p.paint(r.mask(ellipse_pts(x + 1.4, 12.2, 0.9, 0.6)) & fist, TAN)
    # The thumb, folded across the lower left, its nail catching the light.
    thumb = path((3.4, 18.6), ((9.0, 16.2), (17.0, 16.6), (20.6, 19.0)),
                 ((22.6, 20.6), (21.6, 24.2), (17.6, 23.8)),
                 ((12.0, 23.4), (7.0, 25.4), (3.8, 23.4)))
    th = r.mask(thumb) & fist
    p.paint(th, PEACH)
    p.paint(erode_n(th, t) & ~shift(erode_n(th, t), 0, -t), TAN)
    p.paint(border(th, t), BLACK)
    nail = r.mask(ellipse_pts(18.2, 20.2, 2.6, 2.0))
    p.paint(nail, PEACH)
    p.paint(border(nail, t), BLACK)
    p.paint(r.mask(ellipse_pts(17.6, 19.6, 1.0, 0.6)), WHITE)
    p.paint(border(fist, t), BLACK)
    return p


# --- "Eten": a bitten sandwich -----------------------------------------------

def eten(n):
    r = Raster(n, n, 32)
    p = Picture(n, n, SILVER)
    t = weight(n)
    # Seen from the front and a little from above: the top of the upper slice
    # and, down the front, the slice's thickness and the filling under it.
    x0, x1 = 3.0, 29.0
    top = [(x0 + 0.5, 12.0), (7.0, 7.5), (x1 - 3.0, 7.5), (x1, 12.0)]
    front = [(x0, 12.0), (x1, 12.0), (x1, 24.5), (x0, 24.5)]
    bite = r.mask(ellipse_pts(28.4, 10.6, 5.4, 5.0), ellipse_pts(29.8, 17.2, 4.6, 4.4))
    whole = r.mask(top, front)
    sandwich = whole & ~bite
    p.paint(r.mask(ellipse_pts(16.0, 26.0, 13.0, 1.9)) & ~sandwich, GREY)
    p.paint(sandwich, BREAD)
    p.paint(border(r.mask(top), t) & sandwich, CRUST)
    p.paint(r.rect(x0, 15.0, x1, 16.0) & sandwich, CRUST)
    # Lettuce, frilled where it sticks out under the bread.
    lettuce = r.rect(x0, 16.0, x1, 18.0)
    frills = r.mask(*[ellipse_pts(x0 + 1.6 + 2.6 * i, 18.0, 1.4, 1.0) for i in range(10)])
    p.paint((lettuce | frills) & sandwich, LETTUCE[1])
    p.paint(r.rect(x0, 16.0, x1, 16.8) & sandwich, LETTUCE[2])
    p.paint(frills & ~shift(frills, 0, -t) & sandwich, LETTUCE[0])
    # Tomato slices, rounded at their ends, on a last leaf of lettuce.
    p.paint(r.rect(x0, 18.6, x1, 20.8) & sandwich, LETTUCE[0])
    for cx in (7.5, 15.5, 23.5):
        slice_ = r.mask(ellipse_pts(cx, 19.6, 4.2, 1.3))
        p.paint(slice_ & sandwich, TOMATO)
    # Cheese, with a drip at the front.
    cheese = r.rect(x0, 20.8, x1, 22.6) | r.mask(ellipse_pts(10.5, 23.0, 1.6, 1.4)) \
        | r.mask(ellipse_pts(20.5, 22.8, 1.3, 1.2))
    p.paint(cheese & sandwich, CHEESE[0])
    p.paint(r.rect(x0, 21.8, x1, 22.6) & sandwich, CHEESE[1])
    p.paint(cheese & ~shift(cheese, 0, -t) & sandwich, CHEESE[2])
    # The lower slice.
    p.paint(r.rect(x0, 23.6, x1, 24.5) & sandwich, CRUST)
    p.paint(border(sandwich, t), BLACK)
    for cx, cy in ((25.2, 27.4), (28.4, 28.4), (22.6, 28.8), (29.6, 26.2)):
        p.paint(r.mask(ellipse_pts(cx, cy, 0.8, 0.6)), CRUST)
    return p


PICTURES = {"eten": eten, "straf": straf, "aaien": aaien, "wassen": wassen}
