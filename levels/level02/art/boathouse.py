"""The boathouse inside (main3): its backdrop, its things and their close-ups zoom1 to zoom16.

The boathouse is built against the cliff: its back wall is tarred planks either side of a face of
the living red rock, where the iron sluice gate and its winch stand. A lantern hangs warm from
the loft beam; the loft window lets in the cool dawn. Every thing the player works with is a
clip drawn at close-up size and placed at its room point and scale (THINGS), over a
backdrop that leaves its place free.
"""
import math
import random

from drawing.framing import Q0, item, link, pic
from drawing.perspective import Room, f, floor_boards, glow, lantern, path, poly, rect, tone_marks, vignette
from drawing.primitives import box3d, cbox, shadow

import palette
from items import of

ROOM = Room((390, 196), 120, 650, 340)
ROCK = (280, 484)        # the rock face between the two posts of the back wall
POSTS = (273, 491)       # the middle of each post
LOFT_Y = 52              # the foot of the loft beam across the back wall
TIE_Y = 82               # the middle of the tie beam across the rock
TANK = (292, 508, 398, 486)  # the flooded tank in the floor: the line of u from..to, from y..to y

def with_fills(body):
    """A picture's body with the cove's fills that it names (tar, whitewash, faded blue, red rock)."""
    return palette.GRADIENTS.named_in(body) + body


def picture(pkg, name, box, body, note=""):
    """Keeps one of the boathouse's pictures."""
    return pkg.svg(name, box, with_fills(body), note)


def planks_v(x0, x1, y0, y1, rng, fill, width=(22, 34)):
    """Upright boards of a wall facing the viewer, each a little different, with dark seams."""
    boards, x = [], x0
    while x < x1:
        w = min(rng.uniform(*width), x1 - x)
        boards.append((x, w))
        x += w
    out = [rect(x0, y0, x1 - x0, y1 - y0, "#0a0806")]
    out.append('<g filter="url(#wood-relief-v)">' +
               "".join(rect(x + .8, y0, w - 1.6, y1 - y0, fill) for x, w in boards) + "</g>")
    for x, w in boards:
        r = rng.random()
        if r < .3:
            out.append(rect(x + .8, y0, w - 1.6, y1 - y0, "#000", f'opacity="{.05 + rng.random() * .12:.2f}"'))
        elif r > .8:
            out.append(rect(x + .8, y0, w - 1.6, y1 - y0, "#fff", f'opacity="{.03 + rng.random() * .05:.2f}"'))
        if rng.random() < .3:
            # whitewash flaked off, the tarred board showing through
            yy, hh = rng.uniform(y0, y1 - 40), rng.uniform(14, 50)
            out.append(path(f"M{f(x + 2)} {f(yy)} q{f(w * .4)} {f(-4)} {f(w - 4)} {f(3)} l{f(-2)} {f(hh)} "
                            f"q{f(-w * .4)} {f(5)} {f(-(w - 6))} {f(-2)} Z", "#201a15", 'opacity=".4"'))
        # the nails at the rails behind
        for yy in (y0 + (y1 - y0) * .18, y0 + (y1 - y0) * .78):
            out.append(f'<circle cx="{f(x + w / 2)}" cy="{f(yy)}" r="1.3" fill="#1a120c" opacity=".7"/>')
    return "".join(out)


def side_planks(left, rng, y_top=-40):
    """A side wall of tarred boards running towards the viewer, each board a strip in perspective."""
    R = ROOM
    xb = R.x0 if left else R.x1
    edge = -10 if left else 810
    n = 9 if left else 5
    out = []
    xs = [xb + (edge - xb) * (i / n) ** .85 for i in range(n + 1)]
    strips = []
    for a, b in zip(xs, xs[1:]):
        ga, gb = (a - .9, b + .9) if not left else (a + .9, b - .9)
        if not left:
            ga, gb = a + .9, b - .9
        strips.append([(ga, R.side(xb, ga, y_top)), (gb, R.side(xb, gb, y_top)),
                       (gb, R.side(xb, gb, R.yf)), (ga, R.side(xb, ga, R.yf))])
    far = [(xb, R.side(xb, xb, y_top)), (edge, R.side(xb, edge, y_top)), (edge, R.side(xb, edge, R.yf)), (xb, R.yf)]
    out.append(poly(far, "#080605"))
    out.append('<g filter="url(#wood-relief-v)">' + "".join(poly(s, "url(#tar)") for s in strips) + "</g>")
    for s in strips:
        if rng.random() < .4:
            out.append(poly(s, "#000", f'opacity="{.08 + rng.random() * .15:.2f}"'))
    return "".join(out)


def rock_face(rng):
    """The living rock between the posts: red sandstone in wavy, tilted beds, split by cracks into
    rough blocks, streaked by the water seeping down the cliff."""
    x0, x1 = ROCK
    y_top, y_foot = LOFT_Y - 10, ROOM.yf + 10

    def bed_line(y, ph, amp):
        return lambda x: y + (x - x0) * -.07 + amp * math.sin(x / 37 + ph) + amp * .5 * math.sin(x / 13 + ph * 2)
    lines, y = [], y_top
    while y < y_foot + 30:
        lines.append(bed_line(y, rng.uniform(0, 6), rng.uniform(1.5, 4)))
        y += rng.choice([18, 24, 30, 40, 52, 60])
    shapes, beds = [], []
    for top, bot in zip(lines, lines[1:]):
        x = x0 - rng.uniform(5, 60)
        bed = []
        while x < x1:
            w = rng.uniform(50, 170)
            g = rng.uniform(1.2, 3)
            xa, xb = x + g, x + w - g
            sa, sb = rng.uniform(-14, 14), rng.uniform(-14, 14)
            n = max(2, int((xb - xa) / 7))
            upper = [(xa + (xb - xa) * i / n, top(xa + (xb - xa) * i / n) + g + rng.uniform(-1.2, 1.2)) for i in range(n + 1)]
            lower = [(xb - (xb - xa) * i / n, bot(xb - (xb - xa) * i / n) - g + rng.uniform(-1.2, 1.2)) for i in range(n + 1)]
            lower = [(px + sb * (1 - i / n) + sa * i / n, py) for i, (px, py) in enumerate(lower)]
            bed.append(upper + lower)
            x += w
        shapes += bed
        beds.append(bed)
    out = ['<clipPath id="bh-rockclip">' + rect(x0, LOFT_Y, x1 - x0, ROOM.yf - LOFT_Y + 2, "#000") + "</clipPath>",
           '<g clip-path="url(#bh-rockclip)">', rect(x0, LOFT_Y, x1 - x0, ROOM.yf - LOFT_Y, "#1c0b08")]
    out.append('<g filter="url(#stone-relief)">' + "".join(poly(p, "url(#redstone)") for p in shapes) + "</g>")
    # beds of other hues, ochre and deep red, and blocks toned one by one
    for bed in beds:
        tint = rng.choice(["#c08a4a", "#5a1a12", "#8a3a2a", None, None])
        if tint:
            out.append("".join(poly(p, tint, f'opacity="{rng.uniform(.15, .35):.2f}"') for p in bed))
    out.append(tone_marks(rng, shapes, .3, .12, dmin=.1, dmax=.25, lmin=.04, lmax=.06, colours=("#1a0806", "#e9b59a")))
    # a few cracks through the beds
    for _ in range(6):
        x, y = rng.uniform(x0, x1), rng.uniform(LOFT_Y, ROOM.yf - 60)
        d = f"M{f(x)} {f(y)}" + "".join(f" l{f(rng.uniform(-8, 8))} {f(rng.uniform(8, 18))}" for _ in range(5))
        out.append(path(d, "none", 'stroke="#0d0403" stroke-width="1.8" opacity=".8"'))
    # water seeping down from the cliff, darker streaks and a wet foot
    for _ in range(7):
        x = rng.uniform(x0 + 10, x1 - 10)
        out.append(path(f"M{f(x)} {LOFT_Y} q{f(rng.uniform(-8, 8))} 120 {f(rng.uniform(-6, 6))} {f(ROOM.yf - LOFT_Y)}",
                        "none", f'stroke="#140605" stroke-width="{f(rng.uniform(3, 8))}" opacity=".4" filter="url(#soft)"'))
    out.append('<linearGradient id="bh-wetfoot" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0d0504" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#0d0504" stop-opacity=".7"/></linearGradient>')
    out.append(rect(x0, ROOM.yf - 70, x1 - x0, 72, "url(#bh-wetfoot)"))
    out.append(rect(x0, LOFT_Y, x1 - x0, ROOM.yf - LOFT_Y, "#000", 'opacity=".26"'))
    out.append("</g>")
    # the rock's edge where the planks were fitted against it
    for x in ROCK:
        out.append(path(f"M{x} {LOFT_Y} V{ROOM.yf}", "none", 'stroke="#000" stroke-width="8" opacity=".45" filter="url(#soft)"'))
    return "".join(out)


def post(x, y0, y1, w=14):
    """An upright post of tarred timber with a whitewashed face."""
    return (rect(x - w / 2 + 3, y0, w, y1 - y0, "#000", 'opacity=".4" filter="url(#soft)"') +
            rect(x - w / 2, y0, w, y1 - y0, "url(#tar)", 'filter="url(#wood-relief-v)"') +
            rect(x - w / 2, y0, 3, y1 - y0, "#fff", 'opacity=".07"'))


def tie_beam():
    """A tie beam across the rock between the posts, under the loft."""
    x0, x1 = POSTS
    y = TIE_Y
    return (rect(x0, y + 4, x1 - x0, 14, "#000", 'opacity=".4" filter="url(#soft)"') +
            rect(x0, y - 7, x1 - x0, 14, "url(#tar)", 'filter="url(#wood-relief)"') + rect(x0, y - 7, x1 - x0, 2, "#fff", 'opacity=".08"'))


def loft():
    """The loft over the back wall: its beam across, the joists running out towards the viewer and
    the boards of its floor seen from below."""
    R = ROOM
    out = [rect(0, 0, 800, LOFT_Y, "#0b0907")]
    vx, vy = R.vp
    # joists from the beam towards the viewer, in perspective
    for u in range(R.x0 - 40, R.x1 + 80, 66):
        top = (vx + (u - vx) * 3.2, vy + (LOFT_Y - 12 - vy) * 3.2)
        out.append(poly([(u - 6, LOFT_Y - 12), (u + 6, LOFT_Y - 12), (top[0] + 16, top[1]), (top[0] - 16, top[1])],
                        "url(#tar)", 'filter="url(#wood-relief-v)"'))
        out.append(poly([(u - 6, LOFT_Y - 12), (u - 3, LOFT_Y - 12), (top[0] - 8, top[1]), (top[0] - 16, top[1])],
                        "#000", 'opacity=".35"'))
    out.append(rect(0, LOFT_Y - 16, 800, 18, "url(#tar)", 'filter="url(#wood-relief)"'))
    out.append(rect(0, LOFT_Y + 1, 800, 4, "#000", 'opacity=".5"'))
    out.append(rect(0, LOFT_Y - 16, 800, 2, "#fff", 'opacity=".08"'))
    return "".join(out)


