"""The cistern's backdrop (main3): a short barrel vault cut in grey-violet tufa, a still pool
filling its floor, the mosaic of sky, air and sea on the end wall above the water, the lead pipe
climbing the end wall's left to where its valve leaves through the rock, the low passage back to
the gallery in the left wall, one lamp in a niche on the right wall, and the light well in the
crown whose moonlight falls into the pool and lies there as a pale disc. The valve and the star
are clips standing where cistern_layout puts them."""
from drawing.perspective import Room, f, glow, path, poly, rect, side_arch, vault_outline

import cistern_layout as L
import cistern_mosaic
import crypt_tufa as T

R = Room(L.VP, L.BACK_X[0], L.BACK_X[1], L.FLOOR_Y)
NEAR = 2.9          # the depth of the chamber's open end, past the stage's edges


def section():
    return vault_outline(L.BACK_X[0], L.BACK_X[1], L.FLOOR_Y, L.SPRING_Y, L.CROWN_Y, n=18)


def walls_and_vault(rng):
    """The side walls and the vault as one rock face in strips, darker up into the crown and
    towards the viewer; chisel marks over it; a cut rib where the end wall begins."""
    out = []
    faces = T.vault_faces(L.VP, section(), 1, NEAR)
    out.append('<g filter="url(#stone-relief)">' + "".join(poly(p, "url(#lw-tufa-side)") for p, _ in faces) + "</g>")
    out.append("".join(poly(p, "#0c0a12", f'opacity="{.05 + .35 * sh:.2f}"') for p, sh in faces))
    # the vault darkens as it rises away from the lamp; its nearest part is lost in the dark
    out.append('<defs><radialGradient id="cs-vaultdark" cx=".5" cy=".62" r=".62">'
               '<stop offset=".5" stop-color="#07060b" stop-opacity="0"/><stop offset="1" stop-color="#07060b" stop-opacity=".6"/>'
               '</radialGradient></defs>' + rect(-20, -20, 840, 540, "url(#cs-vaultdark)"))
    for p, _ in faces:
        out.append(T.chisel_in(rng, p, 10, angle=rng.choice((-55, -65, 60)), op=.2))
    return "".join(out)


def end_wall(rng):
    """The end wall facing the viewer: arch-headed, cut flat, its lower part dark with the damp of
    the water once higher."""
    line = section()
    out = [T.tufa(line, "url(#lw-tufa)")]
    out.append(T.chisel_in(rng, line, 60, angle=-62, op=.18))
    # the old water line, a band of darker stain a little above the floor
    x0, x1 = L.BACK_X
    out.append(rect(x0, L.FLOOR_Y - 34, x1 - x0, 34, "#1a2024", 'opacity=".38"'))
    out.append(path(f"M{x0} {L.FLOOR_Y - 34} H{x1}", "none", 'stroke="#c8d8e8" stroke-width="1" opacity=".18"'))
    out.append(T.drips(rng, [(x0, L.FLOOR_Y - 34), (x1, L.FLOOR_Y - 34)], 22, (4, 16)))
    # the rim of the cut where the end wall meets the vault
    out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in line), "none",
                    'stroke="#0c0a10" stroke-width="5" opacity=".55" filter="url(#soft)"'))
    return "".join(out)


def floor():
    """The rock floor round the pool: worn smooth, wet near the water."""
    fl = [(R.x0, R.yf), (R.x1, R.yf), (820, R.side(R.x1, 820, R.yf)), (820, 520), (-20, 520), (-20, R.side(R.x0, -20, R.yf))]
    return (T.tufa(fl, "url(#lw-tufa-floor)")
            + '<defs><linearGradient id="cs-floordepth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".55"/>'
            '<stop offset=".4" stop-color="#000" stop-opacity=".1"/><stop offset="1" stop-color="#000" stop-opacity=".5"/></linearGradient></defs>'
            + poly(fl, "url(#cs-floordepth)"))


# The worn marble slabs of the floor before the pool: rows (v0, v1) in stage y, each a run of
# slabs (u0, u1) in floor terms, a gap where a slab is lost; the drain's slab (u0, u1, v0, v1).
SLAB_ROWS = (((448, 476), ((150, 214), (216, 262), (320, 372), (374, 424), (426, 468), (470, 528), (530, 600))),
             ((478, 520), ((160, 230), (232, 290), (340, 392), (394, 452), (454, 500), (502, 560))),
             # the strips of floor either side of the pool
             ((356, 398), ((60, 150), (152, 244), (516, 600), (602, 700))),
             ((400, 446), ((40, 140), (142, 244), (516, 596), (598, 700))))
