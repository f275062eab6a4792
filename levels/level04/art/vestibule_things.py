"""The vestibule's loose things and the two things worked in the room itself: the knife on its
ledge, the fresco fragment and the star on the floor; the trench before the apse (`wood2`) and
the marble altar (`finalbox`). Each clip is drawn at its close-up size about its origin, the
trench in room units."""
from drawing.framing import item, pic
from drawing.perspective import f, path, poly, rect
from drawing.primitives import cbox, shadow

import palette
import vestibule_clues as clues
import vestibule_layout as L
import vestibule_room as room
from items import of

# the vestibule's lamplight over a thing: honey, the shadows keeping the moon's blue
LAMPLIT = ('<filter id="vb-lamplit" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
           'values="1.02 .06 .02 0 .02  .04 .94 .03 0 .012  .02 .05 .82 0 .01  0 0 0 1 0"/></filter>')


def lit(body):
    """A thing's body in the lamplight, with the fills it paints with."""
    return (palette.GRADIENTS.named_in(body) + room.GRADIENTS.named_in(body) + f"<defs>{LAMPLIT}{room.LIGHTS}</defs>"
            + f'<g filter="url(#vb-lamplit)">{body}</g>')


def picture(pkg, name, box, body, note):
    """Keeps one of the vestibule's pictures, in its lamplight."""
    return pkg.svg(name, box, lit(body), note)


def moon_edge(d, width=2.4):
    """The moonlight from the stair along a thing's left edge, against the lamps' honey."""
    return path(d, "none", f'stroke="#c8dcff" stroke-width="{width}" opacity=".4" stroke-linecap="round"')


def contact(cx, cy, half_w, depth, op=1.0):
    """What a thing standing on the floor casts round its foot: a broad soft shadow thrown away
    from the altar's lamps, and a dark seam where it touches. It reaches 1.3 half widths out and
    2 depths plus a tenth of the width down: a picture's box leaves room for it."""
    return (shadow(cx - half_w * .1, cy + depth * .4, half_w * 1.25, depth * 1.4 + half_w * .1, op)
            + shadow(cx - half_w * .05, cy + depth * .2, half_w * 1.1, depth * 1.1 + half_w * .05, op)
            + f'<ellipse cx="{f(cx - 2)}" cy="{f(cy + 2)}" rx="{f(half_w * 1.02)}" ry="{f(depth + 4)}" fill="#06040a" '
            f'opacity="{.85 * op:.2f}" filter="url(#soft)"/>')


# ---------------------------------------------------------------- the loose things

CRACK_S = .22       # the star's scale in the room, where the floor's crack is drawn


def crack_y(x):
    """The crack's y under close-up x about the star's origin."""
    pts = [(px / CRACK_S, py / CRACK_S) for px, py in L.STAR_CRACK]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / (xb - xa)
    return pts[-1][1] if x > 0 else pts[0][1]


KNIFE_SILL = 33     # the sill's top under the knife's origin (close-up units)
KNIFE_TILT = -8    # the sill's slope; the knife's picture lies at 43 degrees of its own


