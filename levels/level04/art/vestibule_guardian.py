"""The bronze guardian of the dead, the grille at the stair's foot and the stair beyond it, as
bodies that any picture may draw: the vestibule's backdrop draws them standing, and the last
view raises the grille and lowers the guardian's arms from the same pieces.

The figure is drawn about its feet (0, 0), about 160 units tall, in the colours of the
vestibule's fills (vestibule_room.with_fills). Its forearms are pieces of their own, drawn from
the elbow: `forearm(side)` held out with the hand open and empty, palm up; turned by
`LOWER` degrees about its elbow (`ELBOWS`), it hangs along the body, and the hand's point
(`HANDS`, in the forearm's units) is where a held thing sits.
"""

from drawing.perspective import f, path, poly, rect

ELBOWS = {-1: (-25, -90), 1: (25, -90)}      # the elbows, in the figure's units
HANDS = {-1: (-22, 4), 1: (22, 4)}           # the open hand's palm, in the forearm's units (from its elbow)
LOWER = {-1: -62, 1: 62}                     # the turn that lowers each forearm to hang along the body
BRONZE = 'fill="url(#bronze)" filter="url(#metal-relief)"'


def patina(d, op=".45"):
    """Verdigris in the folds of a piece: the same outline, green, over the bronze."""
    return path(d, "url(#bronze-green)", f'opacity="{op}"')


def figure(arms=True):
    """The guardian standing: sandals, a long tunic under a cuirass and a short cloak, his
    helmet's transverse crest gilt; his forearms held out before him unless `arms` is False."""
    cloak = "M-25 -118 Q-38 -70 -32 -12 L32 -12 Q38 -70 25 -118 Z"
    robe = "M-19 -86 L-27 -8 Q0 -2 27 -8 L19 -86 Z"
    cuirass = "M-19 -86 L-22 -114 Q0 -123 22 -114 L19 -86 Q0 -82 -19 -86 Z"
    out = [f'<ellipse cx="4" cy="-1" rx="30" ry="5" fill="#0a0604" opacity=".5" filter="url(#soft)"/>',
           path(cloak, "url(#bronze)", 'filter="url(#metal-relief)"'), patina(cloak, ".3"),
           path(cloak, "#000", 'opacity=".35"'),
           path(robe, "url(#bronze)", 'filter="url(#metal-relief)"'), patina(robe, ".4"),
           # the tunic's folds, and its gilt hem
           path("M-10 -80 L-14 -8 M0 -80 V-5 M10 -80 L14 -8 M-16 -60 L-20 -10 M16 -60 L20 -10", "none",
                'stroke="#1e2a20" stroke-width="1.6" opacity=".7"'),
           path("M-10 -80 L-14 -8 M0 -80 V-5 M10 -80 L14 -8", "none", 'stroke="#b8d8c4" stroke-width=".7" opacity=".35" '
                'transform="translate(1.6 0)"'),
           path("M-27 -9 Q0 -3 27 -9", "none", 'stroke="url(#gilt)" stroke-width="2.4"'),
           # feet in sandals
           '<ellipse cx="-9" cy="-3" rx="7" ry="3.4" fill="url(#bronze)"/><ellipse cx="9" cy="-3" rx="7" ry="3.4" fill="url(#bronze)"/>',
           path(cuirass, "url(#bronze)", 'filter="url(#metal-relief)"'), patina(cuirass, ".25"),
           path("M-12 -110 Q0 -104 12 -110 M-10 -100 Q0 -95 10 -100", "none", 'stroke="#1e2418" stroke-width="1.2" opacity=".7"'),
           # the belt and the leather strips hanging from it
           path("M-19 -86 Q0 -81 19 -86", "none", 'stroke="url(#gilt)" stroke-width="3.4"'),
           "".join(rect(x, -84, 5, 13, "url(#bronze)", 'rx="1"') + rect(x, -73, 5, 2, "url(#gilt)") for x in range(-18, 18, 6)),
           # the upper arms, close to the body
           path("M-21 -114 Q-29 -104 -27 -90", "none", 'stroke="url(#bronze)" stroke-width="10" stroke-linecap="round"'),
           path("M21 -114 Q29 -104 27 -90", "none", 'stroke="url(#bronze)" stroke-width="10" stroke-linecap="round"'),
           path("M-23 -112 Q-30 -104 -28 -92", "none", 'stroke="#b8dccc" stroke-width="1.4" opacity=".35"'),
           # shoulder guards, gilt edged
           '<ellipse cx="-20" cy="-115" rx="9" ry="6" fill="url(#bronze)" stroke="url(#gilt)" stroke-width="1.4"/>',
           '<ellipse cx="20" cy="-115" rx="9" ry="6" fill="url(#bronze)" stroke="url(#gilt)" stroke-width="1.4"/>',
           # neck and head
           rect(-5, -126, 10, 10, "url(#bronze)"),
           '<ellipse cx="0" cy="-134" rx="9" ry="11" fill="url(#bronze)" filter="url(#metal-relief)"/>',
           path("M-5 -134 h3 M2 -134 h3", "none", 'stroke="#0c0e0a" stroke-width="1.6"'),
           path("M0 -133 v5 M-3 -126 h6", "none", 'stroke="#1a1a10" stroke-width="1"'),
           # the helmet: its bowl, cheek guards and the crest across it
           path("M-11 -136 Q-11 -150 0 -150 Q11 -150 11 -136 L11 -128 L8 -126 L8 -136 L-8 -136 L-8 -126 L-11 -128 Z",
                "url(#bronze)", 'filter="url(#metal-relief)"'),
           path("M-11 -137 H11", "none", 'stroke="url(#gilt)" stroke-width="2"'),
           path("M-17 -143 Q0 -162 17 -143", "none", 'stroke="#5a1a12" stroke-width="7" stroke-linecap="round"'),
           path("M-17 -143 Q0 -162 17 -143", "none", 'stroke="url(#gilt)" stroke-width="3" stroke-linecap="round" '
                'stroke-dasharray="2 1.5"'),
           # the moon's cool edge down his left side
           path("M-25 -116 Q-36 -70 -31 -14", "none", 'stroke="#c8dcff" stroke-width="1.6" opacity=".4"')]
    if arms:
        for side in (-1, 1):
            ex, ey = ELBOWS[side]
            out.append(f'<g transform="translate({ex} {ey})">{forearm(side)}</g>')
    return "".join(out)


