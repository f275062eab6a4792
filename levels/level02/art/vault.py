"""The chart vault: room main6, the captain's chest with its four compass dials, its close-up
zoom24. The dials' signs and needles are read off the captain's chart (inner.py draws it)."""
import math
import random

from drawing.framing import child, item, link, over
from drawing.perspective import Room, beam, f, glow, path, poly, rect, side_arch, vignette
from drawing.primitives import box3d, cbox, shadow

import palette
from items import of

VAULT = Room((400, 196), 150, 650, 330)
CHEST = ((372, 338), 0.4)
# the chest's four dials, left to right: the sign over each, and whether its needle is double-ended
DIALS = [("anchor", True), ("wheel", True), ("lighthouse", False), ("whale", False)]
SOLVED = [2, 1, 4, 5]  # each dial's turn, in eighths clockwise from north, that opens the chest
DIAL_X = [-138, -46, 46, 138]
DIAL_Y = -62


def draw(pkg):
    pkg.backdrop("main6", backdrop(), "the chart vault: dressed ochre stone, the chart table with its candle, charts on the wall")
    dial_clips(pkg)
    chest(pkg)
    (cx, cy), cs = CHEST
    pkg.scenes["main6"] = {"things": [
        {"is": "bg_main6"}, {"name": "zm24_mc", "is": pkg.roomcopy("chest"), "at": [cx, cy], "scale": cs},
        link("main5", (14, 150, 96, 250)), over(*CHEST, (440, 330), "zoom24")]}
    pkg.closeup("zoom24", "main6", [("zm24_mc", "chest", *CHEST)], want=1.05)


# ---------------------------------------------------------------- the chest

def dial_face():
    return ('<circle r="34" fill="#000" opacity=".45" cx="2" cy="3"/>'
            '<circle r="33" fill="url(#brass)" filter="url(#metal-relief)"/>'
            '<circle r="27" fill="url(#ivory)"/><circle r="27" fill="none" stroke="#5a3a14" stroke-width="1.5"/>'
            + palette.rose_ticks(25, "#3a2410", 2.2)
            + '<path d="M0 -31 L-4 -25 H4 Z" fill="#8a1c10"/>')


def dial_clips(pkg):
    """The two kinds of compass dial: eight positions, a needle turned an eighth a frame."""
    pkg.svg("dial-face", cbox(70, 70), dial_face(), "a compass dial: brass rim, eight ticks, north marked red")
    for double in (True, False):
        kind = "double" if double else "single"
        pkg.svg(f"needle-{kind}", cbox(48, 48), palette.needle(22, double, "#1e1a18"),
                "a dial's needle, " + ("alike at both ends" if double else "an arrow"))
        pkg.clips[f"compass_{kind}"] = {
            "frames": 8, "stops": list(range(1, 9)), "hit": [-33, -33, 66, 66], "children": [
                {"svg": f"{pkg.pics}/dial-face.svg", "input": False},
                child(svg=f"{pkg.pics}/needle-{kind}.svg", input=False, keys={k: {"rotate": 45 * (k - 1)} for k in range(1, 9)})]}


def chest_front(solved):
    """The lid's front face with its four sign plates; `solved` paints the dials in their opening turn."""
    out = [box3d(-206, -152, 206, -22, 0, 1, "url(#walnut)", "wood-relief", r=5),
           '<path d="M-206 -150 H206" stroke="url(#brass)" stroke-width="6"/>',
           '<path d="M-206 -26 H206" stroke="#000" stroke-width="4" opacity=".5"/>']
    for (sign, double), x, turn in zip(DIALS, DIAL_X, SOLVED):
        out.append(f'<ellipse cx="{x}" cy="-123" rx="32" ry="22" fill="url(#brass)" filter="url(#metal-relief)"/>'
                   f'<ellipse cx="{x}" cy="-123" rx="26" ry="17" fill="#2a1a0c"/>')
        out.append(palette.emblem(sign, x, -123, 32, "#e0b860"))
        out.append(f'<circle cx="{x}" cy="{DIAL_Y}" r="36" fill="#140a04" opacity=".7"/>')
        if solved:
            out.append(f'<g transform="translate({x} {DIAL_Y})">{dial_face()}'
                       f'<g transform="rotate({45 * turn})">{palette.needle(22, double, "#1e1a18")}</g></g>')
    for x in (-206, 206):
        out.append(f'<rect x="{x - 9}" y="-152" width="18" height="130" fill="url(#iron)" filter="url(#metal-relief)"/>')
    side = [(215, -152), (238, -178), (238, -48), (215, -22)]
    out.append(poly(side, "url(#walnut)", 'filter="url(#wood-relief)"') + poly(side, "#000", 'opacity=".4"'))
    return "".join(out)


