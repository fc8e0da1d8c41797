"""The pet: a plump yellow cartoon bird sitting on the ground, facing the
viewer, with leaves floating around it. Designed at 108 x 117 units and drawn
at one or two pixels a unit, in six frames in which the leaves drift and the
eyes look about. Only the first frame is ever shown standing still, so it is
the one with the bird looking straight at the player."""

import math

from .raster import (Picture, Raster, border, ellipse_pts, grow, mirror, path, shift,
                     taper, transform)

W, H = 108, 117
AXIS = W / 2

CLEAR = (251, 251, 251)
OUTLINE = (0, 0, 0)
YELLOW = (251, 251, 3)
YELLOW_SHADE = (218, 218, 4)
YELLOW_LIGHT = (255, 255, 150)
PEACH = (248, 200, 152)
PEACH_SHADE = (222, 158, 110)
BEAK = (218, 170, 116)
BEAK_SHADE = (180, 137, 91)
BEAK_LIGHT = (238, 204, 160)
LEAF = (39, 195, 37)
LEAF_SHADE = (26, 150, 30)
LEAF_DARK = (14, 80, 16)
WHITE = (255, 255, 255)
EYE_SHADE = (206, 214, 226)
IRIS = (46, 176, 80)
IRIS_DARK = (18, 110, 44)
NUT = (176, 112, 52)
NUT_DARK = (110, 62, 22)
FRINGE = (236, 236, 212)

# Entry 0 marks the clear pixels; it is never painted.
PALETTE = [CLEAR, OUTLINE, YELLOW, YELLOW_SHADE, YELLOW_LIGHT, PEACH, PEACH_SHADE,
           BEAK, BEAK_SHADE, BEAK_LIGHT, LEAF, LEAF_SHADE, LEAF_DARK, WHITE, EYE_SHADE, IRIS,
           IRIS_DARK, NUT, NUT_DARK, FRINGE]

# The floating leaves: where each one is in the first frame, how far it
# drifts along its little loop, and how it turns.
LEAVES = [
    dict(at=(96.0, 31.0), drift=(2.5, 4.5), turn=-34.0, sway=16.0, phase=0.0),
    dict(at=(98.5, 86.0), drift=(2.0, 6.5), turn=24.0, sway=20.0, phase=2.1),
    dict(at=(10.5, 84.0), drift=(2.5, 7.0), turn=196.0, sway=16.0, phase=4.2),
]

# Where the eyes look in each frame, as the irises' offset in units.
LOOKS = [(0.0, 0.6), (-2.4, 0.6), (-2.0, 2.2), (0.2, 2.4), (2.4, 1.4), (2.2, -0.4)]
FRAMES = len(LOOKS)


def leaf_pts(cx, cy, length, width, angle):
    """A pointed leaf along angle (degrees), centred at cx, cy."""
    half = length / 2
    shape = path((-half, 0.0),
                 ((-half * 0.45, -width * 0.95), (half * 0.4, -width * 0.85), (half, 0.0)),
                 ((half * 0.4, width * 0.85), (-half * 0.45, width * 0.95), (-half, 0.0)))
    return transform(shape, dx=cx, dy=cy, angle=angle)


def on_axis(pts, cx, cy, angle):
    return transform(pts, dx=cx, dy=cy, angle=angle)


class Pen:
    """Paints the layers of one frame; t is the width of a thin line in pixels."""

    def __init__(self, scale):
        self.r = Raster(W * scale, H * scale, W, H)
        self.p = Picture(W * scale, H * scale)
        self.t = scale

    def line(self, pts):
        if self.t == 1:
            return self.r.thin_line(pts)
        return self.r.mask(strokes=[(pts, self.t * self.r.px)])


