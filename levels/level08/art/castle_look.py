"""Shapes the castle's rooms share: white plaster with its relief and stains, black timbers with
a gleam on their lit edge, a paper lantern hanging from a hook with its warm pool, and the cool
dusk through an opening. Each returns SVG text in the units of the picture it goes into."""
from drawing.perspective import f, glow, path, poly


def plaster(points, rng, stains=6, box=None, shade=0.0):
    """A plastered surface over `points`, a few soft stains of age on it (inside `box`: x0, y0, x1,
    y1), darkened by `shade` where it turns from the light."""
    out = [poly(points, "url(#plaster-white)", 'filter="url(#plaster-relief)"')]
    if shade:
        out.append(poly(points, "#1a1430", f'opacity="{shade:g}"'))
    if box:
        x0, y0, x1, y1 = box
        for _ in range(stains):
            out.append(f'<ellipse cx="{f(rng.uniform(x0, x1))}" cy="{f(rng.uniform(y0, y1))}" rx="{f(rng.uniform(8, 26))}" '
                       f'ry="{f(rng.uniform(5, 14))}" fill="#9c9078" opacity=".13" filter="url(#soft)"/>')
    return "".join(out)


def timber(points, gleam=None):
    """A black lacquered timber over `points`; `gleam` (x0, y0, x1, y1), the line its lit edge catches."""
    out = poly(points, "url(#lacquer-black)")
    if gleam:
        x0, y0, x1, y1 = gleam
        out += path(f"M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}", "none", 'stroke="#8a8090" stroke-width="1.3" opacity=".55"')
    return out


def hanging_lantern(x, y, s=1.0, cord=60):
    """A round paper lantern hanging by a cord from a hook at (x, y - cord * s), glowing orange
    through its paper, and the warm pool it throws."""
    return (glow(x, y + 40 * s, 260 * s, 210 * s, op=.9) + glow(x, y, 70 * s, 70 * s, op=.8)
            + f'<g transform="translate({f(x)} {f(y)}) scale({s:g})">'
            f'<path d="M0 {-cord} V-30" stroke="#1a1210" stroke-width="2.4"/>'
            f'<path d="M-6 {-cord} q6 -8 12 0" fill="none" stroke="url(#iron-dark)" stroke-width="3"/>'
            '<rect x="-12" y="-34" width="24" height="8" rx="2" fill="url(#lacquer-black)"/>'
            '<ellipse cx="0" cy="0" rx="26" ry="30" fill="url(#paper-glow)"/>'
            '<path d="M-25 -10 Q0 -14 25 -10 M-26 0 H26 M-25 10 Q0 14 25 10 M-21 -20 Q0 -24 21 -20 M-21 20 Q0 24 21 20" '
            'fill="none" stroke="#b06a2a" stroke-width="1" opacity=".7"/>'
            '<ellipse cx="-4" cy="-2" rx="11" ry="15" fill="#fffbe8" opacity=".55"/>'
            '<rect x="-12" y="26" width="24" height="7" rx="2" fill="url(#lacquer-black)"/>'
            '<path d="M0 33 V46" stroke="#c42a1c" stroke-width="2"/>'
            '</g>')


def dusk_gap(points):
    """An opening onto the evening: the dusk's violet above, peach low down."""
    return poly(points, "url(#dusk-gap)") + poly(points, "url(#cool-light)", 'opacity=".35"')


DUSK_GAP = ('<linearGradient id="dusk-gap" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a3a78"/>'
            '<stop offset=".55" stop-color="#9a7ab0"/><stop offset="1" stop-color="#e8b494"/></linearGradient>')


def lit_edge(d, width=2.2):
    """The dusk's cool light along a thing's edge, against the lanterns' warmth."""
    return path(d, "none", f'stroke="#b8c4ff" stroke-width="{width:g}" opacity=".38" stroke-linecap="round"')

