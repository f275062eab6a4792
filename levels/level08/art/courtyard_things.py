"""The courtyard's loose things and its boxes: the tiger, the mace, the iron ball, the long sword
and the handle where they lie; the two lock boxes on the gatehouse wall (puz9 and puz19, four stud
dials each under its painted sign), the small box on the veranda (puz25) and the carved gate box
with its crane hollow (puz30). Each clip is drawn at its close-up size about its origin, in the
cool dusk with the lanterns' warmth on its near side."""
from drawing.framing import child, item, pic
from drawing.perspective import f, path, poly, rect
from drawing.primitives import cbox, shadow

import courtyard_backdrop as backdrop
import courtyard_signs as signs
import inner_dials
import plain
from items import of

# the dusk over a thing: blue-violet in the shadows, the lantern's orange kept in the lights
DUSKLIT = ('<filter id="cy-dusklit" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
           'values=".76 .05 .03 0 .01  .03 .7 .07 0 .01  .05 .1 .86 0 .03  0 0 0 1 0"/></filter>')


def lit(body):
    """A thing's body in the courtyard's light, with the fills it paints with."""
    return backdrop.with_fills(f'<defs>{DUSKLIT}</defs><g filter="url(#cy-dusklit)">{body}</g>')


def picture(pkg, name, box, body, note):
    return pkg.svg(name, box, lit(body), note)


def shown(kind, at, scale, frames=None, keys=None, rotate=None, alpha=None):
    """An item's picture that only shows (an outline, an item on its way): no tap target."""
    return child(at=list(at), frames=frames, keys=keys, rotate=rotate, alpha=alpha, input=False, passes=False,
                 children=[item(None, of(kind), (0, 0), scale)])


def warm_edge(d, width=2.4):
    """The lantern's warmth along a thing's near edge."""
    return path(d, "none", f'stroke="#ffb464" stroke-width="{width}" opacity=".55" stroke-linecap="round"')


def draw(pkg):
    loose(pkg)
    lock_box(pkg, "puz9", ("rooster", "tiger", "dragon", "tortoise"), 8, "the shrine lock box: four dials under a bird, a "
             "tiger, a dragon and a tortoise")
    lock_box(pkg, "puz19", ("fan", "umbrella", "paper-lantern", "drum"), 18, "the gatehouse box: four dials under a fan, an "
             "umbrella, a lantern and a drum")
    small_box(pkg)
    gate_box(pkg)


# ---------------------------------------------------------------- the loose things

LOOSE = {"obj2": (2, 0, 1.0), "obj6": (6, -38, 1.0), "obj9": (9, 0, .9), "obj13": (13, 32, 1.0), "obj20": (20, 24, .9)}


def loose(pkg):
    """Each item where it lies, on its shadow in the wet gravel (the mace across its stand)."""
    picture(pkg, "cy-item-shadow", cbox(120, 40), shadow(0, 0, 52, 12, .9), "the shadow of a thing on the wet gravel")
    for name, (kind, turn, s) in LOOSE.items():
        ch = [] if name == "obj6" else [pic(f"{pkg.pics}/cy-item-shadow.svg", at=(4, 40 if kind != 13 else 22))]
        thing = item(None, of(kind), (0, 0), s, rotate=turn or None)
        if kind == 13:
            # the long sword lies along the bench, foreshortened
            thing["scale"] = [s * 1.15, s * .55]
        ch.append(thing)
        pkg.clips[name] = {"passes": False, "hit": [-60, -60, 120, 120], "children": ch}


# ---------------------------------------------------------------- the lock boxes

