"""The courtyard's works: the covered well (puz17), the winch (puz31) and the great gate's doors
(puz32), each drawn at its close-up size about its origin in the courtyard's light."""
import math

from drawing.framing import item, pic
from drawing.perspective import f, path, poly, rect

import courtyard_ending as ending_view
from courtyard_things import picture, shown, warm_edge
from items import of

# ---------------------------------------------------------------- the well

HX = -20   # the line the hook goes down on, under the pulley


def well(pkg):
    """40 frames: f1 the cypress lid bound with indigo cords, a long sword's outline by the knot;
    f2-8 the sword cuts the cords; f9-26 the lid slides off; "a2" f27 the open well, a crest
    glinting far down on a ledge, a hook's outline above it (a stop); f28-39 the hook goes down on
    its cord and comes up; f40 the chrysanthemum crest on the rim."""
    rx, ry, top, foot = 130, 44, -40, 90
    curb = picture(pkg, "cy-well", (-170, -170, 340, 300),
                   f'<ellipse cx="8" cy="{foot + 8}" rx="{rx + 24}" ry="26" fill="#000" opacity=".55" filter="url(#soft)"/>'
                   # the posts and the beam of the well's pulley frame, behind the curb
                   + rect(-118, -160, 14, 150, "url(#lacquer-black)") + rect(104, -160, 14, 150, "url(#lacquer-black)")
                   + rect(-130, -166, 260, 14, "url(#lacquer-black)") + rect(-130, -166, 260, 3, "#c0b0e0", 'opacity=".4"')
                   + f'<circle cx="{HX}" cy="-146" r="10" fill="url(#iron-dark)"/>'
                   # the curb: a ring of pale cypress staves bound with black iron hoops
                   + path(f"M{-rx} {top} V{foot} A{rx} {ry} 0 0 0 {rx} {foot} V{top} Z", "url(#cypress)",
                          'filter="url(#wood-relief-v)"')
                   + path(" ".join(f"M{f(rx * math.sin(a))} {f(top + ry * math.cos(a))} V{f(foot + ry * math.cos(a))}"
                                   for a in [k * math.pi / 9 - math.pi / 2 for k in range(1, 9)]), "none",
                          'stroke="#7a5a34" stroke-width="1.4" opacity=".8"')
                   + "".join(path(f"M{-rx} {y} A{rx} {ry} 0 0 0 {rx} {y}", "none", 'stroke="#1d1a22" stroke-width="7"')
                             for y in (top + 24, foot - 18))
                   + path(f"M{-rx} {top} V{foot} A{rx} {ry} 0 0 0 {rx} {foot} V{top} Z", "#2a2250", 'opacity=".55"')
                   + path(f"M{rx - 4} {top + 6} V{foot + 6}", "none", 'stroke="#1a1428" stroke-width="16" opacity=".35"')
                   + warm_edge(f"M{-rx + 2} {top + 4} V{foot - 2}", 3)
                   + f'<ellipse cx="0" cy="{top}" rx="{rx}" ry="{ry}" fill="#3a2a1c"/>'
                   + f'<ellipse cx="0" cy="{top + 2}" rx="{rx - 10}" ry="{ry - 8}" fill="#06040a"/>'
                   + f'<ellipse cx="0" cy="{top + 2}" rx="{rx}" ry="{ry}" fill="none" stroke="url(#cypress)" stroke-width="8"/>',
                   "the well: a curb of cypress staves under its pulley frame")
    depth = picture(pkg, "cy-well-depth", (-rx, top - ry, 2 * rx, 2 * ry),
                    '<defs><radialGradient id="cy-shaft" cx=".5" cy=".62" r=".55"><stop offset="0" stop-color="#000"/>'
                    '<stop offset=".55" stop-color="#0a0814"/><stop offset="1" stop-color="#2a2230"/></radialGradient></defs>'
                    + f'<ellipse cx="0" cy="{top + 2}" rx="{rx - 12}" ry="{ry - 9}" fill="url(#cy-shaft)"/>'
                    # the shaft's staves running down into the dark, a ledge, and the water far below
                    + path(" ".join(f"M{f((rx - 14) * math.cos(a))} {f(top + 2 + (ry - 10) * math.sin(a))} "
                                    f"L{f(20 * math.cos(a))} {f(top + 12 + 7 * math.sin(a))}"
                                    for a in [k * math.pi / 8 for k in range(9, 16)]), "none",
                           'stroke="#3a3040" stroke-width="1.6" opacity=".6"')
                    + f'<ellipse cx="0" cy="{top + 12}" rx="18" ry="6" fill="#2a2a52"/>'
                    + f'<ellipse cx="-4" cy="{top + 11}" rx="8" ry="2" fill="#c8a0c0" opacity=".5"/>'
                    + path(f"M{HX - 22} {top + 8} h24", "none", 'stroke="#5a4a3a" stroke-width="3"'),
                    "the open well: the shaft going down into the dark, water glinting far below, a ledge")
    lid = picture(pkg, "cy-well-lid", (-rx - 6, top - ry - 14, 2 * rx + 12, 2 * ry + 24),
                  f'<ellipse cx="0" cy="{top + 4}" rx="{rx + 4}" ry="{ry + 4}" fill="url(#cypress)" filter="url(#wood-relief)"/>'
                  + path(" ".join(f"M{x} {f(top - ry * math.sqrt(max(0, 1 - (x / (rx + 4)) ** 2)) + 6)} "
                                  f"V{f(top + ry * math.sqrt(max(0, 1 - (x / (rx + 4)) ** 2)))}" for x in range(-100, 101, 28)),
                         "none", 'stroke="#8a6a44" stroke-width="1.6"')
                  + rect(-rx, top - 4, 2 * rx, 10, "#8a6a44", 'opacity=".7"')
                  + f'<ellipse cx="0" cy="{top + 4}" rx="{rx + 4}" ry="{ry + 4}" fill="#2a2250" opacity=".3"/>'
                  + f'<ellipse cx="0" cy="{top + 4}" rx="{rx + 4}" ry="{ry + 4}" fill="none" stroke="#e8c0b8" '
                  'stroke-width="1.4" opacity=".5"/>',
                  "the well's lid of cypress boards")
    cords = picture(pkg, "cy-well-cords", (-rx - 10, top - ry - 10, 2 * rx + 20, 2 * ry + 100),
                    "".join(path(d, "none", f'stroke="{c}" stroke-width="{w}" stroke-linecap="round"')
                            for d in (f"M{-rx - 2} {top + 30} Q-60 {top - 24} 0 {top} Q60 {top + 26} {rx + 2} {top - 4}",
                                      f"M{-rx + 10} {top - 20} Q-40 {top + 40} 0 {top} Q40 {top - 30} {rx - 10} {top + 34}")
                            for c, w in (("#121a40", 8), ("url(#indigo)", 6), ("#8a9ad8", 1.4)))
                    + f'<circle cx="0" cy="{top}" r="11" fill="url(#indigo)" stroke="#121a40" stroke-width="2"/>'
                    + path(f"M-4 {top + 8} L-14 {top + 34} M4 {top + 8} L12 {top + 36}", "none",
                           'stroke="url(#indigo)" stroke-width="5" stroke-linecap="round"'),
                    "the indigo cords bound round the well's lid and knotted")
    cut = picture(pkg, "cy-well-cords-cut", (-rx - 10, top - ry - 10, 2 * rx + 20, 2 * ry + 100),
                  path(f"M{-rx - 2} {top + 30} Q{-rx + 4} {top + 54} {-rx + 14} {top + 70} M{rx + 2} {top - 4} "
                       f"Q{rx + 6} {top + 30} {rx - 6} {top + 60}", "none", 'stroke="url(#indigo)" stroke-width="6"'),
                  "the cut cords hanging down the well's curb")
    sword_at = (40, top - 6)
    rope = picture(pkg, "cy-well-rope", (-3, 0, 6, 150), rect(-2, 0, 4, 150, "#2c3878"), "the cord the hook hangs on")
    ledge, pulley = top + 6, -146
    low = (ledge - 16 - pulley) / 150   # the cord's length when the hook reaches the ledge
    ch = [pic(depth, frames=[10, 40]),
          shown(17, (HX - 10, ledge), .2, [10, 33]),
          shown(14, (HX - 10, ledge - 30), .3, [27, 27], alpha=.35),
          pic(lid, frames=[1, 26], keys={9: {"at": [0, 0], "alpha": 1}, 26: {"at": [190, 70], "alpha": 0}}),
          pic(cords, frames=[1, 8]),
          pic(cut, frames=[9, 40]),
          shown(13, sword_at, .9, [1, 1], rotate=-20, alpha=.25),
          shown(13, sword_at, .9, [2, 8], {2: {"at": [sword_at[0] + 60, sword_at[1] - 60], "rotate": -20},
                                                    5: {"at": list(sword_at), "rotate": -20},
                                                    8: {"at": [sword_at[0] - 40, sword_at[1] + 10], "rotate": -40}}),
          # the hook goes down on its cord from the pulley to the ledge and comes up with the crest
          pic(rope, pivot=(0, 0), at=(HX, pulley), frames=[28, 39],
              keys={28: {"scale": [1, .12]}, 33: {"scale": [1, low]}, 39: {"scale": [1, .12]}}),
          shown(16, (HX, pulley + 18 + 4), .32, [28, 39], {28: {"at": [HX, pulley + 22]}, 33: {"at": [HX, ledge - 12]},
                                                             39: {"at": [HX, pulley + 22]}}),
          shown(17, (HX - 10, ledge), .2, [34, 39],
                {34: {"at": [HX - 10, ledge], "scale": 1}, 39: {"at": [HX - 4, pulley + 40], "scale": 2}}),
          item("obj17", of(17), (-30, top - 2), .62, [40, 40])]
    pkg.clips["puz17"] = {"frames": 40, "stops": [1, 27, 40], "labels": {"a2": 27}, "svg": curb, "hit": [-150, -170, 300, 290],
                          "children": ch}


