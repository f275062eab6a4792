"""What the wagon yard and the back tent lay out alike: a thing placed in its room at room scale
under the link to its close-up, the room's scene with its links on top, and each thing's
close-up: the room's backdrop magnified about it, the thing large in its place."""
from collections import namedtuple

from drawing.framing import check_taps, link

# clip: what the room shows; at, scale: where and how large; size: its close-up size; closeup:
# the view its link leads to; hit: the link's box, if not the thing's own
BAR = 688  # where the display's bar begins, its scroll track first

Thing = namedtuple("Thing", "clip at scale size closeup hit", defaults=(None,))


def placed(name, t):
    """The thing in its room: it shows, and a tap on it reaches the link over it."""
    return {"name": name, "is": t.clip, "at": list(t.at), "scale": t.scale, "passes": False, "input": False}


def link_box(t):
    if t.hit:
        return t.hit
    w, h = t.size[0] * t.scale, t.size[1] * t.scale
    return (round(t.at[0] - w / 2, 1), round(t.at[1] - h / 2, 1), round(w, 1), round(h, 1))


def room(pkg, label, parts, boxes):
    """The room `label`: `parts` bottom first (its backdrop first), then the links (label, box)."""
    boxes = [(n, (x, y, max(w, 44), max(h, 44))) for n, (x, y, w, h) in boxes]
    # the display's bar and its scroll track keep x 688 to the right
    check_taps(label, boxes, right=BAR)
    pkg.scenes[label] = {"things": list(parts) + [link(n, b) for n, b in boxes]}


def closeups(pkg, room_label, things, framing, views=None, clips=None):
    """Each thing's close-up, framed as `framing` says ((want, most magnified) by name; default
    (1, 6)); `views` names the view where it is not the link's label, `clips` the clip where the
    close-up shows another than the room."""
    views, clips = views or {}, clips or {}
    for name, t in things.items():
        want, mmax = framing.get(name, (1.0, 6))
        pkg.closeup(views.get(t.closeup, t.closeup), room_label, [(name, clips.get(name, t.clip), t.at, t.scale)],
                    want=want, mmax=mmax)


def bare(pkg, label, room_label, about, backdrop=None):
    """A view that nothing needs: the room's backdrop magnified and the back arrow."""
    pkg.closeup(label, room_label, [], about=(about, .5), mmax=2, backdrop=backdrop)
