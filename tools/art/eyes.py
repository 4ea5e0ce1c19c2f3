"""Eyes with their eyeballs, and brows. Each is drawn as the right one and mirrored."""

from dataclasses import dataclass

from canvas import downward, glow
from geometry import (arc, at, beside, between, bezier, clipped, curve, disc, heading, part, placed,
                      sided, spline, swell)
from palette import CINNABAR, INK, VIOLET

IRIS = "#be7b4d"  # the colour that the tint turns into each eye swatch
LID = "#6e3a38"
ROUGE = "#e2545e"
DUSK = "#8a4a48"


@dataclass(frozen=True)
class Eye:
    width: float
    rise: float  # of the upper lid
    drop: float  # of the lower lid; below zero in a smile
    slant: float  # how far the outer corner stands above the inner
    apex: float = 0.45  # where the upper lid is highest
    wing: float = 4  # length of the lash line beyond the corner
    crease: float = 3.5  # 0 for a single lid
    iris: float = 8.6
    shadow: str = DUSK
    lashes: int = 0
    mole: bool = False
    weary: bool = False
    slit: bool = False


MEN = [
    Eye(36, 8.5, 4.2, 3),
    Eye(33, 11, 5.5, 1, wing=2, iris=7.4, crease=0),
    Eye(36, 5.5, 3.2, 2, crease=0, iris=8),
    Eye(37, 7.5, 4.5, 6, apex=0.62, crease=2.4),
    Eye(36, 8.5, 4.5, -2, apex=0.35, wing=3),
    Eye(35, 6.5, 5, 8, apex=0.7, crease=0, iris=7, slit=True),
    Eye(35, 10, 4.8, 2.5, iris=9.2),
    Eye(38, 6.5, 3.6, 5, crease=0, wing=6),
    Eye(36, 9.5, 1.4, 2, apex=0.5),
    Eye(37, 5.6, 5.6, 2, crease=5),
    Eye(35, 7, 4.6, 0, weary=True, crease=4.5, iris=8),
    Eye(34, 9, 4, 4.5, apex=0.3, crease=0, wing=2.5),
    Eye(35, 7.5, 6, 6, apex=0.72, iris=6.6, weary=True, crease=2),
    Eye(38, 8.5, 4.6, 7, iris=8.6, slit=True, shadow=VIOLET, wing=7),
    Eye(39, 8, 4, 5.5, wing=6.5, crease=3),
    Eye(38, 9.5, 3.6, 2.5, apex=0.4, wing=6, shadow=ROUGE, lashes=2, iris=9),
    Eye(39, 7, 4.6, 4, apex=0.55, wing=5, mole=True, crease=4),
    Eye(40, 6.5, 3.8, 7.5, apex=0.5, wing=8, shadow=CINNABAR, crease=2.6),
    Eye(37, 4.2, 3.4, 3.5, crease=6, wing=5, lashes=2),
    Eye(37, 10, 5, 4, wing=5, iris=9.4, lashes=2),
    Eye(39, 7.6, 5, 0.5, apex=0.36, wing=6, crease=4.4, lashes=3, iris=9),
]
WOMEN = [
    Eye(37, 12, 6, 4, iris=10.2, lashes=3, wing=5),
    Eye(34, 14, 7, 2, iris=10.6, lashes=2, crease=3),
    Eye(39, 9.5, 5, 7.5, apex=0.52, wing=8, iris=9.6, lashes=2, shadow=CINNABAR),
    Eye(37, 11.5, 6, -1.5, apex=0.36, iris=10.2, lashes=3, mole=True),
    Eye(38, 12, 2.4, 3, iris=10.2, lashes=3, wing=6, shadow=ROUGE),
    Eye(38, 8, 6.6, 4, crease=5.5, iris=10, lashes=4, wing=6, shadow=VIOLET),
    Eye(38, 9.5, 5.2, 5, crease=0, iris=9.6, wing=7),
    Eye(36, 11.5, 6.6, 8, apex=0.62, iris=10, lashes=2, wing=6, shadow=ROUGE),
    Eye(40, 11.5, 5.4, 5.5, apex=0.42, iris=10.4, lashes=4, wing=8, shadow=ROUGE),
    Eye(38, 13, 6.2, 4.5, apex=0.44, iris=10.8, lashes=4, wing=6.5, shadow=ROUGE),
    Eye(38, 6.5, 4, 4, crease=5, iris=9.4, lashes=3, wing=6),
    Eye(37, 9, 6, 9, apex=0.68, iris=9, slit=True, wing=8, crease=2.5, shadow=VIOLET),
    Eye(34, 11, 5, 0.5, apex=0.5, iris=9.4, crease=0, wing=3, lashes=1),
]
BOY = Eye(34, 14, 7, 2, iris=11.2, wing=2.5, crease=3)
GIRL = Eye(35, 15, 7.5, 2, iris=11.8, wing=4, crease=3, lashes=3)


