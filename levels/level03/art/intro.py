"""The intro, main1: `man`, 72 frames that play through. The sunken lane at noon outside the
garden's clay-brick wall, the traveller at its far end; he walks up to the plank gate and pushes
it open (2-40), steps through and the gate swings shut behind him, its latch dropping on the lane
side (41-56); the view follows him in through the gateway (57-72), and frame 72 is the garden as
main2 first shows it.

The lane's picture has the gateway cut out of it: what lies beyond (the garden, the gate's leaf
and the traveller once he is through) is drawn under it and seen through the hole."""
import math
import random

from drawing.framing import child
from drawing.perspective import glow, path, poly, rect

import palette

HOLE = (348, 196, 104, 166)  # the gateway, x, y, w, h
HINGE = (348, 279)  # the leaf's hinge side, halfway up
GATE_MID = (400, 279)  # the point the view closes in on
LATCH = (414, 276)  # the latch bar's pivot, on the lane side of the leaf
WALL_TOP, WALL_FOOT = 168, 362


def draw(pkg):
    pkg.room_svg("main1", lane(), "the sunken lane at noon: the garden's clay-brick wall, its plank gate, the farmhouse roof")
    pkg.svg("lane-gate", HOLE, gate_leaf(), "the plank gate, seen from the lane")
    pkg.svg("lane-latch", (LATCH[0] - 4, LATCH[1] - 8, 38, 16), latch(), "the gate's iron thumb latch")
    pkg.svg("traveller-side", (-30, -152, 60, 156), traveller_side(), "the traveller walking, seen from his left")
    pkg.svg("traveller-leg", (-10, -74, 30, 78), leg(), "the traveller's leg")
    pkg.svg("traveller-arm", (-7, -120, 14, 42), arm(), "the traveller's arm")
    pkg.svg("traveller-back", (-26, -152, 52, 156), traveller_back(), "the traveller walking away, seen from behind")
    pkg.svg("traveller-back-leg", (-8, -74, 16, 78), back_leg(), "the traveller's leg, from behind")
    garden_view(pkg)
    pkg.clips["man"] = {"frames": 72, "stops": [72], "children": man_children(pkg)}
    pkg.scenes["main1"] = {"things": [{"name": "man", "is": "man"}]}


# ---------------------------------------------------------------- the timeline

def zoomed(keys, base, at_frame=57, to_frame=72, z=2.4):
    """Keys that close in on the gateway over frames 57-72: the pose `base` (at, scale) magnified
    `z` times about GATE_MID, the same for every layer so that they move as one picture."""
    (x, y), (sx, sy) = base
    cx, cy = GATE_MID
    keys = dict(keys)
    keys[at_frame] = dict(keys.get(at_frame, {}), at=[x, y], scale=[sx, sy])
    keys[to_frame] = {"at": [round(cx + z * (x - cx), 1), round(cy + z * (y - cy), 1)], "scale": [round(sx * z, 3), round(sy * z, 3)]}
    return keys


def walk_keys(frames, swing, phase=0.0, step=2):
    """A leg's or an arm's swing while walking: `swing` degrees either way, a stride every 8 frames."""
    a, b = frames
    return {f: {"rotate": round(swing * math.sin(phase + (f - a) * math.pi / 4), 1)} for f in range(a, b + 1, step)}


