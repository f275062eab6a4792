"""The dial of the level's four locks (the shrine lock box, the gatehouse box, the wall cabinet
and the knife case): a black lacquer disc in a gold rim showing one to five gold studs, with a
curved arrow on its rim that says it turns. Each room's lock calls `stud_dial` (or `dials` for the
four under their signs), so every lock shows the same face."""
from drawing.dials import turn_arrow
from drawing.framing import pic
from drawing.primitives import cbox, sign

import palette

DIAL = 58  # a dial's face across, in its lock's units
NAME = "lock-studs"


def face():
    """The face under the studs: gold rim, vermilion ring, black lacquer well, the arrow on the rim."""
    r = DIAL / 2
    return (f'<circle r="{r:g}" fill="url(#gold-leaf)" stroke="#3a2406" stroke-width="1.5"/>'
            f'<circle r="{r - 4:g}" fill="url(#lacquer-red)" stroke="#4a0a06" stroke-width="1"/>'
            f'<circle r="{r - 10:g}" fill="url(#lacquer-black)" stroke="#050406" stroke-width="1.5"/>'
            f'<path d="M{-r + 13:g} -6 A{r - 12:g} {r - 12:g} 0 0 1 -6 {-r + 13:g}" fill="none" stroke="#fff" '
            'stroke-width="2" opacity=".25" stroke-linecap="round"/>'
            + turn_arrow(r - 7, "#fff6c8", 2.6, start=-170, sweep=150))


def studs(n):
    """n gold studs laid out as a die shows them, each with a glint from the upper left."""
    lay = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
           4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}[n]
    step = 8
    return "".join(f'<circle cx="{dx * step:g}" cy="{dy * step + .8:g}" r="4.8" fill="#2a1804"/>'
                   f'<circle cx="{dx * step:g}" cy="{dy * step:g}" r="4.6" fill="url(#gold-leaf)"/>'
                   f'<circle cx="{dx * step - 1.3:g}" cy="{dy * step - 1.3:g}" r="1.3" fill="#fffbe0"/>' for dx, dy in lay)


def stud_dial(pkg):
    """The dial clip (6 frames: one to five studs and the wrap, a stop on each); gives its name."""
    if NAME not in pkg.clips:
        bodies = [face() + studs(k) for k in range(1, 6)]
        bodies = [palette.GRADIENTS.named_in(b) + b for b in bodies]
        pkg.wrap_dial(NAME, bodies, cbox(DIAL + 4, DIAL + 4), DIAL, "a lacquer lock dial of one to five gold studs")
    return NAME


def plaque(pkg, s):
    """A pale cypress plaque with a sign brushed on it in black ink."""
    body = ('<rect x="-25" y="-25" width="50" height="50" rx="4" fill="url(#cypress)" stroke="#5a4020" stroke-width="2"/>'
            '<rect x="-21" y="-21" width="42" height="42" rx="2" fill="none" stroke="url(#gold-leaf)" stroke-width="1.2"/>'
            + sign(s, 0, 0, 36, "#1d1a22"))
    return pkg.svg(f"lock-plaque-{s}", cbox(54, 54), palette.GRADIENTS.named_in(body) + body, f"a plaque brushed with the sign {s}")


def dials(pkg, signs, y=0, gap=80):
    """Four dials q1-q4 in a row centred on x 0 at height y, each under its plaque."""
    d = stud_dial(pkg)
    out = []
    for k, s in enumerate(signs, 1):
        x = (k - 2.5) * gap
        out.append(pic(plaque(pkg, s), at=(x, y - 62)))
        out.append({"name": f"q{k}", "is": d, "at": [x, y]})
    return out
