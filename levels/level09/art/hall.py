"""The pillared hall: room main1 and its close-ups. Stand-ins: flat blocks where each thing will be
drawn, with every named clip at its frames, labels and stops."""
import palette
import plain
from items import of

C = palette.PLAIN
STONE_SHAPES = ("disc", "square", "triangle", "crescent", "lozenge")
TOKENS = ((1, 14, "turtle"), (2, 16, "elephant"), (3, 15, "paw"))
# the teak cabinet's tiles: the top row n1-n4 left to right, the bottom row in the order it stands
TOP_TILES = ("cobra", "rabbit", "bee", "deer")
BOTTOM_TILES = ((3, "lotus"), (1, "flute"), (4, "leaf"), (2, "moon"))
BUTTONS = ("horse", "elephant", "cow", "camel")
PLINTH = (520, 160)
WALL = (520, 330)
CHEST = (300, 240)
CABINET = (440, 300)
CISTERN = (380, 220)
PANEL = (420, 260)


def draw(pkg):
    for name, kind in (("puzz1", 1), ("puzz2", 2), ("puzz22", 14), ("puzz26", 18), ("puzz27", 19), ("puzz36", 23)):
        plain.loose(pkg, name, of(kind))
    plinth(pkg)
    wall(pkg)
    plain.opener(pkg, "puzz11", CHEST, C["bronze"], "the lamp chest", labels={"a1": 2}, stops=[1, 12],
                 prize=(("mc", of(10)),), parts=plain.dials(pkg, ("monkey", "parrot", "tiger"), y=40, frames=[1, 11]),
                 words="")
    cabinet(pkg)
    cistern(pkg)
    panel(pkg)

    room = plain.Room(pkg, "main1", 5, 4, C["stone"], "the pillared hall")
    room.door("main2", "the open side")
    room.door("dmain3", "steps down")
    room.thing("puzz1", "puzz1", (120, 120), "zoom1")
    room.thing("puzz2", "puzz2", (120, 120), "zoom2")
    room.thing("puzz6", "puzz6", PLINTH, "zoom6")
    room.thing("puzz7", "puzz7", WALL, "zoom7")
    room.view("zoom10", "frieze: 6 monkeys, 7 parrots, 3 tigers")
    room.thing("puzz11", "puzz11", CHEST, "zoom11")
    room.view("zoom12", "carving: cobra and flute")
    room.view("zoom14", "carving: bee on a lotus")
    room.thing("puzz16", "puzz16", CABINET, "zoom16")
    room.thing("puzz22", "puzz22", (120, 120), "zoom22", link_name="zoom21A")
    room.thing("puzz25", "puzz25", CISTERN, "zoom25")
    room.thing("puzz26", "puzz26", (120, 120), "zoom26")
    room.thing("puzz27", "puzz27", (120, 120), "zoom27")
    room.thing("puzz31", "puzz31", PANEL, "zoom31")
    room.thing("puzz36", "puzz36", (120, 120), "zoom36")
    room.draw()
    room.closeups()
    for label in ("zoom17", "zoom34"):
        room.bare(label)


def plinth(pkg):
    """One frame: the plinth of the five stones, a hollow for each in its shape."""
    parts = [plain.place(f"c{k}", plain.socket(pkg, of(k), f"stone {k}, the {shape}", take_back=True), ((k - 3) * 100, 0))
             for k, shape in enumerate(STONE_SHAPES, 1)]
    plain.thing(pkg, "puzz6", PLINTH, C["laterite"], "the plinth of the five stones", parts=parts, words="")


def wall(pkg):
    """12 frames: the panel's holes over its dials (f1, and f2 the same, a rest); "a1" on f3, the
    panel with its holes and dials sinks and fades; f12 the niche and the first palm leaf."""
    parts = [plain.mover(pkg, "wall-panel", 500, 300, C["stone"], [3, 11], (0, 0), (0, 160), "the panel of holes", fade=True)]
    for k, shape in enumerate(STONE_SHAPES, 1):
        x = (k - 3) * 96
        parts.append(plain.leaving(plain.place(f"h{k}", plain.socket(pkg, of(k), f"stone {k}, the {shape}", take_back=True),
                                               (x, -70)), [3, 11]))
        parts.append(plain.leaving(plain.place(f"n{k}", plain.dot_dial(pkg), (x, 60)), [3, 11]))
    parts.append(plain.reward("oc", of(6), (0, 0), 12, 1))
    plain.thing(pkg, "puzz7", WALL, C["dark"], "the niche behind the panel", frames=12, labels={"a1": 3},
                stops=[1, 2, 12], parts=parts, words="")


