"""The view through the opera glasses: a round view of the far sky over the heath, with one pale
morning moon, four kites, six balloons and five birds among the clouds."""
from drawing.primitives import cbox

import look

MOON = [(-120, -110)]
KITES = [(-40, -120), (110, -60), (-150, 10), (60, 40)]
BALLOONS = [(20, -150), (120, -120), (-90, -40), (20, -40), (140, 40), (-60, 70)]
BIRDS = [(-10, -90), (80, -100), (-120, -80), (100, 100), (-20, 110)]


def view(pkg):
    out = ['<defs><clipPath id="lens"><circle r="200"/></clipPath></defs>',
           '<circle cx="6" cy="10" r="206" fill="#000" opacity=".4"/>',
           '<g clip-path="url(#lens)"><rect x="-210" y="-210" width="420" height="420" fill="url(#spring-sky)"/>',
           '<ellipse cx="-60" cy="-20" rx="110" ry="30" fill="#fff" opacity=".9"/>'
           '<ellipse cx="110" cy="80" rx="100" ry="26" fill="#fff" opacity=".9"/>',
           '<path d="M-210 150 Q0 120 210 150 V210 H-210 Z" fill="url(#heath)"/>']
    out += [f'<circle cx="{x}" cy="{y}" r="22" fill="#fffbe8" opacity=".85"/>' for x, y in MOON]
    out += [look.painted("kite", x, y, 44, "#c8241e") for x, y in KITES]
    out += [look.painted("balloon", x, y, 40, "#2a3ea8") for x, y in BALLOONS]
    out += [look.painted("bird", x, y, 32, "#3a2a1a") for x, y in BIRDS]
    out.append('</g><circle r="200" fill="none" stroke="url(#brass-warm)" stroke-width="12"/>')
    return look.picture(pkg, "glasses-view", cbox(420, 420), "".join(out), "the far sky through the opera glasses")
