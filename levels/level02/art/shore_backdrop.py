"""The shore at first light, main1's backdrop: red cliffs round a cove of sea green water, the
shingle, the plank jetty with its lantern post, the rock islet, the shut sea gate in the back
cliff, the steps up to the boathouse, and at the right cliff's foot the rockfall and the hatch.

The things the player works with are clips drawn over it; their places are the constants below,
shared with the layout in shore.py so that the backdrop leaves room for them.
"""
import math
import random

from drawing.perspective import f, glow, path, poly, rect, vignette

import palette

ISLET = (336, 262)        # the islet's top, where the crank lies
LEVER = (338, 252)
ROCKFALL = (536, 352)     # the foot of the rockfall's middle
HATCH = (640, 268)        # the hatch's middle
GATE = (316, 132, 424, 236)   # the sea gate's arch: left, top, right, waterline
WATERLINE = 236           # where the back cliff meets the water
JETTY_END = [(96, 338), (176, 330), (184, 314), (112, 318)]   # the end's deck: near left, near right, far right, far left
POST = (110, 318)         # the lantern post's foot
SHORE = [(452, WATERLINE), (440, 252), (414, 276), (392, 304), (356, 340), (330, 380), (300, 430), (284, 500)]  # the water's edge

DEFS = (
    '<linearGradient id="dawnSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9ea6b4"/>'
    '<stop offset=".45" stop-color="#c9c2c6"/><stop offset=".8" stop-color="#e6b8ae"/><stop offset="1" stop-color="#f0c9a6"/></linearGradient>'
    '<linearGradient id="coveWater" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#24484a"/>'
    '<stop offset=".5" stop-color="#2f6058"/><stop offset="1" stop-color="#3a6e60"/></linearGradient>'
    '<linearGradient id="shingle" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7d6c60"/>'
    '<stop offset="1" stop-color="#5a4c44"/></linearGradient>'
    '<radialGradient id="dawnRose" cx=".5" cy="1" r=".9"><stop offset="0" stop-color="#ffd2b4" stop-opacity=".55"/>'
    '<stop offset="1" stop-color="#ffd2b4" stop-opacity="0"/></radialGradient>')


def _jag(rng, pts, k=6):
    """A rock edge: each segment broken into a few points pushed off the line at random."""
    out = []
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(bx - ax, by - ay) / 18))
        for i in range(n):
            t = i / n
            out.append((ax + (bx - ax) * t + rng.uniform(-k, k) * .4, ay + (by - ay) * t + rng.uniform(-k, k)))
    return out + [pts[-1]]


def strata(rng, clip_id, outline, y0, y1, gap=14, tilt=.06, colour="#3a160e"):
    """The cliff's bedding: long, slightly tilted beds of rock cut to the outline, each a little
    lighter or darker than the next, with a dark joint under each and a lit lip over it."""
    beds, joints, y, prev = [], [], y0, None
    while y < y1 + gap:
        line = [(x, y + x * tilt + rng.uniform(-2.5, 2.5)) for x in range(-20, 841, 40)]
        if prev:
            tone = rng.choice(("#000", "#000", "#ffd8c0", "#3a1008"))
            beds.append(poly(prev + list(reversed(line)), tone, f'opacity="{rng.uniform(.04, .16):.2f}"'))
        d = "M" + " L".join(f"{f(a)} {f(b)}" for a, b in line)
        joints.append(path(d, "none", f'stroke="{colour}" stroke-width="{f(rng.uniform(1, 2.2))}" opacity="{rng.uniform(.3, .55):.2f}"'))
        joints.append(path(d, "none", 'stroke="#f0b49a" stroke-width="1" opacity=".16" transform="translate(0 1.8)"'))
        prev, y = line, y + gap * rng.uniform(.6, 1.6)
    return (f'<clipPath id="{clip_id}">{poly(outline, "#000")}</clipPath>'
            f'<g clip-path="url(#{clip_id})">{"".join(beds)}{"".join(joints)}</g>')


