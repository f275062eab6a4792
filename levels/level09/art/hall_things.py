"""The hall's things as clips at close-up size: the plinth of the five stones (`puzz6`), the wall
of five holes with its dials (`puzz7`), the bronze lamp chest (`puzz11`), the teak cabinet of
eight tiles (`puzz16`), the stone cistern (`puzz25`), the procession panel (`puzz31`), the loose
items, and the clue pictures: the forest frieze and the carvings of the two pillars."""
import random

from drawing.framing import item, pic
from drawing.primitives import cbox

import boxes
import temple_look as look
from items import of
from room_views import loose

PLINTH = (560, 190)
WALL = (560, 380)
CHEST = (320, 260)
CABINET = (440, 330)
CISTERN = (420, 250)
PANEL = (460, 300)
FRIEZE = (600, 220)
CARVING = (130, 170)
STONE_SLOTS = tuple((k, f"outline-stone{k}") for k in range(1, 6))
TOKENS = ((1, 14, "turtle"), (2, 16, "elephant"), (3, 15, "paw"))
TOP_TILES = ("cobra", "rabbit", "bee", "deer")
BOTTOM_TILES = ((3, "lotus"), (1, "flute"), (4, "leaf"), (2, "moon"))
BUTTONS = ("horse", "elephant", "cow", "camel")
LOOSE = (("puzz1", 1), ("puzz2", 2), ("puzz22", 14), ("puzz26", 18), ("puzz27", 19), ("puzz36", 23))


def draw(pkg):
    loose(pkg, LOOSE)
    plinth(pkg)
    wall(pkg)
    boxes.lock_box(pkg, "puzz11", CHEST, ("monkey", "parrot", "tiger"), (6, 7, 3), 10, "the bronze lamp chest")
    cabinet(pkg)
    cistern(pkg)
    panel(pkg)


def stone_hole(pkg, k):
    """Stone k's hollow, in its shape, that seats it and gives it back at a tap: on the plinth and in
    the wall alike."""
    return look.socket(pkg, f"stone-hole-{k}", f"outline-stone{k}", of(k), f"stone {k}", take_back=True, size=84, ghost=.1)


