"""Pieces that the level's clips share: an item held or offered, a named placement, and drawn
pictures carrying the level's fills."""
from drawing.framing import item

import palette

C = palette.PLAIN
SOCKET_FRAMES = 8


def reward(name, picture, at=(0, 0), frame=None, scale=0.8):
    """An item a thing holds, offered on one frame (or on all of them)."""
    return item(name, picture, at, scale, [frame, frame] if frame else None)


def place(name, clip, at, frames=None):
    c = {"name": name, "is": clip, "at": list(at)}
    if frames:
        c["frames"] = frames
    return c


def picture(pkg, name, box, body, note, tint=None):
    """A drawn picture carrying the level's fills that it uses."""
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint=tint)


def sharp(pkg, name, o, m, body, note):
    """What a close-up shows of the backdrop, drawn again at its magnification, to lie
    over the magnified backdrop (a placement in room units): it bakes as sharp as it is shown."""
    box = (round(-o[0], 1), round(-o[1], 1), 708, 500)
    body = palette.GRADIENTS.named_in(body) + body
    svg = pkg.svg(name, box, f'<g transform="scale({m:g})">{body}</g>', note)
    pkg.clips[name] = {"svg": svg, "input": False}
    return {"is": name, "at": (0, 0), "scale": round(1 / m, 5)}
