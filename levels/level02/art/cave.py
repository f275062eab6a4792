"""The smugglers' cave: room main4, the saint on its ledge, the strongbox, the two carvings, and
their close-ups zoom17 to zoom20."""
from drawing.framing import link, over

import plain
from items import of

SAINT = ((470, 300), 0.35)
STRONGBOX = ((230, 190), 0.25)
GULLS = ((110, 230), 0.3)
FISH = ((620, 250), 0.3)


def draw(pkg):
    plain.backdrop(pkg, "main4", "#7a3a28", "the cave: red sandstone ribbed by the tide, tallow lamps in niches")
    pkg.clips["saintNet"] = {"passes": False, "children": [{"is": "item", "item": of(19)}]}
    plain.thing(pkg, "strongbox", 240, 180, frames=10, labels={"a1": 2}, children=[plain.held("oc", of(18), (0, -20), 0.8, 10)])
    plain.thing(pkg, "gulls", 300, 240)
    plain.thing(pkg, "fish", 300, 240)
    pkg.scenes["main4"] = {"things": [
        {"is": "bg_main4"}, {"name": "zm18_mc", "is": "saintNet", "at": list(SAINT[0]), "scale": SAINT[1]},
        link("main3", (20, 300, 100, 160)), link("main5", (330, 150, 90, 140)),
        over(*STRONGBOX, (240, 180), "zoom17"), over(*SAINT, (120, 120), "zoom18"),
        over(*GULLS, (300, 240), "zoom19"), over(*FISH, (300, 240), "zoom20")]}
    pkg.closeup("zoom17", "main4", [("zm17_mc", "strongbox", *STRONGBOX)])
    pkg.closeup("zoom18", "main4", [("zm18_mc", "saintNet", *SAINT)])
    pkg.closeup("zoom19", "main4", [(None, "gulls", *GULLS)])
    pkg.closeup("zoom20", "main4", [(None, "fish", *FISH)])