def draw_leaf(pen, cx, cy, angle, length=17.0, width=7.0):
    """A floating leaf: green, its far half in shade, with a dark midrib,
    stalk and outline."""
    r, p, t = pen.r, pen.p, pen.t
    shape = r.mask(leaf_pts(cx, cy, length, width, angle))
    # The half of the leaf on the far side of its midrib lies in shade.
    far = r.mask(on_axis([(-20, 0.2), (20, 0.2), (20, 20), (-20, 20)], cx, cy, angle))
    p.paint(shape, LEAF)
    p.paint(shape & far, LEAF_SHADE)
    half = length / 2
    rib = on_axis([(-half - 2.6, 0.6), (-half + 1.0, 0.1), (half - 3.5, 0.0)], cx, cy, angle)
    p.paint(pen.line(rib), LEAF_DARK)
    p.paint(border(shape, t), LEAF_DARK)


def body_pts():
    """An egg, wider at the belly than at the head: one smooth outline."""
    pts = []
    for i in range(160):
        a = 2 * math.pi * i / 160
        s, c = math.sin(a), math.cos(a)
        rx = 33.0 + 2.6 * s
        # Fuller than an ellipse, most of all at the bottom, where the bird
        # has settled on the ground.
        c = math.copysign(abs(c) ** (0.78 if s > 0 else 0.88), c)
        pts.append((AXIS + rx * c, 59.5 + 40.0 * s))
    return pts


def wing_pts():
    """The left wing, held out from the body, its feathers fanned at the tip."""
    return path((31.0, 60.0),
                ((22.0, 53.0), (12.0, 48.5), (3.5, 50.0)),
                ((5.0, 53.5), (7.0, 55.5), (9.5, 56.5)),
                ((6.5, 59.0), (7.0, 61.5), (11.5, 62.5)),
                ((9.5, 65.0), (11.0, 68.0), (16.5, 67.5)),
                ((16.0, 71.0), (19.0, 73.5), (24.0, 72.5)),
                ((26.0, 75.0), (28.5, 77.0), (31.5, 78.0)))


def wing_feather_lines():
    """The creases between the fanned feathers of the left wing."""
    return [path((9.5, 56.5), ((13.0, 57.0), (16.0, 57.5), (19.0, 58.5))),
            path((11.5, 62.5), ((15.0, 62.5), (18.0, 63.0), (21.0, 64.0))),
            path((16.5, 67.5), ((19.0, 67.5), (21.0, 68.0), (23.5, 69.0)))]


def tuft_pts():
    """Three feathers on top of the head, tapering to their tips."""
    feathers = [path((51.0, 21.0), ((49.5, 13.0), (44.0, 9.0), (39.5, 11.0)),
                     ((38.0, 11.8), (37.6, 13.2), (38.2, 14.2))),
                path((54.0, 20.0), ((52.5, 11.0), (54.5, 5.0), (60.5, 3.0)),
                     ((62.0, 2.6), (63.2, 3.2), (63.4, 4.4))),
                path((57.0, 21.0), ((61.0, 15.0), (66.0, 13.0), (69.5, 15.0)),
                     ((70.6, 15.8), (70.8, 17.0), (70.2, 18.0)))]
    return [taper(transform(f, dy=1.4), 6.4, 1.4) for f in feathers]


def foot_strokes(side):
    """One leg, from under the belly down to the ground, and its three toes
    fanned out at the bottom of the picture; side is -1 (left) or 1."""
    hip = (AXIS + side * 10.5, 92.0)
    ankle = (AXIS + side * 15.0, 107.5)
    toes = []
    for a in (-48.0, -8.0, 32.0):
        ang = math.radians(90.0 + side * a)
        length = 7.0 if a == -8.0 else 6.2
        tip = (ankle[0] + length * math.cos(ang), ankle[1] + length * 0.85 * math.sin(ang))
        toes.append([ankle, tip])
    return [[hip, ankle]] + toes


def floating_leaves(pen, index):
    step = 2 * math.pi * index / FRAMES
    for leaf in LEAVES:
        (x, y), (ax, ay) = leaf["at"], leaf["drift"]
        ph = leaf["phase"]
        # Each leaf comes back to its place after the sixth frame.
        wave = math.sin(step + ph) - math.sin(ph)
        cx = x + ax * wave
        cy = y + ay * (1 - math.cos(step)) * 0.5 + ay * 0.3 * wave
        draw_leaf(pen, cx, cy, leaf["turn"] + leaf["sway"] * wave)


