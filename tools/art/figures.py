"""The four sitters. They share one skull, so that any hair fits any of them."""

import math
from dataclasses import dataclass
from enum import Enum, auto

from geometry import heading, smoothstep

TURN = -8  # how far the middle of the face moves sideways
TILT = -4  # degrees
NAPE = 280j  # the head tilts about this point
WAIST = 390j  # the figure is scaled about this point, which stands on the sheet's lower edge


class Mount(Enum):
    """What a shape is fixed to, and so how it follows the pose."""

    FACE = auto()  # tilts and turns
    SKULL = auto()  # tilts only
    TORSO = auto()


@dataclass(frozen=True)
class Figure:
    atlas: int
    male: bool
    child: bool
    scale: float
    breadth: float  # of the head
    eye_line: float
    nose_tip: float
    mouth_line: float
    neck: float  # half its width
    shoulder: float  # half their width

    def choose(self, men, women, boy, girl):
        """The variants of a part that belong in this figure's atlas, with their numbers."""
        grown, young = (men, boy) if self.male else (women, girl)
        return enumerate([young] if self.child else grown)

    def posed(self, point, mount):
        x, y = point.real, point.imag
        if mount is Mount.FACE:
            roundness = math.cos(min(1, abs(x) / 104) ** 1.5 * math.pi / 2) ** 2
            point += TURN * roundness * smoothstep(20, 130, y) * (1 - smoothstep(280, 340, y))
        if mount is not Mount.TORSO:
            point = complex(point.real * self.breadth + 3, point.imag + (12 if self.child else 3))
            point = NAPE + (point - NAPE) * heading(TILT * (1 - smoothstep(255, 350, y)))
        return (point - WAIST) * self.scale + WAIST + 1 + 10j


BOY = Figure(
    1, True, True, 0.94, 1.02, eye_line=200, nose_tip=224, mouth_line=242, neck=24, shoulder=126
)
GIRL = Figure(
    2, False, True, 0.94, 1.02, eye_line=200, nose_tip=224, mouth_line=242, neck=23, shoulder=120
)
MAN = Figure(
    3, True, False, 1, 0.95, eye_line=187, nose_tip=223.5, mouth_line=245, neck=32, shoulder=182
)
WOMAN = Figure(
    4, False, False, 1, 0.98, eye_line=190, nose_tip=221, mouth_line=240, neck=24, shoulder=148
)
