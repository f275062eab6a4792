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
    pkg.svg("lane-sunwash", (0, 0, 800, 500), rect(0, 0, 800, 500, "#fff2d0"), "the garden's noon light, all over the view")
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

def zoomed(keys, base, at_frame=57, to_frame=68, z=2.6):
    """Keys that close in on the gateway over frames 57-68: the pose `base` (at, scale) magnified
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


def bobbing(waypoints, lift=2.5):
    """Keys along straight legs between `waypoints` (frame: (feet, scale)), one a frame, the
    body highest as his legs pass each other, as a walker's is."""
    frames = sorted(waypoints)
    keys = {}
    for a, b in zip(frames, frames[1:]):
        (pa, sa), (pb, sb) = waypoints[a], waypoints[b]
        for f in range(a, b + (1 if b == frames[-1] else 0)):
            t = (f - a) / (b - a)
            sc = sa + t * (sb - sa)
            up = lift * sc * abs(math.cos((f - 1) * math.pi / 4)) if f < frames[-1] else 0
            keys[f] = {"at": [round(pa[0] + t * (pb[0] - pa[0]), 1), round(pa[1] + t * (pb[1] - pa[1]) - up, 1)],
                       "scale": round(sc, 3)}
    last = frames[-1]
    keys[last] = {"at": list(waypoints[last][0]), "scale": waypoints[last][1]}
    return keys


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
    lane_walk = bobbing({1: ((30, 335), 0.32), 10: ((112, 375), 0.6), 26: ((300, 392), 1.0), 32: ((352, 390), 1.0)})
    outside = side_walker(pkg, (1, 43), {**lane_walk, 40: {"at": [356, 390]}, 43: {"at": [394, 374], "scale": 0.93}})
    latch_keys = zoomed({33: {"rotate": 0}, 34: {"rotate": -28, "visible": True}, 35: {"visible": False},
                         52: {"rotate": -28, "visible": True}, 55: {"rotate": 0}}, (LATCH, (1, 1)))
    bar = {"svg": f"{P}/lane-latch.svg", "input": False, "pivot": list(LATCH), "keys": latch_keys}
    # the view goes through the gateway: the garden comes up over the lane as main2 shows it (never
    # so small that its plain strip, which the bar covers, comes out left of the bar)
    garden = {"is": "gardenView", "frames": [60, 72], "input": False,
              "keys": {60: {"alpha": 0, "at": [round(GATE_MID[0] * 0.05, 1), round(GATE_MID[1] * 0.05, 1)], "scale": 0.95},
                       68: {"alpha": 1, "at": [round(GATE_MID[0] * 0.01, 1), round(GATE_MID[1] * 0.01, 1)], "scale": 0.99},
                       70: {"at": [0, 0], "scale": 1}}}
    # the noon light in the garden, which the eye meets as it comes in out of the lane's shade
    light = {"svg": f"{P}/lane-sunwash.svg", "input": False, "frames": [60, 70],
             "keys": {60: {"alpha": 0}, 64: {"alpha": 0.5}, 70: {"alpha": 0}}}
    return [beyond, inside, gate, backdrop, outside, bar, garden, light]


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
    out.append('<g filter="url(#foliage)">')
    for _ in range(46):  # the vine over the pergola, its leaves in the sun and in their own shade
        x, y = rng.uniform(100, 350), rng.uniform(112, 152)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(8, 14):.0f}" ry="{rng.uniform(5, 9):.0f}" '
                   f'fill="{rng.choice(("#5e9a34", "#3e7a28", "#78ae40", "#4a8a2e"))}" transform="rotate({rng.uniform(-30, 30):.0f} {x:.0f} {y:.0f})"/>')
    out.append('</g>')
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
    x = 98.0
    while x < 720:
        for _ in range(rng.randint(2, 5)):  # a tuft: a few blades of different lengths and lean
            bx, h, lean = x + rng.uniform(-3, 3), rng.uniform(5, 13), rng.uniform(-5, 5)
            out.append(path(f"M{bx - 1.6:.1f} {WALL_FOOT + 3} Q{bx + lean / 2:.1f} {WALL_FOOT - h / 2:.1f} {bx + lean:.1f} {WALL_FOOT - h:.1f} "
                            f"Q{bx + lean / 3:.1f} {WALL_FOOT - h / 3:.1f} {bx + 1.6:.1f} {WALL_FOOT + 3}Z",
                            rng.choice(("#5a8a34", "#6e9e3a", "#4a7a2a", "#86aa48"))))
        x += rng.uniform(14, 40)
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


LINE = 'stroke="#2a1a10" stroke-width="1.2" stroke-opacity=".55"'


