"""The game board on its barrel (`m3zm25`): twenty-one round cells, four rows of five and one
below between cells 17 and 18, each joined by a cut groove to its neighbours, diagonals too, the
one below as plainly as the rest. Each cell
`n1`-`n21` shows an empty hollow (frame 1) or an ivory token: fish, elk, bear, seal (frames 2 to
5). The frame is carved as the land down to the sea, each row's animal at its left end."""
from drawing.framing import item, pic
from drawing.primitives import cbox

import look
from items import of

SIZE = (460, 420)
PITCH = 72  # from cell to cell along a row
ROW = 68  # from row to row, cell 21 a row below the last
CELL = 54  # a little under the pitch, so the grooves between the cells show
X0 = -110  # cell 1's x
Y0 = -152
TOKENS = ("fish", "deer", "bear", "seal")  # frames 2 to 5: the elk is the deer's sign
ROWS = (("bear", "mountains"), ("deer", "pine"), ("fish", "waves"), ("seal", "breaker"))
START = (5, 2, 3, 4)  # seal, fish, elk, bear, repeating from cell 1


def cell_at(k):
    if k == 21:
        return (X0 + PITCH * 1.5, Y0 + ROW * 4)
    r, c = divmod(k - 1, 5)
    return (X0 + PITCH * c, Y0 + ROW * r)


def neighbours():
    pairs = []
    for k in range(1, 21):
        r, c = divmod(k - 1, 5)
        for dr, dc in ((0, 1), (1, -1), (1, 0), (1, 1)):
            rr, cc = r + dr, c + dc
            if 0 <= rr < 4 and 0 <= cc < 5:
                pairs.append((k, rr * 5 + cc + 1))
    return pairs + [(17, 21), (18, 21)]


def face(k):
    hollow = (f'<circle r="{CELL / 2}" fill="#140a04"/><circle r="{CELL / 2}" fill="none" stroke="#6a4a2a" stroke-width="3"/>'
              f'<circle r="{CELL / 2 - 4}" fill="#000" opacity=".4"/>')
    if k == 1:
        return hollow
    return (hollow + f'<circle cx="1" cy="2" r="{CELL / 2 - 2}" fill="#000" opacity=".4"/>'
            f'<circle r="{CELL / 2 - 3}" fill="url(#ivory)" filter="url(#bevel)"/>' + look.carved(TOKENS[k - 2], 0, 0, 36, "#5a3a1a"))


def cells(pkg):
    for k in range(1, 6):
        look.picture(pkg, f"cell-{k}", cbox(CELL + 8, CELL + 8), face(k), "a cell of the game board" if k == 1 else f"an ivory {TOKENS[k - 2]} token")
    paths = [f"{pkg.pics}/cell-{k}.svg" for k in range(1, 6)]
    for s in (1,) + START:
        shown = [paths[s - 1]] + paths[1:]
        pkg.clips["cell" if s == 1 else f"cell_{s}"] = {"frames": 5, "stops": [1, 2, 3, 4, 5], "hit": [-CELL / 2, -CELL / 2, CELL, CELL],
                                                         "children": [pic(p, frames=[f, f]) for f, p in enumerate(shown, 1)]}


def board_top():
    w, h = SIZE
    out = [look.plank(-w / 2, -h / 2, w, h - 40, "#4a2e18"),
           f'<rect x="{-w / 2 + 12}" y="{-h / 2 + 12}" width="{w - 24}" height="{h - 64}" rx="6" fill="none" stroke="#1a0e06" stroke-width="3"/>']
    # the frame carved as the land down to the sea: fells along its head, waves along its foot
    top, foot = -h / 2 + 14, h / 2 - 62
    fells = "".join(f"L{-w / 2 + 30 + k * 25:g} {top + (0 if k % 2 else 14):g} " for k in range(1, 17))
    out.append(f'<path d="M{-w / 2 + 30} {top + 14} {fells}" stroke="#1a0e06" stroke-width="3" fill="none" stroke-linejoin="round"/>'
               f'<path d="M{-w / 2 + 30} {top + 15.5} {fells}" stroke="#e8d4a8" stroke-width="1.2" fill="none" opacity=".35" transform="translate(0 1.5)"/>')
    for x0 in (-w / 2 + 30, 70):
        waves = "".join(" q10 -8 20 0 t20 0" for _ in range(4))
        out.append(f'<path d="M{x0} {foot} {waves}" stroke="#1a0e06" stroke-width="3" fill="none"/>'
                   f'<path d="M{x0} {foot + 9} {waves}" stroke="#1a0e06" stroke-width="2" fill="none" opacity=".7"/>')
    for k, (animal, land) in enumerate(ROWS):
        y = Y0 + ROW * k
        out.append(look.carved(land, -190, y + 6, 50, "#2a1a0c") + look.carved(animal, -190, y - 4, 36, "#e8d4a8"))
    out.append(grooves())
    return "".join(out)


