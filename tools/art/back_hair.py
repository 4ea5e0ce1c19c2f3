"""The hair behind the head: what falls, what is put up, and what holds it there."""

import ornaments
from canvas import style
from figures import Mount
from geometry import BOTH, LEFT, RIGHT, between, blend, curve, heading, part, placed, sided
from geometry import stroke, symmetric, waved
from locks import BEHIND, braid, bun, comb, loop, mass, rim, roll, stray, tresses
from palette import AZURE, CINNABAR, GOLD, JADE, PEARL, ROSE, SILVER, VIOLET

JET = "#4a4a60"
WOOD = "#a5764c"

# What falls.


def nape(s):
    mass(s, symmetric(curve("0,70 55,80 78,140 64,196 42,236 22,262 0,264")), BEHIND)
    for side in BOTH:
        comb(
            s,
            sided(curve("20,200 22,240 18,266"), side),
            sided(curve("70,170 57,208 38,238"), side),
            4,
        )


FALLS = {  # the outer edge of loose hair
    "sleek": "50,84 78,135 83,220 86,310 96,420",
    "full": "50,82 81,135 92,215 108,300 134,420",
    "wide": "50,82 83,135 102,210 124,290 166,400",
    "shoulder": "50,82 80,135 88,205 90,268 112,336",
    "bob": "50,82 82,135 90,200 82,254 58,296",
}


def loose(s, kind, wave=0):
    for side in BOTH:
        outer = sided(waved(curve(FALLS[kind]), wave, 2.6), side)
        inner = [complex(side * 14, p.imag + 8) for p in part(outer)]
        s.fill(
            between(
                placed(part(inner, 0, 0.9), -16 * side), part(blend(inner, outer, 0.92), 0, 0.8)
            ),
            BEHIND,
        )
        tresses(s, inner, blend(inner, outer, 0.7), 5, 25, BEHIND, ragged=0.08, peak=0.6)
        tresses(s, outer, blend(inner, outer, 0.78), 3, 19, ragged=0.16, peak=0.55)
        stray(s, part(blend(inner, waved(outer, 4, 1.2), 1.1), 0.3, 0.9))
        rim(s, part(blend(inner, outer, 1.03), 0.35, 0.65))


TAILS = {  # the inner and outer edge of a tail
    "high": ("6,66 30,44 60,80 72,170 68,260 84,360", "-4,64 24,20 82,36 108,125 110,215 146,325"),
    "windy": (
        "6,66 32,44 70,80 88,150 108,215 150,262",
        "-4,64 28,20 92,34 120,95 142,150 184,178",
    ),
    "short": ("6,66 28,46 60,66 78,110 84,165", "-4,64 22,24 74,28 104,66 124,118"),
    "twin": ("58,84 80,96 86,160 84,250 94,350", "58,76 96,72 118,140 120,230 142,325"),
    "low": ("30,220 58,250 76,300 88,370", "50,190 84,226 112,276 140,335"),
}


def tail(s, kind, sides=RIGHT, wave=3):
    for side in sides:
        inner, outer = (sided(waved(curve(text), wave, 2), side) for text in TAILS[kind])
        s.fill(between(part(inner, 0, 0.7), part(outer, 0, 0.7)), BEHIND)
        tresses(s, inner, outer, 6, 17, ragged=0.2, start=0.4)
        stray(s, part(blend(inner, outer, 1.25), 0.4, 0.95))
        rim(s, part(blend(inner, outer, 1.08), 0.1, 0.5))


def plait(s, colour):
    loop(s, curve("0,56 26,30 62,40 84,80"), 24)
    ornaments.bead(s.over, braid(s, curve("80,70 100,130 104,220 124,330"), 24), 6, colour)


# What is put up.


def knot(s, size=1):
    bun(s, complex(0, 65 - 19 * size), 27 * size, 24 * size)


def buns(s, x, y, size, sides=BOTH):
    for side in sides:
        bun(s, complex(x * side, y), size, size * 0.92, 35 * side)


