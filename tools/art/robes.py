"""Robes: layers that cross on the chest or hang open, and the patterns and finery on them."""

import ornaments
from canvas import downward, mix, over, style
from figures import Mount
from geometry import BOTH, arc, at, beside, between, blend, curve, disc, heading, lerp, part
from geometry import placed, sided, spiral, spline, stroke, symmetric, way_at
from ornaments import bead, blossom, cloud, darker, inlay, leaf, lighter, star
from palette import AZURE, CINNABAR, GOLD, INK, JADE, PEARL, ROSE, SILVER

HEM = 404j  # below the sheet

# The tinted silks.
PALE, SILK, RICH, DARK = "#dcc0b0", "#b47c63", "#96523f", "#5a3229"


def _shoulder(figure, bulk):
    """The outline from the side of the neck to the lower edge."""
    n, w = figure.neck, figure.shoulder + bulk
    top = (322 if figure.male else 332) - bulk
    return spline(
        n + 3 + 294j,
        n + 28 + (top - 12) * 1j,
        w * 0.7 + (top + 12) * 1j,
        w * 0.9 + (top + 33) * 1j,
        w + HEM,
    )


def _across(figure, x, y):
    """A place on the chest; x is a fraction of the shoulder's width."""
    return complex(x * figure.shoulder, y)


def _panel(plate, edge, side, colour, bulk):
    """One half of a garment: all that lies between its front edge and the shoulder."""
    figure = plate.sprite.figure
    shoulder = [p for p in _shoulder(figure, bulk) if p.real > edge[0].real + 3]
    shape = sided(edge[::-1] + shoulder, side)
    plate.brush(sided(edge, side), INK, 7, 0.16, start=0.3, end=1)
    plate.fill(
        shape,
        downward((300, lighter(colour, 0.14)), (400, darker(colour, 0.14))),
        edge=darker(colour, 0.62),
        weight=1.1,
    )
    plate.brush(sided(beside(part(shoulder, 0.1, 0.85), -3.5), side), "#ffffff", 3.4, 0.25)
    for fold in ((0.8, 352), (0.73, 378), (0.73, 404)), ((0.6, 336), (0.56, 370), (0.44, 404)):
        crease = sided(spline(*(_across(figure, *knot) for knot in fold)), side)
        plate.brush(placed(crease, 3), darker(colour, 0.5), 8, 0.25, peak=0.8, end=0.7)
        plate.brush(crease, darker(colour, 0.6), 1.2, 0.6, peak=0.7, end=0.5)


def _collar(plate, edge, side, colour, width, piping, pattern):
    inner = part(edge)
    outer = beside(inner, lambda t: width * min(1, 0.55 + 2.2 * t))
    outer = [inner[0] + width * (0.45 + 0.3j)] + outer[3:]
    inner, outer = sided(inner, side), sided(outer, side)
    plate.brush(outer, INK, 5, 0.16, end=1)
    plate.fill(
        between(inner, outer),
        downward((285, darker(colour, 0.16)), (335, lighter(colour, 0.1)), (400, colour)),
        edge=darker(colour, 0.6),
    )
    if piping:
        for share in 0.12, 0.88:
            plate.line(blend(inner, outer, share), piping, 1)
    if pattern:
        for i, centre in enumerate(part(blend(inner, outer, 0.5), 0.18, 0.95, 7)):
            pattern(plate, centre, width * 0.27, piping, i)


def crossed(plate, colour, collar, opening=7, width=15, piping=None, pattern=None, bulk=2):
    """A robe whose left front is wrapped over its right."""
    n, o = plate.sprite.figure.neck, opening
    edge = spline(
        complex(n + 1 + o * 0.6, 286 + o * 0.6),
        complex(n - 3 + o * 0.62, 310 + o * 0.6),
        complex(2, 339 + o * 1.35),
        complex(-48 + o * 1.3, 404),
    )
    for side in -1, 1:
        _panel(plate, edge, side, colour, bulk)
        _collar(plate, edge, side, collar, width, piping, pattern)


