"""The plain, invisible pieces of a clip: named tap targets and links that stand on one frame."""
from drawing.framing import child, link


def spot(pkg, name, w, h, at, frames=None):
    """A named invisible tap target (a drop target or a hot spot) of w x h with its corner at `at`."""
    return child(name=name, svg=pkg.area(f"spot-{w}x{h}", w, h), at=list(at), hit=[0, 0, w, h], frames=frames)


def link_on(label, r, frame):
    """A link over r that exists on one frame of its clip only."""
    return dict(link(label, r), frames=[frame, frame])
