"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Each is a plate of teal-painted wagon wood with gold scrollwork under a scarlet-and-cream striped
awning with a fringe, over the wagon yard; the end's plate over the open back gate on the heath."""
from drawing.screens import Look, draw_screens

import look

WORDS = "#fff4d8"  # cream on the teal wood: well over 4.5:1
BUTTON_WORDS = "#3a1a08"  # dark brown on the mustard buttons
# No bar stands over these screens: the backdrop behind them is drawn a little larger, so that its
# plain strip at the right (the part under the bar in play) lies off the stage.
FULL = round(800 / 722, 3)


def awning(x, y, w, h):
    """A card's striped awning across its top, its scalloped fringe below, and gold scrolls."""
    n = 10
    sw = w / n
    stripes = "".join(f'<rect x="{x + k * sw:.1f}" y="{y - 16}" width="{sw:.1f}" height="34" fill="{"#c8241e" if k % 2 == 0 else "#fff6dc"}"/>'
                      for k in range(n))
    fringe = "".join(f'<path d="M{x + k * sw:.1f} {y + 18} q{sw / 2:.1f} 18 {sw:.1f} 0 Z" fill="{"#c8241e" if k % 2 == 0 else "#fff6dc"}"/>'
                     for k in range(n))
    return stripes + fringe + look.scroll(x + 70, y + h - 22, .8) + look.scroll(x + w - 70, y + h - 22, .8)


LOOK = Look(rim="url(#wagon-mustard)", face="url(#wagon-teal)", line="#f0c040", inset=9, words=WORDS,
            button="url(#wagon-mustard)", button_words=BUTTON_WORDS, ground="#1a0806", ornaments=awning,
            picture=look.picture, drop=14)


def draw(pkg):
    draw_screens(pkg, LOOK, "The Travelling Circus", "The road home", [{"is": "bg_main2", "scale": FULL}],
                 [{"is": "bg_main3", "scale": FULL}])
