"""The garden's things at close-up size, each centred on its origin: the clay pot, the niche box
with its medallion hollows, the seed drum, the millstone and its pit, the planting board, and the
bits of the garden that the loose items sit in (the carrot's soil, the bird bath's water).

Light comes from the upper left; the noon tint is laid on by garden.py when it keeps a picture.
"""
import math
import random

from drawing.package import kit_body
from drawing.perspective import f, path, poly, rect
from drawing.primitives import shadow

# ---------------------------------------------------------------- the clay pot

POT_BOX = (-110, -130, 300, 230)
POT_MOUTH = (0, -52, 54, 16)   # the mouth's ellipse: centre x, y, rx, ry
POT_LID_ON = (4, -60)          # the lid askew on the mouth, and laid on the bench beside the pot
POT_LID_OFF = (96, 68)


def pot_body():
    """A round-bellied clay pot on the bench, its dark mouth open (the lid is a picture of its own)."""
    cx, my, rx, ry = POT_MOUTH
    body = f"M{-rx} {my} C{-rx - 40} {my + 30} {-rx - 36} {my + 112} -40 80 L40 80 C{rx + 36} {my + 112} {rx + 40} {my + 30} {rx} {my} Z"
    return (shadow(8, 80, 80, 14, .8) + f'<clipPath id="potBody"><path d="{body}"/></clipPath>'
            + path(body, "url(#terracotta)", 'filter="url(#plaster-relief)"') + '<g clip-path="url(#potBody)">'
            + path(f"M{-rx - 20} {my + 40} C{-rx - 24} {my + 70} -60 60 -34 74", "none", 'stroke="#ffd8b8" stroke-width="6" opacity=".35" stroke-linecap="round"')
            + path(f"M{rx + 24} {my + 30} C{rx + 30} {my + 80} 50 70 30 78", "none", 'stroke="#3a1408" stroke-width="10" opacity=".25" stroke-linecap="round"')
            # two incised bands round the shoulder
            + path(f"M{-rx - 40} {my + 22} Q0 {my + 38} {rx + 40} {my + 22}", "none", 'stroke="#6a2a12" stroke-width="2.4" opacity=".7"')
            + path(f"M{-rx - 40} {my + 31} Q0 {my + 47} {rx + 40} {my + 31}", "none", 'stroke="#6a2a12" stroke-width="2.4" opacity=".7"')
            + "</g>"
            + f'<ellipse cx="{cx}" cy="{my}" rx="{rx + 6}" ry="{ry + 4}" fill="url(#clay)"/>'
            + f'<ellipse cx="{cx}" cy="{my + 1}" rx="{rx - 2}" ry="{ry - 3}" fill="#1e0c06"/>'
            + f'<ellipse cx="{cx}" cy="{my + 5}" rx="{rx - 12}" ry="{ry - 8}" fill="#000" opacity=".5"/>')


def pot_lip():
    """The front half of the pot's rim, drawn over what stands in its mouth."""
    cx, my, rx, ry = POT_MOUTH
    return (path(f"M{-rx - 6} {my} A{rx + 6} {ry + 4} 0 0 0 {rx + 6} {my} L{rx - 2} {my + 1} A{rx - 2} {ry - 3} 0 0 1 {-rx + 2} {my + 1} Z",
                 "url(#clay)")
            + path(f"M{-rx - 4} {my + 3} A{rx + 4} {ry + 2} 0 0 0 {rx + 4} {my + 3}", "none", 'stroke="#5a2410" stroke-width="2" opacity=".6"'))


def pot_lid():
    """The pot's lid: a shallow dome with a knob, ridged round its edge."""
    return (f'<ellipse cx="2" cy="8" rx="62" ry="16" fill="#000" opacity=".28"/>'
            '<path d="M-62 0 Q-58 -30 0 -34 Q58 -30 62 0 Q0 18 -62 0 Z" fill="url(#terracotta)" filter="url(#plaster-relief)"/>'
            '<path d="M-62 0 Q0 18 62 0 L62 5 Q0 24 -62 5 Z" fill="#7a3a1e"/>'
            '<path d="M-40 -16 Q-20 -28 6 -28" fill="none" stroke="#ffe0c4" stroke-width="4" opacity=".4" stroke-linecap="round"/>'
            '<ellipse cx="0" cy="-36" rx="13" ry="6" fill="url(#clay)"/><path d="M-10 -36 Q0 -52 10 -36 Z" fill="url(#clay)"/>')


# ---------------------------------------------------------------- the niche box

