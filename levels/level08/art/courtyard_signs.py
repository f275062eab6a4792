"""The painted signs over the courtyard's dials: on a pale cypress plaque, in brushed black ink,
the shrine lock box's four beasts (bird, tiger, dragon, tortoise) and the gatehouse box's four
festival things (fan, umbrella, lantern, drum), each within 44 units about its middle."""
from drawing.perspective import f, path, rect
from drawing.primitives import sign

INK = "#1d1a22"
RED = "#b42a1c"


def stroke(d, w=3.2, colour=INK):
    return path(d, "none", f'stroke="{colour}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"')


def fill(d, colour=INK):
    return path(d, colour)


SIGNS = {
    # a bird in flight, wings up, tail spread
    "bird": fill("M-20 -6 Q-8 -18 -2 -2 Q4 -20 20 -14 Q8 -8 4 2 Q10 8 16 14 L4 10 L0 16 L-4 8 Q-12 6 -20 -6 Z")
            + f'<circle cx="-1" cy="-1" r="1.6" fill="#f6e6c4"/>',
    # a tiger's head: round face, ears, stripes
    "tiger": fill("M-16 -10 L-12 -20 L-5 -14 Q0 -16 5 -14 L12 -20 L16 -10 Q20 4 10 14 Q0 20 -10 14 Q-20 4 -16 -10 Z", RED)
             + stroke("M-10 -6 l6 3 M10 -6 l-6 3 M-14 4 h6 M14 4 h-6 M0 -14 v6", 2.4)
             + stroke("M-4 8 Q0 12 4 8", 2),
    # a dragon: a coiling body with a horned head and claws
    "dragon": stroke("M-18 14 Q-20 0 -8 2 Q6 4 4 -8 Q2 -18 14 -16", 5)
              + fill("M12 -22 L20 -18 L18 -12 L12 -12 L10 -18 Z M12 -22 l-4 -4 M18 -20 l4 -4")
              + stroke("M12 -22 l-3 -5 M18 -20 l3 -5 M-8 2 l-4 8 M4 -4 l8 4", 2),
    # a tortoise seen from above: shell of plates, head, four legs
    "tortoise": fill("M-14 -8 l-6 -6 M14 -8 l6 -6")
                + stroke("M-12 -8 l-6 -6 M12 -8 l6 -6 M-12 8 l-6 6 M12 8 l6 6", 4)
                + f'<ellipse cx="0" cy="0" rx="15" ry="13" fill="{INK}"/><circle cx="0" cy="-17" r="5" fill="{INK}"/>'
                + stroke("M-6 -6 L6 -6 L9 2 L0 8 L-9 2 Z", 1.6, "#f6e6c4"),
    # a folding fan, open
    "fan": fill("M0 14 L-20 -6 Q0 -22 20 -6 Z", RED)
           + stroke("M0 14 L-20 -6 M0 14 L-10 -14 M0 14 L0 -16 M0 14 L10 -14 M0 14 L20 -6 M-20 -6 Q0 -22 20 -6", 1.8),
    # an oiled-paper umbrella, open, on its long handle
    "umbrella": fill("M-20 -2 Q0 -26 20 -2 Q10 -6 0 -2 Q-10 -6 -20 -2 Z", RED)
                + stroke("M0 -18 V18 M0 18 q0 4 -4 3 M-10 -4 L0 -18 L10 -4", 2.4),
    # a paper lantern: ribbed round body, black caps
    "lantern": f'<ellipse cx="0" cy="0" rx="13" ry="16" fill="{RED}"/>'
               + stroke("M-13 -5 H13 M-13 5 H13 M-10 -11 H10 M-10 11 H10", 1.4)
               + rect(-7, -20, 14, 5, INK) + rect(-7, 15, 14, 5, INK) + stroke("M0 -24 v4", 2),
    # a festival drum on its stand, the comma-whirl on its skin
    "drum": f'<ellipse cx="0" cy="-2" rx="16" ry="15" fill="{INK}"/><ellipse cx="0" cy="-2" rx="11" ry="10" fill="#f6e6c4"/>'
            + fill("M0 -10 Q8 -8 4 0 Q0 4 -4 -2 Q-2 -8 0 -10 Z", RED)
            + stroke("M-12 12 L-16 20 M12 12 L16 20", 3),
}


def plaque(name, x, y, w=60, h=52):
    """The sign `name` (one of the kit's sign-* or, where it has none, this module's) painted on a
    cypress plaque centred on (x, y)."""
    mark = (f'<g transform="translate({f(x)} {f(y)}) scale(1.05)">{SIGNS[name]}</g>' if name in SIGNS
            else sign(name, x, y, 40, INK))
    return (rect(x - w / 2 + 2, y - h / 2 + 3, w, h, "#000", 'opacity=".4" rx="3"')
            + rect(x - w / 2, y - h / 2, w, h, "url(#cypress-wood)", 'rx="3"')
            + rect(x - w / 2, y - h / 2, w, h, "none", 'rx="3" stroke="#e0b040" stroke-width="1.6"')
            + mark)
