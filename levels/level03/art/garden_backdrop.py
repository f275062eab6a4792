"""The kitchen garden at noon, main2's backdrop, seen from the gate: the clay-brick garden wall
and the vine pergola on the left, the farmhouse's back wall across the back with its open back
door, the plank shed at the right, the beds and the millstone path in the foreground.

The garden's things are clips drawn over it; the furniture they stand on or hang from (the
bench, the table, the shed, the beds, the bird bath's pedestal) is the backdrop's. Their places
are the constants below, shared with garden.py.
"""
import math
import random

from drawing.perspective import f, glow, path, poly, rect, vignette

VP = (380, 175)       # the vanishing point, on the horizon
FOOT = 300            # the foot of the farmhouse's back wall
HOUSE = (214, 600)    # the back wall's ends
EAVES = 134
DOOR = (402, 456, 198)  # the back door's opening: left, right, lintel (its sill on the foot line)
BENCH = (470, 594, 268)   # the potting bench's top: left, right, height
SHED = (606, 118, 332)    # the shed's front: left edge, eaves, foot
SHED_DOOR = (646, 696, 212)
TABLE = (196, 300, 360)   # the garden table's top: left, right, near edge
LEMON = (322, 402)        # the lemon tree's tub, its foot
PATH_FAR = (404, 456)     # the path's edges at the door step
PATH_NEAR = (262, 470)    # and at the bottom edge
POST = (168, 430)         # the pergola's near post, its foot
POST_FAR = (246, 322)
BATH = (520, 364)         # the bird bath's bowl, its middle
BEDS = {"carrot": [(96, 412), (298, 412), (300, 494), (70, 494)],
        "beet": [(474, 412), (590, 412), (600, 494), (486, 494)]}
BEET_PULLED = 540         # where the beetroot lying on its bed's far plank was pulled
NICHE = (58, 292)         # the niche in the garden wall, its middle
APPLE = (530, 316)        # the apple tree's foot
BARROW = (668, 474)       # where the wheelbarrow stands


DEFS = (
    '<linearGradient id="noonSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2f66c4"/>'
    '<stop offset=".6" stop-color="#5f93dc"/><stop offset="1" stop-color="#a9c9ea"/></linearGradient>'
    '<linearGradient id="gDaub" x1="0" y1="0" x2=".4" y2="1"><stop offset="0" stop-color="#e8b69a"/>'
    '<stop offset=".6" stop-color="#d49a80"/><stop offset="1" stop-color="#b27a62"/></linearGradient>'
    '<linearGradient id="gBrick" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="#d48a62"/>'
    '<stop offset=".55" stop-color="#b8674a"/><stop offset="1" stop-color="#8a4630"/></linearGradient>'
    '<linearGradient id="gTile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b85a36"/>'
    '<stop offset="1" stop-color="#d8804e"/></linearGradient>'
    '<linearGradient id="gSoil" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6a4a32"/>'
    '<stop offset="1" stop-color="#4a3020"/></linearGradient>'
    '<linearGradient id="gGrass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8aa44a"/>'
    '<stop offset="1" stop-color="#5a7a30"/></linearGradient>'
    '<linearGradient id="gPlank" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="#b49670"/>'
    '<stop offset=".5" stop-color="#8e7252"/><stop offset="1" stop-color="#604a34"/></linearGradient>'
    '<linearGradient id="gStraw" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="#f4dc8a"/>'
    '<stop offset=".5" stop-color="#d8b254"/><stop offset="1" stop-color="#9a7a30"/></linearGradient>'
    '<linearGradient id="gHills" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e6c878"/>'
    '<stop offset="1" stop-color="#c8a456"/></linearGradient>'
    '<radialGradient id="hearthGlow" cx=".5" cy=".75" r=".7"><stop offset="0" stop-color="#ffb050"/>'
    '<stop offset=".45" stop-color="#a8481c"/><stop offset="1" stop-color="#2a1008"/></radialGradient>'
    '<linearGradient id="shadeBlue" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#24408a" stop-opacity=".42"/>'
    '<stop offset="1" stop-color="#24408a" stop-opacity=".12"/></linearGradient>')


def ground(u, v):
    """A point of the ground: u is the x where its line meets the back wall's foot, v its stage y."""
    return (VP[0] + (u - VP[0]) * (v - VP[1]) / (FOOT - VP[1]), v)


def depth(v):
    """How much larger a thing standing at stage y v looks than one at the back wall's foot."""
    return (v - VP[1]) / (FOOT - VP[1])


def sky():
    rng = random.Random(3)
    out = [rect(0, 0, 800, 230, "url(#noonSky)")]
    # a few still, high fair-weather clouds
    for x, y, w in ((120, 44, 70), (560, 30, 90), (660, 96, 50), (300, 20, 60)):
        for k in range(4):
            out.append(f'<ellipse cx="{f(x + rng.uniform(-w, w) * .6)}" cy="{f(y + rng.uniform(-4, 4))}" rx="{f(w * rng.uniform(.3, .5))}" '
                       f'ry="{f(w * .16)}" fill="#f8fbff" opacity=".7" filter="url(#soft)"/>')
    # the wheat hills beyond the wall, hazy with distance
    hills = [(-20, 196), (60, 178), (160, 186), (240, 170), (340, 178), (460, 164), (560, 176), (680, 160), (820, 172), (820, 240), (-20, 240)]
    out.append(poly(hills, "url(#gHills)", 'opacity=".9"'))
    out.append(poly(hills, "#a8c0e0", 'opacity=".28"'))
    for y in range(176, 236, 9):
        out.append(path(f"M-20 {y} Q200 {y - 6} 400 {y + 2} T820 {y}", "none", 'stroke="#b08a40" stroke-width="1" opacity=".25"'))
    out.append(path("M600 168 q10 -30 24 0 M612 168 v10", "none", 'stroke="#58703a" stroke-width="6" opacity=".6"'))
    return "".join(out)


# ---------------------------------------------------------------- the farmhouse

