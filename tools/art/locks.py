"""How hair is painted: masses, the combing on them, single locks, coils and braids."""

from canvas import downward, mix
from geometry import arc, at, beside, between, blend, heading, length, lerp, part, placed, spline
from geometry import stroke, swell, way_at
from palette import HAIR, HAIR_DEEP, HAIR_LIGHT, HAIR_LINE, HAIR_SHADE

# One gradient for all the hair in front and one for all behind, so that roots melt into each other.
HAIR_SHINE = mix(HAIR, HAIR_LIGHT, 0.55)
CROWN = (0, HAIR), (62, HAIR_SHADE), (84, HAIR), (103, HAIR_SHINE), (128, HAIR)
FRONT = downward(*CROWN, (200, HAIR_SHADE), (290, HAIR), (400, HAIR_SHADE))
BEHIND = downward(
    (0, HAIR), (130, HAIR_SHADE), (230, HAIR_DEEP), (310, HAIR_SHADE), (400, HAIR_DEEP)
)

SHEEN = "#e8f0ff"  # untinted, so that black hair still shines
CAST = "#8a4048"  # the shadow of hair on skin
# Where hair catches the light: the height, how far a gleam strays from it, and its half length.
LIGHT_BANDS = (102, 2, 11), (275, 34, 24)


def gleam(s, spine, t, width, reach=13):
    """A sliver of light along a strand."""
    total = length(spine)
    t += s.chance.uniform(-4, 4) / total
    half = reach * s.chance.uniform(0.6, 1.25) / total
    s.brush(part(spine, t - half * 1.5, t + half * 1.5), HAIR_LIGHT, width, 0.75)
    s.over.brush(part(spine, t - half, t + half), SHEEN, width * 0.6, 0.24)


def shine(s, spine, width):
    """Gleams wherever a strand passes through a band of light."""
    points = part(spine)
    for height, scatter, reach in LIGHT_BANDS:
        band = height + s.chance.uniform(-scatter, scatter)
        for i in range(3, len(points) - 4):
            if (points[i].imag - band) * (points[i + 1].imag - band) <= 0:
                gleam(s, spine, (i + 0.5) / (len(points) - 1), width * min(1, 15 / reach), reach)
                break


def rim(s, edge):
    """A thread of light just inside an outline, which lifts dark hair off a dark panel."""
    s.over.brush(edge, SHEEN, 1.7, 0.34)


def stray(s, spine):
    s.brush(spine, HAIR, 1.2, 0.9)
    s.over.brush(spine, SHEEN, 0.7, 0.12)


def mass(s, shape, paint=FRONT):
    s.fill(shape, paint, edge=HAIR_LINE, weight=1)


def comb(s, a, b, strands, gleam_at=None):
    """The partings, shadows and lights of smooth hair that flows between two guide lines."""
    room = abs(at(a, 0.5) - at(b, 0.5)) / strands
    for i in range(strands):
        u = (i + s.chance.uniform(0.25, 0.6)) / strands
        strand = blend(a, b, u)
        start, end = s.chance.uniform(0, 0.12), s.chance.uniform(0.75, 1)
        if i % 2:
            s.brush(part(strand, start, end), HAIR_DEEP, room * 0.95, 0.4, peak=0.7)
        s.brush(part(strand, start, end), HAIR_LINE, 0.9, 0.55, peak=s.chance.uniform(0.2, 0.8))
        lit = blend(a, b, u + 0.42 / strands)
        if gleam_at:
            gleam(s, lit, gleam_at, min(3.4, room * 0.6), 8)
        else:
            shine(s, lit, min(3.6, room * 0.6))


