"""The great hall's backdrop (main1): the keep's hall seen from its middle, black lacquered
pillars and beams framing white plaster bays, a coffered cypress ceiling, straw-green tatami
edged with black cloth; at the left the paper screens slid open on the courtyard at dusk, a
maple red against the violet sky; the alcove with its hanging scroll in the right bay, the
shrine's shelf high in the middle bay, the spear rack's pegs over the armour at the left, the
stand of the lacquer box at the right; paper lanterns glowing warm on the floor."""
import random

from drawing.perspective import Room, f, glow, path, poly, rect

import palette

R = Room((400, 170), 130, 670, 340, top=40)
PILLARS = (130, 300, 500, 670)
TOP = 40          # the back wall's top, under the ceiling
BEAM = (78, 92)   # the long beam across the back wall
ALCOVE = (516, 656, 96, 322)  # the alcove in the right bay: x from, to, top, its floor's front
OPENING = (18, 118)  # the open screens in the left wall: stage x from, to


def backdrop():
    body = drawn()
    return palette.GRADIENTS.named_in(body) + body


def drawn():
    """The room's drawing without the fills it names, for the close-ups that draw it again sharp."""
    rng = random.Random(808)
    return ceiling() + back_wall(rng) + alcove() + hook_peg() + left_wall() + right_wall() + floor() + stands() + light()


def ceiling():
    out = [poly([(-20, -20), (820, -20), (R.x1, TOP), (R.x0, TOP)], "url(#cypress)", 'filter="url(#wood-relief)"'),
           poly([(-20, -20), (820, -20), (R.x1, TOP), (R.x0, TOP)], "#1a1008", 'opacity=".55"')]
    # the coffers' ribs, running towards the vanishing point and across
    for u in range(130, 671, 90):
        out.append(path(f"M{f(u)} {TOP} L{f(400 + (u - 400) * 3.2)} -20", "none", 'stroke="#120c08" stroke-width="5"'))
    for y in (0, 22):
        xa = 400 + (R.x0 - 400) * (y - 170) / (TOP - 170)
        xb = 400 + (R.x1 - 400) * (y - 170) / (TOP - 170)
        out.append(path(f"M{f(xa)} {y} H{f(xb)}", "none", 'stroke="#120c08" stroke-width="4"'))
    return "".join(out)


def back_wall(rng):
    out = [rect(R.x0, TOP, R.x1 - R.x0, R.yf - TOP, "url(#plaster-white)", 'filter="url(#plaster-relief)"')]
    # faint stains of age on the plaster
    for _ in range(10):
        out.append(f'<ellipse cx="{f(rng.uniform(140, 660))}" cy="{f(rng.uniform(100, 320))}" rx="{f(rng.uniform(10, 30))}" '
                   f'ry="{f(rng.uniform(6, 16))}" fill="#a89c84" opacity=".12" filter="url(#soft)"/>')
    # the skirting and the beams, black lacquer
    out.append(rect(R.x0, R.yf - 12, R.x1 - R.x0, 12, "url(#lacquer-black)"))
    out.append(rect(R.x0, BEAM[0], R.x1 - R.x0, BEAM[1] - BEAM[0], "url(#lacquer-black)"))
    out.append(path(f"M{R.x0} {BEAM[0] + 1.5} H{R.x1}", "none", 'stroke="#8a8090" stroke-width="1.2" opacity=".6"'))
    out.append(rect(R.x0, TOP, R.x1 - R.x0, 8, "url(#lacquer-black)"))
    for x in PILLARS:
        out.append(rect(x - 8, TOP, 16, R.yf - TOP, "url(#lacquer-black)"))
        out.append(path(f"M{x - 5} {TOP} V{R.yf}", "none", 'stroke="#8a8090" stroke-width="1.4" opacity=".55"'))
        # gold caps over the joints, as on a lord's hall
        out.append(rect(x - 10, BEAM[0] - 1, 20, BEAM[1] - BEAM[0] + 2, "url(#gold)", 'filter="url(#metal-relief)"'))
    # the shrine's shelf, high in the middle bay
    out.append(poly([(318, 184), (482, 184), (488, 192), (312, 192)], "url(#cypress)", 'filter="url(#wood-relief)"'))
    out.append(rect(312, 192, 176, 6, "#6a5030"))
    out.append(path("M328 198 L334 214 M472 198 L466 214", "none", 'stroke="#3a2a14" stroke-width="5"'))
    # the spear rack's two pegs over the armour in the left bay
    for x in (168, 262):
        out.append(rect(x - 5, 120, 10, 16, "url(#lacquer-black)"))
        out.append(path(f"M{x - 6} 130 q6 8 12 0", "none", 'stroke="url(#gold)" stroke-width="3"'))
    return "".join(out)


