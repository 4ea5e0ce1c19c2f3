"""Curves and shapes. A point is a complex number; a line or a shape is a dense list of points."""

import bisect
import cmath
import math

BOTH, LEFT, RIGHT = (1, -1), (-1,), (1,)  # sides, as `sided` takes them
STEPS = 8  # points per span of a spline


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(low, high, x):
    t = min(1, max(0, (x - low) / (high - low)))
    return t * t * (3 - 2 * t)


def heading(degrees):
    """A step of length one: 0 degrees is to the right, 90 is down."""
    return cmath.rect(1, math.radians(degrees))


def unit(v):
    return v / abs(v) if abs(v) > 1e-9 else 0j


def bezier_point(a, b, c, d, t):
    s = 1 - t
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d


def bezier(a, b, c, d, steps=24):
    return [bezier_point(a, b, c, d, i / steps) for i in range(steps + 1)]


def spline(*knots):
    """A smooth line through the knots."""
    knots = [complex(k) for k in knots]
    ways = [unit(b - a) for a, b in zip(knots, knots[1:])]
    inner = [unit(a + b) for a, b in zip(ways, ways[1:])]
    if not inner:
        return [lerp(*knots, i / STEPS) for i in range(STEPS + 1)]
    tangents = [unit(3 * ways[0] - inner[0]), *inner, unit(3 * ways[-1] - inner[-1])]
    line = [knots[0]]
    for a, b, leave, arrive in zip(knots, knots[1:], tangents, tangents[1:]):
        reach = abs(b - a) * 0.345
        line += bezier(a, a + leave * reach, b - arrive * reach, b, STEPS)[1:]
    return line


def curve(text):
    """A spline written as "x,y x,y ...". A knot that ends in "!" is a sharp corner."""
    line, run = [], []
    words = text.split()
    for count, word in enumerate(words, 1):
        run.append(complex(*map(float, word.rstrip("!").split(","))))
        if len(run) > 1 and (word.endswith("!") or count == len(words)):
            line += spline(*run)[1 if line else 0 :]
            run = run[-1:]
    return line


def distances(line):
    """How far along the line each of its points lies."""
    marks = [0]
    for a, b in zip(line, line[1:]):
        marks.append(marks[-1] + abs(b - a))
    return marks


def length(line):
    return distances(line)[-1]


def part(line, start=0, end=1, steps=32):
    """Evenly spaced points between two fractions of a line's length."""
    marks = distances(line)
    points = []
    for step in range(steps + 1):
        goal = min(1, max(0, lerp(start, end, step / steps))) * marks[-1]
        i = min(len(line) - 1, max(1, bisect.bisect_left(marks, goal)))
        points.append(
            lerp(line[i - 1], line[i], (goal - marks[i - 1]) / (marks[i] - marks[i - 1] or 1))
        )
    return points


def at(line, t):
    return part(line, t, t, 1)[0]


def way_at(line, t):
    """The direction in which the line runs at a fraction of its length."""
    return unit(at(line, t + 0.02) - at(line, t - 0.02))


def blend(a, b, t):
    """The line that lies a fraction of the way from one line to another."""
    return [lerp(p, q, t) for p, q in zip(part(a), part(b))]


def between(a, b):
    """The shape bounded by two lines that run the same way."""
    return a + b[::-1]


def placed(line, origin=0j, scale=1):
    """Scales (a complex scale also turns) and then moves."""
    return [origin + p * scale for p in line]


def sided(line, side):
    """The line itself for side 1, its mirror image for side -1."""
    return [complex(p.real * side, p.imag) for p in line]


def symmetric(half):
    """A whole outline from its right half, which starts on the middle line."""
    return sided(half, -1)[:0:-1] + half


def arc(centre, rx, ry, start=0, end=360, tilt=0):
    steps = max(8, int(abs(end - start) / 10))
    rays = (heading(lerp(start, end, i / steps)) for i in range(steps + 1))
    return [centre + complex(r.real * rx, r.imag * ry) * heading(tilt) for r in rays]


def disc(centre, radius):
    return arc(centre, radius, radius)


def spiral(centre, radius, start, sweep):
    """Winds inward from the angle `start` through `sweep` degrees."""
    return [centre + radius * (1 - i / 48) * heading(start + sweep * i / 40) for i in range(41)]


def beside(line, distance):
    """A parallel line to the left of the way. `distance` may be a function of the fraction."""
    last = len(line) - 1
    away = distance if callable(distance) else lambda t: distance
    return [
        p - 1j * unit(line[min(i + 1, last)] - line[max(i - 1, 0)]) * away(i / last)
        for i, p in enumerate(line)
    ]


def swell(peak=0.5, start=0, end=0, fine=1):
    """A brush's pressure along a stroke: from `start` up to 1 at `peak` and down to `end`.

    With `fine` above 1 the tip is drawn out into a hair.
    """

    def pressure(t):
        if t < peak:
            return lerp(1, start, (1 - t / peak) ** 2)
        return lerp(end, 1, max(0, 1 - ((t - peak) / (1 - peak or 1)) ** 2) ** fine)

    return pressure


def stroke(spine, width, **pressure):
    """The shape of a tapered brush stroke."""
    spine, pressure = part(spine), swell(**pressure)
    return between(*(beside(spine, lambda t: side * width * pressure(t) / 2) for side in (1, -1)))


def waved(line, height, waves, phase=0):
    """The line with a wave that grows from its start."""
    return beside(
        part(line, steps=48),
        lambda t: height * smoothstep(0, 0.45, t) * math.sin((t * waves + phase) * math.tau),
    )


def _cross(a, b):
    return (a.conjugate() * b).imag


def _edges(shape):
    return zip(shape, shape[1:] + shape[:1])


def clipped(shape, window):
    """The part of a shape inside a convex window. SVG Tiny cannot clip, so we do."""
    winding = math.copysign(1, sum(_cross(a, b) for a, b in _edges(window)))
    for a, b in _edges(window):
        if abs(b - a) < 1e-6:
            continue
        kept = []
        for p, q in _edges(shape):
            depth_p, depth_q = (winding * _cross(b - a, r - a) for r in (p, q))
            if depth_p >= 0:
                kept.append(p)
            if depth_p * depth_q < 0:
                kept.append(lerp(p, q, depth_p / (depth_p - depth_q)))
        shape = kept
    return shape