def _lids(eye, inner):
    w, outer = eye.width, inner + complex(eye.width, -eye.slant)
    upper = bezier(
        inner,
        inner + complex(w * (eye.apex - 0.3), -eye.rise * (1.75 - eye.apex)),
        outer + complex(w * (eye.apex - 0.74), -eye.rise * (0.85 + eye.apex)),
        outer,
    )
    lower = bezier(
        inner, inner + complex(w * 0.3, eye.drop * 0.95), outer + complex(-w * 0.2, eye.drop * 1.75), outer
    )
    return upper, lower


def _socket(s, eye, upper, lower, side):
    """The white of the eye, and the shading and folds around it."""
    painted = eye.shadow != DUSK
    corner = sided([at(upper, 0.78) - 1j], side)[0]
    s.fill(disc(corner, 15), glow(corner, 15, eye.shadow, 0.55 if painted else 0.22))
    fold = beside(upper, lambda t: (eye.crease or 3) * (0.55 + 0.85 * t) + 0.6)
    s.fill(sided(between(upper, fold), side), eye.shadow, 0.22)
    if eye.crease:
        s.brush(sided(part(fold, 0.08, 0.95), side), LID, 0.95, 0.75)
    s.brush(sided(placed(part(lower, 0.25, 1), 1.4j), side), eye.shadow, 3, 0.3, peak=0.7)
    if eye.weary:
        s.brush(sided(placed(part(lower, 0.1, 0.75), 5j), side), LID, 1, 0.5)
    top = min(p.imag for p in upper)
    white = downward((top, "#b9aebb"), (top + 7, "#f3eeee"), (top + 14, "#fffdfa"))
    s.fill(sided(between(upper, lower), side), white)
    s.fill(sided(between(part(upper, 0, 0.07), part(lower, 0, 0.08)), side), "#e59a96")
    if eye.mole and side == 1:
        s.fill(disc(at(lower, 0.8) + 7j, 1.1), LID)


def _lashes(s, eye, upper, lower, side):
    weight = 2.7 if s.figure.male else 3.3
    pressure = swell(0.75, 0.15, 0.85)
    rim = beside(upper, lambda t: weight * pressure(t))
    tip = upper[-1] + eye.wing * heading(-8 - eye.slant * 2.2)
    s.fill(sided(upper + [upper[-1] + 0.8j, tip] + rim[-3::-1], side), INK)
    for i in range(eye.lashes):
        root = at(rim, 0.9 - 0.11 * i) + 1.2j
        way = heading(-22 - 13 * i) * (6.5 - 0.7 * i)
        s.brush(sided(spline(root - 1.5, root + way * 0.55 + 0.6j, root + way), side), INK, 1.7, peak=0.1, start=1)
    s.brush(sided(part(lower, 0.42, 1), side), INK, 1.3, 0.85, peak=0.85, end=0.9)
    s.brush(sided(part(lower, 0, 0.55), side), LID, 0.8, 0.6, peak=0.2)
    for i in range(eye.lashes - 1):
        root = at(lower, 0.88 - 0.11 * i)
        s.brush(sided([root, root + 2.8 * heading(45 + 12 * i)], side), INK, 0.9, 0.7, peak=0.1, start=1)


