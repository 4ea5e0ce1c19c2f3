"""The hair in front of the head: how the scalp is combed, the fringe, and locks beside the face."""

from functools import partial

import ornaments
from canvas import style
from geometry import BOTH, LEFT, RIGHT, beside, between, bezier, blend, curve, part, placed, sided
from geometry import spline, stroke, symmetric, waved
from locks import CAST, FRONT, braid, comb, lock, mass, rim, stray, tresses
from palette import AZURE, CINNABAR, GOLD, HAIR_DEEP, HAIR_LINE, JADE, PEARL, ROSE, SILVER, VIOLET


# The scalp.

OUTLINE = symmetric(curve("0,59 22,61.5 56,78 79,113 86,156 77,192"))


def _sideburns(s):
    for side in BOTH:
        lock(s, sided(curve("72,140 70,175 66,208"), side), 9 if s.figure.male else 6, start=0.8)


def parted(s, x=0, low=0):
    """Combed down to both ears from a parting at `x`; `low` lets it hang further over the brow."""
    _sideburns(s)
    top = min(OUTLINE, key=lambda q: abs(q - (x * 0.7 + 60j))) + 2j
    for side in BOTH:
        p = x * side
        drape = low + abs(p) * 0.14 - p * 0.16
        inner = sided(
            spline(
                p + 113j,
                p * 0.9 + 14 + 120j,
                p * 0.5 + 37 + (136 + drape) * 1j,
                60 + (159 + drape * 0.6) * 1j,
                75 + 190j,
            ),
            side,
        )
        skull = [q for q in OUTLINE if q.real > top.real * side + 6]
        outer = [top] + sided(skull, side)
        s.under.brush(placed(inner, 1 + 2j), CAST, 9, 0.22, start=0.6)
        s.fill(between(inner, outer), FRONT)
        comb(s, inner, outer, 9)
        s.line(outer, HAIR_LINE, 1.1)
        s.brush(inner, HAIR_LINE, 1.4, start=0.5)
        rim(s, part(blend(inner, outer, 0.96), 0.05, 0.8))
    s.brush([x + 114j, top], HAIR_DEEP, 1.8, start=0.6, end=0.3)


def swept(s, peak=5):
    """Drawn back from the brow to the crown, with a point in the middle of the hairline."""
    _sideburns(s)
    hairline = curve(f"0,{117 + peak}! 14,116 35,117 52,129 60,152 67,174 75,186")
    outline = curve("75,186 82,155 77,112 54,77 20,61.5 0,60")
    for weight in 3, 7:
        s.under.line(placed(symmetric(hairline), 1j), CAST, weight, 0.13)
    mass(s, symmetric(hairline + outline))
    guides = [
        curve(text)
        for text in (
            f"0,{116 + peak} 0,88 0,62",
            "36,117 34,85 10,63",
            "61,152 66,110 46,77 16,63",
            "74,184 81,150 75,112 52,78 20,63",
        )
    ]
    for side in BOTH:
        for a, b, strands in zip(guides, guides[1:], (5, 4, 3)):
            comb(s, sided(a, side), sided(b, side), strands)
        rim(s, sided(part(beside(outline, 1.8), 0.15, 0.9), side))


# Fringes.


def fringe(s, tips, width, x=0, curl=0, bow=0.26, side=1, **shape):
    """Locks that spring from the crown above `x` and end at the given tips, in that order."""
    for word in tips.split():
        tip = complex(*map(float, word.split(",")))
        out = tip.real - x
        root = complex(x * 0.8 + out * 0.06, 80)
        bend = complex(
            min(82, max(-82, tip.real + out * bow * (1 - abs(out) / 260) - curl)),
            tip.imag - (tip.imag - 80) * 0.5,
        )
        shoulder = complex(root.real + (bend.real - root.real) * 0.65, 84)
        if not shape.get("end"):
            split = (
                tip + s.chance.choice((-1, 1)) * (width * 0.3 + 3) - s.chance.uniform(-3, 6) * 1j
            )
            lock(
                s,
                sided(bezier(root, shoulder, bend, split), side),
                min(4.5, width * 0.35),
                peak=0.6,
                start=0,
            )
        spine = sided(bezier(root, shoulder, bend, tip), side)
        lock(
            s,
            spine,
            width * s.chance.uniform(0.85, 1.1),
            casts=True,
            **{"peak": 0.5, "start": 0.1, **shape},
        )


