"""The circus's poster, the picture board's goal: a lion leaping through a flaming hoop over the
ring, under the big top's flag. Drawn on a square of side S centred on the origin; the picture
board shows it cut in nine, the rolled poster whole with a faint three-by-three grid over it."""
import math

S = 300
# the frame of each cell (1 to 9, row by row) in the goal: the ninth of the poster at cell k is
# the frame GOAL[k - 1] of every cell
GOAL = (3, 8, 2, 6, 5, 9, 4, 1, 7)


def flames(cx, cy, rx, ry, n=16):
    out = []
    for k in range(n):
        a = 2 * math.pi * k / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        ox, oy = math.cos(a), math.sin(a)
        out.append(f'<path d="M{x - 6 * oy:.1f} {y + 6 * ox:.1f} Q{x + 16 * ox:.1f} {y + 16 * oy - 6:.1f} {x + 6 * oy:.1f} {y - 6 * ox:.1f} Z" '
                   'fill="#f8a020"/>')
    return "".join(out)


def body():
    """The whole poster, lit from the upper left: a cream sheet in a red border with gold stars at
    its corners; the big top's stripes and its flag at the top; two painted drums on the ring, the
    lion leaping from the left one through the flaming hoop towards the right one."""
    h = S / 2
    out = [f'<rect x="{-h}" y="{-h}" width="{S}" height="{S}" fill="#fff2d0"/>',
           '<ellipse cx="-30" cy="-30" rx="110" ry="100" fill="#fff8e8" opacity=".8"/>']
    # the big top behind: its striped roof, its pole and flag
    for k in range(-4, 5):
        out.append(f'<path d="M0 -118 L{k * 36 - 18} -46 L{k * 36 + 18} -46 Z" fill="{"#c8241e" if k % 2 else "#fff6dc"}" stroke="#7a1a10" stroke-width="1"/>')
    out.append('<path d="M-150 -46 H150" stroke="#e0b040" stroke-width="5"/>')
    out.append('<path d="M0 -118 V-142" stroke="#3a1a08" stroke-width="4"/><path d="M0 -142 L38 -134 L0 -124 Z" fill="#2a3ea8"/>')
    # the ring and its two drums
    out.append('<ellipse cx="0" cy="112" rx="146" ry="30" fill="#d8ac5a" stroke="#c8241e" stroke-width="9"/>'
               '<ellipse cx="0" cy="112" rx="146" ry="30" fill="none" stroke="#f0c040" stroke-width="2.5"/>')
    # a teal drum on the left and a blue one on the right, so that the two lower corners of the
    # picture board are never taken for each other
    for x, side, foot in ((-104, "#1f8a86", "#0f4f4c"), (104, "#2a3ea8", "#1a2a78")):
        out.append(f'<rect x="{x - 24}" y="64" width="48" height="40" fill="{side}"/><ellipse cx="{x}" cy="64" rx="24" ry="7" fill="#f0c040"/>'
                   f'<path d="M{x - 24} 76 L{x} 98 L{x + 24} 76" stroke="#f0c040" stroke-width="3" fill="none"/>'
                   f'<ellipse cx="{x}" cy="104" rx="24" ry="7" fill="{foot}"/>')
    # the flaming hoop, its back half behind the lion
    hx, hy, rx, ry = 18, -4, 38, 72
    out.append(flames(hx, hy, rx + 6, ry + 6))
    out.append(f'<path d="M{hx} {hy - ry} A{rx} {ry} 0 0 1 {hx} {hy + ry}" stroke="#e8501a" stroke-width="10" fill="none"/>')
    # the lion, leaping from the left towards the right
    lion = ('<path d="M-92 34 C-70 0 -20 -18 30 -20 C58 -22 76 -30 84 -22 C92 -10 80 14 56 18 C20 30 -30 46 -80 52 C-96 54 -100 44 -92 34 Z" '
            'fill="#e0962c" stroke="#6a3a10" stroke-width="3"/>'
            '<path d="M54 -8 L112 2 M56 8 L108 24" stroke="#e0962c" stroke-width="13" stroke-linecap="round"/>'
            '<path d="M-70 40 L-128 60 M-76 50 L-126 76" stroke="#d0862a" stroke-width="14" stroke-linecap="round"/>'
            '<path d="M-90 34 C-120 20 -126 -16 -140 -30" stroke="#6a3a10" stroke-width="5" fill="none"/>'
            '<circle cx="-140" cy="-32" r="8" fill="#7a3a10"/>'
            + "".join(f'<path d="M80 -30 L{80 + 44 * math.cos(a):.1f} {-30 + 44 * math.sin(a):.1f}" stroke="#9a4a14" stroke-width="12" stroke-linecap="round"/>'
                      for a in [k * math.pi / 6 for k in range(12)])
            + '<circle cx="80" cy="-30" r="36" fill="#a8501a"/><circle cx="88" cy="-32" r="22" fill="#f0b050"/>'
            '<circle cx="84" cy="-38" r="3" fill="#1a0a04"/><circle cx="96" cy="-38" r="3" fill="#1a0a04"/>'
            '<path d="M86 -28 L94 -28 L90 -22 Z" fill="#3a1a08"/><path d="M82 -18 Q90 -12 98 -18" stroke="#3a1a08" stroke-width="2" fill="none"/>'
            '<path d="M70 -50 l6 -10 l6 8 Z M96 -52 l6 -10 l4 10 Z" fill="#a8501a"/>')
    out.append(lion)
    # the hoop's front half, over the lion's body
    out.append(f'<path d="M{hx} {hy + ry} A{rx} {ry} 0 0 1 {hx} {hy - ry}" stroke="#e8501a" stroke-width="10" fill="none"/>'
               f'<ellipse cx="{hx}" cy="{hy}" rx="{rx}" ry="{ry}" stroke="#ffd870" stroke-width="3" fill="none"/>')
    # the border and its corner stars
    out.append(f'<rect x="{-h + 5}" y="{-h + 5}" width="{S - 10}" height="{S - 10}" fill="none" stroke="#c8241e" stroke-width="9"/>'
               f'<rect x="{-h + 13}" y="{-h + 13}" width="{S - 26}" height="{S - 26}" fill="none" stroke="#2a3ea8" stroke-width="2"/>')
    for x, y in ((-h + 22, -h + 22), (h - 22, -h + 22), (-h + 22, h - 22), (h - 22, h - 22)):
        out.append(f'<use href="#sign-star" x="{x - 12}" y="{y - 12}" width="24" height="24" fill="#f0c040"/>')
    return (f'<defs><clipPath id="poster-sheet"><rect x="{-h}" y="{-h}" width="{S}" height="{S}"/></clipPath></defs>'
            f'<g clip-path="url(#poster-sheet)">' + "".join(out) + "</g>")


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
