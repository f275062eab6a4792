"""The boathouse front: room main2, the boathouse on its stilts over the rocks, its faded blue
double door, nets and floats hung to dry, the steps down to the shore."""
import random

from drawing.framing import child, link, link_on
from drawing.perspective import f, glow, lantern, path, poly, rect, vignette

import palette

DOOR = ((360, 250), 0.5)
WALL = (110, 86, 650, 372)  # the front wall's planks: left, top (at the eaves), right, foot


def draw(pkg):
    pkg.backdrop("main2", backdrop(), "the boathouse front at dawn: whitewashed planks on stilts, nets and floats, a lantern")
    door(pkg)
    pkg.scenes["main2"] = {"things": [{"is": "bg_main2"}, {"name": "main2_mc", "is": "frontDoor", "at": list(DOOR[0]), "scale": DOOR[1]},
                                      link("main1", (40, 400, 170, 92))]}


def leaf(side):
    """One leaf of the double door, 150 wide: faded blue boards, a Z brace, a black iron hasp."""
    x0 = -150 if side < 0 else 0
    out = [rect(x0, -196, 150, 392, "#2a3440")]
    out += [rect(x0 + 2 + 37 * i, -194, 35, 388, "url(#fadedblue)", 'filter="url(#wood-relief-v)"') for i in range(4)]
    out.append(path(f"M{x0 + 10} -150 H{x0 + 140} M{x0 + 10} 150 H{x0 + 140} M{x0 + 14} 146 L{x0 + 136} -146", "none",
                    'stroke="url(#fadedblue)" stroke-width="20" filter="url(#wood-relief)"'))
    out.append(path(f"M{x0 + 10} -150 H{x0 + 140} M{x0 + 10} 150 H{x0 + 140} M{x0 + 14} 146 L{x0 + 136} -146", "none",
                    'stroke="#1a2430" stroke-width="20" opacity=".25"'))
    # the paint worn to the grey wood along the bottom and round the handle
    out.append(rect(x0, 150, 150, 46, "#8a8478", 'opacity=".35"'))
    hx = -14 if side < 0 else 14
    out.append(f'<rect x="{hx - 6}" y="-18" width="12" height="46" rx="5" fill="url(#iron)" filter="url(#metal-relief)"/>')
    hinge_x = -150 if side < 0 else 150
    for y in (-150, 150):
        out.append(f'<path d="M{hinge_x} {y - 7} h{-side * -60} v14 h{side * -60} Z" fill="url(#iron)"/>'.replace("--", ""))
    return "".join(out)


def door(pkg):
    """main2_mc, 12 frames: shut; from "a1" on frame 2 the leaves swing in; open on the last with
    the link into the boathouse in the doorway."""
    inside = (palette.defs("tar")
              + rect(-152, -200, 304, 400, "#120c08")
              + "".join(rect(-150, y, 300, 14, "url(#tar)", 'filter="url(#wood-relief)"') for y in (-190, -110))
              + path("M-150 190 L-40 40 H40 L150 190 Z", "#2a1c12")  # the slipway running down inside
              + "".join(path(f"M{-150 + 20 * i} 190 L{-40 + 8 * i} 40", "none", 'stroke="#0a0604" stroke-width="3"') for i in range(16))
              + glow(30, -40, 130, 120, op=.95) + lantern(30, -40, .8))
    base = pkg.svg("front-doorway", (-160, -210, 320, 420), inside, "the boathouse inside the doorway: beams, the slipway, the hanging lantern")
    pkg.svg("front-door-left", (-150, -196, 150, 392), palette.defs("fadedblue") + palette.lit("dawn", leaf(-1)), "the left leaf")
    pkg.svg("front-door-right", (0, -196, 150, 392), palette.defs("fadedblue") + palette.lit("dawn", leaf(1)), "the right leaf")
    swing = {2: {"scale": [1, 1]}, 12: {"scale": [.14, 1.04]}}
    pkg.clips["frontDoor"] = {"frames": 12, "labels": {"a1": 2}, "stops": [1, 12], "svg": base, "hit": [-150, -196, 300, 392],
                              "children": [
        child(svg=f"{pkg.pics}/front-door-left.svg", input=False, pivot=[-150, 0], keys=swing),
        child(svg=f"{pkg.pics}/front-door-right.svg", input=False, pivot=[150, 0], keys=swing),
        link_on("main3", (-120, -190, 240, 380), 12)]}
    # the shut door as the screens show it behind their cards, taking no taps
    pkg.clips["frontDoorShut"] = {"input": False, "children": [
        {"svg": f"{pkg.pics}/front-door-left.svg", "input": False}, {"svg": f"{pkg.pics}/front-door-right.svg", "input": False}]}