BOX_BOX = (-160, -150, 320, 330)
BOX_FRONT = (-130, -110, 260, 200)          # the front panel: x, y, w, h
MEDALS = {1: 24, 2: 25, 3: 29, 4: 33}        # socket: medallion kind (wheat, horseshoe, bee, sun)
MEDAL_FILES = {24: "medal-wheat", 25: "medal-horseshoe", 29: "medal-bee", 33: "medal-sun"}
HOLLOWS = {1: (-52, -52), 2: (52, -52), 3: (-52, 38), 4: (52, 38)}
HOLLOW_R = 34
MEDAL_SCALE = 0.6                            # a medallion (r 50 on its 120 square) in its hollow


def box_shut():
    """The niche box, its front shut: an oak frame round a copper-bound panel with four round
    hollows. The hollows are the sockets' pictures; this is the box round them."""
    x, y, w, h = BOX_FRONT
    out = [shadow(6, y + h + 36, w * .55, 12, .7),
           # the box's sides in perspective inside the niche, and its top
           poly([(x, y), (x + w, y), (x + w - 14, y - 20), (x + 14, y - 20)], "url(#oak)", 'filter="url(#wood-relief)"'),
           poly([(x, y), (x + w, y), (x + w - 14, y - 20), (x + 14, y - 20)], "#fff", 'opacity=".1"'),
           rect(x - 10, y - 4, w + 20, h + 34, "url(#oak)", 'rx="6" filter="url(#wood-relief)"'),
           rect(x, y + 6, w, h + 10, "url(#walnut)", 'rx="4" filter="url(#wood-relief)"'),
           rect(x + 8, y + 14, w - 16, h - 6, "#000", 'rx="3" opacity=".18"')]
    # copper corner straps with rivets
    for sx, sy in ((x - 10, y - 4), (x + w - 20, y - 4), (x - 10, y + h), (x + w - 20, y + h)):
        out.append(rect(sx, sy, 30, 30, "url(#copper)", 'rx="3" filter="url(#metal-relief)"'))
        out.append(f'<circle cx="{sx + 15}" cy="{sy + 15}" r="3" fill="#5a2a10"/>')
    # the hinge along the bottom edge, on which the front folds down
    out.append(rect(x + 30, y + h + 20, w - 60, 8, "url(#iron)", 'rx="3" filter="url(#metal-relief)"'))
    return "".join(out)


def hollow(kind):
    """One round hollow in the panel with the raised outline of its medallion's sign."""
    r = HOLLOW_R
    sign = _sign_of(kind, "#d8a868", "#7a4a22")
    k = MEDAL_SCALE
    return (f'<circle r="{r + 4}" fill="url(#copper)" filter="url(#metal-relief)"/>'
            f'<circle r="{r}" fill="#2a1408"/>'
            f'<circle r="{r}" fill="url(#walnut)" opacity=".55"/>'
            f'<circle r="{r}" fill="none" stroke="#000" stroke-width="5" opacity=".45"/>'
            f'<g transform="translate({-60 * k} {-60 * k}) scale({k})" filter="url(#emboss)">{sign}</g>')


def _sign_of(kind, light, dark):
    """A medallion's raised sign alone (its copper blank left out), recoloured."""
    body = kit_body(f"items/{MEDAL_FILES[kind]}.svg")
    body = body.replace('<use href="#copper-medal" width="120" height="120"/>', "")
    body = body.replace('filter="url(#drop-shadow)"', "")
    return body.replace("#3a1806", light).replace("#f4b38a", dark).replace("#f0a070", dark)


def box_open():
    """The box with its front folded down on its hinge into a shelf: inside, the niche box's
    dark hollow and its floor (the clue paper on it is an item)."""
    x, y, w, h = BOX_FRONT
    out = [shadow(6, y + h + 60, w * .6, 14, .7),
           rect(x - 10, y - 4, w + 20, h + 34, "url(#oak)", 'rx="6" filter="url(#wood-relief)"'),
           rect(x + 6, y + 8, w - 12, h + 12, "#1a0c06", 'rx="3"'),
           poly([(x + 6, y + h + 20), (x + w - 6, y + h + 20), (x + w - 30, y + h - 30), (x + 30, y + h - 30)], "url(#walnut)",
                'filter="url(#wood-relief)"'),
           rect(x + 6, y + 8, w - 12, 30, "#000", 'opacity=".4"'),
           poly([(x, y - 4), (x + w, y - 4), (x + w - 14, y - 24), (x + 14, y - 24)], "url(#oak)", 'filter="url(#wood-relief)"'),
           # the front folded down: its back of plain boards, lying level, seen from above
           poly([(x - 6, y + h + 28), (x + w + 6, y + h + 28), (x + w + 26, y + h + 74), (x - 26, y + h + 74)], "url(#oak)",
                'filter="url(#wood-relief)"'),
           rect(x - 26, y + h + 74, w + 52, 10, "#4a2a14"),
           rect(x + 30, y + h + 22, w - 60, 8, "url(#iron)", 'rx="3" filter="url(#metal-relief)"')]
    return "".join(out)


