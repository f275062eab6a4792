"""Where the cistern's (main3's) things stand, and how large each is drawn.

The chamber is a short barrel vault cut in the tufa, seen from its open end in one-point
perspective: its end wall faces the viewer, the pool fills the middle of its floor. Each thing is
a clip drawn at its close-up size about its origin and placed at its room point and scale.
"""
from collections import namedtuple

Thing = namedtuple("Thing", "at scale size link")

VP = (380, 190)
BACK_X = (180, 580)     # the end wall's sides
FLOOR_Y = 310           # its foot
SPRING_Y = 180          # where the vault springs from the walls, at the end wall
CROWN_Y = 110           # the vault's crown there

# The pool, in floor terms: from u0 to u1 where its sides meet the end wall's foot line, from
# stage y v0 (its far rim) to v1 (its near rim).
POOL = (250, 510, 330, 430)
# The light well: its mouth in the vault's crown (cx, cy, rx, ry) and its depth there.
WELL = (380, 76, 44, 13)
WELL_K = 1.45
# The mosaic of sky, air and sea on the end wall above the pool (x, y, w, h).
MOSAIC = (352, 170, 60, 38)
# The passage back to the gallery, in the left wall near the viewer: its stage x from and to.
PASSAGE = (22, 118)
# The lamp's niche in the right wall: its sill's middle.
LAMP = (640, 266)
# A bronze bucket on the floor at the pool's right, its foot's middle.
BUCKET = (676, 452)
# Where the lead pipe leaves through the end wall, the valve's boss round it.
VALVE = (228, 250)

THINGS = {
    # the valve, in the open: the wheel is dropped on it here
    "pipe1": Thing(VALVE, .34, (240, 240), None),
    "star3": Thing((566, 458), .32, (120, 120), (534, 432, 64, 52)),
}

LINKS = {"star3": "zoom19"}
BACK_LINK = (14, 214, 112, 190)                 # the passage, back to main1
WELL_LINK = (WELL[0] - 46, 58, 92, 50)          # the light well, zoom4
MOSAIC_LINK = (MOSAIC[0] - 4, MOSAIC[1] - 4, MOSAIC[2] + 8, MOSAIC[3] + 8)   # zoom25
