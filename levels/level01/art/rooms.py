"""Level 1's room backdrops, each one picture: walls, floor, fixed furnishings, life and light.

The things the player works with are clips drawn over these; their places are the constants
below, shared with the layout in draw.py so that the backdrop leaves room for them.
"""
import math
import random

from drawing.package import kit_body
from drawing.perspective import (Room, about, arch_path, back_blocks, banner, beam, cobweb, f, floor_boards, floor_clip,
                     floor_depth, floor_slabs, glow, ivy, lantern, moss_strip, path, pine, poly, rect,
                     shade_sides, side_arch, side_blocks, stars, surface, torch, tunnel_blocks, vault_outline,
                     vignette, voussoirs, wall_courses)

HALL = Room((344, 190), 92, 598, 348)
HALL_NICHE = (676, 288)  # where the sun skull sits, in a niche of the hall's right wall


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
    out.append(hall_niche())
    out.append(banner(322, 26, 46, 96, "wool-red", "leaf"))
    out.append(cobweb(598, 58, 40, "tr", .4))
    out.append(cobweb(92, 58, 50, "tl", .35))
    out.append(cobweb(92, 300, 30, "bl", .3))
    # light: warm pool round the door, cool from the yard, the vignette
    out.append(glow(345, 260, 330, 200, op=.5))
    out.append(vignette())
    out.append(vignette(op=.5))
    return "".join(out)


def hall_niche():
    """A small arched niche in the right wall, its sill at the sun skull's foot (HALL_NICHE)."""
    R = HALL
    x, y = HALL_NICHE
    back = (lambda yy: R.vp[1] + (yy - R.vp[1]) * (R.x1 - R.vp[0]) / (x - R.vp[0]))  # a height at x, at the back edge
    sill, spring = back(y + 15), back(y - 14)
    frame = side_arch(R, False, x - 27, x + 27, sill + 3, spring, 14)
    hole = side_arch(R, False, x - 22, x + 22, sill, spring, 11)
    lip = [hole[0], hole[-1], (hole[-1][0] + 3, hole[-1][1] + 7), (hole[0][0] - 2, hole[0][1] + 6)]
    return ('<defs><linearGradient id="nicheDark" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#050302"/>'
            '<stop offset="1" stop-color="#24170c"/></linearGradient></defs>'
            + poly(frame, "url(#sandstone)", 'filter="url(#stone-relief)"') + poly(frame, "#000", 'opacity=".3"')
            + poly(hole, "url(#nicheDark)")
            + poly(lip, "url(#sandstone)", 'filter="url(#stone-relief)"') + poly(lip, "#fff3dc", 'opacity=".12"')
            + poly(hole, "none", 'stroke="#000" stroke-width="2" opacity=".6"'))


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
        # each quiver's fan stays within its own width; a full one staggers its feathers in two
        # heights, so that no two feathers overlap and each can be counted
        step = {1: 0, 2: 22, 3: 21, 4: 19}.get(n, 58 / max(n - 1, 1))
        for j in range(n):
            dx = (j - (n - 1) / 2) * step
            reach = 118 if n <= 4 or j % 2 == 0 else 84
            x0, y0 = cx + dx * .12, -108
            a = math.asin((dx - dx * .12) / reach)
            x1, y1 = cx + dx, y0 - math.cos(a) * reach
            deg = math.degrees(a)
            arrows.append(f'<path d="M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}" stroke="#6a4524" stroke-width="4.5" stroke-linecap="round"/>')
            arrows.append(f'<g transform="translate({f(x1)} {f(y1)}) rotate({f(deg)})">'
                          '<path d="M0 0 L-7 10 V32 L0 24 L7 32 V10 Z" fill="#ece6da" stroke="#6e685e" stroke-width="1.2"/>'
                          '<path d="M0 2 V28" stroke="#9a3a22" stroke-width="2"/><circle r="3" fill="#3a2010"/></g>')
    out.append("".join(arrows))
    out.append("".join(quivers))
    out.append('<rect x="-296" y="-104" width="592" height="26" rx="6" fill="url(#oak)" filter="url(#wood-relief)"/>')
    out.append(rack_bar())
    out.append("".join(f'<circle cx="{-240 + 80 * i}" cy="-91" r="6" fill="url(#brass-round)"/>' for i in range(7)))
    out.append('<circle cx="-290" cy="-91" r="5" fill="url(#iron)"/><circle cx="290" cy="-91" r="5" fill="url(#iron)"/>')
    return "".join(out)


