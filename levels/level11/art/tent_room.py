"""The back tent's backdrop: the long canvas tent behind the big top where the acts keep their
gear. Its walls of cream and scarlet canvas slope up to the ridge pole, the sun glowing through
them; its back wall opens on the circus ground's fence (the back gate and its knight are a clip
of their own) and the heath beyond in the cool daylight; the tent flap at the front left stands
open on the wagon yard's grass. Trodden straw on the floor, hoops and a rack of clubs on the
walls, prop crates stacked in the corners."""
import random

from drawing.perspective import glow, vignette

import yard_look as look
from yard_look import plank, shadow

VP = (430, 210)
BACK = (150, 700, 92, 330)  # the back wall: left, right, top, foot
GATE = (360, 540, 150)  # the opening in the back wall: left, right, top


def canvas():
    x0, x1, top, foot = BACK
    out = []
    # the side walls in upright stripes, narrowing towards the back wall
    for side in (-1, 1):
        xb = x0 if side < 0 else x1
        xe = -40 if side < 0 else 840
        n = 7
        xs = [xe + (xb - xe) * (1 - (1 - k / n) ** 1.6) for k in range(n + 1)]

        def edge(x, y_front, y_back):
            return y_front + (y_back - y_front) * (x - xe) / (xb - xe)
        for k in range(n):
            xa, xc = xs[k], xs[k + 1]
            fill = "url(#canvas-scarlet)" if k % 2 == 0 else "url(#canvas-cream)"
            out.append(f'<path d="M{xa:.0f} {edge(xa, -60, top):.0f} L{xc:.0f} {edge(xc, -60, top):.0f} L{xc:.0f} {edge(xc, 560, foot):.0f} '
                       f'L{xa:.0f} {edge(xa, 560, foot):.0f} Z" fill="{fill}"/>')
        out.append(f'<path d="M{xb} {top} L{xe} -60 L{xe} 560 L{xb} {foot} Z" fill="#3a0a06" opacity="{.1 if side < 0 else .24}"/>')
    # the roof: canvas sloping down from the ridge to the walls' tops
    out.append(f'<path d="M-40 -60 L{x0} {top} L{x1} {top} L840 -60 Z" fill="url(#canvas-cream)"/>')
    for k in range(1, 12):
        x = x0 + (x1 - x0) * k / 12
        out.append(f'<path d="M{x:.0f} {top} L{VP[0] + (x - VP[0]) * 3.2:.0f} -60" stroke="#c8a878" stroke-width="2" opacity=".6"/>')
    out.append(f'<path d="M-40 -60 L{x0} {top} L{x1} {top} L840 -60 Z" fill="#fff2c0" opacity=".25"/>')
    # the back wall: cream and scarlet panels, the opening on the fence
    sw = (x1 - x0) / 10
    for k in range(10):
        out.append(f'<rect x="{x0 + k * sw:.0f}" y="{top}" width="{sw + 1:.0f}" height="{foot - top}" fill="url({"#canvas-cream" if k % 2 else "#canvas-scarlet"})"/>')
    out.append(f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{foot - top}" fill="#5a1a10" opacity=".12"/>')
    # the sun glowing through the canvas on the left
    out.append(glow(120, 140, 260, 220, op=.9) + glow(300, 120, 180, 110, op=.5))
    return "".join(out)


def opening():
    """The back wall's opening: the fence's posts either side of the gate, the heath and the sky
    beyond, in the cool daylight; the tied-back canvas at its sides."""
    gl, gr, gt = GATE
    foot = BACK[3]
    out = [f'<path d="M{gl} {foot} L{gl} {gt + 20} Q{(gl + gr) / 2} {gt - 26} {gr} {gt + 20} L{gr} {foot} Z" fill="#bcdcf6"/>',
           f'<path d="M{gl} {foot} L{gl} 250 Q{gl + 60} 236 {(gl + gr) / 2} 244 Q{gr - 50} 232 {gr} 248 L{gr} {foot} Z" fill="url(#heath)"/>',
           f'<path d="M{gl} 270 Q{(gl + gr) / 2} 258 {gr} 272 L{gr} {foot} L{gl} {foot} Z" fill="#8ab850"/>',
           f'<path d="M{gl + 40} 300 Q{(gl + gr) / 2} 270 {gr - 30} 250" stroke="#e4d4a0" stroke-width="10" fill="none" opacity=".8"/>',
           f'<ellipse cx="{gl + 50}" cy="186" rx="34" ry="12" fill="#fff"/><ellipse cx="{gr - 40}" cy="200" rx="26" ry="9" fill="#fff"/>']
    # the fence either side of the gate, weathered boards
    for x in range(gl - 6, gr + 6, 18):
        if gl + 22 < x < gr - 40:
            continue
        out.append(plank(x, 236, 14, foot - 236, "url(#bare-wood)", 2))
    out.append(f'<path d="M{gl} {gt + 20} Q{(gl + gr) / 2} {gt - 26} {gr} {gt + 20}" stroke="#7a2a16" stroke-width="8" fill="none"/>')
    # the canvas flaps tied back either side
    for x, d, fill in ((gl, 1, "url(#canvas-scarlet)"), (gr, -1, "url(#canvas-cream)")):
        out.append(f'<path d="M{x - 44 * d} {gt - 24} L{x + 40 * d} {gt - 24} Q{x + 8 * d} 200 {x - 4 * d} 240 '
                   f'Q{x + 18 * d} 290 {x + 12 * d} {foot} L{x - 44 * d} {foot} Z" fill="{fill}"/>'
                   f'<path d="M{x + 30 * d} {gt - 20} Q{x + 4 * d} 200 {x - 4 * d} 240" stroke="#6a2a10" stroke-width="2" fill="none" opacity=".4"/>'
                   f'<path d="M{x - 14 * d} 236 q{12 * d} 10 {22 * d} 0" stroke="#e4b444" stroke-width="5" fill="none"/>')
    # the cool daylight falling in through the gate onto the straw
    out.append(f'<path d="M{gl} {foot} L{gr} {foot} L{gr + 90} 500 L{gl - 120} 500 Z" fill="#cfe4ff" opacity=".22"/>')
    return "".join(out)


def floor():
    foot = BACK[3]
    out = [f'<path d="M-40 560 L{BACK[0]} {foot} L{BACK[1]} {foot} L840 560 Z" fill="url(#sawdust)"/>']
    rng = random.Random(4)
    for k in range(220):
        y = rng.uniform(foot + 4, 498)
        x = rng.uniform(0, 720)
        L = 3 + (y - foot) / 18
        a = rng.uniform(-1, 1)
        out.append(f'<path d="M{x:.0f} {y:.0f} l{L * a:.1f} {L * .3:.1f}" stroke="{rng.choice(("#f8e4a0", "#b88a3a", "#e4c06a"))}" stroke-width="1.4"/>')
    for x, y, rx in ((120, 470, 150), (600, 480, 140)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="20" fill="#8a6a2a" opacity=".18"/>')
    return "".join(out)


def flap():
    """The tent flap at the front left, tied back on the wagon yard: grass and sun outside."""
    return ('<path d="M8 500 L12 262 Q46 232 84 262 L90 500 Z" fill="#cfe8ff"/>'
            '<path d="M8 500 L10 360 Q50 346 90 356 L90 500 Z" fill="url(#grass)"/>'
            # a painted wagon of the yard beyond, on its red wheels, and a cloud over it
            '<ellipse cx="44" cy="280" rx="22" ry="7" fill="#fff" opacity=".9"/>'
            '<path d="M40 300 h36 v36 h-36 Z" fill="url(#wagon-teal)" opacity=".8"/>'
            '<path d="M40 300 q18 -16 36 0" fill="url(#wagon-mustard)"/>'
            '<path d="M38 300 v38 M78 300 v38" stroke="#fff" stroke-width="3"/><path d="M38 304 l2 -3 M38 314 l2 -3 M78 304 l-2 -3" stroke="#c81e1e" stroke-width="3"/>'
            + "".join(f'<circle cx="{x}" cy="342" r="8" fill="none" stroke="#b41e1c" stroke-width="3"/>'
                      f'<path d="M{x - 8} 342 h16 M{x} 334 v16" stroke="#b41e1c" stroke-width="1.5"/>' for x in (48, 68))
            + glow(50, 420, 90, 110, op=.7)
            + '<path d="M12 262 Q0 360 -6 500 L10 500 Q18 380 26 270 Z" fill="url(#canvas-scarlet)"/>'
            '<path d="M84 262 Q104 380 112 500 L94 500 Q90 380 74 272 Z" fill="url(#canvas-cream)"/>'
            '<path d="M-2 380 q12 6 22 -2 M92 380 q12 6 20 -2" stroke="#e4b444" stroke-width="4" fill="none"/>'
            # the sun falling in through the flap across the straw
            '<path d="M10 500 L90 500 L220 500 L150 470 Z" fill="#fff0b0" opacity=".3"/>')


def gear():
    """Life on the walls: the ridge pole, hoops hung on pegs, a rack of juggling clubs, a stack of
    prop crates, a rolled-up net."""
    out = [plank(BACK[0] - 8, BACK[2] - 10, 14, BACK[3] - BACK[2] + 14, "url(#dark-wood)", 3),
           plank(BACK[1] - 6, BACK[2] - 10, 14, BACK[3] - BACK[2] + 14, "url(#dark-wood)", 3),
           plank(BACK[0] - 10, BACK[2] - 14, BACK[1] - BACK[0] + 24, 10, "url(#dark-wood)", 3)]
    for cx, cy, r, c in ((236, 150, 20, "#e4b444"), (262, 160, 16, "#c81e1e"), (626, 132, 18, "#2a7ad8")):
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{c}" stroke-width="5"/>'
                   f'<circle cx="{cx}" cy="{cy - r}" r="3" fill="#3a2410"/>')
    # a rack of juggling clubs on the back wall
    out.append(plank(590, 176, 70, 8, "url(#dark-wood)", 2))
    for k, c in enumerate(("#fff4e6", "#c81e1e", "#fff4e6", "#2a7ad8")):
        x = 598 + k * 16
        out.append(f'<path d="M{x} 184 q-6 24 0 36 q6 -12 0 -36 Z" fill="{c}" stroke="#3a2410" stroke-width="1.5"/>')
    # prop crates, stacked at the right
    out.append(shadow(640, 470, 90, 14, .8) + plank(588, 400, 104, 66, "url(#bare-wood)", 3)
               + '<path d="M588 400 L692 466 M692 400 L588 466" stroke="#6a4420" stroke-width="4" opacity=".7"/>'
               + '<path d="M600 432 h80" stroke="#c81e1e" stroke-width="3" opacity=".7"/>')
    out.append('<polygon points="692,400 700,392 700,458 692,466" fill="#5a3a1a"/>')
    # the painted prop box on top, seen a little from above: its lid, where a toy can stand, and
    # its shaded right side
    out.append(plank(604, 360, 74, 40, "url(#wagon-teal)", 3)
               + '<polygon points="605,361 677,361 686,351 614,351" fill="#5ac4bc" stroke="#0a3e40" stroke-width="1.2"/>'
               '<polygon points="678,361 686,351 686,390 678,400" fill="#0a3e40"/>')
    return "".join(out)


def backdrop():
    # the canvas, the straw and the gear take the sun glowing through the canvas; what is seen
    # through the openings keeps the cool daylight
    body = look.lit("canvas", canvas()) + opening() + look.lit("canvas", floor() + gear()) + flap() + vignette(op=.5)
    return look.GRADIENTS.named_in(body) + body