def cracks(rng, box, n):
    """Upright joints through the beds, where the cliff will one day split: dark, lit on one side."""
    x0, y0, x1, y1 = box
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        d = f"M{f(x)} {f(y)}"
        for _ in range(rng.randint(3, 7)):
            x += rng.uniform(-4, 4)
            y += rng.uniform(8, 16)
            d += f" L{f(x)} {f(y)}"
        out.append(path(d, "none", 'stroke="#2a0e08" stroke-width="2.2" opacity=".5"'))
        out.append(path(d, "none", 'stroke="#e8a088" stroke-width="1" opacity=".25" transform="translate(1.6 0)"'))
    return "".join(out)


def sky():
    rng = random.Random(7)
    out = [rect(0, 0, 800, 260, "url(#dawnSky)")]
    # long thin clouds lit rose from below
    for _ in range(9):
        x, y, w = rng.uniform(60, 700), rng.uniform(20, 120), rng.uniform(80, 200)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w)}" ry="{f(rng.uniform(3, 7))}" fill="#f6d6cc" opacity=".55" filter="url(#soft)"/>')
        out.append(f'<ellipse cx="{f(x + 8)}" cy="{f(y - 3)}" rx="{f(w * .7)}" ry="3" fill="#8d8a9a" opacity=".35" filter="url(#soft)"/>')
    out.append(rect(0, 60, 800, 200, "url(#dawnRose)"))
    # three gulls riding the morning air, far off
    for x, y, w in ((300, 70, 12), (330, 84, 9), (410, 62, 10)):
        out.append(path(f"M{x - w} {y} q{w / 2} -{w / 2} {w} 0 q{w / 2} -{w / 2} {w} 0", "none",
                        'stroke="#3a3440" stroke-width="1.8" stroke-linecap="round"'))
    return "".join(out)


def back_cliff():
    """The back of the cove: a wall of red sandstone from the sky down to the water, its top
    catching the first rose light, with the sea gate's arch at the waterline."""
    rng = random.Random(21)
    top = _jag(rng, [(-20, 96), (120, 84), (230, 104), (330, 78), (450, 92), (560, 70), (720, 90), (820, 86)], 8)
    outline = top + [(820, 330), (-20, 330)]
    out = [poly(outline, "url(#redstone)", 'filter="url(#stone-room)"'),
           strata(rng, "backStrata", outline, 80, 330),
           cracks(rng, (20, 110, 700, 200), 26),
           buttresses(rng),
           # the rose light on the cliff's brow, the cool shade low down
           poly(top + [(820, 130), (-20, 130)], "#ffb49a", 'opacity=".22" filter="url(#soft)"'),
           rect(-20, 170, 840, 70, "#24343a", 'opacity=".3" filter="url(#soft)"'),
           # the tide's mark: the foot of the cliff darker and wet, with a fringe of weed
           rect(-20, WATERLINE - 18, 840, 18, "#1e1210", 'opacity=".55"'),
           path(f"M-20 {WATERLINE - 18} " + " ".join(f"L{x} {WATERLINE - 18 + (3 if x % 20 else -2)}" for x in range(0, 840, 10)),
                "none", 'stroke="#3a4a2a" stroke-width="2" opacity=".6"')]
    return "".join(out)


def buttresses(rng):
    """Ribs of harder rock standing out of the back cliff, so that it reads as a face worn by
    weather, not a wall: each lit on its left, throwing a soft shadow to its right."""
    out = []
    for x, w in ((150, 40), (236, 30), (444, 36), (520, 26), (640, 34)):
        top = 116 + rng.uniform(-8, 8)
        pts = [(x + w * .2, top + 14), (x + w * .55, top - 10), (x + w * .9, top + 20), (x + w + 6, WATERLINE), (x - 6, WATERLINE)]
        out.append(poly([(px + 10, py) for px, py in pts], "#1a0806", 'opacity=".35" filter="url(#soft)"'))
        out.append(poly(pts, "url(#redstone)", 'filter="url(#stone-room)"'))
        out.append(poly(pts[:2] + [(x + w * .3, WATERLINE), (x - 6, WATERLINE)], "#ffc0a4", 'opacity=".16"'))
    return "".join(out)


