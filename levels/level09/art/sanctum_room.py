"""The sanctum's backdrop (main3): a low chamber cut deep in the rock behind the hall, its walls of
dark sandstone blocks, its back wall carved round the great doorway where the giant sits; a slot
in the roof lets a shaft of grey rain light down onto the altar; oil lamps on stands at either
side; a carved panel on the left wall; a lamp shelf on the right wall; at the front left the
steps up to the hall; the end view's forest beyond the bronze door."""
import random

from drawing.perspective import Room, back_blocks, f, floor_slabs, glow, path, poly, rect, side_blocks, surface

import palette

R = Room((400, 190), 150, 650, 350, top=70)
TOP = 70
DOORWAY = (300, 500, 120)  # the great doorway behind the giant: x from, to, its top
LAMPS = ((236, 420), (560, 420))  # the lamp stands' feet
SHELF = (590, 710, 262)  # the lamp shelf on the right wall: stage x from, to, its top's y at the back
STEPS = (-20, 140)  # the steps up at the front left: x from, to


def backdrop():
    rng = random.Random(903)
    body = (roof() + back_wall(rng) + side_walls(rng) + floor(rng) + steps() + shelf() + lamps() + light())
    return palette.GRADIENTS.named_in(body) + body


def roof():
    out = [poly([(-20, -20), (820, -20), (R.x1, TOP), (R.x0, TOP)], "#1a130c")]
    # the slot in the roof, grey with the rain
    out.append(poly([(370, 0), (450, 0), (440, TOP - 10), (380, TOP - 10)], "url(#rain-sky)"))
    out.append(poly([(370, 0), (450, 0), (440, TOP - 10), (380, TOP - 10)], "#000", 'opacity=".2"'))
    for u in range(150, 651, 100):
        out.append(path(f"M{f(u)} {TOP} L{f(400 + (u - 400) * 3.4)} -20", "none", 'stroke="#0a0604" stroke-width="3"'))
    return "".join(out)


def back_wall(rng):
    blocks = back_blocks(rng, R.x0, R.x1, TOP, R.yf, course=32, widths=(60, 74, 88, 66), rough=.06)
    x0, x1, top = DOORWAY
    out = [rect(R.x0, TOP, R.x1 - R.x0, R.yf - TOP, "#2a2016"), surface(blocks, "url(#sandstone-wet)", rng=rng),
           rect(R.x0, TOP, R.x1 - R.x0, R.yf - TOP, "#0a0604", 'opacity=".45"')]
    # the carved frame round the great doorway: jambs and a lintel with a row of lotus buds
    out.append(rect(x0 - 26, top - 30, x1 - x0 + 52, R.yf - top + 30, "url(#temple-stone)", 'filter="url(#stone-relief)"'))
    out.append(rect(x0 - 26, top - 30, x1 - x0 + 52, R.yf - top + 30, "#000", 'opacity=".35"'))
    out.append("".join(f'<circle cx="{x}" cy="{top - 16}" r="5" fill="#4a3820"/>' for x in range(x0 - 14, x1 + 20, 18)))
    out.append(rect(x0, top, x1 - x0, R.yf - top, "#0c0806"))
    return "".join(out)


def side_walls(rng):
    left = side_blocks(R, rng, True, course=32)
    right = side_blocks(R, rng, False, course=32)
    return (rect(-20, -20, R.x0 + 20, 540, "#1e1710") + rect(R.x1, -20, 170, 540, "#1e1710")
            + surface(left + right, "url(#sandstone-wet)", rng=rng)
            + poly([(-20, -20), (R.x0, TOP), (R.x0, R.yf), (-20, 520)], "#000", 'opacity=".45"')
            + poly([(820, -20), (R.x1, TOP), (R.x1, R.yf), (820, 520)], "#000", 'opacity=".35"'))


def floor(rng):
    slabs = floor_slabs(R, rng, cols=5)
    return (rect(-20, R.yf, 840, 180, "#1a0c06") + surface(slabs, "url(#laterite)", rng=rng)
            + rect(-20, R.yf, 840, 180, "#000", 'opacity=".35"'))


