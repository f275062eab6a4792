"""The inner views iner1 to iner7: an item from the bar held up close on the level's backing, a
white fur over dark planks in the warm light, each with its close button. Each thing lies at
`AT`, left of the bar and below the close button."""
import math

from drawing.framing import item, pic
from drawing.primitives import cbox, tally
from drawing.takeable import register, takeable

import clues
import look
import palette
from items import of

AT = (354, 270)
CLOSE_AT = (640, 100)
SIZE = (460, 340)
BIG = 2.4
BAND = (("boar", 2), ("eagle", 3), ("drinking-horn", 1))
RED_LETTER = (("goat", 1), ("hound", 3), ("horse", 2))
BLUE_LETTER = (("waves", 1), ("wheat", 4), ("flame", 2), ("pine", 1))
TILES = ((11, -140), (12, 0), (13, 140))  # spear, axe, shield, left to right
TURNS = ((-60, 1), (60, 2), (0, 3))  # the knob's turn in each drawing, and its dots
GLOW = ("#ffc860", "#f09a28")  # amber: a pale glow would be lost on the white fur
SPARK = ("#ffe49a", "#fffbe8", "#b86a10")  # gold sparks edged dark, for the same reason


def hit(c, size=SIZE):
    w, h = size
    c["hit"] = [-w / 2, -h / 2, w, h]
    return c


def draw(pkg):
    backing(pkg)
    pkg.close_button(palette.INK)
    register(pkg, GLOW, SPARK)
    cup(pkg)
    letter(pkg, "iner2mc", 7, "#a82a1a", "the red-corded letter", signs_with(RED_LETTER, strokes=True))
    tiles(pkg)
    letter(pkg, "iner5mc", 8, "#2a4a9a", "the blue-corded letter", signs_with(BLUE_LETTER))
    rod(pkg)
    letter(pkg, "iner7mc", 6, "#111", "the black-corded letter", lock_drawings())
    for k in range(1, 8):
        held = [] if k == 4 else [{"name": f"iner{k}mc", "is": f"iner{k}mc", "at": list(AT)}]
        if k == 4:
            held = [{"svg": clues.chart(pkg), "at": list(AT), "input": False}]
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}] + held + [{"name": "closeBtn", "is": "closeButton", "at": list(CLOSE_AT)}]}


def backing(pkg):
    boards = "".join(f'<rect x="0" y="{y}" width="800" height="62" fill="url(#tar-timber)" filter="url(#wood-relief)"/>'
                     f'<path d="M0 {y + 61} H800" stroke="#0e0806" stroke-width="2"/>' for y in range(0, 500, 62))
    fur = ('<path d="M60 60 Q200 36 360 52 Q520 36 666 62 Q690 250 668 450 Q520 470 360 456 Q200 474 56 448 Q36 250 60 60 Z" '
           'fill="#000" opacity=".35" transform="translate(6 8)"/>'
           '<path d="M60 60 Q200 36 360 52 Q520 36 666 62 Q690 250 668 450 Q520 470 360 456 Q200 474 56 448 Q36 250 60 60 Z" '
           'fill="url(#fur-white)" filter="url(#cloth-relief)"/>'
           + "".join(f'<path d="M{x} {y} q4 -8 8 0" stroke="#b0a690" stroke-width="1.5" fill="none" opacity=".6"/>'
                     for x in range(80, 660, 37) for y in range(80, 450, 41))
           + '<ellipse cx="250" cy="170" rx="320" ry="220" fill="url(#warm-light)" opacity=".3"/>')
    body = boards + fur + '<rect width="800" height="500" fill="url(#vignette)"/>'
    pkg.backdrop("inner-fur", palette.GRADIENTS.named_in(body) + body, "a white fur over dark planks", clip="bg_inner")


def settings(pkg):
    """`gem-setting`: an empty claw setting (f1), the gem settling into it (f2-f5), seated (f6)."""
    hollow = look.picture(pkg, "gem-setting", cbox(70, 70), '<path d="M0 -26 L24 0 L0 26 L-24 0 Z" fill="#2a2a2e" stroke="#d8d8e0" stroke-width="4"/>'
                          '<path d="M-22 -18 l6 6 M22 -18 l-6 6 M-22 18 l6 -6 M22 18 l-6 -6" stroke="#d8d8e0" stroke-width="4"/>', "an empty claw setting")
    pkg.clips["gem-setting"] = {"frames": 6, "stops": [1, 6], "svg": hollow, "hit": [-32, -32, 64, 64], "children": [
        item(None, of(3), (0, -30), .44, [2, 6], keys={2: {"at": [0, -30], "alpha": .4}, 5: {"at": [0, 0], "alpha": 1}})]}


