"""The hen on her nest box by the hearth (zoom19, `box`): a brown hen sitting on straw, a glint
of gold under her tail. A tap and she stands, hops down and steps aside; coin 6 lies in the
straw. Once it is taken she settles back on her nest."""
import random

from drawing.framing import item, pic
from drawing.perspective import path, poly, rect
from drawing.primitives import shadow

import kitchen_puzzles_look as look
from kitchen_things import contact

RIM_Y = 14  # the nest box's top edge; the straw heaps above it
COIN_AT = (54, 0)
GLINT_AT = (92, 6)
FLOOR_Y = 112
ASIDE = (-196, FLOOR_Y)  # where she stands once off the nest


def draw(pkg):
    rng = random.Random(1901)
    pkg.svg("hen-nest", (-200, -60, 470, 235), look.lit(nest_back(rng)), "the nest box: oak boards, straw heaped in it")
    pkg.svg("hen-nest-front", (-150, -20, 300, 150), look.lit(nest_front(rng)), "the nest box's front board and the straw over its rim")
    pkg.svg("hen-hollow", (-90, -30, 180, 60), look.lit(hollow(rng)), "the hollow she leaves in the straw")
    pkg.svg("hen-sit", (-110, -170, 230, 190), look.lit(hen(False)), "a brown hen sitting on her nest, facing left")
    pkg.svg("hen-stand", (-110, -210, 230, 224), look.lit(hen(True)), "the brown hen standing, facing left")
    pkg.svg("hen-glint", (-30, -24, 60, 48), glint(), "a glint of gold in the straw")
    p = pkg.pics
    pkg.clips["box"] = {"frames": 13, "labels": {"s": 2, "up": 12, "dwn": 13}, "stops": [1, 12, 13], "svg": f"{p}/hen-nest.svg",
                        "hit": [-110, -160, 220, 200], "children": [
                            pic(f"{p}/hen-hollow.svg", at=(0, RIM_Y), frames=[4, 12], keys={4: {"alpha": 0}, 8: {"alpha": 1}}),
                            pic(f"{p}/hen-sit.svg", at=(0, RIM_Y), frames=[1, 3], keys={1: {"at": [0, RIM_Y]}, 3: {"at": [0, RIM_Y - 14]}}),
                            pic(f"{p}/hen-stand.svg", frames=[4, 12],
                                keys={4: {"at": [0, RIM_Y + 6]}, 7: {"at": [-90, -30]}, 10: {"at": [-180, FLOOR_Y - 4]},
                                      11: {"at": list(ASIDE)}}),
                            pic(f"{p}/hen-sit.svg", at=(0, RIM_Y), frames=[13, 13]),
                            pic(f"{p}/hen-nest-front.svg"),
                            # under her tail feathers, over the straw's rim
                            pic(f"{p}/hen-glint.svg", at=GLINT_AT, frames=[1, 3]),
                            item("coin6", "coin-6", COIN_AT, .5, [12, 12])]}


# ---------------------------------------------------------------- the nest

def straws(rng, n, x0, x1, y0, y1, width=2.4, light=.5):
    out = []
    cols = ["#f4dc8a", "#e0b850", "#c89a36", "#a87a26", "#fff0b0"]
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        a, l = rng.uniform(-.9, .9), rng.uniform(14, 34)
        dx, dy = l * (1 if rng.random() < .5 else -1) * (1 - abs(a) / 2), l * a / 2
        out.append(f'<path d="M{x:.0f} {y:.0f} q{dx / 2:.0f} {dy - 4:.0f} {dx:.0f} {dy:.0f}" fill="none" '
                   f'stroke="{rng.choice(cols)}" stroke-width="{width * rng.uniform(.7, 1.2):.1f}" stroke-linecap="round"/>')
    return "".join(out)


def nest_back(rng):
    out = [look.defs("straw", "dark-oak"), contact(0, FLOOR_Y - 4, 127, 7)]
    # the box's back board and its inside, behind the straw
    out.append(poly([(-124, RIM_Y), (-104, -26), (104, -26), (124, RIM_Y)], "url(#dark-oak)", 'filter="url(#wood-relief)"'))
    out.append(path("M-128 12 C-110 -40 -60 -52 0 -50 C60 -52 112 -40 128 12 Z", "url(#straw)"))
    out.append(straws(rng, 70, -118, 118, -46, 10))
    return "".join(out)


def nest_front(rng):
    out = [look.defs("straw", "dark-oak")]
    out.append(rect(-126, RIM_Y, 252, FLOOR_Y - RIM_Y, "url(#oak)", 'filter="url(#wood-relief)"'))
    out.append(path(f"M-126 {(RIM_Y + FLOOR_Y) / 2:.0f} H126", "none", 'stroke="#2a1608" stroke-width="2.5" opacity=".7"'))
    for x in (-126, 112):
        out.append(rect(x, RIM_Y, 14, FLOOR_Y - RIM_Y, "url(#dark-oak)", 'filter="url(#wood-relief-v)"'))
    out.append(rect(-126, FLOOR_Y - 6, 252, 6, "#000", 'opacity=".35"'))
    out.append(path(f"M-124 {RIM_Y + 1} H124", "none", 'stroke="#a8c0d8" stroke-width="2" opacity=".35"'))
    # straw spilling over the rim and down the front
    out.append(straws(rng, 46, -124, 124, RIM_Y - 12, RIM_Y + 6))
    out.append(straws(rng, 8, -120, 120, RIM_Y + 8, FLOOR_Y - 10, 2))
    out.append(straws(rng, 10, -150, 150, FLOOR_Y - 6, FLOOR_Y + 8, 2))
    return "".join(out)


