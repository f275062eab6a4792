"""The castle's own colours, from its items: black and vermilion lacquer, gold leaf, pale cypress,
white plaster, iron, braided indigo cord, straw-green tatami, charcoal roof tiles wet with rain,
raked grey gravel, scarlet and orange maple leaves, and the dusk from violet to peach; the warm
orange of paper lanterns against the blue-violet of the evening. Each is a gradient, light to
dark from the upper left, named for what it paints."""
from drawing.fills import Gradients

GRADIENTS = Gradients({
    "lacquer-black": ("#4a4450", "#1d1a22", "#08070b"),
    "lacquer-red": ("#f0644a", "#c42a1c", "#6a0e0a"),
    "gold-leaf": ("#fff0b0", "#e0b040", "#8a5a10"),
    "cypress": ("#f6e6c4", "#dcc498", "#a88c60"),
    "plaster-white": ("#fdfbf4", "#e8e4d8", "#b4b0a8"),
    "iron-dark": ("#8a8c98", "#4a4c58", "#1c1c24"),
    "indigo": ("#5a6ab4", "#2c3878", "#121a40"),
    "tatami": ("#d8d89a", "#b4b46c", "#7a7a40"),
    "roof-tile": ("#5c5e6c", "#363844", "#181a22"),
    "gravel": ("#b0b0b8", "#8a8a96", "#5a5a68"),
    "maple-red": ("#ff7a4a", "#dc3418", "#8a1208"),
    "maple-orange": ("#ffb45a", "#ec7a1c", "#a04608"),
    "dusk": ("#f6c4a0", "#b088b4", "#4a3a78"),
    "paper-glow": ("#fff4d8", "#f8d49a", "#e09a50"),
})

# flat colours the stand-in shapes take until a thing is drawn
PLAIN = {
    "black": "#1d1a22", "red": "#c42a1c", "gold": "#e0b040", "cypress": "#dcc498", "plaster": "#e8e4d8",
    "iron": "#4a4c58", "indigo": "#2c3878", "tatami": "#b4b46c", "tile": "#363844", "gravel": "#8a8a96",
    "maple": "#dc3418", "orange": "#ec7a1c", "dusk": "#8a6aa4", "paper": "#f8d49a", "night": "#2e2850",
}
INK = "#f6ecd0"  # words on the stand-ins

defs = GRADIENTS.defs
