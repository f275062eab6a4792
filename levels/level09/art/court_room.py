"""The rain court's backdrop (main2): the temple's open court under the monsoon rain. A grey-green
sky over the dark forest and the low enclosure wall; the stepped tank in the middle, its green
water ringed by the rain, the procession frieze along its far wall and the rain pillar standing
in it with its garlands; a banyan at the left with hanging roots over the nest shrine; a stone
stand at the front left; the hall's doorway and steps at the right, a lamp warm in its niche;
banana leaves; rain falling in still streaks."""
import random

from drawing.perspective import f, glow, path, poly, rect

import palette

TANK = ((250, 228), (530, 228), (600, 372), (180, 372))  # the tank's rim: far left, far right, near right, near left
WATER_Y = 300
PILLAR = (505, 300, 140)  # the rain pillar: x, its foot in the water, its top
FRIEZE = (258, 204, 478, 228)  # the procession frieze along the far wall: x0, y0, x1, y1
HALL = (600, 722)  # the hall's wall and doorway at the right: stage x from, to
DOORWAY = (626, 700, 150)  # the doorway: x from, to, top


def backdrop():
    rng = random.Random(902)
    body = (sky(rng) + forest(rng) + enclosure(rng) + ground(rng) + tank(rng) + banyan(rng) + hall(rng)
            + leaves(rng) + rain(rng) + rect(0, 0, 800, 500, "url(#vignette)"))
    return palette.GRADIENTS.named_in(body) + body


def sky(rng):
    out = [rect(-20, -20, 840, 260, "url(#rain-sky)")]
    for _ in range(7):
        out.append(f'<ellipse cx="{f(rng.uniform(0, 720))}" cy="{f(rng.uniform(20, 110))}" rx="{f(rng.uniform(80, 160))}" '
                   f'ry="{f(rng.uniform(20, 40))}" fill="#7e9088" opacity=".35" filter="url(#soft)"/>')
    return "".join(out)


def forest(rng):
    out = []
    for k in range(22):
        x, y, r = rng.uniform(-20, 740), rng.uniform(110, 190), rng.uniform(40, 80)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * .7)}" fill="url(#forest)" opacity="{rng.uniform(.75, 1):.2f}"/>')
    for k in range(6):
        x = rng.uniform(20, 700)
        out.append(path(f"M{f(x)} 220 C{f(x - 8)} 180 {f(x + 8)} 150 {f(x)} 120", "none", 'stroke="#1c2a18" stroke-width="6"'))
    return "".join(out)


def enclosure(rng):
    """The low wall round the court, its top coping, streaked with lichen."""
    out = [rect(-20, 186, 840, 44, "url(#sandstone-wet)", 'filter="url(#stone-relief)"'),
           rect(-20, 180, 840, 10, "url(#temple-stone)", 'filter="url(#stone-relief)"')]
    for x in range(-20, 820, 64):
        out.append(path(f"M{x} 190 V230", "none", 'stroke="#3a2e1e" stroke-width="2" opacity=".6"'))
    for _ in range(8):
        x = rng.uniform(0, 720)
        out.append(path(f"M{f(x)} 190 v{f(rng.uniform(14, 38))}", "none",
                        f'stroke="url(#lichen)" stroke-width="{f(rng.uniform(6, 14))}" opacity=".4" filter="url(#soft)"'))
    return "".join(out)


def ground(rng):
    """The court's floor of wet laterite flags, shining grey with the sky."""
    out = [rect(-20, 228, 840, 300, "url(#laterite)")]
    for k in range(9):
        y = 240 + k * k * 4.2
        out.append(path(f"M-20 {f(y)} H820", "none", 'stroke="#2a100a" stroke-width="2" opacity=".6"'))
    for u in range(-400, 1200, 90):
        out.append(path(f"M{f(400 + (u - 400) * .25)} 228 L{f(u)} 520", "none", 'stroke="#2a100a" stroke-width="2" opacity=".5"'))
    for _ in range(18):
        x, y = rng.uniform(0, 720), rng.uniform(250, 490)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(16, 46))}" ry="{f(rng.uniform(3, 8))}" fill="#dfe8e2" '
                   f'opacity="{rng.uniform(.1, .25):.2f}"/>')
    return "".join(out)


