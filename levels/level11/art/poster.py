"""The circus's poster, the picture board's goal: a lion leaping through a flaming hoop over the
ring, under the big top's flag. Drawn on a square of side S centred on the origin; the picture
board shows it cut in nine, the rolled poster whole with a faint three-by-three grid over it."""

S = 300
# the frame of each cell (1 to 9, row by row) in the goal: the ninth of the poster at cell k is
# the frame GOAL[k - 1] of every cell
GOAL = (3, 8, 2, 6, 5, 9, 4, 1, 7)


def body():
    h = S / 2
    sky = f'<rect x="{-h}" y="{-h}" width="{S}" height="{S}" fill="#fff0c8"/>'
    rays = "".join(f'<path d="M0 -20 L{140 * __import__("math").cos(a / 6):.1f} {-20 + 140 * __import__("math").sin(a / 6):.1f}" '
                   'stroke="#f8d880" stroke-width="14" opacity=".6"/>' for a in range(0, 38, 3))
    tent = (f'<path d="M{-h} -70 L0 {-h + 26} L{h} -70 Z" fill="#c8241e"/>'
            f'<path d="M-50 -70 L0 {-h + 26} L50 -70 Z" fill="#fff6dc"/>'
            f'<path d="M0 {-h + 26} V{-h + 4}" stroke="#3a1a08" stroke-width="4"/>'
            f'<path d="M0 {-h + 4} L40 {-h + 14} L0 {-h + 24} Z" fill="#2a3ea8"/>')
    ring = (f'<ellipse cx="0" cy="{h - 40}" rx="{h - 6}" ry="34" fill="#d8ac5a" stroke="#c8241e" stroke-width="10"/>'
            f'<ellipse cx="0" cy="{h - 44}" rx="{h - 40}" ry="20" fill="#f8dc98"/>')
    hoop = ('<ellipse cx="20" cy="10" rx="46" ry="78" fill="none" stroke="#e8501a" stroke-width="12"/>'
            '<ellipse cx="20" cy="10" rx="46" ry="78" fill="none" stroke="#ffd870" stroke-width="4"/>')
    lion = ('<path d="M-110 60 C-90 10 -50 -10 -10 -6 C20 -20 60 -24 90 -10 C118 4 128 30 112 40 C96 40 84 26 70 20 '
            'C50 30 20 40 -10 36 C-40 50 -70 70 -110 60 Z" fill="#d88a2a" stroke="#6a3a10" stroke-width="4"/>'
            '<circle cx="92" cy="-4" r="30" fill="#a8501a"/><circle cx="98" cy="-6" r="18" fill="#e8a040"/>'
            '<path d="M-110 60 C-130 70 -140 50 -150 40" stroke="#6a3a10" stroke-width="5" fill="none"/>')
    return sky + rays + tent + ring + hoop + lion


def ninth(frame):
    """The body of the ninth that frame `frame` of a cell shows, centred on the origin."""
    p = GOAL.index(frame)
    r, c = divmod(p, 3)
    cx, cy = (c - 1) * S / 3, (r - 1) * S / 3
    t = S / 6
    return (f'<defs><clipPath id="ninth"><rect x="{-t}" y="{-t}" width="{S / 3}" height="{S / 3}"/></clipPath></defs>'
            f'<g clip-path="url(#ninth)"><g transform="translate({-cx:g} {-cy:g})">{body()}</g></g>')


def grid():
    """The faint three-by-three grid ruled over the whole poster."""
    h, t = S / 2, S / 3
    lines = "".join(f'<path d="M{-h + k * t:g} {-h} V{h}" /><path d="M{-h} {-h + k * t:g} H{h}"/>' for k in (1, 2))
    return f'<g stroke="#6a3a10" stroke-width="1.6" stroke-dasharray="6 5" opacity=".55">{lines}</g>'
