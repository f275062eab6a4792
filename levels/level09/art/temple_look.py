"""The temple's look, shared by its things: carved sandstone slabs and signs, bell-bronze plates
and dials, hollows cut in the shape of what they take, and the sockets that settle an item into
one. Pictures here carry the level's fills that they use."""
from drawing.dials import turn_arrow
from drawing.framing import item
from drawing.primitives import cbox

import palette

SOCKET_FRAMES = 6


def picture(pkg, name, box, body, note, tint=None):
    """A drawn picture carrying the level's fills that it uses."""
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint=tint)


def slab(x, y, w, h, fill="url(#temple-stone)", r=8):
    """A carved slab of stone, lit from the upper left, with its top edge catching the light."""
    return (f'<rect x="{x + 5:g}" y="{y + 7:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="#000" opacity=".4" filter="url(#soft)"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{fill}" filter="url(#temple-relief)"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{min(10, h / 6):g}" rx="{r}" fill="#fff" opacity=".12"/>')


def bronze_plate(x, y, w, h, r=10):
    return (f'<rect x="{x + 3:g}" y="{y + 4:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="#000" opacity=".45"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
            f'<rect x="{x + 6:g}" y="{y + 6:g}" width="{w - 12:g}" height="{h - 12:g}" rx="{max(2, r - 4)}" fill="none" '
            'stroke="#4a2e0e" stroke-width="1.6" opacity=".7"/>')


def carved(name, x, y, s, fill="#4a3820"):
    """A sign cut in stone: dark in its groove, a light lip under it."""
    return (f'<use href="#sign-{name}" x="{x - s / 2 + 1.2:g}" y="{y - s / 2 + 1.6:g}" width="{s:g}" height="{s:g}" fill="#fff3d8" opacity=".35"/>'
            f'<use href="#sign-{name}" x="{x - s / 2:g}" y="{y - s / 2:g}" width="{s:g}" height="{s:g}" fill="{fill}"/>')


def sign_plate(pkg, sign):
    """The small sandstone plate over a dial, its sign carved in it."""
    return picture(pkg, f"sign-plate-{sign}", cbox(64, 50), slab(-30, -23, 60, 46) + carved(sign, 0, 0, 36),
                   f"a carved sign over a dial: {sign}")


def dot_dial(pkg):
    """A bell-bronze dial of one to seven dots and the wrap (8 frames), 56 across, a curved arrow cut
    on its rim: it tells that the dial turns."""
    face = ('<circle cx="2" cy="3" r="28" fill="#000" opacity=".45"/>'
            '<circle r="28" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
            '<circle r="21" fill="#f4e2b0" stroke="#4a2e0e" stroke-width="2"/>'
            + turn_arrow(24.5, "#3a2208", 2.2))
    return pkg.count_dial("dots7", 7, face, 56, "a bronze dial of one to seven dots", ink="#2a1606", r=4.2)


def dials(pkg, signs, y=0, gap=84, frames=None, sign_dy=-62):
    """Dials n1, n2, ... in a row, each under its carved sign; `frames` the span of both."""
    d = dot_dial(pkg)
    out = []
    n = len(signs)
    for k, s in enumerate(signs, 1):
        x = (k - (n + 1) / 2) * gap
        plate = {"svg": sign_plate(pkg, s), "at": [x, y + sign_dy], "input": False}
        dial = {"name": f"n{k}", "is": d, "at": [x, y]}
        if frames:
            plate["frames"] = dial["frames"] = frames
        out += [plate, dial]
    return out


def answer_faces(pkg, answers, y=0, gap=84, frames=None):
    """The dials drawn still on their answer, for the frames after a lock has opened."""
    out = []
    n = len(answers)
    for k, a in enumerate(answers, 1):
        c = {"svg": f"{pkg.pics}/dots7-{a}.svg", "at": [(k - (n + 1) / 2) * gap, y], "input": False}
        if frames:
            c["frames"] = frames
        out.append(c)
    return out


def hollow_body(shape, size):
    """A hollow cut in stone in the shape `shape` (an outline-* symbol on a 120 square), `size`
    across: its floor dark, its rim's shadow inside."""
    s = size
    return (f'<use href="#{shape}" x="{-s / 2:g}" y="{-s / 2:g}" width="{s:g}" height="{s:g}" fill="#2a1e12" filter="url(#hollow)"/>')


def socket(pkg, name, shape, picture, note, take_back=False, size=92, scale=None, ghost=0.22):
    """A socket's clip `name`: on frame 1 its hollow, cut in the item's shape, the item faint in it;
    on frames 2 to 5 the item settling in; on the last the item seated (as the child `mc`, which
    the rules make the take-back, when `take_back`); a stop on the first and the last."""
    if name in pkg.clips:
        return name
    n = SOCKET_FRAMES
    scale = scale or size / 120 * .92
    hollow = picture_hollow(pkg, shape, size, note)
    faint = dict(item(None, picture, (0, 0), scale, [1, 1]), alpha=ghost)
    settling = dict(item(None, picture, (0, -22), scale, [2, n - 1]),
                    keys={2: {"at": [0, -22], "alpha": 0.6}, n - 1: {"at": [0, 0], "alpha": 1}})
    seated = item("mc" if take_back else None, picture, (0, 0), scale, [n, n])
    pkg.clips[name] = {"frames": n, "stops": [1, n], "svg": hollow, "hit": [-size / 2, -size / 2, size, size],
                       "children": [faint, settling, seated]}
    return name


def picture_hollow(pkg, shape, size, note):
    return picture(pkg, f"hollow-{shape}-{size}", cbox(size + 8, size + 8), hollow_body(shape, size), f"an empty hollow in the shape {shape}")
