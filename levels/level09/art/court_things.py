"""The rain court's things as clips at close-up size: the bronze box on its stand (`puzz8`), the box
on the tank steps (`puzz20`), the nest shrine with its three drums (`puzz9`, and `puzz9_room`,
its still copy for the court), the rain dial (`puzz21`), the loose items, and the clue pictures:
the carved slab, the stele, the procession frieze and the rain pillar."""
import math

from drawing.framing import item, pic
from drawing.primitives import cbox

import boxes
import temple_look as look
from items import of
from room_views import loose

BOX = (400, 270)
STEPS_BOX = (320, 260)
SHRINE = (420, 320)
DIAL_BOX = (380, 300)
SLAB = (320, 210)
STELE = (140, 220)
PROCESSION = ("drum", "elephant", "horse", "elephant", "camel", "cow", "lamp", "cow", "cow", "elephant", "camel", "elephant",
              "lamp")
DRUM_FACES = ("sun", "moon", "star", "drop")  # the drums' pictures, frame 1 to 4, alike on all three
GARLANDS = (3, 7, 10, 14)
LOOSE = (("puzz3", 3), ("puzz4", 4), ("puzz23", 15), ("puzz28", 20))


def draw(pkg):
    loose(pkg, LOOSE)
    boxes.lock_box(pkg, "puzz8", BOX, ("bell", "lamp", "drum", "sun"), (4, 3, 2, 1), 7, "the bronze box on its stand")
    boxes.lock_box(pkg, "puzz20", STEPS_BOX, ("fish", "heron", "frog"), (5, 4, 3), 12, "the bronze box on the tank steps")
    nest_shrine(pkg)
    rain_dial(pkg)


def drum_face(k):
    """Drum picture k in its window: the carving in the middle, its neighbours half seen above and
    below, so that a turning drum reads as turning."""
    n = len(DRUM_FACES)
    above, here, below = DRUM_FACES[(k - 2) % n], DRUM_FACES[k - 1], DRUM_FACES[k % n]
    return ('<rect x="-42" y="-52" width="84" height="104" rx="10" fill="#140e08"/>'
            '<rect x="-36" y="-48" width="72" height="96" rx="8" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
            + look.carved(above, 0, -52, 34) + look.carved(here, 0, 0, 50) + look.carved(below, 0, 52, 34)
            + '<rect x="-36" y="-48" width="72" height="20" fill="#000" opacity=".45"/>'
            '<rect x="-36" y="28" width="72" height="20" fill="#000" opacity=".45"/>'
            '<rect x="-42" y="-58" width="84" height="12" fill="url(#sandstone-wet)"/><rect x="-42" y="46" width="84" height="12" fill="url(#sandstone-wet)"/>')


def alike_sun(x):
    """One of the top's three alike suns, each over its own window, a notch pointing down at it."""
    return (f'<circle cx="{x}" cy="-12" r="27" fill="#3a2a14" opacity=".35"/>'
            + look.carved("sun", x, -12, 48, fill="#2e200e")
            + f'<path d="M{x - 9} 12 L{x} 20 L{x + 9} 12 Z" fill="#2e200e"/>')


