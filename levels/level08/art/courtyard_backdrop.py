"""The courtyard's backdrop (main2): the gravel court before the gatehouse at dusk after rain.
A sky from violet to peach over the mountains; the gatehouse's white plaster and black timber
under charcoal tiles wet with rain, the great gate's roof over its posts; the hall's veranda down
the left with its screens glowing; the maple; the stone lantern; the weapon stand and the bench;
the steps down to the storehouse at the right front. The raked gravel shines wet with the sky.
What the player works with are clips standing where courtyard_layout puts them."""
import math
import random

from drawing.perspective import f, glow, path, poly, rect

import courtyard_layout as L
import palette

LIGHTS = (
    '<linearGradient id="cy-sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2452"/>'
    '<stop offset=".45" stop-color="#6a4c86"/><stop offset=".78" stop-color="#c8849a"/><stop offset="1" stop-color="#f2b890"/>'
    '</linearGradient>'
    '<linearGradient id="cy-gravel" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6e6884"/>'
    '<stop offset=".5" stop-color="#5a566e"/><stop offset="1" stop-color="#34324a"/></linearGradient>'
    '<radialGradient id="cy-warm"><stop offset="0" stop-color="#ffc070" stop-opacity=".7"/>'
    '<stop offset=".4" stop-color="#ff9a40" stop-opacity=".24"/><stop offset="1" stop-color="#ff8a30" stop-opacity="0"/>'
    '</radialGradient>'
    '<linearGradient id="cy-sheen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e8b0b8" stop-opacity=".0"/>'
    '<stop offset=".3" stop-color="#d0a0c0" stop-opacity=".28"/><stop offset="1" stop-color="#8a7ab0" stop-opacity="0"/>'
    '</linearGradient>')


def with_fills(body):
    return palette.GRADIENTS.named_in(body) + f"<defs>{LIGHTS}</defs>" + body


def warm(cx, cy, rx, ry, op=1):
    return glow(cx, cy, rx, ry, "url(#cy-warm)", op)


def sky(rng):
    """The sky after rain, violet above, peach low down; long torn clouds lit from below."""
    out = [rect(0, 0, 800, 320, "url(#cy-sky)")]
    for _ in range(9):
        x, y = rng.uniform(-40, 700), rng.uniform(20, 160)
        w, h = rng.uniform(120, 260), rng.uniform(6, 14)
        tone = "#f0a8a0" if y > 100 else "#8a6aa8"
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w / 2)}" ry="{f(h)}" fill="#3a2e5e" opacity=".5" filter="url(#soft)"/>')
        out.append(f'<ellipse cx="{f(x + 6)}" cy="{f(y + h * .6)}" rx="{f(w / 2.4)}" ry="{f(h * .35)}" fill="{tone}" opacity=".45"/>')
    out.append('<circle cx="612" cy="70" r="2" fill="#fff6e0" opacity=".9"/><circle cx="142" cy="40" r="1.4" fill="#fff" opacity=".7"/>')
    return "".join(out)


def mountains():
    """Two ridges of the mountains beyond the walls, paler with distance, mist between."""
    far = "M-10 200 L60 170 L130 186 L210 150 L300 176 L380 140 L470 168 L560 132 L650 164 L730 150 L800 172 V320 H-10 Z"
    near = "M-10 230 L90 206 L170 222 L260 196 L350 216 L440 192 L540 214 L640 190 L760 212 L800 206 V320 H-10 Z"
    return (path(far, "#6a5a8e", 'opacity=".85"') + path(near, "#4a4070")
            + rect(0, 200, 800, 60, "#d8a0b0", 'opacity=".18" filter="url(#soft)"'))


def tiles(x0, x1, y0, y1, step=9):
    """Rows of round charcoal tiles running down a roof face from y0 to y1, each tile's ridge lit
    a little, the wet glaze catching the sky along the eaves."""
    out = [rect(x0, y0, x1 - x0, y1 - y0, "url(#roof-tile)")]
    ridges = " ".join(f"M{f(x)} {f(y0)} V{f(y1)}" for x in range(int(x0) + 4, int(x1), step))
    out.append(path(ridges, "none", 'stroke="#7a7c90" stroke-width="2.4" opacity=".55"'))
    out.append(path(ridges, "none", 'stroke="#0e0e16" stroke-width="1" opacity=".7" transform="translate(3 0)"'))
    return "".join(out)