def shade(gid, light, mid, dark):
    """A gradient lit from the upper left, as the noon sun falls a little behind the viewer."""
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2=".8" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset=".5" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')


FIGURE = ("<defs>" + shade("skin", "#f2c49c", "#dca07a", "#a86e4e") + shade("hat", "#fbe6a0", "#e6c264", "#b08a36")
          + shade("shirt", "#fffaf0", "#ece0c8", "#b8aa90") + shade("vest", "#6ab08a", "#3e7a5a", "#244a36")
          + shade("cloth", "#7a5436", "#56381f", "#301e10") + shade("pack", "#c08a52", "#9a6a3a", "#5e3c1e")
          + shade("roll", "#e05a40", "#b8382a", "#7a1e16") + shade("boot", "#5a3a22", "#34200f", "#1a0f06") + "</defs>")


def hat(cx, cy, back=False):
    """A wide straw hat, its crown banded in terracotta, its weave just showing."""
    crown = (f'<path d="M{cx - 11} {cy} Q{cx - 11} {cy - 14} {cx} {cy - 15} Q{cx + 11} {cy - 14} {cx + 11} {cy} Z" fill="url(#hat)" {LINE}/>'
             f'<rect x="{cx - 11}" y="{cy - 4}" width="22" height="4" fill="#a8482a"/>')
    brim = f'<ellipse cx="{cx}" cy="{cy + 1}" rx="{21 if back else 23}" ry="4.5" fill="url(#hat)" {LINE}/>'
    weave = "".join(f'<path d="M{cx - 18 + 6 * i} {cy - 1} l2 4" stroke="#a8802e" stroke-width=".8" opacity=".7"/>' for i in range(7))
    return brim + weave + crown + f'<path d="M{cx - 8} {cy - 12} q4 -3 9 -2" fill="none" stroke="#fff8d8" stroke-width="1.4" opacity=".7"/>'


def traveller_side():
    """His body from his left: a straw hat, a linen shirt with its sleeves rolled, a jade waistcoat,
    a leather pack with a red blanket rolled on top. The arm and legs on our side are drawn apart so
    that they swing."""
    return (FIGURE
            # the pack on his back, its strap over his shoulder, the blanket rolled on it
            + f'<rect x="-29" y="-124" width="20" height="46" rx="6" fill="url(#pack)" {LINE}/>'
            '<path d="M-28 -112 H-10" stroke="#5e3c1e" stroke-width="2"/><rect x="-22" y="-110" width="6" height="5" fill="#c8a050"/>'
            f'<rect x="-31" y="-133" width="25" height="11" rx="5.5" fill="url(#roll)" {LINE}/>'
            '<path d="M-24 -133 v11 M-14 -133 v11" stroke="#f0d0a0" stroke-width="1.4" opacity=".7"/>'
            # the shirt under the waistcoat, the waistcoat, its buttons, the belt
            + f'<path d="M-11 -121 Q0 -128 11 -121 L13 -80 H-12 Z" fill="url(#shirt)" {LINE}/>'
            f'<path d="M-11 -121 Q-2 -125 6 -123 L9 -106 Q12 -92 13 -80 H-12 Z" fill="url(#vest)" {LINE}/>'
            '<circle cx="8.5" cy="-110" r="1.2" fill="#e8d8a0"/><circle cx="10" cy="-100" r="1.2" fill="#e8d8a0"/>'
            '<circle cx="11" cy="-90" r="1.2" fill="#e8d8a0"/>'
            '<path d="M-6 -123 Q0 -108 9 -96" fill="none" stroke="#5e3c1e" stroke-width="3.5"/>'
            f'<rect x="-12" y="-81" width="26" height="6" fill="#3a2414" {LINE}/><rect x="8" y="-80.5" width="5" height="5" fill="none" '
            'stroke="#c8a050" stroke-width="1.2"/>'
            # the neck and head: ear, nose, the hair under the hat, a short beard
            + f'<path d="M-2 -131 h8 v9 h-8 Z" fill="url(#skin)"/>'
            f'<path d="M-6 -140 Q-6 -150 4 -150 Q14 -150 15 -141 L17 -136 L14 -135 Q14 -128 6 -127 Q-4 -127 -6 -134 Z" '
            f'fill="url(#skin)" {LINE}/>'
            '<path d="M-6 -140 Q-7 -134 -3 -131 L1 -134 Q-1 -139 0 -143 Z" fill="#6a4226"/>'
            '<path d="M3 -131 Q9 -127 13 -131 Q12 -134 9 -133 Z" fill="#6a4226" opacity=".75"/>'
            '<ellipse cx="1" cy="-138" rx="2" ry="3" fill="#c88a66"/><circle cx="10" cy="-141" r="1.2" fill="#2a1a10"/>'
            '<path d="M8 -144.5 h4" stroke="#5a3a22" stroke-width="1"/>'
            + hat(3, -149)
            + '<ellipse cx="0" cy="2" rx="20" ry="3.5" fill="url(#contact-shadow)" opacity=".8"/>')


