"""Mouths. The lips take the skin's tint; rouge, teeth and the parting line keep their colours."""

from dataclasses import dataclass

from geometry import arc, between, clipped, part, placed, spline
from palette import SHADE

LIP = "#ea8f84"
PARTING = "#6b3034"
PEACH, CORAL, RED, PLUM = "#f0707c", "#f0604e", "#cf2238", "#8e2650"


@dataclass(frozen=True)
class Mouth:
    width: float
    smile: float = 0  # how far the corners rise
    smirk: float = 0  # how much further one of them does
    gap: float = 0
    full: float = 1
    rouge: str = PEACH
    strength: float = 0.08  # of the rouge
    fang: bool = False


MEN = [
    Mouth(25, -1.8, full=0.7),
    Mouth(34, 4.5, gap=8, full=0.6),
    Mouth(30, -1.5, full=0.9),
    Mouth(30, 1, smirk=3.5, full=0.75),
    Mouth(26, 0, full=0.75),
    Mouth(30, 2, full=0.8),
    Mouth(23, 1, full=1),
    Mouth(33, 3.5, gap=3.6, full=0.7),
    Mouth(32, 3, smirk=2, gap=4.5, full=0.6, fang=True),
    Mouth(25, -0.5, gap=2.6, full=0.9),
    Mouth(34, -0.4, full=0.5),
    Mouth(30, -3, gap=3.4, full=0.65, fang=True),
    Mouth(17, -0.5, gap=5.5, full=0.8),
    Mouth(28, 1.4, full=0.9, strength=0.14),
    Mouth(29, 0.4, smirk=2.6, full=0.85, strength=0.13),
    Mouth(27, -0.9, full=1.05, strength=0.13),
    Mouth(34, 3.8, full=0.8, strength=0.13),
    Mouth(29, 2, gap=2.6, full=0.9, strength=0.16),
    Mouth(23, 2.6, full=0.85, strength=0.18),
    Mouth(32, 1.2, smirk=-3.2, full=0.8, rouge=RED, strength=0.16),
    Mouth(31, 0.2, full=1.25, rouge=CORAL, strength=0.16),
]
WOMEN = [
    Mouth(21, -1.6, full=1, strength=0.3),
    Mouth(28, 3.6, gap=7, full=0.8, strength=0.45),
    Mouth(24, 0, full=1.1, strength=0.4),
    Mouth(27, 2.6, full=1, rouge=CORAL, strength=0.5),
    Mouth(18, 0.6, full=1.3, rouge=RED, strength=0.8),
    Mouth(23, 0.3, gap=2.4, full=1.15, strength=0.55),
    Mouth(25, 0.8, smirk=2.4, full=1.05, rouge=RED, strength=0.5),
    Mouth(28, 3, gap=3.4, full=0.95, rouge=CORAL, strength=0.45),
    Mouth(26, -0.4, full=1.25, rouge=PLUM, strength=0.7),
    Mouth(26, 1.2, full=0.75, strength=0.25),
    Mouth(25, 1.7, full=1.25, rouge=RED, strength=0.68),
    Mouth(16, 0, gap=4, full=1.1, strength=0.5),
    Mouth(26, 2.6, smirk=1, gap=3.6, full=0.85, strength=0.4, fang=True),
    Mouth(27, 1.4, gap=1.6, full=1.35, rouge=RED, strength=0.8),
    Mouth(23, 2, full=1.15, strength=0.62),
]
BOY = Mouth(23, 3, gap=4, full=0.55)
GIRL = Mouth(19, 2.4, full=0.85, strength=0.4)


def _across(mouth, y, heights):
    """A line from corner to corner; `heights` run outward from the middle, as (share, drop)."""

    def point(x, drop):
        lift = mouth.smile * x * x + max(0, mouth.smirk * x) * abs(x)
        return complex(x * mouth.width / 2, y + drop - lift)

    right = [*heights, (1, 0)]
    return spline(*(point(-x, drop) for x, drop in right[:0:-1]), *(point(*knot) for knot in right))


def _open(s, mouth, upper, lower):
    inside = between(upper, lower)
    s.over.fill(inside, "#74303a")
    if mouth.gap > 5:
        s.over.fill(clipped(arc(lower[len(lower) // 2], 8, 3.2), inside), "#dd7c80")
    s.over.fill(
        between(
            part(upper, 0.1, 0.9), part(placed(upper, min(2.6, mouth.gap * 0.55) * 1j), 0.2, 0.8)
        ),
        "#fdf8f2",
    )
    if mouth.fang:
        for start in 0.16, 0.72:
            left, right = part(upper, start, start + 0.12, 1)
            s.over.fill([left, right, (left + right) / 2 + 5j], "#fdf8f2")
    s.over.brush(lower, PARTING, 0.7, 0.6)


def _draw_mouth(s, mouth):
    y, full, gap = s.figure.mouth_line - mouth.gap * 0.25, mouth.full, mouth.gap
    upper = _across(mouth, y, [(0, 0.7), (0.3, -0.25), (0.68, 0.3)])
    lower = _across(mouth, y, [(0, 0.7 + gap), (0.55, 0.3 + gap * 0.75)]) if gap else upper
    bow = _across(mouth, y, [(0, -2.3 * full), (0.24, -3.5 * full), (0.62, -1.7 * full)])
    pout = _across(mouth, y, [(0, gap + 6 * full), (0.5, gap * 0.8 + 4.6 * full)])
    s.brush(placed(part(pout, 0.28, 0.72), 2.4j), SHADE, 2.8, 0.8)
    for lip, depth in (between(bow, upper), 1), (between(lower, pout), 0.72):
        s.fill(lip, LIP, (0.3 if s.figure.male else 0.55) * depth)
        s.over.fill(lip, mouth.rouge, mouth.strength * depth)
    s.over.brush(placed(part(lower, 0.15, 0.85), 1j), mouth.rouge, 3.6 * full, mouth.strength * 0.7)
    s.over.fill(
        arc(complex(-2.5, y + gap + 3.5 * full), 2.8, 0.75), "#ffffff", 0.14 + mouth.strength * 0.6
    )
    if gap:
        _open(s, mouth, upper, lower)
    s.over.brush(upper, PARTING, 1.15, 0.9, start=0.6, end=0.6)
    for corner in upper[0], upper[-1]:
        s.over.fill(arc(corner, 1.1, 0.8), PARTING, 0.7)


def draw(atlas):
    for index, mouth in atlas.figure.choose(MEN, WOMEN, BOY, GIRL):
        _draw_mouth(atlas.sprite(f"mou{index}"), mouth)
