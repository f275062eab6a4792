#!/usr/bin/env python3
"""Draws level 10's pictures and lays out its package.

Writes package.yaml and pics/*.svg beside this file; one module draws each room with its things
and close-ups. Run it after any change and commit what it writes; the tests check that what is
committed is what it writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../../art"))
sys.path.insert(0, HERE)

from drawing import PackageBuilder  # noqa: E402

import boathouse  # noqa: E402
import hall  # noqa: E402
import inner  # noqa: E402
import screens  # noqa: E402
import yard  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 47  # the inventory bar's slots
# the loop is the name the level's sound panel plays
SOUNDS = ["quor_arrowsnd", "quor_click", "quor_slide", "quor_itemcollect", "quor10_soundBg"]
# zoom11 and zoom24 lead nowhere the level draws
ZOOMS = [f"zoom{i}" for i in range(1, 35) if i not in (11, 24)]


def emit(pkg):
    # the kit's display as one placement, `hud`, that the level's settings name
    layers = [{"name": "hud", "input": False, "children": pkg.hud(count=SLOTS), "from": "game", "to": "iner7"}]
    order = ["add", "start", "inst", "game"] + [f"main{i}" for i in range(1, 4)] + ZOOMS + \
            [f"iner{i}" for i in range(1, 8)] + ["cong"]
    head = {"package": "quorvel10", "root": "gameMc", "sounds": SOUNDS}
    pkg.write(head, order, layers, "# Level 10's package. Written by draw.py: change that, not this.\n")


def main():
    # the tests draw into a folder of their own, to compare with what is committed
    pkg = PackageBuilder(HERE, ITEMS, out_dir=sys.argv[1] if len(sys.argv) > 1 else None)
    pkg.back_arrow()
    pkg.draw_parts((hall, yard, boathouse, inner, screens))
    emit(pkg)


if __name__ == "__main__":
    main()
