"""The lock box on the sarcophagus in the crypt (zoom13, `box4`): a bronze box with a window in its
front. In the window first a plate of four pip dials under a votive eye, hand, foot and ear; set
by the sack's tag, the plate sinks into the slot at the window's foot and shows the second panel,
five numeral dials on a marble band; set by the shutters, the lid rises on a fresco fragment."""
from drawing.framing import child, item, pic
from drawing.primitives import cbox, pips, shadow

import puzzles_dials
import puzzles_look as look

SIZE = (460, 330)  # the box at close-up size, about its centre
FRONT = (-200, -62, 200, 140)  # the box's front below the lid (x0, y0, x1, y1)
WINDOW = (-184, -44, 184, 118)
LID_FRONT = (-204, -84, 204, -62)
TOP = [(-204, -84), (204, -84), (178, -128), (-178, -128)]
VOTIVE = ["eye", "hand", "foot", "ear"]  # over N1 to N4 of the first panel
FIRST_X = [-126, -42, 42, 126]
FIRST_Y, SIGN_Y = 66, -2
SECOND_X = [-144, -72, 0, 72, 144]
SECOND_Y = 38
FIRST_ANSWER = [2, 3, 5, 4]
SECOND_ANSWER = [3, 2, 7, 4, 6]


def draw(pkg, fragment=None):
    p = pkg.pics
    pkg.svg("lockbox-body", cbox(*SIZE), look.lit(body()), "the lock box: bronze, a window in its front, the second panel in it")
    pkg.svg("lockbox-inside", (-204, -132, 408, 74), look.lit(inside()), "the inside of the lock box, its lid raised")
    pkg.svg("lockbox-lid", (-208, -132, 416, 74), look.lit(lid()), "the lock box's lid")
    pkg.svg("lockbox-plate", (-186, -46, 372, 166), look.lit(first_plate(None)), "the first panel: four votive signs over four dials")
    pkg.svg("lockbox-plate-set", (-186, -46, 372, 166), look.lit(first_plate(FIRST_ANSWER)), "the first panel, set by the tag")
    bottom = [0, WINDOW[3]]
    ch = [pic(f"{p}/lockbox-plate.svg", frames=[1, 1])]
    ch += [{"name": f"N{k}", "is": "pipDial", "at": [x, FIRST_Y], "frames": [1, 1], "keys": {1: {"at": [x, FIRST_Y]}}}
           for k, x in enumerate(FIRST_X, 1)]
    ch.append(child(svg=f"{p}/lockbox-plate-set.svg", input=False, pivot=bottom, frames=[2, 22],
                    keys={2: {"scale": [1, 1]}, 22: {"scale": [1, .03]}}))
    ch += [{"name": f"N{k}", "is": "romanDial", "at": [x, SECOND_Y], "frames": [23, 35], "keys": {23: {"at": [x, SECOND_Y]}}}
           for k, x in enumerate(SECOND_X, 1)]
    ch.append(pic(f"{p}/lockbox-inside.svg", frames=[24, 35], keys={24: {"alpha": 0}, 28: {"alpha": 1}}))
    ch.append(child(svg=f"{p}/lockbox-lid.svg", input=False, pivot=[0, -128],
                    keys={24: {"at": [0, -128], "scale": [1, 1]}, 34: {"at": [0, -176], "scale": [1, .72]}}))
    if fragment:
        ch.append(item("oc", fragment, (0, -100), .7, [35, 35]))
    pkg.clips["box4"] = {"frames": 35, "labels": {"s1": 1, "s11": 2, "s2": 23, "s22": 24},
                         "stops": [1, 23, 35], "svg": f"{p}/lockbox-body.svg", "hit": [-SIZE[0] / 2, -SIZE[1] / 2, *SIZE],
                         "children": ch}