# ---------------------------------------------------------------- the winch

def winch(pkg):
    """40 frames: f1 the winch's bare iron hub, a wheel's outline round it; f2-19 the wheel is set
    on; "a2" f20 the wheel on its hub (a stop); f21-39 it turns twice, the rope winding onto the
    drum; f40 wound."""
    hub = (-24, -34)
    back = (56, -70)   # the drum's far end, up and to the right
    r = 44
    frame = picture(pkg, "cy-winch", (-150, -150, 300, 300),
                    '<ellipse cx="16" cy="124" rx="140" ry="18" fill="#000" opacity=".55" filter="url(#soft)"/>'
                    # the far trestle, darker, then the drum running from it to the near one
                    + trestle(back[0], back[1] + 10, 150, "#0e0c14")
                    + poly([(hub[0], hub[1] - r), (back[0], back[1] - r), (back[0], back[1] + r), (hub[0], hub[1] + r)],
                           "url(#cypress)", 'filter="url(#wood-relief)"')
                    + poly([(hub[0], hub[1] + r * .2), (back[0], back[1] + r * .2), (back[0], back[1] + r), (hub[0], hub[1] + r)],
                           "#1a1428", 'opacity=".45"')
                    + path(" ".join(f"M{f(hub[0] + (back[0] - hub[0]) * t)} {f(hub[1] - r + (back[1] - hub[1]) * t)} "
                                    f"l0 {2 * r}" for t in (.2, .4, .6, .8)), "none", 'stroke="#3c3650" stroke-width="3"')
                    + trestle(hub[0], hub[1] + 10, 150, "url(#lacquer-black)")
                    + f'<circle cx="{hub[0]}" cy="{hub[1]}" r="{r}" fill="url(#cypress)" stroke="#1d1a22" stroke-width="6"/>'
                    + f'<circle cx="{hub[0]}" cy="{hub[1]}" r="{r - 12}" fill="none" stroke="#8a6a44" stroke-width="2"/>'
                    + f'<circle cx="{hub[0]}" cy="{hub[1]}" r="15" fill="url(#iron-dark)" stroke="#0a0a10" stroke-width="3"/>'
                    + f'<rect x="{hub[0] - 5}" y="{hub[1] - 5}" width="10" height="10" fill="#0a0a10"/>'
                    + warm_edge(f"M{hub[0] - r + 2} {hub[1] - 14} A{r} {r} 0 0 0 {hub[0] - 10} {hub[1] + r - 2}", 3),
                    "the winch: a cypress drum between two black trestles, its bare iron hub on the near end")
    coil = picture(pkg, "cy-winch-coil", (-50, -60, 100, 120),
                   path(" ".join(f"M{f(-34 + k * 9)} {f(-40 + 2 - k * 4.5 + 10)} l0 {f(76)}" for k in range(8)), "none",
                          'stroke="#4a4466" stroke-width="7" stroke-linecap="round"')
                   + path(" ".join(f"M{f(-34 + k * 9)} {f(-28 - k * 4.5)} l0 {f(76)}" for k in range(8)), "none",
                          'stroke="#8a84a8" stroke-width="1.4" opacity=".6"'),
                   "the rope wound on the winch's drum")
    outline = picture(pkg, "cy-winch-ghost", (-80, -80, 160, 160),
                      '<circle r="70" fill="none" stroke="#e0b040" stroke-width="3" stroke-dasharray="9 7" opacity=".75"/>'
                      + "".join(f'<path d="M0 0 L{f(66 * math.cos(a))} {f(66 * math.sin(a))}" stroke="#e0b040" '
                                f'stroke-width="2" stroke-dasharray="6 6" opacity=".55"/>'
                                for a in [k * math.pi / 3 for k in range(6)]),
                      "the painted outline of the winch wheel round the bare hub")
    wheel = shown(30, hub, 1.25, [2, 40], {2: {"at": [hub[0] - 90, hub[1] + 120], "alpha": 0},
                                          10: {"alpha": 1}, 19: {"at": list(hub), "rotate": 0},
                                          21: {"rotate": 0}, 39: {"rotate": 720}})
    mid = ((hub[0] + back[0]) / 2, (hub[1] + back[1]) / 2)
    pkg.clips["puz31"] = {"frames": 40, "stops": [1, 20, 40], "labels": {"a2": 20}, "svg": frame, "hit": [-140, -150, 280, 280],
                          "children": [pic(coil, at=mid, frames=[21, 40], keys={21: {"alpha": 0}, 39: {"alpha": 1}}),
                                       pic(outline, at=hub, frames=[1, 1]), wheel]}


