"""The longhouse's look, shared by its things: tarred timber, iron bands and plates, birch dials
with their carved signs, the iron knob that tries a lock, carved signs and counted dots. Pictures
here carry the level's fills that they use."""
from drawing.dials import turn_arrow
from drawing.framing import item
from drawing.primitives import cbox, pips

import palette

DIAL = 60  # a dial's width: at least 56 units across
SPOT = "#000"


def picture(pkg, name, box, body, note, tint=None):
    """A drawn picture carrying the level's fills that it uses."""
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint=tint)


def plank(x, y, w, h, fill="url(#tar-timber)", r=4):
    """A board of tarred timber, lit from the upper left, its grain along it."""
    return (f'<rect x="{x + 4:g}" y="{y + 6:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="#000" opacity=".45"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{fill}" filter="url(#wood-relief)"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{min(6, h / 8):g}" rx="{r}" fill="#fff" opacity=".1"/>')


def band(x, y, w, h=12):
    """A black iron band with its rivets."""
    rivets = "".join(f'<circle cx="{x + 10 + k * (w - 20) / 5:.1f}" cy="{y + h / 2:g}" r="2.6" fill="#9a9aa2"/>' for k in range(6))
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="url(#iron-black)" filter="url(#metal-relief)"/>' + rivets


def chest(w, h, lid_h):
    """A chest seen from the front, a little from above: its body and its lid, banded in iron."""
    x, y = -w / 2, -h / 2
    return (f'<ellipse cx="0" cy="{h / 2 - 4}" rx="{w / 2 + 10}" ry="14" fill="url(#contact-shadow)" opacity=".8"/>'
            + plank(x, y + lid_h, w, h - lid_h) + band(x, y + lid_h + 8, w) + band(x, h / 2 - 22, w))


def carved(name, x, y, s, fill="#1e120a"):
    """A sign cut into wood: dark in its groove, a pale lip below it."""
    return (f'<use href="#sign-{name}" x="{x - s / 2 + 1.2:g}" y="{y - s / 2 + 1.6:g}" width="{s:g}" height="{s:g}" fill="#f4e0b8" opacity=".3"/>'
            f'<use href="#sign-{name}" x="{x - s / 2:g}" y="{y - s / 2:g}" width="{s:g}" height="{s:g}" fill="{fill}"/>')


def inked(name, x, y, s, fill="#2a1a0c"):
    return f'<use href="#sign-{name}" x="{x - s / 2:g}" y="{y - s / 2:g}" width="{s:g}" height="{s:g}" fill="{fill}"/>'


def sign_plate(pkg, sign):
    """The small birch plaque over a dial, its sign carved in it."""
    body = ('<rect x="-29" y="-22" width="60" height="46" rx="6" fill="#000" opacity=".4"/>'
            '<rect x="-31" y="-24" width="60" height="46" rx="6" fill="url(#birch)" stroke="#3a2a1a" stroke-width="2"/>'
            + carved(sign, -1, -1, 36))
    return picture(pkg, f"sign-plate-{sign}", cbox(66, 52), body, f"a birch plaque carved with a {sign}")


def dial_clip(pkg):
    """`birch-dial`: a round birch disc edged in iron with a curved arrow on its rim, one to five
    burnt dots as on a die (frames 1 to 5) and the wrap (frame 6, one dot again)."""
    r = DIAL / 2
    face = (f'<circle cx="2" cy="3" r="{r}" fill="#000" opacity=".45"/>'
            f'<circle r="{r}" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            f'<circle r="{r - 5}" fill="url(#birch)"/>' + turn_arrow(r - 8, "#3a2410", 2.2))
    faces = [palette.GRADIENTS.named_in(face) + face + pips(k, 0, 0, 4.2, "#1a0e06") for k in range(1, 6)]
    return pkg.wrap_dial("birch-dial", faces, cbox(DIAL + 6, DIAL + 6), DIAL, "a birch dial edged in iron")


def knob_clip(pkg):
    """`lock-knob`: the iron knob set in a lock plate that tries the dials."""
    body = ('<circle cx="2" cy="4" r="26" fill="#000" opacity=".5"/>'
            '<circle r="26" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            '<circle r="16" fill="#4a4a52" filter="url(#metal-relief)"/><circle cx="-5" cy="-6" r="5" fill="#c8c8d0" opacity=".6"/>')
    path = picture(pkg, "lock-knob", cbox(60, 60), body, "an iron knob set in a lock plate")
    pkg.clips["lock-knob"] = {"svg": path, "hit": [-28, -28, 56, 56]}
    return "lock-knob"


def dots(n, x, y, r=6, fill="#1a0e06"):
    """n burnt dots, laid out as on a die."""
    return pips(n, x, y, r, fill)


def dial_row(pkg, signs, y, gap, frames, keys, sign_dy=-62, button_at=None, prefix="n"):
    """The dials n1.. under their plaques, in a row centred on x 0, on `frames`, moving by `keys`
    (offsets from their place); the knob at `button_at` if given, named by the caller."""
    dial_clip(pkg)
    out = []
    x0 = -gap * (len(signs) - 1) / 2
    for k, s in enumerate(signs, 1):
        x = x0 + gap * (k - 1)
        plate = sign_plate(pkg, s)
        for nm, at, extra in ((None, (x, y + sign_dy), {"svg": plate, "input": False}),
                              (f"{prefix}{k}", (x, y), {"is": "birch-dial"})):
            c = dict(extra, at=[x, y + sign_dy] if nm is None else [x, y], frames=list(frames))
            if nm:
                c["name"] = nm
            c["keys"] = {f: {"at": [at[0] + dx, at[1] + dy], "alpha": a} for f, (dx, dy, a) in keys.items()}
            out.append(c)
    return out


def reward(kind, at=(0, 0), scale=1.0, frame=12, name="mc"):
    from items import of
    return item(name, of(kind), at, scale, [frame, frame])
