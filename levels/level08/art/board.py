"""The game table of the hall, `puz23`: six crest hollows on its top; the top turns over onto the
board of thirteen cells joined by grooves, on which six pieces are slid to the cells that show
their pictures; the board sinks and gives the two short swords."""
import math

from drawing.framing import pic
from drawing.primitives import cbox, sign

import hall_look as look
import palette
import plain
from items import of

C = palette.PLAIN
SIZE = (560, 380)
FRAMES = 26
BOARD = 13  # the frame of the board ("a2")
CREST_SOCKETS = ((1, 19, "wisteria"), (2, 22, "paulownia"), (3, 17, "chrysanthemum"), (4, 8, "hollyhock"),
                 (5, 12, "plum"), (6, 10, "bamboo"))
PIECES = ["crane", "tortoise", "carp", "deer", "rabbit", "monkey"]  # frames 2 to 7
SIGNS = {"crane": "heron", "tortoise": "tortoise", "carp": "fish", "deer": "deer", "rabbit": "rabbit", "monkey": "monkey"}
GOAL = {3: 5, 4: 3, 5: 7, 9: 4, 10: 6, 11: 2}  # cell: the frame of the piece that belongs there
# the cells on the board (the middle is 7), in the table's units: a wheel round the middle whose
# grooves are straight, cross no cell and cross no other groove
CELLS = {1: (0, -139), 2: (162, -56), 3: (52, -63), 4: (-52, -63), 5: (94, 12), 6: (-162, -56), 7: (0, 0),
         8: (232, 153), 9: (-94, 12), 10: (40, 67), 11: (-40, 67), 12: (-232, 153), 13: (0, 119)}
# the grooves: a pair both ways, and three (from, to) one way only
TWO_WAY = [(1, 2), (1, 3), (1, 4), (1, 6), (2, 3), (2, 5), (4, 6), (5, 8), (6, 9), (6, 12), (8, 10), (8, 13), (9, 12),
           (10, 13), (11, 12), (11, 13), (12, 13)] + [(7, k) for k in range(1, 13) if k != 7]
ONE_WAY = [(2, 8), (8, 12), (13, 7)]
CELL_SCALE = 0.7
CELL = 72  # a cell's side at its own scale


def draw(pkg):
    w, h = SIZE
    cells = cell_clips(pkg)
    top = look.picture(pkg, "table-top", cbox(w, h), slab("url(#lacquer-red)"), "the game table's top, six crest hollows in it")
    well = look.picture(pkg, "table-well", cbox(w, h), slab("#0a080c", inner="url(#lacquer-red)"), "the game table's well under its board")
    board = grooves(pkg)
    parts = [pic(well, frames=[14, FRAMES]),
             pic(top, frames=[1, 7], keys={1: {"scale": [1, 1]}, 2: {"scale": [1, 1]}, 7: {"scale": [1, .04]}}),
             pic(board, frames=[7, 25], keys={7: {"scale": [1, .04]}, 12: {"scale": [1, 1]}, 14: {"scale": [1, 1], "alpha": 1},
                                               25: {"scale": [.8, .8], "alpha": 0}})]
    for k, at in CELLS.items():
        # keys keep each cell to the board's frame: the crest sockets of frame 1 bear the same names
        parts.append({"name": f"i{k}", "is": cells[k], "at": list(at), "scale": CELL_SCALE, "frames": [BOARD, BOARD],
                      "keys": {BOARD: {"at": list(at), "scale": CELL_SCALE}}})
    for k, kind, crest in CREST_SOCKETS:
        x, y = (k - 3.5) * 84, 0
        socket = plain.place(f"i{k}", crest_socket(pkg, kind, crest), (x, y), frames=[1, 1])
        parts.append(dict(socket, keys={1: {"at": [x, y]}}))
    parts += [plain.reward("obj23", of(23), (-80, 0), FRAMES, 1.3), plain.reward("obj24", of(24), (80, 0), FRAMES, 1.3)]
    pkg.clips["puz23"] = {"frames": FRAMES, "labels": {"a2": BOARD}, "stops": [1, BOARD, FRAMES],
                          "svg": look.picture(pkg, "table-body", cbox(w + 20, h + 60), table(), "the low game table of black lacquer"),
                          "hit": [-w / 2, -h / 2, w, h], "children": parts}


def table():
    """The table under its top: a thick black lacquer frame on four short legs, its shadow."""
    w, h = SIZE
    return (f'<ellipse cx="0" cy="{h / 2 + 14}" rx="{w / 2 + 4}" ry="14" fill="#000" opacity=".45"/>'
            + "".join(f'<rect x="{x}" y="{h / 2 - 20}" width="30" height="44" rx="4" fill="url(#lacquer-black)"/>'
                      for x in (-w / 2 + 10, w / 2 - 40))
            + f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="12" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
            + f'<path d="M{-w / 2 + 12} {-h / 2 + 3} H{w / 2 - 12}" stroke="#fff" stroke-width="1.5" opacity=".25"/>')