def roof():
    """The farmhouse's roof of terracotta pantiles, sloping away from the eaves to the ridge,
    with its chimney; the tiles run in rows that narrow towards the ridge."""
    x0, x1 = HOUSE
    ridge, l, r = 66, x0 + 26, x1 - 26
    out = [poly([(x0 - 14, EAVES + 2), (x1 + 14, EAVES + 2), (r, ridge), (l, ridge)], "url(#gTile)")]
    rows = 7
    tiles = []
    for i in range(rows):
        t0, t1 = i / rows, (i + 1) / rows
        ya, yb = EAVES + 2 - (EAVES + 2 - ridge) * t0, EAVES + 2 - (EAVES + 2 - ridge) * t1
        la, lb = x0 - 14 + (l - x0 + 14) * t0, x0 - 14 + (l - x0 + 14) * t1
        ra, rb = x1 + 14 + (r - x1 - 14) * t0, x1 + 14 + (r - x1 - 14) * t1
        n = 22
        for k in range(n):
            xa, xb = la + (ra - la) * k / n, la + (ra - la) * (k + 1) / n
            xc, xd = lb + (rb - lb) * (k + 1) / n, lb + (rb - lb) * k / n
            tiles.append(f'<path d="M{f(xa + .6)} {f(ya)} Q{f((xa + xb) / 2)} {f(ya + 4)} {f(xb - .6)} {f(ya)} L{f(xc - .6)} {f(yb)} '
                         f'Q{f((xc + xd) / 2)} {f(yb + 3)} {f(xd + .6)} {f(yb)} Z" fill="url(#terracotta)"/>')
    out.append(f'<g filter="url(#plaster-relief)">{"".join(tiles)}</g>')
    rng = random.Random(8)
    for _ in range(30):
        x, y = rng.uniform(x0, x1), rng.uniform(ridge + 6, EAVES - 4)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(4, 10))}" ry="2" fill="#6a3018" opacity=".2"/>')
    out.append(rect(l - 4, ridge - 6, r - l + 8, 8, "#9a4628", 'rx="3"'))
    out.append(path(f"M{x0 - 14} {EAVES + 3} H{x1 + 14}", "none", 'stroke="#4a2416" stroke-width="5"'))
    # the chimney, of the same brick as the garden wall, with a thread of heat over it
    cx = 480
    out.append(rect(cx, 30, 34, ridge - 30 + 2, "url(#gBrick)", 'filter="url(#plaster-relief)"'))
    out.append(rect(cx + 22, 30, 12, ridge - 28, "#000", 'opacity=".18"'))
    out.append(rect(cx - 4, 26, 42, 8, "#8a4630"))
    for y in range(38, ridge, 8):
        out.append(path(f"M{cx} {y} H{cx + 34}", "none", 'stroke="#6a3020" stroke-width="1" opacity=".6"'))
    return "".join(out)


def house_wall():
    """The back wall: clay-pink daub on a stone plinth, an oak sill beam, the open back door and
    a shuttered window; the eaves throw a short shadow straight down."""
    x0, x1 = HOUSE
    out = [rect(x0, EAVES, x1 - x0, FOOT - EAVES, "url(#gDaub)", 'filter="url(#plaster-relief)"')]
    rng = random.Random(14)
    for _ in range(26):
        x, y = rng.uniform(x0 + 10, x1 - 10), rng.uniform(EAVES + 20, FOOT - 30)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(8, 24))}" ry="{f(rng.uniform(4, 10))}" '
                   f'fill="{rng.choice(("#fff0e0", "#a0604a"))}" opacity=".14"/>')
    # the eaves' shadow and the timber frame
    out.append(rect(x0, EAVES, x1 - x0, 16, "#5a3a50", 'opacity=".35"'))
    for x in (x0, 282, 374, 486, x1 - 10):
        out.append(rect(x, EAVES, 10, FOOT - EAVES - 22, "url(#oak)", 'filter="url(#wood-relief-v)"'))
    out.append(rect(x0, 214, x1 - x0, 9, "url(#oak)", 'filter="url(#wood-relief)"'))
    # the stone plinth
    stones = []
    for row, (ya, yb) in enumerate(((FOOT - 22, FOOT - 11), (FOOT - 11, FOOT))):
        x = x0 - (row * 14)
        while x < x1:
            w = rng.uniform(22, 40)
            stones.append(rect(max(x, x0) + 1, ya + .8, min(x + w, x1) - max(x, x0) - 2, yb - ya - 1.6, "url(#sandstone)"))
            x += w
    out.append(rect(x0, FOOT - 22, x1 - x0, 22, "#5a4a3c"))
    out.append(f'<g filter="url(#stone-room)">{"".join(stones)}</g>')
    out.append(door())
    out.append(window())
    out.append(wall_life())
    out.append(lavender(228, 396))
    return "".join(out)


def door():
    """The back door stands open into the kitchen: dark inside, the hearth's warm glow on the far
    wall and the red tiles, the oak door leaf swung in against the left jamb."""
    a, b, top = DOOR
    out = [rect(a - 8, top - 10, b - a + 16, FOOT - top + 10, "url(#oak)", 'filter="url(#wood-relief-v)"'),
           rect(a, top, b - a, FOOT - top, "url(#hearthGlow)"),
           # the kitchen beyond: its far wall, a beam, red quarry tiles in perspective
           rect(a, top, b - a, 12, "#1a0c06", 'opacity=".7"'),
           poly([(a, FOOT), (b, FOOT), (b - 8, FOOT - 22), (a + 10, FOOT - 22)], "#8a3a22"),
           path(" ".join(f"M{f(a + 10 + k * (b - a - 18) / 5)} {FOOT - 22} L{f(a + k * (b - a) / 5)} {FOOT}" for k in range(6)),
                "none", 'stroke="#4a1a0c" stroke-width="1"'),
           path(f"M{a + 5} {FOOT - 11} H{b - 4}", "none", 'stroke="#4a1a0c" stroke-width="1"'),
           glow((a + b) / 2 + 6, FOOT - 30, 24, 22, op=.9),
           # a copper pan glinting on the far wall
           pan(444, 238),
           # the door leaf swung in, seen edge-on and in perspective
           poly([(a, top), (a + 16, top + 8), (a + 16, FOOT - 10), (a, FOOT)], "url(#oak)", 'filter="url(#wood-relief-v)"'),
           poly([(a, top), (a + 16, top + 8), (a + 16, FOOT - 10), (a, FOOT)], "#000", 'opacity=".35"'),
           path(f"M{a + 2} {top + 26} L{a + 14} {top + 30} M{a + 2} {FOOT - 26} L{a + 14} {FOOT - 28}", "none",
                'stroke="#1a1410" stroke-width="3"'),
           # the stone step before it
           poly([(a - 12, FOOT), (b + 12, FOOT), (b + 18, FOOT + 10), (a - 18, FOOT + 10)], "url(#sandstone)", 'filter="url(#stone-room)"'),
           rect(a - 18, FOOT + 10, b - a + 36, 4, "#3a3024", 'opacity=".6"'),
           # the oak lintel
           rect(a - 14, top - 14, b - a + 28, 12, "url(#oak)", 'filter="url(#wood-relief)"'),
           # the hearth's glow spilling out over the step
           glow((a + b) / 2, FOOT + 6, 44, 10, op=.45)]
    return "".join(out)