DRAIN = (264, 318, 448, 476)


def slabs():
    """The marble slabs laid before the pool, worn hollow and cracked, one lost; the drain in the
    middle row, a bronze grate over its round mouth; the wet on them catching the moon and the lamp."""
    rng = T.seeded(313)
    out = []
    for (v0, v1), run in SLAB_ROWS:
        for u0, u1 in run:
            q = [R.floor_pt(u0, v0), R.floor_pt(u1, v0), R.floor_pt(u1, v1), R.floor_pt(u0, v1)]
            out.append(poly(q, "url(#lw-marble)", 'opacity=".42"'))
            out.append(poly(q, "#1a1620", 'opacity=".45"'))
            out.append(poly(q, "none", 'stroke="#0c0a10" stroke-width="2.4" opacity=".7" stroke-linejoin="round"'))
            # the far edge worn round and catching the light
            out.append(path(f"M{f(q[0][0] + 3)} {f(q[0][1] + 1.5)} L{f(q[1][0] - 3)} {f(q[1][1] + 1.5)}", "none",
                            'stroke="#e8e4ee" stroke-width="1.2" opacity=".35"'))
            if rng.random() < .5:
                x, y = R.floor_pt(rng.uniform(u0 + 10, u1 - 10), rng.uniform(v0 + 4, v1 - 10))
                out.append(path(f"M{f(x)} {f(y)} l{f(rng.uniform(8, 20))} {f(rng.uniform(3, 9))} l{f(rng.uniform(-6, 10))} {f(rng.uniform(4, 10))}",
                                "none", 'stroke="#0c0a10" stroke-width="1.3" opacity=".6"'))
    u0, u1, v0, v1 = DRAIN
    q = [R.floor_pt(u0, v0), R.floor_pt(u1, v0), R.floor_pt(u1, v1), R.floor_pt(u0, v1)]
    out.append(poly(q, "url(#lw-marble)", 'opacity=".5"') + poly(q, "#1a1620", 'opacity=".4"')
               + poly(q, "none", 'stroke="#0c0a10" stroke-width="2.4" opacity=".7"'))
    cx, cy = R.floor_pt((u0 + u1) / 2, (v0 + v1) / 2)
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="30" ry="8" fill="#060408"/>'
               f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="30" ry="8" fill="none" stroke="url(#lw-bronze)" stroke-width="3"/>'
               + path(" ".join(f"M{f(cx + d)} {f(cy - 7.6 * (1 - (d / 30) ** 2) ** .5)} V{f(cy + 7.6 * (1 - (d / 30) ** 2) ** .5)}"
                               for d in range(-24, 25, 8)), "none", 'stroke="url(#lw-bronze)" stroke-width="2.6"')
               + path(f"M{f(cx - 28)} {f(cy - 3)} Q{f(cx)} {f(cy - 9)} {f(cx + 28)} {f(cy - 3)}", "none",
                      f'stroke="{T.MOON}" stroke-width="1" opacity=".35"'))
    # the wet: the water lapped over the curb, a sheen of moon and lamp on the slabs
    out.append('<g filter="url(#soft)">'
               + "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{c}" opacity="{o}"/>'
                         for x, y, rx, ry, c, o in ((330, 462, 90, 7, T.MOON, .32), (450, 470, 60, 5, T.MOON, .26), (70, 420, 50, 8, T.MOON, .18),
                                                    (250, 494, 70, 6, T.MOON, .14), (560, 490, 70, 6, T.HONEY, .16),
                                                    (620, 462, 40, 4, T.HONEY, .2)))
               + "</g>")
    out.append(path("M286 456 Q330 452 372 458 M420 468 Q452 465 486 470", "none", f'stroke="{T.MOON}" stroke-width="1.4" opacity=".45"'))
    return "".join(out)


def pool_points(inset=0.0, drop=0.0):
    u0, u1, v0, v1 = L.POOL
    return [R.floor_pt(u0 + inset, v0 + inset * .4 + drop), R.floor_pt(u1 - inset, v0 + inset * .4 + drop),
            R.floor_pt(u1 - inset, v1 - inset * .6 + drop), R.floor_pt(u0 + inset, v1 - inset * .6 + drop)]