def rack_bar():
    """The iron bar riveted across the rack's arrows below their feathers, its two straps nailed to
    the rail: the arrows are a display, held fast, and every feather stays in sight."""
    y = -160
    straps = "".join(f'<path d="M{x - 7} {y - 4} h14 v66 h-14 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
                     f'<circle cx="{x}" cy="-90" r="5" fill="#2a2623"/>' for x in (-284, 284))
    rivets = "".join(f'<circle cx="{-280 + 40 * i}" cy="{y + 7}" r="3.4" fill="#d8d0c0" opacity=".75"/>' for i in range(15))
    return (f'<rect x="-300" y="{y + 4}" width="600" height="14" rx="3" fill="#000" opacity=".45" transform="translate(4 6)" filter="url(#soft)"/>'
            + straps +
            f'<rect x="-300" y="{y}" width="600" height="14" rx="3" fill="url(#iron)" filter="url(#metal-relief)"/>'
            f'<path d="M-298 {y + 2} H298" stroke="#fff" stroke-width="2" opacity=".18"/>' + rivets)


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


def alcove_frame():
    """The dressed stones round the walled-up arch: wedge stones over it and jamb stones down its
    sides, so that the wall reads as a doorway that was closed, not as a line across the rubble."""
    a, R = ALCOVE, CELLAR
    cx, r, t = (a["x0"] + a["x1"]) / 2, (a["x1"] - a["x0"]) / 2, 20

    def rim(ang, grow):
        return (cx - (r + grow) * math.cos(ang), a["spring"] - (a["rise"] + grow) * math.sin(ang))

    n, gap = 11, 0.01
    stones = [[rim(a0, 0), rim(a0, t), rim(a1, t), rim(a1, 0)]
              for a0, a1 in ((math.pi * i / n + gap, math.pi * (i + 1) / n - gap) for i in range(n))]
    y, k = a["spring"] + 1.5, 0
    while y < R.yf - 2:
        h = min(30, R.yf - y)
        w = t + (6 if k % 2 else 0)
        stones += [[(a["x0"] - w, y), (a["x0"], y), (a["x0"], y + h - 3), (a["x0"] - w, y + h - 3)],
                   [(a["x1"], y), (a["x1"] + w, y), (a["x1"] + w, y + h - 3), (a["x1"], y + h - 3)]]
        y, k = y + h, k + 1
    return poly([rim(0, t + 3), *[rim(math.pi * i / 24, t + 3) for i in range(25)]] + [(a["x0"] - t - 9, R.yf), (a["x1"] + t + 9, R.yf)],
                "#000", 'opacity=".35" filter="url(#soft)"') + surface(stones, "url(#sandstone)", rng=random.Random(306))


