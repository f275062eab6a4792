"""The level's item kinds, kind 1 first, by the name of their picture in the kit's items/. A
picture that the kit lacks yet is stood in for by one of its older items, so that the level packs
meanwhile; `standing_in` says which are."""
import os

from drawing.package import KIT

PICTURES = ["rope", "grapnel", "rope-grapnel", "crate", "hammer", "snips", "spyglass-case", "spyglass",
            "symbol-star", "chain", "bomb", "matchbox", "match", "symbol-shell", "winch-bar", "anchor",
            "chain-anchor", "chart", "saint-net", "saint-lantern", "saint-gull", "button-wave", "oar",
            "button-sun", "crank", "rope-grapnel-wet"]
STAND_INS = {"rope": "bag", "grapnel": "key", "rope-grapnel": "key", "crate": "wooden-box", "hammer": "handle",
             "snips": "sword", "spyglass-case": "pouch", "spyglass": "horn", "symbol-star": "skull-star",
             "bomb": "stone", "matchbox": "box", "match": "stick", "symbol-shell": "skull-moon", "winch-bar": "handle",
             "anchor": "key", "chain-anchor": "chain", "chart": "clue-paper", "saint-net": "skull-sun",
             "saint-lantern": "skull-leaf", "saint-gull": "skull-star", "button-wave": "diamond", "oar": "arrow",
             "button-sun": "amulet", "crank": "handle", "rope-grapnel-wet": "key"}


def drawn(name):
    return os.path.exists(os.path.join(KIT, "items", name + ".svg"))


ITEMS = [n if drawn(n) else STAND_INS[n] for n in PICTURES]


def of(kind):
    """The picture that item kind `kind` is shown by."""
    return ITEMS[kind - 1]


def standing_in():
    return [n for n in PICTURES if not drawn(n)]
