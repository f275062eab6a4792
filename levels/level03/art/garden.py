"""The kitchen garden: room main2 and its close-ups. Stand-ins: flat blocks where each thing will be
drawn, with every named clip at its frames, labels and stops."""
from drawing.framing import item, link, over

import palette
import plain
from items import of

C = plain.COLOURS
# loose items: clip, close-up, room point, room scale
LOOSE = [("pear", "zoom1", (90, 130), 0.35, 1), ("bp1", "zoom15", (60, 250), 0.35, 14),
         ("apple", "zoom2", (270, 120), 0.35, 2), ("coin8", "zoom23", (280, 300), 0.35, 22),
         ("chisel", "zoom10", (480, 200), 0.35, 10), ("rod", "zoom20", (660, 330), 0.35, 19),
         ("stick", "zoom6", (80, 360), 0.35, 6), ("carrot", "zoom3", (170, 430), 0.35, 3),
         ("onion", "zoom4", (290, 430), 0.35, 4), ("symbol1", "zoom25", (560, 430), 0.35, 24),
         ("bp3", "zoom17", (60, 460), 0.35, 16)]
TABLE = {"orange": ((505, 290), 0.3, 26), "knife": ((565, 290), 0.3, 27)}
# the things with states: clip, close-up, room point, room scale, close-up size
THINGS = {"pot": ("zoom28", (545, 190), 0.3, (160, 160)), "symbolbox": ("zoom30", (170, 230), 0.25, (260, 220)),
          "circlebox": ("zoom12", (640, 150), 0.25, (200, 200)), "starstone": ("zoom22", (410, 400), 0.25, (240, 200))}
BOARD = ((620, 250), 0.3)  # the planting board on the shed door
DOOR = (375, 140, 70, 120)  # the back door into the kitchen


def draw(pkg):
    backdrop(pkg)
    for name, _, _, _, kind in LOOSE:
        plain.loose(pkg, name, of(kind))
    for name, (_, _, kind) in TABLE.items():
        plain.loose(pkg, name, of(kind))
    pot(pkg)
    symbolbox(pkg)
    opener(pkg, "circlebox", 14, "coin3", 12, "the seed drum, its boss cut with a T-shaped socket", C["wood"])
    opener(pkg, "starstone", 14, "coin7", 21, "the millstone, a star hollow at its hub", C["stone"])
    room(pkg)
    closeups(pkg)


def backdrop(pkg):
    body = (palette.defs("cornflower", "straw", "daub", "jade")
            + '<rect width="800" height="500" fill="url(#straw)"/><rect width="800" height="120" fill="url(#cornflower)"/>'
            '<rect x="300" y="90" width="220" height="200" fill="url(#daub)"/><rect x="375" y="140" width="70" height="120" fill="#3a2010"/>'
            '<rect x="0" y="100" width="200" height="260" fill="url(#daub)" opacity=".8"/>'
            '<rect x="580" y="110" width="110" height="240" fill="#7a5234"/>'
            '<rect x="120" y="400" width="220" height="70" fill="url(#jade)"/>')
    pkg.room_svg("main2", body, "the kitchen garden at noon (stand-in)")
    pkg.clips["bg_main2"] = {"svg": f"{pkg.pics}/main2.svg", "input": False}


def pot(pkg):
    """pot: lidded on 1; from "s" the lid lifts and is laid beside it; the wood knob inside on 10."""
    plain.stand_in(pkg, "pot", 160, 160, C["clay"], "the clay pot on the potting bench", frames=10, labels={"s": 2}, parts=[
        plain.mover(pkg, "pot-lid", 120, 30, C["clay"], [1, 9], (0, -80), (110, 40), "the pot's lid"),
        plain.reward("screw", of(28), (0, -20), 10)])


def symbolbox(pkg):
    """symbolbox: "i" the panel `r` of four hollows, the sockets s1-s4 on frame 1 only; "j" the
    four medallions in place, the front folded down, the clue paper inside."""
    sockets = []
    for k, kind in enumerate((24, 25, 29, 33), 1):
        hollow = plain.block(pkg, f"symbolbox-hollow{k}", 52, 52, C["stone"], f"the hollow of medallion {kind}", r=26)
        pkg.settling_socket(f"symbolSocket{k}", hollow, item(None, of(kind), scale=0.42), (0, -60))
        sockets.append({"name": f"s{k}", "is": f"symbolSocket{k}", "at": [-84 + 56 * k, -20], "frames": [1, 1]})
    plain.stand_in(pkg, "symbolbox", 260, 220, C["clay"], "the niche box in the garden wall", frames=2,
                   labels={"i": 1, "j": 2}, parts=[plain.spot(pkg, "r", 240, 90, (-120, -65), [1, 1]), *sockets,
                                                 plain.reward("cluepaper", of(30), (0, 40), 2)])


def opener(pkg, name, frames, prize, kind, note, colour):
    """A thing that a dropped tool opens: shut on 1, at work on 2 to the last but one, `prize` on the last."""
    plain.stand_in(pkg, name, 200, 200, colour, note, frames=frames, parts=[
        plain.mover(pkg, f"{name}-lid", 140, 40, colour, [2, frames - 1], (0, -60), (0, -150), f"the moving part of {name}", since=1),
        plain.reward(prize, of(kind), (0, 0), frames)])


def room(pkg):
    things = [{"is": "bg_main2"}]
    for name, _, P, s, _ in LOOSE:
        things.append({"name": name, "is": plain.copy(pkg, name), "at": list(P), "scale": s})
    for name, (P, s, _) in TABLE.items():
        things.append({"name": name, "is": plain.copy(pkg, name), "at": list(P), "scale": s})
    for name, (_, P, s, _) in THINGS.items():
        things.append({"name": name, "is": plain.copy(pkg, name), "at": list(P), "scale": s})
    things.append({"svg": plain.block(pkg, "planting-board-small", 120, 150, C["cream"], "the weathered planting board", ""),
                   "at": list(BOARD[0]), "scale": BOARD[1], "input": False})
    things.append(link("main3", DOOR))
    for name, label, P, s, _ in LOOSE:
        things.append(over(P, s, (120, 120), label))
    things.append(link("zoom27", (480, 266, 110, 48)))
    for name, (label, P, s, size) in THINGS.items():
        things.append(over(P, s, size, label))
    things.append(over(BOARD[0], BOARD[1], (120, 150), "zoom13"))
    pkg.scenes["main2"] = {"things": things}


def closeups(pkg):
    for name, label, P, s, _ in LOOSE:
        pkg.closeup(label, "main2", [(name, name, P, s)])
    pkg.closeup("zoom27", "main2", [(n, n, P, s) for n, (P, s, _) in TABLE.items()], about=((535, 290), 0.3))
    for name, (label, P, s, _) in THINGS.items():
        pkg.closeup(label, "main2", [(name, name, P, s)])
    board = plain.block(pkg, "planting-board", 420, 330, C["cream"], "the planting board: four beds, their dots and flowers",
                        "planting board")
    pkg.closeup("zoom13", "main2", [], extra=[{"svg": board, "at": [354, 240], "input": False}], about=BOARD)
