"""Level 1's room backdrops, each one picture: walls, floor, fixed furnishings, life and light.

The things the player works with are clips drawn over these; their places are the constants
below, shared with the layout in draw.py so that the backdrop leaves room for them.
"""
import math
import random

from scenery import (Room, about, arch_path, back_blocks, banner, beam, cobweb, f, floor_boards, floor_clip,
                     floor_depth, floor_slabs, glow, ivy, lantern, moss_strip, path, pine, poly, rect,
                     shade_sides, side_arch, side_blocks, stars, surface, torch, tunnel_blocks, vault_outline,
                     vignette, voussoirs)

HALL = Room((344, 190), 92, 598, 348)


def yard_glimpse(outline, clip_id, sky="sky-dusk", ground_y=330, seed=4):
    """What a doorway to the yard shows: dusk sky, pines, the yard's grass, cut to the opening."""
    rng = random.Random(seed)
    xs = [x for x, _ in outline]
    ys = [y for _, y in outline]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    inside = (rect(x0, y0, x1 - x0, y1 - y0, f"url(#{sky})") +
              "".join(pine(x0 + (x1 - x0) * t, ground_y + 4, 70 + rng.uniform(-10, 20), "#1d3325")
                      for t in (0.1, 0.45, 0.8)) +
              poly([(x0, ground_y), (x1, ground_y - 6), (x1, y1), (x0, y1)], "url(#leaf-dark)") +
              rect(x0, ground_y, x1 - x0, y1 - ground_y, "#0c1a10", 'opacity=".35"'))
    return (f'<clipPath id="{clip_id}">{poly(outline, "#000")}</clipPath>'
            f'<g clip-path="url(#{clip_id})">{inside}</g>')


def hall():
    """main1: the hall of the keep. Sandstone walls, flagstones, the tower door in the back wall
    between two torches, the yard door in the left wall letting in the dusk."""
    R = HALL
    rng = random.Random(101)
    out = [rect(0, 0, 800, 500, "#1a120c")]
    # walls
    out.append(surface(side_blocks(R, rng, True, course=32), "url(#sandstone)", rng=rng))
    out.append(surface(side_blocks(R, rng, False, course=32), "url(#sandstone)", rng=rng))
    out.append(surface(back_blocks(rng, R.x0, R.x1, -10, R.yf, course=30), "url(#sandstone)", rng=rng))
    # a plinth course of darker granite along the foot of the back wall
    plinth = back_blocks(rng, R.x0, R.x1, R.yf - 16, R.yf, course=16, widths=(70, 90, 110))
    out.append(surface(plinth, "url(#sandstone)", rng=rng))
    out.append(rect(R.x0, R.yf - 17, R.x1 - R.x0, 17, "#1a0f06", 'opacity=".45"'))
    out.append(shade_sides(R))
    # floor
    out.append("<defs>" + floor_clip(R, "hallFloor") + "</defs>")
    out.append('<g clip-path="url(#hallFloor)">' + rect(-20, R.yf, 840, 200, "#120c08") +
               surface(floor_slabs(R, rng, 0.83, 8), "url(#flagstone)", rng=rng) + floor_depth(R) + "</g>")
    # the yard door in the left wall
    door = side_arch(R, True, 14, 74, R.yf, 190, 46)
    out.append(yard_glimpse(door, "yardDoor", ground_y=R.side(R.x0, 40, 315)))
    frame = side_arch(R, True, 6, 82, R.yf, 190, 54)
    out.append(f'<path d="M{" L".join(f"{f(x)} {f(y)}" for x, y in frame)} Z M{" L".join(f"{f(x)} {f(y)}" for x, y in reversed(door))} Z" '
               'fill="url(#oak)" fill-rule="evenodd" filter="url(#wood-relief-v)"/>')
    out.append(poly(door, "none", 'stroke="#000" stroke-width="3" opacity=".5"'))
    out.append(ivy(6, R.side(R.x0, 6, 140), .8, seed=5, length=200))
    # the cool dusk falling in through the yard door onto the floor
    sill = [(14, R.side(R.x0, 14, R.yf)), (74, R.side(R.x0, 74, R.yf))]
    out.append(f'<g filter="url(#soft)">{beam([sill[1], sill[0], (150, 500), (330, 500)], "url(#cool-beam)", .8)}</g>')
    out.append(glow(130, 440, 200, 60, "url(#cool-light)"))
    out.append(moss_strip([(92, R.yf), (150, R.yf), (200, R.yf)], rng, 7))
    out.append(moss_strip([(540, R.yf), (598, R.yf)], rng, 6))
    # the tower doorway (a clip) stands in the middle; its arch casts a soft shadow on the wall
    out.append(path(arch_path(262, 428, R.yf, 228), "#000", 'opacity=".35" filter="url(#soft)" transform="translate(5 4)"'))
    # torches either side of it
    out.append(torch(226, 196, .75))
    out.append(torch(464, 196, .75))
    # the weapon rack's pegs and the shelf's brackets are the clips' own; their shadows are here
    out.append(rect(104, 104, 136, 112, "#000", 'opacity=".18" filter="url(#soft)"'))
    # the shelf on the right for the diamond and the skull
    out.append(rect(478, 212, 116, 16, "#000", 'opacity=".4" filter="url(#soft)"'))
    out.append(poly([(476, 206), (594, 206), (591, 203), (479, 203)], "url(#oak)"))
    out.append(rect(476, 206, 118, 9, "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(path("M490 215 L490 236 L504 215 Z M580 215 L580 236 L566 215 Z", "url(#iron)", 'filter="url(#metal-relief)"'))
    out.append(banner(322, 26, 46, 96, "wool-red", "leaf"))
    out.append(cobweb(598, 58, 40, "tr", .4))
    out.append(cobweb(92, 58, 50, "tl", .35))
    out.append(cobweb(92, 300, 30, "bl", .3))
    # light: warm pool round the door, cool from the yard, the vignette
    out.append(glow(345, 260, 330, 200, op=.5))
    out.append(vignette())
    out.append(vignette(op=.5))
    return "".join(out)


def weapon_rack(counts):
    """zoom9's rack, at close-up size (600 x 460, origin at its centre): an oak rail on the wall
    holding seven quivers, each with its arrows fanned out so that they can be counted. Counted
    left to right they give drawer7's code."""
    out = ['<rect x="-292" y="-104" width="596" height="30" rx="6" fill="#000" opacity=".4" transform="translate(6 10)" filter="url(#soft)"/>']
    quivers, arrows = [], []
    for i, n in enumerate(counts):
        cx = -240 + 80 * i
        out.append(f'<path d="M{cx - 22} -96 L{cx + 26} -96 L{cx + 22} 176 Q{cx + 2} 190 {cx - 18} 176 Z" fill="#000" opacity=".35" '
                   f'transform="translate(6 8)" filter="url(#soft)"/>')
        quivers.append(f'<path d="M{cx - 28} -112 L{cx + 28} -112 L{cx + 21} 170 Q{cx} 186 {cx - 21} 170 Z" fill="url(#leather)"/>')
        for y in (-112, 60):
            quivers.append(f'<path d="M{cx - 28 + (y + 112) * .025} {y} h{56 - (y + 112) * .05} v12 h{-56 + (y + 112) * .05} Z" fill="url(#walnut)"/>')
        quivers.append(f'<path d="M{cx} -100 V160" stroke="#3a2010" stroke-width="2" stroke-dasharray="5 5" opacity=".6"/>')
        for j in range(n):
            a = math.radians(-22 + 44 * j / max(n - 1, 1)) if n > 1 else 0
            x0, y0 = cx + math.sin(a) * 12, -108
            x1, y1 = cx + math.sin(a) * 130, -108 - math.cos(a) * 118
            deg = math.degrees(a)
            arrows.append(f'<path d="M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}" stroke="#6a4524" stroke-width="4.5" stroke-linecap="round"/>')
            arrows.append(f'<g transform="translate({f(x1)} {f(y1)}) rotate({f(deg)})">'
                          '<path d="M0 0 L-7 10 V32 L0 24 L7 32 V10 Z" fill="#ece6da" stroke="#6e685e" stroke-width="1.2"/>'
                          '<path d="M0 2 V28" stroke="#9a3a22" stroke-width="2"/><circle r="3" fill="#3a2010"/></g>')
    out.append("".join(arrows))
    out.append("".join(quivers))
    out.append('<rect x="-296" y="-104" width="592" height="26" rx="6" fill="url(#oak)" filter="url(#wood-relief)"/>')
    out.append("".join(f'<circle cx="{-240 + 80 * i}" cy="-91" r="6" fill="url(#brass-round)"/>' for i in range(7)))
    out.append('<circle cx="-290" cy="-91" r="5" fill="url(#iron)"/><circle cx="290" cy="-91" r="5" fill="url(#iron)"/>')
    return "".join(out)


# ---------------------------------------------------------------- main3, the cellar

CELLAR = Room((344, 196), 100, 600, 356)
VAULT = dict(spring=150, top=34)
ALCOVE = dict(x0=106, x1=330, spring=176, rise=88, k=0.78)   # its opening in the back wall, its depth


def _cellar_line():
    R = CELLAR
    return vault_outline(R.x0, R.x1, R.yf, VAULT["spring"], VAULT["top"])


def cellar_back_blocks():
    """The rubble of the cellar's back wall, the same in every picture that shows a part of it."""
    R = CELLAR
    rng = random.Random(303)
    return back_blocks(rng, R.x0, R.x1, VAULT["top"] - 40, R.yf, course=28, widths=(40, 52, 64, 46, 70), rough=.18)


def alcove_outline():
    a = ALCOVE
    cx, r = (a["x0"] + a["x1"]) / 2, (a["x1"] - a["x0"]) / 2
    d = [(a["x0"], CELLAR.yf), (a["x0"], a["spring"])]
    for i in range(1, 24):
        t = math.pi * i / 24
        d.append((cx - r * math.cos(t), a["spring"] - a["rise"] * math.sin(t)))
    return d + [(a["x1"], a["spring"]), (a["x1"], CELLAR.yf)]


def cellar_wall(clip_id, inside):
    """The back wall's rubble cut to a shape (`inside` a polygon), every block lit alike."""
    shape = inside
    body = surface(cellar_back_blocks(), "url(#granite)", rng=random.Random(304))
    return f'<clipPath id="{clip_id}">{poly(shape, "#000")}</clipPath><g clip-path="url(#{clip_id})">{rect(0, 0, 800, 500, "#15100b")}{body}</g>'


def alcove_wall():
    """The part of the back wall that closes the alcove: the same rubble, but a hairline crack runs
    round an arch there, and the mortar is fresher: a door of stone."""
    o = alcove_outline()
    line = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in o)
    return (cellar_wall("alcoveWall", o) +
            path(line, "none", 'stroke="#0a0705" stroke-width="3" opacity=".8"') +
            path(line, "none", 'stroke="#d8ccb0" stroke-width="1.2" opacity=".35" transform="translate(1.5 1.5)"') +
            f'<g clip-path="url(#alcoveWall)">{cellar_light()}</g>')


def alcove_open():
    """The alcove behind the wall: a recess of older, mossier stone with its own floor."""
    a, R = ALCOVE, CELLAR
    k = a["k"]
    o = alcove_outline()
    back = [about(R.vp, p, k) for p in o]
    rng = random.Random(305)
    out = [f'<clipPath id="alcoveIn">{poly(o, "#000")}</clipPath><g clip-path="url(#alcoveIn)">',
           rect(0, 0, 800, 500, "#0d0a07")]
    # its walls and vault: the opening's outline carried back to the alcove's back wall
    ks = [k + (1 - k) * t for t in (0, .34, .68, 1.0)]
    out.append(surface(tunnel_blocks(R.vp, o, ks, 26, rng), "url(#mossy-stone)", rng=rng))
    out.append(rect(0, 0, 800, 500, "#000", 'opacity=".3"'))
    # its floor
    fl = tunnel_blocks(R.vp, [o[-1], o[0]], ks, 50, rng)
    out.append(surface(fl, "url(#flagstone)", rng=rng))
    # its back wall
    bx0, bx1 = back[0][0], back[-1][0]
    bb = back_blocks(rng, bx0, bx1, back[12][1] - 10, back[0][1], course=22, widths=(34, 44, 52), rough=.15)
    out.append(f'<clipPath id="alcoveBack">{poly(back, "#000")}</clipPath>'
               f'<g clip-path="url(#alcoveBack)">{surface(bb, "url(#mossy-stone)", rng=rng)}</g>')
    out.append(poly(back, "#000", 'opacity=".52"'))
    out.append(moss_strip([back[0], back[-1]], rng, 5))
    out.append(cobweb(back[8][0], back[8][1], 26, "tl", .35))
    # the dark at its sides and the cool light of the cellar reaching in
    out.append('<defs><radialGradient id="alcoveDark" cx=".5" cy=".6" r=".7"><stop offset=".35" stop-color="#000" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#000" stop-opacity=".7"/></radialGradient></defs>')
    out.append(poly(o, "url(#alcoveDark)"))
    out.append(cellar_light())
    out.append("</g>")
    out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in o), "none", 'stroke="#000" stroke-width="4" opacity=".6"'))
    return "".join(out)


