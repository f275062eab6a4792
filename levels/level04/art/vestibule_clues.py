"""The vestibule's two clues: the floor mosaic of nine shapes (zoom33, the nine-dial panel's
answer) and the epitaph (zoom39, the box of numerals' answer). Each is drawn small in the room,
where it cannot be read, and large for its close-up, where it must be read exactly.

The carved signs (`horse`, `lamp`, `ship`) and the mosaic's shapes (`shape`) are bodies about
(0, 0), in a box of about 100 units, that other pictures may draw too.
"""
import math
import random

from drawing.perspective import Room, f, path, poly, rect

import vestibule_layout as L

R = Room(L.VP, L.BACK_X[0], L.BACK_X[1], L.FLOOR_Y)

# the mosaic, row by row from the far row (the top as the close-up shows it), left to right
SHAPES = ("crescent", "ring", "triangle", "square", "cross")   # faces 1 to 5
MOSAIC = (("cross", "triangle", "ring"), ("square", "crescent", "cross"), ("square", "ring", "crescent"))
# the epitaph's three lines, top to bottom: a carved sign and its numeral
EPITAPH = (("horse", "V"), ("lamp", "VIII"), ("ship", "X"))

TESSERAE = ('<pattern id="vb-tess" width="11" height="11" patternUnits="userSpaceOnUse">'
            '<rect x=".5" y=".5" width="10" height="10" fill="none" stroke="#1a1418" stroke-opacity=".16" stroke-width="1"/></pattern>')


def crescent(r):
    """A crescent's outline, horns to the right: a circle of radius r about (0, 0) less one of
    0.8 r whose middle lies 0.45 r to the right."""
    d, q = .45 * r, .8 * r
    x = (r * r - q * q + d * d) / (2 * d)
    y = math.sqrt(r * r - x * x)
    return f"M{f(x)} {f(-y)} A{f(r)} {f(r)} 0 1 0 {f(x)} {f(y)} A{f(q)} {f(q)} 0 1 1 {f(x)} {f(-y)} Z"


def shape(name, fill="#141214", r=38):
    """One of the mosaic's five shapes, about (0, 0), r its half size."""
    if name == "crescent":
        return path(crescent(r), fill, 'transform="translate(-4 0)"' if r > 20 else "")
    if name == "ring":
        i = r * .55
        return (f'<path d="M{-r} 0 A{r} {r} 0 1 0 {r} 0 A{r} {r} 0 1 0 {-r} 0 Z M{f(-i)} 0 A{f(i)} {f(i)} 0 1 1 {f(i)} 0 '
                f'A{f(i)} {f(i)} 0 1 1 {f(-i)} 0 Z" fill="{fill}" fill-rule="evenodd"/>')
    if name == "triangle":
        return poly([(0, -r), (r * 1.05, r * .82), (-r * 1.05, r * .82)], fill)
    if name == "square":
        s = r * .82
        return rect(-s, -s, 2 * s, 2 * s, fill)
    w = r * .34
    return path(f"M{f(-w)} {-r} H{f(w)} V{f(-w)} H{r} V{f(w)} H{f(w)} V{r} H{f(-w)} V{f(w)} H{-r} V{f(-w)} H{f(-w)} Z", fill)


# ---------------------------------------------------------------- the mosaic

def _u(x, y):
    """Where the floor line through the floor point (x, y), running to the vanishing point, meets
    the back wall's foot."""
    vx, vy = L.VP
    return vx + (x - vx) * (L.FLOOR_Y - vy) / (y - vy)


def mosaic_corners():
    """The mosaic's four corners in the room: far left, far right, near right, near left."""
    x0, y0, x1, y1 = L.MOSAIC
    u0, u1 = _u(x0, y0), _u(x1, y0)
    return [(x0, y0), (x1, y0), R.floor_pt(u1, y1), R.floor_pt(u0, y1)]


def _depth(t):
    """The stage y a share t of the way from the mosaic's far edge to its near one, in perspective."""
    _, y0, _, y1 = L.MOSAIC
    vy = L.VP[1]
    z0, z1 = 1 / (y0 - vy), 1 / (y1 - vy)
    return vy + 1 / (z0 + (z1 - z0) * t)


def _pt(a, t):
    """A mosaic point: a share a across, a share t towards the viewer."""
    x0, y0, x1, _ = L.MOSAIC
    u = _u(x0, y0) + (_u(x1, y0) - _u(x0, y0)) * a
    return R.floor_pt(u, _depth(t))


