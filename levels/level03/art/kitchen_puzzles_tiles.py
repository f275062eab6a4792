"""The tile panel on the chimney breast (zoom31, `swappuzzle`): 22 glazed tiles in an oak frame,
grooves joining the tiles that may be exchanged, copper arrows on the four links that go one way.
Won, the panel swings out on its left edge like a small door, drawn in the goal layout, and the
niche behind it holds coin 10."""
import math

from drawing.framing import child, item, pic
from drawing.perspective import path, rect
from drawing.primitives import cbox

import kitchen_puzzles_look as look

TILE, GAP = 60, 12
STEP = TILE + GAP
START = {10: 2, 15: 3, 16: 4, 22: 5}  # tile: face (2 hen, 3 cow, 4 pig, 5 sheep); the others show 1
GOAL = {6: 5, 8: 2, 17: 4, 19: 3}
FACES = ["sprig", "hen", "cow", "pig", "sheep"]
ONE_WAY = [(1, 7), (5, 1), (11, 6), (10, 16)]  # tap the first, then the second
W, H = 480, 340  # the panel's frame
HINGE_X = -W / 2


def tile_places():
    """Tile k's centre, row by row: four over the second to fifth columns, then three rows of six."""
    x0, y0 = -2.5 * STEP, -1.5 * STEP
    places = [(x0 + STEP * c, y0) for c in range(1, 5)]
    places += [(x0 + STEP * c, y0 + STEP * r) for r in range(1, 4) for c in range(6)]
    return places


def plain_links():
    """The pairs of tiles side by side or one over the other that either may start."""
    at = {k: p for k, p in enumerate(tile_places(), 1)}
    one_way = {frozenset(p) for p in ONE_WAY}
    out = []
    for a in at:
        for b in at:
            if a < b and frozenset((a, b)) not in one_way:
                (xa, ya), (xb, yb) = at[a], at[b]
                if abs(xa - xb) + abs(ya - yb) == STEP:
                    out.append((a, b))
    return out


def draw(pkg):
    faces = [look.lit(face(n)) for n in FACES]
    ring = ('<rect x="-37" y="-37" width="74" height="74" rx="9" fill="none" stroke="#5a3a06" stroke-width="9" opacity=".6"/>'
            '<rect x="-37" y="-37" width="74" height="74" rx="9" fill="none" stroke="url(#gold)" stroke-width="6"/>')
    pkg.marked_tile("tile", faces, TILE, ring, "a glazed tile", starts=sorted(set(START.values())))
    pkg.svg("swap-niche", cbox(W, H), look.lit(niche()), "the niche behind the tile panel, in the chimney breast")
    pkg.svg("swap-panel", cbox(W + 8, H + 8), look.lit(panel(None)), "the tile panel's oak frame and its bed, grooves between the tiles")
    pkg.svg("swap-panel-goal", cbox(W + 8, H + 8), look.lit(panel(GOAL)) + arrows(), "the tile panel, its animals on their goal tiles")
    pkg.svg("swap-panel-edge", (-W / 2 - 20, -H / 2 - 6, 24, H + 12), look.lit(look.defs("dark-oak") +
        rect(-W / 2 - 18, -H / 2, 18, H, "url(#dark-oak)", 'filter="url(#wood-relief-v)"')), "the panel's edge, swung out")
    pkg.svg("swap-arrows", cbox(W, H), arrows(), "copper arrows on the links that go one way")
    p = pkg.pics
    tiles, room_tiles = [], []
    for k, (x, y) in enumerate(tile_places(), 1):
        t = {"name": f"M{k}", "is": "tile", "at": [x, y], "frames": [1, 1]}
        tiles.append(t)
        room_tiles.append(dict(t, **{"is": f"tile_{START[k]}" if k in START else "tile"}))
    swing = {2: {"scale": [1, 1]}, 9: {"scale": [.45, 1.03]}, 15: {"scale": [.1, 1.06]}}
    under = [pic(f"{p}/swap-panel.svg", frames=[1, 1])]
    over = [pic(f"{p}/swap-arrows.svg", frames=[1, 1]),
            child(svg=f"{p}/swap-panel-goal.svg", input=False, pivot=[HINGE_X, 0], frames=[2, 16], keys=swing),
            child(svg=f"{p}/swap-panel-edge.svg", input=False, pivot=[HINGE_X, 0], frames=[9, 16],
                  keys={9: {"alpha": 0}, 15: {"alpha": 1}}),
            item("coin10", "coin-10", (30, 40), .6, [16, 16])]
    base = {"frames": 16, "stops": [1, 16], "svg": f"{p}/swap-niche.svg", "hit": [-W / 2, -H / 2, W, H]}
    pkg.clips["swappuzzle"] = dict(base, children=under + tiles + over)
    pkg.clips["swappuzzle_room"] = dict(base, children=under + room_tiles + over)


# ---------------------------------------------------------------- the tiles

