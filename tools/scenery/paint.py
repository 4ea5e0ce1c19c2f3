#!/usr/bin/env python3
"""Paints the two backgrounds, an ink-wash night of mountains and mist, and the program's icon."""

import math
import random
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "resources"
MIST, INK, MOON = "#6fa39f", "#040b0e", "#f1e9c6"


class Canvas:
    """An SVG Tiny picture: plain shapes and gradients with explicit geometry."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.gradients, self.shapes = [], []

    def _gradient(self, kind, geometry, stops):
        name = f"g{len(self.gradients)}"
        body = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity}"/>'
                       for at, color, opacity in stops)
        self.gradients.append(
            f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{body}</{kind}>')
        return f"url(#{name})"

    def downwards(self, top, bottom, *stops):
        return self._gradient("linearGradient", f'x1="0" y1="{top:.0f}" x2="0" y2="{bottom:.0f}"', stops)

    def glow(self, x, y, width, height, color, opacity):
        """A soft ellipse that fades to nothing at its rim."""
        stops = [(at, color, round(opacity * part, 3))
                 for at, part in ((0, 1), (0.3, 0.62), (0.65, 0.18), (1, 0))]
        fill = self._gradient("radialGradient", 'cx="0" cy="0" r="100"', stops)
        self.shapes.append(f'<circle r="100" fill="{fill}" transform="translate({x:.0f} {y:.0f}) '
                           f'scale({width / 100:.2f} {height / 100:.2f})"/>')

    def disc(self, x, y, radius, fill, opacity=1.0):
        self.shapes.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{fill}" '
                           f'fill-opacity="{opacity:.2f}"/>')

    def path(self, outline, fill, opacity=1.0):
        self.shapes.append(f'<path d="{outline}" fill="{fill}" fill-opacity="{opacity:.2f}"/>')

    def polygon(self, points, fill, opacity=1.0):
        self.path("M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z", fill, opacity)

    def stroke(self, points, widths, color, opacity=1.0):
        """A brush stroke along `points`, as wide at each as `widths(0..1)` says."""
        left, right = [], []
        for i, (x, y) in enumerate(points):
            (x0, y0), (x1, y1) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
            half = widths(i / (len(points) - 1)) / 2 / (math.hypot(x1 - x0, y1 - y0) or 1)
            left.append((x - (y1 - y0) * half, y + (x1 - x0) * half))
            right.append((x + (y1 - y0) * half, y - (x1 - x0) * half))
        self.polygon(left + right[::-1], color, opacity)

    def save(self, name):
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                 f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">',
                 "<defs>", *self.gradients, "</defs>", *self.shapes, "</svg>", ""]
        (OUT / name).write_text("\n".join(lines))


def roughness(chance):
    """A wandering line between about -1 and 1, with detail at every scale."""
    waves = [(0.02 * 1.9 ** n, chance.uniform(0, 7), 0.62 ** n) for n in range(6)]
    return lambda x: sum(size * math.sin(x * rate + shift) for rate, shift, size in waves) / 1.8


def sky(canvas, chance, moon_x, moon_y):
    whole = [(0, 0), (canvas.width, 0), (canvas.width, canvas.height), (0, canvas.height)]
    canvas.polygon(whole, canvas.downwards(0, canvas.height, (0, "#07131c", 1), (0.5, "#14333b", 1), (1, "#1b4043", 1)))
    for _ in range(110):
        y = canvas.height * 0.5 * chance.random() ** 1.5
        canvas.disc(chance.uniform(0, canvas.width), y, chance.uniform(0.4, 1.1), MOON, chance.uniform(0.12, 0.55))
    canvas.glow(moon_x, moon_y, 330, 330, "#a9cdbd", 0.24)
    canvas.glow(moon_x, moon_y, 95, 95, MOON, 0.4)
    canvas.disc(moon_x, moon_y, 42, canvas.downwards(moon_y - 42, moon_y + 42, (0, MOON, 0.92), (1, "#c3cdb0", 0.8)))
    for dx, dy, size in ((-12, -10, 20), (14, 6, 15), (-4, 20, 12)):
        canvas.glow(moon_x + dx, moon_y + dy, size, size * 0.8, "#7f9a8e", 0.4)
    for dx, dy, length in ((-50, 30, 190), (90, 52, 230), (-260, -20, 200)):
        canvas.glow(moon_x + dx, moon_y + dy, length, 11, "#35595d", 0.75)


def mountain(canvas, chance, x, foot, width, height, color):
    """One peak: ink at the summit, washing out into the mist at its foot. Returns the summit."""
    rough = roughness(chance)
    crags = [(0, 0.5, 1)] + [(side * chance.uniform(0.35, 0.65), chance.uniform(0.22, 0.36), chance.uniform(0.45, 0.78))
                             for side in (-1, 1)]

    def skyline(dx):
        at = dx / width
        shape = max(tall * math.exp(-abs((at - middle) / wide) ** 2.3) for middle, wide, tall in crags)
        return foot - height * shape + 7 * rough(dx * 2.2) * min(1, shape * 3)

    span = range(-int(width * 1.25), int(width * 1.25), 3)
    wash = canvas.downwards(foot - height, foot, (0, color, 1), (0.55, color, 0.92), (1, color, 0))
    canvas.polygon([(x + dx, skyline(dx)) for dx in span], wash)
    for _ in range(int(width / 4)):  # The folds of the rock, lit on the side of the moon.
        dx = chance.uniform(-0.7, 0.7) * width
        top = skyline(dx) + chance.uniform(3, height * 0.3)
        length = (foot - top) * chance.uniform(0.15, 0.4)
        fold = [(x + dx * (1 + 0.025 * i) + 2.5 * rough(dx * 9 + i * 14), top + length * i / 7) for i in range(8)]
        bold = chance.uniform(1, 3.4)
        canvas.stroke(fold, lambda t: bold * math.sin(math.pi * t), MIST if dx > 0 else INK, 0.07 if dx > 0 else 0.16)
    return x, skyline(0)


def mist(canvas, chance, y, opacity):
    for x in range(-60, canvas.width + 200, 210):
        canvas.glow(x + chance.uniform(-70, 70), y + chance.uniform(-22, 22), chance.uniform(240, 400),
                    chance.uniform(34, 66), MIST, opacity)


def pavilion(canvas, x, y, size):
    """A hermit's pavilion with its lamp still lit."""
    canvas.glow(x, y - 8 * size, 34 * size, 26 * size, "#f0b868", 0.42)
    canvas.shapes.append(f'<g transform="translate({x:.0f} {y:.0f}) scale({size})">')
    canvas.path("M-8-14h16v12h-16z", "#f2c57c", 0.75)
    canvas.path("M-15 6v-8h30v8zM-10-2v-13h2.2v13zM7.8-2v-13H10v13zM-.7-2v-13h1.4v13z"
                "M-22-19Q-17-13-10-14H10Q17-13 22-19Q9-17 1-28L0-33L-1-28Q-9-17-22-19z", "#071418")
    canvas.shapes.append("</g>")


