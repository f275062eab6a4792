"""The mosaic of sky, air and sea on the cistern's end wall: three bands of white marble
tesserae, suns in the sky, birds in the air, fish in the sea, four in each band, two at each end
and a gap in the middle, each figure laid in black tesserae with a few red. It is the bronze
door's goal, and shows the door's own signs (puzzles.tile_sign)."""
from drawing.perspective import f, path, rect

import puzzles

BLACK = "#1c1a20"
RED = "#b4302a"
WHITE = "#efece4"


def _door_sign(name, colour, detail):
    """The bronze door's own sign, laid in tesserae: the door and the mosaic show one sign alike."""
    return lambda x=0, y=0, s=1.0: puzzles.tile_sign(name, x, y, 44 * s, colour, detail)


FIGURES = (_door_sign("sun", RED, BLACK), _door_sign("bird", BLACK, WHITE), _door_sign("fish", BLACK, RED))
COLUMNS = (0, 1, 4, 5)      # of the six cells of a band, the four that hold a figure


def tesserae(w, h, cell):
    """The joints of the little stones that a marble ground is laid in: courses of them, each
    course set half a stone along from the last, faint."""
    rows = int(h // cell)
    d = " ".join(f"M0 {f(j * cell)} H{f(w)}" for j in range(1, rows + 1))
    for j in range(rows + 1):
        x = cell / 2 * (j % 2)
        while x < w:
            d += f" M{f(x)} {f(j * cell)} v{f(min(cell, h - j * cell))}"
            x += cell
    return path(d, "none", 'stroke="#a4a0aa" stroke-width="1.4" opacity=".4"')


def mosaic(w=456, h=288, detail=True):
    """The mosaic in its own units, (0, 0) its top left corner and w x h its size: a black border
    with a red meander line, three bands of six cells, figures in the outer four of each band.
    `detail` lays the tesserae out (the close-up); without it the room shows the figures alone."""
    b = w * .05                      # the border
    iw, ih = w - 2 * b, h - 2 * b
    band = ih / 3
    cell = iw / 6
    s = min(cell, band) / 46
    out = [rect(0, 0, w, h, BLACK), rect(b * .35, b * .35, w - b * .7, h - b * .7, "none",
                                        f'stroke="{RED}" stroke-width="{f(b * .18)}"'),
           f'<g transform="translate({f(b)} {f(b)})">', rect(0, 0, iw, ih, WHITE)]
    if detail:
        out.append(tesserae(iw, ih, iw / 30))
    # the sea band's waves, the air band's few wisps, each in black tesserae lines
    sea = 2 * band
    waves = " ".join(f"M0 {f(sea + band * t)} " + " ".join(
        f"q{f(cell / 4)} {f(-band * .05)} {f(cell / 2)} 0 t{f(cell / 2)} 0" for _ in range(6)) for t in (.2, .92))
    out.append(path(waves, "none", f'stroke="{BLACK}" stroke-width="{f(1.6 * s)}" opacity=".55"'))
    for k in (1, 2):
        out.append(rect(0, band * k - 1.2 * s, iw, 2.4 * s, BLACK))
    for row, figure in enumerate(FIGURES):
        for c in COLUMNS:
            out.append(figure(cell * (c + .5), band * (row + .5), s * 1.12))
    out.append("</g>")
    return "".join(out)
