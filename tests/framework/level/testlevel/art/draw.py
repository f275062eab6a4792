#!/usr/bin/env python3
"""Draws the framework's test level, a clockwork workroom of granite, oak and brass, with the kit
alone: its drawing library, its props and its heads-up display. Writes package.yaml and pics/
beside this file; run it after any change and commit what it writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../../../../art"))

from drawing import PackageBuilder  # noqa: E402
from drawing.framing import item  # noqa: E402
from drawing.primitives import box3d, rect, shadow, text  # noqa: E402

ITEMS = ["stone", "key", "box", "diamond", "amulet"]  # kinds 1 to 5: Stone, Key, Box, Gem, Coin
pkg = PackageBuilder(HERE, ITEMS, out_dir=sys.argv[1] if len(sys.argv) > 1 else None)
svg, clips, scenes = pkg.svg, pkg.clips, pkg.scenes


def buttons():
    """The screens' buttons: each plays in, and takes a press once it stands on its last frame."""
    for name, label in (("play", "Play"), ("continue", "Continue"), ("onwards", "Onwards")):
        pkg.plate(name, 180, 64, label, 28)
    for name, label in (("again", "Again"), ("home", "Home"), ("share", "Share")):
        pkg.plate(name, 96, 64, label, 18)
    clips["playIn"] = {"frames": 8, "stops": [8], "hit": [0, 0, 180, 64], "children": [
        {"is": "plate_play", "at": [90, 32], "alpha": 0, "keys": {8: {"alpha": 1}}}]}
    clips["continueIn"] = {"frames": 12, "hit": [0, 0, 180, 64], "children": [
        {"is": "plate_continue", "at": [90, 32], "keys": {6: {"scale": 1.06}, 12: {"scale": 1}}}]}
    clips["backIn"] = {"frames": 6, "stops": [6], "hit": [0, 0, 180, 64], "children": [
        {"is": "plate_onwards", "at": [90, 32], "alpha": 0, "keys": {6: {"alpha": 1}}}]}


def workbench():
    """The box that a tap on its lock opens, and the plate whose buttons, pressed in order, open it."""
    svg("box-body", (0, 0, 160, 120), shadow(80, 116, 86, 8) + box3d(0, 36, 160, 116, 18, 1, "url(#oak)", "wood-relief"),
        "the oak box")
    svg("box-lid", (0, 0, 160, 40), rect(0, 4, 160, 36, "url(#oak)", 'rx="6" filter="url(#wood-relief)"') +
        rect(0, 34, 160, 6, "url(#brass)"), "its lid, hinged at the left")
    svg("box-lock", (0, 0, 44, 44), rect(4, 4, 36, 36, "url(#brass)", 'rx="6" filter="url(#metal-relief)"') +
        '<circle cx="22" cy="20" r="5" fill="#2a1a0c"/><path d="M20 22 h4 l2 10 h-8 z" fill="#2a1a0c"/>', "its lock")
    clips["tapBox"] = {"frames": 6, "labels": {"s1": 2}, "stops": [1, 6], "svg": "pics/box-body.svg",
                       "hit": [0, 0, 160, 120], "children": [
                           {"name": "lid", "svg": "pics/box-lid.svg", "box": [0, 0, 160, 40], "pivot": [8, 40],
                            "keys": {6: {"rotate": -80}}},
                           {"name": "hit", "svg": "pics/box-lock.svg", "at": [58, 44], "hit": [0, 0, 44, 44]},
                           item("oc", "box", (80, 70), 0.8, [6, 6])]}
    svg("plate", (0, 0, 260, 90), rect(0, 0, 260, 90, "url(#granite)", 'rx="10" filter="url(#stone-relief)"') +
        rect(6, 6, 248, 78, "none", 'rx="7" stroke="url(#brass)" stroke-width="3"'), "the plate of three buttons")
    # the kit's button stands on its centre: three 64-unit buttons 20 apart, inside the plate's rim
    clips["pressPlate"] = {"frames": 3, "stops": [1, 3], "svg": "pics/plate.svg", "hit": [0, 0, 260, 90], "children": [
        {"name": "b{i}", "is": "button", "at": [46, 45], "row": {"count": 3, "step": [84, 0]}, "frames": [1, 1]},
        item("oc", "amulet", (130, 45), None, [3, 3])]}


