"""The steading's dial locks: chests, a box, a cupboard and a lock plate. Each is 12 frames: its
dials under their carved plaques and its knob on f1-f11; "p1" on f2, f2-f11 its front (lid, door
or hasp) swings away, the dials riding with it out of sight; f12 what is open, and the reward."""
from drawing.primitives import cbox

import look

FRAMES = 12
GAP = 92


def away(dy):
    """The keys that carry a front, and what rides on it, up and out of sight over the opening."""
    return {2: (0, 0, 1), FRAMES - 1: (0, dy, 0)}


def lock(pkg, name, signs, reward, note, size=(460, 330), button=True, wood="url(#tar-timber)", inside=None, front=None,
         dy=-260, reward_at=(0, 20), reward_scale=1.3):
    """The lock clip `name`: `signs` over its dials, item kind `reward` inside (None: nothing),
    its knob `NAMElock` right of the dials if `button`. `inside` and `front` are picture bodies
    (the open inside, the front that covers it) centred on the clip's origin."""
    w, h = size
    inside = inside or (look.chest(w, h, 0)
                        + f'<rect x="{-w / 2 + 24}" y="{-h / 2 + 24}" width="{w - 48}" height="{h - 70}" rx="6" fill="#0e0806"/>'
                        f'<rect x="{-w / 2 + 24}" y="{-h / 2 + 24}" width="{w - 48}" height="30" fill="#000" opacity=".5"/>')
    front = front or (look.plank(-w / 2 + 10, -h / 2 + 10, w - 20, h - 52, wood) + look.band(-w / 2 + 10, -h / 2 + 30, w - 20)
                      + look.band(-w / 2 + 10, h / 2 - 70, w - 20)
                      + f'<rect x="{-w / 2 + 40}" y="{-h / 2 + 60}" width="{w - 80}" height="{h - 150}" rx="10" fill="#1a100a" opacity=".55"/>')
    body = look.picture(pkg, f"{name}-inside", cbox(w + 30, h + 30), inside, f"{note}, open")
    cover = look.picture(pkg, f"{name}-front", cbox(w + 10, h + 10), front, f"{note}, its front")
    keys = away(dy)
    n = len(signs)
    gap = GAP if n == 3 else 84
    shift = -40 if button else 0
    children = []
    if reward:
        children.append(look.reward(reward, reward_at, reward_scale, FRAMES))
    children.append({"svg": cover, "at": [0, 0], "frames": [1, FRAMES - 1], "input": False,
                     "keys": {f: {"at": [dx, dy_], "alpha": a} for f, (dx, dy_, a) in keys.items()}})
    row = look.dial_row(pkg, signs, 24, gap, (1, FRAMES - 1), keys)
    for c in row:
        c["at"][0] += shift
        for k in c["keys"].values():
            k["at"][0] += shift
    children += row
    if button:
        look.knob_clip(pkg)
        bx = shift + gap * (n - 1) / 2 + 84
        children.append({"name": f"{name}lock", "is": "lock-knob", "at": [bx, 24], "frames": [1, FRAMES - 1],
                         "keys": {f: {"at": [bx + dx, 24 + dy_], "alpha": a} for f, (dx, dy_, a) in keys.items()}})
    pkg.clips[name] = {"frames": FRAMES, "labels": {"p1": 2}, "stops": [1, FRAMES], "svg": body,
                       "hit": [-w / 2, -h / 2, w, h], "children": children}
    return name
