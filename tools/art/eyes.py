"""Eyes with their eyeballs, and brows. Each is drawn as the right one and mirrored."""

from dataclasses import dataclass

from canvas import downward, glow
from geometry import BOTH, arc, at, beside, between, bezier, clipped, curve, disc, heading, part
from geometry import placed, sided, spline, swell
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
    iris: float = 8.7
    shadow: str = DUSK
    lashes: int = 0
    mole: bool = False
    weary: bool = False
    slit: bool = False


MEN = [
    Eye(34, 8.5, 3.4, 3),
    Eye(31, 10.8, 4.4, 1, wing=2, iris=7.4, crease=0),
    Eye(34, 5.7, 2.6, 2, crease=0, iris=8),
    Eye(35, 7.6, 3.6, 6, apex=0.62, crease=2.4),
    Eye(34, 8.5, 3.6, -2, apex=0.35, wing=3),
    Eye(33, 6.6, 4, 8, apex=0.7, crease=0, iris=7, slit=True),
    Eye(33, 9.9, 3.8, 2.5, iris=9.2),
    Eye(36, 6.6, 2.9, 5, crease=0, wing=6),
    Eye(34, 9.4, 1.1, 2, apex=0.5),
    Eye(35, 5.8, 4.5, 2, crease=5),
    Eye(33, 7.1, 3.7, 0, weary=True, crease=4.5, iris=8),
    Eye(32, 9, 3.2, 4.5, apex=0.3, crease=0, wing=2.5),
    Eye(33, 7.6, 4.8, 6, apex=0.72, iris=6.6, weary=True, crease=2),
    Eye(36, 8.5, 3.7, 7, iris=8.6, slit=True, shadow=VIOLET, wing=7),
    Eye(37, 8, 3.2, 5.5, wing=6.5, crease=3),
    Eye(36, 9.4, 2.9, 2.5, apex=0.4, wing=6, shadow=ROUGE, lashes=1, iris=9),
    Eye(37, 7.1, 3.7, 4, apex=0.55, wing=5, mole=True, crease=4),
    Eye(38, 6.6, 3, 7.5, apex=0.5, wing=8, shadow=CINNABAR, crease=2.6),
    Eye(35, 4.5, 2.7, 3.5, crease=6, wing=5, lashes=1),
    Eye(35, 9.9, 4, 4, wing=5, iris=9.4),
    Eye(37, 7.7, 4, 0.5, apex=0.36, wing=6, crease=4.4, lashes=1, iris=9),
]
WOMEN = [
    Eye(33.5, 11.2, 4.8, 4, iris=10.2, lashes=3, wing=5),
    Eye(30.5, 13, 5.6, 2, iris=10.6, lashes=2, crease=3),
    Eye(35.5, 8.8, 4, 7.5, apex=0.52, wing=8, iris=9.6, lashes=2, shadow=CINNABAR),
    Eye(33.5, 10.7, 4.8, -1.5, apex=0.36, iris=10.2, lashes=3, mole=True),
    Eye(34.5, 11.2, 1.9, 3, iris=10.2, lashes=3, wing=6, shadow=ROUGE),
    Eye(34.5, 7.4, 5.3, 4, crease=5.5, iris=10, lashes=4, wing=6, shadow=VIOLET),
    Eye(34.5, 8.8, 4.2, 5, crease=0, iris=9.6, wing=7),
    Eye(32.5, 10.7, 5.3, 8, apex=0.62, iris=10, lashes=2, wing=6, shadow=ROUGE),
    Eye(36.5, 10.7, 4.3, 5.5, apex=0.42, iris=10.4, lashes=4, wing=8, shadow=ROUGE),
    Eye(34.5, 12.1, 5, 4.5, apex=0.44, iris=10.8, lashes=4, wing=6.5, shadow=ROUGE),
    Eye(34.5, 6, 3.2, 4, crease=5, iris=9.4, lashes=3, wing=6),
    Eye(33.5, 8.4, 4.8, 9, apex=0.68, iris=9, slit=True, wing=8, crease=2.5, shadow=VIOLET),
    Eye(30.5, 10.2, 4, 0.5, apex=0.5, iris=9.4, crease=0, wing=3, lashes=1),
]
BOY = Eye(30.5, 13, 5.6, 2, iris=11.2, wing=2.5, crease=3)
GIRL = Eye(31.5, 14, 6, 2, iris=11.8, wing=4, crease=3, lashes=3)


