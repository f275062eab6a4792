"""The courtyard's backdrop (main2): the raked gravel court of the inner ward at dusk after rain,
before the gatehouse: white plaster and black timbers under wet charcoal tiles, the great gate's
opening in its middle (the gate itself is a clip), the sky from violet to peach above the roofs;
at the left the hall's veranda of cypress boards under its eaves, a maple burning scarlet and
orange over the well's place; at the right the stone lantern's warm glow and the steps down to
the storehouse. The things stand where courtyard puts them."""
import random

from drawing.perspective import f, glow, path, poly, rect

import palette

GROUND = 300   # where the gravel meets the gatehouse
GATE = (292, 508, 120)  # the gate's opening: x from, to, its lintel


def backdrop():
    rng = random.Random(802)
    body = (sky(rng) + gatehouse() + gravel(rng) + veranda() + maple(rng) + steps() + stone_lantern(540, 360)
            + bench(420, 444) + weapon_stand(440, 352) + light())
    return palette.GRADIENTS.named_in(body) + body


def sky(rng):
    grad = ('<defs><linearGradient id="cy-sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a3070"/>'
            '<stop offset=".45" stop-color="#8a6aa4"/><stop offset=".8" stop-color="#e8a890"/><stop offset="1" stop-color="#f6c8a0"/>'
            '</linearGradient></defs>')
    out = [grad, rect(0, 0, 800, GROUND, "url(#cy-sky)")]
    # the far mountains, blue-violet in the evening, and a few rain clouds clearing
    out.append(path("M0 150 L80 118 L170 136 L260 96 L350 128 L440 90 L540 124 L640 100 L730 130 L800 118 V300 H0 Z",
                    "#5a4a80", 'opacity=".8"'))
    for _ in range(6):
        x, y = rng.uniform(0, 720), rng.uniform(20, 80)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(40, 90))}" ry="{f(rng.uniform(6, 12))}" fill="#6a5a94" '
                   'opacity=".55" filter="url(#soft)"/>')
    return "".join(out)


def roof(x0, x1, y, depth, rise):
    """A roof of wet charcoal tiles along a wall top at y, its eaves reaching `depth` out and down."""
    out = [poly([(x0 - depth, y + 6), (x1 + depth, y + 6), (x1 + depth * .6, y - rise), (x0 - depth * .6, y - rise)], "url(#roof-tile)")]
    for k in range(int((x1 - x0 + 2 * depth) / 12)):
        x = x0 - depth + 12 * k
        out.append(path(f"M{f(x)} {f(y + 6)} L{f(x + (400 - x) * .08)} {f(y - rise)}", "none", 'stroke="#1a1c24" stroke-width="2"'))
    out.append(path(f"M{f(x0 - depth)} {f(y + 5)} H{f(x1 + depth)}", "none", 'stroke="#9a9cb4" stroke-width="2" opacity=".7"'))
    out.append(rect(x0 - depth * .6, y - rise - 7, x1 - x0 + depth * 1.2, 8, "#1a1c24"))
    return "".join(out)


