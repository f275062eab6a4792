"""Where every thing of the farm kitchen (main3) stands, and how large it is drawn.

The room is one backdrop in one-point perspective; each thing is a clip drawn at its close-up
size, centred on its origin (0, 0), and placed in the room at its point and scale. A close-up
magnifies the backdrop about the thing so that the thing shows at (about) its close-up size.
Whoever draws a thing draws it to the size given here; whoever draws the backdrop leaves its
place free and draws round it what it stands on.
"""
from collections import namedtuple

Thing = namedtuple("Thing", "at scale size link")

# The room: vanishing point, the back wall from x 90 to 560 with its foot at y 330. The hearth
# stands in the middle of the back wall, the front door at its right; the dresser stands before
# the right wall, the press and the barrel in the left corner, the table in the right foreground.
VP = (325, 180)
BACK_X = (90, 560)
FLOOR_Y = 330

# The front door's opening in the back wall (room units, x0, y0, x1, y1). The backdrop draws its
# frame, jambs and lintel; the door's clip (`coinbox`) draws the leaf, which covers the opening
# exactly, and what is seen through the opening once the leaf swings.
DOOR_OPENING = (448, 150, 528, 330)

# The harvest slate standing on the dresser's worktop against the wall, at the puzzle box's left
# (x0, y0, x1, y1): drawn in the backdrop, so that it shows in the room, and within what zoom11
# shows of the room about the puzzle box. The clip `harvestSlate` draws it again alone, in room
# units, for a close-up to lay over its magnified backdrop (a placement at [0, 0], scale 1, in
# `under`), where it reads sharper than the backdrop magnified.
SLATE = (554, 208, 598, 278)

# Each thing: its room point (the clip's origin), its room scale, its close-up size (w, h, about
# the origin) and its link's box in the room (x, y, w, h), at least 44 x 44 and clear of the
# others'.
THINGS = {
    # drawn with the puzzles
    "puzzlebox": Thing((642, 258), .25, (340, 240), (600, 230, 84, 58)),     # on the dresser's worktop
    "box": Thing((428, 344), .26, (300, 240), (392, 314, 72, 58)),           # the hen's nest box, right of the hearth
    "swappuzzle": Thing((325, 162), .26, (480, 340), (263, 118, 124, 88)),   # the tile panel on the chimney breast
    "coinbox": Thing((488, 246), .22, (300, 200), (452, 150, 72, 154)),      # the tithe lock on the front door
    # drawn with the room
    "bell": Thing((72, 184), .24, (240, 280), (46, 152, 54, 64)),
    "wheel": Thing((130, 268), .3, (280, 380), (102, 200, 70, 120)),          # the cheese press
    "barrel": Thing((62, 430), .36, (260, 300), (16, 380, 92, 100)),
    "trapbox": Thing((200, 354), .22, (300, 220), (167, 330, 66, 48)),       # by the pantry door
    "locker": Thing((201, 122), .2, (220, 240), (179, 98, 44, 48)),          # the spice cupboard
    "hammer": Thing((258, 292), .38, (120, 120), (236, 270, 44, 46)),
    "symbol2": Thing((360, 223), .22, (120, 120), (290, 208, 100, 44)),      # the link: the whole mantelpiece
    "stone": Thing((325, 362), .34, (300, 140), (274, 338, 102, 48)),        # the hearthstone
    "colorbox": Thing((652, 187), .2, (300, 220), (622, 165, 60, 44)),      # on the dresser's shelf
    "vegbox": Thing((500, 412), .3, (320, 200), (452, 384, 96, 56)),         # the tray on the table
    "slidebox": Thing((590, 466), .3, (260, 140), (551, 446, 78, 44)),       # the table's drawer
}

# What each thing's link leads to.
LINKS = {"puzzlebox": "zoom11", "box": "zoom19", "swappuzzle": "zoom31", "coinbox": "zoom32", "bell": "zoom29",
         "wheel": "zoom7", "barrel": "zoom21", "trapbox": "zoom18", "locker": "zoom8", "hammer": "zoom9",
         "symbol2": "zoom26", "stone": "zoom24", "colorbox": "zoom14", "vegbox": "zoom5", "slidebox": "zoom16"}

BACK_DOOR_LINK = (0, 112, 44, 262)   # the open back door in the left wall, out to the garden


def to_clip(name, p):
    """A room point in the units of thing `name`'s clip: where that point of the room lies in the
    thing's close-up picture."""
    t = THINGS[name]
    return ((p[0] - t.at[0]) / t.scale, (p[1] - t.at[1]) / t.scale)


def door_in_clip():
    """The front door's opening in the units of the `coinbox` clip (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = DOOR_OPENING
    (a, b), (c, d) = to_clip("coinbox", (x0, y0)), to_clip("coinbox", (x1, y1))
    return (a, b, c, d)