def cellar_floor_strip():
    """The cellar's floor in front of the alcove, to hide the wall's stone as it sinks."""
    a, R = ALCOVE, CELLAR
    return (f'<clipPath id="strip">{rect(a["x0"] - 4, R.yf, a["x1"] - a["x0"] + 8, 500 - R.yf, "#000")}</clipPath>'
            f'<g clip-path="url(#strip)">{cellar_floor()}{cellar_light()}</g>')


def cellar_floor():
    R = CELLAR
    rng = random.Random(306)
    ks = [1 + .12 * i for i in range(10)]
    fl = tunnel_blocks(R.vp, [(R.x1 + 2, R.yf), (R.x0 - 2, R.yf)], ks, 62, rng)
    return rect(-20, R.yf, 840, 200, "#0d0906") + surface(fl, "url(#flagstone)", rng=rng) + floor_depth(R, .2, .45)


def cellar():
    """main3: the cellar under the hall. A low barrel vault of granite rubble, the hearth in the back
    wall, the ladder down from the trapdoor at the right, one lantern, and a cold light well."""
    R = CELLAR
    rng = random.Random(307)
    line = _cellar_line()
    out = [rect(0, 0, 800, 500, "#0b0806")]
    # walls and vault, carried from the back wall out past the stage
    ks = [1, 1.07, 1.15, 1.24, 1.34, 1.46, 1.6, 1.76, 1.95, 2.2, 2.5]
    out.append(surface(tunnel_blocks(R.vp, line, ks, 30, rng), "url(#granite)", rng=rng))
    out.append(cellar_floor())
    # the back wall, its top the vault's arch
    back = line + [line[0]]
    out.append(cellar_wall("cellarBack", back))
    out.append(poly(back, "none", 'stroke="#000" stroke-width="8" opacity=".45" filter="url(#soft)"'))
    # ribs where the vault's sections meet
    for k in (1.24, 1.6):
        out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in (about(R.vp, p, k) for p in line)), "none",
                        'stroke="#000" stroke-width="6" opacity=".35"'))
    # damp: moss along the wall's foot and green stains running down under the vault
    out.append(moss_strip([(R.x0, R.yf), (R.x1, R.yf)], rng, 7, op=.8))
    out.append(moss_strip([about(R.vp, (R.x0, R.yf), 1.5), about(R.vp, (R.x0, R.yf), 1.05)], rng, 9))
    for x in (150, 330, 520):
        out.append(f'<path d="M{x} 60 q6 50 -2 100 q-6 40 4 80" stroke="#3d4a24" stroke-width="10" opacity=".35" fill="none" filter="url(#soft)"/>')
    out.append(cobweb(R.x0, VAULT["spring"], 40, "tl", .4))
    out.append(cobweb(R.x1, VAULT["spring"], 44, "tr", .4))
    # barrels against the right wall
    for bx, by, s in ((560, 338, 1.0), (600, 352, 1.12)):
        out.append(barrel(bx, by, s))
    # the ladder from the trapdoor, at the right front, and the warm light falling down it
    out.append(beam([(610, -10), (690, -10), (720, 500), (560, 500)], "url(#warm-beam)", .7))
    out.append(ladder(604, 676, 30, 500))
    # the light well high in the left wall
    well = _light_well()
    out.append(poly(well, "url(#sky-night)"))
    out.append(poly(well, "none", 'stroke="#0a0705" stroke-width="4"'))
    out.append(path(" ".join(f"M{f(x)} {f(R.side(R.x0, x, 70))} V{f(R.side(R.x0, x, 122))}" for x in (40, 51, 62)), "none",
                    'stroke="url(#iron)" stroke-width="3.5"'))
    out.append(cellar_light())
    # one lantern hanging from the vault over the hearth
    out.append(lantern(420, 110, .9))
    return "".join(out)


