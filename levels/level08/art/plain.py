"""The plain pieces of the level's clips until each thing is drawn: flat blocks that stand in for a
thing, its moving part and its sockets; the stud dials of the locks and their painted plaques;
and drawn pictures carrying the level's fills."""
from drawing.framing import item, pic
from drawing.primitives import cbox, sign, text

import palette

C = palette.PLAIN
SOCKET_FRAMES = 8


def block(pkg, name, w, h, colour, note, words="", r=10):
    """A flat block of w x h centred on its origin, outlined, with `words` on it. Gives its path."""
    body = (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{colour}" '
            'stroke="#0c0a10" stroke-width="3"/>')
    if words:
        body += text(0, 6, words, max(10, min(20, w / max(4, len(words)) * 1.6)), palette.INK)
    return pkg.svg(name, cbox(w, h), body, note)


def mover(pkg, name, w, h, colour, frames, start, end, note):
    """A block that moves from `start` to `end` over `frames` [first, last]: a lid, a door, an arm."""
    a, b = frames
    return pic(block(pkg, name, w, h, colour, note), at=start, frames=[a, b],
               keys={a: {"at": list(start)}, b: {"at": list(end)}})


def reward(name, picture, at=(0, 0), frame=None, scale=0.8):
    """An item a thing holds, offered on one frame (or on all of them)."""
    return item(name, picture, at, scale, [frame, frame] if frame else None)


def socket(pkg, picture, note, scale=0.6):
    """A socket's clip, `socket-PICTURE`: the empty hollow on frame 1, the item settling in on the
    frames after, seated on the last; a stop on the first and the last."""
    name = "socket-" + picture
    n = SOCKET_FRAMES
    hollow = pkg.svg("hollow-" + picture, cbox(90, 90),
                     f'<circle r="40" fill="{C["black"]}" stroke="{C["gold"]}" stroke-width="3" stroke-dasharray="6 5"/>',
                     f"the empty hollow for {note}")
    pkg.clips[name] = {"frames": n, "stops": [1, n], "input": False, "svg": hollow,
                       "children": [dict(item(None, picture, (0, -20), scale, [2, n]), alpha=0.4,
                                         keys={2: {"at": [0, -20], "alpha": 0.4}, n - 1: {"at": [0, 0], "alpha": 1}})]}
    return name


def place(name, clip, at, frames=None):
    c = {"name": name, "is": clip, "at": list(at)}
    if frames:
        c["frames"] = frames
    return c


def thing(pkg, name, size, colour, note, frames=1, labels=None, stops=None, parts=(), words=None):
    """A thing's clip: its block under `parts`, taking taps on the whole block."""
    w, h = size
    c = {"svg": block(pkg, f"{name}-body", w, h, colour, note, note if words is None else words),
         "hit": [-w / 2, -h / 2, w, h], "children": list(parts)}
    if frames > 1:
        c = {"frames": frames, "stops": stops or [1, frames], **c}
    if labels:
        c["labels"] = labels
    pkg.clips[name] = c
    return name


def opener(pkg, name, size, colour, note, frames=12, prize=(), parts=(), labels=None, lid=None, stops=None):
    """A puzzle clip resting on frame 1, playing from frame 2 to the last, which holds each of
    `prize` ((name, picture), ...). `lid` (w, h) moves away as it opens."""
    w, h = size
    ch = list(parts)
    if lid:
        ch.insert(0, pic(block(pkg, f"{name}-lid-shut", lid[0], lid[1], C["red"], f"{name}, shut"), at=(0, -h / 4),
                         frames=[1, 1]))
        ch.append(mover(pkg, f"{name}-lid", lid[0], lid[1], C["red"], [2, frames], (0, -h / 4), (0, -h / 2 - lid[1] / 2),
                        f"the moving part of {name}"))
    n = len(prize)
    for k, (pname, picture) in enumerate(prize):
        ch.append(reward(pname, picture, ((k - (n - 1) / 2) * 110, h / 6), frames))
    return thing(pkg, name, size, colour, note, frames=frames, labels=labels, stops=stops, parts=ch)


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
