"""Ears, and the horns, antlers and plumes that stand in their place."""

from canvas import downward, mix
from geometry import BOTH, at, beside, curve, heading, part, placed, sided, spline, stroke, way_at
from locks import lock, rim
from ornaments import bead, leaf, pendant
from palette import CINNABAR, DEEP, GOLD, HAIR, HAIR_DEEP, HAIR_LIGHT, HAIR_LINE, HAIR_SHADE, JADE
from palette import LINE, PEARL, SHADE, SKIN

FUR = downward((0, HAIR_DEEP), (45, HAIR), (110, HAIR))
INNER_EAR = downward((10, "#f0b9b8"), (100, "#b9707c"))


def _beside_head(s, text, side):
    """The head is turned, so the far ear is half hidden."""
    line = placed(curve(text), s.figure.eye_line * 1j + (0 if side == 1 else -1.5))
    return sided(line, side)


def human_pair(s):
    """Part of every head, so that those with horns have ears too."""
    for side in BOTH:
        ear = _beside_head(s, "64,2 72,-7 79,-2 77,13 70,26 64,31 58,27", side)
        s.fill(ear, mix(SKIN, SHADE, 0.35), edge=LINE)


def _folds(s):
    for side in BOTH:
        s.fill(_beside_head(s, "69.5,5 73,5 72.5,14 66.5,22! 68,13 69.5,5", side), DEEP, 0.6)
        s.brush(_beside_head(s, "70,1 74,-3 76.5,3 73.5,15", side), LINE, 1.1, 0.75)
        if not s.figure.male and not s.figure.child:
            lobe = _beside_head(s, "66,28 66,29", side)[0]
            pendant(s.over, lobe, 14, JADE)
            bead(s.over, lobe, 1.8, PEARL)


def _pointed(s):
    for side in BOTH:
        s.fill(
            _beside_head(s, "68,0 86,-9 110,-26! 95,-1 78,20 61,31! 66,15 68,0", side),
            SKIN,
            edge=LINE,
        )
        s.fill(_beside_head(s, "71,7 86,-3 101,-16! 87,3 68,22! 71,7", side), SHADE)
        s.brush(_beside_head(s, "71,6 86,-4 101,-17", side), LINE, 1.2, 0.8)


def _branches(plate, side, branches, paint, edge, light):
    """Tines that grow together: all outlines first, so that none crosses a fork."""
    spines = [(sided(curve(text), side), width) for text, width in branches]
    for colour, margin in (edge, 2), (paint, 0):
        for spine, width in spines:
            plate.brush(
                spine, colour, width + margin, peak=0.08, start=0.85, end=0.18 + margin * 0.05
            )
    for spine, width in spines:
        plate.brush(part(placed(spine, -width * 0.16), 0.1, 0.92), light, width * 0.25, 0.6)
    return spines[0]


def _dragon_horns(s):
    horn = ("40,100 50,72 72,46 82,8", 15), ("52,70 46,48 50,28", 8), ("68,52 90,46 104,30", 8)
    for side in BOTH:
        paint = downward((8, "#eafcff"), (55, "#6cc6dc"), (100, "#2c6fa4"))
        spine, width = _branches(s, side, horn, paint, "#1d4568", "#ffffff")
        for t in 0.06, 0.13, 0.2:
            across = way_at(spine, t) * 1j * width * 0.46
            s.brush(
                spline(at(spine, t) - across, at(spine, t) + 2j, at(spine, t) + across), GOLD, 1.8
            )


def _plume(s, spine, width, paint, edge, quill):
    s.fill(stroke(spine, width, peak=0.6, start=0.15), paint, edge=edge, weight=0.8)
    s.brush(part(spine, 0, 0.92), quill, 1.2, 0.9)
    for t in 0.4, 0.55, 0.7:
        for turn in 32, -32:
            s.line(
                [at(spine, t), at(spine, t) + way_at(spine, t) * heading(turn) * width * 0.62],
                edge,
                0.5,
                0.45,
            )