def _light_well():
    return side_arch(CELLAR, True, 30, 72, 120, 80, 18)


def cellar_light():
    """The cellar's light over everything drawn on its walls: darker towards the sides, the lantern's
    warm pool, the cool shaft from the light well, the vignette. Pictures that replace a part of the
    wall lay the same light over themselves."""
    well = _light_well()
    return ('<defs><radialGradient id="cellarDark" cx=".45" cy=".5" r=".62"><stop offset=".5" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000" stop-opacity=".6"/></radialGradient></defs>'
            + rect(0, 0, 800, 500, "url(#cellarDark)") + rect(0, 0, 800, 500, "#0a0806", 'opacity=".3"')
            + glow(430, 200, 300, 210, op=.55)
            + f'<g filter="url(#soft)">{beam([well[0], well[-1], (400, 360), (250, 380)], "url(#cool-beam)", .55)}</g>'
            + glow(300, 372, 170, 42, "url(#cool-light)", .9) + vignette() + vignette(op=.4))


def barrel(x, y, s=1.0):
    """A barrel standing on the floor: staves, iron hoops, a top seen a little from above."""
    w, h = 34 * s, 58 * s
    return (f'<g transform="translate({f(x)} {f(y)})">'
            f'<ellipse cx="4" cy="2" rx="{f(w * 1.2)}" ry="{f(w * .35)}" fill="url(#contact-shadow)"/>'
            f'<path d="M{f(-w)} {f(-h)} Q{f(-w * 1.22)} {f(-h / 2)} {f(-w)} 0 Q0 {f(w * .3)} {f(w)} 0 Q{f(w * 1.22)} {f(-h / 2)} {f(w)} {f(-h)} Z" '
            f'fill="url(#oak)" filter="url(#wood-relief-v)"/>'
            + "".join(f'<path d="M{f(-w * 1.1)} {f(y0)} Q0 {f(y0 + w * .3)} {f(w * 1.1)} {f(y0)}" stroke="url(#iron)" stroke-width="{f(4 * s)}" fill="none"/>'
                      for y0 in (-h * .82, -h * .18))
            + f'<ellipse cx="0" cy="{f(-h)}" rx="{f(w)}" ry="{f(w * .3)}" fill="#5a3a1c"/>'
            f'<ellipse cx="0" cy="{f(-h)}" rx="{f(w * .86)}" ry="{f(w * .24)}" fill="url(#oak)" opacity=".8"/></g>')


def ladder(x0, x1, y0, y1):
    """A ladder leaning from the trapdoor down to the floor."""
    def rail(xa, xb):
        return [(xa - 6, y1), (xa + 6, y1), (xb + 5, y0), (xb - 5, y0)]
    out = [poly(rail(x0, x0 + 14), "#000", 'opacity=".4" transform="translate(9 4)"'),
           poly(rail(x1, x1 - 6), "#000", 'opacity=".4" transform="translate(9 4)"')]
    wood = [rail(x0, x0 + 14), rail(x1, x1 - 6)]
    for i in range(9):
        t = (i + .5) / 9
        y = y1 - (y1 - y0) * t
        wood.append([(x0 + 14 * t, y - 4), (x1 - 6 * t, y - 4), (x1 - 6 * t, y + 4), (x0 + 14 * t, y + 4)])
    return "".join(out) + f'<g filter="url(#wood-relief-v)">{"".join(poly(p, "url(#oak)") for p in wood)}</g>'


def tally_tablet(pairs, from_afar=False):
    """A clue of drawer5 carved in a slab of stone (close-up size 240 x 200, origin at its centre):
    each sign with its tally of strokes, every fifth struck across. `from_afar`: as the room shows
    it, the strokes too worn to count from there, so that the player steps up to read them."""
    out = ['<rect x="-112" y="-88" width="230" height="186" rx="10" fill="#000" opacity=".45" filter="url(#soft)" transform="translate(5 6)"/>',
           '<rect x="-115" y="-92" width="230" height="184" rx="10" fill="url(#sandstone)" filter="url(#stone-relief)"/>']
    for i, (s, n) in enumerate(pairs):
        y = -44 + 88 * i
        out.append(f'<use href="#sign-{s}" x="-100" y="{y - 30}" width="60" height="60" fill="#2a1d12" filter="url(#carve)"/>')
        marks = ""
        x = -22
        for j in range(1, n + 1):
            if j % 5 == 0:
                marks += f'<path d="M{x - 4 * 17 - 6} {y + 20} L{x - 4} {y - 20}" stroke="#241810" stroke-width="7" stroke-linecap="round"/>'
                x += 10
            else:
                marks += f'<path d="M{x} {y - 26} V{y + 26}" stroke="#241810" stroke-width="7" stroke-linecap="round"/>'
                x += 17
        if from_afar:
            out.append(f'<rect x="-26" y="{y - 24}" width="120" height="48" rx="8" fill="#241810" opacity=".35" filter="url(#soft)"/>')
        else:
            out.append(f'<g filter="url(#carve)">{marks}</g>')
    return "".join(out)


# ---------------------------------------------------------------- main2, the archery yard

YARD_FOOT = 330     # the foot of the yard's back wall
WHEEL_MARKS = ((1, 0), (2, 114), (3, 72), (4, 105))   # the wheel's stops: mark number, angle clockwise from the top


def kit_picture(rel):
    """The body of a kit picture, to be drawn inside one of ours."""
    import os
    p = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../art/props", rel)
    t = open(p).read()
    return t.split(">", 1)[1].rsplit("</svg>", 1)[0].split("-->", 1)[-1]


WHEEL_LABEL_AT = {1: 0, 3: 68, 4: 94, 2: 122}   # where each mark's roundel stands: 4 and 2 spread apart


def _polar(a, r):
    t = math.radians(a - 90)
    return r * math.cos(t), r * math.sin(t)


def wheel_marks(r_rim, carve=False, pip_fill="#2a1a0c"):
    """The four stops of the wheel round a rim that starts at r_rim (the edge of the turning part):
    a wedge whose tip is the exact angle of the stop, and a leader from it out to the stop's number
    in pips on a roundel. The roundels are spread round the rim (4 and 2 lie only 9 degrees apart),
    so each number stands clear and its leader shows which wedge is its own."""
    ink = "#20150c" if carve else "#f4dc96"
    out = []
    for n, a in WHEEL_MARKS:
        b = WHEEL_LABEL_AT[n]
        tip, base = _polar(a, r_rim * 1.01), (_polar(a - 2.6, r_rim * 1.26), _polar(a + 2.6, r_rim * 1.26))
        foot, lab = _polar(a, r_rim * 1.22), _polar(b, r_rim * 1.52)
        rr = r_rim * .2
        out.append(f'<path d="M{f(tip[0])} {f(tip[1])} L{f(base[0][0])} {f(base[0][1])} L{f(base[1][0])} {f(base[1][1])} Z" fill="{ink}" '
                   f'stroke="{ink}" stroke-width="{f(r_rim * .012)}" stroke-linejoin="round"/>'
                   f'<path d="M{f(foot[0])} {f(foot[1])} L{f(lab[0])} {f(lab[1])}" stroke="{ink}" stroke-width="{f(r_rim * .035)}" '
                   'stroke-linecap="round"/>')
        cx, cy = lab
        out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr + r_rim * .02)}" fill="{ink}"/>'
                   f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}" fill="url(#ivory)" filter="url(#bevel)"/>')
        lay = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}[n]
        out.append("".join(f'<circle cx="{f(cx + dx * rr * .44)}" cy="{f(cy + dy * rr * .44)}" r="{f(rr * .2)}" fill="{pip_fill}"/>'
                           for dx, dy in lay))
    return "".join(out)


