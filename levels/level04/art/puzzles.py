"""The level's puzzles that stand in a room and are worked in a close-up: the bronze door and its
tile face (`doorfirst`, zoom26) and the nine-dial panel (`puzzle2`, zoom34) in the gallery, the
lock box (`box4`, zoom13) and the box of six buttons (`box9`, zoom38) in the crypt, the shutter
box (`cluebox1`, zoom16) in the star chamber.

Each is drawn in its own module at its close-up size, SIZES (w, h about the clip's origin, its
middle); the room that it stands in places the same clip at its room scale, under the link to its
close-up, and makes the close-up. The signs that tie a clue to its lock are puzzles_look's: the
cistern's mosaic draws its suns, birds and fish with `tile_sign`, the gallery's frieze its ten
signs with `frieze_sign`, so that clue and lock show one sign alike."""
import puzzles_box4
import puzzles_boxes
import puzzles_dials
import puzzles_door
import puzzles_look
from items import of

SIZES = {"doorfirst": puzzles_door.SIZE, "puzzle2": puzzles_dials.PANEL, "box4": puzzles_box4.SIZE,
         "box9": puzzles_boxes.BOX9_SIZE, "cluebox1": puzzles_boxes.CLUEBOX_SIZE}
FRIEZE = puzzles_boxes.FRIEZE  # the frieze's ten signs, left to right: the six buttons' order


def tile_sign(name, x, y, s, colour, detail="#1c160c", extra=""):
    """The door's sun, bird or fish ("sun", "bird", "fish"), s units across, centred on (x, y), in
    `colour` with its eye and fins in `detail`."""
    return puzzles_look.sign(name, x, y, s, colour, detail, extra)


def frieze_sign(name, x, y, s, colour, detail="#1c160c", extra=""):
    """One of the six buttons' signs ("sun", "moon", "star", "bolt", "wave", "flame") as tile_sign draws."""
    return puzzles_look.sign(name, x, y, s, colour, detail, extra)


def draw(pkg):
    puzzles_dials.dials(pkg)
    puzzles_door.draw(pkg, sun_disc=of(18), eagle=of(19))
    puzzles_dials.puzzle2(pkg, bull=of(26))
    puzzles_box4.draw(pkg, fragment=of(9))
    puzzles_boxes.box9(pkg, moon=of(30))
    puzzles_boxes.cluebox1(pkg)