def loose(pkg):
    """The knife on the ledge, the fragment lying on the floor, the star wedged in its crack."""
    P = pkg.pics
    picture(pkg, "vb-lying-shadow", cbox(120, 40), shadow(0, 0, 52, 12, .85), "the shadow of a thing lying on the floor or a ledge")
    # the crack's near lip over the star's lower points: floor stone whose edge runs just under the
    # room's own crack (see vestibule_room.floor), which stays seen above it
    xs = (-60, -40, -18, 0, 24, 46, 60)
    edge = [(x, crack_y(x) + 1.3 / CRACK_S) for x in xs]
    deep = [0, 22, 34, 36, 34, 22, 0]
    lip = ("M" + " L".join(f"{f(x)} {f(y)}" for x, y in edge) + " "
           + " ".join(f"L{f(x)} {f(y + d)}" for (x, y), d in reversed(list(zip(edge, deep)))) + " Z")
    line = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in edge[1:-1])
    picture(pkg, "vb-crack-lip", (-80, -40, 160, 100),
            path(lip, "#3c3848", 'filter="url(#soft)"')
            + path(line, "none", f'stroke="#b0a8bc" stroke-width="{f(1 / CRACK_S)}" opacity=".14" stroke-linecap="round"'),
            "the crack's near lip over the star's lower points")
    # the knife lies along the ledge's sill, which falls towards the viewer as the left wall does
    # (KNIFE_SILL below its origin, at KNIFE_TILT degrees): a thin shadow where it touches the stone
    picture(pkg, "vb-knife-shadow", cbox(120, 40),
            f'<g transform="rotate({KNIFE_TILT})">' + shadow(4, 3, 50, 6, .9)
            + '<ellipse cx="2" cy="1" rx="44" ry="2.2" fill="#06040a" opacity=".8" filter="url(#soft)"/></g>',
            "the knife's shadow on the ledge")
    pkg.clips["knife1"] = {"passes": False, "hit": [-60, -40, 120, 80], "children": [
        pic(f"{P}/vb-knife-shadow.svg", at=(0, KNIFE_SILL)),
        item(None, of(6), (0, KNIFE_SILL - 5), .85, rotate=KNIFE_TILT - 43)]}
    pkg.clips["cluepaper1"] = {"passes": False, "hit": [-60, -50, 120, 100], "children": [
        pic(f"{P}/vb-lying-shadow.svg", at=(4, 26)), dict(item(None, of(10), (0, 0), None, rotate=18), scale=[1, .8])]}
    pkg.clips["star2"] = {"passes": False, "hit": [-60, -60, 120, 120], "children": [
        item(None, of(13), (0, -10), .9, rotate=-14), pic(f"{P}/vb-crack-lip.svg")]}


# ---------------------------------------------------------------- the trench (wood2)

def _floor(x, y):
    """The floor point where the line from the vanishing point through (x, the trench's far lip)
    reaches stage y."""
    vx, vy = L.VP
    far = L.TRENCH[2]
    return (vx + (x - vx) * (y - vy) / (far - vy), y)


def trench_body():
    """The trench cut across the floor before the apse, in room units: its dark slot, the far
    wall's cut face, two notches on its lips where a plank would rest, and a plank's outline
    scratched across from notch to notch."""
    x0, x1, far, near = L.TRENCH
    a, b = _floor(x0, far), _floor(x1, far)
    c, d = _floor(x1, near), _floor(x0, near)
    slot = [a, b, c, d]
    wall = [a, b, (b[0], far + 9), (a[0], far + 9)]
    out = [poly([(a[0] - 4, far - 3), (b[0] + 4, far - 3), (c[0] + 6, near + 4), (d[0] - 6, near + 4)], "#2a2430", 'opacity=".6"'),
           poly(slot, "#050308"),
           poly(wall, "url(#vb-tufa-side)", 'filter="url(#stone-relief)"'), poly(wall, "#000", 'opacity=".45"'),
           path(f"M{f(a[0])} {far} H{f(b[0])}", "none", 'stroke="#c8bcd0" stroke-width="1.2" opacity=".5"'),
           path(f"M{f(d[0])} {near} H{f(c[0])}", "none", 'stroke="#0a080c" stroke-width="2"'),
           # the pick marks on the far wall
           path(" ".join(f"M{f(x)} {far + 2} l3 6" for x in range(int(a[0]) + 6, int(b[0]) - 4, 9)), "none",
                'stroke="#1a1620" stroke-width="1"')]
    for nx in L.NOTCHES:
        for y, w in ((far, 8), (near, 10)):
            p = _floor(nx, y)
            out.append(rect(p[0] - w / 2, y - 2.5, w, 5, "#0a080c"))
            out.append(rect(p[0] - w / 2, y + 1.5, w, 1.2, "#b8aac4", 'opacity=".4"'))
    # the plank's outline chalked across, between the notches: bold dashes, and a pale ghost of
    # the board over the dark slot, so that it reads at room size as a plank's place
    p0, p1 = _floor(L.NOTCHES[0], far - 4), _floor(L.NOTCHES[1], far - 4)
    q0, q1 = _floor(L.NOTCHES[0], near + 10), _floor(L.NOTCHES[1], near + 10)
    board = f"M{f(p0[0])} {f(p0[1])} L{f(p1[0])} {f(p1[1])} L{f(q1[0])} {f(q1[1])} L{f(q0[0])} {f(q0[1])} Z"
    out.append(path(board, "#e8e0f0", 'opacity=".14"'))
    grain = " ".join(f"M{f(p0[0] + (p1[0] - p0[0]) * t)} {f(p0[1])} L{f(q0[0] + (q1[0] - q0[0]) * t)} {f(q0[1])}" for t in (.35, .65))
    out.append(path(grain, "none", 'stroke="#e8e0f0" stroke-width="1" stroke-dasharray="3 4" opacity=".5"'))
    out.append(path(board, "none", 'stroke="#000" stroke-width="3.4" opacity=".35" transform="translate(.8 1)"'))
    out.append(path(board, "none", 'stroke="#f2ecf8" stroke-width="2.2" stroke-dasharray="6 3.5" stroke-linejoin="round" opacity=".95"'))
    # the altar's lamplight on the far lip
    out.append(room.honey((a[0] + b[0]) / 2, far, 120, 14, .8))
    return "".join(out)


