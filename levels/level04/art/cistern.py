"""The cistern: room main3 and its close-ups. Stand-ins: flat blocks where each thing will be drawn.
The pipe's valve is worked in the room itself; its reward lies at the pipe's mouth in the gallery,
so the valve's `oc` is an empty picture that takes no tap."""
import palette
import plain
from items import of

C = palette.PLAIN


def draw(pkg):
    pkg.clips["star3"] = {"passes": False, "children": [plain.reward(None, of(14), scale=1)]}
    empty = pkg.area("empty-40x40", 40, 40)
    plain.opener(pkg, "pipeValve", (200, 200), C["iron"], "the pipe's valve, its bare square spindle",
                 parts=[{"name": "oc", "svg": empty, "frames": [12, 12], "input": False}], lid=(140, 140))
    room = plain.Room(pkg, "main3", 3, 2, C["water"], "the cistern")
    room.door("main1", "passage")
    room.view("zoom4", "light well", (200, 260))
    room.open("pipe1", "pipeValve", (200, 200))
    room.thing("star3", "star3", (120, 120), "zoom19")
    room.view("zoom25", "sky air sea")
    room.draw()
    room.closeups()