def slab(fill, inner=None):
    """A table top inside the frame: `fill` within a gold line."""
    w, h = SIZE
    out = (f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="{h - 28}" rx="8" fill="{fill}" stroke="url(#gold-leaf)" '
           'stroke-width="2.5"/>')
    if inner:
        out += (f'<rect x="{-w / 2 + 40}" y="{-h / 2 + 40}" width="{w - 80}" height="{h - 80}" rx="6" fill="{inner}"/>'
                f'<rect x="{-w / 2 + 40}" y="{-h / 2 + 40}" width="{w - 80}" height="{h - 80}" rx="6" fill="#000" opacity=".45"/>'
                f'<path d="M{-w / 2 + 44} {-h / 2 + 44} H{w / 2 - 44}" stroke="#000" stroke-width="10" opacity=".4"/>')
    else:
        out += f'<rect x="{-w / 2 + 30}" y="-58" width="{w - 60}" height="116" rx="8" fill="url(#lacquer-black)" stroke="#050406"/>'
    return out


def crest_socket(pkg, kind, crest):
    """A crest's hollow, 8 frames: the round hollow with the crest's raised outline; the crest
    settling in; seated."""
    name = f"hollow-{crest}"
    n = plain.SOCKET_FRAMES
    hollow = look.picture(pkg, f"crest-hollow-{crest}", cbox(84, 84),
                          '<circle r="38" fill="#050406" stroke="url(#gold-leaf)" stroke-width="2"/><circle r="34" fill="#1a1420"/>',
                          f"a round hollow for the {crest} crest")
    pkg.clips[name] = {"frames": n, "stops": [1, n], "input": False, "svg": hollow, "children": [
        dict(plain.reward(None, of(kind), (0, 0), None, .56), frames=[1, 1], alpha=0.3),
        dict(plain.reward(None, of(kind), (0, 0), None, .6), frames=[2, n], keys={2: {"alpha": 0.4, "at": [0, -24]},
                                                                                n - 1: {"alpha": 1, "at": [0, 0]}})]}
    return name


def grooves(pkg):
    lines = []
    for a, b in TWO_WAY + ONE_WAY:
        (x0, y0), (x1, y1) = CELLS[a], CELLS[b]
        lines.append(f'<path d="M{x0} {y0} L{x1} {y1}" stroke="#050406" stroke-width="9" stroke-linecap="round"/>'
                     f'<path d="M{x0} {y0} L{x1} {y1}" stroke="#d8a838" stroke-width="3" stroke-linecap="round"/>')
    for a, b in ONE_WAY:
        (x0, y0), (x1, y1) = CELLS[a], CELLS[b]
        # an arrowhead halfway along, pointing the one way a piece may go
        d = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / d, (y1 - y0) / d
        mx, my = (x0 + x1) / 2 + ux * 8, (y0 + y1) / 2 + uy * 8
        tip, back = (mx + ux * 12, my + uy * 12), (mx - ux * 10, my - uy * 10)
        pts = [tip, (back[0] - uy * 10, back[1] + ux * 10), (back[0] + uy * 10, back[1] - ux * 10)]
        lines.append(f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in pts)}" fill="url(#lacquer-red)" '
                     'stroke="#050406" stroke-width="1.5"/>')
    w, h = SIZE
    body = (f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="{h - 28}" rx="10" fill="url(#lacquer-black)" '
            'stroke="url(#gold-leaf)" stroke-width="2.5"/>' + "".join(lines))
    return look.picture(pkg, "board-grooves", cbox(w, h), body, "the board and its grooves, three of them one way only")


def cell_clips(pkg):
    """A cell clip per floor: plain, or with its goal piece faint in it. Frames 2 to 7 the pieces."""
    pieces = [f'<circle r="32" fill="url(#lacquer)" stroke="url(#gold)" stroke-width="4"/>'
              + sign(SIGNS[p], 0, 0, 42, "url(#gold)", 'filter="url(#metal-relief)"') for p in PIECES]
    clips = {}
    for k in CELLS:
        goal = GOAL.get(k)
        name = f"cell-{PIECES[goal - 2]}" if goal else "cell"
        floor = f'<circle r="34" fill="#0c0a10" stroke="{C["cypress"]}" stroke-width="3"/>'
        if goal:
            floor += sign(SIGNS[PIECES[goal - 2]], 0, 0, 44, C["cypress"], 'opacity=".3"')
        bodies = [floor] + pieces
        paths = [pkg.svg(f"{name}-{f}", cbox(CELL, CELL), body, f"a board cell, frame {f}") for f, body in enumerate(bodies, 1)]
        pkg.clips[name] = {"frames": 7, "stops": list(range(1, 8)), "hit": [-CELL / 2, -CELL / 2, CELL, CELL],
                           "children": [pic(p, frames=[f, f]) for f, p in enumerate(paths, 1)]
                           + [{"name": "m", "frames": 2, "stops": [1, 2], "input": False}]}
        clips[k] = name
    return clips
