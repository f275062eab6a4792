"""The vestibule's backdrop (main2): a chamber cut in grey-violet tufa under a barrel vault, its
walls chisel marked, a Pompeian dado painted on the back wall. At the left of the back wall the
foot of the villa's stair behind its bronze grille, moonlight falling down the steps; the bronze
guardian on his marble plinth beside it; in the middle the apse with its painted half dome, where
the altar stands on a marble step, its lamps the warm light. The arch to the gallery in the left
wall, the door to the star chamber in the right. What the player works with are clips standing
where vestibule_layout puts them; the backdrop draws what they stand on."""
import math
import random

from drawing.fills import Gradients
from drawing.perspective import Room, f, floor_slabs, glow, path, poly, rect, side_arch, tone_marks, vignette

import palette
import vestibule_guardian as guardian
import vestibule_layout as L

R = Room(L.VP, L.BACK_X[0], L.BACK_X[1], L.FLOOR_Y)

GRADIENTS = Gradients({
    "vb-tufa-side": ("#7a7082", "#5a5064", "#362f3c"),
    "vb-tufa-floor": ("#80768a", "#5e566a", "#3a3444"),
    # the boxes' bronze, darkened by the centuries and green in its pores
    "vb-bronze": ("#7a6a4a", "#4e4430", "#28221a"),
})
LIGHTS = ('<radialGradient id="vb-honey"><stop offset="0" stop-color="#ffd27a" stop-opacity=".66"/>'
          '<stop offset=".4" stop-color="#ffb650" stop-opacity=".22"/><stop offset="1" stop-color="#ffa030" stop-opacity="0"/>'
          '</radialGradient>'
          '<radialGradient id="vb-moon"><stop offset="0" stop-color="#e0ecff" stop-opacity=".5"/>'
          '<stop offset=".45" stop-color="#a4c0ee" stop-opacity=".16"/><stop offset="1" stop-color="#7898d8" stop-opacity="0"/>'
          '</radialGradient>'
          '<linearGradient id="vb-moonfall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d8e6ff" stop-opacity=".42"/>'
          '<stop offset="1" stop-color="#a8c4f0" stop-opacity="0"/></linearGradient>')


def with_fills(body):
    """A body with the fills it paints with (the level's and the vestibule's own) and the
    vestibule's lights in front of it."""
    return palette.GRADIENTS.named_in(body) + GRADIENTS.named_in(body) + f"<defs>{LIGHTS}</defs>" + body


def honey(cx, cy, rx, ry, op=1):
    return glow(cx, cy, rx, ry, "url(#vb-honey)", op)


def moon(cx, cy, rx, ry, op=1):
    return glow(cx, cy, rx, ry, "url(#vb-moon)", op)


# ---------------------------------------------------------------- the vault, the walls, the floor

def outline(k=1.0):
    """The chamber's cross-section at the back wall (k 1) or k times nearer: feet, sides, vault."""
    x0, x1 = L.BACK_X
    cx, r = (x0 + x1) / 2, (x1 - x0) / 2
    ry = L.SPRING_Y - L.VAULT_TOP
    pts = [(x0, L.FLOOR_Y), (x0, L.SPRING_Y)]
    for i in range(1, 24):
        t = math.pi * i / 24
        pts.append((cx - r * math.cos(t), L.SPRING_Y - ry * math.sin(t)))
    pts += [(x1, L.SPRING_Y), (x1, L.FLOOR_Y)]
    vx, vy = L.VP
    return [(vx + (x - vx) * k, vy + (y - vy) * k) for x, y in pts]


