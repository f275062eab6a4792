"""Level 1's room backdrops, each one picture: walls, floor, fixed furnishings, life and light.

The things the player works with are clips drawn over these; their places are the constants
below, shared with the layout in draw.py so that the backdrop leaves room for them.
"""
import math
import random

from scenery import (Room, arch_path, back_blocks, banner, beam, cobweb, f, floor_boards, floor_clip,
                     floor_depth, floor_slabs, glow, ivy, lantern, moss_strip, path, pine, poly, rect,
                     shade_sides, side_arch, side_blocks, stars, surface, torch, vignette, voussoirs)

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
