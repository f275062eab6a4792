"""The shrine: room main5, the cave door with its two drums, the saints' plinth, the saint in his
niche, the oar, and their close-ups zoom22, zoom26, zoom27 and zoom29."""
import random

from drawing.framing import child, item, link, over
from drawing.perspective import Room, f, glow, path, rect, side_arch, vignette
from drawing.primitives import box3d, cbox, shadow

import palette
from items import of

SHRINE = Room((396, 186), 140, 660, 338)
DOOR = ((572, 250), 0.4)
PLINTH = ((392, 352), 0.35)
NICHE = ((214, 222), 0.46)
OAR = ((284, 270), 0.5)
SAINT_X = [-124, 0, 124]  # the plinth's hollows: net, lantern, gull
HOLLOWS = ["net", "lantern", "gull"]
DOOR_CODE = (5, 3)  # notches on the gull's drum and the fish's drum that open the door


def draw(pkg):
    pkg.backdrop("main5", backdrop(), "the shrine: a round chamber cut square in red sandstone, the plinth's lamp, a pool")
    door(pkg)
    plinth(pkg)
    oar(pkg)
    pkg.clips["saintGull"] = {"passes": False, "children": [{"is": "item", "item": of(21)}]}
    pkg.scenes["main5"] = {"things": [
        {"is": "bg_main5"},
        {"name": "zm22_mc", "is": pkg.roomcopy("caveDoor"), "at": list(DOOR[0]), "scale": DOOR[1]},
        {"name": "zm26_mc", "is": "saintGull", "at": list(NICHE[0]), "scale": NICHE[1]},
        {"name": "zm27_mc", "is": pkg.roomcopy("plinth"), "at": list(PLINTH[0]), "scale": PLINTH[1]},
        {"name": "zm29_mc", "is": "oarLeaning", "at": list(OAR[0]), "scale": OAR[1]},
        link("main4", (10, 190, 84, 220)), over(*DOOR, (300, 420), "zoom21A"), over(*NICHE, (130, 150), "zoom26"),
        over(*PLINTH, (420, 360), "zoom27"), link("zoom29", (OAR[0][0] - 26, OAR[0][1] - 80, 52, 170))]}
    pkg.closeup("zoom22", "main5", [("zm22_mc", "caveDoor", *DOOR)], want=.95)
    pkg.closeup("zoom26", "main5", [("zm26_mc", "saintGull", *NICHE)], want=1.9, mmax=5)
    pkg.closeup("zoom27", "main5", [("zm27_mc", "plinth", *PLINTH)], about=((PLINTH[0][0], PLINTH[0][1] - 12), PLINTH[1]), want=.95)
    pkg.closeup("zoom29", "main5", [("zm29_mc", "oarLeaning", *OAR)], want=.7)


# ---------------------------------------------------------------- the door

def drum_face(k):
    """A drum of the door's lock, face on: k notches cut in its rim, spread over its top."""
    # deep notches cut in the rim's band, well apart, so that five can be counted at a glance
    notches = "".join(f'<g transform="rotate({(i - (k - 1) / 2) * 40:.0f})"><rect x="-4.5" y="-33" width="9" height="14" rx="1.5" '
                      f'fill="#0c0806"/></g>' for i in range(k))
    return ('<circle r="33" fill="#000" opacity=".5" cx="2" cy="3"/>'
            '<circle r="31" fill="url(#brass)" filter="url(#metal-relief)"/><circle r="17" fill="url(#iron)"/>'
            '<circle r="17" fill="none" stroke="#000" stroke-width="2" opacity=".6"/>' + notches
            + '<circle r="5" fill="#1a1410"/>')


