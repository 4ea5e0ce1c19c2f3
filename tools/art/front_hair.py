"""The hair in front of the head: how the scalp is combed, the fringe, and locks beside the face."""

from functools import partial as with_

import ornaments
from geometry import at, beside, between, bezier, blend, curve, part, placed, sided, spline, stroke, symmetric, waved
from locks import CAST, FRONT, braid, comb, lock, mass, rim, stray, tresses
from palette import AZURE, CINNABAR, GOLD, HAIR_DEEP, HAIR_LINE, INK, JADE, PEARL, ROSE, SILVER, VIOLET

BOTH, LEFT, RIGHT = (1, -1), (-1,), (1,)

# The scalp.


def _sideburns(s):
    for side in BOTH:
        lock(s, sided(curve("72,140 70,175 66,208"), side), 9 if s.figure.male else 6, start=0.8)


def parted(s, x=0, low=0):
    """Combed down to both ears from a parting at `x`; `low` lets it hang further over the brow."""
    _sideburns(s)
    for side in BOTH:
        p = x * side
        drape = low - p * 0.22
        inner = sided(spline(p + 113j, p * 0.9 + 13 + 111j, p * 0.4 + 39 + (127 + drape) * 1j, 60 + (159 + drape * 0.6) * 1j, 75 + 190j), side)
        outer = sided(spline(p * 0.7 + 66j, p * 0.55 + 20 + 61j, p * 0.1 + 57 + 74j, 80 + 112j, 84 + 155j, 77 + 190j), side)
        s.under.brush(placed(inner, 1 + 2j), CAST, 9, 0.22, start=0.6)
        s.fill(between(inner, outer), FRONT)
        comb(s, inner, outer, 9)
        s.line(outer, HAIR_LINE, 1.1)
        s.brush(inner, HAIR_LINE, 1.4, start=0.5)
        rim(s, part(blend(inner, outer, 0.96), 0.05, 0.8))
    s.brush([x + 114j, x * 0.7 + 66j], HAIR_DEEP, 3, start=0.6, end=0.3)


def swept(s, peak=5):
    """Drawn back from the brow to the crown, with a point in the middle of the hairline."""
    _sideburns(s)
    hairline = curve(f"0,{113 + peak}! 12,112.5 34,114 52,127 60,150 68,174 75,186")
    outline = curve("75,186 82,155 79,112 55,74 20,62 0,61")
    s.under.line(placed(symmetric(hairline), 1.6j), CAST, 4, 0.2)
    mass(s, symmetric(hairline + outline))
    guides = [curve(text) for text in (f"0,{112 + peak} 0,88 0,62", "36,114 34,85 10,63", "61,152 66,110 46,77 16,63", "74,184 81,150 77,110 53,74 20,63")]
    for side in BOTH:
        for a, b, strands in zip(guides, guides[1:], (5, 4, 3)):
            comb(s, sided(a, side), sided(b, side), strands)
        rim(s, sided(part(beside(outline, 1.8), 0.15, 0.9), side))


# Fringes.


def fringe(s, tips, width, x=0, curl=0, **shape):
    """Locks that spring from the crown above `x` and end at the given tips, in that order."""
    for word in tips.split():
        tip = complex(*map(float, word.split(",")))
        out = tip.real - x
        root = complex(x * 0.8 + out * 0.1, 72)
        bend = complex(min(84, max(-84, tip.real + out * 0.16 - curl)), tip.imag - (tip.imag - 72) * 0.52)
        spine = bezier(root, complex(root.real + (bend.real - root.real) * 0.7, 78), bend, tip)
        lock(s, spine, width * s.chance.uniform(0.85, 1.1), casts=True, **{"peak": 0.55, "start": 0.15, **shape})


def curtains(s, x=0, reach=195, width=15, sides=BOTH):
    """Locks that rise from the parting and sweep out past the eyes."""
    for side in sides:
        p = x * side
        a = spline(p + 1 + 100j, p + 24 + 92j, p * 0.3 + 60 + 118j, 75 + 160j, 81 + (reach - 8) * 1j)
        b = spline(p + 115j, p + 12 + 108j, p * 0.5 + 33 + 128j, p * 0.2 + 50 + 163j, 63 + reach * 1j)
        tresses(s, sided(a, side), sided(b, side), 4, width, start=0.1, casts=True)


def strands(s, *lines, width=4.5, sides=RIGHT):
    for text in lines:
        for side in sides:
            lock(s, sided(curve(text), side), width, start=0.2, casts=True)


def tousled(s):
    for text in "30,70 58,66 80,74", "55,82 80,96 96,98", "70,110 84,134 98,144", "74,140 82,170 92,184":
        for side in BOTH:
            lock(s, placed(sided(curve(text), side), side * 3j), 13, peak=0.3, start=0.7)


# Locks beside the face.

SIDE_LOCKS = {
    "cheek": ("56,112 69,160 68,205 56,240", 11),
    "chin": ("56,108 71,160 70,220 62,258 50,280", 13),
    "flick": ("58,112 71,165 69,215 74,245 86,258", 12),
    "long": ("58,108 73,165 71,235 66,300 73,350 70,392", 15),
}


