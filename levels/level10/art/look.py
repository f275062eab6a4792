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
    """A chest seen a little from above and from the left: its body under where the lid sits, its
    left side going back, banded and cornered in iron, a band of interlace carved on a tall front."""
    L, T, R, B = -w / 2 + 20, -h / 2 + lid_h, w / 2, h / 2 - 4
    out = (f'<ellipse cx="-10" cy="{B - 2}" rx="{w / 2 + 14}" ry="16" fill="url(#contact-shadow)" opacity=".85"/>'
           + box_faces(L, T, R, B, 20, 16) + band(L, T + 8, R - L) + band(L, B - 22, R - L))
    if B - T > 170:
        out += carving(L + 30, (T + B) / 2 - 22, R - L - 60, 36)
    return out + corner_irons(L, T, R, B, 26)


def lid(L, T, R, B, fill="url(#tar-timber)"):
    """A chest's lid, shut: its front, its top going back, its left end, an iron band round it."""
    return box_faces(L, T, R, B, 20, 16, front=fill, top=fill) + band(L, (T + B) / 2 - 6, R - L)


def lid_up(L, R, hinge, height):
    """A chest's lid thrown back on its hinge: its inside boards, lit, and its thick edge on top."""
    top = hinge - height
    face = f"M{L - 20} {hinge} L{R - 20} {hinge} L{R - 30} {top} L{L - 10} {top} Z"
    seams = "".join(f'<path d="M{L - 20 + k * (R - L) / 5:.1f} {hinge} L{L - 10 + k * (R - L - 20) / 5:.1f} {top}" '
                    'stroke="#24160c" stroke-width="2.5"/>' for k in range(1, 5))
    return (f'<path d="{face}" fill="#5a3e26" filter="url(#wood-relief)"/>' + seams
            + f'<path d="{face}" fill="#000" opacity=".28"/>'
            f'<path d="M{L - 10} {top} L{R - 30} {top} L{R - 28} {top - 12} L{L - 12} {top - 12} Z" fill="#7a5a3a"/>')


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


def box_faces(L, T, R, B, dx, dy, front="url(#tar-timber)", top="#5a3e28", metal=False):
    """A box's front L..R x T..B, with its top and its left side going back by (dx, dy): seen a
    little from above and from the left, lit from the upper left."""
    relief = "url(#metal-relief)" if metal else "url(#wood-relief)"
    return (f'<path d="M{L:g} {T:g} L{L - dx:g} {T - dy:g} L{L - dx:g} {B - dy:g} L{L:g} {B:g} Z" fill="{front}" filter="{relief}"/>'
            f'<path d="M{L:g} {T:g} L{L - dx:g} {T - dy:g} L{L - dx:g} {B - dy:g} L{L:g} {B:g} Z" fill="#000" opacity=".45"/>'
            f'<path d="M{L:g} {T:g} L{R:g} {T:g} L{R - dx:g} {T - dy:g} L{L - dx:g} {T - dy:g} Z" fill="{top}" filter="{relief}"/>'
            f'<path d="M{L:g} {T:g} L{R:g} {T:g} L{R - dx:g} {T - dy:g} L{L - dx:g} {T - dy:g} Z" fill="#fff" opacity=".08"/>'
            f'<rect x="{L:g}" y="{T:g}" width="{R - L:g}" height="{B - T:g}" fill="{front}" filter="{relief}"/>'
            f'<path d="M{L:g} {B:g} H{R:g} V{T:g}" stroke="#000" stroke-width="3" fill="none" opacity=".5"/>')


def carving(x, y, w, h, lip="#c89a50"):
    """A band of interlace cut into the wood: two strands weaving over and under each other between
    two grooves, dark in the cut with a pale lip below it."""
    n = max(2, round(w / 70))
    step = w / n
    a = "".join(f" q{step / 4:g} {-h * .55:g} {step / 2:g} 0 t{step / 2:g} 0" for _ in range(n))
    strand = f"M{x:g} {y + h / 2:g}{a}"
    edge = f'M{x:g} {y:g} h{w:g} M{x:g} {y + h:g} h{w:g}'
    cut = (f'<path d="{edge}" stroke="#120a06" stroke-width="3" fill="none"/>'
           f'<path d="{strand}" stroke="#120a06" stroke-width="5" fill="none"/>'
           f'<path d="{strand}" stroke="#120a06" stroke-width="5" fill="none" transform="translate({x:g} {2 * y + h:g}) scale(1 -1) translate({-x:g} 0)"/>')
    return (f'<g transform="translate(1.2 1.8)" opacity=".35">{cut.replace("#120a06", lip)}</g>' + cut)