def pine(canvas, chance, x, y, size):
    """A pine that leans out from a cliff."""
    trunk = [(x + size * (0.62 * t + 0.09 * math.sin(t * 8)), y - size * t ** 0.8) for t in (i / 24 for i in range(25))]
    canvas.stroke(trunk, lambda t: size * (0.075 - 0.062 * t), INK)
    for at, reach in ((10, 0.5), (13, -0.34), (17, 0.42), (20, -0.26), (24, 0.14)):
        (x0, y0) = trunk[at]
        bough = [(x0 + size * reach * i / 8, y0 + size * 0.022 * math.sin(i * 0.9 + at)) for i in range(9)]
        canvas.stroke(bough, lambda t: size * (0.022 - 0.016 * t), INK)
        for bx, by in bough[3:] * 2:
            bx, by = bx + chance.uniform(-0.05, 0.05) * size, by - chance.uniform(0, 0.045) * size
            fan = [(bx + size * r * 1.3 * math.cos(a), by - size * r * 0.75 * math.sin(a))
                   for a, r in ((math.pi * i / 20, 0.018 if i % 2 else 0.066) for i in range(21))]
            canvas.polygon(fan, "#061312", 0.92)


def crane(canvas, x, y, size):
    canvas.shapes.append(f'<g transform="translate({x:.0f} {y:.0f}) scale({size})">')
    canvas.path("M-17 3L-5 1Q-7-6-14-11Q-3-9 1-1Q5-8 3-14Q9-7 5 0L17-2L6 2Q0 5-5 2.5z", "#d8e2d2", 0.55)
    canvas.shapes.append("</g>")


