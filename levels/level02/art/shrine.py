"""The shrine: room main5, the cave door with its two drums, the saints' plinth, the saint in his
niche, the oar, and their close-ups zoom22, zoom26, zoom27, zoom29."""
from drawing.framing import link, over

import plain
from items import of

DOOR = ((560, 240), 0.4)
PLINTH = ((330, 340), 0.35)
NICHE = ((150, 220), 0.35)
OAR = ((80, 330), 0.35)


def draw(pkg):
    plain.backdrop(pkg, "main5", "#8a5a30", "the shrine: a round chamber cut square, the plinth, the plank door, a pool")
    plain.faces(pkg, "doorDrum", 6, 60, 60)
    plain.thing(pkg, "caveDoor", 300, 420, frames=14, labels={"s": 2}, hit=True, children=[
        {"name": "n1", "is": "doorDrum", "at": [-50, 0], "frames": [1, 1]},
        {"name": "n2", "is": "doorDrum", "at": [50, 0], "frames": [1, 1]}])
    pkg.clips["saintGull"] = {"passes": False, "children": [{"is": "item", "item": of(21)}]}
    pkg.clips["oarLeaning"] = {"passes": False, "children": [{"is": "item", "item": of(23), "scale": 1.5}]}
    plain.thing(pkg, "saintHollow", 90, 120, frames=8, hit=True)
    plain.thing(pkg, "plinth", 420, 300, frames=16, children=[
        {"name": f"n{i}", "is": "saintHollow", "at": [-130 + 130 * (i - 1), -60], "frames": [1, 1]} for i in (1, 2, 3)] + [
        plain.held("oc", of(22), (0, 80), 0.7, 16)])
    pkg.scenes["main5"] = {"things": [
        {"is": "bg_main5"},
        {"name": "zm22_mc", "is": pkg.roomcopy("caveDoor"), "at": list(DOOR[0]), "scale": DOOR[1]},
        {"name": "zm26_mc", "is": "saintGull", "at": list(NICHE[0]), "scale": NICHE[1]},
        {"name": "zm27_mc", "is": pkg.roomcopy("plinth"), "at": list(PLINTH[0]), "scale": PLINTH[1]},
        {"name": "zm29_mc", "is": "oarLeaning", "at": list(OAR[0]), "scale": OAR[1]},
        link("main4", (20, 420, 140, 70)), over(*DOOR, (300, 420), "zoom21A"), over(*NICHE, (120, 120), "zoom26"),
        over(*PLINTH, (420, 300), "zoom27"), over(*OAR, (90, 200), "zoom29")]}
    pkg.closeup("zoom22", "main5", [("zm22_mc", "caveDoor", *DOOR)])
    pkg.closeup("zoom26", "main5", [("zm26_mc", "saintGull", *NICHE)])
    pkg.closeup("zoom27", "main5", [("zm27_mc", "plinth", *PLINTH)])
    pkg.closeup("zoom29", "main5", [("zm29_mc", "oarLeaning", *OAR)])
