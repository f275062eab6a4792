"""The circus's own colours, from its items: scarlet and cream canvas, teal, ultramarine and
mustard wagon paint with gold scrollwork, golden sawdust and trodden grass, brass, crimson velvet,
the pale blue spring sky with its white clouds, the green heath and its yellow gorse; the warm sun
through the canvas against the cool blue of the sky and the shade. Each is a gradient, light to
dark from the upper left, named for what it paints."""
from drawing.fills import Gradients

GRADIENTS = Gradients({
    "canvas-red": ("#f0584a", "#c8241e", "#7a0e0c"),
    "canvas-cream": ("#fff6dc", "#f0dcb0", "#b89a6a"),
    "wagon-teal": ("#4ab8b0", "#1e7a78", "#0a3e40"),
    "wagon-blue": ("#5a7ae0", "#2a3ea8", "#101a5a"),
    "wagon-mustard": ("#f8d060", "#d8a020", "#8a5a08"),
    "sawdust": ("#f8dc98", "#d8ac5a", "#94682a"),
    "grass": ("#9ad060", "#5a9a34", "#2a5a18"),
    "brass-warm": ("#fff0a8", "#d8a838", "#7a5210"),
    "velvet-crimson": ("#c8304a", "#8a1228", "#40040e"),
    "spring-sky": ("#e8f4ff", "#a8d0f4", "#6aa0d8"),
    "heath": ("#a8c868", "#6a9640", "#3a5a22"),
    "painted-wood": ("#c88a58", "#8a5a32", "#4a2c14"),
    "cream-paint": ("#fffaf0", "#f0e4c8", "#c0a880"),
    "sun-glow": ("#fff8d0", "#ffd870", "#e89a20"),
})

INK = "#fff0c8"  # the close button's cross
WORDS = "#3a1a08"  # dark brown on cream paint: well over 4.5:1

defs = GRADIENTS.defs