def backdrop():
    rng = random.Random(22)
    x0, top, x1, foot = WALL
    out = [palette.defs("whitewash", "tar", "sea", "dawnsky", "redstone", "redstone-dark"),
           '<defs><linearGradient id="dawnUp" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="150">'
           '<stop offset="0" stop-color="#a4a8ba"/><stop offset=".55" stop-color="#dcbcc0"/><stop offset="1" stop-color="#f6c4a4"/>'
           '</linearGradient></defs>',
           rect(0, 0, 800, 500, "url(#dawnUp)")]
    for cx, cy, w in ((220, 40, 160), (520, 22, 200), (690, 60, 120)):  # dawn clouds, lit rose from below
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{w / 2}" ry="9" fill="#f8d8c8" opacity=".7" filter="url(#soft)"/>')
    # the red cliff behind the boathouse, and the sea far below on either side
    out.append(path("M-20 60 Q80 40 130 70 L130 500 H-20 Z M640 40 Q720 20 820 50 V500 H640 Z", "url(#redstone)", 'filter="url(#stone-relief)"'))
    out.append(path("M-20 60 Q80 40 130 70 L130 500 H-20 Z M640 40 Q720 20 820 50 V500 H640 Z", "#1a0c10", 'opacity=".35"'))
    out.append(rect(-20, 420, 840, 90, "url(#sea)", 'filter="url(#water-surface)"'))
    # the stilts and the rocks they stand on
    for x in range(x0 + 20, x1, 70):
        out.append(rect(x, foot, 16, 70, "url(#tar)", 'filter="url(#wood-relief-v)"'))
        out.append(path(f"M{x - 4} {foot + 30} L{x + 20} {foot + 54} M{x + 20} {foot + 30} L{x - 4} {foot + 54}", "none",
                        'stroke="#1a1410" stroke-width="5"'))
    for x, w in ((150, 120), (300, 160), (520, 150), (660, 90)):
        out.append(path(f"M{x - w / 2} 470 Q{x - w / 3} {440 - rng.uniform(0, 14):.0f} {x} 436 Q{x + w / 3} {440 - rng.uniform(0, 14):.0f} "
                        f"{x + w / 2} 470 Z", "url(#redstone-dark)", 'filter="url(#stone-relief)"'))
    # the front wall of whitewashed planks, the dawn on it from behind the player
    out.append(rect(x0 - 6, top - 8, x1 - x0 + 12, foot - top + 8, "#3a3630"))
    out.append('<g filter="url(#wood-relief-v)">' + "".join(rect(x, top, 32, foot - top, "url(#whitewash)")
                                                        for x in range(x0, x1, 34)) + "</g>")
    for _ in range(22):  # whitewash flaking to the grey boards
        x, y = rng.uniform(x0, x1 - 30), rng.uniform(top, foot - 20)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(4, 14):.0f}" ry="{rng.uniform(2, 6):.0f}" fill="#7a766c" '
                   f'opacity="{rng.uniform(.2, .4):.2f}"/>')
    # the gable roof of tarred boards
    out.append(poly([(x0 - 40, top + 6), (380, -40), (x1 + 40, top + 6), (x1 + 40, top - 10), (380, -60), (x0 - 40, top - 10)],
                    "url(#tar)", 'filter="url(#wood-relief)"'))
    out.append(poly([(x0 - 40, top + 6), (x1 + 40, top + 6), (x1 + 40, top + 18), (x0 - 40, top + 18)], "#000", 'opacity=".35" filter="url(#soft)"'))
    # the door's frame and the landing before it
    (dx, dy), ds = DOOR
    out.append(rect(dx - 86, dy - 108, 172, 210, "url(#tar)", 'filter="url(#wood-relief)"'))
    out.append(poly([(x0 - 20, foot), (x1 + 20, foot), (x1 + 40, foot + 24), (x0 - 40, foot + 24)], "url(#tar)", 'filter="url(#wood-relief)"'))
    out.append(steps())
    out.append(nets(rng))
    out.append(floats())
    # the lantern by the door, warm against the cool dawn
    out.append(glow(470, 200, 120, 110, op=.9) + lantern(470, 196, .75))
    out.append(glow(380, 300, 380, 160, "url(#cool-light)", .25))
    out.append(vignette(op=.8))
    return "".join(out)


def steps():
    """Stone steps down to the shore, from the landing's left end."""
    out = [path("M30 384 L226 380 L238 430 L220 500 L0 500 L0 420 Z", "url(#redstone-dark)", 'filter="url(#stone-relief)"')]
    for i in range(5):
        y = 390 + 20 * i
        out.append(poly([(60 + 24 * i, y), (200 - 6 * i, y), (196 - 6 * i, y + 18), (54 + 24 * i, y + 18)], "url(#redstone)",
                        'filter="url(#stone-relief)"'))
        out.append(rect(54 + 24 * i, y + 14, 146 - 30 * i, 5, "#000", 'opacity=".35"'))
    return "".join(out)


def nets(rng):
    """A net hung to dry across the wall left of the door, its floats along the top."""
    out = ['<clipPath id="netHang"><path d="M128 120 Q200 140 270 118 L262 320 Q200 290 140 330 Z"/></clipPath>',
           path("M128 120 Q200 140 270 118 L262 320 Q200 290 140 330 Z", "#000", 'opacity=".18" transform="translate(6 6)"'),
           '<g clip-path="url(#netHang)" stroke="#3a3024" stroke-width="2">']
    for i in range(16):
        out.append(path(f"M{120 + 10 * i} 110 L{140 + 10 * i + rng.uniform(-6, 6):.0f} 340", "none"))
    for i in range(14):
        out.append(path(f"M120 {122 + 15 * i} Q200 {134 + 15 * i - i:.0f} 280 {120 + 15 * i}", "none"))
    out.append("</g>")
    out.append(path("M120 120 Q200 142 276 116", "none", 'stroke="#6a5030" stroke-width="4"'))
    return "".join(out)


def floats():
    """Cork floats and a red buoy strung along the right of the door."""
    out = [path("M470 260 Q560 286 640 256", "none", 'stroke="#5a4028" stroke-width="3"')]
    for i, t in enumerate((.1, .3, .5, .7, .9)):
        x = 470 + 170 * t
        y = 260 + 26 * (1 - (2 * t - 1) ** 2) + 16
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="11" ry="15" fill="{"#c84a2a" if i % 2 else "#c8a070"}" filter="url(#emboss)"/>')
    out.append('<circle cx="560" cy="170" r="34" fill="none" stroke="#d8d0c0" stroke-width="14" filter="url(#emboss)"/>'
               '<path d="M536 146 l10 10 M584 146 l-10 10 M536 194 l10 -10 M584 194 l-10 -10" stroke="#c84a2a" stroke-width="14"/>')
    return "".join(out)