def alcove_wall():
    """The part of the back wall that closes the alcove: smaller stones than the rubble round it,
    laid later, with a hairline crack round the arch: a door of stone."""
    a = ALCOVE
    o = alcove_outline()
    line = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in o)
    infill = surface(back_blocks(random.Random(309), a["x0"] - 10, a["x1"] + 10, a["spring"] - a["rise"] - 10, CELLAR.yf,
                                 course=20, widths=(30, 38, 26, 44, 34), rough=.12), "url(#granite)", rng=random.Random(310))
    shade = rect(0, 0, 800, 500, "#1a0e04", 'opacity=".3"')
    return (f'<clipPath id="alcoveWall">{poly(o, "#000")}</clipPath><g clip-path="url(#alcoveWall)">'
            f'{rect(0, 0, 800, 500, "#120d09")}{infill}{shade}</g>' +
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
    out.append(alcove_frame())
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
    wall, carved as the wheel of the box: the face with its pointer at the top, the way the box's
    wheel turns, and the four stops round the rim, drawn as the box draws them. It has no knob: it
    is a picture in stone, not a thing that turns."""
    face = 96
    ring = "".join(f'<path d="M0 -{face * .8:g} v9" stroke="#2a2016" stroke-width="3" transform="rotate({a})"/>' for a in range(0, 360, 15))
    return ('<circle r="176" fill="#000" opacity=".5" filter="url(#soft)" transform="translate(6 8)"/>'
            '<circle r="172" fill="url(#mossy-stone)" filter="url(#stone-relief)"/>'
            '<circle r="172" fill="none" stroke="#1a1610" stroke-width="4"/>'
            f'<circle r="{face + 4}" fill="#242018" filter="url(#carve)" opacity=".5"/>'
            f'<circle r="{face}" fill="url(#sandstone)" filter="url(#stone-relief)"/>'
            f'<g filter="url(#carve)">{ring}<circle r="{face * .8:g}" fill="none" stroke="#2a2016" stroke-width="3"/>'
            f'<circle r="30" fill="#2a2016"/><path d="M-13 -{face * .62:g} L0 -{face - 1} L13 -{face * .62:g} Z" fill="#7a2a18"/>'
            '</g>'
            '<circle r="22" fill="url(#granite)" filter="url(#stone-relief)"/>'
            f'<g filter="url(#carve)">{wheel_turning(face, carve=True)}</g>'
            + wheel_marks(face, carve=True))


def yard():
    """main2: the archery yard at dusk. A garden wall with the carved wheel set in it, the pine
    forest beyond, the keep's wall on the left with the warm hall door, grass and a flagged path."""
    rng = random.Random(202)
    foot = YARD_FOOT
    out = [kit_body("props/yard/sky-dusk.svg"), stars(rng, 30, 0, 0, 800, 150, 1.2)]
    # the pine wood beyond the wall: a far row in the haze, a near row dark against the sky
    out.append(path("M0 190 C120 160 240 176 360 158 C480 142 600 170 800 150 V260 H0 Z", "#3a4466", 'opacity=".9"'))
    for x in range(-10, 820, 26):
        out.append(pine(x + rng.uniform(-8, 8), 214, rng.uniform(50, 80), "#26324a"))
    for x in range(-20, 820, 44):
        out.append(pine(x + rng.uniform(-12, 12), 214, rng.uniform(80, 135), "#122019"))
    # the garden wall: coping, three courses of mossy stone
    blocks = wall_courses(rng, ((202, 14, (110, 130, 96)), (218, 36, (70, 92, 84, 106)), (256, 36, (88, 74, 102)),
                                (294, 36, (96, 82, 110))))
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
    blocks = wall_courses(rng, ((246, 12, (120, 140)), (260, 40, (90, 110, 74))))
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


CAVE_WATER = 384     # the pool's surface line at the foot of the rock
CAVE_SHAFT = (128, 74, 80, 34)   # the well's mouth in the cave's roof: centre, radii


def _cave_defs():
    """The cave's own paints: rock lit from the pool below and the shaft above, the rounding of
    its masses, the pool's light."""
    return ('<defs>'
            '<linearGradient id="caveRock" x1="0" y1="0" x2=".25" y2="1"><stop offset="0" stop-color="#4f5b65"/>'
            '<stop offset=".45" stop-color="#2f3941"/><stop offset=".8" stop-color="#24363c"/><stop offset="1" stop-color="#2a4a50"/></linearGradient>'
            '<linearGradient id="caveRockFar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#11171c"/>'
            '<stop offset=".7" stop-color="#111d22"/><stop offset="1" stop-color="#16292e"/></linearGradient>'
            '<radialGradient id="caveRound" cx=".42" cy=".34" r=".72"><stop offset=".35" stop-color="#03070a" stop-opacity="0"/>'
            '<stop offset=".8" stop-color="#03070a" stop-opacity=".32"/><stop offset="1" stop-color="#03070a" stop-opacity=".7"/></radialGradient>'
            '<linearGradient id="caveLift" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#5fd0d0" stop-opacity=".28"/>'
            '<stop offset=".42" stop-color="#5fd0d0" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="caveMoon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d8ecff" stop-opacity=".3"/>'
            '<stop offset=".35" stop-color="#d8ecff" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="caveDrip" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#6e7c82"/>'
            '<stop offset=".4" stop-color="#46525a"/><stop offset="1" stop-color="#1a2328"/></linearGradient>'
            '<linearGradient id="shaftWall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8aa4bc"/>'
            '<stop offset=".6" stop-color="#3c5064"/><stop offset="1" stop-color="#1a2430"/></linearGradient>'
            '<radialGradient id="poolLight" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#6fe0dc" stop-opacity=".32"/>'
            '<stop offset="1" stop-color="#6fe0dc" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="caveDark"><stop offset="0" stop-color="#020508" stop-opacity=".45"/><stop offset="1" stop-color="#020508" stop-opacity="0"/></radialGradient>'
            '<filter id="caveWet" x="-.1" y="-.5" width="1.2" height="2"><feGaussianBlur stdDeviation=".7"/></filter>'
            '</defs>')


def _strata(rng, box, tilt, gap, clip):
    """Beds of rock running across a mass: wavy lines, darker partings and a few paler or rustier
    beds, cut off at the mass's outline."""
    x0, y0, x1, y1 = box
    lines, beds = [], []
    y = y0 - abs(tilt) * (x1 - x0) - gap * rng.random()
    while y < y1 + abs(tilt) * (x1 - x0):
        ph, amp, wave = rng.uniform(0, 6.3), rng.uniform(2, 6), rng.uniform(38, 60)
        pts = [(x, y + tilt * (x - x0) + amp * math.sin(x / wave + ph) + rng.uniform(-.8, .8)) for x in range(int(x0) - 10, int(x1) + 20, 12)]
        d = "M" + " L".join(f"{f(px)} {f(py)}" for px, py in pts)
        lines.append((d, rng.uniform(1.2, 3.2), rng.uniform(.25, .5)))
        if rng.random() < .35:
            h = rng.uniform(5, gap * .6)
            back = " L".join(f"{f(px)} {f(py + h)}" for px, py in reversed(pts))
            beds.append((d + " L" + back + " Z", rng.choice(("#8a9aa2", "#7a5a40", "#9aa8a0")), rng.uniform(.1, .2)))
        y += gap * rng.uniform(.7, 1.3)
    out = [f'<g clip-path="url(#{clip})">']
    out += [path(d, c, f'opacity="{o:.2f}"') for d, c, o in beds]
    out += [path(d, "none", f'stroke="#0a1216" stroke-width="{w:.1f}" opacity="{o:.2f}"') for d, w, o in lines]
    # the lip of each bed catches the light from above
    out += [path(d, "none", f'stroke="#b8d0dc" stroke-width=".9" opacity="{o * .35:.2f}" transform="translate(0 -{w * .6 + .6:.1f})"')
            for d, w, o in lines[::2]]
    out.append("</g>")
    return "".join(out)


def _cracks(rng, box, n, clip):
    """Joints cutting across the beds, each with a lit lip beside its dark line."""
    x0, y0, x1, y1 = box
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y0 + (y1 - y0) * .4)
        pts = [(x, y)]
        for _ in range(rng.randint(3, 6)):
            x += rng.uniform(-14, 14)
            y += rng.uniform(12, 30)
            pts.append((x, y))
        d = "M" + " L".join(f"{f(px)} {f(py)}" for px, py in pts)
        out.append(path(d, "none", 'stroke="#05090c" stroke-width="2.4" stroke-linejoin="round" opacity=".75"'))
        out.append(path(d, "none", 'stroke="#a8c4d0" stroke-width="1" opacity=".22" transform="translate(-1.8 -.6)"'))
    return f'<g clip-path="url(#{clip})">' + "".join(out) + "</g>"


