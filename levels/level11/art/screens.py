"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Each is a plate of teal-painted wagon wood with gold scrollwork under a scarlet-and-cream striped
awning with a fringe, over the wagon yard; the end's plate over the open back gate on the heath."""
import math

from drawing.screens import Look, draw_screens

import look
import palette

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


def gate_open():
    """The back gate swung open on the heath: the spring sky and its clouds, the green heath with
    its yellow gorse, the road running away over it, the gate's two leaves thrown back."""
    out = ['<rect width="800" height="500" fill="url(#spring-sky)"/>']
    for cx, cy, r in ((160, 90, 60), (560, 70, 80), (700, 140, 50)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 1.8:.0f}" ry="{r * .55:.0f}" fill="#fff" opacity=".92"/>'
                   f'<ellipse cx="{cx - r * .4:.0f}" cy="{cy - r * .3:.0f}" rx="{r:.0f}" ry="{r * .5:.0f}" fill="#fff"/>')
    out.append('<path d="M0 260 Q200 220 400 250 T800 240 V500 H0 Z" fill="url(#heath)"/>'
               '<path d="M0 300 Q260 270 520 300 T800 290 V500 H0 Z" fill="url(#grass)"/>')
    out += [f'<circle cx="{(k * 97) % 800}" cy="{276 + (k * 53) % 200}" r="{5 + k % 4}" fill="#f0d030" opacity=".9"/>' for k in range(60)]
    out.append('<path d="M330 500 C360 420 420 340 404 300 Q396 280 420 262 L430 262 Q410 282 418 302 C440 350 470 430 470 500 Z" fill="#d8c090"/>')
    # the gate's posts and its two leaves, thrown back
    for side in (-1, 1):
        x = 400 + side * 250
        out.append(f'<rect x="{x - 18}" y="120" width="36" height="380" fill="url(#painted-wood)"/>'
                   f'<path d="M{x - 22} 120 h44 l-22 -24 Z" fill="#c8241e"/>')
        x2 = x + side * 120
        out.append(f'<polygon points="{x + side * 18},170 {x2},140 {x2},500 {x + side * 18},470" fill="url(#painted-wood)"/>'
                   + "".join(f'<path d="M{x + side * 18} {y} L{x2} {y - 30}" stroke="#3a1a08" stroke-width="4"/>' for y in (220, 320, 420)))
    out.append('<rect width="800" height="500" fill="url(#vignette)" opacity=".6"/>')
    body = "".join(out)
    return palette.GRADIENTS.named_in(body) + body


def draw(pkg):
    path = pkg.svg("end-gate", (0, 0, 800, 500), gate_open(), "the back gate open on the heath and the road home")
    pkg.clips["bg_end"] = {"svg": path, "input": False}
    draw_screens(pkg, LOOK, "The Travelling Circus", "The road home", [{"is": "bg_main2", "scale": FULL}],
                 [{"is": "bg_end"}])