def shell(rng):
    """The side walls and the vault: one surface of tufa running from the back wall to the viewer,
    cut in rough courses whose chisel strokes run along the tunnel, darker towards the viewer."""
    out = [rect(-20, -20, 840, 540, "url(#vb-tufa-side)", 'filter="url(#stone-relief)"')]
    # the picks' strokes: short grooves along the tunnel, in bands
    back = outline(1.0)
    strokes = []
    for i in range(1, len(back) - 1):
        a = back[i]
        for band in range(5):
            k0 = 1.04 + band * .12 + rng.uniform(0, .05)
            k1 = k0 + rng.uniform(.05, .1)
            p, q = _at(a, k0), _at(a, k1)
            dx, dy = rng.uniform(-3, 3), rng.uniform(-3, 3)
            strokes.append(f"M{f(p[0] + dx)} {f(p[1] + dy)} L{f(q[0] + dx)} {f(q[1] + dy)}")
    out.append(path(" ".join(strokes), "none", 'stroke="#241e2a" stroke-width="1.6" opacity=".45" stroke-linecap="round"'))
    # a transverse rib left standing in the rock, halfway to the viewer
    for k, w in ((1.28, 7), (1.31, 2)):
        o = outline(k)
        d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in o[1:-1])
        out.append(path(d, "none", f'stroke="#2a2430" stroke-width="{w}" opacity=".5"'))
    o = outline(1.25)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in o[1:-1])
    out.append(path(d, "none", 'stroke="#b4aabc" stroke-width="3" opacity=".2"'))
    # nearer the viewer the walls fall dark
    out.append('<defs><radialGradient id="vb-tunnel" cx=".45" cy=".4" r=".7"><stop offset=".35" stop-color="#000" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#0a0610" stop-opacity=".75"/></radialGradient></defs>')
    out.append(rect(-20, -20, 840, 540, "url(#vb-tunnel)"))
    return "".join(out)


def _at(p, k):
    vx, vy = L.VP
    return (vx + (p[0] - vx) * k, vy + (p[1] - vy) * k)


FLOOR_POLY = [(L.BACK_X[0], L.FLOOR_Y), (L.BACK_X[1], L.FLOOR_Y), _at((L.BACK_X[1], L.FLOOR_Y), 3),
              _at((L.BACK_X[0], L.FLOOR_Y), 3)]


def floor(rng):
    """The floor: big worn slabs of tufa, the ways the feet go paler, a crack or two."""
    cid = "vb-floorclip"
    out = [f'<clipPath id="{cid}">{poly(FLOOR_POLY, "#000")}</clipPath><g clip-path="url(#{cid})">',
           rect(-20, L.FLOOR_Y, 840, 200, "#1e1a22")]
    slabs = floor_slabs(R, rng, .8, 6)
    out.append('<g filter="url(#stone-relief)">' + "".join(poly(s, "url(#vb-tufa-floor)") for s in slabs) + "</g>")
    out.append(tone_marks(rng, slabs, .3, .2, dmin=.08, dmax=.2, lmin=.05, lmax=.1, colours=("#100c14", "#e0d8ec")))
    # the floor falls darker into the distance and towards the viewer's feet
    out.append('<defs><linearGradient id="vb-floordepth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" '
               'stop-opacity=".55"/><stop offset=".4" stop-color="#000" stop-opacity=".08"/><stop offset="1" stop-color="#000" '
               'stop-opacity=".4"/></linearGradient></defs>' + rect(-20, L.FLOOR_Y, 840, 200, "url(#vb-floordepth)"))
    # cracks: one by the star's place, one by the chest
    sx, sy = L.THINGS["star2"].at
    for d in (f"M{sx - 70} {sy + 22} L{sx - 40} {sy + 10} L{sx - 18} {sy + 8} L{sx} {sy + 2} L{sx + 24} {sy - 4} L{sx + 52} {sy - 18} "
              f"L{sx + 70} {sy - 20}",
              "M60 482 L92 470 L118 474 L150 462", "M420 372 L440 380 L470 378"):
        out.append(path(d, "none", 'stroke="#0c0a10" stroke-width="2.6" stroke-linejoin="round" opacity=".85"'))
        out.append(path(d, "none", 'stroke="#b0a8bc" stroke-width="1" opacity=".3" transform="translate(0 1.6)"'))
    out.append("</g>")
    out.append(path(f"M{L.BACK_X[0] - 200} {L.FLOOR_Y} H{L.BACK_X[1] + 200}", "none",
                    'stroke="#000" stroke-width="6" opacity=".5" filter="url(#soft)"'))
    return "".join(out)


