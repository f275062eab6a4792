"""The inner views iner1 to iner3: an item from the bar held up close on the level's backing, a dark
fringed linen cloth spread on white marble in the light well's moonlight, each with its close
button: the casket (`box10`), the sack (`bundle1`) and the clue paper (`cluepaper2`)."""
import random

from drawing.perspective import path, rect

import inner_things
import puzzles_look as look
from items import of

AT = (354, 262)  # where the held thing lies, left of the bar
CLOTH = [(70, 44), (664, 30), (676, 470), (56, 484)]


def draw(pkg):
    backing(pkg)
    pkg.close_button("#f4f0e4")
    views = {1: inner_things.box10(pkg, of(32)), 2: inner_things.bundle1(pkg, of(33), of(6)),
             3: inner_things.cluepaper2(pkg)}
    for k, name in views.items():
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}


def marble(rng):
    """White marble slabs, grey veins wandering across them."""
    out = [rect(0, 0, 800, 500, "url(#cat-marble)")]
    for _ in range(14):
        x, y = rng.uniform(-100, 700), rng.uniform(-50, 520)
        d = f"M{x:.0f} {y:.0f}" + "".join(
            f" q{rng.uniform(20, 60):.0f} {rng.uniform(-30, 30):.0f} {rng.uniform(60, 140):.0f} {rng.uniform(-40, 40):.0f}"
            for _ in range(4))
        out.append(path(d, "none", f'stroke="#8a8a96" stroke-width="{rng.uniform(.8, 2.4):.1f}" opacity="{rng.uniform(.25, .5):.2f}"'))
    out.append(path("M0 250 H800 M400 0 V250 M230 250 V500", "none", 'stroke="#9a98a2" stroke-width="2" opacity=".6"'))
    return "".join(out)


WINE = "#521e1c"  # the cloth: linen dyed a deep wine
THREAD = "#5e2a2e"


def fringe(a, b, n, out_x, out_y, rng):
    """Threads hanging from the cloth's edge between a and b, out by (out_x, out_y), knotted in
    bunches of four as a woven cloth's warp is finished."""
    (x0, y0), (x1, y1) = a, b
    threads, knots = [], []
    for k in range(n):
        t = (k + .5) / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        ln = rng.uniform(.75, 1.15)
        threads.append(f"M{x:.1f} {y:.1f} q{out_x * ln * .5 + rng.uniform(-2, 2):.1f} {out_y * ln * .5:.1f} "
                       f"{out_x * ln:.1f} {out_y * ln + rng.uniform(-2, 2):.1f}")
        if k % 4 == 1:
            knots.append(f'<circle cx="{x + out_x * .28:.1f}" cy="{y + out_y * .28:.1f}" r="2.6" fill="{THREAD}"/>')
    return path(" ".join(threads), "none", f'stroke="{THREAD}" stroke-width="2.2" stroke-linecap="round"') + "".join(knots)


def weave(pts):
    """The linen's weave: fine warp and weft threads across the cloth, a little lighter and darker."""
    pat = ('<defs><pattern id="wineWeave" width="6" height="6" patternUnits="userSpaceOnUse">'
           '<rect width="6" height="3" fill="#fff" opacity=".05"/><rect width="3" height="6" fill="#000" opacity=".09"/>'
           '</pattern><clipPath id="clothClip"><polygon points="' + pts + '"/></clipPath></defs>')
    return pat + f'<polygon points="{pts}" fill="url(#wineWeave)"/>'


def backing(pkg):
    rng = random.Random(4400)
    pts = " ".join(f"{x},{y}" for x, y in CLOTH)
    # the moonlight falls from the light well on the upper left; the rest of the slab lies in the dark
    moon = ('<defs><radialGradient id="wellLight" cx=".4" cy=".3" r=".85"><stop offset="0" stop-color="#eef2ff" '
            'stop-opacity=".2"/><stop offset=".55" stop-color="#0a0810" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#06040a" stop-opacity=".55"/></radialGradient></defs>')
    body = (look.defs("cat-marble") + marble(rng) + moon
            + f'<polygon points="{pts}" fill="#000" opacity=".45" transform="translate(6 9)"/>'
            + f'<polygon points="{pts}" fill="{WINE}" filter="url(#cat-cloth)"/>' + weave(pts)
            + f'<polygon points="{" ".join(f"{x + (1 if i in (0, 3) else -1) * 16},{y}" for i, (x, y) in enumerate(CLOTH))}" '
              'fill="none" stroke="#8a4a4c" stroke-width="2" stroke-dasharray="2 5" opacity=".7"/>'
            + fringe(CLOTH[0], CLOTH[3], 70, -16, 0, rng) + fringe(CLOTH[1], CLOTH[2], 70, 16, 0, rng)
            + "".join(path(d, "none", 'stroke="#000" stroke-width="22" opacity=".14" filter="url(#soft)"')
                      for d in ("M250 40 Q270 250 236 478", "M500 32 Q480 260 520 472"))
            + "".join(path(d, "none", 'stroke="#fff" stroke-width="10" opacity=".05" filter="url(#soft)"')
                      for d in ("M232 44 Q252 250 218 476", "M484 34 Q464 260 504 470"))
            + '<rect width="800" height="500" fill="url(#wellLight)"/>')
    pkg.backdrop("inner-cloth", look.moonlit(body), "a dark fringed linen cloth, deep wine, on white marble, in the light "
                 "well's moonlight", clip="bg_inner")