def pan(x, y):
    """A copper frying pan hung flat on the kitchen's far wall by its handle's hole on a nail:
    a shallow dish seen face on, its rim lit, its dark hollow, its shadow on the wall."""
    return (f'<ellipse cx="{x + 1.5}" cy="{y + 1.5}" rx="6.4" ry="6.4" fill="#1a0a04" opacity=".45"/>'
            f'<path d="M{x - 1.2} {y - 5.5} L{x - 1} {y - 15} L{x + 1} {y - 15} L{x + 1.2} {y - 5.5} Z" fill="#6a3a1a"/>'
            f'<circle cx="{x}" cy="{y - 13.5}" r=".8" fill="#1a0a04"/>'
            f'<circle cx="{x}" cy="{y}" r="6" fill="#8a4a22"/>'
            f'<circle cx="{x}" cy="{y}" r="4.6" fill="#4a200c"/>'
            f'<circle cx="{x + .6}" cy="{y + .6}" r="3.6" fill="#5e2c12"/>'
            f'<path d="M{x - 5.4} {y - 1.6} A6 6 0 0 1 {x + 1.6} {y - 5.6}" fill="none" stroke="#f0b070" stroke-width="1" opacity=".8"/>')


def lavender(x0, x1):
    """A row of lavender along the house's foot: grey-green tufts, purple spikes."""
    rng = random.Random(61)
    tufts, spikes = [], []
    x = x0
    while x < x1:
        tufts.append(f'<ellipse cx="{f(x)}" cy="{FOOT - 4}" rx="{f(rng.uniform(8, 11))}" ry="7" fill="#7a9a7a"/>')
        for _ in range(5):
            sx, h = x + rng.uniform(-8, 8), rng.uniform(12, 20)
            spikes.append(f'<path d="M{f(sx)} {FOOT - 6} L{f(sx + rng.uniform(-3, 3))} {f(FOOT - 6 - h)}" stroke="#6a8a6a" stroke-width="1"/>'
                          f'<ellipse cx="{f(sx)}" cy="{f(FOOT - 6 - h)}" rx="1.6" ry="4" fill="#8a6ab8"/>')
        x += rng.uniform(16, 22)
    return f'<g filter="url(#foliage)">{"".join(tufts)}</g>' + "".join(spikes)


def wall_life():
    """What a lived-in back wall carries: bunches of herbs drying under the eaves, a hairline crack
    or two in the daub, a boot scraper by the step."""
    out = []
    for x, tone in ((236, "#8a7ab8"), (254, "#6a8a4a"), (590 - 14, "#a08ab8")):
        out.append(path(f"M{x} {EAVES + 14} V{EAVES + 26}", "none", 'stroke="#5a4028" stroke-width="1.5"'))
        out.append(f'<path d="M{x - 6} {EAVES + 26} L{x + 6} {EAVES + 26} L{x + 2} {EAVES + 50} L{x - 2} {EAVES + 50} Z" fill="{tone}"/>')
        out.append(rect(x - 6, EAVES + 24, 12, 4, "#d8c080"))
    out.append(path(f"M300 {FOOT - 60} l6 -14 l-3 -10 l7 -16 M560 {EAVES + 40} l-4 12 l5 8", "none",
                    'stroke="#8a5040" stroke-width="1.2" opacity=".6"'))
    a, b, _ = DOOR
    out.append(path(f"M{b + 24} {FOOT + 8} V{FOOT - 4} H{b + 40} V{FOOT + 8}", "none", 'stroke="#2a2420" stroke-width="3"'))
    return "".join(out)


def window():
    """A small shuttered window left of the door, its shutters painted a faded jade."""
    x0, x1, y0, y1 = 314, 350, 156, 200
    w = x1 - x0
    return (rect(x0 - 4, y0 - 4, w + 8, y1 - y0 + 8, "url(#oak)", 'filter="url(#wood-relief)"')
            + rect(x0, y0, w, y1 - y0, "#3a2218") + glow((x0 + x1) / 2, y1 - 8, 14, 10, op=.5)
            + path(f"M{(x0 + x1) / 2} {y0} V{y1} M{x0} {(y0 + y1) / 2} H{x1}", "none", 'stroke="#5a3a22" stroke-width="2.5"')
            + rect(x0 - 17, y0 - 2, 12, y1 - y0 + 4, "#6a9a86", 'filter="url(#wood-relief-v)"')
            + rect(x1 + 5, y0 - 2, 12, y1 - y0 + 4, "#6a9a86", 'filter="url(#wood-relief-v)"')
            + rect(x0 - 6, y1 + 3, w + 12, 5, "url(#sandstone)"))


# ---------------------------------------------------------------- the garden wall and the pergola

def garden_wall():
    """The clay-brick wall down the left side, from the house's corner to the gate's side: its
    courses run to the vanishing point; a niche is let into it; sun on its coping."""
    xb = HOUSE[0]
    hb, cop = 112, 8   # its height at the back, and its coping's

    def at(x, h):      # the stage y of height h above the ground at stage x along the wall's foot
        k = (x - VP[0]) / (xb - VP[0])
        return VP[1] + (FOOT - h - VP[1]) * k

    top = [(x, at(x, hb)) for x in (-20, xb)]
    foot = [(x, at(x, 0)) for x in (xb, -20)]
    out = [poly(top + foot, "url(#gBrick)")]
    bricks = []
    rows = 14
    for r in range(rows):
        h0, h1 = hb * r / rows, hb * (r + 1) / rows
        xs = [xb - (xb + 20) * d for d in (0, .06, .13, .21, .3, .4, .52, .66, .82, 1.0)]
        xs = xs[(r % 2):]
        for xa, xc in zip(xs, xs[1:]):
            xa2, xc2 = xa - 1.2, xc + 1.2
            bricks.append(poly([(xa2, at(xa2, h1) + .9), (xc2, at(xc2, h1) + .9), (xc2, at(xc2, h0) - .9), (xa2, at(xa2, h0) - .9)],
                               "url(#gBrick)"))
    out.append(poly(top + foot, "#7a5240"))
    out.append(f'<g filter="url(#stone-room)">{"".join(bricks)}</g>')
    rng = random.Random(4)
    out.append("".join(poly(b_pts, "#000", f'opacity="{rng.uniform(.04, .14):.2f}"')
                       for b_pts in _brick_shapes(at, xb, hb, rows) if rng.random() < .25))
    # the coping of terracotta, lit from above, and the wall's face in the pergola's cool shade
    ct = [(x, at(x, hb + cop)) for x in (-20, xb + 4)]
    out.append(poly(ct + list(reversed(top)), "url(#terracotta)", 'filter="url(#plaster-relief)"'))
    out.append(poly(top + foot, "#3a4a8a", 'opacity=".12"'))
    out.append(poly(top + foot, "#ffc890", 'opacity=".1"'))
    out.append(niche_frame(at))
    return "".join(out)