def mosaic_in_room():
    """The mosaic in perspective on the floor: a red-flecked border, nine panels of white marble
    tesserae in black frames, each with a dark mark too small to make out."""
    out = []
    c = mosaic_corners()
    border = [(c[0][0] - 8, c[0][1] - 3), (c[1][0] + 8, c[1][1] - 3), (c[2][0] + 12, c[2][1] + 4), (c[3][0] - 12, c[3][1] + 4)]
    out.append(poly(border, "#2a2228"))
    out.append(poly(border, "none", 'stroke="#a8301e" stroke-width="1.6" stroke-dasharray="2 2" opacity=".7"'))
    for r in range(3):
        for k in range(3):
            quad = [_pt((k + .06) / 3, (r + .08) / 3), _pt((k + .94) / 3, (r + .08) / 3), _pt((k + .94) / 3, (r + .92) / 3),
                    _pt((k + .06) / 3, (r + .92) / 3)]
            out.append(poly(quad, "#b8b2b4"))
            mx, my = _pt((k + .5) / 3, (r + .5) / 3)
            w = (quad[1][0] - quad[0][0]) * .22
            out.append(f'<ellipse cx="{f(mx)}" cy="{f(my)}" rx="{f(w)}" ry="{f(w * .3)}" fill="#2a2628" opacity=".75" '
                       'filter="url(#soft)"/>')
    # worn and dusty: the lamps' light on it and the grime of feet
    out.append(poly(border, "#3a3040", 'opacity=".25"'))
    return "".join(out)


def mosaic_large(size=330):
    """The mosaic as its close-up shows it, seen from above: a square of nine white panels in a
    black frame, each with its shape in black tesserae, a border flecked with red. About (0, 0)."""
    h = size / 2
    cell = (size - 24) / 3
    out = [f"<defs>{TESSERAE}</defs>",
           rect(-h - 6, -h - 2, size + 12, size + 12, "#000", 'opacity=".5" filter="url(#soft)"'),
           rect(-h, -h, size, size, "#221c20"),
           rect(-h + 4, -h + 4, size - 8, size - 8, "none", 'stroke="#f0ece4" stroke-width="2.4" stroke-dasharray="5 2"'),
           rect(-h, -h, size, size, "none", 'stroke="#b0321e" stroke-width="3" stroke-dasharray="4 10" stroke-dashoffset="3"')]
    for r, row in enumerate(MOSAIC):
        for k, name in enumerate(row):
            x = -h + 12 + k * cell
            y = -h + 12 + r * cell
            out.append(rect(x + 3, y + 3, cell - 6, cell - 6, "#e8e4dc"))
            out.append(f'<g transform="translate({f(x + cell / 2)} {f(y + cell / 2)})">{shape(name, "#161416", cell * .33)}</g>')
            out.append(rect(x + 3, y + 3, cell - 6, cell - 6, "url(#vb-tess)"))
    # a few red tesserae in the frame's corners
    for sx in (-1, 1):
        for sy in (-1, 1):
            out.append(rect(sx * (h - 6) - 3, sy * (h - 6) - 3, 6, 6, "#b0321e"))
    # the dust of the floor and the lamps' warmth over it
    out.append(rect(-h, -h, size, size, "#6a5a70", 'opacity=".08"'))
    return "".join(out)


def mosaic_large_on_floor(size=340):
    """The large mosaic as the player sees it stooping over it: the slabs it is laid in round it,
    their edges melting into the room behind, and the mosaic on them."""
    h = size / 2 + 36
    joints = path(f"M{-h} {-size / 2 - 22} H{h} M{-h} {size / 2 + 22} H{h} M{-size / 2 - 22} {-h} V{h} M{size / 2 + 22} {-h} V{h}",
                  "none", 'stroke="#1a1620" stroke-width="3" opacity=".7"')
    return (rect(-h, -h, 2 * h, 2 * h, "#3c3644", 'rx="10" opacity=".92"')
            + joints + mosaic_large(size))


# ---------------------------------------------------------------- the epitaph

def horse(fill):
    """A horse's head and neck in profile, facing right."""
    return path("M-30 46 L-26 4 Q-24 -22 -6 -36 L-2 -48 L6 -36 L14 -42 L14 -30 Q30 -18 40 2 Q44 10 36 14 Q28 16 22 8 "
                "Q14 0 8 -2 Q4 16 14 46 Z M4 -22 a3 3 0 1 0 .1 0 Z", fill, 'fill-rule="evenodd"') \
        + path("M-22 -4 Q-18 -26 -4 -34 M-26 12 Q-22 -10 -10 -22", "none", f'stroke="{fill}" stroke-width="4" stroke-linecap="round"')