def sockets():
    """Three sockets that take the key, the diamond and the amulet; when full the box opens."""
    svg("sockets", (0, 0, 420, 170), rect(0, 0, 420, 170, "url(#granite)", 'rx="12" filter="url(#stone-relief)"'),
        "the socket stone")
    svg("sockets-open", (0, 0, 420, 170), rect(150, 10, 120, 60, "#120c08", 'rx="8"'), "the stone opened")
    svg("socket", (0, 0, 100, 120), rect(4, 4, 92, 112, "#2a2824", 'rx="40" filter="url(#carve)"') +
        rect(4, 4, 92, 112, "none", 'rx="40" stroke="url(#brass)" stroke-width="4"'), "an empty socket")
    svg("socket-filled", (0, 0, 100, 120), '<circle cx="50" cy="60" r="30" fill="url(#brass-round)" '
        'filter="url(#metal-relief)"/>', "a socket filled")
    # an item dropped in settles into its socket over three frames
    clips["socket"] = {"frames": 4, "stops": [1, 4], "svg": "pics/socket.svg", "hit": [0, 0, 100, 120],
                       "children": [{"svg": "pics/socket-filled.svg", "frames": [2, 4], "alpha": 0.3,
                                     "keys": {4: {"alpha": 1}}}]}
    clips["socketBox"] = {"frames": 3, "stops": [1, 3], "svg": "pics/sockets.svg", "hit": [0, 0, 420, 170], "children": [
        {"name": "i{i}", "is": "socket", "at": [30, 20], "row": {"count": 3, "step": [135, 0]}},
        {"svg": "pics/sockets-open.svg", "frames": [3, 3], "input": False}]}
    # a stone whose sockets settle it themselves: each filled socket plays through its last frame
    # back to its first, whose script rests the stone or opens it ("y")
    clips["settlingSocket"] = {"frames": 3, "svg": "pics/socket.svg", "hit": [0, 0, 100, 120],
                               "children": [{"svg": "pics/socket-filled.svg", "frames": [2, 3]}]}
    clips["settlingBox"] = {"frames": 3, "labels": {"x": 1, "y": 3}, "svg": "pics/sockets.svg",
                            "hit": [0, 0, 420, 170], "children": [
        {"name": "e2", "is": "settlingSocket", "at": [97, 20]}, {"name": "e3", "is": "settlingSocket", "at": [232, 20]},
        {"svg": "pics/sockets-open.svg", "frames": [3, 3], "input": False}]}
    # a lid that opens in stages: "a" waits, the lid plays from "s" on into "t", and "d" is its end
    clips["stagedLid"] = {"frames": 7, "labels": {"a": 1, "s": 3, "t": 5, "d": 7}, "svg": "pics/box-body.svg",
                          "hit": [0, 0, 160, 120]}
    svg("stand", (0, 0, 140, 180), shadow(70, 176, 60, 8) + box3d(30, 60, 110, 178, 14, 1, "url(#oak)", "wood-relief") +
        rect(10, 40, 120, 24, "url(#granite)", 'rx="6" filter="url(#stone-relief)"'), "the stand that takes the stone")
    clips["stoneStand"] = {"frames": 3, "stops": [1, 3], "svg": "pics/stand.svg", "hit": [0, 0, 140, 180], "children": [
        item(None, "stone", (70, 40), None, [2, 3], keys={3: {"at": [70, 60]}})]}


# The push board: two rows of three cells, each line pushed by a button at its start.
ROWS, COLS, PITCH, CELL, EDGE = 2, 3, 60, 56, 64


def cell_at(r, c):
    return [EDGE + PITCH * (c - 1), EDGE + PITCH * (r - 1)]


