#!/usr/bin/env python3
"""Draws level 2's pictures and lays out its package.

Writes package.yaml and pics/*.svg beside this file; one module draws each room with its things
and close-ups, as level 1's script does in one. Run it after any change and commit what it
writes; the tests check that what is committed is what it writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../../art"))
sys.path.insert(0, HERE)

from drawing import PackageBuilder  # noqa: E402

import boathouse  # noqa: E402
import cave  # noqa: E402
import front  # noqa: E402
import inner  # noqa: E402
import screens  # noqa: E402
import shore  # noqa: E402
import shrine  # noqa: E402
import vault  # noqa: E402
from items import ITEMS  # noqa: E402

SLOTS = 34  # the inventory bar's slots
# close-ups that nothing links to: a bare stretch of their room, magnified about a point of it
BARE = {"main1": {31: (420, 200)},
        "main2": {42: (200, 200), **{z: (120 + 80 * (z - 62), 300) for z in range(62, 68)}},
        "main3": {4: (200, 300), 15: (500, 300), 23: (300, 150), 25: (600, 400), 41: (150, 150)},
        "main4": {z: (100 + 60 * (z - 43), 120 + 30 * (z % 3)) for z in range(43, 52)},
        "main5": {21: (250, 150), 28: (450, 150), **{z: (100 + 60 * (z - 52), 400) for z in range(52, 61)}},
        "main6": {61: (560, 200)}}


def bare_views(pkg):
    for room, views in BARE.items():
        for z, P in views.items():
            pkg.closeup(f"zoom{z}", room, [], about=(P, 0.4), want=1.0)


def emit(pkg):
    layers = [dict(l, **{"from": "game", "to": "iner6"}) for l in pkg.hud(count=SLOTS)]
    order = ["add", "start", "inst", "game"] + [f"main{i}" for i in range(1, 7)] + [f"zoom{i}" for i in range(1, 68)] + \
            [f"iner{i}" for i in range(1, 7)] + ["cong"]
    head = {"package": "quorvel2", "root": "gameMc",
            "sounds": ["quor_arrowsnd", "quor_click", "quor_itemcollect", "quor_dooropen", "quorvel2"]}
    pkg.write(head, order, layers, "# Level 2's package. Written by draw.py: change that, not this.\n")


def main():
    # the tests draw into a folder of their own, to compare with what is committed
    pkg = PackageBuilder(HERE, ITEMS, out_dir=sys.argv[1] if len(sys.argv) > 1 else None)
    pkg.back_arrow()
    for room in (shore, front, boathouse, cave, shrine, vault, inner, screens):
        room.draw(pkg)
    bare_views(pkg)
    emit(pkg)


if __name__ == "__main__":
    main()
