"""The crypt's own things, each a clip drawn at its close-up size about its origin: the little
bronze door in its loculus (`door1`), the box of numerals on the ledge (`numberbox2`) with its
three Roman dials under a ship, a horse and a lamp (the epitaph's own signs, vestibule_clues'),
and the iron rod on the floor (`steal1`)."""
import math

from drawing.framing import item, pic
from drawing.perspective import f, path, rect

import crypt_tufa as T
import puzzles_look as look
import vestibule_clues as clues
from items import of

DIAL_R = look.DIAL_R   # 60 units across at close-up size
DIAL_X = (-92, 0, 92)


# ---------------------------------------------------------------- the box of numerals (zoom40)

def number_box(pkg):
    """`numberbox2`: a bronze box on the ledge, the ship, the horse and the lamp cast in relief on
    its front, each over its dial. Set right, its lid rises on its back hinges: a gilt moon inside."""
    P = pkg.pics
    x0, x1, top, foot, back = -146, 146, -40, 92, -78
    body = [T.shadow_soft(10, foot, 170, 14, .8),
            # the inside, seen once the lid rises
            path(f"M{x0 + 8} {top} L{x0 + 26} {back} H{x1 - 14} L{x1 - 4} {top} Z", "#120e0a"),
            rect(x0, top, x1 - x0, foot - top, "url(#lw-bronze)", 'rx="4" filter="url(#metal-relief)"'),
            path(f"M{x1} {top + 2} L{x1 + 12} {top - 10} V{foot - 10} L{x1} {foot}", "url(#lw-bronze)"),
            path(f"M{x1} {top + 2} L{x1 + 12} {top - 10} V{foot - 10} L{x1} {foot}", "#000", 'opacity=".4"'),
            rect(x0 + 8, top + 8, x1 - x0 - 16, foot - top - 16, "none", 'stroke="#1c2014" stroke-width="3" rx="3"'),
            rect(x0 + 10, top + 10, x1 - x0 - 16, foot - top - 16, "none", 'stroke="#e0d49a" stroke-width="1" rx="3" opacity=".35"'),
            T.cool_edge(f"M{x0 + 1} {top + 4} V{foot - 4}", 2.5, .5)]
    for x, name in zip(DIAL_X, ("ship", "horse", "lamp")):
        sign = clues.SIGNS[name]
        body.append(f'<circle cx="{x}" cy="{34}" r="{DIAL_R + 4}" fill="#0e100a" opacity=".6"/>')
        body.append(f'<g transform="translate({x} -14) scale(.36)">'
                    f'<g transform="translate(4 4)" opacity=".6">{sign("#0e100a")}</g>{sign("url(#lw-gilt)")}</g>')
    # verdigris in the seams
    body.append(path(f"M{x0 + 4} {foot - 6} H{x1 - 4}", "none", 'stroke="url(#lw-verdigris)" stroke-width="3" opacity=".6"'))
    pkg.svg("cr-numberbox", (-200, -100, 400, 210), T.lit("".join(body)), "the box of numerals: a ship, a horse and a lamp over three dials")
    lid = (path(f"M{x0 - 4} {top} L{x0 + 20} {back} H{x1 - 8} L{x1 + 14} {top - 10} L{x1 + 4} {top} Z", "url(#lw-bronze)",
                'filter="url(#metal-relief)"')
           + rect(x0 - 4, top - 4, x1 - x0 + 8, 8, "url(#lw-bronze)", 'filter="url(#metal-relief)"')
           + path(f"M{x0 + 30} {top - 14} Q0 {back + 8} {x1 - 30} {top - 14}", "none", 'stroke="#1c2014" stroke-width="2" opacity=".5"'))
    pkg.svg("cr-numberbox-lid", (x0 - 6, back - 2, x1 - x0 + 24, top - back + 8), T.lit(lid), "its lid")
    lid_up = (path(f"M{x0 + 20} {back} H{x1 - 8} L{x1 - 20} {back - 100} H{x0 + 34} Z", "url(#lw-bronze)", 'filter="url(#metal-relief)"')
              + path(f"M{x0 + 20} {back} H{x1 - 8} L{x1 - 20} {back - 100} H{x0 + 34} Z", "#000", 'opacity=".35"'))
    pkg.svg("cr-numberbox-lid-up", (x0 + 18, back - 102, x1 - x0, 104), T.lit(lid_up), "its lid standing open")
    dial = "romanDial10"  # the puzzles' dial, I to X
    ch = [item("oc", of(31), (0, top - 6), .55, [12, 12]),
          pic(f"{P}/cr-numberbox-lid.svg", frames=[1, 6], pivot=(0, back), keys={2: {"scale": [1, 1]}, 6: {"scale": [1, .1]}}),
          pic(f"{P}/cr-numberbox-lid-up.svg", frames=[7, 12], pivot=(0, back), keys={7: {"scale": [1, .1]}, 11: {"scale": [1, 1]}})]
    ch += [{"name": f"N{i + 1}", "is": dial, "at": [x, 34]} for i, x in enumerate(DIAL_X)]
    pkg.clips["numberbox2"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/cr-numberbox.svg",
                               "children": ch}


