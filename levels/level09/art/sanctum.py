"""The sanctum: room main3 and its close-ups, and the end view zoom39. Stand-ins: flat blocks where
each thing will be drawn, with every named clip at its frames, labels and stops."""
from drawing.framing import link_on

import palette
import plain
from items import of

C = palette.PLAIN
ALTAR = (480, 300)
LOTUS = (200, 240)
STONE = (420, 300)
GIANT = (300, 400)
SPIDERS = ((1, 18, "pink"), (2, 19, "grey"), (3, 20, "red"), (4, 21, "orange"))
# the altar's stages: label, frame
STAGES = {"a1": 1, "a2": 6, "a3": 17, "a4": 23, "a5": 29, "a6": 35, "a7": 42}


def draw(pkg):
    for name, kind in (("puzz5", 5), ("puzz24", 16), ("puzz29", 21), ("puzz37", 25)):
        plain.loose(pkg, name, of(kind))
    altar(pkg)
    altar_in_room(pkg)
    giant(pkg)
    plain.opener(pkg, "puzz35", LOTUS, C["bronze"], "the bronze lotus", labels={"a1": 2}, prize=(("mc", of(23)),), words="")
    offering_stone(pkg)

    room = plain.Room(pkg, "main3", 4, 3, C["dark"], "the sanctum")
    room.door("main1", "steps up")
    room.thing("puzz5", "puzz5", (120, 120), "zoom5")
    room.view("zoom15", "carving: the deer with a leaf")
    room.thing("puzz24", "puzz24", (120, 120), "zoom24")
    room.thing("puzz29", "puzz29", (120, 120), "zoom29")
    room.thing("puzz33", "altar_room", ALTAR, "zoom33")
    room.thing("puzz35", "puzz35", LOTUS, "zoom35")
    room.thing("puzz37", "puzz37", (120, 120), "zoom37")
    room.thing("puzz38", "puzz38", STONE, "zoom38")
    room.still("gaint", "gaint", GIANT)
    room.draw()
    room.closeups(skip=("zoom33",))
    P, s = room.place("puzz33")
    pkg.closeup("zoom33", "main3", [("puzz33", "puzz33", P, s)], mmax=8)
    end_view(pkg)


def seated(pkg, kinds, y):
    """What the altar holds from a stage on, drawn still: the items of `kinds` in a row."""
    n = len(kinds)
    return [plain.reward(None, of(k), ((i - (n - 1) / 2) * 80, y), None, .6) for i, k in enumerate(kinds)]


def span(children, frames):
    return [dict(c, frames=frames) for c in children]


def altar(pkg):
    """42 frames, a stage label on each waiting frame (a stop there): the eggs, the spiders on the
    web, the fire bowl, the pot, the jug; then done."""
    last = STAGES["a7"]
    a = STAGES
    parts = [plain.place("egg-hollows", plain.socket(pkg, of(8), "an egg"), (-50, -80), frames=[1, a["a3"] - 1])]
    parts[0].pop("name")
    parts.append(dict(plain.reward(None, of(8), (-50, -80), None, .62), frames=[a["a2"], last]))
    parts.append(dict(plain.reward(None, of(9), (50, -80), None, .62), frames=[a["a3"] - 6, last],
                      keys={a["a3"] - 6: {"at": [50, -110], "alpha": .4}, a["a3"] - 2: {"at": [50, -80], "alpha": 1}}))
    parts.append(dict(plain.reward(None, of(8), (50, -80), None, .62), frames=[1, a["a2"] - 1], alpha=.25))
    for k, kind, colour in SPIDERS:
        parts.append(plain.place(f"i{k}", plain.socket(pkg, of(kind), f"the {colour} spider"), ((k - 2.5) * 90, 10),
                                 frames=[a["a3"], a["a4"] - 1]))
    parts += span(seated(pkg, (18, 19, 20, 21), 10), [a["a4"], last])
    parts.append(dict(plain.reward(None, of(28), (-120, 100), None, .7), frames=[a["a4"] + 1, last],
                      keys={a["a4"] + 1: {"alpha": .3}, a["a5"] - 1: {"alpha": 1}}))
    parts.append(dict(plain.reward(None, of(13), (0, 100), None, .7), frames=[a["a5"] + 1, last],
                      keys={a["a5"] + 1: {"alpha": .3}, a["a6"] - 1: {"alpha": 1}}))
    parts.append(dict(plain.reward(None, of(17), (120, 100), None, .7), frames=[a["a6"] + 1, last],
                      keys={a["a6"] + 1: {"alpha": .3}, last - 1: {"alpha": 1}}))
    plain.thing(pkg, "puzz33", ALTAR, C["laterite"], "the giant's altar", frames=last, labels=dict(STAGES),
                stops=list(STAGES.values()), parts=parts, words="")