def _brick_shapes(at, xb, hb, rows):
    out = []
    for r in range(rows):
        h0, h1 = hb * r / rows, hb * (r + 1) / rows
        xs = [xb - (xb + 20) * d for d in (0, .06, .13, .21, .3, .4, .52, .66, .82, 1.0)][(r % 2):]
        for xa, xc in zip(xs, xs[1:]):
            out.append([(xa, at(xa, h1)), (xc, at(xc, h1)), (xc, at(xc, h0)), (xa, at(xa, h0))])
    return out


def niche_frame(at):
    """The niche let into the wall, its sill of stone at the height of the box's foot, so that the
    box (a clip) stands on it; the sill's shade under the box's front."""
    x, y = NICHE
    return (poly([(x - 30, y - 38), (x + 26, y - 34), (x + 26, y + 24.5), (x - 30, y + 26)], "#2a1610")
            + poly([(x - 36, y + 26), (x + 30, y + 24.5), (x + 32, y + 33), (x - 38, y + 38)], "url(#sandstone)", 'filter="url(#stone-room)"')
            + f'<ellipse cx="{x + 1}" cy="{y + 26.5}" rx="31" ry="3" fill="url(#contact-shadow)"/>'
            + poly([(x - 36, y - 44), (x + 30, y - 39), (x + 30, y - 33), (x - 36, y - 38)], "url(#sandstone)"))


def pergola():
    """The vine pergola along the wall: two oak posts on the path's side, beams to the wall, the
    vine's leaves over the top; its shade is blue on the ground under it."""
    out = []
    (px, py), (qx, qy) = POST, POST_FAR
    hn, hf = 296, 172   # the posts' heights
    # the shade under the pergola, cool
    out.append(poly([(-20, 470), (px + 30, py + 10), (qx + 20, qy + 4), (HOUSE[0], FOOT + 4), (-20, 330)], "#2a4a8a", 'opacity=".22" filter="url(#soft)"'))
    for x, y, h, w in ((qx, qy, hf, 9), (px, py, hn, 15)):
        out.append(f'<ellipse cx="{f(x + 4)}" cy="{f(y)}" rx="{f(w * 1.2)}" ry="{f(w * .35)}" fill="url(#contact-shadow)"/>')
        out.append(rect(x - w / 2, y - h, w, h, "url(#oak)", 'filter="url(#wood-relief-v)"'))
        out.append(rect(x - w / 2, y - h, w * .3, h, "#f4d8b0", 'opacity=".22"'))
    # the vine: a twisted stem up the near post, a mass of leaves over the top, under and over
    # the pergola's timbers
    out.append(path(f"M{px + 2} {py} C{px - 8} {py - 80} {px + 10} {py - 160} {px - 2} {py - hn + 10}", "none",
                    'stroke="#5a4226" stroke-width="5"'))
    rng = random.Random(17)
    back, front = [], []
    for i in range(80):
        t = rng.random()
        x = -20 + (qx + 40) * t + rng.uniform(-30, 30)
        y = 80 + 70 * t + rng.uniform(-26, 30) * (1 - .5 * t)
        r = rng.uniform(14, 30) * (1 - .45 * t)
        (front if i % 7 == 0 else back).append(
            f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.3)}" ry="{f(r)}" fill="url(#{rng.choice(("leaf", "leaf", "leaf-dark"))})"/>')
    for _ in range(16):   # leaves trailing down the near post
        y = rng.uniform(py - hn + 20, py - 120)
        front.append(f'<ellipse cx="{f(px + rng.uniform(-12, 12))}" cy="{f(y)}" rx="{f(rng.uniform(8, 12))}" ry="{f(rng.uniform(6, 9))}" '
                     'fill="url(#leaf)"/>')
    out.append(f'<g filter="url(#foliage)">{"".join(back)}</g>')
    out.append('<path d="M-20 60 L260 150 L260 200 L-20 180 Z" fill="#10301a" opacity=".18" filter="url(#soft)"/>')
    # the top rail from post to post and the beams from it back to the wall, dark against the leaves
    out.append(poly([(px - 10, py - hn), (qx - 6, qy - hf), (qx + 6, qy - hf + 7), (px + 10, py - hn + 12)], "url(#oak)", 'filter="url(#wood-relief)"'))
    for t in (0, .3, .6, .9):
        x, y = px + (qx - px) * t, py - hn + (qy - hf - py + hn) * t
        ex, ey = -20 + 150 * t, y - 40 + 36 * t
        w = 10 - 5 * t
        out.append(poly([(x, y), (x, y + w), (ex, ey + w * 1.3), (ex, ey)], "url(#oak)", 'filter="url(#wood-relief)"'))
        out.append(path(f"M{f(x)} {f(y + w)} L{f(ex)} {f(ey + w * 1.3)}", "none", 'stroke="#2a1808" stroke-width="1.5" opacity=".6"'))
    out.append(f'<g filter="url(#foliage)">{"".join(front)}</g>')
    # three more gourds hanging high (the one to take is a clip)
    out.append(path("M198 146 L200 180 M203 146 L201 180", "none", 'stroke="#d9c27a" stroke-width="2"'))
    for x, y, s in ((54, 156, .8), (104, 172, .7), (14, 150, .9)):
        out.append(_far_gourd(x, y, s))
    return "".join(out)


def _far_gourd(x, y, s):
    return (f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
            '<path d="M0 -30 V-14" stroke="#5a4a22" stroke-width="2"/>'
            '<path d="M0 -16 C-6 -16 -7 -8 -5 -2 C-14 2 -18 12 -14 20 C-10 28 10 28 14 20 C18 12 14 2 5 -2 C7 -8 6 -16 0 -16 Z" '
            'fill="#c8d890"/><path d="M-10 8 C-12 14 -10 20 -6 22" fill="none" stroke="#f4ffe0" stroke-width="2" opacity=".6"/>'
            '<path d="M4 0 C12 6 14 14 10 22 C14 14 12 4 6 -2 Z" fill="#5a7a30" opacity=".5"/></g>')


# ---------------------------------------------------------------- trees, the shed, the furniture

def apple_tree():
    """The apple tree behind the bench, right of the door: a leaning trunk, a round crown with
    red fruit, one low branch reaching left towards the door (its apple is a clip)."""
    rng = random.Random(23)
    x, y = APPLE
    limbs = (f"M{x} {y - 92} C{x - 14} {y - 104} {x - 40} {y - 118} {x - 58} {y - 117} M{x + 4} {y - 96} C{x + 20} {y - 110} "
             f"{x + 40} {y - 112} {x + 56} {y - 108}")
    out = [f'<ellipse cx="{x + 6}" cy="{y - 2}" rx="40" ry="7" fill="url(#contact-shadow)"/>',
           path(f"M{x - 8} {y} C{x - 4} {y - 40} {x - 12} {y - 70} {x - 4} {y - 100} L{x + 8} {y - 100} "
                f"C{x + 4} {y - 70} {x + 12} {y - 40} {x + 10} {y} Z", "url(#bark)", 'filter="url(#bark-relief)"'),
           # the limbs round, not flat: shaded under, lit along the top
           path(limbs, "none", 'stroke="#3a2616" stroke-width="6" stroke-linecap="round" transform="translate(0 1.5)"'),
           path(limbs, "none", 'stroke="url(#bark)" stroke-width="5" stroke-linecap="round"'),
           path(limbs, "none", 'stroke="#d8c0a0" stroke-width="1.2" stroke-linecap="round" opacity=".35" transform="translate(0 -1.5)"')]
    blobs = []
    for _ in range(60):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 1) ** .6
        bx, by = x + 6 + 64 * r * math.cos(a), 150 + 50 * r * math.sin(a)
        blobs.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="{f(rng.uniform(14, 24))}" ry="{f(rng.uniform(11, 18))}" '
                     f'fill="url(#{rng.choice(("leaf", "leaf", "leaf-dark"))})"/>')
    out.append(f'<g filter="url(#foliage)">{"".join(blobs)}</g>')
    for ax, ay in ((498, 130), (552, 118), (572, 168), (512, 176), (534, 148), (588, 140)):
        out.append(f'<circle cx="{ax}" cy="{ay}" r="4.5" fill="#c0281c"/><circle cx="{ax - 1.5}" cy="{ay - 1.5}" r="1.5" fill="#ffb8a0"/>')
    out.append(f'<ellipse cx="{x + 4}" cy="196" rx="60" ry="13" fill="#1a3a30" opacity=".25" filter="url(#soft)"/>')
    return "".join(out)


