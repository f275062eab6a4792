"""The crypt's backdrop (main5): the lowest chamber, low and close, cut in dark tufa. Its side
walls are cut in three rows of loculi, most sealed with marble slabs, a few open and black; its
end wall has an arched recess painted with a faded garland and a peacock, a lamp niche either
side, a ledge at the left; the marble sarcophagus stands in the middle of the floor, carved with
wavy flutes; the stair up to the gallery opens in the left wall, and a narrow light well in the
ceiling lays a blade of moonlight across the lid. The things are clips standing where
crypt_layout puts them; the backdrop draws what they stand on."""
from drawing.perspective import Room, f, glow, path, poly, rect

import crypt_layout as L
import crypt_tufa as T

R = Room(L.VP, L.BACK_X[0], L.BACK_X[1], L.FLOOR_Y)


def wall_pt(left, x, h):
    """The stage point of a side wall at stage x, at the height that h is on the end wall."""
    return R.wall_pt(left, x, h)


def side_wall(rng, left):
    xb = R.x0 if left else R.x1
    edge = -20 if left else 820
    face = [(xb, L.CEIL_Y), (edge, R.side(xb, edge, L.CEIL_Y)), (edge, R.side(xb, edge, R.yf)), (xb, R.yf)]
    out = [T.tufa(face, "url(#lw-tufa-side)"), T.chisel_in(rng, face, 40, angle=-58 if left else -122, op=.2)]
    # three rows of loculi, from the end wall towards the viewer; each a slot cut in the rock,
    # sealed with a marble slab or left open
    xs = [xb + (edge - xb) * t for t in (.04, .2, .38, .58, .8)]
    rows = ((L.CEIL_Y + 28, L.CEIL_Y + 68), (L.CEIL_Y + 92, L.CEIL_Y + 132), (L.CEIL_Y + 156, L.CEIL_Y + 196))
    for i, (xa, xz) in enumerate(zip(xs, xs[1:])):
        gap = (xz - xa) * .1
        a, b = xa + gap, xz - gap
        for j, (top, foot) in enumerate(rows):
            if left and min(a, b) < L.STEPS[1] + 8:
                continue
            slot = [(a, R.side(xb, a, top)), (b, R.side(xb, b, top)), (b, R.side(xb, b, foot)), (a, R.side(xb, a, foot))]
            out.append(poly(slot, "#0a080c"))
            if (i * 3 + j + (0 if left else 1)) % 4:
                inset = (b - a) * .06
                slab = [(a + inset, R.side(xb, a + inset, top + 4)), (b - inset, R.side(xb, b - inset, top + 4)),
                        (b - inset, R.side(xb, b - inset, foot - 2)), (a + inset, R.side(xb, a + inset, foot - 2))]
                out.append(poly(slab, "url(#lw-marble)", 'filter="url(#stone-relief)"'))
                out.append(poly(slab, "#1a1620", f'opacity="{.35 + rng.random() * .25:.2f}"'))
                # a line cut across the slab: a name, too far to read
                ym = (top + foot) / 2
                out.append(path(f"M{f(a + (b - a) * .25)} {f(R.side(xb, a + (b - a) * .25, ym))} "
                                f"L{f(a + (b - a) * .75)} {f(R.side(xb, a + (b - a) * .75, ym))}", "none",
                                'stroke="#3a3440" stroke-width="1.6" stroke-dasharray="4 2" opacity=".8"'))
            else:
                out.append(poly([slot[0], slot[1], (slot[1][0], slot[1][1] + 6), (slot[0][0], slot[0][1] + 6)], "#000", 'opacity=".6"'))
    out.append(poly(face, "url(#cr-side%s)" % ("L" if left else "R")))
    return "".join(out)