def coat(plate, colour, collar, width=16, piping=None, pattern=None, apart=18):
    """An outer robe that hangs open."""
    x = plate.sprite.figure.neck + apart
    edge = spline(complex(x - 4, 290 + apart * 0.6), x + 3 + 334j, x - 1 + 368j, x - 10 + HEM)
    for side in BOTH:
        _panel(plate, edge, side, colour, 5)
        _collar(plate, edge, side, collar, width, piping, pattern)


def inner_robe(plate):
    """Worn under everything."""
    crossed(plate, "#dfe8f2", "#f8f6f2", opening=0, width=13, bulk=-2)


def spirit_robe(plate):
    """All that the sword soul wears. On a mortal of the same build, any robe covers it."""
    crossed(
        plate, "#dfe8f2", "#5d7fae", opening=9, width=19, piping=PEARL, pattern=scrolls, bulk=-1
    )
    clouds(plate, "#7f9fcb")


# Patterns along a collar.


def scrolls(plate, centre, size, colour, i):
    plate.line(spiral(centre, size, 180 * i, 500), colour, 0.9)


def lozenges(plate, centre, size, colour, i):
    plate.fill(star(centre, size * (1.2 if i % 2 else 0.7)), colour)


def florets(plate, centre, size, colour, i):
    for petal in range(4):
        plate.fill(leaf(centre, size * 1.1 * heading(90 * petal + 45 * i), size * 0.7), colour)


def script(plate, centre, size, colour, i):
    signs = (
        "-1,-1 1,-1! 0,-1! 0,1! -.8,.4",
        "-1,0 1,0! .4,-1! -.5,1! 1,1",
        "-.8,-1 -.8,1! .8,1! .8,-.4! 0,-.4! 0,.4",
    )
    plate.line(placed(curve(signs[i % 3]), centre, size), colour, 1.1)


# Embroidery on the shoulders.


def _shoulders(plate):
    for side in BOTH:
        for x, y, size in (0.6, 352, 1), (0.78, 378, 0.85), (0.54, 381, 0.7):
            yield _across(plate.sprite.figure, x * side, y + 3 * side), size, side


def clouds(plate, colour):
    for centre, size, side in _shoulders(plate):
        cloud(plate, centre, size * 1.45, colour, side=side)


def blossoms(plate, colour):
    for centre, size, side in _shoulders(plate):
        blossom(plate, centre, size * 8.5, colour, centre.real)
        plate.fill(leaf(centre + 11 * side + 9j, 6 * heading(60), 3.6), colour, 0.85)


def bamboo(plate, colour):
    for centre, size, side in _shoulders(plate):
        for way in 35, 75, 120:
            plate.fill(leaf(centre - 8j, 25 * size * heading(way + 12 * side), 4.6), colour, 0.75)


def constellations(plate, colour):
    for side in BOTH:
        knots = (0.5, 340), (0.64, 352), (0.54, 370), (0.72, 380), (0.82, 370)
        stars = [_across(plate.sprite.figure, x * side, y + 4 * side) for x, y in knots]
        plate.line(stars, colour, 0.6, 0.7)
        for i, centre in enumerate(stars):
            plate.fill(star(centre, 6 - 2 * (i % 2)), colour)


# Finery.


def necklace(plate, metal, stone):
    n = plate.sprite.figure.neck + 9
    plate.line(symmetric(spline(356j, n * 0.72 + 340j, n + 308j)), metal, 2.2)
    for x in -7, 0, 7:
        ornaments.pendant(plate, x + 364j, 14 - abs(x) * 0.6, stone)
    inlay(plate, placed(symmetric(curve("0,-8 6,-5! 13,-3 11,5 5,6! 0,10")), 359j), metal)
    bead(plate, 359j, 3.6, stone)


def fur(plate):
    chance, n = plate.sprite.chance, plate.sprite.figure.neck
    for side in BOTH:
        spine = sided(spline(n + 20 + 300j, n + 44 + 330j, n + 30 + 366j, n + 8 + HEM), side)
        plate.brush(spine, "#d9d4d8", 36, start=0.5, end=0.9)
        for t in range(24, -1, -1):
            for turn in 48, -48, 8:
                way = (
                    way_at(spine, t / 25)
                    * heading(turn + chance.uniform(-16, 16))
                    * chance.uniform(19, 28)
                )
                plate.fill(
                    leaf(at(spine, t / 25), way, 9),
                    mix("#d5d0d8", "#fffdf8", chance.random() if turn != 8 else 1),
                )


