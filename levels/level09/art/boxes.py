"""The temple's bronze lock boxes: the lamp chest in the hall, the box on its stand and the box on
the tank steps in the court. Each is a bell-bronze box with its dials under carved signs; "a1" on
frame 2, its lid lifts and falls back, the dials standing on the answer; its last frame open, the
reward inside."""
from drawing.framing import item, pic
from drawing.primitives import cbox

import temple_look as look
from items import of

FRAMES = 12


def bronze_box(pkg, name, size, note):
    """A bell-bronze box seen a little from above: its body, and its lid as a picture of its own."""
    w, h = size
    body = (f'<ellipse cx="0" cy="{h / 2 - 6}" rx="{w / 2 + 6}" ry="14" fill="url(#contact-shadow)" opacity=".7"/>'
            + look.bronze_plate(-w / 2, -h / 2 + 60, w, h - 70, r=12)
            + f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 56}" width="{w - 28}" height="22" fill="#1a0e04"/>'
            + "".join(f'<circle cx="{x}" cy="{h / 2 - 26}" r="5" fill="url(#gold)"/>' for x in (-w / 2 + 24, w / 2 - 24)))
    lid = (look.bronze_plate(-w / 2 - 8, -30, w + 16, 46, r=14)
           + f'<path d="M{-w / 2} -30 Q0 -64 {w / 2} -30 Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
           + '<circle cx="0" cy="-52" r="9" fill="url(#gold)" filter="url(#metal-relief)"/>')
    return (look.picture(pkg, f"{name}-body", cbox(w + 30, h + 30), body, note),
            look.picture(pkg, f"{name}-lid", cbox(w + 40, 120), lid, f"the lid of {note}"))


def lock_box(pkg, name, size, signs, answers, kind, note, y=40, gap=88):
    """12 frames: shut, its dials n1, n2, ... under their signs (f1); "a1" on f2, the lid lifts and
    falls back, the dials drawn still on `answers`; f12 open, item `kind` inside as `mc`."""
    w, h = size
    body, lid = bronze_box(pkg, name, size, note)
    top = -h / 2 + 60
    parts = [item("mc", of(kind), (0, -h / 2 + 70), .9, [FRAMES, FRAMES]),
             pic(lid, at=(0, top), frames=[1, FRAMES], keys={2: {"at": [0, top], "alpha": 1},
                                                             FRAMES - 1: {"at": [0, top - 70], "alpha": 0}})]
    parts += [dict(c, frames=[1, 1]) if "name" in c else c for c in look.dials(pkg, signs, y=y, gap=gap, sign_dy=-58)]
    parts += look.answer_faces(pkg, answers, y=y, gap=gap, frames=[2, FRAMES])
    pkg.clips[name] = {"frames": FRAMES, "labels": {"a1": 2}, "stops": [1, FRAMES], "svg": body,
                       "hit": [-w / 2, -h / 2, w, h], "children": parts}
    return name