def alcove():
    x0, x1, top, front = ALCOVE
    back = 8  # how far in its back wall stands, seen at this distance
    out = [rect(x0, top, x1 - x0, front - top, "#5a5448"),
           rect(x0 + back, top + back, x1 - x0 - 2 * back, front - top - back - 14, "url(#plaster-white)",
                'filter="url(#plaster-relief)" opacity=".82"'),
           rect(x0, top, x1 - x0, 10, "url(#lacquer-black)"),
           # its raised floor, a polished board edged in black lacquer
           poly([(x0, front - 22), (x1, front - 22), (x1, front - 8), (x0, front - 8)], "url(#cypress)", 'filter="url(#wood-relief)"'),
           rect(x0 - 2, front - 8, x1 - x0 + 4, 10, "url(#lacquer-black)"),
           rect(x0 - 8, top - 4, 8, front - top + 6, "#2a241c"),
           # the scroll's cord and its hanger
           path(f"M{(x0 + x1) / 2} {top + 10} V{top + 18}", "none", 'stroke="#2a1a0c" stroke-width="1.5"')]
    # a flower vase on the alcove's floor, beside the scroll, with a maple twig
    out.append(path("M626 300 q-6 -8 0 -20 h8 q6 12 0 20 Z", "url(#lacquer-black)"))
    out.append(path("M630 280 q-2 -22 10 -40 M630 274 q-12 -10 -14 -26", "none", 'stroke="#3a2014" stroke-width="1.6"'))
    for x, y in ((640, 238), (616, 248), (634, 256), (622, 262)):
        out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#maple-red)"/>')
    return "".join(out)


def hook_peg():
    """The hook's peg, on the pillar between the middle bay and the alcove: a round lacquered peg
    end, the hook's eye hanging on it, its gold cap catching the lantern light."""
    return ('<ellipse cx="510.7" cy="191" rx="4" ry="2.2" fill="#000" opacity=".4" filter="url(#soft)"/>'
            '<circle cx="510" cy="188.8" r="3.6" fill="url(#lacquer-black)" stroke="#050406" stroke-width=".4"/>'
            '<circle cx="509.7" cy="188.4" r="2.2" fill="url(#gold)" stroke="#4a3008" stroke-width=".25"/>')