def shed():
    """The plank shed at the right under its pent roof of terracotta tiles; its door, where the
    planting board hangs, faces the garden; the eaves' shade on its front is cool."""
    x0, eaves, ft = SHED
    dx0, dx1, dtop = SHED_DOOR
    x1 = 740
    out = [f'<ellipse cx="{(x0 + x1) / 2}" cy="{ft + 4}" rx="90" ry="8" fill="url(#contact-shadow)"/>']
    planks = "".join(rect(x, eaves, 13.4, ft - eaves, "url(#gPlank)") for x in range(x0, x1, 14))
    out.append(rect(x0, eaves, x1 - x0, ft - eaves, "#3a2a1c"))
    out.append(f'<g filter="url(#wood-relief-v)">{planks}</g>')
    out.append(rect(x0, eaves, x1 - x0, 40, "url(#shadeBlue)"))
    out.append(rect(x0, eaves, x1 - x0, ft - eaves, "#2a3a6a", 'opacity=".12"'))
    # the door: ledged planks on two iron strap hinges, a wooden latch
    out.append(rect(dx0 - 4, dtop - 4, dx1 - dx0 + 8, ft - dtop + 4, "#2a1c12"))
    dp = "".join(rect(x, dtop, 9.6, ft - dtop - 2, "#9a7e5a") for x in range(dx0, dx1, 10))
    out.append(f'<g filter="url(#wood-relief-v)">{dp}</g>')
    for y in (dtop + 16, ft - 20):
        out.append(rect(dx0, y, dx1 - dx0, 7, "#7a5e40"))
        out.append(rect(dx0 - 2, y + 1, 26, 5, "url(#iron)"))
    out.append(rect(dx1 - 12, dtop + 60, 8, 14, "#5a4028"))
    # the roof, pent, its tiles' ends along its edge
    out.append(poly([(x0 - 16, eaves + 6), (x1, eaves - 6), (x1, eaves - 44), (x0 - 6, eaves - 24)], "url(#gTile)"))
    ends = "".join(f'<path d="M{f(x)} {f(eaves + 6 - (x - x0 + 16) * .08)} a7 6 0 0 1 14 0" fill="url(#terracotta)"/>'
                   for x in range(x0 - 16, x1, 14))
    out.append(f'<g filter="url(#plaster-relief)">{ends}</g>')
    out.append(path(f"M{x0 - 16} {eaves + 7} L{x1} {eaves - 5}", "none", 'stroke="#4a2416" stroke-width="3"'))
    # the shed's left side, running back in perspective, in the eaves' cool shade
    d = 22
    side = [(x0, eaves), (x0 - d, eaves + 16), (x0 - d, ft - 10), (x0, ft)]
    out.append(poly(side, "#6a5438"))
    boards = "".join(poly([(x0 - d * k / 4, eaves + 16 * k / 4 + 1), (x0 - d * (k + 1) / 4 + .6, eaves + 16 * (k + 1) / 4 + 1),
                           (x0 - d * (k + 1) / 4 + .6, ft - 10 * (k + 1) / 4), (x0 - d * k / 4, ft - 10 * k / 4)], "url(#gPlank)")
                     for k in range(4))
    out.append(f'<g filter="url(#wood-relief-v)">{boards}</g>')
    out.append(poly(side, "#24305a", 'opacity=".45"'))
    out.append(poly([(x0 + 2, eaves - 22), (x0 - d - 4, eaves - 4), (x0 - d - 4, eaves + 18), (x0, eaves + 4)], "url(#gTile)"))
    # a pair of hooks for the seed drum, and a worn patch under the crow bar's lean
    out.append(rect(650, 162, 10, 4, "url(#iron)"))
    return "".join(out)