def cup_band(x, y, s=1.0):
    out = [f'<rect x="{x - 150 * s}" y="{y - 30 * s}" width="{300 * s}" height="{60 * s}" rx="{8 * s}" fill="#b8bcc8" stroke="#5a5a62" stroke-width="2"/>']
    for k, (sign, n) in enumerate(BAND):
        cx = x + (k - 1) * 100 * s
        out.append(look.inked(sign, cx - 16 * s, y, 40 * s, "#1a1a22")
                   + "".join(f'<circle cx="{cx + (10 + 11 * d) * s:.1f}" cy="{y:.1f}" r="{4.2 * s:.1f}" fill="#1a1a22"/>' for d in range(n)))
    return "".join(out)


def cup(pkg):
    """12 frames: the stem with its settings a1-a3 (f1-f11) and the bowl's outline dotted above
    it; f2-f11 the bowl lowered onto the stem, the claws close; f12 the whole cup, its three gems
    in the stem, the band round its bowl large: boar 2, eagle 3, horn 1."""
    settings(pkg)
    stem = look.picture(pkg, "cup-stem-large", cbox(200, 280),
                        '<ellipse cx="0" cy="120" rx="80" ry="20" fill="#8a8e98"/><path d="M-70 116 Q0 90 70 116 L20 80 L20 -90 L-20 -90 L-20 80 Z" fill="#c8ccd8" stroke="#5a5a62" stroke-width="3"/>'
                        '<path d="M-50 -100 L-40 -120 M50 -100 L40 -120 M0 -104 V-126 M-26 -102 l-4 -22 M26 -102 l4 -22" stroke="#d8d8e0" stroke-width="5"/>',
                        "the silver cup's foot and stem, its ring of claws")
    outline = look.picture(pkg, "bowl-outline", cbox(340, 150), '<path d="M-160 -60 Q-150 60 0 70 Q150 60 160 -60 Z" fill="none" stroke="#8a7a60" '
                           'stroke-width="3" stroke-dasharray="8 6"/>', "the bowl's outline dotted on the fur")
    bowl = look.picture(pkg, "bowl-large", cbox(340, 160), '<path d="M-160 -60 Q-150 60 0 70 Q150 60 160 -60 Z" fill="#c8ccd8" stroke="#5a5a62" stroke-width="3"/>'
                        '<ellipse cx="0" cy="-60" rx="160" ry="16" fill="#8a8e98"/>' + cup_band(0, 0, .9), "the silver bowl, its engraved band")
    parts = [pic(stem, at=(0, 60)), pic(outline, at=(0, -110), frames=[1, 1]),
             pic(bowl, at=(0, -100), frames=[2, 12], keys={2: {"at": [0, -200], "alpha": .3}, 11: {"at": [0, -100], "alpha": 1}})]
    for k, y in enumerate((-10, 50, 110), 1):
        parts.append({"name": f"a{k}", "is": "gem-setting", "at": [0, y], "frames": [1, 11]})
        parts.append(item(None, of(3), (0, y), .44, [12, 12]))
    pkg.clips["iner1mc"] = hit({"frames": 12, "stops": [1, 12], "children": parts})


def signs_with(pairs, strokes=False):
    """Each sign with its count under it: burnt dots, or cut strokes."""
    out, n = [], len(pairs)
    for k, (sign, count) in enumerate(pairs):
        x = (k - (n - 1) / 2) * (440 / n)
        out.append(look.inked(sign, x, -34, 70))
        out.append(tally(count, x - 9 * (count - 1) / 2, 28, 40, 9, "#2a1a0c", 4) if strokes else look.dots(count, x, 56, 6))
    return "".join(out)