def wall(rng):
    """The gatehouse wall right across the back: white plaster over a band of black boards,
    black posts at intervals, a tiled coping on top."""
    y0, y1 = L.WALL_TOP, L.WALL_FOOT
    out = [rect(-10, y0, 820, y1 - y0, "url(#plaster-white)", 'filter="url(#plaster-relief)"')]
    band = y1 - 58
    out.append(rect(-10, band, 820, 58, "url(#lacquer-black)", 'filter="url(#wood-relief-v)"'))
    out.append(path(" ".join(f"M{x} {band} V{y1}" for x in range(-10, 820, 14)), "none",
                    'stroke="#000" stroke-width="1.4" opacity=".6"'))
    out.append(rect(-10, band - 5, 820, 6, "#18161e"))
    for x in (20, 150, 260, 500, 620, 730):
        out.append(rect(x - 5, y0, 10, y1 - y0, "url(#lacquer-black)"))
    # rain streaks down the plaster below the coping
    for _ in range(40):
        x = rng.uniform(0, 720)
        out.append(path(f"M{f(x)} {y0 + 8} v{f(rng.uniform(20, 70))}", "none",
                        f'stroke="#8a86a0" stroke-width="{f(rng.uniform(1, 3))}" opacity=".22"'))
    out.append(rect(-10, y0, 820, y1 - y0, "#2a2858", 'opacity=".32"'))  # the dusk on the plaster
    out.append(poly([(-10, y0 - 18), (810, y0 - 18), (820, y0 + 2), (-20, y0 + 2)], "url(#roof-tile)"))
    out.append(tiles(-10, 810, y0 - 16, y0 - 2, 8))
    out.append(rect(-10, y0 - 22, 820, 5, "#22222e"))
    out.append(path(f"M-10 {y0 + 2} H810", "none", 'stroke="#b0a8d0" stroke-width="1.6" opacity=".5"'))
    return "".join(out)


def gatehouse():
    """The great gate: two black lacquer posts with gilt caps, a lintel, and the gatehouse's
    heavy tiled roof with upturned eaves; the opening between the posts is dark (the doors are a
    clip of their own). A pulley on the lintel carries the gate's rope to the winch."""
    x0, x1 = L.GATE_X
    top, foot = L.GATE_TOP, L.WALL_FOOT
    ex0, ex1, ridge = L.GATE_ROOF
    out = [rect(x0, top, x1 - x0, foot - top, "#0c0a12")]
    for x in (x0 - 22, x1):
        out.append(rect(x, top - 16, 22, foot - top + 16, "url(#lacquer-black)", 'filter="url(#wood-relief-v)"'))
        out.append(rect(x, foot - 14, 22, 14, "url(#gold-leaf)"))
        out.append(rect(x + 1, top - 16, 4, foot - top + 10, "#8c88b0", 'opacity=".35"'))
    out.append(rect(x0 - 34, top - 28, x1 - x0 + 68, 16, "url(#lacquer-black)"))
    out.append(rect(x0 - 34, top - 14, x1 - x0 + 68, 3, "url(#gold-leaf)"))
    # the roof: a gable face and two sweeping slopes with lifted eaves
    eave = top - 30
    roof = (f"M{ex0} {eave} Q{ex0 + 30} {eave - 10} {ex0 + 60} {ridge + 32} L{x0 + 20} {ridge} H{x1 - 20} "
            f"L{ex1 - 60} {ridge + 32} Q{ex1 - 30} {eave - 10} {ex1} {eave} Q{(ex0 + ex1) / 2} {eave - 18} {ex0} {eave} Z")
    out.append(path(roof, "url(#roof-tile)"))
    out.append(f'<clipPath id="cy-roofclip"><path d="{roof}"/></clipPath><g clip-path="url(#cy-roofclip)">')
    out.append(tiles(ex0, ex1, ridge, eave + 4, 10))
    out.append("</g>")
    out.append(path(f"M{ex0} {eave} Q{(ex0 + ex1) / 2} {eave - 18} {ex1} {eave}", "none",
                    'stroke="#c0b4d8" stroke-width="3" opacity=".6"'))
    out.append(rect(x0 + 14, ridge - 8, x1 - x0 - 28, 10, "#1a1a24"))
    for x in (x0 + 14, x1 - 14):
        out.append(f'<path d="M{x - 6} {ridge - 8} q6 -14 12 0 z" fill="url(#gold-leaf)"/>')
    # the pulley on the lintel and the rope down the right post to the winch
    px = x1 + 30
    out.append(f'<circle cx="{px}" cy="{top - 20}" r="9" fill="url(#iron-dark)" stroke="#0a0a10" stroke-width="2"/>')
    (wx, wy), ws = L.THINGS["puz31"].at, L.THINGS["puz31"].scale
    out.append(path(f"M{x1 - 10} {top - 24} L{px} {top - 29} M{px + 8} {top - 18} L{f(wx + 40 * ws)} {f(wy - 96 * ws)}", "none",
                    'stroke="#3c3650" stroke-width="3.2"'))
    return "".join(out)


