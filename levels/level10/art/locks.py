"""The steading's dial locks: chests, a box, a cupboard and a lock plate. Each is 12 frames: its
dials under their carved plaques and its knob on f1-f11; "p1" on f2, f2-f11 its leaf (a chest's
lid, the box's flap, the cupboard's door) swings open; f12 what is open, and the reward.

The dials are stateful, so they leave before the last frame: from f2 they fade over pictures of
the same dials at the faces that opened the lock, which stay on the open thing."""
from drawing.framing import pic
from drawing.primitives import cbox

import look

FRAMES = 12
GAP = 92
DIAL_Y = 110  # the dials' row, low on the front; the plaques stand over it
SHUT, TURNED = 6, 7  # the leaf is edge-on between these frames


def away(dy):
    """The keys that carry a front, and what rides on it, up and out of sight over the opening."""
    return {2: (0, 0, 1), FRAMES - 1: (0, dy, 0)}


# the faces that open each lock, as the rules fix them: the open thing shows its dials so
ANSWERS = {"m2zm4": (2, 1, 3), "m2zm10": (3, 1, 2), "m1zm12": (2, 1, 3), "m1zm15": (1, 3, 2), "m3zm16": (2, 3, 4, 1), "m3zm19": (3, 3, 4, 3)}
FADE = {2: (0, 0, 1), 4: (0, 0, 0)}  # the live dials fade over their still pictures


def leaf_keys(axis, start, end, at):
    """Keys that fold a leaf about its hinge (`at`, its pivot) from scale `start` to `end` along
    `axis` ("x" or "y") over frames 2 to SHUT, or TURNED to 11."""
    def s(v):
        return [1, v] if axis == "y" else [v, 1]
    a, b = (2, SHUT) if start == 1 else (TURNED, FRAMES - 1)
    return {a: {"at": list(at), "scale": s(start)}, b: {"at": list(at), "scale": s(end)}}