def steps():
    """The steps up to the hall at the front left: the hall's grey rain light at their head,
    their treads lit more as they rise towards it, their risers dark."""
    out = [poly([(STEPS[0], 150), (STEPS[1] - 40, 190), (STEPS[1] - 40, 340), (STEPS[0], 330)], "#b8c8c0"),
           glow(30, 250, 110, 130, fill="url(#cool-light)", op=.9)]
    for k in range(5):
        y = 500 - 34 * k
        x1 = STEPS[1] - 10 * k
        out.append(poly([(STEPS[0], y), (x1, y - 20), (x1, y - 34), (STEPS[0], y - 14)],
                        "url(#temple-stone)", 'filter="url(#stone-relief)"'))
        out.append(poly([(STEPS[0], y - 14), (x1, y - 34), (x1, y - 40), (STEPS[0], y - 22)], "#e0ece6",
                        f'opacity="{.25 + .12 * k:.2f}"'))
        out.append(poly([(STEPS[0], y), (x1, y - 20), (x1, y - 24), (STEPS[0], y - 4)], "#000", 'opacity=".5"'))
    out.append(path(f"M{STEPS[1] - 40} 190 V340", "none", 'stroke="#1a120a" stroke-width="8"'))
    return "".join(out)


def shelf():
    x0, x1, y = SHELF
    y1 = R.side(R.x1, x1, y)
    return (poly([(x0, y), (x1, y1), (x1, y1 + 12), (x0, y + 10)], "url(#temple-stone)", 'filter="url(#stone-relief)"')
            + poly([(x0, y + 10), (x1, y1 + 12), (x1, y1 + 30), (x0, y + 22)], "#000", 'opacity=".45"'))


def lamps():
    flame = ('<path d="M0 -22 C7 -13 8 -6 4 0 H-4 C-8 -6 -7 -13 0 -22 Z" fill="url(#fire)"/>'
             '<path d="M0 -11 C3 -7 3 -3 2 0 H-2 C-3 -3 -3 -7 0 -11 Z" fill="#fff6c8"/>')
    out = []
    for x, y in LAMPS:
        out.append(glow(x, y - 110, 200, 170, op=.75))
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="26" ry="6" fill="#000" opacity=".5"/>')
        out.append(f'<path d="M{x - 22} {y} Q{x} {y - 18} {x + 22} {y} Z M{x - 3} {y - 10} V{y - 104} H{x + 3} V{y - 10} Z" '
                   'fill="url(#bell-bronze)" filter="url(#metal-relief)"/>')
        out.append(f'<path d="M{x - 24} {y - 108} Q{x} {y - 92} {x + 24} {y - 108} Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>')
        out.append("".join(f'<g transform="translate({x + dx} {y - 108})">{flame}</g>' for dx in (-14, 0, 14)))
    return "".join(out)


def light():
    """The shaft of rain light from the roof's slot onto the altar, and the vignette."""
    return (poly([(380, TOP - 10), (440, TOP - 10), (500, 470), (300, 470)], "url(#cool-beam)", 'opacity=".4"')
            + rect(0, 0, 800, 500, "url(#vignette)"))


def forest_beyond():
    """The end view's ground: the great doorway seen close, and beyond it the forest after the rain,
    steaming in the sun, a path leading away under the trees."""
    rng = random.Random(39)
    out = [rect(0, 0, 800, 500, "#1a130c"),
           rect(150, 40, 420, 460, "url(#sky-day)"),
           f'<ellipse cx="360" cy="120" rx="180" ry="90" fill="#fff8e0" opacity=".5"/>']
    for k in range(14):
        x, y, r = rng.uniform(150, 570), rng.uniform(120, 330), rng.uniform(40, 90)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * .8)}" fill="url(#forest)" opacity="{rng.uniform(.7, 1):.2f}"/>')
    out.append(poly([(150, 500), (570, 500), (400, 320), (330, 320)], "#8a7a50"))
    out.append(poly([(300, 500), (440, 500), (372, 330), (356, 330)], "#c8b47c", 'opacity=".8"'))
    out.append(rect(150, 40, 420, 460, "#fff4d0", 'opacity=".12"'))
    # the doorway's carved frame, close
    out.append(rect(90, 0, 60, 500, "url(#temple-stone)", 'filter="url(#stone-relief)"'))
    out.append(rect(570, 0, 60, 500, "url(#temple-stone)", 'filter="url(#stone-relief)"'))
    out.append(rect(90, 0, 540, 40, "url(#temple-stone)", 'filter="url(#stone-relief)"'))
    out.append(rect(0, 0, 90, 500, "#1a130c") + rect(630, 0, 170, 500, "#1a130c"))
    out.append(rect(0, 0, 800, 500, "url(#vignette)"))
    body = "".join(out)
    return palette.GRADIENTS.named_in(body) + body