def pool():
    """The basin: a marble curb round it, its inner faces going down into black water; the light
    well's disc and the lamp's streak lying on the still surface."""
    rim = pool_points()
    water = pool_points(10, 6)
    u0, u1, v0, v1 = L.POOL
    near = [R.floor_pt(u0, v1), R.floor_pt(u1, v1), R.floor_pt(u1, v1 + 14), R.floor_pt(u0, v1 + 14)]
    wx, wy = L.WELL[0], R.vp[1] + (R.yf - R.vp[1]) * L.WELL_K
    out = [poly(rim, "url(#lw-marble)", 'filter="url(#stone-relief)"'),
           poly(rim, "#201c24", 'opacity=".35"'),
           poly(near, "url(#lw-marble)", 'filter="url(#stone-relief)"'), poly(near, "#000", 'opacity=".35"'),
           # the curb's inner faces and the water below them
           poly(pool_points(6, 0), "#2a2830"), poly(water, "url(#lw-water)"),
           '<defs><clipPath id="cs-water">' + poly(water, "#000") + "</clipPath></defs>",
           '<g clip-path="url(#cs-water)">',
           # the end wall and the mosaic mirrored, dim, in the far half of the water
           rect(200, R.floor_pt(u0, v0)[1] + 6, 400, 30, "#3a3448", 'opacity=".55"'),
           rect(L.MOSAIC[0] - 10, R.floor_pt(u0, v0)[1] + 8, L.MOSAIC[2] + 10, 18, "#b8b4c0", 'opacity=".16" filter="url(#soft)"'),
           # the moon's disc from the well and its broken ring of ripples
           f'<ellipse cx="{f(wx)}" cy="{f(wy)}" rx="62" ry="15" fill="#9ab8e8" opacity=".35" filter="url(#soft)"/>',
           f'<ellipse cx="{f(wx)}" cy="{f(wy)}" rx="30" ry="7" fill="{T.MOON}" opacity=".75"/>',
           f'<ellipse cx="{f(wx)}" cy="{f(wy)}" rx="44" ry="10" fill="none" stroke="{T.MOON}" stroke-width="1" opacity=".35" '
           'stroke-dasharray="14 8"/>',
           # the lamp's light laid on the water as a broken streak
           '<g filter="url(#soft)">' + "".join(f'<ellipse cx="{f(610 - k * 10)}" cy="{f(346 + k * 10)}" rx="{f(22 - k * 2)}" ry="2.2" '
                                               f'fill="{T.HONEY}" opacity="{.3 - k * .04:.2f}"/>' for k in range(6)) + "</g>",
           "</g>",
           # the curb's near edge catching the lamp
           path(f"M{f(near[0][0])} {f(near[0][1])} L{f(near[1][0])} {f(near[1][1])}", "none",
                f'stroke="{T.HONEY}" stroke-width="1.5" opacity=".35"')]
    return "".join(out)


def mosaic():
    """The mosaic, small and far, as the room sees it across the pool: its three bands show, its
    figures are too small to tell; the close-up shows it large."""
    x, y, w, h = L.MOSAIC
    k = w / 456
    e = 16 * k   # the marble plate's margin, as the close-up's mosaic draws it
    return (rect(x - e, y - e, w + 2 * e, h + 2 * e, "url(#lw-marble)", 'filter="url(#stone-relief)"')
            + rect(x - e, y + h + e * .6, w + 2 * e, e * .5, "#000", 'opacity=".35"')
            + f'<g transform="translate({f(x)} {f(y)}) scale({k:.4f})">{cistern_mosaic.mosaic(detail=False)}</g>'
            + rect(x, y, w, h, "#2a2438", 'opacity=".38"'))


def pipe():
    """The lead pipe: out of the pool's far rim, along the floor to the end wall and up it to the
    valve's boss, where it leaves through the rock towards the gallery."""
    vx, vy = L.VALVE
    u0, _, v0, _ = L.POOL
    sx, sy = R.floor_pt(u0 + 26, v0 + 4)
    d = f"M{f(sx)} {f(sy)} C{f(sx - 10)} {f(sy - 8)} {f(vx)} {f(L.FLOOR_Y + 4)} {f(vx)} {f(L.FLOOR_Y - 10)} V{f(vy + 22)}"
    return (path(d, "none", 'stroke="#0a080c" stroke-width="13" opacity=".5" filter="url(#soft)" transform="translate(4 3)"')
            + path(d, "none", 'stroke="url(#lw-lead)" stroke-width="10" stroke-linecap="round"')
            + path(d, "none", 'stroke="#d8dce6" stroke-width="2" opacity=".35" transform="translate(-3 0)"')
            # the lead's seam and the clamps that hold it to the wall
            + "".join(rect(vx - 8, y, 16, 4, "url(#lw-iron)") for y in (L.FLOOR_Y - 40, L.FLOOR_Y - 12)))