def side_walker(pkg, frames, path_keys):
    """The traveller seen from his left as he walks along the lane: legs and arms swing about his hips
    and shoulders; `path_keys` move the whole figure (its feet)."""
    a, b = frames
    P = pkg.pics
    arm_far = {**walk_keys((1, 32), 16, math.pi), 33: {"rotate": -10}, 36: {"rotate": -78}, 40: {"rotate": -70}, 42: {"rotate": -30}}
    arm_near = {**walk_keys((1, 32), 16), 33: {"rotate": -20}, 36: {"rotate": -84}, 40: {"rotate": -80}, 42: {"rotate": -40},
                44: {"rotate": 10}}
    leg_far = {**walk_keys((1, 32), 20, math.pi), 33: {"rotate": 0}, 41: {"rotate": 0}, 43: {"rotate": 14}, 45: {"rotate": -10}}
    leg_near = {**walk_keys((1, 32), 20), 33: {"rotate": 0}, 41: {"rotate": 0}, 43: {"rotate": -14}, 45: {"rotate": 10}}
    limb = lambda pic, keys: {"svg": f"{P}/{pic}.svg", "input": False, "frames": [1, 72], "keys": keys}
    # the arm nearest us swings against the leg nearest us, and pushes the gate from frame 34
    parts = [limb("traveller-arm", arm_far), limb("traveller-leg", leg_far), {"svg": f"{P}/traveller-side.svg", "input": False},
             limb("traveller-leg", leg_near), limb("traveller-arm", arm_near)]
    for p, x in ((parts[0], -2), (parts[4], 2)):
        p["pivot"], p["at"] = [0, -118], [x, -118]
    for p, x in ((parts[1], -2), (parts[3], 2)):
        p["pivot"], p["at"] = [0, -72], [x, -72]
    pkg.clips["travellerSide"] = {"frames": 72, "input": False, "children": parts}
    return {"is": "travellerSide", "frames": [a, b], "keys": path_keys}


def back_walker(pkg, frames, path_keys):
    """The traveller from behind, walking away from us into the garden."""
    P = pkg.pics
    legs = [{"svg": f"{P}/traveller-back-leg.svg", "input": False, "pivot": [0, -72], "at": [x, -72], "frames": [1, 72],
             "keys": {f: {"scale": [1, round(1 - 0.12 * (1 + math.sin(ph + f * math.pi / 4)) / 2, 3)]} for f in range(40, 57, 2)}}
            for x, ph in ((-7, 0), (7, math.pi))]
    pkg.clips["travellerBack"] = {"frames": 72, "input": False, "children": legs + [{"svg": f"{P}/traveller-back.svg", "input": False}]}
    return {"is": "travellerBack", "frames": list(frames), "keys": path_keys}


def man_children(pkg):
    P = pkg.pics
    # beyond the gateway, seen through it while the gate is open: the garden from the gate, small
    s0 = 0.4
    beyond = {"is": "gardenView", "frames": [1, 56], "at": [round(GATE_MID[0] - s0 * 400, 1), round(GATE_MID[1] - s0 * 290, 1)],
              "scale": s0, "input": False}
    # the traveller once through: from behind, walking away up the garden's path, gone as the gate shuts
    inside = back_walker(pkg, (44, 56), {44: {"at": [402, 372], "scale": 0.9}, 56: {"at": [412, 318], "scale": 0.5}})
    swing = {33: {"scale": [1, 1]}, 40: {"scale": [0.14, 1]}, 46: {"scale": [0.14, 1]}, 54: {"scale": [1, 1]}}
    gate = {"svg": f"{P}/lane-gate.svg", "input": False, "pivot": [HINGE[0], HINGE[1]], "keys": zoomed(swing, (HINGE, (1, 1)))}
    backdrop = {"svg": f"{P}/main1.svg", "input": False, "keys": zoomed({}, ((0, 0), (1, 1)))}
    # on the lane: from the far end, growing as he comes closer, to the gate; he lifts the latch, pushes
    # the gate open and steps into the gateway
    outside = side_walker(pkg, (1, 43), {1: {"at": [64, 318], "scale": 0.34}, 26: {"at": [300, 392], "scale": 1.0},
                                         32: {"at": [352, 390], "scale": 1.0}, 40: {"at": [356, 390]},
                                         43: {"at": [394, 374], "scale": 0.93}})
    latch_keys = zoomed({33: {"rotate": 0}, 34: {"rotate": -28, "visible": True}, 35: {"visible": False},
                         52: {"rotate": -28, "visible": True}, 55: {"rotate": 0}}, (LATCH, (1, 1)))
    bar = {"svg": f"{P}/lane-latch.svg", "input": False, "pivot": list(LATCH), "keys": latch_keys}
    # the view goes through the gateway: the garden comes up over the lane as main2 shows it
    garden = {"is": "gardenView", "frames": [58, 72], "input": False,
              "keys": {58: {"alpha": 0, "at": [round(GATE_MID[0] * 0.1, 1), round(GATE_MID[1] * 0.1, 1)], "scale": 0.9},
                       70: {"alpha": 1, "at": [0, 0], "scale": 1}}}
    return [beyond, inside, gate, backdrop, outside, bar, garden]