def sea_gate():
    """The old sea gate, shut: a round arch of dressed stone over the water, an iron grating of
    bars and cross-straps in it, dark behind. Its state never changes in the room."""
    x0, yt, x1, yb = GATE
    cx, r = (x0 + x1) / 2, (x1 - x0) / 2
    spring = yt + r
    arch = f"M{x0} {yb} V{spring} A{r} {r} 0 0 1 {x1} {spring} V{yb} Z"
    ring = f"M{x0 - 14} {yb} V{spring} A{r + 14} {r + 14} 0 0 1 {x1 + 14} {spring} V{yb} H{x1} V{spring} A{r} {r} 0 0 0 {x0} {spring} V{yb} Z"
    stones = "".join(f'<path d="M{f(cx - r * math.cos(a))} {f(spring - r * math.sin(a))} L{f(cx - (r + 14) * math.cos(a))} {f(spring - (r + 14) * math.sin(a))}" '
                     'stroke="#2a100a" stroke-width="2"/>' for a in [math.pi * k / 9 for k in range(1, 9)])
    bars = "".join(rect(x, yt + 4, 5, yb - yt, "url(#iron)") for x in range(x0 + 8, x1 - 4, 13))
    straps = "".join(rect(x0, y, x1 - x0, 6, "url(#iron)", 'filter="url(#metal-relief)"') for y in (spring + 6, spring + 40, yb - 22))
    return (f'<path d="{arch}" fill="#0d1416"/>'
            f'<clipPath id="gateHole"><path d="{arch}"/></clipPath><g clip-path="url(#gateHole)">'
            f'{bars}{straps}'
            + rect(x0, yt, x1 - x0, yb - yt, "#1a2a30", 'opacity=".35"') + '</g>'
            f'<path d="{ring}" fill="url(#sandstone)" filter="url(#stone-room)"/>'
            f'<path d="{ring}" fill="#b4604a" opacity=".35"/>{stones}'
            f'<path d="{arch}" fill="none" stroke="#000" stroke-width="3" opacity=".5"/>')


def water():
    """The cove from the back cliff's foot to the shingle: sea green, lighter near, the cliff's
    red glowing in it. The shore line runs from the steps' foot down to the bottom edge."""
    body = [(-20, WATERLINE)] + SHORE + [(-20, 500)]
    out = [poly(body, "url(#coveWater)", 'filter="url(#water-surface)"'),
           # the cliff and the gate mirrored, broken by the ripples
           rect(-20, WATERLINE, 490, 40, "#8a3a28", 'opacity=".35" filter="url(#soft)"'),
           rect(GATE[0], WATERLINE, GATE[2] - GATE[0], 34, "#050a0c", 'opacity=".45" filter="url(#soft)"'),
           path(f"M-20 {WATERLINE + 1} H470", "none", 'stroke="#f2cdb8" stroke-width="1.5" opacity=".5"'),
           # the rose-grey dawn over the whole cove takes the glints' blue off
           poly(body, "#7a6068", 'opacity=".22"')]
    rng = random.Random(5)
    for _ in range(40):
        x, y = rng.uniform(0, 400), rng.uniform(WATERLINE + 8, 490)
        if (x - 20) < (500 - y) * 0.6 + 250 and not (y > 300 and x < 200):
            out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(8 + (y - 230) * .12)}" ry="1" fill="#e8d4c8" opacity=".35"/>')
    return "".join(out)