def gatehouse():
    x0, x1 = 60, 740
    g0, g1, lintel = GATE
    out = [rect(x0, 130, x1 - x0, GROUND - 130, "url(#plaster-white)", 'filter="url(#plaster-relief)"'),
           rect(x0, 130, x1 - x0, GROUND - 130, "#3a3060", 'opacity=".28"')]
    # the black timbers: sill, posts and a rail
    out.append(rect(x0, GROUND - 26, x1 - x0, 26, "url(#lacquer-black)"))
    out.append(rect(x0, 196, x1 - x0, 10, "url(#lacquer-black)"))
    for x in (60, 150, 230, 570, 650, 730):
        out.append(rect(x - 6, 130, 12, GROUND - 130, "url(#lacquer-black)"))
    out.append(roof(x0, x1, 130, 40, 34))
    # the gate tower over the opening, its own roof higher
    out.append(rect(g0 - 30, 60, g1 - g0 + 60, 80, "url(#plaster-white)", 'filter="url(#plaster-relief)"'))
    out.append(rect(g0 - 30, 60, g1 - g0 + 60, 80, "#3a3060", 'opacity=".28"'))
    out.append(rect(g0 - 30, 118, g1 - g0 + 60, 12, "url(#lacquer-black)"))
    for x in (g0 - 30, g0 + 54, g1 - 54, g1 + 30):
        out.append(rect(x - 5, 60, 10, 70, "url(#lacquer-black)"))
    out.append(roof(g0 - 30, g1 + 30, 60, 44, 30))
    # the opening's heavy frame; the gate itself stands in it
    out.append(rect(g0 - 14, lintel - 8, g1 - g0 + 28, 16, "url(#lacquer-black)"))
    out.append(rect(g0 - 14, lintel, 14, GROUND - lintel, "url(#lacquer-black)"))
    out.append(rect(g1, lintel, 14, GROUND - lintel, "url(#lacquer-black)"))
    out.append(rect(g0, lintel + 8, g1 - g0, GROUND - lintel - 8, "#141020"))
    return "".join(out)


def gravel(rng):
    out = [poly([(-20, GROUND), (820, GROUND), (820, 520), (-20, 520)], "url(#gravel)", 'filter="url(#stone-relief)"'),
           rect(0, GROUND, 800, 220, "#2a2850", 'opacity=".3"')]
    # the rake's lines, curving round the court, wet and catching the sky
    for k in range(14):
        y = GROUND + 8 + k * (12 + k * 1.2)
        out.append(path(f"M-20 {f(y)} Q400 {f(y - 10 - k)} 820 {f(y)}", "none", 'stroke="#d8c8d8" stroke-width="1.4" opacity=".35"'))
        out.append(path(f"M-20 {f(y + 3)} Q400 {f(y - 7 - k)} 820 {f(y + 3)}", "none", 'stroke="#3a3450" stroke-width="1.6" opacity=".4"'))
    # puddles left by the rain, the sky in them
    for x, y, rx in ((250, 452, 60), (520, 330, 40), (660, 470, 50)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * .16:.1f}" fill="#c8a0b0" opacity=".45"/>')
    return "".join(out)


def veranda():
    """The hall's veranda at the left: cypress boards under the eaves, two posts, its step."""
    out = [poly([(0, 250), (96, 268), (96, 500), (0, 500)], "url(#cypress)", 'filter="url(#wood-relief)"'),
           poly([(0, 250), (96, 268), (96, 500), (0, 500)], "#2a2050", 'opacity=".25"'),
           poly([(96, 268), (120, 278), (120, 500), (96, 500)], "#6a5030")]
    for y in range(280, 500, 18):
        out.append(path(f"M0 {y - 10} L96 {y}", "none", 'stroke="#8a6a40" stroke-width="1.5"'))
    out.append(rect(8, 0, 14, 250, "url(#lacquer-black)"))
    out.append(rect(84, 0, 12, 268, "url(#lacquer-black)"))
    out.append(poly([(-20, 0), (150, 0), (120, 26), (-20, 20)], "url(#roof-tile)"))
    # the paper screens of the hall behind, lit from within
    out.append(poly([(24, 40), (82, 50), (82, 262), (24, 252)], "url(#paper-glow)", 'opacity=".95"'))
    for t in (.33, .66):
        out.append(path(f"M{f(24 + 58 * t)} {f(40 + 10 * t)} V{f(252 + 10 * t)}", "none", 'stroke="#3a2a14" stroke-width="1.5"'))
    for y in range(80, 250, 42):
        out.append(path(f"M24 {y} L82 {y + 10}", "none", 'stroke="#3a2a14" stroke-width="1.5"'))
    out.append(glow(54, 150, 120, 130, op=.6))
    return "".join(out)


