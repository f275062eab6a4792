"""Where the crypt's (main5's) things stand, and how large each is drawn.

The crypt is the lowest chamber: a low rectangular room cut in the tufa, seen from its open side
in one-point perspective; its side walls cut in rows of loculi, its end wall with an arched
recess behind the sarcophagus in the middle of the floor, a lamp niche either side. Each thing is
a clip drawn at its close-up size about its origin and placed at its room point and scale.
"""
from collections import namedtuple

import puzzles

Thing = namedtuple("Thing", "at scale size link")

VP = (370, 196)
BACK_X = (150, 590)
FLOOR_Y = 322
CEIL_Y = 78             # the flat ceiling meets the end wall
SARC = (262, 478, 304, 322, 404)   # the sarcophagus: front from x, to x; lid's far edge, lid's near edge, foot
LAMPS = ((204, 178), (536, 178))   # the end wall's lamp niches, their sills
LEDGE = (184, 282, 266)            # a ledge cut in the end wall, left: from x, to x, its top
SLIT = (440, 50)                   # the narrow light well in the ceiling: its mouth
STEPS = (0, 104)                   # the stair up to the gallery, in the left wall: its stage x from and to
BLOCK = (606, 450, 60, 54)         # the marble block that the box of buttons stands on: foot's middle, half width, height


def _scale(name, room_width):
    return round(room_width / puzzles.SIZES[name][0], 3)


THINGS = {
    # the lock box on the sarcophagus's lid, its foot on the lid
    "box4": Thing((370, 285), _scale("box4", 96), puzzles.SIZES["box4"], (322, 246, 96, 72)),
    "box9": Thing((BLOCK[0], BLOCK[1] - BLOCK[3] - 33), _scale("box9", 96), puzzles.SIZES["box9"], (558, 328, 96, 70)),
    "numberbox2": Thing((233, 244), .24, (300, 200), (196, 218, 74, 50)),
    "door1": Thing((506, 238), .26, (200, 200), (478, 210, 56, 56)),
    "steal1": Thing((200, 440), .5, (120, 120), (158, 418, 88, 48)),
}

LINKS = {"box4": "zoom13", "box9": "zoom38", "numberbox2": "zoom40", "door1": "zoom12", "steal1": "zoom20"}
BACK_LINK = (0, 196, 100, 236)     # the stair up, back to main1
