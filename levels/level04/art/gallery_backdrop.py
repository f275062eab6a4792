"""The gallery of niches by lamplight, main1's backdrop: the near bay's cross wall of grey-violet
tufa cut in rows of loculi, the banquet fresco on its right part, and in its middle the marble arch
through which the gallery runs on, its walls cut in loculi row over row, lamps on them, the light
well's shaft halfway down with its moonlight falling to the floor, the bronze door at its far end;
over the arch the frieze of signs with an oil lamp on either end; the arch to the vestibule in the
bay's left wall, the chain's hook beside it; the low passage to the cistern in its right wall, the
lead pipe running out of it to its mouth; the steps down to the crypt at the front.

The things are clips drawn over it, where gallery_layout puts them.
"""
import math
import random

from drawing.perspective import Room, about, cobweb, f, glow, path, poly, rect, side_arch, vignette

import gallery_frescoes as fr
import gallery_layout as L
import gallery_things as th

ROOM = Room(L.VP, L.BACK_X[0], L.BACK_X[1], L.FLOOR_Y)

DEFS = (
    '<linearGradient id="ga-floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a4252"/>'
    '<stop offset="1" stop-color="#6a6070"/></linearGradient>'
    '<linearGradient id="ga-vault" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2432"/>'
    '<stop offset="1" stop-color="#4e4658"/></linearGradient>'
    '<linearGradient id="ga-recess" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#140f18"/>'
    '<stop offset="1" stop-color="#2a2230"/></linearGradient>'
    '<radialGradient id="ga-honey" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#ffd27a" stop-opacity=".55"/>'
    '<stop offset=".45" stop-color="#f0a848" stop-opacity=".18"/><stop offset="1" stop-color="#e09030" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="ga-moon" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#e4eeff" stop-opacity=".5"/>'
    '<stop offset=".5" stop-color="#9ab4e8" stop-opacity=".16"/><stop offset="1" stop-color="#7090d0" stop-opacity="0"/></radialGradient>'
    '<linearGradient id="ga-beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#dce8ff" stop-opacity=".34"/>'
    '<stop offset=".7" stop-color="#b4c8f0" stop-opacity=".12"/><stop offset="1" stop-color="#b4c8f0" stop-opacity=".04"/></linearGradient>'
    '<linearGradient id="ga-lead" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a8acb8"/>'
    '<stop offset=".5" stop-color="#6c707c"/><stop offset="1" stop-color="#33353e"/></linearGradient>')


def backdrop():
    body = (vault() + walls() + painted_bands() + floor() + back_wall_things() + cool_edges() + crack_of_the_star() + arch_to_vestibule() + passage_to_cistern()
            + lead_pipe() + steps_down() + chain_hook() + light_well() + lamps() + vignette(night=True, op=.85))
    return fr.fills(body) + f"<defs>{DEFS}</defs>" + body


# ---------------------------------------------------------------- the surfaces

def section(k):
    """The gallery's cross-section (walls and vault) at depth k, k = 1 at the back wall."""
    x0, x1 = L.BACK_X
    cx, rx, ry = (x0 + x1) / 2, (x1 - x0) / 2, L.SPRING_Y - L.CROWN_Y
    line = [(x0, L.FLOOR_Y), (x0, L.SPRING_Y)]
    for i in range(1, 28):
        t = math.pi * i / 28
        line.append((cx - rx * math.cos(t), L.SPRING_Y - ry * math.sin(t)))
    line += [(x1, L.SPRING_Y), (x1, L.FLOOR_Y)]
    return [about(L.VP, p, k) for p in line]


def back_outline():
    return section(1)


def vault():
    """The vault and the side walls as one dim surface, with the cut courses of the barrel running
    towards the viewer."""
    out = [rect(-20, -20, 840, 540, "url(#ga-vault)")]
    # the side walls, lit a little more than the vault
    left = [(L.BACK_X[0], L.SPRING_Y), (L.BACK_X[0], L.FLOOR_Y), about(L.VP, (L.BACK_X[0], L.FLOOR_Y), 2.2),
            about(L.VP, (L.BACK_X[0], L.SPRING_Y), 2.2)]
    right = [(L.BACK_X[1], L.SPRING_Y), (L.BACK_X[1], L.FLOOR_Y), about(L.VP, (L.BACK_X[1], L.FLOOR_Y), 2.2),
             about(L.VP, (L.BACK_X[1], L.SPRING_Y), 2.2)]
    out.append('<g filter="url(#stone-relief)">' + poly(left, "url(#tufa)") + poly(right, "url(#tufa)")
               + poly(section(1)[1:-1] + list(reversed(section(2.2)[1:-1])), "url(#tufa-deep)") + "</g>")
    out.append(poly(left, "#000", 'opacity=".18"') + poly(right, "#000", 'opacity=".26"'))
    # the transverse joints where the diggers' stretches meet, fainter towards the crown
    for k in (1.1, 1.24, 1.42, 1.66):
        pts = section(k)
        d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
        out.append(path(d, "none", 'stroke="#1a141e" stroke-width="2.2" opacity=".45"'))
        d2 = "M" + " L".join(f"{f(x + 1.5)} {f(y + 1.5)}" for x, y in pts)
        out.append(path(d2, "none", 'stroke="#c8bcd4" stroke-width="1" opacity=".12"'))
    out.append(chisel_marks(random.Random(5), [(-10, 80, 104, 330), (620, 80, 720, 360)], 40, .1))
    return "".join(out)