def cloud(s):
    """Broad, soft rolls."""
    bun(s, 30j, 30, 25)
    for side in BOTH:
        roll(
            s,
            sided(curve("0,50 26,30 64,38 86,72 78,110"), side),
            sided(curve("0,66 30,66 56,80 70,112"), side),
            6,
        )


RINGS = {
    "tall": "4,66 4,30 20,3 44,8 44,38 18,68",
    "wide": "14,64 40,32 78,26 92,54 62,84",
    "hanging": "68,104 98,124 112,180 96,216 80,186 76,130",
}


def rings(s, kind, sides=BOTH):
    for side in sides:
        loop(s, sided(curve(RINGS[kind]), side), 18)


def serpent(s):
    """A coil that rears and leans."""
    loop(s, curve("-14,68 -16,38 6,12 38,11 48,33 26,50"), 26)
    bun(s, 4 + 54j, 36, 19, -8)


def spire(s):
    bun(s, 17j, 19, 19, 20)
    bun(s, 36j, 30, 20, 10)
    bun(s, 57j, 42, 19)


# What holds it.


def crown(s, kind, metal, stone):
    ornaments.pin(s.over, -50 + 53j, 44 + 49j, metal, stone)
    ornaments.crown(s.over, 60j, kind, metal, stone)


def cords(s, colour):
    """Tassels that hang from the ends of a crown's pin."""
    for side in BOTH:
        s.over.line(sided(curve("38,52 62,80 82,125 90,190"), side), colour, 1.5)
        ornaments.tassel(s.over, 90 * side + 185j, 62, colour)


def tie(s, colour):
    for way in -28, 4:
        ornaments.inlay(s.under, ornaments.leaf(14 + 54j, 42 * heading(way), 9), colour)
    ornaments.inlay(s.over, stroke(curve("-21,55 0,57 21,55"), 11, start=0.9, end=0.9), colour)


def streamers(s, colour, sides=BOTH):
    """The ends of a ribbon, which flutter out from behind the head."""
    for side in sides:
        spine = curve(f"60,130 92,190 108,250 {146 + 8 * side},{305 - 14 * side}")
        ornaments.ribbon(s.over, sided(spine, side), colour, 12)


def stick(s, metal, stone, y=44):
    """A pin through the knot: only its ends show."""
    ornaments.pin(s.under, complex(-54, y + 8), complex(48, y - 7), metal, stone)


def pins(s, metal, stone, sides=BOTH, drops=3):
    for side in sides:
        ornaments.pin(s.over, 40 * side + 76j, 100 * side + 66j, metal, stone, drops)
        ornaments.pin(s.under, 20 * side + 66j, 78 * side + 36j, metal, stone)


def tiara(s, metal, stone, reach=42):
    ornaments.fan(s.over, 72j, reach, metal, stone)


def pearls(s):
    ornaments.beads(s.over, curve("-40,64 -22,56 0,53 22,56 40,64"), 3, PEARL)


def sprays(s, colour, x, y, sides=BOTH):
    for side in sides:
        ornaments.spray(s.over, complex(x * side, y), colour, side)


def peony(s, colour, x, y):
    ornaments.peony(s.over, complex(x, y), 23, colour)


def bows(s, colour, x, y):
    for side in BOTH:
        ornaments.tassel(s.over, complex((x + 14) * side, y), 60, colour)
        ornaments.bow(s.over, complex(x * side, y), colour, 0.9)