# ---------------------------------------------------------------- the seed drum

DRUM_R = 92
BOSS_R = 34


def drum_body():
    """The round oak seed drum hung on the shed wall, face on, its lid off: the inside, seeds."""
    r = DRUM_R
    rng = random.Random(41)
    # hung by a leather loop from a nail in the shed's planks
    strap = (f'<path d="M-12 {-r + 2} L-5 {-r - 19} L5 {-r - 19} L12 {-r + 2} Z" fill="#000" opacity=".3" transform="translate(3 3)"/>'
             f'<path d="M-12 {-r + 2} L-5 {-r - 19} L5 {-r - 19} L12 {-r + 2} Z" fill="#6a4022"/>'
             f'<path d="M-4 {-r - 17} L-8 {-r + 2}" stroke="#a07048" stroke-width="1.5" opacity=".6"/>'
             f'<circle cy="{-r - 17}" r="4" fill="url(#iron)"/><circle cx="-1" cy="{-r - 18}" r="1.4" fill="#d8d0c8" opacity=".6"/>')
    return (strap + f'<circle cx="6" cy="8" r="{r + 6}" fill="#000" opacity=".35"/>'
            + f'<circle r="{r + 4}" fill="url(#oak)" filter="url(#wood-relief)"/>'
            + "".join(f'<path d="M{f((r + 4) * math.cos(a))} {f((r + 4) * math.sin(a))} L{f((r - 6) * math.cos(a))} {f((r - 6) * math.sin(a))}" '
                      'stroke="#3a2210" stroke-width="2"/>' for a in (k * math.pi / 8 for k in range(16)))
            + f'<circle r="{r + 4}" fill="none" stroke="url(#iron)" stroke-width="7"/>'
            + f'<circle r="{r - 8}" fill="#1e1008"/>'
            + f'<circle r="{r - 8}" fill="none" stroke="#000" stroke-width="10" opacity=".5"/>'
            + _seed_heap(rng, r - 12))


def _seed_heap(rng, r):
    out = [f'<path d="M{-r} 30 Q0 -10 {r} 30 A{r} {r} 0 0 1 {-r} 30 Z" fill="#6a4a28"/>']
    for _ in range(120):
        a, d = rng.uniform(0, math.pi), rng.uniform(0, 1)
        x, y = (r - 8) * d * math.cos(a), 18 + (r - 24) * d * math.sin(a) + rng.uniform(-4, 4)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="3" ry="1.8" fill="{rng.choice(("#d8b070", "#a07a44", "#e8d4a0", "#6a4e2a"))}" '
                   f'transform="rotate({rng.randint(0, 180)} {f(x)} {f(y)})"/>')
    return "".join(out)


def drum_lid():
    """The drum's screw lid: oak boards in an iron ring, the boss at its middle cut with a T-shaped
    socket, the T's outline burnt round it so that the key it wants is plain."""
    r = DRUM_R - 4
    boards = "".join(rect(x, -r, 29, 2 * r, "url(#oak)") for x in range(-r, r, 30))
    return (f'<clipPath id="drumLid"><circle r="{r}"/></clipPath>'
            f'<circle cx="4" cy="6" r="{r}" fill="#000" opacity=".3"/>'
            f'<g clip-path="url(#drumLid)"><rect x="{-r}" y="{-r}" width="{2 * r}" height="{2 * r}" fill="#3a2010"/>'
            f'<g filter="url(#wood-relief-v)">{boards}</g></g>'
            f'<circle r="{r}" fill="none" stroke="url(#iron)" stroke-width="8"/>'
            + "".join(f'<circle cx="{f((r - 4) * math.cos(a))}" cy="{f((r - 4) * math.sin(a))}" r="3" fill="#2a2420"/>'
                      for a in (k * math.pi / 4 + .3 for k in range(8)))
            # a carved arrow round the rim: the lid unscrews
            + f'<path d="M{f(-(r - 18) * math.cos(.5))} {f(-(r - 18) * math.sin(.5))} A{r - 18} {r - 18} 0 0 1 {f((r - 18) * math.cos(.5))} '
              f'{f(-(r - 18) * math.sin(.5))}" fill="none" stroke="#2a1408" stroke-width="4" opacity=".6"/>'
            + f'<path d="M{f((r - 18) * math.cos(.5) + 10)} {f(-(r - 18) * math.sin(.5) - 2)} l-12 -8 l2 14 Z" fill="#2a1408" opacity=".6"/>'
            # the boss and its T socket
            + f'<circle r="{BOSS_R}" fill="url(#oak)" filter="url(#wood-relief)"/>'
            + f'<circle r="{BOSS_R}" fill="none" stroke="#2a1408" stroke-width="3"/>'
            + t_socket())