def back_wall(rng):
    """The back wall: smooth-cut tufa, the Pompeian dado painted on its lower part (a black
    plinth band, cinnabar panels framed in ivory, a green garland looped along its top)."""
    x0, x1 = L.BACK_X
    face = poly(outline(1.0), "url(#tufa)", 'filter="url(#stone-relief)"')
    # the chisel's fine horizontal strokes on the cut face
    strokes = []
    for y in range(L.VAULT_TOP + 10, L.FLOOR_Y, 9):
        x = x0 + rng.uniform(0, 30)
        while x < x1 - 10:
            w = rng.uniform(12, 34)
            strokes.append(f"M{f(x)} {f(y + rng.uniform(-2, 2))} h{f(w)}")
            x += w + rng.uniform(10, 40)
    marks = path(" ".join(strokes), "none", 'stroke="#2a2430" stroke-width="1.1" opacity=".35"')
    top, foot = 168, L.FLOOR_Y
    dado = [rect(x0, top, x1 - x0, foot - top, "url(#cinnabar)", 'filter="url(#plaster-relief)" opacity=".92"'),
            rect(x0, foot - 34, x1 - x0, 34, "url(#pompeian)", 'filter="url(#plaster-relief)"'),
            rect(x0, top - 6, x1 - x0, 6, "url(#pompeian)"),
            path(f"M{x0} {foot - 36} H{x1} M{x0} {top + 2} H{x1}", "none", 'stroke="#efe4c8" stroke-width="1.4" opacity=".8"')]
    # panels framed in thin ivory lines, a black one between red ones
    for a, b in ((x0 + 6, 130), (250, 296), (552, x1 - 6)):
        dado.append(rect(a, top + 10, b - a, foot - top - 52, "none", 'stroke="#efe4c8" stroke-width="1" opacity=".7"'))
    # the garland, swag after swag, with a ribbon at each hook
    swags = []
    for x in range(x0, x1, 40):
        swags.append(f"M{x} {top + 6} Q{x + 20} {top + 26} {x + 40} {top + 6}")
    dado.append(path(" ".join(swags), "none", 'stroke="#3e6a3a" stroke-width="4" opacity=".85" stroke-linecap="round"'))
    dado.append(path(" ".join(swags), "none", 'stroke="#7aa868" stroke-width="1.4" opacity=".7" stroke-dasharray="2 3"'))
    dado.append("".join(f'<circle cx="{x}" cy="{top + 6}" r="2" fill="#efe4c8" opacity=".8"/>' for x in range(x0, x1 + 1, 40)))
    # flaked paint: patches where the tufa shows through
    for _ in range(9):
        x, y = rng.uniform(x0 + 10, x1 - 20), rng.uniform(top + 20, foot - 40)
        rx, ry = rng.uniform(4, 11), rng.uniform(2, 6)
        dado.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="#6e6476" opacity=".8"/>')
    dado.append(stone_patch())
    return face + marks + "".join(dado)


STONE_PATCH_BOX = (236, 250, 72, 68)   # what stone_patch draws (x, y, w, h), for a close-up to draw it again sharp


def stone_patch(relief=True):
    """Where the plaster has fallen from the dado round the loose stone: the tufa blocks of the
    wall behind, their joints, the plaster's broken edge. Drawn large, it goes without the relief
    filter, whose grain a close-up magnified so far would not show."""
    sx, sy = L.THINGS["stone1"].at
    edge = (f"M{sx - 30} {sy - 24} L{sx - 20} {sy - 32} L{sx + 6} {sy - 30} L{sx + 28} {sy - 34} L{sx + 32} {sy - 10} "
            f"L{sx + 30} {sy + 26} L{sx - 32} {sy + 26} Z")
    joints = (f"M{sx - 32} {sy - 12} H{sx + 32} M{sx - 32} {sy + 13} H{sx + 32} M{sx - 14} {sy - 32} V{sy - 12} "
              f"M{sx + 18} {sy - 34} V{sy - 12} M{sx + 22} {sy + 13} V{sy + 26} M{sx - 20} {sy + 13} V{sy + 26}")
    return (f'<clipPath id="vb-patchclip"><path d="{edge}"/></clipPath>'
            + (path(edge, "url(#tufa)", 'filter="url(#stone-relief)"') if relief else path(edge, "#6c6276"))
            + f'<g clip-path="url(#vb-patchclip)">' + path(joints, "none", 'stroke="#241e2a" stroke-width="1.6" opacity=".7"') + "</g>"
            + path(edge, "none", 'stroke="#efe4c8" stroke-width="1.2" opacity=".55"')
            + path(edge, "none", 'stroke="#2a1a18" stroke-width=".8" opacity=".6" transform="translate(.8 .8)"'))