def curtains(s, x=0, reach=195, width=15, sides=BOTH):
    """Locks that rise from the parting and sweep out past the eyes."""
    for side in sides:
        p = x * side
        a = spline(
            p + 2 + 98j, p * 0.9 + 25 + 94j, p * 0.3 + 60 + 120j, 77 + 165j, 88 + (reach + 6) * 1j
        )
        b = spline(
            p + 113j,
            p * 0.9 + 14 + 118j,
            p * 0.6 + 33 + 139j,
            p * 0.2 + 50 + 168j,
            66 + (reach + 8) * 1j,
        )
        tresses(s, sided(a, side), sided(b, side), 4, width, start=0.1, casts=True)


def strands(s, *lines, width=4.5, sides=RIGHT):
    for text in lines:
        for side in sides:
            lock(s, sided(curve(text), side), width, start=0.2, casts=True)


def side_swept(s, side, tips="76,210 66,192 52,180 34,173 12,167", curl=20):
    """Parted on one side and swept across the brow to the other."""
    x = -28 * side
    curtains(s, x, 190, 13, (-side,))
    lock(s, sided(curve("-28,106 -15,125 5,151 27,173"), side), 22, casts=True)
    fringe(s, tips, 21, -28, curl, side=side)


def veiled(s):
    """Hides one eye."""
    side_swept(s, -1, "70,240 60,226 47,210 31,194 12,174", 12)


def wisps(s, sides=BOTH):
    strands(s, "1,116 16,117 40,138 54,176 57,208 64,232", width=6, sides=sides)
    strands(s, "4,116 19,126 32,146 44,160", width=2.4, sides=sides)


def forelock(s, side=1):
    strands(s, "0,119 -14,110 -38,130 -53,175 -57,220 -49,258", width=8, sides=(side,))
    strands(s, "1,118 -8,121 -17,142 -15,168", width=3, sides=(side,))


def tousled(s):
    for text in (
        "66,130 80,175 92,204",
        "58,104 80,142 98,168",
        "38,80 70,102 94,132",
        "12,68 48,74 78,96",
    ):
        for side in BOTH:
            lock(s, placed(sided(curve(text), side), side * 3j), 14, peak=0.4, start=0.2)


# Locks beside the face.

SIDE_LOCKS = {
    "cheek": ("52,112 67,160 66,205 52,244", 12),
    "chin": ("52,108 69,160 68,218 59,256 44,282", 14),
    "flick": ("54,112 69,165 66,215 71,245 86,262", 13),
    "long": ("54,108 70,165 68,232 60,296 68,350 63,400", 16),
}


def side_locks(s, kind, sides=BOTH, wave=0, slim=1):
    text, width = SIDE_LOCKS[kind]
    for side in sides:
        spine = waved(curve(text), wave, 2.4 if kind == "long" else 1.5)
        outer = part(beside(spine, lambda t: (5 + 8 * t) * slim), 0, 0.9)
        lock(s, sided(outer, side), width * 0.75 * slim, start=0.2)
        lock(s, sided(spine, side), width * slim, start=0.2, casts=True)
        stray(s, sided(part(beside(spine, lambda t: (8 + 22 * t * t) * slim), 0.2, 0.95), side))


def tendrils(s, sides=BOTH):
    for side in sides:
        lock(s, sided(curve("50,126 63,165 61,205 65,240 56,278"), side), 5, casts=True)
        stray(s, sided(curve("62,150 71,195 73,230 68,255"), side))


def stepped(s):
    """Side locks cut straight across at the jaw."""
    for side in BOTH:
        for text in (
            "66,104 81,160 81,210 77,246",
            "60,104 74,160 74,210 69,249",
            "54,106 66,160 66,210 61,250",
        ):
            lock(s, sided(curve(text), side), 11, start=0.2, end=0.75, casts=True)


def over_shoulder(s, sides=BOTH, wave=0):
    for side in sides:
        a, b = (
            sided(waved(curve(text), wave, 2.2), side)
            for text in ("76,140 86,220 92,300 108,385", "70,140 73,220 66,300 74,398")
        )
        tresses(s, a, b, 4, 16, start=0.2, casts=True)


def bound(s, colour, sides=BOTH):
    """Side locks gathered by a bead."""
    for side in sides:
        lock(s, sided(curve("66,256 68,300 64,352"), side), 13, peak=0.3, casts=True)
        lock(
            s,
            sided(curve("58,108 73,165 72,220 66,262"), side),
            15,
            start=0.2,
            end=0.35,
            casts=True,
        )
        ornaments.bead(s.over, 66 * side + 260j, 4.6, colour)