def body():
    x0, y0, x1, y1 = FRONT
    wx0, wy0, wx1, wy1 = WINDOW
    out = [shadow(10, y1 + 2, 230, 16, 1),
           f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="4" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>',
           f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="4" fill="url(#cat-patina)"/>',
           # the window and the second panel in it: a marble band for the numeral dials
           f'<rect x="{wx0 - 3}" y="{wy0 - 3}" width="{wx1 - wx0 + 6}" height="{wy1 - wy0 + 6}" rx="3" fill="#120c06"/>',
           f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" fill="url(#cat-bronze)" opacity=".8"/>',
           f'<rect x="{wx0 + 8}" y="{SECOND_Y - 40}" width="{wx1 - wx0 - 16}" height="80" rx="4" fill="url(#cat-marble)" filter="url(#bevel)"/>',
           f'<path d="M{wx0 + 20} {SECOND_Y - 28} C-60 {SECOND_Y - 10} 30 {SECOND_Y - 40} {wx1 - 20} {SECOND_Y + 20}" fill="none" '
           'stroke="#8a8892" stroke-width="1.2" opacity=".5"/>',
           "".join(f'<circle cx="{x}" cy="{SECOND_Y}" r="{look.DIAL_R + 4}" fill="#4a4650" opacity=".5"/>' for x in SECOND_X),
           # five lines of a rule over the band: the dials read left to right
           f'<path d="M{wx0 + 20} {SECOND_Y - 50} H{wx1 - 20}" stroke="url(#cat-gilt)" stroke-width="2"/>',
           f'<path d="M{wx0 + 20} {SECOND_Y + 50} H{wx1 - 20}" stroke="url(#cat-gilt)" stroke-width="2"/>',
           # the slot at the window's foot that the first panel sinks into
           f'<rect x="{wx0 - 2}" y="{wy1 - 2}" width="{wx1 - wx0 + 4}" height="7" rx="2" fill="#050302"/>',
           f'<path d="M{x0 + 4} {y1 - 8} H{x1 - 4}" stroke="url(#cat-gilt)" stroke-width="3"/>',
           "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#cat-stud)"/>' for x in (x0 + 10, x1 - 10) for y in (y0 + 12, y1 - 18)),
           look.cool_edge(f"M{x1 - 2} {y0 + 4} V{y1 - 4}")]
    return look.defs("cat-bronze", "cat-verdigris", "cat-gilt", "cat-marble") + "".join(out)


def inside():
    return ('<polygon points="-200,-62 200,-62 178,-126 -178,-126" fill="#0a0706"/>'
            '<rect x="-200" y="-66" width="400" height="6" fill="url(#cat-bronze)"/>'
            '<polygon points="-170,-126 170,-126 164,-114 -164,-114" fill="#000" opacity=".6"/>'
            '<polygon points="-200,-62 -178,-126 -164,-120 -184,-62" fill="#2a2014" opacity=".8"/>')


def lid():
    out = [f'<polygon points="{" ".join(f"{x},{y}" for x, y in TOP)}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>',
           f'<polygon points="{" ".join(f"{x},{y}" for x, y in TOP)}" fill="url(#cat-patina)"/>',
           '<polygon points="-150,-92 150,-92 134,-120 -134,-120" fill="none" stroke="url(#cat-gilt)" stroke-width="2.5"/>',
           look.raised("eye", 0, -106, 22),
           f'<rect x="{LID_FRONT[0]}" y="{LID_FRONT[1]}" width="{LID_FRONT[2] - LID_FRONT[0]}" height="{LID_FRONT[3] - LID_FRONT[1]}" '
           'rx="3" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>',
           f'<path d="M{LID_FRONT[0] + 4} {LID_FRONT[3] - 1} H{LID_FRONT[2] - 4}" stroke="#000" stroke-width="2" opacity=".6"/>',
           f'<path d="M{LID_FRONT[0] + 6} {LID_FRONT[1] + 5} H{LID_FRONT[2] - 6}" stroke="url(#cat-gilt)" stroke-width="2"/>',
           look.cool_edge("M-176 -127 H177 L203 -85")]
    return look.defs("cat-bronze", "cat-verdigris", "cat-gilt") + "".join(out)


def first_plate(answer):
    """The first panel: a verdigris plate, the votive signs raised in gilt over the dials' seats;
    `answer` bakes the dials in on it, for the plate's sinking."""
    wx0, wy0, wx1, wy1 = WINDOW
    out = [f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" fill="url(#cat-verdigris)" filter="url(#cat-metal)"/>',
           f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" fill="url(#cat-bronze)" opacity=".45"/>',
           f'<rect x="{wx0 + 6}" y="{wy0 + 6}" width="{wx1 - wx0 - 12}" height="{wy1 - wy0 - 12}" fill="none" stroke="url(#cat-gilt)" '
           'stroke-width="2"/>']
    for k, x in enumerate(FIRST_X):
        out.append(f'<circle cx="{x}" cy="{SIGN_Y}" r="27" fill="#1a140a" opacity=".55"/>')
        out.append(look.raised(VOTIVE[k], x, SIGN_Y, 40))
        out.append(f'<circle cx="{x}" cy="{FIRST_Y}" r="{look.DIAL_R + 4}" fill="#120c06" opacity=".7"/>')
        if answer:
            out.append(f'<g transform="translate({x} {FIRST_Y})">{look.dial_body()}{pips(answer[k], 0, 0, 3.4, "#1c160c")}</g>')
    return look.defs("cat-bronze", "cat-verdigris", "cat-gilt", "cat-marble") + "".join(out)