# ---------------------------------------------------------------- the little door (zoom12)

def key_outline():
    """The bronze key's shape scratched beside the keyhole: its ring bow, its shank, its bit."""
    return path("M40 -44 a9 9 0 1 0 0.1 0 Z M40 -26 V18 M40 6 h10 M40 14 h12", "none",
                'stroke="#e8eccc" stroke-width="2" stroke-dasharray="5 3" opacity=".6" stroke-linecap="round"')


def little_door(pkg):
    """`door1`: a small bronze door closing a loculus, studded, a lion's-head ring on it, a keyhole,
    the key's shape scratched beside it. The key turns, the door swings in on its left hinge: the
    sack lies inside."""
    P = pkg.pics
    w, h = 160, 160
    inside = (rect(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, "#0a0808", 'rx="3"')
              + rect(-w / 2, h / 2 - 30, w, 30, "#1a1412")
              + rect(-w / 2, -h / 2, w, 14, "#000", 'opacity=".6"'))
    pkg.svg("cr-loculus", (-w / 2 - 8, -h / 2 - 8, w + 16, h + 16), T.lit(inside), "the loculus behind the little door")
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="url(#lw-bronze)" filter="url(#metal-relief)"/>'
                    for x in (-62, -20, 20, 62) for y in (-62, 62)) + \
        "".join(f'<circle cx="{x}" cy="0" r="4.5" fill="url(#lw-bronze)" filter="url(#metal-relief)"/>' for x in (-62, 62))
    leaf = (rect(-w / 2, -h / 2, w, h, "url(#lw-bronze)", 'rx="3" filter="url(#metal-relief)"')
            + rect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, "none", 'stroke="#1c2014" stroke-width="3"')
            + rect(-w / 2 + 12, -h / 2 + 12, w - 20, h - 20, "none", 'stroke="#e0d49a" stroke-width="1" opacity=".3"')
            + studs
            # verdigris bloom along the foot
            + '<ellipse cx="-20" cy="70" rx="60" ry="10" fill="url(#lw-verdigris)" opacity=".55" filter="url(#soft)"/>'
            # the lion's head and its ring
            + "".join(f'<circle cx="{f(-22 + 11 * math.cos(a))}" cy="{f(-18 + 11 * math.sin(a))}" r="5" fill="url(#lw-gilt)"/>'
                      for a in (k * math.pi / 4 for k in range(8)))
            + '<circle cx="-22" cy="-18" r="9" fill="url(#lw-gilt)" filter="url(#metal-relief)"/>'
            + '<circle cx="-22" cy="-2" r="12" fill="none" stroke="url(#lw-gilt)" stroke-width="3.5"/>'
            # the keyhole on its escutcheon
            + '<ellipse cx="16" cy="-4" rx="10" ry="14" fill="url(#lw-verdigris)" filter="url(#metal-relief)"/>'
            + path("M16 -12 a4 4 0 1 0 0.1 0 Z M13 -8 L12 6 H20 L19 -8 Z", "#050404")
            + key_outline()
            + T.cool_edge(f"M{-w / 2 + 1} {-h / 2 + 4} V{h / 2 - 4}", 2.5, .5))
    pkg.svg("cr-door-leaf", (-w / 2 - 2, -h / 2 - 2, w + 4, h + 4), T.lit(leaf), "the little bronze door, shut")
    edge = (rect(0, -h / 2, 14, h, "url(#lw-bronze)", 'filter="url(#metal-relief)"') + rect(0, -h / 2, 14, h, "#000", 'opacity=".3"'))
    pkg.svg("cr-door-edge", (-1, -h / 2 - 1, 16, h + 2), T.lit(edge), "the door's edge, swung open")
    key = item(None, of(7), (16, 0), .7, [2, 7], keys={2: {"alpha": .2, "at": [40, 30], "rotate": 90},
                                                      4: {"alpha": 1, "at": [16, 0], "rotate": 90}, 6: {"rotate": 0}})
    ch = [item("oc", of(8), (0, 30), .9, [12, 12]),
          pic(f"{P}/cr-door-leaf.svg", frames=[1, 10], pivot=(-w / 2, 0), keys={6: {"scale": [1, 1]}, 10: {"scale": [.08, 1]}}),
          key,
          pic(f"{P}/cr-door-edge.svg", at=(-w / 2, 0), frames=[10, 12], pivot=(0, 0))]
    pkg.clips["door1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/cr-loculus.svg",
                          "hit": [-w / 2, -h / 2, w, h], "children": ch}


# ---------------------------------------------------------------- the iron rod (zoom20)

def rod(pkg):
    """`steal1`: the iron rod lying on the floor, on its shadow."""
    body = T.shadow_soft(4, 18, 62, 9)
    pkg.svg("cr-rod-shadow", (-70, 0, 140, 36), T.lit(body), "the rod's shadow on the floor")
    pkg.clips["steal1"] = {"passes": False, "hit": [-60, -60, 120, 120],
                           "children": [pic(f"{pkg.pics}/cr-rod-shadow.svg"), item(None, of(15), (0, 0), 1.0, rotate=30)]}


def draw(pkg):
    number_box(pkg)
    little_door(pkg)
    rod(pkg)
