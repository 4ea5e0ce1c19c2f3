"""Marks on the brow: a wanderer's, which unfolds with each realm, and those of two sects."""

from canvas import glow
from geometry import BOTH, arc, curve, disc, heading, placed, sided, symmetric
from ornaments import leaf
from palette import GOLD

BROW = 150j
RED = "#d22c44"
DROP = symmetric(curve("0,5 3,1.5 0,-7"))

# Per realm: the size of the middle petal, and the pairs beside it as (lean in degrees, length).
REALMS = [
    (0.6, ()),
    (1, ()),
    (1, ((55, 8),)),
    (1.1, ((42, 11),)),
    (1.1, ((38, 11), (80, 9))),
    (1.2, ((36, 12), (74, 12))),
    (1.3, ((32, 13), (66, 13), (102, 10))),
    (1.4, ((30, 14), (62, 15), (96, 14))),
    (1.5, ((28, 15), (58, 17), (90, 17))),
]


def _realm_mark(s, realm):
    size, pairs = REALMS[realm]
    gilt = GOLD if realm >= 7 else None
    if realm == 8:
        s.fill(disc(BROW, 24), glow(BROW, 24, "#fff0b0", 0.8))
    for turn, reach in pairs:
        for side in BOTH:
            way = heading(turn - 90)
            s.fill(sided(leaf(BROW + 5j + way * 3, way * reach, 3.4), side), RED, 0.9, gilt, 0.5)
    s.fill(placed(DROP, BROW - 2j * size, size), RED, edge=gilt, weight=0.5)
    for i in range(realm // 3 + (realm == 5)):
        s.fill(disc(BROW + (9 + 3.6 * i) * 1j, 1.4 - 0.3 * i), gilt or RED)


def _demonic_mark(s):
    blood = "#9c1230"
    s.fill(disc(BROW, 18), glow(BROW, 18, "#e0204a", 0.3))
    s.brush(curve("0,162 -1,150 1.5,140 0,128"), blood, 4.6)
    for side in BOTH:
        s.brush(sided(curve("2,156 8,149 7,141 12,133"), side), blood, 2.8)
        s.brush(sided(curve("4,161 13,156 17,146"), side), blood, 2.2)


def _talisman_mark(s):
    ink = "#c8372a"
    s.line(arc(BROW - 11j, 2.4, 2.4), ink, 1.1)
    for text in "-6,141 6,141", "-4.5,145 4.5,145", "0,139 0,148! -4,151! 4,153! 0,156! 0,162":
        s.line(curve(text), ink, 1.2)


def draw(atlas):
    if atlas.figure.child:
        return
    for realm in range(len(REALMS)):
        _realm_mark(atlas.sprite(f"tattoo1{realm}"), realm)
    _demonic_mark(atlas.sprite("tattoo0"))
    _talisman_mark(atlas.sprite("tattoo5"))
