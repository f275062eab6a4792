"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/. Kinds
that fill the same sockets share one picture: the two skulls, the five stars, the three bones, the
two sun discs and the three moons. The four medallions and the four fresco fragments each have
their own, and the two wheels and the two keys differ in make."""

ITEMS = ["skull", "skull", "bow-saw", "handwheel", "casket", "knife-bone", "key-bronze", "sack-linen",
         "fragment-spring", "fragment-summer", "fragment-autumn", "gilt-star", "gilt-star", "gilt-star", "iron-rod",
         "gilt-star", "gilt-star", "sun-disc", "medal-eagle", "long-bone", "long-bone", "long-bone", "cog-wood",
         "medal-owl", "medal-dolphin", "medal-bull", "gilt-moon", "key-iron", "papyrus", "gilt-moon", "gilt-moon",
         "sun-disc", "fragment-winter", "chain-hook", "plank", "spear", "bowl-silver"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
