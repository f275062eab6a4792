"""Where every thing of the gallery of niches (main1) stands, and how large it is drawn.

The gallery is one backdrop in one-point perspective: its long back wall faces the viewer, cut in
rows of loculi, the bronze symbol door in a marble-framed recess in its middle; the side walls run
towards the viewer, the arch to the vestibule in the left one, the low passage to the cistern in
the right one; the steps down to the crypt open in the floor at the front right. Each thing is a
clip drawn at its close-up size, centred on its origin (0, 0), and placed in the room at its point
and scale; a close-up magnifies the backdrop about the thing so that the thing shows at (about)
its close-up size. Whoever draws a thing draws it to the size given here; the backdrop leaves its
place free and draws round it what it stands in.
"""
from collections import namedtuple

import puzzles

Thing = namedtuple("Thing", "at scale size link")

VP = (360, 196)      # the vanishing point
BACK_X = (112, 608)  # the back wall's ends
FLOOR_Y = 352        # its foot
SPRING_Y = 118       # where the vault springs from the back wall's sides
CROWN_Y = 8          # the vault's crown over the back wall

# The door's recess in the back wall (x0, y0, x1, y1): the backdrop draws its marble frame, the
# door's clip (`doorfirst`, drawn in its bronze frame at the puzzles' size) fills the opening. The
# frieze of signs runs over its lintel.
DOOR_SCALE = .245
DOOR_W, DOOR_H = (v * DOOR_SCALE for v in puzzles.SIZES["doorfirst"])
DOOR_OPENING = (360 - DOOR_W / 2, FLOOR_Y - DOOR_H, 360 + DOOR_W / 2, FLOOR_Y)
FRIEZE = (276, 192, 444, 222)
LAMPS = [(290, 158), (430, 158)]   # the oil lamps in their niches either side of the frieze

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
    "doorfirst": Thing((360, FLOOR_Y - DOOR_H / 2), DOOR_SCALE, puzzles.SIZES["doorfirst"], (294, 244, 132, 108)),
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
CLUES = {"zoom5": (288, 184, 144, 52), "zoom6": (442, 68, 146, 86)}
BANQUET = (446, 72, 584, 150)   # the banquet fresco's panel on the right part of the back wall

# The ways out.
DOORWAYS = {"main2": (2, 126, 72, 296), "main3": (634, 190, 54, 230), "main5": (440, 398, 190, 92)}

# The two things the rules work in the room itself, with no link over them: the chain on its
# hook in the left wall (a pickup), and the beam wedged in the long loculus (the saw's target).
CHAIN = ((104, 152), .5)        # the hook's point, the chain's scale
BEAM = ((204, 292), 1.0)        # the beam's middle, drawn at room size
CHAIN_HIT = (76, 152, 56, 56)
BEAM_HIT = (136, 270, 136, 46)
PLANK_HIT = (150, 354, 116, 46)  # where the sawn plank lies on the floor

# The light well's shaft in the vault, halfway down the gallery, and where its moonlight falls.
WELL = (372, 30, 46, 16)         # centre x, y, rx, ry of its mouth in the vault
POOL = (380, 420, 118, 34)       # the pool of moonlight on the floor


def check_links():
    """Refuses a layout with a tap target too small, under the bar or the top strip, or on another."""
    boxes = [(LINKS[n], t.link) for n, t in THINGS.items()] + list(CLUES.items()) + list(DOORWAYS.items())
    boxes += [("chain1", CHAIN_HIT), ("wood1", BEAM_HIT), ("wood1.oc", PLANK_HIT)]
    for name, (x, y, w, h) in boxes:
        if w < 44 or h < 44 or x < 0 or y < 58 or x + w > 688 or y + h > 500:
            raise ValueError(f"main1's tap target {name} is too small or off the play area")
    for i, (a, (ax, ay, aw, ah)) in enumerate(boxes):
        for b, (bx, by, bw, bh) in boxes[i + 1:]:
            if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
                raise ValueError(f"main1's tap targets {a} and {b} overlap")