def box_body(w, h, depth):
    """A black lacquer box hung on the wall: its front w x h about the origin, a top and a right
    side seen from the left below the eaves, gilt corner fittings, the lantern's warmth on its
    left edge."""
    x0, y0, x1, y1 = -w / 2, -h / 2, w / 2, h / 2
    d = depth
    return (f'<rect x="{f(x0 + 8)}" y="{f(y0 + 12)}" width="{w}" height="{h}" rx="8" fill="#000" opacity=".45" '
            'filter="url(#soft)"/>'
            + poly([(x1, y0), (x1 + d, y0 - d * .6), (x1 + d, y1 - d * .6), (x1, y1)], "url(#lacquer-black)")
            + poly([(x1, y0), (x1 + d, y0 - d * .6), (x1 + d, y1 - d * .6), (x1, y1)], "#000", 'opacity=".35"')
            + poly([(x0, y0), (x1, y0), (x1 + d, y0 - d * .6), (x0 + d, y0 - d * .6)], "url(#lacquer-black)")
            + poly([(x0, y0), (x1, y0), (x1 + d, y0 - d * .6), (x0 + d, y0 - d * .6)], "#c0b0e0", 'opacity=".18"')
            + rect(x0, y0, w, h, "url(#lacquer-black)", 'rx="6"') + gloss(x0, y0, w, h)
            + "".join(corner(x, y, sx, sy) for x, y, sx, sy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1),
                                                                   (x1, y1, -1, -1)))
            + warm_edge(f"M{f(x0 + 2)} {f(y0 + 8)} V{f(y1 - 8)}"))


def gloss(x, y, w, h):
    """Lacquer's shine: the dusk sky caught in a soft band along the top."""
    return rect(x + w * .06, y + h * .05, w * .88, min(h * .1, 14), "#c8b8f0", 'rx="4" opacity=".09"')


def corner(x, y, sx, sy, s=30):
    return (poly([(x, y), (x + sx * s, y), (x + sx * s * .6, y + sy * s * .4), (x + sx * s * .4, y + sy * s * .6),
                  (x, y + sy * s)], "url(#gold-leaf)", 'filter="url(#metal-relief)"')
            + f'<circle cx="{f(x + sx * 9)}" cy="{f(y + sy * 9)}" r="3" fill="#6a4a10"/>')


def lock_box(pkg, name, names, kind, note):
    """12 frames: f1 the four dials q1-q4 under their signs; from "a1" (f2) the front falls open
    on its lower hinge; f12 the prize on a vermilion cushion inside."""
    P = pkg.pics
    w, h = 340, 230
    body = picture(pkg, f"cy-{name}-body", (-200, -190, 420, 360), box_body(w, h, 26), note)
    inside = picture(pkg, "cy-lockbox-inside", cbox(w, h),
                     rect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, "url(#lacquer-red)", 'rx="4"')
                     + rect(-w / 2 + 14, -h / 2 + 14, w - 28, 20, "#3a0806", 'opacity=".6"')
                     + f'<ellipse cx="0" cy="30" rx="90" ry="26" fill="#6a0e0a" opacity=".7"/>',
                     "the vermilion inside of a lock box")
    panel = picture(pkg, f"cy-{name}-panel", cbox(w - 20, h - 20),
                    rect(-(w - 20) / 2, -(h - 20) / 2, w - 20, h - 20, "url(#lacquer-black)", 'rx="5"')
                    + gloss(-(w - 20) / 2, -(h - 20) / 2, w - 20, h - 20)
                    + rect(-(w - 40) / 2, -(h - 40) / 2, w - 40, h - 40, "none", 'rx="4" stroke="#e0b040" stroke-width="2"')
                    + "".join(signs.plaque(s, (k - 1.5) * 78, -52) for k, s in enumerate(names)),
                    f"{note}: the front with its signs")
    d = inner_dials.stud_dial(pkg)
    dials = [{"name": f"q{k}", "is": d, "at": [round((k - 2.5) * 78), 34], "frames": [1, 1]} for k in range(1, 5)]
    prize = item(f"obj{kind}", of(kind), (0, 24), 1.0, [12, 12])
    pkg.clips[name] = {"frames": 12, "stops": [1, 12], "labels": {"a1": 2}, "svg": body, "hit": [-w / 2, -h / 2, w, h],
                       "children": [pic(inside, frames=[2, 12]),
                                    pic(panel, frames=[1, 11], pivot=(0, h / 2 - 10), at=(0, h / 2 - 10),
                                        keys={2: {"scale": [1, 1]}, 11: {"scale": [1, .06]}}),
                                    pic(f"{P}/cy-flap-open.svg", at=(0, h / 2 - 4), frames=[12, 12]),
                                    *dials, prize]}
    # as it stands once opened and emptied, for the gate's last view, which only shows it
    pkg.clips[name + "_open"] = {"svg": body, "input": False, "children": [
        pic(inside), pic(f"{P}/cy-flap-open.svg", at=(0, h / 2 - 4))]}
    picture(pkg, "cy-flap-open", cbox(w - 20, 16), rect(-(w - 20) / 2, -8, w - 20, 16, "url(#lacquer-black)", 'rx="3"')
            + rect(-(w - 20) / 2, -8, w - 20, 3, "#e0b040", 'opacity=".7"'), "a lock box's front, fallen open")