def chest(pkg):
    """zm24_mc, 14 frames: shut with the dials N1-N4 on frame 1; the lid rises from frame 2; the
    lantern saint stands inside on the last."""
    body = (shadow(14, 132, 240, 26, .8)
            + box3d(-206, -22, 206, 128, 46, 1, "url(#walnut)", "wood-relief", r=5)
            + "".join(f'<rect x="{x - 9}" y="-22" width="18" height="150" fill="url(#iron)" filter="url(#metal-relief)"/>' for x in (-206, 206))
            + '<path d="M-206 56 H206" stroke="url(#iron)" stroke-width="12"/>'
            + "".join(f'<circle cx="{x}" cy="56" r="4" fill="url(#brass-round)"/>' for x in range(-180, 200, 40))
            + '<rect x="-22" y="-16" width="44" height="38" rx="6" fill="url(#brass)" filter="url(#metal-relief)"/>'
            '<path d="M0 -4 V10" stroke="#1a0e04" stroke-width="6" stroke-linecap="round"/>'
            # the chest's inside, hidden by the lid until it rises
            + poly([(-196, -150), (196, -150), (226, -176), (-166, -176)], "#1a0e06")
            + rect(-196, -150, 392, 128, "url(#walnut)", 'filter="url(#wood-relief)"')
            + rect(-196, -150, 392, 128, "#120a04", 'opacity=".6"')
            + "".join(f'<path d="M-196 {y} H196" stroke="#0a0603" stroke-width="2" opacity=".7"/>' for y in (-118, -86, -54))
            + rect(-196, -150, 392, 40, "#000", 'opacity=".4"')
            # the lantern's light on the inside's far rim
            + '<path d="M-196 -150 H196" stroke="#c89058" stroke-width="3" opacity=".5"/>'
            + box3d(-196, -40, 196, -22, 0, 1, "url(#walnut)", "wood-relief", r=2))
    base = pkg.svg("chest-body", (-230, -200, 480, 350), palette.lit("tallow", body),
                   "the captain's chest: walnut bound in iron, brass lock plate")
    pkg.svg("chest-lid", (-216, -182, 470, 172), palette.lit("tallow", poly([(-206, -152), (206, -152), (238, -178), (-174, -178)],
            "url(#walnut)", 'filter="url(#wood-relief)"') + chest_front(False)), "the chest's lid: four sign plates over four dials")
    pkg.svg("chest-lid-solved", (-216, -182, 470, 172), palette.lit("tallow", poly([(-206, -152), (206, -152), (238, -178), (-174, -178)],
            "url(#walnut)", 'filter="url(#wood-relief)"') + chest_front(True)), "the lid with its dials turned to open")
    pkg.svg("chest-lid-under", (-216, -172, 470, 172), palette.lit("tallow",
            # the same walnut as the outside, its planks and iron straps showing, a little in shadow
            rect(-206, -152, 412, 130, "url(#walnut)", 'filter="url(#wood-relief)"')
            + "".join(f'<path d="M-206 {y} H206" stroke="#1e1008" stroke-width="2" opacity=".6"/>' for y in (-120, -88, -56))
            + "".join(f'<rect x="{x - 9}" y="-152" width="18" height="130" fill="url(#iron)" filter="url(#metal-relief)"/>' for x in (-206, 206))
            + rect(-206, -152, 412, 130, "#000", 'opacity=".2"')
            + palette.emblem("anchor", 0, -88, 70, "#3a2410", 'opacity=".75"')), "the underside of the lid, a carved anchor")
    pkg.clips["chest"] = {"frames": 14, "stops": [1, 14], "svg": base, "children": [
        item("oc", of(20), (0, -86), 0.95, [14, 14]),
        child(svg=f"{pkg.pics}/chest-lid.svg", input=False, frames=[1, 1]),
        child(svg=f"{pkg.pics}/chest-lid-solved.svg", input=False, pivot=[0, -170], frames=[2, 8],
              keys={2: {"scale": [1, 1]}, 8: {"scale": [1, .06]}}),
        child(svg=f"{pkg.pics}/chest-lid-under.svg", input=False, pivot=[0, -176], frames=[9, 14],
              keys={9: {"scale": [1, -.06]}, 14: {"scale": [1, -.42]}}),
        {"name": "N1", "is": "compass_double", "at": [DIAL_X[0], DIAL_Y], "frames": [1, 1]},
        {"name": "N2", "is": "compass_double", "at": [DIAL_X[1], DIAL_Y], "frames": [1, 1]},
        {"name": "N3", "is": "compass_single", "at": [DIAL_X[2], DIAL_Y], "frames": [1, 1]},
        {"name": "N4", "is": "compass_single", "at": [DIAL_X[3], DIAL_Y], "frames": [1, 1]}]}