def hollow(rng):
    return ('<ellipse cx="0" cy="-4" rx="78" ry="20" fill="#6a4a1a" opacity=".55"/>' + straws(rng, 18, -70, 70, -16, 8, 2))


def glint():
    return ('<path d="M0 -20 L4 -4 L20 0 L4 4 L0 20 L-4 4 L-20 0 L-4 -4 Z" fill="#fff6c0"/>'
            '<circle r="7" fill="url(#gold)"/><circle r="4" fill="#fffbe0"/>')


# ---------------------------------------------------------------- the hen

def hen(standing):
    """A brown hen facing left, her feet (or her sitting breast) at (0, 0)."""
    y = -26 if standing else 0  # standing, her body rides on her legs
    def t(d):
        return f'<g transform="translate(0 {y})">{d}</g>'
    out = [look.defs("hen")]
    if standing:
        out.append(shadow(0, 4, 62, 9, .9))
        out.append('<path d="M-14 -30 L-18 0 M10 -30 L14 0" stroke="#d8a030" stroke-width="6" stroke-linecap="round"/>'
                   '<path d="M-32 0 L-18 0 L-6 2 M-26 -2 L-18 0 L-16 4 M0 0 L14 0 L26 2 M6 -2 L14 0 L16 4" fill="none" '
                   'stroke="#d8a030" stroke-width="4" stroke-linecap="round"/>')
    body = ('<path d="M44 -74 C52 -112 70 -142 96 -150 C106 -126 104 -96 92 -66 Z" fill="#2a1a10"/>'
            '<path d="M50 -76 C62 -108 78 -132 92 -140 C90 -118 86 -96 80 -74 Z" fill="#4a2c16"/>'
            '<path d="M60 -80 C70 -106 84 -124 104 -130" fill="none" stroke="#1e3a30" stroke-width="4" opacity=".8"/>'
            '<path d="M-58 -62 C-70 -34 -56 -4 -20 0 L52 0 C86 -4 100 -32 92 -62 C84 -80 56 -84 34 -78 '
            'C12 -74 -18 -80 -38 -92 Z" fill="url(#hen)"/>'
            # the neck's golden hackles and the head
            '<path d="M-38 -92 C-52 -104 -58 -118 -54 -130 C-44 -142 -28 -140 -22 -126 C-18 -112 -14 -92 -6 -80 '
            'C-20 -70 -44 -66 -58 -62 Z" fill="#b8682e"/>'
            + "".join(f'<path d="M{-50 + 6 * k} {-118 + 4 * k} q{2 + k} 14 {4 + k} {24 + k * 2}" fill="none" stroke="#e0a050" '
                      f'stroke-width="2" opacity=".7"/>' for k in range(6))
            + '<path d="M-56 -128 C-58 -138 -52 -146 -46 -142 C-44 -150 -36 -150 -36 -142 C-32 -148 -24 -146 -26 -136 '
              'C-34 -134 -48 -132 -56 -128 Z" fill="#c8281c"/>'
            '<path d="M-56 -126 L-72 -120 L-56 -114 Z" fill="#e8b030"/><path d="M-56 -120 L-72 -120" stroke="#8a5a10" stroke-width="1.2"/>'
            '<path d="M-58 -114 C-62 -104 -56 -98 -52 -104 C-50 -108 -52 -112 -54 -114 Z" fill="#c8281c"/>'
            '<circle cx="-46" cy="-124" r="4" fill="#f0c040"/><circle cx="-46" cy="-124" r="2.2" fill="#140a04"/>'
            # her wing, its feathers in rows
            '<path d="M-14 -62 C6 -76 50 -74 72 -54 C66 -30 40 -18 6 -22 C-12 -26 -20 -44 -14 -62 Z" fill="#7a3a18"/>'
            + "".join(f'<path d="M{x} {yy} q8 8 16 0" fill="none" stroke="#4a2210" stroke-width="2.2"/>'
                      for x, yy in ((-4, -52), (12, -56), (28, -56), (44, -54), (4, -38), (20, -40), (36, -40), (52, -42)))
            + '<path d="M-12 -60 C8 -72 44 -72 64 -58" fill="none" stroke="#e8a868" stroke-width="2" opacity=".55"/>'
            '<path d="M-56 -64 C-62 -40 -50 -14 -24 -6" fill="none" stroke="#e8a060" stroke-width="3" opacity=".35"/>')
    out.append(t(body))
    return "".join(out)
