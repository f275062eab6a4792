#!/usr/bin/env python3
"""Draws level 11's pictures and lays out its package.

Writes package.yaml and pics/*.svg beside this file; one module draws each room with its things
and close-ups. Run it after any change and commit what it writes; the tests check that what is
committed is what it writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../../art"))
sys.path.insert(0, HERE)

from drawing.level import level_builder, level_sounds, write_level  # noqa: E402

import inner  # noqa: E402
import main1  # noqa: E402
import main2  # noqa: E402
import main3  # noqa: E402
import screens  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 34  # the inventory bar's slots
# the loop is the name the level's sound panel plays
SOUNDS = level_sounds("quor_slide", "quor_itemcollect", loop="quor11_soundBg")


def main():
    pkg = level_builder(HERE, ITEMS)
    pkg.draw_parts((main1, main2, main3, inner, screens))
    write_level(pkg, 11, SLOTS, SOUNDS, rooms=3, zooms=range(1, 39), inner=4)


if __name__ == "__main__":
    main()
