"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/. The five
stones differ in stone, shape and dots, the three tokens in their animal, the four spiders in
their stone and the mark on their back, the two clue papers in their cord; the two eggs share one
picture, as do the three coins."""

ITEMS = ["stone-disc", "stone-square", "stone-triangle", "stone-crescent", "stone-lozenge", "palm-leaves-red",
         "bowl-bronze", "egg-flecked", "egg-flecked", "charcoal", "matchbox-teak", "fan-folded", "pot-oil",
         "token-turtle", "token-paw", "token-elephant", "jug-terracotta", "spider-rose", "spider-grey", "spider-jasper",
         "spider-carnelian", "palm-leaves-green", "coin-lotus", "coin-lotus", "coin-lotus", "fire-stick", "fan-open",
         "fire-bowl"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
