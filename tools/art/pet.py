"""The pet: a plump yellow cartoon bird sitting on the ground, facing the
viewer, with leaves floating around it. Designed at 108 x 117 and drawn at
one or two pixels a unit; six frames in which the leaves drift and the eyes
look about."""

import math

from .raster import (Picture, Raster, border, dilate8, ellipse_pts, mirror, path,
                     shift, transform)

W, H = 108, 117

CLEAR = (251, 251, 251)
OUTLINE = (0, 0, 0)
YELLOW = (251, 251, 3)
YELLOW_SHADE = (218, 218, 4)
YELLOW_LIGHT = (255, 255, 160)
PEACH = (248, 200, 152)
PEACH_SHADE = (216, 160, 112)
BEAK = (218, 170, 116)
BEAK_SHADE = (180, 137, 91)
LEAF = (39, 195, 37)
LEAF_SHADE = (24, 140, 24)
LEAF_DARK = (12, 72, 12)
WHITE = (255, 255, 255)
EYE_SHADE = (200, 208, 220)
IRIS = (40, 168, 72)
IRIS_DARK = (16, 104, 40)
NUT = (168, 104, 48)
NUT_DARK = (112, 64, 24)
FRINGE = (232, 232, 200)

PALETTE = [CLEAR, OUTLINE, YELLOW, YELLOW_SHADE, YELLOW_LIGHT, PEACH, PEACH_SHADE,
           BEAK, BEAK_SHADE, LEAF, LEAF_SHADE, LEAF_DARK, WHITE, EYE_SHADE, IRIS,
           IRIS_DARK, NUT, NUT_DARK, FRINGE]

AXIS = W / 2

# Per frame: where the three floating leaves are (centre, turn in degrees) and
# which way the eyes look (offset of the irises in units).
FRAMES = [
    dict(leaves=[((91, 15), -30), ((99, 79), 20), ((10, 82), 200)], look=(0.0, 0.6)),
    dict(leaves=[((93, 19), -18), ((97, 86), 34), ((12, 76), 188)], look=(-2.2, 0.4)),
    dict(leaves=[((95, 24), -6), ((98, 92), 48), ((9, 70), 176)], look=(-2.0, 1.6)),
    dict(leaves=[((92, 29), 8), ((100, 97), 36), ((11, 64), 190)], look=(0.0, 1.8)),
    dict(leaves=[((89, 22), -8), ((101, 90), 22), ((13, 70), 206)], look=(2.2, 1.2)),
    dict(leaves=[((90, 17), -24), ((100, 83), 14), ((11, 77), 214)], look=(2.0, -0.2)),
]


def leaf_pts(cx, cy, length, width, angle):
    """A pointed leaf along angle, centred at cx, cy."""
    half = length / 2
    outline = path((-half, 0.0), ((-half * 0.4, -width), (half * 0.5, -width * 0.9), (half, 0.0)),
                   ((half * 0.5, width * 0.9), (-half * 0.4, width), (-half, 0.0)))
    return transform(outline, dx=cx, dy=cy, angle=angle)


def draw_leaf(r, p, cx, cy, angle, length=17.0, width=6.0, t=1):
    shape = r.mask(leaf_pts(cx, cy, length, width, angle))
    p.paint(shape, LEAF)
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    # The lower half, seen against the light, is a shade darker.
    nx, ny = -uy, ux
    lower = r.mask([(cx - ux * 20 + nx * 0.3, cy - uy * 20 + ny * 0.3),
                    (cx + ux * 20 + nx * 0.3, cy + uy * 20 + ny * 0.3),
                    (cx + ux * 20 + nx * 20, cy + uy * 20 + ny * 20),
                    (cx - ux * 20 + nx * 20, cy - uy * 20 + ny * 20)])
    p.paint(shape & lower, LEAF_SHADE)
    half = length / 2
    stem = [(cx - ux * (half + 2.5), cy - uy * (half + 2.5)), (cx + ux * (half - 3), cy + uy * (half - 3))]
    p.paint(r.thin_line(stem) if t == 1 else r.mask(strokes=[(stem, t * r.px)]), LEAF_DARK)
    p.paint(border(shape, t), LEAF_DARK)


def body_polys():
    head = ellipse_pts(AXIS, 40.0, 27.0, 26.0)
    belly = ellipse_pts(AXIS, 70.0, 31.5, 28.0)
    return [head, belly]


def wing_pts():
    """The left wing, held out from the body; the right is its mirror image."""
    return path((33.0, 58.0),
                ((24.0, 53.0), (12.0, 50.0), (4.0, 53.0)),
                ((8.0, 57.0), (8.0, 58.0), (7.0, 60.0)),
                ((11.0, 61.0), (12.0, 62.0), (10.0, 65.0)),
                ((15.0, 66.0), (17.0, 67.0), (16.0, 70.0)),
                ((22.0, 71.0), (27.0, 74.0), (33.0, 78.0)))


def tuft_strokes():
    return [path((53.0, 16.0), ((50.0, 10.0), (46.0, 7.0), (42.0, 6.5))),
            path((54.0, 16.0), ((54.0, 9.0), (55.0, 5.0), (58.0, 2.0))),
            path((55.0, 16.0), ((59.0, 11.0), (63.0, 9.0), (67.0, 9.5)))]