def _rough(rng, pts, levels=2, k=.12):
    """A fractured outline from a coarse one: each edge broken at jittered midpoints."""
    for _ in range(levels):
        out = []
        for a, b in zip(pts, pts[1:] + pts[:1]):
            dx, dy = b[0] - a[0], b[1] - a[1]
            t, j = rng.uniform(.35, .65), rng.uniform(-k, k)
            out += [a, (a[0] + dx * t - dy * j, a[1] + dy * t + dx * j)]
        pts = out
    return pts


def _mass(rng, cid, outline, box, tilt=.1, gap=20, cracks=3, fill="url(#caveRock)", shade=True, moon=1.0):
    """One rounded mass of rock: its stone, its beds and joints, rounded by shade towards its
    edges, lit teal from the pool below, with a soft shadow cast on what lies behind it."""
    d = _smooth(outline)
    out = [f'<clipPath id="{cid}"><path d="{d}"/></clipPath>',
           path(d, "#020508", 'opacity=".85" filter="url(#soft)" transform="translate(4 9)"'),
           path(d, fill, 'filter="url(#stone-relief)"'),
           _strata(rng, box, tilt, gap, cid), _cracks(rng, box, cracks, cid)]
    if shade:
        out.append(path(d, "url(#caveRound)"))
    out.append(path(d, "url(#caveLift)"))
    out.append(path(d, "url(#caveMoon)", f'opacity="{moon:.2f}"'))
    return "".join(out)


