"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/. The two
lances differ (the painted toy, the gilded one with its pennant), the three juggling balls in the
motif sewn on them as well as their felt, and the brass token is round and engraved, unlike the
two brass stars; the four wheels share one picture, as do the four bones, the four toy clowns and
the two stars."""

ITEMS = ["lance-toy", "cart-wheel", "cart-wheel", "cart-wheel", "lever-brass", "gilt-star", "shovel",
         "brass-token", "knife-thrower", "diamond", "mallet", "gilt-star", "key-star", "chain-hook",
         "magic-box", "ball-sun", "opera-glasses", "wand", "ball-moon", "paper-roll", "toy-clown", "toy-clown",
         "dog-bone", "dog-bone", "dog-bone", "dog-bone", "toy-clown", "ball-star", "toy-clown", "cart-wheel",
         "lance-gilded"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