def foot(r, ankle, side):
    """Leg toes fanned out at the bottom: side -1 for the left foot."""
    ax, ay = ankle
    toes = []
    for a in (-38, 0, 38):
        ang = math.radians(90 + a * 1.0 - side * 12)
        toes.append([(ax, ay), (ax + 7.5 * math.cos(ang), ay + 6.0 * math.sin(ang))])
    return toes


def frame(scale, f):
    w, h = W * scale, H * scale
    r = Raster(w, h, W, H)
    p = Picture(w, h)
    t = scale
    spec = FRAMES[f]

    for (cx, cy), angle in spec["leaves"]:
        draw_leaf(r, p, cx, cy, angle, t=t)

    # Legs and toes, behind the belly.
    legs = []
    for side in (-1, 1):
        hip = (AXIS + side * 11.0, 90.0)
        ankle = (AXIS + side * 17.0, 107.0)
        legs.append((hip, ankle, side))
    for hip, ankle, side in legs:
        leg = r.mask(strokes=[([hip, ankle], 3.6)])
        toes = r.mask(strokes=[(pts, 3.4) for pts in foot(r, ankle, side)])
        both = leg | toes
        p.paint(both, PEACH)
        p.paint(both & ~shift(both, -t, 0), PEACH_SHADE)
        p.paint(border(both, t), OUTLINE)

    # Wings, behind the body.
    for pts in (wing_pts(), mirror(wing_pts(), AXIS)):
        wing = r.mask(pts)
        p.paint(wing, YELLOW)
        p.paint(wing & ~shift(wing, 0, -3 * t), YELLOW_SHADE)
        p.paint(border(wing, t), OUTLINE)

    # Tuft.
    tuft = r.mask(strokes=[(s, 3.4) for s in tuft_strokes()])
    p.paint(tuft, YELLOW)
    p.paint(border(tuft, t), OUTLINE)

    body = r.mask(*body_polys())
    p.paint(body, YELLOW)
    lit = r.mask(*[transform(poly, dx=-3.0, dy=-3.5) for poly in body_polys()])
    p.paint(body & ~lit, YELLOW_SHADE)
    p.paint(r.mask(ellipse_pts(43.0, 24.0, 6.0, 3.0, angle=-25)), YELLOW_LIGHT)
    p.paint(border(body, t), OUTLINE)

    # Eyes with green irises under heavy lids.
    lx, ly = spec["look"]
    for side in (-1, 1):
        ex, ey = AXIS + side * 9.5, 37.0
        eye = r.mask(ellipse_pts(ex, ey, 9.0, 10.5))
        p.paint(eye, WHITE)
        p.paint(eye & ~shift(eye, 0, 2 * t), EYE_SHADE)
        iris = r.mask(ellipse_pts(ex + lx, ey + 2.5 + ly, 5.0, 5.6)) & eye
        p.paint(iris, IRIS)
        p.paint(iris & ~shift(iris, 0, -2 * t), IRIS_DARK)
        p.paint(r.mask(ellipse_pts(ex + lx, ey + 2.7 + ly, 2.5, 2.9)) & eye, OUTLINE)
        p.paint(r.mask(ellipse_pts(ex + lx - 1.6, ey + 1.0 + ly, 1.1, 1.1)) & eye, WHITE)
        lid = eye & ~r.mask(ellipse_pts(ex, ey + 9.0, 11.0, 13.0))
        p.paint(lid, YELLOW)
        p.paint(lid & ~shift(lid, 0, -t), YELLOW_SHADE)
        p.paint(border(eye, t), OUTLINE)
        p.paint(dilate8(lid) & eye & ~lid, OUTLINE)

    # The beak, pointing down over the chest.
    beak_pts = path((41.0, 48.0), ((46.0, 44.0), (62.0, 44.0), (67.0, 48.0)),
                    ((65.0, 58.0), (59.0, 67.0), (54.0, 75.0)),
                    ((49.0, 67.0), (43.0, 58.0), (41.0, 48.0)))
    beak = r.mask(beak_pts)
    p.paint(beak, BEAK)
    p.paint(beak & r.mask([(AXIS + 0.5, 40), (80, 40), (80, 80), (AXIS + 0.5, 80)]), BEAK_SHADE)
    p.paint(border(beak, t), OUTLINE)
    for side in (-1, 1):
        p.paint(r.mask(ellipse_pts(AXIS + side * 4.0, 49.5, 1.0, 0.8)), OUTLINE)

    # A leaf on the ground between the feet, with a nut on it.
    ground_leaf = r.mask(leaf_pts(AXIS, 110.5, 20.0, 4.6, 0))
    p.paint(ground_leaf, LEAF)
    p.paint(border(ground_leaf, t), LEAF_DARK)
    nut = r.mask(ellipse_pts(AXIS + 1.0, 106.5, 4.2, 3.8))
    p.paint(nut, NUT)
    p.paint(nut & ~shift(nut, -t, -t), NUT_DARK)
    p.paint(r.mask(ellipse_pts(AXIS + 1.0, 103.8, 4.4, 1.8)) & dilate8(nut), NUT_DARK)
    p.paint(border(nut, t), OUTLINE)
    return p


def frames(scale):
    return [frame(scale, i) for i in range(len(FRAMES))]