def left_wall():
    """The left wall: its screens slid open on the courtyard at dusk."""
    a, b = OPENING
    top = lambda x: R.side(R.x0, x, TOP)
    foot = lambda x: R.side(R.x0, x, R.yf)
    head = lambda x: R.side(R.x0, x, 96)
    wall = [(-20, top(-20)), (R.x0, TOP), (R.x0, R.yf), (-20, foot(-20))]
    out = [poly(wall, "url(#plaster-white)", 'filter="url(#plaster-relief)"'), poly(wall, "#1a1430", 'opacity=".35"')]
    hole = [(a, head(a)), (b, head(b)), (b, foot(b)), (a, foot(a))]
    out.append(poly(hole, "url(#dusk)"))
    # beyond: the far roofs of the ward, a maple, the veranda's boards
    out.append(f'<clipPath id="h-open"><polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in hole)}"/></clipPath>')
    out.append('<g clip-path="url(#h-open)">'
               + poly([(0, 250), (60, 214), (140, 236), (140, 300), (0, 300)], "url(#roof-tile)")
               + path("M0 252 L60 216 L140 238", "none", 'stroke="#8a8ca0" stroke-width="2" opacity=".6"')
               + rect(0, 290, 140, 200, "#3a3448")
               + maple(70, 250)
               + poly([(0, 360), (140, 330), (140, 500), (0, 500)], "url(#cypress)", 'opacity=".75"')
               + veranda_boards()
               + "</g>")
    # the frame of the opening and the screens slid to either side
    out.append(poly([(a - 8, head(a - 8) - 6), (b + 6, head(b + 6) - 6), (b + 6, head(b + 6) + 2), (a - 8, head(a - 8) + 2)],
                    "url(#lacquer-black)"))
    for x in (a, b):
        out.append(poly([(x - 4, head(x - 4)), (x + 4, head(x + 4)), (x + 4, foot(x + 4)), (x - 4, foot(x - 4))], "url(#lacquer-black)"))
    # the sill the player steps over onto the veranda, and the dusk lying along it
    out.append(poly([(a - 8, foot(a - 8) - 4), (b + 6, foot(b + 6) - 4), (b + 10, foot(b + 6) + 6), (a - 8, foot(a - 8) + 10)],
                    "url(#lacquer-black)"))
    out.append(path(f"M{a - 6} {f(foot(a - 6) - 4)} L{b + 6} {f(foot(b + 6) - 4)}", "none",
                    'stroke="#b8a8d8" stroke-width="1.6" opacity=".7"'))
    # a screen slid back at the far edge, its paper lit from the hall
    s0, s1 = b + 2, R.x0 - 6
    out.append(poly([(s0, head(s0)), (s1, head(s1)), (s1, foot(s1)), (s0, foot(s0))], "url(#paper-glow)", 'opacity=".9"'))
    for k in range(1, 4):
        x = s0 + (s1 - s0) * k / 4
        out.append(path(f"M{f(x)} {f(head(x))} L{f(x)} {f(foot(x))}", "none", 'stroke="#3a2a14" stroke-width="1.4"'))
    for t in (.25, .5, .75):
        y0, y1 = head(s0) + (foot(s0) - head(s0)) * t, head(s1) + (foot(s1) - head(s1)) * t
        out.append(path(f"M{f(s0)} {f(y0)} L{f(s1)} {f(y1)}", "none", 'stroke="#3a2a14" stroke-width="1.4"'))
    out.append(poly([(R.x0 - 10, TOP), (R.x0, TOP), (R.x0, R.yf), (R.x0 - 10, R.side(R.x0, R.x0 - 10, R.yf))], "url(#lacquer-black)"))
    return "".join(out)


def veranda_boards():
    """The veranda's boards beyond the open screens, running out towards the court, wet with the
    dusk's sheen: the way out of the hall."""
    out = [path(" ".join(f"M{k * 24 - 40} 500 L{f(60 + k * 16)} {f(346 - k * 3)}" for k in range(8)), "none",
                'stroke="#5a4428" stroke-width="1.4" opacity=".7"')]
    out.append(poly([(0, 352), (140, 326), (140, 344), (0, 376)], "#c8b8e0", 'opacity=".35"'))
    return "".join(out)


def maple(x, y):
    """A maple's crown of scarlet and orange leaves against the dusk, its dark trunk."""
    rng = random.Random(81)
    out = [path(f"M{x} {y + 90} C{x + 4} {y + 40} {x - 6} {y + 20} {x} {y - 10}", "none", 'stroke="#2a1a14" stroke-width="6"')]
    for _ in range(70):
        px, py = x + rng.gauss(0, 34), y - 20 + rng.gauss(0, 22)
        fill = rng.choice(("url(#maple-red)", "url(#maple-orange)", "#a81c10"))
        out.append(f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(rng.uniform(4, 9))}" fill="{fill}" opacity=".9"/>')
    return '<g filter="url(#foliage)">' + "".join(out) + "</g>"