# ---------------------------------------------------------------- the room

def backdrop():
    R = VAULT
    rng = random.Random(66)
    out = [palette.defs("ochre", "redstone-dark", "tar"), rect(0, 0, 800, 500, "#1a1008")]
    out.append(palette.chamber(R, rng, "url(#ochre)", "url(#ochre)", "url(#redstone-dark)", "vaultFloor", 30, (70, 84, 96, 62)))
    # the vault's curve over the back wall, in shadow
    out.append(path(f"M{R.x0} 60 Q400 -40 {R.x1} 60 L{R.x1} -20 L{R.x0} -20 Z", "#120a04", 'opacity=".75"'))
    out.append(path(f"M{R.x0} 60 Q400 -40 {R.x1} 60", "none", 'stroke="#000" stroke-width="8" opacity=".4" filter="url(#soft)"'))
    out.append(palette.chisel_marks(rng, R.x0 + 10, R.x1 - 10, 40, R.yf - 10, 40))
    out.append(charts())
    out.append(palette.barrel(200, 372, .7))
    out.append(table())
    out.append(door_back())
    # the shaft of daylight from above, onto the floor before the chest
    out.append(f'<g filter="url(#soft)">{beam([(250, -10), (330, -10), (470, 470), (250, 470)], "url(#cool-beam)", .55)}</g>')
    out.append(glow(360, 440, 150, 40, "url(#cool-light)", .5))
    out.append(glow(560, 250, 260, 200, op=.55))
    out.append(vignette())
    return "".join(out)