def t_socket():
    """The T-shaped socket in the boss: the key's grip and shank seen from the front."""
    k = .5   # the T-key's item picture at the size it sits in the boss
    d = ("M14 30 C14 22 20 20 26 20 L94 20 C100 20 106 22 106 30 C106 38 100 40 94 40 L68 40 L68 92 L52 92 L52 40 L26 40 "
         "C20 40 14 38 14 30 Z")
    return (f'<g transform="translate({-60 * k} {-58 * k}) scale({k})">'
            f'<path d="{d}" fill="none" stroke="#f0d8a0" stroke-width="5" stroke-dasharray="7 5" opacity=".8"/>'
            f'<path d="{d}" fill="#140a04" transform="translate(60 56) scale(.86) translate(-60 -56)"/></g>')


# ---------------------------------------------------------------- the millstone

STONE_RX, STONE_RY, STONE_H = 118, 44, 26
PIT_RX, PIT_RY = 92, 34
STAR_SCALE = (0.62, 0.3)    # the wooden star laid flat in the hub, foreshortened


def pit():
    """The pit under the millstone: a stone-lined round hole in the path, dark, a little water."""
    return (f'<ellipse rx="{PIT_RX + 14}" ry="{PIT_RY + 6}" fill="url(#granite)" filter="url(#stone-relief)"/>'
            f'<ellipse rx="{PIT_RX}" ry="{PIT_RY}" fill="#1e1610"/>'
            f'<ellipse cy="8" rx="{PIT_RX - 16}" ry="{PIT_RY - 12}" fill="#2a2018"/>'
            f'<path d="M{-PIT_RX} 0 A{PIT_RX} {PIT_RY} 0 0 1 {PIT_RX} 0" fill="none" stroke="#000" stroke-width="8" opacity=".5"/>')


def millstone():
    """The old millstone set flat in the path: its rim, its dressed face with the furrows cut
    round it, and at its hub a five-pointed star hollow with the star's outline chiselled round."""
    rx, ry, h = STONE_RX, STONE_RY, STONE_H
    furrows = []
    for k in range(10):
        a = k * math.pi / 5
        x0, y0 = 40 * math.cos(a), 40 * math.sin(a) * ry / rx
        x1, y1 = (rx - 10) * math.cos(a + .35), (ry - 4) * math.sin(a + .35)
        furrows.append(f"M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}")
    return (shadow(10, h + 10, rx + 20, ry * .7, .8)
            + path(f"M{-rx} 0 V{h} A{rx} {ry} 0 0 0 {rx} {h} V0 Z", "url(#granite)", 'filter="url(#stone-relief)"')
            + path(f"M{-rx} 0 V{h} A{rx} {ry} 0 0 0 {rx} {h} V0 Z", "#000", 'opacity=".3"')
            + f'<ellipse rx="{rx}" ry="{ry}" fill="url(#granite)" filter="url(#stone-relief)"/>'
            + f'<ellipse rx="{rx}" ry="{ry}" fill="#e8dcc4" opacity=".18"/>'
            + path(" ".join(furrows), "none", 'stroke="#4a4238" stroke-width="3" opacity=".55"')
            + star_hollow())


def _star(r_out, r_in, sy):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((r * math.cos(a), r * math.sin(a) * sy))
    return pts


def star_hollow():
    sx, sy = STAR_SCALE
    r = 50 * sx    # the star item's points reach 52 of its 60-unit half
    return (f'<ellipse rx="{r + 12}" ry="{(r + 12) * sy / sx}" fill="#6a6258" opacity=".5"/>'
            + poly(_star(r, r * .42, sy / sx), "#1a140e")
            + poly(_star(r + 5, (r + 5) * .42, sy / sx), "none", 'stroke="#f0e8d0" stroke-width="2.5" stroke-dasharray="5 4" opacity=".8"'))


# ---------------------------------------------------------------- the bits the loose items lie in

SOIL = "#48321f"   # the beds' soil as the noon light leaves it


def carrot_hole():
    """Under the pulled carrot: the dark hole it stands in, and the shade it throws on the soil."""
    return ('<ellipse cx="8" cy="10" rx="36" ry="10" fill="url(#contact-shadow)" opacity=".8"/>'
            '<ellipse cx="3" cy="4" rx="18" ry="6" fill="#1a0e06"/>')


