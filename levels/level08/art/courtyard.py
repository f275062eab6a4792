"""The courtyard before the great gate: room main2, its close-ups, and the gate's two last views,
zoom32 (the gate rising) and zoom33 (the open gate, the end). The backdrop is drawn in
courtyard_room; its things are drawn here."""
import random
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
    hall_things.lock_box(pkg, "puz9", ("rooster", "tiger", "dragon", "tortoise"), ("obj8", 8), "the shrine lock box")
    hall_things.lock_box(pkg, "puz19", ("fan", "umbrella", "paper-lantern", "drum"), ("obj18", 18), "the gatehouse box")
    well(pkg)
    hall_things.small_box(pkg, "puz25", (220, 160), ("obj25", 25), "lacquer-black", "the small black lacquer box on the veranda")
    gate_box(pkg)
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
    """40 frames: the well's lid of boards bound with indigo cords, a sword's outline by the knot;
    the cords cut and the lid slid off (2 to 26); "a2" on 27, the open well, a crest glinting far
    down on a ledge under a hook's outline (a stop); the hook goes down and comes up (28 to 39);
    the chrysanthemum crest on the rim (40)."""
    rim = plain.picture(pkg, "well-rim", cbox(320, 280),
                        '<ellipse cx="0" cy="120" rx="150" ry="18" fill="#000" opacity=".4"/>'
                        '<path d="M-140 0 V90 Q0 150 140 90 V0 Z" fill="url(#cypress)" stroke="#3a2a14" stroke-width="2"/>'
                        + "".join(f'<path d="M{x} {4 + abs(x) * .1:.0f} V{96 + (140 - abs(x)) * .3:.0f}" stroke="#8a6a40" stroke-width="2"/>'
                                  for x in range(-120, 121, 30))
                        + '<path d="M-140 40 Q0 100 140 40" fill="none" stroke="url(#iron-dark)" stroke-width="8"/>'
                        '<ellipse cx="0" cy="0" rx="140" ry="44" fill="url(#cypress)" stroke="#3a2a14" stroke-width="3"/>'
                        '<ellipse cx="0" cy="2" rx="116" ry="34" fill="#07060a"/>'
                        '<ellipse cx="14" cy="14" rx="9" ry="3" fill="url(#gold-leaf)" opacity=".9"/>'
                        '<path d="M14 -20 V2 M14 2 q0 8 -6 8" fill="none" stroke="#f6ecd0" stroke-width="1.6" stroke-dasharray="3 3" opacity=".6"/>',
                        "the well's round curb of cypress, open, a crest glinting far down under a hook's outline", tint="dusk")
    lid = plain.picture(pkg, "well-lid", cbox(300, 100),
                        '<ellipse cx="0" cy="0" rx="132" ry="40" fill="url(#cypress)" stroke="#3a2a14" stroke-width="2"/>'
                        + "".join(f'<path d="M{x} {-38 + abs(x) * .1:.0f} V{38 - abs(x) * .1:.0f}" stroke="#8a6a40" stroke-width="2"/>'
                                  for x in range(-100, 101, 34)), "the well's lid of boards", tint="dusk")
    cords = plain.picture(pkg, "well-cords", cbox(300, 110),
                          '<path d="M-130 -6 Q0 30 130 -6 M-60 -36 Q-40 0 -70 34 M60 -36 Q40 0 70 34" fill="none" stroke="#0c1030" stroke-width="8"/>'
                          '<path d="M-130 -6 Q0 30 130 -6 M-60 -36 Q-40 0 -70 34 M60 -36 Q40 0 70 34" fill="none" stroke="url(#indigo)" stroke-width="5"/>'
                          '<circle cx="0" cy="12" r="9" fill="url(#indigo)" stroke="#0c1030" stroke-width="2"/>'
                          '<path d="M20 30 L120 48" stroke="#f6ecd0" stroke-width="2.5" stroke-dasharray="6 4" fill="none"/>',
                          "the indigo cords bound round the well's lid, a sword's outline by the knot", tint="dusk")
    rope = plain.picture(pkg, "well-rope", (-8, -200, 16, 214),
                         '<path d="M0 -200 V0" stroke="url(#indigo)" stroke-width="4"/>'
                         '<path d="M0 0 q0 12 -8 12 q-6 0 -6 -6" fill="none" stroke="url(#iron-dark)" stroke-width="3"/>',
                         "the rope and its hook going down the well", tint="dusk")
    pkg.clips["puz17"] = {"frames": 40, "labels": {"a2": 27}, "stops": [1, 27, 40], "svg": rim, "hit": [-160, -140, 320, 280],
                          "children": [
                              pic(lid, keys={1: {"at": [0, 0]}, 8: {"at": [0, 0]}, 26: {"at": [40, 60], "alpha": 0}}, frames=[1, 26]),
                              pic(cords, at=(0, 0), frames=[1, 7], keys={1: {"alpha": 1}, 7: {"alpha": 0}}),
                              pic(rope, frames=[28, 39], keys={28: {"at": [14, -60]}, 33: {"at": [14, 8]}, 39: {"at": [14, -60]}}),
                              plain.reward("obj17", of(17), (96, -26), 40, .6)]}


