"""The puzzle box on the dresser (zoom11, `puzzlebox`): an oak box sealed all round in grey clay.
The chisel is set in the crack and struck three times; the clay falls away from four pip dials
under the carved gourd, apple, carrot and beetroot; set by the harvest slate, the lid rises on a
peg wedged across a false floor; pulled, the floor drops on the wood opener."""
import random

from drawing.framing import child, item, pic
from drawing.perspective import path, poly, rect
from drawing.primitives import cbox, pips, shadow

import kitchen_puzzles_look as look

FRAMES = 48
LABELS = {"a": 1, "b": 10, "c": 20, "s": 21, "t": 36, "d": 48}
DIAL_X = [-132, -44, 44, 132]
DIAL_Y = -52
VEG_Y = -124
VEGS = ["gourd", "apple", "carrot", "beetroot"]  # carved over dials N1 to N4, left to right
FRONT = (-190, -156, 190, 0)  # the box's front below the lid's lip
TOP = [(-190, -170), (190, -170), (166, -252), (-166, -252)]  # the lid seen from above
HINGE_Y = -252
TOP_AS_DRAWN = [(x, y + 20) for x, y in TOP]  # the lid's own drawing, before up() raises it
OPENING = [(-176, -172), (176, -172), (156, -246), (-156, -246)]
CRACK_AT = (0, -96)  # where the chisel's edge goes in
# The box is drawn above its foot in the units above; the clip is that drawing at the size the
# room gives it (kitchen_layout), centred on its origin.
S = .85
LIFT = 126


def T(x, y):
    return [round(S * x, 1), round(S * (y + LIFT), 1)]


def up(body_):
    """The lid and the inside were drawn over a front 20 lower: they stand on the front as it is."""
    return f'<g transform="translate(0 -20)">{body_}</g>'


def fit(box, body_):
    x, y, w, h = box
    return (S * x, S * (y + LIFT), S * w, S * h), f'<g transform="scale({S}) translate(0 {LIFT})">{body_}</g>'


def draw(pkg):
    pip_dial(pkg)
    pkg.svg("pbox-body", *fit((-214, -270, 428, 290), look.lit(body())), "the puzzle box: oak, four vegetables carved over four dial wells")
    pkg.svg("pbox-lid", *fit((-196, -256, 392, 102), look.lit(up(lid()))), "the puzzle box's lid, seen from above")
    pkg.svg("pbox-lid-under", *fit((-172, -366, 344, 118), look.lit(up(lid_under()))), "the lid's underside, the lid standing open")
    pkg.svg("pbox-floor", *fit((-160, -232, 320, 64), look.lit(up(false_floor()))), "the false floor of the box, three boards")
    # the peg's picture is as tall as its tap target: what it shows and what it takes agree
    pkg.svg("pbox-peg", *fit((-164, -238, 328, 74), look.lit(up(peg()))), "the peg: a worn oak peg, an arrow carved along it")
    for name, body_, note in clay_pieces():
        pkg.svg(name, *fit((-214, -282, 428, 302), body_), note)
    pkg.svg("pbox-crack", *fit((-214, -282, 428, 302), crack_first()), "the crack in the clay, a chisel's outline scratched beside it")
    pkg.svg("pbox-cracks", *fit((-214, -282, 428, 302), cracks_after()), "the clay split by the blows")
    pkg.clips["pbox-peg"] = {"svg": f"{pkg.pics}/pbox-peg.svg", "hit": [*T(-164, -238), 328 * S, 74 * S]}
    pkg.clips["puzzlebox"] = clip(pkg)


