"""The intro, main1: `man`, 72 frames that play through. The sunken lane at noon outside the
garden's clay-brick wall, the traveller at its far end; he walks up to the plank gate and pushes
it open (2-40), steps through and walks off up the garden, out of sight behind the wall (41-56),
leaving the gate open; the view follows him in through the gateway, which grows until it is
wider than the stage, the garden settling behind it (57-70), and frame 72 is the garden as main2
first shows it.

The lane's picture has the gateway cut out of it: what lies beyond (the garden, the gate's leaf
and the traveller once he is through) is drawn under it and seen through the hole."""
import math
import random

from drawing.perspective import glow, path, poly, rect

import intro_traveller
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
    intro_traveller.draw(pkg)
    garden_view(pkg)
    pkg.clips["man"] = {"frames": 72, "stops": [72], "children": man_children(pkg)}
    pkg.scenes["main1"] = {"things": [{"name": "man", "is": "man"}]}


# ---------------------------------------------------------------- the timeline

IN_FROM, IN_TO = 57, 70  # the view goes in through the gateway
Z_END = 9.0  # the lane's magnification once the gateway is wider than the stage
S0 = 0.4  # the garden's scale as seen through the gateway from the lane
ANCHOR0 = (400, 290)  # the garden's point seen at GATE_MID from the lane


def camera(f):
    """The lane's magnification about GATE_MID at frame f: a steady walk in, which the wall's
    nearness makes faster and faster (the gateway grows as 1 / distance), starting gently."""
    u = min(1.0, max(0.0, (f - IN_FROM) / (IN_TO - IN_FROM))) ** 1.25
    return 1 / (1 - u * (1 - 1 / Z_END))


def garden_pose(z):
    """The garden's scale and top left at lane magnification z: the smallest scale, from S0 up to 1,
    whose picture still fills the part of the gateway that is on the stage (its foreground lies just
    inside the gate, so it grows as the wall does until it is full size, and then stands while the
    gateway opens out past the stage's edges)."""
    hx, hy, hw, hh = HOLE
    cx, cy = GATE_MID
    left, right = max(0, cx + z * (hx - cx)), min(800, cx + z * (hx + hw - cx))
    top, bottom = max(0, cy + z * (hy - cy)), min(500, cy + z * (hy + hh - cy))

    def pose(s):
        t = (s - S0) / (1 - S0)
        ax, ay = ANCHOR0[0] + t * (cx - ANCHOR0[0]), ANCHOR0[1] + t * (cy - ANCHOR0[1])
        return s, (cx - s * ax, cy - s * ay)

    def fills(s):
        s, (x, y) = pose(s)
        return x <= left + 0.5 and y <= top + 0.5 and x + 800 * s >= right - 0.5 and y + 500 * s >= bottom - 0.5

    lo, hi = S0, 1.0
    if fills(lo):
        return pose(lo)
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (lo, mid) if fills(mid) else (mid, hi)
    return pose(1.0 if hi > 0.995 else hi)


def lane_keys(base, keys=None, hide=True):
    """Keys that carry a lane layer at pose `base` (at, scale) in through the gateway with the view,
    one a frame, after `keys` of its own; it is hidden once the gateway is wider than the stage."""
    (x, y), (sx, sy) = base
    cx, cy = GATE_MID
    keys = dict(keys or {})
    for f in range(IN_FROM, IN_TO + 1):
        z = camera(f)
        keys[f] = {"at": [round(cx + z * (x - cx), 1), round(cy + z * (y - cy), 1)], "scale": [round(sx * z, 3), round(sy * z, 3)]}
    if hide:
        keys[IN_TO]["visible"] = False
    return keys


def garden_keys():
    keys = {1: {"at": list(garden_pose(1)[1]), "scale": S0}}
    for f in range(IN_FROM, IN_TO + 1):
        s, (x, y) = garden_pose(camera(f))
        keys[f] = {"at": [round(x, 2), round(y, 2)], "scale": round(s, 4)}
    keys[IN_TO] = {"at": [0, 0], "scale": 1}
    return keys


def bobbing(waypoints, lift=2.5):
    """Keys along straight legs between `waypoints` (frame: (feet, scale)), one a frame, the
    body highest as his legs pass each other, as a walker's is (`lift` 0 for his shadow, which
    stays on the ground)."""
    frames = sorted(waypoints)
    keys = {}
    for a, b in zip(frames, frames[1:]):
        (pa, sa), (pb, sb) = waypoints[a], waypoints[b]
        walking = math.dist(pa, pb) > 1.5 * (b - a)
        for f in range(a, b):
            t = (f - a) / (b - a)
            sc = sa + t * (sb - sa)
            up = walking * lift * sc * abs(math.cos((f - 1) * 2 * math.pi / intro_traveller.STRIDE))
            keys[f] = {"at": [round(pa[0] + t * (pb[0] - pa[0]), 1), round(pa[1] + t * (pb[1] - pa[1]) - up, 1)],
                       "scale": round(sc, 3)}
    last = frames[-1]
    keys[last] = {"at": list(waypoints[last][0]), "scale": waypoints[last][1]}
    return keys


# on the lane: from its far end, growing as he comes closer, up to the gate (1-32); he lifts the
# latch and pushes the gate open, and steps into the gateway (33-43)
LANE_WALK = {1: ((30, 335), 0.32), 10: ((112, 375), 0.6), 26: ((300, 392), 1.0), 32: ((352, 390), 1.0),
             40: ((356, 390), 1.0), 43: ((394, 374), 0.93)}
# once through, from behind: up the garden path and off to the right, out of sight behind the pier
GARDEN_WALK = {44: ((402, 363), 0.86), 56: ((486, 328), 0.6)}


def man_children(pkg):
    P = pkg.pics
    side, back = intro_traveller.side_clip(pkg), intro_traveller.back_clip(pkg, 14)
    shadow = f"{P}/traveller-shadow.svg"
    # the garden, seen through the gateway while the gate is open; as the view goes in it comes up
    # to the garden as main2 shows it
    garden = {"is": "gardenView", "input": False, "keys": garden_keys()}
    inside = [{"svg": shadow, "input": False, "frames": [44, 56], "keys": bobbing(GARDEN_WALK, 0)},
              {"is": back, "input": False, "frames": [44, 56], "keys": bobbing(GARDEN_WALK)}]
    # the gate swings open into the garden and stays open: he leaves it so, for the view to follow
    swing = {33: {"scale": [1, 1]}, 40: {"scale": [0.14, 1]}}
    gate = {"svg": f"{P}/lane-gate.svg", "input": False, "pivot": list(HINGE), "keys": lane_keys((HINGE, (0.14, 1)), swing)}
    backdrop = {"svg": f"{P}/main1.svg", "input": False, "keys": lane_keys(((0, 0), (1, 1)))}
    outside = [{"svg": shadow, "input": False, "frames": [1, 43], "keys": bobbing(LANE_WALK, 0)},
               {"is": side, "input": False, "frames": [1, 43], "keys": bobbing(LANE_WALK)}]
    # the latch bar, lifted by his thumb, then carried round with the leaf
    bar = {"svg": f"{P}/lane-latch.svg", "input": False, "pivot": list(LATCH), "frames": [1, 40],
           "keys": {1: {"rotate": 0}, 33: {"rotate": 0}, 34: {"rotate": -28}, 35: {"visible": False}}}
    return [garden] + inside + [gate, backdrop] + outside + [bar]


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
