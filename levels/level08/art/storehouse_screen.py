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
# what the festival shows, by stage point on the screen: (sign, x, y, size, colour), clear of the folds
THINGS = [("fan", -250, -30, 40, "#c42a1c"), ("fan", -40, -78, 36, "#c42a1c"), ("fan", 128, 20, 40, "#c42a1c"),
          ("fan", 236, -64, 36, "#c42a1c"),
          ("umbrella", -150, -70, 56, "#3a4a8a"), ("umbrella", 60, -44, 56, "#3a4a8a"),
          ("paper-lantern", -238, -100, 46, "#ec7a1c"), ("paper-lantern", 42, -104, 46, "#ec7a1c"),
          ("paper-lantern", 160, -102, 46, "#ec7a1c"),
          ("drum", -90, 50, 52, "#6a2a14")]
DANCERS = [(-230, 40, "#c42a1c"), (-160, 30, "#2c3878"), (-96, -10, "#f6ecd0"), (-10, 40, "#c42a1c"), (70, 30, "#1d1a22"),
           (170, 50, "#2c3878"), (250, 30, "#c42a1c")]


BOX = (-SIZE[0] / 2 - 24, -SIZE[1] / 2 - 24, SIZE[0] + 90, SIZE[1] + 64)  # the screen with its feet and shadow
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


def folds():
    """Each fold's stage x and the top and foot of the panels' faces there: the screen stands
    zigzag on its feet, so the folds that come forward (the even ones) stand lower and taller than
    the ones that go back."""
    w, h = SIZE
    pw = w / PANELS
    return [(-w / 2 + pw * k, *((-h / 2 - 4, h / 2 - 2) if k % 2 == 0 else (-h / 2 + 6, h / 2 - 12))) for k in range(PANELS + 1)]


def panel_faces(grow=0):
    """The panels' faces as quadrilaterals, `grow` units bigger at top and foot (the frame)."""
    f = folds()
    return [((x0, t0 - grow), (x1, t1 - grow), (x1, b1 + grow), (x0, b0 + grow)) for (x0, t0, b0), (x1, t1, b1) in zip(f, f[1:])]


def quad(points, fill, extra=""):
    return f'<polygon points="{" ".join(f"{x:g},{y:g}" for x, y in points)}" fill="{fill}" {extra}/>'