def end_wall(rng):
    x0, x1 = L.BACK_X
    face = [(x0, L.CEIL_Y), (x1, L.CEIL_Y), (x1, R.yf), (x0, R.yf)]
    out = [T.tufa(face, "url(#lw-tufa)"), T.chisel_in(rng, face, 70, angle=-64, op=.2)]
    # the arched recess behind the sarcophagus, painted inside: an ivory ground, a garland, a peacock
    cx, top, spring, bottom = 370, 112, 170, 300
    r = 96
    d = f"M{cx - r} {bottom} V{spring} A{r} {spring - top} 0 0 1 {cx + r} {spring} V{bottom} Z"
    out.append(path(d, "#0a080c", 'transform="translate(-4 -4)" opacity=".7"'))
    out.append(path(d, "url(#lw-ivory)", 'filter="url(#plaster-relief)"'))
    out.append(path(d, "#2a2030", 'opacity=".42"'))
    out.append(path(f"M{cx - r + 10} {spring + 6} Q{cx} {spring + 40} {cx + r - 10} {spring + 6}", "none",
                    'stroke="#4e8a4a" stroke-width="4" stroke-dasharray="5 3" opacity=".7"'))
    out.append(path(f"M{cx - r + 10} {spring + 6} Q{cx} {spring + 40} {cx + r - 10} {spring + 6}", "none",
                    'stroke="#a82c22" stroke-width="1.4" opacity=".6" transform="translate(0 6)"'))
    out.append(path(f"M{cx - r + 8} {bottom - 40} H{cx + r - 8}", "none", 'stroke="#a82c22" stroke-width="2" opacity=".5"'))
    out.append(kantharos(cx, bottom - 44) + peacock(cx - 46, bottom - 64, 1) + peacock(cx + 46, bottom - 64, -1))
    out.append(path(d, "none", 'stroke="#14101a" stroke-width="4"'))
    # the damp-darkened foot of the wall
    out.append(rect(x0, R.yf - 26, x1 - x0, 26, "#100c14", 'opacity=".35"'))
    out.append(T.drips(rng, [(x0, R.yf - 26), (x1, R.yf - 26)], 14, (6, 18)))
    return "".join(out)


def peacock(x, y, facing=1):
    """A faded peacock painted in the recess, standing, its long tail trailing behind it."""
    k = facing
    return (path(f"M{f(x - k * 6)} {f(y)} Q{f(x - k * 40)} {f(y + 4)} {f(x - k * 58)} {f(y + 22)} Q{f(x - k * 30)} {f(y + 14)} {f(x - k * 2)} {f(y + 8)} Z",
                 "#3a6a62", 'opacity=".55"')
            + "".join(f'<circle cx="{f(x - k * (20 + 12 * i))}" cy="{f(y + 6 + 4 * i)}" r="2.2" fill="#c8a040" opacity=".6"/>' for i in range(3))
            + path(f"M{f(x - k * 8)} {f(y + 8)} Q{f(x - k * 10)} {f(y - 6)} {f(x)} {f(y - 8)} Q{f(x + k * 8)} {f(y - 4)} {f(x + k * 6)} {f(y + 8)} Z",
                   "#2a5a7a", 'opacity=".7"')
            + path(f"M{f(x + k * 2)} {f(y - 6)} Q{f(x + k * 4)} {f(y - 18)} {f(x + k * 8)} {f(y - 20)}", "none",
                   'stroke="#2a5a7a" stroke-width="3" stroke-linecap="round" opacity=".7"')
            + path(f"M{f(x - k * 2)} {f(y + 8)} V{f(y + 18)} M{f(x + k * 3)} {f(y + 8)} V{f(y + 18)}", "none",
                   'stroke="#5a3a2a" stroke-width="1.4" opacity=".6"'))


def kantharos(x, y):
    """The two-handled cup painted between the peacocks, a vine rising from it."""
    return (path(f"M{x - 12} {y - 18} Q{x - 12} {y} {x} {y + 2} Q{x + 12} {y} {x + 12} {y - 18} Z", "#6a6a4a", 'opacity=".6"')
            + path(f"M{x - 12} {y - 14} Q{x - 22} {y - 12} {x - 14} {y - 4} M{x + 12} {y - 14} Q{x + 22} {y - 12} {x + 14} {y - 4}",
                   "none", 'stroke="#6a6a4a" stroke-width="2" opacity=".6"')
            + path(f"M{x - 4} {y + 2} L{x - 6} {y + 12} H{x + 6} L{x + 4} {y + 2}", "#6a6a4a", 'opacity=".6"')
            + path(f"M{x} {y - 18} Q{x - 14} {y - 40} {x + 4} {y - 56} Q{x + 16} {y - 66} {x + 6} {y - 80}", "none",
                   'stroke="#4e8a4a" stroke-width="2" opacity=".6"')
            + "".join(f'<ellipse cx="{x + dx}" cy="{y + dy}" rx="5" ry="3" fill="#4e8a4a" opacity=".55"/>'
                      for dx, dy in ((-8, -34), (8, -50), (-2, -66), (12, -74))))


def ceiling(rng):
    x0, x1 = L.BACK_X
    face = [(x0, L.CEIL_Y), (x1, L.CEIL_Y), (820, R.side(x1, 820, L.CEIL_Y)), (-20, R.side(x0, -20, L.CEIL_Y))]
    out = [T.tufa(face, "url(#lw-tufa-dark)"), T.chisel_in(rng, face, 30, angle=-20, op=.25)]
    # the narrow light well: a slot cut up through the rock, the moon's blade falling from it
    sx, sy = L.SLIT
    out.append(poly(face, "url(#cr-ceil)"))
    out.append(f'<ellipse cx="{sx}" cy="{sy}" rx="34" ry="7" fill="#000" opacity=".5" filter="url(#soft)"/>')
    out.append(T.well_mouth(sx, sy, 28, 5.5))
    return "".join(out)


