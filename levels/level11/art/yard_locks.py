"""The dial locks of the wagon yard: the props chest on its wagon's step and the clown wagon's
locker. Each is 12 frames: f1 its four dials `q1`-`q4` under their painted signs; "a1" on f2,
f2-f11 its lid or door opening, the dials drawn still on the answer; f12 what is open and the
reward. A dial is a brass disc in a painted wooden rim with a curved arrow on it, showing one to
seven red dots as on a die (frames 1 to 7) and the wrap (frame 8, one dot again)."""
from drawing.dials import turn_arrow
from drawing.primitives import cbox, pips
from drawing.primitives import sign as kit_sign

import yard_look as look

FRAMES = 12
DIAL = 64
GAP = 96
SIGN_DY = -74  # a sign's plaque above its dial


def sign(name, x, y, s, fill):
    """A lock's sign: the kit's sign of that name, as the clues draw it (the moon a crescent)."""
    return kit_sign("crescent" if name == "moon" else name, x, y, s, fill)


def dial_clip(pkg):
    """`yard-dial`: a round brass disc set in a mustard-painted wooden rim, its arrow on the rim."""
    r = DIAL / 2
    face = (f'<circle cx="2" cy="3" r="{r}" fill="#000" opacity=".45"/>'
            f'<circle r="{r}" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
            f'<circle r="{r}" fill="none" stroke="#5a3806" stroke-width="2"/>'
            f'<circle r="{r - 8}" fill="url(#brass)" filter="url(#metal-relief)"/>'
            f'<circle r="{r - 8}" fill="none" stroke="#6a4a10" stroke-width="1.5"/>'
            + turn_arrow(r - 4, "#6a0c0a", 2.4))
    faces = [look.GRADIENTS.named_in(face) + face + pips(k, 0, 0, 3.8, "#c0141a") for k in range(1, 8)]
    pkg.wrap_dial("yard-dial", faces, cbox(DIAL + 8, DIAL + 8), DIAL, "a brass dial in a painted wooden rim")
    return "yard-dial"


def plaque(pkg, name):
    """The small painted plaque over a dial, its sign on it in deep red."""
    body = ('<rect x="-29" y="-25" width="62" height="52" rx="8" fill="#000" opacity=".4"/>'
            '<rect x="-31" y="-27" width="62" height="52" rx="8" fill="url(#canvas-cream)" stroke="url(#gold-trim)" stroke-width="3"/>'
            + sign(name, 0, -1, 38, "#8e1420"))
    return look.picture(pkg, f"yard-plaque-{name}", cbox(70, 60), body, f"a painted plaque: a {name}")


def dial_row(pkg, signs, answer, y, frames_live=(1, 1), frames_still=(2, FRAMES)):
    """The dials q1-q4 under their plaques, centred on x 0: live on f1, then drawn still on the
    answer."""
    dial_clip(pkg)
    out = []
    x0 = -GAP * (len(signs) - 1) / 2
    for k, (s, a) in enumerate(zip(signs, answer), 1):
        x = x0 + GAP * (k - 1)
        out.append(look.still(plaque(pkg, s), (x, y + SIGN_DY)))
        out.append({"name": f"q{k}", "is": "yard-dial", "at": [x, y], "frames": list(frames_live)})
        out.append(look.still(f"{pkg.pics}/yard-dial-{a}.svg", (x, y), frames=list(frames_still)))
    return out


def lock(pkg, name, signs, answer, reward, note, size, base, cover, cover_keys, cover_pivot, opened=None, light="sun",
         dials_y=60):
    """The lock clip `name`. `base` is the picture body under everything (the open inside), `cover`
    the lid or door that hides it on f1-f11 and moves by `cover_keys` about `cover_pivot`,
    `opened` what shows of it on f12; `reward` a child (look.reward)."""
    w, h = size
    base_path = look.picture(pkg, f"{name}-base", cbox(w + 40, h + 40), base, f"{note}: its body", light)
    cover_path = look.picture(pkg, f"{name}-cover", cbox(w + 40, h + 40), cover, f"{note}: its lid", light)
    children = [reward,
                look.still(cover_path, frames=[1, FRAMES - 1], keys=cover_keys, pivot=cover_pivot)]
    if opened:
        children.insert(0, look.still(look.picture(pkg, f"{name}-open", cbox(w + 200, h + 200), opened, f"{note}: open", light),
                                      frames=[FRAMES, FRAMES]))
    children += dial_row(pkg, signs, answer, dials_y)
    pkg.clips[name] = {"frames": FRAMES, "labels": {"a1": 2}, "stops": [1, FRAMES], "svg": base_path,
                       "hit": [-w / 2, -h / 2, w, h], "children": children}
    return name