def _eyeball(s, eye, upper, lower, side):
    opening = sided(between(upper, lower), side)
    r = eye.iris
    middle = (at(upper, 0.5) + at(lower, 0.5)) / 2
    centre = complex(side * (upper[0].real + eye.width * 0.49) + 1.4, min(middle.imag - 1, at(lower, 0.5).imag - r * 0.88))

    def show(plate, shape, paint, opacity=1):
        plate.fill(clipped(shape, opening), paint, opacity)

    y = round(centre.imag)
    show(s, arc(centre, r * 0.94, r), "#45291c")
    show(s, arc(centre, r * 0.94 - 0.9, r - 0.9), downward((y - 7, "#45291c"), (y + 2, IRIS), (y + 9, IRIS)))
    show(s, between(arc(centre, r * 0.74, r * 0.8, 25, 155), arc(centre + 0.25j * r, r * 0.66, r * 0.22, 25, 155)), "#f0b783", 0.8)
    show(s, arc(centre, r * (0.16 if eye.slit else 0.36), r * (0.68 if eye.slit else 0.42)), "#24140f")
    show(s.over, sided(between(upper, placed(upper, 2.6j)), side), INK, 0.3)
    lid = min(upper, key=lambda p: abs(p.real * side - centre.real + r * 0.4)).imag
    spark = complex(centre.real - r * 0.38, max(centre.imag - r * 0.36, lid + 3))
    s.over.fill(arc(spark, r * 0.23, r * 0.19, tilt=-25), "#ffffff")
    show(s.over, disc(centre + r * (0.42 + 0.42j), r * 0.1), "#ffffff", 0.85)


def _draw_eye(atlas, index, eye):
    socket, ball = atlas.sprite(f"eye{index}"), atlas.sprite(f"eyeb{index}")
    upper, lower = _lids(eye, complex(35.5 - eye.width / 2, atlas.figure.eye_line + 2 + eye.slant * 0.2))
    for side in 1, -1:
        _socket(socket, eye, upper, lower, side)
        _lashes(socket, eye, upper, lower, side)
        _eyeball(ball, eye, upper, lower, side)


# A brow is its spine above the eye line, its width, and where along it it is widest.
MENS_BROWS = [
    ("12,-15 32,-20 48,-24 61,-23", 4.6, 0.55),
    ("12,-18 34,-19.5 59,-18", 6.6, 0.35),
    ("13,-22 30,-23 46,-20 59,-14", 4.2, 0.3),
    ("11,-13 34,-20 62,-29", 4.8, 0.5),
    ("14,-18 27,-22 43,-23", 6.4, 0.3),
    ("11,-12 30,-19 47,-27! 61,-20", 6.2, 0.65),
    ("13,-18 34,-25 50,-24 60,-18", 4.4, 0.45),
    ("12,-17 36,-20 61,-20.5", 3.6, 0.4),
    ("12,-15 28,-18 46,-23 63,-26", 3, 0.4),
    ("12,-16 30,-21.5 47,-23.5 62,-19", 3.6, 0.55),
]
WOMENS_BROWS = [
    ("15,-22 34,-26 48,-26 60,-22", 2.6, 0.4),
    ("14,-22 32,-27.5 47,-28 61,-22", 2.3, 0.45),
    ("14,-23 36,-24.5 59,-24", 3.3, 0.35),
    ("14,-19 35,-24 60,-31", 2.8, 0.45),
    ("14,-27 28,-26.5 45,-24 59,-18", 2.5, 0.3),
    ("17,-25 26,-29 39,-31", 5, 0.3),
    ("14,-20 33,-25 48,-30! 61,-23", 2.8, 0.6),
    ("15,-22 27,-30 44,-31.5 59,-24", 1.9, 0.5),
]
BOYS_BROW = ("16,-25 34,-29 54,-27", 4, 0.4)
GIRLS_BROW = ("17,-27 35,-31 54,-27", 2.6, 0.4)


def _draw_brow(s, text, width, peak):
    spine = placed(curve(text), s.figure.eye_line * 1j)
    for side in 1, -1:
        s.brush(sided(spine, side), "#4a3030", width + 1.4, 0.25, peak=peak, start=0.75)
        s.brush(sided(part(spine, 0.06, 1), side), "#33232a", width, 0.86, peak=peak, start=0.4)


def draw(atlas):
    figure = atlas.figure
    if figure.child:
        eyes, brows = ([BOY], [BOYS_BROW]) if figure.male else ([GIRL], [GIRLS_BROW])
    else:
        eyes, brows = (MEN, MENS_BROWS) if figure.male else (WOMEN, WOMENS_BROWS)
    for index, eye in enumerate(eyes):
        _draw_eye(atlas, index, eye)
    for index, brow in enumerate(brows):
        _draw_brow(atlas.sprite(f"brow{index}"), *brow)