def side_locks(s, kind, sides=BOTH, wave=0, slim=1):
    text, width = SIDE_LOCKS[kind]
    for side in sides:
        spine = waved(curve(text), wave, 2.4 if kind == "long" else 1.5)
        outer = part(beside(spine, lambda t: (5 + 8 * t) * slim), 0, 0.9)
        lock(s, sided(outer, side), width * 0.75 * slim, start=0.2)
        lock(s, sided(spine, side), width * slim, start=0.2, casts=True)
        stray(s, sided(part(beside(spine, lambda t: -4 - 26 * t * (1 - t) * slim), 0.1, 0.85), side))


def tendrils(s, sides=BOTH):
    for side in sides:
        lock(s, sided(curve("54,126 64,165 62,205 66,240 58,272"), side), 4, casts=True)
        stray(s, sided(curve("62,150 71,195 73,230 68,255"), side))


def stepped(s):
    """Side locks cut straight across at the jaw."""
    for side in BOTH:
        for text in "66,104 81,160 81,210 77,246", "60,104 74,160 74,210 69,249", "54,106 66,160 66,210 61,250":
            lock(s, sided(curve(text), side), 11, start=0.2, end=0.75, casts=True)


def over_shoulder(s, sides=BOTH, wave=0):
    for side in sides:
        a, b = (sided(waved(curve(text), wave, 2.2), side) for text in ("76,140 86,220 92,300 108,385", "70,140 73,220 66,300 74,398"))
        tresses(s, a, b, 4, 16, start=0.2, casts=True)


def bound(s, colour, sides=BOTH):
    """Side locks gathered by a bead."""
    for side in sides:
        lock(s, sided(curve("66,256 68,300 64,352"), side), 13, peak=0.3, casts=True)
        lock(s, sided(curve("58,108 73,165 72,220 66,262"), side), 15, start=0.2, end=0.35, casts=True)
        ornaments.bead(s.over, 66 * side + 260j, 4.6, colour)


def plaits(s, colour, sides=BOTH, width=12):
    for side in sides:
        tie = braid(s, sided(curve("74,160 74,220 70,290 76,372"), side), width)
        ornaments.bead(s.over, tie, width * 0.33, colour)


# What is worn on the brow and at the temples.


def headband(s, colour, stone):
    """Worn under the hair."""
    band = curve("-68,146 -36,139 0,137 36,139 68,146")
    ornaments.inlay(s.under, stroke(band, 8, start=1, end=1), colour)
    ornaments.inlay(s.under, placed(symmetric(curve("0,-7! 11,0! 0,7")), 137j), GOLD)
    ornaments.bead(s.under, 137j, 3, stone)


def circlet(s, metal, stone):
    for side in BOTH:
        ornaments.beads(s.over, sided(curve("0,116 28,129 58,132 80,122"), side), 1.6, metal)
    ornaments.pendant(s.over, 116j, 14, stone)
    ornaments.bead(s.over, 116j, 3, metal)


def flowers(s, colour, sides=RIGHT):
    for side in sides:
        ornaments.spray(s.over, 71 * side + 122j, colour, side)


def clasps(s, metal, stone, sides=BOTH):
    for side in sides:
        ornaments.pendant(s.over, 84 * side + 128j, 58, stone)
        ornaments.fan(s.over, 70 * side + 132j, 27, metal, stone, 48, 48 * side)


def butterfly(s, colour):
    ornaments.butterfly(s.over, -62 + 112j, colour, -30)


BLUNT = with_(fringe, tips="-62,172 62,172 -50,165 50,165 -38,162 38,162 -25,160 25,160 -12,159 12,159 0,159", width=16, end=0.55, peak=0.7)
AIRY = with_(fringe, tips="-52,170 52,170 -33,160 35,162 -16,163 17,159 1,166", width=8.5)
FULL = with_(fringe, tips="-62,184 62,184 -46,168 47,170 -30,162 30,163 13,166 -12,170 1,174", width=19)
SHORT = with_(fringe, tips="-56,152 56,152 -40,143 41,145 -24,141 24,139 9,144 -7,146", width=18)
TUFT = with_(fringe, tips="-19,152 19,152 -10,158 10,158 0,162", width=14)
LEFTWARD = with_(fringe, tips="-72,196 -62,178 -48,170 -30,165 -10,158", width=20, x=28, curl=-20)
RIGHTWARD = with_(fringe, tips="72,196 62,178 48,170 30,165 10,158", width=20, x=-28, curl=20)
VEILED = with_(fringe, tips="-68,236 -57,222 -44,206 -27,190 -8,172", width=21, x=22, curl=-8)
RAGGED = with_(fringe, tips="-70,178 72,174 -50,172 54,166 36,160 -34,158 -18,172 20,166 -2,180", width=17, x=10, curl=-7)
WISP = with_(strands, width=5)


