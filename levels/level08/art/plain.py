"""The plain pieces of the level's clips until each thing is drawn: flat blocks that stand in for a
thing, its moving part and its sockets; stud dials; the board's cells; and a room laid out as a
grid of cells, each a doorway, a thing under the link to its close-up, or a clue to step up to."""
from drawing.framing import item, link, pic
from drawing.primitives import cbox, sign, text

import palette

C = palette.PLAIN
# the play area of a room: clear of the heads-up display's top strip and of the bar
AREA = (12, 64, 672, 428)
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

    def thing(self, name, clip, size, closeup, link_name=None):
        """A thing under the link to its close-up (the link named `link_name` if not the close-up's)."""
        self.entries.append(("thing", name, clip, size, closeup, link_name or closeup))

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
                things.append({"svg": block(pkg, f"door-{self.label}-{e[1]}", box[2], box[3], "#0c0a10",
                                            f"the way to {e[1]}", e[2]), "at": list(P), "input": False})
                links.append(link(e[1], box))
            elif kind == "view":
                s = fit(e[3], box)
                pic_ = block(pkg, f"view-{e[1]}", e[3][0], e[3][1], C["plaster"], e[2], e[2])
                things.append({"svg": pic_, "at": list(P), "scale": s, "input": False})
                links.append(link(e[1], box))
                self.placed[e[1]] = (P, s, pic_)
            elif kind == "thing":
                _, name, clip, size, closeup, link_name = e
                s = fit(size, box)
                things.append({"name": name, "is": clip, "at": list(P), "scale": s, "passes": False, "input": False})
                links.append(link(link_name, box))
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
                _, name, clip, size, closeup, _ = e
                P, s = self.placed[name]
                pkg.closeup(closeup, self.label, [(name, clip, P, s)], mmax=8)
            elif e[0] == "view":
                P, s, pic_ = self.placed[e[1]]
                o, m = pkg.closeup(e[1], self.label, [], about=(P, s), mmax=8)
                pkg.scenes[e[1]]["things"].insert(1, {"svg": pic_, "at": [round(o[0] + m * P[0], 1), round(o[1] + m * P[1], 1)],
                                                      "scale": round(m * s, 3), "input": False})


def picture(pkg, name, box, body, note, tint=None):
    """A drawn picture carrying the level's fills that it uses."""
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint=tint)