def veranda():
    """The hall's veranda down the left: pale cypress boards raised on black posts, the eaves
    overhead, the open screens behind glowing with lantern light, a paper lantern hanging."""
    out = [poly([(-10, 60), (110, 120), (110, 350), (-10, 350)], "#2a1c14"),
           poly([(-10, 70), (104, 124), (104, 344), (-10, 344)], "url(#paper-glow)", 'opacity=".92"')]
    for y in (150, 200, 250, 300):
        k = (y - 120) / 230
        out.append(path(f"M-10 {f(y - 50 * (1 - k))} L104 {y}", "none", 'stroke="#6a4a28" stroke-width="2" opacity=".8"'))
    for x in (24, 60, 92):
        out.append(path(f"M{x} {f(70 + x * .47)} V344", "none", 'stroke="#6a4a28" stroke-width="2.4" opacity=".8"'))
    out.append(warm(40, 240, 160, 150, .9))
    out.append(hall_door())
    # the boards and their edge, then the posts and the eaves
    out.append(poly([(-10, 344), (118, 344), (118, 362), (-10, 372)], "url(#cypress)", 'filter="url(#wood-relief)"'))
    out.append(poly([(-10, 372), (118, 362), (130, 440), (-10, 470)], "url(#cypress)", 'filter="url(#wood-relief)"'))
    out.append(path(" ".join(f"M-10 {f(378 + k * 18)} L{f(118 + k * 2)} {f(364 + k * 14)}" for k in range(5)), "none",
                    'stroke="#7a5a34" stroke-width="1.2" opacity=".6"'))
    out.append(poly([(118, 362), (130, 440), (130, 452), (118, 372)], "#3a2a1c"))
    out.append(poly([(-10, 470), (130, 440), (130, 452), (-10, 484)], "#2a1e14"))
    for x, y0, y1 in ((110, 96, 362), (4, 40, 372)):
        out.append(rect(x - 6, y0, 12, y1 - y0, "url(#lacquer-black)", 'filter="url(#wood-relief-v)"'))
    out.append(poly([(-10, 0), (170, 60), (170, 82), (-10, 40)], "url(#roof-tile)"))
    out.append(path("M-10 40 L170 82", "none", 'stroke="#c0b4d8" stroke-width="2.4" opacity=".55"'))
    out.append(poly([(-10, 40), (170, 82), (150, 96), (-10, 60)], "#1a1418"))
    out.append(warm(150, 420, 150, 90, .5))
    return "".join(out)


def screen_top(x):
    """The screens' head rail at stage x: it runs down towards the court as the veranda does."""
    return 70 + (x + 10) * 54 / 114