def wheel_turning(r_rim, carve=False):
    """The way the wheel turns: a clockwise arrow round the empty left of its rim."""
    ink = "#20150c" if carve else "#f4dc96"
    r = r_rim * 1.45
    a0, a1, tip = _polar(215, r), _polar(302, r), _polar(316, r)
    h1, h2 = _polar(300, r * 1.09), _polar(300, r * .91)
    return (f'<path d="M{f(a0[0])} {f(a0[1])} A{f(r)} {f(r)} 0 0 1 {f(a1[0])} {f(a1[1])}" fill="none" stroke="{ink}" '
            f'stroke-width="{f(r_rim * .05)}" stroke-linecap="round" opacity=".8"/>'
            f'<path d="M{f(tip[0])} {f(tip[1])} L{f(h1[0])} {f(h1[1])} L{f(h2[0])} {f(h2[1])} Z" fill="{ink}" opacity=".8"/>')


def wheel_carving():
    """zoom11's clue (close-up size 360 x 360, origin at its centre): a round stone set in the yard
    wall, carved as the wheel of the box: the turning face with its pointer at the top and its knob,
    the way it turns, and the four stops round the rim, drawn as the box draws them."""
    face = 96
    ring = "".join(f'<path d="M0 -{face * .8:g} v9" stroke="#2a2016" stroke-width="3" transform="rotate({a})"/>' for a in range(0, 360, 15))
    return ('<circle r="176" fill="#000" opacity=".5" filter="url(#soft)" transform="translate(6 8)"/>'
            '<circle r="172" fill="url(#mossy-stone)" filter="url(#stone-relief)"/>'
            '<circle r="172" fill="none" stroke="#1a1610" stroke-width="4"/>'
            f'<circle r="{face + 4}" fill="#242018" filter="url(#carve)" opacity=".5"/>'
            f'<circle r="{face}" fill="url(#sandstone)" filter="url(#stone-relief)"/>'
            f'<g filter="url(#carve)">{ring}<circle r="{face * .8:g}" fill="none" stroke="#2a2016" stroke-width="3"/>'
            f'<circle r="30" fill="#2a2016"/><path d="M-13 -{face * .62:g} L0 -{face - 1} L13 -{face * .62:g} Z" fill="#7a2a18"/>'
            '<circle cy="54" r="15" fill="#2a2016"/></g>'
            '<circle r="22" fill="url(#granite)" filter="url(#stone-relief)"/>'
            '<circle cy="54" r="11" fill="url(#granite)" filter="url(#stone-relief)"/>'
            f'<g filter="url(#carve)">{wheel_turning(face, carve=True)}</g>'
            + wheel_marks(face, carve=True))