def trestle(x, y, h, fill):
    """An A-shaped trestle of timber with its foot beam, the drum's bearing at its top (x, y)."""
    return (poly([(x - 8, y - 8), (x + 8, y - 8), (x + 62, y + h - 20), (x + 46, y + h - 20)], fill)
            + poly([(x - 8, y - 8), (x + 8, y - 8), (x - 46, y + h - 20), (x - 62, y + h - 20)], fill)
            + rect(x - 74, y + h - 24, 148, 14, fill) + rect(x - 40, y + h * .45, 80, 9, fill))


# ---------------------------------------------------------------- the gate

GATE_W, GATE_H = 320, 324


def gate(pkg):
    """40 frames: f1 the two iron-bound doors shut; f2-40 they rise on their ropes into the
    gatehouse, the mountain path showing beneath them."""
    w, h = GATE_W, GATE_H
    # the end view's path, its middle cut to the gate's opening
    k = h / 500
    beyond = picture(pkg, "cy-gate-beyond", (-w / 2, -h, w, h),
                     f'<clipPath id="cy-gateclip"><rect x="{-w / 2:g}" y="{-h:g}" width="{w:g}" height="{h:g}"/></clipPath>'
                     f'<g clip-path="url(#cy-gateclip)"><g transform="translate({f(-360 * k)} {-h:g}) scale({f(k)})">'
                     + ending_view.beyond() + "</g></g>",
                     "the mountain path beyond the gate, maples either side, at dusk")
    doors = picture(pkg, "cy-gate-doors", (-w / 2, -h, w, h), door_leaves(w, h), "the great gate's two doors, shut")
    pkg.clips["puz32"] = {"frames": 40, "stops": [1, 40], "input": False,
                          "children": [pic(beyond),
                                       pic(doors, pivot=(0, -h), at=(0, -h),
                                           keys={2: {"scale": [1, 1]}, 40: {"scale": [1, .05]}})]}


