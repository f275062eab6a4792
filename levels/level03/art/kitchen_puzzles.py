"""The kitchen's four puzzles: the puzzle box (zoom11), the hen on her nest (zoom19), the tile
panel over the hearth (zoom31) and the front door's tithe lock (zoom32). Stand-ins: flat blocks
with every named clip at its frames, labels and stops. kitchen.PLACES says where each stands."""
from drawing.framing import child, item
from drawing.primitives import cbox, pips

import plain
from items import of

C = plain.COLOURS
# each thing's size in its close-up
SIZES = {"puzzlebox": (280, 220), "box": (260, 220), "swappuzzle": (460, 320), "coinbox": (400, 300)}
LABELS = {"puzzlebox": "zoom11", "box": "zoom19", "swappuzzle": "zoom31", "coinbox": "zoom32"}
TILE, GAP = 60, 12
START = {10: 2, 15: 3, 16: 4, 22: 5}  # tile: face (2 hen, 3 cow, 4 pig, 5 sheep); the others show 1
ROOM_COPY = {"swappuzzle": "swappuzzle_room"}  # main3's copy, where no code lays the tiles out
COIN_KINDS = [5, 8, 12, 13, 17, 18, 21, 22, 23, 31]  # the coins struck 1 to 10


def draw(pkg):
    import kitchen  # where each thing stands: kitchen's, which places these in its room
    puzzlebox(pkg)
    hen(pkg)
    swappuzzle(pkg)
    coinbox(pkg)
    for name, label in LABELS.items():
        P, s = kitchen.PLACES[name]
        things = [(name, name, P, s)]
        pkg.closeup(label, "main3", things)


def puzzlebox(pkg):
    """48 frames: "a" sealed in clay; the chisel set in; "b" the chisel standing; three blows, the
    clay falls; "c" the four pip dials; "s" the lid rises; "t" the peg; it is pulled; "d" the wood opener."""
    ring = '<circle r="28" fill="#54361e" stroke="#2a1a0c" stroke-width="3"/><circle r="22" fill="#f4ecd8"/>'
    pkg.wrap_dial("pipDial", [ring + pips(k, 0, 0, 3.4) for k in range(1, 7)], cbox(58, 58), 58, "a pip dial")
    veg = [child(svg=plain.block(pkg, f"puzzlebox-veg{k}", 50, 30, C["green"], f"a carved {n}", n, r=6), at=[-96 + 64 * k, -70],
                 input=False) for k, n in enumerate(("gourd", "apple", "carrot", "beetroot"))]
    plain.stand_in(pkg, "puzzlebox", 280, 220, C["wood"], "the puzzle box", frames=48,
                   labels={"a": 1, "b": 10, "c": 20, "s": 21, "t": 36, "d": 48}, stops=[1, 10, 20, 36, 48], parts=[
        *veg,
        {"name": "N{i}", "is": "pipDial", "at": [-96, 10], "row": {"count": 4, "step": [64, 0]}, "frames": [20, 48]},
        plain.mover(pkg, "puzzlebox-clay", 270, 210, C["stone"], [1, 19], (0, 0), (0, 200), "the grey clay seal"),
        plain.mover(pkg, "puzzlebox-chisel", 20, 90, C["iron"], [2, 19], (60, -160), (60, -40), "the chisel set in the crack"),
        plain.mover(pkg, "puzzlebox-hammer", 80, 30, C["iron"], [11, 19], (80, -180), (70, -100), "the hammer's blows"),
        plain.mover(pkg, "puzzlebox-lid", 280, 30, C["wood"], [21, 48], (0, -110), (0, -200), "the lid", since=1),
        plain.spot(pkg, "estick", 160, 48, (-80, 60), [36, 36]),
        pic_peg(pkg),
        plain.reward("knob", of(11), (0, 70), 48, 0.7)])


def pic_peg(pkg):
    return plain.mover(pkg, "puzzlebox-peg", 150, 24, C["clay"], [36, 47], (0, 84), (160, 84), "the peg across the false floor")


def hen(pkg):
    """box, 13 frames: sitting, the glint of gold; "s" she stands and steps aside; "up" standing,
    coin 6 in the straw; "dwn" back on her nest."""
    nest = plain.block(pkg, "hen-nest", 240, 90, C["garden"], "the straw nest", "nest")
    hen_at = {2: {"at": [0, -40]}, 11: {"at": [-110, -60]}, 12: {"at": [-110, -60]}, 13: {"at": [0, -40]}}
    pkg.clips["box"] = {"frames": 13, "labels": {"s": 2, "up": 12, "dwn": 13}, "stops": [1, 12, 13], "hit": [-130, -110, 260, 220],
                        "svg": nest, "children": [
        child(svg=plain.block(pkg, "hen-glint", 24, 12, C["gold"], "a glint of gold", ""), at=[0, 20], frames=[1, 1], input=False),
        plain.reward("coin6", of(18), (0, 10), 12, 0.6),
        child(svg=plain.block(pkg, "hen-body", 150, 120, "#8a5a3a", "the brown hen", "hen"), at=[0, -40], input=False,
              keys=hen_at)]}