def soil_lip():
    """The front of the hole round the carrot's lower half: a low heap of loosened soil of the
    bed's own colour at the rim, fading into the bed, with crumbs lit from above."""
    rng = random.Random(71)
    out = [f'<radialGradient id="soilLip" cx=".5" cy=".3" r=".7"><stop offset="0" stop-color="{SOIL}"/>'
           f'<stop offset=".6" stop-color="{SOIL}"/><stop offset="1" stop-color="{SOIL}" stop-opacity="0"/></radialGradient>',
           '<path d="M-36 12 Q-28 2 -16 4 Q3 11 22 4 Q32 2 38 12 Q34 40 4 42 Q-32 40 -36 12 Z" fill="url(#soilLip)"/>',
           '<path d="M-16 4 Q3 11 22 4 Q16 13 3 14 Q-10 13 -16 4 Z" fill="#5a4230"/>',
           '<path d="M-18 5 Q3 12 24 5" fill="none" stroke="#7a5c40" stroke-width="2.2" opacity=".7" stroke-linecap="round"/>']
    for _ in range(10):
        x, y = rng.uniform(-26, 30), rng.uniform(8, 24)
        r = rng.uniform(1.4, 2.8)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#2e1e12"/>'
                   f'<circle cx="{f(x - r * .3)}" cy="{f(y - r * .3)}" r="{f(r * .6)}" fill="#6a4e36"/>')
    return "".join(out)


def carrot_top():
    """The pulled carrot's feathery top, drawn over the small one of its picture: fronds of
    paired leaflets fanning up from its shoulder, dark under and lit above."""
    rng = random.Random(73)
    dark, lit = [], []
    for a in (-52, -30, -10, 10, 30, 50):
        a = math.radians(a + rng.uniform(-5, 5) - 90)
        ln = rng.uniform(46, 58)
        bend = (.3 if a < -math.pi / 2 else -.3) * rng.uniform(.6, 1)
        pts = [(ln * t * math.cos(a + bend * t), ln * t * math.sin(a + bend * t)) for t in (0, .25, .5, .75, 1)]
        stalk = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
        dark.append(f'<path d="{stalk}" fill="none" stroke="#1e4412" stroke-width="3.4" stroke-linecap="round"/>')
        lit.append(f'<path d="{stalk}" fill="none" stroke="#6aa03a" stroke-width="1.6" stroke-linecap="round"/>')
        for k in (.25, .4, .55, .7, .84, .96):
            x, y = ln * k * math.cos(a + bend * k), ln * k * math.sin(a + bend * k)
            size = 1.3 - .7 * k
            for side in (-1, 1):
                turn = a + bend * k + side * .85
                lx, ly = x + 6 * size * math.cos(turn), y + 6 * size * math.sin(turn)
                for dx, fill in ((1.2, "#1e4412"), (0, rng.choice(("#5e9a32", "#72ae3e", "#4e8a2c")))):
                    (dark if dx else lit).append(
                        f'<ellipse cx="{f(lx + dx)}" cy="{f(ly + dx)}" rx="{f(7 * size)}" ry="{f(2.8 * size)}" fill="{fill}" '
                        f'transform="rotate({f(math.degrees(turn))} {f(lx + dx)} {f(ly + dx)})"/>')
    return "".join(dark) + "".join(lit)


def beet_leaves():
    """The pulled beetroot's leaves, drawn over the small ones of its picture: three broad leaves on
    red stalks flopped back from its crown over the plank and the grass, each with a red midrib
    and side veins."""
    out = []
    for turn, ln, tone in ((-122, 54, "#3a7636"), (-150, 58, "#3e7e3a"), (-178, 66, "#4a8a3e"), (160, 54, "#5a9a44")):
        a = math.radians(turn)
        ca, sa = math.cos(a), math.sin(a)
        bx, by, tx, ty = 16 * ca, 16 * sa, ln * ca, ln * sa
        nx, ny = -sa * 13, ca * 13
        mx, my = (bx + tx) / 2, (by + ty) / 2
        blade = f"M{f(bx)} {f(by)} Q{f(mx + nx * 1.3)} {f(my + ny * 1.3)} {f(tx)} {f(ty)} Q{f(mx - nx * 1.3)} {f(my - ny * 1.3)} {f(bx)} {f(by)} Z"
        side = " ".join(f"M{f(bx + (tx - bx) * k)} {f(by + (ty - by) * k)} l{f(d * nx * .6 + (tx - bx) * .14)} {f(d * ny * .6 + (ty - by) * .14)}"
                        for k in (.25, .45, .65, .82) for d in (-1, 1))
        out.append(f'<path d="{blade}" fill="#1e4a1e" transform="translate(2 3)"/><path d="{blade}" fill="{tone}"/>'
                   f'<path d="M{f(bx)} {f(by)} Q{f(mx + nx * 1.1)} {f(my + ny * 1.1)} {f(tx)} {f(ty)} Q{f(mx + nx * .3)} {f(my + ny * .3)} '
                   f'{f(bx)} {f(by)} Z" fill="#a8d078" opacity=".3"/>'
                   f'<path d="M0 0 L{f(bx)} {f(by)}" stroke="#a0202e" stroke-width="4" stroke-linecap="round"/>'
                   f'<path d="M{f(bx)} {f(by)} L{f(tx - (tx - bx) * .12)} {f(ty - (ty - by) * .12)}" stroke="#a82438" stroke-width="1.6" stroke-linecap="round"/>'
                   f'<path d="{side}" fill="none" stroke="#8a2a3a" stroke-width=".9" opacity=".5"/>')
    return "".join(out)


