"""The crypt: room main5 and its close-ups. Stand-ins: flat blocks where each thing will be drawn.
The lock box and the box of six buttons are drawn in puzzles; this room places them."""
import palette
import plain
import puzzles
from items import of

C = palette.PLAIN


def draw(pkg):
    pkg.clips["steal1"] = {"passes": False, "children": [plain.reward(None, of(15), scale=1)]}
    plain.opener(pkg, "door1", (200, 240), C["bronze"], "the little bronze door in a loculus, its keyhole", prize=("oc", of(8)),
                 lid=(160, 200))
    num = plain.numeral_dial(pkg, 10)
    plain.opener(pkg, "numberbox2", (300, 220), C["bronze"], "the box of numerals under the ship, the horse and the lamp",
                 prize=("oc", of(31)), parts=[{"name": f"N{k}", "is": num, "at": [-90 + 90 * (k - 1), 20]} for k in (1, 2, 3)],
                 lid=(260, 50))
    room = plain.Room(pkg, "main5", 3, 2, C["tufa-deep"], "the crypt")
    room.door("main1", "steps up")
    room.thing("door1", "door1", (200, 240), "zoom12")
    room.thing("box4", "box4", puzzles.SIZES["box4"], "zoom13")
    room.thing("steal1", "steal1", (120, 120), "zoom20")
    room.thing("box9", "box9", puzzles.SIZES["box9"], "zoom38")
    room.thing("numberbox2", "numberbox2", (300, 220), "zoom40")
    room.draw()
    room.closeups()