def swappuzzle(pkg):
    """16 frames: the panel with its 22 tiles M1-M22 on frame 1 only; it swings open on its left
    edge; coin 10 in the niche on 16. main3's copy shows each tile on its start face."""
    faces = [plain_face(C["cream"], "sprig")] + [plain_face("#e8d8b8", a) for a in ("hen", "cow", "pig", "sheep")]
    ring = '<rect x="-36" y="-36" width="72" height="72" rx="8" fill="none" stroke="#e8c04a" stroke-width="6"/>'
    pkg.marked_tile("tile", faces, TILE, ring, "a glazed tile", starts=sorted(set(START.values())))
    tiles, room_tiles = [], []
    for k, (x, y) in enumerate(tile_places(), 1):
        t = {"name": f"M{k}", "is": "tile", "at": [x, y], "frames": [1, 1]}
        tiles.append(t)
        room_tiles.append(dict(t, **{"is": f"tile_{START[k]}" if k in START else "tile"}))
    niche = plain.block(pkg, "swap-niche", 440, 300, "#2a1408", "the niche behind the panel", "")
    panel = plain.mover(pkg, "swap-panel", 440, 300, C["clay"], [2, 16], (0, 0), (-200, 0), "the panel swinging out", since=1)
    panel["keys"][16]["scale"] = [0.1, 1]
    base = {"frames": 16, "stops": [1, 16], "svg": niche, "children": []}
    prize = plain.reward("coin10", of(31), (0, 0), 16, 0.7)
    pkg.clips["swappuzzle"] = dict(base, children=[panel, *tiles, prize])
    pkg.clips["swappuzzle_room"] = dict(base, children=[panel, *room_tiles, prize])


def plain_face(colour, words):
    return (f'<rect x="-30" y="-30" width="60" height="60" rx="6" fill="{colour}" stroke="#6a4a2a" stroke-width="2"/>'
            f'<text y="5" font-size="12" text-anchor="middle" fill="#5a3418">{words}</text>')


def tile_places():
    """Tile k's centre, row by row: four over the second to fifth columns, then three rows of six."""
    step = TILE + GAP
    x0, y0 = -2.5 * step, -1.5 * step
    places = [(x0 + step * c, y0) for c in range(1, 5)]
    places += [(x0 + step * c, y0 + step * r) for r in range(1, 4) for c in range(6)]
    return places


def coinbox(pkg):
    """40 frames: "r" the lock plate with its slots c1-c10 on frame 1 only; "s" the ten coins in,
    the cover up, the ring `hit`; "s1" the ring pulled, the door swings open; "k" open."""
    sockets, laid = [], []
    for k in range(1, 11):
        x, y = -140 + 70 * ((k - 1) % 5), -50 + 90 * ((k - 1) // 5)
        slot = plain.block(pkg, f"coin-slot{k}", 56, 56, "#3a2a1a", f"slot {k}", str(k), r=28)
        pkg.settling_socket(f"coinSocket{k}", slot, item(None, of(COIN_KINDS[k - 1]), scale=0.42), (0, -70))
        sockets.append({"name": f"c{k}", "is": f"coinSocket{k}", "at": [x, y], "frames": [1, 1]})
        laid.append(item(None, of(COIN_KINDS[k - 1]), (x, y), 0.42, [2, 39]))
    ring = {"name": "hit", "svg": plain.block(pkg, "pull-ring", 70, 70, C["iron"], "the iron pull ring", "ring", r=35),
            "at": [0, 110], "hit": [-35, -35, 70, 70], "frames": [2, 2]}
    door = plain.mover(pkg, "front-door-leaf", 400, 300, C["wood"], [3, 40], (0, 0), (-190, 0), "the front door opening", since=1)
    door["keys"][40]["scale"] = [0.08, 1]
    plain.stand_in(pkg, "coinbox", 400, 300, "#a8d0f0", "the wheat fields beyond the front door", frames=40,
                   labels={"r": 1, "s": 2, "s1": 3, "k": 40}, stops=[1, 2, 40], words="", parts=[
        door,
        *sockets, *laid, ring])
