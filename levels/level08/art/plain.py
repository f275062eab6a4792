"""Pieces that the level's clips share: an item held or offered, a named placement, the stud
dials of the locks and their painted plaques, and drawn pictures carrying the level's fills."""
from drawing.framing import item, pic
from drawing.primitives import cbox, sign, text

import palette

C = palette.PLAIN
SOCKET_FRAMES = 8


def reward(name, picture, at=(0, 0), frame=None, scale=0.8):
    """An item a thing holds, offered on one frame (or on all of them)."""
    return item(name, picture, at, scale, [frame, frame] if frame else None)


def place(name, clip, at, frames=None):
    c = {"name": name, "is": clip, "at": list(at)}
    if frames:
        c["frames"] = frames
    return c


def stud_dial(pkg):
    """A black lacquer dial of one to five gold studs and the wrap, an arrow on its rim."""
    from drawing.dials import turn_arrow
    face = (f'<circle r="28" fill="{C["black"]}" stroke="{C["gold"]}" stroke-width="3"/>'
            + turn_arrow(24, C["gold"], 2))
    return pkg.count_dial("studs5", 5, face, 56, "a lacquer dial of one to five gold studs", ink=C["gold"], r=4)


def plaque(pkg, s):
    """A cypress plaque with a sign painted on it in black, 50 units square."""
    return pkg.svg(f"plaque-{s}", cbox(54, 54), '<rect x="-25" y="-25" width="50" height="50" rx="5" fill="url(#cypress-wood)" '
                   'stroke="#3a2a14" stroke-width="2"/>' + sign(s, 0, 0, 40, "#1d1a22"), f"a plaque painted with the sign {s}")


def dials(pkg, signs, y=0, gap=80):
    """Four dials q1-q4, each under its painted sign."""
    d = stud_dial(pkg)
    out = []
    for k, s in enumerate(signs, 1):
        x = (k - 2.5) * gap
        out.append(pic(plaque(pkg, s), at=(x, y - 60)))
        out.append({"name": f"q{k}", "is": d, "at": [x, y]})
    return out


def picture(pkg, name, box, body, note, tint=None):
    """A drawn picture carrying the level's fills that it uses."""
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint=tint)