def islet():
    """A low rock a short gap beyond the jetty's end: a flat top lit by the dawn, where the crank
    lies, a shaded front of bedded red stone, wet and weedy at the waterline."""
    rng = random.Random(31)
    x, y = ISLET
    top = _jag(rng, [(x - 50, y + 4), (x - 30, y - 8), (x + 10, y - 12), (x + 44, y - 6), (x + 58, y + 6)], 3)
    face = top + [(x + 62, y + 26), (x + 10, y + 30), (x - 56, y + 26)]
    lit = top + [(x + 40, y + 4), (x - 20, y + 6)]
    return (f'<ellipse cx="{f(x + 4)}" cy="{f(y + 27)}" rx="70" ry="7" fill="#0e2224" opacity=".6" filter="url(#soft)"/>'
            + poly(face, "url(#redstone-dark)", 'filter="url(#stone-room)"')
            + strata(rng, "isletBeds", face, y + 4, y + 30, gap=7, tilt=.02)
            + poly(lit, "url(#redstone)", 'filter="url(#stone-room)"') + poly(lit, "#ffc8b0", 'opacity=".25"')
            + rect(x - 58, y + 19, 122, 9, "#1a1a16", 'opacity=".5"')
            + path(f"M{x - 56} {y + 20} q8 4 16 0 q10 5 20 0 q12 4 22 0 q10 5 22 0 q10 4 24 0", "none",
                   'stroke="#3a4a26" stroke-width="3" opacity=".7"')
            + path(f"M{x - 58} {y + 27} Q{x} {y + 32} {x + 64} {y + 27}", "none", 'stroke="#d8e8e0" stroke-width="1.5" opacity=".6"'))


def steps_and_boathouse():
    """Steps cut into the cliff at the back, climbing from the shingle to the corner of the
    boathouse on its stilts; its door is round the corner, out of sight."""
    out = []
    # the boathouse's corner on the ledge: whitewashed planks on a tarred sill and stilts, a
    # shingled roof; its side wall turned from the light, a faded blue shutter in it
    bx, by = 436, 58
    front, side = (bx, bx + 74), (bx + 74, bx + 124)
    out.append(rect(bx - 4, by + 4, 132, 80, "#000", 'opacity=".3" filter="url(#soft)"'))
    planks = "".join(rect(front[0], by + 9 * i, front[1] - front[0], 8, "#ddd6ca" if i % 3 else "#cbc3b5") for i in range(8))
    planks += "".join(poly([(side[0], by + 9 * i), (side[1], by + 9 * i - 6), (side[1], by + 9 * i + 2), (side[0], by + 9 * i + 8)],
                           "#b8b4b0" if i % 2 else "#aaa6a4") for i in range(8))
    out.append(f'<g filter="url(#wood-relief)">{planks}</g>')
    out.append(poly([(side[0], by), (side[1], by - 6), (side[1], by + 66), (side[0], by + 72)], "#3a4a6a", 'opacity=".3"'))
    out.append(rect(side[0] + 14, by + 18, 22, 24, "#4a6a88") + rect(side[0] + 24, by + 18, 2, 24, "#2a3a4a"))
    # a pent roof of dark shingles, its edge thick enough to read from the beach
    roof = [(front[0] - 8, by + 4), (side[0] + 2, by - 20), (side[1] + 8, by - 26), (side[1] + 8, by - 14), (side[0] + 2, by - 8), (front[0] - 8, by + 14)]
    out.append(poly(roof, "#2a2220"))
    out.append(poly([(front[0] - 8, by + 4), (side[0] + 2, by - 20), (side[0] + 2, by - 8), (front[0] - 8, by + 14)], "#4a3a38"))
    out.append(path(f"M{front[0] - 6} {by + 8} L{side[0] + 2} {by - 15}", "none", 'stroke="#8a7a78" stroke-width="1.5" opacity=".6"'))
    out.append(rect(front[0] - 2, by + 70, side[1] - front[0] + 4, 8, "#1a1410"))
    for sx in (front[0] + 4, front[0] + 40, side[0] + 2, side[1] - 6):
        out.append(rect(sx, by + 78, 6, 146 - by - 78, "#1a120c"))
    # the rock ledge under it, and the flight of steps cut into the cliff down to the shingle
    out.append(poly([(440, 146), (720, 134), (720, 160), (446, 168)], "url(#redstone-dark)", 'filter="url(#stone-room)"'))
    cut = [(500, 146), (548, 146), (486, 280), (420, 280)]
    out.append(poly(cut, "#3a160e"))
    treads = []

    def at(t, right):  # a point on the cut's left or right edge, t from the top (0) to the foot (1)
        x0, x1 = (548, 486) if right else (500, 420)
        return (x0 + (x1 - x0) * t, 146 + 134 * t)
    for k in range(12):
        t0, t1 = k / 12, (k + .62) / 12
        treads.append(poly([at(t0, False), at(t0, True), at(t1, True), at(t1, False)], "url(#sandstone)"))
    out.append(f'<g filter="url(#stone-room)">{"".join(treads)}</g>')
    out.append(poly(cut, "#d07858", 'opacity=".3"'))
    # the cut's left cheek in shade, its right cheek catching the dawn
    out.append(poly([(500, 146), (490, 146), (410, 282), (420, 280)], "#1e0a06", 'opacity=".8"'))
    out.append(poly([(548, 146), (556, 146), (494, 282), (486, 280)], "#e8a890", 'opacity=".35"'))
    # a rope rail on iron stakes
    stakes = [(548, 140), (528, 186), (508, 230), (486, 276)]
    out.append(path("M" + " Q".join(f"{f(a[0])} {f(a[1] - 22)} {f((a[0] + b[0]) / 2)} {f((a[1] + b[1]) / 2 - 14)}" for a, b in zip(stakes, stakes[1:]))
                    + f" L{stakes[-1][0]} {stakes[-1][1] - 22}", "none", 'stroke="#6a5030" stroke-width="2.5"'))
    for x, y in stakes:
        out.append(rect(x - 1.5, y - 24, 3, 26, "url(#iron)"))
    return "".join(out)


