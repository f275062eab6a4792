"""The dials the catacomb's locks turn, and the marble panel of nine dials in the gallery (zoom34,
`puzzle2`): three rows of three shape dials set in a bronze frame; dialled to the floor mosaic's
shapes, the panel swings open on its left edge on the bull medallion in the wall behind."""
from drawing.framing import child, item, pic
from drawing.primitives import cbox, pips, text

import puzzles_look as look

SHAPES = ["crescent", "ring", "triangle", "square", "cross"]  # a shape dial's faces 1 to 5
PANEL = (300, 300)  # puzzle2 at close-up size, about its centre
STEP = 82
ANSWER = [5, 3, 2, 4, 1, 5, 4, 2, 1]
HINGE_X = -PANEL[0] / 2


def dials(pkg):
    """Every dial of the level's locks, one bronze dial with a marble face and the curved arrow on
    its rim, 60 units across: `pipDial` (1 to 6 pips), `romanDial` (I to VII), `romanDial5` (I to
    V), `romanDial10` (I to X), `shapeDial` (the five shapes) and `dotDial` (one to three dots),
    each with the wrap and a stop on every face. The dial itself is one picture under them all;
    each face is only its mark, and a face that two dials share is one picture."""
    r = look.DIAL_R
    box = cbox(2 * r + 6, 2 * r + 6)
    rim = pkg.svg("dial-bronze", box, look.lit(look.defs("cat-bronze", "cat-verdigris", "cat-marble") + look.dial_body()),
                  "a bronze dial, its marble face and the curved arrow that shows it turns")
    marks = {"pips": [pips(k, 0, 0, 3.4, "#1c160c") for k in range(1, 7)],
             "numeral": [roman(k) for k in range(1, 11)],
             "shape": [look.sign(s, 0, 0, 30, "#1c160c", "#1c160c") for s in SHAPES],
             "dots": [dots(k) for k in range(1, 4)]}
    faces = {kind: [pkg.svg(f"dial-{kind}-{k}", cbox(2 * r - 16, 2 * r - 16), look.lit(m), f"a dial's face: {kind} {k}")
                    for k, m in enumerate(ms, 1)] for kind, ms in marks.items()}
    kinds = {"pipDial": ("pips", 6), "romanDial": ("numeral", 7), "romanDial5": ("numeral", 5),
             "romanDial10": ("numeral", 10), "shapeDial": ("shape", 5), "dotDial": ("dots", 3)}
    for name, (kind, count) in kinds.items():
        shown = faces[kind][:count]
        shown = shown + shown[:1]  # the wrap, which the lock turns past, shows the first face again
        n = len(shown)
        pkg.clips[name] = {"frames": n, "stops": list(range(1, n + 1)), "svg": rim, "hit": [-r, -r, 2 * r, 2 * r],
                           "children": [pic(f, frames=[k, k]) for k, f in enumerate(shown, 1)]}


def roman(n):
    s = look.numeral(n)
    size = {1: 20, 2: 20, 3: 17, 4: 14}[len(s)]
    return text(0, size * .36, s, size, "#1c160c")


def dots(n):
    """n round dots cut in a row across the face, as the medallion box engraves them over its dials."""
    return "".join(f'<circle cx="{(i - (n - 1) / 2) * 12:g}" cy="0" r="4.6" fill="#1c160c"/>' for i in range(n))