def walls():
    """The back wall, cut smooth: tufa under the room's relief, stained and chisel marked."""
    rng = random.Random(11)
    outline = back_outline()
    out = [f'<g filter="url(#stone-relief)">{poly(outline, "url(#tufa)")}</g>']
    # slow stains of damp and soot, and the chisel's marks in bands, as the diggers cut them
    for _ in range(18):
        x, y = rng.uniform(120, 600), rng.uniform(40, 340)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(16, 50))}" ry="{f(rng.uniform(10, 30))}" '
                   f'fill="{rng.choice(("#1c1622", "#2a2030", "#d8cce4"))}" opacity="{rng.uniform(.05, .12):.2f}" filter="url(#soft)"/>')
    out.append(chisel_marks(rng, [(116, 30, 604, 348)], 110, .12))
    # the wall's foot: a low bench cut from the rock along it
    x0, x1 = L.BACK_X
    out.append(rect(x0, L.FLOOR_Y - 22, x1 - x0, 22, "url(#tufa-deep)", 'opacity=".55"'))
    out.append(path(f"M{x0} {L.FLOOR_Y - 22} H{x1}", "none", 'stroke="#d0c4dc" stroke-width="1.4" opacity=".25"'))
    return "".join(out)


def chisel_marks(rng, boxes, n, op):
    """Short slanting strokes in little bands: the pick's bite in the soft rock."""
    dark, light = [], []
    for _ in range(n):
        x0, y0, x1, y1 = rng.choice(boxes)
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        a = math.radians(rng.choice((-62, -58, 118, 122)) + rng.uniform(-6, 6))
        for i in range(rng.randint(2, 4)):
            l = rng.uniform(5, 10)
            px, py = x + i * 4.2, y + i * .8
            dark.append(f"M{f(px)} {f(py)} l{f(l * math.cos(a))} {f(l * math.sin(a))}")
            light.append(f"M{f(px + 1.2)} {f(py + .6)} l{f(l * math.cos(a))} {f(l * math.sin(a))}")
    return (path(" ".join(dark), "none", f'stroke="#1a1420" stroke-width="1.3" stroke-linecap="round" opacity="{op}"')
            + path(" ".join(light), "none", f'stroke="#e0d4ec" stroke-width=".8" stroke-linecap="round" opacity="{op * .6:.2f}"'))


def floor():
    """The floor of beaten tufa, worn smooth down the middle, darker towards the back wall."""
    rng = random.Random(17)
    x0, x1 = L.BACK_X
    far = L.FLOOR_Y
    pts = [(x0, far), (x1, far), about(L.VP, (x1, far), 2.3), about(L.VP, (x0, far), 2.3)]
    out = [f'<g filter="url(#stone-relief)">{poly(pts, "url(#ga-floor)")}</g>']
    # the worn path down the gallery's middle, a little lighter
    out.append(poly([(330, far), (396, far), (520, 500), (200, 500)], "#d8cce0", 'opacity=".06"'))
    # cracks and loose grit
    for _ in range(7):
        x, y = rng.uniform(40, 680), rng.uniform(far + 14, 490)
        d = f"M{f(x)} {f(y)}"
        for _ in range(4):
            x, y = x + rng.uniform(-18, 18), y + rng.uniform(2, 9)
            d += f" L{f(x)} {f(y)}"
        out.append(path(d, "none", 'stroke="#1a1420" stroke-width="1.4" opacity=".5"'))
    grit = "".join(f'<ellipse cx="{f(rng.uniform(20, 700))}" cy="{f(y)}" rx="{f(1 + (y - far) / 60)}" ry="{f(.6 + (y - far) / 110)}"/>'
                   for y in (rng.uniform(far + 6, 496) for _ in range(70)))
    out.append(f'<g fill="#2a2230" opacity=".6">{grit}</g>')
    out.append('<defs><linearGradient id="ga-floorshade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".5"/>'
               '<stop offset=".4" stop-color="#000" stop-opacity=".05"/><stop offset="1" stop-color="#000" stop-opacity=".35"/>'
               '</linearGradient></defs>')
    out.append(rect(-20, far, 840, 520 - far, "url(#ga-floorshade)"))
    out.append(path(f"M-20 {far} H840", "none", 'stroke="#000" stroke-width="6" opacity=".45" filter="url(#soft)"'))
    return "".join(out)