MEN = [
    style((loose, "full"), knot, (crown, "peak", SILVER, AZURE)),
    style(nape, knot, (tie, AZURE), (stick, WOOD, WOOD)),
    style(nape, (tail, "high"), (crown, "band", GOLD, CINNABAR)),
    style((loose, "sleek")),
    style((loose, "sleek"), knot, (streamers, PEARL), (tie, PEARL)),
    style(nape, (crown, "tall", JET, JADE), (cords, CINNABAR)),
    style((loose, "wide", 6), (knot, 0.85), (stick, GOLD, CINNABAR)),
    style((loose, "shoulder"), (knot, 0.8), (tie, JET)),
    style(nape, (tail, "windy", LEFT), (streamers, CINNABAR, RIGHT), (knot, 0.7), (tie, CINNABAR)),
    style((loose, "full"), knot, (crown, "lotus", JADE, PEARL)),
    style(nape, (tail, "low"), (streamers, JADE, LEFT)),
    style(nape, (tail, "short"), (knot, 0.6), (tie, AZURE)),
    style((loose, "full", 6), (crown, "flame", JET, CINNABAR)),
    style((loose, "sleek"), knot, (stick, JADE, JADE)),
    style(nape, (plait, GOLD), (crown, "band", SILVER, JADE)),
    style((loose, "sleek"), (crown, "tall", GOLD, CINNABAR), (cords, GOLD)),
    style(nape, (knot, 1.1), (streamers, "#4f74a8"), (tie, "#4f74a8")),
    style((loose, "shoulder", 5), (tail, "short", LEFT), (crown, "band", JET, GOLD)),
    style((loose, "sleek"), (tail, "high", LEFT), (crown, "peak", GOLD, JADE)),
    style(nape, knot, (crown, "lotus", GOLD, AZURE)),
    style((loose, "wide"), (streamers, AZURE), (crown, "flame", SILVER, VIOLET)),
]
WOMEN = [
    style((loose, "full"), (knot, 1.15), (stick, JADE, PEARL), pearls),
    style(nape, (buns, 62, 70, 28), (bows, CINNABAR, 84, 100)),
    style((loose, "sleek"), (rings, "tall"), (tiara, GOLD, CINNABAR, 36), (streamers, ROSE)),
    style((loose, "full"), serpent, (pins, GOLD, JADE, RIGHT), (sprays, PEARL, 42, 58, LEFT)),
    style(nape, cloud, (pins, GOLD, CINNABAR), (tiara, GOLD, CINNABAR)),
    style(nape, (tail, "high"), (streamers, CINNABAR, LEFT), (crown, "band", SILVER, CINNABAR)),
    style((loose, "wide", 7), (sprays, ROSE, 76, 84, RIGHT)),
    style(nape, (rings, "hanging"), (knot, 0.9), (sprays, ROSE, 78, 94)),
    style(
        (loose, "sleek"),
        (buns, 44, 54, 37, RIGHT),
        (peony, ROSE, -52, 62),
        (pins, GOLD, ROSE, RIGHT, 2),
    ),
    style(nape, (tail, "twin", BOTH), (buns, 60, 72, 18), (sprays, PEARL, 76, 84)),
    style((loose, "sleek"), spire, (pins, SILVER, AZURE), pearls),
    style((loose, "sleek")),
    style((loose, "full"), (rings, "wide"), (knot, 0.8), (tiara, SILVER, VIOLET, 32)),
    style(nape, (buns, 66, 232, 34, RIGHT), (peony, PEARL, 92, 196)),
    style((loose, "bob"), (buns, 50, 60, 19), (bows, JADE, 72, 80)),
    style((loose, "full", 6), knot, (streamers, PEARL), (crown, "lotus", SILVER, JADE)),
    style(nape, (plait, CINNABAR), (sprays, GOLD, 8, 50, LEFT)),
    style((loose, "wide"), cloud, (peony, CINNABAR, 60, 56), (pins, GOLD, PEARL, LEFT)),
    style(
        (loose, "shoulder", 4),
        (rings, "tall", LEFT),
        (buns, 22, 52, 25, RIGHT),
        (streamers, AZURE, RIGHT),
        (sprays, AZURE, 52, 62, RIGHT),
    ),
]
BOY = style(nape, (tail, "short"), (knot, 0.7), (streamers, AZURE, LEFT), (tie, AZURE))
GIRL = style((loose, "bob"), (buns, 60, 68, 27), (bows, CINNABAR, 84, 98))


def draw(atlas):
    for index, paint in atlas.figure.choose(MEN, WOMEN, BOY, GIRL):
        paint(atlas.sprite(f"bhair{index}", Mount.SKULL))