def hall_door():
    """Two of the veranda's screens slid aside: the way into the hall, its tatami and a lantern
    beyond in warm light, the black sill across its foot, the slid panels stacked at its left."""
    x0, x1 = L.HALL_DOOR
    t0, t1 = screen_top(x0), screen_top(x1)
    out = [poly([(x0, t0), (x1, t1), (x1, 344), (x0, 344)], "#4a2e18")]
    # the hall's far wall, its tatami floor rising to it, a lantern glowing on the floor inside
    out.append(poly([(x0, t0 + 6), (x1, t1 + 6), (x1, 280), (x0, 286)], "#6a4224"))
    out.append(poly([(x0, 286), (x1, 280), (x1, 344), (x0, 344)], "#7a7a3a"))
    out.append(path(f"M{x0} 310 L{x1} 306 M{x0 + 18} 286 L{x0 + 10} 344 M{x1 - 16} 281 L{x1 - 8} 344", "none",
                    'stroke="#1a1410" stroke-width="2" opacity=".7"'))
    out.append(rect(x0 + 22, t0 + 6, 8, 282 - t0, "url(#lacquer-black)"))
    out.append(rect(x1 - 26, 232, 14, 40, "url(#paper-glow)"))
    out.append(warm(x1 - 19, 250, 40, 46, 1))
    out.append(warm((x0 + x1) / 2, 326, 40, 24, .6))
    # the frame of the opening and the sill the player steps over
    out.append(path(f"M{x0} {f(t0)} L{x1} {f(t1)}", "none", 'stroke="#1a1008" stroke-width="7"'))
    for x in (x0, x1):
        out.append(rect(x - 4, screen_top(x), 8, 344 - screen_top(x), "#1a1008"))
    out.append(rect(x0 - 3, 338, x1 - x0 + 6, 7, "url(#lacquer-black)"))
    # the panels slid back, lying over the screen at the opening's left
    out.append(poly([(x0 - 22, screen_top(x0 - 22) + 2), (x0 - 2, t0 + 2), (x0 - 2, 338), (x0 - 22, 338)], "#000",
                    'opacity=".22"'))
    return "".join(out)


def paper_lantern(x, y):
    """The round paper lantern hanging at the veranda's eave, the courtyard's warm light."""
    return (warm(x, y + 30, 190, 170) + warm(x, y, 50, 50, .9)
            + path(f"M{x} {y - 46} V{y - 22}", "none", 'stroke="#1a1418" stroke-width="2"')
            + rect(x - 9, y - 24, 18, 6, "url(#lacquer-black)")
            + f'<ellipse cx="{x}" cy="{y}" rx="17" ry="20" fill="url(#paper-glow)"/>'
            + path(" ".join(f"M{x - 17 * math.sin(math.acos(t))} {f(y + 20 * t)} H{f(x + 17 * math.sin(math.acos(t)))}"
                            for t in (-.6, -.2, .2, .6)), "none", 'stroke="#c87838" stroke-width="1" opacity=".6"')
            + f'<ellipse cx="{x}" cy="{y + 2}" rx="6" ry="9" fill="#fffbe8" opacity=".8"/>'
            + rect(x - 9, y + 18, 18, 5, "url(#lacquer-black)")
            + f'<circle cx="{x}" cy="{y + 1}" r="6" fill="none" stroke="#b4281c" stroke-width="2" opacity=".75"/>')


def gravel(rng):
    """Raked grey gravel, wet: lines raked across, bending round the lantern and the well,
    the sky shining in puddles, the warm lights in the nearer ones; fallen maple leaves."""
    out = [rect(0, L.WALL_FOOT, 800, 200, "url(#cy-gravel)")]
    lines = []
    for k in range(18):
        y = L.WALL_FOOT + 5 + (k ** 1.5) * 2.6
        lines.append(f"M0 {f(y)} Q400 {f(y - 3 - k * .4)} 800 {f(y)}")
    out.append(path(" ".join(lines), "none", 'stroke="#24223a" stroke-width="1.6" opacity=".55"'))
    out.append(path(" ".join(lines), "none", 'stroke="#a8a4c4" stroke-width="1" opacity=".35" transform="translate(0 -1.6)"'))
    wx, wy = L.THINGS["puz17"].at
    for r in (1.08, 1.2, 1.32):
        out.append(f'<ellipse cx="{wx}" cy="{wy + 4}" rx="{f(92 * r)}" ry="{f(30 * r)}" fill="none" stroke="#24223a" '
                   'stroke-width="1.6" opacity=".5"/>')
    grain = []
    for _ in range(420):
        x, y = rng.uniform(0, 722), rng.uniform(L.WALL_FOOT + 2, 500)
        grain.append(f"M{f(x)} {f(y)} h1.6")
    out.append(path(" ".join(grain), "none", 'stroke="#c8c4dc" stroke-width="1.4" opacity=".35"'))
    for cx, cy, rx, ry in ((330, 336, 60, 6), (560, 470, 80, 9), (120, 488, 60, 8), (430, 420, 40, 5)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#cy-sheen)" opacity=".9"/>')
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * .7:g}" ry="{ry * .4:g}" fill="#f0b8a8" opacity=".3"/>')
    out.append(f'<ellipse cx="0" cy="{L.WALL_FOOT}" rx="820" ry="14" fill="#000" opacity=".35" filter="url(#soft)"/>')
    # stepping stones from the front to the gate, wet and catching the sky
    for k, (sx, sy) in enumerate(((452, 486), (432, 446), (416, 410), (404, 380), (394, 354), (388, 334), (384, 316))):
        w = 30 - k * 3
        out.append(f'<ellipse cx="{sx + 2}" cy="{sy + 3}" rx="{w}" ry="{f(w * .32)}" fill="#1a182a" opacity=".8"/>')
        out.append(f'<ellipse cx="{sx}" cy="{sy}" rx="{w}" ry="{f(w * .3)}" fill="#8a86a0"/>')
        out.append(f'<ellipse cx="{sx - w * .2:g}" cy="{sy - 1:g}" rx="{w * .6:g}" ry="{f(w * .12)}" fill="#e0c0d0" opacity=".35"/>')
    lx, ly = L.LANTERN
    out.append(warm(lx + 10, ly + 14, 70, 16, .8))
    return "".join(out)