def painting():
    """The festival on the gold leaf, flat and centred; the frame clips it to the panels."""
    w, h = SIZE
    rng = random.Random(18)
    out = [f'<rect x="{-w / 2}" y="{-h / 2 - 6}" width="{w}" height="{h + 12}" fill="url(#gold-leaf)"/>']
    # the squares of gold leaf, faintly seen
    for i in range(int(w / 30)):
        out.append(f'<path d="M{-w / 2 + 30 * i} {-h / 2 - 6} V{h / 2 + 6}" stroke="#8a5a10" stroke-width=".6" opacity=".3"/>')
    for j in range(int(h / 30) + 1):
        out.append(f'<path d="M{-w / 2} {-h / 2 + 30 * j} H{w / 2}" stroke="#8a5a10" stroke-width=".6" opacity=".3"/>')
    # the dusk sky over the festival and the ground it dances on
    out.append(f'<rect x="{-w / 2}" y="{-h / 2 - 6}" width="{w}" height="66" fill="#6a4a90" opacity=".35"/>')
    out.append(f'<path d="M{-w / 2} 90 Q-100 70 0 86 T{w / 2} 80 V{h / 2 + 6} H{-w / 2} Z" fill="#a8884a" opacity=".55"/>')
    for cx, cy in ((-220, -124), (-20, 120), (150, -126), (220, 112)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="60" ry="12" fill="#fff4c0" opacity=".55"/>')
    # the string of lantern hooks the lanterns hang from, and a maple branch at the corner
    out.append(f'<path d="M{-w / 2} -130 Q0 -100 {w / 2} -132" fill="none" stroke="{INK}" stroke-width="1.4"/>')
    out.append(f'<path d="M{w / 2} -140 Q260 -120 220 -130" fill="none" stroke="#3a2014" stroke-width="4"/>')
    for px, py in ((250, -128), (232, -118), (270, -134), (214, -132)):
        out.append(f'<circle cx="{px}" cy="{py}" r="6" fill="#dc3418"/>')
    for x, y, robe in DANCERS:
        out.append(dancer(x, y, robe, rng))
    for s, x, y, size, colour in THINGS:
        out.append(sign(s, x, y, size, colour, f'stroke="{INK}" stroke-width="6"'))
    return "".join(out)


def clip_def():
    return '<clipPath id="st-panels">' + "".join(quad(q, "#fff") for q in panel_faces()) + "</clipPath>"


def frame_back():
    """What stands behind the painted faces: the shadow on the boards and the lacquer frame of each
    panel, a thin gold line inside it."""
    w, h = SIZE
    out = [f'<ellipse cx="6" cy="{h / 2 + 14}" rx="{w / 2 + 30}" ry="20" fill="url(#contact-shadow)"/>',
           f'<ellipse cx="6" cy="{h / 2 + 14}" rx="{w / 2 + 30}" ry="20" fill="url(#contact-shadow)"/>',
           f'<path d="M{-w / 2 + 10} {h / 2 + 12} L{w / 2 + 30} {h / 2 + 12} L{w / 2 + 56} {h / 2 + 26} L{-w / 2 + 30} {h / 2 + 28} Z" '
           'fill="#0a0604" opacity=".4" filter="url(#soft)"/>']
    for q in panel_faces(grow=12):
        out.append(quad(q, "url(#lacquer-black)", 'stroke="#050406" stroke-width="2"'))
    for q in panel_faces(grow=4):
        out.append(quad(q, "none", 'stroke="url(#gold-leaf)" stroke-width="1.6"'))
    return "".join(out)


def frame_front():
    """Over the painted faces: the shade on the panels that turn from the light, the fold posts with
    their gleam and gold fittings, and the feet."""
    out = []
    for k, q in enumerate(panel_faces(grow=4)):
        if k % 2:
            out.append(quad(q, "#120a18", 'opacity=".36"'))
        else:
            out.append(quad(q, "#fff4d0", 'opacity=".08"'))
    for k, (x, top, foot) in enumerate(folds()):
        near = k % 2 == 0
        t, b = top - 12, foot + 12
        out.append(f'<rect x="{x - 4:g}" y="{t:g}" width="8" height="{b - t:g}" rx="2" fill="url(#lacquer-black)" stroke="#050406" stroke-width="1.2"/>')
        if near:  # the forward edge catches the lantern light
            out.append(f'<path d="M{x - 1.5:g} {t + 3:g} V{b - 3:g}" stroke="#a89cb0" stroke-width="1.2" opacity=".6"/>')
        for y in (t, b - 9):
            out.append(f'<rect x="{x - 6:g}" y="{y:g}" width="12" height="9" rx="1.5" fill="url(#gold-leaf)" stroke="#4a3008" stroke-width=".8"/>')
        fw = 26 if near else 20
        out.append(f'<rect x="{x - fw / 2:g}" y="{b:g}" width="{fw}" height="{8 if near else 6}" rx="2" fill="url(#lacquer-black)" '
                   'stroke="#050406" stroke-width="1"/>')
    return "".join(out)


def body(soft=None):
    """The screen, centred: frame and feet crisp; the painting on its panels, softened by the filter
    `soft` where one is named."""
    paint = painting()
    if soft:
        paint = f'<g filter="url(#{soft})">{paint}</g>'
    return ('<defs>' + clip_def() + '</defs>' + frame_back() + f'<g clip-path="url(#st-panels)">{paint}</g>' + frame_front())


def large(pkg):
    """The screen for its close-up, sharp."""
    return look.picture(pkg, "st-screen", BOX, body(), "the folding screen: a festival with 4 fans, 2 umbrellas, 3 lanterns and 1 drum")


def small(pkg):
    """The screen as it stands in the room: its frame, feet and shadow as crisp as the room, the
    painting on it softened, its things too small and soft to count from there."""
    soft = ('<defs><filter id="st-far" x="-8%" y="-8%" width="116%" height="116%"><feGaussianBlur stdDeviation="16"/>'
            '</filter></defs>')
    return look.picture(pkg, "st-screen-far", BOX, soft + body("st-far"), "the folding screen seen from across the store")