def lock_drawings():
    """The black-corded letter: the lock drawn three times, numbered by one, two and three dots,
    the knob turned as each release needs it, the grip above the line."""
    out = []
    for k, (deg, n) in enumerate(TURNS):
        cx = (k - 1) * 160
        out.append(f'<circle cx="{cx}" cy="10" r="58" fill="none" stroke="#2a1a0c" stroke-width="2"/><path d="M{cx - 66} 10 h132" stroke="#2a1a0c" stroke-width="2"/>')
        for sign, sdeg in (("sun", 60), ("moon", -60), ("star", -120)):
            a = math.radians(sdeg)
            out.append(look.inked(sign, cx + 72 * math.sin(a), 10 - 72 * math.cos(a), 22))
        for arm, head in ((0, None), (120, "raven"), (-120, "wolf")):
            a = math.radians(deg + arm)
            x, y = cx + 44 * math.sin(a), 10 - 44 * math.cos(a)
            out.append(f'<path d="M{cx} 10 L{x:.1f} {y:.1f}" stroke="#2a1a0c" stroke-width="4"/>')
            out.append(look.inked(head, x, y, 26) if head else f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="none" stroke="#2a1a0c" stroke-width="3"/>')
        out.append(look.dots(n, cx, 108, 6))
    return "".join(out)


def letter(pkg, name, kind, cord, note, writing):
    """10 frames: the birch-bark roll tied with its cord (f1); "p1" on f2, f2-f9 the cord slips and
    the bark unrolls; f10 the letter, read."""
    sheet = ('<rect x="-250" y="-140" width="500" height="280" rx="6" fill="#000" opacity=".35" transform="translate(6 8)"/>'
             '<rect x="-250" y="-140" width="500" height="280" rx="6" fill="url(#birch)" stroke="#8a7050" stroke-width="3"/>'
             # the bark's dark lenticels, short dashes across it, kept to its margins clear of the writing
             + "".join(f'<path d="M{x} {y} h{w}" stroke="#3a2a1a" stroke-width="{t}" stroke-linecap="round" opacity=".55"/>'
                       for x, y, w, t in ((-224, -124, 40, 3), (-150, -128, 24, 2.4), (-60, -122, 52, 3), (40, -127, 30, 2.4), (130, -123, 44, 3),
                                          (200, -128, 22, 2.4), (-210, 124, 30, 2.4), (-120, 128, 48, 3), (-10, 123, 26, 2.4), (80, 127, 40, 3),
                                          (170, 124, 34, 2.4), (226, -60, 12, 2.4), (224, 40, 14, 2.4)))
             + '<path d="M248 -138 q-10 30 0 60 q10 30 0 60 q-10 30 0 60 q10 30 0 56" stroke="#a8987c" stroke-width="3" fill="none"/>'
             + '<rect x="-262" y="-150" width="22" height="300" rx="10" fill="#d8cab0" stroke="#8a7050" stroke-width="2"/>'
             + f'<path d="M-251 -150 v300" stroke="{cord}" stroke-width="3" opacity=".5"/>' + writing)
    read = look.picture(pkg, f"{name}-read", cbox(540, 320), sheet, f"{note}, unrolled")
    parts = [item(None, of(kind), (0, 0), BIG, [1, 9], keys={2: {"alpha": 1, "rotate": 0}, 9: {"alpha": 0, "rotate": -10}}),
             pic(read, at=(0, 0), frames=[4, 10], keys={4: {"alpha": 0, "scale": [.1, 1]}, 9: {"alpha": 1, "scale": [1, 1]}})]
    pkg.clips[name] = hit({"frames": 10, "labels": {"p1": 2}, "stops": [1, 10], "children": parts})


def tiles(pkg):
    """One frame: three tile-shaped hollows in the fur, the tiles `a1` (spear), `a2` (axe) and
    `a3` (shield) lying in them, each shown once taken."""
    hollows = look.picture(pkg, "tile-hollows", cbox(460, 220), "".join(
        f'<rect x="{x - 56}" y="-86" width="112" height="172" rx="12" fill="#8a806c" opacity=".8"/>'
        f'<rect x="{x - 56}" y="-86" width="112" height="172" rx="12" fill="none" stroke="#5a5040" stroke-width="3"/>' for _, x in TILES),
        "three tile-shaped hollows pressed in the fur")
    parts = [pic(hollows)]
    for k, (kind, x) in enumerate(TILES, 1):
        parts.append({"name": f"a{k}", "input": False, "at": [x, 0], "children": [item(None, of(kind), (0, 0), 1.4)]})
    pkg.clips["iner3mc"] = hit({"children": parts})


def rod(pkg):
    """10 frames: the bare rod, the wheel's outline drawn round its end on the fur (f1); f2-f9 the
    wheel fitted and pinned; f10 `mc`, the crank."""
    outline = look.picture(pkg, "wheel-outline", cbox(200, 200), '<circle r="86" fill="none" stroke="#8a7a60" stroke-width="3" stroke-dasharray="8 6"/>'
                           + "".join(f'<path d="M0 0 L{86 * math.cos(a):.0f} {86 * math.sin(a):.0f}" stroke="#8a7a60" stroke-width="2" stroke-dasharray="6 6"/>'
                                     for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)), "a wheel's outline drawn on the fur")
    parts = [item(None, of(22), (-40, 0), BIG, [1, 9]), pic(outline, at=(90, 0), frames=[1, 1]),
             item(None, of(28), (90, 0), 1.6, [2, 9], keys={2: {"at": [180, -120], "alpha": .3}, 7: {"at": [90, 0], "alpha": 1}}),
             # the crank lifted in its glint over its shadow: the thing to take
             takeable(pkg, "mc", of(27), (0, 0), BIG, [10, 10], lift=20, under=round(54 * BIG - 20), under_scale=round(BIG / 2.6, 3))]
    pkg.clips["iner6mc"] = hit({"frames": 10, "stops": [1, 10], "children": parts})