def ground_leaf(pen):
    """A leaf lying on the ground between the feet; the toes rest on it."""
    r, p, t = pen.r, pen.p, pen.t
    cx, cy, angle = AXIS - 0.5, 111.8, -4.0
    ground = r.mask(leaf_pts(cx, cy, 30.0, 5.2, angle))
    p.paint(ground, LEAF)
    p.paint(ground & ~shift(ground, 0, -t), LEAF_SHADE)
    p.paint(pen.line(on_axis([(-17.0, 0.4), (-13.0, 0.0), (11.0, -0.2)], cx, cy, angle)),
            LEAF_DARK)
    p.paint(border(ground, t), LEAF_DARK)


def feet(pen):
    r, p, t = pen.r, pen.p, pen.t
    for side in (-1, 1):
        foot = r.mask(strokes=[(s, 3.4) for s in foot_strokes(side)])
        p.paint(foot, PEACH)
        p.paint(foot & ~shift(foot, -t, 0), PEACH_SHADE)
        p.paint(border(foot, t), OUTLINE)


def wings(pen):
    r, p, t = pen.r, pen.p, pen.t
    for flip in (False, True):
        def side(pts):
            return mirror(pts, AXIS) if flip else pts
        wing = r.mask(side(wing_pts()))
        p.paint(wing, YELLOW)
        p.paint(wing & ~shift(wing, 0, -3 * t), YELLOW_SHADE)
        for crease in wing_feather_lines():
            p.paint(pen.line(side(crease)) & wing, OUTLINE)
        p.paint(border(wing, t), OUTLINE)


def tuft(pen):
    r, p, t = pen.r, pen.p, pen.t
    feathers = r.mask(*tuft_pts())
    p.paint(feathers, YELLOW)
    p.paint(feathers & ~shift(feathers, -t, 0), YELLOW_SHADE)
    p.paint(border(feathers, t), OUTLINE)


def body(pen):
    r, p, t = pen.r, pen.p, pen.t
    shape = r.mask(body_pts())
    p.paint(shape, YELLOW)
    # Lit from the upper left: the body's lower right falls into shade.
    lit = r.mask(transform(body_pts(), dx=-3.5, dy=-3.0))
    p.paint(shape & ~lit, YELLOW_SHADE)
    p.paint(r.mask(ellipse_pts(38.5, 30.0, 6.0, 3.0, angle=-40)) & shape, YELLOW_LIGHT)
    for side in (-1, 1):
        p.paint(r.mask(ellipse_pts(AXIS + side * 19.0, 52.0, 4.2, 2.6)), PEACH)
    p.paint(border(shape, t), OUTLINE)


def eyes(pen, index):
    """Big eyes with green irises under heavy lids, looking as LOOKS says."""
    r, p, t = pen.r, pen.p, pen.t
    lx, ly = LOOKS[index]
    for side in (-1, 1):
        ex, ey = AXIS + side * 9.0, 37.5
        eye = r.mask(ellipse_pts(ex, ey, 9.0, 10.6))
        # The lid's edge arches over the iris, level from corner to corner:
        # heavy-lidded and content, neither cross nor sad.
        outer, inner = ex + side * 10.0, ex - side * 10.0
        lid_edge = path((inner, ey - 3.2), ((ex - side * 4.0, ey - 7.4),
                                            (ex + side * 4.0, ey - 7.4), (outer, ey - 3.2)))
        lid = eye & ~r.mask(lid_edge + [(outer, ey + 14), (inner, ey + 14)])
        open_eye = eye & ~lid
        p.paint(eye, WHITE)
        p.paint(open_eye & ~shift(open_eye, 0, 2 * t), EYE_SHADE)
        ix, iy = ex + lx, ey + 2.6 + ly
        iris = r.mask(ellipse_pts(ix, iy, 5.0, 5.5)) & open_eye
        p.paint(iris, IRIS)
        p.paint(iris & ~shift(iris, 0, -2 * t), IRIS_DARK)
        p.paint(r.mask(ellipse_pts(ix, iy + 0.2, 2.5, 2.8)) & open_eye, OUTLINE)
        p.paint(r.mask(ellipse_pts(ix - 1.5, iy - 1.4, 1.2, 1.2)) & open_eye, WHITE)
        p.paint(lid, YELLOW)
        p.paint(lid & ~shift(lid, 0, -t), YELLOW_SHADE)
        p.paint(border(eye, t), OUTLINE)
        p.paint(open_eye & ~shift(open_eye, 0, t), OUTLINE)