def floor():
    fl = [(R.x0, R.yf), (R.x1, R.yf), (820, R.side(R.x1, 820, R.yf)), (820, 520), (-20, 520), (-20, R.side(R.x0, -20, R.yf))]
    return (T.tufa(fl, "url(#lw-tufa-floor)") + poly(fl, "url(#cr-floor)")
            + path(f"M-100 {R.yf} H900", "none", 'stroke="#000" stroke-width="6" opacity=".5" filter="url(#soft)"'))


def sarcophagus():
    """The marble sarcophagus: its chest carved with wavy flutes either side of a round shield, its
    lid a gabled slab with corner ears; the lock box stands on it."""
    x0, x1, far, near, foot = L.SARC
    depth = near - far
    top = [(x0 + 6, far), (x1 - 6, far), (x1 + 4, near), (x0 - 4, near)]
    side = [(x1 + 4, near), (x1 - 6, far), (x1 - 6, foot - depth), (x1, foot)]
    out = [T.shadow_soft((x0 + x1) / 2 + 16, foot + 4, (x1 - x0) * .62, 16, .85),
           poly(side, "url(#lw-marble)", 'filter="url(#stone-relief)"'), poly(side, "#000", 'opacity=".45"'),
           rect(x0 - 4, near, x1 - x0 + 8, 10, "url(#lw-marble)", 'filter="url(#stone-relief)"'),
           rect(x0, near + 10, x1 - x0, foot - near - 10, "url(#lw-marble)", 'filter="url(#stone-relief)"'),
           rect(x0, near + 10, x1 - x0, foot - near - 10, "#201a24", 'opacity=".28"'),
           poly(top, "url(#lw-marble)", 'filter="url(#stone-relief)"'), poly(top, "#fff", 'opacity=".06"')]
    # the flutes: S-curves side by side, either side of the shield in the middle
    cx, cy = (x0 + x1) / 2, (near + 10 + foot) / 2
    flutes = []
    for k in range(14):
        for sgn in (-1, 1):
            x = cx + sgn * (30 + k * 5.6)
            if abs(x - cx) > (x1 - x0) / 2 - 12:
                continue
            flutes.append(f"M{f(x)} {near + 18} C{f(x + 8 * sgn)} {f(cy - 10)} {f(x - 8 * sgn)} {f(cy + 10)} {f(x)} {foot - 10}")
    out.append(path(" ".join(flutes), "none", 'stroke="#4a4450" stroke-width="2" opacity=".6"'))
    out.append(path(" ".join(flutes), "none", 'stroke="#fff" stroke-width="1" opacity=".25" transform="translate(-1.5 0)"'))
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="22" fill="url(#lw-marble)" stroke="#4a4450" stroke-width="2"/>'
               f'<circle cx="{f(cx)}" cy="{f(cy)}" r="15" fill="none" stroke="#4a4450" stroke-width="1.4" opacity=".7"/>')
    out.append(rect(x0 + 4, near + 14, x1 - x0 - 8, foot - near - 24, "none", 'stroke="#3a3440" stroke-width="1.6" opacity=".6"'))
    # the lid's corner ears
    for x in (x0 - 4, x1 - 12):
        out.append(path(f"M{x} {near} l8 -16 l8 16 Z", "url(#lw-marble)", 'filter="url(#stone-relief)"'))
    out.append(T.cool_edge(f"M{x0} {near + 12} V{foot - 2}", 2.5, .4))
    return "".join(out)


def ledge():
    x0, x1, top = L.LEDGE
    return (rect(x0, top, x1 - x0, 7, "url(#lw-marble)", 'filter="url(#stone-relief)"')
            + rect(x0 + 2, top + 7, x1 - x0 - 4, 8, "#000", 'opacity=".4" filter="url(#soft)"'))


def door_loculus():
    """The loculus in the end wall that the little bronze door closes: its frame cut in the rock."""
    (x, y), s = L.THINGS["door1"].at, L.THINGS["door1"].scale
    w, h = 170 * s, 170 * s
    return (rect(x - w / 2 - 5, y - h / 2 - 5, w + 10, h + 10, "#0e0a12", 'rx="3"')
            + rect(x - w / 2 - 5, y + h / 2 + 2, w + 10, 4, "url(#lw-marble)"))