def yard():
    """main2: the archery yard at dusk. A garden wall with the carved wheel set in it, the pine
    forest beyond, the keep's wall on the left with the warm hall door, grass and a flagged path."""
    rng = random.Random(202)
    foot = YARD_FOOT
    out = [kit_picture("yard/sky-dusk.svg"), stars(rng, 30, 0, 0, 800, 150, 1.2)]
    # the pine wood beyond the wall: a far row in the haze, a near row dark against the sky
    out.append(path("M0 190 C120 160 240 176 360 158 C480 142 600 170 800 150 V260 H0 Z", "#3a4466", 'opacity=".9"'))
    for x in range(-10, 820, 26):
        out.append(pine(x + rng.uniform(-8, 8), 214, rng.uniform(50, 80), "#26324a"))
    for x in range(-20, 820, 44):
        out.append(pine(x + rng.uniform(-12, 12), 214, rng.uniform(80, 135), "#122019"))
    # the garden wall: coping, three courses of mossy stone
    blocks = []
    for y0, h, widths in ((202, 14, (110, 130, 96)), (218, 36, (70, 92, 84, 106)), (256, 36, (88, 74, 102)), (294, 36, (96, 82, 110))):
        x = -20 - rng.uniform(0, 40)
        while x < 820:
            w = rng.choice(widths)
            blocks.append([(x + 1.5, y0 + 1.5), (x + w - 1.5, y0 + 1.5), (x + w - 1.5, y0 + h - 1.5), (x + 1.5, y0 + h - 1.5)])
            x += w
    out.append(rect(0, 200, 800, foot - 200, "#14120d"))
    out.append(surface(blocks, "url(#mossy-stone)", rng=rng))
    out.append(rect(0, 216, 800, 8, "#000", 'opacity=".35" filter="url(#soft)"'))
    out.append(moss_strip([(0, 203), (260, 204), (520, 202), (800, 204)], rng, 6))
    # the carved wheel's hollow in the wall (the stone itself is a clip over it)
    out.append('<circle cx="332" cy="262" r="50" fill="#0a0806" opacity=".8" filter="url(#soft)"/>')
    # ivy over the wall
    out.append(ivy(560, 200, .7, seed=9, length=120))
    out.append(ivy(90, 204, .6, flip=True, seed=11, length=100))
    # the ground: grass, and a path of flags from the hall door into the yard
    out.append('<defs><linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#34452a"/>'
               '<stop offset="1" stop-color="#1c2a16"/></linearGradient></defs>')
    out.append(rect(0, foot, 800, 500 - foot, "url(#grass)"))
    R = Room((344, 200), 0, 800, foot)
    flags = []
    for row, (ya, yb) in enumerate(((foot + 1, foot + 22), (foot + 23, foot + 52), (foot + 54, foot + 94), (foot + 96, foot + 150),
                                    (foot + 152, 520))):
        x = 60 + (row % 2) * 30
        for k in range(5):
            u0, u1 = 80 + 62 * k + (row % 2) * 26, 80 + 62 * (k + 1) + (row % 2) * 26 - 4
            p = [R.floor_pt(u0, ya), R.floor_pt(u1, ya), R.floor_pt(u1, yb), R.floor_pt(u0, yb)]
            flags.append(p)
    out.append(surface(flags, "url(#flagstone)", rng=rng))
    out.append(rect(0, foot, 800, 12, "#000", 'opacity=".35" filter="url(#soft)"'))
    for _ in range(70):
        x, y = rng.uniform(0, 800), rng.uniform(foot + 4, 500)
        s = 3 + (y - foot) / 22
        out.append(f'<path d="M{f(x)} {f(y)} l{f(-s * .4)} {f(-s)} M{f(x)} {f(y)} l{f(s * .1)} {f(-s * 1.2)} M{f(x)} {f(y)} l{f(s * .5)} {f(-s * .9)}" '
                   f'stroke="{"#4d6a34" if rng.random() < .6 else "#2c4020"}" stroke-width="{f(1 + s * .12)}" stroke-linecap="round"/>')
    # dusk over the yard
    out.append(rect(0, 196, 800, 304, "#0b1430", 'opacity=".38"'))
    for _ in range(14):
        x, y = rng.uniform(120, 800), rng.uniform(foot + 20, 500)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(30 + (y - foot) * .5)}" ry="{f(6 + (y - foot) * .08)}" fill="#0c160a" opacity=".35" filter="url(#soft)"/>')
    out.append(moss_strip([(112, foot + 2), (400, foot + 2), (800, foot + 2)], rng, 8, fill="url(#leaf-dark)"))
    # the keep's wall on the left, its door to the hall glowing
    kw = Room((344, 200), 112, 700, 420)
    wall = []
    y = 420
    while y > -40:
        for d0, d1 in (((0, .45), (.45, 1.05)) if (y // 30) % 2 else ((0, .6), (.6, 1.05))):
            xa, xb = 112 + (-20 - 112) * d0, 112 + (-20 - 112) * d1
            wall.append([(xa, kw.side(112, xa, y - 28)), (xb, kw.side(112, xb, y - 28)), (xb, kw.side(112, xb, y - 1.5)),
                         (xa, kw.side(112, xa, y - 1.5))])
        y -= 30
    out.append(poly([(112, -40), (112, 420), (-20, kw.side(112, -20, 420)), (-20, -40)], "#171009"))
    out.append(surface(wall, "url(#sandstone)", rng=rng))
    out.append(poly([(112, -40), (112, 420), (-20, kw.side(112, -20, 420)), (-20, -40)], "#0a0c18", 'opacity=".55"'))
    door = side_arch(kw, True, 26, 92, 420, 230, 44)
    out.append('<defs><radialGradient id="hallGlow" cx=".6" cy=".8" r=".8"><stop offset="0" stop-color="#ffe2a0"/>'
               '<stop offset=".5" stop-color="#e0902e"/><stop offset="1" stop-color="#5a2a0e"/></radialGradient></defs>')
    out.append(poly(door, "url(#hallGlow)"))
    # inside: the hall's flagstones and a torch far within
    out.append(f'<clipPath id="hallDoor">{poly(door, "#000")}</clipPath><g clip-path="url(#hallDoor)">'
               + poly([(0, 400), (120, 372), (120, 500), (0, 500)], "#6a3a16", 'opacity=".6"')
               + torch(70, 300, .35, pool=False) + "</g>")
    frame = side_arch(kw, True, 18, 100, 420, 230, 52)
    out.append(f'<path d="M{" L".join(f"{f(x)} {f(y)}" for x, y in frame)} Z M{" L".join(f"{f(x)} {f(y)}" for x, y in reversed(door))} Z" '
               'fill="url(#oak)" fill-rule="evenodd" filter="url(#wood-relief-v)"/>')
    out.append(banner(40, 120, 40, 96, "wool-red", "leaf"))
    # the warm light from the door spills onto the grass; the moon's cool light on the right
    out.append(f'<g filter="url(#soft)">{beam([(92, 400), (26, 470), (200, 520), (330, 500)], "url(#warm-beam)", .8)}</g>')
    # the horn's plinth, left of the path, and the five stones of its blasts in the grass before it
    out.append(horn_plinth())
    # the two lights
    out.append(glow(110, 400, 250, 140))
    out.append(glow(100, 330, 90, 130, op=.7))
    out.append(glow(540, 360, 300, 180, "url(#cool-light)"))
    out.append(horn_plinth_hollow())
    out.append(vignette(night=True))
    return "".join(out)


HORN_AT = (210, 362)    # where the horn clip stands: the hollow in the plinth's face
HORN_IN = -29           # where the horn lies in that clip, above its centre (clip units)
HORN_PATH = ("M12 40 C26 62 52 76 84 72 L98 54 C104 80 106 92 102 100 C94 92 82 88 74 88 C44 90 18 72 8 44 Z")  # the Horn item's outline


HORN_BELL = "M96 52 C104 66 108 84 104 104 L99 102 C102 84 99 68 92 56 Z"   # the brass rim of the Horn item's bell
HORN_TIP = "M6 42 L12 37 L16 44 L10 48 Z"                                    # and its mouthpiece


def horn_hollow(fill="#070504"):
    """The Horn item's silhouette, body, bell rim and mouthpiece, in its own 120-unit square."""
    return "".join(f'<path d="{d}" fill="{fill}"/>' for d in (HORN_PATH, HORN_BELL, HORN_TIP))


def horn_plinth():
    """The plinth that the horn is laid in: a squat block with a panel on its face for the hollow,
    a stone basin at its foot (it opens for the seeds) and five stones in the grass (they light)."""
    x, y = HORN_AT
    out = [glow(x + 6, y + 58, 96, 18, "url(#contact-shadow)")]
    veil = ('<g fill="#0b1430" opacity=".35"><polygon points="-56,-44 56,-44 70,-56 -42,-56"/><polygon points="56,-44 70,-56 70,40 56,54"/>'
            '<rect x="-56" y="-44" width="112" height="98" rx="3"/></g>')
    out.append(f'<g transform="translate({x} {y})">'
               '<polygon points="-56,-44 56,-44 70,-56 -42,-56" fill="url(#granite)" filter="url(#stone-relief)"/>'
               '<polygon points="56,-44 70,-56 70,40 56,54" fill="url(#granite)" filter="url(#stone-relief)"/>'
               '<polygon points="56,-44 70,-56 70,40 56,54" fill="#000" opacity=".4"/>'
               '<rect x="-56" y="-44" width="112" height="98" rx="3" fill="url(#granite)" filter="url(#stone-relief)"/>'
               '<rect x="-50" y="-40" width="100" height="60" rx="4" fill="none" stroke="#2a2620" stroke-width="2" opacity=".7"/>'
               '<rect x="-49" y="-39" width="100" height="60" rx="4" fill="none" stroke="#c8c0b0" stroke-width="1" opacity=".35"/>'
               '<ellipse cx="0" cy="28" rx="42" ry="11" fill="#2a2620" filter="url(#stone-relief)"/>'
               '<ellipse cx="0" cy="27" rx="36" ry="7" fill="url(#granite)"/>' + veil + '</g>')
    for k in range(5):
        sx, sy = x - 45 + 22.5 * k, y + 56 + (abs(k - 2) * -2)
        out.append(f'<ellipse cx="{f(sx)}" cy="{f(sy)}" rx="7" ry="4" fill="#4a4640"/><ellipse cx="{f(sx - 1)}" cy="{f(sy - 1)}" rx="5" ry="2.5" fill="#77726a"/>')
    return "".join(out)


def horn_plinth_hollow():
    """The hollow in the plinth's face, cut to the Horn's outline (body, bell rim, mouthpiece) with a
    raised lip round it. Drawn over the yard's lights, so that the warm glow does not fill it."""
    x, y = HORN_AT
    s = .45
    lip = "".join(f'<path d="{d}" fill="#8a7a64" stroke="#8a7a64" stroke-width="6" stroke-linejoin="round"/>' for d in (HORN_PATH, HORN_BELL))
    return (f'<g transform="translate({x} {f(y + HORN_IN * s)}) scale({1.5 * s}) translate(-60 -60)">'
            f'<g filter="url(#stone-relief)">{lip}</g>'
            f'<g transform="translate(.9 1.3)">{horn_hollow("#e0c494")}</g>'   # the lit lower edge
            f'{horn_hollow("#0b0806")}'
            f'<g transform="translate(-1.4 -1.8)" opacity=".9">{horn_hollow("#000")}</g>'   # its depth under the upper edge
            f'<g opacity=".75">{horn_hollow("#0b0806")}</g></g>')


# ---------------------------------------------------------------- main4, the tower room

TOWER = dict(cx=344, vy=200, F=240, floor=348)


def tw(theta, h):
    """A point of the round tower's wall: at angle theta (degrees, 0 straight ahead) and height h
    as measured straight ahead. The wall curves towards the viewer at the sides."""
    t = math.radians(theta)
    return (TOWER["cx"] + TOWER["F"] * math.tan(t), TOWER["vy"] + (h - TOWER["vy"]) / math.cos(t))


def tower_wall_blocks(rng, course=28, step=7.0, t0=-62, t1=62):
    shapes = []
    h, row = TOWER["floor"], 0
    while h > -260:
        top = h - course
        t = t0 - (row % 2) * step * rng.uniform(.3, .7)
        while t < t1:
            w = step * rng.choice([1, 1.3, 1.6, .8])
            a, b = t + .25, min(t + w, t1) - .25
            if b > a:
                pts = [tw(a + (b - a) * i / 3, top + 1.5) for i in range(4)] + [tw(b - (b - a) * i / 3, h - 1.5) for i in range(4)]
                shapes.append(pts)
            t += w
        h, row = top, row + 1
    return shapes


def tower_floor_line(t0=-62, t1=62, n=40):
    return [tw(t0 + (t1 - t0) * i / n, TOWER["floor"]) for i in range(n + 1)]


def tower_opening(ta, tb, sill, spring, rise, n=16):
    """An arched opening in the round wall between angles ta and tb."""
    out = [tw(ta, sill)]
    for i in range(n + 1):
        t = math.pi * i / n
        th = (ta + tb) / 2 - math.cos(t) * (tb - ta) / 2
        out.append(tw(th, spring - math.sin(t) * rise))
    return out + [tw(tb, sill)]


def tower():
    """main4: the room at the top of the tower. A round wall of slate, a plank floor, a narrow
    window on the night, the door out to the well yard, the stair down at the front."""
    rng = random.Random(404)
    out = [rect(0, 0, 800, 500, "#0e1014")]
    out.append(surface(tower_wall_blocks(rng), "url(#slate)", rng=rng))
    # the plank floor, running towards the door
    fl = tower_floor_line()
    floor_poly = fl + [(820, 520), (-20, 520)]
    R = Room((344, 200), 100, 588, TOWER["floor"])
    out.append(f'<clipPath id="towerFloor">{poly(floor_poly, "#000")}</clipPath><g clip-path="url(#towerFloor)">'
               + rect(-20, 300, 840, 220, "#140b06")
               + f'<g filter="url(#wood-relief-v)">{"".join(poly(p, "url(#oak)") for p in floor_boards(R, 18))}</g>'
               + floor_depth(R, .3, .55) + "</g>")
    out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in fl), "none", 'stroke="#000" stroke-width="8" opacity=".5" filter="url(#soft)"'))
    # roof beams overhead
    for th in (-50, -25, 0, 25, 50):
        a, b = tw(th - 2.2, -20), tw(th + 2.2, -20)
        out.append(poly([a, b, (b[0] + (b[0] - 344) * 1.2, -60), (a[0] + (a[0] - 344) * 1.2, -60)], "url(#walnut)", 'filter="url(#wood-relief-v)"'))
    # the window: a slit with its deep reveal and the night beyond
    win = tower_opening(-9, 1, 178, 104, 20)
    out.append(poly(win, "url(#sky-night)"))
    out.append(stars(rng, 6, 300, 80, 346, 170, 1.1))
    out.append(poly(win, "none", 'stroke="#1a1e24" stroke-width="7"'))
    out.append(poly([tw(-9, 178), tw(1, 178), tw(1.6, 186), tw(-9.6, 186)], "url(#slate)", 'filter="url(#stone-relief)"'))
    # the door out to the well yard: night sky, the yard's wall and the well's roof beyond
    door = tower_opening(17, 31, TOWER["floor"], 210, 52)
    xs = [x for x, _ in door]
    out.append(f'<clipPath id="wellDoor">{poly(door, "#000")}</clipPath><g clip-path="url(#wellDoor)">'
               + rect(min(xs), 100, max(xs) - min(xs), 280, "url(#sky-night)")
               + f'<circle cx="{f(min(xs) + 40)}" cy="196" r="9" fill="#f4eed8"/>'
               + rect(min(xs), 290, max(xs) - min(xs), 80, "#1c2a22")
               + f'<path d="M{f(min(xs) + 14)} 300 l22 -22 l22 22 Z" fill="#3a2a1a"/><rect x="{f(min(xs) + 18)}" y="300" width="36" height="16" fill="#4a4a50"/>'
               + "</g>")
    frame = tower_opening(15.6, 32.4, TOWER["floor"], 210, 60)
    out.append(f'<path d="M{" L".join(f"{f(x)} {f(y)}" for x, y in frame)} Z M{" L".join(f"{f(x)} {f(y)}" for x, y in reversed(door))} Z" '
               'fill="url(#granite)" fill-rule="evenodd" filter="url(#stone-relief)"/>')
    # the stair down, in the floor at the front left: steps going down into the dark
    hole = [(-20, 384), (112, 368), (168, 520), (-20, 520)]
    out.append(poly(hole, "#050302"))
    for i in range(4):
        y0 = 392 + 30 * i
        d = 1 - i * .22
        out.append(poly([(-20, y0), (110 + 14 * i, y0 - 10), (116 + 14 * i, y0 + 4), (-20, y0 + 14)], "url(#oak)",
                        'filter="url(#wood-relief)"'))
        out.append(poly([(-20, y0), (110 + 14 * i, y0 - 10), (116 + 14 * i, y0 + 4), (-20, y0 + 14)], "#000",
                        f'opacity="{.15 + i * .2:.2f}"'))
    out.append(poly(hole, "url(#shade-down)", 'opacity=".5"'))
    out.append(path("M-20 384 L112 368 L168 520", "none", 'stroke="url(#walnut)" stroke-width="9"'))
    out.append(poly([(104, 368), (112, 368), (112, 300), (104, 300)], "url(#walnut)", 'filter="url(#wood-relief-v)"'))
    out.append(poly([(-20, 318), (108, 300), (108, 308), (-20, 327)], "url(#walnut)", 'filter="url(#wood-relief)"'))
    # a torch between the door and the cabinet: the warm light
    out.append(torch(522, 206, .7))
    out.append(banner(372, 84, 36, 80, "velvet-blue", "star", "gold"))
    out.append(cobweb(tw(-58, 40)[0], 58, 40, "tl", .3))
    # light: darker at the sides, cool from the window, warm from the brazier, vignette
    out.append('<defs><radialGradient id="towerDark" cx=".45" cy=".45" r=".65"><stop offset=".45" stop-color="#000" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#000" stop-opacity=".65"/></radialGradient></defs>')
    out.append(rect(0, 0, 800, 500, "url(#towerDark)"))
    out.append(rect(0, 0, 800, 500, "#060a14", 'opacity=".25"'))
    out.append(f'<g filter="url(#soft)">{beam([tw(-9, 178), tw(1, 178), (430, 470), (250, 470)], "url(#cool-beam)", .5)}</g>')
    out.append(glow(330, 140, 160, 120, "url(#cool-light)"))
    out.append(glow(522, 240, 220, 190))
    out.append(vignette())
    return "".join(out)


