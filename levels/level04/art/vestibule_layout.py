"""Where every thing of the vestibule (main2) stands, and how large it is drawn.

The room is one backdrop in one-point perspective: a tufa chamber under a barrel vault, the foot
of the villa's stair behind its grille at the left of the back wall, the guardian on his plinth,
the apse with the altar in the middle, the arch to the gallery in the left wall and the door to
the star chamber in the right. Each thing is a clip drawn at its close-up size about its origin
(0, 0) and placed at its room point and scale; the backdrop leaves its place free and draws what
it stands on.
"""
from collections import namedtuple

from drawing.framing import check_taps

Thing = namedtuple("Thing", "at scale size link")

VP = (360, 190)
BACK_X = (120, 600)     # the back wall, left to right
FLOOR_Y = 318           # the back wall's foot
SPRING_Y = 118          # where the vault springs from the back wall's sides
VAULT_TOP = 34          # the crown of the vault at the back wall

# openings and fittings of the backdrop (room units)
STAIR = (136, 242, 150)          # the stair's opening in the back wall: from x, to x, where its arch springs
APSE = (366, 540, 204)           # the apse: from x, to x, where its half dome springs
APSE_STEP = 306                  # the top of the marble step the altar stands on
PLINTH = (300, 352, 282)         # the guardian's plinth: from x, to x, its top
GUARDIAN_FOOT = (326, 282)       # the guardian's feet on the plinth
EPITAPH = (256, 146, 300, 186)   # the epitaph's tablet on the back wall (x0, y0, x1, y1)
LEDGE = (90, 118, 236)           # the knife's ledge cut in the left wall: from x, to x, its top at its back end
MOSAIC = (262, 440, 408, 492)    # the floor mosaic: its far edge's ends and its near edge's stage y
STAR_GRILLE = (676, 196)         # the small bronze grille in the right wall (its middle)

# Each thing: its room point (the clip's origin), room scale, close-up size (w, h about the origin)
# and the box of its link in the room (x, y, w, h), at least 44 x 44 and clear of the others'.
THINGS = {
    "box1": Thing((160, 430), .3, (320, 240), (100, 370, 118, 76)),         # the reliquary chest, left front
    "box2": Thing((574, 226), .14, (320, 220), (550, 196, 48, 56)),        # the drawer in the back wall, right of the apse
    "stone1": Thing((271, 288), .15, (280, 220), (248, 262, 46, 48)),      # the loose stone low on the back wall
    "knife1": Thing((104, 232), .26, (120, 120), (82, 204, 48, 48)),       # on the ledge in the left wall
    "cluepaper1": Thing((252, 362), .28, (120, 120), (226, 338, 56, 46)),  # the fragment on the floor
    "star2": Thing((492, 454), .22, (120, 120), (468, 430, 50, 48)),       # the star in a crack of the floor
    "weelbox1": Thing((48, 440), .3, (260, 240), (8, 390, 84, 70)),        # the wheel box by the left wall
    "numberbox1": Thing((560, 404), .24, (300, 220), (522, 372, 76, 56)),  # the box of the oak sprig
    "box8": Thing((652, 454), .3, (300, 220), (606, 402, 90, 82)),         # the iron-bound chest, right front
    "starbox1": Thing(STAR_GRILLE, .15, (280, 280), (652, 168, 46, 58)),   # its back, behind the small grille
}

# the floor's crack the star lies in, from the star's room point (a close-up's lip follows it)
STAR_CRACK = [(-70, 22), (-40, 10), (-18, 8), (0, 2), (24, -4), (52, -18), (70, -20)]
FINALBOX = Thing((452, 318), .42, (320, 260), None)   # the altar, in the open: no link over it
WOOD2 = Thing((0, 0), 1.0, None, None)                # the trench, drawn in room units, in the open

# the links of the room that lead to no thing of a clip
LINKS = {
    "main1": (8, 120, 72, 240),       # the arch back to the gallery, left wall
    "main4": (604, 108, 44, 222),     # the door to the star chamber, right wall
    "zoom33": (272, 438, 150, 56),    # the floor mosaic
    "zoom39": EPITAPH[:2] + (44, 44),  # the epitaph
    "zoom41": (298, 280, 58, 48),     # the guardian's plinth beside the altar
}
CLOSEUP = {"box1": "zoom3", "box2": "zoom7", "knife1": "zoom10", "stone1": "zoom11", "cluepaper1": "zoom14",
           "starbox1": "zoom15", "star2": "zoom18", "weelbox1": "zoom31", "numberbox1": "zoom32", "box8": "zoom37"}

# The trench across the floor before the apse: its far lip's ends and its near lip's stage y,
# and the two notches on its lips where the plank goes, as stage x.
TRENCH = (350, 592, 334, 352)
NOTCHES = (438, 500)


def all_links():
    out = {CLOSEUP[n]: t.link for n, t in THINGS.items()}
    out.update(LINKS)
    return out


def check_links():
    """Refuses a layout with a link too small, in the top strip, under the bar, or on another."""
    boxes = list(all_links().items())
    check_taps("main2", boxes, right=700)
