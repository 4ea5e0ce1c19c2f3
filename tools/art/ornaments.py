"""Jewellery, flowers and ribbons, for hair and robes. Each is painted on the plate it is given."""

from canvas import Gradient, mix
from geometry import BOTH, curve, disc, heading, length, part, placed, spiral, spline, stroke
from geometry import symmetric, unit, waved
from palette import CINNABAR, GOLD, INK, JADE, PEARL


def darker(colour, t=0.55):
    return mix(colour, INK, t)


def lighter(colour, t=0.5):
    return mix(colour, "#ffffff", t)


def inlay(plate, shape, colour):
    """A flat piece of metal, stone or silk, lit from above."""
    top, bottom = min(shape, key=lambda p: p.imag), max(shape, key=lambda p: p.imag)
    shine = Gradient(
        top, complex(top.real, bottom.imag), ((0, lighter(colour, 0.35)), (1, darker(colour, 0.18)))
    )
    plate.fill(shape, shine, edge=darker(colour), weight=0.8)


def bead(plate, centre, radius, colour):
    plate.fill(disc(centre, radius), colour, edge=darker(colour, 0.45), weight=0.6)
    plate.fill(disc(centre - radius * (0.3 + 0.35j), radius * 0.34), "#ffffff", 0.85)


def beads(plate, line, radius, colour):
    for centre in part(line, steps=round(length(line) / radius / 2.3)):
        plate.fill(disc(centre, radius), colour, edge=darker(colour, 0.4), weight=0.4)


def leaf(root, way, width):
    """A leaf, petal or feather that reaches from `root` to `root + way`."""
    return stroke(spline(root, root + way * (0.5 + 0.06j), root + way), width, peak=0.45)


PETAL = symmetric(curve("0,-1 .3,-.92 .44,-.6 .1,0"))


def blossom(plate, centre, radius, colour, turn=0):
    for i in range(5):
        petal = placed(PETAL, centre, radius * heading(turn + 72 * i))
        plate.fill(
            petal, lighter(colour, 0.25), edge=mix(darker(colour, 0.4), CINNABAR, 0.2), weight=0.6
        )
    plate.fill(disc(centre, radius * 0.45), mix(colour, CINNABAR, 0.5), 0.55)
    plate.fill(disc(centre, radius * 0.2), GOLD)


def peony(plate, centre, radius, colour):
    for way in 25, 110, -60:
        inlay(plate, leaf(centre, radius * 1.6 * heading(way), radius * 0.7), darker(JADE, 0.25))
    for size, turn, depth in (1, 0, 0), (0.88, 36, 0.1), (0.6, 10, 0.22), (0.36, 46, 0.36):
        blossom(plate, centre, radius * size, mix(colour, CINNABAR, depth), turn)


def spray(plate, centre, colour, side=1):
    """Three blossoms and their leaves."""
    for way in -50, 20, 75:
        reach = 21 * heading(way)
        inlay(plate, leaf(centre, complex(reach.real * side, reach.imag), 7), JADE)
    for offset, radius in (complex(-9 * side, -12), 7.5), (complex(6 * side, 14), 7), (0j, 11):
        blossom(plate, centre + offset, radius, colour, offset.imag * 3)


def pendant(plate, top, drop, colour):
    plate.line([top, top + drop * 1j], GOLD, 0.8)
    for t in 0.3, 0.6:
        plate.fill(disc(top + drop * t * 1j, 1.6), PEARL)
    inlay(plate, placed(symmetric(curve("0,8 3,5 0,-3")), top + drop * 1j), colour)


def tassel(plate, top, drop, colour):
    knot = top + drop * 0.4j
    plate.line([top, knot], colour, 1.2)
    inlay(plate, stroke([knot, top + drop * 1j], 7, peak=0.9, start=0.45, end=1), colour)
    for x in -1.2, 1.2:
        plate.line([knot + 5j + x / 2, top + drop * 1j + x], darker(colour, 0.35), 0.5)
    bead(plate, knot, 3.2, GOLD)