def passage():
    """The low arched passage in the left wall, back to the gallery: dark, with the gallery's lamp
    light warm far down it."""
    xa, xb = L.PASSAGE
    hole = side_arch(R, True, xa, xb, R.yf, 232, 48)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in hole) + " Z"
    rim = side_arch(R, True, xa - 8, xb + 8, R.yf, 232, 56)
    dr = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in rim) + " Z"
    cx = (xa + xb) / 2
    return (path(dr, "#1a1620", 'opacity=".8"') + path(d, "#0b0910")
            + f'<clipPath id="cs-passage"><path d="{d}"/></clipPath><g clip-path="url(#cs-passage)">'
            + glow(cx + 14, R.side(R.x0, cx, 280), 40, 46, op=.9)
            + poly([(cx - 6, R.side(R.x0, cx, 300)), (cx + 26, R.side(R.x0, cx + 26, 300)), (xb + 20, 520), (xa, 520)], "#241c1c", 'opacity=".8"')
            + "</g>"
            + path(d, "none", 'stroke="#000" stroke-width="4" opacity=".6"'))


def lamp():
    x, y = L.LAMP
    return T.lamp_niche(x, y, 40, 52, 1.0, side=6)


def well():
    cx, cy, rx, ry = L.WELL
    floor_y = R.vp[1] + (R.yf - R.vp[1]) * L.WELL_K
    return T.moon_beam((cx, cy + 6, rx * .8, ry), (cx, floor_y, 78, 18), .7) + T.well_mouth(cx, cy, rx, ry, 7)


def bucket():
    """A bronze bucket left by the pool for drawing water: its swelling body, its rim green with
    verdigris, its bail handle lying back over it."""
    x, y = L.BUCKET
    return (T.shadow_soft(x + 10, y + 2, 40, 8)
            + path(f"M{x - 26} {y - 46} C{x - 32} {y - 20} {x - 22} {y} {x - 14} {y} H{x + 14} C{x + 22} {y} {x + 32} {y - 20} {x + 26} {y - 46} Z",
                   "url(#lw-bronze)", 'filter="url(#metal-relief)"')
            + path(f"M{x - 26} {y - 46} C{x - 32} {y - 20} {x - 22} {y} {x - 14} {y} H{x + 14} C{x + 22} {y} {x + 32} {y - 20} {x + 26} {y - 46} Z",
                   "#000", 'opacity=".25"')
            + f'<ellipse cx="{x}" cy="{y - 46}" rx="26" ry="6" fill="#0a0c10"/>'
            + f'<ellipse cx="{x}" cy="{y - 46}" rx="26" ry="6" fill="none" stroke="url(#lw-verdigris)" stroke-width="3"/>'
            + path(f"M{x - 26} {y - 44} Q{x - 10} {y - 84} {x + 26} {y - 44}", "none", 'stroke="#1c2014" stroke-width="3"')
            + path(f"M{x - 28} {y - 22} Q{x} {y - 16} {x + 28} {y - 22}", "none", 'stroke="#1c2014" stroke-width="2" opacity=".6"')
            + T.cool_edge(f"M{x - 25} {y - 40} C{x - 28} {y - 20} {x - 20} {y - 4} {x - 14} {y - 2}", 2, .45))


def side_shade():
    """The walls fall darker towards the viewer, where the lamp does not reach."""
    return ('<defs><linearGradient id="cs-sideL" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000" stop-opacity=".55"/></linearGradient></defs>'
            + poly([(R.x0, -20), (-20, -20), (-20, 520), (R.x0, R.yf)], "url(#cs-sideL)"))


def backdrop():
    rng = T.seeded(304)
    body = (rect(-20, -20, 840, 540, "#0c0a10") + walls_and_vault(rng) + end_wall(rng) + floor() + slabs() + side_shade()
            + mosaic() + pipe() + pool() + passage() + lamp() + well() + bucket()
            + glow(L.LAMP[0], L.LAMP[1] + 60, 260, 200, op=.5)
            + T.vignette_night(.9))
    return T.with_fills(body)
