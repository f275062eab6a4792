"""The great hall: room main1, where each of its things stands, and its close-ups. The things'
clips are drawn in hall_things, the game table in board, the backdrop in hall_room."""
from collections import namedtuple

from drawing.framing import link, magnify

import board
import hall_room
import hall_things
import plain

Thing = namedtuple("Thing", "clip at scale size closeup link")

THINGS = {
    "obj3": Thing("obj3", (215, 116), .9, (120, 120), "zoom3", (150, 92, 130, 50)),
    "pub": Thing("pub", (205, 290), .4, hall_things.ARMOUR, "zoom4", (156, 224, 94, 130)),
    "puz5": Thing("puz5", (300, 344), .3, hall_things.CHEST, "zoom5", (262, 316, 78, 56)),
    "puz8": Thing("puz8", (400, 140), .36, hall_things.SHRINE, "zoom8", (318, 96, 164, 90)),
    "puz20": Thing("puz20", (400, 250), .26, hall_things.CABINET, "zoom20", (350, 212, 100, 74)),
    "obj14": Thing("obj14", (512, 216), .5, (120, 120), "zoom15", (488, 190, 48, 58)),
    "puz23": Thing("puz23", (400, 405), .3, board.SIZE, "zoom23", (316, 372, 168, 68)),
    "puz26": Thing("puz26", (602, 396), .3, hall_things.LACQUER_BOX, "zoom26", (564, 368, 76, 58)),
}
TABLE_TILT = .6  # how much shallower the table top looks from across the room than from above it
SCROLL = ((586, 192), .38)  # the hanging scroll in the alcove: its room point and scale
SCROLL_LINK = (552, 100, 68, 190)
DOOR_LINK = (14, 72, 106, 338)  # the open screens to the courtyard, down to their sill
# How large each close-up shows its thing (against its close-up size), and how far it may magnify
# the room to do so: the small things are brought in until they fill about half the view.
# close-ups that magnify the room so far that what they show of it is drawn again, sharp
SHARP = ("puz5", "obj14", "puz26")
FRAMING = {"obj3": (2.8, 6), "pub": (1.15, 5), "puz5": (1.5, 6), "obj14": (2.4, 6), "puz26": (1.4, 6), "puz23": (1.0, 3)}


def draw(pkg):
    pkg.backdrop("main1", hall_room.backdrop(), "the great hall of the keep by lantern light, its screens open on the dusk")
    hall_things.draw(pkg)
    board.draw(pkg)
    scroll = hall_things.scroll(pkg)
    far = hall_things.scroll(pkg, far=True)
    things = [{"is": "bg_main1"}]
    for name, t in THINGS.items():
        c = {"name": name, "is": t.clip, "at": list(t.at), "scale": t.scale, "passes": False, "input": False}
        if name == "obj3":
            c["rotate"] = 45  # the spear lies level on its rack
        if name == "puz23":
            c["scale"] = [t.scale, round(t.scale * TABLE_TILT, 3)]  # the table's top seen from a standing height
        things.append(c)
    (sx, sy), ss = SCROLL
    things.append({"svg": far, "at": [sx, sy], "scale": ss, "input": False})
    links = [link(t.closeup, t.link) for t in THINGS.values()] + [link("zoom12", SCROLL_LINK), link("main2", DOOR_LINK)]
    pkg.scenes["main1"] = {"things": things + links}
    for name, t in THINGS.items():
        want, mmax = FRAMING.get(name, (1.0, 5))
        under = ()
        if name in SHARP:
            o, m = magnify(t.at, t.scale, want=want, mmax=mmax)
            under = [plain.sharp(pkg, f"hallSharp{t.closeup[4:]}", o, m, hall_room.drawn(), f"the hall round {t.closeup}'s thing, sharp")]
        o, m = pkg.closeup(t.closeup, "main1", [(name, t.clip, t.at, t.scale)], want=want, mmax=mmax, under=under)
        if name == "obj3":
            next(c for c in pkg.scenes[t.closeup]["things"] if c.get("name") == name)["rotate"] = 45
    o, m = pkg.closeup("zoom12", "main1", [], about=SCROLL, want=1.0, mmax=5)
    pkg.scenes["zoom12"]["things"].insert(1, {"svg": scroll, "at": [round(o[0] + m * sx, 1), round(o[1] + m * sy, 1)],
                                              "scale": round(m * ss, 3), "input": False})