def cape(plate, colour, piping):
    """A collar of cloud-shaped lappets over the shoulders."""
    n = plate.sprite.figure.neck
    for side in BOTH:
        for way, reach in (33, 92), (56, 78), (84, 70):
            lappet = symmetric(curve("0,1! .07,.92 .2,.86 .21,.73! .28,.62 .22,.48! .19,.28 .08,0"))
            root, turn = n + 6 + 309j, heading(way - 90) * reach
            inlay(plate, sided(placed(lappet, root, turn), side), colour)
            plate.line(sided(placed(lappet, root + turn * 0.12j, turn * 0.8), side), piping, 1)
            blossom(plate.sprite.over, sided([root + turn * 0.62j], side)[0], 5.5, PEARL)


def pauldrons(plate, colour, piping):
    figure = plate.sprite.figure
    for side in BOTH:
        for x, y in (0.86, 372), (0.75, 352), (0.61, 336):
            centre = _across(figure, x, y + (0 if figure.male else 9))
            scale = placed(
                curve("-30,-9 0,-15 34,-6! 22,13 -4,17 -30,-9"),
                centre,
                heading(lerp(18, 52, (y - 336) / 36)) * figure.shoulder / 165,
            )
            inlay(plate, sided(scale, side), colour)
            plate.line(sided([lerp(centre, p, 0.8) for p in scale], side), piping, 1)
            bead(plate, sided([centre], side)[0], 2.4, piping)


def shawl(plate, colour):
    """A length of gauze over both shoulders."""
    for side in BOTH:
        spine = sided(
            spline(
                *(
                    _across(plate.sprite.figure, *knot)
                    for knot in ((0.62, 340), (0.7, 370), (0.6, 404))
                )
            ),
            side,
        )
        plate.fill(stroke(spine, 26, start=0.2, end=1), colour, 0.5, lighter(colour), 0.8)
        plate.brush(spine, "#ffffff", 3, 0.4)


def clasp(plate, metal, colour):
    x = plate.sprite.figure.neck + 22
    plate.line(spline(-x + 356j, 370j, x + 356j), metal, 1.6)
    for side in BOTH:
        ornaments.tassel(plate, x * side + 356j, 38, colour)
        bead(plate, x * side + 356j, 5.5, metal)


# The six sects, in colours of their own.


def forge(s):
    crossed(s, "#8e2f26", "#2f2a2e", piping="#e39a4a", pattern=lozenges, width=18)
    pauldrons(s, "#7a5a3c", GOLD)


def healers(s):
    crossed(s, "#eef0df", "#9cc7a0")
    coat(s, "#5fa283", "#e9efd8", piping="#3f7a60", pattern=florets)
    bamboo(s, "#e4f4d8")


def stargazers(s):
    crossed(s, "#8f86c8", "#e4e2f6")
    coat(s, "#35377c", "#20214c", piping=GOLD, pattern=lozenges)
    constellations(s, "#f5e2a4")


def swords(s):
    root = _across(s.figure, -0.58, 345)
    hilt = spline(root, root - 40 - 112j)
    ornaments.tassel(s, hilt[-1] - 5, 70, AZURE)
    inlay(s, stroke(hilt, 11, start=1.2, end=0.9), "#38507a")
    inlay(s, stroke(part(hilt, 0, 0.4), 18, start=1, end=1), "#b9c8d8")
    for centre in part(hilt, 0.55, 0.9, 5):
        s.line([centre - 4.5 + 3.5j, centre + 4.5 - 3.5j], SILVER, 1)
    inlay(
        s,
        stroke(
            placed(curve("-22,-5 0,2 22,-5"), at(hilt, 0.42), heading(-20)), 12, start=0.3, end=0.3
        ),
        SILVER,
    )
    bead(s, at(hilt, 0.41), 3.4, AZURE)
    bead(s, hilt[-1], 7, SILVER)
    crossed(s, "#f1f4f8", "#4f86bd", piping=SILVER, pattern=scrolls, width=18)
    clouds(s, "#6c9fd0")


