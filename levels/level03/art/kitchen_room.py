"""The farm kitchen's backdrop (main3): clay-pink daub walls smoked at the top, dark oak beams, a
red quarry-tile floor; the hearth in the middle of the back wall with its fire, the pantry door
and the press's corner at its left, the front door at its right; the dresser before the right
wall with the harvest slate beside it; the table in the right foreground. The hearth is the warm
light, the window over the press and the open back door the cool one. The things that the player
works with are clips standing where kitchen_layout puts them; the backdrop draws only what they
stand on or hang from.
"""
import random

from drawing.fills import Gradients
from drawing.perspective import Room, f, floor_slabs, glow, path, poly, rect, tone_marks, vignette
from drawing.primitives import tally

import kitchen_layout as L

R = Room(L.VP, L.BACK_X[0], L.BACK_X[1], L.FLOOR_Y)
CEIL_Y = 52               # where the back wall meets the ceiling
BREAST = (238, 412)       # the chimney breast's front face
FIRE = (272, 378, 248)    # the fire opening: from x, to x, the foot of its oak lintel
MANTEL_Y = 236            # the mantel shelf's top
PANTRY = (176, 234, 168)  # the pantry door: from x, to x, its head
WINDOW = (102, 160, 70, 132)
DRESSER = {"x0": 548, "x1": 722, "top": 288, "foot": 420, "rack": (620, 712, 104), "shelves": (150, 209)}
TABLE = {"back": 402, "front": 444, "x0": 420, "x1": 730, "apron": 488}
DRAWER_HOLE = (553, 452, 627, 482)

GRADIENTS = Gradients({
    "kt-daub": ("#e2b4a0", "#c98f7a", "#9a6454"),
    "kt-daub-side": ("#c8907c", "#a86e5c", "#74463a"),
    "kt-quarry": ("#c0573a", "#9c3e28", "#6a2616"),
    "kt-oak": ("#6e4426", "#4a2b16", "#2a170a"),
    "kt-scrubbed": ("#e2c79c", "#c8a878", "#98784e"),
    "kt-chalkboard": ("#40463e", "#30352f", "#202420"),
    "kt-painted": ("#f4e2ba", "#e0c494", "#b0905e"),
    "kt-garden": ("#8fbf5a", "#5e9440", "#3a6a2a"),
    "kt-noon": ("#4f86d8", "#86b4ec", "#d8e8f4"),
})
SMOKE = ('<linearGradient id="kt-smoke" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1a0c06" stop-opacity=".85"/>'
         '<stop offset=".55" stop-color="#1a0c06" stop-opacity=".25"/><stop offset="1" stop-color="#1a0c06" stop-opacity="0"/>'
         '</linearGradient>')


def with_fills(body):
    """A body with the kitchen's own fills in front of it, and the smoke that darkens its walls' tops."""
    return "<defs>" + "".join(GRADIENTS.gradient(n) for n in GRADIENTS) + SMOKE + "</defs>" + body


# ---------------------------------------------------------------- walls, ceiling, floor

def side_wall(left):
    xb = R.x0 if left else R.x1
    edge = -20 if left else 820
    top = -60
    p = [(xb, CEIL_Y), (edge, R.side(xb, edge, CEIL_Y)), (edge, R.side(xb, edge, R.yf)), (xb, R.yf)]
    return (poly(p, "url(#kt-daub-side)", 'filter="url(#plaster-relief)"')
            + poly([(xb, top), (edge, R.side(xb, edge, top)), (edge, R.side(xb, edge, CEIL_Y + 60)), (xb, CEIL_Y + 60)],
                   "url(#kt-smoke)", 'opacity=".8"'))


def back_wall():
    x0, x1 = R.x0, R.x1
    return (rect(x0, CEIL_Y, x1 - x0, R.yf - CEIL_Y, "url(#kt-daub)", 'filter="url(#plaster-relief)"')
            + rect(x0, CEIL_Y, x1 - x0, 90, "url(#kt-smoke)", 'opacity=".7"')
            # a dado of darker limewash along the foot, scuffed by boots and brooms
            + rect(x0, R.yf - 34, x1 - x0, 34, "#6a3a2c", 'opacity=".35"')
            + path(f"M{x0} {R.yf - 34} H{x1}", "none", 'stroke="#3a1c12" stroke-width="1.5" opacity=".5"'))


