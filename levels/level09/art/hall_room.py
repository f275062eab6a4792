"""The pillared hall's backdrop (main1): the temple's hall seen from its middle, under a roof of
dark sandstone slabs; its back wall of honey-buff ashlar, streaked with lichen and dark where the
rain runs down; at the back left a dark doorway with steps down to the sanctum and a lamp's
glimmer below; a niche low on the right of the back wall; the left side open between square
pillars on the monsoon forest in the rain; the right wall in shadow behind a carved pillar; a
floor of wet laterite flags shining with the grey light from the left; a standing bronze lamp and
a hanging one, warm."""
import random

from drawing.perspective import Room, back_blocks, f, floor_slabs, glow, path, poly, rect, side_blocks, surface

import palette

R = Room((400, 170), 130, 670, 340, top=58)
TOP = 58            # the back wall's top, under the roof
DOOR = (176, 256, 196)  # the doorway to the sanctum: x from, to, its lintel's foot
NICHE = (530, 574, 300)  # the niche of stone 2: x from, to, its top
LAMP = (298, 338)   # the standing lamp's foot
HANGING = (500, 128)  # the hanging lamp's cup
PILLARS = ((116, 164), (656, 704))  # the two carved pillars before the side walls: x from, to
OPEN = (-20, 112)   # the open left side: stage x from, to
WAY_OUT = (18, 116)  # the way out to the court, between the outer pillar and the carved one


def backdrop():
    rng = random.Random(909)
    body = (forest(rng) + roof(rng) + back_wall(rng) + doorway() + niche() + right_wall(rng) + floor(rng)
            + open_side(rng) + pillars(rng) + lamps() + light())
    return palette.GRADIENTS.named_in(body) + body


