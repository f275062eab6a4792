"""Two boxes that are worked by taps: the box of six buttons in the crypt (zoom38, `box9`), whose
buttons carry the frieze's signs and light a ring for each right press, its lid rising on a gilt
moon; and the shutter box in the star chamber (zoom16, `cluebox1`), four bronze shutters over a
marble strip cut with the second panel's numerals, III II · VII · IV · VI."""
from drawing.framing import child, item, pic
from drawing.primitives import cbox, shadow, text

import puzzles_look as look

BOX9_SIZE = (400, 300)
SIGNS9 = ["sun", "moon", "star", "bolt", "wave", "flame"]  # n1 to n6
FRIEZE = ["star", "wave", "star", "star", "bolt", "sun", "moon", "sun", "flame", "bolt"]
BTN_R = 27
RING_R = [BTN_R + 5, BTN_R + 10, BTN_R + 15]
BTN_STEP = (112, 92)
FRONT9 = (-186, -80, 186, 136)
TOP9 = [(-190, -80), (190, -80), (166, -122), (-166, -122)]

CLUEBOX_SIZE = (460, 220)
WINDOWS = ["III II", "VII", "IV", "VI"]  # behind N1 to N4, left to right
WIN_X = [-150, -50, 50, 150]
WIN_W, WIN_H = 84, 104


def button_at(k):
    return ((k - 1) % 3 - 1) * BTN_STEP[0], ((k - 1) // 3) * BTN_STEP[1] - 16


# ---------------------------------------------------------------- box9

def box9(pkg, moon=None):
    p = pkg.pics
    pkg.svg("buttons-body", cbox(*BOX9_SIZE), look.lit(body9()), "the box of six buttons: bronze, six seats on its front")
    pkg.svg("buttons-inside", (-192, -126, 384, 52), look.lit(inside9()), "the box of six buttons, its lid raised")
    pkg.svg("buttons-lid", (-194, -126, 388, 70), look.lit(lid9()), "the lid of the box of six buttons")
    for n in (1, 2, 3):
        pkg.svg(f"buttons-ring{n}", cbox(2 * RING_R[n - 1] + 10, 2 * RING_R[n - 1] + 10), rings(n, only=n), f"a button's lit ring {n}")
    for k, s in enumerate(SIGNS9, 1):
        svg = pkg.svg(f"buttons-{s}", cbox(2 * BTN_R + 10, 2 * BTN_R + 10), look.lit(button_body(s)), f"the {s} button")
        pkg.clips[f"button9-{s}"] = {"frames": 4, "stops": [1, 2, 3, 4], "svg": svg, "hit": [-BTN_R - 6, -BTN_R - 6,
                                                                                            2 * BTN_R + 12, 2 * BTN_R + 12],
                                     "children": [pic(f"{p}/buttons-ring{n}.svg", frames=[n + 1, 4]) for n in (1, 2, 3)]}
    ch = [{"name": f"n{k}", "is": f"button9-{s}", "at": list(button_at(k)), "frames": [1, 1]} for k, s in enumerate(SIGNS9, 1)]
    # opened, the buttons stand with every ring lit: their own pictures, laid still
    for k, s in enumerate(SIGNS9, 1):
        at = button_at(k)
        ch.append(pic(f"{p}/buttons-{s}.svg", at=at, frames=[2, 12]))
        ch += [pic(f"{p}/buttons-ring{n}.svg", at=at, frames=[2, 12]) for n in (1, 2, 3)]
    ch.append(pic(f"{p}/buttons-inside.svg", frames=[2, 12], keys={2: {"alpha": 0}, 5: {"alpha": 1}}))
    ch.append(child(svg=f"{p}/buttons-lid.svg", input=False, pivot=[0, -122],
                    keys={2: {"at": [0, -122], "scale": [1, 1]}, 11: {"at": [0, -168], "scale": [1, .72]}}))
    if moon:
        ch.append(item("oc", moon, (0, -96), .62, [12, 12]))
    pkg.clips["box9"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{p}/buttons-body.svg",
                         "hit": [-BOX9_SIZE[0] / 2, -BOX9_SIZE[1] / 2, *BOX9_SIZE], "children": ch}


def body9():
    x0, y0, x1, y1 = FRONT9
    out = [shadow(10, y1 + 2, 206, 15, 1),
           f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="4" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>',
           f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="4" fill="url(#cat-patina)"/>',
           f'<rect x="{x0 + 12}" y="{y0 + 18}" width="{x1 - x0 - 24}" height="{y1 - y0 - 34}" rx="3" fill="none" stroke="url(#cat-gilt)" '
           'stroke-width="2.5"/>',
           f'<path d="M{x0} {y0 + 3} H{x1}" stroke="#000" stroke-width="3" opacity=".5"/>']
    for k in range(1, 7):
        x, y = button_at(k)
        out.append(f'<circle cx="{x}" cy="{y}" r="{RING_R[-1] + 5}" fill="#120c06" opacity=".55"/>')
        out += [f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#0c0804" stroke-width="3.2"/>'
                f'<circle cx="{x}" cy="{y}" r="{r + 1.6}" fill="none" stroke="#8a7448" stroke-width=".8" opacity=".6"/>'
                for r in RING_R]
    out.append("".join(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#cat-stud)"/>' for x in (x0 + 10, x1 - 10)
                       for y in (y0 + 10, y1 - 10)))
    out.append(look.cool_edge(f"M{x1 - 2} {y0 + 4} V{y1 - 4}"))
    return look.defs("cat-bronze", "cat-verdigris", "cat-gilt") + "".join(out)


def inside9():
    return ('<polygon points="-186,-80 186,-80 166,-122 -166,-122" fill="#0a0706"/>'
            '<polygon points="-166,-122 166,-122 160,-110 -160,-110" fill="#000" opacity=".6"/>'
            '<polygon points="-186,-80 -166,-122 -152,-116 -172,-80" fill="#2a2014" opacity=".8"/>')


def lid9():
    pts = " ".join(f"{x},{y}" for x, y in TOP9)
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            f'<polygon points="{pts}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<polygon points="{pts}" fill="url(#cat-patina)"/>'
            '<polygon points="-140,-88 140,-88 126,-114 -126,-114" fill="none" stroke="url(#cat-gilt)" stroke-width="2.5"/>'
            + look.raised("moon", 0, -101, 22) +
            '<rect x="-192" y="-82" width="384" height="16" rx="3" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            '<path d="M-188 -67 H188" stroke="#000" stroke-width="2" opacity=".6"/>'
            '<path d="M-186 -78 H186" stroke="url(#cat-gilt)" stroke-width="2"/>' + look.cool_edge("M-164 -121 H165 L189 -82"))


