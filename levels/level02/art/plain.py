"""Plain stand-ins: a clip's frames, labels, children and links in their places, each picture a
flat labelled block. A room's module draws its real pictures over this structure; until it does,
the level packs and its rules can be played against it."""
from drawing.framing import child, item, link
from drawing.primitives import cbox, rect, text


def block(pkg, name, w, h, fill="#5a4a3c", note=""):
    """A flat block of w x h centred on its origin, its name written on it."""
    body = (rect(-w / 2, -h / 2, w, h, fill, 'stroke="#e8dcc0" stroke-width="2"')
            + text(0, 6, name, max(10, min(18, w / 8)), "#f4ecd6"))
    return pkg.svg("plain-" + name, cbox(w, h), body, note or f"a stand-in for {name}")


def backdrop(pkg, room, fill, note):
    """A room's backdrop as one flat colour, kept as the clip bg_ROOM that its close-ups magnify."""
    pkg.room_svg(room, rect(0, 0, 800, 500, fill) + text(360, 250, room, 40, "#f4ecd6"), note)
    pkg.clips["bg_" + room] = {"svg": f"{pkg.pics}/{room}.svg", "input": False}


def thing(pkg, name, w, h, frames=1, stops=None, labels=None, children=(), hit=False, fill="#5a4a3c"):
    """A clip of `frames` frames over one block picture. It stands still on its first and last
    frames unless `stops` says otherwise; `hit` makes the whole block a tap target."""
    c = {"svg": block(pkg, name, w, h, fill)}
    if frames > 1:
        c["frames"] = frames
        c["stops"] = stops or [1, frames]
    if labels:
        c["labels"] = dict(labels)
    if hit:
        c["hit"] = [-w / 2, -h / 2, w, h]
    if children:
        c["children"] = list(children)
    pkg.clips[name] = c
    return name


def faces(pkg, name, frames, w, h, stops=None):
    """A dial or drum: frame k shows k, a tap target of its own; still on every frame unless `stops` says."""
    for k in range(1, frames + 1):
        pkg.svg(f"plain-{name}-{k}", cbox(w, h), rect(-w / 2, -h / 2, w, h, "#2a2018", 'stroke="#c8a860" stroke-width="2"')
                + text(0, 7, str(k), 20, "#f4ecd6"), f"a stand-in face {k} of {name}")
    pkg.clips[name] = {"frames": frames, "stops": stops or list(range(1, frames + 1)), "hit": [-w / 2, -h / 2, w, h],
                       "children": [{"svg": f"{pkg.pics}/plain-{name}-{{i}}.svg", "steps": {"count": frames}, "input": False}]}
    return name


def spot(pkg, name, w, h, at, frames=None):
    """A named invisible tap target (a drop target or a hot spot) of w x h with its corner at `at`."""
    return child(name=name, svg=pkg.area(f"spot-{w}x{h}", w, h), at=list(at), hit=[0, 0, w, h], frames=frames)


def held(name, itm, at, scale, frame):
    """An item named `name` shown on one frame of its clip only (what a container holds once open)."""
    return item(name, itm, at, scale, [frame, frame])


def link_on(label, r, frame):
    """A link over r that exists on one frame of its clip only."""
    return dict(link(label, r), frames=[frame, frame])
