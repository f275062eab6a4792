"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/. The four
beasts, the seven crests and the four season buttons each have their own picture; the two short
swords that fill the same cradles share one, and the long sword differs from them."""

ITEMS = ["statue-dragon", "statue-tiger", "spear-vermilion", "statue-tortoise", "rod-thin", "mace-iron", "statue-bird",
         "crest-hollyhock", "iron-ball", "crest-bamboo", "knife-case", "crest-plum", "sword-long", "hook-iron", "cord-indigo",
         "cord-hook", "crest-chrysanthemum", "letter-tied", "crest-wisteria", "handle-gilt", "box-lacquer", "crest-paulownia",
         "sword-short", "sword-short", "button-plum", "button-iris", "button-maple", "button-snowflake", "crest-crane",
         "wheel-winch"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
