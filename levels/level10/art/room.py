"""What the three rooms share: a room's things placed at room scale under their links, each
close-up framed about its thing, and the room's own scene written bottom to top."""
from collections import namedtuple

from drawing.framing import check_taps, link

Thing = namedtuple("Thing", "clip at scale size closeup")


def box(t):
    w, h = t.size[0] * t.scale, t.size[1] * t.scale
    return (round(t.at[0] - w / 2, 1), round(t.at[1] - h / 2, 1), round(w, 1), round(h, 1))


def union(a, b):
    """The box round two boxes, each (x, y, w, h)."""
    x1, y1 = max(a[0] + a[2], b[0] + b[2]), max(a[1] + a[3], b[1] + b[3])
    x, y = min(a[0], b[0]), min(a[1], b[1])
    return (x, y, x1 - x, y1 - y)


def scene(pkg, label, things, doors, extra_links=(), under=(), over=(), want=1.0, mmax=9.0, framing=None, reach=None):
    """The room `label`: its backdrop, `under` (placements), its things (name -> Thing), `over`,
    then a link per thing's close-up (merged where two things share one, and grown over the
    boxes `reach` gives a close-up: what holds a thing is tapped as readily as the thing), the
    doorways and `extra_links` ((label, box) pairs)."""
    parts = [{"is": f"bg_{label}"}] + list(under)
    for name, t in things.items():
        parts.append({"name": name, "is": t.clip, "at": list(t.at), "scale": t.scale, "passes": False, "input": False})
    parts += list(over)
    boxes = {}
    for t in things.values():
        b = box(t)
        boxes[t.closeup] = union(boxes[t.closeup], b) if t.closeup in boxes else b
    for closeup, extra in (reach or {}).items():
        boxes[closeup] = union(boxes[closeup], extra)
    taps = list(boxes.items()) + list(extra_links) + list(doors.items())
    taps = [(n, (x, y, max(w, 44), max(h, 44))) for n, (x, y, w, h) in taps]
    check_taps(label, taps)
    pkg.scenes[label] = {"things": parts + [link(n, b) for n, b in taps]}
    framing = framing or {}
    seen = set()
    for name, t in things.items():
        if t.closeup in seen:
            continue
        seen.add(t.closeup)
        mates = [(n, u.clip if not u.clip.endswith("_r") else n, u.at, u.scale) for n, u in things.items() if u.closeup == t.closeup]
        want_, mmax_ = framing.get(name, (want, mmax))
        pkg.closeup(t.closeup, label, mates, want=want_, mmax=mmax_)