def pip_dial(pkg):
    """A turned oak dial with an ivory face: face k shows k pips, as a die does."""
    face = ('<circle r="31" fill="#000" opacity=".45" cx="2" cy="3"/>'
            '<circle r="31" fill="url(#oak)" filter="url(#wood-relief)"/>'
            + "".join(f'<path d="M{29 * c:.1f} {29 * s:.1f} L{24 * c:.1f} {24 * s:.1f}" stroke="#2a1608" stroke-width="3"/>'
                      for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1), (.707, .707), (-.707, .707), (.707, -.707), (-.707, -.707)))
            + '<circle r="22" fill="url(#ivory)"/><circle r="22" fill="none" stroke="#4a2a10" stroke-width="2"/>')
    pkg.wrap_dial("pipdial", [look.lit(face + pips(k, 0, 0, 3.8)) for k in range(1, 7)], cbox(66, 66), 62, "a pip dial of the puzzle box")


# ---------------------------------------------------------------- the box

def body():
    x0, y0, x1, y1 = FRONT
    # its shadow on the worktop, and the dark seam where it stands
    out = [look.defs("dark-oak"), shadow(14, 4, 198, 15, 1), shadow(8, 2, 184, 10, .9),
           '<ellipse cx="2" cy="0" rx="178" ry="6" fill="#0a0402" opacity=".75" filter="url(#soft)"/>']
    # inside, seen only once the lid is up: the back wall, then the hollow under the false floor
    out.append(poly(TOP, "#1a0e06"))
    out.append(poly(OPENING, "url(#dark-oak)", 'filter="url(#wood-relief)"'))
    out.append(up(poly([(-156, -226), (156, -226), (160, -212), (-160, -212)], "#0e0804", 'opacity=".7"')
                  + poly([(-160, -212), (160, -212), (176, -152), (-176, -152)], "#120a04")
                  + path("M-150 -170 Q0 -190 150 -170", "none", 'stroke="#2a1a0c" stroke-width="10" opacity=".6"')
                  + poly([(-176, -152), (176, -152), (172, -160), (-172, -160)], "#000", 'opacity=".5"')))
    # the front, two boards and the corner strips
    out.append(rect(x0, y0, x1 - x0, y1 - y0, "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(path(f"M{x0} -70 H{x1}", "none", 'stroke="#2a1608" stroke-width="2.5" opacity=".7"'))
    for x in (x0, x1 - 14):
        out.append(rect(x, y0, 14, y1 - y0, "url(#dark-oak)", 'filter="url(#wood-relief-v)"'))
    out.append(rect(x0, -8, x1 - x0, 8, "#000", 'opacity=".35"'))
    # a carved border round the front, and iron caps on its lower corners
    out.append(rect(x0 + 20, y0 + 8, x1 - x0 - 40, y1 - y0 - 18, "none", 'stroke="#2a1608" stroke-width="2.5" opacity=".55" rx="4"'))
    out.append(rect(x0 + 21.5, y0 + 9.5, x1 - x0 - 40, y1 - y0 - 18, "none", 'stroke="#e0a468" stroke-width="1.2" opacity=".35" rx="4"'))
    for x, sx in ((x0, 1), (x1, -1)):
        out.append(poly([(x, 0), (x, -34), (x + 10 * sx, -30), (x + 30 * sx, -8), (x + 34 * sx, 0)], "url(#iron)", 'filter="url(#metal-relief)"'))
        out.append(f'<circle cx="{x + 9 * sx}" cy="-9" r="3" fill="#8a8a92"/>')
    for name, x in zip(VEGS, DIAL_X):
        # carved in: the cut's lit lower edge, then its shaded hollow
        out.append(look.veg(name, x + 1.6, VEG_Y + 2, 52, "#e0a468", 'opacity=".55"'))
        out.append(look.veg(name, x, VEG_Y, 52, "#2a1608", 'opacity=".82"'))
        out.append(f'<circle cx="{x}" cy="{DIAL_Y}" r="42" fill="#1a0c04" opacity=".8"/>'
                   f'<circle cx="{x}" cy="{DIAL_Y}" r="42" fill="none" stroke="#d89a60" stroke-width="1.5" opacity=".35"/>')
    # the window's cool light along the front's upper edge
    out.append(path(f"M{x0 + 4} {y0 + 2} H{x1 - 4}", "none", 'stroke="#a8c0d8" stroke-width="2" opacity=".35"'))
    return "".join(out)


def lid():
    out = [poly(TOP_AS_DRAWN, "url(#oak)", 'filter="url(#wood-relief)"'), poly(TOP_AS_DRAWN, "#fff", 'opacity=".07"')]
    out.append(poly([(-178, -160), (178, -160), (158, -222), (-158, -222)], "none", 'stroke="#3a200c" stroke-width="2" opacity=".6"'))
    out.append(rect(-192, -150, 384, 14, "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(rect(-192, -138, 384, 3, "#000", 'opacity=".45"'))
    out.append(path("M-188 -151 H188", "none", 'stroke="#f0c890" stroke-width="1.5" opacity=".45"'))
    return "".join(out)


def lid_under():
    return (look.defs("dark-oak") + poly([(-166, -232), (166, -232), (168, -342), (-168, -342)], "url(#dark-oak)", 'filter="url(#wood-relief-v)"')
            + "".join(path(f"M{x} -340 V-234", "none", 'stroke="#120a04" stroke-width="2" opacity=".6"') for x in (-84, 0, 84))
            + rect(-168, -344, 336, 12, "#000", 'opacity=".35"') + poly([(-166, -232), (166, -232), (168, -250), (-168, -250)], "#000", 'opacity=".4"'))


def false_floor():
    out = [poly([(-150, -206), (150, -206), (158, -154), (-158, -154)], "url(#oak)", 'filter="url(#wood-relief)"')]
    for y in (-189, -172):
        out.append(path(f"M-156 {y} H156", "none", 'stroke="#2a1608" stroke-width="2"'))
    out.append(poly([(-150, -206), (150, -206), (158, -154), (-158, -154)], "#000", 'opacity=".2"'))
    return "".join(out)


def peg():
    """The peg lies across the false floor, wedged into its sides; its right end is worn to a grip
    and an arrow is carved along it, pointing the way it pulls."""
    return (shadow(4, -172, 150, 8, .9)
            + '<rect x="-156" y="-192" width="296" height="22" rx="11" fill="url(#oak)" filter="url(#wood-relief)"/>'
            + '<rect x="110" y="-196" width="48" height="30" rx="12" fill="#a46e40" filter="url(#wood-relief)"/>'
            + "".join(f'<path d="M{x} -195 V-167" stroke="#5a3416" stroke-width="2" opacity=".7"/>' for x in (122, 132, 142))
            + '<path d="M-110 -181 H70 M56 -188 L72 -181 L56 -174" fill="none" stroke="#2a1608" stroke-width="3" '
              'stroke-linecap="round" stroke-linejoin="round"/>'
            + '<path d="M-150 -190 H104" stroke="#f0c890" stroke-width="2" opacity=".4"/>')


# ---------------------------------------------------------------- the clay

def _lumpy(rng, a, b, n=6, j=4):
    """The clay's edge from a to b (a left out), a little proud of the box and lumpy."""
    return [(a[0] + (b[0] - a[0]) * k / n + rng.uniform(-j, j), a[1] + (b[1] - a[1]) * k / n + rng.uniform(-j, j))
            for k in range(1, n + 1)]


def _crack_line(rng):
    return [(CRACK_AT[0] + rng.uniform(-7, 7), y) for y in range(-170, 12, 18)] + [(CRACK_AT[0], 6)]


RNG_SEED = 1101


def clay_pieces():
    """The clay as three pieces that the blows split: the lid's coat and the front's two halves."""
    rng = random.Random(RNG_SEED)
    crack = _crack_line(rng)
    bl, tl, tr, br = (-198, 6), (-200, -168), (200, -168), (198, 6)
    back_l, back_r = (-174, -262), (174, -262)
    # the lid's coat reaches down under the front's, so that no seam shows between them
    top_poly = ([(-200, -156), tl] + _lumpy(rng, tl, back_l) + _lumpy(rng, back_l, back_r, 10) + _lumpy(rng, back_r, tr)
                + [(200, -156)])
    left_poly = [bl] + _lumpy(rng, bl, tl) + crack + _lumpy(rng, crack[-1], bl, 4)[:-1]
    right_poly = [br] + _lumpy(rng, br, tr) + crack + _lumpy(rng, crack[-1], br, 4)[:-1]
    out = []
    for name, pts, note in (("pbox-clay-top", top_poly, "the clay over the lid"),
                            ("pbox-clay-left", left_poly, "the clay over the front, left of the crack"),
                            ("pbox-clay-right", right_poly, "the clay over the front, right of the crack")):
        body_ = (look.defs("sealclay") + poly(pts, "url(#sealclay)", 'filter="url(#plaster-relief)"')
                 + _smears(rng, pts) + poly(pts, "none", 'stroke="#4a463e" stroke-width="2" opacity=".6"'))
        out.append((name, look.lit(body_), note))
    return out


def _smears(rng, pts):
    """Thumb-smears where the clay was pressed on, lighter and darker."""
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    out = []
    for _ in range(14):
        x, y = rng.uniform(min(xs) + 20, max(xs) - 20), rng.uniform(min(ys) + 12, max(ys) - 12)
        c = "#d8d2c4" if rng.random() < .5 else "#4a463e"
        out.append(f'<path d="M{x:.0f} {y:.0f} q{rng.uniform(8, 16):.0f} {rng.uniform(-6, 6):.0f} {rng.uniform(18, 30):.0f} 0" '
                   f'fill="none" stroke="{c}" stroke-width="{rng.uniform(3, 6):.1f}" stroke-linecap="round" opacity=".16"/>')
    return "".join(out)


def crack_first():
    """The one crack in the seal, at the front's middle, and the chisel's outline scratched beside it."""
    cx, cy = CRACK_AT
    crack = f"M{cx - 3} {cy - 34} L{cx + 4} {cy - 20} L{cx - 2} {cy - 6} L{cx + 5} {cy + 8} L{cx - 1} {cy + 22} L{cx + 2} {cy + 36}"
    out = [path(crack, "none", 'stroke="#1a1612" stroke-width="6" stroke-linejoin="round"'),
           path(crack, "none", 'stroke="#e4ded2" stroke-width="1.5" opacity=".5" transform="translate(3 2)"')]
    # the chisel's outline, standing edge down, as if scratched with its own corner
    ox, oy = cx + 74, cy - 4
    outline = (f"M{ox - 7} {oy + 40} L{ox + 7} {oy + 40} L{ox + 9} {oy + 6} L{ox + 12} {oy} L{ox + 12} {oy - 10} "
               f"L{ox + 10} {oy - 14} L{ox + 13} {oy - 58} Q{ox} {oy - 66} {ox - 13} {oy - 58} L{ox - 10} {oy - 14} "
               f"L{ox - 12} {oy - 10} L{ox - 12} {oy} L{ox - 9} {oy + 6} Z")
    out.append(path(outline, "none", 'stroke="#2a2620" stroke-width="3" stroke-dasharray="7 4" stroke-linejoin="round"'))
    out.append(path(outline, "none", 'stroke="#ece6da" stroke-width="1.2" stroke-dasharray="7 4" opacity=".55" transform="translate(2 2)"'))
    out.append(path(f"M{ox - 22} {oy + 50} Q{cx + 30} {cy + 60} {cx + 12} {cy + 30}", "none",
                    'stroke="#2a2620" stroke-width="2.5" stroke-dasharray="5 4"'))
    out.append(path(f"M{cx + 20} {cy + 30} L{cx + 12} {cy + 30} L{cx + 14} {cy + 38}", "none", 'stroke="#2a2620" stroke-width="2.5"'))
    return look.lit("".join(out))


def cracks_after():
    crack = _crack_line(random.Random(RNG_SEED))
    d = "M" + " L".join(f"{x:.1f} {y}" for x, y in crack)
    out = [path(d, "none", 'stroke="#141210" stroke-width="5" stroke-linejoin="round"'),
           path("M-200 -168 L-120 -172 L-60 -166 L0 -170 L70 -166 L130 -172 L200 -168", "none", 'stroke="#141210" stroke-width="4"')]
    for sx, sy, pts in ((2, -60, "l-30 14 l-24 -6 l-30 18"), (0, -118, "l34 -10 l20 8 l40 -12"), (-2, -20, "l40 10 l18 -8"),
                        (-60, -168, "l-14 -30 l10 -26"), (90, -168, "l10 -34 l-16 -24")):
        out.append(f'<path d="M{sx} {sy} {pts}" fill="none" stroke="#141210" stroke-width="3" stroke-linejoin="round"/>')
    return look.lit("".join(out))


# ---------------------------------------------------------------- the clip

def clip(pkg):
    p = pkg.pics
    fall = lambda dx, rot: {16: {"at": [0, 0], "rotate": 0, "alpha": 1}, 19: {"at": [dx, 130], "rotate": rot, "alpha": 0}}
    hinge = T(0, HINGE_Y)
    chisel = {2: {"at": T(170, -110), "rotate": 10, "alpha": 0}, 5: {"alpha": 1}, 9: {"at": T(0, -165), "rotate": 45},
              12: {"at": T(0, -160)}, 14: {"at": T(0, -155)}, 16: {"at": T(0, -150), "rotate": 45, "alpha": 1},
              19: {"at": T(40, -40), "rotate": 80, "alpha": 0}}
    up, down = {"at": T(110, -310), "rotate": -40}, lambda y: {"at": T(18, y), "rotate": -90, "alpha": 1}
    hammer = {11: dict(up, alpha=0), 12: down(-288), 13: up, 14: down(-283), 15: up, 16: down(-278), 17: dict(up, alpha=0)}
    return {"frames": FRAMES, "labels": LABELS, "stops": [1, 10, 20, 36, 48], "svg": f"{p}/pbox-body.svg",
            "hit": [*T(-200, -270), 400 * S, 276 * S], "children": [
                pic(f"{p}/pbox-floor.svg", frames=[1, 47], keys={42: {"at": [0, 0], "alpha": 1}, 47: {"at": [0, 22], "alpha": 0}}),
                item("knob", "t-key", T(0, -206), [.5, 1.15], [48, 48], rotate=-90),  # lying flat in the hollow
                {"name": "estick", "is": "pbox-peg", "frames": [36, 36]},
                pic(f"{p}/pbox-peg.svg", frames=[37, 44], keys={37: {"at": [0, 0], "alpha": 1}, 42: {"at": [170, -8], "alpha": 1},
                                                              44: {"at": [220, -12], "alpha": 0}}),
                child(svg=f"{p}/pbox-lid.svg", input=False, pivot=hinge, frames=[1, 28],
                      keys={21: {"scale": [1, 1]}, 28: {"scale": [1, .06]}}),
                child(svg=f"{p}/pbox-lid-under.svg", input=False, pivot=hinge, frames=[29, 48],
                      keys={29: {"scale": [1, .08]}, 35: {"scale": [1, 1]}}),
                *[{"name": f"N{k + 1}", "is": "pipdial", "at": T(x, DIAL_Y), "frames": [20, FRAMES]}
                  for k, x in enumerate(DIAL_X)],
                pic(f"{p}/pbox-clay-top.svg", frames=[1, 19], keys=fall(-10, -6)),
                pic(f"{p}/pbox-clay-left.svg", frames=[1, 19], keys=fall(-60, -24)),
                pic(f"{p}/pbox-clay-right.svg", frames=[1, 19], keys=fall(60, 24)),
                pic(f"{p}/pbox-crack.svg", frames=[1, 15]),
                pic(f"{p}/pbox-cracks.svg", frames=[12, 19], keys={12: {"alpha": .5}, 14: {"alpha": 1}, 16: {"at": [0, 0], "alpha": 1},
                                                                 19: {"at": [0, 130], "alpha": 0}}),
                item(None, "chisel", T(170, -110), round(1.1 * S, 3), [2, 19], rotate=10, keys=chisel),
                item(None, "hammer", T(110, -310), round(1.15 * S, 3), [11, 17], rotate=-40, keys=hammer)]}