def brazier(x, y):
    """An iron brazier on three legs with glowing coals."""
    return (f'<g transform="translate({x} {y})">'
            '<ellipse cx="4" cy="4" rx="34" ry="8" fill="url(#contact-shadow)"/>'
            '<path d="M-22 0 L-8 -44 M22 0 L8 -44 M0 4 L0 -44" stroke="url(#iron)" stroke-width="4"/>'
            '<path d="M-26 -60 Q0 -40 26 -60 L22 -44 Q0 -30 -22 -44 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
            '<ellipse cx="0" cy="-60" rx="26" ry="7" fill="#ff8a2a"/><ellipse cx="0" cy="-61" rx="18" ry="4" fill="#ffd27a"/>'
            '<path d="M-10 -62 C-6 -80 4 -84 2 -100 C12 -86 14 -76 8 -62 Z" fill="url(#fire)" filter="url(#flicker)"/>'
            '<circle cx="0" cy="-70" r="40" fill="#ffb050" opacity=".25" filter="url(#glow)"/></g>')


# ---------------------------------------------------------------- main5, the well yard

WELL_YARD_FOOT = 300


def well_yard():
    """main5: the high yard behind the tower, at night: a parapet over the forest far below, the
    moon and stars, the tower's curved wall with its lit door on the left, old flags underfoot."""
    rng = random.Random(505)
    foot = WELL_YARD_FOOT
    out = [rect(0, 0, 800, 500, "url(#sky-night)")]
    out.append(rect(0, 0, 800, 500, "#06101e", 'opacity=".45"'))
    out.append(stars(rng, 70, 0, 0, 800, 220, 1.5))
    out.append('<circle cx="560" cy="86" r="24" fill="#f6f0dc"/><circle cx="560" cy="86" r="64" fill="#dfe8ff" opacity=".18" filter="url(#glow)"/>')
    out.append('<circle cx="552" cy="80" r="5" fill="#d8d0b8" opacity=".6"/><circle cx="568" cy="94" r="3.5" fill="#d8d0b8" opacity=".5"/>')
    # the forest far below, in mist, and hills beyond
    out.append(path("M0 220 C140 196 260 210 400 190 C540 176 660 206 800 186 V300 H0 Z", "#1d2c3c"))
    for x in range(-10, 820, 18):
        out.append(pine(x + rng.uniform(-6, 6), 262, rng.uniform(28, 46), "#142230"))
    out.append(rect(0, 236, 800, 40, "#9ab4c8", 'opacity=".18" filter="url(#soft)"'))
    # the parapet: a low wall of big blocks with a coping, moss on top
    blocks = []
    for y0, h, ws in ((246, 12, (120, 140)), (260, 40, (90, 110, 74))):
        x = -20 - rng.uniform(0, 40)
        while x < 820:
            w = rng.choice(ws)
            blocks.append([(x + 1.5, y0 + 1.5), (x + w - 1.5, y0 + 1.5), (x + w - 1.5, y0 + h - 1.5), (x + 1.5, y0 + h - 1.5)])
            x += w
    out.append(rect(0, 244, 800, foot - 244, "#101418"))
    out.append(surface(blocks, "url(#granite)", rng=rng))
    out.append(moss_strip([(0, 247), (400, 246), (800, 248)], rng, 5))
    # the ground: old flags with grass between them
    out.append(rect(0, foot, 800, 500 - foot, "#18201a"))
    R = Room((344, 190), 0, 800, foot)
    flags = []
    rows = [foot, foot + 18, foot + 44, foot + 82, foot + 136, 520]
    for r, (ya, yb) in enumerate(zip(rows, rows[1:])):
        for k in range(-8, 14):
            u0 = 60 * k + (r % 2) * 30 + rng.uniform(-4, 4)
            u1 = u0 + 60 - 3
            p = [R.floor_pt(u0, ya + 1.5), R.floor_pt(u1, ya + 1.5), R.floor_pt(u1, yb - 1.5), R.floor_pt(u0, yb - 1.5)]
            if max(x for x, _ in p) < -20 or min(x for x, _ in p) > 820:
                continue
            flags.append(p)
    out.append(surface(flags, "url(#flagstone)", rng=rng))
    for _ in range(50):
        x, y = rng.uniform(0, 800), rng.uniform(foot + 4, 500)
        s = 2 + (y - foot) / 26
        out.append(f'<path d="M{f(x)} {f(y)} l{f(-s * .4)} {f(-s)} M{f(x)} {f(y)} l{f(s * .2)} {f(-s * 1.2)} M{f(x)} {f(y)} l{f(s * .5)} {f(-s * .8)}" '
                   f'stroke="#3a5230" stroke-width="{f(1 + s * .1)}" stroke-linecap="round"/>')
    out.append(rect(0, foot, 800, 10, "#000", 'opacity=".4" filter="url(#soft)"'))
    # the night over the yard
    out.append(rect(0, 244, 800, 256, "#061024", 'opacity=".42"'))
    # the tower on the left: a curved wall of slate and its door, lit from within
    tw_blocks = []
    for row in range(16):
        y0 = foot + 40 - 30 * (row + 1)
        for j in range(4):
            a0, a1 = -90 + 30 * j + (row % 2) * 15, -90 + 30 * (j + 1) + (row % 2) * 15
            xs = [130 * math.sin(math.radians(min(max(a, -90), 90))) * .5 + 60 for a in (a0, a1)]
            if xs[1] - xs[0] < 2:
                continue
            tw_blocks.append([(xs[0] + 1.2, y0 + 1.5), (xs[1] - 1.2, y0 + 1.5), (xs[1] - 1.2, y0 + 28.5), (xs[0] + 1.2, y0 + 28.5)])
    out.append(rect(-5, -20, 131, foot + 60, "#0c0e12"))
    out.append(surface(tw_blocks, "url(#slate)", rng=rng))
    out.append('<defs><linearGradient id="towerRound" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#000" stop-opacity=".7"/>'
               '<stop offset=".55" stop-color="#000" stop-opacity=".1"/><stop offset="1" stop-color="#000" stop-opacity=".55"/></linearGradient></defs>')
    out.append(rect(-5, -20, 131, foot + 60, "url(#towerRound)"))
    door = arch_path(30, 96, foot + 46, 214)
    out.append('<defs><radialGradient id="towerGlow" cx=".5" cy=".85" r=".8"><stop offset="0" stop-color="#ffd890"/>'
               '<stop offset=".6" stop-color="#c8702a"/><stop offset="1" stop-color="#4a2410"/></radialGradient></defs>')
    out.append(path(door, "url(#towerGlow)"))
    out.append(path(door, "none", 'stroke="#1a1c22" stroke-width="8"'))
    out.append(surface(voussoirs(63, 214, 33, 46, 7), "url(#slate)"))
    out.append(ivy(118, 40, .7, flip=True, seed=21, length=180))
    # light: the moon's wash, the warm spill from the door, a lantern on the notice board's post
    out.append(glow(560, 300, 360, 200, "url(#cool-light)"))
    out.append(f'<g filter="url(#soft)">{beam([(96, foot + 46), (30, foot + 46), (60, 500), (260, 500)], "url(#warm-beam)", .8)}</g>')
    out.append(glow(110, 390, 200, 110, op=.9))
    out.append(poly([(294, 420), (302, 420), (301, 164), (295, 164)], "url(#weathered)", 'filter="url(#wood-relief-v)"'))
    out.append(poly([(262, 166), (302, 162), (302, 169), (262, 172)], "url(#weathered)"))
    out.append(glow(300, 420, 26, 6, "url(#contact-shadow)"))
    out.append(lantern(266, 220, .6))
    out.append(vignette(night=True))
    return "".join(out)