def lock(s, spine, width, paint=FRONT, peak=0.42, start=0.3, end=0, casts=False):
    """One lock. Its outline fades towards the root, where it joins the rest of the hair."""
    spine = part(spine)
    shape = {"peak": peak, "end": end, "fine": 1 if end else 1.45}
    if casts:
        s.under.brush(placed(spine, 1.2 + 3.5j), CAST, width + 1.5, 0.16, start=start, **shape)
    pressure = swell(start=start, **shape)
    s.brush(
        spine, HAIR_LINE, width + min(1.5, width * 0.3), 0.75, start=max(0, start - 0.25), **shape
    )
    s.brush(part(spine, 0, 0.985), paint, width, start=start, **shape)
    if width < 5:
        return

    def strand(share):
        return beside(spine, lambda t: share * width * pressure(t))

    away = s.chance.choice((1, -1))
    s.brush(
        part(strand(0.26 * away), 0.2, 0.97),
        HAIR_DEEP,
        width * 0.32,
        0.4 if paint is FRONT else 0.65,
        peak=0.6,
    )
    if width > 9:
        s.brush(
            part(strand(0.04 * away), s.chance.uniform(0.1, 0.4), 0.93),
            HAIR_LINE,
            0.8,
            0.55,
            peak=0.7,
        )
        shine(s, strand(0.2 * away), width * 0.14)
    shine(s, strand(-0.18 * away), min(4, width * 0.26))


def tresses(s, a, b, count, width, paint=FRONT, ragged=0.14, **shape):
    """Loose locks of uneven length side by side, laid from one guide line to the other."""
    for i in range(count):
        spine = blend(a, b, i / (count - 1))
        lock(
            s,
            part(spine, 0, 1 - s.chance.uniform(0, ragged)),
            width * s.chance.uniform(0.85, 1.1),
            paint,
            **shape
        )


def roll(s, a, b, strands=5):
    """A smooth, bound body of hair between two guide lines."""
    mass(s, between(a, b))
    comb(s, a, b, strands, gleam_at=0.4)


def bun(s, centre, rx, ry, tilt=0):
    """A coil: a round of hair with a second turn wound across it."""

    def laid(line):
        return placed([complex(p.real * rx, p.imag * ry) for p in line], centre, heading(tilt))

    top = laid(arc(0j, 1, 1, 150, 390))
    roll(s, top, laid(spline(-0.87 + 0.5j, 1j, 0.87 + 0.5j)), 7)
    roll(
        s,
        laid(spline(-0.95 + 0.45j, -0.2 + 0.05j, 0.45 - 0.45j, 0.72 - 0.7j)),
        laid(spline(-0.6 + 0.9j, 0.45 + 0.85j, 1.04 + 0.1j, 0.72 - 0.7j)),
        4,
    )
    rim(s, laid(arc(0j, 0.94, 0.94, 170, 310)))


def loop(s, spine, width):
    """A rope of hair bent into a ring or a horn."""
    pressure = swell(0.5, 0.6, 0.6)
    a, b = (beside(part(spine), lambda t: side * width * pressure(t) / 2) for side in (1, -1))
    roll(s, a, b, 4)
    rim(s, part(blend(a, b, 0.08), 0.15, 0.7))


def braid(s, spine, width):
    """A plait that ends in a tuft. Returns the point where it is tied."""
    turns = round(length(spine) * 0.82 / width * 2)
    lock(s, part(spine, 0.78, 1), width * 0.8)
    for i in reversed(range(turns)):
        t, side = 0.8 * i / turns, 1 if i % 2 else -1
        way = way_at(spine, t) * width * lerp(1, 0.72, t)
        root = at(spine, t)
        plait = spline(
            root + way * (-0.5 + 0.14j * side),
            root + way * (0.25 + 0.26j * side),
            root + way * (1.15 - 0.1j * side),
        )
        s.fill(stroke(plait, abs(way) * 0.6), FRONT, edge=HAIR_DEEP, weight=0.8)
        s.brush(plait, HAIR_LIGHT, abs(way) * 0.2, 0.6)
        s.over.brush(part(plait, 0.4, 0.8), SHEEN, abs(way) * 0.13, 0.22)
    return at(spine, 0.82)
