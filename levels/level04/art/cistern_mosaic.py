"""The mosaic of sky, air and sea on the cistern's end wall: three bands of white marble
tesserae, suns in the sky, birds in the air, fish in the sea, four in each band, two at each end
and a gap in the middle, each figure laid in black tesserae with a few red. It is the bronze
door's goal; `sun`, `bird` and `fish` are its figures, centred on (0, 0) in a 40-unit cell, for
any picture that shows the same signs."""
import math
import random

from drawing.perspective import f, path, rect

BLACK = "#1c1a20"
RED = "#b4302a"
WHITE = "#efece4"


def sun(x=0, y=0, s=1.0):
    """A sun: a red disc in a black ring, eight black rays."""
    rays = " ".join(f"M{f(x + 11 * s * math.cos(a))} {f(y + 11 * s * math.sin(a))} "
                    f"L{f(x + 18 * s * math.cos(a))} {f(y + 18 * s * math.sin(a))}"
                    for a in (k * math.pi / 4 for k in range(8)))
    return (path(rays, "none", f'stroke="{BLACK}" stroke-width="{f(3.6 * s)}" stroke-linecap="round"')
            + f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(9 * s)}" fill="{RED}" stroke="{BLACK}" stroke-width="{f(2.6 * s)}"/>')


def bird(x=0, y=0, s=1.0):
    """A bird in flight, wings raised, seen from the side, heading right."""
    d = (f"M{f(x - 16 * s)} {f(y - 10 * s)} Q{f(x - 8 * s)} {f(y - 4 * s)} {f(x - 2 * s)} {f(y + 2 * s)} "
         f"Q{f(x + 4 * s)} {f(y - 12 * s)} {f(x + 14 * s)} {f(y - 14 * s)} Q{f(x + 8 * s)} {f(y - 2 * s)} {f(x + 2 * s)} {f(y + 6 * s)} "
         f"L{f(x + 16 * s)} {f(y + 4 * s)} L{f(x + 18 * s)} {f(y + 7 * s)} L{f(x + 2 * s)} {f(y + 11 * s)} "
         f"Q{f(x - 8 * s)} {f(y + 12 * s)} {f(x - 15 * s)} {f(y + 7 * s)} Q{f(x - 8 * s)} {f(y + 5 * s)} {f(x - 4 * s)} {f(y + 4 * s)} "
         f"Q{f(x - 10 * s)} {f(y - 2 * s)} {f(x - 16 * s)} {f(y - 10 * s)} Z")
    return (path(d, BLACK)
            + f'<circle cx="{f(x + 13 * s)}" cy="{f(y + 5 * s)}" r="{f(1.2 * s)}" fill="{WHITE}"/>')


def fish(x=0, y=0, s=1.0):
    """A fish swimming right: its body, its forked tail, a red eye."""
    d = (f"M{f(x + 17 * s)} {f(y)} Q{f(x + 6 * s)} {f(y - 11 * s)} {f(x - 8 * s)} {f(y - 2 * s)} "
         f"L{f(x - 17 * s)} {f(y - 9 * s)} L{f(x - 13 * s)} {f(y)} L{f(x - 17 * s)} {f(y + 9 * s)} "
         f"L{f(x - 8 * s)} {f(y + 2 * s)} Q{f(x + 6 * s)} {f(y + 11 * s)} {f(x + 17 * s)} {f(y)} Z")
    return (path(d, BLACK)
            + path(f"M{f(x + 2 * s)} {f(y - 6 * s)} Q{f(x - 1 * s)} {f(y)} {f(x + 2 * s)} {f(y + 6 * s)}", "none",
                   f'stroke="{WHITE}" stroke-width="{f(1.4 * s)}"')
            + f'<circle cx="{f(x + 10 * s)}" cy="{f(y - 2 * s)}" r="{f(2 * s)}" fill="{RED}"/>')


FIGURES = (sun, bird, fish)
COLUMNS = (0, 1, 4, 5)      # of the six cells of a band, the four that hold a figure


def tesserae(w, h, cell, rng, op=.14):
    """The grid of little stones that a marble ground is laid in, each a shade apart."""
    out = []
    for j in range(int(h // cell)):
        for i in range(int(w // cell)):
            if rng.random() < .35:
                out.append(rect(i * cell + .4, j * cell + .4, cell - .8, cell - .8,
                                "#000" if rng.random() < .6 else "#fff", f'opacity="{rng.uniform(.04, op):.2f}"'))
    return "".join(out)


def mosaic(w=456, h=288, detail=True):
    """The mosaic in its own units, (0, 0) its top left corner and w x h its size: a black border
    with a red meander line, three bands of six cells, figures in the outer four of each band.
    `detail` lays the tesserae out (the close-up); without it the room shows the figures alone."""
    rng = random.Random(25)
    b = w * .05                      # the border
    iw, ih = w - 2 * b, h - 2 * b
    band = ih / 3
    cell = iw / 6
    s = min(cell, band) / 46
    out = [rect(0, 0, w, h, BLACK), rect(b * .35, b * .35, w - b * .7, h - b * .7, "none",
                                        f'stroke="{RED}" stroke-width="{f(b * .18)}"'),
           f'<g transform="translate({f(b)} {f(b)})">', rect(0, 0, iw, ih, WHITE)]
    if detail:
        out.append(tesserae(iw, ih, max(3.0, iw / 90), rng))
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