def water_film():
    """Still water over the coin lying in the bird bath: the basin's own blue laid thinly over it,
    fading out at its edge into the water round it, and the rings of a ripple running out over
    coin and water alike, so that the coin lies under the surface, not on it."""
    ring = 'fill="none" stroke="#f4faff" stroke-linecap="round"'
    return ('<radialGradient id="waterFilm"><stop offset="0" stop-color="#4a7ac8" stop-opacity=".2"/>'
            '<stop offset=".75" stop-color="#4a7ac8" stop-opacity=".34"/><stop offset="1" stop-color="#5a86c8" stop-opacity="0"/></radialGradient>'
            '<ellipse rx="66" ry="40" fill="url(#waterFilm)"/>'
            # the water's blue over the shade the coin throws on the basin's floor
            '<ellipse cx="3" cy="5" rx="52" ry="32" fill="none" stroke="#5a86c8" stroke-width="9" opacity=".5"/>'
            f'<path d="M-84 -4 A86 24 0 0 1 70 -18" {ring} stroke-width="2.4" opacity=".5"/>'
            f'<path d="M-70 14 A86 24 0 0 0 82 8" {ring} stroke-width="1.6" opacity=".35"/>'
            f'<path d="M-112 2 A114 30 0 0 1 96 -20" {ring} stroke-width="1.6" opacity=".3"/>'
            f'<path d="M-30 -16 Q0 -24 30 -18" {ring} stroke-width="4" opacity=".45"/>')


def straw_over():
    """Straws lying over the medallion's lower edge, so that it sits down in the barrow's straw."""
    rng = random.Random(79)
    out = []
    for _ in range(16):
        x, y = rng.uniform(-60, 60), rng.uniform(22, 52)
        a, ln = rng.uniform(-.5, .5), rng.uniform(34, 62)
        dx, dy = ln * math.cos(a) / 2, ln * math.sin(a) / 2
        tone = rng.choice(("#e4d08e", "#c0a060", "#d8c07a", "#cfb06a"))
        out.append(f'<path d="M{f(x - dx + 1.5)} {f(y - dy + 2)} L{f(x + dx + 1.5)} {f(y + dy + 2)}" stroke="#5a4418" stroke-width="4" '
                   f'stroke-linecap="round" opacity=".4"/>'
                   f'<path d="M{f(x - dx)} {f(y - dy)} L{f(x + dx)} {f(y + dy)}" stroke="{tone}" stroke-width="3.6" stroke-linecap="round"/>')
    return "".join(out)


def bean_tangle():
    """The runner bean's stem twined round the hazel stick, holding it up among the poles: the
    stem passing over it twice, its heart-shaped leaves and a scarlet flower."""
    stem = "M-34 70 C-10 56 22 44 16 22 C10 4 -24 -4 -18 -26 C-12 -46 20 -48 30 -70"
    out = [f'<path d="{stem}" fill="none" stroke="#1e3a12" stroke-width="6.5" stroke-linecap="round" transform="translate(1.5 2)" opacity=".5"/>',
           f'<path d="{stem}" fill="none" stroke="#3e6a24" stroke-width="5" stroke-linecap="round"/>']
    for x, y, turn, k in ((24, 30, 40, 1.0), (-28, -14, -50, .9), (30, -56, 30, .8)):
        leaf = "M0 0 C-10 -4 -16 -18 -8 -26 C-4 -30 0 -26 0 -22 C0 -26 4 -30 8 -26 C16 -18 10 -4 0 0 Z"
        out.append(f'<g transform="translate({x} {y}) rotate({turn}) scale({k})">'
                   f'<path d="{leaf}" fill="#1e3a12" transform="translate(1.5 2)" opacity=".5"/>'
                   f'<path d="{leaf}" fill="url(#leaf-dark)"/>'
                   '<path d="M0 -2 L0 -22" stroke="#2a4a1a" stroke-width="1" opacity=".6"/></g>')
    out.append('<circle cx="-20" cy="-30" r="4" fill="#e04a2a"/><circle cx="-16" cy="-33" r="3" fill="#f06a3a"/>')
    return "".join(out)