def painted_bands():
    """The painters' bands on the back wall: a cinnabar line following the vault's curve with a thin
    green garland under it, and the red dipinti of the diggers on the loculi's lips; cobwebs in the
    vault's corners."""
    arch = back_outline()[1:-1]
    inner = [about((360, 230), p, .965) for p in arch]
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in inner)
    d2 = "M" + " L".join(f"{f(x)} {f(y + 7)}" for x, y in [about((360, 230), p, .95) for p in arch])
    out = [path(d, "none", 'stroke="#a8301e" stroke-width="4" opacity=".55"'),
           path(d2, "none", 'stroke="#4f8050" stroke-width="1.6" stroke-dasharray="5 3" opacity=".5"')]
    rng = random.Random(23)
    for name, (x, y, w) in L.LOCULI.items():
        if name in ("sealed", "beam"):
            continue
        x0 = x - w / 2 + rng.uniform(4, 14)
        yb = y + L.LOCULUS_H / 2 + 5
        marks = " ".join(f"M{f(x0 + 6 * i)} {f(yb)} v{f(rng.uniform(2.5, 4))}" for i in range(rng.randint(3, 6)))
        out.append(path(marks, "none", 'stroke="#a8301e" stroke-width="1.2" opacity=".6"'))
    out.append(cobweb(L.BACK_X[0] + 2, L.SPRING_Y - 40, 34, "tl", .22))
    out.append(cobweb(L.BACK_X[1] - 2, L.SPRING_Y - 40, 30, "tr", .2))
    return "".join(out)


def cool_edges():
    """The light well's blue-white on the edges that face the gallery beyond: the frieze's upper
    edge, the mouth's jambs, the threshold's lip."""
    x0, x1, spring, _ = L.MOUTH
    fx0, fy0, fx1, _ = L.FRIEZE
    d = (f"M{f(fx0 + 2)} {f(fy0 + .8)} H{f(fx1 - 2)} M{f(x0 + .8)} {f(spring)} V{f(L.FLOOR_Y - 2)} "
         f"M{f(x1 - .8)} {f(spring)} V{f(L.FLOOR_Y - 2)} M{f(x0 - 14)} {f(L.FLOOR_Y + 5.5)} H{f(x1 + 14)}")
    return path(d, "none", 'stroke="#cfe0ff" stroke-width="1.3" opacity=".45"')


def crack_of_the_star():
    """The crack in the right wall that the star is lodged in, running up and down from it."""
    x, y = L.THINGS["star1"].at
    d = f"M{x - 6} {y - 40} L{x - 2} {y - 22} L{x - 5} {y - 8} M{x + 3} {y + 8} L{x + 1} {y + 26} L{x + 7} {y + 44} L{x + 4} {y + 60}"
    return (path(d, "none", 'stroke="#0c080e" stroke-width="2.2" opacity=".8"') +
            path(d, "none", 'stroke="#e0d4ec" stroke-width=".8" opacity=".25" transform="translate(1.2 .6)"'))


# ---------------------------------------------------------------- the back wall's cuttings

def recess(x0, y0, x1, y1, depth=.86, fill="url(#ga-recess)"):
    """A rectangular cutting into the wall: its mouth x0..x1, y0..y1, its far face shrunk towards
    the vanishing point, and the cut faces between lit or shaded as the lamps reach them."""
    a = about(L.VP, (x0, y0), depth)
    b = about(L.VP, (x1, y1), depth)
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill)]
    # the faces: floor or ceiling, and the side towards the middle
    if y1 > L.VP[1]:
        out.append(poly([(x0, y1), (x1, y1), (b[0], b[1]), (a[0], b[1])], "#5a5064", 'opacity=".9"'))
    if y0 < L.VP[1]:
        out.append(poly([(x0, y0), (x1, y0), (b[0], a[1]), (a[0], a[1])], "#0c0810", 'opacity=".8"'))
    if x0 > L.VP[0]:
        out.append(poly([(x0, y0), (a[0], a[1]), (a[0], b[1]), (x0, y1)], "#3c3446", 'opacity=".85"'))
    if x1 < L.VP[0]:
        out.append(poly([(x1, y0), (b[0], a[1]), (b[0], b[1]), (x1, y1)], "#3c3446", 'opacity=".85"'))
    # the cut edge: dark below and right, catching the light above and left
    out.append(path(f"M{f(x0)} {f(y1)} V{f(y0)} H{f(x1)}", "none", 'stroke="#d4c8e0" stroke-width="1.3" opacity=".35"'))
    out.append(path(f"M{f(x0)} {f(y1 + 1)} H{f(x1 + 1)} V{f(y0)}", "none", 'stroke="#120c16" stroke-width="1.6" opacity=".7"'))
    return "".join(out)


