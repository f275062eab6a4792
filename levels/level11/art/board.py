"""The picture board on the ring fence, `puz28`: nine tiles in a three-by-three frame, each a ninth
of the circus's poster, four brass knobs where the corners of four tiles meet, each with a
clockwise arrow; once the poster is whole the board swings aside on its hinges and a toy clown
stands in the niche behind."""
from drawing.dials import turn_arrow
from drawing.framing import pic
from drawing.primitives import cbox

import look
import poster
from look import FRAMES

TILE = 100  # each tile at least 96 units across
GAP = 8
STEP = TILE + GAP
SIZE = (400, 400)


def cell_clip(pkg):
    """`grid-cell`: 9 frames, frame f the f-th ninth of the poster (as poster.GOAL lays them), a
    stop on each."""
    frame = (f'<rect x="{-TILE / 2 - 2}" y="{-TILE / 2 - 2}" width="{TILE + 4}" height="{TILE + 4}" rx="4" fill="#3a1a08"/>')
    faces = [frame + poster.ninth(f) for f in range(1, 10)]
    for k, body in enumerate(faces, 1):
        look.picture(pkg, f"grid-cell-{k}", cbox(TILE + 6, TILE + 6), body, f"a tile of the picture board, the poster's ninth {k}")
    pkg.clips["grid-cell"] = {"frames": 9, "stops": list(range(1, 10)), "input": False,
                              "children": [{"svg": f"{pkg.pics}/grid-cell-{{i}}.svg", "steps": {"count": 9}, "input": False}]}


def knob_clip(pkg):
    body = ('<circle cx="2" cy="4" r="27" fill="#000" opacity=".5"/>'
            '<circle r="27" fill="url(#brass-warm)" filter="url(#metal-relief)"/>'
            '<circle r="12" fill="#8a5a12"/>' + turn_arrow(20, "#3a1a08", 3, start=-160, sweep=260))
    path = look.picture(pkg, "grid-knob", cbox(60, 62), body, "a brass knob with a clockwise arrow")
    pkg.clips["grid-knob"] = {"svg": path, "hit": [-27, -27, 54, 54]}


def draw(pkg):
    """12 frames: the board, cells `i1`-`i9` and knobs `n1`-`n4` on f1; f2-f11 the whole picture
    drawn still, the board swings aside; f12 `obj29`, a toy clown in the niche behind."""
    cell_clip(pkg)
    knob_clip(pkg)
    w, h = SIZE
    niche = look.picture(pkg, "grid-niche", cbox(w, h), look.board(-190, -190, 380, 380, "#2a1008")
                         + '<rect x="-150" y="-150" width="300" height="300" rx="10" fill="#120604"/>', "the niche behind the picture board")
    frame = look.picture(pkg, "grid-frame", cbox(w, h), look.board(-190, -190, 380, 380, "url(#wagon-mustard)")
                         + '<rect x="-166" y="-166" width="332" height="332" rx="6" fill="#3a1a08"/>', "the picture board's frame")
    whole = look.picture(pkg, "grid-whole", cbox(w, h), look.board(-190, -190, 380, 380, "url(#wagon-mustard)")
                         + '<rect x="-166" y="-166" width="332" height="332" rx="6" fill="#3a1a08"/>'
                         + "".join(f'<g transform="translate({(c - 1) * STEP} {(r - 1) * STEP})">{poster.ninth(poster.GOAL[r * 3 + c])}</g>'
                                   for r in range(3) for c in range(3)), "the picture board whole")
    aside = {2: {"at": [0, 0], "alpha": 1, "scale": [1, 1]}, 11: {"at": [-180, 0], "alpha": 0, "scale": [.1, 1]}}
    parts = [look.reward("obj29", 29, (0, 10), 1.4), pic(frame, frames=[1, 1]),
             pic(whole, frames=[2, 11], keys=aside)]
    for k in range(9):
        r, c = divmod(k, 3)
        parts.append({"name": f"i{k + 1}", "is": "grid-cell", "at": [(c - 1) * STEP, (r - 1) * STEP], "frames": [1, 1]})
    for k, (x, y) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)), 1):
        parts.append({"name": f"n{k}", "is": "grid-knob", "at": [x * STEP / 2, y * STEP / 2], "frames": [1, 1]})
    look.staged(pkg, "puz28", SIZE, FRAMES, parts, svg=niche)
