"""Head, nose and neck, in the plain inner robe that everyone wears."""

from dataclasses import dataclass

import ears
import robes
from canvas import downward, glow
from geometry import arc, between, clipped, curve, disc, part, placed, sided, spline, symmetric
from palette import BLUSH, DEEP, LIGHT, LINE, SHADE, SKIN


SKULL = "0,72 38,79 64,105 72,145"


@dataclass(frozen=True)
class Face:
    jaw: str  # from the cheekbone to the chin
    nose: float = 1  # how strongly it is drawn
    blush: float = 0.2
    mark: object = None


def _hollow_cheeks(s):
    for side in 1, -1:
        s.brush(sided(curve("59,208 50,226 44,248"), side), SHADE, 5, 0.55, peak=0.35)


def _scar(s):
    cut = curve("52,200 45,216 35,231")
    s.brush(cut, DEEP, 2.6)
    s.brush(placed(cut, 1.4), LIGHT, 1)


def _stubble(s):
    beard = symmetric(curve("0,259 14,260 34,254 57,238! 52,253 34,275 16,284 0,285"))
    s.fill(beard, downward((240, LINE, 0), (285, LINE, 0.3)))


def _freckles(s):
    for _ in range(18):
        x = s.chance.uniform(12, 46) * s.chance.choice((1, -1))
        s.fill(disc(complex(x, s.chance.uniform(203, 215)), s.chance.uniform(0.5, 0.9)), DEEP, 0.8)


def _mole(s):
    s.fill(disc(24 + 254j, 1.1), LINE)


MEN = [
    Face("70,190 65,220 55,247 32,272 13,284 0,285", 1.2, 0.1),
    Face("71,190 68,222 60,252 38,275 18,285 0,286", 1.45, 0.06),
    Face("71,190 69,220 58,250 35,273 14,282 0,283", 1.0, 0.16),
    Face("70,190 63,220 52,250 30,276 12,288 0,289", 1.35, 0.05, _hollow_cheeks),
    Face("71,190 66,222 58,250 35,274 16,285 0,286", 1.35, 0.08, _scar),
    Face("70,190 66,218 53,246 30,269 11,280 0,281", 0.95, 0.18, _freckles),
    Face("71,190 67,222 58,251 36,275 17,285 0,286", 1.5, 0.06, _stubble),
    Face("70,190 64,220 52,247 29,273 11,285 0,286", 1.1, 0.12, _mole),
    Face("70,190 64,219 53,246 29,272 11,283 0,284.5", 1.15, 0.12),
    Face("69,190 62,219 50,246 27,272 9,284 0,286", 1.1, 0.09),
]
WOMEN = [
    Face("70,188 65,216 52,243 29,265 10,275.5 0,277", 0.75, 0.26),
    Face("71,188 68,217 56,244 33,265 13,273.5 0,275", 0.65, 0.34),
    Face("69,188 63,217 51,245 29,269 11,279.5 0,281", 0.95, 0.2, _mole),
    Face("70,188 63,216 48,243 26,266 8,277 0,278.5", 0.8, 0.28),
]
CHILD = Face("72,190 71,220 59,247 36,264 14,271.5 0,272.5", 0.4, 0.42)


def _neck(s, head):
    n = s.figure.neck
    side = spline(n + 3 + 225j, n + 262j, n + 1 + 290j, n + 14 + 312j)
    column = between(side + [30 + 380j], sided(side, -1) + [-30 + 380j])
    s.fill(column, SKIN)
    chin = max(p.imag for p in head)
    shadow = spline(-n + (chin - 4) * 1j, -6 + (chin + 12) * 1j, n / 2 + (chin + 10) * 1j, n + 0.5 + (chin + 1) * 1j)
    s.fill(shadow + [n + 262j, n + 3 + 225j, -n - 3 + 225j, -n + 262j], downward((255, DEEP), (296, SHADE)))
    s.brush(spline(n - 3 + 270j, n - 4 + 295j, 6 + 326j), SHADE, 7, 0.5, peak=0.3)
    for way in 1, -1:
        s.line(sided(side, way), LINE, 1)
        s.brush(sided(curve("5,326 12,322 28,320"), way), DEEP, 1.3, 0.8)
    if s.figure.male and not s.figure.child:
        s.brush(curve("-7,300 -4,305 1,303"), DEEP, 1.4)


def _nose(s, strength):
    tip = complex(-2.5 * strength, s.figure.nose_tip)

    def shaped(text):
        return placed([complex(p.real * (0.55 + 0.45 * strength), p.imag) for p in curve(text)], tip)

    if not s.figure.child:
        bridge = shaped("-9,-50 -3.5,-36 -3,-20 -5.5,-5! -1,2! -8,-1 -8,-14 -7,-32 -9,-50")
        s.fill(bridge, downward((172, SHADE, 0.1), (222, SHADE, min(1, 0.6 * strength))))
        s.brush(shaped("-2.4,-26 -3.6,-14 -6,-4.5 -4,-0.5"), LINE, 0.9 * strength, 0.65, peak=0.75)
        s.brush(shaped("1.5,-30 0.8,-18 0,-9"), LIGHT, 2.6, 0.8, peak=0.7)
    s.fill(disc(tip - 4j, 10), glow(tip - 4j, 10, "#f59a8c", 0.4))
    s.fill(shaped("-5,-0.5 1,0 8,-0.5! 4,2.6 0,4 -5,-0.5"), SHADE, 0.9)
    s.brush(shaped("3,1 5.6,-0.3 8.4,0.4"), LINE, 0.9 + 0.6 * strength, 0.85)
    s.brush(shaped("-5,-1 -3,0.8 -0.5,1.6"), LINE, 0.8 + 0.4 * strength, 0.75)
    s.fill(arc(tip - 0.5 - 5.5j, 1.5, 1.9), "#fff3e8", 0.85)


def _head(s, face):
    half = curve(f"{SKULL} {face.jaw}")
    head = symmetric(half)
    s.fill(head, SKIN)
    lit = placed(part(half, 0.04, 0.95), -160j)
    lit = [complex(p.real * 0.88 - 2, p.imag * 0.975 + 160) for p in lit]
    s.fill(between(part(half, 0.04, 0.95), lit), SHADE, 0.42)
    s.fill(disc(-16 + 108j, 30), glow(-16 + 108j, 30, LIGHT, 0.8))
    for side in 1, -1:
        socket = complex(side * 30, s.figure.eye_line - 9)
        s.fill(disc(socket, 25), glow(socket, 25, SHADE, 0.6))
        cheek = complex(side * 41, s.figure.eye_line + 25)
        s.over.fill(clipped(disc(cheek, 27), head), glow(cheek, 27, BLUSH, face.blush))
    _nose(s, face.nose)
    if face.mark:
        face.mark(s)
    s.line(head, LINE, 0.9)
    for side in 1, -1:
        s.brush(sided(part(half, 0.58, 0.98), side), LINE, 1.7, peak=0.6)


def draw(atlas):
    figure = atlas.figure
    for index, face in enumerate([CHILD] if figure.child else MEN if figure.male else WOMEN):
        s = atlas.sprite(f"body{index}")
        s.depth = 0
        _neck(s, curve(face.jaw))
        robes.inner_robe(s.over)
        s.depth = 1
        ears.human_pair(s)
        _head(s, face)
