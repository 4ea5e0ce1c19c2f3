"""The four sitters. They share one skull, so that any hair fits any of them."""

import math
from dataclasses import dataclass

from geometry import heading, smoothstep

TURN = -10  # how far the middle of the face moves sideways
TILT = -3.5  # degrees
NAPE = 285j  # the head tilts about this point
WAIST = 390j  # the figure is scaled about this point, which stands on the sheet's lower edge


@dataclass(frozen=True)
class Figure:
    atlas: int
    male: bool
    child: bool
    scale: float
    eye_line: float
    nose_tip: float
    mouth_line: float
    neck: float  # half its width
    shoulder: float  # half their width

    def posed(self, point, depth):
        x, y = point.real, point.imag
        roundness = math.cos(min(1, abs(x) / 112) * math.pi / 2) ** 2
        forward = smoothstep(20, 130, y) * (1 - smoothstep(280, 340, y))
        point += TURN * depth * roundness * forward
        point = NAPE + (point - NAPE) * heading(TILT * (1 - smoothstep(255, 350, y)))
        return (point - WAIST) * self.scale + WAIST + 4 + 10j


BOY = Figure(1, True, True, 0.92, eye_line=199, nose_tip=224, mouth_line=243, neck=21, shoulder=116)
GIRL = Figure(2, False, True, 0.92, eye_line=199, nose_tip=224, mouth_line=243, neck=20, shoulder=110)
MAN = Figure(3, True, False, 1, eye_line=184, nose_tip=224, mouth_line=247, neck=31, shoulder=172)
WOMAN = Figure(4, False, False, 1, eye_line=188, nose_tip=223, mouth_line=244, neck=23, shoulder=140)