# ---------------------------------------------------------------- the stair and its grille

def stair(rng):
    """The foot of the villa's stair seen through its doorway: the steps climbing away into the
    moonlight, the stairwell's walls dark, marble jambs and a lintel round it. The grille hangs
    in the doorway (vestibule_guardian draws it, for the last view to raise it)."""
    x0, x1, top = L.STAIR
    foot = L.FLOOR_Y
    hole = rect(x0, top, x1 - x0, foot - top, "#000")
    cid = "vb-stairclip"
    out = [f'<clipPath id="{cid}">{hole}</clipPath><g clip-path="url(#{cid})">']
    out.append(guardian.stair_view(x0, top, x1 - x0, foot - top))
    out.append("</g>")
    # the jambs and the lintel, marble, and the slot the grille rises into
    out.append(rect(x0 - 10, top - 16, x1 - x0 + 20, 16, "url(#marble)", 'filter="url(#stone-relief)"'))
    out.append(rect(x0 - 10, top - 2, x1 - x0 + 20, 3, "#000", 'opacity=".5"'))
    for x in (x0 - 10, x1):
        out.append(rect(x, top, 10, foot - top, "url(#marble)", 'filter="url(#stone-relief)"'))
    out.append(rect(x1, top, 2, foot - top, "#000", 'opacity=".35"'))
    out.append(path(f"M{x0 - 10} {top - 8} H{x1 + 10}", "none", 'stroke="#8a8690" stroke-width=".8"'))
    out.append(guardian.grille(x0, top, x1 - x0, foot - top))
    return "".join(out)


def moonfall():
    """The moonlight that comes down the stair through the grille, lying on the floor in stripes."""
    x0, x1, top = L.STAIR
    foot = L.FLOOR_Y
    near = 470
    a, b = R.floor_pt(x0, near), R.floor_pt(x1, near)
    pool = [(x0, foot), (x1, foot), (b[0] + 60, near), (a[0] + 10, near)]
    out = ['<g filter="url(#soft)">' + poly(pool, "url(#vb-moonfall)") + "</g>"]
    # the bars' shadows thrown forward across the pool
    bars = []
    for x in guardian.bar_xs(x0, x1 - x0):
        p, q = (x, foot), R.floor_pt(x, near)
        bars.append(f"M{f(p[0])} {f(p[1])} L{f(q[0] + 40 * (x - x0) / (x1 - x0) + 10)} {f(q[1])}")
    out.append(path(" ".join(bars), "none", 'stroke="#0c0a18" stroke-width="3" opacity=".35" filter="url(#soft)"'))
    out.append(moon((x0 + x1) / 2, foot + 30, 140, 40, .9))
    out.append(moon((x0 + x1) / 2, top + 60, 90, 120, .6))
    return "".join(out)


# ---------------------------------------------------------------- the apse