def plank_body():
    """The sawn plank laid across the trench from notch to notch, in room units."""
    x0, x1, far, near = L.TRENCH
    l0, r0 = _floor(L.NOTCHES[0] + 2, far - 5), _floor(L.NOTCHES[1] - 2, far - 5)
    l1, r1 = _floor(L.NOTCHES[0] - 1, near + 12), _floor(L.NOTCHES[1] + 1, near + 12)
    top = [l0, r0, r1, l1]
    edge = [l1, r1, (r1[0], r1[1] + 5), (l1[0], l1[1] + 5)]
    return (poly([(l1[0] - 4, l1[1] + 2), (r1[0] + 8, r1[1] + 2), (r1[0] + 10, r1[1] + 9), (l1[0] - 2, l1[1] + 9)], "#000",
                 'opacity=".45" filter="url(#soft)"')
            + poly(top, "#9a7a58", 'filter="url(#wood-relief-v)"') + poly(edge, "#5a402a")
            + path(f"M{f((l0[0] + r0[0]) / 2 - 6)} {f(l0[1])} L{f((l1[0] + r1[0]) / 2 - 9)} {f(l1[1])} "
                   f"M{f((l0[0] + r0[0]) / 2 + 8)} {f(l0[1])} L{f((l1[0] + r1[0]) / 2 + 12)} {f(l1[1])}", "none",
                   'stroke="#4a3420" stroke-width="1" opacity=".6"')
            + room.honey((l0[0] + r0[0]) / 2, l0[1] + 10, 50, 20, .6))


def trench(pkg):
    """`wood2`: the trench on 1; the plank coming down on 2 to 9 and laid across on 10."""
    P = pkg.pics
    x0, x1, far, near = L.TRENCH
    box = (300, far - 30, 340, near - far + 50)
    picture(pkg, "vb-trench", box, trench_body(), "the trench cut across the floor before the altar, two notches on its lips")
    picture(pkg, "vb-plank", box, plank_body(), "the plank laid across the trench")
    a, b = _floor(x0, far), _floor(x1, far)
    pkg.clips["wood2"] = {
        "frames": 10, "labels": {"s1": 1, "s11": 2}, "stops": [1, 10], "svg": f"{P}/vb-trench.svg",
        "hit": [round(a[0] + 14, 1), far - 18, round(b[0] - a[0] - 14, 1), near - far + 30], "children": [
            pic(f"{P}/vb-plank.svg", frames=[2, 10], keys={2: {"at": [0, -40], "alpha": .2}, 8: {"at": [0, -3], "alpha": 1},
                                                          9: {"at": [0, 0]}})]}


# ---------------------------------------------------------------- the altar (finalbox)

ALTAR_W, ALTAR_TOP, ALTAR_BACK = 120, -172, -218   # the front's half width, the front's top, the top face's far edge
FRONT = (-108, -150, 108, -36)                       # the front panel that opens (x0, y0, x1, y1)
HOLLOWS = (-72, 0, 72)                              # the crescent hollows along the top face
HOLLOW_Y = -196
MOON_SCALE = [.5, .3]