def _lids(eye, inner):
    w, outer = eye.width, inner + complex(eye.width, -eye.slant)
    upper = bezier(
        inner,
        inner + complex(w * (eye.apex - 0.3), -eye.rise * (1.75 - eye.apex)),
        outer + complex(w * (eye.apex - 0.74), -eye.rise * (0.85 + eye.apex)),
        outer,
    )
    lower = bezier(
        inner,
        inner + complex(w * 0.3, eye.drop * 0.95),
        outer + complex(-w * 0.2, eye.drop * 1.75),
        outer,
    )
    return upper, lower


def _socket(s, eye, upper, lower, side):
    """The white of the eye, and the shading and folds around it."""
    painted = eye.shadow != DUSK
    corner = sided([at(upper, 0.78) - 1j], side)[0]
    s.fill(
        disc(corner, 15),
        glow(corner, 15, eye.shadow, (0.32 if s.figure.male else 0.55) if painted else 0.22),
    )
    fold = beside(upper, lambda t: (eye.crease or 3) * (0.55 + 0.85 * t) + 0.6)
    s.fill(sided(between(upper, fold), side), eye.shadow, 0.22)
    if eye.crease:
        s.brush(sided(part(fold, 0.08, 0.95), side), LID, 0.95, 0.75)
    s.brush(sided(placed(part(lower, 0.25, 1), 1.4j), side), eye.shadow, 3, 0.3, peak=0.7)
    if eye.weary:
        s.brush(sided(placed(part(lower, 0.1, 0.75), 5j), side), LID, 1, 0.5)
    top = min(p.imag for p in upper)
    white = downward((top, "#b5a2ac"), (top + 7, "#eee3e2"), (top + 14, "#fbf3ee"))
    s.fill(sided(between(upper, lower), side), white)
    s.fill(sided(between(part(upper, 0, 0.07), part(lower, 0, 0.08)), side), "#e59a96")
    if eye.mole and side == 1:
        s.fill(disc(at(lower, 0.8) + 7j, 1.1), LID)


def _lashes(s, eye, upper, lower, side):
    weight = 3.2 if s.figure.male else 3.8
    pressure = swell(0.68, 0.12, 0.8)
    rim = beside(upper, lambda t: weight * pressure(t))
    tip = upper[-1] + eye.wing * heading(-8 - eye.slant * 2.2)
    s.fill(sided(upper + [upper[-1] + 0.8j, tip] + rim[-3::-1], side), INK)
    s.brush(sided(part(rim, 0.1, 1), side), LID, 2, 0.4, peak=0.7)
    for i in range(eye.lashes):
        root = at(rim, 0.92 - 0.085 * i) + 1.4j
        way = heading(-16 - 9 * i) * (7 - 0.8 * i)
        s.brush(
            sided(spline(root - 1.5, root + way * 0.55 + 0.6j, root + way), side),
            INK,
            1.7,
            peak=0.1,
            start=1,
        )
    s.brush(sided(part(lower, 0.45, 1), side), LID, 1.5, 0.9, peak=0.9, end=1)
    s.brush(sided(part(lower, 0, 0.55), side), LID, 0.7, 0.4, peak=0.2)
    for i in range(eye.lashes - 1):
        root = at(lower, 0.88 - 0.11 * i)
        s.brush(
            sided([root, root + 2.8 * heading(45 + 12 * i)], side), LID, 0.9, 0.6, peak=0.1, start=1
        )