def apse():
    """The apse: a half cylinder with a half dome over it, painted on an ivory ground (a scallop
    in the dome, a red band and a garland below), the marble step the altar stands on."""
    x0, x1, spring = L.APSE
    foot = L.FLOOR_Y
    cx, r = (x0 + x1) / 2, (x1 - x0) / 2
    hole = f"M{x0} {foot} V{spring} A{r} {r} 0 0 1 {x1} {spring} V{foot} Z"
    cid = "vb-apseclip"
    out = [f'<clipPath id="{cid}"><path d="{hole}"/></clipPath><g clip-path="url(#{cid})">',
           rect(x0, spring - r, x1 - x0, foot - spring + r, "url(#fresco-ground)", 'filter="url(#plaster-relief)"')]
    # the painted wall of the apse: a black band at its foot, a red band, the garland
    out.append(rect(x0, 262, x1 - x0, foot - 262, "url(#pompeian)"))
    out.append(rect(x0, 214, x1 - x0, 22, "url(#cinnabar)"))
    out.append(path(f"M{x0} 214 H{x1} M{x0} 236 H{x1}", "none", 'stroke="#2a2024" stroke-width="1.2"'))
    swag = " ".join(f"M{x} 246 Q{x + 14} 258 {x + 28} 246" for x in range(int(x0), int(x1), 28))
    out.append(path(swag, "none", 'stroke="#3e6a3a" stroke-width="3.4" stroke-linecap="round"'))
    out.append(path(swag, "none", 'stroke="#86b070" stroke-width="1.2" stroke-dasharray="2 3"'))
    # a pair of red ribbons hanging from the garland
    for x in (x0 + 30, x1 - 30):
        out.append(path(f"M{x} 248 q-4 10 0 18 M{x} 248 q4 10 0 18", "none", 'stroke="#a8301e" stroke-width="1.6"'))
    # the half dome: a scallop shell on a cinnabar ground, its ribs fanning from the hinge at the
    # spring's middle to a scalloped rim, each rib rounded (lit on its left, shaded on its right)
    out.append(path(f"M{x0} {spring} A{r} {r} 0 0 1 {x1} {spring} Z", "#7a2418"))
    out.append(scallop(cx, spring - 2, r * .9))
    out.append(rect(x0, spring - 3, x1 - x0, 6, "url(#marble)"))
    # the concave sides in shadow, the middle lit by the lamps
    out.append('<defs><linearGradient id="vb-concave" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#0a0610" '
               'stop-opacity=".7"/><stop offset=".3" stop-color="#0a0610" stop-opacity=".1"/><stop offset=".7" stop-color="#0a0610" '
               'stop-opacity=".1"/><stop offset="1" stop-color="#0a0610" stop-opacity=".75"/></linearGradient></defs>')
    out.append(rect(x0, spring - r, x1 - x0, foot - spring + r, "url(#vb-concave)"))
    out.append(f'<path d="M{x0} {spring} A{r} {r} 0 0 1 {x1} {spring}" fill="none" stroke="#0a0610" stroke-width="18" opacity=".35" '
               'filter="url(#soft)"/>')
    out.append("</g>")
    # the marble frame of the opening
    out.append(f'<path d="M{x0 - 8} {foot} V{spring} A{r + 8} {r + 8} 0 0 1 {x1 + 8} {spring} V{foot} H{x1} V{spring} '
               f'A{r} {r} 0 0 0 {x0} {spring} V{foot} Z" fill="url(#marble)" filter="url(#stone-relief)"/>')
    out.append(f'<path d="M{x0} {spring} A{r} {r} 0 0 1 {x1} {spring}" fill="none" stroke="#000" stroke-width="2" opacity=".5"/>')
    # the step, standing out of the apse into the room
    st = L.APSE_STEP
    out.append(poly([(x0 - 10, st), (x1 + 10, st), (x1 + 16, st + 8), (x0 - 16, st + 8)], "url(#marble)", 'filter="url(#stone-relief)"'))
    out.append(rect(x0 - 16, st + 8, x1 - x0 + 32, foot + 6 - st - 8, "#b8b2b0", 'filter="url(#stone-relief)"'))
    out.append(rect(x0 - 16, st + 8, x1 - x0 + 32, foot + 6 - st - 8, "#000", 'opacity=".3"'))
    out.append(path(f"M{x0 - 16} {foot + 6} H{x1 + 16}", "none", 'stroke="#000" stroke-width="3" opacity=".5"'))
    return "".join(out)


