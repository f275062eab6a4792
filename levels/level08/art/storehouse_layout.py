"""Where every thing of the storehouse (main3) stands, and how large it is drawn.

The room is one backdrop in one-point perspective: a thick-walled plastered store, black
timbers, a floor of cypress boards; the heavy door ajar in the left wall on the steps up, the
shelves of chests and boxes along the left of the back wall, the sword cabinet against its
right, the folding screen before the right wall. Each thing is a clip drawn at its close-up
size about its origin and placed at its room point and scale; the backdrop draws what it
stands on.
"""
from collections import namedtuple

from drawing.framing import check_taps
from drawing.perspective import Room

Thing = namedtuple("Thing", "clip at scale size closeup link")

R = Room((390, 196), 150, 630, 340, top=40)
TOP = 44                        # the back wall's top, under the tie beam
SHELF = (172, 346)              # the shelves' uprights, stage x
SHELF_Y = (124, 200, 274)       # the shelves' tops, stage y (the floor is the lowest)
DOOR = (34, 110)                # the door's opening in the left wall, stage x
DOOR_HEAD = 96                  # its head, as high as at the back wall
CHEST_DRAGON = (58, 172, 404)   # the chest the dragon sits on: from x, to x, its top
CHEST_BOX = (430, 514, 424)     # the chest the small box stands on
BASKET = (562, 466)             # the basket's middle, on the floor between the small box and the cord
LANTERN = (392, 122)            # the paper lantern on its hook
SCREEN = (561, 700, 402)        # the folding screen: from x, to x, its foot

# Each thing: its clip, room point (the clip's origin), room scale, close-up size, close-up and
# the box of its link in the room (x, y, w, h), at least 44 x 44 and clear of the others'.
THINGS = {
    "obj1": Thing("obj1", (114, 378), .46, (120, 120), "zoom1", (84, 348, 62, 56)),
    "obj5": Thing("obj5", (150, 290), .9, (120, 120), "zoom6", (126, 232, 46, 104)),
    "obj11": Thing("obj11", (222, 190.5), .38, (120, 120), "zoom13", (196, 162, 54, 48)),
    "obj15": Thing("obj15", (642, 450), .56, (120, 120), "zoom16", (608, 420, 70, 62)),
    "obj21": Thing("obj21", (304, 110), .34, (120, 120), "zoom22", (277, 86, 54, 48)),
    "obj28": Thing("obj28", (BASKET[0], BASKET[1] - 8), .3, (120, 120), "zoom28", (530, 432, 66, 54)),
    "puz11": Thing("puz11", (296, 418), .36, (300, 280), "zoom11", (242, 368, 110, 76)),
    "puz24": Thing("puz24", (488, 272), .32, (360, 400), "zoom24", (430, 208, 116, 126)),
    "puz27": Thing("puz27", (472, 406), .3, (220, 160), "zoom27", (438, 380, 70, 50)),
}
LINK_NAMES = {"obj21": "zoom21A"}
ROTATE = {"obj11": 14}  # the knife case, drawn aslant in its picture, lies level on its shelf  # the box on the top shelf is reached by a link of its own name
SCREEN_LINK = (560, 318, 140, 86)
DOOR_LINK = (22, 112, 92, 232)


def all_links():
    out = {LINK_NAMES.get(n, t.closeup): t.link for n, t in THINGS.items()}
    out.update({"zoom18": SCREEN_LINK, "main2": DOOR_LINK})
    return out


def check_links():
    """Refuses a layout with a link too small, in the top strip, under the bar, or on another."""
    boxes = list(all_links().items())
    check_taps("main3", boxes)