# ---------------------------------------------------------------- main6, the cave under the well

def _blob(rng, cx, cy, rx, ry, n=14, jag=.18):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + rng.uniform(-jag, jag)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts


def _smooth(pts):
    """A closed path through points, rounded with quadratic curves between their midpoints."""
    mids = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(pts, pts[1:] + pts[:1])]
    d = f"M{f(mids[-1][0])} {f(mids[-1][1])}"
    for p, m in zip(pts, mids):
        d += f" Q{f(p[0])} {f(p[1])} {f(m[0])} {f(m[1])}"
    return d + " Z"


def cave():
    """main6: the cave at the bottom of the well. Rock all round, a still pool that holds the
    light, the well's shaft above with moonlight falling down it, a ledge on the right."""
    rng = random.Random(606)
    out = [rect(0, 0, 800, 500, "#06090c")]
    # the rock: fractured faces of slate, a jittered grid of facets
    cols, rows = 9, 6
    grid = {}
    for i in range(cols + 1):
        for j in range(rows + 1):
            grid[i, j] = (-30 + i * 100 + rng.uniform(-34, 34) * (0 < i < cols), -20 + j * 72 + rng.uniform(-26, 26) * (0 < j < rows))
    facets = []
    for i in range(cols):
        for j in range(rows):
            a_, b_, c_, d_ = grid[i, j], grid[i + 1, j], grid[i + 1, j + 1], grid[i, j + 1]
            mid = lambda p, q: ((p[0] + q[0]) / 2 + rng.uniform(-8, 8), (p[1] + q[1]) / 2 + rng.uniform(-6, 6))
            cell = [a_, mid(a_, b_), b_, mid(b_, c_), c_, mid(c_, d_), d_, mid(d_, a_)]
            cx = sum(x for x, _ in cell) / 8
            cy = sum(y for _, y in cell) / 8
            facets.append([(cx + (x - cx) * .96, cy + (y - cy) * .96) for x, y in cell])
    out.append(surface(facets, "url(#slate)", rng=rng))
    out.append('<defs><linearGradient id="caveDepth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#020406" stop-opacity=".85"/>'
               '<stop offset=".55" stop-color="#04080c" stop-opacity=".4"/><stop offset=".8" stop-color="#0a2a30" stop-opacity=".15"/></linearGradient></defs>')
    out.append(rect(0, 0, 800, 500, "url(#caveDepth)"))
    out.append(path("M-20 -20 H820 V30 Q700 70 600 40 Q520 90 420 50 Q330 80 240 36 Q120 70 -20 40 Z", "#05080a"))
    # the shaft of the well overhead, the moon far up it
    out.append('<ellipse cx="130" cy="-6" rx="70" ry="34" fill="#0c1a26"/><ellipse cx="130" cy="-10" rx="40" ry="18" fill="#6a8aa8" opacity=".7"/>')
    out.append(f'<g filter="url(#soft)">{beam([(90, -10), (170, -10), (320, 420), (40, 430)], "url(#cool-beam)", .9)}</g>')
    # stalactites
    for x, h in ((250, 40), (290, 60), (420, 34), (470, 70), (520, 44), (640, 56)):
        out.append(path(f"M{x - 10} -4 Q{x - 4} {h * .5} {x} {h} Q{x + 4} {h * .5} {x + 12} -4 Z", "url(#slate)", 'filter="url(#stone-relief)"'))
    # the smooth face on the left where the painting is (the painting is a clip over it)
    out.append(path(_smooth(_blob(rng, 250, 196, 118, 74, 16, .06)), "#1a2026", 'opacity=".5" filter="url(#soft)"'))
    # the ledge on the right, and a lower shelf of rock at the left under the rope
    ledge = [(380, 356), (430, 330), (540, 318), (660, 322), (820, 334), (820, 392), (600, 384), (440, 380)]
    out.append(path(_smooth(ledge), "url(#granite)", 'filter="url(#stone-relief)"'))
    out.append(path(_smooth([(420, 336), (540, 322), (660, 326), (800, 338), (660, 342), (520, 340)]), "#fff", 'opacity=".08"'))
    shelf = [(-20, 372), (60, 356), (170, 360), (220, 380), (140, 396), (-20, 398)]
    out.append(path(_smooth(shelf), "url(#granite)", 'filter="url(#stone-relief)"'))
    out.append(path(_smooth(ledge), "#0a1418", 'opacity=".45"'))
    out.append(path(_smooth(shelf), "#0a1418", 'opacity=".45"'))
    # the cave's mouth round the view: dark rock close by
    out.append(path("M-20 100 Q40 180 20 300 Q10 340 -20 360 Z", "#05080a"))
    out.append(path("M820 80 Q740 160 760 280 Q770 330 820 340 Z", "#05080a"))
    # the pool: deep water filling the floor, its surface rippling, the light coming up off it
    out.append(path("M-20 384 Q200 370 420 378 Q620 386 820 380 V520 H-20 Z", "url(#water-deep)"))
    pool = path("M-20 384 Q200 370 420 378 Q620 386 820 380 V520 H-20 Z", "url(#water)", 'opacity=".75"')
    out.append(f'<g filter="url(#water-surface)">{pool}</g>')
    out.append(glow(180, 420, 220, 40, "url(#cool-light)"))
    out.append(path("M40 392 Q180 384 300 392", "none", 'stroke="#cfeff8" stroke-width="2" opacity=".35"'))
    # the pool's glow on the rock above it
    out.append('<defs><linearGradient id="poolGlow" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#4ac0c8" stop-opacity=".35"/>'
               '<stop offset=".6" stop-color="#4ac0c8" stop-opacity="0"/></linearGradient></defs>')
    out.append(rect(0, 200, 800, 190, "url(#poolGlow)"))
    # the rope down the shaft: the way back up
    out.append(path("M126 -10 Q122 160 118 300 Q117 340 112 372", "none", 'stroke="#000" stroke-width="9" opacity=".4" transform="translate(5 3)"'))
    out.append(path("M126 -10 Q122 160 118 300 Q117 340 112 372", "none", 'stroke="#a08050" stroke-width="6"'))
    out.append(path("M126 -10 Q122 160 118 300 Q117 340 112 372", "none", 'stroke="#5a4020" stroke-width="6" stroke-dasharray="3 5"'))
    out.append('<ellipse cx="112" cy="374" rx="14" ry="5" fill="#a08050"/>')
    # moss and drips
    out.append(moss_strip([(380, 352), (470, 328), (600, 320)], rng, 6))
    out.append(moss_strip([(0, 368), (120, 358)], rng, 6))
    for x in (300, 470, 640):
        out.append(f'<circle cx="{x}" cy="{rng.uniform(120, 200):.0f}" r="1.6" fill="#bfe8f0" opacity=".6"/>')
    out.append(vignette(night=True))
    out.append(vignette(night=True, op=.5))
    return "".join(out)


