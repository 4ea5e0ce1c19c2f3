"""Turns dense lists of points into short SVG path data by fitting cubic curves to them."""

import cmath

from geometry import bezier_point, distances, lerp, part

GRID = 5  # file units per drawing unit, so that every coordinate is a small whole number
TOLERANCE = 0.16  # drawing units
CORNER = 0.6  # radians


def _runs(line):
    """Splits a line at its corners."""
    points = [
        p for p, before in zip(line, [None] + line) if before is None or abs(p - before) > 0.02
    ]
    start = 0
    for i in range(1, len(points) - 1):
        if abs(cmath.phase((points[i + 1] - points[i]) / (points[i] - points[i - 1]))) > CORNER:
            yield points[start : i + 1]
            start = i
    if len(points) > 1:
        yield points[start:]


def _handles(points, times):
    """The two inner control points that fit best, by least squares."""
    first, last = points[0], points[-1]
    bb = bc = cc = pull_b = pull_c = 0
    for p, t in zip(points, times):
        s = 1 - t
        b, c = 3 * s * s * t, 3 * s * t * t
        rest = p - s**3 * first - t**3 * last
        bb, bc, cc = bb + b * b, bc + b * c, cc + c * c
        pull_b, pull_c = pull_b + b * rest, pull_c + c * rest
    determinant = bb * cc - bc * bc
    return (pull_b * cc - pull_c * bc) / determinant, (pull_c * bb - pull_b * bc) / determinant


def _nearer(cubic, point, t):
    """One Newton step towards the time at which the curve is nearest to the point."""
    here = bezier_point(*cubic, t)
    speed = (bezier_point(*cubic, t + 1e-4) - here) / 1e-4
    return min(1, max(0, t + ((point - here) / speed).real)) if abs(speed) > 1e-6 else t


def _segments(run):
    """Straight pieces (one point) and cubic pieces (three) that follow a smooth run."""
    first, last = run[0], run[-1]
    points = part(run, steps=12)
    if all(abs(p - lerp(first, last, i / 12)) < TOLERANCE for i, p in enumerate(points)):
        return [(last,)]
    times = [i / 12 for i in range(13)]
    for _ in range(4):
        cubic = (first, *_handles(points, times), last)
        times = [_nearer(cubic, p, t) for p, t in zip(points, times)]
        error = max(abs(bezier_point(*cubic, t) - p) for p, t in zip(points, times))
        if error < TOLERANCE or len(run) < 4:
            return [cubic[1:]]
    marks = distances(run)
    middle = min(range(1, len(run) - 1), key=lambda i: abs(marks[i] - marks[-1] / 2))
    return _segments(run[: middle + 1]) + _segments(run[middle:])


def snapped(point):
    return complex(round(point.real * GRID), round(point.imag * GRID))


def _numbers(points):
    return " ".join(f"{int(p.real)} {int(p.imag)}" for p in points).replace(" -", "-")


def path_data(line, closed):
    pen = snapped(line[0])
    data, previous = "M" + _numbers([pen]), None
    for run in _runs(line):
        for segment in _segments(run):
            points = [snapped(p) for p in segment]
            command, numbers = "l" if len(points) == 1 else "c", _numbers(p - pen for p in points)
            data += (command if command != previous else "" if numbers[0] == "-" else " ") + numbers
            pen, previous = points[-1], command
    return data + "z" * closed