def altar_in_room(pkg):
    """The sanctum's own clip of the altar, 24 frames: bare; the offerings appear and the fire blazes
    up; ablaze."""
    parts = [dict(plain.reward(None, of(28), (0, -40), None, .9), frames=[2, 24], keys={2: {"alpha": 0}, 23: {"alpha": 1}})]
    plain.thing(pkg, "altar_room", ALTAR, C["laterite"], "the altar", frames=24, parts=parts, words="")


def giant(pkg):
    """48 frames: asleep before the door; he wakes, rises and steps aside to the left; standing aside."""
    body = plain.block(pkg, "giant-body", GIANT[0], GIANT[1], C["wet"], "the stone giant", "the giant")
    pkg.clips["gaint"] = {"frames": 48, "stops": [1, 48], "input": False,
                          "children": [{"svg": body, "at": [0, 0], "input": False,
                                        "keys": {2: {"at": [0, 0]}, 20: {"at": [0, -40]}, 47: {"at": [-260, -40]}}}]}


def offering_stone(pkg):
    """12 frames: three coin slots (f1-f11) before the barred door; the coins sink, the bar lifts,
    the door swings ajar; f12 the door ajar and the link to zoom39 over its gap."""
    parts = [plain.mover(pkg, "door-bar", 360, 40, C["bronze"], [2, 11], (0, -60), (0, -160), "the door's bar", fade=True)]
    for k in (1, 2, 3):
        parts.append(plain.leaving(plain.place(f"c{k}", plain.socket(pkg, of(23), "a coin"), ((k - 2) * 100, 80)), [2, 11],
                                   drop=(0, 40)))
    parts.append(link_on("zoom39", (-80, -140, 160, 180), 12))
    plain.thing(pkg, "puzz38", STONE, C["dark"], "the offering stone before the door", frames=12, parts=parts, words="")


def end_view(pkg):
    """zoom39: the door swings wide on the forest (puzz39), and the words rise (endtxt)."""
    pkg.backdrop("zoom39", f'<rect width="800" height="500" fill="{C["forest"]}"/>', "the door on the forest (stand-in)")
    door = plain.mover(pkg, "end-door", 300, 380, C["bronze"], [2, 30], (0, 0), (-250, 0), "the bronze door swinging open")
    door["frames"] = [1, 30]
    door["keys"] = {2: {"at": [0, 0]}, 29: {"at": [-250, 0]}}
    pkg.clips["puzz39"] = {"frames": 30, "stops": [1, 30], "input": False, "children": [door]}
    words = plain.block(pkg, "end-words", 520, 90, C["saffron"], "the end words",
                        "The rain has passed. The forest path lies open.")
    pkg.clips["endtxt"] = {"frames": 24, "stops": [1, 24], "input": False,
                           "children": [{"svg": words, "at": [0, 0], "frames": [2, 24], "input": False,
                                         "keys": {2: {"at": [0, 40], "alpha": 0}, 23: {"at": [0, 0], "alpha": 1}}}]}
    pkg.scenes["zoom39"] = {"things": [{"is": "bg_zoom39"}, {"name": "puzz39", "is": "puzz39", "at": [354, 240]},
                                       {"name": "endtxt", "is": "endtxt", "at": [354, 110]},
                                       {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}
