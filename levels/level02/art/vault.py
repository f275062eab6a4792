"""The chart vault: room main6, the captain's chest with its four compass dials, its close-up zoom24."""
from drawing.framing import link, over

import plain
from items import of

CHEST = ((380, 330), 0.4)


def draw(pkg):
    plain.backdrop(pkg, "main6", "#9a7a40", "the chart vault: dressed ochre stone, the chart table, the chest")
    plain.faces(pkg, "compassDial", 8, 60, 60)
    plain.thing(pkg, "chest", 400, 260, frames=14, children=[
        {"name": "N{i}", "is": "compassDial", "at": [-105, -20], "row": {"count": 4, "step": [70, 0]}, "frames": [1, 1]},
        plain.held("oc", of(20), (0, -40), 0.8, 14)])
    pkg.scenes["main6"] = {"things": [
        {"is": "bg_main6"}, {"name": "zm24_mc", "is": pkg.roomcopy("chest"), "at": list(CHEST[0]), "scale": CHEST[1]},
        link("main5", (20, 150, 100, 250)), over(*CHEST, (400, 260), "zoom24")]}
    pkg.closeup("zoom24", "main6", [("zm24_mc", "chest", *CHEST)])