def forearm(side):
    """A forearm from its elbow (0, 0), held out before the body and a little to its side, the
    hand at its end open and empty, palm up."""
    s = side
    hx, hy = HANDS[side]
    return (path(f"M0 0 L{f(hx - 3 * s)} {f(hy - 1)}", "none", 'stroke="url(#bronze)" stroke-width="9" stroke-linecap="round"')
            + path(f"M0 -2 L{f(hx - 4 * s)} {f(hy - 3)}", "none", 'stroke="#b8dccc" stroke-width="1.2" opacity=".35"')
            + rect(-4 + (2 if s > 0 else 0), -4, 6, 8, "url(#gilt)", 'rx="1.5" opacity=".9"')
            # the open hand: a cupped palm and the fingers' tips, the gilt palm catching the light
            + f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="9" ry="4.6" fill="url(#bronze)" filter="url(#metal-relief)"/>'
            + f'<ellipse cx="{f(hx)}" cy="{f(hy - 1.2)}" rx="6" ry="2.4" fill="#2a2012" opacity=".85"/>'
            + path(f"M{f(hx - 8)} {f(hy - 1)} Q{f(hx)} {f(hy + 5)} {f(hx + 8)} {f(hy - 1)}", "none",
                   'stroke="url(#gilt)" stroke-width="1.2"')
            + "".join(f'<ellipse cx="{f(hx + s * 9)}" cy="{f(hy - 3 + k * 2)}" rx="2.4" ry="1.2" fill="url(#bronze)"/>'
                      for k in range(4)))


# ---------------------------------------------------------------- the grille and the stair

def bar_xs(x, w, n=8):
    """The stage x of the grille's upright bars across a doorway from x, w wide."""
    return [x + w * (i + .5) / n for i in range(n)]


