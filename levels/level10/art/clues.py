"""The clues drawn large: the picture stone in the cellar (2 hares, 1 owl, 3 foxes among winter
trees), the stone in the well (net 4, hook 3, oar 3, anchor 3 notches), the sea chart (2 islands,
3 whales, 4 longships, 1 house), and the letters' and the bowl's writing. Each scatters its signs
so that they must be counted; none sits in its lock's order."""
from drawing.primitives import cbox

import look

STONE_SIGNS = (("rabbit", -150, 40, 54), ("fox", -40, -60, 58), ("owl", 110, -90, 52), ("fox", 150, 70, 58),
               ("rabbit", 40, 100, 50), ("fox", -170, -90, 54))
WELL_SIGNS = (("net", 4), ("hook", 3), ("oar", 3), ("anchor", 3))
CHART = (("island", -180, -40, 56), ("whale", -60, 40, 50), ("longship", 60, -70, 54), ("island", 150, 60, 50),
         ("whale", 190, -60, 46), ("longship", -130, 80, 50), ("whale", 20, 110, 46), ("longship", -40, -90, 50),
         ("longship", 110, 20, 50), ("house", -210, 100, 50))


def trees(xs, y, s=1.0):
    """Winter firs standing on the line y, dark in the stone."""
    return "".join(f'<use href="#sign-pine" x="{x - 24 * s:.0f}" y="{y - 56 * s:.0f}" width="{48 * s:.0f}" height="{56 * s:.0f}" '
                   'fill="#2a2a26" opacity=".7"/>' for x in xs)


def stone_body(big):
    out = ('<path d="M-250 170 L-262 -60 Q-240 -180 -80 -196 L90 -198 Q240 -180 258 -50 L250 170 Z" fill="url(#fieldstone)" filter="url(#stone-relief)"/>'
           '<path d="M-226 150 L-234 -50 Q-214 -160 -76 -172 L86 -174 Q216 -160 232 -44 L226 150 Z" fill="none" stroke="#3a3a36" stroke-width="3"/>')
    if not big:
        return out
    out += trees((-210, -100, -10, 80, 200, -60, 120), 150, 1.1) + trees((-200, 20, 200), -120, .9)
    out += "".join(look.carved(s, x, y, size, "#241a12") for s, x, y, size in STONE_SIGNS)
    return out


def stone_small(pkg):
    """The stone as the cellar shows it: too small to count."""
    return look.picture(pkg, "picture-stone-small", cbox(110, 90),
                        '<g transform="scale(.2)">' + stone_body(False) + '</g>'
                        '<path d="M-30 10 l6 -10 l6 10 M10 -6 l6 -10 l6 10 M-6 16 h6" stroke="#3a3a36" stroke-width="2" fill="none"/>',
                        "the picture stone, seen from the cellar's mouth")


def stone_large(pkg):
    earth = ('<rect x="-360" y="-250" width="720" height="500" fill="#1e140c"/>'
             '<ellipse cx="-40" cy="-60" rx="340" ry="220" fill="#8a5a2a" opacity=".35"/>')
    return look.picture(pkg, "picture-stone", cbox(720, 500), earth + stone_body(True),
                        "the picture stone: a winter wood with two hares, an owl and three foxes among the trees")


def notches(n, x, y, h=26, gap=9):
    return "".join(f'<path d="M{x + k * gap} {y} v{h}" stroke="#0e1414" stroke-width="4" stroke-linecap="round"/>' for k in range(n))


def well_stone_large(pkg):
    shaft = "".join(f'<rect x="{x}" y="{y}" width="86" height="46" rx="8" fill="url(#fieldstone)" opacity=".55"/>'
                    for y in range(-250, 250, 50) for x in range(-360 + (y // 50 % 2) * 40, 360, 92))
    body = ('<rect x="-360" y="-250" width="720" height="500" fill="#04080e"/>' + shaft
            + '<rect x="-360" y="-250" width="720" height="500" fill="#04101a" opacity=".6"/>'
            '<rect x="-250" y="-150" width="500" height="300" rx="18" fill="#4a5a5a" filter="url(#stone-relief)"/>'
            '<rect x="-250" y="-150" width="500" height="300" rx="18" fill="#1a3a4a" opacity=".45"/>')
    for k, (s, n) in enumerate(WELL_SIGNS):
        x, y = (-130, 130)[k % 2], (-60, 70)[k // 2]
        body += look.carved(s, x - 40, y, 70, "#0e1414") + notches(n, x + 20, y - 14)
    body += '<rect x="-360" y="-250" width="720" height="500" fill="#6a9ab0" opacity=".12"/>'
    return look.picture(pkg, "well-stone-large", cbox(720, 500), body,
                        "the stone in the well's shaft under the water: a net with four notches, a hook, an oar and an anchor with three")


def chart_body():
    body = ('<path d="M-280 -170 Q-300 0 -280 170 L280 180 Q300 0 280 -180 Z" fill="#000" opacity=".35" transform="translate(6 8)"/>'
            '<path d="M-280 -170 Q-300 0 -280 170 L280 180 Q300 0 280 -180 Z" fill="#c8a474" stroke="#5a3a1a" stroke-width="4"/>'
            '<path d="M-150 -170 Q-170 -60 -250 -20 Q-230 60 -180 100 Q-220 150 -270 170 L220 176 Q250 160 220 120 Q170 40 230 -30 '
            'Q190 -80 150 -176 Z" fill="#8a9aa0" opacity=".55"/>'
            '<path d="M-280 -170 L-150 -170 Q-170 -60 -250 -20 Q-230 60 -180 100 Q-220 150 -280 170 Z" fill="#9a7448" opacity=".8"/>'
            '<path d="M280 -180 L150 -180 Q190 -80 230 -30 Q170 40 220 120 Q250 160 280 180 Z" fill="#9a7448" opacity=".8"/>')
    for s, x, y, size in CHART:
        body += look.inked(s, x, y, size, "#2a1a0c")
    return body


def chart(pkg):
    return look.picture(pkg, "chart-open", cbox(600, 380), chart_body(),
                        "the sea chart on hide: two islands, three whales, four longships and the steading's house on the fjord")
