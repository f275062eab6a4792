"""The wagon yard: room main2, where each of its things stands, and its close-ups. The backdrop
is drawn in yard_room, the things' clips in yard_things and yard_locks."""
from drawing.framing import framed_at

import yard_room
import yard_scene
import yard_things
from yard_scene import Thing, placed

S = yard_things.SMALL
THINGS = {
    "puz13": Thing("puz13", (162, 226), .2, yard_things.DOOR, "zoom13"),
    "puz14": Thing("puz14", (262, 240), .3, yard_things.STRIKER, "zoom14"),
    "puz6": Thing("puz6", (369, 232), .24, yard_things.ORGAN, "zoom6"),
    "obj20": Thing("yard-obj20", (487, 222), .3, S, "zoom27"),
    "puz11": Thing("puz11", (506, 274), .15, yard_things.CHEST, "zoom11"),
    "puz22": Thing("puz22", (596, 236), .14, yard_things.LOCKER, "zoom21A"),
    "puz5": Thing("puz5", (200, 392), .28, yard_things.CART, "zoom5"),
    "puz3": Thing("puz3", (306, 366), .22, yard_things.TUB, "zoom3"),
    "obj7": Thing("yard-obj7", (372, 420), .45, S, "zoom8"),
    "obj26": Thing("yard-obj26", (520, 470), .4, S, "zoom35"),
    "puz7": Thing("puz7", (470, 350), .24, yard_things.CAROUSEL, "zoom7"),
    "obj2": Thing("yard-obj2", (70, 452), .42, S, "zoom2"),
}
DOORS = {"bmain1": (10, 150, 80, 162), "dmain3": (642, 206, 44, 98)}
VIEWS = {"zoom21A": "zoom22"}  # the clown wagon's locker: its link leads to zoom22
FRAMING = {"puz13": (.95, 6), "puz6": (.85, 6), "puz11": (.95, 7), "puz22": (.95, 7),
           "obj20": (2.0, 7), "obj7": (2.0, 7), "obj26": (2.0, 7), "obj2": (2.0, 7)}


def draw(pkg):
    pkg.backdrop("main2", yard_room.backdrop(), "the wagon yard on the grass under the spring sky")
    yard_things.draw(pkg)
    parts = [{"is": "bg_main2"}] + [placed(name, t) for name, t in THINGS.items()]
    boxes = [(t.closeup, yard_scene.link_box(t)) for t in THINGS.values()] + list(DOORS.items())
    yard_scene.room(pkg, "main2", parts, boxes)
    yard_scene.closeups(pkg, "main2", THINGS, FRAMING, views=VIEWS)
    striker_closeup(pkg)
    for label in ("zoom19", "zoom25"):
        yard_scene.bare(pkg, label, "main2", (400, 330))


def striker_closeup(pkg):
    """zoom14: the tall striker whole above the back arrow, set left of the middle so that the
    strongman's wagon beside it, whose door is a clip of its own, stays out of the view."""
    t = THINGS["puz14"]
    m = .72 / t.scale
    pkg.closeup("zoom14", "main2", [("puz14", t.clip, t.at, t.scale)], about=framed_at((t.at, t.scale), m, 230), mmax=6)
