"""The view through the opera glasses: a round view of the far sky over the heath, with one pale
morning moon, four kites, six balloons and five birds among the clouds."""
from drawing.primitives import cbox, sign

import look

MOON = [(-120, -110)]
KITES = [(-40, -120), (110, -60), (-150, 10), (60, 40)]
BALLOONS = [(20, -150), (120, -120), (-90, -40), (20, -40), (140, 40), (-60, 70)]
BIRDS = [(-10, -90), (80, -100), (-170, -50), (100, 100), (-20, 110)]


def cloud(x, y, s):
    """A big white spring cloud, lit from the upper left, its underside a little grey."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<ellipse cx="0" cy="10" rx="100" ry="24" fill="#dfe8f2"/>'
            '<circle cx="-50" cy="0" r="30" fill="#fff"/><circle cx="-8" cy="-14" r="40" fill="#fff"/>'
            '<circle cx="44" cy="-2" r="30" fill="#fff"/><ellipse cx="0" cy="8" rx="96" ry="18" fill="#fff"/></g>')


def view(pkg):
    out = ['<defs><clipPath id="lens"><circle r="200"/></clipPath></defs>',
           '<circle cx="3" cy="5" r="204" fill="#000" opacity=".4"/>',
           '<g clip-path="url(#lens)"><rect x="-210" y="-210" width="420" height="420" fill="url(#spring-sky)"/>',
           cloud(-60, -10, 1.0), cloud(110, 86, .85), cloud(-130, -150, .6),
           '<path d="M-210 140 Q-100 110 0 130 T210 126 V210 H-210 Z" fill="url(#heath)"/>',
           '<path d="M-210 168 Q-60 146 80 164 T210 160 V210 H-210 Z" fill="url(#grass)"/>']
    out += [f'<circle cx="{x}" cy="{y}" r="3" fill="#f0d030"/>' for x, y in ((-150, 150), (-96, 142), (-30, 158), (40, 150), (120, 146), (170, 156), (-60, 176), (90, 180))]
    # the moon a pale crescent, as the locker's dial draws it
    out += [sign("crescent", x, y, 58, "#fffbe8", 'stroke="#a89a6a" stroke-width="14"') for x, y in MOON]
    out += [look.painted("kite", x, y, 44, "#c8241e") for x, y in KITES]
    out += [look.painted("balloon", x, y, 40, "#2a3ea8") for x, y in BALLOONS]
    out += [look.painted("bird", x, y, 32, "#3a2a1a") for x, y in BIRDS]
    out.append('</g><circle r="200" fill="none" stroke="url(#brass-warm)" stroke-width="12"/>')
    return look.picture(pkg, "glasses-view", cbox(420, 420), "".join(out), "the far sky through the opera glasses")
