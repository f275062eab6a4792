#!/usr/bin/env python3
"""Draws level 9's pictures and lays out its package.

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

import court  # noqa: E402
import hall  # noqa: E402
import inner  # noqa: E402
import sanctum  # noqa: E402
import screens  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 34  # the inventory bar's slots
# the loop is the name the level's sound panel plays
SOUNDS = level_sounds("quor_slide", "quor_itemcollect", loop="quor_9soundBg")


def passing_views(pkg):
    """zoom40 and zoom41 pass on to zoom7 at once: each is zoom7's backdrop and the back arrow."""
    for label in ("zoom40", "zoom41"):
        pkg.scenes[label] = {"things": [dict(pkg.scenes["zoom7"]["things"][0]),
                                        {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}


def unreached(pkg):
    """zoom19's back target is a room the level does not draw; nothing leads to it."""
    pkg.closeup("zoom19", "main1", [], about=((360, 280), .5), mmax=2)


def main():
    pkg = level_builder(HERE, ITEMS)
    # the sanctum makes the end view that the end screen stands over
    pkg.draw_parts((hall, court, sanctum, inner, screens))
    passing_views(pkg)
    unreached(pkg)
    write_level(pkg, 9, SLOTS, SOUNDS, rooms=3, zooms=range(1, 42), inner=5)


if __name__ == "__main__":
    main()