def loculus(x, y, w, h=L.LOCULUS_H):
    return recess(x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def sealed_slab(x, y, w, h=L.LOCULUS_H):
    """A loculus shut with its marble slab, an epitaph's lines and a cinnabar palm painted on it."""
    x0, y0 = x - w / 2 + 2, y - h / 2 + 2
    lines = "".join(path(f"M{f(x0 + 12)} {f(y0 + 7 + 5 * i)} h{f(w - 34 - 6 * (i % 2))}", "none",
                         'stroke="#6a6470" stroke-width="1.6" opacity=".7"') for i in range(4))
    palm = path(f"M{f(x + w / 2 - 12)} {f(y + h / 2 - 5)} q-2 -10 2 -20 M{f(x + w / 2 - 12)} {f(y - 2)} l-5 -3 "
                f"M{f(x + w / 2 - 11)} {f(y - 6)} l5 -3", "none", 'stroke="#a8301e" stroke-width="1.6" stroke-linecap="round"')
    return (recess(x - w / 2, y - h / 2, x + w / 2, y + h / 2) +
            rect(x0, y0, w - 4, h - 4, "url(#marble)", 'rx="1.5" filter="url(#bevel)"') + lines + palm +
            rect(x0, y0, w - 4, h - 4, "#2a2230", 'opacity=".28"'))


# the loculi of the bay's side walls, between the arch or the passage and the cross wall: the
# stage x they run between, and the rows' heights as measured at the cross wall
SIDE_LOCULI = [(True, (90, 108), ((222, 242), (262, 282), (302, 322))),
               (False, (612, 634), ((150, 170), (190, 210), (230, 250), (270, 290)))]


def side_loculi():
    """Loculi cut row over row in the bay's side walls, running towards the viewer."""
    out = []
    for left, (xa, xb), rows in SIDE_LOCULI:
        xbk = L.BACK_X[0] if left else L.BACK_X[1]
        for ya, yb in rows:
            q = [(xa, ROOM.side(xbk, xa, ya)), (xb, ROOM.side(xbk, xb, ya)), (xb, ROOM.side(xbk, xb, yb)), (xa, ROOM.side(xbk, xa, yb))]
            out.append(poly(q, "#0c0810", 'opacity=".9"'))
            out.append(path(f"M{f(q[3][0])} {f(q[3][1])} L{f(q[2][0])} {f(q[2][1])}", "none", 'stroke="#d4c8e0" stroke-width="1" opacity=".3"'))
    return "".join(out)


def back_wall_things():
    out = [side_loculi()]
    for name, (x, y, w) in L.LOCULI.items():
        out.append(sealed_slab(x, y, w) if name == "sealed" else loculus(x, y, w))
    out.append(gallery_beyond())
    out.append(frieze())
    out.append(banquet_panel())
    out.append(niche_for_doll())
    out.append(panel_settings())
    return "".join(out)


def mouth_line(k=1.0, n=24):
    """The outline of the gallery's section beyond the mouth, k of the way in size towards its far end."""
    x0, x1, spring, r = L.MOUTH
    pts = [(x0, L.FLOOR_Y), (x0, spring)]
    pts += [(360 - r * math.cos(math.pi * i / n), spring - r * math.sin(math.pi * i / n)) for i in range(1, n)]
    pts += [(x1, spring), (x1, L.FLOOR_Y)]
    return [L.deep(p, k) for p in pts]


def d_of(pts, close=True):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + (" Z" if close else "")


# how far in each stretch of the gallery's loculi begins and ends (k), and the rows' heights in
# the mouth's plane: equal steps in depth, which the perspective crowds towards the far end
STRETCHES = [(1 / (1 + .2 * i + .03), 1 / (1 + .2 * i + .17)) for i in range(7)]
ROWS = [(212, 236), (250, 274), (288, 312), (324, 344)]


def gallery_beyond():
    """The gallery running on through the mouth: its floor, walls and vault going away, the walls
    cut in loculi row over row, the transverse joints, the lamps on its walls, the light well's
    shaft halfway and its moonlight, the far end's marble frame where the bronze door stands; then
    the mouth's marble arch in the cross wall."""
    near, far = mouth_line(1), mouth_line(L.KFAR)
    out = [f'<defs><clipPath id="ga-mouth"><path d="{d_of(near)}"/></clipPath></defs><g clip-path="url(#ga-mouth)">',
           beyond_inside(), "</g>", mouth_frame()]
    return "".join(out)


def beyond_inside():
    """What the mouth shows, in room units (the door's close-up draws it again, sharp)."""
    x0, x1, spring, r = L.MOUTH
    near, far = mouth_line(1), mouth_line(L.KFAR)
    rng = random.Random(29)
    out = [rect(x0 - 20, spring - r - 20, x1 - x0 + 40, L.FLOOR_Y - spring + r + 40, "#120e16")]
    # the vault, strip by strip, darker towards the crown; the walls; the floor
    arc = list(zip(near[1:-1], far[1:-1]))
    for (a, b), (c, d) in zip(arc, arc[1:]):
        out.append(poly([a, c, d, b], "url(#tufa-deep)", 'stroke="url(#tufa-deep)" stroke-width=".6"'))
    out.append(poly([near[0], near[1], far[1], far[0]], "url(#tufa)", 'filter="url(#stone-relief)"'))
    out.append(poly([near[-1], near[-2], far[-2], far[-1]], "url(#tufa)", 'filter="url(#stone-relief)"'))
    out.append(poly([near[-1], near[-2], far[-2], far[-1]], "#000", 'opacity=".3"'))
    out.append('<defs><linearGradient id="ga-deepfloor" gradientUnits="userSpaceOnUse" x1="0" y1="{0}" x2="0" y2="{1}">'
               '<stop offset="0" stop-color="#221c2a"/><stop offset="1" stop-color="#4a4252"/></linearGradient></defs>'
               .format(f(far[0][1]), f(L.FLOOR_Y)))
    out.append(poly([near[0], near[-1], far[-1], far[0]], "url(#ga-deepfloor)"))
    # the loculi: dark slots along both walls, a few shut with their slabs
    for side, xw in ((0, x0), (1, x1)):
        for i, (ka, kb) in enumerate(STRETCHES):
            for j, (ya, yb) in enumerate(ROWS):
                q = [L.deep((xw, ya), ka), L.deep((xw, yb), ka), L.deep((xw, yb), kb), L.deep((xw, ya), kb)]
                sealed = rng.random() < .22
                out.append(poly(q, "#9a96a0" if sealed else "#0c0810", f'opacity="{.55 if sealed else .92}"'))
                out.append(path(d_of([q[1], q[2]], False), "none", 'stroke="#d4c8e0" stroke-width=".9" opacity=".3"'))
    # the transverse joints where the diggers' stretches meet
    for ka, _ in STRETCHES[1:]:
        out.append(path(d_of(mouth_line(ka), False), "none", 'stroke="#0c080e" stroke-width="1.4" opacity=".55"'))
    # the dark gathering down the gallery's length, stretch by stretch
    for ka, kb in zip((1, .8, .66, .55), (.8, .66, .55, L.KFAR)):
        a, b = mouth_line(ka), mouth_line(kb)
        ring = d_of(a) + " " + d_of(list(reversed(b)))
        out.append(path(ring, "#0a0810", f'fill-rule="evenodd" opacity="{.08 + .4 * (1 - kb):.2f}"'))
    # the far end: its face of tufa, the door's marble frame, a step
    out.append(poly(far, "url(#tufa-deep)"))
    dx0, dy0 = L.DOOR_AT[0] - L.DOOR_W / 2, L.DOOR_AT[1] - L.DOOR_H / 2
    dx1, dy1 = dx0 + L.DOOR_W, dy0 + L.DOOR_H
    out.append(rect(dx0 - 3, dy0 - 5, L.DOOR_W + 6, L.DOOR_H + 5, "url(#marble)"))
    out.append(rect(dx0 - 3, dy0 - 5, L.DOOR_W + 6, L.DOOR_H + 5, "#2a2230", 'opacity=".35"'))
    out.append(path(f"M{f(dx0 - 4)} {f(dy1 + .5)} H{f(dx1 + 4)}", "none", 'stroke="#cfc8d8" stroke-width="1.4" opacity=".5"'))
    # the lamps on the walls, each a small flame in a niche and its warm pool
    for side, y, k in L.LAMPS:
        x, yy = L.deep(((x0, x1)[side], y), k)
        x += 3 if side == 0 else -3
        out.append(glow(x, yy - 6, 60 * k, 50 * k, "url(#ga-honey)", .9))
        out.append(f'<path d="M{f(x)} {f(yy)} c{f(-3 * k)} {f(-4 * k)} {f(-1 * k)} {f(-9 * k)} 0 {f(-12 * k)} c{f(1 * k)} {f(3 * k)} '
                   f'{f(3 * k)} {f(8 * k)} 0 {f(12 * k)} Z" fill="#ffd890"/>')
        out.append(rect(x - 5 * k, yy, 10 * k, 3 * k, "url(#bronze)"))
    # the light well's shaft halfway down, its moonlight falling to the floor
    cx, cy, rx, ry = L.WELL
    px, py, prx, pry = L.POOL
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{rx + 3}" ry="{ry + 2}" fill="#0a080e"/>'
               f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{rx}" ry="{ry}" fill="#b8cbf0"/>'
               f'<ellipse cx="{f(cx + 2)}" cy="{f(cy - 1)}" rx="{rx - 7}" ry="{ry - 2.5}" fill="#eef4ff"/>')
    out.append(poly([(cx - rx + 3, cy + 1), (cx + rx - 3, cy + 1), (px + prx, py), (px - prx, py)], "url(#ga-beam)"))
    out.append(glow(px, py, prx * 1.4, pry * 2.2, "url(#ga-moon)") + glow(cx, cy + 6, 50, 22, "url(#ga-moon)", .8))
    # the far end darker, the near stretch lit by the bay's lamps
    out.append(glow(360, 250, 60, 50, "url(#ga-moon)", .35))
    return "".join(out)


