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
    out.append('<g filter="url(#leather-relief)">' + "".join(quivers) + "</g>")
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
               f'<g clip-path="url(#alcoveBack)">{surface(bb, "url(#granite)", rng=rng)}</g>')
    out.append(poly(back, "#000", 'opacity=".38"'))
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


def tally_tablet(pairs):
    """A clue of drawer5 carved in a slab of stone (close-up size 240 x 200, origin at its centre):
    each sign with its tally of strokes, every fifth struck across."""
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
        out.append(f'<g filter="url(#carve)">{marks}</g>')
    return "".join(out)