def maple_leaf(x, y, s, rot, fill):
    """A maple leaf of seven narrow pointed lobes, toothed, the outer ones shorter, the stalk's
    gap at the foot."""
    pts = []
    for k, r in zip(range(-3, 4), (.55, .8, .92, 1, .92, .8, .55)):
        ang = -90 + k * 38
        pts += [(ang - 9, r * .5), (ang - 4, r * .75), (ang, r), (ang + 4, r * .75), (ang + 9, r * .5)]
        pts.append((ang + 19, .3) if k < 3 else (90, .16))
    out = []
    for ang, r in pts:
        a = math.radians(ang + rot)
        out.append((x + s * r * math.cos(a), y + s * r * math.sin(a)))
    return poly(out, fill)


def fallen_leaves(rng, n, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = 2.2 + (y - 300) / 60
        out.append(maple_leaf(x, y, s, rng.uniform(0, 360), rng.choice(("#d83418", "#ec7a1c", "#b42010", "#f0a030"))))
    return "".join(out)


def maple(rng):
    """The maple at the court's left: a dark twisting trunk and a spreading crown of scarlet and
    orange leaves over the wall, lit peach from the sky on its upper side."""
    x, y = L.MAPLE
    trunk = (f"M{x - 10} {y} C{x - 6} {y - 60} {x - 26} {y - 110} {x - 8} {y - 170} L{x + 4} {y - 168} "
             f"C{x - 6} {y - 110} {x + 14} {y - 60} {x + 12} {y} Z")
    out = [f'<ellipse cx="{x + 6}" cy="{y + 4}" rx="44" ry="9" fill="#0a0812" opacity=".55" filter="url(#soft)"/>',
           path(trunk, "#241a1e"),
           path(f"M{x - 12} {y - 150} C{x - 50} {y - 180} {x - 80} {y - 190} {x - 110} {y - 200} "
                f"M{x - 4} {y - 168} C{x + 30} {y - 200} {x + 60} {y - 220} {x + 96} {y - 226}", "none",
                'stroke="#241a1e" stroke-width="7" stroke-linecap="round"')]
    blobs = []
    for _ in range(96):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0, 1)
        bx, by = x + math.cos(a) * r * 130, y - 210 + math.sin(a) * r * 62
        blobs.append((bx, by))
    for bx, by in blobs:
        out.append(f'<circle cx="{f(bx)}" cy="{f(by + 8)}" r="{f(rng.uniform(16, 26))}" fill="#4a0a10" opacity=".85"/>')
    leaves = []
    for bx, by in blobs:
        for _ in range(6):
            lx, ly = bx + rng.uniform(-20, 20), by + rng.uniform(-15, 15)
            # the crown's top catches the sky's peach, its underside falls dark
            lower = ly > y - 200
            tone = rng.choice(("#8a1410", "#a41c12", "#c82414") if lower else ("#dc3418", "#ec6a1c", "#f08a2a", "#c82414"))
            leaves.append(maple_leaf(lx, ly, rng.uniform(5, 8), rng.uniform(-30, 30), tone))
    out.append("".join(leaves))
    out.append(f'<ellipse cx="{x - 20}" cy="{y - 250}" rx="100" ry="22" fill="#ffc0a0" opacity=".18" filter="url(#soft)"/>')
    return "".join(out)