def _shaft():
    """The well's mouth in the roof, seen from below: its masonry lining runs up in rings that
    close in on a small disc of moonlit sky, brightest near the top."""
    cx, cy, rx, ry = CAVE_SHAFT
    sx, sy, srx, sry = cx + 4, cy - ry + 14, 22, 8
    mouth = f"M{cx - rx} {cy} A{rx} {ry} 0 1 0 {cx + rx} {cy} A{rx} {ry} 0 1 0 {cx - rx} {cy} Z"
    out = [f'<clipPath id="shaftMouth"><path d="{mouth}"/></clipPath>', path(mouth, "#0a121a"),
           f'<radialGradient id="shaftLight" gradientUnits="userSpaceOnUse" cx="{sx}" cy="{sy}" r="{rx * 1.1:g}">'
           '<stop offset="0" stop-color="#a8c0d4"/><stop offset=".45" stop-color="#4a5e70"/><stop offset="1" stop-color="#0e1822"/></radialGradient>',
           '<g clip-path="url(#shaftMouth)">', path(mouth, "url(#shaftLight)")]
    rings = []
    for k in range(1, 9):
        t = (k / 9) ** .8
        ex, ey = cx + (sx - cx) * t, cy + (sy - cy) * t
        erx, ery = rx + (srx - rx) * t, ry + (sry - ry) * t
        rings.append((ex, ey, erx, ery))
        out.append(f'<ellipse cx="{f(ex)}" cy="{f(ey)}" rx="{f(erx)}" ry="{f(ery)}" fill="none" stroke="#081018" '
                   f'stroke-width="{2.2 - 1.4 * t:.1f}" opacity=".7"/>')
    # the joints between the blocks of each ring, staggered from ring to ring
    joints = []
    for i, ((ax, ay, arx, ary), (bx, by, brx, bry)) in enumerate(zip([(cx, cy, rx, ry)] + rings, rings)):
        for j in range(14):
            a = 2 * math.pi * (j + .5 * (i % 2)) / 14
            joints.append(f"M{f(ax + arx * math.cos(a))} {f(ay + ary * math.sin(a))} L{f(bx + brx * math.cos(a))} {f(by + bry * math.sin(a))}")
    out.append(path(" ".join(joints), "none", 'stroke="#081018" stroke-width="1.1" opacity=".55"'))
    out.append(f'<ellipse cx="{sx}" cy="{sy}" rx="{srx + 12}" ry="{sry + 6}" fill="#cfe4f4" opacity=".6" filter="url(#soft)"/>')
    out.append(f'<ellipse cx="{sx}" cy="{sy}" rx="{srx}" ry="{sry}" fill="#eef8ff"/>')
    out.append("</g>")
    return "".join(out)


def _shaft_rim():
    """The rim of the mouth: the last course of the lining where it meets the rock."""
    cx, cy, rx, ry = CAVE_SHAFT
    out = []
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#34424c" stroke-width="4" opacity=".9"/>')
    out.append(f'<path d="M{cx - rx} {cy + 3} A{rx} {ry} 0 0 0 {cx + rx} {cy + 3}" fill="none" stroke="#020508" stroke-width="4" opacity=".6"/>')
    return "".join(out)


def _stalactite(x, y, w, h, rng):
    """A stalactite grown from the roof: a flared root, a tapering body ringed by its growth, a
    wet lit flank and a drop at its tip."""
    tip = x + rng.uniform(-2, 2)
    d = (f"M{f(x - w)} {f(y)} C{f(x - w * .35)} {f(y + 5)} {f(x - w * .3)} {f(y + h * .5)} {f(tip)} {f(y + h)} "
         f"C{f(x + w * .24)} {f(y + h * .5)} {f(x + w * .35)} {f(y + 5)} {f(x + w)} {f(y)} Z")
    rings = "".join(path(f"M{f(x - w * (.32 - .26 * t))} {f(y + h * t)} q{f(w * (.32 - .26 * t))} {f(2.4 - 1.6 * t)} {f(w * (.64 - .52 * t))} 0", "none",
                         'stroke="#0a1216" stroke-width=".9" opacity=".35"') for t in (.25, .45, .62))
    flank = path(f"M{f(x - w * .28)} {f(y + 6)} Q{f(x - w * .2)} {f(y + h * .55)} {f(tip - .5)} {f(y + h - 3)}", "none",
                 'stroke="#cfe6ee" stroke-width="1.1" opacity=".4"')
    return (path(d, "url(#caveDrip)", 'filter="url(#stone-relief)"') + rings + flank +
            path(d, "url(#caveLift)") + f'<ellipse cx="{f(tip)}" cy="{f(y + h + 1.5)}" rx="1.5" ry="2.2" fill="#d8f4f8" opacity=".75"/>')