def tile(pkg, name, picture):
    """A tile of the teak cabinet: dark on frame 1, lit on frame 2; it takes a tap."""
    dark = (f'<rect x="-34" y="-34" width="68" height="68" rx="8" fill="{C["teak"]}" stroke="#2a1406" stroke-width="3"/>'
            + plain.sign(picture, 0, 0, 44, "#2a1406"))
    lit = (f'<rect x="-34" y="-34" width="68" height="68" rx="8" fill="{C["saffron"]}" stroke="#fff0b0" stroke-width="4"/>'
           + plain.sign(picture, 0, 0, 44, "#3a1a04"))
    return pkg.stepped(name, [dark, lit], (-36, -36, 72, 72), f"a cabinet tile: {picture}", hit=(72, 72))


def cabinet(pkg):
    """12 frames: eight tiles on f1 only; the doors, their tiles lit, swing open (f2-f11); f12 the
    open cabinet and the matchbox."""
    parts = []
    for k, picture in enumerate(TOP_TILES, 1):
        parts.append(plain.place(f"n{k}", tile(pkg, f"tile-{picture}", picture), ((k - 2.5) * 90, -60), frames=[1, 1]))
    for col, (k, picture) in enumerate(BOTTOM_TILES, 1):
        parts.append(plain.place(f"s{k}", tile(pkg, f"tile-{picture}", picture), ((col - 2.5) * 90, 60), frames=[1, 1]))
    parts.append(plain.mover(pkg, "cabinet-doors", 380, 240, C["saffron"], [2, 11], (0, 0), (0, -120), "the doors, every tile lit",
                             fade=True))
    parts.append(plain.reward("mc", of(11), (0, 0), 12))
    plain.thing(pkg, "puzz16", CABINET, C["teak"], "the teak cabinet", frames=12, parts=parts, words="")


def cistern(pkg):
    """12 frames: the lid's three token hollows (sockets s1-s3) until the lid slides off; f12 the jug."""
    parts = [plain.mover(pkg, "cistern-lid", 340, 120, C["stone"], [2, 11], (0, -20), (0, -160), "the cistern's lid", fade=True)]
    for k, kind, animal in TOKENS:
        parts.append(plain.leaving(plain.place(f"s{k}", plain.socket(pkg, of(kind), f"the {animal} token"), ((k - 2) * 104, -20)),
                                   [2, 11], drop=(0, -140)))
    parts.append(plain.reward("mc", of(17), (0, 30), 12))
    plain.thing(pkg, "puzz25", CISTERN, C["wet"], "the stone cistern", frames=12, parts=parts, words="")


def button(pkg, animal):
    body = (f'<circle r="34" fill="{C["stone"]}" stroke="#3a2a18" stroke-width="3"/>' + plain.sign(animal, 0, 0, 44, "#3a2a18"))
    path = pkg.svg(f"button-{animal}", (-36, -36, 72, 72), body, f"a procession button: {animal}")
    name = f"button_{animal}"
    pkg.clips[name] = {"svg": path, "hit": [-36, -36, 72, 72]}
    return name


def lamp(pkg):
    dark = f'<circle r="18" fill="#3a2a18" stroke="{C["bronze"]}" stroke-width="4"/>'
    lit = f'<circle r="18" fill="{C["saffron"]}" stroke="#fff0b0" stroke-width="4"/>'
    return pkg.stepped("procession-lamp", [dark, lit], (-22, -22, 44, 44), "a lamp of the procession panel")


def panel(pkg):
    """12 frames: four buttons and two lamps (f1-f11), leaving as the panel swings open; f12 the
    second palm leaf."""
    parts = [plain.mover(pkg, "procession-door", 400, 240, C["stone"], [2, 11], (0, 0), (-160, 0), "the panel", fade=True)]
    for k, animal in enumerate(BUTTONS, 1):
        parts.append(plain.leaving(plain.place(f"n{k}", button(pkg, animal), ((k - 2.5) * 90, 30)), [2, 11], drop=(-160, 0)))
    lp = lamp(pkg)
    parts.append(plain.leaving(plain.place("l1", lp, (0, -70)), [2, 11], drop=(-160, 0)))
    parts.append(plain.leaving(plain.place("l2", lp, (170, -70)), [2, 11], drop=(-160, 0)))
    parts.append(plain.reward("mc", of(22), (0, 0), 12))
    plain.thing(pkg, "puzz31", PANEL, C["dark"], "the procession panel", frames=12, parts=parts, words="")