def floor():
    """Tarred floor boards running towards the back, darker under the walls, wet round the tank."""
    R = ROOM
    out = ['<clipPath id="bh-floorclip">' + poly([(R.x0, R.yf), (R.x1, R.yf), (820, R.side(R.x1, 820, R.yf)), (820, 520),
                                                  (-20, 520), (-20, R.side(R.x0, -20, R.yf))], "#000") + "</clipPath>",
           '<g clip-path="url(#bh-floorclip)">', rect(-20, R.yf, 840, 200, "#080605")]
    out.append('<g filter="url(#wood-relief-v)">' + "".join(poly(p, "#3b2d22") for p in floor_boards(R, 20)) + "</g>")
    rng = random.Random(7)
    for p in floor_boards(R, 20):
        if rng.random() < .35:
            out.append(poly(p, "#000", f'opacity="{.1 + rng.random() * .2:.2f}"'))
    # cross joints of the boards, closer together towards the back
    for k in range(1, 9):
        y = R.vp[1] + (R.yf - R.vp[1]) / (1 - k * .085)
        out.append(path(f"M-20 {f(y)} H820", "none", 'stroke="#000" stroke-width="1.2" opacity=".35" stroke-dasharray="40 70 90 50"'))
    out.append('<linearGradient id="bh-floordepth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".55"/>'
               '<stop offset=".5" stop-color="#000" stop-opacity=".1"/><stop offset="1" stop-color="#000" stop-opacity=".35"/>'
               '</linearGradient>' + rect(-20, R.yf, 840, 180, "url(#bh-floordepth)"))
    out.append("</g>")
    return "".join(out)


def slipway():
    """Two greased runners and their sleepers running from the sluice gate down to the tank."""
    R = ROOM
    out = []
    for u in (350, 432):
        a, b = R.floor_pt(u - 7, R.yf), R.floor_pt(u + 7, R.yf)
        c, d = R.floor_pt(u + 7, TANK[2]), R.floor_pt(u - 7, TANK[2])
        out.append(poly([(a[0], a[1] + 2), (b[0], b[1] + 2), (c[0] + 3, c[1] + 4), (d[0] + 3, d[1] + 4)], "#000", 'opacity=".5"'))
        out.append(poly([a, b, c, d], "url(#oak)", 'filter="url(#wood-relief-v)"'))
        out.append(poly([a, b, c, d], "#1a0e06", 'opacity=".45"'))
    for y in (346, 358, 372, 388):
        p, q = R.floor_pt(330, y), R.floor_pt(452, y)
        s = R.scale_at(y)
        out.append(poly([p, q, (q[0], q[1] + 6 * s), (p[0], p[1] + 6 * s)], "url(#tar)", 'filter="url(#wood-relief)"'))
    return "".join(out)


def tank():
    """The flooded tank: a well of sea water in the floor, framed in timber, too dark to see into."""
    R = ROOM
    u0, u1, y0, y1 = TANK
    rim = [R.floor_pt(u0 - 10, y0 - 6), R.floor_pt(u1 + 10, y0 - 6), R.floor_pt(u1 + 10, y1 + 8), R.floor_pt(u0 - 10, y1 + 8)]
    hole = [R.floor_pt(u0, y0), R.floor_pt(u1, y0), R.floor_pt(u1, y1), R.floor_pt(u0, y1)]
    water = [R.floor_pt(u0, y0 + 9), R.floor_pt(u1, y0 + 9), R.floor_pt(u1, y1), R.floor_pt(u0, y1)]
    return (poly(rim, "url(#tar)", 'filter="url(#wood-relief)"') +
            poly(rim, "none", 'stroke="#000" stroke-width="2" opacity=".6"') +
            poly(hole, "#050403") +
            poly(water, "url(#water-deep)", 'filter="url(#water-surface)"') +
            poly(water, "#020607", 'opacity=".45"') +
            # the far wall of the tank going down into the water, and the lantern's glints on it
            poly([hole[0], hole[1], water[1], water[0]], "#1c1510") +
            path(f"M{f(water[0][0] + 40)} {f(water[0][1] + 16)} q60 -4 120 2 M{f(water[0][0] + 90)} {f(water[0][1] + 40)} q50 -3 110 1",
                 "none", 'stroke="#ffd98a" stroke-width="1.4" opacity=".35"') +
            sunk_line(R.floor_pt(u1 - 40, y0 - 3)))


def sunk_line(at):
    """A ring bolt on the tank's far rim with a rope running down into the water: something hangs
    down there, out of sight, to be fished for."""
    x, y = at
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="6" fill="none" stroke="url(#iron)" stroke-width="3"/>'
            f'<path d="M{f(x)} {f(y + 5)} C{f(x + 4)} {f(y + 16)} {f(x - 3)} {f(y + 26)} {f(x + 2)} {f(y + 40)}" fill="none" '
            'stroke="#8a6a3a" stroke-width="3.2" stroke-linecap="round"/>'
            f'<path d="M{f(x + 2)} {f(y + 30)} v14" stroke="#06100f" stroke-width="5" opacity=".55"/>'
            f'<ellipse cx="{f(x + 2)}" cy="{f(y + 30)}" rx="9" ry="2.4" fill="none" stroke="#cfe8e0" stroke-width="1" opacity=".5"/>')


def door_out():
    """The door to the shore in the left wall, open on the dawn: sea green water, pearl and rose sky."""
    R = ROOM
    xb = R.x0
    xa, xz = 16, 92            # the door's edges on the wall
    top, sill = 150, R.yf      # its lintel and sill, as heights at the back edge
    hole = [(xa, R.side(xb, xa, top)), (xz, R.side(xb, xz, top)), (xz, R.side(xb, xz, sill)), (xa, R.side(xb, xa, sill))]
    frame = [(xa - 8, R.side(xb, xa - 8, top - 10)), (xz + 6, R.side(xb, xz + 6, top - 10)),
             (xz + 6, R.side(xb, xz + 6, sill)), (xa - 8, R.side(xb, xa - 8, sill))]
    xs = [p[0] for p in hole]
    ys = [p[1] for p in hole]
    horizon = (min(ys) + max(ys)) / 2 + 20
    out = [poly(frame, "url(#fadedblue)", 'filter="url(#wood-relief-v)"'), poly(frame, "#000", 'opacity=".25"'),
           '<clipPath id="bh-doorclip">' + poly(hole, "#000") + "</clipPath>", '<g clip-path="url(#bh-doorclip)">',
           rect(min(xs) - 5, min(ys) - 5, 120, horizon - min(ys) + 5, "url(#dawnsky)"),
           glow(min(xs) + 50, horizon - 2, 40, 6, "#fff1dc", .45),
           rect(min(xs) - 5, horizon, 120, max(ys) - horizon + 5, "url(#sea)"),
           path(f"M{f(min(xs))} {f(horizon + 12)} h80 M{f(min(xs) + 10)} {f(horizon + 30)} h70", "none",
                'stroke="#cfe3dc" stroke-width="1.5" opacity=".5"'),
           # the head of the stone steps down to the shore, in the foreground outside
           poly([(min(xs) - 5, max(ys) - 40), (max(xs) + 5, max(ys) - 56), (max(xs) + 5, max(ys) + 5), (min(xs) - 5, max(ys) + 5)],
                "url(#granite)", 'filter="url(#stone-relief)"'),
           "</g>", poly(hole, "none", 'stroke="#000" stroke-width="3" opacity=".5"')]
    # the door leaf, swung back against the wall towards the viewer
    leaf = [(xa - 8, R.side(xb, xa - 8, top - 6)), (-10, R.side(xb, -10, top - 6)), (-10, R.side(xb, -10, sill)),
            (xa - 8, R.side(xb, xa - 8, sill))]
    out.append(poly(leaf, "url(#fadedblue)", 'filter="url(#wood-relief-v)"') + poly(leaf, "#000", 'opacity=".35"'))
    # the dawn falling in across the floor and lighting the threshold: plainly the way out
    out.append('<g filter="url(#soft)">' + poly([hole[3], hole[2], (250, 470), (120, 520)], "url(#cool-beam)", 'opacity=".9"')
               + poly([hole[3], hole[2], (150, 470), (70, 500)], "#f4e8dc", 'opacity=".22"') + "</g>")
    out.append(poly(hole, "none", 'stroke="#f8ecdc" stroke-width="2" opacity=".55" transform="translate(2 0)"'))
    return "".join(out)


def racks():
    """The right wall's racks: oars and a boathook stood upright, cork floats hung on a line."""
    R = ROOM
    out = []
    for i, x in enumerate((664, 684, 704)):
        top, foot = R.side(R.x1, x, 90 + i * 6), R.side(R.x1, x, R.yf)
        out.append(path(f"M{x} {f(top)} L{x + 3} {f(foot - 10)}", "none", 'stroke="#000" stroke-width="9" opacity=".4"'))
        out.append(path(f"M{x} {f(top)} L{x + 3} {f(foot - 10)}", "none", 'stroke="#b8ab90" stroke-width="6"'))
        out.append(poly([(x - 9, foot - 60), (x + 12, foot - 60), (x + 10, foot - 8), (x - 6, foot - 8)], "#c9c2b0"))
        out.append(poly([(x - 9, foot - 60), (x + 12, foot - 60), (x + 11, foot - 48), (x - 8, foot - 48)], "#3e6172"))
    # the rack's rail
    p, q = (R.x1, R.side(R.x1, R.x1, 150)), (722, R.side(R.x1, 722, 150))
    out.append(poly([p, q, (q[0], q[1] + 10), (p[0], p[1] + 8)], "url(#tar)", 'filter="url(#wood-relief)"'))
    # floats on a line along the wall
    for i, x in enumerate((660, 678, 698, 716)):
        y = R.side(R.x1, x, 118) + 6 * math.sin(i)
        out.append(f'<ellipse cx="{x}" cy="{f(y)}" rx="8" ry="10" fill="{["#a9452f", "#c9a35a", "#a9452f", "#c9a35a"][i]}" '
                   'filter="url(#stone-relief)"/>')
    return "".join(out)


def net_festoon(x0, x1, y, sag):
    """A tarred net hung in a sagging loop from the loft beam, its cork floats along its hem."""
    mid = (x0 + x1) / 2
    hem = f"M{x0} {y} Q{mid} {y + sag * 2} {x1} {y}"
    band = f"M{x0} {y} Q{mid} {y + sag * 2} {x1} {y} Q{mid} {y + sag * 1.1} {x0} {y} Z"
    mesh = "".join(f"M{f(x0 - 40 + i * 7)} {y - 4} l40 {sag + 20} M{f(x0 + i * 7)} {y - 4} l-40 {sag + 20} "
                   for i in range(int((x1 - x0) / 7) + 8))
    out = [f'<clipPath id="bh-festoon"><path d="{band}"/></clipPath>',
           f'<path d="{band}" fill="#0d0a08" opacity=".35"/>',
           f'<g clip-path="url(#bh-festoon)"><path d="{mesh}" fill="none" stroke="#2a231c" stroke-width="1"/></g>',
           path(hem, "none", 'stroke="#3a3026" stroke-width="2"')]
    for i in range(1, 7):
        t = i / 7
        px = x0 + (x1 - x0) * t
        py = y + 2 * sag * 2 * t * (1 - t)
        out.append(f'<ellipse cx="{f(px)}" cy="{f(py + 2)}" rx="5" ry="3.5" fill="#c9a35a"/>')
    return "".join(out)


