"""What the kitchen's puzzles share: the hearth's amber light on them, the grey clay and the
glazes, and the vegetables and animals that tie each lock to its clue."""
from drawing import filters
from drawing.fills import Gradients

GRADIENTS = Gradients({
    "sealclay": ("#a8b2c0", "#7a8492", "#4c5462"),
    "glaze": ("#fbf3de", "#ecdcb8", "#c8b48c"),
    "dark-oak": ("#6e4424", "#4a2a14", "#2a170a"),
    "straw": ("#f0d27a", "#c8a040", "#8a6a22"),
    "hen": ("#c0703a", "#8e4a22", "#5a2a10"),
})
defs = GRADIENTS.defs


def lit(body):
    """A picture's body, or the part of one that stands in the kitchen, in the hearth's light: the
    light the room's other things take."""
    return filters.lit("hearth", body)


def g(x, y, s, body, extra=""):
    return f'<g transform="translate({x:g} {y:g}) scale({s:g})" {extra}>{body}</g>'


# ---------------------------------------------------------------- the four vegetables, on a 100-unit square round 0, 0

VEG = {
    "gourd": ('<path d="M-2 -44 C-4 -36 -2 -32 -6 -28 C-22 -22 -22 -4 -12 2 C-34 8 -36 40 -10 46 C0 48 10 48 16 46 '
              'C40 38 36 8 14 2 C24 -6 22 -22 8 -28 C4 -32 6 -36 4 -44 Z"/>'
              '<path d="M0 -44 C6 -50 14 -48 18 -44" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'),
    "apple": ('<path d="M0 -22 C-14 -34 -42 -28 -40 2 C-38 30 -18 44 0 38 C18 44 38 30 40 2 C42 -28 14 -34 0 -22 Z"/>'
              '<path d="M0 -22 C0 -32 2 -40 6 -46" fill="none" stroke="{c}" stroke-width="5" stroke-linecap="round"/>'
              '<path d="M6 -36 C14 -48 30 -48 34 -42 C26 -32 14 -32 6 -36 Z"/>'),
    "carrot": ('<path d="M-14 -18 C-6 -24 8 -22 14 -14 C10 8 2 30 -6 46 C-10 48 -12 46 -12 42 C-14 20 -18 -2 -14 -18 Z" '
               'transform="rotate(-20)"/>'
               '<path d="M0 -22 C-4 -36 -14 -44 -22 -46 M2 -22 C4 -38 2 -46 -2 -50 M4 -20 C12 -34 22 -40 30 -40" '
               'fill="none" stroke="{c}" stroke-width="5" stroke-linecap="round" transform="rotate(-20)"/>'),
    "beetroot": ('<path d="M0 -16 C-26 -16 -34 6 -26 22 C-18 36 -6 36 0 50 C6 36 18 36 26 22 C34 6 26 -16 0 -16 Z"/>'
                 '<path d="M-4 -16 C-14 -30 -24 -38 -30 -46 C-18 -46 -8 -36 -2 -18 M4 -16 C10 -32 20 -42 30 -46 '
                 'C26 -34 16 -24 6 -16 M0 -16 V-44" fill="{c}" stroke="{c}" stroke-width="4" stroke-linejoin="round"/>'),
}


def sign_of(signs, name, x, y, s, colour, extra=""):
    """Sign `name` of a set drawn on a 100-unit square, drawn s units across, centred on (x, y),
    filled with `colour`."""
    return g(x, y, s / 100, f'<g fill="{colour}">' + signs[name].replace("{c}", colour) + "</g>", extra)


def veg(name, x, y, s, colour, extra=""):
    return sign_of(VEG, name, x, y, s, colour, extra)


# ---------------------------------------------------------------- the four animals, side on, facing left, on a 100-unit square

ANIMALS = {
    "hen": ('<path d="M-30 -26 C-32 -36 -24 -42 -18 -38 C-14 -44 -6 -42 -8 -34 C-4 -32 -2 -26 -4 -20 C-2 -8 10 -4 22 -10 '
            'C24 -24 30 -34 40 -36 C44 -26 42 -14 38 -4 C40 14 26 30 4 30 C-14 30 -26 20 -28 4 C-30 -6 -28 -12 -26 -16 '
            'L-36 -20 L-28 -24 Z"/>'
            '<path d="M-4 28 V44 M-8 44 H2 M8 28 V44 M4 44 H14" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'),
    "cow": ('<path d="M-22 -20 C-8 -24 26 -24 38 -18 C44 -14 44 -4 42 4 C40 12 38 16 36 18 V42 H30 V20 L24 22 V42 H18 V22 '
            'C6 24 -6 24 -14 20 V42 H-20 V22 L-24 20 V42 H-30 V16 C-32 8 -30 -2 -28 -8 L-38 4 C-42 10 -50 10 -52 4 '
            'L-50 -8 C-46 -14 -40 -20 -34 -22 L-40 -30 L-32 -26 C-28 -24 -24 -22 -22 -20 Z"/>'
            '<path d="M-36 -22 C-42 -26 -44 -34 -40 -38 M-30 -22 C-28 -30 -24 -34 -20 -34" fill="none" stroke="{c}" '
            'stroke-width="4" stroke-linecap="round"/>'
            '<path d="M40 -14 C50 -8 50 10 48 22" fill="none" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M48 20 l-4 8 h8 Z M4 22 C6 30 14 30 16 22 Z"/>'),
    "pig": ('<path d="M-46 -6 C-46 -12 -42 -14 -38 -12 C-34 -22 -26 -28 -20 -28 L-18 -38 L-10 -28 C4 -32 26 -30 36 -20 '
            'C44 -12 44 4 38 14 V34 H30 V20 C18 24 -2 24 -14 20 V34 H-22 V16 C-30 12 -36 6 -38 2 C-42 4 -46 2 -46 -6 Z"/>'
            '<path d="M40 -10 C48 -14 50 -4 46 -2 C42 0 44 -8 48 -8" fill="none" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'),
    "sheep": ('<path d="M-40 -20 C-46 -16 -46 -6 -40 -2 C-38 2 -32 2 -28 -2 C-26 6 -20 12 -14 14 V40 H-8 V16 C2 18 14 18 22 16 '
              'V40 H28 V14 C40 10 46 0 44 -10 C46 -20 38 -30 28 -28 C22 -36 10 -36 4 -30 C-2 -36 -14 -34 -18 -26 '
              'C-24 -30 -34 -28 -36 -22 Z"/>'
              '<path d="M-32 -22 C-38 -30 -46 -26 -44 -18" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'),
}


def animal(name, x, y, s, colour, extra=""):
    return sign_of(ANIMALS, name, x, y, s, colour, extra)
