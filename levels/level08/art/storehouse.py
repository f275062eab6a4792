"""The storehouse: room main3, its things standing where storehouse_layout puts them, their
links, and its close-ups, with the sword cabinet's season panel (zoom29) inside it. The things'
clips are drawn in storehouse_things, the cabinet and its panel in storehouse_cabinet, the screen
in storehouse_screen, the backdrop in storehouse_room."""
from drawing.framing import at_zoom, link, magnify

import hall_look as look
import plain

import storehouse_cabinet as cabinet
import storehouse_layout as L
import storehouse_room
import storehouse_screen as screen
import storehouse_things

# How large each close-up shows its thing (against its close-up size), and how far it may
# magnify the room to do so.
FRAMING = {"obj1": (1.6, 5), "obj5": (3.2, 4), "obj11": (2.4, 7), "obj21": (2.4, 8), "obj28": (2.4, 8), "puz24": (.95, 4), "puz11": (1.0, 4),
           "puz27": (1.15, 5),
           "obj15": (2.2, 5)}
SCREEN_SCALE = .22


def draw(pkg):
    L.check_links()
    screen.check()
    pkg.backdrop("main3", storehouse_room.backdrop(), "the storehouse: white plaster and black timbers, shelves of lacquer "
                 "chests, the heavy door ajar on the steps up, a paper lantern on its hook")
    storehouse_things.draw(pkg)
    cabinet.draw(pkg)
    room(pkg)
    closeups(pkg)
    screen_closeup(pkg)
    panel_closeup(pkg)


def screen_place():
    s0, s1, foot = L.SCREEN
    w, h = screen.SIZE
    return ((s0 + s1) / 2, foot - (h / 2 + 18) * SCREEN_SCALE), SCREEN_SCALE


def room(pkg):
    things = [{"is": "bg_main3"}]
    (x, y), s = screen_place()
    things.append({"svg": screen.small(pkg), "at": [x, y], "scale": s, "input": False})
    for name, t in L.THINGS.items():
        c = {"name": name, "is": t.clip, "at": list(t.at), "scale": t.scale, "passes": False, "input": False}
        if name in L.ROTATE:
            c["rotate"] = L.ROTATE[name]
        things.append(c)
    things.append(basket_front(pkg))
    links = [link(label, box) for label, box in L.all_links().items()]
    pkg.scenes["main3"] = {"things": things + links}


def basket_front(pkg, o=(0, 0), m=1.0):
    """The basket's near wall over the button in it, in the room or drawn as sharp as a close-up
    magnifies it."""
    x, y = L.BASKET
    box = tuple(round(v * m, 1) for v in (x - 36, y - 18, 72, 36))
    svg = look.picture(pkg, f"st-basket-front-{m:.2f}", box, f'<g transform="scale({m:g})">{storehouse_room.basket_front(x, y)}</g>',
                       "the near wall of the basket")
    return {"svg": svg, "at": [round(o[0], 1), round(o[1], 1)], "input": False}


# close-ups that magnify the backdrop so far that what they show of it is drawn again, sharp
SHARP = {"obj11": ("stShelvesSharp13", storehouse_room.shelf_wall), "obj21": ("stShelvesSharp22", storehouse_room.shelf_wall),
         "obj28": ("stFloorSharp28", storehouse_room.floor_near), "puz11": ("stFloorSharp11", storehouse_room.floor_near),
         "puz27": ("stFloorSharp27", storehouse_room.floor_near), "obj1": ("stFloorSharp1", storehouse_room.floor_near)}


def stills(pkg, skip_basket=False):
    """What the room shows over its backdrop besides its things (the screen, the basket's near
    wall), as placements in room units, for a close-up that magnifies them with the room."""
    (x, y), s = screen_place()
    out = [{"svg": screen.small(pkg), "at": [x, y], "scale": s, "input": False}]
    if not skip_basket:
        out.append(basket_front(pkg))
    return out


def closeups(pkg):
    for name, t in L.THINGS.items():
        want, mmax = FRAMING.get(name, (1.0, 5))
        under = ()
        if name in SHARP:
            o, m = magnify(t.at, t.scale, want=want, mmax=mmax)
            clip, drawn = SHARP[name]
            under = [plain.sharp(pkg, clip, o, m, drawn(), f"the storehouse round {t.closeup}'s thing, sharp")]
        under = list(under) + stills(pkg, skip_basket=name == "obj28")
        o, m = pkg.closeup(t.closeup, "main3", [(name, t.clip, t.at, t.scale)], want=want, mmax=mmax, under=under)
        if name in L.ROTATE:
            next(c for c in pkg.scenes[t.closeup]["things"] if c.get("name") == name)["rotate"] = L.ROTATE[name]
        if name == "obj28":
            pkg.scenes[t.closeup]["things"].insert(-1, basket_front(pkg, o, m))


def screen_closeup(pkg):
    """zoom18: the screen drawn large over the room magnified about it, where its things can be counted."""
    P, s = screen_place()
    o, m = pkg.closeup("zoom18", "main3", [], about=(P, s), want=1.0, mmax=5)
    big = screen.large(pkg)
    pkg.scenes["zoom18"]["things"].insert(1, {"svg": big, "at": at_zoom(o, m, P), "scale": round(m * s, 3), "input": False})


def panel_closeup(pkg):
    """zoom29: the open cabinet magnified about its season panel, the panel at its close-up size."""
    t = L.THINGS["puz24"]
    px, py = cabinet.PANEL_AT
    at = (t.at[0] + px * t.scale, t.at[1] + py * t.scale)
    s = t.scale * cabinet.PANEL_SCALE
    pkg.closeup("zoom29", "main3", [("puz29", "puz29", at, s)], under=cabinet.open_parts(pkg, t.at, t.scale), mmax=8)
