"""The catacomb's own colours: grey-violet tufa cut smooth and chisel marked; frescoes of cinnabar,
Pompeian black and ivory with thin green garlands; white marble veined grey; bronze, dark and green
with verdigris; gilt; the honey flame of the oil lamps and the blue-white moonlight of the light
wells. Each is a gradient, light to dark from the upper left, named for what it paints; the
bronze, the gilt and the silver are the kit's (materials/catacomb.svg)."""
from drawing.fills import Gradients

GRADIENTS = Gradients({
    "tufa": ("#9a90a2", "#72687c", "#463e52"),
    "tufa-deep": ("#5e5668", "#423a4c", "#241e2c"),
    "marble": ("#fbfaf7", "#e2e0dc", "#aeacb0"),
    "cinnabar": ("#e0604a", "#b4301f", "#6e1710"),
    "pompeian": ("#403638", "#251e20", "#0e0a0c"),
    "fresco-ground": ("#f8f0de", "#e8dcc2", "#c2b294"),
    "garland": ("#98c488", "#5f9256", "#30582e"),
    "bronze-green": ("#94c4ae", "#5a8e7a", "#2a5446"),
    "lamp-flame": ("#fff4c8", "#f6c458", "#b87818"),
    "moonlight": ("#f2f6ff", "#bccaea", "#6e84b4"),
    "night-dome": ("#3e4c86", "#24305e", "#10163a"),
    "linen": ("#f0eadc", "#d8d0bc", "#a89e88"),
    "iron": ("#80828c", "#4c4e58", "#222428"),
    "cistern-water": ("#5e7e9c", "#36526e", "#18283a"),
})

defs = GRADIENTS.defs