def dial_at(k):
    """Dial k's centre in puzzle2 (1 to 9, row by row from the top left)."""
    return ((k - 1) % 3 - 1) * STEP, ((k - 1) // 3 - 1) * STEP


def puzzle2(pkg, bull=None):
    p = pkg.pics
    w, h = PANEL
    pkg.svg("nine-cavity", cbox(w + 20, h + 20), look.lit(cavity()), "the hollow in the wall behind the nine-dial panel")
    pkg.svg("nine-panel", cbox(w + 8, h + 8), look.lit(panel()), "the marble panel of nine dials in its bronze frame")
    pkg.svg("nine-edge", (HINGE_X - 22, -h / 2 - 4, 26, h + 8), look.lit(edge()), "the panel's edge, swung out")
    swing = {2: {"scale": [1, 1]}, 7: {"scale": [.5, 1.02]}, 11: {"scale": [.1, 1.05]}}
    ch = [{"name": f"N{k}", "is": "shapeDial", "at": list(dial_at(k)), "frames": [1, 1]} for k in range(1, 10)]
    if bull:
        ch.insert(0, item("oc", bull, (8, 10), .9, [12, 12]))
    # opened, the dials stand on the mosaic's shapes and swing with the panel
    won = []
    for k, a in enumerate(ANSWER, 1):
        won.append(look.swinging(f"{p}/dial-bronze.svg", dial_at(k), (HINGE_X, 0), [2, 12], swing))
        won.append(look.swinging(f"{p}/dial-shape-{a}.svg", dial_at(k), (HINGE_X, 0), [2, 12], swing))
    pkg.clips["puzzle2"] = {
        "frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{p}/nine-cavity.svg",
        "hit": [-w / 2, -h / 2, w, h], "children": [
            child(svg=f"{p}/nine-panel.svg", input=False, pivot=[HINGE_X, 0], keys=swing), *ch, *won,
            child(svg=f"{p}/nine-edge.svg", input=False, pivot=[HINGE_X, 0], frames=[7, 12],
                  keys={7: {"alpha": 0}, 11: {"alpha": 1}})]}


def cavity():
    w, h = PANEL
    return (look.defs("cat-tufa") +
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="url(#cat-tufa)" filter="url(#stone-relief)"/>'
            f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="{h - 28}" fill="#0e0c12"/>'
            f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="34" fill="#000" opacity=".6"/>'
            f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="26" height="{h - 28}" fill="#000" opacity=".5"/>'
            f'<ellipse cx="10" cy="{h / 2 - 40}" rx="90" ry="10" fill="url(#contact-shadow)"/>'
            f'<ellipse cx="30" cy="0" rx="110" ry="100" fill="url(#warm-light)" opacity=".2"/>')


def panel():
    """The marble slab with its grey veins, a bronze frame, the dials' round seats."""
    w, h = PANEL
    veins = "".join(f'<path d="{d}" fill="none" stroke="#8a8892" stroke-width="{sw}" opacity=".45"/>' for d, sw in (
        ("M-134 -90 C-90 -70 -60 -110 10 -80 S100 -40 134 -70", 1.6), ("M-134 60 C-100 40 -40 90 20 50 S110 90 134 40", 1.2),
        ("M-40 -134 C-20 -90 -70 -30 -30 30 S-10 120 -40 134", 1)))
    seats = "".join(f'<circle cx="{x}" cy="{y}" r="{look.DIAL_R + 5}" fill="#3a3640" opacity=".55"/>'
                    for x, y in (dial_at(k) for k in range(1, 10)))
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt", "cat-marble") +
            f'<rect x="{-w / 2 + 3}" y="{-h / 2 + 5}" width="{w}" height="{h}" rx="6" fill="#000" opacity=".5"/>'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="6" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="6" fill="url(#cat-patina)"/>'
            f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="{h - 28}" fill="url(#cat-marble)" filter="url(#bevel)"/>'
            + veins + seats +
            f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="{h - 28}" fill="none" stroke="url(#cat-gilt)" stroke-width="2"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#cat-stud)"/>'
                      for x in (-w / 2 + 7, w / 2 - 7) for y in (-h / 2 + 7, h / 2 - 7))
            + look.cool_edge(f"M{-w / 2 + 3} {-h / 2 + 1} H{w / 2 - 1} V{h / 2 - 3}"))


def edge():
    w, h = PANEL
    return (look.defs("cat-bronze") + f'<rect x="{HINGE_X - 20}" y="{-h / 2}" width="20" height="{h}" fill="url(#cat-bronze)" '
            'filter="url(#cat-metal)"/>'
            f'<rect x="{HINGE_X - 14}" y="{-h / 2}" width="12" height="{h}" fill="url(#cat-marble)" opacity=".8"/>')