def ceiling(rng):
    """The ceiling: boards seen from below, dark oak joists running towards the viewer from the
    beam along the back wall, hung with herbs and strings of onions."""
    vx, vy = R.vp
    out = [rect(-20, -20, 840, CEIL_Y + 22, "#1e120a")]
    for k in range(0, 9):
        y = CEIL_Y - 4 - k * 9
        out.append(path(f"M-20 {f(y)} H820", "none", 'stroke="#0c0604" stroke-width="1.2" opacity=".6"'))
    for u in range(R.x0 - 60, R.x1 + 140, 78):
        a, b = (u - 7, CEIL_Y - 8), (u + 7, CEIL_Y - 8)
        k = 3.4
        c = (vx + (b[0] - vx) * k + 12, vy + (b[1] - vy) * k)
        d = (vx + (a[0] - vx) * k - 12, vy + (a[1] - vy) * k)
        out.append(poly([a, b, c, d], "url(#kt-oak)", 'filter="url(#wood-relief-v)"'))
        out.append(poly([a, (a[0] + 4, a[1]), (d[0] + 10, d[1]), d], "#000", 'opacity=".4"'))
    out.append(rect(-20, CEIL_Y - 14, 840, 18, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(-20, CEIL_Y + 4, 840, 5, "#000", 'opacity=".45"'))
    return "".join(out)


HERBS = ((252, 5, "sage"), (462, 4, "thyme"), (596, 6, "lavender"))   # each bunch: its x on the beam, sprigs, kind
HERB_TONES = {"sage": ("#7a8a5a", "#5e6e44", "#98a478"), "thyme": ("#5e6a34", "#48542a", "#7e8a4a"),
              "lavender": ("#6a7a4e", "#526040", "#8a9468")}


# what a thing hung on the wall casts on it: its silhouette, dark and soft
CAST_SHADOW = ('<filter id="kt-castshadow" x="-.3" y="-.3" width="1.6" height="1.6"><feFlood flood-color="#1a0a04"/>'
               '<feComposite in2="SourceAlpha" operator="in"/><feGaussianBlur stdDeviation="1.6"/></filter>')


def herb_bunch(x, n, kind, seed):
    """A bunch of herbs hung upside down to dry: its stems gathered and tied with string under the
    beam, the sprigs fanning out below, their leaves curled and dulled; the sprigs at the back
    darker than those in front, and the bunch's shadow on the wall behind it."""
    rng = random.Random(seed)
    leaf, back, light = HERB_TONES[kind]
    y = CEIL_Y + 2
    tie = y + 22
    sprigs = []
    for i in range(n * 2):
        a = (i / (n * 2 - 1) - .5) * 2            # -1 (left) .. 1 (right)
        length = rng.uniform(26, 36) * (1 - .18 * abs(a))
        sprigs.append((a * 13 + rng.uniform(-2, 2), length, i % 2))

    def sprig(dx, length, dark):
        # a stem bending out from the tie, and its leaves in pairs along it, drooping
        ex, ey = x + dx * 1.05, tie + length
        mx, my = x + dx * .35, tie + length * .45
        stem = "#6a5a30" if not dark else "#3a3218"
        out = [f'<path d="M{f(x + dx * .08)} {tie + 3} Q{f(mx)} {f(my)} {f(ex)} {f(ey)}" fill="none" stroke="{stem}" '
               'stroke-width="1.1" stroke-linecap="round"/>']
        for k in range(3, 8):
            t = k / 7.6
            px = (1 - t) ** 2 * (x + dx * .08) + 2 * (1 - t) * t * mx + t * t * ex
            py = (1 - t) ** 2 * (tie + 3) + 2 * (1 - t) * t * my + t * t * ey
            s = 1.8 + t * 1.4 if kind != "thyme" else 1.2 + t * .7
            c = back if dark else rng.choice((leaf, leaf, light))
            for side in (-1, 1):
                rot = side * rng.uniform(30, 60) + dx * 2
                lx, ly = px + side * s * .6, py + s * .3
                out.append(f'<g transform="rotate({f(rot)} {f(px)} {f(py)})"><ellipse cx="{f(lx)}" cy="{f(ly)}" rx="{f(s * .4)}" '
                           f'ry="{f(s)}" fill="{c}" stroke="#2a2a12" stroke-width=".3" stroke-opacity=".8"/>'
                           f'<path d="M{f(lx)} {f(ly - s * .8)} V{f(ly + s * .8)}" stroke="#2a2a12" stroke-width=".22" opacity=".6"/></g>')
        if kind == "lavender":
            # the flower spikes at the sprig's tip, faded to a greyish mauve
            out.append(f'<path d="M{f(ex)} {f(ey - 6)} L{f(ex + dx * .04)} {f(ey + 3)}" stroke="{"#6a5a80" if dark else "#9a86b0"}" '
                       'stroke-width="2.6" stroke-linecap="round"/>')
        return "".join(out)
    # every other sprig behind, darker and shorter; the rest in front
    body = [sprig(dx, length * .92, True) for dx, length, front in sprigs if not front]
    body += [sprig(dx * .85, length, False) for dx, length, front in sprigs if front]
    bunch = "".join(body)
    return (f'<g opacity=".45" filter="url(#kt-castshadow)" transform="translate(5 4)">{bunch}</g>'
            + f'<path d="M{x} {y} V{tie + 4}" fill="none" stroke="#8a6a3a" stroke-width="1"/>'
            + bunch
            # the stems' cut ends above the tie, and the string wound round them
            + f'<path d="M{x - 3} {tie - 3} L{x - 2} {tie + 5} M{x} {tie - 4} V{tie + 5} M{x + 3} {tie - 3} L{x + 2} {tie + 5}" '
            'stroke="#6a5a30" stroke-width="1.4" stroke-linecap="round"/>'
            + "".join(f'<path d="M{x - 3.6} {f(tie + k * 1.6)} q3.6 1.4 7.2 0" fill="none" stroke="#c8a878" stroke-width="1.1"/>'
                      for k in range(3)))


def hanging_herbs():
    """Bunches of drying herbs and a string of onions from the beam: life over the room."""
    out = [f"<defs>{CAST_SHADOW}</defs>"] + [herb_bunch(x, n, kind, 7 + i) for i, (x, n, kind) in enumerate(HERBS)]
    # a string of onions on the breast's right, golden skins
    x, y = 520, CEIL_Y + 2
    out.append(path(f"M{x} {y} V{y + 70}", "none", 'stroke="#8a6a3a" stroke-width="2"'))
    for i in range(6):
        oy = y + 18 + i * 10
        ox = x + (5 if i % 2 else -5)
        out.append(f'<ellipse cx="{ox}" cy="{oy}" rx="6" ry="5.5" fill="#c88a38"/>'
                   f'<ellipse cx="{ox - 1.5}" cy="{oy - 1.5}" rx="2.5" ry="2" fill="#f0c878" opacity=".7"/>')
    return "".join(out)


FLOOR_POLY = [(R.x0, R.yf), (R.x1, R.yf), (820, R.side(R.x1, 820, R.yf)), (820, 520), (-20, 520), (-20, R.side(R.x0, -20, R.yf))]
FLOOR_DEPTH = ('<linearGradient id="kt-floordepth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".5"/>'
               '<stop offset=".45" stop-color="#000" stop-opacity=".06"/><stop offset="1" stop-color="#000" stop-opacity=".35"/>'
               '</linearGradient>')
# the stretch of floor that zoom21 shows round the barrel (x, y, w, h), drawn again at its scale
BARREL_FLOOR = (-4, 356, 224, 146)


def quarry(tiles, rng):
    """Quarry tiles in relief, some darkened by use and a few worn paler."""
    return ('<g filter="url(#stone-relief)">' + "".join(poly(t, "url(#kt-quarry)") for t in tiles) + "</g>"
            + tone_marks(rng, tiles, .25, .15, dmin=.1, dmax=.2, lmin=.06, lmax=.1, colours=("#2a0a04", "#f0a070")))


def barrel_floor():
    """The floor round the barrel as zoom21 shows it: the same quarry tiles as the backdrop's,
    but laid at the size they are beside the barrel (three or four to its width), so that the
    close-up shows tiles rather than the room's few tiles magnified, with the light the
    backdrop throws on them and the rug at its right."""
    rng = random.Random(2103)
    x, y, w, h = BARREL_FLOOR
    cid = "kt-barrelfloorclip"
    tiles = [t for t in floor_slabs(R, rng, .95, 36, x - 20, x + w + 20) if max(q[1] for q in t) > y - 10]
    return (f'<clipPath id="{cid}">{poly(FLOOR_POLY, "#000")}</clipPath><g clip-path="url(#{cid})">'
            # the joints' mortar, paler than the room's: at this size it shows as mortar, not as gaps
            + rect(x, y, w, h, "#4a2416") + quarry(tiles, rng)
            + FLOOR_DEPTH + rect(-20, R.yf, 840, 180, "url(#kt-floordepth)")
            + glow((FIRE[0] + FIRE[1]) / 2, R.yf + 40, 260, 90, op=.6)
            # the room's vignette, lighter: the close-up looks at this corner, not past it
            + "</g>" + rag_rug() + glow(60, 440, 150, 44, "url(#cool-light)", .9) + vignette(op=.4))


def floor(rng):
    """Red quarry tiles, square, in perspective, worn paler along the ways the feet go."""
    cid = "kt-floorclip"
    out = [f'<clipPath id="{cid}">{poly(FLOOR_POLY, "#000")}</clipPath>', f'<g clip-path="url(#{cid})">', rect(-20, R.yf, 840, 200, "#2a0e06")]
    out.append(quarry(floor_slabs(R, rng, .88, 15), rng))
    out.append(FLOOR_DEPTH + rect(-20, R.yf, 840, 180, "url(#kt-floordepth)"))
    out.append(path(f"M-300 {R.yf} H1100", "none", 'stroke="#000" stroke-width="6" opacity=".45" filter="url(#soft)"'))
    out.append("</g>")
    return "".join(out)


# ---------------------------------------------------------------- openings

def back_door():
    """The open back door in the left wall, near the viewer: the garden at noon beyond, its
    jambs of oak, the blue light falling in across the tiles."""
    xb = R.x0
    xa, xz = -6, 46
    top, sill = 122, R.yf
    hole = [(xa, R.side(xb, xa, top)), (xz, R.side(xb, xz, top)), (xz, R.side(xb, xz, sill)), (xa, R.side(xb, xa, sill))]
    ys = [p[1] for p in hole]
    out = ['<clipPath id="kt-backdoor">' + poly(hole, "#000") + "</clipPath>", '<g clip-path="url(#kt-backdoor)">',
           rect(-10, min(ys) - 5, 70, max(ys) - min(ys) + 10, "url(#kt-noon)"),
           # the garden wall, the beds and the path beyond, and a glimpse of the pergola's green
           rect(-10, 250, 70, 50, "#c98a62"), rect(-10, 250, 70, 4, "#e8b08a"),
           '<g filter="url(#foliage)">' + "".join(f'<ellipse cx="{x}" cy="{y}" rx="18" ry="14" fill="url(#leaf)"/>'
                                                 for x, y in ((4, 240), (30, 232), (50, 246))) + "</g>",
           rect(-10, 300, 70, 200, "url(#kt-garden)"), poly([(10, 300), (30, 300), (60, 470), (-10, 470)], "#e0c688"),
           rect(-10, min(ys) - 5, 70, max(ys) - min(ys) + 10, "#fffbe8", 'opacity=".18"'),
           "</g>"]
    # the jamb on the room's side, the threshold
    jamb = [(xz, R.side(xb, xz, top - 8)), (xz + 9, R.side(xb, xz + 9, top - 8)), (xz + 9, R.side(xb, xz + 9, sill)),
            (xz, R.side(xb, xz, sill))]
    lintel = [(xa, R.side(xb, xa, top - 12)), (xz + 9, R.side(xb, xz + 9, top - 12)), (xz + 9, R.side(xb, xz + 9, top)),
              (xa, R.side(xb, xa, top))]
    out += [poly(jamb, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'), poly(lintel, "url(#kt-oak)", 'filter="url(#wood-relief)"'),
            poly([hole[3], hole[2], (xz + 8, R.side(xb, xz + 8, sill) + 3), (xa, R.side(xb, xa, sill) + 8)], "#3a2416")]
    # noon falling in across the floor
    out.append('<g filter="url(#soft)">' + poly([hole[2], hole[3], (10, 520), (230, 520), (120, 380)], "#d8ecff", 'opacity=".16"') + "</g>")
    return "".join(out)


def corner_posts():
    """The farmhouse's oak frame showing in the daub: a post in each back corner and the wall plate
    under the ceiling, darkened with age."""
    out = []
    for x in (R.x0, R.x1 - 9):
        out.append(rect(x, CEIL_Y, 9, R.yf - CEIL_Y, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'))
        out.append(rect(x, CEIL_Y, 2, R.yf - CEIL_Y, "#000", 'opacity=".35"'))
    out.append(rect(R.x0, CEIL_Y + 4, R.x1 - R.x0, 8, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(R.x0, CEIL_Y + 12, R.x1 - R.x0, 3, "#000", 'opacity=".35"'))
    return "".join(out)


def window():
    """A small deep-set window over the press: the cornflower noon sky, a green hill, the light."""
    x0, x1, y0, y1 = WINDOW
    sky = ('<clipPath id="kt-window">' + rect(x0, y0, x1 - x0, y1 - y0, "#000", 'rx="3"') + "</clipPath>"
           f'<g clip-path="url(#kt-window)">' + rect(x0, y0, x1 - x0, y1 - y0, "url(#kt-noon)")
           + path(f"M{x0} {y1 - 20} Q{x0 + 30} {y1 - 34} {x1} {y1 - 24} V{y1} H{x0} Z", "url(#kt-garden)")
           + path(f"M{x0 + 30} {y1 - 30} Q{x0 + 44} {y1 - 38} {x1} {y1 - 32} V{y1} H{x0 + 30} Z", "#d8b860", 'opacity=".8"')
           + "</g>")
    reveal = (poly([(x0 - 8, y0 - 8), (x1 + 8, y0 - 8), (x1, y0), (x0, y0)], "#8a5444")
              + poly([(x0 - 8, y1 + 8), (x1 + 8, y1 + 8), (x1, y1), (x0, y1)], "#e8c0ac")
              + poly([(x0 - 8, y0 - 8), (x0, y0), (x0, y1), (x0 - 8, y1 + 8)], "#b07a66")
              + poly([(x1 + 8, y0 - 8), (x1, y0), (x1, y1), (x1 + 8, y1 + 8)], "#d0a08c"))
    bars = path(f"M{(x0 + x1) / 2} {y0} V{y1} M{x0} {(y0 + y1) / 2} H{x1}", "none", 'stroke="#2a170a" stroke-width="3.5"')
    sill = rect(x0 - 12, y1 + 8, x1 - x0 + 24, 6, "url(#kt-oak)", 'filter="url(#wood-relief)"')
    light = ('<g filter="url(#soft)">' + poly([(x0, y1), (x1, y1), (x1 + 140, R.yf + 90), (x0 + 30, R.yf + 90)],
                                              "url(#cool-beam)", 'opacity=".75"') + "</g>"
             + glow((x0 + x1) / 2, (y0 + y1) / 2, 90, 70, "url(#cool-light)", .8)
             # where the beam falls on the tiles before the press
             + glow(x0 + 110, R.yf + 40, 110, 30, "url(#cool-light)", .7))
    return reveal + sky + bars + sill + light


def pantry_door():
    """The pantry's plank door, ajar: a strip of shelves and crocks in the dark behind it."""
    x0, x1, top = PANTRY
    out = [rect(x0 - 5, top - 7, x1 - x0 + 10, R.yf - top + 7, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'),
           rect(x0, top, x1 - x0, R.yf - top, "#120a06")]
    # the shelves inside, a crock and jars
    for y in (210, 254, 296):
        out.append(rect(x0, y, 20, 3, "#4a2e18"))
    out.append('<ellipse cx="186" cy="205" rx="6" ry="9" fill="url(#terracotta)" opacity=".8"/>'
               '<rect x="184" y="240" width="7" height="14" fill="#c8b890" opacity=".5"/>')
    # the door leaf, swung in a little: planks, ledges and a latch
    leaf = [(x0 + 18, top), (x1, top), (x1, R.yf), (x0 + 18, R.yf + 2)]
    out.append(poly(leaf, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'))
    out.append("".join(path(f"M{x} {top} V{R.yf}", "none", 'stroke="#1a0c06" stroke-width="1.2" opacity=".7"')
                       for x in (x0 + 32, x0 + 46)))
    for y in (top + 22, R.yf - 30):
        out.append(rect(x0 + 18, y, x1 - x0 - 18, 8, "#3a2212", 'opacity=".8"'))
    out.append(path(f"M{x0 + 24} {top + 86} h12", "none", 'stroke="url(#iron)" stroke-width="3"'))
    out.append(rect(x0 + 18, top, 6, R.yf - top, "#000", 'opacity=".35"'))
    return "".join(out)


def front_door_frame():
    """The front door's oak frame and its stone step; the door itself is the tithe lock's clip."""
    x0, y0, x1, y1 = L.DOOR_OPENING
    return (rect(x0 - 12, y0 - 14, x1 - x0 + 24, y1 - y0 + 14, "url(#kt-oak)", 'filter="url(#wood-relief-v)"')
            + rect(x0 - 18, y0 - 22, x1 - x0 + 36, 12, "url(#kt-oak)", 'filter="url(#wood-relief)"')
            + rect(x0 - 18, y0 - 10, x1 - x0 + 36, 3, "#000", 'opacity=".4"')
            + rect(x0, y0, x1 - x0, y1 - y0, "#0e0804")
            + poly([(x0 - 14, y1), (x1 + 14, y1), (x1 + 18, y1 + 6), (x0 - 18, y1 + 6)], "#8a7a66"))


# ---------------------------------------------------------------- the hearth

def hearth(rng):
    """The chimney breast standing out of the back wall, smoked black over the fire; the oak
    lintel and mantel shelf; the fire on its dogs, a copper pot on the crane."""
    b0, b1 = BREAST
    fx0, fx1, fy = FIRE
    vx = R.vp[0]
    d = 14   # how far the breast stands out
    out = []
    # its side faces, seen towards the vanishing point
    for x, sgn in ((b0, -1), (b1, 1)):
        if (x - vx) * sgn > 0:
            k = (x - vx) / abs(x - vx)
            side = [(x, CEIL_Y), (x - k * d * .35, CEIL_Y - 4), (x - k * d * .35, R.yf - 2), (x, R.yf + 4)]
            out.append(poly(side, "url(#kt-daub-side)") + poly(side, "#000", 'opacity=".35"'))
    out.append(rect(b0, CEIL_Y, b1 - b0, R.yf - CEIL_Y + 4, "url(#kt-daub)", 'filter="url(#plaster-relief)"'))
    # soot above the fire, rising up the breast
    out.append(f'<ellipse cx="{(fx0 + fx1) / 2}" cy="{fy - 30}" rx="80" ry="130" fill="#1a0c06" opacity=".45" filter="url(#soft)"/>')
    out.append(rect(b0, CEIL_Y, b1 - b0, 100, "url(#kt-smoke)"))
    # the fire opening: its sooty back, the hearth floor, the dogs and logs, the flames
    out.append(rect(fx0, fy, fx1 - fx0, R.yf - fy + 4, "#140804"))
    out.append(poly([(fx0, fy), (fx1, fy), (fx1 - 16, fy + 16), (fx0 + 16, fy + 16)], "#0a0402"))
    out.append(poly([(fx0, R.yf + 4), (fx1, R.yf + 4), (fx1 - 16, R.yf - 12), (fx0 + 16, R.yf - 12)], "#3a1c10"))
    out.append(glow((fx0 + fx1) / 2, R.yf - 20, 60, 40, op=1))
    cx = (fx0 + fx1) / 2
    logs = (f'<path d="M{cx - 36} {R.yf - 10} L{cx + 30} {R.yf - 22}" stroke="#3a2212" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{cx - 30} {R.yf - 22} L{cx + 36} {R.yf - 10}" stroke="#4a2a14" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{cx - 22} {R.yf - 14} L{cx + 20} {R.yf - 16}" stroke="#e86a20" stroke-width="3" opacity=".8"/>')
    base = R.yf - 14

    def tongue(dx, w, h, lean, fill, extra=""):
        # a flame's tongue: a broad foot, its tip licking up and leaning a little
        x = cx + dx
        return (f'<path d="M{f(x - w)} {base} C{f(x - w * 1.1)} {f(base - h * .45)} {f(x + lean - w * .3)} {f(base - h * .7)} '
                f'{f(x + lean)} {f(base - h)} C{f(x + lean * .4 + w * .5)} {f(base - h * .62)} {f(x + w * 1.1)} {f(base - h * .4)} '
                f'{f(x + w)} {base} Z" fill="{fill}" {extra}/>')
    flames = (f'<ellipse cx="{cx}" cy="{base - 18}" rx="46" ry="30" fill="#ff8a20" opacity=".45" filter="url(#soft)"/>'
              + "".join(tongue(dx, w, h, lean, "url(#fire)")
                        for dx, w, h, lean in ((-26, 10, 30, -6), (-10, 13, 52, 4), (10, 12, 44, -3), (26, 9, 28, 5)))
              + "".join(tongue(dx, w, h, lean, "#ffe27a", 'opacity=".9"')
                        for dx, w, h, lean in ((-10, 6, 30, 3), (9, 5, 24, -2)))
              # embers glowing under the logs
              + "".join(f'<circle cx="{f(cx + dx)}" cy="{f(R.yf - 6 + dy)}" r="{r}" fill="#ff6a1a" opacity=".85"/>'
                        for dx, dy, r in ((-30, 0, 2.4), (-16, 2, 1.8), (4, 1, 2.6), (20, -1, 2), (34, 2, 1.6))))
    out.append(flames + logs)
    # the iron crane and a copper pot over the fire
    out.append(path(f"M{fx0 + 10} {fy + 12} V{R.yf - 8} M{fx0 + 10} {fy + 22} H{cx + 22} V{fy + 16}", "none",
                    'stroke="#1a1410" stroke-width="3"'))
    px = cx + 22
    out.append(f'<path d="M{px - 12} {fy + 30} H{px + 12} L{px + 10} {fy + 48} Q{px} {fy + 54} {px - 10} {fy + 48} Z" '
               'fill="url(#copper)" filter="url(#metal-relief)"/>'
               f'<ellipse cx="{px}" cy="{fy + 30}" rx="12" ry="2.5" fill="#2a1208"/>'
               f'<path d="M{px - 12} {fy + 30} Q{px} {fy + 16} {px + 12} {fy + 30}" fill="none" stroke="#1a1410" stroke-width="1.4"/>')
    # the oak lintel over the opening, and the mantel shelf on it
    out.append(rect(fx0 - 14, fy - 14, fx1 - fx0 + 28, 16, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(fx0 - 14, fy + 1, fx1 - fx0 + 28, 3, "#000", 'opacity=".5"'))
    out.append(rect(b0 + 8, MANTEL_Y, b1 - b0 - 16, 8, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
    out.append(poly([(b0 + 8, MANTEL_Y), (b1 - 8, MANTEL_Y), (b1 - 2, MANTEL_Y - 5), (b0 + 2, MANTEL_Y - 5)], "#7a4e2c"))
    out.append(rect(b0 + 8, MANTEL_Y + 8, b1 - b0 - 16, 4, "#000", 'opacity=".45" filter="url(#soft)"'))
    # on the shelf: a copper jug and a candlestick at its ends, leaving room for what lies on it
    out.append(f'<path d="M{b0 + 20} {MANTEL_Y - 5} v-18 q0 -6 6 -6 h8 q6 0 6 6 v18 Z" fill="url(#copper)" filter="url(#metal-relief)"/>'
               f'<path d="M{b0 + 40} {MANTEL_Y - 22} q8 4 0 12" fill="none" stroke="#8a3a14" stroke-width="2.5"/>')
    out.append(f'<rect x="{b1 - 30}" y="{MANTEL_Y - 9}" width="12" height="4" fill="url(#copper)"/>'
               f'<rect x="{b1 - 26}" y="{MANTEL_Y - 30}" width="4" height="21" fill="#efe4c8"/>')
    out.append(hammer_hook())
    # the fire's warmth over the hearth and out across the floor
    out.append(glow(cx, R.yf - 40, 240, 180, op=1))
    out.append(glow(cx, R.yf - 24, 70, 44, op=1))
    out.append(glow(cx, R.yf + 40, 260, 90, op=.6))
    return "".join(out)


HOOK_ROD = "M-14 -21 H8 Q15 -21 15 -26.5 V-29"   # in the hammer clip's units


def hook_rod():
    """The hook's iron rod in the hammer clip's units: out of its plate, across the handle's neck
    under the head, its tip turned up before the head, which rests on it."""
    return (f'<path d="{HOOK_ROD}" fill="none" stroke="#14100c" stroke-width="4.6" stroke-linecap="round"/>'
            f'<path d="{HOOK_ROD}" fill="none" stroke="#8a847c" stroke-width="1.2" stroke-linecap="round" opacity=".7" '
            'transform="translate(-.5 -1.2)"/>')


def hammer_hook():
    """The iron hook on the breast's left cheek that the hammer hangs from, in room units: a nailed
    plate, the rod, and their shadow on the daub. It stays when the hammer is taken; the hammer's
    clip draws the rod again over the handle."""
    hx, hy = L.THINGS["hammer"].at
    hook = (f'<path d="{HOOK_ROD}" fill="none" stroke="#1a0a04" stroke-width="4" stroke-linecap="round" opacity=".5" '
            'transform="translate(4 6)" filter="url(#soft)"/>'
            + rect(-19, -31, 10, 19, "#2a2420", 'rx="1.5"') + rect(-18, -30, 3.5, 17, "#5a5450", 'opacity=".6"')
            + "".join(f'<circle cx="-14" cy="{y}" r="1.6" fill="#0e0a08"/><circle cx="-14.5" cy="{y - .5}" r=".6" fill="#8a8480"/>'
                      for y in (-27, -15.5))
            + hook_rod())
    return f'<g transform="translate({hx} {hy}) scale({L.THINGS["hammer"].scale})">{hook}</g>'


# ---------------------------------------------------------------- the dresser and the table

def dresser():
    """The dresser before the right wall: a base of drawers and cupboards with its worktop, and a
    rack of shelves over its right part with plates; the slate stands at the worktop's left end."""
    D = DRESSER
    x0, x1, top, foot = D["x0"], D["x1"], D["top"], D["foot"]
    r0, r1, rtop = D["rack"]
    out = [f'<ellipse cx="{(x0 + x1) / 2}" cy="{foot}" rx="90" ry="10" fill="url(#contact-shadow)"/>']
    # the base's left side running back to the wall
    side = [(x0, top), (x0 - 14, top - 10), (x0 - 14, foot - 12), (x0, foot)]
    out.append(poly(side, "url(#kt-oak)", 'filter="url(#wood-relief-v)"') + poly(side, "#000", 'opacity=".45"'))
    out.append(rect(x0, top, x1 - x0, foot - top, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
    # drawers across the top, two cupboard doors under them
    for i in range(3):
        dx = x0 + 8 + i * 56
        out.append(rect(dx, top + 12, 50, 24, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
        out.append(rect(dx, top + 12, 50, 24, "none", 'stroke="#120804" stroke-width="2"'))
        out.append(f'<circle cx="{dx + 25}" cy="{top + 24}" r="3" fill="url(#copper)"/>')
        out.append(rect(dx, top + 44, 50, foot - top - 58, "none", 'stroke="#120804" stroke-width="2.5"'))
        out.append(rect(dx + 7, top + 52, 36, foot - top - 74, "none", 'stroke="#000" stroke-width="1.5" opacity=".4"'))
    # the worktop, a little proud of the base, seen from above
    out.append(poly([(x0 - 6, top), (x1, top), (x1, top - 12), (x0 - 2, top - 12)], "url(#kt-scrubbed)", 'filter="url(#wood-relief)"'))
    out.append(rect(x0 - 6, top, x1 - x0 + 6, 6, "url(#kt-oak)"))
    # the rack: uprights, a cornice, shelves with plates standing and pans hanging
    out.append(rect(r0, rtop, r1 - r0, top - 12 - rtop, "#2a170a"))
    out.append(rect(r0, rtop, r1 - r0, top - 12 - rtop, "url(#kt-oak)", 'opacity=".35"'))
    for x in (r0, r1 - 8):
        out.append(rect(x, rtop, 8, top - 12 - rtop, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'))
    out.append(rect(r0 - 6, rtop - 12, r1 - r0 + 12, 14, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
    for y in D["shelves"]:
        # each shelf's top, seen a little from above, that what stands on it stands on
        out.append(poly([(r0 + 8, y), (r1 - 8, y), (r1 - 8, y - 7), (r0 + 8, y - 7)], "#6a4226"))
        out.append(poly([(r0 + 8, y - 7), (r1 - 8, y - 7), (r1 - 8, y - 5), (r0 + 8, y - 5)], "#000", 'opacity=".3"'))
        out.append(rect(r0, y, r1 - r0, 6, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
        out.append(rect(r0 + 8, y + 6, r1 - r0 - 16, 4, "#000", 'opacity=".4"'))
    # plates on the top shelf, leaning back on their rail
    for i in range(4):
        cx = r0 + 20 + i * 18
        out.append(f'<ellipse cx="{cx}" cy="{D["shelves"][0] - 15}" rx="10" ry="14" fill="#efe6d2"/>'
                   f'<ellipse cx="{cx}" cy="{D["shelves"][0] - 15}" rx="6.5" ry="9.5" fill="none" stroke="#3a6aa8" stroke-width="1.4"/>')
    out.append(path(f"M{r0 + 8} {D['shelves'][0] - 14} H{r1 - 8}", "none", 'stroke="#4a2a14" stroke-width="2.5"'))
    # a jug and a crock on the worktop's far right
    out.append(f'<path d="M{r1 - 4} {top - 12} v-14 q0 -5 5 -5 h6 v19 Z" fill="url(#terracotta)"/>')
    # the cool noon light along its edges, from the window across the room
    out.append(path(f"M{x0} {top} V{foot}", "none", 'stroke="#bcd8f0" stroke-width="1.5" opacity=".35"'))
    return "".join(out)


def veg_chalk(kind):
    """A vegetable in chalk, about 16 units tall round 0, 0, as a farmhand draws it on a slate."""
    c = 'fill="none" stroke="#f2efe4" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"'
    fill = 'fill="#f2efe4" opacity=".28"'
    if kind == "beetroot":
        body = "M0 -3 C6 -3 7 4 3 7 Q1 8 0 10 Q-1 8 -3 7 C-7 4 -6 -3 0 -3 Z"
        return (f'<path d="{body}" {fill}/><path d="{body}" {c}/>'
                f'<path d="M0 -3 Q-3 -8 -5 -10 M0 -3 Q0 -8 1 -11 M0 -3 Q3 -7 6 -8" {c}/>')
    if kind == "gourd":
        body = "M0 -9 C3 -9 3 -5 2 -3 C7 -1 7 8 0 9 C-7 8 -7 -1 -2 -3 C-3 -5 -3 -9 0 -9 Z"
        return f'<path d="{body}" {fill}/><path d="{body}" {c}/><path d="M0 -9 V-11 Q2 -12 3 -11" {c}/>'
    if kind == "carrot":
        body = "M-4 -4 Q0 -6 4 -4 L1 10 Q0 11 -1 10 Z"
        return (f'<path d="{body}" {fill}/><path d="{body}" {c}/>'
                f'<path d="M-1 -5 Q-4 -9 -4 -11 M0 -5 V-11 M1 -5 Q4 -9 4 -11 M-2 0 h2 M-1 4 h2" {c}/>')
    body = "M0 -4 C3 -7 8 -5 7 1 C6 7 2 9 0 7 C-2 9 -6 7 -7 1 C-8 -5 -3 -7 0 -4 Z"
    return (f'<path d="{body}" {fill}/><path d="{body}" {c}/>'
            f'<path d="M0 -4 Q0 -7 1 -9 M1 -8 Q5 -10 6 -7 Q3 -6 1 -8" {c}/>')


# The harvest slate's rows, top to bottom: each vegetable and its count of tally strokes.
HARVEST = (("beetroot", 5), ("gourd", 1), ("carrot", 3), ("apple", 6))


def harvest_slate():
    """The harvest slate, an oak-framed chalk board standing on the worktop against the wall: four
    vegetables drawn top to bottom, each followed by its tally, five strokes struck through as a gate."""
    x0, y0, x1, y1 = L.SLATE
    w, h = x1 - x0, y1 - y0
    out = [rect(x0 + 4, y0 + 4, w, h, "#000", 'opacity=".45" filter="url(#soft)"'),
           rect(x0, y0, w, h, "url(#kt-oak)", 'rx="2" filter="url(#wood-relief)"'),
           rect(x0 + 4, y0 + 4, w - 8, h - 8, "url(#kt-chalkboard)"),
           # old chalk wiped off, a haze across the board
           rect(x0 + 4, y0 + 4, w - 8, h - 8, "#d8d4c8", 'opacity=".07"')]
    step = (h - 8) / 4
    for i, (kind, n) in enumerate(HARVEST):
        cy = y0 + 4 + step * (i + .5)
        out.append(f'<g transform="translate({f(x0 + 11)} {f(cy)}) scale(.62)">{veg_chalk(kind)}</g>')
        out.append(tally(n, x0 + 20, cy - 5, 10, gap=3.2, color="#f2efe4", width=1.3))
    return "".join(out)


def table():
    """The kitchen table in the right foreground: its scrubbed oak top seen from above, the apron
    with the drawer's opening, the legs standing on the tiles."""
    T = TABLE
    x0, x1, back, front, apron = T["x0"], T["x1"], T["back"], T["front"], T["apron"]
    out = [f'<ellipse cx="{(x0 + x1) / 2}" cy="{apron + 12}" rx="170" ry="14" fill="url(#contact-shadow)"/>']
    for x in (x0 + 8, x1 - 40):
        out.append(rect(x, front, 16, 520 - front, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'))
    top = [(x0 + 14, back), (x1, back), (x1 + 10, front), (x0 - 4, front)]
    out.append(poly(top, "url(#kt-scrubbed)", 'filter="url(#wood-relief)"'))
    for k in range(1, 5):
        y = back + (front - back) * k / 5
        xa = x0 + 14 - 18 * k / 5
        out.append(path(f"M{f(xa)} {f(y)} H{x1}", "none", 'stroke="#8a6a44" stroke-width=".8" opacity=".5"'))
    out.append(rect(x0 - 4, front, x1 - x0 + 14, 8, "url(#kt-scrubbed)", 'filter="url(#wood-relief)"'))
    out.append(rect(x0 + 2, front + 8, x1 - x0, apron - front - 8, "url(#kt-oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(x0 + 2, front + 8, x1 - x0, 3, "#000", 'opacity=".4"'))
    a, b, c, d = DRAWER_HOLE
    out.append(rect(a, b, c - a, d - b, "#0e0804"))
    # the drawer pulled half out, as its clip draws it over this: so it shows in the tray's close-up too
    (px, py), s = L.THINGS["slidebox"].at, L.THINGS["slidebox"].scale
    out.append(f'<g transform="translate({px} {py}) scale({s})">{drawer_inside()}{drawer_front()}</g>')
    # the fire's warmth on the table's far edge, the cool light on its near one
    out.append(poly(top, "#ffb060", 'opacity=".12"'))
    return "".join(out)


def drawer_inside():
    """The table's drawer pulled half out, its inside seen from above (its clip's units)."""
    return (poly([(-112, -40), (112, -40), (124, 12), (-124, 12)], "#2a1408")
            + poly([(-104, -34), (104, -34), (114, 8), (-114, 8)], "#5a3a1e", 'filter="url(#wood-relief)"')
            + poly([(-112, -40), (-104, -34), (-114, 8), (-124, 12)], "#3a2010")
            + poly([(112, -40), (104, -34), (114, 8), (124, 12)], "#3a2010"))


def drawer_front():
    return (rect(-128, 10, 256, 50, "url(#kt-oak)", 'rx="3" filter="url(#wood-relief)"')
            + rect(-128, 10, 256, 5, "#000", 'opacity=".35"')
            + '<circle cx="0" cy="36" r="8" fill="url(#kt-oak)" stroke="#1a0c06" stroke-width="2"/>')


def rag_rug():
    """A braided rag rug on the tiles before the hearth, seen flat in perspective."""
    cx, cy = 262, 452
    rings = []
    tones = ("#6a3024", "#9a7a58", "#5a4a40", "#8a5030", "#a89070", "#6a3024", "#7a6a50", "#905034", "#b09a78", "#7a4030")
    for k, c in enumerate(tones):
        rx, ry = 112 - k * 11, 28 - k * 2.75
        rings.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{f(rx)}" ry="{f(ry)}" fill="{c}"/>')
    return (f'<ellipse cx="{cx + 4}" cy="{cy + 5}" rx="116" ry="31" fill="#000" opacity=".35" filter="url(#soft)"/>'
            + '<g filter="url(#cloth-relief)">' + "".join(rings) + "</g>"
            + f'<ellipse cx="{cx}" cy="{cy}" rx="112" ry="28" fill="#1a0804" opacity=".18"/>'
            + f'<ellipse cx="{cx}" cy="{cy}" rx="112" ry="28" fill="none" stroke="#2a0e06" stroke-width="1.5" opacity=".6"/>')


def backdrop():
    """main3's backdrop."""
    rng = random.Random(3303)
    out = [rect(0, 0, 800, 500, "#1a0c06"), side_wall(True), side_wall(False), back_wall(), floor(rng), ceiling(rng)]
    out.append(corner_posts())
    out.append(window())
    out.append(back_door())
    out.append(pantry_door())
    out.append(front_door_frame())
    out.append(hearth(rng))
    out.append(dresser())
    out.append(harvest_slate())
    out.append(hanging_herbs())
    out.append(rag_rug())
    out.append(table())
    # the noon light through the back door, pooled on the tiles inside it
    out.append(glow(60, 440, 150, 44, "url(#cool-light)", .9))
    # the corners of the back wall in shadow
    for x in (R.x0, R.x1):
        out.append(path(f"M{x} {CEIL_Y} V{R.yf}", "none", 'stroke="#000" stroke-width="10" opacity=".35" filter="url(#soft)"'))
    out.append(vignette(op=.8))
    return with_fills("".join(out))