def mouth_frame():
    """The mouth's marble arch in the cross wall: jambs, a ring round the arch, a threshold."""
    x0, x1, spring, r = L.MOUTH
    w = 6
    ring = (f"M{x0 - w} {L.FLOOR_Y} V{spring} A{r + w} {r + w} 0 0 1 {x1 + w} {spring} V{L.FLOOR_Y} H{x1} V{spring} "
            f"A{r} {r} 0 0 0 {x0} {spring} V{L.FLOOR_Y} Z")
    return (path(ring, "#000", 'opacity=".4" transform="translate(2 2)" filter="url(#soft)"')
            + path(ring, "url(#marble)", 'filter="url(#stone-relief)"')
            + path(ring, "#2a2230", 'opacity=".25"')
            + path(f"M{x0} {L.FLOOR_Y} V{spring} A{r} {r} 0 0 1 {x1} {spring} V{L.FLOOR_Y}", "none",
                   'stroke="#000" stroke-width="1.6" opacity=".55"')
            + poly([(x0 - w - 4, L.FLOOR_Y - 1), (x1 + w + 4, L.FLOOR_Y - 1), (x1 + w + 10, L.FLOOR_Y + 6), (x0 - w - 10, L.FLOOR_Y + 6)],
                   "url(#marble)")
            + poly([(x0 - w - 10, L.FLOOR_Y + 6), (x1 + w + 10, L.FLOOR_Y + 6), (x1 + w + 10, L.FLOOR_Y + 9), (x0 - w - 10, L.FLOOR_Y + 9)],
                   "#3a3440"))


