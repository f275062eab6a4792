"""The rain court: room main2, where each of its things stands, and its close-ups. The things'
clips are drawn in court_things, the backdrop in court_room."""
from drawing.framing import link

import court_room
import court_things as things
from room_views import SMALL, Thing, drawn, links, placed, picture_closeup, room_scene, thing_closeups

THINGS = {
    "puzz3": Thing("puzz3", (520, 330), .38, SMALL, "zoom3", (497, 307, 46, 46)),
    "puzz4": Thing("puzz4", (40, 352), .4, SMALL, "zoom4", (16, 328, 48, 48)),
    "puzz8": Thing("puzz8", (110, 412), .26, things.BOX, "zoom8", (58, 377, 104, 70)),
    "puzz9": Thing("puzz9_room", (130, 300), .28, things.SHRINE, "zoom9", (71, 256, 118, 90)),
    "puzz20": Thing("puzz20", (310, 420), .24, things.STEPS_BOX, "zoom20", (272, 389, 77, 62)),
    "puzz21": Thing("puzz21", (450, 384), .22, things.DIAL_BOX, "zoom21", (409, 351, 84, 66)),
    "puzz23": Thing("puzz23", (195, 465), .36, SMALL, "zoom23", (172, 442, 46, 46)),
    "puzz28": Thing("puzz28", (560, 440), .38, SMALL, "zoom28", (537, 417, 46, 46)),
}
SLAB = ((562, 228), .22, (527, 205, 70, 46))
STELE = ((218, 204), .3, (196, 172, 44, 64))
TANK_LINK = (242, 196, 226, 104)
DOORS = {"bmain1": (606, 110, 108, 290)}
FRAMING = {"puzz3": (2.0, 7), "puzz4": (2.0, 7), "puzz23": (2.0, 7), "puzz28": (2.0, 7), "puzz8": (1.2, 6),
           "puzz20": (1.3, 7), "puzz21": (1.3, 7), "puzz9": (1.2, 6)}


def draw(pkg):
    pkg.backdrop("main2", court_room.backdrop(), "the temple's court in the monsoon rain, its tank and its banyan")
    things.draw(pkg)
    slab, stele = things.slab(pkg), things.stele(pkg)
    scene = [{"is": "bg_main2"}, drawn(slab, *SLAB[:2]), drawn(stele, *STELE[:2])]
    scene += [placed(name, t) for name, t in THINGS.items()]
    boxes = links(THINGS) + [("zoom18", SLAB[2]), ("zoom13", STELE[2]), ("zoom30", TANK_LINK)] + list(DOORS.items())
    room_scene(pkg, "main2", scene, boxes)
    # the nest shrine's close-up turns its drums; the court shows a still copy
    thing_closeups(pkg, "main2", THINGS, FRAMING, clips={"puzz9": "puzz9"})
    picture_closeup(pkg, "zoom18", "main2", slab, *SLAB[:2], want=1.6)
    picture_closeup(pkg, "zoom13", "main2", stele, *STELE[:2], want=1.9)
    tank_views(pkg)


def tank_views(pkg):
    """zoom30: the tank close, the procession frieze along its far wall drawn large across the top
    and the rain pillar standing in the water at the right, with the link to zoom32 over it;
    zoom32: the pillar, its numbered marks and garlands, drawn large."""
    frieze, pillar = things.procession(pkg), things.rain_pillar(pkg)
    x0, y0, x1, y1 = court_room.FRIEZE
    px, foot, top = court_room.PILLAR
    o, m = pkg.closeup("zoom30", "main2", [], about=(((x0 + x1) / 2 + 30, 200), 1 / 2.4), mmax=3)
    # the pillar drawn over its own picture in the backdrop, the frieze over the far wall beside it
    pxs, ptop, pfoot = o[0] + m * px, o[1] + m * top, o[1] + m * foot
    things_ = pkg.scenes["zoom30"]["things"]
    things_.insert(1, {"svg": frieze, "at": [round(pxs - 300, 1), round(o[1] + m * (y0 + y1) / 2, 1)], "scale": .74, "input": False})
    things_.insert(2, {"svg": pillar, "at": [round(pxs, 1), round((ptop + pfoot) / 2, 1)], "scale": round((pfoot - ptop) / 440, 3),
                       "input": False})
    things_.insert(-1, link("zoom32", (round(pxs - 32, 1), round(ptop, 1), 64, round(pfoot - ptop, 1))))
    o2, m2 = pkg.closeup("zoom32", "zoom30", [], about=((px, (foot + top) / 2), 1 / 6.5), mmax=8)
    pkg.scenes["zoom32"]["things"][0] = {"is": "bg_main2", "at": [round(o2[0], 1), round(o2[1], 1)], "scale": round(m2, 3)}
    pkg.scenes["zoom32"]["things"].insert(1, {"svg": pillar, "at": [354, 236], "scale": .98, "input": False})
