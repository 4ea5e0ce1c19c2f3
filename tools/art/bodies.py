"""Head, nose and neck, in the plain inner robe that everyone wears."""

from dataclasses import dataclass

import ears
import robes
from canvas import Gradient, downward, glow
from figures import Mount
from geometry import BOTH, arc, beside, between, clipped, curve, disc, part, placed, sided, spline
from geometry import symmetric
from palette import BLUSH, DEEP, LIGHT, LINE, SHADE, SKIN


WARMTH = "#e0705c"  # laid untinted over the shadows, so that the palest skin is still alive
SKULL = "0,72 20,74 48,87 67,115 72,150"


@dataclass(frozen=True)
class Face:
    jaw: str  # from the cheekbone to the chin
    nose: float = 1  # how strongly it is drawn
    blush: float = 0.2
    mark: object = None
    spirit: bool = False


def _hollow_cheeks(s):
    for side in BOTH:
        s.brush(sided(curve("57,206 49,222 43,242"), side), SHADE, 6, 0.3, peak=0.35)


def _scar(s):
    cut = curve("52,200 45,216 35,231")
    s.brush(cut, DEEP, 2.6)
    s.brush(placed(cut, 1.4), LIGHT, 1)


def _cleft_chin(s):
    s.brush(curve("0,269 -0.6,273 0,278"), DEEP, 1.5, 0.8)


def _freckles(s):
    for _ in range(18):
        x = s.chance.uniform(12, 46) * s.chance.choice((1, -1))
        s.fill(disc(complex(x, s.chance.uniform(203, 215)), s.chance.uniform(0.5, 0.9)), DEEP, 0.8)


def _mole(s):
    s.fill(disc(22 + 250j, 1.1), LINE)


MEN = [
    Face("68,188 62,215 55,236 49,247 26,270 12,279.5 0,281", 1.3, 0.07),
    Face("68,188 63,215 57,237 51,248 28,270 14,279.5 0,280.5", 1.5, 0.05),
    Face("68,188 63,213 54,235 45,248 26,268 11,277 0,278", 1.1, 0.12),
    Face("68,188 60,215 53,237 47,248 24,273 10,282.5 0,284", 1.45, 0.04, _hollow_cheeks),
    Face("68,188 62,215 56,236 50,247 27,271 13,280.5 0,281.5", 1.4, 0.05, _scar),
    Face("68,188 62,213 52,236 43,249 24,268 10,277 0,278.5", 1.05, 0.12, _freckles),
    Face("68,188 62,215 56,238 51,248 28,272 14,281.5 0,282.5", 1.5, 0.04, _cleft_chin),
    Face("68,188 61,215 52,236 45,248 23,271 9,281 0,282.5", 1.2, 0.08, _mole),
    Face("68,188 61,214 53,235 46,246 23,270 10,279.5 0,281", 1.25, 0.09),
    Face("67,188 60,214 51,234 43,247 21,271 8,280.5 0,282", 1.2, 0.07, spirit=True),
]
WOMEN = [
    Face("69,186 65,213 52,238 29,259 10,269.5 0,271", 0.75, 0.3),
    Face("70,186 66,212 53,237 30,258 11,267.5 0,269", 0.65, 0.38),
    Face("68,186 62,214 50,240 28,263 10,273 0,274.5", 0.95, 0.24, _mole),
    Face("69,186 63,213 48,238 26,260 8,271 0,272.5", 0.8, 0.32),
]
CHILD = Face("72,190 70,219 58,244 35,261 13,268.5 0,269.5", 0.4, 0.42)


def _neck(s, head):
    n = s.figure.neck
    side = spline(n + 1 + 225j, n - 0.5 + 262j, n + 2 + 292j, n + 15 + 316j)
    s.fill(between(side + [30 + 380j], sided(side, -1) + [-30 + 380j]), SKIN)
    chin = head[-1] + 2 + (10j if s.figure.child else 3j)
    shadow = spline(chin - n - 1.5 - 8j, chin - 7 + 10j, chin + n / 2 + 9j, chin + n - 1.5 - 1j)
    s.fill(shadow + [n + 262j, n + 225j, -n + 225j, -n + 262j], downward((255, DEEP), (292, SHADE)))
    s.over.fill(
        between(shadow, spline(chin - n - 1 - 9j, chin - 8 + 0.5j, chin + n - 2.5 - 14j)),
        WARMTH,
        0.16,
    )
    s.brush(spline(n - 4 + 268j, n - 6 + 298j, 6 + 330j), SHADE, 6, 0.45, peak=0.3)
    for way in BOTH:
        s.line(sided(side, way), LINE, 1)
        s.brush(sided(curve("5,330 12,326 28,324"), way), DEEP, 1.3, 0.8)
    if s.figure.male and not s.figure.child:
        s.brush(curve("-5,295 -7,301 -3,308"), DEEP, 1.5, 0.8)