def charts():
    """Charts pinned to the back wall: each the coastline of its own island, shore hatching and
    soundings, and no rose or needle on any, so that nobody reads the chest's dials from them."""
    out = []
    for i, (x, y, w, h, rot) in enumerate(((176, 96, 120, 84, -3), (310, 70, 96, 70, 2), (196, 196, 80, 60, 4))):
        rnd = random.Random(31 + i)
        cx, cy = x + w * (.42 + .1 * i), y + h * .55
        coast = []
        for k in range(14):
            a = 2 * math.pi * k / 14
            r = .22 + .2 * rnd.random()
            coast.append((cx + w * r * math.cos(a), cy + h * r * .8 * math.sin(a)))
        # a smooth shore through the midpoints, each point a bay or a headland
        mids = [((coast[k][0] + coast[k - 1][0]) / 2, (coast[k][1] + coast[k - 1][1]) / 2) for k in range(14)]
        land = f"M{f(mids[0][0])} {f(mids[0][1])}" + "".join(
            f" Q{f(coast[k][0])} {f(coast[k][1])} {f(mids[(k + 1) % 14][0])} {f(mids[(k + 1) % 14][1])}" for k in range(14)) + " Z"
        ticks = "".join(f"M{f(px)} {f(py)} L{f(px + (px - cx) * .12)} {f(py + (py - cy) * .12)} " for px, py in coast)
        dots = "".join(f'<circle cx="{f(x + w * rnd.uniform(.08, .92))}" cy="{f(y + h * rnd.uniform(.2, .92))}" r="1" fill="#6a4a28"/>'
                       for _ in range(7))
        out.append(f'<g transform="rotate({rot} {x + w / 2} {y + h / 2})">'
                   + rect(x + 4, y + 5, w, h, "#000", 'opacity=".35" filter="url(#soft)"')
                   + rect(x, y, w, h, "url(#parchment)")
                   + f'<path d="{land}" fill="#c8a468" opacity=".5" stroke="#6a4a28" stroke-width="1.6" stroke-linejoin="round"/>'
                   + f'<path d="{ticks}" stroke="#6a4a28" stroke-width=".8" opacity=".7"/>' + dots
                   + "".join(f'<circle cx="{x + w * t}" cy="{y + 8}" r="3" fill="url(#brass)"/>' for t in (.1, .9)) + "</g>")
    return "".join(out)


def table():
    """The chart table against the back wall on the right, the candle lantern on it."""
    out = [path("M486 300 L486 362 M628 300 L628 362 M500 300 L506 346 M614 300 L610 346", "none",
                'stroke="url(#tar)" stroke-width="9" stroke-linecap="round"'),
           poly([(470, 288), (648, 288), (662, 302), (480, 304)], "url(#limewood)", 'filter="url(#wood-relief)"'),
           rect(480, 302, 182, 10, "#3a2412"),
           poly([(500, 290), (600, 286), (612, 296), (506, 300)], "url(#parchment)"),
           glow(560, 272, 200, 150, op=.9)]
    # the captain's candle lantern standing on the table
    out.append('<g transform="translate(590 270)">'
               '<ellipse cx="2" cy="18" rx="16" ry="4" fill="#000" opacity=".4"/>'
               '<path d="M-12 16 H12 L10 10 H-10 Z M-11 -22 H11 L7 -30 H-7 Z" fill="url(#brass)" filter="url(#metal-relief)"/>'
               '<rect x="-9" y="-22" width="18" height="32" fill="#ffe0a0" opacity=".85"/>'
               '<rect x="-3" y="-2" width="6" height="12" fill="#f4ecd8"/>'
               '<path d="M0 -14 C4 -9 4 -5 1 -2 H-1 C-4 -5 -4 -9 0 -14 Z" fill="#fff6c8"/>'
               '<path d="M-9 -22 V10 M9 -22 V10 M0 -22 V-16" stroke="#5a4020" stroke-width="2.5"/>'
               '<path d="M-5 -30 Q0 -40 5 -30" fill="none" stroke="url(#brass)" stroke-width="2.5"/></g>')
    return "".join(out)


def door_back():
    """The plank door in the left wall standing open on the shrine's lamplight."""
    R = VAULT
    hole = side_arch(R, True, 30, 100, R.yf, 210, 40)
    frame = side_arch(R, True, 22, 108, R.yf, 210, 48)
    d = lambda pts: "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"
    return (path(d(frame), "url(#redstone-dark)", 'filter="url(#stone-relief)"')
            + path(d(hole), "#2a1206") + glow(70, 330, 50, 120, op=.8)
            + poly([(100, R.side(R.x0, 100, R.yf)), (100, R.side(R.x0, 100, 170)), (150, 176), (150, 352)], "url(#tar)",
                   'filter="url(#wood-relief-v)"')
            + poly([(100, R.side(R.x0, 100, R.yf)), (100, R.side(R.x0, 100, 170)), (150, 176), (150, 352)], "#000", 'opacity=".3"'))