def nest_shrine(pkg):
    """12 frames: the nest shrine, a little sandstone shrine with three windows, a drum turning in
    each (f1-f11); over the windows a carved band of three alike suns; f2-f11 the drums sink out of
    sight and the shrine's top lifts; f12 the nest inside, two eggs on straw. `puzz9_room`, the
    court's copy, draws its drums still."""
    w, h = SHRINE
    for k in range(1, 5):
        look.picture(pkg, f"drum-{k}", cbox(90, 120), drum_face(k), f"a drum of the nest shrine, picture {k}")
    pkg.clips["drum"] = {"frames": 4, "hit": [-44, -56, 88, 112],
                         "children": [{"svg": f"{pkg.pics}/drum-{{i}}.svg", "steps": {"count": 4}, "input": False}]}
    body = (f'<ellipse cx="0" cy="{h / 2 - 6}" rx="{w / 2}" ry="16" fill="url(#contact-shadow)" opacity=".8"/>'
            + look.slab(-w / 2 + 10, -h / 2 + 60, w - 20, h - 70, r=8)
            + f'<rect x="{-w / 2 + 30}" y="{-h / 2 + 110}" width="{w - 60}" height="140" rx="6" fill="#140e08"/>'
            + '<path d="M-60 40 Q0 20 60 40 Q40 60 0 62 Q-40 60 -60 40 Z" fill="#b89a50"/>'
            + "".join(f'<path d="M{x} {38 + (x % 7)} l{14 + x % 9} -6" stroke="#8a7030" stroke-width="2"/>' for x in range(-56, 56, 9)))
    path = look.picture(pkg, "shrine-body", cbox(w + 20, h + 20), body, "the nest shrine, its nest of straw inside")
    top = (look.slab(-w / 2, -40, w, 60, fill="url(#sandstone-wet)", r=10)
           + '<path d="M-180 -40 L0 -90 L180 -40 Z" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
           + "".join(alike_sun(x) for x in (-110, 0, 110))
           + "".join(f'<path d="M{x - 12} -16 H{x + 12} M{x - 12} -6 H{x + 12}" stroke="#3a2a14" stroke-width="5"/>'
                     for x in (-55, 55)))
    top_path = look.picture(pkg, "shrine-top", cbox(w + 20, 150), top, "the shrine's top, three alike suns carved on it")
    ty = -h / 2 + 70
    for name, still in (("puzz9", False), ("puzz9_room", True)):
        parts = [item("mc", of(8), (-50, 30), .8, [12, 12]), item("mc1", of(9), (50, 30), .8, [12, 12]),
                 pic(top_path, at=(0, ty), frames=[1, 12], keys={2: {"at": [0, ty]}, 11: {"at": [0, ty - 110]}})]
        for k in (1, 2, 3):
            x = (k - 2) * 110
            keys = {2: {"at": [x, 40], "alpha": 1}, 11: {"at": [x, 130], "alpha": 0}}
            if still:
                parts.append({"svg": f"{pkg.pics}/drum-{k}.svg", "at": [x, 40], "frames": [1, 11], "input": False, "keys": keys})
            else:
                parts.append({"name": f"n{k}", "is": "drum", "at": [x, 40], "frames": [1, 11], "keys": keys})
        front = look.picture(pkg, "shrine-front", cbox(w, 60), look.slab(-w / 2 + 10, -20, w - 20, 40, r=6), "the shrine's sill")
        parts.append(pic(front, at=(0, 112)))
        pkg.clips[name] = {"frames": 12, "stops": [1, 12], "svg": path, "hit": [-w / 2, -h / 2, w, h], "children": parts}
        if still:
            pkg.clips[name]["input"] = False


def dial_face(k):
    """The rain dial showing k: a bronze ring numbered 1 to 16, a little rain pillar engraved in its
    middle, the pointer on k."""
    out = ['<circle cx="3" cy="4" r="84" fill="#000" opacity=".45"/>',
           '<circle r="84" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>',
           '<circle r="62" fill="#f4e2b0" stroke="#4a2e0e" stroke-width="2"/>',
           '<rect x="-5" y="-34" width="10" height="56" fill="#c8ae80" stroke="#4a2e0e" stroke-width="1.5"/>',
           '<path d="M-16 24 H16" stroke="#3e5e4c" stroke-width="4"/>']
    for v in range(1, 17):
        a = (v - 1) * math.pi / 8
        x, y = 73 * math.sin(a), -73 * math.cos(a)
        out.append(f'<text x="{x:.1f}" y="{y + 5:.1f}" font-family="Linux Libertine O, serif" font-size="14" font-weight="bold" '
                   f'text-anchor="middle" fill="{"#fff4c0" if v == k else "#2a1606"}">{v}</text>')
    a = (k - 1) * math.pi / 8
    x, y = 52 * math.sin(a), -52 * math.cos(a)
    out.append(f'<path d="M0 0 L{x:.1f} {y:.1f}" stroke="#2a1606" stroke-width="6" stroke-linecap="round"/>')
    out.append(f'<circle cx="{73 * math.sin(a):.1f}" cy="{-73 * math.cos(a):.1f}" r="11" fill="none" stroke="#2a1606" stroke-width="2.5"/>')
    out.append('<circle r="8" fill="url(#gold)"/>')
    return "".join(out)