def push_board():
    """A brass tray of cells whose pieces the arrow buttons push along a row or a column."""
    w, h = EDGE * 2 + PITCH * COLS - 4, EDGE * 2 + PITCH * ROWS - 4
    svg("push-tray", (0, 0, w, h), shadow(w / 2, h - 4, w / 2 - 10, 8) +
        rect(0, 0, w, h, "url(#oak)", 'rx="14" filter="url(#wood-relief)"') +
        rect(EDGE - 8, EDGE - 8, PITCH * COLS + 12, PITCH * ROWS + 12, "url(#granite)", 'rx="8" filter="url(#stone-relief)"'),
        "the tray: an oak frame round a granite bed")
    svg("push-well", (0, 0, CELL, CELL), rect(2, 2, CELL - 4, CELL - 4, "#1e1a16", 'rx="8" filter="url(#carve)"'), "an empty cell")
    svg("push-disc", (0, 0, CELL, CELL), '<circle cx="28" cy="28" r="22" fill="url(#brass-round)" filter="url(#metal-relief)"/>',
        "a brass disc")
    svg("push-block", (0, 0, CELL, CELL), rect(7, 7, 42, 42, "#a8322a", 'rx="6" filter="url(#bevel)"'), "a red block")
    svg("push-star", (0, 0, CELL, CELL), '<path d="M28 4L34 21L52 22L38 33L43 51L28 41L13 51L18 33L4 22L22 21Z" '
        'fill="#8fd3e8" filter="url(#bevel)"/>', "a blue star")
    svg("push-groove", (0, 0, 10, 10), rect(0, 0, 10, 10, "none", 'stroke="#f4e6c4" stroke-opacity=".18" stroke-width="1.5"'),
        "the faint line a push follows")
    svg("push-ring", (0, 0, CELL, CELL), rect(3, 3, CELL - 6, CELL - 6, "none", 'rx="10" stroke="#f6d36b" stroke-width="5"'),
        "the mark of the last push")
    svg("push-glow", (0, 0, w, h), rect(EDGE - 8, EDGE - 8, PITCH * COLS + 12, PITCH * ROWS + 12, "#f6d36b",
                                        'rx="8" opacity=".35"'), "the bed glowing once solved")
    arrow = {"right": "M14 12L44 28L14 44Z", "left": "M42 12L12 28L42 44Z", "up": "M12 42L28 12L44 42Z",
             "down": "M12 14L28 44L44 14Z"}
    for way, d in arrow.items():
        svg("push-" + way, (0, 0, CELL, CELL), rect(2, 2, CELL - 4, CELL - 4, "url(#walnut)", 'rx="10" filter="url(#wood-relief)"') +
            f'<path d="{d}" fill="url(#brass)" filter="url(#metal-relief)"/>', "a button pushing " + way)
    # frame k of a cell is its content: 1 a disc, 2 a block, 3 empty, 4 a star
    clips["pushCell"] = {"frames": 4, "stops": [1, 2, 3, 4], "svg": "pics/push-well.svg", "input": False, "children": [
        {"svg": "pics/push-disc.svg", "frames": [1, 1]}, {"svg": "pics/push-block.svg", "frames": [2, 2]},
        {"svg": "pics/push-star.svg", "frames": [4, 4]}]}
    # each line's button, in the board model's order, with the corner it stands at
    rows, cols = range(1, ROWS + 1), range(1, COLS + 1)
    buttons = ([("right", [4, cell_at(r, 1)[1]]) for r in rows] +
               [("up", [cell_at(ROWS, c)[0], h - EDGE + 4]) for c in cols] +
               [("left", [w - EDGE + 4, cell_at(r, 1)[1]]) for r in reversed(rows)] +
               [("down", [cell_at(1, c)[0], 4]) for c in reversed(cols)])
    kids = [{"svg": "pics/push-tray.svg", "input": False}]
    kids += [{"name": f"p{(r - 1) * COLS + c}", "is": "pushCell", "at": cell_at(r, c)} for r in rows for c in cols]
    # the line markers: over exactly the cells of their row or column
    inner = 4
    kids += [{"name": f"hit{r}", "svg": "pics/push-groove.svg", "input": False,
              "box": [0, 0, PITCH * COLS - 4 - 2 * inner, CELL - 2 * inner],
              "at": [cell_at(r, 1)[0] + inner, cell_at(r, 1)[1] + inner]} for r in rows]
    kids += [{"name": f"v{c}", "svg": "pics/push-groove.svg", "input": False,
              "box": [0, 0, CELL - 2 * inner, PITCH * ROWS - 4 - 2 * inner],
              "at": [cell_at(1, c)[0] + inner, cell_at(1, c)[1] + inner]} for c in cols]
    for k, (way, at) in enumerate(buttons, 1):
        kids.append({"name": f"btn{k}", "svg": f"pics/push-{way}.svg", "at": at, "hit": [0, 0, CELL, CELL]})
    kids += [{"name": f"st{k}", "svg": "pics/push-ring.svg", "at": at, "input": False} for k, (_, at) in enumerate(buttons, 1)]
    kids.append({"svg": "pics/push-glow.svg", "frames": [2, 4], "input": False, "alpha": 0.2, "keys": {4: {"alpha": 1}}})
    clips["pushBoard"] = {"frames": 4, "stops": [1, 4], "hit": [0, 0, w, h], "children": kids}


def backdrops():
    svg("backdrop", (0, 0, 800, 500), rect(0, 0, 800, 500, "url(#walnut)", 'filter="url(#wood-relief)"') +
        rect(30, 30, 740, 440, "none", 'rx="24" stroke="url(#brass)" stroke-width="6"') + rect(0, 0, 800, 500, "url(#vignette)"),
        "the screens' walnut panel")
    svg("inner", (0, 0, 800, 500), rect(0, 0, 800, 500, "#1c1410") +
        '<circle cx="400" cy="260" r="170" fill="url(#linen)" filter="url(#cloth-relief)"/>', "what an inner view's item lies on")
    svg("close", (0, 0, 56, 56), '<use href="#hud-button" x="0" y="0" width="56" height="56"/>'
        '<path d="M17 17L39 39M39 17L17 39" stroke="#f4e6c4" stroke-width="5" stroke-linecap="round"/>', "the close button")
    svg("arrow-right", (0, 0, 60, 80), '<path d="M8 10L50 40L8 70Z" fill="url(#brass)" filter="url(#metal-relief)"/>',
        "the way on to the second room")