def steps():
    """The stair up to the gallery, in the left wall near the viewer: steps cut in the rock rising
    away to the left, the gallery's lamp light warm at their top."""
    xa, xb = L.STEPS
    top = 128
    hole = [(xa, R.side(R.x0, xa, top) - 10), (xb, R.side(R.x0, xb, top)), (xb, R.side(R.x0, xb, R.yf)), (xa, R.side(R.x0, xa, R.yf))]
    out = [poly(hole, "#120c0c"),
           f'<clipPath id="cr-steps">{poly(hole, "#000")}</clipPath><g clip-path="url(#cr-steps)">',
           glow(xa + 20, R.side(R.x0, xa, top) + 20, 90, 80, op=1)]
    for k in range(8):
        y = R.side(R.x0, xb, R.yf) - 22 * k
        out.append(poly([(xb - 6 - k * 6, y), (xa - 40, y - 40 - k * 4), (xa - 40, y - 52 - k * 4), (xb - 6 - k * 6, y - 14)],
                        "url(#lw-tufa)", 'filter="url(#stone-relief)"'))
        tread = [(xb - 6 - k * 6, y), (xa - 40, y - 40 - k * 4), (xa - 40, y - 52 - k * 4), (xb - 6 - k * 6, y - 14)]
        # the treads warmer as they climb towards the gallery's lamps, the lower ones in the dark
        out.append(poly(tread, T.HONEY, f'opacity="{.04 + .05 * k:.2f}"'))
        out.append(poly(tread, "#000", f'opacity="{max(0, .42 - .06 * k):.2f}"'))
        out.append(poly([(xb - 6 - k * 6, y - 14), (xa - 40, y - 52 - k * 4), (xa - 40, y - 58 - k * 4), (xb - 6 - k * 6, y - 22)],
                        "#000", 'opacity=".6"'))
        out.append(path(f"M{f(xb - 6 - k * 6)} {f(y - 1)} L{f(xa - 40)} {f(y - 41 - k * 4)}", "none",
                        f'stroke="{T.HONEY}" stroke-width="1.3" opacity="{.15 + .05 * k:.2f}"'))
    out.append(glow(xa + 10, R.side(R.x0, xa, top) + 30, 70, 60, op=.8))
    out.append("</g>")
    out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in hole) + " Z", "none", 'stroke="#000" stroke-width="4" opacity=".6"'))
    return "".join(out)


def block():
    """The marble block at the right where the box of six buttons stands."""
    x, foot, hw, h = L.BLOCK
    return (T.shadow_soft(x + 10, foot + 2, hw * 1.3, 12)
            + poly([(x + hw, foot - h), (x + hw + 14, foot - h - 10), (x + hw + 14, foot - 8), (x + hw, foot)], "url(#lw-marble)",
                   'filter="url(#stone-relief)"') + poly([(x + hw, foot - h), (x + hw + 14, foot - h - 10), (x + hw + 14, foot - 8),
                                                          (x + hw, foot)], "#000", 'opacity=".4"')
            + poly([(x - hw, foot - h), (x + hw, foot - h), (x + hw + 14, foot - h - 10), (x - hw + 14, foot - h - 10)], "url(#lw-marble)")
            + rect(x - hw, foot - h, 2 * hw, h, "url(#lw-marble)", 'filter="url(#stone-relief)"')
            + rect(x - hw, foot - h, 2 * hw, h, "#1a1620", 'opacity=".3"')
            + rect(x - hw + 8, foot - h + 8, 2 * hw - 16, h - 16, "none", 'stroke="#3a3440" stroke-width="1.5" opacity=".6"'))


def light():
    sx, sy = L.SLIT
    x0, x1, far, near, _ = L.SARC
    return (T.moon_beam((sx, sy + 4, 22, 4), (sx - 40, (far + near) / 2, 64, 10), 1)
            + "".join(T.lamp_niche(x, y, 36, 46, .9) for x, y in L.LAMPS))


SHADES = ('<defs><linearGradient id="cr-sideL" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="#06040a" stop-opacity=".15"/>'
          '<stop offset="1" stop-color="#06040a" stop-opacity=".6"/></linearGradient>'
          '<linearGradient id="cr-sideR" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#06040a" stop-opacity=".15"/>'
          '<stop offset="1" stop-color="#06040a" stop-opacity=".6"/></linearGradient>'
          '<linearGradient id="cr-ceil" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#06040a" stop-opacity=".2"/>'
          '<stop offset="1" stop-color="#06040a" stop-opacity=".8"/></linearGradient>'
          '<linearGradient id="cr-floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".5"/>'
          '<stop offset=".45" stop-color="#000" stop-opacity=".1"/><stop offset="1" stop-color="#000" stop-opacity=".55"/></linearGradient>'
          '</defs>')


def backdrop():
    rng = T.seeded(505)
    body = (SHADES + rect(-20, -20, 840, 540, "#0a080c") + ceiling(rng) + side_wall(rng, True) + side_wall(rng, False)
            + end_wall(rng) + floor() + steps() + ledge() + door_loculus() + block() + sarcophagus() + light()
            + T.vignette_night(.9))
    return T.with_fills(body)