def _stalagmite(x, y, w, h):
    d = f"M{f(x - w / 2)} {f(y)} Q{f(x - w * .25)} {f(y - h * .6)} {f(x)} {f(y - h)} Q{f(x + w * .3)} {f(y - h * .6)} {f(x + w / 2)} {f(y)} Z"
    return path(d, "url(#caveDrip)", 'filter="url(#stone-relief)"') + path(d, "url(#caveLift)")


def _wet(points, op=.5):
    """The sheen of wet rock: a glossy line along a contour, broken into runs."""
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return (path(d, "none", f'stroke="#7fe0e0" stroke-width="7" opacity="{op * .3:.2f}" filter="url(#soft)"') +
            path(d, "none", f'stroke="#e8fcff" stroke-width="1.8" stroke-dasharray="10 7 26 12 5 16" stroke-linecap="round" opacity="{op * .6:.2f}" filter="url(#caveWet)"'))


def cave():
    """main6: the bottom of the well, where its shaft opens into a cave. Beds of slate fractured
    into rounded masses, the still pool at their foot throwing its teal light up the rock,
    moonlight falling down the shaft, wet rock at the waterline, stalactites from the roof."""
    rng = random.Random(606)
    W = CAVE_WATER
    out = [_cave_defs(), rect(0, 0, 800, 500, "#070c10")]
    # the far rock behind everything, dim, its beds still showing
    far = [(-30, -30), (760, -30), (760, 420), (-30, 420)]
    out.append(_mass(rng, "caveFar", far, (-30, 0, 760, 420), tilt=.06, gap=26, cracks=6, fill="url(#caveRockFar)", shade=False))
    # the masses of the back wall, back to front: the right, behind the ledge, the painted face, the left
    masses = (("caveC", [(590, 70), (660, 58), (730, 64), (760, 80), (760, 340), (690, 336), (630, 300), (604, 220)], .16, 20, 3, .15),
              ("caveB", [(330, 100), (420, 80), (520, 86), (598, 112), (622, 190), (610, 280), (560, 330), (420, 336), (352, 300)], .1, 17, 3, .4),
              ("caveA", [(96, 124), (150, 98), (230, 90), (300, 104), (356, 130), (390, 196), (382, 262), (350, 318), (270, 338),
                         (180, 334), (120, 300), (102, 230)], .06, 32, 1, 1),
              ("caveE", [(296, 340), (356, 306), (430, 312), (454, 352), (404, 376), (318, 376)], .05, 11, 1, .5),
              ("caveD", [(-30, 90), (30, 98), (80, 130), (106, 204), (98, 290), (72, 350), (-30, 368)], .2, 15, 2, 1))
    for cid, pts, tilt, gap, cracks, moon in masses:
        outline = _rough(rng, pts, 2, .1 if cid != "caveA" else .05)
        xs, ys = [p[0] for p in outline], [p[1] for p in outline]
        out.append(_mass(rng, cid, outline, (min(xs), min(ys), max(xs), max(ys)), tilt=tilt, gap=gap, cracks=cracks, moon=moon))
    # flowstone: pale streaks where water has run down the rock from the roof
    for x, y, h in ((376, 110, 90), (470, 120, 120), (614, 104, 80), (266, 100, 40)):
        out.append(path(f"M{x - 8} {y} Q{x - 12} {y + h * .6} {x - 3} {y + h} H{x + 5} Q{x + 10} {y + h * .5} {x + 9} {y} Z", "#bcd4d8",
                        'opacity=".13" filter="url(#soft)"'))
    # the well's lining seen up its mouth, then the roof with the mouth cut out of it
    out.append(_shaft())
    cx, cy, rx, ry = CAVE_SHAFT
    edge = _rough(rng, [(760, 70), (700, 96), (640, 80), (590, 106), (530, 86), (470, 104), (410, 84), (340, 100), (286, 82),
                        (236, 98), (214, 84), (190, 124), (80, 126), (40, 104), (10, 112), (-30, 100)], 1, .08)[:-1]
    roof = ("M-30 -30 H760 " + " ".join(f"L{f(x)} {f(y)}" for x, y in edge) + " Z "
            f"M{cx - rx} {cy} A{rx} {ry} 0 1 1 {cx + rx} {cy} A{rx} {ry} 0 1 1 {cx - rx} {cy} Z")
    out.append('<clipPath id="caveRoof"><path d="' + roof + '" clip-rule="evenodd"/></clipPath>')
    out.append(path(roof, "#020508", 'fill-rule="evenodd" opacity=".7" filter="url(#soft)" transform="translate(0 9)"'))
    out.append(path(roof, "url(#caveRockFar)", 'fill-rule="evenodd" filter="url(#stone-relief)"'))
    out.append(_strata(rng, (-30, -30, 760, 120), -.04, 14, "caveRoof"))
    out.append(path(roof, "#000", 'fill-rule="evenodd" opacity=".3"'))
    out.append(_shaft_rim())
    # stalactites from the roof's edge, clear of the painting and the chest
    for x, w, h in ((266, 12, 36), (298, 6, 22), (376, 14, 54), (412, 6, 24), (470, 16, 66), (520, 8, 30),
                    (614, 12, 50), (648, 6, 24), (694, 10, 38)):
        y = min((p for p in edge if abs(p[0] - x) < 40), key=lambda p: abs(p[0] - x))[1] - 6
        out.append(_stalactite(x, y, w, h, rng))
    # moonlight down the shaft: a cone of cool light onto the pool, pale on the rock it grazes
    out.append(f'<g filter="url(#soft)">{beam([(60, 40), (200, 40), (330, W + 20), (20, W + 20)], "url(#cool-beam)", .45)}</g>')
    out.append(glow(150, 150, 170, 150, "url(#cool-light)", .45))
    # the far side of the cave, out of the shaft's light
    out.append(f'<ellipse cx="650" cy="150" rx="280" ry="220" fill="url(#caveDark)"/>')
    # the ledge on the right, where the chest stands, and the shelf on the left under the rope
    ledge = [(392, 372), (420, 342), (470, 332), (560, 330), (660, 330), (760, 334), (760, 396), (600, 392), (430, 394)]
    out.append(_mass(rng, "caveLedge", ledge, (380, 326, 760, 400), tilt=.02, gap=10, cracks=2, moon=.3))
    shelf = [(-30, 380), (20, 362), (110, 360), (190, 366), (236, 392), (120, 400), (-30, 402)]
    out.append(_mass(rng, "caveShelf", shelf, (-30, 356, 240, 404), tilt=-.02, gap=9, cracks=1))
    out.append('<ellipse cx="560" cy="336" rx="62" ry="6" fill="#010304" opacity=".8" filter="url(#soft)"/>')
    out.append(_stalagmite(676, 334, 20, 40) + _stalagmite(696, 336, 12, 22))
    out.append(moss_strip([(426, 340), (476, 331), (505, 330)], rng, 5))
    out.append(moss_strip([(620, 330), (660, 330), (720, 332)], rng, 5))
    out.append(moss_strip([(0, 366), (60, 360), (96, 360)], rng, 6))
    out.append(moss_strip([(30, 84), (70, 100), (92, 128)], rng, 5, op=.7))
    # wet rock near the pool: a dark band at the waterline and a sheen along the contours
    out.append(_wet([(400, 366), (424, 346), (470, 336)], .55) + _wet([(620, 336), (700, 338), (720, 340)], .4))
    out.append(_wet([(4, 368), (60, 362), (120, 362), (186, 370)], .5) + _wet([(300, 346), (350, 316), (400, 314)], .3))
    # the pool: deep water filling the floor, rippling, the moon's light lying on it
    water = f"M-20 {W} Q200 {W - 10} 420 {W - 4} Q620 {W + 4} 820 {W - 2} V520 H-20 Z"
    out.append(path(water, "url(#water-deep)"))
    # the rock's reflection, dim and broken, under the surface
    out.append(f'<g opacity=".28" filter="url(#soft)" transform="translate(0 {2 * W}) scale(1 -1)">'
               + path(_smooth(ledge), "#2f5258") + path(_smooth(shelf), "#2f5258") + "</g>")
    out.append('<g filter="url(#water-surface)">' + path(water, "url(#water)", 'opacity=".72"') + "</g>")
    # where rock meets water: a dark seam, and the bright line of the surface just off it
    shore = f"M-20 {W} Q200 {W - 10} 420 {W - 4} Q620 {W + 4} 820 {W - 2}"
    out.append(path(shore, "none", 'stroke="#020608" stroke-width="7" opacity=".55" filter="url(#caveWet)"'))
    out.append(path(shore, "none", 'stroke="#bff0f0" stroke-width="1.2" opacity=".3" transform="translate(0 5)"'))
    out.append(glow(360, W + 6, 420, 80, "url(#poolLight)"))
    out.append(glow(170, W + 30, 130, 26, "url(#cool-light)", .9))
    for k in range(7):
        y = W + 10 + 9 * k
        out.append(path(f"M{96 + 6 * k - 10 * rng.random():.0f} {y} h{110 - 8 * k + 20 * rng.random():.0f}", "none",
                        f'stroke="#e4f6ff" stroke-width="1.5" stroke-linecap="round" opacity="{.5 - .05 * k:.2f}"'))
    # a drip falling from a stalactite into the pool, and its rings
    for r, o in ((12, .35), (24, .22), (38, .12)):
        out.append(f'<ellipse cx="470" cy="{W + 14}" rx="{r}" ry="{r * .22:.1f}" fill="none" stroke="#cfeff8" stroke-width="1.2" opacity="{o}"/>')
    # the pool's light on the rock above it
    out.append(glow(380, W - 14, 460, 110, "url(#poolLight)", .5))
    # the Chain hung in the well, down the shaft: the way back up
    out.append(_chain_down([((131, 52), (122, 160), (118, 300)), ((118, 300), (117, 340), (112, 372))], 11))
    out.append(vignette(night=True))
    return "".join(out)