def scallop(hx, hy, R, n=11):
    """A scallop shell, its hinge at (hx, hy), its n ribs fanning upwards to radius R: each rib a
    lobe that bulges out at the rim, the grooves between them dark, two small ears at the hinge."""
    def at(t, k):
        return hx + R * k * math.cos(t), hy + R * k * math.sin(t)
    out = []
    step = math.pi / n
    for i in range(n):
        a, b = math.pi + step * i, math.pi + step * (i + 1)
        m = (a + b) / 2
        (pa, qa), (pb, qb), (pm, qm) = at(a, 1), at(b, 1), at(m, 1.1)
        (la, ma), (lb, mb) = at(a, .5), at(b, .5)
        lobe = f"M{f(hx)} {f(hy)} Q{f(la)} {f(ma)} {f(pa)} {f(qa)} Q{f(pm)} {f(qm)} {f(pb)} {f(qb)} Q{f(lb)} {f(mb)} {f(hx)} {f(hy)} Z"
        out.append(path(lobe, "#ecdcc0", 'stroke="#5a1c12" stroke-width="1.6" stroke-linejoin="round"'))
        # the rib's right half in shade, a light ridge down its middle
        (ca, da), (cm, dm) = at(m, .55), at(m, 1.02)
        half = f"M{f(hx)} {f(hy)} Q{f(ca)} {f(da)} {f(cm)} {f(dm)} Q{f((pm + pb) / 2)} {f((qm + qb) / 2)} {f(pb)} {f(qb)} Q{f(lb)} {f(mb)} {f(hx)} {f(hy)} Z"
        out.append(path(half, "#8a4a3a", 'opacity=".3"'))
        (ea, fa) = at(m - step * .18, .96)
        out.append(path(f"M{f(hx)} {f(hy)} Q{f(at(m - step * .2, .5)[0])} {f(at(m - step * .2, .5)[1])} {f(ea)} {f(fa)}", "none",
                        'stroke="#fff6e4" stroke-width="1.4" opacity=".6"'))
        # growth lines across the rib, near the rim
        for k in (.72, .86):
            (ga, ha), (gb, hb), (gm, hm) = at(a + step * .08, k), at(b - step * .08, k), at(m, k * 1.04)
            out.append(path(f"M{f(ga)} {f(ha)} Q{f(gm)} {f(hm)} {f(gb)} {f(hb)}", "none", 'stroke="#6a2c20" stroke-width=".9" opacity=".35"'))
    # the ears either side of the hinge and the hinge itself
    e = R * .17
    out.append(path(f"M{f(hx - e * 1.5)} {f(hy)} L{f(hx - e * 1.3)} {f(hy - e * .8)} L{f(hx)} {f(hy - e * .5)} Z "
                    f"M{f(hx + e * 1.5)} {f(hy)} L{f(hx + e * 1.3)} {f(hy - e * .8)} L{f(hx)} {f(hy - e * .5)} Z", "#e2ceac",
                    'stroke="#5a1c12" stroke-width="1.4" stroke-linejoin="round"'))
    out.append(f'<ellipse cx="{f(hx)}" cy="{f(hy - 2)}" rx="{f(e * .45)}" ry="{f(e * .3)}" fill="#c8a882" stroke="#5a1c12" stroke-width="1.2"/>')
    return "".join(out)


# ---------------------------------------------------------------- the guardian's plinth

def plinth():
    """The guardian's plinth of white marble, a moulding round its top and foot, and the guardian
    standing on it."""
    x0, x1, top = L.PLINTH
    foot = 330
    out = [f'<ellipse cx="{(x0 + x1) / 2 + 6}" cy="{foot}" rx="{(x1 - x0) / 2 + 14}" ry="6" fill="url(#contact-shadow)"/>',
           poly([(x0, top), (x1, top), (x1 + 5, top - 5), (x0 + 4, top - 5)], "#e8e4de"),
           rect(x0, top, x1 - x0, foot - top, "url(#marble)", 'filter="url(#stone-relief)"'),
           poly([(x1, top), (x1 + 5, top - 5), (x1 + 5, foot - 5), (x1, foot)], "#8e8a8a"),
           rect(x0 - 3, top, x1 - x0 + 6, 5, "url(#marble)"), rect(x0 - 3, foot - 6, x1 - x0 + 6, 6, "url(#marble)"),
           rect(x0 - 3, top + 5, x1 - x0 + 6, 1.5, "#000", 'opacity=".4"'),
           rect(x0 + 6, top + 12, x1 - x0 - 12, foot - top - 24, "none", 'stroke="#8e8a8a" stroke-width="1"'),
           # the honey light from the altar on its right face, the moon's on its left
           rect(x1 - 10, top, 10, foot - top, "#ffc870", 'opacity=".18"'),
           rect(x0, top, 6, foot - top, "#c8dcff", 'opacity=".25"')]
    gx, gy = L.GUARDIAN_FOOT
    out.append(f'<g transform="translate({gx} {gy})">{guardian.figure()}</g>')
    return "".join(out)


# ---------------------------------------------------------------- the doorways

