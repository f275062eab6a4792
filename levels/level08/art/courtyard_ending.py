"""The gate's last views: zoom32, the gatehouse magnified about the gate as its doors rise, and
zoom33, the open gate seen from its threshold, the mountain path going down under the maples at
dusk: the end, with no way back."""
import math
import random

from drawing.perspective import f, glow, path, poly, rect

import courtyard_backdrop as backdrop
import courtyard_layout as L


ZOOM32 = 1.9


def draw(pkg):
    g = L.GATE
    # the whole gate, its roof over it, magnified about its middle
    middle = (g.at[0], (L.GATE_ROOF[2] + L.WALL_FOOT) / 2 + 14)
    # the boxes on the gatehouse as they stand by now: opened and emptied
    boxes = [(None, n + "_open", L.THINGS[n].at, L.THINGS[n].scale) for n in ("puz9", "puz30")]
    pkg.closeup("zoom32", "main2", boxes + [("puz32", "puz32", g.at, g.scale)], about=(middle, 1 / ZOOM32), mmax=ZOOM32)
    pkg.backdrop("zoom33", open_gate(), "the open gate: the mountain path going down under the maples at dusk, lanterns "
                 "along it", clip="bg_zoom33")
    pkg.scenes["zoom33"] = {"things": [{"is": "bg_zoom33"}]}
    # the end screen has no bar over the view's right side: the gate's posts frame the whole stage
    end = pkg.svg("cy-end-view", (0, 0, 800, 500), open_gate(752), "the open gate and the path down, the whole stage wide")
    pkg.clips["endView"] = {"input": False, "passes": False, "children": [{"svg": end, "input": False}]}


def open_gate(right=674):
    """zoom33: the path beyond, framed by the gate's posts (the right one at x `right`, clear of
    the bar in the game) and its doors drawn up into the lintel."""
    rng = random.Random(34)
    return backdrop.with_fills(beyond() + gate_frame(right) + backdrop.fallen_leaves(rng, 26, (60, 60, 660, 420))
                               + rect(0, 0, 800, 500, "url(#vignette)"))


def beyond():
    """The mountain path going down from the gate under the maples, lanterns lit along it, in
    stage units: the end view, and what the rising doors uncover."""
    rng = random.Random(33)
    out = [backdrop.sky(rng), backdrop.mountains()]
    # far ridges and the valley's mist
    out.append(path("M-10 250 Q200 226 360 252 T800 240 V330 H-10 Z", "#3a3262"))
    out.append(rect(0, 236, 800, 70, "#e0a8b0", 'opacity=".2" filter="url(#soft)"'))
    # far down in the valley, the lights of the villages in the mist
    for _ in range(14):
        vx, vy = rng.uniform(170, 560), rng.uniform(244, 258)
        out.append(glow(vx, vy, 9, 5, "url(#cy-warm)") + f'<circle cx="{f(vx)}" cy="{f(vy)}" r="1.3" fill="#ffe0a0"/>')
    # the path: grey stone steps going down and away between the slopes
    out.append(poly([(-10, 500), (-10, 330), (300, 262), (420, 262), (810, 340), (810, 500)], "#2a2438"))
    steps = []
    for k in range(12):
        t = k / 11
        y = 262 + (500 - 262) * t ** 1.6
        half = 26 + 190 * t ** 1.6
        steps.append(poly([(360 - half, y), (360 + half, y), (360 + half * 1.02, y + 3 + 10 * t), (360 - half * 1.02, y + 3 + 10 * t)],
                          "#8a8498"))
        steps.append(path(f"M{f(360 - half)} {f(y)} H{f(360 + half)}", "none", 'stroke="#d8c8d8" stroke-width="1.2" opacity=".6"'))
    out.append(poly([(334, 262), (386, 262), (580, 500), (140, 500)], "#5a566e"))
    out += steps
    # maples down both sides, and stone lanterns lit along the path
    for side in (-1, 1):
        for k, t in enumerate((.15, .35, .6, 1.0)):
            x = 360 + side * (70 + 300 * t)
            y = 270 + 200 * t
            out.append(tree(x, y, 40 + 110 * t, rng))
    for t in (.2, .45, .8):
        y = 262 + (500 - 262) * t ** 1.6
        half = 26 + 190 * t ** 1.6
        for side in (-1, 1):
            out.append(lamp(360 + side * (half + 14 + 20 * t), y, .4 + .9 * t))
    return "".join(out)


def gate_frame(right):
    """The gate's open doors drawn up into the gatehouse and its posts framing the view."""
    out = [rect(-10, -10, 820, 46, "url(#lacquer-black)")]
    out.append(rect(-10, 30, 820, 8, "url(#iron-dark)"))
    out.append("".join(f'<circle cx="{x}" cy="34" r="3" fill="url(#gold-leaf)"/>' for x in range(10, right + 40, 30)))
    for x in (-10, right):
        out.append(rect(x, 0, 48, 500, "url(#lacquer-black)", 'filter="url(#wood-relief-v)"'))
        out.append(rect(x, 470, 48, 30, "url(#gold-leaf)"))
    out.append(path("M38 30 V470", "none", 'stroke="#ffb464" stroke-width="3" opacity=".4"'))
    return "".join(out)


def tree(x, y, s, rng):
    """A maple beside the path: a dark trunk, a crown of leaves, darker underneath, lit peach on top."""
    out = [path(f"M{f(x - s * .05)} {f(y)} Q{f(x)} {f(y - s * .5)} {f(x + s * .04)} {f(y - s)}", "none",
                f'stroke="#241a1e" stroke-width="{f(max(2, s * .08))}"')]
    blobs = []
    for _ in range(int(6 + s / 10)):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, s * .5)
        blobs.append((x + math.cos(a) * r, y - s + math.sin(a) * r * .6))
    for cx, cy in blobs:
        out.append(f'<circle cx="{f(cx)}" cy="{f(cy + s * .04)}" r="{f(s * .19)}" fill="#7a1410" opacity=".75"/>')
    for cx, cy in blobs:
        for _ in range(9):
            lx, ly = cx + rng.uniform(-s * .2, s * .2), cy + rng.uniform(-s * .15, s * .15)
            tone = rng.choice(("#8a1410", "#a41c12") if ly > y - s else ("#dc3418", "#ec6a1c", "#f08a2a", "#c82414"))
            out.append(backdrop.maple_leaf(lx, ly, max(3, s * .085), rng.uniform(-30, 30), tone))
    out.append(f'<ellipse cx="{f(x - s * .2)}" cy="{f(y - s * 1.25)}" rx="{f(s * .4)}" ry="{f(s * .12)}" fill="#ffc8a0" '
               'opacity=".2"/>')
    return "".join(out)


def lamp(x, y, s):
    """A small stone lantern lit beside the path."""
    return (glow(x, y - 30 * s, 60 * s, 50 * s, "url(#cy-warm)")
            + f'<g transform="translate({f(x)} {f(y)}) scale({f(s)})">'
            + rect(-8, -6, 16, 6, "#7c7890") + rect(-3, -24, 6, 18, "#7c7890") + rect(-7, -36, 14, 12, "#ffd890")
            + path("M-12 -36 Q0 -44 12 -36 Z", "#7c7890") + "</g>")
