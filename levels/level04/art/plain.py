"""The plain pieces of the level's clips until each thing is drawn: flat blocks that stand in for a
thing, its moving part and its sockets; dials with plain faces; and a room laid out as a grid of
cells, each a doorway, a thing under the link to its close-up, a clue to step up to, or a thing the
rules work in the room itself."""
from drawing.dials import ROMAN, turn_arrow
from drawing.framing import item, link, pic
from drawing.primitives import cbox, text

import palette

C = palette.PLAIN
SHAPES = ["crescent", "ring", "triangle", "square", "cross"]
# the play area of a room: clear of the heads-up display's top strip and of the bar
AREA = (12, 64, 672, 428)


def block(pkg, name, w, h, colour, note, words="", r=10):
    """A flat block of w x h centred on its origin, outlined, with `words` on it. Gives its path."""
    body = (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{colour}" '
            'stroke="#120e14" stroke-width="3"/>')
    if words:
        body += text(0, 6, words, max(10, min(20, w / max(4, len(words)) * 1.6)), "#f8f0de")
    return pkg.svg(name, cbox(w, h), body, note)


def mover(pkg, name, w, h, colour, frames, start, end, note):
    """A block that moves from `start` to `end` over `frames` [first, last]: a lid, a door, a hand at work."""
    a, b = frames
    return pic(block(pkg, name, w, h, colour, note), at=start, frames=[a, b], keys={a: {"at": list(start)}, b: {"at": list(end)}})


def reward(name, picture, at=(0, 0), frame=None, scale=0.8):
    """An item a thing holds, offered on one frame (or on all of them)."""
    return item(name, picture, at, scale, [frame, frame] if frame else None)


def socket(pkg, name, picture, at, frames=None, scale=0.55):
    """A socket: one frame, the item seated in its hollow, which the rules show and hide."""
    pkg.clips["socket-" + picture] = {"input": False, "passes": False, "children": [item(None, picture, (0, 0), scale)]}
    c = {"name": name, "is": "socket-" + picture, "at": list(at)}
    if frames:
        c["frames"] = frames
    return c


def thing(pkg, name, size, colour, note, frames=1, labels=None, stops=None, parts=(), words=None):
    """A thing's clip: its block under `parts`, taking taps on the whole block."""
    w, h = size
    c = {"svg": block(pkg, f"{name}-body", w, h, colour, note, name if words is None else words),
         "hit": [-w / 2, -h / 2, w, h], "children": list(parts)}
    if frames > 1:
        c = {"frames": frames, "stops": stops or [1, frames], **c}
    if labels:
        c["labels"] = labels
    pkg.clips[name] = c
    return name


def opener(pkg, name, size, colour, note, frames=12, prize=None, parts=(), labels=None, lid=None):
    """A puzzle clip: "s1" on frame 1 where every drop target rests, "s11" on frame 2, playing on to
    the last frame, which holds `prize` (name, picture[, scale]). `lid` (w, h) moves away as it opens."""
    w, h = size
    ch = list(parts)
    if lid:
        ch.append(mover(pkg, f"{name}-lid", lid[0], lid[1], C["bronze"], [2, frames], (0, -h / 4), (0, -h / 2 - lid[1]),
                        f"the moving part of {name}"))
        ch.insert(0, pic(block(pkg, f"{name}-lid-shut", lid[0], lid[1], C["bronze"], f"{name}, shut"), at=(0, -h / 4),
                         frames=[1, 1]))
    if prize:
        ch.append(reward(prize[0], prize[1], (0, h / 6), frames, *prize[2:]))
    return thing(pkg, name, size, colour, note, frames=frames, labels=labels or {"s1": 1, "s11": 2}, parts=ch)


def dial_face(d):
    """A bronze dial with a marble face, the arrow on its rim that says it turns."""
    return (f'<circle r="{d / 2:g}" fill="url(#bronze)" stroke="#120e14" stroke-width="2"/>'
            f'<circle r="{d / 2 - 9:g}" fill="{C["marble"]}"/>' + turn_arrow(d / 2 - 4.5, "#f0dca0", 2))


def numeral_dial(pkg, count):
    return pkg.numeral_dial(f"numeral{count}", count, dial_face(60), 60, f"a dial of the numerals I to {ROMAN[count - 1]}")


def pip_dial(pkg):
    return pkg.count_dial("pip6", 6, dial_face(60), 60, "a dial of one to six pips")


def dot_dial(pkg):
    return pkg.count_dial("dot3", 3, dial_face(60), 60, "a dial of one to three dots", r=4.4)


def shape_dial(pkg):
    return pkg.sign_dial("shape5", SHAPES, dial_face(60), 60, "a dial of five shapes", size=24)