def door_leaves(w, h):
    """Two leaves of black-lacquered planks, iron bands across with rows of gilt studs, a rope
    ring on each, the lantern's warmth on the left edge."""
    out = [rect(-w / 2, -h, w, h, "url(#lacquer-black)", 'filter="url(#wood-relief-v)"')]
    out.append(path(" ".join(f"M{x} {-h} V0" for x in range(int(-w / 2) + 20, int(w / 2), 20)), "none",
                    'stroke="#000" stroke-width="1.6" opacity=".7"'))
    out.append(rect(-3, -h, 6, h, "#050408"))
    for y in (-h + 40, -h / 2, -60):
        out.append(rect(-w / 2, y - 10, w, 20, "url(#iron-dark)"))
        out.append("".join(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#gold-leaf)"/>' for x in range(int(-w / 2) + 14, int(w / 2), 26)))
    for x in (-30, 30):
        out.append(f'<circle cx="{x}" cy="{-h / 2 + 40}" r="14" fill="none" stroke="url(#gold-leaf)" stroke-width="4"/>')
    out.append(warm_edge(f"M{-w / 2 + 2} {-h + 4} V-4", 3))
    out.append(rect(-w / 2, -h, w, h, "#2a2858", 'opacity=".2"'))
    return "".join(out)
