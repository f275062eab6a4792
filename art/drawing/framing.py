"""Placements and close-up framing: a close-up is its room's backdrop magnified about a thing, with
the thing at (about) its close-up size, so that it shows the same object in the same place."""

Q0 = (354, 250)  # the middle of the play area, left of the bar and above the back arrow


def child(**kw):
    return {k: v for k, v in kw.items() if v is not None}


def item(name, itm, at=(0, 0), scale=None, frames=None, keys=None, rotate=None):
    return child(name=name, **{"is": "item"}, item=itm, at=list(at), scale=scale, frames=frames, keys=keys,
                 rotate=rotate)


def pic(path, at=None, frames=None, keys=None, pivot=None, name=None, alpha=None, inp=False):
    c = child(name=name, svg=path, at=list(at) if at else None, frames=frames, keys=keys,
              pivot=list(pivot) if pivot else None, alpha=alpha)
    if not inp:
        c["input"] = False
    return c


def link(label, r):
    """An invisible link over r (x, y, w, h), grown to the smallest tap target."""
    x, y, w, h = r
    w, h = max(w, 44), max(h, 44)
    return {"link": label, "hit": [round(x, 1), round(y, 1), round(w, 1), round(h, 1)]}


def check_taps(room, boxes, right=722, what="link"):
    """Refuses a room's tap targets, (name, (x, y, w, h)) pairs, where one is under 44 x 44, in the
    top strip, right of `right` (the bar) or off the stage, or two overlap."""
    for name, (x, y, w, h) in boxes:
        if w < 44 or h < 44 or x < 0 or y < 58 or x + w > right or y + h > 500:
            raise ValueError(f"{room}'s {what} {name} is too small or off the play area")
    for i, (a, (ax, ay, aw, ah)) in enumerate(boxes):
        for b, (bx, by, bw, bh) in boxes[i + 1:]:
            if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
                raise ValueError(f"{room}'s {what}s {a} and {b} overlap")


def link_on(label, r, frame):
    """A link over r that exists on one frame of its clip only."""
    return dict(link(label, r), frames=[frame, frame])


def over(P, s, size, label):
    """A link over a thing of close-up size `size` standing at room point P, room scale s."""
    w, h = size[0] * s, size[1] * s
    return link(label, (P[0] - w / 2, P[1] - h / 2, w, h))


def magnify(P, s, mmax=4.5, want=1.0):
    """The close-up's pose for a room point P of a thing at room scale s: backdrop offset, zoom.
    The thing is shown at `want` times its close-up size, the backdrop magnified as much."""
    m = min(want / s, mmax)
    # the backdrop right of x 722 is plain, and lies under the bar only while it stays right of 708,
    # where the bar begins
    ox = min(max(Q0[0] - m * P[0], 708 - 722 * m), 0)
    oy = min(max(Q0[1] - m * P[1], 500 - 500 * m), 0)
    return (ox, oy), m


def at_zoom(o, m, P):
    return [round(o[0] + m * P[0], 1), round(o[1] + m * P[1], 1)]


def framed_at(thing, m, at_x):
    """The pose (for a close-up's `about`) that magnifies the room m times with a thing at stage x at_x."""
    (x, y), _ = thing
    return (x - (at_x - Q0[0]) / m, y), 1 / m