def garden_view(pkg):
    """The garden as main2 first shows it: its backdrop and its things, none of them taking a tap."""
    things = [dict((k, v) for k, v in t.items() if k != "name") for t in pkg.scenes["main2"]["things"] if "link" not in t]
    pkg.clips["gardenView"] = {"input": False, "passes": False, "children": things}


# ---------------------------------------------------------------- the pictures

def bricks(rng, x0, y0, x1, y1, w=30, h=12, shade=0.0):
    """Courses of clay bricks over their mortar, each fired a little differently."""
    out = [rect(x0, y0, x1 - x0, y1 - y0, "#7a4a3a")]
    fills = ("#c4765a", "#b8664c", "#d08a6a", "#a85a44", "#c98066", "#dc9a78")
    for r, y in enumerate(range(y0, y1, h)):
        off = (r % 2) * w / 2
        x = x0 - off
        while x < x1:
            bx0, bx1 = max(x, x0), min(x + w, x1)
            if bx1 - bx0 > 3:
                out.append(rect(bx0 + 1.2, y + 1.2, bx1 - bx0 - 2.4, h - 2.4, rng.choice(fills)))
            x += w
    return "".join(out)


def lane():
    rng = random.Random(31)
    hx, hy, hw, hh = HOLE
    out = [palette.defs("straw", "terracotta", "daub", "leafgreen", "jade", "darkoak"),
           '<defs><linearGradient id="noonSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3e66c8"/>'
           '<stop offset=".6" stop-color="#6f98e6"/><stop offset="1" stop-color="#b4ccf0"/></linearGradient>'
           f'<clipPath id="gateway" clip-rule="evenodd"><path clip-rule="evenodd" d="M-10 -10 H810 V510 H-10 Z M{hx} {hy} h{hw} v{hh} h{-hw} Z"/>'
           '</clipPath></defs>',
           '<g clip-path="url(#gateway)">',
           rect(0, 0, 800, 240, "url(#noonSky)")]
    # the hills beyond: wheat stubble and hedgerows, far off and pale in the noon haze
    out.append(path("M-10 200 Q120 150 260 170 T520 150 T820 170 V260 H-10 Z", "#e4cc84"))
    out.append(path("M-10 214 Q160 178 300 196 T620 184 T820 196 V260 H-10 Z", "#d4b460"))
    for y0 in (176, 190, 204):
        out.append(path(f"M-10 {y0 + 8} Q200 {y0 - 12} 420 {y0} T820 {y0 - 4}", "none", 'stroke="#6a9a4a" stroke-width="3" opacity=".55"'))
    out.append(farmhouse())
    out.append(over_the_wall(rng))
    out.append(wall(rng))
    out.append(lane_ground(rng))
    # the noon sun over all, and the cool of the wall's shade along its foot and under its coping
    out.append(glow(420, 120, 520, 260, op=.35))
    out.append('</g>')
    out.append(rect(0, 0, 800, 500, "url(#vignette)", 'opacity=".45" clip-path="url(#gateway)"'))
    return "".join(out)


