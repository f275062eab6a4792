"""Where every thing of the courtyard (main2) stands, and how large it is drawn.

The court is seen from beside the hall's veranda, looking at the gatehouse across the raked
gravel: the great gate in the middle of the gatehouse's plastered wall, the winch at its right
foot, the veranda down the left, the steps to the storehouse at the right front. Each thing is a
clip drawn at its close-up size about its origin and placed at its room point and scale.
"""
from collections import namedtuple

from drawing.framing import check_taps

Thing = namedtuple("Thing", "at scale size link")

HORIZON = 262              # eye level: where the gravel's raking lines meet
WALL_FOOT = 300            # the gatehouse wall's foot on the gravel
WALL_TOP = 150             # the top of its plaster, under the tiled coping
GATE_X = (300, 460)        # the gate's opening between its posts
GATE_TOP = 138             # the lintel's underside
GATE_ROOF = (236, 524, 58)  # the gatehouse roof's eaves from x, to x, its ridge
VERANDA_X = 118            # where the veranda's edge meets the gravel at the front
HALL_DOOR = (38, 96)       # the screens slid aside into the hall: from x, to x
LANTERN = (266, 336)       # the stone lantern's foot, left of the gate
STAND = (516, 300)         # the weapon stand's foot, against the wall
BENCH = (520, 430)         # the middle of the bench's seat front edge
MAPLE = (214, 346)         # the maple's trunk foot
STEPS = (606, 360)         # the head of the steps down (its left corner)

# Each thing: room point (the clip's origin), room scale, close-up size (w, h about the origin)
# and its link in the room (x, y, w, h), at least 44 x 44 and clear of the others.
THINGS = {
    "obj2": Thing((164, 348), .4, (120, 120), (136, 318, 56, 50)),     # the tiger under the maple
    "obj6": Thing((516, 262), .46, (120, 120), (490, 228, 54, 66)),     # the mace on the weapon stand
    "obj9": Thing((240, 330), .3, (120, 120), (216, 306, 48, 48)),      # the iron ball at the lantern's foot
    "obj13": Thing((520, 414), .62, (120, 120), (478, 390, 88, 46)),    # the long sword on the bench
    "obj20": Thing((502, 352), .36, (120, 120), (476, 328, 52, 48)),    # the handle in the gravel by the stand
    "puz9": Thing((196, 222), .17, (380, 300), (164, 196, 64, 52)),     # the shrine lock box, left of the gate
    "puz19": Thing((582, 222), .17, (380, 300), (550, 196, 64, 52)),    # the gatehouse box, right of it
    "puz17": Thing((270, 426), .5, (320, 300), (196, 362, 124, 108)),   # the covered well, clear of where the back arrow stands
    "puz25": Thing((62, 392), .22, (220, 180), (36, 368, 54, 46)),      # the small box on the veranda
    "puz30": Thing((478, 196), .16, (300, 260), (452, 168, 52, 52)),    # the gate box on the right post
    "puz31": Thing((620, 300), .34, (300, 300), (576, 254, 90, 86)),    # the winch
}
GATE = Thing(((GATE_X[0] + GATE_X[1]) / 2, WALL_FOOT), .5, (320, 330), None)   # the gate's doors: no link
LINKS = {
    "bmain1": (30, 96, 72, 260),       # the open screens on the veranda into the hall
    "dmain3": (604, 358, 112, 138),    # the steps down to the storehouse, from their head
}
CLOSEUP = {"obj2": "zoom2", "obj6": "zoom7", "puz9": "zoom9", "obj9": "zoom10", "obj13": "zoom14", "puz17": "zoom17",
           "puz19": "zoom19", "obj20": "zoom21", "puz25": "zoom25", "puz30": "zoom30", "puz31": "zoom31"}


def all_links():
    out = {CLOSEUP[n]: t.link for n, t in THINGS.items()}
    out.update(LINKS)
    return out


def check_links():
    """Refuses a layout with a link too small, in the top strip, under the bar, or on another."""
    boxes = list(all_links().items())
    check_taps("main2", boxes)