# ---------------------------------------------------------------- the small box on the veranda

def small_box(pkg):
    """10 frames: f1 a small vermilion lacquer box, its lid a little lifted; from "a1" (f2) the
    lid swings up and back; f10 the plum blossom button inside."""
    w, h, lid_h = 180, 96, 34
    body = picture(pkg, "cy-smallbox", (-120, -90, 240, 180),
                   f'<ellipse cx="6" cy="{h / 2 + 6}" rx="104" ry="16" fill="#000" opacity=".5" filter="url(#soft)"/>'
                   + poly([(w / 2, -h / 2 + 14), (w / 2 + 20, -h / 2), (w / 2 + 20, h / 2 - 14), (w / 2, h / 2)], "#5a0c08")
                   + rect(-w / 2, -h / 2 + 14, w, h - 14, "url(#lacquer-red)", 'rx="4"') + gloss(-w / 2, -h / 2 + 14, w, h - 14)
                   + rect(-w / 2, -h / 2 + 14, w, 6, "#1d1a22")
                   + rect(-w / 2 + 16, -h / 2 + 10, w - 32, 12, "#1d1a22")
                   + path(f"M-30 {h / 2 - 20} H30", "none", 'stroke="#e0b040" stroke-width="3"')
                   + warm_edge(f"M{-w / 2 + 2} {-h / 2 + 20} V{h / 2 - 4}"),
                   "the small lacquer box on the veranda, its lid a little lifted")
    lid = picture(pkg, "cy-smallbox-lid", (-w / 2 - 4, -lid_h, w + 30, lid_h + 8),
                  poly([(-w / 2, -lid_h + 10), (w / 2, -lid_h + 10), (w / 2 + 20, -lid_h - 4), (-w / 2 + 20, -lid_h - 4)], "#e0604a")
                  + poly([(w / 2, -lid_h + 10), (w / 2 + 20, -lid_h - 4), (w / 2 + 20, -14), (w / 2, 0)], "#5a0c08")
                  + rect(-w / 2, -lid_h + 10, w, lid_h - 10, "url(#lacquer-red)", 'rx="4"')
                  + rect(-w / 2, -4, w, 4, "#e0b040")
                  + f'<circle cx="0" cy="{-lid_h / 2 + 4}" r="7" fill="url(#gold-leaf)"/>',
                  "the small box's lid")
    inner = picture(pkg, "cy-smallbox-lid-open", (-w / 2 - 2, -58, w + 24, 62),
                    poly([(-w / 2, 0), (w / 2, 0), (w / 2 + 20, -14), (w / 2 + 20, -54), (-w / 2 + 4, -54)], "#1d1a22")
                    + poly([(-w / 2 + 8, -4), (w / 2 - 4, -4), (w / 2 + 14, -16), (w / 2 + 14, -48), (-w / 2 + 12, -48)],
                           "url(#lacquer-red)")
                    + rect(-w / 2 + 8, -48, w, 10, "#3a0806", 'opacity=".5"'),
                    "the small box's lid standing open, its vermilion inside")
    # the box's near rim, over the button's foot, so that it lies in the box
    rim = picture(pkg, "cy-smallbox-rim", (-w / 2 - 2, -h / 2 + 10, w + 4, 14),
                  rect(-w / 2, -h / 2 + 12, w, 10, "url(#lacquer-red)", 'rx="3"') + rect(-w / 2, -h / 2 + 20, w, 2, "#e0b040", 'opacity=".7"'),
                  "the small box's near rim")
    top = -h / 2 + 6
    hinge = -h / 2 - 2   # the lid's back edge, where it turns
    pkg.clips["puz25"] = {"frames": 10, "stops": [1, 10], "labels": {"a1": 2}, "svg": body, "hit": [-w / 2, -h / 2 - 30, w, h + 30],
                          "children": [pic(inner, pivot=(0, 0), at=(0, hinge), frames=[6, 10],
                                           keys={6: {"scale": [1, .05]}, 9: {"scale": [1, 1]}}),
                                       pic(lid, at=(0, top - lid_h), frames=[1, 5], pivot=(0, -lid_h),
                                           keys={2: {"scale": [1, 1]}, 5: {"scale": [1, .05]}}),
                                       item("obj25", of(25), (0, -h / 2 - 8), .7, [10, 10]), pic(rim, frames=[10, 10])]}


