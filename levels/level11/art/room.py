"""What the three rooms lay out alike: their things (a clip placed in the room at room scale, with
the close-up it leads to), the room's scene written bottom to top with its links on top, and each
thing's close-up: the room's backdrop magnified about it, the thing large."""
from collections import namedtuple

from drawing.framing import check_taps, link

# the bar's scroll track takes the pointer from x 688 on, over the whole height of the play area:
# a link that reaches past it loses its taps there
RIGHT = 688

# clip: what is placed; at, scale: where and how large in the room; size: its close-up size;
# closeup: the view it is shown in; via: the link's name where it differs; box: the link's box
# where it differs from the thing's
Thing = namedtuple("Thing", "clip at scale size closeup via box", defaults=(None, None))


def box(t):
    if t.box:
        return tuple(t.box)
    w, h = t.size[0] * t.scale, t.size[1] * t.scale
    return (round(t.at[0] - w / 2, 1), round(t.at[1] - h / 2, 1), round(w, 1), round(h, 1))


def placed(name, t, passes=False):
    """The thing in its room: it takes no tap, the link over it does."""
    return {"name": name, "is": t.clip, "at": list(t.at), "scale": t.scale, "passes": passes, "input": passes}


def scene(pkg, label, things, doors, under=(), over=(), extra_links=(), framing=None, closeups=True, right=722):
    """The room `label`: its backdrop, `under` (placements), its things (name -> Thing), `over`,
    then a link per thing (merged where two share one), the doorways (label -> box) and
    `extra_links` ((label, box) pairs), all left of `right` (RIGHT keeps them clear of the scroll
    track); then each thing's close-up, framed by `framing` (name -> (how large, at most how
    magnified))."""
    parts = [{"is": f"bg_{label}"}] + list(under) + [placed(n, t) for n, t in things.items()] + list(over)
    boxes = {}
    for t in things.values():
        b, via = box(t), t.via or t.closeup
        if via in boxes:
            x, y, w, h = boxes[via]
            x1, y1 = max(x + w, b[0] + b[2]), max(y + h, b[1] + b[3])
            x, y = min(x, b[0]), min(y, b[1])
            b = (x, y, x1 - x, y1 - y)
        boxes[via] = b
    taps = list(boxes.items()) + list(extra_links) + list(doors.items())
    taps = [(n, (x, y, max(w, 44), max(h, 44))) for n, (x, y, w, h) in taps]
    check_taps(label, taps, right=right)
    pkg.scenes[label] = {"things": parts + [link(n, b) for n, b in taps]}
    if closeups:
        closeup_all(pkg, label, things, framing)


def closeup_all(pkg, label, things, framing=None):
    framing = framing or {}
    for name, t in things.items():
        want, mmax = framing.get(name, (1.0, 6))
        pkg.closeup(t.closeup, label, [(name, t.clip, t.at, t.scale)], want=want, mmax=mmax)


def drawn(svg, at, scale):
    """A picture drawn over a backdrop: it only shows."""
    return {"svg": svg, "at": list(at), "scale": scale, "input": False}


def picture_closeup(pkg, label, room, svg, at, scale, want, mmax=8):
    """The close-up `label` of a picture the room shows at `at`: the picture drawn again over the
    magnified backdrop, as sharp as it is shown."""
    o, m = pkg.closeup(label, room, [], about=(at, scale), want=want, mmax=mmax)
    pkg.scenes[label]["things"].insert(1, {"svg": svg, "at": [round(o[0] + m * at[0], 1), round(o[1] + m * at[1], 1)],
                                           "scale": round(m * scale, 3), "input": False})
    return o, m


def empty_closeup(pkg, label, room, about=((360, 280), .5)):
    """A close-up that nothing needs: its room's backdrop and the back arrow."""
    pkg.closeup(label, room, [], about=about, mmax=2)