def leg():
    """A leg in brown cord trousers, a creased knee, a laced boot pointing ahead."""
    return (FIGURE + f'<path d="M-8 -72 H8 Q9 -40 7 -9 H-6 Q-8 -40 -8 -72 Z" fill="url(#cloth)" {LINE}/>'
            '<path d="M-4 -44 q4 -2 8 0" fill="none" stroke="#2a1a0c" stroke-width="1" opacity=".6"/>'
            '<path d="M-6 -70 Q-7 -40 -5 -12" fill="none" stroke="#8a6444" stroke-width="1.2" opacity=".6"/>'
            f'<path d="M-7 -12 H7 Q10 -7 16 -5 Q20 -3 19 0 H-7 Z" fill="url(#boot)" {LINE}/>'
            '<path d="M-7 0 H19" stroke="#0e0804" stroke-width="2"/><path d="M1 -10 l3 2 M3 -12 l3 2" stroke="#8a6a4a" stroke-width=".8"/>')


def arm():
    """An arm: the shirt's sleeve rolled to the elbow, the forearm, the hand."""
    return (FIGURE + f'<path d="M-5 -120 Q0 -123 5 -120 L5 -100 Q0 -98 -5 -100 Z" fill="url(#shirt)" {LINE}/>'
            '<path d="M-5 -102 Q0 -99 5 -102 L5 -99 Q0 -96 -5 -99 Z" fill="#d8ccb0"/>'
            f'<path d="M-4 -99 L4 -99 L3.5 -86 Q0 -84 -3.5 -86 Z" fill="url(#skin)" {LINE}/>'
            f'<ellipse cx="0" cy="-83" rx="4.5" ry="5" fill="url(#skin)" {LINE}/>')


def traveller_back():
    """His body from behind: the hat's brim, the pack with its rolled red blanket, his shirt sleeves."""
    return (FIGURE
            + f'<path d="M-18 -121 Q0 -129 18 -121 L16 -78 H-16 Z" fill="url(#vest)" {LINE}/>'
            f'<path d="M-24 -120 Q-20 -124 -16 -121 L-17 -100 H-24 Z" fill="url(#shirt)" {LINE}/>'
            f'<path d="M24 -120 Q20 -124 16 -121 L17 -100 H24 Z" fill="url(#shirt)" {LINE}/>'
            f'<path d="M-24 -100 H-17 L-18 -86 H-23 Z M24 -100 H17 L18 -86 H23 Z" fill="url(#skin)" {LINE}/>'
            f'<circle cx="-20.5" cy="-83" r="4.5" fill="url(#skin)" {LINE}/><circle cx="20.5" cy="-83" r="4.5" fill="url(#skin)" {LINE}/>'
            f'<rect x="-16" y="-80" width="32" height="6" fill="#3a2414" {LINE}/>'
            '<path d="M-9 -124 V-84 M9 -124 V-84" stroke="#5e3c1e" stroke-width="3"/>'
            f'<rect x="-13" y="-122" width="26" height="38" rx="6" fill="url(#pack)" {LINE}/>'
            '<path d="M-13 -106 H13" stroke="#5e3c1e" stroke-width="2"/><rect x="-3" y="-104" width="6" height="5" fill="#c8a050"/>'
            f'<rect x="-16" y="-131" width="32" height="11" rx="5.5" fill="url(#roll)" {LINE}/>'
            '<path d="M-8 -131 v11 M8 -131 v11" stroke="#f0d0a0" stroke-width="1.4" opacity=".7"/>'
            + f'<rect x="-4" y="-135" width="8" height="6" fill="url(#skin)"/>'
            f'<path d="M-10 -140 Q-10 -150 0 -150 Q10 -150 10 -140 Q10 -133 0 -132 Q-10 -133 -10 -140 Z" fill="#6a4226" {LINE}/>'
            + hat(0, -149, back=True)
            + '<ellipse cx="0" cy="2" rx="18" ry="3.5" fill="url(#contact-shadow)" opacity=".8"/>')


def back_leg():
    return (FIGURE + f'<path d="M-7 -72 H7 L6 -7 H-6 Z" fill="url(#cloth)" {LINE}/>'
            f'<path d="M-7 -9 H7 Q8 -2 7 1 H-7 Q-8 -2 -7 -9 Z" fill="url(#boot)" {LINE}/>')
