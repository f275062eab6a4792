"""The level's puzzles that stand in a room and are worked in a close-up: the bronze door and its
tile face (`doorfirst`, zoom26) and the nine-dial panel (`puzzle2`, zoom34) in the gallery, the
lock box (`box4`, zoom13) and the box of six buttons (`box9`, zoom38) in the crypt, the shutter
box (`cluebox1`, zoom16) in the star chamber. Each is drawn here at its close-up size, SIZES; the
room that it stands in places it and makes its close-up."""
from drawing.primitives import text

import palette
import plain
from items import of

C = palette.PLAIN
SIZES = {"doorfirst": (460, 400), "puzzle2": (300, 300), "box4": (420, 320), "box9": (400, 280), "cluebox1": (420, 200)}
# the tile face: cell k of row r at (CELL_X[k], ROW_Y[r]); the buttons under it
CELL_X = [-190, -122, -54, 54, 122, 190]
ROW_Y = [-150, -84, -18]
BUTTONS = [("D1", "left", -180), ("D2", "right", -100), ("L1", "up", 0), ("L2", "down", 80), ("rotater", "swap", 170)]
TILES = ["", "fish", "bird", "sun"]


def draw(pkg):
    doorfirst(pkg)
    puzzle2(pkg)
    box4(pkg)
    box9(pkg)
    cluebox1(pkg)


def doorfirst(pkg):
    """26 frames: the door with two sun hollows (s1); the discs turn and the face slides (s11, 2-9);
    the tile face (s2, 10); the door swings open (s22, 11-25); the eagle medallion (26)."""
    cell = plain.faces(pkg, "doorCell", [f'<rect x="-29" y="-29" width="58" height="58" rx="6" fill="{C["black"] if not t else C["gilt"]}" '
                                         'stroke="#120e14" stroke-width="2"/>' + (text(0, 5, t, 14, "#251e20") if t else "")
                                         for t in TILES], (60, 60), "a cell of the door's tile face")
    ring = plain.faces(pkg, "doorSelector", [f'<rect x="-232" y="{y - 34:g}" width="464" height="68" rx="10" fill="none" '
                                             f'stroke="{C["gilt"]}" stroke-width="4"/><path d="M-250 {y:g} l-14 -10 v20 z" fill="{C["gilt"]}"/>'
                                             for y in ROW_Y], (540, 340), "the row selector", hit=False)
    pkg.svg("doorFace", (-240, -190, 480, 210), f'<rect x="-240" y="-190" width="480" height="210" rx="8" fill="{C["bronze"]}"/>'
            + "".join(f'<path d="M{x} -190 V20" stroke="{C["gilt"]}" stroke-width="3"/>' for x in (-90, 90)), "the tile face and its lift rails")
    parts = [plain.socket(pkg, f"i{k}", of(18), (-80 + 160 * (k - 1), -60), frames=[1, 9]) for k in (1, 2)]
    parts += [plain.mover(pkg, "doorfirst-face", 300, 120, C["gilt"], [2, 9], (0, -60), (0, -320), "the door's face sliding")]
    parts += [{"svg": f"{pkg.pics}/doorFace.svg", "frames": [10, 10], "input": False}]
    for r, row in enumerate("PQR"):
        parts += [{"name": f"{row}{k + 1}", "is": cell, "at": [x, ROW_Y[r]], "frames": [10, 10]} for k, x in enumerate(CELL_X)]
    parts.append({"name": "circle", "is": ring, "frames": [10, 10]})
    parts += [{"name": n, "is": plain.button(pkg, f"doorButton-{n}", w), "at": [x, 110], "frames": [10, 10]} for n, w, x in BUTTONS]
    parts.append(plain.mover(pkg, "doorfirst-leaf", 200, 380, C["bronze"], [11, 26], (0, 0), (-300, 0), "the door's leaf swinging"))
    parts.append(plain.reward("oc", of(19), (0, 0), 26))
    plain.thing(pkg, "doorfirst", SIZES["doorfirst"], C["bronze"], "the bronze symbol door", frames=26, stops=[1, 10, 26],
                labels={"s1": 1, "s11": 2, "s2": 10, "s22": 11}, parts=parts)