def farmhouse():
    """The farmhouse beyond the garden, straight ahead over the wall as the garden shows it from
    the gate: its broad terracotta roof and chimney over the upper storey's daub and timbers, and
    the plank shed's roof at the right."""
    out = [rect(214, 118, 372, 50, "url(#daub)", 'filter="url(#plaster-relief)"'),
           path("M214 140 H586 M300 118 V168 M400 118 V168 M500 118 V168", "none", 'stroke="#5a3a22" stroke-width="5"'),
           rect(318, 128, 34, 30, "#3a2418"), rect(314, 126, 42, 4, "#5a3a22"),
           rect(320, 22, 30, 52, "url(#terracotta)"), rect(316, 18, 38, 8, "#7a3a22"),
           poly([(196, 126), (246, 64), (556, 64), (606, 126)], "url(#terracotta)")]
    for i in range(6):  # the courses of roof tiles, their rounded edges catching the sun
        y = 72 + 10 * i
        x0, x1 = 240 - 8 * i, 562 + 8 * i
        out.append(path(f"M{x0} {y} H{x1}", "none", 'stroke="#7a3216" stroke-width="2" opacity=".6"'))
        out.append(path(f"M{x0} {y - 2} H{x1}", "none", 'stroke="#f0a070" stroke-width="1.2" opacity=".55"'))
    out.append(path("M246 64 H556", "none", 'stroke="#f4b088" stroke-width="3"'))
    out.append(rect(214, 126, 372, 8, "#000", 'opacity=".3"'))  # the eaves' short noon shadow
    # the shed's roof beyond the wall at the right
    out.append(poly([(600, 168), (612, 122), (722, 108), (722, 168)], "#7a5a3a", 'filter="url(#wood-relief-v)"'))
    out.append(poly([(596, 126), (722, 104), (722, 118), (600, 136)], "url(#terracotta)"))
    return "".join(out)


def over_the_wall(rng):
    """What shows over the wall on the left: the apple tree's crown and the vine on the pergola, a
    pale gourd hanging from it."""
    out = [rect(226, 120, 10, 60, "#5a3a22"), rect(120, 132, 8, 48, "#5a3a22"), rect(330, 136, 8, 44, "#5a3a22"),
           rect(112, 130, 234, 7, "#6a4428")]
    for _ in range(40):  # the vine over the pergola
        x, y = rng.uniform(100, 350), rng.uniform(114, 150)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(8, 14):.0f}" ry="{rng.uniform(5, 9):.0f}" '
                   f'fill="{rng.choice(("#6ea63a", "#4e8a2e", "#8cc04a"))}"/>')
    out.append(path("M170 150 q-3 10 2 16 q10 6 6 -6 Z M290 150 q-4 12 2 18 q12 4 6 -8 Z", "#cfe0a0"))
    for cx, cy, r in ((520, 130, 40), (556, 108, 38), (490, 112, 30), (546, 150, 28)):  # the apple tree, right of the gate
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#5e9a34" filter="url(#foliage)"/>')
    for cx, cy in ((510, 118), (542, 140), (566, 100)):
        out.append(f'<circle cx="{cx}" cy="{cy}" r="4.5" fill="#c8281e"/>')
    return "".join(out)


def wall(rng):
    """The garden wall: clay bricks under a coping of terracotta tiles, brick piers either side of
    the gateway, the wall's corner at the left where the lane runs on out of sight."""
    hx, hy, hw, hh = HOLE
    out = [f'<g filter="url(#plaster-relief)">{bricks(rng, 96, WALL_TOP, 722, WALL_FOOT)}</g>']
    # the side of the wall beyond its corner, running away to the left
    side = [(96, WALL_TOP - 6), (-10, 246), (-10, 318), (96, WALL_FOOT)]
    out.append(poly(side, "#9a5a46", 'filter="url(#plaster-relief)"'))
    out.append(poly(side, "#2a3a6a", 'opacity=".3"'))
    for k in range(8):
        y0, y1 = WALL_TOP + 24 * k, 250 + 9 * k
        out.append(path(f"M96 {y0} L-10 {y1}", "none", 'stroke="#5a3428" stroke-width="1.4" opacity=".6"'))
    # the coping, and its short noon shadow: a cool band straight under it
    out.append(rect(88, WALL_TOP - 12, 640, 14, "url(#terracotta)"))
    out.append("".join(path(f"M{x} {WALL_TOP - 12} q7 -5 14 0", "none", 'stroke="#f0a878" stroke-width="2"') for x in range(88, 722, 14)))
    out.append(rect(96, WALL_TOP + 2, 626, 14, "#3a4a8a", 'opacity=".35"'))
    # the gate's piers, standing a little proud, and the dark reveal of the gateway
    for x in (hx - 28, hx + hw):
        out.append(f'<g filter="url(#plaster-relief)">{bricks(rng, x, hy - 22, x + 28, WALL_FOOT, w=14)}</g>')
        out.append(rect(x - 3, hy - 34, 34, 12, "url(#terracotta)"))
    out.append(rect(hx + hw, hy - 22, 6, WALL_FOOT - hy + 22, "#000", 'opacity=".25"'))
    out.append(rect(hx - 6, hy - 4, hw + 12, 6, "#4a2a1a"))
    out.append(path(f"M{hx - 6} {hy} V{hy + hh} M{hx + hw + 6} {hy} V{hy + hh}", "none", 'stroke="#3a2016" stroke-width="6"'))
    return "".join(out)