def stone_lantern():
    """The stone lantern before the gate: a grey stone base, pillar, a fire box with its paper
    window glowing, a curved cap; the court's warm light near the gravel."""
    x, y = L.LANTERN
    st = "#7c7890"
    out = [warm(x, y - 64, 120, 100, .9),
           f'<ellipse cx="{x + 6}" cy="{y + 2}" rx="34" ry="8" fill="#0a0812" opacity=".6" filter="url(#soft)"/>',
           rect(x - 24, y - 14, 48, 14, st, 'filter="url(#plaster-relief)"'),
           rect(x - 9, y - 54, 18, 40, st, 'filter="url(#plaster-relief)"'),
           rect(x - 20, y - 62, 40, 10, st),
           rect(x - 15, y - 90, 30, 28, "#4c4860"),
           rect(x - 9, y - 86, 18, 20, "#ffd890"),
           f'<ellipse cx="{x}" cy="{y - 76}" rx="5" ry="7" fill="#fffbe8"/>',
           path(f"M{x} {y - 86} V{y - 66}", "none", 'stroke="#4c4860" stroke-width="2"'),
           path(f"M{x - 30} {y - 90} Q{x} {y - 104} {x + 30} {y - 90} L{x + 20} {y - 100} Q{x} {y - 112} {x - 20} {y - 100} Z", st),
           f'<circle cx="{x}" cy="{y - 112}" r="6" fill="{st}"/>',
           rect(x - 24, y - 14, 6, 14, "#c8c4dc", 'opacity=".4"'), rect(x - 9, y - 54, 4, 40, "#ffb060", 'opacity=".3"')]
    return "".join(out)


def weapon_stand():
    """A black lacquer weapon stand against the wall right of the gate: two uprights on a foot,
    two crossbars, the mace (a clip) resting across it."""
    x, y = L.STAND
    out = [f'<ellipse cx="{x + 4}" cy="{y + 2}" rx="34" ry="6" fill="#0a0812" opacity=".6" filter="url(#soft)"/>',
           rect(x - 32, y - 8, 64, 8, "url(#lacquer-black)")]
    for dx in (-24, 20):
        out.append(rect(x + dx, y - 74, 6, 68, "url(#lacquer-black)"))
        out.append(rect(x + dx, y - 80, 6, 6, "url(#gold-leaf)"))
    out.append(rect(x - 28, y - 58, 56, 5, "url(#lacquer-red)"))
    out.append(rect(x - 28, y - 22, 56, 5, "url(#lacquer-red)"))
    return "".join(out)


def bench():
    """A low cypress bench in the gravel, its top wet and shining, for the long sword."""
    x, y = L.BENCH
    out = [f'<ellipse cx="{x + 6}" cy="{y + 20}" rx="84" ry="10" fill="#0a0812" opacity=".6" filter="url(#soft)"/>',
           poly([(x - 76, y), (x + 76, y), (x + 66, y - 16), (x - 66, y - 16)], "url(#cypress)", 'filter="url(#wood-relief)"'),
           rect(x - 76, y, 152, 7, "#8a6a44")]
    for dx in (-64, 56):
        out.append(rect(x + dx, y + 7, 8, 18, "#6a4e30"))
    out.append(path(f"M{x - 70} {y - 3} H{x + 70}", "none", 'stroke="#e8c0b8" stroke-width="1.4" opacity=".5"'))
    return "".join(out)


