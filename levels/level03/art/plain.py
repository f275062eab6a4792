"""The plain pieces of the level's clips: the flat blocks that stand in for a thing in a view until
its picture is drawn, loose items, rewards and a thing's copy for its room."""
from drawing.framing import item, pic
from drawing.primitives import cbox, text

import palette


def block(pkg, name, w, h, colour, note, words="", r=10):
    """A flat block of w x h centred on its origin, outlined, with `words` on it: the stand-in
    for a thing that is not drawn yet. Gives its picture's path."""
    body = (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{colour}" '
            'stroke="#2a1a0c" stroke-width="3"/>')
    if words:
        body += text(0, 6, words, max(10, min(18, w / max(4, len(words)) * 1.6)), "#1a1008")
    return pkg.svg(name, cbox(w, h), body, note)


def stand_in(pkg, name, w, h, colour, note, frames=1, labels=None, stops=None, parts=(), words=None):
    """A thing's clip: its block under `parts`, taking taps on the whole block."""
    c = {"svg": block(pkg, f"{name}-body", w, h, colour, note, name if words is None else words),
         "hit": [-w / 2, -h / 2, w, h], "children": list(parts)}
    if frames > 1:
        c = {"frames": frames, "stops": stops or [1, frames], **c}
        if labels:
            c["labels"] = labels
    pkg.clips[name] = c
    return name


def mover(pkg, name, w, h, colour, frames, start, end, note, since=None):
    """A plain block that moves from `start` to `end` (positions) over `frames` [first, last], shown
    from frame `since` (default: the first of them): the stand-in for a lid, a door or a hand at work."""
    a, b = frames
    keys = {b: {"at": list(end)}}
    if since is not None and since < a:
        keys[a] = {"at": list(start)}
    return pic(block(pkg, name, w, h, colour, note), at=start, frames=[since or a, b], keys=keys)


def loose(pkg, name, kind_picture):
    """A loose item's clip, one piece to the pointer."""
    pkg.clips[name] = {"passes": False, "children": [item(None, kind_picture)]}
    return name


def reward(name, picture, at=(0, 0), frame=None, scale=0.8):
    """An item a thing holds, offered on one frame."""
    return item(name, picture, at, scale, [frame, frame] if frame else None)


COLOURS = palette.PLAIN


def copy(pkg, name, source=None):
    """A thing's copy for its room, from its clip (or `source`, a clip of the same children): it only
    shows, taking no tap itself or in its parts, under the link to its close-up."""
    pkg.clips[name + "_r"] = dict(pkg.clips[source or name], passes=False, input=False)
    return name + "_r"
