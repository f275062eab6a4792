"""The courtyard before the great gate: room main2, its things standing where courtyard_layout
puts them, their links and close-ups, and the gate's two last views, zoom32 (the gate rising) and
zoom33 (the open gate, the end), which the end screen stands over as `endView`."""
import courtyard_backdrop as backdrop
import courtyard_ending as ending
import courtyard_layout as L
import courtyard_things as things
import courtyard_works as works
from drawing.framing import link, magnify

import plain

# How large each close-up shows its thing (against its close-up size), and how far it may
# magnify the room to do so: the boxes on the wall stand small in the room, and their dials
# must read at close-up size.
FRAMING = {"obj2": (1.6, 5), "obj6": (1.6, 4.5), "obj9": (2.2, 8), "obj13": (2.2, 4), "obj20": (2.2, 7),
           "puz9": (1.1, 7), "puz19": (1.1, 7), "puz17": (.8, 3), "puz25": (1.6, 7.5), "puz30": (1.15, 7.5),
           "puz31": (1.4, 4.5)}
# close-ups that magnify the court so far that what they show of it is drawn again, sharp
SHARP = ("obj9", "obj20", "puz25")


def draw(pkg):
    L.check_links()
    pkg.backdrop("main2", backdrop.body(), "the courtyard at dusk after rain: the gatehouse and its great gate, the "
                 "winch, the well, the stone lantern, the maple, the hall's veranda and the steps down")
    things.draw(pkg)
    works.well(pkg)
    works.winch(pkg)
    works.gate(pkg)
    room(pkg)
    for name, label in L.CLOSEUP.items():
        t = L.THINGS[name]
        want, mmax = FRAMING[name]
        under = ()
        if name in SHARP:
            o, m = magnify(t.at, t.scale, want=want, mmax=mmax)
            under = [plain.sharp(pkg, f"cySharp{label[4:]}", o, m, backdrop.drawn(), f"the court round {label}'s thing, sharp")]
        pkg.closeup(label, "main2", [(name, name, t.at, t.scale)], want=want, mmax=mmax, under=list(under) + gate_under(name))
    ending.draw(pkg)


def gate_under(name):
    """The gate's doors in the close-ups that show the gatehouse round them (the gate box on its
    post), as they stand shut, under the thing as in the room."""
    if name != "puz30":
        return []
    return [{"is": "puz32_r", "at": L.GATE.at, "scale": L.GATE.scale}]


def room(pkg):
    """main2: the backdrop, the gate's doors in their place, a still copy of every thing under its
    link, and the links."""
    pkg.clips["puz32_r"] = dict(pkg.clips["puz32"], passes=False, input=False)
    out = [{"is": "bg_main2"}, {"name": "puz32", "is": "puz32", "at": list(L.GATE.at), "scale": L.GATE.scale}]
    order = ("puz9", "puz19", "puz30", "puz31", "obj6", "obj2", "obj9", "puz25", "puz17", "obj13", "obj20")
    for name in order:
        t = L.THINGS[name]
        if name + "_r" not in pkg.clips:
            pkg.clips[name + "_r"] = dict(pkg.clips[name], passes=False, input=False)
        out.append({"name": name, "is": name + "_r", "at": list(t.at), "scale": t.scale})
    out += [link(label, box) for label, box in L.all_links().items()]
    pkg.scenes["main2"] = {"things": out}
