"""The sea doors at the boathouse's far end: `m3door` (shut and barred, then the bar lifts and the
doors swing outward on the fjord), the closing words `endtxt`, and zoom34, the lock of three arms
on the doors' plate: the knob `rota` with its grip `mc`, raven's head `mcr` and wolf's head
`mcl`, the sockets `rhit`, `mhit`, `lhit` where the heads stop, under the sun, moon and star
carved on the plate's rim, and the step studs `l1`-`l3`."""
import math

from drawing.framing import pic
from drawing.primitives import cbox

import look

AT = (360, 198)  # the doors' middle in the boathouse
SCALE = .5
W, H = 360, 408  # the doors' opening, in the clip's units
LOCK_LINK = (336, 164, 48, 48)
KNOB = (360, 270)  # in zoom34
ARM = 110
SIGN_R = 168  # the carved signs' distance from the knob's middle, past the heads and the grip
SIGNS = (("rhit", "sun", 60), ("mhit", "moon", -60), ("lhit", "star", -120))
STUDS = ((560, 200), (560, 270), (560, 340))
WORDS = "The sea doors stand open. The fjord will carry you home."


def fjord():
    return (f'<rect x="{-W / 2}" y="{-H / 2}" width="{W}" height="{H}" fill="url(#night-sky)"/>'
            f'<path d="M{-W / 2} -60 C-80 -170 40 -40 {W / 2} -150 L{W / 2} -100 C40 0 -80 -110 {-W / 2} -10 Z" fill="url(#aurora)" opacity=".6"/>'
            f'<path d="M{-W / 2} -120 C-60 -200 80 -100 {W / 2} -190 L{W / 2} -170 C80 -80 -60 -180 {-W / 2} -96 Z" fill="#9a5ad0" opacity=".35"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#eef2ff"/>' for x, y in ((-150, -180), (-90, -150), (-20, -190), (60, -170),
                                                                                       (130, -186), (150, -120), (-160, -70), (100, -60)))
            # the far shore: snowy fells above the black water
            + f'<path d="M{-W / 2} 40 L-120 -4 L-80 14 L-30 -16 L20 20 L80 -10 L130 12 L{W / 2} -2 V44 H{-W / 2} Z" fill="#c8d6ec"/>'
            '<path d="M-120 -4 L-104 14 L-80 14 Z M-30 -16 L-14 8 L20 20 Z M80 -10 L96 10 L130 12 Z" fill="#8a9cbc"/>'
            + f'<rect x="{-W / 2}" y="40" width="{W}" height="{H / 2 - 40}" fill="url(#fjord)"/>'
            # the lights' green and the moon laid on the water in still streaks
            + "".join(f'<path d="M{x - w / 2} {y} h{w}" stroke="{c}" stroke-width="2" opacity=".5"/>'
                      for x, y, w, c in ((-80, 60, 70, "#3ad28a"), (60, 70, 90, "#3ad28a"), (-20, 84, 50, "#b8ffcc"), (90, 96, 60, "#9a5ad0"),
                                         (-110, 104, 40, "#3ad28a"), (10, 120, 80, "#b8ffcc")))
            # the longship's prow, its strakes rising to the carved stem and its beast's head
            + '<path d="M-80 204 Q-30 160 -6 70 L6 70 Q30 160 80 204 Z" fill="url(#tar-timber)" filter="url(#wood-relief)"/>'
            '<path d="M-64 204 Q-22 150 -4 90 M64 204 Q22 150 4 90 M-46 204 Q-14 160 -2 110 M46 204 Q14 160 2 110" stroke="#120a06" stroke-width="2.5" fill="none"/>'
            '<path d="M-6 72 Q-16 30 -4 -10 Q8 -38 30 -30 Q36 -22 26 -18 Q18 -22 12 -16 Q2 0 6 72 Z" fill="#2a1a0c"/>'
            '<circle cx="22" cy="-26" r="2.4" fill="#f8b050"/>'
            + "".join(f'<circle cx="{s * x}" cy="{y}" r="{r}" fill="{c}" stroke="#1a100a" stroke-width="2"/>'
                      for s in (-1, 1) for x, y, r, c in ((24, 140, 10, "#3a5a9a"), (42, 170, 13, "#a83a22"), (62, 198, 15, "#d8a838"))))


def leaf(side):
    w = W / 2
    x0 = 0 if side > 0 else -w
    body = (look.plank(x0, -H / 2, w, H, "url(#tar-timber)")
            + "".join(f'<path d="M{x0 + 10} {y} h{w - 20}" stroke="#120a06" stroke-width="3"/>' for y in range(-180, 200, 40))
            + look.band(x0, -H / 2 + 40, w, 14) + look.band(x0, H / 2 - 60, w, 14))
    return body