def frieze():
    """The frieze of signs over the lintel, too small to read from across the gallery: a marble band,
    its ten signs in gilt on cinnabar squares, softened so that the player steps up to it."""
    x0, y0, x1, y1 = L.FRIEZE
    out = [rect(x0, y0, x1 - x0, y1 - y0, "url(#marble)", 'filter="url(#stone-relief)"'),
           rect(x0, y0 + y1 - y0 - 3, x1 - x0, 3, "#000", 'opacity=".3"')]
    step = (x1 - x0 - 12) / 10
    cells = "".join(rect(x0 + 6 + step * i + 1.5, y0 + 6, step - 3, y1 - y0 - 12, "#8a2a1c") for i in range(10))
    out.append(cells)
    out.append(f'<g filter="url(#ga-blur)">{fr.frieze_signs(x0 + 6 + step / 2, (y0 + y1) / 2, step, step * .56)}</g>')
    return '<defs><filter id="ga-blur" x="-.1" y="-.5" width="1.2" height="2"><feGaussianBlur stdDeviation=".75"/></filter></defs>' + "".join(out)


def banquet_panel():
    """The banquet fresco as the gallery shows it: the same picture as its close-up's, small and
    softened by distance."""
    x0, y0, x1, y1 = L.BANQUET
    s = (x1 - x0) / fr.BANQUET_W
    return (rect(x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, "#000", 'opacity=".35" filter="url(#soft)"') +
            f'<g filter="url(#ga-blur2)"><g transform="translate({f(x0)} {f(y0)}) scale({s:.4f})">{fr.banquet(False)}</g></g>'
            '<defs><filter id="ga-blur2" x="-.05" y="-.05" width="1.1" height="1.1"><feGaussianBlur stdDeviation="1.4"/></filter></defs>')


def niche_for_doll():
    """The doll's niche: a small round-headed cutting, its floor worn by offerings."""
    x, y = L.THINGS["doll1"].at
    w, h = 48, 70
    x0, y0 = x - w / 2, y - h / 2 - 4
    arch = f"M{f(x0)} {f(y0 + h)} V{f(y0 + w / 2)} A{w / 2} {w / 2} 0 0 1 {f(x0 + w)} {f(y0 + w / 2)} V{f(y0 + h)} Z"
    return (path(arch, "url(#ga-recess)") +
            path(arch, "none", 'stroke="#d4c8e0" stroke-width="1.2" opacity=".3"') +
            poly([(x0, y0 + h), (x0 + w, y0 + h), (x0 + w - 6, y0 + h - 6), (x0 + 6, y0 + h - 6)], "#5a5064"))


def panel_settings():
    """The beds the marble panels are set in: the nine-dial panel's and the wall panel's dark
    cut edges, so that each sits in the wall rather than on it."""
    out = []
    for name in ("puzzle2", "wall1"):
        t = L.THINGS[name]
        w, h = t.size[0] * t.scale, t.size[1] * t.scale
        x, y = t.at
        out.append(rect(x - w / 2 - 3, y - h / 2 - 3, w + 6, h + 6, "#120c16", 'opacity=".55" rx="2"'))
    return "".join(out)


# ---------------------------------------------------------------- the ways out

def arch_to_vestibule():
    """The arch in the left wall to the vestibule: the lamps of the altar warm beyond it, the
    moonlight of the stair cool on its far reveal."""
    outline = side_arch(ROOM, True, 8, 88, L.FLOOR_Y, 196, 56)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in outline) + " Z"
    far = [(x + 14, y + (L.VP[1] - y) * .06) for x, y in outline]
    dfar = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in far) + " Z"
    inner = ('<defs><clipPath id="ga-arch"><path d="' + d + '"/></clipPath>'
             '<linearGradient id="ga-vest" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#3a2a22"/>'
             '<stop offset="1" stop-color="#1a1418"/></linearGradient></defs>')
    beyond = (rect(-20, 60, 130, 400, "url(#ga-vest)") +
              glow(30, 300, 70, 110, "url(#ga-honey)") +
              # the vestibule's far wall and floor, glimpsed
              poly([(-20, 380), (110, 360), (110, 440), (-20, 460)], "#3e3440") +
              path("M-10 392 L96 372", "none", 'stroke="#d8b070" stroke-width="1.2" opacity=".35"') +
              glow(60, 170, 30, 60, "url(#ga-moon)"))
    reveal = path(dfar + " " + d, "url(#tufa)", 'fill-rule="evenodd" filter="url(#stone-relief)"')
    return (inner + f'<g clip-path="url(#ga-arch)">{beyond}{reveal}'
            + path(dfar, "none", 'stroke="#000" stroke-width="3" opacity=".45"') + '</g>'
            + path(d, "none", 'stroke="#e6dcec" stroke-width="2" opacity=".3"')
            + path(d, "none", 'stroke="#120c16" stroke-width="4" opacity=".35" transform="translate(-2 1)"'))