def bench():
    """The potting bench against the house right of the door: a plank top on four legs, a shelf
    of stacked pots under it."""
    x0, x1, y = BENCH
    out = [f'<ellipse cx="{(x0 + x1) / 2}" cy="{FOOT + 10}" rx="{(x1 - x0) / 2 + 8}" ry="7" fill="url(#contact-shadow)"/>']
    for x in (x0 + 4, x0 + 14, x1 - 18, x1 - 8):
        out.append(rect(x, y, 6, FOOT + 12 - y, "url(#oak)"))
    out.append(rect(x0 + 2, FOOT - 10, x1 - x0 - 4, 5, "url(#oak)"))
    for k, x in enumerate((x0 + 26, x0 + 40, x0 + 74)):
        out.append(f'<path d="M{x} {FOOT - 10} l-2 -14 h{18 - 2 * k} l-2 14 Z" fill="url(#terracotta)"/>')
    out.append(poly([(x0 - 4, y), (x1 + 4, y), (x1 + 10, y - 6), (x0 + 4, y - 6)], "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(x0 - 4, y, x1 - x0 + 8, 7, "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(x0 - 4, y, x1 - x0 + 8, 2, "#f4d8b0", 'opacity=".3"'))
    return "".join(out)


def table_and_lemon():
    """The garden table left of the path, in the pergola's edge, and the lemon tree in its
    terracotta tub at its right end, the crown over the board."""
    x0, x1, y = TABLE
    lx, ly = LEMON
    rng = random.Random(29)
    out = [f'<ellipse cx="{(x0 + x1) / 2 + 6}" cy="{y + 44}" rx="{(x1 - x0) / 2 + 10}" ry="8" fill="url(#contact-shadow)"/>',
           # the table: a board top on trestle legs, seen a little from above
           rect(x0 + 10, y, 7, 42, "url(#oak)"), rect(x1 - 18, y, 7, 42, "url(#oak)"),
           path(f"M{x0 + 14} {y + 34} L{x1 - 14} {y + 34}", "none", 'stroke="#5a3a20" stroke-width="4"'),
           poly([(x0, y), (x1, y), (x1 - 6, y - 22), (x0 + 16, y - 22)], "url(#weathered)", 'filter="url(#wood-relief)"'),
           poly([(x0, y), (x1, y), (x1 - 6, y - 22), (x0 + 16, y - 22)], "#e8c890", 'opacity=".25"'),
           rect(x0, y, x1 - x0, 6, "#6a5a48"),
           # the tub and the trunk
           f'<ellipse cx="{lx + 2}" cy="{ly}" rx="32" ry="7" fill="url(#contact-shadow)"/>',
           path(f"M{lx} {ly - 44} C{lx - 2} {ly - 70} {lx - 8} {ly - 90} {lx - 14} {ly - 104}", "none", 'stroke="#5a4630" stroke-width="6"'),
           path(f"M{lx - 26} {ly - 44} L{lx + 26} {ly - 44} L{lx + 19} {ly} L{lx - 19} {ly} Z", "url(#terracotta)", 'filter="url(#plaster-relief)"'),
           rect(lx - 30, ly - 50, 60, 9, "url(#clay)", 'rx="3"'),
           f'<ellipse cx="{lx}" cy="{ly - 48}" rx="25" ry="3.5" fill="#4a3020"/>']
    blobs = []
    for _ in range(36):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 1) ** .6
        blobs.append(f'<ellipse cx="{f(lx - 24 + 50 * r * math.cos(a))}" cy="{f(ly - 124 + 26 * r * math.sin(a))}" rx="{f(rng.uniform(9, 15))}" '
                     f'ry="{f(rng.uniform(7, 11))}" fill="url(#{rng.choice(("leaf", "leaf-dark", "leaf-dark"))})"/>')
    out.append(f'<g filter="url(#foliage)">{"".join(blobs)}</g>')
    for dx, dy in ((-50, -116), (-10, -132), (8, -110), (-34, -140), (-62, -128)):
        out.append(f'<ellipse cx="{lx + dx}" cy="{ly + dy}" rx="4" ry="3" fill="#f0d040"/>')
    out.append(f'<ellipse cx="{x1 - 30}" cy="{y - 10}" rx="34" ry="7" fill="#2a4a8a" opacity=".2"/>')
    return "".join(out)


def bird_bath():
    """The stone bird bath's pedestal and basin; the water in it, and what glints there, is a clip."""
    x, y = BATH
    return (f'<ellipse cx="{x + 4}" cy="{y + 42}" rx="26" ry="6" fill="url(#contact-shadow)"/>'
            + path(f"M{x - 7} {y + 4} L{x - 10} {y + 38} L{x + 10} {y + 38} L{x + 7} {y + 4} Z", "url(#granite)", 'filter="url(#stone-room)"')
            + rect(x - 16, y + 36, 32, 7, "url(#granite)", 'rx="2"')
            + path(f"M{x - 30} {y - 4} Q{x} {y + 22} {x + 30} {y - 4} Z", "url(#granite)", 'filter="url(#stone-room)"')
            + f'<ellipse cx="{x}" cy="{y - 4}" rx="30" ry="8" fill="#9a968c"/>'
            + f'<ellipse cx="{x}" cy="{y - 3}" rx="26" ry="6" fill="#5a86c8"/>'
            + f'<ellipse cx="{x - 8}" cy="{y - 5}" rx="10" ry="1.6" fill="#e8f4ff" opacity=".7"/>')


# ---------------------------------------------------------------- the ground, the path, the beds

def ground_and_path():
    """Grass from the gate to the house, worn to earth round the beds, and the path of flagstones
    from the gate up to the back door, with the millstone's bed in it."""
    out = [rect(-20, 232, 840, 290, "url(#gGrass)", 'filter="url(#plaster-relief)"')]
    rng = random.Random(5)
    # the lawn's light and shade: sunlit swathes and darker, lusher patches
    for _ in range(14):
        y = rng.uniform(FOOT + 10, 490)
        out.append(f'<ellipse cx="{f(rng.uniform(0, 720))}" cy="{f(y)}" rx="{f(40 * depth(y))}" ry="{f(9 * depth(y))}" '
                   f'fill="{rng.choice(("#d8e08a", "#3a5a20"))}" opacity=".18" filter="url(#soft)"/>')
    tufts = []
    for _ in range(420):
        y = rng.uniform(FOOT + 4, 500)
        x = rng.uniform(0, 722)
        s = depth(y) * .8
        blades = "".join(f'M{f(x + dx * s)} {f(y)} q{f(dx * s * .3)} {f(-4 * s)} {f((dx + lean) * s)} {f(-h * s)} '
                         for dx, lean, h in ((-1.5, -2, 5), (0, .5, 7), (1.5, 2.5, 5.5)))
        tufts.append(f'<path d="{blades}" fill="none" stroke="{rng.choice(("#9ab84a", "#5a7a2a", "#b8c868", "#6e8e34"))}" '
                     f'stroke-width="{f(.5 + .35 * s)}" stroke-linecap="round"/>')
    out.append("".join(tufts))
    (fa, fb), (na, nb) = PATH_FAR, PATH_NEAR
    edge = [(fa - 6, FOOT + 10), (fb + 6, FOOT + 10), (nb + 10, 500), (na - 10, 500)]
    out.append(poly(edge, "#7a6048"))
    stones, y, row = [], FOOT + 12, 0
    while y < 500:
        h = 10 * depth(y)
        la = fa + (na - fa) * (y - FOOT) / (500 - FOOT)
        lb = fb + (nb - fb) * (y - FOOT) / (500 - FOOT)
        n = 3 + row % 2
        for k in range(n):
            xa, xb = la + (lb - la) * k / n, la + (lb - la) * (k + 1) / n
            j = rng.uniform(-3, 3)
            stones.append(poly([(xa + 1.5 + j, y + 1), (xb - 1.5 + j, y + 1), (xb - 1.5 - j, y + h - 1), (xa + 1.5 - j, y + h - 1)],
                               rng.choice(("#c8b89a", "#b8a888", "#d4c6a6", "#a8987a"))))
        y += h
        row += 1
    out.append(f'<g filter="url(#stone-room)">{"".join(stones)}</g>')
    # the millstone's round bed in the path (the stone is a clip)
    out.append('<ellipse cx="378" cy="440" rx="60" ry="22" fill="#4a3a2a"/>')
    return "".join(out)


