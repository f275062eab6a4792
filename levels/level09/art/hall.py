"""The pillared hall: room main1, where each of its things stands, and its close-ups. The things'
clips are drawn in hall_things, the backdrop in hall_room."""
from collections import namedtuple

from drawing.framing import check_taps, link

import hall_room
import hall_things

Thing = namedtuple("Thing", "clip at scale size closeup link")

SMALL = (120, 120)
THINGS = {
    "puzz1": Thing("puzz1", (150, 468), .42, SMALL, "zoom1", (125, 443, 50, 50)),
    "puzz2": Thing("puzz2", (552, 328), .34, SMALL, "zoom2", (530, 304, 44, 44)),
    "puzz6": Thing("puzz6", (400, 396), .32, hall_things.PLINTH, "zoom6", (310, 366, 180, 60)),
    "puzz7": Thing("puzz7", (430, 240), .33, hall_things.WALL, "zoom7", (337, 178, 186, 124)),
    "puzz11": Thing("puzz11", (232, 418), .3, hall_things.CHEST, "zoom11", (184, 379, 96, 78)),
    "puzz16": Thing("puzz16", (600, 140), .25, hall_things.CABINET, "zoom16", (545, 99, 110, 83)),
    "puzz22": Thing("puzz22", (672, 462), .4, SMALL, "zoom21A", (648, 438, 48, 48)),
    "puzz25": Thing("puzz25", (578, 420), .28, hall_things.CISTERN, "zoom25", (519, 385, 118, 70)),
    "puzz26": Thing("puzz26", (140, 160), .38, SMALL, "zoom26", (117, 137, 46, 46)),
    "puzz27": Thing("puzz27", (470, 458), .38, SMALL, "zoom27", (447, 435, 46, 46)),
    "puzz31": Thing("puzz31", (600, 250), .22, hall_things.PANEL, "zoom31", (550, 217, 101, 66)),
    "puzz36": Thing("puzz36", (330, 470), .34, SMALL, "zoom36", (308, 448, 44, 44)),
}
CLOSEUP_OF = {"zoom21A": "zoom22"}  # the turtle token's link leads to zoom22
FRIEZE = ((300, 118), .25)
FRIEZE_LINK = (225, 90, 150, 56)
CARVINGS = {"zoom12": ((140, 250), .34, (118, 221, 44, 58)), "zoom14": ((680, 250), .34, (658, 221, 44, 58))}
DOORS = {"main2": (6, 96, 104, 290), "dmain3": (176, 196, 80, 144)}
# close-ups that show their thing larger than its close-up size: the small things and the carvings
FRAMING = {"puzz1": (2.0, 7), "puzz2": (2.0, 7), "puzz22": (2.0, 7), "puzz26": (2.0, 7), "puzz27": (2.0, 7),
           "puzz36": (2.0, 7), "puzz6": (1.15, 5), "puzz31": (1.25, 6), "puzz11": (1.4, 6)}


def draw(pkg):
    pkg.backdrop("main1", hall_room.backdrop(), "the pillared hall in the rain, lit by its bronze lamps")
    hall_things.draw(pkg)
    frieze = hall_things.frieze(pkg)
    cobra, bee = hall_things.carvings(pkg)
    pictures = {"zoom10": (frieze,) + FRIEZE, "zoom12": (cobra,) + CARVINGS["zoom12"][:2],
                "zoom14": (bee,) + CARVINGS["zoom14"][:2]}
    things = [{"is": "bg_main1"}]
    for label, (svg, (x, y), s) in pictures.items():
        things.append({"svg": svg, "at": [x, y], "scale": s, "input": False})
    for name, t in THINGS.items():
        things.append({"name": name, "is": t.clip, "at": list(t.at), "scale": t.scale, "passes": False, "input": False})
    boxes = [(t.closeup, t.link) for t in THINGS.values()] + [("zoom10", FRIEZE_LINK)] + \
            [(label, c[2]) for label, c in CARVINGS.items()] + list(DOORS.items())
    check_taps("main1", boxes)
    pkg.scenes["main1"] = {"things": things + [link(label, box) for label, box in boxes]}
    for name, t in THINGS.items():
        want, mmax = FRAMING.get(name, (1.0, 5))
        pkg.closeup(CLOSEUP_OF.get(t.closeup, t.closeup), "main1", [(name, t.clip, t.at, t.scale)], want=want, mmax=mmax)
    for label, (svg, P, s) in pictures.items():
        want = 1.0 if label == "zoom10" else 2.3
        o, m = pkg.closeup(label, "main1", [], about=(P, s), want=want, mmax=8)
        pkg.scenes[label]["things"].insert(1, {"svg": svg, "at": [round(o[0] + m * P[0], 1), round(o[1] + m * P[1], 1)],
                                               "scale": round(m * s, 3), "input": False})
    # two views that nothing needs: the hall's backdrop and the back arrow
    for label in ("zoom17", "zoom34"):
        pkg.closeup(label, "main1", [], about=((400, 300), .5), mmax=2)