def passage_to_cistern():
    """The low passage in the right wall to the cistern: dark, the light well's blue on wet rock
    beyond, a gleam of water on its floor."""
    outline = side_arch(ROOM, False, 640, 716, L.FLOOR_Y, 262, 34)
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in outline) + " Z"
    far = [(x - 16, y + (L.VP[1] - y) * .07) for x, y in outline]
    dfar = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in far) + " Z"
    return ('<defs><clipPath id="ga-pass"><path d="' + d + '"/></clipPath>'
            '<linearGradient id="ga-cist" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#141a26"/>'
            '<stop offset="1" stop-color="#2a3a52"/></linearGradient></defs>'
            f'<g clip-path="url(#ga-pass)">{rect(600, 200, 140, 260, "url(#ga-cist)")}'
            # the cistern's moonlight at the passage's far end, bright enough to read as a way on
            + glow(694, 300, 46, 110, "url(#ga-moon)") + glow(700, 320, 28, 70, "url(#ga-moon)")
            + rect(676, 250, 40, 130, "#9cb8e8", 'opacity=".28" rx="6"')
            # the passage floor running in from the bay, wet and catching the blue
            + poly([(630, 424), (722, 436), (722, 378), (684, 372)], "#2a3448")
            + path("M646 416 L704 380", "none", 'stroke="#bcd0f4" stroke-width="1.4" opacity=".35"')
            # the pool's water beyond, ripples of moonlight on it
            + poly([(684, 372), (722, 378), (722, 362), (690, 360)], "#5a7cb8", 'opacity=".8"')
            + "".join(path(f"M{x0} {y0} q6 -2 12 0", "none", 'stroke="#e4eeff" stroke-width="1.3" opacity=".7"')
                      for x0, y0 in ((690, 366), (704, 370), (696, 374), (710, 364)))
            + path("M650 404 Q680 398 712 410", "none", 'stroke="#bcd0f4" stroke-width="1.6" opacity=".5"')
            + path(d + " " + dfar, "url(#tufa)", 'fill-rule="evenodd" filter="url(#stone-relief)"')
            + path(d + " " + dfar, "#000", 'fill-rule="evenodd" opacity=".35"') + '</g>'
            + path(d, "none", 'stroke="#dcd4f0" stroke-width="1.8" opacity=".28"'))


def lead_pipe():
    """The lead pipe: out of the passage's jamb, along the right wall's foot to its mouth."""
    t = L.THINGS["pipe1"]
    x, y = t.at[0] + th.MOUTH[0] * t.scale, t.at[1] + th.MOUTH[1] * t.scale
    a = (644, y + 49 * math.tan(math.radians(th.RUN_TURN)))
    pts = f"M{f(a[0])} {f(a[1])} L{f(x)} {f(y)}"
    return (path(pts, "none", 'stroke="#000" stroke-width="13" opacity=".4" transform="translate(2 5)"') +
            path(pts, "none", 'stroke="url(#ga-lead)" stroke-width="11" stroke-linecap="round"') +
            path(pts, "none", 'stroke="#dde0ea" stroke-width="1.6" opacity=".35" transform="translate(0 -3)"') +
            "".join(f'<ellipse cx="{f(px)}" cy="{f(py - 6)}" rx="2.5" ry="6.5" fill="#4a4c56"/>'
                    for px, py in ((630, a[1] - 3),)))