def plinth(pkg):
    """One frame: a low plinth of laterite capped with sandstone, five hollows in its top, each cut
    in the shape of its stone."""
    w, h = PLINTH
    body = (f'<ellipse cx="0" cy="{h / 2 - 4}" rx="{w / 2 + 10}" ry="18" fill="url(#contact-shadow)" opacity=".7"/>'
            f'<path d="M{-w / 2 + 10} -20 H{w / 2 - 10} L{w / 2 - 20} {h / 2 - 10} H{-w / 2 + 20} Z" fill="url(#laterite)" filter="url(#stone-relief)"/>'
            + "".join(f'<path d="M{x} -10 V{h / 2 - 14}" stroke="#3a1408" stroke-width="2" opacity=".6"/>' for x in (-150, -40, 70, 180))
            + look.slab(-w / 2, -h / 2, w, 80, r=10)
            + f'<path d="M{-w / 2 + 6} {-h / 2 + 76} H{w / 2 - 6}" stroke="#5a4630" stroke-width="3" opacity=".7"/>')
    path = look.picture(pkg, "plinth-body", cbox(w + 40, h + 40), body, "the plinth of the five stones")
    parts = [{"name": f"c{k}", "is": stone_hole(pkg, k), "at": [(k - 3) * 104, -h / 2 + 40]} for k, _ in STONE_SLOTS]
    pkg.clips["puzz6"] = {"svg": path, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def wall_relief():
    """Over the holes: a man carrying a stone from the plinth of stones to the wall of five holes."""
    ink, pale = "#3a2a14", "#f0e0b8"
    plinth = (f'<rect x="-224" y="26" width="76" height="26" rx="2" fill="{ink}"/>'
              f'<rect x="-228" y="20" width="84" height="8" rx="2" fill="{ink}"/>'
              f'<circle cx="-206" cy="12" r="7" fill="{pale}" stroke="{ink}" stroke-width="2"/>'
              f'<rect x="-180" y="5" width="14" height="14" fill="{pale}" stroke="{ink}" stroke-width="2"/>')
    man = (f'<g stroke="{ink}" stroke-width="7" stroke-linecap="round" fill="none">'
           '<path d="M-96 -10 L-90 22 M-90 22 L-106 50 M-90 22 L-72 48 M-94 -4 L-68 -8"/></g>'
           f'<circle cx="-98" cy="-24" r="10" fill="{ink}"/>'
           f'<circle cx="-58" cy="-10" r="11" fill="{pale}" stroke="{ink}" stroke-width="3"/>')
    arrow = (f'<path d="M-34 6 Q30 -14 92 6" stroke="{ink}" stroke-width="5" stroke-dasharray="10 7" fill="none"/>'
             f'<path d="M86 -6 L110 10 L84 20 Z" fill="{ink}"/>')
    holes = ('<circle r="8"/>', '<rect x="-7" y="-7" width="14" height="14"/>', '<path d="M0 -9 L9 7 H-9 Z"/>',
             '<path d="M3 -9 A9 9 0 1 0 3 9 A6 7 0 1 1 3 -9 Z"/>', '<path d="M0 -9 L8 0 L0 9 L-8 0 Z"/>')
    wall = (f'<rect x="116" y="-30" width="118" height="80" rx="3" fill="{ink}"/>'
            + "".join(f'<g transform="translate({130 + 22 * i} 10)" fill="{pale}">{h}</g>' for i, h in enumerate(holes)))
    return f'<g opacity=".9">{plinth}{man}{arrow}{wall}</g>'


def wall(pkg):
    """12 frames: the panel's holes over its dials (f1, and the same again on f2: a rest); "a1" on
    f3, the panel with its holes and dials sinks into the floor and fades; f12 the niche behind
    it, the first palm leaf on its sill."""
    w, h = WALL
    frame = (look.slab(-w / 2 - 20, -h / 2 - 10, w + 40, h + 30, fill="url(#sandstone-wet)", r=6)
             + f'<rect x="{-w / 2 + 10}" y="{-h / 2 + 10}" width="{w - 20}" height="{h - 20}" rx="4" fill="#140e08"/>'
             + f'<rect x="{-w / 2 + 10}" y="{-h / 2 + 10}" width="{w - 20}" height="40" fill="#000" opacity=".5"/>'
             + '<path d="M-120 110 H120 L136 128 H-136 Z" fill="url(#sandstone-wet)" filter="url(#stone-relief)"/>')
    body = look.picture(pkg, "wall-niche", cbox(w + 60, h + 60), frame, "the niche in the hall's back wall")
    panel_body = (look.slab(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, r=4)
                  + f'<g transform="translate(0 {-h / 2 + 54})">{wall_relief()}</g>'
                  + "".join(f'<rect x="{(k - 3) * 100 - 34}" y="88" width="68" height="68" rx="34" fill="#5a4630" opacity=".35"/>'
                            for k in range(1, 6)))
    panel = look.picture(pkg, "wall-panel", cbox(w, h), panel_body, "the panel of five holes and five dials")
    parts = [pic(panel, at=(0, 0), frames=[1, 11], keys={3: {"at": [0, 0], "alpha": 1}, 11: {"at": [0, 180], "alpha": 0}})]
    d = look.dot_dial(pkg)
    for k in range(1, 6):
        x = (k - 3) * 100
        for name, clip, y in ((f"h{k}", stone_hole(pkg, k), -20), (f"n{k}", d, 122)):
            parts.append({"name": name, "is": clip, "at": [x, y], "frames": [1, 11],
                          "keys": {3: {"at": [x, y], "alpha": 1}, 11: {"at": [x, y + 180], "alpha": 0}}})
    parts.append(item("oc", of(6), (0, 70), 1.3, [12, 12]))
    pkg.clips["puzz7"] = {"frames": 12, "labels": {"a1": 3}, "stops": [1, 2, 12], "svg": body,
                          "hit": [-w / 2, -h / 2, w, h], "children": parts}


def tile_face(picture, lit, arrow):
    ground = "url(#saffron)" if lit else "url(#teak)"
    ink = "#3a1a04" if lit else "#2a1406"
    out = (f'<rect x="-36" y="-36" width="72" height="72" rx="8" fill="#000" opacity=".45" transform="translate(2 3)"/>'
           f'<rect x="-36" y="-36" width="72" height="72" rx="8" fill="{ground}" filter="url(#wood-relief)"/>'
           f'<rect x="-30" y="-30" width="60" height="60" rx="5" fill="none" stroke="{ink}" stroke-width="1.6" opacity=".6"/>'
           f'<use href="#sign-{picture}" x="-22" y="-24" width="44" height="44" fill="{ink}"/>')
    if arrow:
        out += f'<path d="M-6 26 H6 L0 34 Z" fill="{ink}"/>'
    if lit:
        out += '<rect x="-36" y="-36" width="72" height="72" rx="8" fill="none" stroke="#fff4c0" stroke-width="3"/>'
    return out


def cabinet(pkg):
    """12 frames: the cabinet's eight tiles on f1 (top row: cobra, hare, bee, deer, each with an
    arrow down; bottom row: lotus, flute, leaf, moon); f2-f11 the two doors, every tile lit, swing
    open; f12 the open cabinet, the matchbox inside."""
    w, h = CABINET
    inside = (f'<rect x="{-w / 2 - 6}" y="{-h / 2 - 6}" width="{w + 12}" height="{h + 12}" rx="8" fill="url(#teak)" filter="url(#wood-relief)"/>'
              f'<rect x="{-w / 2 + 12}" y="{-h / 2 + 12}" width="{w - 24}" height="{h - 24}" rx="4" fill="#1a0c04"/>'
              f'<rect x="{-w / 2 + 12}" y="30" width="{w - 24}" height="8" fill="url(#teak)"/>')
    body = look.picture(pkg, "cabinet-inside", cbox(w + 20, h + 20), inside, "the teak cabinet, open")
    tiles = {}
    for k, picture in enumerate(TOP_TILES, 1):
        tiles[f"n{k}"] = (picture, ((k - 2.5) * 92, -68), True)
    for col, (k, picture) in enumerate(BOTTOM_TILES, 1):
        tiles[f"s{k}"] = (picture, ((col - 2.5) * 92, 68), False)
    parts = [item("mc", of(11), (0, -10), 1.1, [12, 12])]
    for side in (-1, 1):
        door = (f'<rect x="{0 if side > 0 else -w / 2}" y="{-h / 2}" width="{w / 2}" height="{h}" fill="url(#teak)" filter="url(#wood-relief)"/>'
                f'<rect x="{8 if side > 0 else -w / 2 + 8}" y="{-h / 2 + 8}" width="{w / 2 - 16}" height="{h - 16}" fill="none" '
                'stroke="#3a1c08" stroke-width="2"/>')
        for name, (picture, (x, y), arrow) in tiles.items():
            if (x > 0) == (side > 0):
                door += f'<g transform="translate({x} {y})">{tile_face(picture, True, arrow)}</g>'
        path = look.picture(pkg, f"cabinet-door-{'r' if side > 0 else 'l'}", cbox(w + 10, h + 10), door,
                            "a door of the teak cabinet, its tiles lit")
        hinge = side * w / 2
        parts.append({"svg": path, "at": [hinge, 0], "frames": [2, 11], "input": False, "pivot": [hinge, 0],
                      "keys": {2: {"scale": [1, 1]}, 11: {"scale": [.08, 1]}}})
    doors_shut = (f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="url(#teak)" filter="url(#wood-relief)"/>'
                  f'<rect x="{-w / 2 + 8}" y="{-h / 2 + 8}" width="{w / 2 - 16}" height="{h - 16}" fill="none" stroke="#3a1c08" stroke-width="2"/>'
                  f'<rect x="8" y="{-h / 2 + 8}" width="{w / 2 - 16}" height="{h - 16}" fill="none" stroke="#3a1c08" stroke-width="2"/>')
    parts.insert(1, pic(look.picture(pkg, "cabinet-shut", cbox(w + 10, h + 10), doors_shut, "the teak cabinet's doors, shut"),
                        at=(0, 0), frames=[1, 1]))
    for name, (picture, at, arrow) in tiles.items():
        clip = pkg.stepped(f"tile-{picture}", [tile_face(picture, False, arrow), tile_face(picture, True, arrow)],
                           cbox(80, 80), f"a cabinet tile: {picture}", hit=(76, 76))
        parts.append({"name": name, "is": clip, "at": list(at), "frames": [1, 1]})
    pkg.clips["puzz16"] = {"frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def cistern(pkg):
    """12 frames: the stone cistern, its lid's three token hollows (turtle, elephant, paw) on f1; the
    lid with its tokens slides back and away (f2-f11); f12 the cistern open, water in it, the jug
    standing in the water."""
    w, h = CISTERN
    body = (f'<ellipse cx="0" cy="{h / 2 - 4}" rx="{w / 2 + 10}" ry="16" fill="url(#contact-shadow)" opacity=".7"/>'
            + look.slab(-w / 2, -h / 2 + 40, w, h - 50, r=14)
            + f'<ellipse cx="0" cy="{-h / 2 + 58}" rx="{w / 2 - 24}" ry="34" fill="#20302a"/>'
            + f'<ellipse cx="0" cy="{-h / 2 + 62}" rx="{w / 2 - 34}" ry="26" fill="url(#tank-water)"/>'
            + "".join(f'<path d="M{x} 40 q20 10 40 0" fill="none" stroke="#6a5436" stroke-width="3" opacity=".6"/>' for x in (-160, -60, 40, 120)))
    path = look.picture(pkg, "cistern-body", cbox(w + 40, h + 40), body, "the stone cistern")
    lid = look.slab(-w / 2 + 6, -50, w - 12, 84, fill="url(#sandstone-wet)", r=16)
    lid_path = look.picture(pkg, "cistern-lid", cbox(w + 20, 110), lid, "the cistern's lid")
    top = -h / 2 + 58
    parts = [item("mc", of(17), (0, top - 20), 1.1, [12, 12]),
             pic(lid_path, at=(0, top), frames=[1, 11], keys={2: {"at": [0, top], "alpha": 1}, 11: {"at": [0, top - 150], "alpha": 0}})]
    for k, kind, animal in TOKENS:
        x = (k - 2) * 112
        sock = look.socket(pkg, f"token-hollow-{animal}", "outline-token", of(kind), f"the {animal} token", size=86, ghost=.35)
        parts.append({"name": f"s{k}", "is": sock, "at": [x, top], "frames": [1, 11],
                      "keys": {2: {"at": [x, top], "alpha": 1}, 11: {"at": [x, top - 150], "alpha": 0}}})
    pkg.clips["puzz25"] = {"frames": 12, "stops": [1, 12], "svg": path, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def lamp_faces():
    dark = ('<circle r="19" fill="#000" opacity=".4" transform="translate(2 2)"/>'
            '<circle r="19" fill="url(#bell-bronze)" filter="url(#metal-relief)"/><circle r="12" fill="#2a1a0a"/>')
    lit = (dark + '<circle r="12" fill="url(#amber)"/>'
           '<path d="M0 -14 C5 -8 5 -3 3 0 H-3 C-5 -3 -5 -8 0 -14 Z" fill="#fff6c8"/>')
    return [dark, lit]


def panel(pkg):
    """12 frames: the procession panel, four round buttons (horse, elephant, cow, camel) and two
    lamps, the first over the middle, the second at the end (f1-f11); the panel swings aside
    (f2-f11); f12 the niche behind it, the second palm leaf."""
    w, h = PANEL
    niche = (look.slab(-w / 2 - 14, -h / 2 - 14, w + 28, h + 28, fill="url(#sandstone-wet)", r=8)
             + f'<rect x="{-w / 2 + 6}" y="{-h / 2 + 6}" width="{w - 12}" height="{h - 12}" rx="4" fill="#140e08"/>')
    body = look.picture(pkg, "panel-niche", cbox(w + 40, h + 40), niche, "the niche behind the procession panel")
    face = (look.slab(-w / 2, -h / 2, w, h, r=6)
            + '<path d="M-200 -60 H200" stroke="#5a4630" stroke-width="2" opacity=".6"/>'
            + "".join(f'<use href="#sign-{a}" x="{-190 + 34 * i}" y="-124" width="26" height="26" fill="#5a4630" opacity=".6"/>'
                      for i, a in enumerate(("drum",) + BUTTONS * 2)))
    face_path = look.picture(pkg, "panel-face", cbox(w + 20, h + 20), face, "the procession panel")
    parts = [item("mc", of(22), (0, 10), 1.3, [12, 12]),
             pic(face_path, at=(0, 0), frames=[1, 11], keys={2: {"at": [0, 0], "alpha": 1}, 11: {"at": [-260, 0], "alpha": 0}})]
    for k, animal in enumerate(BUTTONS, 1):
        x = (k - 2.5) * 96
        btn = look.picture(pkg, f"button-{animal}", cbox(84, 84),
                           '<circle r="38" fill="#000" opacity=".45" transform="translate(3 4)"/>'
                           '<circle r="38" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
                           '<circle r="30" fill="none" stroke="#5a4630" stroke-width="2"/>' + look.carved(animal, 0, 0, 46),
                           f"a procession button: {animal}")
        pkg.clips[f"button_{animal}"] = {"svg": btn, "hit": [-40, -40, 80, 80]}
        parts.append({"name": f"n{k}", "is": f"button_{animal}", "at": [x, 40], "frames": [1, 11],
                      "keys": {2: {"at": [x, 40], "alpha": 1}, 11: {"at": [x - 260, 40], "alpha": 0}}})
    lamp = pkg.stepped("procession-lamp", lamp_faces(), cbox(44, 44), "a lamp of the procession panel")
    for name, x in (("l1", 0), ("l2", 196)):
        parts.append({"name": name, "is": lamp, "at": [x, -82], "frames": [1, 11],
                      "keys": {2: {"at": [x, -82], "alpha": 1}, 11: {"at": [x - 260, -82], "alpha": 0}}})
    pkg.clips["puzz31"] = {"frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def frieze(pkg):
    """The painted forest frieze of zoom10: trees on a pale ground, and among them 6 monkeys, 7
    parrots and 3 tigers, scattered so that they must be counted."""
    w, h = FRIEZE
    rng = random.Random(10)
    out = [look.slab(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24, fill="url(#sandstone-wet)", r=6),
           f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="#efe2c0"/>',
           f'<rect x="{-w / 2}" y="{h / 2 - 40}" width="{w}" height="40" fill="#b8c890" opacity=".6"/>']
    for k in range(9):
        x = -w / 2 + 30 + k * 68 + rng.uniform(-10, 10)
        out.append(f'<path d="M{x:.0f} {h / 2} V{-h / 2 + 60:.0f}" stroke="#6a4a28" stroke-width="7"/>')
        out.append(f'<ellipse cx="{x:.0f}" cy="{-h / 2 + 50:.0f}" rx="40" ry="34" fill="#5a8a4a" opacity=".75"/>')
    spots = {"monkey": [(-250, -40), (-120, 30), (-20, -70), (90, 10), (190, -50), (260, 40)],
             "parrot": [(-270, 40), (-180, -70), (-60, -10), (140, 40), (130, -80), (210, 10), (270, -75)],
             "tiger": [(-200, 62), (10, 66), (230, 70)]}
    colours = {"monkey": "#6a3a1a", "parrot": "#2a8a3a", "tiger": "#d87818"}
    sizes = {"monkey": 44, "parrot": 36, "tiger": 58}
    for animal, pts in spots.items():
        for x, y in pts:
            s = sizes[animal]
            out.append(f'<use href="#sign-{animal}" x="{x - s / 2}" y="{y - s / 2}" width="{s}" height="{s}" fill="{colours[animal]}"/>')
    body = "".join(out) + f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="url(#lamp-glow)" opacity=".12"/>'
    return look.picture(pkg, "hall-frieze", cbox(w + 40, h + 40), body,
                        "the forest frieze: 6 monkeys, 7 parrots and 3 tigers among the trees")


def carving(pkg, name, above, below, note):
    """A pillar's carved panel: one animal above the thing that is its own."""
    w, h = CARVING
    body = (look.slab(-w / 2, -h / 2, w, h, r=6)
            + f'<rect x="{-w / 2 + 8}" y="{-h / 2 + 8}" width="{w - 16}" height="{h - 16}" rx="4" fill="#000" opacity=".12"/>'
            + look.carved(above, 0, -34, 74) + look.carved(below, 0, 44, 58))
    return look.picture(pkg, name, cbox(w + 20, h + 20), body, note)


def carvings(pkg):
    return (carving(pkg, "carving-cobra", "cobra", "flute", "a pillar's carving: the cobra rising to a flute"),
            carving(pkg, "carving-bee", "bee", "lotus", "a pillar's carving: the bee on a lotus"))

