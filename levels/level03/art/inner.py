"""The inner views iner1 to iner4: an item from the bar held up close on the checked tea towel
that lies on the kitchen table's scrubbed oak, each with its close button."""
import random

from drawing.perspective import path, rect

import inner_paper
import inner_things

AT = (354, 262)  # where the held thing lies, left of the bar


def draw(pkg):
    towel(pkg)
    pkg.close_button("#f4ecd8")
    views = {1: inner_paper.arwpaper(pkg), 2: inner_things.ibox(pkg), 3: inner_things.iorange(pkg)}
    for k, name in views.items():
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)}, close()]}
    paper = inner_paper.clue_paper(pkg)
    pkg.scenes["iner4"] = {"things": [{"is": "bg_inner"}, {"svg": paper, "at": list(AT), "input": False}, close()]}


def close():
    return {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}


def towel(pkg):
    """The red-and-cream checked linen towel, its hem and soft folds, on the scrubbed oak table."""
    rng = random.Random(3300)
    table = ('<rect width="800" height="500" fill="#c49a68"/>'
             + "".join(rect(0, y, 800, 2, "#8a6038", 'opacity=".5"') for y in (96, 214, 338, 452))
             + "".join(path(f"M{rng.uniform(0, 700):.0f} {rng.uniform(0, 500):.0f} h{rng.uniform(40, 140):.0f}", "none",
                            'stroke="#f0d8b0" stroke-width="1.5" opacity=".35"') for _ in range(40)))
    check = ('<defs><pattern id="towelCheck" width="44" height="44" patternUnits="userSpaceOnUse" patternTransform="rotate(-3)">'
             '<rect width="44" height="44" fill="#f4ecd8"/><rect width="22" height="44" fill="#c0382a" opacity=".55"/>'
             '<rect width="44" height="22" fill="#c0382a" opacity=".55"/>'
             '<path d="M0 11 H44 M11 0 V44" stroke="#fff" stroke-width="1" opacity=".25"/></pattern>'
             '<radialGradient id="towelLight" cx=".4" cy=".35" r=".8"><stop offset="0" stop-color="#fff3d8" stop-opacity=".18"/>'
             '<stop offset="1" stop-color="#2a1408" stop-opacity=".35"/></radialGradient></defs>')
    cloth = "M40 34 L676 22 L690 474 L30 486 Z"
    body = (f'<g filter="url(#wood-relief)">{table}</g>' + check
            + path(cloth, "#000", 'opacity=".35" transform="translate(6 8)"')
            + path(cloth, "url(#towelCheck)", 'filter="url(#cloth-relief)"')
            + path("M52 46 L664 34 L677 462 L42 474 Z", "none", 'stroke="#8a1e14" stroke-width="3" stroke-dasharray="5 4" opacity=".7"')
            + "".join(path(d, "none", 'stroke="#2a1408" stroke-width="18" opacity=".08" filter="url(#soft)"')
                      for d in ("M200 30 Q220 250 190 480", "M520 24 Q500 260 540 476"))
            + path(cloth, "url(#towelLight)")
            + '<rect width="800" height="500" fill="url(#vignette)"/>')
    pkg.backdrop("tea-towel", body, "the checked tea towel on the kitchen table's scrubbed oak", clip="bg_inner")