def forest(rng):
    """The forest beyond the open side: grey-green rain sky, dark trees and banana leaves, still
    streaks of rain."""
    out = [rect(-20, -20, 160, 520, "url(#rain-sky)")]
    for k in range(9):
        x, y, r = rng.uniform(-30, 140), rng.uniform(60, 300), rng.uniform(40, 80)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * .8)}" fill="url(#forest)" opacity="{.6 + .05 * k:.2f}"/>')
    for k in range(4):
        x = rng.uniform(0, 110)
        out.append(path(f"M{f(x)} 400 C{f(x - 10)} 300 {f(x + 10)} 200 {f(x - 4)} 60", "none",
                        f'stroke="#1c2a18" stroke-width="{f(rng.uniform(6, 12))}"'))
    for k in range(5):
        x, y = rng.uniform(0, 120), rng.uniform(200, 360)
        out.append(path(f"M{f(x)} {f(y)} q30 -40 70 -30 q-30 20 -70 30 Z", "url(#forest)", 'opacity=".9"'))
    out.append(court_beyond(rng))
    out.append("".join(path(f"M{f(x)} {f(y)} l-6 26", "none", 'stroke="#e8f0ec" stroke-width="1.2" opacity=".45"')
                       for x, y in ((rng.uniform(-10, 130), rng.uniform(40, 420)) for _ in range(70))))
    return "".join(out)


def court_beyond(rng):
    """The rain court seen through the open side: its paving pale and shining in the rain light,
    the far wall's foot and a glimmer of the tank."""
    out = [rect(-20, 300, 160, 220, "#7c8a82"),
           rect(-20, 262, 160, 40, "url(#temple-stone)", 'filter="url(#stone-relief)"'),
           rect(-20, 262, 160, 40, "#6a7a72", 'opacity=".45"'),
           rect(-20, 256, 160, 8, "#4e5a50"),
           f'<ellipse cx="40" cy="330" rx="76" ry="12" fill="#3e5a48"/>',
           f'<ellipse cx="40" cy="328" rx="70" ry="8" fill="#bcd0c8" opacity=".55"/>']
    for y in (344, 366, 394, 430, 474):
        out.append(path(f"M-20 {y} H140", "none", 'stroke="#4e5a52" stroke-width="2" opacity=".7"'))
    for k in range(8):
        x = -20 + 22 * k
        out.append(path(f"M{x} 314 L{f(x - 30 + 4 * k)} 520", "none", 'stroke="#4e5a52" stroke-width="1.6" opacity=".5"'))
    out.append(glow(60, 300, 110, 150, fill="url(#cool-light)", op=.8))
    return "".join(out)


def roof(rng):
    """Dark sandstone slabs laid across, seen from below, their joints running to the back."""
    out = [poly([(-20, -20), (820, -20), (R.x1, TOP), (R.x0, TOP)], "url(#sandstone-wet)", 'filter="url(#stone-relief)"'),
           poly([(-20, -20), (820, -20), (R.x1, TOP), (R.x0, TOP)], "#0e0a06", 'opacity=".55"')]
    for u in range(130, 671, 68):
        out.append(path(f"M{f(u)} {TOP} L{f(400 + (u - 400) * 3.4)} -20", "none", 'stroke="#0a0604" stroke-width="3"'))
    out.append(rect(R.x0 - 10, TOP - 6, R.x1 - R.x0 + 20, 10, "url(#sandstone-wet)", 'filter="url(#stone-relief)"'))
    return "".join(out)


def back_wall(rng):
    blocks = back_blocks(rng, R.x0, R.x1, TOP + 14, R.yf, course=30, widths=(58, 70, 84, 96, 64), rough=.05)
    out = [rect(R.x0, TOP, R.x1 - R.x0, R.yf - TOP, "#4a3c28"), surface(blocks, "url(#temple-stone)", rng=rng)]
    # the carved band under the roof: a row of little lotus buds
    out.append(rect(R.x0, TOP + 4, R.x1 - R.x0, 14, "url(#sandstone-wet)", 'filter="url(#stone-relief)"'))
    out.append("".join(f'<circle cx="{x}" cy="{TOP + 11}" r="4" fill="#6a5436" opacity=".7"/>' for x in range(140, 670, 16)))
    # lichen and rain streaks running down from the roof
    for _ in range(14):
        x = rng.uniform(140, 660)
        out.append(path(f"M{f(x)} {TOP + 18} q{f(rng.uniform(-6, 6))} {f(rng.uniform(40, 110))} {f(rng.uniform(-4, 4))} "
                        f"{f(rng.uniform(80, 200))}", "none",
                        f'stroke="url(#lichen)" stroke-width="{f(rng.uniform(4, 14))}" opacity="{rng.uniform(.2, .45):.2f}" '
                        'filter="url(#soft)"'))
    out.append(rect(R.x0, R.yf - 10, R.x1 - R.x0, 10, "#3a2e1e", 'opacity=".8"'))
    return "".join(out)


def doorway():
    """The doorway to the sanctum: a dark opening under a heavy lintel, steps going down into the
    dark, a lamp's glimmer far below."""
    x0, x1, top = DOOR
    return (rect(x0 - 10, top - 16, x1 - x0 + 20, 16, "url(#sandstone-wet)", 'filter="url(#stone-relief)"')
            + rect(x0, top, x1 - x0, R.yf - top, "#0c0806")
            + "".join(rect(x0 + 4, R.yf - 22 - 18 * k, x1 - x0 - 8, 6, "#3a2a18", f'opacity="{.8 - .18 * k:.2f}"') for k in range(4))
            + glow((x0 + x1) / 2, 250, 30, 40, op=.45)
            + path(f"M{x0} {top} V{R.yf} M{x1} {top} V{R.yf}", "none", 'stroke="#000" stroke-width="4" opacity=".6"'))


def niche():
    x0, x1, top = NICHE
    return (path(f"M{x0} {R.yf - 2} V{top + 14} Q{(x0 + x1) / 2} {top - 8} {x1} {top + 14} V{R.yf - 2} Z", "#140e08")
            + rect(x0 - 4, R.yf - 4, x1 - x0 + 8, 6, "url(#sandstone-wet)"))


def right_wall(rng):
    blocks = side_blocks(R, rng, False, course=30)
    return rect(R.x1, -20, 160, 540, "#3a2e1e") + surface(blocks, "url(#sandstone-wet)", rng=rng)


def floor(rng):
    slabs = floor_slabs(R, rng, cols=6)
    out = [rect(-20, R.yf, 840, 180, "#2a120a"), surface(slabs, "url(#laterite)", rng=rng)]
    # the floor wet and shining with the rain light from the open side
    out.append(poly([(112, R.yf), (300, R.yf), (520, 520), (-20, 520)], "#dfe8e2", 'opacity=".12" filter="url(#soft)"'))
    for _ in range(9):
        x, y = rng.uniform(60, 520), rng.uniform(360, 490)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(14, 40))}" ry="{f(rng.uniform(3, 7))}" fill="#e8f0ec" '
                   f'opacity="{rng.uniform(.08, .2):.2f}"/>')
    # the crack in the floor where the coin lies
    out.append(path("M300 478 L318 470 L336 474 L352 466", "none", 'stroke="#120604" stroke-width="3"'))
    return "".join(out)


def edge(k, dx=0, dy=0):
    """The hall floor's open edge (its side line, from the back wall's foot to the stage's left),
    moved by (dx, dy)."""
    slope = (R.yf - R.vp[1]) / (R.vp[0] - R.x0)
    y_left = R.yf + slope * (R.x0 - OPEN[0])
    return [(R.x0 + dx, R.yf + dy), (OPEN[0] + dx, y_left + dy)][k]


