"""The game table of the hall, `puz23`: six crest hollows on its top; the top turns over onto the
board of thirteen cells joined by grooves, on which six pieces are slid to the cells that show
their pictures; the board sinks and gives the two short swords. Stand-ins until drawn."""
import palette
import plain
from drawing.framing import pic
from drawing.primitives import cbox, sign, text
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
    cells = cell_clips(pkg)
    parts = [pic(grooves(pkg), frames=[BOARD, BOARD])]
    for k, at in CELLS.items():
        # keys keep each cell to the board's frame: the crest sockets of frame 1 bear the same names
        parts.append({"name": f"i{k}", "is": cells[k], "at": list(at), "scale": CELL_SCALE, "frames": [BOARD, BOARD],
                      "keys": {BOARD: {"at": list(at), "scale": CELL_SCALE}}})
    for k, kind, crest in CREST_SOCKETS:
        x, y = (k - 3.5) * 85, 0
        socket = plain.place(f"i{k}", plain.socket(pkg, of(kind), f"the {crest} crest"), (x, y), frames=[1, 1])
        parts.append(dict(socket, keys={1: {"at": [x, y]}}))
    top = plain.block(pkg, "table-top", SIZE[0] - 40, 120, C["red"], "the table's top turning over", "top")
    parts.append(pic(top, frames=[2, 12], keys={2: {"scale": [1, 1]}, 12: {"scale": [1, 0.05]}}))
    sink = plain.block(pkg, "board-sinking", SIZE[0] - 40, 300, C["black"], "the board sinking", "board")
    parts.append(pic(sink, frames=[14, 25], keys={14: {"alpha": 1}, 25: {"alpha": 0.1}}))
    parts += [plain.reward("obj23", of(23), (-90, 0), FRAMES, 1), plain.reward("obj24", of(24), (90, 0), FRAMES, 1)]
    plain.thing(pkg, "puz23", SIZE, C["cypress"], "the game table", frames=FRAMES, labels={"a2": BOARD},
                stops=[1, BOARD, FRAMES], parts=parts, words="")


def grooves(pkg):
    lines = []
    for a, b in TWO_WAY + ONE_WAY:
        (x0, y0), (x1, y1) = CELLS[a], CELLS[b]
        lines.append(f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{C["gold"]}" stroke-width="5"/>')
    for a, b in ONE_WAY:
        (x0, y0), (x1, y1) = CELLS[a], CELLS[b]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        lines.append(text(mx, my + 6, ">", 22, C["red"]))
    w, h = SIZE
    return pkg.svg("board-grooves", cbox(w, h), f'<rect x="{-w / 2 + 20}" y="{-h / 2 + 20}" width="{w - 40}" '
                   f'height="{h - 40}" rx="16" fill="{C["black"]}"/>' + "".join(lines), "the board and its grooves")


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
