"""The rain temple's own colours, from its items: honey-buff sandstone streaked with lichen and
dark with rain, wet laterite, the deep greens of the monsoon forest and the grey-green of the
rain, bell bronze, gold, terracotta, teak, saffron and marigold; the amber of oil lamps against
the cool light of the rain. Each is a gradient, light to dark from the upper left, named for what
it paints."""
from drawing.fills import Gradients

GRADIENTS = Gradients({
    "sandstone-wet": ("#c8b48c", "#9a8462", "#5e4e38"),
    "lichen": ("#b4c096", "#7a8a62", "#40482e"),
    "forest": ("#6a9a5a", "#2e5a30", "#0e2a14"),
    "rain-sky": ("#dde6de", "#a8bab0", "#6a7e76"),
    "tank-water": ("#7a9a7a", "#3e5e4c", "#1a3028"),
    "lamp-glow": ("#fff2c0", "#f8c060", "#c06a10"),
})

INK = "#fbf2dc"  # the close button's cross

defs = GRADIENTS.defs