def lane_ground(rng):
    """The sunken lane: a dusty track between grass banks, its ruts, and the bank in front of us."""
    out = [poly([(-10, 316), (96, WALL_FOOT), (820, WALL_FOOT), (820, 510), (-10, 510)], "url(#straw)"),
           poly([(-10, 316), (96, WALL_FOOT), (820, WALL_FOOT), (820, 376), (-10, 340)], "#3a4a8a", 'opacity=".22"')]
    for d in ("M20 318 Q200 400 820 420", "M20 326 Q220 440 820 470"):  # the cart ruts
        out.append(path(d, "none", 'stroke="#9a7a3a" stroke-width="5" opacity=".55"'))
    # the bank of grass at the foot of the view, with poppies and cornflowers in it
    out.append(path("M-10 470 Q120 440 260 466 T560 458 T820 446 V510 H-10 Z", "url(#leafgreen)", 'filter="url(#foliage)"'))
    for _ in range(46):
        x = rng.uniform(0, 720)
        y = 470 + rng.uniform(-10, 20)
        out.append(path(f"M{x:.0f} {y + 18:.0f} q{rng.uniform(-6, 6):.0f} -14 {rng.uniform(-4, 8):.0f} -{rng.uniform(18, 34):.0f}", "none",
                        f'stroke="{rng.choice(("#4e8a2e", "#7ab040", "#a8c860"))}" stroke-width="2"'))
    for _ in range(9):
        x, y = rng.uniform(20, 700), rng.uniform(462, 490)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="4" fill="{rng.choice(("#d8301e", "#5a7ae0"))}"/>')
    # along the wall's foot: tufts of grass in its shade
    for x in range(100, 720, 23):
        out.append(path(f"M{x} {WALL_FOOT + 2} q3 -10 6 -14 q1 8 4 14 Z", "#5a8a34"))
    return "".join(out)


def gate_leaf():
    """The plank gate: upright oak boards, a ledge top and bottom and a brace between, strap hinges
    on the hinge side, its ring handle."""
    hx, hy, hw, hh = HOLE
    out = [palette.defs("darkoak"), rect(hx, hy, hw, hh, "#2a1a0e")]
    n = 5
    for i in range(n):
        w = hw / n
        out.append(rect(hx + i * w + 1, hy + 1, w - 2, hh - 2, "url(#darkoak)", 'filter="url(#wood-relief-v)"'))
        out.append(rect(hx + i * w + 1, hy + 1, 3, hh - 2, "#f0c090", 'opacity=".12"'))
    for y in (hy + 22, hy + hh - 38):
        out.append(rect(hx + 4, y, hw - 8, 16, "#6a4628", 'filter="url(#wood-relief)"'))
        out.append(rect(hx + 4, y + 14, hw - 8, 3, "#000", 'opacity=".35"'))
    out.append(poly([(hx + 8, hy + hh - 38), (hx + hw - 22, hy + 38), (hx + hw - 8, hy + 38), (hx + 22, hy + hh - 38)], "#6a4628",
                    'filter="url(#wood-relief)"'))
    for y in (hy + 28, hy + hh - 32):
        out.append(rect(hx - 2, y - 3, 62, 7, "#2a2a2e") + f'<circle cx="{hx + 58}" cy="{y}" r="3" fill="#2a2a2e"/>')
    out.append(f'<circle cx="{hx + hw - 18}" cy="{hy + 96}" r="8" fill="none" stroke="#2a2a2e" stroke-width="3"/>')
    # the noon light falls on the top of the boards; their feet are in the wall's shade
    out.append(rect(hx, hy + hh - 26, hw, 26, "#2a3a6a", 'opacity=".3"'))
    return "".join(out)