def puzzle2(pkg):
    """12 frames: nine shape dials in three rows (s1); the panel opens (s11); the bull medallion (12)."""
    dial = plain.shape_dial(pkg)
    dials = [{"name": f"N{k + 1}", "is": dial, "at": [-90 + 90 * (k % 3), -90 + 90 * (k // 3)]} for k in range(9)]
    plain.opener(pkg, "puzzle2", SIZES["puzzle2"], C["marble"], "the marble panel of nine dials", prize=("oc", of(26)),
                 parts=dials)


def box4(pkg):
    """35 frames: the first panel of four pip dials (s1); it slides down (s11, 2-22); the second panel
    of five numeral dials (s2, 23); the lid rises (s22, 24-34); a fresco fragment (35)."""
    pip, num = plain.pip_dial(pkg), plain.numeral_dial(pkg, 7)
    # both panels' dials are named N1..: each set lives on its own frames only
    first = [{"name": f"N{k + 1}", "is": pip, "at": [-132 + 88 * k, 20], "frames": [1, 1], "visible": True} for k in range(4)]
    second = [{"name": f"N{k + 1}", "is": num, "at": [-160 + 80 * k, 20], "frames": [23, 35], "visible": True} for k in range(5)]
    parts = first + [plain.mover(pkg, "box4-panel", 380, 90, C["bronze"], [2, 22], (0, 20), (0, 200), "the first panel sliding down")]
    parts += second + [plain.mover(pkg, "box4-lid", 400, 60, C["bronze"], [24, 34], (0, -120), (0, -260), "the lock box's lid rising")]
    parts.append(plain.reward("oc", of(9), (0, -60), 35))
    plain.thing(pkg, "box4", SIZES["box4"], C["bronze"], "the lock box on the sarcophagus", frames=35, stops=[1, 23, 35],
                labels={"s1": 1, "s11": 2, "s2": 23, "s22": 24}, parts=parts)


def box9(pkg):
    """12 frames: six buttons, each dark or lit with one to three rings (s1); the box opens (s11); a gilt moon (12)."""
    signs = ["sun", "moon", "star", "bolt", "wave", "flame"]
    buttons = []
    for k, s in enumerate(signs, 1):
        lit = [f'<circle r="{28 + 5 * r}" fill="none" stroke="{C["lamp"]}" stroke-width="3"/>' for r in range(3)]
        name = plain.faces(pkg, f"box9Button{k}", [f'<circle r="26" fill="{C["bronze"]}"/>' + text(0, 5, s, 12)
                                                  + "".join(lit[:n]) for n in range(4)], (72, 72), f"the {s} button")
        buttons.append({"name": f"n{k}", "is": name, "at": [-150 + 60 * (k - 1), 20]})
    plain.opener(pkg, "box9", SIZES["box9"], C["bronze"], "the box of six buttons", prize=("oc", of(30)), parts=buttons)


def cluebox1(pkg):
    """One frame: four bronze shutters, each shut, open on its window, or the wrap."""
    windows = ["III II", "VII", "IV", "VI"]
    shutters = []
    for k, w in enumerate(windows, 1):
        shut = f'<rect x="-40" y="-60" width="80" height="120" rx="6" fill="{C["bronze"]}"/><circle r="6" fill="{C["gilt"]}"/>'
        opened = f'<rect x="-40" y="-60" width="80" height="120" rx="6" fill="{C["marble"]}"/>' + text(0, 6, w, 18, "#251e20")
        name = plain.faces(pkg, f"shutter{k}", [shut, opened, shut], (84, 124), f"shutter {k}")
        shutters.append({"name": f"N{k}", "is": name, "at": [-150 + 100 * (k - 1), 0]})
    plain.thing(pkg, "cluebox1", SIZES["cluebox1"], C["marble"], "the shutter box", parts=shutters, words="")
