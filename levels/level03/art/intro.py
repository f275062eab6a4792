"""The intro, main1: `man`, 72 frames that play through. The lane at noon with the traveller at its
far end; he walks up to the gate and pushes it open (2-40), steps through and the gate swings shut
behind him, its latch dropping (41-56); the view follows him in (57-72), and frame 72 is the
garden as main2 first shows it."""
from drawing.framing import child

import palette
import plain

C = plain.COLOURS


def draw(pkg):
    lane = (palette.defs("cornflower", "straw", "daub", "terracotta")
            + '<rect width="800" height="500" fill="url(#straw)"/><rect width="800" height="200" fill="url(#cornflower)"/>'
            '<rect x="0" y="150" width="722" height="200" fill="url(#daub)"/><polygon points="250,150 400,60 550,150" '
            'fill="url(#terracotta)"/>')
    pkg.room_svg("main1", lane, "the sunken lane at noon, the garden wall and its gate (stand-in)")
    traveller = plain.block(pkg, "traveller", 40, 110, "#5a3a8a", "the traveller", "")
    gate = plain.block(pkg, "gate", 110, 170, C["wood"], "the plank gate", "gate", r=2)
    walk = {1: {"at": [120, 330], "scale": 0.5}, 40: {"at": [340, 300], "scale": 1}, 56: {"at": [400, 290], "alpha": 0}}
    swing = {2: {"scale": [1, 1]}, 30: {"scale": [1, 1]}, 40: {"scale": [0.1, 1]}, 46: {"scale": [0.1, 1]}, 56: {"scale": [1, 1]}}
    pkg.clips["man"] = {"frames": 72, "stops": [72], "children": [
        {"svg": f"{pkg.pics}/main1.svg", "input": False, "frames": [1, 64], "keys": {56: {"scale": 1}, 64: {"at": [-800, -500],
                                                                                                              "scale": 3}}},
        child(svg=gate, at=[345, 265], input=False, frames=[1, 64], pivot=[-55, 0], keys=swing),
        child(svg=traveller, input=False, frames=[1, 56], keys=walk),
        {"is": "bg_main2", "frames": [57, 72], "keys": {57: {"alpha": 0, "at": [-400, -250], "scale": 2},
                                                        72: {"alpha": 1, "at": [0, 0], "scale": 1}}}]}
    pkg.scenes["main1"] = {"things": [{"name": "man", "is": "man"}]}