def lamp(fill):
    """A clay oil lamp seen from the side: its round body, the nozzle to the right with its
    flame, the ring handle to the left."""
    return (path("M-34 10 Q-34 -10 -4 -12 Q20 -12 30 -4 L40 -4 Q46 0 40 6 L28 8 Q14 20 -8 20 Q-30 20 -34 10 Z", fill)
            + path("M-34 2 Q-48 -4 -44 -16 Q-38 -22 -30 -12", "none", f'stroke="{fill}" stroke-width="5"')
            + path("M40 -6 Q34 -20 42 -34 Q50 -20 44 -6 Z", fill)
            + rect(-20, -18, 24, 6, fill, 'rx="2"'))


def ship(fill):
    """A galley under sail: the hull with its curled stern post, the mast and square sail, oars."""
    return (path("M-46 10 L46 10 Q40 26 24 28 L-26 28 Q-40 24 -46 10 Z", fill)
            + path("M-46 12 Q-54 -2 -44 -10 M46 10 L54 0", "none", f'stroke="{fill}" stroke-width="4" stroke-linecap="round"')
            + rect(-2, -46, 4, 58, fill)
            + path("M-26 -38 H26 L22 2 H-22 Z", fill, 'opacity=".95"')
            + path("M-30 28 L-38 42 M-14 28 L-20 42 M2 28 L-2 42 M18 28 L14 42", "none", f'stroke="{fill}" stroke-width="3"'))


SIGNS = {"horse": horse, "lamp": lamp, "ship": ship}

def _strokes(ch, x, y, w, h):
    """A Roman capital's strokes (I, V or X) as polylines, in a box w by h from (x, y), with the
    short serifs a stonecutter puts at the strokes' ends."""
    s = w * .22
    if ch == "I":
        m = x + w / 2
        return [[(m, y), (m, y + h)], [(m - s, y), (m + s, y)], [(m - s, y + h), (m + s, y + h)]]
    if ch == "V":
        return [[(x, y), (x + w / 2, y + h), (x + w, y)], [(x - s, y), (x + s, y)], [(x + w - s, y), (x + w + s, y)]]
    return [[(x, y), (x + w, y + h)], [(x + w, y), (x, y + h)], [(x - s, y), (x + s, y)], [(x + w - s, y), (x + w + s, y)],
            [(x - s, y + h), (x + s, y + h)], [(x + w - s, y + h), (x + w + s, y + h)]]


def numeral(text, x, y, h, colour, width):
    """A numeral cut in the marble, `h` tall, its left end at x and its top at y: the cut's lit
    lower edge first, then its dark hollow."""
    lines, cx = [], x
    for ch in text:
        w = h * (.16 if ch == "I" else .62)
        lines += _strokes(ch, cx, y, w, h)
        cx += w + h * .2
    d = " ".join("M" + " L".join(f"{f(px)} {f(py)}" for px, py in ln) for ln in lines)
    return (path(d, "none", f'stroke="#ffffff" stroke-width="{f(width)}" stroke-linejoin="round" opacity=".6" '
                 'transform="translate(1.6 1.8)"')
            + path(d, "none", f'stroke="{colour}" stroke-width="{f(width)}" stroke-linejoin="round"'))


def smooth(pts):
    """A path through the middles of the segments between pts, bending at each point."""
    mids = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(pts, pts[1:])]
    d = f"M{f(pts[0][0])} {f(pts[0][1])} L{f(mids[0][0])} {f(mids[0][1])}"
    for (px, py), (mx, my) in zip(pts[1:], mids[1:]):
        d += f" Q{f(px)} {f(py)} {f(mx)} {f(my)}"
    return d + f" L{f(pts[-1][0])} {f(pts[-1][1])}"