def night(name, width, height, seed):
    chance = random.Random(seed)
    canvas = Canvas(width, height)
    moon_x, moon_y = width * 0.76, min(height * 0.19, 170)
    sky(canvas, chance, moon_x, moon_y)
    for dx, dy, size in ((-150, 70, 0.9), (-196, 96, 0.7), (-232, 84, 0.55)):
        crane(canvas, moon_x + dx, moon_y + dy, size)

    # From far to near: (foot, height and width of the peaks, colour).
    ranges = ((0.66, 0.30, 105, "#234850"), (0.78, 0.33, 120, "#183940"), (0.92, 0.34, 140, "#0f292f"))
    for foot, tall, wide, color in ranges:
        summits = []
        for x in range(int(chance.uniform(-40, 60)), width + wide, int(wide * 1.9)):
            valley = 0.6 + 0.8 * abs(x / width - 0.5)  # The middle stays open.
            peak = min(height, 1000) * tall * valley * chance.uniform(0.8, 1.35)
            summits.append(mountain(canvas, chance, x, height * foot, wide * chance.uniform(0.8, 1.2), peak, color))
        mist(canvas, chance, height * foot - 26, 0.17)
    pavilion(canvas, *min(summits, key=lambda summit: abs(summit[0] - width * 0.84)), 1.0)

    mountain(canvas, chance, width - 30, height + 190, 250, 330, "#07161a")
    _, cliff = mountain(canvas, chance, 20, height + 190, 250, 370, "#061215")
    pine(canvas, chance, 36, cliff + 16, 215)
    canvas.save(name)


def icon():
    """A jade ring with mountains and the moon seen through it."""
    canvas = Canvas(256, 256)
    canvas.path("M56 8H200Q248 8 248 56V200Q248 248 200 248H56Q8 248 8 200V56Q8 8 56 8z",
                canvas.downwards(8, 248, (0, "#14343c", 1), (1, "#07141a", 1)))
    canvas.disc(128, 128, 100, "#d9bd7c")
    canvas.disc(128, 128, 97, canvas.downwards(30, 226, (0, "#b5ebcf", 1), (0.5, "#5db896", 1), (1, "#2b7c69", 1)))
    for n in range(16):
        angle = math.pi * n / 8
        x, y = 128 + 82 * math.cos(angle), 128 + 82 * math.sin(angle)
        curl = [(x + 0.62 * i * math.cos(angle + i * 0.62), y + 0.62 * i * math.sin(angle + i * 0.62)) for i in range(14)]
        canvas.stroke(curl, lambda t: 3.4 - 2.4 * t, "#1c5d50", 0.6)
    canvas.disc(128, 128, 67, "#d9bd7c")
    canvas.disc(128, 128, 64, canvas.downwards(64, 192, (0, "#0b222c", 1), (1, "#2d6264", 1)))
    canvas.glow(152, 102, 34, 34, MOON, 0.45)
    canvas.disc(152, 102, 14, MOON)
    canvas.path("M68 150Q84 146 95 120Q106 92 117 118Q126 142 136 144Q146 122 156 134Q168 152 187 153"
                "C176 180 152 192 128 192C102 192 78 177 68 150z",
                canvas.downwards(104, 192, (0, "#9fdcc0", 1), (1, "#174a47", 1)))
    canvas.save("icon.svg")


if __name__ == "__main__":
    night("bg.svg", 1280, 720, seed=4)
    night("bg1.svg", 720, 1280, seed=9)
    icon()