def tank(rng):
    """The stepped tank: its rim, three steps down on every side, the water, the frieze along its
    far wall and the rain pillar standing in the water."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = TANK
    out = [poly(TANK, "url(#temple-stone)", 'filter="url(#stone-relief)"')]
    for k in range(1, 4):
        t = k * .1
        pts = [(ax + (cx - ax) * t * .5 + 20 * t, ay + 14 * k), (bx - 20 * t - (bx - dx) * t * .0, by + 14 * k),
               (cx - 40 * k, cy - 16 * k), (dx + 40 * k, dy - 16 * k)]
        out.append(poly(pts, "url(#sandstone-wet)", f'filter="url(#stone-relief)" opacity="{.9 - .05 * k:.2f}"'))
        out.append(poly(pts, "#000", f'opacity="{.08 * k:.2f}"'))
    water = [(ax + 40, ay + 56), (bx - 40, by + 56), (cx - 150, cy - 56), (dx + 150, dy - 56)]
    out.append(poly(water, "url(#tank-water)"))
    for _ in range(16):
        x, y = rng.uniform(water[0][0] + 10, water[1][0] - 10), rng.uniform(water[0][1] + 6, water[2][1] - 6)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(5, 12))}" ry="{f(rng.uniform(1.5, 3))}" fill="none" '
                   'stroke="#c8dcd0" stroke-width="1" opacity=".6"/>')
    # the far wall with the frieze: a band of little carved figures, too small to read here
    x0, y0, x1, y1 = FRIEZE
    out.append(rect(x0, y0, x1 - x0, y1 - y0, "url(#temple-stone)", 'filter="url(#stone-relief)"'))
    out.append("".join(f'<rect x="{x}" y="{y0 + 7}" width="10" height="12" rx="3" fill="#5a4630" opacity=".7"/>'
                       for x in range(x0 + 8, x1 - 8, 23)))
    # the rain pillar with its garlands
    px, foot, top = PILLAR
    out.append(rect(px - 7, top, 14, foot - top, "url(#temple-stone)", 'filter="url(#stone-relief)"'))
    out.append(f'<ellipse cx="{px}" cy="{foot}" rx="14" ry="4" fill="#c8dcd0" opacity=".5"/>')
    for mark in (3, 7, 10, 14):
        y = foot - (foot - top) * mark / 17
        out.append(path(f"M{px - 9} {f(y - 3)} Q{px} {f(y + 5)} {px + 9} {f(y - 3)}", "none",
                        'stroke="url(#marigold)" stroke-width="4" stroke-linecap="round"'))
    # the spout in the near wall, where the rain dial is set
    out.append(rect(438, 356, 24, 10, "url(#bell-bronze)"))
    return "".join(out)


def banyan(rng):
    """A banyan at the left, its trunk and hanging roots, its crown dark over the court."""
    out = [path("M40 400 C60 300 70 200 110 90 L170 90 C150 200 150 300 170 400 Z", "url(#bark)", 'filter="url(#bark-relief)"')]
    for _ in range(14):
        x = rng.uniform(0, 260)
        out.append(path(f"M{f(x)} 80 C{f(x + rng.uniform(-8, 8))} 160 {f(x + rng.uniform(-10, 10))} 240 {f(x + rng.uniform(-6, 6))} "
                        f"{f(rng.uniform(250, 400))}", "none", f'stroke="#4a3a26" stroke-width="{f(rng.uniform(2, 4))}" opacity=".85"'))
    for k in range(10):
        x, y, r = rng.uniform(-30, 300), rng.uniform(-10, 90), rng.uniform(50, 90)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * .65)}" fill="url(#forest)" opacity=".95"/>')
    return "".join(out)


def hall(rng):
    """The hall's side at the right: its sandstone wall, the doorway with its steps, a lamp."""
    x0, x1 = HALL
    dx0, dx1, top = DOORWAY
    return (rect(x0, 60, x1 - x0 + 80, 440, "url(#temple-stone)", 'filter="url(#stone-relief)"')
            + rect(x0, 60, 10, 440, "#000", 'opacity=".3"')
            + rect(dx0, top, dx1 - dx0, 400 - top, "#1a120a")
            + glow((dx0 + dx1) / 2, 250, 40, 70, op=.6)
            + "".join(poly([(dx0 - 10 - 6 * k, 400 + 22 * k), (dx1 + 10 + 6 * k, 400 + 22 * k), (dx1 + 14 + 6 * k, 422 + 22 * k),
                            (dx0 - 14 - 6 * k, 422 + 22 * k)], "url(#sandstone-wet)", 'filter="url(#stone-relief)"') for k in range(3))
            + rect(dx0 - 8, top - 14, dx1 - dx0 + 16, 14, "url(#sandstone-wet)"))


def leaves(rng):
    """Banana leaves at the front corners, wet and shining."""
    out = []
    for x, y, a, s in ((560, 500, -40, 1), (700, 470, -70, .8), (-10, 480, 20, 1.1), (120, 500, -10, .8)):
        out.append(f'<g transform="translate({x} {y}) rotate({a}) scale({s})">'
                   '<path d="M0 0 C30 -60 40 -140 10 -200 C-20 -140 -30 -60 0 0 Z" fill="url(#forest)"/>'
                   '<path d="M0 0 Q6 -100 10 -200" fill="none" stroke="#a8c890" stroke-width="2" opacity=".6"/></g>')
    return "".join(out)


def rain(rng):
    return "".join(path(f"M{f(x)} {f(y)} l-5 24", "none", 'stroke="#eef4f0" stroke-width="1.1" opacity=".4"')
                   for x, y in ((rng.uniform(0, 720), rng.uniform(0, 480)) for _ in range(160)))