def grooves():
    """The grooves a token slides along, cut between each cell and its neighbours, cell 21's two
    like the rest: dark in the cut, a pale lip along their lower edge, a rim cut round every cell."""
    lines = "".join(f'M{cell_at(a)[0]:g} {cell_at(a)[1]:g} L{cell_at(b)[0]:g} {cell_at(b)[1]:g} ' for a, b in neighbours())
    rims = "".join(f'<circle cx="{x:g}" cy="{y:g}" r="{CELL / 2 + 3}" fill="#120804"/>' for x, y in map(cell_at, range(1, 22)))
    return (f'<path d="{lines}" stroke="#e8d4a8" stroke-width="11" opacity=".45" transform="translate(1.2 2)"/>'
            f'<path d="{lines}" stroke="#120804" stroke-width="11"/>'
            f'<path d="{lines}" stroke="#3a2414" stroke-width="3" opacity=".9"/>' + rims)


def draw(pkg):
    """12 frames: the board and its cells (f1-f11); f2-f11 its top slides aside over the barrel;
    f12 the open drawer under it, `mc` the blue-corded letter and `mc1` the iron rod. `m3zm25_r`,
    the boathouse's copy, shows the start layout."""
    cells(pkg)
    w, h = SIZE
    L, T, R, B = -w / 2 + 10, -h / 2 + 20, w / 2 - 10, h / 2 - 30
    # the drawer sunk in the barrel's head: its rim, its inner walls lit from the upper left, its
    # boarded floor, and the barrel's iron hoop round it all
    barrel = look.picture(pkg, "board-drawer", cbox(w + 30, h + 30),
                          f'<ellipse cx="0" cy="{h / 2 - 10}" rx="{w / 2}" ry="22" fill="url(#contact-shadow)"/>'
                          + look.plank(L, T, R - L, B - T, "#4a2e18")
                          + f'<rect x="{L + 24}" y="{T + 24}" width="{R - L - 48}" height="{B - T - 48}" fill="#2a1a10"/>'
                          f'<path d="M{L + 24} {T + 24} H{R - 24} L{R - 44} {T + 48} H{L + 44} V{B - 44} L{L + 24} {B - 24} Z" fill="#120a06"/>'
                          f'<path d="M{R - 24} {T + 24} V{B - 24} H{L + 24} L{L + 44} {B - 44} H{R - 44} V{T + 48} Z" fill="#5a3e26"/>'
                          f'<rect x="{L + 44}" y="{T + 48}" width="{R - L - 88}" height="{B - T - 92}" fill="#3a2616" filter="url(#wood-relief)"/>'
                          + "".join(f'<path d="M{L + 44} {y:.0f} H{R - 44}" stroke="#1a0e06" stroke-width="2.5"/>'
                                    for y in [T + 48 + k * (B - T - 92) / 4 for k in range(1, 4)])
                          + f'<rect x="{L + 44}" y="{T + 48}" width="{R - L - 88}" height="30" fill="#000" opacity=".35"/>'
                          + look.band(L - 4, B - 14, R - L + 8),
                          "the drawer under the game board")
    top = look.picture(pkg, "board-top", cbox(w + 10, h + 10), board_top(), "the game board, carved as the land down to the sea")
    aside = {2: {"at": [0, 0], "alpha": 1}, 11: {"at": [w, 0], "alpha": 0}}
    for name, copy in (("m3zm25", False), ("m3zm25_r", True)):
        parts = [item("mc", of(8), (-90, 0), 1.3, [12, 12]), item("mc1", of(22), (90, 0), 1.3, [12, 12]),
                 pic(top, at=(0, 0), frames=[1, 11], keys=aside)]
        for k in range(1, 22):
            x, y = cell_at(k)
            clip = f"cell_{START[(k - 1) % 4]}" if copy and k < 21 else "cell"
            parts.append({"name": f"n{k}", "is": clip, "at": [x, y], "frames": [1, 11],
                          "keys": {f: {"at": [x + kk["at"][0], y], "alpha": kk["alpha"]} for f, kk in aside.items()}})
        c = {"frames": 12, "stops": [1, 12], "svg": barrel, "hit": [-w / 2, -h / 2, w, h], "children": parts}
        if copy:
            c["passes"] = False
        pkg.clips[name] = c
