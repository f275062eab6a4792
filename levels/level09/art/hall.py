"""The pillared hall: room main1, where each of its things stands, and its close-ups. The things'
clips are drawn in hall_things, the backdrop in hall_room."""
import hall_room
import hall_things
from room_views import SMALL, Thing, drawn, links, placed, picture_closeup, room_scene, thing_closeups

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
DOORS = {"main2": (18, 70, 98, 330), "dmain3": (176, 196, 80, 144)}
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
    scene = [{"is": "bg_main1"}] + [drawn(svg, P, s) for svg, P, s in pictures.values()]
    scene += [placed(name, t) for name, t in THINGS.items()]
    boxes = links(THINGS) + [("zoom10", FRIEZE_LINK)] + [(label, c[2]) for label, c in CARVINGS.items()] + list(DOORS.items())
    room_scene(pkg, "main1", scene, boxes)
    thing_closeups(pkg, "main1", THINGS, FRAMING, labels=CLOSEUP_OF)
    for label, (svg, P, s) in pictures.items():
        picture_closeup(pkg, label, "main1", svg, P, s, want=1.0 if label == "zoom10" else 2.3)
    # two views that nothing needs: the hall's backdrop and the back arrow
    for label in ("zoom17", "zoom34"):
        pkg.closeup(label, "main1", [], about=((400, 300), .5), mmax=2)
