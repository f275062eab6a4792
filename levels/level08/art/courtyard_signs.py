"""The painted signs over the courtyard's dials: the kit's signs in brushed black ink on pale
cypress plaques edged in gold, the same beasts and festival things as the shrine's and the
storehouse screen's."""
from drawing.perspective import rect
from drawing.primitives import sign

INK = "#1d1a22"


def plaque(name, x, y, w=60, h=52):
    """The sign `name` (a kit sign-*) painted on a cypress plaque centred on (x, y)."""
    return (rect(x - w / 2 + 2, y - h / 2 + 3, w, h, "#000", 'opacity=".4" rx="3"')
            + rect(x - w / 2, y - h / 2, w, h, "url(#cypress-wood)", 'rx="3"')
            + rect(x - w / 2, y - h / 2, w, h, "none", 'rx="3" stroke="#e0b040" stroke-width="1.6"')
            + sign(name, x, y, 40, INK))