def bucket(x, y):
    """A wooden bucket with iron hoops standing by the door, seen a little from above."""
    return (f'<ellipse cx="{x + 3}" cy="{y + 2}" rx="22" ry="6" fill="url(#contact-shadow)"/>'
            f'<path d="M{x - 18} {y - 36} L{x - 14} {y} H{x + 14} L{x + 18} {y - 36} Z" fill="url(#oak)" filter="url(#wood-relief-v)"/>'
            f'<ellipse cx="{x}" cy="{y - 36}" rx="18" ry="5" fill="#1a120a"/>'
            f'<ellipse cx="{x}" cy="{y - 35}" rx="15" ry="3.5" fill="url(#water-deep)"/>'
            + "".join(f'<path d="M{x - 17 + d * .1} {y - 30 + d} H{x + 17 - d * .1}" stroke="url(#iron)" stroke-width="3"/>' for d in (0, 22))
            + f'<path d="M{x - 18} {y - 36} Q{x} {y - 66} {x + 18} {y - 36}" fill="none" stroke="url(#iron)" stroke-width="2"/>')


def snips_nail():
    """The nail in the right post that the snips hang on by one loop (room units)."""
    (px, py), _, _ = THINGS["zm6_mc"]
    x, y = px - 2.5, py - 6.5
    return (f'<circle cx="{x + .6}" cy="{y + .8}" r="2.4" fill="#000" opacity=".5"/>'
            f'<circle cx="{x}" cy="{y}" r="2.2" fill="url(#iron)"/><circle cx="{x - .6}" cy="{y - .6}" r=".7" fill="#cfd4d8" opacity=".6"/>')


