#!/usr/bin/env python3
"""Draws level 3's pictures and lays out its package.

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

import garden  # noqa: E402
import inner  # noqa: E402
import intro  # noqa: E402
import kitchen  # noqa: E402
import kitchen_puzzles  # noqa: E402
import screens  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 37  # the inventory bar's slots
SOUNDS = level_sounds("quor_itemcollect", "quor_slide", loop="quor3_soundBg")


def main():
    pkg = level_builder(HERE, ITEMS)
    # the kitchen places the puzzles' clips, so they are made first
    for part in (garden, kitchen_puzzles, kitchen, inner, intro, screens):
        part.draw(pkg)
    write_level(pkg, 3, SLOTS, SOUNDS, rooms=3, zooms=range(1, 33), inner=4)


if __name__ == "__main__":
    main()