def chest_leaf(pkg, name, w, h, note):
    """A chest seen a little from above and from the left: its body, inside and front with its
    carved band and dial plate (the base); its lid shut, and its lid thrown back (the leaf)."""
    L, R, T, B = -w / 2 + 24, w / 2, -85, h / 2 - 15
    body = (f'<ellipse cx="0" cy="{B + 2}" rx="{w / 2 + 10}" ry="16" fill="url(#contact-shadow)" opacity=".85"/>'
            + look.box_faces(L, T, R, B, 24, 20)
            # the dark inside, seen over the front's rim
            + f'<path d="M{L + 6} {T} L{R - 6} {T} L{R - 26} {T - 16} L{L - 14} {T - 16} Z" fill="#070403"/>'
            f'<path d="M{L + 6} {T} L{R - 6} {T} L{R - 12} {T - 6} L{L} {T - 6} Z" fill="#2a1a10" opacity=".8"/>'
            + look.band(L, T, R - L) + look.carving(L + 30, -38, R - L - 60, 40)
            + look.band(L, B - 24, R - L) + look.corner_irons(L, T, R, B))
    shut = (look.box_faces(L - 4, -80, R + 4, -40, 24, 24, top="url(#tar-timber)")
            + look.band(L - 4, -58, R - L + 8) + f'<path d="M{L + 20} -68 H{R - 20}" stroke="#c89a50" stroke-width="2" opacity=".35"/>'
            + '<rect x="-22" y="-66" width="44" height="40" rx="4" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            '<path d="M-10 -44 h20 v30 h-20 Z" fill="#2a2a30" filter="url(#metal-relief)"/>')
    # the lid's inside, its boards lit by the room, and its thick front edge on top
    lid = (f'<path d="M{L - 28} -104 L{R - 4} -104 L{R - 18} -180 L{L - 14} -180 Z" fill="#5a3e26" filter="url(#wood-relief)"/>'
           + "".join(f'<path d="M{L - 28 + k * (R - L + 24) / 6:.1f} -104 L{L - 14 + k * (R - L - 4) / 6:.1f} -180" stroke="#24160c" stroke-width="2.5"/>'
                     for k in range(1, 6))
           + f'<path d="M{L - 28} -104 L{R - 4} -104 L{R - 18} -180 L{L - 14} -180 Z" fill="#000" opacity=".25"/>'
           + f'<path d="M{L - 14} -180 L{R - 18} -180 L{R - 16} -194 L{L - 16} -194 Z" fill="#7a5a3a"/>'
           + "".join(f'<path d="M{L - 24 + k * 2} {y} H{R - 8 - k * 2}" stroke="#121216" stroke-width="8"/>'
                     for k, y in ((0, -120), (4, -166))))
    return (look.picture(pkg, f"{name}-body", cbox(w + 40, h + 40), body, f"{note}, its body and dark inside"),
            look.picture(pkg, f"{name}-lid", (L - 30, -124, R - L + 40, 90), shut, f"{note}, its lid shut"),
            look.picture(pkg, f"{name}-lid-up", (L - 32, -196, R - L + 36, 96), lid, f"{note}, its lid thrown back"),
            "y", (0, -104), (0, -104), (0, -112))


def flap_leaf(pkg, name, w, h, note):
    """An iron box on a wall: its upper flap, hinged at its foot, swings down to hang over the
    dial plate; behind it the dark box."""
    L, R, T, B = -w / 2 + 24, w / 2, -h / 2 + 20, h / 2 - 10
    body = (f'<rect x="{L - 20}" y="{T - 10}" width="{R - L + 40}" height="{B - T + 30}" fill="#000" opacity=".35"/>'
            + look.box_faces(L, T, R, B, 24, 20, front="url(#iron-black)", top="#5a5a62", metal=True)
            + f'<rect x="{L + 20}" y="{T + 14}" width="{R - L - 40}" height="{-T - 14}" rx="6" fill="#050405"/>'
            f'<rect x="{L + 20}" y="{T + 14}" width="{R - L - 40}" height="26" fill="#2a2a30" opacity=".8"/>'
            + look.rivets(L + 10, T + 8, R - 10, B - 8))
    face = (f'<rect x="{L + 14}" y="{T + 8}" width="{R - L - 28}" height="{-T - 8}" rx="6" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            + look.rivets(L + 26, T + 20, R - 26, -12)
            + look.boss(0, T / 2 + 4, 26)
            + f'<path d="M{L + 60} {T + 40} q40 -18 80 0 M{R - 140} {T + 40} q40 -18 80 0" stroke="#8a8a94" stroke-width="3" fill="none" opacity=".5"/>')
    down = (f'<path d="M{L + 14} 0 H{R - 14} L{R + 6} 96 H{L - 6} Z" fill="#1c1c20" filter="url(#metal-relief)"/>'
            f'<path d="M{L - 6} 96 H{R + 6} V104 H{L - 6} Z" fill="#6a6a70"/>'
            + look.rivets(L + 20, 14, R - 20, 84))
    return (look.picture(pkg, f"{name}-body", cbox(w + 40, h + 40), body, f"{note}, the box and its dark inside"),
            look.picture(pkg, f"{name}-flap", (L + 10, T + 4, R - L - 20, -T), face, f"{note}, its flap shut"),
            look.picture(pkg, f"{name}-flap-down", (L - 10, -4, R - L + 20, 112), down, f"{note}, its flap hanging down"),
            "y", (0, 0), (0, 0), (0, T / 2))


def door_leaf(pkg, name, w, h, note):
    """A cupboard in carved panelling: its door, hinged at its left, swings open towards the room;
    behind it the dark shelf."""
    L, R, T, B = -w / 2 + 10, w / 2 - 10, -h / 2 + 6, h / 2 - 6
    dl, dr, dt, db = L + 30, R - 30, T + 22, 2
    body = (look.plank(L, T, R - L, B - T, "url(#tar-timber)")
            + look.carving(L + 20, T + 4, R - L - 40, 16) + look.carving(L + 20, B - 20, R - L - 40, 16)
            + f'<rect x="{dl}" y="{dt}" width="{dr - dl}" height="{db - dt}" fill="#050302"/>'
            f'<rect x="{dl}" y="{dt}" width="{dr - dl}" height="20" fill="#2a1a10" opacity=".7"/>'
            f'<path d="M{dl} {db - 30} H{dr}" stroke="#3a2616" stroke-width="8"/>'
            f'<rect x="{dl - 6}" y="{dt - 6}" width="{dr - dl + 12}" height="{db - dt + 12}" fill="none" stroke="#120a06" stroke-width="6"/>')
    face = (look.plank(dl, dt, dr - dl, db - dt, "url(#tar-timber)")
            + f'<rect x="{dl + 16}" y="{dt + 14}" width="{dr - dl - 32}" height="{db - dt - 28}" rx="6" fill="none" stroke="#1a100a" stroke-width="5"/>'
            + look.carving(dl + 30, dt + 40, dr - dl - 60, 60)
            + f'<circle cx="{dr - 24}" cy="{(dt + db) / 2}" r="9" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            + "".join(f'<rect x="{dl - 4}" y="{y}" width="40" height="10" fill="url(#iron-black)"/>' for y in (dt + 18, db - 28)))
    o, f = dl - 110, dl - 118  # the open door's far edge, and its lit end grain
    back = (f'<path d="M{dl} {dt} L{o} {dt - 22} L{o} {db + 22} L{dl} {db} Z" fill="#1e130b" filter="url(#wood-relief)"/>'
            f'<path d="M{dl} {dt} L{o} {dt - 22} L{o} {db + 22} L{dl} {db} Z" fill="#000" opacity=".35"/>'
            f'<path d="M{o} {dt - 22} L{f} {dt - 20} L{f} {db + 20} L{o} {db + 22} Z" fill="#6a4a30"/>')
    return (look.picture(pkg, f"{name}-body", cbox(w + 20, h + 20), body, f"{note}, its panelling and dark shelf"),
            look.picture(pkg, f"{name}-door", (dl - 6, dt - 2, dr - dl + 10, db - dt + 4), face, f"{note}, its door shut"),
            look.picture(pkg, f"{name}-door-open", (dl - 122, dt - 26, 124, db - dt + 52), back, f"{note}, its door swung open"),
            "x", (dl, 0), (dl, 0), ((dl + dr) / 2, (dt + db) / 2))


def hasp_leaf(pkg, name, w, h, note):
    """A lock plate on a chest's lid: the lid's timber round an iron plate, a staple near its top;
    the hasp, hinged on the lid above the plate, hangs down over the staple and swings up."""
    L, R, T, B = -w / 2, w / 2, -h / 2, h / 2
    hinge = T - 20
    body = (f'<rect x="{L}" y="{T}" width="{w}" height="{h}" rx="12" fill="url(#tar-timber)" filter="url(#wood-relief)"/>'
            f'<rect x="{L + 20}" y="{T + 20}" width="{w - 40}" height="{h - 40}" rx="10" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            + look.rivets(L + 32, T + 32, R - 32, B - 32, 3, 70)
            # the staple the hasp closes over, and the hinge's knuckles on the lid above
            + '<path d="M-16 -2 V-26 Q0 -40 16 -26 V-2" stroke="#121216" stroke-width="9" fill="none"/>'
            '<path d="M-16 -2 V-26 Q0 -40 16 -26 V-2" stroke="#8a8a94" stroke-width="2" fill="none" opacity=".5"/>'
            f'<rect x="-46" y="{hinge - 12}" width="92" height="22" rx="8" fill="url(#iron-black)" filter="url(#metal-relief)"/>')
    strap = (f'<path d="M-36 {hinge} H36 V-24 Q36 8 0 16 Q-36 8 -36 -24 Z" fill="#2a2a30" filter="url(#metal-relief)"/>'
             '<rect x="-12" y="-30" width="24" height="34" rx="4" fill="#050505"/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="3.4" fill="#a8a8b0"/>' for x, y in ((-22, hinge + 26), (22, hinge + 26), (-22, -60), (22, -60))))
    up = (f'<path d="M-36 {hinge} H36 L30 {hinge - 60} Q0 {hinge - 74} -30 {hinge - 60} Z" fill="#4a4a52" filter="url(#metal-relief)"/>'
          f'<rect x="-10" y="{hinge - 58}" width="20" height="16" rx="3" fill="#050505"/>')
    return (look.picture(pkg, f"{name}-plate-body", cbox(w + 10, h + 70), body, f"{note}, its staple"),
            look.picture(pkg, f"{name}-hasp", (-40, hinge - 4, 80, 24 - hinge), strap, f"{note}, its hasp down over the staple"),
            look.picture(pkg, f"{name}-hasp-up", (-40, hinge - 80, 80, 84), up, f"{note}, its hasp swung up"),
            "y", (0, hinge), (0, hinge), None)


LEAVES = {"chest": chest_leaf, "flap": flap_leaf, "door": door_leaf, "hasp": hasp_leaf}


def lock(pkg, name, signs, reward, note, size=(460, 330), button=True, wood="url(#tar-timber)", inside=None, front=None,
         dy=-260, reward_at=(0, 20), reward_scale=1.3, leaf=None):
    """The lock clip `name`: `signs` over its dials, item kind `reward` inside (None: nothing),
    its knob `NAMElock` right of the dials if `button`. With `leaf` ("chest", "flap", "door"),
    the thing is drawn whole and its leaf swings open;
    otherwise `inside` and `front` are picture bodies (the open inside, the front that covers it)
    and the front slides away."""
    if leaf:
        return leaf_lock(pkg, name, signs, reward, note, size, button, leaf)
    w, h = size
    inside = inside or (look.chest(w, h, 0)
                        + f'<rect x="{-w / 2 + 24}" y="{-h / 2 + 24}" width="{w - 48}" height="{h - 70}" rx="6" fill="#0e0806"/>')
    front = front or (look.plank(-w / 2 + 10, -h / 2 + 10, w - 20, h - 52, wood) + look.band(-w / 2 + 10, -h / 2 + 30, w - 20))
    body = look.picture(pkg, f"{name}-inside", cbox(w + 30, h + 30), inside, f"{note}, open")
    cover = look.picture(pkg, f"{name}-front", cbox(w + 10, h + 10), front, f"{note}, its front")
    keys = away(dy)
    children = []
    if reward:
        children.append(look.reward(reward, reward_at, reward_scale, FRAMES))
    children.append({"svg": cover, "at": [0, 0], "frames": [1, FRAMES - 1], "input": False,
                     "keys": {f: {"at": [dx, dy_], "alpha": a} for f, (dx, dy_, a) in keys.items()}})
    children += dials(pkg, name, signs, button, 24, keys)
    pkg.clips[name] = {"frames": FRAMES, "labels": {"p1": 2}, "stops": [1, FRAMES], "svg": body,
                       "hit": [-w / 2, -h / 2, w, h], "children": children}
    return name


def dials(pkg, name, signs, button, y, keys, answer=None):
    """The dials n1.. under their plaques and the knob NAMElock, on f1-f11, moved by `keys`; with
    `answer`, the plaques stay and still pictures of the dials at those faces lie under them from f2."""
    n = len(signs)
    gap = GAP if n == 3 else 84
    shift = (-40 if n == 3 else -28) if button else 0
    row = look.dial_row(pkg, signs, y, gap, (1, FRAMES - 1), keys)
    out = []
    for c in row:
        c["at"][0] += shift
        for k in c["keys"].values():
            k["at"][0] += shift
        if answer and "name" not in c:
            c["frames"] = [1, FRAMES]
            del c["keys"]
    x0 = shift - gap * (n - 1) / 2
    if answer:
        out.append(pic(plate_path(pkg, name, n, gap, shift, button, y), at=(0, 0)))
        out += [pic(f"{pkg.pics}/birch-dial-{a}.svg", at=(x0 + gap * k, y), frames=[2, FRAMES]) for k, a in enumerate(answer)]
    out += row
    if button:
        look.knob_clip(pkg)
        bx = shift + gap * (n - 1) / 2 + 84
        if answer:
            out.append(pic(f"{pkg.pics}/lock-knob.svg", at=(bx, y), frames=[2, FRAMES]))
        out.append({"name": f"{name}lock", "is": "lock-knob", "at": [bx, y], "frames": [1, FRAMES - 1],
                    "keys": {f: {"at": [bx + dx, y + dy_], "alpha": a} for f, (dx, dy_, a) in keys.items()}})
    return out


def plate_path(pkg, name, n, gap, shift, button, y):
    """The iron plate that carries the dials, the plaques and the knob."""
    left = shift - gap * (n - 1) / 2 - 52
    right = shift + gap * (n - 1) / 2 + (84 + 40 if button else 52)
    top, bot = y - 92, y + 36
    body = (f'<rect x="{left + 4}" y="{top + 5}" width="{right - left}" height="{bot - top}" rx="10" fill="#000" opacity=".5"/>'
            f'<rect x="{left}" y="{top}" width="{right - left}" height="{bot - top}" rx="10" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            + look.rivets(left + 10, top + 10, right - 10, bot - 10))
    return look.picture(pkg, f"{name}-plate", (left - 4, top - 4, right - left + 12, bot - top + 14), body, "the iron plate of its dials")


def leaf_lock(pkg, name, signs, reward, note, size, button, leaf):
    w, h = size
    base, shut, opened, axis, hinge_shut, hinge_open, prize = LEAVES[leaf](pkg, name, w, h, note)
    children = dials(pkg, name, signs, button, DIAL_Y, FADE, ANSWERS[name])
    # the plate and the dials sit on the front, the leaf swings over them, the reward shows inside
    out = list(children)
    out.append(pic(shut, frames=[1, SHUT], pivot=hinge_shut, keys=leaf_keys(axis, 1, .04, hinge_shut)))
    out.append(pic(opened, frames=[TURNED, FRAMES], pivot=hinge_open, keys=leaf_keys(axis, .08, 1, hinge_open)))
    if reward:
        out.append(look.reward(reward, prize, 1.1, FRAMES))
    pkg.clips[name] = {"frames": FRAMES, "labels": {"p1": 2}, "stops": [1, FRAMES], "svg": base,
                       "hit": [-w / 2, -h / 2, w, h], "children": out}
    return name
