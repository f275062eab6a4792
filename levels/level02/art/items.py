"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/."""

ITEMS = ["rope", "grapnel", "rope-grapnel", "crate", "hammer", "snips", "spyglass-case", "spyglass",
         "symbol-star", "chain", "bomb", "matchbox", "match", "symbol-shell", "winch-bar", "anchor",
         "chain-anchor", "chart", "saint-net", "saint-lantern", "saint-gull", "button-wave", "oar",
         "button-sun", "crank", "rope-grapnel-wet"]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]
