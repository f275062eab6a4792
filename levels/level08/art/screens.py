"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Each is a black lacquer plate framed in gold with a maple spray, over the courtyard at dusk; the
end's plate over zoom33, the open gate."""
from drawing.primitives import sign
from drawing.screens import Look, draw_screens

import courtyard_layout as L
import palette
import plain

COURT_SCALE = 1.11  # 800 / 722: the courtyard's drawn part across the whole stage


def maple_spray(x, y, s):
    """A spray of maple leaves, scarlet and orange, on a dark twig."""
    leaves = ((0, 0, 34, "url(#maple-red)"), (30, -18, 26, "url(#maple-orange)"), (-22, -26, 24, "url(#maple-orange)"),
              (44, 14, 22, "url(#maple-red)"), (10, -44, 20, "url(#maple-red)"))
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-40 30 Q0 10 50 -50" fill="none" stroke="#2a1a14" stroke-width="3"/>'
            + "".join(sign("maple", lx, ly, sz, fill) for lx, ly, sz, fill in leaves) + "</g>")


def sprays(x, y, w, h):
    """A card's maple sprays: a large one in its lower right corner, a small one in its upper left."""
    return maple_spray(w / 2 - 50, h / 2 - 40, .9) + maple_spray(-w / 2 + 44, -h / 2 + 40, .6)


LOOK = Look(rim="url(#gold-leaf)", face="url(#lacquer-black)", line="url(#gold-leaf)", inset=7, words="#f4dc98",
            button="url(#lacquer-red)", button_words="#fff0c8", ground="#0c0a10", ornaments=sprays,
            score=palette.INK, picture=plain.picture)


def draw(pkg):
    # no bar stands over these screens, so the courtyard (its gate shut) is drawn a little larger,
    # its plain strip at the right (the part under the bar in play) off the stage
    gx, gy = L.GATE.at
    court = [{"is": "bg_main2", "scale": COURT_SCALE},
             {"is": "puz32_r", "at": [round(gx * COURT_SCALE, 1), round(gy * COURT_SCALE, 1)],
              "scale": round(L.GATE.scale * COURT_SCALE, 3)}]
    draw_screens(pkg, LOOK, "The Maple Castle", "The gate is open", court, [{"is": "endView"}])
