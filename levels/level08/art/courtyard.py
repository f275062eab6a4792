"""The courtyard before the great gate: room main2, its close-ups, and the gate's two last views,
zoom32 (the gate rising) and zoom33 (the open gate, the end). Stand-ins until drawn."""
import palette
import plain
from drawing.framing import pic
from items import of

C = palette.PLAIN
LOOSE = {"obj2": ("zoom2", 2), "obj6": ("zoom7", 6), "obj9": ("zoom10", 9), "obj13": ("zoom14", 13), "obj20": ("zoom21", 20)}
GATE = (600, 420)


def draw(pkg):
    for name, (_, kind) in LOOSE.items():
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    plain.opener(pkg, "puz9", (380, 280), C["black"], "the shrine lock box", labels={"a1": 2}, prize=(("obj8", of(8)),),
                 parts=plain.dials(pkg, ("rooster", "tiger", "dragon", "tortoise"), y=20), lid=(340, 60))
    plain.opener(pkg, "puz19", (380, 280), C["black"], "the gatehouse box", labels={"a1": 2}, prize=(("obj18", of(18)),),
                 parts=plain.dials(pkg, ("fan", "umbrella", "paper-lantern", "drum"), y=20), lid=(340, 60))
    well(pkg)
    plain.opener(pkg, "puz25", (220, 160), C["red"], "the small box on the veranda", frames=10, labels={"a1": 2},
                 prize=(("obj25", of(25)),), lid=(200, 50))
    plain.opener(pkg, "puz30", (260, 220), C["black"], "the gate box with its crane hollow", prize=(("obj30", of(30)),),
                 lid=(220, 60))
    winch(pkg)
    gate(pkg)

    room = plain.Room(pkg, "main2", 5, 3, C["gravel"], "the courtyard")
    room.door("bmain1", "veranda")
    room.door("dmain3", "steps down")
    for name, (label, _) in LOOSE.items():
        room.thing(name, name, (120, 120), label)
    room.thing("puz9", "puz9", (380, 280), "zoom9")
    room.thing("puz17", "puz17", (320, 280), "zoom17")
    room.thing("puz19", "puz19", (380, 280), "zoom19")
    room.thing("puz25", "puz25", (220, 160), "zoom25")
    room.thing("puz30", "puz30", (260, 220), "zoom30")
    room.thing("puz31", "puz31", (300, 300), "zoom31")
    room.still("puz32", "puz32", GATE)
    room.draw()
    room.closeups()
    ending(pkg, room)


def well(pkg):
    """40 frames: the bound lid; the cords cut and the lid off (to "a2", 27, a stop); the hook goes
    down and comes up; the chrysanthemum crest on the rim."""
    cords = plain.block(pkg, "well-cords", 300, 30, C["indigo"], "the cords round the well's lid", "cords")
    lid = plain.mover(pkg, "well-lid", 280, 80, C["cypress"], [2, 26], (0, -40), (0, -160), "the well's lid sliding off")
    hook = plain.mover(pkg, "well-hook", 40, 60, C["iron"], [28, 39], (0, -100), (0, 40), "the hook going down")
    plain.thing(pkg, "puz17", (320, 280), C["black"], "the covered well", frames=40, labels={"a2": 27}, stops=[1, 27, 40],
                parts=[lid, pic(cords, at=(0, -40), frames=[1, 1]), hook,
                       plain.reward("obj17", of(17), (0, -60), 40)])


def winch(pkg):
    """40 frames: the bare hub; the wheel set on ("a2" on 20, a stop); it turns and the rope winds."""
    wheel = plain.reward(None, of(30), (0, 0), None, 1.6)
    wheel.update(frames=[2, 40], keys={2: {"alpha": 0.3}, 19: {"alpha": 1}, 20: {"rotate": 0}, 40: {"rotate": 720}})
    plain.thing(pkg, "puz31", (300, 300), C["cypress"], "the winch", frames=40, labels={"a2": 20}, stops=[1, 20, 40],
                parts=[wheel])


def gate(pkg):
    """40 frames: the gate shut; its doors rising on their ropes."""
    doors = plain.mover(pkg, "gate-doors", GATE[0] - 60, GATE[1] - 60, C["black"], [2, 40], (0, 0), (0, -GATE[1]),
                        "the gate's doors rising")
    beyond = plain.block(pkg, "gate-beyond", GATE[0] - 60, GATE[1] - 60, C["dusk"], "the path beyond the gate", "path")
    pkg.clips["puz32"] = {"frames": 40, "stops": [1, 40], "input": False, "children": [pic(beyond), doors,
                          pic(doors["svg"], frames=[1, 1])]}


def ending(pkg, room):
    P, s = room.place("puz32")
    pkg.closeup("zoom32", "main2", [("puz32", "puz32", P, s)], mmax=3)
    pkg.backdrop("zoom33", f'<rect width="800" height="500" fill="{C["dusk"]}"/>',
                 "the open gate, the mountain path down under the maples (stand-in)")
    path = plain.block(pkg, "open-gate", 500, 300, C["maple"], "the open gate", "the path under the maples")
    pkg.scenes["zoom33"] = {"things": [{"is": "bg_zoom33"}, {"svg": path, "at": [354, 250], "input": False}]}
    pkg.clips["endView"] = {"input": False, "passes": False,
                            "children": [{"is": "bg_zoom33"}, {"svg": path, "at": [354, 250], "input": False}]}
