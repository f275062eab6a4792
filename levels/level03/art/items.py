"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/."""

ITEMS = ["gourd", "apple", "carrot", "beetroot", "coin-1", "hazel-stick", "key", "coin-2", "hammer", "chisel",
         "t-key", "coin-3", "coin-4", "torn-corner-mouse", "torn-strip", "torn-corner-cheese", "coin-5", "coin-6",
         "crowbar", "carved-box", "coin-7", "coin-8", "coin-9", "medal-wheat", "medal-horseshoe", "lemon", "knife",
         "wood-knob", "medal-bee", "paper-roll", "coin-10", "wood-star", "medal-sun"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