def maple(rng):
    """A maple over the left of the court, its leaves scarlet and orange, some fallen on the gravel."""
    out = [path("M200 330 C196 260 208 210 190 150 M194 210 C220 180 250 170 270 140 M192 180 C170 160 150 150 130 120",
                "none", 'stroke="#2a1a14" stroke-width="9" stroke-linecap="round"')]
    leaves = []
    for _ in range(160):
        x, y = 200 + rng.gauss(0, 62), 130 + rng.gauss(0, 34)
        fill = rng.choice(("url(#maple-red)", "url(#maple-orange)", "#a81c10", "url(#maple-red)"))
        leaves.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(5, 11))}" fill="{fill}"/>')
    out.append('<g filter="url(#foliage)">' + "".join(leaves) + "</g>")
    for _ in range(40):
        x, y = 200 + rng.gauss(0, 90), rng.uniform(316, 470)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="3.5" ry="2" fill="#c82c14" opacity=".85"/>')
    return "".join(out)


def steps():
    """The steps down to the storehouse at the right, between low plastered walls."""
    out = [poly([(606, 384), (680, 384), (688, 500), (598, 500)], "#2a2438")]
    for k in range(5):
        y = 394 + k * 22
        out.append(rect(604 - k * 2, y, 78 + k * 4, 10, "url(#gravel)"))
    out.append(poly([(590, 374), (606, 380), (598, 500), (580, 500)], "url(#plaster-white)"))
    out.append(poly([(680, 380), (696, 374), (708, 500), (688, 500)], "url(#plaster-white)"))
    return "".join(out)


def stone_lantern(x, y):
    """A grey granite lantern on the gravel, its fire box lit through its window."""
    return (f'<ellipse cx="{x}" cy="{y + 4}" rx="34" ry="7" fill="url(#contact-shadow)"/>'
            f'<g filter="url(#stone-relief)" fill="url(#granite)">'
            f'<rect x="{x - 22}" y="{y - 10}" width="44" height="12" rx="2"/><rect x="{x - 7}" y="{y - 44}" width="14" height="36"/>'
            f'<rect x="{x - 18}" y="{y - 52}" width="36" height="10" rx="2"/><rect x="{x - 14}" y="{y - 80}" width="28" height="28"/>'
            f'<path d="M{x - 30} {y - 80} L{x} {y - 96} L{x + 30} {y - 80} Z"/></g>'
            f'<rect x="{x - 8}" y="{y - 74}" width="16" height="16" fill="url(#paper-glow)"/>'
            + glow(x, y - 66, 40, 34, op=.9))


def bench(x, y):
    """A low bench of cypress boards on black legs."""
    return (f'<ellipse cx="{x}" cy="{y + 18}" rx="70" ry="7" fill="url(#contact-shadow)"/>'
            f'<path d="M{x - 56} {y} V{y + 18} M{x + 56} {y} V{y + 18}" stroke="#141018" stroke-width="6"/>'
            + poly([(x - 66, y - 8), (x + 66, y - 8), (x + 70, y), (x - 70, y)], "url(#cypress)", 'filter="url(#wood-relief)"'))


def weapon_stand(x, y):
    """A black rack for weapons: two posts and two bars, its feet on the gravel."""
    return (f'<ellipse cx="{x}" cy="{y + 36}" rx="44" ry="6" fill="url(#contact-shadow)"/>'
            f'<path d="M{x - 30} {y - 40} V{y + 36} M{x + 30} {y - 40} V{y + 36}" stroke="#141018" stroke-width="7"/>'
            f'<path d="M{x - 36} {y - 30} H{x + 36} M{x - 36} {y + 10} H{x + 36}" stroke="#1d1a22" stroke-width="5"/>'
            f'<path d="M{x - 36} {y + 36} H{x - 22} M{x + 22} {y + 36} H{x + 36}" stroke="#141018" stroke-width="6"/>')


def light():
    """The stone lantern's warmth on the court, the dusk's cool everywhere, the vignette."""
    return (glow(540, 370, 150, 80, op=.6) + rect(0, 0, 800, 500, "#3a3070", 'opacity=".12"')
            + rect(0, 0, 800, 500, "url(#vignette)"))