def open_side(rng):
    """The hall's floor running out at the open side over a sill and three steps down into the
    court, their treads shining with the rain, the court's paving beyond."""
    far = [(OPEN[0], 300), (R.x0 + 20, 300), edge(0), edge(1)]
    out = [poly(far, "#7c8a82"), poly(far, "url(#cool-light)", 'opacity=".5"')]
    for y in (370, 400, 440):
        out.append(path(f"M{OPEN[0]} {y} H{R.x0}", "none", 'stroke="#4e5a52" stroke-width="2" opacity=".6"'))
    out.append(poly([edge(0), edge(1), edge(1, 0, 8), edge(0, 0, 8)], "#f0f6f2", 'opacity=".7"'))
    for k in range(3):
        x, y = -34 * k, 18 * k
        tread = [edge(0, x, y), edge(1, x, y), edge(1, x - 34, y), edge(0, x - 34, y)]
        riser = [edge(0, x - 34, y), edge(1, x - 34, y), edge(1, x - 34, y + 18), edge(0, x - 34, y + 18)]
        out.append(poly(tread, "url(#temple-stone)", 'filter="url(#stone-relief)"'))
        out.append(poly(tread, "#e8f0ec", f'opacity="{.45 - .1 * k:.2f}"'))
        out.append(poly(riser, "#1e1a14", 'opacity=".8"'))
    return "".join(out)


def pillar(x0, x1, rng):
    """A square sandstone pillar from the floor to the roof, its capital and base carved, a panel
    for a carving at eye height."""
    w = x1 - x0
    out = [rect(x0 + 8, 70, w, 420, "#000", 'opacity=".35" filter="url(#soft)"'),
           rect(x0, -20, w, 510, "url(#temple-stone)", 'filter="url(#stone-relief)"'),
           rect(x0 + w * .7, -20, w * .3, 510, "#000", 'opacity=".22"'),
           rect(x0 - 6, 52, w + 12, 22, "url(#temple-stone)", 'filter="url(#stone-relief)"'),
           rect(x0 - 6, 456, w + 12, 34, "url(#temple-stone)", 'filter="url(#stone-relief)"'),
           rect(x0 + 5, 214, w - 10, 74, "#5a4630", 'opacity=".5"')]
    for y in (86, 100, 300, 314):
        out.append(path(f"M{x0} {y} H{x1}", "none", 'stroke="#5a4630" stroke-width="2" opacity=".7"'))
    return "".join(out)


def pillars(rng):
    out = [pillar(-18, WAY_OUT[0], rng)]
    for x0, x1 in PILLARS:
        out.append(pillar(x0, x1, rng))
    return "".join(out)


def lamps():
    """A standing bronze lamp at the back wall's foot and a lamp hanging on chains from the roof."""
    x, y = LAMP
    hx, hy = HANGING
    flame = ('<path d="M0 -20 C6 -12 7 -6 4 0 H-4 C-7 -6 -6 -12 0 -20 Z" fill="url(#fire)"/>'
             '<path d="M0 -10 C3 -6 3 -3 2 0 H-2 C-3 -3 -3 -6 0 -10 Z" fill="#fff6c8"/>')
    return (glow(x, y - 86, 150, 130, op=.8) + glow(hx, hy, 170, 140, op=.7)
            + f'<ellipse cx="{x}" cy="{y}" rx="22" ry="5" fill="#000" opacity=".4"/>'
            + f'<path d="M{x - 18} {y} Q{x} {y - 16} {x + 18} {y} Z M{x - 3} {y - 10} V{y - 80} H{x + 3} V{y - 10} Z" '
            'fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
            + f'<path d="M{x - 20} {y - 84} Q{x} {y - 70} {x + 20} {y - 84} Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
            + "".join(f'<g transform="translate({x + dx} {y - 84})">{flame}</g>' for dx in (-12, 0, 12))
            + path(f"M{hx - 14} {TOP} L{hx} {hy - 10} L{hx + 14} {TOP}", "none", 'stroke="#2a1e10" stroke-width="1.6"')
            + f'<path d="M{hx - 16} {hy - 8} Q{hx} {hy + 8} {hx + 16} {hy - 8} Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
            + f'<g transform="translate({hx} {hy - 8})">{flame}</g>')


def light():
    """The grey-green rain light falling in from the open side, and the vignette."""
    return (poly([(112, 60), (112, 420), (460, 520), (620, 520)], "url(#cool-beam)", 'opacity=".35"')
            + rect(0, 0, 800, 500, "url(#vignette)"))