def door_leaf(drums):
    """The heavy plank door, carved plates over its two drums; `drums` paints them at the opening code."""
    out = ['<rect x="-128" y="-196" width="256" height="392" rx="4" fill="url(#tar)"/>']
    out += [rect(-126 + 51 * i, -194, 49, 388, "url(#oak)", 'filter="url(#wood-relief-v)"') for i in range(5)]
    out.append(rect(-126, -194, 252, 388, "#2a1408", 'opacity=".45"'))
    for y in (-150, 150):
        out.append(rect(-128, y - 12, 256, 24, "url(#iron)", 'filter="url(#metal-relief)"')
                   + "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="url(#steel-round)"/>' for x in range(-110, 120, 44)))
    for x, sign, k in zip((-56, 56), ("gull", "fish"), DOOR_CODE):
        out.append(f'<rect x="{x - 38}" y="-108" width="76" height="62" rx="8" fill="url(#redstone)" filter="url(#stone-relief)"/>'
                   + palette.emblem(sign, x, -77, 54, "#3a160a", 'filter="url(#carve)"'))
        out.append(f'<circle cx="{x}" cy="0" r="40" fill="#0e0806" opacity=".7"/>')
        if drums:
            out.append(f'<g transform="translate({x} 0)">{drum_face(k)}</g>')
    out.append('<path d="M96 60 a14 14 0 1 1 0.1 0" fill="none" stroke="url(#iron)" stroke-width="7"/>')
    return "".join(out)


def door(pkg):
    """zm22_mc, 14 frames: shut with its drums n1 (under the gull) and n2 (under the fish) on
    frame 1; from "s" on frame 2 the door swings in on the vault's candlelight."""
    for k in range(1, 7):
        pkg.svg(f"drum-{k}", cbox(70, 70), drum_face(k if k < 6 else 1), f"a drum of the cave door showing {k if k < 6 else 1} notches")
    pkg.clips["doorDrum"] = {"frames": 6, "stops": list(range(1, 7)), "hit": [-32, -32, 64, 64],
                             "children": [{"svg": f"{pkg.pics}/drum-{{i}}.svg", "steps": {"count": 6}, "input": False}]}
    frame = (palette.defs("redstone", "tar", "ochre")
             + rect(-150, -222, 300, 440, "url(#redstone)", 'filter="url(#stone-relief)"')
             + rect(-130, -200, 260, 400, "#1a0c04")
             # the vault beyond: its ochre stone in candlelight
             + rect(-130, -200, 260, 400, "url(#ochre)", 'opacity=".55"')
             + glow(20, 40, 150, 170, op=.9) + rect(-130, 130, 260, 70, "#3a2410", 'opacity=".8"')
             # the chest and the chart table in the candlelight
             + rect(-60, 80, 130, 70, "#2a1608") + rect(-60, 70, 130, 14, "#3a2010")
             + rect(80, 40, 50, 8, "#3a2010") + rect(88, 48, 6, 90, "#2a1608")
             + glow(104, 20, 30, 30, op=1))
    base = pkg.svg("cave-door-frame", (-152, -224, 304, 444), frame, "the door's frame in the rock, and the vault beyond")
    pkg.svg("cave-door", (-130, -198, 260, 396), palette.defs("redstone", "tar") + palette.lit("tallow", door_leaf(False)),
            "the cave door: oak planks, iron straps, a carved gull and fish over two drums")
    pkg.svg("cave-door-open", (-130, -198, 260, 396), palette.defs("redstone", "tar") + palette.lit("tallow", door_leaf(True)),
            "the cave door with its drums turned to open")
    pkg.clips["caveDoor"] = {"frames": 14, "labels": {"s": 2}, "stops": [1, 14], "svg": base, "hit": [-130, -200, 260, 400],
                             "children": [
        child(svg=f"{pkg.pics}/cave-door.svg", input=False, frames=[1, 1]),
        child(svg=f"{pkg.pics}/cave-door-open.svg", input=False, pivot=[-130, 0], frames=[2, 14],
              keys={2: {"scale": [1, 1]}, 14: {"scale": [.16, 1.04]}}),
        {"name": "n1", "is": "doorDrum", "at": [-56, 0], "frames": [1, 1]},
        {"name": "n2", "is": "doorDrum", "at": [56, 0], "frames": [1, 1]}]}


# ---------------------------------------------------------------- the plinth

def plinth_body():
    out = [palette.defs("redstone", "redstone-dark"), shadow(10, 150, 236, 22, .8),
           # the back slab with its three hollows
           rect(-200, -212, 400, 170, "url(#redstone)", 'rx="8" filter="url(#stone-relief)"')]
    for x, sign in zip(SAINT_X, HOLLOWS):
        out.append(path(f"M{x - 40} -48 V-150 A40 40 0 0 1 {x + 40} -150 V-48 Z", "#1a0804", 'filter="url(#hollow)"'))
        # the outline of the saint who belongs here, cut into the hollow's back
        out.append(f'<use href="#outline-saint-{sign}" x="{x - 57}" y="-155" width="114" height="114" fill="#5a2010" '
                   'filter="url(#carve)"/>')
    out.append(box3d(-210, -46, 210, 140, 36, 1, "url(#redstone)", "stone-relief", r=6))
    # the drawer's hollow behind the front, seen once it has slid down
    out.append(rect(-120, -20, 240, 110, "#120604") + rect(-120, -20, 240, 30, "#000", 'opacity=".6"'))
    out.append(palette.tallow_lamp(176, -66, 2.2, niche=False, pool=False))
    return "".join(out)


def plinth(pkg):
    """zm27_mc, 16 frames: its hollows n1-n3 on frame 1; from frame 2 the three saints stand in
    them while the front slides down; the blue Button lies in the drawer on the last."""
    base = pkg.svg("plinth", (-236, -236, 480, 416), palette.lit("tallow", plinth_body()),
                   "the saints' plinth: three hollows, each outlined with its saint and his sign; a tallow lamp")
    pkg.svg("plinth-front", (-126, -26, 252, 122), palette.defs("redstone") + palette.lit("tallow",
            rect(-124, -24, 248, 118, "url(#redstone)", 'rx="4" filter="url(#stone-relief)"')
            + rect(-124, -24, 248, 118, "none", 'rx="4" stroke="#000" stroke-width="3" opacity=".5"')
            + rect(-60, 26, 120, 16, "#1a0804", 'rx="8" opacity=".8"')), "the plinth's front stone, a grip cut in it")
    saint = {1: 19, 2: 20, 3: 21}
    for i in (1, 2, 3):
        pkg.clips[f"hollow{i}"] = {"frames": 8, "stops": [1, 8], "input": False, "children": [
            item(None, of(saint[i]), (0, -98), 0.95, [2, 8], keys={2: {"at": [0, -150], "alpha": 0}, 6: {"at": [0, -104], "alpha": 1},
                                                                 8: {"at": [0, -98]}})]}
    pkg.clips["plinth"] = {"frames": 16, "stops": [1, 16], "svg": base, "children": [
        item("oc", of(22), (0, 40), 0.7, [16, 16]),
        child(svg=f"{pkg.pics}/plinth-front.svg", input=False, pivot=[0, 94], keys={2: {"scale": [1, 1]}, 16: {"scale": [1, .04]}})]
        + [item(None, of(saint[i]), (SAINT_X[i - 1], -98), 0.95, [2, 16]) for i in (1, 2, 3)]
        + [{"name": f"n{i}", "is": f"hollow{i}", "at": [SAINT_X[i - 1], 0], "frames": [1, 1]} for i in (1, 2, 3)]}


# ---------------------------------------------------------------- the oar

def oar(pkg):
    """The Oar leaning on the wall: pale ash, its blade tipped white. Taken from zoom29."""
    body = (shadow(30, 196, 40, 8, .8)
            + '<path d="M-40 -200 L-30 -204 L36 180 L26 184 Z" fill="#000" opacity=".35" transform="translate(8 2)"/>'
            '<path d="M-42 -200 L-28 -205 L31 127 L17 131 Z" fill="url(#limewood)" filter="url(#wood-relief-v)"/>'
            '<rect x="-44" y="-214" width="18" height="34" rx="6" transform="rotate(-10 -35 -197)" fill="#6a4a28"/>'
            '<path d="M12 118 Q6 150 20 196 Q34 204 44 196 Q42 150 30 116 Z" fill="url(#limewood)" filter="url(#wood-relief-v)"/>'
            '<path d="M16 168 Q20 190 21 196 Q34 204 44 196 Q43 182 40 166 Q28 172 16 168 Z" fill="#f2f0e8"/>')
    pkg.svg("oar", (-60, -220, 120, 430), palette.lit("tallow", body), "the Oar leaning on the wall, white-tipped")
    pkg.clips["oarLeaning"] = {"svg": f"{pkg.pics}/oar.svg", "hit": [-50, -210, 100, 410], "passes": False}


# ---------------------------------------------------------------- the room

def backdrop():
    R = SHRINE
    rng = random.Random(55)
    out = [palette.defs("redstone", "redstone-dark", "ochre", "sea"), rect(0, 0, 800, 500, "#160806")]
    # cut rougher than the vault: deeper courses, blocks less true
    out.append(palette.chamber(R, rng, "url(#redstone-dark)", "url(#redstone)", "url(#redstone-dark)", "shrineFloor", 36,
                               (90, 120, 140, 76), rough=.45, rows=.78))
    # the round chamber's roof, hewn, left where the smugglers squared the walls
    out.append(path(f"M-20 -20 H820 V40 Q600 70 {R.x1} 40 Q400 -6 {R.x0} 40 Q120 60 -20 36 Z", "url(#redstone-dark)",
                    'filter="url(#stone-relief)"'))
    out.append(path(f"M-20 36 Q120 60 {R.x0} 40 Q400 -6 {R.x1} 40 Q600 70 820 40", "none",
                    'stroke="#000" stroke-width="10" opacity=".45" filter="url(#soft)"'))
    out.append(palette.chisel_marks(rng, R.x0 + 10, R.x1 - 10, 50, R.yf - 10, 90))
    # soot of the smugglers' lamps up the wall over the niche, and a rope coiled on a peg
    out.append(path(f"M{NICHE[0][0] - 80} 180 Q{NICHE[0][0] - 60} 90 {NICHE[0][0] - 40} 60", "none",
                    'stroke="#000" stroke-width="26" opacity=".3" filter="url(#soft)"'))
    out.append(palette.barrel(684, 424, .6) + palette.barrel(640, 446, .7))
    out.append(pool())
    out.append(tunnel_back())
    out.append(niche())
    # the door's deep reveal in the back wall
    (dx, dy), ds = DOOR
    out.append(rect(dx - 64, dy - 92, 128, 180, "#000", 'opacity=".5" filter="url(#soft)"'))
    # light: the plinth's lamp, warm; the pool throwing its cool ripples up the wall
    out.append(glow(PLINTH[0][0] + 60, PLINTH[0][1] - 40, 300, 220, op=.75))
    out.append(glow(190, 440, 170, 60, "url(#cool-light)", .7))
    for i in range(5):
        out.append(path(f"M{120 + 30 * i} {300 - 14 * i} q20 -6 40 0 t40 0", "none",
                        'stroke="#bfe6e0" stroke-width="2.5" opacity=".22" filter="url(#soft)"'))
    out.append(vignette())
    return "".join(out)


def pool():
    d = "M70 500 Q60 430 150 410 Q250 394 330 420 Q380 446 340 500 Z"
    return (path(d, "url(#sea)", 'filter="url(#water-surface)"') + path(d, "#0a2a28", 'opacity=".35"')
            + path("M110 446 Q170 436 220 444 M160 470 Q220 458 290 468", "none", 'stroke="#d8f4ee" stroke-width="2" opacity=".4"')
            + path(d, "none", 'stroke="#2a0e06" stroke-width="5" opacity=".7"'))


def tunnel_back():
    """The tunnel back to the cave, a rough mouth in the left wall."""
    R = SHRINE
    hole = side_arch(R, True, 18, 92, R.yf, 230, 70)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in hole) + " Z"
    return (path(d, "#050201") + path(d, "none", 'stroke="#5a2214" stroke-width="8"')
            + glow(60, 300, 40, 70, op=.45))


def niche():
    (x, y), s = NICHE
    foot = y + 52 * s
    hole = f"M{x - 30} {foot} V{foot - 88} A30 30 0 0 1 {x + 30} {foot - 88} V{foot} Z"
    return (path(hole, "#1a0804") + path(hole, "#1a0804", 'filter="url(#hollow)"')
            + rect(x - 36, foot, 72, 8, "url(#redstone)", 'filter="url(#stone-relief)"')
            + palette.tallow_lamp(x - 62, foot - 46, .7))