def steps():
    """The steps down to the storehouse at the right front: a stair sunk in the gravel between
    stone walls, going down away from the viewer to the storehouse's heavy door, ajar on its
    lantern; the storehouse's tiled eave at the gravel's level beyond."""
    x, y = L.STEPS
    far, near = y + 14, 500
    out = [poly([(x - 6, y), (722, y), (722, near), (x - 14, near)], "#14121e")]
    # the storehouse's eave and its plastered front with the door, low at the far end
    out.append(poly([(x + 20, y + 2), (722, y + 2), (722, far + 16), (x + 26, far + 16)], "url(#plaster-white)"))
    out.append(rect(x + 58, far - 2, 40, 18, "#120c0a"))
    out.append(rect(x + 62, far, 14, 16, "#ffb860"))
    out.append(warm(x + 70, far + 20, 70, 40, .9))
    out.append(poly([(x + 10, y - 2), (722, y - 2), (722, y + 8), (x + 16, y + 8)], "url(#roof-tile)"))
    # the treads, nearer ones wider apart, their edges caught by the door's warm light
    for k in range(8):
        t = k / 7
        yy = far + 18 + (near - far - 18) * t ** 1.3
        d = 6 + 12 * t
        x0 = x + 24 - 34 * t
        out.append(poly([(x0, yy), (722, yy), (722, yy + d), (x0 - 4, yy + d)], "#7e7a92"))
        out.append(rect(x0, yy, 722 - x0, 2, "#ffc890", f'opacity="{.55 - .4 * t:.2f}"'))
        out.append(rect(x0 - 4, yy + d, 722 - x0 + 4, 3 + 6 * t, "#26223a"))
    # the left wall of the stair, and the curb round its head
    out.append(poly([(x - 6, y), (x + 26, y + 8), (x - 8, near), (x - 14, near)], "#4a4660"))
    out.append(poly([(x - 10, y - 6), (722, y - 6), (722, y + 2), (x - 6, y + 2)], "#a8a4bc"))
    out.append(poly([(x - 10, y - 6), (x - 4, y), (x - 12, near), (x - 20, near)], "#8c889e"))
    out.append(rect(x - 30, y, 30, near - y, "#000", 'opacity=".25" filter="url(#soft)"'))
    return "".join(out)


def drips(rng):
    """The rain still dripping from the eaves: beads along the tiles' edges and a few falling."""
    out = []
    ex0, ex1, ridge = L.GATE_ROOF
    eave = L.GATE_TOP - 30
    for x0, x1, y, fall in ((ex0 + 10, ex1 - 10, eave + 2, 40), (0, 160, 82, 60)):
        for _ in range(int((x1 - x0) / 14)):
            x = rng.uniform(x0, x1)
            # the veranda's eave slopes down towards the court
            yy = 40 + x * 42 / 180 if x1 == 160 else y
            out.append(f'<ellipse cx="{f(x)}" cy="{f(yy + 2)}" rx="1" ry="1.6" fill="#d8d0f0" opacity=".4"/>')
            if rng.random() < .25:
                out.append(path(f"M{f(x)} {f(yy + 10 + rng.uniform(0, fall))} v6", "none",
                                'stroke="#d8d0f0" stroke-width="1.2" opacity=".45" stroke-linecap="round"'))
    return "".join(out)


def reflections():
    """The gate and the lanterns shining in the wet gravel and its puddles."""
    x0, x1 = L.GATE_X
    lx, ly = L.LANTERN
    return (rect(x0, L.WALL_FOOT + 2, x1 - x0, 34, "#0c0a14", 'opacity=".35" filter="url(#soft)"')
            + f'<ellipse cx="{lx}" cy="{ly + 22}" rx="10" ry="16" fill="#ffc070" opacity=".35" filter="url(#soft)"/>'
            + f'<ellipse cx="150" cy="{L.WALL_FOOT + 150}" rx="40" ry="6" fill="#ffc070" opacity=".25" filter="url(#soft)"/>')


def body():
    d = drawn()
    return palette.GRADIENTS.named_in(d) + d


def drawn():
    """The court's drawing with its lights but without the fills it names, for the close-ups that
    draw it again sharp."""
    rng = random.Random(8)
    parts = [sky(rng), mountains(), wall(rng), gatehouse(), gravel(rng), reflections(), steps(), maple(rng), stone_lantern(),
             weapon_stand(), bench(), veranda(), paper_lantern(150, 130),
             fallen_leaves(rng, 40, (140, 310, 600, 495)), drips(rng)]
    # the dusk's cool wash from the sky over all, the vignette last
    parts.append(rect(0, 0, 800, 500, "#3a3a88", 'opacity=".08"'))
    parts.append(rect(0, 0, 800, 500, "url(#vignette)"))
    return f"<defs>{LIGHTS}</defs>" + "".join(parts)