def winch(pkg):
    """40 frames: the winch's bare iron hub on its black frame, a wheel's outline round it, the
    gate's rope on its drum; the wheel set on (2 to 19, "a2" on 20, a stop); it turns and the
    rope winds (21 to 39); wound (40)."""
    frame = plain.picture(pkg, "winch-frame", cbox(300, 300),
                          '<ellipse cx="0" cy="138" rx="130" ry="10" fill="#000" opacity=".4"/>'
                          '<path d="M-110 136 L-80 -40 M110 136 L80 -40" stroke="url(#lacquer-black)" stroke-width="16"/>'
                          '<rect x="-120" y="-30" width="240" height="40" rx="8" fill="url(#cypress)" stroke="#3a2a14" stroke-width="2"/>'
                          + "".join(f'<path d="M{x} -30 V10" stroke="url(#indigo)" stroke-width="5"/>' for x in range(-110, 111, 10))
                          + '<path d="M0 -30 V-150" stroke="url(#indigo)" stroke-width="6"/>'
                          '<circle cx="0" cy="-10" r="18" fill="url(#iron-dark)" stroke="#0a0a10" stroke-width="2"/>'
                          '<rect x="-6" y="-16" width="12" height="12" fill="#0a0a10"/>'
                          '<circle cx="0" cy="-10" r="96" fill="none" stroke="#f6ecd0" stroke-width="2.5" stroke-dasharray="8 6" opacity=".7"/>',
                          "the winch: its frame, its drum wound with the gate's rope, the bare hub and a wheel's outline round it",
                          tint="dusk")
    wound = plain.picture(pkg, "winch-wound", cbox(260, 60),
                          '<rect x="-118" y="-22" width="236" height="44" rx="10" fill="url(#indigo)" stroke="#0c1030" stroke-width="2"/>'
                          + "".join(f'<path d="M{x} -22 q6 22 0 44" fill="none" stroke="#8a9ad8" stroke-width="1.5"/>' for x in range(-110, 111, 12)),
                          "the rope wound thick on the drum", tint="dusk")
    wheel = plain.reward(None, of(30), (0, -10), None, 1.6)
    wheel.update(frames=[2, 40], keys={2: {"alpha": 0.3, "at": [0, -40]}, 19: {"alpha": 1, "at": [0, -10]}, 20: {"rotate": 0},
                                        39: {"rotate": 720}})
    pkg.clips["puz31"] = {"frames": 40, "labels": {"a2": 20}, "stops": [1, 20, 40], "svg": frame, "hit": [-150, -150, 300, 300],
                          "children": [pic(wound, at=(0, -10), frames=[21, 40], keys={21: {"alpha": 0}, 39: {"alpha": 1}}), wheel]}