def bed(points, kind, gap=None):
    """A raised bed edged with planks, its soil in furrows, its crop in rows; `gap` is the x in
    its first row where a root has been pulled, left bare so that the plank behind shows."""
    rng = random.Random(len(kind) * 13)
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = points
    out = [poly([(ax - 6, ay - 6), (bx + 6, by - 6), (cx + 8, cy + 8), (dx - 8, dy + 8)], "url(#weathered)", 'filter="url(#wood-relief)"'),
           poly(points, "url(#gSoil)", 'filter="url(#plaster-relief)"')]
    rows = 4
    for r in range(rows):
        crop = []
        t = (r + .5) / rows
        l = (ax + (dx - ax) * t, ay + (dy - ay) * t)
        rr = (bx + (cx - bx) * t, by + (cy - by) * t)
        out.append(path(f"M{f(l[0] + 6)} {f(l[1] + 5)} L{f(rr[0] - 6)} {f(rr[1] + 5)}", "none", 'stroke="#3a2416" stroke-width="3" opacity=".6"'))
        n = 9
        s = 1 + t * .5
        for k in range(n):
            x = l[0] + (rr[0] - l[0]) * (k + .5) / n + rng.uniform(-3, 3)
            y = l[1] + (rr[1] - l[1]) * (k + .5) / n
            if r == 0 and gap is not None and abs(x - gap) < 16:
                crop.append(("", f'<ellipse cx="{f(x)}" cy="{f(y + 1)}" rx="{f(4 * s)}" ry="{f(1.8 * s)}" fill="#24140a" opacity=".6"/>'))
                continue
            crop.append(bed_carrot(rng, x, y, s) if kind == "carrot" else _beet_top(rng, x, y, s))
        # row by row, so that a nearer row's leaves cover the veins and shoulders of the one behind
        tops = "".join(c[0] for c in crop)
        out.append(tops)
        out.append("".join(c[1] for c in crop))
    return "".join(out)


def bed_carrot(rng, x, y, s):
    """A carrot's feathery top: four arching fronds, each a stalk with pairs of leaflets that
    shorten to its tip, a dark underside under a lit face so the tuft has body, over its
    orange shoulder."""
    dark, lit = [], []
    for a in (-40, -14, 12, 38):
        a = math.radians(a + rng.uniform(-8, 8) - 90)
        ln = (15 + rng.uniform(0, 5)) * s
        bend = rng.choice((-1, 1)) * .25
        pts = [(x + ln * t * math.cos(a + bend * t), y + ln * t * math.sin(a + bend * t)) for t in (0, .33, .66, 1)]
        stalk = "M" + " L".join(f"{f(px)} {f(py)}" for px, py in pts)
        dark.append(f'<path d="{stalk}" fill="none" stroke="#2e5a1c" stroke-width="{f(1.3 * s)}"/>')
        lit.append(f'<path d="{stalk}" fill="none" stroke="#6a9a3a" stroke-width="{f(.6 * s)}"/>')
        for k in (.3, .5, .7, .88, 1.0):
            px, py = x + ln * k * math.cos(a + bend * k), y + ln * k * math.sin(a + bend * k)
            size = (1.25 - .6 * k) * s
            for side in ((-1, 1) if k < 1 else (0,)):
                b = math.degrees(a + bend * k + side * .9)
                lx, ly = px + 1.9 * size * math.cos(math.radians(b)), py + 1.9 * size * math.sin(math.radians(b))
                dark.append(_leaflet(lx + .5 * s, ly + .6 * s, b, size, "#2a4e18"))
                lit.append(_leaflet(lx, ly, b, size, rng.choice(("#5e9a32", "#72ae3e", "#4e8a2c"))))
    shoulder = (f'<ellipse cx="{f(x + .4 * s)}" cy="{f(y + 1.6 * s)}" rx="{f(3.4 * s)}" ry="{f(1.2 * s)}" fill="#24140a" opacity=".5"/>'
                f'<ellipse cx="{f(x)}" cy="{f(y + 1)}" rx="{f(2.4 * s)}" ry="{f(1.8 * s)}" fill="#e8802a"/>')
    return "".join(dark) + "".join(lit), shoulder


def _leaflet(x, y, turn, size, fill):
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(2.2 * size)}" ry="{f(.9 * size)}" fill="{fill}" '
            f'transform="rotate({f(turn)} {f(x)} {f(y)})"/>')


def _beet_top(rng, x, y, s):
    """A beetroot's broad leaves on red stalks, each leaf pointed, dark under and lit above, a
    fine red midrib and faint side veins on it, and its crimson shoulder in the soil."""
    leaves, veins = [], []
    for a, tone in ((-36, "#3a7a3a"), (32, "#4a8a3e"), (-4, "#5a9a44")):
        a = math.radians(a + rng.uniform(-8, 8) - 90)
        ca, sa = math.cos(a), math.sin(a)
        bx, by = x + 4 * s * ca, y + 5 * s * sa          # where the stalk meets the leaf
        tx, ty = x + 16 * s * ca, y + 18 * s * sa        # the leaf's tip
        nx, ny = -sa * 5.4 * s, ca * 5.4 * s             # half the leaf's width, across it
        mx, my = (bx + tx) / 2, (by + ty) / 2
        blade = (f'M{f(bx)} {f(by)} Q{f(mx + nx * 1.3)} {f(my + ny * 1.3)} {f(tx)} {f(ty)} '
                 f'Q{f(mx - nx * 1.3)} {f(my - ny * 1.3)} {f(bx)} {f(by)} Z')
        leaves.append(f'<path d="{blade}" fill="#1e4a1e" transform="translate({f(.6 * s)} {f(.8 * s)})"/>'
                      f'<path d="{blade}" fill="{tone}"/>'
                      f'<path d="M{f(bx)} {f(by)} Q{f(mx + nx * 1.1)} {f(my + ny * 1.1)} {f(tx)} {f(ty)} Q{f(mx + nx * .3)} {f(my + ny * .3)} '
                      f'{f(bx)} {f(by)} Z" fill="#9ac86a" opacity=".3"/>')
        veins.append(f'<path d="M{f(x)} {f(y)} L{f(bx)} {f(by)}" stroke="#a0202e" stroke-width="{f(1.4 * s)}" stroke-linecap="round"/>'
                     f'<path d="M{f(bx)} {f(by)} L{f(tx - (tx - bx) * .15)} {f(ty - (ty - by) * .15)}" stroke="#9a2036" '
                     f'stroke-width="{f(.45 * s)}" stroke-linecap="round" opacity=".85"/>')
        side = []
        for k in (.3, .55, .78):
            px, py = bx + (tx - bx) * k, by + (ty - by) * k
            for d in (-1, 1):
                side.append(f"M{f(px)} {f(py)} l{f(d * nx * .55 + (tx - bx) * .12)} {f(d * ny * .55 + (ty - by) * .12)}")
        veins.append(f'<path d="{" ".join(side)}" fill="none" stroke="#8a2a3a" stroke-width="{f(.25 * s)}" opacity=".45"/>')
    shoulder = (f'<path d="M{f(x - 2.6 * s)} {f(y + 1.5)} A{f(2.6 * s)} {f(2.2 * s)} 0 0 1 {f(x + 2.6 * s)} {f(y + 1.5)} Z" '
                'fill="#7a1028"/>')
    return "".join(leaves) + "".join(veins), shoulder


