"""The plain pieces of the level's clips until each thing is drawn: flat blocks that stand in for a
thing and its moving parts; sockets that show the item they want faintly in their hollow; dot
dials under carved signs; and a room laid out as a grid of cells, each a doorway, a thing under
the link to its close-up, a clue to step up to, or a thing that only stands there."""
from drawing.framing import item, link, pic
from drawing.primitives import cbox, sign, text

import palette
import temple_look as look

C = palette.PLAIN
# the play area of a room: clear of the heads-up display's top strip and of the bar
AREA = (12, 64, 672, 428)
SOCKET_FRAMES = 6


def block(pkg, name, w, h, colour, note, words="", r=10):
    """A flat block of w x h centred on its origin, outlined, with `words` on it. Gives its path."""
    body = (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{colour}" '
            'stroke="#0c0a08" stroke-width="3"/>')
    if words:
        body += text(0, 6, words, max(10, min(20, w / max(4, len(words)) * 1.6)), palette.INK)
    return pkg.svg(name, cbox(w, h), body, note)


def mover(pkg, name, w, h, colour, frames, start, end, note, fade=False):
    """A block that moves from `start` to `end` over `frames` [first, last] (a lid, a panel), fading
    out on the way when `fade`."""
    a, b = frames
    k0, k1 = {"at": list(start)}, {"at": list(end)}
    if fade:
        k0["alpha"], k1["alpha"] = 1, 0
    return pic(block(pkg, name, w, h, colour, note), at=start, frames=[a, b], keys={a: k0, b: k1})


def leaving(child, frames, drop=(0, 120)):
    """A placed child that sinks by `drop` and fades out over `frames` [first, last]: how a dial, a
    socket or a tile leaves the view as its thing opens, so that the thing's last frame never
    shows a part whose state the rules do not rebuild there."""
    a, b = frames
    x, y = child["at"]
    out = dict(child)
    out["frames"] = [1, b]
    out["keys"] = {a: {"at": [x, y], "alpha": 1}, b: {"at": [x + drop[0], y + drop[1]], "alpha": 0}}
    return out


def reward(name, picture, at=(0, 0), frame=None, scale=0.8):
    """An item a thing holds, offered on one frame (or on all of them)."""
    return item(name, picture, at, scale, [frame, frame] if frame else None)


def place(name, clip, at, frames=None):
    c = {"name": name, "is": clip, "at": list(at)}
    if frames:
        c["frames"] = frames
    return c


def socket(pkg, picture, note, take_back=False, scale=0.62, size=92):
    """A socket's clip, `socket-PICTURE`: the empty hollow, the item faint in it, on frame 1; the
    item settling in on the frames after; seated on the last (with its child `mc`, the take-back,
    when `take_back`); a stop on the first and the last."""
    name = ("hole-" if take_back else "socket-") + picture
    if name in pkg.clips:
        return name
    n = SOCKET_FRAMES
    hollow = pkg.svg("hollow-" + picture, cbox(size, size),
                     f'<circle r="{size / 2 - 4:g}" fill="{C["dark"]}" stroke="{C["stone"]}" stroke-width="3" stroke-dasharray="6 5"/>',
                     f"the empty hollow for {note}")
    ghost = dict(item(None, picture, (0, 0), scale, [1, 1]), alpha=0.25)
    settling = dict(item(None, picture, (0, -24), scale, [2, n - 1]),
                    keys={2: {"at": [0, -24], "alpha": 0.5}, n - 1: {"at": [0, 0], "alpha": 1}})
    seated = item("mc" if take_back else None, picture, (0, 0), scale, [n, n])
    pkg.clips[name] = {"frames": n, "stops": [1, n], "svg": hollow, "hit": [-size / 2, -size / 2, size, size],
                       "children": [ghost, settling, seated]}
    return name


def dot_dial(pkg):
    """The level's lock dial, as drawn (temple_look)."""
    return look.dot_dial(pkg)


def dials(pkg, signs, y=0, gap=84, frames=None):
    """Dials n1, n2, ..., each under its carved sign, as drawn (temple_look)."""
    return look.dials(pkg, signs, y=y, gap=gap, frames=frames)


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


def opener(pkg, name, size, colour, note, frames=12, prize=(), parts=(), labels=None, stops=None, words=None):
    """A puzzle clip resting on frame 1 and opening from frame 2 to the last, which holds each of
    `prize` ((name, picture), ...): its lid slides up and away as it opens."""
    w, h = size
    ch = [mover(pkg, f"{name}-lid", w * .9, h * .3, C["wet"], [2, frames - 1], (0, -h * .32), (0, -h * .32 - 60),
                f"the lid of {note}", fade=True)]
    ch += list(parts)
    n = len(prize)
    for k, (pname, picture) in enumerate(prize):
        ch.append(reward(pname, picture, ((k - (n - 1) / 2) * 110, h / 6), frames))
    return thing(pkg, name, size, colour, note, frames=frames, labels=labels, stops=stops, parts=ch, words=words)