def right_cliff():
    """The cliff on the right, coming forward to the shingle, its face turned a little to the
    light: the hatch's stone frame is in it; the rockfall and the hatch themselves are clips."""
    rng = random.Random(41)
    # its foot spreads left under the rockfall, so that the rock it hides is the cliff's own face
    edge = _jag(rng, [(566, 52), (580, 140), (566, 206), (532, 252), (508, 300), (504, 342)], 7)
    foot = [(504, 342), (590, 338), (650, 340), (722, 344), (820, 346)]
    outline = [(566, 52), (820, 44)] + list(reversed(foot)) + list(reversed(edge))
    hx, hy = HATCH
    out = [poly(outline, "url(#redstone-dark)", 'filter="url(#stone-room)"'),
           strata(rng, "rightStrata", outline, 50, 360, gap=17, tilt=.03),
           cracks(rng, (600, 70, 715, 180), 6),
           path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in edge), "none", 'stroke="#f0b09a" stroke-width="3" opacity=".3"'),
           # its foot in its own shadow on the shingle
           poly(foot + [(820, 360), (504, 356)], "#1a1210", 'opacity=".55" filter="url(#soft)"'),
           # the works' doorway: a dressed frame round the hatch, a sill under it
           rect(hx - 46, hy - 58, 92, 116, "#000", 'opacity=".35" filter="url(#soft)"'),
           rect(hx - 42, hy - 54, 84, 108, "url(#sandstone)", 'rx="4" filter="url(#stone-room)"'),
           rect(hx - 42, hy - 54, 84, 108, "#c07858", 'rx="4" opacity=".3"'),
           rect(hx - 34, hy - 46, 68, 92, "#0c0a08", 'rx="3"'),
           rect(hx - 48, hy + 52, 96, 10, "url(#granite)", 'filter="url(#stone-room)"')]
    return "".join(out)


