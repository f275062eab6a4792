"""The painted folding screen of the storehouse (zoom18): six gold-leaf panels in a black
lacquer frame, a festival at dusk painted over them; among the dancers there are exactly 4 fans,
2 umbrellas, 3 lanterns and 1 drum, which the gatehouse box's dials ask for. In the room the
same screen stands small and soft, too small to count; its close-up shows it large."""
import random

from drawing.primitives import sign

import hall_look as look

SIZE = (600, 300)
PANELS = 6
INK = "#2a1a14"
# what the festival shows, by stage point on the screen: (sign, x, y, size, colour)
THINGS = [("fan", -250, -30, 40, "#c42a1c"), ("fan", -40, -78, 36, "#c42a1c"), ("fan", 128, 20, 40, "#c42a1c"),
          ("fan", 236, -64, 36, "#c42a1c"),
          ("umbrella", -150, -70, 56, "#3a4a8a"), ("umbrella", 60, -44, 56, "#3a4a8a"),
          ("paper-lantern", -200, -100, 46, "#ec7a1c"), ("paper-lantern", 10, -104, 46, "#ec7a1c"),
          ("paper-lantern", 200, -102, 46, "#ec7a1c"),
          ("drum", -90, 50, 52, "#6a2a14")]
DANCERS = [(-230, 40, "#c42a1c"), (-160, 30, "#2c3878"), (-96, -10, "#f6ecd0"), (-10, 40, "#c42a1c"), (70, 30, "#1d1a22"),
           (170, 50, "#2c3878"), (250, 30, "#c42a1c")]


WANTED = {"fan": 4, "umbrella": 2, "paper-lantern": 3, "drum": 1}  # what the gatehouse box's dials read


def check():
    """Refuses a festival whose counts are not the ones the gatehouse box opens on."""
    shown = {}
    for s, *_ in THINGS:
        shown[s] = shown.get(s, 0) + 1
    if shown != WANTED:
        raise ValueError(f"the folding screen shows {shown}, not {WANTED}")


def dancer(x, y, robe, rng):
    """A dancer in a long robe with wide sleeves, arms raised mid-step: no fan or lantern in hand."""
    lean = rng.uniform(-8, 8)
    return (f'<g transform="translate({x} {y}) rotate({lean:.1f})">'
            f'<path d="M-6 -30 L-20 40 H20 L6 -30 Z" fill="{robe}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M-6 -26 Q-30 -40 -34 -58 L-22 -56 Q-18 -38 -4 -20 Z" fill="{robe}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M6 -26 Q28 -20 36 -36 L30 -44 Q22 -30 4 -20 Z" fill="{robe}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M-8 -8 H8" stroke="#e0b040" stroke-width="4"/>'
            f'<circle cy="-38" r="8" fill="#f4e2c8" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M-8 -42 Q0 -54 8 -42 Z" fill="{INK}"/>'
            '</g>')


def body():
    """The screen's face, centred: gold-leaf panels with clouds, the festival over them."""
    w, h = SIZE
    rng = random.Random(18)
    pw = w / PANELS
    out = [f'<rect x="{-w / 2 - 12}" y="{-h / 2 - 12}" width="{w + 24}" height="{h + 24}" rx="3" fill="url(#lacquer-black)" '
           'stroke="#050406" stroke-width="2"/>',
           f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="url(#gold-leaf)"/>']
    # the squares of gold leaf, faintly seen
    for i in range(int(w / 30)):
        out.append(f'<path d="M{-w / 2 + 30 * i} {-h / 2} V{h / 2}" stroke="#8a5a10" stroke-width=".6" opacity=".3"/>')
    for j in range(int(h / 30)):
        out.append(f'<path d="M{-w / 2} {-h / 2 + 30 * j} H{w / 2}" stroke="#8a5a10" stroke-width=".6" opacity=".3"/>')
    # the dusk sky over the festival and the ground it dances on
    out.append(f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="60" fill="#6a4a90" opacity=".35"/>')
    out.append(f'<path d="M{-w / 2} 90 Q-100 70 0 86 T{w / 2} 80 V{h / 2} H{-w / 2} Z" fill="#a8884a" opacity=".55"/>')
    for cx, cy in ((-220, -124), (-20, 120), (150, -126), (220, 112)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="60" ry="12" fill="#fff4c0" opacity=".55"/>')
    # the string of lantern hooks the lanterns hang from, and a maple branch at the corner
    out.append(f'<path d="M{-w / 2} -130 Q0 -100 {w / 2} -132" fill="none" stroke="{INK}" stroke-width="1.4"/>')
    out.append(f'<path d="M{w / 2} -150 Q260 -120 220 -130" fill="none" stroke="#3a2014" stroke-width="4"/>')
    for px, py in ((250, -128), (232, -118), (270, -138), (214, -134)):
        out.append(f'<circle cx="{px}" cy="{py}" r="6" fill="#dc3418"/>')
    for x, y, robe in DANCERS:
        out.append(dancer(x, y, robe, rng))
    for s, x, y, size, colour in THINGS:
        out.append(sign(s, x, y, size, colour, f'stroke="{INK}" stroke-width="6"'))
    # the panels' hinges: each fold a dark line with a light edge, the folds alternating
    for k in range(1, PANELS):
        x = -w / 2 + pw * k
        out.append(f'<path d="M{x} {-h / 2 - 12} V{h / 2 + 12}" stroke="#050406" stroke-width="4"/>')
        shade = .18 if k % 2 else 0
        out.append(f'<rect x="{x}" y="{-h / 2}" width="{pw}" height="{h}" fill="#000" opacity="{shade}"/>')
    # the feet
    for k in range(PANELS):
        x = -w / 2 + pw * (k + .5)
        out.append(f'<rect x="{x - 20}" y="{h / 2 + 10}" width="40" height="8" rx="2" fill="url(#lacquer-black)"/>')
    return "".join(out)


def large(pkg):
    """The screen for its close-up, sharp."""
    w, h = SIZE
    return look.picture(pkg, "st-screen", (-w / 2 - 16, -h / 2 - 16, w + 32, h + 40), body(),
                        "the folding screen: a festival with 4 fans, 2 umbrellas, 3 lanterns and 1 drum")


def small(pkg):
    """The screen as it stands in the room, softened: its things too small to count from there."""
    w, h = SIZE
    soft = ('<defs><filter id="st-far" x="-8%" y="-8%" width="116%" height="116%"><feGaussianBlur stdDeviation="14"/>'
            '</filter></defs>')
    return look.picture(pkg, "st-screen-far", (-w / 2 - 16, -h / 2 - 16, w + 32, h + 40), soft + f'<g filter="url(#st-far)">{body()}</g>',
                        "the folding screen seen from across the store")