def gate_box(pkg):
    """12 frames: a carved box on the gatehouse, a crane's hollow in its lid; the crest set in
    turns and the lid opens (2 to 11); the winch wheel inside (12)."""
    w, h = 260, 220
    body = plain.picture(pkg, "gatebox", cbox(w + 4, h + 4),
                         f'<rect x="{-w / 2}" y="{-h / 2 + 30}" width="{w}" height="{h - 30}" rx="10" fill="url(#lacquer-black)" '
                         'stroke="#050406" stroke-width="2"/>'
                         + "".join(f'<path d="M{-w / 2 + 16} {y} q{w / 4 - 8} -14 {w / 2 - 16} 0 t{w / 2 - 16} 0" fill="none" '
                                   'stroke="url(#gold-leaf)" stroke-width="1.5" opacity=".7"/>' for y in (40, 70, 100))
                         + f'<rect x="{-w / 2 + 10}" y="{-h / 2 + 40}" width="{w - 20}" height="40" fill="#0a080c"/>',
                         "the carved gate box of black lacquer", tint="dusk")
    lid = plain.picture(pkg, "gatebox-lid", cbox(w + 16, 90),
                        f'<rect x="{-w / 2 - 6}" y="-40" width="{w + 12}" height="80" rx="10" fill="url(#lacquer-red)" stroke="#2a0604" '
                        'stroke-width="2"/><circle r="34" fill="#0a080c" stroke="url(#gold-leaf)" stroke-width="2.5"/>',
                        "the gate box's lid, a round hollow in it for the crane crest", tint="dusk")
    crest = plain.reward(None, of(29), (0, 0), None, .56)
    pkg.clips["puz30"] = {"frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h], "children": [
        plain.reward("obj30", of(30), (0, 20), 12, .9),
        pic(lid, keys={1: {"at": [0, -h / 2 + 40]}, 5: {"at": [0, -h / 2 + 40]}, 11: {"at": [0, -h / 2 - 40], "scale": [1, .3], "alpha": .3}}),
        dict(crest, frames=[1, 1], alpha=0.28, at=[0, -h / 2 + 40]),
        dict(crest, frames=[2, 11], keys={2: {"at": [0, -h / 2 + 40], "rotate": 0}, 5: {"rotate": 90},
                                          11: {"at": [0, -h / 2 - 40], "rotate": 90, "alpha": .2}})]}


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
              + maples())
    door = plain.picture(pkg, "gate-doors", cbox(w + 4, h + 4), doors, "the great gate's doors, iron-bound")
    path = plain.picture(pkg, "gate-beyond", cbox(w, h), beyond, "the mountain path beyond the gate, under the maples at dusk")
    pkg.clips["puz32"] = {"frames": 40, "stops": [1, 40], "input": False, "children": [
        pic(path), pic(door, keys={1: {"at": [0, 0]}, 2: {"at": [0, 0]}, 40: {"at": [0, -h + 30]}})]}


def maples():
    """Maples along the path down, crowns of small scarlet and orange leaves on dark trunks."""
    rng = random.Random(833)
    out = []
    for x, y, r in ((-200, 60, 46), (-130, 110, 30), (170, 70, 50), (226, 124, 32), (-80, 130, 22), (100, 120, 24)):
        out.append(f'<path d="M{x} {y + r + 40} V{y}" stroke="#2a1a14" stroke-width="{r / 6:.0f}"/>')
        leaves = "".join(f'<circle cx="{x + rng.gauss(0, r * .55):.0f}" cy="{y + rng.gauss(0, r * .4):.0f}" r="{rng.uniform(3, 7):.1f}" '
                         f'fill="{rng.choice(("url(#maple-red)", "url(#maple-orange)", "#a81c10"))}"/>' for _ in range(int(r * 1.6)))
        out.append(f'<g filter="url(#foliage)">{leaves}</g>')
    return "".join(out)


def ending(pkg):
    t = THINGS["puz32"]
    pkg.closeup("zoom32", "main2", [("puz32", "puz32", t.at, t.scale)], mmax=3)
    # the view through the open gate: its dark posts and the raised doors' lower edge frame the path
    frame = ('<rect width="800" height="500" fill="url(#dusk)"/>'
             '<rect x="0" y="0" width="90" height="500" fill="url(#lacquer-black)"/><rect x="632" y="0" width="90" height="500" '
             'fill="url(#lacquer-black)"/><rect x="0" y="0" width="722" height="40" fill="#2a1c14"/>'
             '<rect x="0" y="36" width="722" height="10" fill="url(#iron-dark)"/>')
    pkg.backdrop("zoom33", palette.GRADIENTS.named_in(frame) + frame,
                 "the open gate: its posts and the raised doors' edge framing the mountain path at dusk")
    path = "pics/gate-beyond.svg"
    pkg.scenes["zoom33"] = {"things": [{"is": "bg_zoom33"}, {"svg": path, "at": [361, 274], "scale": [1.0, 1.27], "input": False}]}
    pkg.clips["endView"] = {"input": False, "passes": False,
                            "children": [{"is": "bg_zoom33"}, {"svg": path, "at": [361, 274], "scale": [1.0, 1.27], "input": False}]}