def shingle():
    """The beach of rounded grey and ochre pebbles, larger near, from the water to the bottom:
    each pebble lit from the upper left on its own shadow, darker and wet along the tide line."""
    rng = random.Random(11)
    out = [poly(SHORE + [(820, 500), (820, WATERLINE)], "url(#shingle)", 'filter="url(#stone-room)"')]
    stones = []
    for _ in range(1500):
        y = WATERLINE + (505 - WATERLINE) * rng.random() ** .8
        x = rng.uniform(280, 730)
        if x < _shore_x(y) + 2:
            continue
        s = 1.2 + (y - WATERLINE) / 46
        wet = x < _shore_x(y) + 18
        tone = rng.choice(("#8c7e72", "#9a8a78", "#6e625a", "#a89880", "#7a6a60", "#b39a7a", "#c0b0a0", "#5e544e"))
        rx, ry = s * rng.uniform(1, 1.8), s * rng.uniform(.55, .85)
        a = rng.uniform(-20, 20)
        g = f'transform="rotate({f(a)} {f(x)} {f(y)})"'
        stones.append(f'<ellipse cx="{f(x + s * .3)}" cy="{f(y + s * .35)}" rx="{f(rx)}" ry="{f(ry)}" fill="#2a221e" opacity=".6" {g}/>'
                      f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{tone}" {g}/>'
                      f'<ellipse cx="{f(x - rx * .3)}" cy="{f(y - ry * .35)}" rx="{f(rx * .45)}" ry="{f(ry * .35)}" fill="#f4e4dc" '
                      f'opacity="{".45" if wet else ".22"}" {g}/>')
    out.append("".join(stones))
    # the wet band the tide left, its line of weed and the water's edge
    wet = [(x + 26, y) for x, y in reversed(SHORE)]
    out.append(poly(SHORE + wet, "#2a2a2c", 'opacity=".35" filter="url(#soft)"'))
    out.append(path("M" + " L".join(f"{f(x + 20)} {f(y)}" for x, y in SHORE), "none",
                    'stroke="#3a3a22" stroke-width="3" stroke-dasharray="7 4 2 5" opacity=".6"'))
    out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in SHORE), "none", 'stroke="#e8f0ea" stroke-width="2" opacity=".55"'))
    return "".join(out)


def _shore_x(y):
    for (ax, ay), (bx, by) in zip(SHORE, SHORE[1:]):
        if ay <= y <= by:
            return ax + (bx - ax) * (y - ay) / (by - ay)
    return SHORE[-1][0]