def gallery_arch():
    """The arch in the left wall back to the gallery: the passage beyond, its loculi, lamplight."""
    pts = side_arch(R, True, 14, 82, L.FLOOR_Y, 190, 46)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"
    cid = "vb-archclip"
    out = [f'<clipPath id="{cid}"><path d="{d}"/></clipPath><g clip-path="url(#{cid})">',
           rect(0, 100, 100, 320, "#141018"),
           honey(40, 300, 70, 120, 1),
           # the gallery's wall beyond, its rows of loculi
           "".join(rect(10 + (r % 2) * 8, y, 42, 9, "#06040a", 'opacity=".9"') for r, y in enumerate((170, 200, 230, 260, 290))),
           # skulls and long bones lying in them, ivory in the lamplight
           "".join(f'<ellipse cx="{x}" cy="{y + 4.5}" rx="3.6" ry="3" fill="#e0d4b8" opacity=".8"/>'
                   f'<circle cx="{x - 1.2}" cy="{y + 4.5}" r=".9" fill="#1a1410"/>'
                   f'<circle cx="{x + 1.2}" cy="{y + 4.5}" r=".9" fill="#1a1410"/>'
                   for x, y in ((24, 200), (40, 260), (30, 290))),
           "".join(f'<path d="M{x} {y + 6} h14" stroke="#d8ccb0" stroke-width="1.8" stroke-linecap="round" opacity=".75"/>'
                   for x, y in ((30, 170), (16, 230), (34, 200))),
           rect(0, 330, 100, 80, "#2a2430"),
           "</g>"]
    # the arch's cut edge, catching the lamplight from the gallery
    out.append(path(d, "none", 'stroke="#1a141e" stroke-width="5"'))
    out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts[1:-1]), "none",
                    'stroke="#b8a898" stroke-width="1.4" opacity=".45" transform="translate(3 2)"'))
    return "".join(out)


def star_door():
    """The doorway in the right wall to the star chamber: a bronze door swung back against the
    wall, the night-blue dome and its gilt stars beyond."""
    pts = side_arch(R, False, 608, 646, L.FLOOR_Y, 176, 20)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"
    cid = "vb-doorclip"
    rng = random.Random(44)
    stars = "".join(f'<path d="M{f(x)} {f(y - 2.2)} l.7 1.5 1.6 .2 -1.2 1 .4 1.6 -1.5 -.8 -1.5 .8 .4 -1.6 -1.2 -1 1.6 -.2 Z" '
                    f'fill="#f0cc66" opacity="{rng.uniform(.5, 1):.2f}"/>'
                    for x, y in ((rng.uniform(606, 650), rng.uniform(130, 250)) for _ in range(14)))
    out = [f'<clipPath id="{cid}"><path d="{d}"/></clipPath><g clip-path="url(#{cid})">',
           rect(600, 100, 60, 260, "url(#night-dome)"), stars,
           honey(630, 300, 30, 40, .8), rect(600, 300, 60, 60, "#141028", 'opacity=".6"'), "</g>",
           path(d, "none", 'stroke="#14101a" stroke-width="4"')]
    # the door leaf, bronze, standing open against the wall nearer the viewer
    top_a, top_b = R.side(L.BACK_X[1], 648, 176), R.side(L.BACK_X[1], 664, 176)
    foot_a, foot_b = R.side(L.BACK_X[1], 648, L.FLOOR_Y), R.side(L.BACK_X[1], 664, L.FLOOR_Y)
    leaf = [(648, top_a), (664, top_b), (664, foot_b), (648, foot_a)]
    out.append(poly(leaf, "url(#vb-bronze)", 'filter="url(#metal-relief)"'))
    out.append(poly(leaf, "url(#bronze-green)", 'opacity=".2"'))
    out.append(poly(leaf, "#000", 'opacity=".35"'))
    # its panels and studs, and the stars' blue along its edge
    for a, b in ((.1, .45), (.55, .9)):
        ya, yb = top_a + (foot_a - top_a) * a, top_a + (foot_a - top_a) * b
        yc, yd = top_b + (foot_b - top_b) * a, top_b + (foot_b - top_b) * b
        out.append(poly([(650, ya), (662, yc), (662, yd), (650, yb)], "none", 'stroke="#1a140c" stroke-width="1.4"'))
    out.append(path(f"M648 {f(top_a)} L648 {f(foot_a)}", "none", 'stroke="#8aa0e0" stroke-width="1.2" opacity=".5"'))
    return "".join(out)