def cells(count, cols, rows):
    """The cells of a room's grid in reading order: (centre, box) each."""
    x0, y0, w, h = AREA
    cw, ch = w / cols, h / rows
    out = []
    for k in range(count):
        c, r = k % cols, k // cols
        x, y = x0 + c * cw, y0 + r * ch
        out.append(((round(x + cw / 2, 1), round(y + ch / 2, 1)), (round(x + 4, 1), round(y + 4, 1), round(cw - 8, 1), round(ch - 8, 1))))
    return out


def fit(size, box):
    """The room scale at which a thing of close-up size `size` fills most of a cell."""
    return round(min(box[2] * .8 / size[0], box[3] * .8 / size[1]), 3)


class Room:
    """A room laid out as a grid: each entry takes the next cell."""

    def __init__(self, pkg, label, cols, rows, colour, note):
        self.pkg, self.label, self.cols, self.rows = pkg, label, cols, rows
        self.entries = []
        body = f'<rect width="800" height="500" fill="{colour}"/>'
        pkg.backdrop(label, body, note + " (stand-in)")

    def door(self, to, words):
        self.entries.append(("door", to, words))

    def thing(self, name, clip, size, closeup, shown=None):
        """A thing under the link to its close-up; `shown` is what the room shows of it instead of its
        clip (a picture of its own), if it does."""
        self.entries.append(("thing", name, clip, size, closeup, shown))

    def view(self, label, words, size=(400, 260)):
        """A clue the player steps up to: small in the room, large in its close-up."""
        self.entries.append(("view", label, words, size))

    def open(self, name, clip, size, scale=None):
        """A thing the rules work in the room itself: no link over it."""
        self.entries.append(("open", name, clip, size, scale))

    def place(self, key):
        """(room point, room scale) of the entry named `key`."""
        return self.placed[key]

    def draw(self):
        pkg = self.pkg
        things, links, self.placed = [{"is": "bg_" + self.label}], [], {}
        for e, (P, box) in zip(self.entries, cells(len(self.entries), self.cols, self.rows)):
            kind = e[0]
            if kind == "door":
                things.append({"svg": block(pkg, f"door-{self.label}-{e[1]}", box[2], box[3], "#120e14", f"the way to {e[1]}",
                                            e[2]), "at": list(P), "input": False})
                links.append(link(e[1], box))
            elif kind == "view":
                s = fit(e[3], box)
                pic_ = block(pkg, f"view-{e[1]}", e[3][0], e[3][1], C["ivory"], e[2], e[2])
                things.append({"svg": pic_, "at": list(P), "scale": s, "input": False})
                links.append(link(e[1], box))
                self.placed[e[1]] = (P, s, pic_)
            elif kind == "thing":
                _, name, clip, size, closeup, shown = e
                s = fit(size, box)
                if shown:
                    things.append({"svg": shown, "at": list(P), "scale": s, "input": False})
                else:
                    things.append({"name": name, "is": clip, "at": list(P), "scale": s, "passes": False, "input": False})
                links.append(link(closeup, box))
                self.placed[name] = (P, s)
            else:
                _, name, clip, size, scale = e
                s = scale or fit(size, box)
                things.append({"name": name, "is": clip, "at": list(P), "scale": s})
                self.placed[name] = (P, s)
        pkg.scenes[self.label] = {"things": things + links}

    def closeups(self):
        """A close-up per thing and per clue: the room magnified about it."""
        pkg = self.pkg
        for e in self.entries:
            if e[0] == "thing":
                _, name, clip, size, closeup, _ = e
                P, s = self.placed[name]
                pkg.closeup(closeup, self.label, [(name, clip, P, s)], mmax=8)
            elif e[0] == "view":
                P, s, pic_ = self.placed[e[1]]
                o, m = pkg.closeup(e[1], self.label, [], about=(P, s), mmax=8)
                pkg.scenes[e[1]]["things"].insert(1, {"svg": pic_, "at": [round(o[0] + m * P[0], 1), round(o[1] + m * P[1], 1)],
                                                      "scale": round(m * s, 3), "input": False})


def faces(pkg, name, bodies, size, note, hit=True):
    """A clip of one frame per body, a stop on each, that the rules set: a cell, a button's lights."""
    w, h = size
    for k, body in enumerate(bodies, 1):
        pkg.svg(f"{name}-{k}", cbox(w, h), body, f"{note}, frame {k}")
    c = {"frames": len(bodies), "stops": list(range(1, len(bodies) + 1)),
         "children": [{"svg": f"{pkg.pics}/{name}-{{i}}.svg", "steps": {"count": len(bodies)}, "input": False}]}
    if hit:
        c["hit"] = [-w / 2, -h / 2, w, h]
    else:
        c["input"] = False
    pkg.clips[name] = c
    return name


def button(pkg, name, words, size=(60, 60)):
    """A button of one frame with its sign in words."""
    pkg.clips[name] = {"svg": block(pkg, name, size[0], size[1], C["bronze"], f"a button: {words}", words, r=size[0] / 2),
                       "hit": [-size[0] / 2, -size[1] / 2, size[0], size[1]]}
    return name
