"""The rain court: room main2 and its close-ups. Stand-ins: flat blocks where each thing will be
drawn, with every named clip at its frames, labels and stops."""
import math

from drawing.framing import link

import boxes
import palette
import plain
from items import of

C = palette.PLAIN
BOX = (400, 270)
SHRINE = (420, 300)
STEPS_BOX = (320, 260)
DIAL_BOX = (360, 300)
DRUM_FACES = ("sun", "moon", "star", "drop")  # the drums' pictures, frame 1 to 4, alike on all three


def draw(pkg):
    for name, kind in (("puzz3", 3), ("puzz4", 4), ("puzz23", 15), ("puzz28", 20)):
        plain.loose(pkg, name, of(kind))
    boxes.lock_box(pkg, "puzz8", BOX, ("bell", "lamp", "drum", "sun"), (4, 3, 2, 1), 7, "the bronze box on its stand")
    boxes.lock_box(pkg, "puzz20", STEPS_BOX, ("fish", "heron", "frog"), (5, 4, 3), 12, "the bronze box on the tank steps")
    nest_shrine(pkg)
    rain_dial(pkg)

    room = plain.Room(pkg, "main2", 4, 4, C["rain"], "the rain court")
    room.door("bmain1", "the hall")
    room.thing("puzz3", "puzz3", (120, 120), "zoom3")
    room.thing("puzz4", "puzz4", (120, 120), "zoom4")
    room.thing("puzz8", "puzz8", BOX, "zoom8")
    room.thing("puzz9", "puzz9_room", SHRINE, "zoom9")
    room.view("zoom13", "carving: the hare in the moon")
    room.view("zoom18", "slab: 5 fish, 4 herons, 3 frogs")
    room.thing("puzz20", "puzz20", STEPS_BOX, "zoom20")
    room.thing("puzz21", "puzz21", DIAL_BOX, "zoom21")
    room.thing("puzz23", "puzz23", (120, 120), "zoom23")
    room.thing("puzz28", "puzz28", (120, 120), "zoom28")
    room.view("zoom30", "the tank: the procession frieze, the rain pillar")
    room.draw()
    room.closeups(skip=("zoom9",))
    P, s = room.place("puzz9")
    pkg.closeup("zoom9", "main2", [("puzz9", "puzz9", P, s)], mmax=8)
    # the rain pillar seen close from the tank
    pkg.scenes["zoom30"]["things"].append(link("zoom32", (420, 140, 120, 220)))
    pkg.backdrop("zoom32", f'<rect width="800" height="500" fill="{C["water"]}"/>', "the rain pillar (stand-in)")
    pillar = plain.block(pkg, "view-zoom32", 300, 400, C["stone"], "the rain pillar: marks 1 to 16, garlands on 3, 7, 10, 14",
                         "marks 1-16, garlands 3, 7, 10, 14")
    pkg.scenes["zoom32"] = {"things": [{"is": "bg_zoom32"}, {"svg": pillar, "at": [354, 240], "input": False},
                                       {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}


def drum(pkg, still=False):
    """A drum in its window: one picture a frame, the same four on every drum; turning (no stop)
    unless `still`, the room's picture of it."""
    bodies = [f'<rect x="-40" y="-46" width="80" height="92" rx="10" fill="{C["stone"]}" stroke="#3a2a18" stroke-width="3"/>'
              + plain.sign(face, 0, 0, 54, "#3a2a18") for face in DRUM_FACES]
    for k, body in enumerate(bodies, 1):
        pkg.svg(f"drum-{k}", (-42, -48, 84, 96), body, f"a drum of the nest shrine, picture {k}")
    if still:
        return None
    pkg.clips["drum"] = {"frames": 4, "hit": [-42, -48, 84, 96],
                         "children": [{"svg": f"{pkg.pics}/drum-{{i}}.svg", "steps": {"count": 4}, "input": False}]}
    return "drum"


def nest_shrine(pkg, frames=12):
    """12 frames: three turning drums (f1-f11), sinking into the shrine as its top opens; f12 the
    nest and its two eggs. The room's copy, `puzz9_room`, draws its drums still."""
    d = drum(pkg)
    for name, room in (("puzz9", False), ("puzz9_room", True)):
        parts = [plain.mover(pkg, "shrine-top", 380, 70, C["wet"], [2, 11], (0, -110), (0, -190), "the shrine's top", fade=True)]
        for k in (1, 2, 3):
            at = ((k - 2) * 110, 10)
            if room:
                parts.append(plain.leaving({"svg": f"{pkg.pics}/drum-{k}.svg", "at": list(at), "input": False}, [2, 11]))
            else:
                parts.append(plain.leaving(plain.place(f"n{k}", d, at), [2, 11]))
        parts += [plain.reward("mc", of(8), (-60, 20), frames), plain.reward("mc1", of(9), (60, 20), frames)]
        plain.thing(pkg, name, SHRINE, C["laterite"], "the nest shrine", frames=frames, stops=[1, frames], parts=parts, words="")


def rain_dial(pkg):
    """12 frames: the dial (16 frames: the pointer on 1 to 16) and its knob (f1-f11), sinking as the
    spout's niche opens; f12 the pot of oil."""
    faces = []
    for k in range(1, 17):
        faces.append(f'<circle r="64" fill="{C["bronze"]}" stroke="#3a2208" stroke-width="4"/>'
                     + "".join(plain.text(56 * math.sin(a * math.pi / 8), -56 * math.cos(a * math.pi / 8) + 4,
                                          str(a + 1), 11, "#1e1206") for a in range(16))
                     + plain.text(0, 10, str(k), 30, "#fbf2dc"))
    pkg.stepped("rain-dial", faces, (-68, -68, 136, 136), "the rain dial", hit=(136, 136))
    knob = pkg.svg("rain-knob", (-30, -30, 60, 60), f'<circle r="28" fill="{C["gold"]}" stroke="#3a2208" stroke-width="3"/>',
                   "the rain dial's push knob")
    pkg.clips["rain_knob"] = {"svg": knob, "hit": [-30, -30, 60, 60]}
    parts = [plain.leaving(plain.place("n1", "rain-dial", (-50, 0)), [2, 11]),
             plain.leaving(plain.place("ok", "rain_knob", (110, 40)), [2, 11]),
             plain.reward("mc", of(13), (0, 20), 12)]
    plain.thing(pkg, "puzz21", DIAL_BOX, C["wet"], "the rain dial in the tank's wall", frames=12, parts=parts, words="")