def altar_body():
    """The marble altar: its base and cornice moulded, garlands carved on its front round the
    panel, its top seen from above with three crescent hollows, a bronze lamp at each end."""
    w, top, back = ALTAR_W, ALTAR_TOP, ALTAR_BACK
    out = [contact(0, -2, w + 8, 8)]
    # the top face and the hollows cut in it
    out.append(poly([(-w - 12, top), (w + 12, top), (w - 2, back), (-w + 2, back)], "url(#marble)", 'filter="url(#stone-relief)"'))
    out.append(poly([(-w - 12, top), (w + 12, top), (w - 2, back), (-w + 2, back)], "#fff", 'opacity=".12"'))
    for x in HOLLOWS:
        out.append(f'<g transform="translate({x} {HOLLOW_Y}) scale(1 .42)">'
                   # sunk in the marble: the lower rim lit, the upper in shadow, the floor the
                   # marble in shade, never as dark as a moon laid in it
                   f'<path d="{clues.crescent(30)}" fill="#fff" opacity=".75" transform="translate(-1 4)"/>'
                   f'<path d="{clues.crescent(30)}" fill="#0c0808" opacity=".9" transform="translate(-5 -2)"/>'
                   f'<path d="{clues.crescent(30)}" fill="#8a8286" transform="translate(-3 1)"/>'
                   f'<path d="{clues.crescent(30)}" fill="none" stroke="#1a1416" stroke-width="1.4" transform="translate(-3 1)"/></g>')
    # the cornice
    out.append(rect(-w - 12, top, 2 * w + 24, 14, "url(#marble)", 'filter="url(#stone-relief)"'))
    out.append(rect(-w - 12, top + 14, 2 * w + 24, 3, "#000", 'opacity=".35"'))
    out.append(rect(-w - 6, top + 17, 2 * w + 12, 6, "url(#marble)"))
    # the die of the altar
    out.append(rect(-w, top + 23, 2 * w, -16 - top - 23, "url(#marble)", 'filter="url(#stone-relief)"'))
    out.append(path(f"M{-w + 20} {top + 60} Q{-w + 40} {top + 110} {-w + 10} {top + 150} M{w - 20} {top + 60} "
                    f"Q{w - 40} {top + 110} {w - 10} {top + 150}", "none", 'stroke="#b8b4b6" stroke-width="1.2" opacity=".7"'))
    # garlands carved either side of the panel, with ribbons
    for s in (-1, 1):
        gx = s * (w - 22)
        out.append(path(f"M{gx - 14} {top + 36} Q{gx} {top + 70} {gx + 14} {top + 36}", "none", 'stroke="#7a7a78" stroke-width="6"'))
        out.append(path(f"M{gx - 14} {top + 34} Q{gx} {top + 68} {gx + 14} {top + 34}", "none", 'stroke="#f4f2ee" stroke-width="3" '
                        'stroke-dasharray="3 2"'))
        out.append(path(f"M{gx} {top + 56} v40", "none", 'stroke="#8a8688" stroke-width="2"'))
    # the dark hollow behind the front panel, seen once it opens
    x0, y0, x1, y1 = FRONT
    out.append(rect(x0, y0, x1 - x0, y1 - y0, "#0c080a"))
    out.append(poly([(x0, y0), (x1, y0), (x1 - 10, y0 + 12), (x0 + 10, y0 + 12)], "#2a2226"))
    out.append(poly([(x0, y1), (x1, y1), (x1 - 10, y1 - 8), (x0 + 10, y1 - 8)], "#3a3034"))
    # the base
    out.append(rect(-w - 10, -16, 2 * w + 20, 16, "url(#marble)", 'filter="url(#stone-relief)"'))
    out.append(rect(-w - 10, -16, 2 * w + 20, 2, "#000", 'opacity=".3"'))
    out.append(moon_edge(f"M{-w + 1} {top + 24} V-18"))
    out.append(path(f"M{w - 1} {top + 24} V-18", "none", 'stroke="#000" stroke-width="6" opacity=".2"'))
    # the lamps at its ends, their flames and the honey glow on the marble
    for s in (-1, 1):
        lx = s * (w - 6)
        out.append(f'<g transform="translate({lx} {top - 6}) scale({-s} 1)">{lamp()}</g>')
        out.append(room.honey(lx - s * 4, top - 40, 46, 40, 1))
    return "".join(out)


def lamp():
    """A bronze oil lamp about its foot, its nozzle to the left, flame lit."""
    return ('<ellipse cx="0" cy="0" rx="16" ry="4" fill="#000" opacity=".4"/>'
            + path("M-14 -4 Q-16 -14 0 -16 Q14 -16 16 -8 Q16 -2 10 0 L-8 0 Q-12 0 -14 -4 Z", "url(#bronze)", 'filter="url(#metal-relief)"')
            + path("M-14 -10 L-26 -12 Q-30 -10 -26 -7 L-14 -6 Z", "url(#bronze)")
            + path("M16 -10 Q26 -14 22 -4", "none", 'stroke="url(#bronze)" stroke-width="3"')
            + '<ellipse cx="0" cy="-15" rx="6" ry="1.6" fill="#1a140a"/>'
            + path("M-27 -12 Q-32 -24 -26 -36 Q-20 -24 -24 -12 Z", "url(#lamp-flame)")
            + path("M-26 -13 Q-28 -20 -26 -26 Q-23 -20 -25 -13 Z", "#fffbe8")
            + path("M-12 -12 Q0 -16 12 -11", "none", 'stroke="#c8e0d0" stroke-width="1" opacity=".4"'))