def loose(pkg, name, picture):
    """A loose item's pickup clip: the item in its place, one piece to the pointer."""
    pkg.clips[name] = {"passes": False, "children": [reward(None, picture, scale=1)]}
    return name


def cells(count, cols, rows):
    """The cells of a room's grid in reading order: (centre, box) each."""
    x0, y0, w, h = AREA
    cw, ch = w / cols, h / rows
    out = []
    for k in range(count):
        c, r = k % cols, k // cols
        x, y = x0 + c * cw, y0 + r * ch
        out.append(((round(x + cw / 2, 1), round(y + ch / 2, 1)),
                    (round(x + 4, 1), round(y + 4, 1), round(cw - 8, 1), round(ch - 8, 1))))
    return out


def fit(size, box):
    """The room scale at which a thing of close-up size `size` fills most of a cell."""
    return round(min(box[2] * .8 / size[0], box[3] * .8 / size[1]), 3)


class Room:
    """A room laid out as a grid: each entry takes the next cell."""

    def __init__(self, pkg, label, cols, rows, colour, note):
        self.pkg, self.label, self.cols, self.rows = pkg, label, cols, rows
        self.entries = []
        pkg.backdrop(label, f'<rect width="800" height="500" fill="{colour}"/>', note + " (stand-in)")

    def door(self, to, words):
        self.entries.append(("door", to, words))

    def thing(self, name, clip, size, closeup, link_name=None, frames=None):
        """A thing under the link to its close-up (the link named `link_name` if not the close-up's)."""
        self.entries.append(("thing", name, clip, size, closeup, link_name or closeup, frames))

    def view(self, label, words, size=(400, 260)):
        """A clue the player steps up to: small in the room, large in its close-up."""
        self.entries.append(("view", label, words, size))

    def still(self, name, clip, size):
        """A thing shown in the room that takes no tap and leads nowhere."""
        self.entries.append(("still", name, clip, size))

    def place(self, key):
        """(room point, room scale) of the entry named `key`."""
        return self.placed[key][:2]

    def draw(self):
        pkg = self.pkg
        things, links, self.placed = [{"is": "bg_" + self.label}], [], {}
        for e, (P, box) in zip(self.entries, cells(len(self.entries), self.cols, self.rows)):
            kind = e[0]
            if kind == "door":
                things.append({"svg": block(pkg, f"door-{self.label}-{e[1]}", box[2], box[3], "#0c0a08",
                                            f"the way to {e[1]}", e[2]), "at": list(P), "input": False})
                links.append(link(e[1], box))
            elif kind == "view":
                s = fit(e[3], box)
                pic_ = block(pkg, f"view-{e[1]}", e[3][0], e[3][1], C["stone"], e[2], e[2])
                things.append({"svg": pic_, "at": list(P), "scale": s, "input": False})
                links.append(link(e[1], box))
                self.placed[e[1]] = (P, s, pic_)
            elif kind == "thing":
                _, name, clip, size, closeup, link_name, frames = e
                s = fit(size, box)
                things.append({"name": name, "is": clip, "at": list(P), "scale": s, "passes": False, "input": False})
                lk = link(link_name, box)
                if frames:
                    lk["frames"] = frames
                links.append(lk)
                self.placed[name] = (P, s)
            else:
                _, name, clip, size = e
                s = fit(size, box)
                things.append({"name": name, "is": clip, "at": list(P), "scale": s, "passes": False, "input": False})
                self.placed[name] = (P, s)
        pkg.scenes[self.label] = {"things": things + links}

    def closeups(self, skip=()):
        """A close-up per thing and per clue: the room magnified about it."""
        pkg = self.pkg
        for e in self.entries:
            if e[0] == "thing" and e[4] not in skip:
                _, name, clip, size, closeup, _, _ = e
                P, s = self.placed[name]
                pkg.closeup(closeup, self.label, [(name, clip, P, s)], mmax=8)
            elif e[0] == "view" and e[1] not in skip:
                P, s, pic_ = self.placed[e[1]]
                o, m = pkg.closeup(e[1], self.label, [], about=(P, s), mmax=8)
                pkg.scenes[e[1]]["things"].insert(1, {"svg": pic_, "at": [round(o[0] + m * P[0], 1), round(o[1] + m * P[1], 1)],
                                                      "scale": round(m * s, 3), "input": False})

    def bare(self, label, back=None):
        """A close-up with nothing of its own (not linked): the room's backdrop magnified and the
        back arrow, which leads to `back` as the rules set it."""
        self.pkg.closeup(label, self.label, [], about=((360, 280), .5), mmax=2)