def pin(plate, tip, head, metal=GOLD, stone=JADE, drops=0):
    """A hairpin with a curled head, from which strings of beads may swing."""
    way = unit(head - tip)
    for i in range(drops):
        pendant(plate, head - way * (5 * i - 2), 46 - 9 * i, stone)
    inlay(plate, stroke([tip, head], 4.2, peak=0.9, start=0.25, end=0.9), metal)
    for turn in -38, 38, 0:
        inlay(plate, leaf(head - way * 3, way * heading(turn) * (17 - abs(turn) / 8), 6), metal)
    bead(plate, head, 3.6, stone)


def ribbon(plate, spine, colour, width=9):
    """A band of silk that turns over as it flutters."""
    spine = waved(spine, 7, 1.5)
    for start, end, shade in (0.34, 0.72, 0.25), (0, 0.42, 0), (0.64, 1, 0):
        band = stroke(part(spine, start, end), width, start=0.3, end=0.15)
        inlay(plate, band, darker(colour, shade))


def bow(plate, centre, colour, size=1):
    for side in BOTH:
        wing = placed(curve("0,0 10,-10 21,-8 19,3 0,0"), 0, size)
        inlay(plate, [centre + complex(p.real * side, p.imag) for p in wing], colour)
    bead(plate, centre, 3.4 * size, colour)


def fan(plate, centre, reach, metal, stone, spread=70, tilt=0):
    """A comb of gilded feathers, each tipped with a stone."""
    for share in 1, -1, 0.66, -0.66, 0.33, -0.33, 0:
        way = heading(-90 + tilt + share * spread) * reach * (1 - 0.14 * abs(share))
        inlay(plate, leaf(centre, way, reach * 0.24), metal)
        bead(plate, centre + way * 0.72, reach * 0.055, stone)


def butterfly(plate, centre, colour, tilt=0):
    for side in BOTH:
        for wing in "0,0 6,-12 16,-14! 14,-4 0,1", "0,0 11,2 10,11! 3,8 0,0":
            inlay(
                plate,
                placed(
                    [complex(p.real * side, p.imag) for p in curve(wing)], centre, heading(tilt)
                ),
                colour,
            )
    plate.brush(placed([-6j, 7j], centre, heading(tilt)), GOLD, 3)


CROWNS = {
    "band": "0,-16 15,-14! 17,4! 0,4",
    "peak": "0,-44! 7,-30 13,-25! 22,-33! 21,-14 23,4! 0,4",
    "tall": "0,-50 10,-48 15,-41! 15,-20 20,4! 0,4",
    "lotus": "0,-40! 9,-29 11,-17! 19,-26 29,-27! 27,-10 17,4! 0,4",
    "flame": "0,-52! 4,-34 11,-22! 18,-32 20,-46! 27,-26 22,-8! 35,-16! 25,4! 0,4",
}


def crown(plate, base, kind, metal, stone):
    """The small crown that a man wears over his topknot."""
    outline = symmetric(curve(CROWNS[kind]))
    inlay(plate, placed(outline, base), metal)
    plate.line(placed(outline, base - 3j, 0.72), darker(metal, 0.35), 0.8)
    for side in BOTH:
        curl = [complex(p.real * side, p.imag) for p in spiral(10 - 8j, 4.5, 120, -480)]
        plate.line(placed(curl, base), darker(metal, 0.4), 0.7)
    bead(plate, base - (8j if kind == "band" else 17j), 4, stone)


def cloud(plate, centre, size, colour, opacity=0.8, side=1):
    """An embroidered scroll of cloud."""
    for line in (
        spiral(0j, 6, 90, 520),
        spiral(-10 + 2j, 4, 90, 420),
        curve("-10,6 0,6.4 10,5 21,8"),
        curve("6,-1 12,0 14,5"),
    ):
        plate.line(
            placed([complex(p.real * side, p.imag) for p in line], centre, size),
            colour,
            1.1,
            opacity,
        )


def star(centre, radius):
    points = [centre + heading(45 * i) * radius * (0.3 if i % 2 else 1) for i in range(8)]
    return points + points[:1]