def face(name):
    """A tile's glazed face: cream with a green sprig, or an animal in brown glaze."""
    out = ['<rect x="-30" y="-30" width="60" height="60" rx="6" fill="#3a2410"/>',
           '<rect x="-29" y="-29" width="58" height="58" rx="5" fill="url(#glaze)" filter="url(#bevel)"/>',
           '<rect x="-24" y="-24" width="48" height="48" rx="3" fill="none" stroke="#8a5a2a" stroke-width="1.2" opacity=".6"/>']
    if name == "sprig":
        out.append('<path d="M-8 14 C-4 4 2 -6 10 -14" fill="none" stroke="#3e7e2e" stroke-width="2.4" stroke-linecap="round"/>'
                   '<path d="M-3 4 C-12 2 -14 -6 -12 -10 C-6 -8 -2 -2 -3 4 Z M3 -4 C10 -10 16 -8 18 -4 C12 0 6 0 3 -4 Z '
                   'M7 -10 C4 -18 6 -22 10 -24 C13 -18 11 -14 7 -10 Z" fill="#5a9e3a"/>')
    else:
        out.append(look.animal(name, 0, 2, 48, "#6a3414"))
    out.append('<path d="M-26 -22 Q-26 -26 -22 -26 H8" fill="none" stroke="#fff" stroke-width="2.5" stroke-linecap="round" opacity=".7"/>')
    return look.defs("glaze") + "".join(out)


# ---------------------------------------------------------------- the panel

def panel(layout):
    """The frame and the bed the tiles lie in; `layout` (tile: face) bakes tiles in for the swing."""
    out = [look.defs("dark-oak", "glaze"),
           rect(-W / 2, -H / 2, W, H, "url(#dark-oak)", 'filter="url(#wood-relief)"'),
           rect(-W / 2 + 16, -H / 2 + 16, W - 32, H - 32, "#000", 'opacity=".5"'),
           rect(-W / 2 + 18, -H / 2 + 18, W - 36, H - 36, "url(#daub)", 'filter="url(#plaster-relief)"'),
           rect(-W / 2 + 18, -H / 2 + 18, W - 36, H - 36, "#5a3a2a", 'opacity=".35"'),
           path(f"M{-W / 2 + 2} {-H / 2 + 2} H{W / 2 - 2}", "none", 'stroke="#a8c0d8" stroke-width="2" opacity=".35"')]
    at = dict(enumerate(tile_places(), 1))
    for a, b in plain_links():
        (xa, ya), (xb, yb) = at[a], at[b]
        out.append(f'<path d="M{xa} {ya} L{xb} {yb}" stroke="#1e120a" stroke-width="9" stroke-linecap="round"/>'
                   f'<path d="M{xa} {ya + 2.5} L{xb} {yb + 2.5}" stroke="#c89478" stroke-width="1.5" opacity=".5"/>')
    for a, b in ONE_WAY:
        (xa, ya), (xb, yb) = at[a], at[b]
        out.append(f'<path d="M{xa} {ya} L{xb} {yb}" stroke="#1e120a" stroke-width="9" stroke-linecap="round"/>')
    for k, (x, y) in at.items():
        out.append(f'<rect x="{x - 33}" y="{y - 33}" width="66" height="66" rx="7" fill="#2a1a10" opacity=".55"/>')
        if layout is not None:
            out.append(f'<g transform="translate({x} {y})">{face(FACES[layout.get(k, 1) - 1])}</g>')
    return "".join(out)


def arrows():
    """A copper arrow across the corner or the gap of each link that goes one way, its head towards
    the tile to tap second."""
    at = dict(enumerate(tile_places(), 1))
    out = []
    for a, b in ONE_WAY:
        (xa, ya), (xb, yb) = at[a], at[b]
        mx, my = (xa + xb) / 2, (ya + yb) / 2
        dx, dy = (xb - xa), (yb - ya)
        n = (dx * dx + dy * dy) ** .5
        ux, uy = dx / n, dy / n
        ang = math.degrees(math.atan2(uy, ux))
        arrow = ('<path d="M-19 0 H8" stroke="#1a0c04" stroke-width="9" stroke-linecap="round"/>'
                 '<path d="M6 -11 L22 0 L6 11 Z" fill="#1a0c04" stroke="#1a0c04" stroke-width="4" stroke-linejoin="round"/>'
                 '<path d="M-19 0 H8" stroke="url(#copper)" stroke-width="5" stroke-linecap="round"/>'
                 '<path d="M7 -8 L19 0 L7 8 Z" fill="url(#copper)"/>')
        out.append(f'<g transform="translate({mx} {my}) rotate({ang:.0f})">{arrow}</g>')
    return "".join(out)


def niche():
    """The hollow in the chimney breast that the panel hides: smoked daub, a shelf at its foot."""
    return (rect(-W / 2, -H / 2, W, H, "url(#daub)", 'filter="url(#plaster-relief)"')
            + rect(-W / 2 + 20, -H / 2 + 20, W - 40, H - 40, "#1e120c")
            + rect(-W / 2 + 20, -H / 2 + 20, W - 40, 40, "#000", 'opacity=".55"')
            + rect(-W / 2 + 20, -H / 2 + 20, 30, H - 40, "#000", 'opacity=".4"')
            + rect(-W / 2 + 20, 70, W - 40, 22, "url(#oak)", 'filter="url(#wood-relief)"')
            + rect(-W / 2 + 20, 92, W - 40, 8, "#000", 'opacity=".5"')
            + '<ellipse cx="120" cy="10" rx="120" ry="80" fill="#e8903a" opacity=".08"/>')
