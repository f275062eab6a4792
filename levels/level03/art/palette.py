"""The farm's own colours: straw gold, terracotta, clay-pink daub and the jade and leaf greens of
the beds under a cornflower noon sky; dark oak, red quarry tiles and copper indoors. Each is a
gradient, light to dark from the upper left, named for what it paints."""
from drawing.fills import Gradients

GRADIENTS = Gradients({
    "straw": ("#f4dc8c", "#d8b452", "#a07a2a"),
    "terracotta": ("#e0895a", "#bc5e34", "#84391c"),
    "daub": ("#f0c4b0", "#d8a08c", "#a8725e"),
    "daub-smoked": ("#b88e7c", "#7e5a4c", "#46302a"),
    "jade": ("#8ecfa4", "#4e9e76", "#2a6a4c"),
    "leafgreen": ("#a8d45c", "#6ea63a", "#3e6e1e"),
    "cornflower": ("#8ab4f4", "#5a86de", "#3a5cb4"),
    "darkoak": ("#7a5234", "#54361e", "#2e1c0e"),
    "quarry": ("#c8583c", "#a03e28", "#6a2416"),
    "copperpan": ("#f0a070", "#c0683a", "#7e3a1a"),
    "linen-check": ("#f4ece0", "#e6d8c4", "#c8b49a"),
    "soil": ("#8a5e3e", "#64402a", "#3a2416"),
})

defs = GRADIENTS.defs