def right_wall():
    top = lambda x: R.side(R.x1, x, TOP)
    foot = lambda x: R.side(R.x1, x, R.yf)
    wall = [(R.x1, TOP), (730, top(730)), (730, foot(730)), (R.x1, R.yf)]
    return (poly(wall, "url(#plaster-white)", 'filter="url(#plaster-relief)"') + poly(wall, "#2a1c10", 'opacity=".3"')
            + poly([(R.x1, R.yf - 12), (730, foot(730) - 14), (730, foot(730)), (R.x1, R.yf)], "url(#lacquer-black)"))


def floor():
    """Tatami, straw green, each mat edged with black cloth, laid in rows towards the wall."""
    # the floor runs under the left wall's foot, so that the open screens reach down to their sill
    shape = [(-20, R.side(R.x0, -20, R.yf)), (R.x0, R.yf), (820, R.yf), (820, 520), (-20, 520)]
    clip = f'<clipPath id="h-floor"><polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in shape)}"/></clipPath>'
    out = [clip, '<g clip-path="url(#h-floor)">',
           poly([(-20, R.yf), (820, R.yf), (820, 520), (-20, 520)], "url(#tatami)", 'filter="url(#cloth-relief)"')]
    for u in (130, 265, 400, 535, 670):
        a, b = R.floor_pt(u, R.yf), R.floor_pt(u, 520)
        out.append(path(f"M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])}", "none", 'stroke="#141018" stroke-width="3.2"'))
    for v in (372, 418, 486):
        out.append(path(f"M-20 {v} H820", "none", f'stroke="#141018" stroke-width="{f(2 + (v - 340) / 40)}"'))
    # the weave: fine lines across each mat
    for v in range(344, 500, 5):
        out.append(path(f"M-20 {v} H820", "none", 'stroke="#6a6a30" stroke-width=".6" opacity=".35"'))
    return "".join(out) + "</g>"


def stands():
    """The low black stand of the lacquer box, at the right."""
    return (f'<ellipse cx="602" cy="450" rx="44" ry="8" fill="url(#contact-shadow)"/>'
            + poly([(566, 412), (638, 412), (646, 420), (558, 420)], "url(#lacquer-black)")
            + rect(558, 420, 88, 6, "#0c0a10")
            + path("M566 426 L562 448 M638 426 L642 448 M600 426 V444", "none", 'stroke="#0c0a10" stroke-width="5"')
            + path("M566 413 H636", "none", 'stroke="url(#gold)" stroke-width="1.4"'))


def lantern(x, y, s):
    """A paper floor lantern on its black frame, glowing."""
    return (glow(x, y - 40 * s, 170 * s, 140 * s, op=.85)
            + f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
            '<ellipse cx="0" cy="4" rx="30" ry="7" fill="#000" opacity=".35"/>'
            '<rect x="-20" y="-92" width="40" height="84" fill="url(#paper-glow)"/>'
            '<path d="M-20 -92 H20 M-20 -50 H20 M-20 -8 H20 M-20 -92 V0 M20 -92 V0 M0 -92 V-8" stroke="#1a1008" stroke-width="3"/>'
            '<rect x="-24" y="-98" width="48" height="8" fill="url(#lacquer-black)"/>'
            '<ellipse cx="0" cy="-52" rx="10" ry="18" fill="#fff4d0" opacity=".6"/>'
            '</g>')


def light():
    """The lanterns' warm light, the cool dusk from the open screens, and the vignette."""
    # the floor lantern stands aside, by the armour, leaving the way to the veranda clear
    return (lantern(160, 496, 1.05) + lantern(684, 350, .8)
            + poly([(118, 360), (300, 470), (200, 520), (20, 520), (18, 420)], "url(#cool-beam)", 'opacity=".55"')
            + rect(0, 0, 800, 500, "url(#vignette)"))