def tone_marks_paths(rng, blobs):
    out = []
    for p in blobs:
        r = rng.random()
        if r < .35:
            out.append(path(_smooth(p), "#000", f'opacity="{.1 + rng.random() * .3:.2f}"'))
    return "".join(out)


def cave_painting():
    """zoom39's clue (close-up size 520 x 320, origin at its centre), painted in ochre and soot on
    a smooth face of the rock: the horn laid on its plinth, five blasts, three seeds, a tree."""
    rng = random.Random(39)
    ochre, soot = "#a8442a", "#1a1410"
    face = _smooth(_blob(rng, 0, 0, 250, 150, 18, .05))
    out = [path(face, "#000", 'opacity=".5" filter="url(#soft)" transform="translate(4 6)"'),
           path(face, "url(#granite)", 'filter="url(#stone-relief)"'), path(face, "#0c1418", 'opacity=".45"')]
    paint = [f'<g fill="{ochre}" stroke="{ochre}" stroke-linecap="round" stroke-linejoin="round" opacity=".88">',
             # the plinth and the horn on it
             '<rect x="-214" y="24" width="80" height="64" rx="4"/>',
             f'<path d="{HORN_PATH}" transform="translate(-176 -10) scale(1.05) translate(-60 -60)" stroke-width="2"/>',
             '</g>', f'<g fill="none" stroke="{ochre}" stroke-width="6" stroke-linecap="round" opacity=".88">']
    # five blasts: arcs going out from the horn's mouth, numbered by their count
    for k in range(5):
        r = 22 + 16 * k
        paint.append(f'<path d="M{-124 + r * .5:.0f} {-10 - r * .87:.0f} A{r} {r} 0 0 1 {-124 + r * .5:.0f} {-10 + r * .87:.0f}"/>')
    paint.append('</g>')
    # three seeds, then a tree, each step marked with a soot dot
    paint.append(f'<g fill="{ochre}" opacity=".88">')
    for i in range(3):
        paint.append(f'<ellipse cx="{10 + 34 * i}" cy="40" rx="10" ry="14" transform="rotate(-20 {10 + 34 * i} 40)"/>')
    paint.append('</g>')
    paint.append(f'<g fill="none" stroke="{soot}" stroke-width="5" stroke-linecap="round" opacity=".8">'
                 '<path d="M-34 40 h16 m-6 -6 l6 6 l-6 6"/><path d="M112 40 h20 m-6 -6 l6 6 l-6 6"/></g>')
    paint.append(f'<g fill="{ochre}" stroke="{ochre}" opacity=".88"><path d="M196 86 V0" stroke-width="10"/>'
                 '<circle cx="196" cy="-24" r="38"/><circle cx="170" cy="-2" r="22"/><circle cx="222" cy="-4" r="22"/></g>')
    paint.append(f'<path d="M-240 96 Q0 110 240 92" stroke="{soot}" stroke-width="4" fill="none" opacity=".6"/>')
    out.append(f'<g filter="url(#carve)">{"".join(paint)}</g>')
    return "".join(out)
