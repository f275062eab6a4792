"""The longhouse's own colours, from its items: tarred, smoke-blackened timber, turf and blue-white
snow, grey fieldstone, black iron, silver, ivory and birch bark, furs and madder, woad and onion
wools, the deep blue night with the green and violet of the northern lights over a black fjord;
the amber of the hearth and the tallow lamps against the moon. Each is a gradient, light to dark
from the upper left, named for what it paints."""
from drawing.fills import Gradients

GRADIENTS = Gradients({
    "tar-timber": ("#6a4a30", "#3e2a1a", "#1a100a"),
    "smoke-roof": ("#3a2c22", "#201810", "#0c0806"),
    "fieldstone": ("#a0a098", "#6e6e68", "#3a3a36"),
    "snow": ("#f4f8ff", "#c8d6ec", "#8a9cbc"),
    "night-sky": ("#1a2a5a", "#0c1638", "#04081a"),
    "aurora": ("#b8ffcc", "#3ad28a", "#1a5a4a"),
    "fjord": ("#2a3a52", "#121c2c", "#04080e"),
    "birch": ("#f4ecdc", "#d8cab0", "#a8987c"),
    "fur-white": ("#fbf8f0", "#e0d8c8", "#b0a690"),
    "wool-madder": ("#c85a40", "#8e2a1c", "#4a1008"),
    "iron-black": ("#6a6a70", "#34343a", "#121216"),
    "hearth-glow": ("#fff0b0", "#f8a040", "#a03a08"),
    "turf": ("#5a6a3a", "#3a4424", "#1a200e"),
})

INK = "#f4ecdc"  # the close button's cross
WORDS = "#2a1a0c"  # dark brown on birch bark: well over 4.5:1

defs = GRADIENTS.defs