def button_body(s):
    """A bronze button with its sign in gilt (the grooves of its rings are the box's)."""
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            f'<circle r="{BTN_R}" cx="2" cy="3" fill="#000" opacity=".55"/>'
            f'<circle r="{BTN_R}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<circle r="{BTN_R - 4}" fill="#2a2214"/><circle r="{BTN_R - 5}" fill="url(#cat-bronze)" filter="url(#bevel)"/>'
            + look.raised(s, 0, 0, 34))


def rings(n, only=None):
    """The lamp-bright rings lit round a button: the first n, or ring `only` alone."""
    out = []
    for k, r in enumerate(RING_R, 1):
        if (only and k != only) or k > n:
            continue
        out.append(f'<circle r="{r}" fill="none" stroke="#ffb640" stroke-width="6" opacity=".35"/>'
                   f'<circle r="{r}" fill="none" stroke="#ffe9a0" stroke-width="3.2"/>')
    return "".join(out)


# ---------------------------------------------------------------- cluebox1

def cluebox1(pkg):
    p = pkg.pics
    w, h = CLUEBOX_SIZE
    pkg.svg("shutters-body", cbox(w, h), look.lit(cluebox_body()), "the shutter box: the marble strip cut with numerals")
    pkg.svg("shutter-shut", cbox(WIN_W + 8, WIN_H + 8), look.lit(shutter()), "a bronze shutter, shut, its knob")
    pkg.svg("shutter-open", (-WIN_W / 2 - 4, -WIN_H / 2 - 34, WIN_W + 8, 36), look.lit(shutter_up()),
            "a bronze shutter swung up over its window")
    shut, opened = f"{p}/shutter-shut.svg", f"{p}/shutter-open.svg"
    pkg.clips["shutter"] = {"frames": 3, "stops": [1, 2, 3], "hit": [-WIN_W / 2, -WIN_H / 2, WIN_W, WIN_H],
                            "children": [pic(shut, frames=[1, 1]), pic(opened, frames=[2, 2]), pic(shut, frames=[3, 3])]}
    pkg.clips["cluebox1"] = {"svg": f"{p}/shutters-body.svg", "hit": [-w / 2, -h / 2, w, h], "children": [
        {"name": f"N{k}", "is": "shutter", "at": [x, 0]} for k, x in enumerate(WIN_X, 1)]}