def front_panel():
    """The altar's front panel: a sunk field framed in a moulding, a crescent in relief at its
    middle, bronze rings at its top corners."""
    x0, y0, x1, y1 = FRONT
    return (rect(x0, y0, x1 - x0, y1 - y0, "url(#marble)", 'filter="url(#stone-relief)"')
            + rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, "none", 'stroke="#8a8688" stroke-width="3"')
            + rect(x0 + 10, y0 + 10, x1 - x0 - 16, y1 - y0 - 16, "none", 'stroke="#fff" stroke-width="1.2" opacity=".7"')
            + '<g transform="translate(0 -93)">'
            + f'<path d="{clues.crescent(26)}" fill="url(#gilt)" stroke="#7a5a1a" stroke-width="1.4" transform="translate(-4 0)"/></g>'
            + "".join(f'<circle cx="{x}" cy="{y0 + 14}" r="4" fill="none" stroke="url(#bronze)" stroke-width="2.4"/>'
                      for x in (x0 + 14, x1 - 14))
            + rect(x0, y1 - 2, x1 - x0, 2, "#000", 'opacity=".4"'))


def front_back():
    """The front panel's back, fallen open below its hinge at the panel's foot."""
    x0, y0, x1, y1 = FRONT
    h = y1 - y0
    return (rect(x0, 0, x1 - x0, h, "#c8c2c0", 'filter="url(#stone-relief)"') + rect(x0, 0, x1 - x0, h, "#000", 'opacity=".35"')
            + rect(x0, 0, x1 - x0, 4, "#000", 'opacity=".5"'))


def altar(pkg):
    """`finalbox`: the three crescent hollows on 1 (sockets `i1`-`i3`); the front panel falls
    open on 2 to 15; the spear (`oc1`) and the bowl (`oc2`) inside on 16."""
    P = pkg.pics
    w, back = ALTAR_W, ALTAR_BACK
    picture(pkg, "vb-altar", (-w - 50, back - 44, 2 * w + 100, -back + 80), altar_body(),
            "the marble altar, three crescent hollows in its top, its lamps lit")
    picture(pkg, "vb-altar-front", (FRONT[0], FRONT[1], FRONT[2] - FRONT[0], FRONT[3] - FRONT[1]), front_panel(),
            "the altar's front panel, a gilt crescent in relief")
    h = FRONT[3] - FRONT[1]
    picture(pkg, "vb-altar-front-back", (FRONT[0], 0, FRONT[2] - FRONT[0], h), front_back(), "the back of the altar's front panel")
    moon = {"input": False, "passes": False, "children": [dict(item(None, of(27)), scale=MOON_SCALE)]}
    pkg.clips["vbMoonSeat"] = moon
    hinge = (0, FRONT[3])
    ch = [item("oc1", of(36), (-54, -93), .88, [16, 16], rotate=-30),
          item("oc2", of(37), (54, -90), .88, [16, 16]),
          pic(f"{P}/vb-altar-front.svg", frames=[1, 8], pivot=hinge, keys={2: {"scale": [1, 1]}, 8: {"scale": [1, .04]}}),
          pic(f"{P}/vb-altar-front-back.svg", at=hinge, frames=[9, 16], pivot=(0, 0),
              keys={9: {"scale": [1, .04]}, 15: {"scale": [1, .3]}})]
    ch += [{"name": f"i{k}", "is": "vbMoonSeat", "at": [x, HOLLOW_Y]} for k, x in enumerate(HOLLOWS, 1)]
    pkg.clips["finalbox"] = {"frames": 16, "labels": {"s1": 1, "s11": 2}, "stops": [1, 16], "svg": f"{P}/vb-altar.svg",
                             "hit": [-w - 12, back, 2 * w + 24, -back], "children": ch}


def draw(pkg):
    loose(pkg)
    trench(pkg)
    altar(pkg)