def rain_dial(pkg):
    """12 frames: the dial `n1` (16 frames: the pointer on 1 to 16, a stop on each) and its push knob
    `ok` set in the tank's wall by the spout (f1-f11); the dial sinks and the spout's niche opens
    (f2-f11); f12 the niche open, the pot of oil in it."""
    w, h = DIAL_BOX
    dial = pkg.stepped("rain-dial", [dial_face(k) for k in range(1, 17)], cbox(180, 180), "the rain dial", hit=(170, 170))
    knob = look.picture(pkg, "rain-knob", cbox(70, 70),
                        '<circle cx="2" cy="3" r="30" fill="#000" opacity=".45"/><circle r="30" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
                        '<circle r="20" fill="url(#gold)" filter="url(#metal-relief)"/>', "the rain dial's push knob")
    pkg.clips["rain_knob"] = {"svg": knob, "hit": [-34, -34, 68, 68]}
    wall = (look.slab(-w / 2, -h / 2, w, h, fill="url(#sandstone-wet)", r=8)
            + '<rect x="80" y="-40" width="80" height="90" rx="6" fill="#140e08"/>')
    body = look.picture(pkg, "rain-dial-wall", cbox(w + 20, h + 20), wall, "the tank's wall by the spout")
    door = look.picture(pkg, "spout-door", cbox(90, 100), look.slab(-40, -45, 80, 90, r=6), "the spout's niche, shut")
    parts = [item("mc", of(13), (120, 0), .7, [12, 12]),
             pic(door, at=(120, 5), frames=[1, 11], keys={2: {"at": [120, 5], "alpha": 1}, 11: {"at": [120, 90], "alpha": 0}}),
             {"name": "n1", "is": dial, "at": [-70, -10], "frames": [1, 11],
              "keys": {2: {"at": [-70, -10], "alpha": 1}, 11: {"at": [-70, 120], "alpha": 0}}},
             {"name": "ok", "is": "rain_knob", "at": [120, 100], "frames": [1, 11],
              "keys": {2: {"at": [120, 100], "alpha": 1}, 11: {"at": [120, 160], "alpha": 0}}}]
    pkg.clips["puzz21"] = {"frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def slab(pkg):
    """zoom18's carved slab: 5 fish, 4 herons and 3 frogs among lotus leaves."""
    w, h = SLAB
    out = [look.slab(-w / 2, -h / 2, w, h, r=8)]
    for x, y in ((-120, 40), (-60, 70), (10, 50), (80, 75), (130, 40)):
        out.append(look.carved("fish", x, y, 38))
    for x in (-110, -40, 40, 110):
        out.append(look.carved("heron", x, -40, 56))
    for x, y in ((-80, 10), (0, -8), (90, 12)):
        out.append(look.carved("frog", x, y, 32))
    for x, y in ((-150, -70), (150, -76), (-150, 80), (150, 84)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="14" ry="6" fill="#5a4630" opacity=".4"/>')
    return look.picture(pkg, "court-slab", cbox(w + 20, h + 20), "".join(out), "the carved slab: 5 fish, 4 herons and 3 frogs")


def stele(pkg):
    """zoom13's stele: a standing stone carved with the hare in the moon."""
    w, h = STELE
    body = (look.slab(-w / 2, -h / 2, w, h, r=30)
            + '<circle cx="0" cy="-10" r="50" fill="#000" opacity=".1"/>'
            + look.carved("rabbit", 0, -44, 64) + look.carved("moon", 0, 50, 56))
    return look.picture(pkg, "court-stele", cbox(w + 20, h + 20), body, "the stele: the hare in the moon")


def procession(pkg):
    """The procession frieze along the tank's far wall: a drummer, then ten animals in a row, read
    from the left, a carved lamp after the fifth and after the tenth."""
    w, h = 700, 100
    out = [look.slab(-w / 2, -h / 2, w, h, r=6)]
    step = w / (len(PROCESSION) + 1)
    for i, sign in enumerate(PROCESSION):
        x = -w / 2 + step * (i + 1)
        out.append(look.carved(sign, x, 0, 56 if sign != "lamp" else 40, "#3a2a14" if sign != "lamp" else "#8a5a10"))
    return look.picture(pkg, "court-procession", cbox(w + 20, h + 20), "".join(out),
                        "the procession: drummer, elephant, horse, elephant, camel, cow, lamp, cow, cow, elephant, camel, elephant, lamp")


def rain_pillar(pkg):
    """The rain pillar seen close: a sandstone post rising from the water, its marks numbered 1 to
    16 from the water up, marigold garlands hung on marks 3, 7, 10 and 14."""
    w, h = 160, 460
    out = ['<rect x="-40" y="-230" width="80" height="440" rx="4" fill="url(#temple-stone)" filter="url(#stone-relief)"/>',
           '<rect x="16" y="-230" width="24" height="440" fill="#000" opacity=".2"/>',
           '<rect x="-80" y="200" width="160" height="30" fill="url(#tank-water)"/>']
    for v in range(1, 17):
        y = 200 - v * 25
        out.append(f'<path d="M-40 {y} H-18" stroke="#3a2a14" stroke-width="3"/>')
        out.append(f'<text x="20" y="{y + 6}" font-family="Linux Libertine O, serif" font-size="17" font-weight="bold" '
                   f'text-anchor="middle" fill="#2a1a0a">{v}</text>')
    for v in GARLANDS:
        y = 200 - v * 25
        out.append(f'<path d="M-50 {y - 2} Q-26 {y + 18} 0 {y - 2}" fill="none" stroke="url(#marigold)" stroke-width="9" '
                   'stroke-linecap="round" stroke-dasharray="2 7"/>')
        out.append(f'<path d="M-50 {y - 2} Q-26 {y + 18} 0 {y - 2}" fill="none" stroke="#b05400" stroke-width="2" opacity=".6"/>')
    return look.picture(pkg, "court-rain-pillar", cbox(w, h), "".join(out),
                        "the rain pillar: marks 1 to 16 from the water up, garlands on 3, 7, 10 and 14")