def thorn_snag():
    """A bramble cane across the torn corner, its thorns through the paper."""
    return ('<path d="M-70 20 Q-10 -20 70 -6" fill="none" stroke="#6a2a3a" stroke-width="6" stroke-linecap="round"/>'
            + "".join(f'<path d="M{x} {y} l-4 -9 l8 2 Z" fill="#a06a4a"/>' for x, y in ((-46, 4), (-18, -8), (16, -10), (44, -8)))
            + '<ellipse cx="54" cy="-16" rx="16" ry="9" fill="url(#leaf-dark)" transform="rotate(-20 54 -16)"/>')


# ---------------------------------------------------------------- small tools that must show

# The chisel and the hazel stick are small and lie on things of their own colour (the bench's
# boards, the bean poles): a dark rim where they lie and a glint of light let them read in the
# room. Drawn in the item pictures' units, their centre at the origin, to lie under and over them.
CHISEL = ("M76 72 L100 96 L108 106 L98 108 L88 100 L64 76 Z", "M58 62 L68 56 L78 68 L68 76 Z",
          "M18 14 C24 8 32 10 36 14 L70 58 L60 66 L14 30 C10 26 12 18 18 14 Z")
HAZEL = ("M12 22 C10 14 18 8 24 12 L106 92 L94 104 Z", "M94 104 L106 92 L110 96 L98 108 Z")


def rim(shapes, colour, width):
    ds = "".join(f'<path d="{d}"/>' for d in shapes)
    return (f'<g transform="translate(-60 -60)" fill="{colour}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" opacity=".8">{ds}</g>')


def chisel_glint():
    """The light on the chisel's bevelled edge and along its handle's top."""
    return ('<g transform="translate(-60 -60)" fill="none" stroke-linecap="round">'
            '<path d="M68 74 L96 102" stroke="#fffdf0" stroke-width="3" opacity=".9"/>'
            '<path d="M22 14 C28 13 32 16 62 54" stroke="#ffe2b0" stroke-width="3" opacity=".7"/>'
            '<path d="M104 100 l2 6 l6 2 l-6 2 l-2 6 l-2 -6 l-6 -2 l6 -2 Z" fill="#fffef6" stroke="none"/></g>')


def hazel_glint():
    """The light along the peeled stick's upper side."""
    return ('<path d="M-42 -47 L38 30" stroke="#fffef4" stroke-width="3.4" '
            'stroke-linecap="round" opacity=".85"/>')


def nail():
    """A nail through the torn corner into the post."""
    return ('<circle r="6" fill="url(#iron)" filter="url(#metal-relief)"/><circle cx="-1.5" cy="-1.5" r="2" fill="#c8c0b8" opacity=".6"/>')


# ---------------------------------------------------------------- the planting board

BOARD_BOX = (-230, -180, 460, 360)
FLOWERS = {1: "sunflower", 2: "daisy", 3: "poppy", 4: "cornflower"}   # dots: the flower of that bed


def flower(kind, x, y, s=1.0):
    """One painted flower, s x 20 units across; the four kinds differ in shape as in colour."""
    g = f'transform="translate({f(x)} {f(y)}) scale({s})"'
    if kind == "sunflower":   # many pointed yellow petals round a big brown disc
        petals = "".join(f'<ellipse cx="0" cy="-12" rx="3.2" ry="7" fill="#f4c020" stroke="#8a5a00" stroke-width=".8" transform="rotate({a})"/>'
                         for a in range(0, 360, 24))
        return f'<g {g}>{petals}<circle r="8" fill="#5a3210"/><circle r="8" fill="none" stroke="#2a1404" stroke-width="1"/></g>'
    if kind == "daisy":       # narrow white petals, small yellow eye
        petals = "".join(f'<ellipse cx="0" cy="-9" rx="2.2" ry="7" fill="#fbfaf2" stroke="#6a6a5a" stroke-width=".8" transform="rotate({a})"/>'
                         for a in range(0, 360, 22))
        return f'<g {g}>{petals}<circle r="4" fill="#f0c020" stroke="#8a6a00" stroke-width=".8"/></g>'
    if kind == "poppy":       # four broad round red petals, a black centre
        petals = "".join(f'<circle cx="0" cy="-7" r="8" fill="#d8281c" stroke="#6a0a06" stroke-width=".8" transform="rotate({a})"/>'
                         for a in (0, 90, 180, 270))
        return f'<g {g}>{petals}<circle r="4.5" fill="#1a1010"/></g>'
    # cornflower: ragged blue florets, each toothed at its tip
    florets = "".join(f'<path d="M0 -3 L-4 -13 L-2 -11 L0 -15 L2 -11 L4 -13 Z" fill="#3a6ad8" stroke="#1a2a6a" stroke-width=".8" transform="rotate({a})"/>'
                      for a in range(0, 360, 40))
    return f'<g {g}>{florets}<circle r="3.5" fill="#2a2a6a"/></g>'


