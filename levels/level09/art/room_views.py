"""What the temple's three rooms lay out alike: their things (a clip placed in the room, with the
close-up it links to), the room's scene with its links, the things' close-ups, and the close-ups
of a clue picture drawn over the backdrop."""
from collections import namedtuple

from drawing.framing import check_taps, item, link

from items import of

Thing = namedtuple("Thing", "clip at scale size closeup link")

SMALL = (120, 120)  # a loose item's close-up size


def loose(pkg, pairs):
    """A loose item's clip per (clip name, kind): the item alone, one piece to the pointer."""
    for name, kind in pairs:
        pkg.clips[name] = {"passes": False, "children": [item(None, of(kind), (0, 0), 1)]}


def placed(name, t):
    """The placement of the thing `t` in its room; a tap on it reaches the link over it."""
    return {"name": name, "is": t.clip, "at": list(t.at), "scale": t.scale, "passes": False, "input": False}


def drawn(svg, at, scale):
    """A clue picture drawn over a backdrop: it only shows."""
    return {"svg": svg, "at": list(at), "scale": scale, "input": False}


def links(things):
    """Each thing's link, to its close-up."""
    return [(t.closeup, t.link) for t in things.values()]


def room_scene(pkg, room, scene, boxes):
    """The room's scene: what it shows, then its links (label, box), none of them covered."""
    check_taps(room, boxes)
    pkg.scenes[room] = {"things": scene + [link(label, box) for label, box in boxes]}


def thing_closeups(pkg, room, things, framing, clips=None, labels=None):
    """Each thing's close-up, framed as `framing` says (how large, at most how magnified). The
    close-up shows the thing as `clips` names it where the room shows a still copy, and is the
    view `labels` names where its link leads elsewhere."""
    clips, labels = clips or {}, labels or {}
    for name, t in things.items():
        want, mmax = framing.get(name, (1.0, 5))
        pkg.closeup(labels.get(t.closeup, t.closeup), room, [(name, clips.get(name, t.clip), t.at, t.scale)],
                    want=want, mmax=mmax)


def picture_closeup(pkg, label, room, svg, at, scale, want):
    """The close-up `label` of a clue picture the room shows at `at`: the picture drawn again over
    the magnified backdrop, as sharp as it is shown."""
    o, m = pkg.closeup(label, room, [], about=(at, scale), want=want, mmax=8)
    pkg.scenes[label]["things"].insert(1, {"svg": svg, "at": [round(o[0] + m * at[0], 1), round(o[1] + m * at[1], 1)],
                                           "scale": round(m * scale, 3), "input": False})
