"""Where every thing of the gallery of niches (main1) stands, and how large it is drawn.

The gallery is one backdrop in one-point perspective: the near bay's cross wall faces the viewer,
cut in rows of loculi, and in its middle the arch through which the gallery runs on, its walls
lined with loculi row over row, the light well's shaft halfway down, the bronze symbol door at its
far end; the near bay's side walls run towards the viewer, the arch to the vestibule in the left one, the low passage to the cistern in
the right one; the steps down to the crypt open in the floor at the front right. Each thing is a
clip drawn at its close-up size, centred on its origin (0, 0), and placed in the room at its point
and scale; a close-up magnifies the backdrop about the thing so that the thing shows at (about)
its close-up size. Whoever draws a thing draws it to the size given here; the backdrop leaves its
place free and draws round it what it stands in.
"""
from collections import namedtuple

from drawing.framing import check_taps

import puzzles

Thing = namedtuple("Thing", "at scale size link")

VP = (360, 196)      # the vanishing point
BACK_X = (112, 608)  # the back wall's ends
FLOOR_Y = 352        # its foot
SPRING_Y = 118       # where the vault springs from the back wall's sides
CROWN_Y = 8          # the vault's crown over the back wall

# The gallery runs on beyond the back wall's middle: its mouth there (the jambs' inner x, the
# arch's spring y and radius; the arch is round), and how far it goes: its far end, where the
# bronze door stands, is KFAR times the mouth's size (about the vanishing point). The door's clip
# (`doorfirst`, drawn in its bronze frame at the puzzles' size) fills the far end; the frieze of
# signs runs over the mouth's arch.
MOUTH = (288, 432, 196, 72)
KFAR = .42


def deep(p, k):
    """A point of the mouth's plane (p) carried k of the way in size towards the far end."""
    return (VP[0] + (p[0] - VP[0]) * k, VP[1] + (p[1] - VP[1]) * k)


DOOR_SCALE = round(.245 * KFAR, 4)
DOOR_W, DOOR_H = (v * DOOR_SCALE for v in puzzles.SIZES["doorfirst"])
DOOR_AT = deep((360, FLOOR_Y - puzzles.SIZES["doorfirst"][1] * .245 / 2), KFAR)
FRIEZE = (286, 88, 434, 112)
# the lamps on the gallery's walls beyond the mouth: (which wall, height in the mouth's plane, k)
LAMPS = [(0, 262, .8), (1, 262, .8), (0, 262, .56), (1, 262, .56)]

# The loculi of the back wall: (centre x, centre y, width, height). What lies in each is a clip
# (a skull, a bone) or nothing; the beam is wedged across the long one at the foot of the left part.
LOCULUS_H = 30
LOCULI = {
    "skull1": (166, 190, 62), "bone1": (242, 190, 62), "sealed": (166, 240, 62), "skull2": (242, 240, 62),
    "beam": (204, 292, 140), "bone2": (471, 257, 62), "bone3": (471, 306, 62),
}

# Each thing: its room point (the clip's origin), its room scale, its close-up size (w, h, about
# the origin) and its link's box in the room (x, y, w, h), at least 44 x 44 and clear of the
# others'. The door and the nine-dial panel are drawn with the puzzles, to these sizes.
THINGS = {
    "doorfirst": Thing(DOOR_AT, DOOR_SCALE, puzzles.SIZES["doorfirst"], (326, 214, 68, 58)),
    "puzzle2": Thing((470, 198), .2, puzzles.SIZES["puzzle2"], (436, 162, 68, 70)),
    "box3": Thing((207, 111), .25, (560, 300), (134, 68, 146, 84)),
    "wall1": Thing((560, 197), .22, (260, 260), (526, 164, 68, 64)),
    "doll1": Thing((560, 281), .24, (230, 320), (526, 234, 68, 90)),
    "pipe1": Thing((603, 350), .2, (280, 240), (578, 330, 50, 50)),
    "skull1": Thing((166, 187), .24, (120, 120), (134, 164, 64, 48)),
    "skull2": Thing((242, 237), .24, (120, 120), (210, 214, 64, 48)),
    "bone1": Thing((242, 190), .24, (120, 120), (210, 164, 64, 48)),
    "bone2": Thing((471, 257), .24, (120, 120), (438, 234, 66, 46)),
    "bone3": Thing((471, 306), .24, (120, 120), (438, 284, 66, 46)),
    "star1": Thing((656, 160), .2, (120, 120), (628, 132, 56, 54)),
}

# What each thing's link leads to.
LINKS = {"doorfirst": "zoom26", "puzzle2": "zoom34", "box3": "zoom9", "wall1": "zoom21", "doll1": "zoom36",
         "pipe1": "zoom8", "skull1": "zoom1", "skull2": "zoom2", "bone1": "zoom27", "bone2": "zoom28",
         "bone3": "zoom29", "star1": "zoom17"}

# The clues on the walls, drawn in the backdrop too small to read, and their close-ups' links.
CLUES = {"zoom5": (288, 76, 144, 46), "zoom6": (442, 68, 146, 86)}
BANQUET = (446, 72, 584, 150)   # the banquet fresco's panel on the right part of the back wall

# The ways out.
DOORWAYS = {"main2": (2, 126, 72, 296), "main3": (632, 228, 76, 196), "main5": (440, 398, 190, 92)}

# The two things the rules work in the room itself, with no link over them: the chain on its
# hook in the left wall (a pickup), and the beam wedged in the long loculus (the saw's target).
CHAIN = ((104, 152), .5)        # the hook's point, the chain's scale
BEAM = ((204, 292), 1.0)        # the beam's middle, drawn at room size
CHAIN_HIT = (76, 152, 56, 56)
BEAM_HIT = (136, 270, 136, 46)
PLANK_HIT = (150, 354, 116, 46)  # where the sawn plank lies on the floor

# The light well's shaft in the gallery's vault, halfway down its length beyond the mouth: how
# far in (k), and the moonlight's pool on the floor under it.
WELL_K = .625
WELL = (*deep((360, MOUTH[2] - MOUTH[3]), WELL_K), 19, 5)   # centre x, y, rx, ry of its mouth in the vault
POOL = (*deep((360, FLOOR_Y), WELL_K), 34, 6)


def check_links():
    """Refuses a layout with a tap target too small, under the bar or the top strip, or on another."""
    boxes = [(LINKS[n], t.link) for n, t in THINGS.items()] + list(CLUES.items()) + list(DOORWAYS.items())
    boxes += [("chain1", CHAIN_HIT), ("wood1", BEAM_HIT), ("wood1.oc", PLANK_HIT)]
    check_taps("main1", boxes, right=708, what="tap target")