def pegs_and_shelves():
    """What the small things hang on or lie on: the peg of the rope, the nail of the snips, the
    matchbox shelf, the workbench, the crate of floats; their things are clips."""
    out = []
    # the shelf for the matchbox over the locker
    out.append(rect(540, 118, 64, 10, "#000", 'opacity=".45" filter="url(#soft)"'))
    out.append(rect(536, 110, 70, 8, "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(path("M546 118 L546 132 L558 118 Z M596 118 L596 132 L584 118 Z", "url(#iron)", ""))
    # the rope's peg in the left post, the snips' nail in the corner post, the split in the tie beam
    # that the shell is wedged in
    out.append(rect(268, 82, 12, 6, "url(#oak)", 'rx="2"') + rect(268, 87, 12, 2, "#000", 'opacity=".5"'))
    out.append(snips_nail())
    (sx, sy), _, _ = THINGS["zm12_mc"]
    out.append(path(f"M{sx - 14} {sy - 2} l8 1 l7 -2 l9 2 l6 -1", "none", 'stroke="#000" stroke-width="3" opacity=".8"'))
    # the workbench against the right planks
    out.append(workbench())
    out.append(float_crate())
    return "".join(out)


def workbench():
    """A heavy bench of tarred timber with a vice, standing on the floor before the right planks."""
    x0, x1, top, foot = 508, 640, 288, 352
    out = [f'<ellipse cx="{(x0 + x1) / 2}" cy="{foot}" rx="80" ry="8" fill="url(#contact-shadow)"/>']
    for x in (x0 + 8, x1 - 14):
        out.append(rect(x, top + 6, 9, foot - top - 6, "url(#tar)", 'filter="url(#wood-relief-v)"'))
    out.append(rect(x0 + 8, foot - 22, x1 - x0 - 16, 6, "url(#tar)", ""))
    out.append(poly([(x0, top), (x1, top), (x1 - 8, top - 8), (x0 + 10, top - 8)], "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(x0, top, x1 - x0, 10, "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(x0, top + 8, x1 - x0, 3, "#000", 'opacity=".4"'))
    # the vice at its left end
    out.append(rect(x0 - 6, top - 4, 14, 22, "url(#iron)", 'filter="url(#metal-relief)"'))
    out.append(path(f"M{x0 - 14} {top + 6} H{x0 - 4}", "none", 'stroke="url(#iron)" stroke-width="3"'))
    return "".join(out)


CRATE = (612, 440)  # the crate of floats on the floor at the front right: the middle of its front


def crate_front():
    """The front of the crate of floats, in room units: drawn in the backdrop, and again over the
    stock anchor's foot in its clip so that the anchor lies in the crate."""
    cx, cy = CRATE
    return (rect(cx - 58, cy - 18, 116, 52, "url(#weathered)", 'filter="url(#wood-relief)"') +
            rect(cx - 58, cy - 2, 116, 2, "#000", 'opacity=".4"') + rect(cx - 58, cy + 16, 116, 2, "#000", 'opacity=".4"') +
            rect(cx - 58, cy - 18, 116, 4, "#fff", 'opacity=".1"'))


def float_crate():
    """The open crate of cork floats, seen a little from above and from the left."""
    cx, cy = CRATE
    x0, x1, y0, y1 = cx - 58, cx + 58, cy - 18, cy + 34
    dx, dy = -14, -16          # its depth, going back towards the vanishing point
    rim = [(x0, y0), (x1, y0), (x1 + dx, y0 + dy), (x0 + dx, y0 + dy)]
    side = [(x0, y0), (x0 + dx, y0 + dy), (x0 + dx, y1 + dy), (x0, y1)]
    out = [f'<ellipse cx="{cx - 4}" cy="{y1 + 2}" rx="74" ry="10" fill="url(#contact-shadow)"/>',
           poly(side, "url(#weathered)", 'filter="url(#wood-relief-v)"'), poly(side, "#000", 'opacity=".45"'),
           poly(rim, "#5c574b"), poly([(x0 + 4, y0 - 2), (x1 - 4, y0 - 2), (x1 + dx + 3, y0 + dy + 2), (x0 + dx + 5, y0 + dy + 2)], "#100b07")]
    for x, y, c in ((-46, -26, "#a9452f"), (-22, -30, "#c9a35a"), (8, -27, "#3e6172"), (30, -29, "#a9452f"), (46, -22, "#c9a35a")):
        out.append(f'<ellipse cx="{cx + x}" cy="{cy + y}" rx="12" ry="9" fill="{c}" filter="url(#stone-relief)"/>')
    out.append(crate_front())
    return "".join(out)


def backdrop():
    """main3's backdrop."""
    R = ROOM
    rng = random.Random(303)
    out = [rect(0, 0, 800, 500, "#0a0806")]
    out.append(side_planks(True, rng))
    out.append(side_planks(False, rng))
    out.append(planks_v(R.x0, ROCK[0], LOFT_Y, R.yf, rng, "url(#whitewash)"))
    out.append(planks_v(ROCK[1], R.x1, LOFT_Y, R.yf, rng, "url(#whitewash)"))
    out.append(rock_face(rng))
    # the whitewash has worn off the boards at their foot, where the sea spray reaches
    out.append('<linearGradient id="bh-grime" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1d1812" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#1d1812" stop-opacity=".75"/></linearGradient>')
    for a, b in ((R.x0, ROCK[0]), (ROCK[1], R.x1)):
        # indoors, by a lantern at dawn, the whitewash is greyed
        out.append(rect(a, LOFT_Y, b - a, R.yf - LOFT_Y, "#1d1812", 'opacity=".3"'))
        out.append(rect(a, 250, b - a, R.yf - 250, "url(#bh-grime)"))
    out.append(floor())
    out.append(slipway())
    out.append(tank())
    out.append(door_out())
    out.append(racks())
    out.append(tie_beam())
    for x in POSTS + (R.x1 - 7,):
        out.append(post(x, LOFT_Y, R.yf + 4))
    out.append(pegs_and_shelves())
    out.append(loft())
    out.append(net_festoon(500, 646, LOFT_Y + 2, 26))
    out.append(bucket(104, 468))
    # the corners of the back wall, in shadow
    for x in (R.x0, R.x1):
        out.append(path(f"M{x} 0 V{R.yf}", "none", 'stroke="#000" stroke-width="12" opacity=".5" filter="url(#soft)"'))
    # light: the hanging lantern warm over the middle, the loft window cool at the left
    out.append(lantern(382, 118, .9))
    out.append(glow(194, 118, 120, 90, "url(#cool-light)", .55))
    out.append('<g filter="url(#soft)">' + poly([(150, 160), (240, 160), (420, 500), (120, 500)], "url(#cool-beam)", 'opacity=".35"') + "</g>")
    out.append(glow(382, 240, 300, 230, op=.45))
    out.append(vignette())
    return "".join(out)


# ---------------------------------------------------------------- the things
#
# Each thing of the room: its room point, its room scale and its close-up size (w, h). The room
# shows each clip at its scale there; its close-up magnifies the room about it.

THINGS = {
    "rope_mc": ((273, 104), .28, (200, 220)),
    "hook_mc": ((392, 366), .34, (170, 130)),
    "zm5_mc": ((576, 276), .3, (220, 110)),
    "zm6_mc": ((640, 252), .3, (130, 170)),
    "zm7_mc": ((194, 118), .27, (370, 320)),
    "puzz8": ((566, 196), .26, (380, 300)),
    "zm9_mc": ((194, 254), .235, (460, 400)),
    "zm10_mc": ((196, 420), .36, (360, 240)),
    "zm11_mc": ((571, 101), .32, (130, 90)),
    "zm12_mc": ((458, 82), .3, (130, 130)),
    "zm13_mc": ((440, 158), .2, (300, 230)),
    "zm14_mc": ((612, 418), .36, (170, 170)),
    "zm16_mc": ((384, 276), .3, (520, 400)),
}
TANK_AT = ((410, 440), .6)   # the tank's close-up: its point and the scale its clip is drawn at
BOARD = {"pitch": 60, "cell": 52, "button": 48, "ring": 58}
# the start layout of the push board, cell by cell (3 is an empty cell)
BOARD_START = [1, 2, 3, 1, 3, 1, 1, 2, 3, 1, 1, 3, 3, 1, 1, 3, 1, 1, 4, 3]
LOCKER_SIGNS = ["cross", "stripe", "diamond", "circle"]     # the plates over drums n1 to n4
MAST_FLAGS = [("diamond", 4), ("circle", 2), ("stripe", 5), ("cross", 3)]  # the signal mast, left to right


def sign_path(kind, s=1.0):
    """The four signs of the signal flags and the locker's plates, on a unit of about 40 x 40."""
    k = f"{s:g}"
    return {"cross": f'<path d="M-14 -14 L14 14 M14 -14 L-14 14" stroke-width="7" transform="scale({k})"/>',
            "stripe": f'<path d="M-18 0 H18" stroke-width="9" transform="scale({k})"/>',
            "diamond": f'<path d="M0 -17 L15 0 L0 17 L-15 0 Z" stroke="none" transform="scale({k})"/>',
            "circle": f'<circle r="13" stroke="none" transform="scale({k})"/>'}[kind]


def signed(kind, x, y, s, colour):
    return (f'<g transform="translate({f(x)} {f(y)})" fill="{colour}" stroke="{colour}" stroke-linecap="round">'
            f"{sign_path(kind, s)}</g>")


def balls(n, x, y, r, gap, cord="#2a2420"):
    """n black balls hung one under the other on a cord, from (x, y) down, as on the signal mast."""
    out = [path(f"M{f(x)} {f(y - r)} V{f(y + (n - 1) * gap)}", "none", f'stroke="{cord}" stroke-width="{f(r * .25)}"')]
    for i in range(n):
        cy = y + i * gap
        out.append(f'<circle cx="{f(x)}" cy="{f(cy)}" r="{f(r)}" fill="#141210"/>'
                   f'<circle cx="{f(x - r * .35)}" cy="{f(cy - r * .35)}" r="{f(r * .3)}" fill="#fff" opacity=".25"/>')
    return "".join(out)


def star_mark(x, y, size, fill, extra=""):
    """The compass star of the Symbol, size units across, centred on (x, y): a brand or an engraving."""
    return (f'<use href="#outline-compass-star" x="{f(x - size / 2)}" y="{f(y - size / 2)}" width="{f(size)}" '
            f'height="{f(size)}" fill="{fill}" {extra}/>')


def crate_body(w, h, wood="url(#weathered)", brand=None):
    """A small crate seen from the front: slats, corner posts, nails; `brand` burnt into its face."""
    x, y = -w / 2, -h / 2
    out = [rect(x + 2, y + 3, w, h, "#000", 'opacity=".45" rx="3"'),
           rect(x, y, w, h, wood, 'rx="3" filter="url(#wood-relief)"'),
           rect(x, y + h * .32, w, 1.5, "#000", 'opacity=".45"'), rect(x, y + h * .66, w, 1.5, "#000", 'opacity=".45"'),
           rect(x, y, w * .14, h, "#000", 'opacity=".18"'), rect(x + w * .86, y, w * .14, h, "#000", 'opacity=".18"')]
    for cx in (x + w * .07, x + w * .93):
        for cy in (y + h * .16, y + h * .5, y + h * .84):
            out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="1.4" fill="#1a120c"/>')
    if brand == "anchor":
        # burnt in: a dark mark with a scorched halo round it
        out.append(f'<circle r="{f(h * .4)}" fill="#3a1e0a" opacity=".35" filter="url(#soft)"/>')
        out.append(palette.emblem("anchor", 0, 0, h * .8, "#160a03"))
    elif brand == "star":
        out.append(f'<circle r="{f(h * .4)}" fill="#3a1e0a" opacity=".35" filter="url(#soft)"/>')
        out.append(star_mark(0, 0, h * .9, "#160a03"))
    return "".join(out)


def window(pkg):
    """zm7_mc, the loft window: the net lashed over it, cut away by the snips; the empty cradle
    beside the sill takes the spyglass, and through it the far headland's signal mast shows its
    four flags, each with its balls (the locker's code)."""
    P = pkg.pics
    ox0, ox1, oy0, oy1 = -150, 106, -120, 86       # the opening
    sky = ('<linearGradient id="bh-sky7" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#aeb3c2"/>'
           '<stop offset=".62" stop-color="#e6c6bd"/><stop offset="1" stop-color="#f4dcc8"/></linearGradient>')
    horizon = 22
    far = (rect(ox0, oy0, ox1 - ox0, horizon - oy0, "url(#bh-sky7)") +
           glow(-10, horizon - 2, 70, 8, "#fff3e0", .45) +
           rect(ox0, horizon, ox1 - ox0, oy1 - horizon, "url(#sea)") +
           # the far headland and, on it, a speck of a mast
           path(f"M{ox0} {horizon} L{ox0} {horizon - 20} Q-120 {horizon - 34} -92 {horizon - 26} Q-70 {horizon - 14} -40 {horizon} Z",
                "#5d4a4c", 'opacity=".8"') +
           path(f"M-96 {horizon - 27} V{horizon - 40} M-100 {horizon - 38} H-92", "none", 'stroke="#3f3234" stroke-width="1.2"') +
           path(f"M{ox0} {horizon + 16} H{ox1} M{ox0 + 30} {horizon + 38} H{ox1 - 40}", "none",
                'stroke="#d6ebe4" stroke-width="1.2" opacity=".45"'))
    frame = (rect(ox0 - 24, oy0 - 22, ox1 - ox0 + 48, oy1 - oy0 + 40, "#000", 'opacity=".45" filter="url(#soft)"') +
             rect(ox0 - 22, oy0 - 22, ox1 - ox0 + 44, oy1 - oy0 + 36, "url(#tar)", 'filter="url(#wood-relief-v)"') +
             f'<clipPath id="bh-win">{rect(ox0, oy0, ox1 - ox0, oy1 - oy0, "#000")}</clipPath>'
             f'<g clip-path="url(#bh-win)">{far}</g>' +
             rect(ox0, oy0, ox1 - ox0, oy1 - oy0, "none", 'stroke="#000" stroke-width="4" opacity=".5"') +
             # the sill, sticking out, with the brass cradle standing on it
             poly([(ox0 - 34, oy1 + 4), (ox1 + 96, oy1 + 4), (ox1 + 110, oy1 + 16), (ox0 - 22, oy1 + 16)], "url(#whitewash)",
                  'filter="url(#wood-relief)"') +
             rect(ox0 - 22, oy1 + 16, ox1 - ox0 + 132, 10, "url(#tar)", 'filter="url(#wood-relief)"'))
    # on the sill in front of the window's right half: clear of the inventory bar in the close-up
    cradle_at = (ox1 - 46, oy1 - 8)
    frame += f'<g transform="translate({cradle_at[0]} {cradle_at[1]}) scale(1.3)">{cradle((0, 0))}</g>'
    picture(pkg, "loft-window", (-200, -160, 440, 300), sky + frame, "the loft window: the far headland at dawn, the empty cradle")
    # the net over the opening, its cords lashed to six cleats on the frame
    cleats = [(ox0 - 10, oy0 - 10), (ox1 + 10, oy0 - 10), (ox0 - 10, oy1 + 2), (ox1 + 10, oy1 + 2), (ox0 - 10, -18), (ox1 + 10, -18)]
    mesh = "".join(path(f"M{f(ox0 - 6 + i * 18)} {oy0 - 6} l{-130} 220", "none", 'stroke="#1d1915" stroke-width="2.6"')
                   for i in range(-2, 22)) + \
        "".join(path(f"M{f(ox0 - 140 + i * 18)} {oy0 - 6} l{130} 220", "none", 'stroke="#1d1915" stroke-width="2.6"') for i in range(0, 24))
    net = (f'<clipPath id="bh-netclip">{rect(ox0 - 8, oy0 - 8, ox1 - ox0 + 16, oy1 - oy0 + 14, "#000")}</clipPath>'
           f'<g clip-path="url(#bh-netclip)"><g opacity=".95">{mesh}</g></g>' +
           rect(ox0 - 8, oy0 - 8, ox1 - ox0 + 16, oy1 - oy0 + 14, "none", 'stroke="#2f2720" stroke-width="5"') +
           "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="5" fill="#2f2720"/>' for x, y in cleats[:4]))
    picture(pkg, "window-net", (ox0 - 20, oy0 - 20, ox1 - ox0 + 40, oy1 - oy0 + 40), net, "the tarred net over the window")
    lash = "".join(cleat(x, y) + path(f"M{f(x)} {f(y)} L{f(x * .92)} {f(y * .92 + 3)}", "none",
                                      'stroke="#c2a574" stroke-width="3.5" stroke-linecap="round"') +
                   knot(x, y) for x, y in cleats)
    picture(pkg, "window-lashings", (-200, -160, 400, 300), lash, "the net's knotted lashings at the cleats")
    cut = "".join(cleat(x, y) + path(f"M{f(x)} {f(y)} l{f(-4 if x < 0 else 4)} 9", "none",
                                     'stroke="#c2a574" stroke-width="3" stroke-linecap="round"') for x, y in cleats)
    picture(pkg, "window-cut", (-200, -160, 400, 300), cut, "the cut ends of the lashings")
    # the spyglass's round view of the signal mast, sharp and swimming
    vc, vr = (-22, -18), 100
    view = spy_view(vc, vr)
    picture(pkg, "window-view", (vc[0] - vr - 12, vc[1] - vr - 12, 2 * vr + 24, 2 * vr + 24), sky + view,
            "the signal mast through the spyglass: flags diamond, circle, stripe, cross with 4, 2, 5, 3 balls")
    picture(pkg, "window-view-blur", (vc[0] - vr - 12, vc[1] - vr - 12, 2 * vr + 24, 2 * vr + 24),
            sky + '<filter id="bh-swim" x="-.1" y="-.1" width="1.2" height="1.2"><feGaussianBlur stdDeviation="5"/></filter>'
            f'<g filter="url(#bh-swim)">{view}</g>', "the same view, not yet in focus")
    hit = pkg.area("window-hit", ox1 - ox0 + 40, oy1 - oy0 + 40)
    hit1 = pkg.area("cradle-hit", 150, 70)
    pkg.clips["zm7_mc"] = {
        "frames": 32, "labels": {"a2": 19}, "stops": [1, 19, 32], "svg": f"{P}/loft-window.svg", "children": [
            pic(f"{P}/window-cut.svg", frames=[2, 32]),
            pic(f"{P}/window-net.svg", at=(0, 0), frames=[1, 18], keys={2: {"at": [0, 0]}, 18: {"at": [0, 230], "alpha": 0}}),
            pic(f"{P}/window-lashings.svg", frames=[1, 1]),
            {"name": "hit", "svg": hit, "at": [ox0 - 20, oy0 - 20], "hit": [0, 0, ox1 - ox0 + 40, oy1 - oy0 + 40], "frames": [1, 1]},
            # the spyglass laid in the cradle, its lens towards the window (the item is drawn tilted by 34 degrees)
            item(None, of(8), (cradle_at[0], cradle_at[1] - 4), 1.15, [20, 32], rotate=-146,
                 keys={20: {"at": [cradle_at[0] + 20, cradle_at[1] + 40], "alpha": 0}, 23: {"at": [cradle_at[0], cradle_at[1] - 4], "alpha": 1}}),
            {"name": "hit1", "svg": hit1, "at": [cradle_at[0] - 75, cradle_at[1] - 40], "hit": [0, 0, 150, 70], "frames": [19, 19]},
            pic(f"{P}/window-view-blur.svg", frames=[22, 31], pivot=vc,
                keys={22: {"scale": .15, "alpha": 0}, 27: {"scale": 1, "alpha": 1}, 31: {"alpha": 1}}),
            pic(f"{P}/window-view.svg", frames=[26, 32], pivot=vc, keys={26: {"alpha": 0}, 31: {"alpha": 1}}),
        ]}


def cleat(x, y):
    return (f'<g transform="translate({f(x)} {f(y)})"><rect x="-9" y="-4" width="18" height="8" rx="3" fill="url(#iron)" '
            'filter="url(#metal-relief)"/><circle r="2" fill="#111"/></g>')


def knot(x, y):
    return (f'<g transform="translate({f(x)} {f(y)})" fill="none" stroke="#c2a574" stroke-width="3">'
            '<path d="M-6 -3 Q0 -9 6 -3 Q0 3 -6 -3 Z"/><path d="M-5 3 Q0 8 5 3" stroke-width="2.5"/></g>')


def cradle(at):
    """The brass cradle beside the sill: two forks on a bar, the spyglass's outline engraved between."""
    x, y = at
    return (f'<g transform="translate({f(x)} {f(y)})">'
            '<ellipse cx="0" cy="26" rx="56" ry="6" fill="url(#contact-shadow)"/>'
            '<rect x="-52" y="14" width="104" height="10" rx="4" fill="url(#brass)" filter="url(#metal-relief)"/>'
            '<path d="M-44 14 V0 M-50 -6 Q-44 6 -38 -6 M44 14 V-8 M38 -14 Q44 -2 50 -14" fill="none" stroke="url(#brass)" '
            'stroke-width="5" stroke-linecap="round"/>'
            # the spyglass's outline, engraved along the bar: where it is to lie
            '<path d="M-48 18 H-20 L-18 17 H14 L16 16 H48" fill="none" stroke="#4a2e08" stroke-width="1.6" stroke-dasharray="4 3"/>'
            '</g>')


def spy_view(c, r):
    """The round field of the spyglass: the headland's signal mast, its yard and four flags, each
    with its black balls hung under it."""
    cx, cy = c
    out = [f'<clipPath id="bh-spy"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath><g clip-path="url(#bh-spy)">',
           rect(cx - r, cy - r, 2 * r, 2 * r, "url(#bh-sky7)"),
           path(f"M{cx - r} {cy + r * .72} Q{cx - 20} {cy + r * .45} {cx + r} {cy + r * .62} V{cy + r} H{cx - r} Z", "#5d4a4c"),
           path(f"M{cx} {cy + r * .6} V{cy - r * .78}", "none", 'stroke="#3a2a22" stroke-width="4"'),
           path(f"M{cx - r * .78} {cy - r * .68} H{cx + r * .78}", "none", 'stroke="#3a2a22" stroke-width="3.5"')]
    for i, (kind, n) in enumerate(MAST_FLAGS):
        x = cx - r * .6 + i * r * .4
        fy = cy - r * .68
        out.append(path(f"M{f(x)} {f(fy)} V{f(fy + 8)}", "none", 'stroke="#3a2a22" stroke-width="1.2"'))
        out.append(rect(x - 13, fy + 8, 26, 22, "#efe6d2", 'stroke="#3a2a22" stroke-width="1.2"'))
        out.append(signed(kind, x, fy + 19, .5, "#1b2a44"))
        out.append(balls(n, x, fy + 40, 5.5, 13))
    out.append("</g>")
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r + 5}" fill="none" stroke="#0a0806" stroke-width="12"/>'
               f'<circle cx="{cx}" cy="{cy}" r="{r + 9}" fill="none" stroke="url(#brass)" stroke-width="5"/>')
    return "".join(out)


DRUM_X = [-108, -36, 36, 108]   # the locker's drums, across
DRUM = (56, 100)                # a drum's window, w x h


def locker(pkg):
    """puzz8, the wall locker: four drums turned by a tap under enamel plates (cross, stripe,
    diamond, circle); each drum face shows 1 to 5 balls hung one under the other, like the flags
    of the signal mast. Set right, the door below swings open on the compass-star Symbol."""
    P = pkg.pics
    dw, dh = DRUM
    body = [shadow_rect(-170, -140, 340, 284),
            rect(-170, -140, 340, 282, "url(#fadedblue)", 'rx="6" filter="url(#wood-relief-v)"'),
            rect(-170, -140, 340, 282, "none", 'rx="6" stroke="#1a2530" stroke-width="4"'),
            rect(-160, 8, 320, 126, "#07090b"),                      # the locker's inside, behind the door
            rect(-160, 8, 320, 22, "#000", 'opacity=".6"'),
            rect(-150, 104, 300, 8, "url(#tar)")]
    for x, s in zip(DRUM_X, LOCKER_SIGNS):
        # the enamel plate and the drum's window below it
        body.append(rect(x - 24, -130, 48, 30, "#f0ebdf", 'rx="4" filter="url(#bevel)"'))
        body.append(rect(x - 24, -130, 48, 30, "none", 'rx="4" stroke="url(#brass)" stroke-width="2.5"'))
        body.append(signed(s, x, -115, .62, "#1b2430"))
        body.append(rect(x - dw / 2 - 5, -98, dw + 10, dh + 8, "#0b0d10", 'rx="5"'))
        body.append(rect(x - dw / 2 - 5, -98, dw + 10, dh + 8, "none", 'rx="5" stroke="url(#brass)" stroke-width="3"'))
    picture(pkg, "locker-body", (-180, -150, 360, 300), "".join(body), "the wall locker: four plates over four drums, its door shut")
    for k in range(1, 7):
        n = k if k <= 5 else 1
        picture(pkg, f"locker-drum-{k}", cbox(dw, dh),
                '<linearGradient id="bh-drum" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6d685e"/>'
                '<stop offset=".18" stop-color="#e7e1d2"/><stop offset=".8" stop-color="#d6cfbd"/><stop offset="1" stop-color="#5e584c"/>'
                '</linearGradient>' + rect(-dw / 2, -dh / 2, dw, dh, "url(#bh-drum)", 'rx="4"')
                + balls(n, 0, -dh / 2 + 15, 7, 17.5), f"a drum showing {n} balls")
    pkg.clips["lockerDrum"] = {"frames": 6, "stops": list(range(1, 7)), "hit": [-dw / 2, -dh / 2, dw, dh], "passes": False,
                         "children": [{"svg": f"{P}/locker-drum-{{i}}.svg", "steps": {"count": 6}, "input": False}]}
    door = (rect(-150, 12, 300, 118, "url(#fadedblue)", 'rx="3" filter="url(#wood-relief-v)"') +
            "".join(rect(-150 + 60 * i, 12, 1.5, 118, "#000", 'opacity=".35"') for i in range(1, 5)) +
            rect(-150, 12, 300, 118, "none", 'rx="3" stroke="#1a2530" stroke-width="3"') +
            rect(-146, 30, 18, 12, "url(#iron)", 'filter="url(#metal-relief)"') + rect(-146, 98, 18, 12, "url(#iron)", 'filter="url(#metal-relief)"') +
            f'<circle cx="128" cy="71" r="8" fill="url(#brass-round)" filter="url(#metal-relief)"/>')
    picture(pkg, "locker-door", (-152, 10, 304, 122), door, "the locker's door")
    back = (rect(-150, 12, 300, 118, "url(#fadedblue)", 'rx="3" filter="url(#wood-relief-v)"') +
            "".join(rect(-150 + 60 * i, 12, 1.5, 118, "#000", 'opacity=".35"') for i in range(1, 5)) +
            rect(-150, 12, 300, 118, "#0a0c0e", 'opacity=".55"'))
    picture(pkg, "locker-door-back", (-152, 10, 304, 122), back, "the inside of the locker's door")
    pkg.clips["puzz8"] = {
        "frames": 16, "labels": {"s": 2}, "stops": [1, 16], "svg": f"{P}/locker-body.svg", "children": [
            item("oc", of(9), (0, 70), .72, [16, 16]),
            pic(f"{P}/locker-door.svg", frames=[1, 9], pivot=(-150, 71), keys={2: {"scale": [1, 1]}, 9: {"scale": [.05, 1]}}),
            pic(f"{P}/locker-door-back.svg", frames=[10, 16], pivot=(-150, 71), keys={10: {"scale": [-.05, 1]}, 16: {"scale": [-.42, 1]}}),
        ] + [{"name": f"n{i}", "is": "lockerDrum", "at": [x, -44]} for i, x in enumerate(DRUM_X, 1)]}


def shadow_rect(x, y, w, h, op=.5):
    return rect(x + 4, y + 6, w, h, "#000", f'opacity="{op}" filter="url(#soft)" rx="8"')


def board_cell(k):
    """The centre of cell k (1 to 20, row by row) of the push board."""
    r, c = (k - 1) // 5, (k - 1) % 5
    return (-120 + 60 * c, -90 + 60 * r)


def board_buttons():
    """The 18 arrow buttons: (number, centre, the direction it pushes as an angle, 0 = right)."""
    out = []
    for r in range(4):
        out.append((1 + r, (-180, -90 + 60 * r), 0))          # left of rows 1-4, pushing right
        out.append((13 - r, (180, -90 + 60 * r), 180))        # right of rows 4-1, pushing left
    for c in range(5):
        out.append((5 + c, (-120 + 60 * c, 150), 270))        # under columns 1-5, pushing up
        out.append((18 - c, (-120 + 60 * c, -150), 90))       # above columns 5-1, pushing down
    return sorted(out)


BOARD_SLIDE = 640  # how far the board rises into the loft, in its own units


def slid(at):
    """Keys that carry a child of the board up with it on frames 2 to 14, out of sight at the end."""
    x, y = at
    keys = {2: {"at": [x, y]}, 13: {"at": [x, y - BOARD_SLIDE], "alpha": .2}, 14: {"visible": False}}
    return keys


def push_board(pkg):
    """zm9_mc, the chain locker's push board: twenty cells of crates in four rows of five, the arrow
    buttons round them, each pushing its row or column one cell on. The brass rim's corners carry
    the goal: a star engraved beside the top left cell, anchors beside the top right and the bottom
    left cells, the fourth corner plain."""
    P = pkg.pics
    cs = BOARD["cell"]
    recess = (shadow_rect(-236, -206, 472, 412) +
              rect(-236, -206, 472, 412, "url(#tar)", 'rx="6" filter="url(#wood-relief-v)"') +
              rect(-212, -182, 424, 364, "url(#tar)", 'filter="url(#wood-relief)"') +
              "".join(rect(-212, -150 + 52 * i, 424, 3, "#000", 'opacity=".6"') for i in range(7)) +
              rect(-212, -182, 424, 364, "#000", 'opacity=".45"') + rect(-212, -182, 424, 70, "#000", 'opacity=".55"') +
              glow(0, 120, 200, 70, "url(#warm-light)", .25) +
              '<ellipse cx="0" cy="150" rx="180" ry="26" fill="#0b0806" opacity=".8"/>')
    picture(pkg, "chain-locker", (-244, -214, 488, 428), recess, "the chain locker's empty hold behind the board")
    face = [rect(-228, -198, 456, 396, "url(#brass)", 'rx="14" filter="url(#metal-relief)"'),
            # the tarred field takes the cells and the buttons; the rim's four corners stay brass
            path("M-150 -178 H150 V-124 H208 V124 H150 V178 H-150 V124 H-208 V-124 H-150 Z", "url(#tar)", 'filter="url(#wood-relief)"'),
            path("M-150 -178 H150 V-124 H208 V124 H150 V178 H-150 V124 H-208 V-124 H-150 Z", "none",
                 'stroke="#000" stroke-width="3" opacity=".6" stroke-linejoin="round"')]
    for k in range(1, 21):
        x, y = board_cell(k)
        face.append(rect(x - cs / 2 - 2, y - cs / 2 - 2, cs + 4, cs + 4, "#0a0705", 'rx="4"'))
    for _, (x, y), _ in board_buttons():
        face.append(f'<circle cx="{x}" cy="{y}" r="27" fill="#0a0705"/>')
    # the goal, engraved in the rim's corners
    engrave = 'filter="url(#carve)"'
    face.append(f'<g {engrave}>' + star_mark(-182, -154, 56, "#3a2206") + "</g>")
    face.append(f'<g {engrave}>' + palette.emblem("anchor", 182, -152, 50, "#3a2206") + "</g>")
    face.append(f'<g {engrave}>' + palette.emblem("anchor", -182, 156, 50, "#3a2206") + "</g>")
    picture(pkg, "push-board", (-232, -202, 464, 404), "".join(face), "the push board: cells, button wells, the star and two anchors in the rim")
    kinds = {1: None, 2: "anchor", 4: "star"}
    for fr in (1, 2, 3, 4):
        body = crate_body(cs, cs, brand=kinds.get(fr)) if fr != 3 else rect(-cs / 2, -cs / 2, cs, cs, "#000", 'opacity="0"')
        picture(pkg, f"cell-{fr}", cbox(cs + 6, cs + 8), body, ["a plain crate", "a crate branded with an anchor", "an empty cell",
                                                         "a crate branded with a star"][fr - 1])
    pkg.clips["cell"] = {"frames": 4, "stops": [1, 2, 3, 4], "input": False,
                         "children": [{"svg": f"{P}/cell-{{i}}.svg", "steps": {"count": 4}, "input": False}]}
    # The room never arms the board, so its copy shows the start layout in each cell's first frame.
    for start in (1, 2, 3, 4):
        order = [start, 2, 3, 4]
        pkg.clips[f"cellAt{start}"] = {"frames": 4, "stops": [1, 2, 3, 4], "input": False, "children": [
            pic(f"{P}/cell-{fr}.svg", frames=[i, i]) for i, fr in enumerate(order, 1)]}
    picture(pkg, "push-button", cbox(52, 52), '<circle r="24" cy="2" fill="#000" opacity=".5"/>'
            '<circle r="23" fill="url(#rust)" filter="url(#metal-relief)"/><circle r="17" fill="#e6dcc4"/>'
            '<path d="M-10 -7 H2 V-13 L13 0 L2 13 V7 H-10 Z" fill="#3a1d10"/>', "an arrow button, pointing right")
    pkg.clips["pushButton"] = {"svg": f"{P}/push-button.svg", "hit": [-24, -24, 48, 48], "passes": False}
    picture(pkg, "push-ring", cbox(62, 62), '<circle r="27" fill="none" stroke="#000" stroke-width="5" opacity=".45" cy="1.5"/>'
            '<circle r="27" fill="none" stroke="url(#brass)" stroke-width="4" filter="url(#metal-relief)"/>', "a brass ring")
    pkg.clips["pushRing"] = {"svg": f"{P}/push-ring.svg", "input": False}
    pkg.clips["lineRow"] = {"svg": pkg.area("line-row", 292, 8), "box": [-146, -4, 292, 8], "input": False}
    pkg.clips["lineCol"] = {"svg": pkg.area("line-col", 8, 232), "box": [-4, -116, 8, 232], "input": False}
    ch = [pic(f"{P}/push-board.svg", keys=slid((0, 0)))]
    for k in range(1, 21):
        ch.append({"name": f"p{k}", "is": "cell", "at": list(board_cell(k)), "keys": slid(board_cell(k))})
    for n, at, ang in board_buttons():
        ch.append({"name": f"btn{n}", "is": "pushButton", "at": list(at), "rotate": ang, "keys": slid(at)})
    for n, at, _ in board_buttons():
        ch.append({"name": f"st{n}", "is": "pushRing", "at": list(at), "keys": slid(at)})
    for r in range(1, 5):
        at = (0, -90 + 60 * (r - 1))
        ch.append({"name": f"hit{r}", "is": "lineRow", "at": list(at), "keys": slid(at)})
    for c in range(1, 6):
        at = (-120 + 60 * (c - 1), 0)
        ch.append({"name": f"v{c}", "is": "lineCol", "at": list(at), "keys": slid(at)})
    ch.append(item("oc", of(10), (0, 40), 1.6, [14, 14]))
    pkg.clips["zm9_mc"] = {"frames": 14, "stops": [1, 14], "svg": f"{P}/chain-locker.svg", "children": ch}
    room = dict(pkg.clips["zm9_mc"])
    room["children"] = [dict(c, **{"is": f"cellAt{BOARD_START[int(c['name'][1:]) - 1]}"})
                        if c.get("is") == "cell" else c for c in ch]
    pkg.clips["zm9_room"] = room


CHEST_BACK = (31, -24)   # how far the sea chest's top runs back, as it is seen


def sea_chest(pkg):
    """zm10_mc, the sea chest: faded blue, iron bound, rope handles; a tap and its lid swings up
    on its back hinges, and the Bomb lies inside."""
    P = pkg.pics
    bx, by = CHEST_BACK
    front = (rect(-160, -30, 320, 130, "url(#fadedblue)", 'rx="6" filter="url(#wood-relief)"') +
             "".join(rect(x, -30, 14, 130, "url(#iron)", 'filter="url(#metal-relief)"') for x in (-120, 106)) +
             rect(-160, 32, 320, 2, "#000", 'opacity=".35"'))
    body = ('<ellipse cx="10" cy="104" rx="184" ry="16" fill="url(#contact-shadow)" opacity=".8"/>' +
            box3d(-160, -30, 160, 100, 44, 1, "url(#fadedblue)", "wood-relief", side_fill="url(#fadedblue)", r=6) + front +
            # rope handles, each through two iron cleats
            "".join(rect(x, 4, 16, 10, "url(#iron)", 'rx="2" filter="url(#metal-relief)"') for x in (-150, -104, 88, 134)) +
            path("M-142 14 Q-120 52 -96 14 M96 14 Q120 52 142 14", "none",
                 'stroke="url(#tarred-hemp)" stroke-width="7" stroke-linecap="round"'))
    picture(pkg, "sea-chest", (-200, -70, 420, 195), body, "the sea chest, faded blue and iron bound")
    arc = "M-164 -62 Q0 -100 164 -62"
    lid = (path(f"{arc} L{164 + bx} {-62 + by} Q{bx} {-100 + by} {-164 + bx} {-62 + by} Z", "url(#fadedblue)", 'filter="url(#wood-relief)"') +
           path(f"{arc} L{164 + bx} {-62 + by} Q{bx} {-100 + by} {-164 + bx} {-62 + by} Z", "#fff", 'opacity=".08"') +
           path(f"M164 -28 L{164 + bx} {-28 + by} V{-62 + by} L164 -62 Z", "url(#fadedblue)") +
           path(f"M164 -28 L{164 + bx} {-28 + by} V{-62 + by} L164 -62 Z", "#000", 'opacity=".4"') +
           path(f"M-164 -28 V-62 Q0 -100 164 -62 V-28 Z", "url(#fadedblue)", 'filter="url(#wood-relief)"') +
           path(f"M-164 -28 V-62 Q0 -100 164 -62 V-28 Z", "none", 'stroke="#1a2530" stroke-width="3"') +
           "".join(path(f"M{x} -28 V-76 L{x + bx} {-76 + by}", "none", 'stroke="url(#iron)" stroke-width="13"') for x in (-113, 113)) +
           rect(-14, -40, 28, 34, "url(#iron)", 'rx="4" filter="url(#metal-relief)"') +
           '<circle cx="0" cy="-16" r="5" fill="#0a0806"/>')
    picture(pkg, "sea-chest-lid", (-168, -130, 370, 126), lid, "its lid with the hasp")
    # open: the dark inside, and the lid standing up on its hinges at the back, its inside towards us
    inside = (poly([(-150, -32), (152, -32), (152 + bx, -32 + by), (-150 + bx, -32 + by)], "#080605") +
              poly([(-150, -32), (152, -32), (140, -22), (-140, -22)], "#000", 'opacity=".5"') +
              path(f"M{-160 + bx} {-30 + by} L{-150 + bx} {-150 + by} Q{bx} {-172 + by} {150 + bx} {-150 + by} L{160 + bx} {-30 + by} Z",
                   "url(#fadedblue)", 'filter="url(#wood-relief)"') +
              path(f"M{-160 + bx} {-30 + by} L{-150 + bx} {-150 + by} Q{bx} {-172 + by} {150 + bx} {-150 + by} L{160 + bx} {-30 + by} Z",
                   "#0a0c0e", 'opacity=".5"') +
              path(f"M{-150 + bx} {-100 + by} H{150 + bx} M{-155 + bx} {-66 + by} H{155 + bx}", "none",
                   'stroke="#000" stroke-width="2" opacity=".5"'))
    picture(pkg, "sea-chest-open", (-170, -205, 370, 180), inside, "the chest open: its dark inside, the lid standing up behind")
    # the top of the front again, over the Bomb's foot, so that it lies in the chest
    picture(pkg, "sea-chest-lip", (-162, -32, 324, 36), f'<clipPath id="bh-lip">{rect(-162, -32, 324, 34, "#000")}</clipPath>'
            f'<g clip-path="url(#bh-lip)">{front}</g>', "the chest's front edge")
    pkg.clips["zm10_mc"] = {
        "frames": 12, "labels": {"a1": 2}, "stops": [1, 12], "svg": f"{P}/sea-chest.svg", "hit": [-180, -100, 360, 210],
        "children": [
            pic(f"{P}/sea-chest-open.svg", frames=[6, 12], keys={6: {"alpha": 0}, 12: {"alpha": 1}}),
            item("oc", of(11), (10, -66), .8, [12, 12]),
            pic(f"{P}/sea-chest-lip.svg", frames=[12, 12]),
            pic(f"{P}/sea-chest-lid.svg", frames=[1, 8], pivot=(bx, -62 + by),
                keys={2: {"scale": [1, 1]}, 8: {"scale": [1, .1], "alpha": 0}}),
        ]}


SOCKETS = {"n1": (-70, "shell"), "n2": (70, "star")}   # the panel's hollows: x, the Symbol it wants


def symbol_panel(pkg):
    """zm13_mc, the iron panel let into the rock: a shell-shaped hollow on the left and a
    star-shaped one on the right. With both Symbols seated it hinges down on the winch Lever."""
    P = pkg.pics
    niche = (rect(-146, -100, 292, 200, "url(#redstone)", 'rx="8" filter="url(#stone-relief)"') +
             rect(-146, -100, 292, 200, "#0b0504", 'rx="8" opacity=".72"') + rect(-146, -100, 292, 40, "#000", 'opacity=".6"') +
             rect(-150, -104, 300, 208, "none", 'rx="10" stroke="#2a120e" stroke-width="8"'))
    picture(pkg, "panel-niche", (-160, -114, 320, 228), niche, "the niche behind the panel")
    plate = (rect(-140, -94, 280, 188, "url(#iron)", 'rx="8" filter="url(#metal-relief)"') +
             rect(-140, -94, 280, 188, "url(#rust)", 'rx="8" opacity=".35"') +
             "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#iron)" filter="url(#metal-relief)"/>'
                     for x in (-124, 124) for y in (-78, 78)) +
             rect(-110, 86, 40, 12, "url(#iron)", 'filter="url(#metal-relief)"') + rect(70, 86, 40, 12, "url(#iron)", 'filter="url(#metal-relief)"'))
    picture(pkg, "panel-plate", (-144, -98, 288, 200), plate, "the iron panel")
    back = rect(-140, -94, 280, 188, "url(#iron)", 'rx="8"') + rect(-140, -94, 280, 188, "#000", 'opacity=".45" rx="8"')
    picture(pkg, "panel-back", (-144, -98, 288, 200), back, "the panel's back, hinged down")
    for kind, outline in (("shell", "outline-scallop"), ("star", "outline-compass-star")):
        shape = f'href="#{outline}" x="-51" y="-51" width="102" height="102"'
        picture(pkg, f"hollow-{kind}", cbox(110, 110), '<circle r="53" fill="#1a1210" opacity=".55"/>'
                f'<use {shape} fill="#000" filter="url(#hollow)"/>'
                f'<use {shape} fill="none" stroke="#9a7a58" stroke-width="1.6" opacity=".8"/>', f"the {kind}-shaped hollow")
        itm = of(14) if kind == "shell" else of(9)
        pkg.clips[f"socket_{kind}"] = {
            "frames": 5, "stops": [1, 5], "svg": f"{P}/hollow-{kind}.svg", "input": False, "children": [
                item(None, itm, (0, 0), .85, [2, 5], keys={2: {"scale": 1.15, "alpha": .4}, 5: {"scale": .85, "alpha": 1}})]}
    hit = pkg.area("panel-hit", 280, 150)
    ch = [pic(f"{P}/panel-plate.svg", frames=[1, 7], pivot=(0, 94), keys={2: {"scale": [1, 1]}, 7: {"scale": [1, .04]}}),
          pic(f"{P}/panel-back.svg", frames=[8, 12], pivot=(0, 94), keys={8: {"scale": [1, -.04]}, 12: {"scale": [1, -.3]}})]
    for name, (x, kind) in SOCKETS.items():
        ch.append({"name": name, "is": f"socket_{kind}", "at": [x, -4],
                   "keys": {2: {"at": [x, -4], "scale": [1, 1]}, 7: {"at": [x, 90], "scale": [1, .04]}, 8: {"visible": False}}})
    ch.append({"name": "hit", "svg": hit, "at": [-140, -78], "hit": [0, 0, 280, 150], "frames": [1, 1]})
    ch.append(item("oc", of(15), (0, -10), 1.0, [12, 12], rotate=-12))
    pkg.clips["zm13_mc"] = {"frames": 12, "stops": [1, 12], "svg": f"{P}/panel-niche.svg", "children": [ch[-1]] + ch[:-1]}


GATE = {"x0": -22, "x1": 202, "top": -22, "foot": 210, "rise": 200, "ring": (90, -6), "pulleys": ((-27, -239), (90, -239))}
WINCH = {"hub": (-92, 74), "drum": (-228, -104, 40, 108), "knob": (-168, 164), "bar_turn": 150}
BAR_SCALE = 1.7           # the winch bar's item picture at the winch
BAR_END = (28.3, -28.3)   # the middle of its square end, in the item's picture (about its centre)


def bar_at_socket(turn):
    """The transform that sets the winch bar's picture with its square end in the socket, turned
    by `turn` degrees (0: the bar as the item lies, rising to the right)."""
    hx, hy = WINCH["hub"]
    ex, ey = BAR_END
    return f"translate({hx} {hy}) rotate({turn}) translate({f(-ex * BAR_SCALE)} {f(-ey * BAR_SCALE)}) scale({BAR_SCALE})"


def chain_run(a, b, pitch=13):
    """A chain from a to b: links alternately seen flat and edge on."""
    (ax, ay), (bx, by) = a, b
    n = max(1, int(math.hypot(bx - ax, by - ay) / pitch))
    ang = math.degrees(math.atan2(by - ay, bx - ax))
    out = []
    for i in range(n + 1):
        x, y = ax + (bx - ax) * i / n, ay + (by - ay) * i / n
        if i % 2:
            out.append(f'<rect x="{f(x - 7)}" y="{f(y - 2.2)}" width="14" height="4.4" rx="2" fill="url(#iron)" '
                       f'transform="rotate({f(ang)} {f(x)} {f(y)})"/>')
        else:
            out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="8" ry="5" fill="none" stroke="url(#rust)" stroke-width="3" '
                       f'transform="rotate({f(ang)} {f(x)} {f(y)})"/>')
    return "".join(out)


def winch_gate(pkg):
    """zm16_mc, the winch and the iron sluice gate in the rock: an empty square socket on the
    winch with a bar's outline painted round it; the gate's ring with nothing on it; a brass brake
    knob with a turning arrow. Bar, chain and knob wind the gate up on the dark way into the cave."""
    P = pkg.pics
    G, W = GATE, WINCH
    x0, x1, top, foot = G["x0"], G["x1"], G["top"], G["foot"]
    hx, hy = W["hub"]
    dx0, dx1, dy0, dy1 = W["drum"]
    way = ('<radialGradient id="bh-tallow" cx=".55" cy=".7" r=".6"><stop offset="0" stop-color="#c8772e" stop-opacity=".75"/>'
           '<stop offset=".5" stop-color="#5a2a14" stop-opacity=".5"/><stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>' +
           rect(x0, top, x1 - x0, foot - top, "#0a0403") +
           poly([(x0, top), (x1, top), (x1 - 60, top + 70), (x0 + 60, top + 70)], "#2a120c") +
           poly([(x0, foot), (x1, foot), (x1 - 60, foot - 60), (x0 + 60, foot - 60)], "#1e0c07") +
           rect(x0 + 60, top + 70, x1 - x0 - 120, foot - top - 130, "url(#bh-tallow)"))
    base = [# the dark way behind the gate, the rock's lip round it
            way, rect(x0 - 4, top - 4, x1 - x0 + 8, foot - top + 4, "none", 'stroke="#1a0806" stroke-width="10"'),
            # guide rails and the head beam with its two sheaves
            rect(x0 - 16, -252, 16, foot + 252, "url(#iron)", 'filter="url(#metal-relief)"'),
            rect(x1, -252, 16, foot + 252, "url(#iron)", 'filter="url(#metal-relief)"'),
            rect(x0 - 34, -262, x1 - x0 + 68, 20, "url(#tar)", 'filter="url(#wood-relief)"')]
    for px, py in G["pulleys"]:
        base.append(f'<circle cx="{px}" cy="{py}" r="13" fill="url(#iron)" filter="url(#metal-relief)"/><circle cx="{px}" cy="{py}" r="4" fill="#111"/>')
    # the winch: two cheeks on a sill, the drum between them, its square socket on the near cheek
    base += [f'<ellipse cx="-160" cy="{foot}" rx="110" ry="12" fill="url(#contact-shadow)"/>',
             rect(-258, foot - 26, 200, 26, "url(#tar)", 'filter="url(#wood-relief)"'),
             poly([(-246, foot - 26), (-226, 40), (-212, 40), (-200, foot - 26)], "url(#tar)", 'filter="url(#wood-relief-v)"'),
             rect(dx0, dy0, dx1 - dx0, dy1 - dy0, "url(#oak)", 'rx="8" filter="url(#wood-relief)"'),
             "".join(rect(dx0 + 4, dy0 + 10 + 12 * i, dx1 - dx0 - 8, 3, "#000", 'opacity=".35"') for i in range(6)),
             poly([(-124, foot - 26), (-104, 34), (-80, 34), (-60, foot - 26)], "url(#tar)", 'filter="url(#wood-relief-v)"'),
             f'<circle cx="{hx}" cy="{hy}" r="24" fill="url(#iron)" filter="url(#metal-relief)"/>',
             rect(hx - 9, hy - 9, 18, 18, "#050403"),
             # the bar's shape painted solid round the socket, knob and all: a crank arm goes here
             # (a dotted line alone read as a missing rope)
             f'<g transform="{bar_at_socket(W["bar_turn"])}">'
             '<use href="#outline-winch-bar" x="-60" y="-60" width="120" height="120" fill="#ece4d0" fill-opacity=".3" '
             'stroke="#ece4d0" stroke-width="2.2" opacity=".9"/></g>',
             rect(hx - 9, hy - 9, 18, 18, "#050403")]
    kx, ky = W["knob"]
    base.append(f'<circle cx="{kx}" cy="{ky}" r="30" fill="#0a0705" opacity=".7"/>')
    picture(pkg, "winch-gate", (-270, -275, 500, 500), "".join(base), "the winch and the frame of the sluice gate in the rock")
    plate = [rect(x0, top, x1 - x0, foot - top, "url(#iron)", 'filter="url(#metal-relief)"'),
             rect(x0, top, x1 - x0, foot - top, "url(#rust)", 'opacity=".3" filter="url(#rust-relief)"')]
    # stiffeners across and up the plate, riveted, and rust running down from each
    for i in range(1, 4):
        y = top + (foot - top) * i / 4
        plate.append(rect(x0, y - 6, x1 - x0, 12, "url(#iron)", 'filter="url(#metal-relief)"'))
        plate += [f'<circle cx="{f(x)}" cy="{f(y)}" r="3" fill="#2a2420"/>' for x in range(x0 + 14, x1, 28)]
    for x in (x0 + 74, x1 - 74):
        plate.append(rect(x - 5, top, 10, foot - top, "url(#iron)", 'filter="url(#metal-relief)"'))
    rng = random.Random(16)
    for _ in range(9):
        x, y = rng.uniform(x0 + 8, x1 - 8), rng.uniform(top + 10, foot - 40)
        plate.append(path(f"M{f(x)} {f(y)} q{f(rng.uniform(-3, 3))} 20 {f(rng.uniform(-2, 2))} {f(rng.uniform(30, 60))}", "none",
                          'stroke="#6d3418" stroke-width="3" opacity=".55" stroke-linecap="round"'))
    plate.append(rect(x0, foot - 30, x1 - x0, 30, "#0a1210", 'opacity=".35"'))   # wet from the sea behind it
    rx, ry = G["ring"]
    plate.append(rect(rx - 14, ry - 4, 28, 22, "url(#iron)", 'filter="url(#metal-relief)"'))
    plate.append(f'<circle cx="{rx}" cy="{ry - 14}" r="13" fill="none" stroke="url(#iron)" stroke-width="6"/>')
    picture(pkg, "sluice-gate", (x0 - 4, top - 34, x1 - x0 + 8, foot - top + 38), "".join(plate), "the iron sluice gate, its empty ring")
    # the winch bar fitted in the socket, its foot at the socket
    p1, p2 = G["pulleys"]
    picture(pkg, "gate-chain", (-270, -275, 500, 360), chain_run((dx0 + 60, dy0 + 4), (p1[0] - 10, p1[1] - 6)) +
            chain_run((p1[0], p1[1] - 13), (p2[0], p2[1] - 13)), "the chain from the drum over the sheaves")
    picture(pkg, "gate-chain-drop", (p2[0] + 2, p2[1] - 6, 22, ry - 26 - p2[1] + 14), chain_run((p2[0] + 13, p2[1]), (p2[0] + 13, ry - 26)),
            "the chain down to the gate")
    picture(pkg, "winch-brake-knob", cbox(64, 64),
            '<circle r="26" fill="url(#brass-round)" filter="url(#metal-relief)"/><circle r="9" fill="url(#brass)"/>'
            '<path d="M-16 -8 A18 18 0 1 1 -8 16" fill="none" stroke="#4a2e08" stroke-width="3"/>'
            '<path d="M-8 16 l-2 -10 l-8 6 Z" fill="#4a2e08"/>', "the brake knob, a turning arrow engraved on it")
    way_hit = pkg.area("way-hit", x1 - x0, G["rise"])
    rise = G["rise"]
    turn = W["bar_turn"]
    bar = {2: {"at": [hx + 120, hy + 110], "rotate": turn + 40, "alpha": .3}, 13: {"at": [hx, hy], "rotate": turn, "alpha": 1},
           16: {"rotate": turn}, 28: {"rotate": turn + 720}}
    ex, ey = BAR_END
    # the bar turns about its square end, in the socket
    fitted = {"children": [item(None, of(15), (-ex * BAR_SCALE, -ey * BAR_SCALE), BAR_SCALE)], "input": False,
              "at": [hx, hy], "rotate": turn, "frames": [2, 28], "keys": bar}
    pkg.clips["zm16_mc"] = {
        "frames": 28, "labels": {"a1": 16}, "stops": [1, 14, 15, 28], "svg": f"{P}/winch-gate.svg", "children": [
            {"name": "door_bg", "svg": way_hit, "at": [x0, foot - rise], "hit": [0, 0, x1 - x0, rise], "frames": [28, 28]},
            pic(f"{P}/sluice-gate.svg", keys={16: {"at": [0, 0]}, 28: {"at": [0, -rise]}}),
            pic(f"{P}/gate-chain.svg", frames=[15, 28]),
            pic(f"{P}/gate-chain-drop.svg", frames=[15, 28], pivot=(p2[0], p2[1]), keys={16: {"scale": 1}, 28: {"scale": [1, .1]}}),
            item(None, of(16), (rx + 4, ry - 4), .8, [15, 28], keys={16: {"at": [rx + 4, ry - 4]}, 28: {"at": [rx + 4, ry - 4 - rise]}}),
            fitted,
            pic(f"{P}/winch-brake-knob.svg", at=(kx, ky), keys={16: {"rotate": 0}, 20: {"rotate": 180}}),
            {"name": "hit", "svg": pkg.area("socket-hit", 64, 64), "at": [hx - 32, hy - 32], "hit": [0, 0, 64, 64], "frames": [1, 1]},
            {"name": "ch_hit", "svg": pkg.area("ring-hit", 60, 60), "at": [rx - 30, ry - 44], "hit": [0, 0, 60, 60], "frames": [14, 14]},
            {"name": "knob_hit", "svg": pkg.area("knob-hit", 60, 60), "at": [kx - 30, ky - 30], "hit": [0, 0, 60, 60], "frames": [15, 15]},
        ]}


PICKUPS = {  # clip: (item kind, where it sits in its close-up, scale, turn)
    "rope_mc": (1, (0, 14), 1.5, 0),
    "hook_mc": (2, (0, -4), 1.15, -12),
    "zm5_mc": (5, (0, -14), 1.5, -58),
    "zm6_mc": (6, (0, 14), 1.25, 180),
    "zm11_mc": (12, (0, -8), .95, 0),
    "zm12_mc": (14, (0, 0), .95, 14),
    "zm14_mc": (16, (-4, -34), 1.25, -28),
}
LYING = {"hook_mc": (4, 44, 80, 12), "zm5_mc": (4, 36, 90, 10), "zm11_mc": (3, 30, 56, 9)}  # shadows of what lies on something


def pickups(pkg):
    """The room's loose things, each its item on its peg, nail, bench or shelf (those are the
    backdrop's), one piece to the pointer."""
    for name, (kind, at, sc, turn) in PICKUPS.items():
        ch = []
        if name in LYING:
            x, y, rx, ry = LYING[name]
            picture(pkg, f"shadow-{name}", (x - rx - 4, y - ry - 4, 2 * rx + 8, 2 * ry + 8), shadow(x, y, rx, ry, .8), "the shadow of what lies here")
            ch.append(pic(f"{pkg.pics}/shadow-{name}.svg"))
        ch.append(item(None, of(kind), at, sc, rotate=turn or None))
        if name == "zm6_mc":
            ch.append(pic(room_part(pkg, "snips-nail", THINGS[name], snips_nail(), (THINGS[name][0][0] - 7, THINGS[name][0][1] - 11, 9, 9),
                                    "the nail, through the snips' loop")))
        if name == "zm14_mc":
            ch.append(pic(room_part(pkg, "crate-front", THINGS[name], crate_front(), (554, 420, 118, 56),
                                    "the crate's front, over the anchor's foot")))
        w, h = THINGS[name][2]
        pkg.clips[name] = {"passes": False, "hit": [-w / 2, -h / 2, w, h], "children": ch}


def room_part(pkg, name, thing, body, box, note):
    """A piece of the backdrop (drawn in room units, within box) redrawn into a thing's clip,
    which stands at room point P and scale s: what lies in front of the thing in the room."""
    (px, py), s, _ = thing
    x, y, w, h = box
    return picture(pkg, name, ((x - px) / s, (y - py) / s, w / s, h / s),
                   f'<g transform="scale({f(1 / s)}) translate({-px} {-py})">{body}</g>', note)


def tank_geometry():
    """The tank's water in the coordinates of its close-up clip (room points about TANK_AT)."""
    (px, py), s = TANK_AT
    u0, u1, y0, y1 = TANK
    R = ROOM

    def local(p):
        return ((p[0] - px) / s, (p[1] - py) / s)
    water = [local(R.floor_pt(u0, y0 + 9)), local(R.floor_pt(u1, y0 + 9)), local(R.floor_pt(u1, y1)), local(R.floor_pt(u0, y1))]
    return water


def tank_clip(pkg):
    """box_water, the flooded tank: dark water with the crate glinting at the bottom; the grapnel
    goes down on its rope, hooks the crate and hauls it up onto the far rim."""
    P = pkg.pics
    water = tank_geometry()
    xs, ys = [p[0] for p in water], [p[1] for p in water]
    box = (min(xs) - 4, min(ys) - 4, max(xs) - min(xs) + 8, max(ys) - min(ys) + 8)
    far = water[0][1]
    picture(pkg, "tank-water", box, poly(water, "url(#water-deep)", 'filter="url(#water-surface)"') + poly(water, "#020607", 'opacity=".35"'),
            "the tank's dark water, seen close")
    under = ('<g opacity=".55">' + crate_body(90, 60, "#5f6a5a") + "</g>" +
             path("M-30 -20 l20 -6 M14 -18 l16 -4", "none", 'stroke="#e8f4f0" stroke-width="2" opacity=".8"'))
    picture(pkg, "crate-under", cbox(100, 72), under, "the crate glinting at the bottom of the tank")
    veil = poly(water, "#0b2a30", 'opacity=".5"')
    picture(pkg, "tank-veil", box, veil, "the water over what lies in it")
    rope = ('<rect x="-4.5" y="-300" width="9" height="302" fill="#140c05"/><rect x="-3.5" y="-300" width="7" height="302" fill="url(#tarred-hemp)"/>'
            '<rect x="-3.5" y="-300" width="7" height="302" fill="url(#rope-lay)"/>'
            '<use href="#grapnel" x="-33" y="-8" width="66" height="66"/>')
    picture(pkg, "tank-rope", (-36, -305, 72, 365), rope, "the grapnel on its rope, lowered into the tank")
    cx, cy = 40, 24
    pkg.clips["box_water"] = {
        "frames": 20, "stops": [1, 20], "svg": f"{P}/tank-water.svg", "hit": [round(v, 1) for v in box],
        "children": [
            pic(f"{P}/crate-under.svg", at=(cx, cy), frames=[1, 19], keys={10: {"at": [cx, cy]}, 17: {"at": [cx, far + 16], "alpha": 1}}),
            pic(f"{P}/tank-rope.svg", at=(cx, -200), frames=[2, 19], keys={2: {"at": [cx, far - 180], "alpha": .3},
                                                                      8: {"at": [cx, cy - 4], "alpha": 1}, 10: {"at": [cx, cy - 4]},
                                                                      17: {"at": [cx, far + 12]}}),
            pic(f"{P}/tank-veil.svg", frames=[1, 19]),
            item("oc", of(4), (cx + 30, far - 30), 1.0, [20, 20]),
            item("ve_mc", of(26), (cx - 130, far - 16), 1.0, [20, 20], rotate=-10),
        ]}


# ---------------------------------------------------------------- the room and its close-ups

LINKS = {"rope_mc": "zoom1", "hook_mc": "zoom2", "zm5_mc": "zoom5", "zm6_mc": "zoom6", "zm7_mc": "zoom7", "puzz8": "zoom8",
         "zm9_mc": "zoom9", "zm10_mc": "zoom10", "zm11_mc": "zoom11", "zm12_mc": "zoom12", "zm13_mc": "zoom13",
         "zm14_mc": "zoom14", "zm16_mc": "zoom16"}
DOOR_OUT = (4, 150, 96, 280)
# How each close-up frames its thing: its size there (against its close-up size) and where on the
# stage it stands. Chosen so that the neighbours, which a close-up does not show, stay out of the
# picture or all but out of it.
FRAMING = {"rope_mc": (1.4, (230, 250)), "hook_mc": (2.0, (350, 190)), "zm5_mc": (1.4, (500, 200)),
           "zm6_mc": (2.0, (170, 250)), "zm7_mc": (1.1, (500, 250)), "puzz8": (1.3, (440, 250)),
           "zm9_mc": (.95, (354, 250)), "zm10_mc": (1.1, (354, 250)), "zm11_mc": (1.2, (354, 290)),
           "zm12_mc": (1.2, (354, 250)), "zm13_mc": (1.1, (354, 250)), "zm14_mc": (1.1, (354, 250)),
           "zm16_mc": (.85, (354, 250))}   # the link over the door to the shore


def around(P, s, size, label):
    """A link over a thing standing at room point P, room scale s, centred on it and at least 44 x 44."""
    w, h = max(size[0] * s, 44), max(size[1] * s, 44)
    return link(label, (P[0] - w / 2, P[1] - h / 2, w, h))


def draw(pkg):
    pkg.backdrop("main3", with_fills(backdrop()), "the boathouse inside: tarred planks and the red rock, the slipway, the flooded tank, "
                "the winch and the sluice gate; the lantern warm, the loft window cool")
    pickups(pkg)
    tank_clip(pkg)
    window(pkg)
    locker(pkg)
    push_board(pkg)
    sea_chest(pkg)
    symbol_panel(pkg)
    winch_gate(pkg)
    room(pkg)
    closeups(pkg)


def room(pkg):
    """main3: the backdrop, each thing's copy (no taps: the links to the close-ups lie over them),
    and the way out."""
    things = [{"is": "bg_main3"}]
    for name, (P, s, _) in THINGS.items():
        src = "zm9_room" if name == "zm9_mc" else name
        copy = dict(pkg.clips[src], passes=False, input=False)
        pkg.clips[name + "_r"] = copy
        things.append({"name": name, "is": name + "_r", "at": list(P), "scale": s})
    things += [around(P, s, size, LINKS[n]) for n, (P, s, size) in THINGS.items()]
    things.append(around(*TANK_AT, (440, 150), "zoom3"))
    things.append(link("bmain1", DOOR_OUT))
    pkg.scenes["main3"] = {"things": things}


def closeups(pkg):
    for name, (P, s, _) in THINGS.items():
        size, at = FRAMING[name]
        m = size / s
        about = ((P[0] - (at[0] - Q0[0]) / m, P[1] - (at[1] - Q0[1]) / m), 1 / m)
        pkg.closeup(LINKS[name], "main3", [(name, name, P, s)], about=about, mmax=m + .01)
    pkg.closeup("zoom3", "main3", [("box_water", "box_water", *TANK_AT)])