def corner_irons(L, T, R, B, s=30):
    """Black iron angle plates on a front's four corners."""
    out = ""
    for x, y, sx, sy in ((L, T, 1, 1), (R, T, -1, 1), (L, B, 1, -1), (R, B, -1, -1)):
        out += (f'<path d="M{x:g} {y:g} h{sx * s:g} v{sy * 10:g} h{-sx * (s - 10):g} v{sy * (s - 10):g} h{-sx * 10:g} Z" '
                f'fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                f'<circle cx="{x + sx * 6:g}" cy="{y + sy * 6:g}" r="2.6" fill="#9a9aa2"/>')
    return out


def rivets(L, T, R, B, r=2.6, step=60):
    """Rivets round a plate's edge."""
    xs = [L + k * (R - L) / max(1, round((R - L) / step)) for k in range(round((R - L) / step) + 1)]
    ys = [T + k * (B - T) / max(1, round((B - T) / step)) for k in range(1, round((B - T) / step))]
    pts = [(x, T) for x in xs] + [(x, B) for x in xs] + [(L, y) for y in ys] + [(R, y) for y in ys]
    return "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#a8a8b0"/><circle cx="{x + .8:.1f}" cy="{y + 1:.1f}" '
                   f'r="{r}" fill="#000" opacity=".3"/>' for x, y in pts)


def boss(x, y, r):
    """A raised iron boss with a ring round it."""
    return (f'<circle cx="{x + 2:g}" cy="{y + 3:g}" r="{r:g}" fill="#000" opacity=".45"/>'
            f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
            f'<circle cx="{x:g}" cy="{y:g}" r="{r * .55:g}" fill="#4a4a52" filter="url(#metal-relief)"/>'
            f'<circle cx="{x - r * .25:g}" cy="{y - r * .3:g}" r="{r * .18:g}" fill="#d8d8e0" opacity=".6"/>')


def doorway(did, quad, view, spill, spill_fill, frame="#4a3020"):
    """An open doorway: the quad (its corners, top near, top far, bottom far, bottom near) shows
    `view` (a picture body, clipped to it), framed in timber, with its light spilt over the floor
    (`spill`, a polygon's points) so that the floor runs in through it."""
    pts = " ".join(f"{x:g},{y:g}" for x, y in quad)
    return (f'<clipPath id="{did}"><polygon points="{pts}"/></clipPath>'
            f'<polygon points="{spill}" fill="{spill_fill}" opacity=".35"/>'
            f'<g clip-path="url(#{did})">{view}</g>'
            f'<polygon points="{pts}" fill="none" stroke="{frame}" stroke-width="7" stroke-linejoin="round"/>'
            f'<polygon points="{pts}" fill="none" stroke="#000" stroke-width="2" opacity=".6"/>')


def night_outside(x0, x1, y_snow, torch=None):
    """The yard seen through a doorway: the deep blue night with a streak of the northern lights,
    moonlit snow, and a torch's warm spark."""
    out = (f'<rect x="{x0}" y="0" width="{x1 - x0}" height="500" fill="url(#night-sky)"/>'
           f'<path d="M{x0} {y_snow - 90} Q{(x0 + x1) / 2} {y_snow - 140} {x1} {y_snow - 110} L{x1} {y_snow - 84} '
           f'Q{(x0 + x1) / 2} {y_snow - 110} {x0} {y_snow - 64} Z" fill="url(#aurora)" opacity=".7"/>'
           f'<path d="M{x0} {y_snow} Q{(x0 + x1) / 2} {y_snow - 14} {x1} {y_snow + 4} L{x1} 500 L{x0} 500 Z" fill="url(#snow)"/>'
           f'<path d="M{x0} {y_snow + 30} Q{(x0 + x1) / 2} {y_snow + 18} {x1} {y_snow + 36} L{x1} 500 L{x0} 500 Z" fill="#e8f0fc" opacity=".7"/>')
    if torch:
        tx, ty = torch
        out += (f'<circle cx="{tx}" cy="{ty}" r="16" fill="#f8a040" opacity=".3"/>'
                f'<path d="M{tx - 3} {ty + 4} Q{tx} {ty - 10} {tx + 3} {ty + 4} Z" fill="#ffd890"/>')
    return out