def bean_poles():
    """Hazel bean poles tied in a wigwam at the carrot bed's far end, runner beans up them; the
    peeled stick among them is a clip."""
    x, y = 118, 404
    out = [f'<ellipse cx="{x + 4}" cy="{y}" rx="30" ry="6" fill="url(#contact-shadow)"/>']
    for dx in (-26, -10, 8, 24):
        out.append(path(f"M{x + dx} {y} L{x + dx * .1} {y - 118}", "none", 'stroke="#6a5034" stroke-width="4" stroke-linecap="round"'))
    out.append(path(f"M{x - 6} {y - 104} l12 2", "none", 'stroke="#d8c080" stroke-width="3"'))
    rng = random.Random(31)
    leaves = "".join(f'<ellipse cx="{f(x + rng.uniform(-20, 20) * (1 - t))}" cy="{f(y - 110 * t)}" rx="6" ry="4.5" fill="url(#leaf)"/>'
                     for t in [rng.random() for _ in range(26)])
    out.append(f'<g filter="url(#foliage)">{leaves}</g>')
    for _ in range(6):
        t = rng.uniform(.2, .8)
        out.append(f'<circle cx="{f(x + rng.uniform(-14, 14) * (1 - t))}" cy="{f(y - 110 * t)}" r="2" fill="#e04a2a"/>')
    return "".join(out)


def bramble():
    """A bramble at the wall's foot, by the gate: arching canes, leaves, thorns, a few berries."""
    rng = random.Random(37)
    out = ['<ellipse cx="44" cy="474" rx="56" ry="10" fill="url(#contact-shadow)"/>']
    canes = "".join(f'<path d="M{f(20 + 10 * k)} 476 Q{f(30 + 14 * k)} {f(390 - 6 * k)} {f(60 + 18 * k)} {f(430 + 6 * k)}" '
                    'fill="none" stroke="#6a2a3a" stroke-width="3"/>' for k in range(5))
    out.append(canes)
    leaves = "".join(f'<ellipse cx="{f(rng.uniform(4, 110))}" cy="{f(rng.uniform(414, 476))}" rx="{f(rng.uniform(7, 12))}" '
                     f'ry="{f(rng.uniform(5, 8))}" fill="url(#leaf-dark)"/>' for _ in range(40))
    out.append(f'<g filter="url(#foliage)">{leaves}</g>')
    for _ in range(9):
        out.append(f'<circle cx="{f(rng.uniform(10, 100))}" cy="{f(rng.uniform(420, 470))}" r="2.6" fill="#2a1024"/>')
    return "".join(out)


def barrow():
    """The wooden wheelbarrow by the shed, heaped with straw (the medallion in it is a clip): its
    wheel towards the path, its handles and legs towards the shed."""
    x, y = BARROW
    rng = random.Random(43)
    tray = [(x - 46, y - 50), (x + 44, y - 54), (x + 34, y - 18), (x - 34, y - 14)]
    out = [f'<ellipse cx="{x}" cy="{y}" rx="56" ry="9" fill="url(#contact-shadow)"/>',
           path(f"M{x + 30} {y - 20} L{x + 40} {y - 2} M{x + 16} {y - 18} L{x + 22} {y}", "none", 'stroke="#4a2e18" stroke-width="5"'),
           path(f"M{x + 30} {y - 40} L{x + 80} {y - 30}", "none", 'stroke="#6a4426" stroke-width="6" stroke-linecap="round"'),
           poly(tray, "url(#oak)", 'filter="url(#wood-relief)"'),
           poly([tray[0], tray[1], (x + 40, y - 46), (x - 42, y - 42)], "#2a180c"),
           path(f"M{x - 40} {y - 34} L{x + 38} {y - 37}", "none", 'stroke="#3a2210" stroke-width="2"'),
           rect(x - 42, y - 52, 88, 4, "url(#iron)")]
    straw = [f'<path d="M{x - 48} {y - 48} Q{x - 20} {y - 78} {x + 6} {y - 74} Q{x + 36} {y - 80} {x + 46} {y - 52} Z" fill="url(#gStraw)"/>']
    for _ in range(70):
        sx, sy = rng.uniform(x - 44, x + 42), rng.uniform(y - 74, y - 48)
        a = rng.uniform(-.8, .8)
        straw.append(f'<path d="M{f(sx)} {f(sy)} l{f(12 * math.cos(a))} {f(12 * math.sin(a))}" stroke="{rng.choice(("#f8e49a", "#c89a3a", "#e8c860"))}" '
                     'stroke-width="1.4" stroke-linecap="round"/>')
    for _ in range(8):   # a few straws fallen on the grass
        sx = rng.uniform(x - 60, x + 50)
        straw.append(f'<path d="M{f(sx)} {f(y + rng.uniform(-4, 6))} l{f(rng.uniform(6, 12))} {f(rng.uniform(-3, 3))}" stroke="#e8c860" stroke-width="1.4"/>')
    out.append("".join(straw))
    wx, wy = x - 50, y - 12
    out += [f'<circle cx="{wx}" cy="{wy}" r="15" fill="url(#oak)" filter="url(#wood-relief)"/>',
            f'<circle cx="{wx}" cy="{wy}" r="15" fill="none" stroke="url(#iron)" stroke-width="3"/>',
            f'<circle cx="{wx}" cy="{wy}" r="3" fill="url(#iron)"/>',
            path(f"M{wx} {wy} L{x - 30} {y - 26}", "none", 'stroke="#5a3a20" stroke-width="4"')]
    return "".join(out)


def backdrop():
    return "".join([
        f"<defs>{DEFS}</defs>", sky(), ground_and_path(), roof(), house_wall(), garden_wall(),
        apple_tree(), shed(), bench(), bird_bath(), pergola(), bean_poles(), table_and_lemon(),
        bed(BEDS["carrot"], "carrot"), bed(BEDS["beet"], "beet", gap=BEET_PULLED), bramble(), barrow(),
        # the high sun's warmth over all; the vignette
        glow(420, 200, 420, 200, "url(#warm-light)", .35), rect(0, 0, 800, 500, "#fff2c8", 'opacity=".05"'), vignette(op=.55)])