def star_grille_recess():
    """The square recess in the right wall that the small grille is set in."""
    x, y = L.STAR_GRILLE
    s = L.THINGS["starbox1"].scale
    w, h = 134 * s * .8, 134 * s
    return (rect(x - w, y - h, 2 * w, 2 * h, "#141018", 'rx="1"')
            + rect(x - w, y + h, 2 * w, 1.5, "#9a90a4", 'opacity=".5"'))


def ledge():
    """The knife's ledge: a small niche cut in the left wall, its sill worn flat."""
    xa, xb, top = L.LEDGE
    xbk = L.BACK_X[0]
    h = 40

    def p(x, y):
        return (x, R.side(xbk, x, y))
    niche = [p(xa, top - h), p(xb, top - h), p(xb, top), p(xa, top)]
    sill = [p(xa - 2, top), p(xb, top), p(xb, top + 6), p(xa - 2, top + 6)]
    return (poly(niche, "#120e16") + poly([niche[0], niche[1], p(xb, top - h + 8), p(xa, top - h + 10)], "#000", 'opacity=".5"')
            + poly(sill, "url(#tufa)", 'filter="url(#stone-relief)"')
            + poly(sill[:2] + [p(xb, top + 1.5), p(xa - 2, top + 1.5)], "#d8cce0", 'opacity=".3"')
            + honey((xa + xb) / 2, top - 10, 30, 24, .5))


def epitaph_small():
    """The epitaph's tablet on the back wall, too small to read from across the room: three lines
    of carving, each a little sign and its numeral."""
    x0, y0, x1, y1 = L.EPITAPH
    out = [rect(x0 + 2, y0 + 3, x1 - x0, y1 - y0, "#000", 'opacity=".45" filter="url(#soft)"'),
           rect(x0, y0, x1 - x0, y1 - y0, "url(#marble)", 'filter="url(#stone-relief)"'),
           rect(x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, "none", 'stroke="#8a8690" stroke-width="1"')]
    for i in range(3):
        y = y0 + 13 + i * 9
        out.append(f'<circle cx="{x0 + 11}" cy="{y}" r="2" fill="#5a5660" opacity=".8"/>')
        out.append(path(f"M{x0 + 17} {y} h{10 + (i % 2) * 5}", "none", 'stroke="#5a5660" stroke-width="1.6" stroke-dasharray="2 1.2"'))
    out.append(path(f"M{x0 + 14} {y0 + 6} h{x1 - x0 - 28}", "none", 'stroke="#6a6670" stroke-width="1.2" stroke-dasharray="1.6 1.2"'))
    return "".join(out)


def drawer_recess():
    """Where the wall drawer is set into the back wall: a dark cut round it."""
    (x, y), s = L.THINGS["box2"].at, L.THINGS["box2"].scale
    w, h = 164 * s, 108 * s
    return rect(x - w, y - h, 2 * w, 2 * h, "#120e16")


# ---------------------------------------------------------------- the floor mosaic, small

def mosaic_small():
    """The floor mosaic as the room shows it: a square of nine panels in perspective, black and
    white, their shapes too small to make out from here."""
    import vestibule_clues as clues
    return clues.mosaic_in_room()


def backdrop():
    """main2's backdrop."""
    rng = random.Random(4202)
    out = [rect(0, 0, 800, 500, "#120e16"), shell(rng), floor(rng), back_wall(rng)]
    out.append(gallery_arch())
    out.append(star_door())
    out.append(star_grille_recess())
    out.append(ledge())
    out.append(stair(rng))
    out.append(moonfall())
    out.append(apse())
    out.append(epitaph_small())
    out.append(drawer_recess())
    out.append(mosaic_small())
    out.append(plinth())
    # the altar's lamps: the honey light over the apse and the floor before it
    ax, ay = L.FINALBOX.at
    out.append(honey(ax, ay - 70, 230, 170, 1))
    out.append(honey(ax, ay + 40, 220, 60, .7))
    # the corners of the back wall in shadow
    for x in L.BACK_X:
        out.append(path(f"M{x} {L.SPRING_Y} V{L.FLOOR_Y}", "none", 'stroke="#000" stroke-width="10" opacity=".4" filter="url(#soft)"'))
    out.append(vignette(op=.75))
    return with_fills("".join(out))