# ---------------------------------------------------------------- the gate box

def gate_box(pkg):
    """12 frames: f1 the carved box on the gate's post, a crane crest's round hollow in its doors;
    f2-5 the crest seated turns a quarter; f6-11 the two doors open; f12 the winch wheel inside."""
    w, h = 250, 220
    body = picture(pkg, "cy-gatebox", (-150, -140, 300, 270),
                   box_body(w, h, 20)
                   + rect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, "#140c0c", 'rx="4"')
                   + rect(-w / 2 + 20, -h / 2 + 20, w - 40, h - 40, "url(#lacquer-red)", 'opacity=".5" rx="3"'),
                   "the gate box, carved black lacquer, on the gate's right post")
    half = (w - 32) / 2
    leaf = {}
    for side in (-1, 1):
        x0 = -half if side < 0 else 0
        carve = "".join(f'<path d="M{f(x0 + 12)} {f(y)} h{f(half - 24)}" stroke="#e0b040" stroke-width="1.6" opacity=".7"/>'
                        for y in (-80, 80))
        hollow = (f'<path d="M0 -46 A46 46 0 0 {0 if side < 0 else 1} 0 46 Z" fill="#08060a"/>'
                  f'<path d="M0 -50 A50 50 0 0 {0 if side < 0 else 1} 0 50" fill="none" stroke="#e0b040" stroke-width="3"/>')
        leaf[side] = picture(pkg, f"cy-gatebox-leaf{'l' if side < 0 else 'r'}", (x0, -h / 2 + 16, half, h - 32),
                             rect(x0, -h / 2 + 16, half, h - 32, "url(#lacquer-black)") + gloss(x0, -h / 2 + 16, half, h - 32)
                             + carve + hollow
                             + f'<circle cx="{f(-14 if side < 0 else 14)}" cy="70" r="5" fill="url(#gold-leaf)"/>',
                             "a leaf of the gate box's doors, half of the crane hollow carved in it")
    ghost = shown(29, (0, 0), .78, [1, 1], alpha=.28)
    seated = shown(29, (0, 0), .78, [2, 7], {2: {"rotate": 0}, 5: {"rotate": 90, "alpha": 1}, 7: {"alpha": 0}})
    ch = [item("obj30", of(30), (0, 0), 1.45, [12, 12])]
    for side in (-1, 1):
        hinge = -half if side < 0 else half
        ch.append(pic(leaf[side], pivot=(hinge, 0), at=(hinge, 0), frames=[1, 11],
                      keys={6: {"scale": [1, 1]}, 11: {"scale": [.08, 1]}}))
    ch += [ghost, seated]
    pkg.clips["puz30_open"] = {"svg": body, "input": False}   # opened and emptied, for the gate's last view
    pkg.clips["puz30"] = {"frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h], "children": ch}