def _eyeball(s, eye, upper, lower, side):
    opening = sided(between(upper, lower), side)
    r = eye.iris
    middle = (at(upper, 0.5) + at(lower, 0.5)) / 2
    centre = complex(
        side * (upper[0].real + eye.width * 0.48) + 1.1,
        min(middle.imag - 1, at(lower, 0.5).imag - r * 0.8),
    )

    def show(plate, shape, paint, opacity=1):
        plate.fill(clipped(shape, opening), paint, opacity)

    y = round(centre.imag)
    show(s, arc(centre, r * 0.94, r), "#45291c")
    show(
        s,
        arc(centre, r * 0.94 - 0.9, r - 0.9),
        downward((y - 5, "#38211a"), (y + 3, IRIS), (y + 9, IRIS)),
    )
    show(
        s,
        between(
            arc(centre, r * 0.74, r * 0.8, 25, 155),
            arc(centre + 0.25j * r, r * 0.66, r * 0.22, 25, 155),
        ),
        "#f0b783",
        0.6,
    )
    show(
        s,
        arc(centre, r * (0.16 if eye.slit else 0.38), r * (0.68 if eye.slit else 0.42)),
        "#24140f",
    )
    show(s.over, sided(between(upper, placed(upper, 2.6j)), side), INK, 0.3)
    lid = min(upper, key=lambda p: abs(p.real * side - centre.real + r * 0.4)).imag
    spark = complex(centre.real - r * 0.38, max(centre.imag - r * 0.36, lid + 3))
    s.over.fill(arc(spark, r * 0.23, r * 0.19, tilt=-25), "#ffffff")
    show(s.over, disc(centre + r * (0.42 + 0.42j), r * 0.1), "#ffffff", 0.85)


def _draw_eye(atlas, index, eye):
    socket, ball = atlas.sprite(f"eye{index}"), atlas.sprite(f"eyeb{index}")
    upper, lower = _lids(
        eye, complex(33 - eye.width / 2, atlas.figure.eye_line + 2 + eye.slant * 0.2)
    )
    for side in BOTH:
        _socket(socket, eye, upper, lower, side)
        _lashes(socket, eye, upper, lower, side)
        _eyeball(ball, eye, upper, lower, side)


# A brow is its spine above the eye line, its width, and where along it it is widest.
MENS_BROWS = [
    ("12,-17 30,-20.5 45,-23 58,-22", 4.4, 0.55),
    ("12,-18 33,-20 56,-18.5", 6, 0.35),
    ("13,-21 29,-22.5 44,-21 56,-16", 4, 0.3),
    ("11,-15 33,-20 58,-26", 4.6, 0.5),
    ("13,-18 28,-22 45,-22", 5.8, 0.3),
    ("11,-14 29,-19 44,-25! 57,-20", 5.4, 0.65),
    ("13,-18 32,-24 47,-23.5 57,-18", 4.2, 0.45),
    ("12,-18 34,-20 58,-20", 3.6, 0.4),
    ("12,-16.5 27,-19 44,-22.5 59,-24", 3, 0.4),
    ("12,-17 29,-21.5 44,-23 58,-19", 3.6, 0.55),
]
WOMENS_BROWS = [
    ("14,-22 32,-25 45,-25 57,-21.5", 2.6, 0.4),
    ("14,-22.5 30,-26.5 44,-26.5 57,-21", 2.3, 0.45),
    ("14,-22.5 34,-24 55,-23", 3.2, 0.35),
    ("14,-20.5 33,-24 56,-28", 2.7, 0.45),
    ("14,-25.5 27,-25.5 43,-23.5 56,-19", 2.4, 0.3),
    ("16,-24 27,-27 42,-27.5", 4.2, 0.3),
    ("14,-21 31,-24.5 45,-28! 57,-23", 2.7, 0.6),
    ("15,-23 26,-28.5 42,-29.5 56,-23.5", 1.9, 0.5),
]
BOYS_BROW = ("16,-25 34,-29 54,-27", 4, 0.4)
GIRLS_BROW = ("17,-27 35,-31 54,-27", 2.6, 0.4)


def _draw_brow(s, text, width, peak):
    spine = placed(curve(text), 0.5 + (s.figure.eye_line + 0.5) * 1j)
    for side in BOTH:
        s.brush(sided(spine, side), "#4a3030", width + 1.4, 0.25, peak=peak, start=0.75)
        s.brush(sided(part(spine, 0.06, 1), side), "#3a2629", width, 0.8, peak=peak, start=0.4)


def draw(atlas):
    for index, eye in atlas.figure.choose(MEN, WOMEN, BOY, GIRL):
        _draw_eye(atlas, index, eye)
    for index, brow in atlas.figure.choose(MENS_BROWS, WOMENS_BROWS, BOYS_BROW, GIRLS_BROW):
        _draw_brow(atlas.sprite(f"brow{index}"), *brow)
