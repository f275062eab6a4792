"""The courtyard before the great gate: room main2, its close-ups, and the gate's two last views,
zoom32 (the gate rising) and zoom33 (the open gate, the end). Stand-ins until drawn."""
from collections import namedtuple

from drawing.framing import link, pic

import hall_things
import courtyard_room
import palette
import plain
from drawing.primitives import cbox
from items import of

C = palette.PLAIN
LOOSE = {"obj2": ("zoom2", 2), "obj6": ("zoom7", 6), "obj9": ("zoom10", 9), "obj13": ("zoom14", 13), "obj20": ("zoom21", 20)}
GATE = (600, 420)
Thing = namedtuple("Thing", "at scale closeup link")
THINGS = {
    "puz32": Thing((400, 214), .36, None, None),
    "puz31": Thing((548, 238), .16, "zoom31", (522, 214, 50, 48)),
    "puz30": Thing((258, 240), .18, "zoom30", (234, 216, 48, 48)),
    "puz9": Thing((606, 228), .14, "zoom9", (580, 204, 52, 48)),
    "puz19": Thing((662, 228), .14, "zoom19", (638, 204, 48, 48)),
    "puz17": Thing((300, 372), .3, "zoom17", (252, 330, 96, 84)),
    "puz25": Thing((50, 300), .3, "zoom25", (18, 276, 66, 50)),
    "obj2": Thing((166, 326), .5, "zoom2", (136, 296, 60, 60)),
    "obj6": Thing((440, 346), .5, "zoom7", (410, 316, 60, 60)),
    "obj9": Thing((506, 392), .4, "zoom10", (482, 368, 48, 48)),
    "obj13": Thing((420, 430), .6, "zoom14", (366, 408, 108, 44)),
    "obj20": Thing((562, 466), .35, "zoom21", (538, 444, 48, 44)),
}
DOORS = {"bmain1": (10, 350, 86, 140), "dmain3": (600, 386, 84, 108)}


def draw(pkg):
    for name, (_, kind) in LOOSE.items():
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    plain.opener(pkg, "puz9", (380, 280), C["black"], "the shrine lock box", labels={"a1": 2}, prize=(("obj8", of(8)),),
                 parts=plain.dials(pkg, ("rooster", "tiger", "dragon", "tortoise"), y=20), lid=(340, 60))
    plain.opener(pkg, "puz19", (380, 280), C["black"], "the gatehouse box", labels={"a1": 2}, prize=(("obj18", of(18)),),
                 parts=plain.dials(pkg, ("fan", "umbrella", "paper-lantern", "drum"), y=20), lid=(340, 60))
    well(pkg)
    hall_things.small_box(pkg, "puz25", (220, 160), ("obj25", 25), "lacquer-black", "the small black lacquer box on the veranda")
    plain.opener(pkg, "puz30", (260, 220), C["black"], "the gate box with its crane hollow", prize=(("obj30", of(30)),),
                 lid=(220, 60))
    winch(pkg)
    gate(pkg)

    pkg.backdrop("main2", courtyard_room.backdrop(), "the courtyard before the great gate at dusk after rain")
    things = [{"is": "bg_main2"}]
    for name, t in THINGS.items():
        c = {"name": name, "is": name, "at": list(t.at), "scale": t.scale, "passes": False, "input": False}
        if name == "obj13":
            c["rotate"] = 45  # the sword lies along the bench
        things.append(c)
    links = [link(t.closeup, t.link) for t in THINGS.values() if t.closeup] + [link(k, r) for k, r in DOORS.items()]
    pkg.scenes["main2"] = {"things": things + links}
    for name, t in THINGS.items():
        if t.closeup:
            pkg.closeup(t.closeup, "main2", [(name, name, t.at, t.scale)], want=1.0, mmax=6)
            if name == "obj13":
                pkg.scenes[t.closeup]["things"][1]["rotate"] = 45
    ending(pkg)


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
    """40 frames: the great gate shut, two doors of black-stained wood bound with iron; the doors
    rising on their ropes (2 to 40), the mountain path beyond."""
    w, h = GATE[0] - 60, GATE[1] - 60
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#iron)" stroke="#0a0a10"/>'
                    for y in (-120, 0, 120) for x in range(-250, 251, 50) if x)
    doors = (f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="#2a1c14" stroke="#0a0806" stroke-width="3"/>'
             + "".join(f'<path d="M{x} {-h / 2} V{h / 2}" stroke="#1a120c" stroke-width="3"/>' for x in range(-240, 241, 40))
             + "".join(f'<rect x="{-w / 2}" y="{y - 10}" width="{w}" height="20" fill="url(#iron-dark)"/>' for y in (-120, 0, 120))
             + studs + f'<path d="M0 {-h / 2} V{h / 2}" stroke="#050404" stroke-width="6"/>'
             + '<circle cx="-22" cy="40" r="12" fill="none" stroke="url(#gold-leaf)" stroke-width="4"/>'
             '<circle cx="22" cy="40" r="12" fill="none" stroke="url(#gold-leaf)" stroke-width="4"/>')
    beyond = ('<rect x="-270" y="-180" width="540" height="360" fill="url(#dusk)"/>'
              '<path d="M-270 20 L-150 -60 L-40 0 L80 -90 L270 -10 V180 H-270 Z" fill="#4a3a78"/>'
              '<path d="M-40 180 Q-10 60 10 0 Q30 60 60 180 Z" fill="url(#gravel)" opacity=".8"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#maple-red)" opacity=".9"/>'
                        for x, y, r in ((-200, 60, 40), (-150, 100, 30), (170, 70, 44), (220, 120, 30), (-90, 120, 24))))
    door = plain.picture(pkg, "gate-doors", cbox(w + 4, h + 4), doors, "the great gate's doors, iron-bound")
    path = plain.picture(pkg, "gate-beyond", cbox(w, h), beyond, "the mountain path beyond the gate, under the maples at dusk")
    pkg.clips["puz32"] = {"frames": 40, "stops": [1, 40], "input": False, "children": [
        pic(path), pic(door, keys={1: {"at": [0, 0]}, 2: {"at": [0, 0]}, 40: {"at": [0, -h + 30]}})]}


def ending(pkg):
    t = THINGS["puz32"]
    pkg.closeup("zoom32", "main2", [("puz32", "puz32", t.at, t.scale)], mmax=3)
    pkg.backdrop("zoom33", f'<rect width="800" height="500" fill="{C["dusk"]}"/>',
                 "the open gate, the mountain path down under the maples (stand-in)")
    path = "pics/gate-beyond.svg"
    pkg.scenes["zoom33"] = {"things": [{"is": "bg_zoom33"}, {"svg": path, "at": [361, 250], "scale": 1.4, "input": False}]}
    pkg.clips["endView"] = {"input": False, "passes": False,
                            "children": [{"is": "bg_zoom33"}, {"svg": path, "at": [361, 250], "scale": 1.4, "input": False}]}