def draw(pkg):
    """The clips `m3door` (30 frames) and `endtxt` (24); returns the doors' placement."""
    back = look.picture(pkg, "seadoors-fjord", cbox(W, H), fjord(), "the fjord under the northern lights, the longship's prow towards it")
    parts = [pic(back)]
    for side in (-1, 1):
        path = look.picture(pkg, f"seadoor-{'left' if side < 0 else 'right'}", cbox(W + 10, H + 10), leaf(side),
                            "a leaf of the sea doors")
        parts.append({"svg": path, "input": False, "pivot": [side * W / 2, 0],
                      "keys": {1: {"scale": [1, 1]}, 8: {"scale": [1, 1]}, 29: {"scale": [.08, 1]}}})
    plate = look.picture(pkg, "seadoor-lock-small", cbox(80, 80),
                         '<rect x="-36" y="-36" width="72" height="72" rx="8" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                         + "".join(f'<path d="M0 0 L{22 * math.sin(math.radians(a)):.1f} {-22 * math.cos(math.radians(a)):.1f}" stroke="#9a9aa2" stroke-width="5"/>'
                                   for a in (0, 120, -120)) + '<circle r="7" fill="#9a9aa2"/>', "the lock of three arms, seen from the door")
    parts.append(pic(plate, at=(0, -20), frames=[1, 8], keys={1: {"alpha": 1}, 8: {"alpha": 0}}))
    bar = look.picture(pkg, "seadoor-bar", cbox(W + 40, 40), look.plank(-W / 2 - 16, -14, W + 32, 28, "#5a3a22") + look.band(-30, -14, 60, 28),
                       "the bar across the sea doors")
    parts.append(pic(bar, at=(0, 60), frames=[1, 8], keys={1: {"at": [0, 60], "alpha": 1}, 8: {"at": [0, -160], "alpha": 0}}))
    pkg.clips["m3door"] = {"frames": 30, "stops": [1, 30], "input": False, "children": parts}
    banner = look.picture(pkg, "end-banner", cbox(680, 110),
                          '<rect x="-326" y="-38" width="660" height="84" rx="10" fill="#000" opacity=".4"/>'
                          '<rect x="-330" y="-42" width="660" height="84" rx="10" fill="url(#birch)" stroke="#6a4a2a" stroke-width="3"/>'
                          '<circle cx="-318" cy="0" r="16" fill="#d8cab0" stroke="#6a4a2a" stroke-width="3"/><circle cx="318" cy="0" r="16" fill="#d8cab0" stroke="#6a4a2a" stroke-width="3"/>',
                          "a birch-bark banner")
    words = {"text": {"text": WORDS, "box": [-320, -14, 640, 28], "size": 19, "color": "#2a1a0c", "align": "center", "bold": True},
             "at": [361, 120], "input": False, "frames": [14, 24], "keys": {14: {"alpha": 0}, 22: {"alpha": 1}}}
    sheet = pkg.spot("sheet", 722, 500, (0, 0), frames=[2, 24])
    sheet.pop("name")
    pkg.clips["endtxt"] = {"frames": 24, "stops": [1, 24], "children": [
        {"svg": banner, "at": [361, 120], "frames": [2, 24], "input": False,
         "keys": {2: {"scale": [.05, 1], "alpha": .4}, 14: {"scale": [1, 1], "alpha": 1}}}, words, sheet]}
    return {"name": "m3door", "is": "m3door", "at": list(AT), "scale": SCALE}


def words():
    return {"name": "endtxt", "is": "endtxt", "at": [0, 0]}


def arm_at(deg, r=ARM):
    a = math.radians(deg)
    return (round(r * math.sin(a), 1), round(-r * math.cos(a), 1))


def lock_plate():
    cx, cy = KNOB
    body = ('<rect x="-246" y="-168" width="500" height="350" rx="18" fill="#000" opacity=".5"/>'
            '<rect x="-250" y="-172" width="500" height="350" rx="18" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            '<rect x="-236" y="-158" width="472" height="322" rx="12" fill="none" stroke="#1a1a1e" stroke-width="3"/>'
            '<rect x="-234" y="-156" width="468" height="318" rx="12" fill="none" stroke="#8a8a94" stroke-width="1" opacity=".4"/>'
            + look.rivets(-240, -162, 244, 168, 3.4, 70)
            # the ring the knob turns in, engraved round its centre
            + '<circle r="146" fill="none" stroke="#1a1a1e" stroke-width="3"/><circle r="144" fill="none" stroke="#8a8a94" stroke-width="1" opacity=".35"/>'
            '<path d="M-236 0 H146" stroke="#c8a070" stroke-width="4"/>')
    # the sun, moon and star carved on the plate's rim just past the arms' reach, each over the
    # socket where an arm's head stops, so that neither the heads nor the grip ever hide them
    for _, sign, deg in SIGNS:
        x, y = arm_at(deg, SIGN_R)
        tx, ty = arm_at(deg, 132)
        ux, uy = arm_at(deg, 150)
        body += (f'<path d="M{tx} {ty} L{ux} {uy}" stroke="#c8a070" stroke-width="3"/>'
                 f'<circle cx="{x}" cy="{y}" r="19" fill="#2a2a2e" stroke="#c8a070" stroke-width="2"/>' + look.carved(sign, x, y, 28, "#e8c870"))
    for x in (-222, 124):
        body += f'<path d="M{x} -8 l10 -18 l10 18" stroke="#c8a070" stroke-width="3" fill="none"/>'
    for dx, dy in STUDS:
        body += f'<circle cx="{dx - cx}" cy="{dy - cy}" r="24" fill="#0e0e10"/>'
    return body