def grille(x, y, w, h):
    """The bronze grille in a doorway from (x, y), w by h: upright bars ending in spikes at the
    sill, three flat rails riveted across them with gilt rosettes, all green with verdigris.
    Drawn alone: the last view raises it into the lintel."""
    out = []
    bars = bar_xs(x, w)
    for bx in bars:
        out.append(rect(bx - 2.4, y - 4, 4.8, h - 4, "url(#bronze)", 'filter="url(#metal-relief)"'))
        out.append(rect(bx - 2.4, y - 4, 4.8, h - 4, "url(#bronze-green)", 'opacity=".55"'))
        out.append(rect(bx + 1, y - 4, 1.2, h - 4, "#0e1a14", 'opacity=".6"'))
        out.append(poly([(bx - 3.6, y + h - 9), (bx + 3.6, y + h - 9), (bx, y + h - 1)], "url(#gilt)"))
    for ry in (y + 14, y + h * .48, y + h - 22):
        out.append(rect(x + 1, ry - 3.5, w - 2, 7, "url(#bronze)", 'filter="url(#metal-relief)"'))
        out.append(rect(x + 1, ry - 3.5, w - 2, 7, "url(#bronze-green)", 'opacity=".45"'))
        out.append(rect(x + 1, ry + 2.5, w - 2, 1.2, "#000", 'opacity=".5"'))
        out.append("".join(f'<circle cx="{f(bx)}" cy="{f(ry)}" r="2.6" fill="url(#gilt)"/>' for bx in bars))
    # between the rails, a lozenge of thin bars in each bay
    ys = (y + 14, y + h * .48, y + h - 22)
    lozenges = []
    for a, b in zip(ys, ys[1:]):
        m = (a + b) / 2
        for i in range(0, len(bars) - 1, 2):
            l, r = bars[i], bars[i + 1]
            c = (l + r) / 2
            lozenges.append(f"M{f(l)} {f(m)} L{f(c)} {f(a + 6)} L{f(r)} {f(m)} L{f(c)} {f(b - 6)} Z")
    out.append(path(" ".join(lozenges), "none", 'stroke="#2c4a3c" stroke-width="2.2"'))
    out.append(path(" ".join(lozenges), "none", 'stroke="#7aa890" stroke-width=".7" opacity=".5"'))
    # the moon behind it, along the bars' far edges
    out.append("".join(rect(bx - 2.4, y, 1, h - 8, "#d8e8ff", 'opacity=".35"') for bx in bars))
    return "".join(out)


def stair_view(x, y, w, h):
    """What the doorway from (x, y), w by h, shows of the stair: its walls dark, the steps going
    up and away in the moonlight that falls down them from the garden above."""
    cx = x + w / 2
    eye = y + h * .3
    out = [rect(x, y, w, h, "#221c2a"),
           '<defs><linearGradient id="vb-stairwell" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#0a0810" '
           'stop-opacity=".8"/><stop offset=".5" stop-color="#0a0810" stop-opacity="0"/><stop offset="1" stop-color="#0a0810" '
           'stop-opacity=".85"/></linearGradient></defs>']
    # the moonlit opening at the top of the flight
    top_w = w * .3
    out.append(rect(cx - top_w / 2, y, top_w, h * .26, "#b8cef0"))
    out.append(rect(cx - top_w / 2, y, top_w, h * .12, "#e8f0ff", 'opacity=".7"'))
    steps = 11
    treads, risers = [], []
    for k in range(steps):
        s0, s1 = 1 / (1 + .2 * k), 1 / (1 + .2 * (k + 1))
        yb = eye + (y + h - eye) * s0 * 1.02 - k * 7 * s0
        yt = yb - 16 * s0
        yn = eye + (y + h - eye) * s1 * 1.02 - (k + 1) * 7 * s1
        hw0, hw1 = w * .62 * s0, w * .62 * s1
        risers.append([(cx - hw0, yb), (cx + hw0, yb), (cx + hw0, yt), (cx - hw0, yt)])
        treads.append([(cx - hw0, yt), (cx + hw0, yt), (cx + hw1, yn), (cx - hw1, yn)])
    for k in reversed(range(steps)):
        light = 1 - k / steps
        out.append(poly(treads[k], "#b4c8ec"))
        out.append(poly(treads[k], "#2a2838", f'opacity="{.4 * light:.2f}"'))
        out.append(poly(risers[k], "#4a4c6a"))
        out.append(poly(risers[k], "#000", f'opacity="{.3 * light:.2f}"'))
        out.append(path(f"M{f(risers[k][3][0])} {f(risers[k][3][1])} H{f(risers[k][2][0])}", "none",
                        'stroke="#dce8ff" stroke-width="1" opacity=".5"'))
    out.append(rect(x, y, w, h, "url(#vb-stairwell)"))
    # the moonlight falling down the flight
    out.append(poly([(cx - top_w / 2, y), (cx + top_w / 2, y), (x + w * .9, y + h), (x + w * .1, y + h)], "#d8e6ff",
                    'opacity=".24" filter="url(#soft)"'))
    return "".join(out)