def cluebox_body():
    w, h = CLUEBOX_SIZE
    x0, y0 = -w / 2 + 6, -h / 2 + 26
    out = [shadow(8, h / 2 - 4, w / 2 - 10, 12, .9),
           # its top, seen a little from above, and its front
           f'<polygon points="{x0},{y0} {-x0},{y0} {-x0 - 18},{y0 - 22} {x0 + 18},{y0 - 22}" fill="url(#cat-bronze)" '
           'filter="url(#cat-metal)"/>',
           f'<polygon points="{x0},{y0} {-x0},{y0} {-x0 - 18},{y0 - 22} {x0 + 18},{y0 - 22}" fill="#fff" opacity=".08"/>',
           f'<rect x="{x0}" y="{y0}" width="{-2 * x0}" height="{h / 2 - 10 - y0}" rx="4" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>',
           f'<rect x="{x0}" y="{y0}" width="{-2 * x0}" height="{h / 2 - 10 - y0}" rx="4" fill="url(#cat-patina)"/>',
           # the marble strip across it, seen through the windows
           f'<rect x="-204" y="{-WIN_H / 2 - 6}" width="408" height="{WIN_H + 12}" fill="#120c06"/>',
           f'<rect x="-200" y="{-WIN_H / 2 - 2}" width="400" height="{WIN_H + 4}" fill="url(#cat-marble)" filter="url(#bevel)"/>',
           '<path d="M-200 -30 C-120 -10 -60 -44 20 -20 S140 10 200 -16" fill="none" stroke="#8a8892" stroke-width="1.2" opacity=".5"/>']
    for x, word in zip(WIN_X, WINDOWS):
        out.append(carved_window(x, word))
    # the bronze between the windows, an interpunct cut in each
    for k in range(5):
        xa = -204 if k == 0 else WIN_X[k - 1] + WIN_W / 2
        xb = WIN_X[k] - WIN_W / 2 if k < 4 else 204
        if xb > xa:
            out.append(f'<rect x="{xa}" y="{-WIN_H / 2 - 6}" width="{xb - xa}" height="{WIN_H + 12}" fill="url(#cat-bronze)" '
                       'filter="url(#cat-metal)"/>')
        if 0 < k < 4:
            out.append(f'<circle cx="{(xa + xb) / 2}" cy="2" r="4" fill="#0c0804"/>')
    out.append(f'<path d="M-204 {-WIN_H / 2 - 6} H204" stroke="url(#cat-gilt)" stroke-width="2"/>')
    out.append(f'<path d="M-204 {WIN_H / 2 + 6} H204" stroke="url(#cat-gilt)" stroke-width="2"/>')
    # a gilt border round the front, small stars cut along its foot, the room's own sign
    out.append(f'<rect x="{x0 + 6}" y="{y0 + 6}" width="{-2 * x0 - 12}" height="{h / 2 - 22 - y0}" rx="3" fill="none" '
               'stroke="url(#cat-gilt)" stroke-width="2"/>')
    out += [look.sign("star", x, WIN_H / 2 + 24, 14, "#1a140a", "#1a140a", 'opacity=".6"') for x in range(-180, 181, 40)]
    out.append(look.cool_edge(f"M{-x0 - 2} {y0 + 4} V{h / 2 - 14}"))
    return look.defs("cat-bronze", "cat-verdigris", "cat-gilt", "cat-marble") + "".join(out)


def carved_window(x, word):
    """A window's numerals. Where it holds two (III II), both are cut smaller on the one plate with
    a clear gap of bare marble between them, so that they read as two numbers, never as one odd
    one; nothing crosses them."""
    words = word.split()
    if len(words) == 1:
        return carved(x, 14, word, 34)
    return carved(x - 19, 12, words[0], 24) + carved(x + 24, 12, words[1], 24)


def carved(x, y, word, size):
    """Numerals cut in the marble: a dark cut with a light lip below."""
    return (text(x + .8, y + 1.2, word, size, "#ffffff", extra='opacity=".7"') + text(x, y, word, size, "#3a2a1c"))


def shutter():
    hw, hh = WIN_W / 2, WIN_H / 2
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            f'<rect x="{-hw + 2}" y="{-hh + 3}" width="{WIN_W}" height="{WIN_H}" rx="3" fill="#000" opacity=".5"/>'
            f'<rect x="{-hw}" y="{-hh}" width="{WIN_W}" height="{WIN_H}" rx="3" fill="url(#cat-verdigris)" filter="url(#cat-metal)"/>'
            f'<rect x="{-hw}" y="{-hh}" width="{WIN_W}" height="{WIN_H}" rx="3" fill="url(#cat-bronze)" opacity=".5"/>'
            f'<rect x="{-hw + 6}" y="{-hh + 6}" width="{WIN_W - 12}" height="{WIN_H - 12}" rx="2" fill="none" stroke="url(#cat-gilt)" '
            'stroke-width="1.6" opacity=".8"/>'
            f'<path d="M{-hw + 4} {-hh + 4} H{hw - 6}" stroke="#c8b890" stroke-width="2" opacity=".6"/>'
            '<circle cx="1.5" cy="22" r="8" fill="#000" opacity=".5"/><circle cy="20" r="8" fill="url(#cat-stud)"/>'
            f'<rect x="{-hw + 10}" y="{-hh - 2}" width="12" height="6" rx="2" fill="url(#steel)"/>'
            f'<rect x="{hw - 22}" y="{-hh - 2}" width="12" height="6" rx="2" fill="url(#steel)"/>')


def shutter_up():
    """The shutter turned up on its hinges at the window's top: its edge and underside."""
    hw, hh = WIN_W / 2, WIN_H / 2
    return (look.defs("cat-bronze") +
            f'<rect x="{-hw}" y="{-hh - 30}" width="{WIN_W}" height="26" rx="3" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<rect x="{-hw}" y="{-hh - 10}" width="{WIN_W}" height="6" fill="#000" opacity=".5"/>'
            f'<circle cy="{-hh - 22}" r="6" fill="url(#cat-stud)"/>'
            f'<rect x="{-hw + 10}" y="{-hh - 4}" width="12" height="6" rx="2" fill="url(#steel)"/>'
            f'<rect x="{hw - 22}" y="{-hh - 4}" width="12" height="6" rx="2" fill="url(#steel)"/>')