def jetty():
    """The plank jetty from the left foreground out to its end, on tarred piles; a post at the end
    carries the lantern, and a bollard for the boat's painter."""
    near_l, near_r = (-60, 520), (150, 520)
    far_l, far_r = JETTY_END[3], JETTY_END[2]
    out = []

    def lerp(a, b, t):
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    # piles under the deck, in the water
    for t in (0.0, .3, .55, .75, .9, 1.0):
        for a, b in ((near_l, far_l), (near_r, far_r)):
            x, y = lerp(a, b, t)
            w = 14 - 8 * t
            out.append(rect(x - w / 2, y, w, 44 - 26 * t, "#1c1612"))
            out.append(f'<ellipse cx="{f(x)}" cy="{f(y + 44 - 26 * t)}" rx="{f(w)}" ry="{f(2 - t)}" fill="#d8e8e0" opacity=".4"/>')
    # the deck's thickness on its right side, then the planks across it
    out.append(poly([near_r, far_r, (far_r[0], far_r[1] + 6), (near_r[0], near_r[1] + 16)], "#2a201a"))
    planks = []
    n = 22
    for i in range(n):
        t0, t1 = (i / n) ** .8, ((i + 1) / n) ** .8
        a0, b0 = lerp(near_l, far_l, t0), lerp(near_r, far_r, t0)
        a1, b1 = lerp(near_l, far_l, t1), lerp(near_r, far_r, t1)
        g = 0.9 * (1 - t1) + 0.2
        planks.append(poly([a0, b0, (b1[0], b1[1] + g), (a1[0], a1[1] + g)], "url(#weathered)"))
    out.append(f'<g filter="url(#wood-relief)">{"".join(planks)}</g>')
    out.append(poly([near_l, near_r, far_r, far_l], "#ffc8a8", 'opacity=".08"'))
    # the end's face, where a boat comes alongside
    out.append(poly([far_l, far_r, (far_r[0], far_r[1] + 6), (far_l[0], far_l[1] + 6)], "#3a2c22"))
    # the lantern post with its lantern and the bollard
    px, py = POST
    out.append(rect(px - 5, py - 92, 10, 96, "#3a2a20", 'filter="url(#wood-relief-v)"'))
    out.append(rect(px - 5, py - 92, 3, 96, "#c8a088", 'opacity=".25"'))
    out.append(path(f"M{px} {py - 90} h16 v8", "none", 'stroke="url(#iron)" stroke-width="3"'))
    out.append(_lantern(px + 16, py - 66))
    out.append(f'<ellipse cx="168" cy="318" rx="6" ry="3" fill="#1a1410"/>' + rect(163, 310, 10, 8, "url(#iron)") +
               '<ellipse cx="168" cy="310" rx="6" ry="2.5" fill="#6a6058"/>')
    return "".join(out)


def _lantern(x, y):
    return (glow(x, y + 10, 150, 120, op=.75) + glow(x, y, 34, 34, op=.9) +
            f'<g transform="translate({f(x)} {f(y)})">'
            '<path d="M-7 -12 H7 L5 -8 H-5 Z" fill="url(#iron)"/>'
            '<path d="M-5 -8 H5 L6 8 H-6 Z" fill="#ffd98a"/>'
            '<path d="M0 -4 C2 -1 2 2 1 4 H-1 C-2 2 -2 -1 0 -4 Z" fill="#fff6c8"/>'
            '<path d="M-5 -8 L-6 8 M5 -8 L6 8 M0 -8 V8" stroke="#2a2018" stroke-width="1.2"/>'
            '<path d="M-8 8 H8 L6 11 H-6 Z" fill="url(#iron)"/></g>')


def left_cliff():
    """The cliff on the left, its face in the dawn's cool shadow, falling sheer into the water."""
    rng = random.Random(51)
    edge = _jag(rng, [(-20, 0), (60, 0), (88, 80), (70, 160), (96, 220), (74, 280), (30, 330), (-20, 350)], 7)
    outline = edge
    return (poly(outline, "url(#redstone-dark)", 'filter="url(#stone-room)"') +
            strata(rng, "leftStrata", outline, 0, 360, gap=15, tilt=-.05) +
            cracks(rng, (10, 40, 70, 260), 7) +
            # its edge catches the dawn; its foot is wet and dark where the tide was
            path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in edge[1:-2]), "none", 'stroke="#f0b09a" stroke-width="3" opacity=".28"') +
            poly(edge[3:9] + [(40, 160)], "#6a86a0", 'opacity=".12"'))


def backdrop():
    return "".join([
        f"<defs>{DEFS}</defs>", palette.defs("redstone", "redstone-dark"), sky(), back_cliff(), sea_gate(), water(), left_cliff(), islet(),
        steps_and_boathouse(), shingle(), right_cliff(), jetty(),
        # the dawn: cool over the water, the lantern's warm pool on the jetty
        glow(360, 200, 400, 160, "url(#cool-light)", .5), glow(126, 260, 120, 90, op=.5),
        rect(0, 0, 800, 500, "#6a5a78", 'opacity=".08"'), vignette(op=.8)])