def wisps(s, sides=BOTH):
    strands(s, "1,114 12,112 25,136 29,172 38,198", "10,112 30,122 45,152 49,176", width=3.6, sides=sides)


def forelock(s, side=1):
    strands(s, "0,116 -10,108 -26,128 -32,170 -44,215 -41,245", width=6.5, sides=(side,))
    strands(s, "1,116 -6,120 -12,142 -8,164", width=3.4, sides=(side,))


def style(*steps):
    """A style is a list of steps; a step is a function, or a function with its arguments."""
    return [step if isinstance(step, tuple) else (step,) for step in steps]


MEN = [
    style(parted, (side_locks, "long"), curtains),
    style(swept),
    style(swept, tendrils, forelock),
    style((parted, 28), (side_locks, "cheek"), LEFTWARD),
    style(parted, tousled, RAGGED),
    style(swept, (side_locks, "long", BOTH, 0, 0.7), wisps),
    style((parted, -28), (side_locks, "chin"), RIGHTWARD),
    style(parted, (headband, AZURE, PEARL), (side_locks, "chin"), (curtains, 0, 180, 12)),
    style((parted, 22), (side_locks, "long", RIGHT), VEILED),
    style(parted, (side_locks, "flick"), FULL),
    style(swept, (plaits, SILVER, BOTH, 9), (forelock, -1)),
    style((parted, 14), (curtains, 14, 215, 17)),
    style(swept, (headband, CINNABAR, JADE), tousled, (wisps, LEFT)),
    style(parted, (bound, GOLD), wisps),
    style(parted, tousled, SHORT),
    style((parted, -12), over_shoulder, (curtains, -12, 205)),
    style(parted, (side_locks, "long", BOTH, 6), (curtains, 0, 175), forelock),
    style((swept, 10), (side_locks, "chin", BOTH, 0, 0.75), (wisps, RIGHT)),
    style(parted, (headband, "#3a3f52", CINNABAR), (side_locks, "cheek"), AIRY),
    style((parted, 24), (plaits, CINNABAR, RIGHT, 10), (side_locks, "flick", LEFT), (curtains, 24, 200, 19, LEFT)),
    style(parted, (side_locks, "long"), RAGGED),
    style((parted, 0, 4), (over_shoulder, LEFT), (side_locks, "chin", RIGHT), (forelock, -1), (wisps, LEFT)),
]
WOMEN = [
    style(parted, tendrils),
    style(parted, stepped, BLUNT),
    style(parted, (side_locks, "chin"), AIRY),
    style(parted, (side_locks, "long"), (curtains, 0, 200, 14), (wisps, RIGHT)),
    style((parted, 28), (side_locks, "long"), LEFTWARD),
    style((parted, -28), tendrils, RIGHTWARD, (flowers, ROSE, LEFT)),
    style(swept, tendrils, wisps),
    style((parted, 0, 8), over_shoulder, (circlet, PEARL, CINNABAR)),
    style(parted, (side_locks, "cheek"), FULL),
    style(parted, (plaits, CINNABAR, BOTH, 16), AIRY),
    style(parted, (bound, JADE), BLUNT),
    style((parted, 16), (side_locks, "long", BOTH, 7), (curtains, 16, 190)),
    style(parted, tendrils, TUFT, (flowers, PEARL, BOTH)),
    style((parted, 22), (over_shoulder, RIGHT), VEILED),
    style((swept, 8), (side_locks, "long", BOTH, 0, 0.6), (clasps, GOLD, CINNABAR)),
    style((parted, -18, 5), (plaits, GOLD, RIGHT, 22), (curtains, -18, 205, 17), (tendrils, LEFT)),
    style(parted, (side_locks, "flick"), SHORT),
    style(parted, stepped, (curtains, 0, 178, 12), (circlet, GOLD, JADE)),
    style((parted, 28), (side_locks, "chin", BOTH, 4), LEFTWARD, (butterfly, AZURE)),
    style(parted, (over_shoulder, BOTH, 7), AIRY),
    style((parted, 0, 10), (side_locks, "cheek", BOTH, 0, 0.7), (clasps, SILVER, AZURE)),
    style(parted, (side_locks, "long"), RAGGED),
    style((parted, -14), (bound, CINNABAR), (curtains, -14, 185), (flowers, VIOLET)),
    style(swept, (headband, CINNABAR, PEARL), (side_locks, "chin", BOTH, 0, 0.7), forelock),
    style(parted, over_shoulder, BLUNT, (flowers, CINNABAR, LEFT)),
]
BOY = style(parted, (side_locks, "cheek", BOTH, 0, 0.8), RAGGED)
GIRL = style(parted, (side_locks, "cheek"), BLUNT)


def draw(atlas):
    figure = atlas.figure
    grown, young = (MEN, BOY) if figure.male else (WOMEN, GIRL)
    for index, steps in enumerate([young] if figure.child else grown):
        s = atlas.sprite(f"fhair{index}")
        for step, *arguments in steps:
            step(s, *arguments)