def steps_down():
    """The stairwell to the crypt in the floor at the front right: its far wall dropping into the
    warm glow of the crypt's lamps, the steps rising towards the viewer, its right wall's face."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = (452, 404), (626, 404), (650, 492), (432, 492)
    out = [poly([(ax - 4, ay + 2), (bx + 4, by + 2), (cx + 6, cy + 4), (dx - 6, dy + 4)], "#000", 'opacity=".5" filter="url(#soft)"'),
           poly([(ax, ay), (bx, by), (cx, cy), (dx, dy)], "#0c080e"),
           # the far wall, lit from below
           poly([(ax, ay), (bx, by), (bx - 6, ay + 26), (ax + 6, ay + 26)], "url(#tufa-deep)"),
           glow((ax + bx) / 2, ay + 26, 110, 26, "url(#ga-honey)")]
    # the steps, deepest first: each a tread and the riser under it, larger and lighter near the viewer
    n = 5
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        y0, y1 = ay + 26 + (dy - ay - 26) * t0 ** .8, ay + 26 + (dy - ay - 26) * t1 ** .8
        xl0, xl1 = ax + 6 + (dx - ax - 6) * t0, ax + 6 + (dx - ax - 6) * t1
        xr0, xr1 = bx - 24 + (cx - bx) * t0, bx - 24 + (cx - bx) * t1
        rise = (y1 - y0) * .45
        out.append(poly([(xl0, y0), (xr0, y0), (xr1, y0 + rise), (xl1, y0 + rise)], "url(#tufa)", f'opacity="{.35 + .13 * i:.2f}"'))
        out.append(poly([(xl1, y0 + rise), (xr1, y0 + rise), (xr1, y1), (xl1, y1)], "#1a1420", f'opacity="{.8 - .08 * i:.2f}"'))
        out.append(path(f"M{f(xl0)} {f(y0)} H{f(xr0)}", "none", 'stroke="#f0c888" stroke-width="1" opacity=".3"'))
    # the right wall's face, going down
    out.append(poly([(bx, by), (cx, cy), (cx - 22, cy), (bx - 24, by + 26)], "url(#tufa)", 'filter="url(#stone-relief)"'))
    out.append(poly([(bx, by), (cx, cy), (cx - 22, cy), (bx - 24, by + 26)], "#000", 'opacity=".35"'))
    out.append(glow((ax + bx) / 2, ay + 30, 130, 50, "url(#ga-honey)", .7))
    out.append(path(f"M{ax} {ay} H{bx} L{cx} {cy}", "none", 'stroke="#d0c4dc" stroke-width="2" opacity=".35"'))
    out.append(path(f"M{ax} {ay} L{dx} {dy}", "none", 'stroke="#000" stroke-width="3" opacity=".5"'))
    return "".join(out)


def chain_hook():
    """The iron hook in the left wall that the chain hangs from."""
    x, y = L.CHAIN[0]
    return (path(f"M{x - 8} {y - 6} h7 v8 q0 6 -5 6", "none", 'stroke="#000" stroke-width="4" opacity=".4" transform="translate(2 2)"') +
            rect(x - 10, y - 10, 7, 8, "url(#iron)") +
            path(f"M{x - 4} {y - 6} H{x + 2} V{y + 2} q0 5 -4 5", "none", 'stroke="url(#iron)" stroke-width="3.2" stroke-linecap="round"'))


def light_well():
    """The light well's moonlight, beyond the mouth, spilling out through it onto the bay's floor."""
    return (glow(360, L.FLOOR_Y + 26, 110, 30, "url(#ga-moon)", .7)
            + poly([(300, L.FLOOR_Y + 8), (420, L.FLOOR_Y + 8), (470, 440), (250, 440)], "url(#ga-beam)", 'opacity=".35"'))


def lamps():
    """The two bronze oil lamps in their niches beside the door, and the honey light they throw;
    the glow of the vestibule's lamps through the arch and of the crypt's up the steps."""
    out = []
    # the bay's own two lamps, on brackets over the frieze
    for x, y in ((306, 74), (420, 74)):
        out.append(glow(x, y + 60, 190, 180, "url(#ga-honey)", .85))
        out.append(oil_lamp(x - 6, y + 9, .36))
        out.append(rect(x - 10, y + 10, 14, 3, "url(#iron)"))
        out.append(glow(x + 6, y - 2, 24, 24, "url(#ga-honey)"))
    # the vestibule's lamplight spilling through the arch onto the floor, the cistern's blue
    # through the passage, and the dark that gathers in the near corners
    out.append(glow(40, 320, 110, 160, "url(#ga-honey)", .55))
    out.append(glow(70, 440, 130, 40, "url(#ga-honey)", .5))
    out.append(glow(680, 420, 70, 30, "url(#ga-moon)", .6))
    out.append('<defs><radialGradient id="ga-corner"><stop offset="0" stop-color="#06040a" stop-opacity=".55"/>'
               '<stop offset="1" stop-color="#06040a" stop-opacity="0"/></radialGradient></defs>')
    out += [glow(x, y, 220, 160, "url(#ga-corner)") for x, y in ((-30, -20), (750, -20), (200, 520))]
    return "".join(out)


def oil_lamp(x, y, s):
    """A bronze oil lamp seen from the side: a round body, a long nozzle and its flame, a ring handle."""
    return (f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
            '<ellipse cx="0" cy="4" rx="22" ry="5" fill="#000" opacity=".4"/>'
            '<path d="M-18 0 C-18 -12 14 -12 18 -4 L32 -6 C36 -6 36 2 32 2 L14 2 C8 6 -18 6 -18 0 Z" fill="url(#bronze)"/>'
            '<path d="M-18 0 C-18 -12 14 -12 18 -4" fill="none" stroke="#c8e0d0" stroke-width="1.6" opacity=".45"/>'
            '<path d="M-18 -4 C-30 -6 -30 -18 -20 -16" fill="none" stroke="url(#bronze)" stroke-width="3.4"/>'
            '<path d="M33 -6 C40 -16 38 -30 33 -40 C28 -30 26 -16 33 -6 Z" fill="url(#lamp-flame)"/>'
            '<path d="M33 -8 C36 -14 35 -20 33 -25 C31 -20 30 -14 33 -8 Z" fill="#fff8e0"/></g>')
