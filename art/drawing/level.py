"""What a level's draw script does around its own drawing: the builder it draws with, the sounds
its package names, and the package written with the kit's display as one placement, `hud`."""
import sys

from .package import PackageBuilder


def level_builder(home, items):
    """The builder of the level whose draw script lies in `home`, with the kit's back arrow. The
    tests draw into a folder of their own, the script's first argument, to compare with what is
    committed."""
    pkg = PackageBuilder(home, items, out_dir=sys.argv[1] if len(sys.argv) > 1 else None)
    pkg.back_arrow()
    return pkg


def level_sounds(*own, loop):
    """The arrow's and the click's sounds that every level plays, then the level's `own`, then its
    background `loop`."""
    return ["quor_arrowsnd", "quor_click", *own, loop]


def write_level(pkg, number, slots, sounds, rooms, zooms, inner):
    """Writes level `number`'s package: the screens, its `rooms` main views, the close-ups
    numbered in `zooms`, its `inner` views, then the end; the display with `slots` slots spans
    the game and every view after it, up to the last inner view."""
    # the level's settings name the placement `hud`
    layers = [{"name": "hud", "input": False, "children": pkg.hud(count=slots), "from": "game",
               "to": f"iner{inner}"}]
    order = ["add", "start", "inst", "game"] + [f"main{i}" for i in range(1, rooms + 1)] + \
        [f"zoom{i}" for i in zooms] + [f"iner{i}" for i in range(1, inner + 1)] + ["cong"]
    head = {"package": f"quorvel{number}", "root": "gameMc", "sounds": sounds}
    pkg.write(head, order, layers, f"# Level {number}'s package. Written by draw.py: change that, not this.\n")
