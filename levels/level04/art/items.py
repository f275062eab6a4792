"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/. Kinds
that fill the same sockets share one picture: the skulls, the stars, the bones, the sun discs and
the moons."""

ITEMS = ["skull-moon", "skull-moon", "snips", "crank", "box", "knife", "key", "bag", "torn-corner-mouse",
         "torn-strip", "torn-corner-cheese", "symbol-star", "symbol-star", "symbol-star", "crowbar", "symbol-star",
         "symbol-star", "medal-sun", "medal-bee", "stick", "stick", "stick", "wood-knob", "medal-horseshoe",
         "medal-wheat", "coin-1", "amulet", "t-key", "scroll", "amulet", "amulet", "medal-sun", "chart", "chain",
         "oar", "sword", "purse"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