def _nose(s, strength):
    tip = complex(-2.5 * strength, s.figure.nose_tip)

    def shaped(text):
        return placed(
            [complex(p.real * (0.55 + 0.45 * strength), p.imag) for p in curve(text)], tip
        )

    if not s.figure.child:
        bridge = shaped("-9,-44 -3.5,-32 -3,-20 -5.5,-5! -1,2! -8,-1 -8,-14 -7,-30 -9,-44")
        s.fill(bridge, downward((172, SHADE, 0.1), (222, SHADE, min(1, 0.7 * strength))))
        s.brush(shaped("-2.4,-26 -3.6,-14 -6,-4.5 -4,-0.5"), LINE, 0.9 * strength, 0.65, peak=0.75)
        s.brush(shaped("1.5,-30 0.8,-18 0,-9"), LIGHT, 2.6, 0.8, peak=0.7)
    s.over.fill(disc(tip - 3j, 12), glow(tip - 3j, 12, WARMTH, 0.24))
    s.fill(shaped("-5,-0.5 1,0 8,-0.5! 4,2.6 0,4 -5,-0.5"), SHADE, 0.9)
    s.brush(shaped("3,1 5.6,-0.3 8.4,0.4"), LINE, 0.9 + 0.6 * strength, 0.85)
    s.brush(shaped("-5,-1 -3,0.8 -0.5,1.6"), LINE, 0.8 + 0.4 * strength, 0.75)
    s.fill(arc(tip - 0.5 - 5.5j, 1.5, 1.9), "#fff3e8", 0.85)


def _shaven_crown(s):
    """Hidden by any hair, so only a monk shows it."""
    s.fill(
        symmetric(curve("0,72.5 20,74.5 48,87.5 64,110! 34,110 0,110")),
        downward((72, "#a98a84", 0.4), (110, "#a98a84", 0)),
    )
    for x in -9, 0, 9:
        for y in 90, 99:
            s.fill(disc(complex(x, y), 1.7), DEEP)


def _head(s, face):
    half = curve(f"{SKULL} {face.jaw}")
    head = symmetric(half)
    s.fill(head, SKIN)
    s.fill(head, Gradient(-10 + 185j, 92 + 185j, ((0.5, SHADE, 0), (1, SHADE, 0.62)), radial=True))
    s.over.fill(
        head, Gradient(-8 + 185j, 90 + 185j, ((0.4, WARMTH, 0), (1, WARMTH, 0.2)), radial=True)
    )
    s.brush(beside(part(half, 0.2, 0.97), -3), SHADE, 6, 0.45, peak=0.6)
    if s.figure.male and not s.figure.child:
        cheek_plane = curve("70,196 56,212 45,240 24,273")
        s.fill(clipped(cheek_plane + [80 + 280j], head), SHADE, 0.24)
    _shaven_crown(s)
    s.fill(disc(-16 + 112j, 28), glow(-16 + 112j, 28, LIGHT, 0.7))
    for side in BOTH:
        socket = complex(side * 29, s.figure.eye_line - 8)
        s.fill(disc(socket, 25), glow(socket, 25, SHADE, 0.45))
        s.over.fill(disc(socket, 26), glow(socket, 26, WARMTH, 0.16))
        cheek = complex(side * 39, s.figure.eye_line + 21)
        s.over.fill(clipped(disc(cheek, 29), head), glow(cheek, 29, BLUSH, face.blush))
    _nose(s, face.nose)
    if face.mark:
        face.mark(s)
    s.line(head, LINE, 0.9)
    for side in BOTH:
        s.brush(sided(part(half, 0.58, 0.98), side), LINE, 1.9, peak=0.6)


def draw(atlas):
    for index, face in atlas.figure.choose(MEN, WOMEN, CHILD, CHILD):
        s = atlas.sprite(f"body{index}", Mount.TORSO)
        _neck(s, curve(face.jaw))
        robes.inner_robe(s.over)
        if face.spirit:
            robes.spirit_robe(s.over)
        s.mount = Mount.FACE
        ears.human_pair(s)
        _head(s, face)
