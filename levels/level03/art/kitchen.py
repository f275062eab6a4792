"""The farm kitchen (main3): its backdrop, its things standing where kitchen_layout puts them,
their links, and the close-ups of the things drawn here. The puzzles' own close-ups (the puzzle
box, the hen, the tile panel and the front door) are kitchen_puzzles'."""
from drawing.framing import link, magnify

import kitchen_boxes
import kitchen_layout as L
import kitchen_puzzles
import kitchen_room
import kitchen_things

# How large each close-up shows its thing (against its close-up size), and how far it may
# magnify the room to do so: the dial boxes stand small in the room, and their dials must
# still be 52 units across.
FRAMING = {"bell": (1.25, 5.5), "wheel": (1.05, 4.5), "barrel": (1.35, 4.5), "trapbox": (1.0, 4.6), "locker": (.95, 4.8),
           "hammer": (1.9, 5), "symbol2": (1.6, 6), "stone": (1.15, 4.5), "colorbox": (1.15, 6),
           "vegbox": (1.3, 4.5), "slidebox": (1.1, 4.5)}
MINE = list(FRAMING)
PUZZLES = ("puzzlebox", "box", "swappuzzle", "coinbox")
# where each thing stands, as (room point, room scale)
PLACES = {name: (t.at, t.scale) for name, t in L.THINGS.items()}


def draw(pkg):
    pkg.backdrop("main3", kitchen_room.backdrop(), "the farm kitchen: clay-pink daub and dark oak, red quarry tiles, the "
                "hearth's fire warm in the middle, noon blue at the window and the back door")
    kitchen_things.press(pkg)
    kitchen_things.spice_cupboard(pkg)
    kitchen_things.barrel(pkg)
    kitchen_things.hearthstone(pkg)
    kitchen_things.bell(pkg)
    kitchen_things.hanging(pkg, "hammer", 9, 32, front=kitchen_room.hook_rod())
    kitchen_things.loose(pkg, "symbol2", 25, shadow_at=(0, 46), scale=.9)
    kitchen_boxes.dials(pkg)
    kitchen_boxes.colour_box(pkg)
    kitchen_boxes.trap_box(pkg)
    kitchen_boxes.veg_tray(pkg)
    kitchen_boxes.table_drawer(pkg)
    # the slate alone, for a close-up to lay sharp over its magnified backdrop
    slate = pkg.svg("kt-harvest-slate", (L.SLATE[0] - 2, L.SLATE[1] - 2, L.SLATE[2] - L.SLATE[0] + 10, L.SLATE[3] - L.SLATE[1] + 10),
                    kitchen_room.with_fills(kitchen_room.harvest_slate()), "the harvest slate")
    pkg.clips["harvestSlate"] = {"svg": slate, "input": False}
    sharp_copies(pkg)
    room(pkg)
    closeups(pkg)


# What a close-up lays over its magnified backdrop where the backdrop magnified would blur what
# the player looks at: the herbs by the spice cupboard, the hammer's hook, and a stretch of the
# floor at the barrel's scale under it. Each is drawn at the close-up's magnification, so that it
# is baked as sharp as the close-up shows it.
def sharp_copies(pkg):
    """The parts of the backdrop drawn again alone for a close-up to lay over it: name, the thing
    whose close-up shows it, its box in room units, its body in room units, and a note."""
    x, n, kind = kitchen_room.HERBS[0]
    hx, hy = L.THINGS["hammer"].at
    for name, thing, box, body, note in (
            ("herbs0", "locker", (x - 26, kitchen_room.CEIL_Y, 56, 72),
             f"<defs>{kitchen_room.CAST_SHADOW}</defs>" + kitchen_room.herb_bunch(x, n, kind, 7), f"a bunch of {kind} hung to dry"),
            ("hammerHook", "hammer", (hx - 10, hy - 16, 20, 12), kitchen_room.hammer_hook(), "the hammer's iron hook"),
            ("barrelFloor", "barrel", kitchen_room.BARREL_FLOOR, kitchen_room.with_fills(kitchen_room.barrel_floor()),
             "quarry tiles round the barrel's foot")):
        t = L.THINGS[thing]
        want, mmax = FRAMING[thing]
        _, m = magnify(t.at, t.scale, want=want, mmax=mmax)
        big = tuple(round(v * m, 1) for v in box)
        svg = pkg.svg(f"kt-{name}", big, f'<g transform="scale({m:g})">{body}</g>', note)
        pkg.clips[name] = {"svg": svg, "input": False}
        UNDER[thing] = [{"is": name, "at": (0, 0), "scale": round(1 / m, 5)}]


UNDER = {}


def room(pkg):
    """main3: the backdrop, a still copy of every thing (the links to the close-ups lie over them:
    the room takes taps on its links and its back door only), and the links."""
    things = [{"is": "bg_main3"}]
    for name, t in L.THINGS.items():
        # a copy only shows: one piece to the pointer, and no input under the links; the tile
        # panel's copy is one that shows the start layout, which no code lays out in the room
        copy = kitchen_puzzles.ROOM_COPY.get(name, name)
        things.append({"name": name, "is": copy, "at": list(t.at), "scale": t.scale, "passes": False, "input": False})
    for name, t in L.THINGS.items():
        things.append(link(L.LINKS[name], t.link))
    things.append(link("main2", L.BACK_DOOR_LINK))
    pkg.scenes["main3"] = {"things": things}


def closeups(pkg):
    for name in MINE:
        t = L.THINGS[name]
        want, mmax = FRAMING[name]
        pkg.closeup(L.LINKS[name], "main3", [(name, name, t.at, t.scale)], want=want, mmax=mmax, under=UNDER.get(name, ()))
