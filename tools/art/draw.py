#!/usr/bin/env python3
"""Draws the four portrait atlases into resources/body/. Judge the result with annals-faces."""

import sys
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True

import back_hair
import bodies
import ears
import eyes
import figures
import front_hair
import marks
import mouths
import robes
from canvas import Atlas

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "body"


def write_atlas(figure):
    atlas = Atlas(figure)
    for subject in bodies, ears, eyes, mouths, marks, robes, back_hair, front_hair:
        subject.draw(atlas)
    (FOLDER / f"c{figure.atlas}.svg").write_text(atlas.svg())


if __name__ == "__main__":
    FOLDER.mkdir(exist_ok=True)
    with Pool(4) as pool:
        pool.map(write_atlas, [figures.WOMAN, figures.MAN, figures.BOY, figures.GIRL])
