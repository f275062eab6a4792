#!/usr/bin/env python3
"""Draws level 4's pictures and lays out its package.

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

import cistern  # noqa: E402
import crypt  # noqa: E402
import ending  # noqa: E402
import gallery  # noqa: E402
import inner  # noqa: E402
import puzzles  # noqa: E402
import screens  # noqa: E402
import stars  # noqa: E402
import vestibule  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 47  # the inventory bar's slots
SOUNDS = level_sounds("quor_drawer", "quor_itemcollect", loop="quor4_soundBg")
# the close-ups: there is no zoom23
ZOOMS = [i for i in range(1, 43) if i != 23]


def main():
    pkg = level_builder(HERE, ITEMS)
    # the rooms place the puzzles' clips, and the end screen stands over zoom42's last frame
    pkg.draw_parts((puzzles, gallery, vestibule, cistern, stars, crypt, inner, ending, screens))
    write_level(pkg, 4, SLOTS, SOUNDS, rooms=5, zooms=ZOOMS, inner=3)


if __name__ == "__main__":
    main()