def planting_board():
    """The planting board drawn large: a weathered plank board, on it in paint a plan of four beds,
    each marked with one to four dots and planted with its flower, and the gardener's words."""
    rng = random.Random(51)
    out = ['<rect x="-214" y="-160" width="436" height="334" rx="8" fill="#000" opacity=".4" filter="url(#soft)"/>',
           '<rect x="-220" y="-168" width="440" height="336" rx="8" fill="url(#weathered)" filter="url(#wood-relief)"/>']
    for y in (-56, 56):
        out.append(path(f"M-220 {y} H220", "none", 'stroke="#2a2620" stroke-width="3" opacity=".6"'))
    out.append('<rect x="-200" y="-150" width="400" height="300" rx="4" fill="#f0e6cc" opacity=".82"/>')
    for _ in range(22):   # flaking paint
        out.append(f'<ellipse cx="{f(rng.uniform(-200, 200))}" cy="{f(rng.uniform(-150, 150))}" rx="{f(rng.uniform(2, 7))}" '
                   f'ry="{f(rng.uniform(1, 4))}" fill="#8a8270" opacity=".45"/>')
    out.append('<text x="0" y="-118" font-family="Linux Libertine O, serif" font-size="24" font-weight="bold" '
               'text-anchor="middle" fill="#3a2410">What grows where</text>')
    beds = {1: (-190, -96), 2: (6, -96), 3: (-190, 20), 4: (6, 20)}
    for dots, (x, y) in beds.items():
        w, h = 184, 106
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="#c8a47a" stroke="#5a3a20" stroke-width="3"/>')
        out.append(f'<rect x="{x + 6}" y="{y + 6}" width="{w - 12}" height="{h - 12}" rx="4" fill="none" stroke="#8a6a48" stroke-width="1.5" stroke-dasharray="4 3"/>')
        # the dots in the bed's corner, black and large
        for k in range(dots):
            out.append(f'<circle cx="{x + 20 + 18 * k}" cy="{y + 20}" r="7" fill="#1e140c"/>')
        for r in range(2):
            for c in range(4):
                out.append(flower(FLOWERS[dots], x + 32 + 37 * c + (r % 2) * 14, y + 50 + 34 * r, 1.1))
    for x, y in ((-210, -158), (210, -158), (-210, 158), (210, 158)):   # nailed to the shed door
        out.append(f'<circle cx="{x + 1.5}" cy="{y + 2}" r="6" fill="#000" opacity=".35"/><circle cx="{x}" cy="{y}" r="5.5" fill="url(#iron)"/>'
                   f'<circle cx="{x - 1.5}" cy="{y - 1.5}" r="2" fill="#d8d0c8" opacity=".5"/>')
    return "".join(out)


def planting_board_small():
    """The same board seen from across the garden: a small weathered board, its paint no more than
    four faded smudges of colour and a scrawl, nothing to count from here."""
    out = ['<rect x="-16" y="-19" width="32" height="38" rx="2" fill="url(#weathered)"/>',
           '<rect x="-13" y="-15" width="26" height="30" fill="#e8dcc0" opacity=".75"/>',
           '<path d="M-13 1 H13 M0 -9 V15" stroke="#5a3a20" stroke-width=".8" opacity=".7"/>',
           '<path d="M-9 -12 q2 -1.5 4 0 t4 0 t4 0 t4 0" fill="none" stroke="#3a2410" stroke-width=".7" opacity=".6"/>']
    for colour, (x, y) in (("#f4c020", (-6.5, -4)), ("#fbfaf2", (6.5, -4)), ("#d8281c", (-6.5, 8)), ("#3a6ad8", (6.5, 8))):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="4.5" ry="3" fill="{colour}" opacity=".55"/>')
    out += [f'<circle cx="{x}" cy="{y}" r=".9" fill="#2a2420"/>' for x in (-14.5, 14.5) for y in (-17.2, 17.2)]
    return "".join(out)