def plaits(s, colour, sides=BOTH, width=12):
    for side in sides:
        tie = braid(s, sided(curve("74,160 74,220 70,290 76,372"), side), width)
        ornaments.bead(s.over, tie, width * 0.33, colour)


# What is worn on the brow and at the temples.


def headband(s, colour, stone):
    """Worn under the hair."""
    band = curve("-68,143 -36,135 0,133 36,135 68,143")
    ornaments.inlay(s.under, stroke(band, 8, start=1, end=1), colour)
    ornaments.inlay(s.under, placed(symmetric(curve("0,-7! 11,0! 0,7")), 133j), GOLD)
    ornaments.bead(s.under, 133j, 3, stone)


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


BLUNT = partial(
    fringe,
    tips="-62,178 62,178 -50,170 50,170 -38,167 38,167 -25,165 25,165 -12,164 12,164 0,164",
    width=16,
    end=0.55,
    peak=0.7,
)
AIRY = partial(
    fringe,
    tips="-62,204 62,204 -49,180 50,183 -33,170 34,168 -17,174 15,169 -2,180",
    width=15,
    bow=0.42,
    peak=0.3,
)
FULL = partial(
    fringe,
    tips="-62,196 62,196 -48,180 49,181 -32,173 32,174 15,175 -14,178 2,184",
    width=20,
    bow=0.42,
)
SHORT = partial(fringe, tips="-60,172 60,172 -44,158 45,160 -27,154 27,152 10,157 -8,160", width=18)
TUFT = partial(fringe, tips="-22,160 22,160 -11,166 11,166 0,171", width=14)
RAGGED = partial(
    fringe,
    tips="-70,194 70,190 -54,180 55,176 38,168 -37,168 -20,178 20,174 5,172 -4,192",
    width=18,
    x=10,
    curl=-9,
    bow=0.4,
)


MEN = [
    style(parted, (side_locks, "long"), curtains),
    style(swept),
    style(swept, tendrils, forelock),
    style((parted, 28), (side_locks, "cheek"), (side_swept, -1)),
    style(parted, tousled, RAGGED),
    style(swept, (side_locks, "long", BOTH, 0, 0.7), wisps),
    style((parted, -28), (side_locks, "chin"), (side_swept, 1)),
    style(parted, (headband, AZURE, PEARL), (side_locks, "chin"), (curtains, 0, 180, 12)),
    style((parted, 28), (side_locks, "long", RIGHT), veiled),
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
    style(
        (parted, 24),
        (plaits, CINNABAR, RIGHT, 10),
        (side_locks, "flick", LEFT),
        (curtains, 24, 200, 19, LEFT),
    ),
    style(parted, (side_locks, "long"), RAGGED),
    style(
        (parted, 0, 4),
        (over_shoulder, LEFT),
        (side_locks, "chin", RIGHT),
        (forelock, -1),
        (wisps, LEFT),
    ),
]
WOMEN = [
    style(parted, tendrils),
    style(parted, stepped, BLUNT),
    style(parted, (side_locks, "chin"), AIRY),
    style(parted, (side_locks, "long"), (curtains, 0, 200, 14), (wisps, RIGHT)),
    style((parted, 28), (side_locks, "long"), (side_swept, -1)),
    style((parted, -28), tendrils, (side_swept, 1), (flowers, ROSE, LEFT)),
    style(swept, tendrils, wisps),
    style((parted, 0, 8), over_shoulder, (circlet, PEARL, CINNABAR)),
    style(parted, (side_locks, "cheek"), FULL),
    style(parted, (plaits, CINNABAR, BOTH, 16), AIRY),
    style(parted, (bound, JADE), BLUNT),
    style((parted, 16), (side_locks, "long", BOTH, 7), (curtains, 16, 190)),
    style(parted, tendrils, TUFT, (flowers, PEARL, BOTH)),
    style((parted, 28), (over_shoulder, RIGHT), veiled),
    style((swept, 8), (side_locks, "long", BOTH, 0, 0.6), (clasps, GOLD, CINNABAR)),
    style((parted, -18, 5), (plaits, GOLD, RIGHT, 22), (curtains, -18, 205, 17), (tendrils, LEFT)),
    style(parted, (side_locks, "flick"), SHORT),
    style(parted, stepped, (curtains, 0, 178, 12), (circlet, GOLD, JADE)),
    style((parted, 28), (side_locks, "chin", BOTH, 4), (side_swept, -1), (butterfly, AZURE)),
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
    for index, paint in atlas.figure.choose(MEN, WOMEN, BOY, GIRL):
        paint(atlas.sprite(f"fhair{index}"))
