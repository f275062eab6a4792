#!/usr/bin/env python3
"""Draws level 8's pictures and lays out its package.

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

import courtyard  # noqa: E402
import hall  # noqa: E402
import inner  # noqa: E402
import screens  # noqa: E402
import storehouse  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 34  # the inventory bar's slots
SOUNDS = level_sounds("quor_slide", "quor_itemcollect", loop="quor8_soundBg")


def main():
    pkg = level_builder(HERE, ITEMS)
    # the courtyard makes the end view that the end screen stands over
    pkg.draw_parts((hall, courtyard, storehouse, inner, screens))
    write_level(pkg, 8, SLOTS, SOUNDS, rooms=3, zooms=range(1, 34), inner=5)


if __name__ == "__main__":
    main()