def _chain_down(curves, pitch):
    """Iron links along quadratic curves, a link every `pitch` units, turned alternately face on and
    edge on, with a soft shadow on the rock behind."""
    points = []
    for p0, c, p1 in curves:
        for i in range(200):
            t = i / 200
            points.append(tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * e for a, b, e in zip(p0, c, p1)))
    points.append(curves[-1][2])
    links, walked, last = [], 0.0, points[0]
    for p in points[1:]:
        walked += math.dist(last, p)
        if walked >= pitch or not links:
            angle = math.degrees(math.atan2(p[1] - last[1], p[0] - last[0])) - 90
            links.append((p, angle))
            walked = 0.0
        last = p
    out = []
    for k, ((x, y), angle) in enumerate(links):
        rx = 4.2 if k % 2 else 1.8
        ring = f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx}" ry="6.5" transform="rotate({angle:.1f} {x:.1f} {y:.1f})" fill="none"'
        out.append(f'<g transform="translate(4 3)">{ring} stroke="#000" stroke-width="3.4" opacity=".35"/></g>')
        out.append(f'{ring} stroke="url(#iron)" stroke-width="3"/>')
    return "".join(out)


def cave_painting(from_afar=False):
    """zoom39's clue (close-up size 520 x 320, origin at its centre), painted in ochre and soot on
    a smooth face of the rock: the horn laid on its plinth, five blasts, three seeds, a tree.
    `from_afar`: as the room shows it, faded past reading, so that the player steps up to it."""
    rng = random.Random(39)
    ochre, soot = "#a8442a", "#1a1410"
    face = _smooth(_blob(rng, 0, 0, 250, 150, 18, .05))
    # a face of the cave's rock worn smooth, paler than the beds round it and fading into them
    out = ['<defs><linearGradient id="paintFace" x1="0" y1="0" x2=".3" y2="1"><stop offset="0" stop-color="#687a7e"/>'
           '<stop offset=".6" stop-color="#4c5e62"/><stop offset="1" stop-color="#3a5458"/></linearGradient>'
           f'<mask id="faceEdge"><path d="{face}" fill="#fff" filter="url(#soft)" transform="translate(0 2) scale(.97)"/></mask></defs>',
           f'<g mask="url(#faceEdge)">{path(face, "url(#paintFace)", chr(32) + "filter=" + chr(34) + "url(#stone-relief)" + chr(34))}'
           # the beds of the rock run on faintly under the paint
           + "".join(path(f"M-260 {y} Q-80 {y + 10} 60 {y + 2} T260 {y + 8}", "none", 'stroke="#0a1216" stroke-width="3" opacity=".22"')
                     for y in (-92, -30, 58, 118)) + "</g>"]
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
    # and over them their count, five strokes in soot, as the cellar's tablets count
    paint.append(f'<g stroke="{soot}" stroke-width="6" stroke-linecap="round" opacity=".85">'
                 + "".join(f'<path d="M{-112 + 15 * i} -120 V-94"/>' for i in range(5)) + '</g>')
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
    if from_afar:
        out.append(f'<g filter="url(#soft)" opacity=".5">{"".join(paint)}</g>')
    else:
        out.append(f'<g filter="url(#carve)">{"".join(paint)}</g>')
    return "".join(out)
