"""Sprites and the atlas file that holds them.

Everything is drawn from the front, around x = 0, on a sheet 400 units square. The figure's pose
then turns and tilts the head, so that all parts move together and every combination fits.
"""

import random
from dataclasses import dataclass

from figures import Mount
from geometry import stroke
from paths import GRID, path_data, snapped

SHEET = 400


def mix(a, b, t):
    """The colour a fraction of the way between two "#rrggbb" colours."""
    channels = zip(bytes.fromhex(a[1:]), bytes.fromhex(b[1:]))
    return "#" + bytes(round(x + (y - x) * t) for x, y in channels).hex()


@dataclass(frozen=True)
class Gradient:
    """Runs from `start` to `end`, or outward from `start` if `radial`.

    A stop is (offset, colour) or (offset, colour, opacity).
    """

    start: complex
    end: complex
    stops: tuple
    radial: bool = False

    def svg(self, name):
        a, b = self.start, self.end
        if self.radial:
            tag, place = (
                "radialGradient",
                f'cx="{a.real:.0f}" cy="{a.imag:.0f}" r="{abs(b - a):.0f}"',
            )
        else:
            tag = "linearGradient"
            place = f'x1="{a.real:.0f}" y1="{a.imag:.0f}" x2="{b.real:.0f}" y2="{b.imag:.0f}"'
        stops = "".join(
            f'<stop offset="{offset:.3g}" stop-color="{colour}"'
            + "".join(f' stop-opacity="{value:.2g}"' for value in opacity)
            + "/>"
            for offset, colour, *opacity in self.stops
        )
        return f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {place}>{stops}</{tag}>'


def downward(*stops):
    """A gradient down the sheet; a stop's offset is given as its y."""
    top, bottom = stops[0][0], stops[-1][0]
    scaled = tuple(((y - top) / (bottom - top), *rest) for y, *rest in stops)
    return Gradient(top * 1j, bottom * 1j, scaled)


def glow(centre, radius, colour, opacity):
    stops = ((0, colour, opacity), (0.5, colour, opacity * 0.5), (1, colour, 0))
    return Gradient(centre, centre + radius, stops, radial=True)


class Plate:
    """One element of the atlas: shapes in the order in which they are painted."""

    def __init__(self, sprite):
        self.sprite = sprite
        self.paths = []

    def fill(self, shape, paint, opacity=1, edge=None, weight=0.9):
        style = f'fill="{self.sprite.paint(paint)}"'
        if opacity < 1:
            style += f' fill-opacity="{opacity:.2g}"'
        if edge:
            style += f' stroke="{edge}" stroke-width="{weight * GRID:.0f}"'
        self._add(shape, style, closed=True)

    def line(self, line, colour, weight=0.9, opacity=1):
        """A line of even weight."""
        style = f'fill="none" stroke="{colour}" stroke-width="{weight * GRID:.0f}"'
        if opacity < 1:
            style += f' stroke-opacity="{opacity:.2g}"'
        self._add(line, style, closed=False)

    def brush(self, spine, paint, width, opacity=1, **pressure):
        """A line that swells and tapers."""
        self.fill(stroke(spine, width, **pressure), paint, opacity)

    def _add(self, line, style, closed):
        if len(line) > 1:
            self.paths.append((style, path_data([self.sprite.posed(p) for p in line], closed)))

    def svg(self, name):
        shapes = "".join(f'<path {style} d="{data}"/>\n' for style, data in self.paths)
        return f'<g id="{name}">\n{shapes}</g>\n'


class Sprite(Plate):
    """The plate that the game tints, with plates `under` and `over` it that keep their colours."""

    def __init__(self, atlas, name, mount):
        super().__init__(self)
        self.atlas, self.name, self.figure = atlas, name, atlas.figure
        self.under, self.over = Plate(self), Plate(self)
        self.mount = mount  # of the shapes drawn from now on
        self.chance = random.Random(name)  # the same small irregularities on every run

    def posed(self, point):
        return self.figure.posed(point, self.mount) + SHEET / 2

    def paint(self, paint):
        if not isinstance(paint, Gradient):
            return paint
        start = self.posed(paint.start)
        end = start + (paint.end - paint.start) * self.figure.scale
        gradient = Gradient(snapped(start), snapped(end), paint.stops, paint.radial)
        names = self.atlas.gradients
        return f"url(#{names.setdefault(gradient, f'g{len(names)}')})"


def style(*steps):
    """A painter made of others. A step is a painter, or a tuple of one and its arguments."""

    def paint(plate):
        for step in steps:
            painter, *arguments = step if isinstance(step, tuple) else (step,)
            painter(plate, *arguments)

    return paint


def over(*steps):
    """A style that is painted over the sprite, where no tint reaches it."""
    return lambda sprite: style(*steps)(sprite.over)


class Atlas:
    def __init__(self, figure):
        self.figure = figure
        self.sprites = []
        self.gradients = {}

    def sprite(self, name, mount=Mount.FACE):
        self.sprites.append(Sprite(self, f"c{self.figure.atlas}_{name}", mount))
        return self.sprites[-1]

    def svg(self):
        size = SHEET * GRID
        text = (
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'viewBox="0 0 {size} {size}" stroke-linejoin="round" stroke-linecap="round">\n'
            "<!-- Written by tools/art/draw.py. -->\n<defs>\n"
        )
        text += "".join(gradient.svg(name) + "\n" for gradient, name in self.gradients.items())
        text += "</defs>\n"
        for sprite in self.sprites:
            for plate, suffix in (sprite.under, "-under"), (sprite, ""), (sprite.over, "-over"):
                if plate.paths:
                    text += plate.svg(sprite.name + suffix)
        return text + "</svg>\n"