def knob_parts(pkg):
    hub = look.picture(pkg, "rota-arms", cbox(260, 260),
                       "".join(f'<path d="M0 0 L{x} {y}" stroke="#000" stroke-width="22" opacity=".4" transform="translate(3 4)"/>'
                               f'<path d="M0 0 L{x} {y}" stroke="#c8c8d0" stroke-width="18" stroke-linecap="round"/>'
                               f'<path d="M0 0 L{x} {y}" stroke="#6a6a70" stroke-width="6"/>'
                               for x, y in (arm_at(0, 92), arm_at(120, 92), arm_at(-120, 92)))
                       + '<circle r="36" fill="#d8d8e0" stroke="#5a5a62" stroke-width="4"/><circle r="12" fill="#5a5a62"/>',
                       "the silver knob of three arms")
    grip = look.picture(pkg, "rota-grip", cbox(64, 64), '<circle r="28" fill="none" stroke="#e8e8f0" stroke-width="10"/>'
                        '<circle r="28" fill="none" stroke="#6a6a70" stroke-width="2"/>', "the knob's ring grip")
    heads = {k: look.picture(pkg, f"rota-{k}", cbox(40, 40), '<circle r="18" fill="#d8d8e0" stroke="#5a5a62" stroke-width="2"/>'
                             + look.carved(k, 0, 0, 30, "#1a1a1e"), f"the {k}'s head at the end of an arm") for k in ("raven", "wolf")}
    pkg.clips["rota-grip"] = {"svg": grip, "hit": [-30, -30, 60, 60]}
    for k in heads:
        pkg.clips[f"rota-{k}"] = {"svg": heads[k], "hit": [-18, -18, 36, 36], "input": False}
    pkg.clips["rota"] = {"svg": hub, "input": False, "children": [
        {"name": "mc", "is": "rota-grip", "at": list(arm_at(0))},
        {"name": "mcr", "is": "rota-raven", "at": list(arm_at(120))},
        {"name": "mcl", "is": "rota-wolf", "at": list(arm_at(-120))}]}
    for name, sign, _ in SIGNS:
        path = look.picture(pkg, f"rota-sign-{sign}", cbox(44, 44), '<circle r="20" fill="#141416"/>'
                            '<circle r="20" fill="none" stroke="#c8a070" stroke-width="2.5"/><circle r="15" fill="none" stroke="#000" stroke-width="2" opacity=".5"/>',
                            f"the socket under the carved {sign}, where an arm's head stops")
        pkg.clips[f"sign-{sign}-mark"] = {"svg": path, "hit": [-20, -20, 40, 40], "input": False}
    lights = [look.picture(pkg, "stud-dark", cbox(50, 50), '<circle r="18" fill="#3a2a1a" stroke="#1a1a1e" stroke-width="3"/>', "a dark step stud"),
              look.picture(pkg, "stud-lit", cbox(54, 54), '<circle r="24" fill="none" stroke="#fff0b0" stroke-width="4"/>'
                           '<circle r="20" fill="url(#hearth-glow)"/><circle cx="-5" cy="-6" r="6" fill="#fff8e0"/>', "a step stud pushed out and glowing")]
    pkg.clips["stud"] = {"frames": 2, "stops": [1, 2], "input": False, "children": [pic(p, frames=[f, f]) for f, p in enumerate(lights, 1)]}


def closeup(pkg):
    """zoom34: the doors magnified about their lock, the plate over them, the knob at KNOB."""
    knob_parts(pkg)
    plate = look.picture(pkg, "seadoor-plate", cbox(520, 370), lock_plate(), "the sea doors' lock plate, its line and studs")
    doors = draw_placement()
    o, m = pkg.closeup("zoom34", "main3", [], about=((AT[0], AT[1] - 10), .2), under=[doors], mmax=5)
    things = pkg.scenes["zoom34"]["things"]
    add = [{"svg": plate, "at": list(KNOB), "input": False}]
    for name, sign, deg in SIGNS:
        x, y = arm_at(deg)
        add.append({"name": name, "is": f"sign-{sign}-mark", "at": [KNOB[0] + x, KNOB[1] + y]})
    add.append({"name": "rota", "is": "rota", "at": list(KNOB)})
    for k, at in enumerate(STUDS, 1):
        add.append({"name": f"l{k}", "is": "stud", "at": list(at)})
    things[-1:-1] = add


def draw_placement():
    return {"is": "m3door", "at": list(AT), "scale": SCALE}