def marble_face(w, h):
    """The tablet's face: smooth white marble, faintly shaded, crossed by fine grey veins that
    wander and branch (drawn the same each time)."""
    rng = random.Random(39)
    grad = ('<defs><linearGradient id="vb-marble-face" x1="0" y1="0" x2=".4" y2="1"><stop offset="0" stop-color="#fdfcfa"/>'
            '<stop offset=".6" stop-color="#f1efec"/><stop offset="1" stop-color="#e2dfdc"/></linearGradient>'
            f'<clipPath id="vb-marble-clip"><rect x="{f(-w / 2)}" y="{f(-h / 2)}" width="{f(w)}" height="{f(h)}"/></clipPath></defs>')
    veins = []
    for k in range(5):
        y0 = -h / 2 + h * (k + rng.uniform(.1, .9)) / 5
        y1 = y0 + rng.uniform(-.35, .35) * h
        pts = [(-w / 2 - 10 + (w + 20) * i / 6, y0 + (y1 - y0) * i / 6 + rng.uniform(-14, 14)) for i in range(7)]
        d = smooth(pts)
        veins.append(path(d, "none", f'stroke="#9a96a0" stroke-width="{rng.uniform(.6, 1.3):.2f}" opacity="{rng.uniform(.3, .5):.2f}" '
                          'stroke-linejoin="round"'))
        # a hair-fine branch leaving it
        i = rng.randrange(1, 5)
        bx, by = pts[i]
        d = f"M{f(bx)} {f(by)} q{f(rng.uniform(20, 40))} {f(rng.uniform(-24, 24))} {f(rng.uniform(40, 70))} {f(rng.uniform(-16, 16))}"
        veins.append(path(d, "none", f'stroke="#a8a4ae" stroke-width=".6" opacity="{rng.uniform(.25, .4):.2f}"'))
    clouds = "".join(f'<ellipse cx="{f(rng.uniform(-.4, .4) * w)}" cy="{f(rng.uniform(-.4, .4) * h)}" rx="{f(rng.uniform(.15, .3) * w)}" '
                     f'ry="{f(rng.uniform(.05, .1) * h)}" fill="#c8c4cc" opacity=".12" transform="rotate({f(rng.uniform(-20, 20))})"/>'
                     for _ in range(4))
    return (grad + rect(-w / 2, -h / 2, w, h, "url(#vb-marble-face)")
            + f'<g clip-path="url(#vb-marble-clip)" filter="url(#soft)">{clouds}</g>'
            + '<g clip-path="url(#vb-marble-clip)" filter="url(#soft)">' + "".join(veins[::2]) + "</g>"
            + '<g clip-path="url(#vb-marble-clip)">' + "".join(veins) + "</g>")


def epitaph_large(w=380, h=300):
    """The epitaph as its close-up shows it: a marble tablet with a moulded frame, a wreath cut at
    its head, and three lines, each a small carved sign and its numeral. About (0, 0)."""
    out = [rect(-w / 2 + 6, -h / 2 + 8, w, h, "#000", 'opacity=".5" filter="url(#soft)"'),
           marble_face(w, h),
           rect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, "none", 'stroke="#8a8690" stroke-width="3"'),
           rect(-w / 2 + 15, -h / 2 + 15, w - 24, h - 24, "none", 'stroke="#fff" stroke-width="1.4" opacity=".7"')]
    # the wreath at its head: two sprays of leaves meeting under a ribbon
    wr = []
    for s in (-1, 1):
        for k in range(6):
            a = math.radians(200 + s * (k * 14 - 30)) if s < 0 else math.radians(-20 - k * 14 + 30)
            x, y = s * (16 + k * 9), -h / 2 + 36 - abs(math.sin(k / 3)) * 6
            wr.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="5" ry="2.4" transform="rotate({f(s * (20 + k * 8))} {f(x)} {f(y)})" '
                      'fill="#5a5660"/>')
    out.append("".join(wr))
    out.append(path(f"M-6 {-h / 2 + 34} L0 {-h / 2 + 42} L6 {-h / 2 + 34}", "none", 'stroke="#5a5660" stroke-width="2.4"'))
    top = -h / 2 + 64
    step = (h - 90) / 3
    for i, (sign, num) in enumerate(EPITAPH):
        cy = top + step * (i + .5)
        out.append(f'<g transform="translate({f(-w / 2 + 126)} {f(cy + 1.4)}) scale(.62)" opacity=".5">{SIGNS[sign]("#fff")}</g>')
        out.append(f'<g transform="translate({f(-w / 2 + 124)} {f(cy)}) scale(.62)">{SIGNS[sign]("#3e3a44")}</g>')
        # a leaf-shaped stop between the sign and its numeral, as stonecutters set them
        out.append(f'<path d="M{f(-w / 2 + 178)} {f(cy)} q6 -6 12 0 q-6 6 -12 0 Z" fill="#5a5660"/>')
        out.append(numeral(num, -w / 2 + 208, cy - 24, 48, "#3e3a44", 7))
    return "".join(out)