def talismans(s):
    crossed(s, "#f0e6cc", "#30303c")
    coat(s, "#d9a83f", "#f5e6ae", width=20, piping="#b52f26", pattern=script)
    for side in BOTH:
        centre = _across(s.figure, 0.68 * side, 366)
        s.fill(disc(centre, 13), PEARL, edge=INK)
        s.fill(
            arc(centre, 13, 13, -90, 90)
            + arc(centre + 6.5j, 6.5, 6.5, 90, 270)
            + arc(centre - 6.5j, 6.5, 6.5, 90, -90),
            "#30303c",
        )
        s.fill(disc(centre - 6.5j, 2), "#30303c")
        s.fill(disc(centre + 6.5j, 2), PEARL)


def monks(s):
    figure = s.figure
    crossed(s, "#dc9c48", "#c47f34")
    edge = spline(figure.neck + 26 + 307j, figure.neck + 8 + 350j, -30 + HEM)
    _panel(s, edge, 1, "#ae3428", 5)
    seams = edge, spline(
        *(
            _across(figure, *knot)
            for knot in ((0.84, 346 if figure.male else 356), (0.76, 380), (0.64, 404))
        )
    )
    for share in 0.34, 0.67, 1:
        s.line(blend(*seams, share), GOLD, 1.3)
    for t in 0.3, 0.62:
        s.line([at(seam, t) for seam in seams], GOLD, 1.3)
    _collar(s, edge, 1, GOLD, 6, None, None)
    string = symmetric(spline(380j, figure.neck + 4 + 358j, figure.neck + 17 + 304j))
    for centre in part(string, steps=18):
        bead(s, centre, 5.8, "#6b3f2a")
    bead(s, 381j, 7.4, JADE)


SECTS = {1: forge, 2: healers, 3: stargazers, 4: swords, 5: talismans, 6: monks}


MEN = [
    style((crossed, SILK, DARK, 7, 17, PALE), (bamboo, PALE)),
    style((crossed, PALE, RICH), (coat, RICH, DARK, 18, SILK, scrolls)),
    style(
        (crossed, DARK, SILK),
        (coat, SILK, PALE, 18, RICH, lozenges),
        over((clouds, GOLD), (clasp, GOLD, CINNABAR)),
    ),
    style(
        (crossed, DARK, RICH, 7, 16, PALE, scrolls),
        (coat, RICH, DARK),
        over(fur, (clasp, SILVER, AZURE)),
    ),
]
WOMEN = [
    style((crossed, SILK, PALE, 7, 14, RICH), over((blossoms, PEARL))),
    style(
        (crossed, PALE, SILK), (coat, SILK, RICH, 14, PALE, florets), over((necklace, SILVER, JADE))
    ),
    style((crossed, PALE, RICH, 7, 10), (cape, SILK, PALE)),
    style(
        (crossed, "#f6e6dc", "#e58f8f", 7, 11),
        (coat, "#f3d5cc", "#b93c4c", 14, GOLD, florets),
        over((blossoms, ROSE), (necklace, GOLD, JADE)),
    ),
    style((crossed, RICH, DARK, 7, 16, PALE, scrolls), over((clouds, GOLD))),
    style((crossed, SILK, PALE), (coat, RICH, DARK), over(fur)),
    style((crossed, PALE, SILK, 7, 16, PALE, florets), (bamboo, RICH), over((shawl, PEARL))),
    style((crossed, DARK, RICH, 7, 14, PALE, lozenges), over((pauldrons, SILVER, AZURE))),
    style(
        (crossed, SILK, PALE, 7, 10),
        (coat, DARK, RICH, 17, PALE, scrolls),
        over((clouds, SILVER), (clasp, GOLD, CINNABAR)),
    ),
]
BOY = style((crossed, SILK, DARK, 6, 13, PALE), over((necklace, SILVER, AZURE)))
GIRL = style(
    (crossed, SILK, PALE, 6, 13, RICH), over((blossoms, PEARL), (necklace, GOLD, CINNABAR))
)


def draw(atlas):
    outfits = dict(atlas.figure.choose(MEN, WOMEN, BOY, GIRL))
    if not atlas.figure.child:
        outfits |= {f"1{sect}": dress for sect, dress in SECTS.items()}
    for name, dress in outfits.items():
        dress(atlas.sprite(f"cloth{name}", Mount.TORSO))
