"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/. The three
letters differ in their cord and what hangs on it, the three ivory tiles in their weapon and
notches, the four coins in their emblem as well as their enamel, the two rods in the wheel; the
three green gems share one picture, as do the five garnet pieces (the fifth is never given)."""

ITEMS = ["torch-pitch", "cup-stem", "gem-green", "gem-green", "gem-green", "birch-roll-black", "birch-roll-red",
         "birch-roll-blue", "chart-hide", "bowl-engraved", "tile-spear", "tile-axe", "tile-shield", "hammer-smith",
         "key-ring", "sword-inlaid", "garnet-quarter", "garnet-quarter", "garnet-quarter", "garnet-quarter",
         "garnet-quarter", "rod-square", "coin-barley", "coin-fir", "coin-flame", "coin-wave", "crank-wheel",
         "wheel-iron"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