def beak(pen):
    """Big and rounded, pointing down over the chest."""
    r, p, t = pen.r, pen.p, pen.t
    shape = r.mask(path((42.0, 49.0),
                        ((45.0, 44.0), (63.0, 44.0), (66.0, 49.0)),
                        ((69.0, 56.0), (63.5, 66.0), (54.0, 74.5)),
                        ((44.5, 66.0), (39.0, 56.0), (42.0, 49.0))))
    p.paint(shape, BEAK)
    right = r.mask(path((AXIS + 0.6, 44.0), ((AXIS + 1.5, 55.0), (AXIS + 2.0, 66.0), (56.0, 80.0)))
                   + [(80.0, 80.0), (80.0, 44.0)])
    p.paint(shape & right, BEAK_SHADE)
    shine = path((46.0, 50.5), ((47.0, 56.0), (49.5, 61.0), (52.0, 65.5)))
    p.paint(r.mask(strokes=[(shine, 1.6 * t * r.px)]) & shape, BEAK_LIGHT)
    for side in (-1, 1):
        p.paint(r.mask(ellipse_pts(AXIS + side * 4.2 + 0.3, 49.8, 1.1, 0.8)), BEAK_SHADE)
    p.paint(border(shape, t), OUTLINE)


def nut(pen):
    """An acorn on the leaf between the feet."""
    r, p, t = pen.r, pen.p, pen.t
    shell = r.mask(path((50.5, 104.0), ((50.0, 108.5), (53.0, 110.5), (54.8, 111.0)),
                        ((56.6, 110.5), (59.5, 108.5), (59.0, 104.0))))
    p.paint(shell, NUT)
    p.paint(shell & ~shift(shell, -t, 0), NUT_DARK)
    cap = r.mask(ellipse_pts(54.8, 103.8, 5.4, 2.6))
    p.paint(cap, NUT_DARK)
    p.paint(border(shell | cap, t), OUTLINE)
    p.paint(pen.line([(54.8, 101.5), (55.6, 99.6)]), OUTLINE)


def outer_outline(pen):
    """A second ring of outline round the whole figure, so that the bird and
    the leaves stand out from whatever lies behind them; and where that ring
    steps diagonally, a light pixel in the corner of the step to soften the
    stair."""
    p, t = pen.p, pen.t
    leafy = grow(p.opaque & (p.rgb == LEAF_DARK).all(axis=-1), t)
    ring = grow(p.opaque, t) & ~p.opaque
    p.paint(ring & leafy, LEAF_DARK)
    p.paint(ring & ~leafy, OUTLINE)
    o = p.opaque
    sides = shift(o, 1, 0).astype(int) + shift(o, -1, 0) + shift(o, 0, 1) + shift(o, 0, -1)
    p.paint(~o & (sides >= 2), FRINGE)


def frame(scale, index):
    """One frame, back to front."""
    pen = Pen(scale)
    floating_leaves(pen, index)
    ground_leaf(pen)
    feet(pen)
    wings(pen)
    tuft(pen)
    body(pen)
    eyes(pen, index)
    beak(pen)
    nut(pen)
    outer_outline(pen)
    return pen.p


def frames(scale):
    return [frame(scale, i) for i in range(FRAMES)]
