"""Where the star chamber's (main4's) things stand, and how large each is drawn.

The chamber is round, seen from just inside its door: its wall curves round the floor, its foot
highest (farthest) in the middle, the dome's spring lowest there; the dome above, painted night
blue with gilt stars, opens at its top on the light well. Each thing is a clip drawn at its
close-up size about its origin and placed at its room point and scale.
"""
from collections import namedtuple

import puzzles

Thing = namedtuple("Thing", "at scale size link")

MID = 380                # the chamber's axis
HALF = 420               # how far from it the curves are reckoned
FOOT = (332, 150)        # the wall's foot: its stage y in the middle, and how much lower at the edges
SPRING = (146, 120)      # the dome's spring: its stage y in the middle, and how much higher at the edges
OCULUS = (380, 6, 64, 16)   # the light well's mouth at the dome's top (cx, cy, rx, ry)


def foot_y(x):
    return FOOT[0] + FOOT[1] * ((x - MID) / HALF) ** 2


def spring_y(x):
    return SPRING[0] - SPRING[1] * ((x - MID) / HALF) ** 2


DOOR = (26, 132)         # the door back to the vestibule, in the wall at the left: its stage x from and to
LAMP_STAND = (640, 452)  # the bronze lamp stand's foot, on the floor at the right
LEDGE = (300, 446, 262)  # a ledge cut along the wall: from x, to x, its top (the shutter box stands on it)
PEDESTAL = (398, 396)    # the marble pedestal of the medallion box: its foot's middle

THINGS = {
    # in the open: the stars are put into its face here
    "starbox1": Thing((212, 238), .36, (300, 220), None),
    "cluebox1": Thing((372, 242), .2, puzzles.SIZES["cluebox1"], (326, 216, 92, 48)),
    "box7": Thing((PEDESTAL[0], 300), .22, (360, 260), (356, 270, 84, 62)),
    "box5": Thing((548, 398), .3, (220, 280), (512, 352, 72, 92)),
    "chain2": Thing((556, 168), .32, (240, 320), (520, 112, 72, 110)),
    "box6": Thing((196, 424), .3, (320, 200), (146, 392, 100, 64)),
}

LINKS = {"cluebox1": "zoom16", "box7": "zoom35", "box5": "zoom22", "chain2": "zoom24", "box6": "zoom30"}
BACK_LINK = (20, 200, 116, 190)          # the door back to main2