def latch():
    x, y = LATCH
    return (f'<rect x="{x - 3}" y="{y - 3}" width="32" height="6" rx="2" fill="#2a2a2e"/>'
            f'<circle cx="{x}" cy="{y}" r="3.5" fill="#4a4a50"/>'
            f'<path d="M{x + 24} {y - 7} v14" stroke="#1a1a1e" stroke-width="3"/>')


SKIN, HAT, SHIRT, VEST, TROUSERS, BOOT, PACK = "#e0a880", "#e8c870", "#f2e8d2", "#3e7a5a", "#5a3a24", "#2e1c10", "#9a6a3a"


def traveller_side():
    """His body from his left: straw hat, linen shirt, a jade waistcoat, a pack on his back. The
    arm and legs on our side are drawn apart so that they swing."""
    return (f'<rect x="-26" y="-124" width="18" height="44" rx="6" fill="{PACK}"/>'
            f'<rect x="-28" y="-130" width="22" height="10" rx="5" fill="#b8382a"/>'
            f'<path d="M-10 -122 Q2 -128 12 -120 L12 -84 Q0 -70 -12 -80 Z" fill="{VEST}"/>'
            f'<path d="M8 -120 Q14 -110 12 -96" fill="none" stroke="{SHIRT}" stroke-width="4"/>'
            f'<rect x="-2" y="-132" width="8" height="10" fill="{SKIN}"/>'
            f'<circle cx="3" cy="-138" r="10" fill="{SKIN}"/><circle cx="9" cy="-139" r="1.3" fill="#2a1a10"/>'
            f'<ellipse cx="2" cy="-145" rx="22" ry="4.5" fill="{HAT}"/><path d="M-9 -146 Q-8 -159 3 -159 Q13 -159 13 -146 Z" fill="{HAT}"/>'
            f'<rect x="-9" y="-150" width="22" height="3" fill="#8a3a1e"/>'
            '<path d="M-26 -82 H26" stroke="#000" stroke-width="0" />'
            '<ellipse cx="0" cy="2" rx="20" ry="3.5" fill="#000" opacity=".25"/>')


def leg():
    return (f'<path d="M-8 -72 H8 L7 -8 H-6 Z" fill="{TROUSERS}"/>'
            f'<path d="M-7 -10 H7 Q18 -8 18 0 H-7 Z" fill="{BOOT}"/>')


def arm():
    return (f'<rect x="-5" y="-120" width="10" height="30" rx="5" fill="{SHIRT}"/>'
            f'<circle cx="0" cy="-86" r="5" fill="{SKIN}"/>')


def traveller_back():
    """His body from behind: the hat's brim, the pack with its rolled red blanket, his shirt sleeves."""
    return (f'<path d="M-18 -122 Q0 -130 18 -122 L16 -80 H-16 Z" fill="{VEST}"/>'
            f'<rect x="-24" y="-120" width="8" height="34" rx="4" fill="{SHIRT}"/><rect x="16" y="-120" width="8" height="34" rx="4" fill="{SHIRT}"/>'
            f'<circle cx="-20" cy="-84" r="4.5" fill="{SKIN}"/><circle cx="20" cy="-84" r="4.5" fill="{SKIN}"/>'
            f'<rect x="-13" y="-124" width="26" height="38" rx="6" fill="{PACK}"/>'
            '<rect x="-15" y="-130" width="30" height="10" rx="5" fill="#b8382a"/>'
            f'<rect x="-4" y="-134" width="8" height="6" fill="{SKIN}"/><circle cx="0" cy="-140" r="10" fill="#8a5a32"/>'
            f'<ellipse cx="0" cy="-146" rx="22" ry="5" fill="{HAT}"/><path d="M-11 -147 Q-10 -160 0 -160 Q10 -160 11 -147 Z" fill="{HAT}"/>'
            '<rect x="-11" y="-151" width="22" height="3" fill="#8a3a1e"/>'
            '<ellipse cx="0" cy="2" rx="18" ry="3.5" fill="#000" opacity=".25"/>')


def back_leg():
    return f'<path d="M-7 -72 H7 L6 -6 H-6 Z" fill="{TROUSERS}"/><rect x="-7" y="-8" width="14" height="9" rx="2" fill="{BOOT}"/>'
