"""The boathouse front: room main2, its double door, the steps down."""
from drawing.framing import link

import plain

DOOR = ((360, 250), 0.5)


def draw(pkg):
    plain.backdrop(pkg, "main2", "#8a9090", "the boathouse front: whitewashed planks on stilts, the blue double door")
    plain.thing(pkg, "frontDoor", 300, 400, frames=12, labels={"a1": 2},
                children=[plain.link_on("main3", (-100, -150, 200, 300), 12)])
    pkg.scenes["main2"] = {"things": [{"is": "bg_main2"}, {"name": "main2_mc", "is": "frontDoor", "at": list(DOOR[0]), "scale": DOOR[1]},
                                      link("main1", (60, 400, 160, 90))]}