def views():
    back = {"svg": "pics/backdrop.svg"}
    scenes["add"] = {}
    scenes["start"] = dict(back, things=[{"is": "playIn", "name": "btnPlay", "at": [310, 240]},
                                         {"is": "continueIn", "name": "btnContinue", "at": [310, 330]}])
    scenes["inst"] = dict(back, things=[
        {"text": {"text": "Find what the rooms hide.", "box": [150, 150, 500, 40], "size": 24, "color": "#f4ecd6ff",
                  "align": "center"}, "input": False},
        {"is": "backIn", "name": "backbtn", "at": [310, 330]}])
    scenes["game"] = {}
    scenes["main1"] = {"room": {"walls": "sandstone", "floor": "flagstone", "light": "torches"}, "things": [
        {"is": "chest", "name": "drawer1", "at": [260, 400], "scale": 1, "holds": {"oc": "key"}},
        {"is": "stoneStand", "name": "stand", "at": [520, 220], "scale": 0.6,
         "closeup": {"label": "zoom1", "scale": 1, "at": [330, 200]}},
        {"is": "item", "name": "psymbol1", "item": "stone", "at": [120, 440]},
        {"name": "shit1", "svg": "pics/arrow-right.svg", "at": [620, 200], "hit": [0, 0, 60, 80]}]}
    scenes["zoom1"] = {"things": [{"is": "pressPlate", "name": "order", "at": [270, 90]}]}
    scenes["main2"] = {"room": {"walls": "slate", "floor": "planks", "floorkind": "planks", "light": "window"}, "things": [
        {"is": "tapBox", "name": "box1", "at": [160, 300]},
        {"is": "socketBox", "name": "sockets", "at": [470, 330], "scale": 0.5,
         "closeup": {"label": "zoom2", "scale": 1, "at": [190, 160]}},
        {"is": "pushBoard", "name": "board", "at": [520, 70], "scale": 0.4,
         "closeup": {"label": "zoom3", "scale": 1, "at": [230, 80]}},
        {"is": "settlingBox", "name": "settle", "at": [230, 40], "scale": 0.45},
        {"is": "stagedLid", "name": "lid", "at": [440, 50], "scale": 0.4},
        {"link": "main1", "hit": [10, 150, 90, 200]}]}
    scenes["zoom3"] = {"things": [{"is": "settlingBox", "name": "settle", "at": [560, 360], "scale": 0.5},
                                  {"is": "stagedLid", "name": "lid", "at": [600, 120], "scale": 0.6}]}
    scenes["iner1"] = {"svg": "pics/inner.svg", "things": [
        {"is": "item", "name": "gem", "item": "diamond", "at": [400, 260], "scale": 1.4},
        {"name": "closeBtn", "svg": "pics/close.svg", "at": [600, 60], "hit": [0, 0, 56, 56]}]}
    plates = [("playagnbtn", "again", 278), ("Homebtn", "home", 400), ("ShareGameMc", "share", 522)]
    scenes["cong"] = dict(back, things=[
        {"text": {"text": "Well done", "box": [200, 110, 400, 50], "size": 34, "color": "#f4ecd6ff", "align": "center",
                  "bold": True}, "input": False},
        {"name": "score", "text": {"text": "0", "box": [0, 0, 300, 40], "size": 28, "color": "#f4ecd6ff", "align": "center"},
         "at": [250, 180], "input": False}] + [{"name": n, "is": "plate_" + p, "at": [x, 352]} for n, p, x in plates])
    # the heads-up display, one placement named as the framework looks for it, six slots
    clips["testHud"] = {"input": True, "children": pkg.hud(slot_scale=0.45, count=6)}


if __name__ == "__main__":
    buttons()
    workbench()
    sockets()
    push_board()
    backdrops()
    views()
    head = {"package": "quorvel99", "root": "gameMc",
            "sounds": ["quor_arrowsnd", "quor_click", "quor_itemcollect", "quor_drawer"],
            "closeups": {"back": {"is": "back", "at": [36, 440]}, "zoom": 2}}
    order = ["add", "start", "inst", "game", "main1", "zoom1", "main2", "zoom3", "iner1", "cong"]
    pkg.write(head, order, [{"is": "testHud", "name": "hud", "from": "game", "to": "iner1"}],
              "# The framework's test level (see ../test_level.h). Written by draw.py: change that, not this.\n")
