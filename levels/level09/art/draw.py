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

from drawing import PackageBuilder  # noqa: E402

import court  # noqa: E402
import hall  # noqa: E402
import inner  # noqa: E402
import sanctum  # noqa: E402
import screens  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 34  # the inventory bar's slots
# the loop is the name the level's sound panel plays
SOUNDS = ["quor_arrowsnd", "quor_click", "quor_slide", "quor_itemcollect", "quor_9soundBg"]
ZOOMS = [f"zoom{i}" for i in range(1, 42)]


def passing_views(pkg):
    """zoom40 and zoom41 pass on to zoom7 at once: each is zoom7's backdrop and the back arrow."""
    for label in ("zoom40", "zoom41"):
        pkg.scenes[label] = {"things": [dict(pkg.scenes["zoom7"]["things"][0]),
                                        {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}


def unreached(pkg):
    """zoom19's back target is a room the level does not draw; nothing leads to it."""
    pkg.closeup("zoom19", "main1", [], about=((360, 280), .5), mmax=2)


def emit(pkg):
    # the kit's display as one placement, `hud`, that the level's settings name
    layers = [{"name": "hud", "input": False, "children": pkg.hud(count=SLOTS), "from": "game", "to": "iner5"}]
    order = ["add", "start", "inst", "game"] + [f"main{i}" for i in range(1, 4)] + ZOOMS + \
            [f"iner{i}" for i in range(1, 6)] + ["cong"]
    head = {"package": "quorvel9", "root": "gameMc", "sounds": SOUNDS}
    pkg.write(head, order, layers, "# Level 9's package. Written by draw.py: change that, not this.\n")


def main():
    # the tests draw into a folder of their own, to compare with what is committed
    pkg = PackageBuilder(HERE, ITEMS, out_dir=sys.argv[1] if len(sys.argv) > 1 else None)
    pkg.back_arrow()
    # the sanctum makes the end view that the end screen stands over
    pkg.draw_parts((hall, court, sanctum, inner, screens))
    passing_views(pkg)
    unreached(pkg)
    emit(pkg)


if __name__ == "__main__":
    main()
