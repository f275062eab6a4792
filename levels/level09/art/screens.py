"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Each is a sandstone plate edged in bell bronze with a marigold garland, over the rain court; the
end's plate over zoom39, the door open on the forest."""
from drawing.screens import Look, draw_screens

WORDS = "#3a2410"  # dark brown on the pale stone: well over 4.5:1
# No bar stands over these screens: the backdrop behind them is drawn a little larger, so that its
# plain strip at the right (the part under the bar in play) lies off the stage.
FULL = round(800 / 722, 3)
# The end stands in the open doorway: zoom39 drawn larger about the door, its stone jambs at the
# stage's edges, so that no dark interior frames the forest.
END_SCALE, END_AT = 1.5, [-138, -58]


def garland(x0, x1, y, sag=26):
    """A marigold garland hung across from x0 to x1, sagging in the middle."""
    out = []
    for k in range(19):
        t = k / 18
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out.append(f'<circle cx="{x:.1f}" cy="{yy:.1f}" r="8" fill="url(#marigold)" stroke="#a04a04" stroke-width="1"/>')
    return "".join(out)


def card_garland(x, y, w, h):
    """A card's garland, across its top."""
    return garland(x + 20, x + w - 20, y + 14)


# the words stand a little lower, below the garland
LOOK = Look(rim="url(#bell-bronze)", face="url(#temple-stone)", line="#8a6a40", inset=8, words=WORDS,
            button="url(#marigold)", button_words=WORDS, ground="#0e0c08", ornaments=card_garland, drop=10)


def draw(pkg):
    draw_screens(pkg, LOOK, "The Rain Temple", "The rain has passed", [{"is": "bg_main2", "scale": FULL}],
                 [{"is": "bg_zoom39", "scale": END_SCALE, "at": END_AT}])
