"""The sanctum: room main3, where each of its things stands, its close-ups, and the end view
zoom39. The things' clips are drawn in sanctum_things, the backdrop in sanctum_room."""
import hall_things
import sanctum_room
import sanctum_things as things
from room_views import SMALL, Thing, drawn, links, placed, picture_closeup, room_scene, thing_closeups

THINGS = {
    "puzz5": Thing("puzz5", (250, 444), .4, SMALL, "zoom5", (226, 420, 48, 48)),
    "puzz24": Thing("puzz24", (508, 460), .38, SMALL, "zoom24", (485, 437, 46, 46)),
    "puzz29": Thing("puzz29", (672, 240), .36, SMALL, "zoom29", (649, 214, 46, 46)),
    "puzz37": Thing("puzz37", (614, 252), .32, SMALL, "zoom37", (592, 228, 44, 44)),
    "puzz35": Thing("puzz35", (610, 400), .3, things.LOTUS, "zoom35", (580, 355, 60, 90)),
    "puzz38": Thing("puzz38", (400, 235), .5, things.STONE, "zoom38", (320, 290, 160, 60)),
    "puzz33": Thing("altar_room", (400, 410), .32, things.ALTAR, "zoom33", (323, 362, 154, 96)),
}
GIANT = ((400, 250), .42)
CARVING = ((590, 180), .34, (568, 151, 44, 58))
DOORS = {"main1": (0, 190, 124, 310)}
FRAMING = {"puzz5": (2.0, 7), "puzz24": (2.0, 7), "puzz29": (2.0, 7), "puzz37": (2.0, 7), "puzz35": (1.3, 6),
           "puzz38": (.95, 4), "puzz33": (1.2, 5)}


def draw(pkg):
    pkg.backdrop("main3", sanctum_room.backdrop(), "the sanctum cut in the rock, lamps burning, rain light from the roof")
    things.draw(pkg)
    deer = hall_things.carving(pkg, "carving-deer", "deer", "leaf", "a carving on the sanctum wall: the deer with a leaf")
    (cx, cy), cs, cbox = CARVING
    scene = [{"is": "bg_main3"}, drawn(deer, (cx, cy), cs)]
    # bottom to top: the door and its offering stone, the giant before them, the altar and the rest
    order = ["puzz38"]
    (gx, gy), gs = GIANT
    scene += [placed(name, THINGS[name]) for name in order]
    scene.append({"name": "gaint", "is": "gaint", "at": [gx, gy], "scale": gs, "input": False})
    scene += [placed(name, t) for name, t in THINGS.items() if name not in order]
    room_scene(pkg, "main3", scene, links(THINGS) + [("zoom15", cbox)] + list(DOORS.items()))
    # the altar's close-up stages the offerings; the sanctum shows it as it stands
    thing_closeups(pkg, "main3", THINGS, FRAMING, clips={"puzz33": "puzz33"})
    picture_closeup(pkg, "zoom15", "main3", deer, (cx, cy), cs, want=2.3)
    end_view(pkg)


def end_view(pkg):
    """zoom39: the great doorway close, the bronze door swinging wide on the forest (puzz39), the
    words rising (endtxt)."""
    pkg.backdrop("zoom39", sanctum_room.forest_beyond(), "the great doorway open on the forest after the rain")
    pkg.scenes["zoom39"] = {"things": [{"is": "bg_zoom39"}, {"name": "puzz39", "is": "puzz39", "at": [360, 290]},
                                       {"name": "endtxt", "is": "endtxt", "at": [360, 110]},
                                       {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}