def _phoenix_plumes(s):
    fire = downward((30, "#ffd66b"), (90, "#f0602f"), (170, "#b81f35"))
    for side in BOTH:
        for text in (
            "74,160 96,110 100,66 116,32",
            "74,162 106,122 122,86 142,70",
            "74,166 106,146 136,122",
            "74,170 98,168 122,160",
        ):
            spine = sided(curve(text), side)
            _plume(s, spine, 16, fire, "#701726", GOLD)
            s.fill(leaf(at(spine, 0.66), way_at(spine, 0.72) * 12, 5.5), "#ffe9a0")
        bead(s, 77 * side + 165j, 5, GOLD)


def _crane_tufts(s):
    for side in BOTH:
        for text in (
            "72,180 94,140 112,98",
            "72,184 102,154 128,128",
            "72,188 100,174 128,162",
            "72,192 92,192 114,192",
        ):
            spine = sided(curve(text), side)
            _plume(s, spine, 16, HAIR_LIGHT, HAIR_LINE, HAIR_SHADE)
            s.brush(part(spine, 0.72, 1), HAIR_LINE, 12, peak=0.35)
        for way in -55, -25, 5:
            s.over.fill(
                sided(leaf(70 + 190j, 25 * heading(way), 9), side),
                PEARL,
                edge="#8d8a98",
                weight=0.6,
            )
        bead(s.over, 73 * side + 188j, 3.6, CINNABAR)


def _antlers(s):
    antler = (
        ("38,92 48,62 72,36 78,2", 10),
        ("46,68 32,50 30,32", 7),
        ("60,48 52,28 54,12", 6.5),
        ("68,42 92,32 104,14", 6.5),
    )
    for side in BOTH:
        _branches(
            s.over, side, antler, downward((0, "#f3e6cc"), (92, "#96704c")), "#4a3224", "#fff8e8"
        )
        s.fill(
            sided(curve("70,152 92,130 126,126! 112,154 92,166 72,168"), side), HAIR, edge=HAIR_LINE
        )
        s.over.fill(sided(curve("78,158 96,140 117,133! 104,152 78,162"), side), "#ecc9bd", 0.9)


# A furred ear is its outline, the hollow inside, and where the fluff in the hollow starts.
FURRED = {
    4: ("22,76 44,40 80,10! 90,56 78,112", "40,78 54,50 76,26! 81,60 73,98", 56 + 90j),
    5: ("34,74 43,52 64,45 83,58 86,84 76,108", "49,75 54,61 65,58 75,66 76,80 70,91", 61 + 84j),
    8: (
        "20,72 20,36 38,8 66,-1! 69,24 58,56 46,84",
        "30,70 32,36 43,17 60,6! 58,26 50,54 41,76",
        35 + 76j,
    ),
}


def _furred(atlas, index):
    ear, hollow = atlas.sprite(f"ear{index}"), atlas.sprite(f"ear{index}_1")
    outline, inside, root = FURRED[index]
    for side in BOTH:
        edge = sided(curve(outline), side)
        ear.fill(edge, FUR)
        ear.brush(edge, HAIR_LINE, 1.6, start=0.3, end=0.3)
        rim(ear, part(beside(edge, -2 * side), 0.1, 0.45))
        rim(ear, part(beside(edge, -2 * side), 0.55, 0.9))
        for text in "70,140 79,190 72,240", "64,140 70,190 60,240":  # fur hides the human ear
            lock(ear, sided(curve(text), side), 13)
        hollow.fill(sided(curve(inside), side), INNER_EAR)
        for way, reach in (-105, 20), (-20, 18), (-80, 27), (-40, 24), (-60, 30):
            size = 1 if index == 4 else 0.62
            hollow.fill(
                sided(leaf(root, reach * size * heading(way - 14 * (index == 8)), 8 * size), side),
                "#fbf3ec",
            )


def draw(atlas):
    painters = {
        0: _folds,
        1: _pointed,
        2: _dragon_horns,
        3: _phoenix_plumes,
        6: _antlers,
        7: _crane_tufts,
    }
    for index, paint in painters.items():
        paint(atlas.sprite(f"ear{index}"))
    for index in FURRED:
        _furred(atlas, index)
