"""The storehouse's backdrop (main3): a thick-walled store of white plaster gone grey with age,
its floor of worn cypress boards, black beams overhead; shelves of chests and boxes at the left,
a painted folding screen standing open against the back wall (drawn with its clue), the sword
cabinet's place at the right, two low chests on the floor; the heavy door at the left stands
ajar on the dusk and the steps up; a paper lantern hangs on a hook, warm."""
import random

from drawing.perspective import Room, f, glow, path, poly, rect

import palette

R = Room((400, 170), 130, 670, 340, top=40)
SHELF_X = (140, 330)
SHELVES = (122, 204, 286)


def backdrop():
    rng = random.Random(803)
    body = ceiling() + walls(rng) + floor() + shelves(rng) + door() + chests() + basket(470, 462) + light()
    return palette.GRADIENTS.named_in(body) + body


def ceiling():
    out = [poly([(-20, -20), (820, -20), (R.x1, 40), (R.x0, 40)], "#1a1410")]
    for u in (130, 310, 490, 670):
        out.append(path(f"M{u} 40 L{f(400 + (u - 400) * 3.2)} -20", "none", 'stroke="url(#lacquer-black)" stroke-width="12"'))
    out.append(rect(R.x0, 34, R.x1 - R.x0, 12, "url(#lacquer-black)"))
    return "".join(out)


def walls(rng):
    out = [rect(R.x0, 40, R.x1 - R.x0, R.yf - 40, "url(#plaster-white)", 'filter="url(#plaster-relief)"'),
           rect(R.x0, 40, R.x1 - R.x0, R.yf - 40, "#4a3a2a", 'opacity=".35"')]
    for _ in range(14):
        out.append(f'<ellipse cx="{f(rng.uniform(140, 660))}" cy="{f(rng.uniform(60, 330))}" rx="{f(rng.uniform(14, 40))}" '
                   f'ry="{f(rng.uniform(8, 20))}" fill="#6a5a44" opacity=".14" filter="url(#soft)"/>')
    # the side walls, thick and darker
    lt = lambda x, y: R.side(R.x0, x, y)
    rt = lambda x, y: R.side(R.x1, x, y)
    out.append(poly([(-20, lt(-20, 40)), (R.x0, 40), (R.x0, R.yf), (-20, lt(-20, R.yf))], "url(#plaster-white)",
                    'filter="url(#plaster-relief)"'))
    out.append(poly([(-20, lt(-20, 40)), (R.x0, 40), (R.x0, R.yf), (-20, lt(-20, R.yf))], "#2a2018", 'opacity=".5"'))
    out.append(poly([(R.x1, 40), (730, rt(730, 40)), (730, rt(730, R.yf)), (R.x1, R.yf)], "url(#plaster-white)",
                    'filter="url(#plaster-relief)"'))
    out.append(poly([(R.x1, 40), (730, rt(730, 40)), (730, rt(730, R.yf)), (R.x1, R.yf)], "#2a2018", 'opacity=".45"'))
    out.append(rect(R.x0, R.yf - 14, R.x1 - R.x0, 14, "url(#lacquer-black)"))
    return "".join(out)


def floor():
    out = [poly([(-20, R.yf), (820, R.yf), (820, 520), (-20, 520)], "url(#cypress)", 'filter="url(#wood-relief)"'),
           rect(0, R.yf, 800, 180, "#3a2a1a", 'opacity=".35"')]
    for u in range(130, 671, 45):
        a, b = R.floor_pt(u, R.yf), R.floor_pt(u, 520)
        out.append(path(f"M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])}", "none", 'stroke="#6a5030" stroke-width="1.6"'))
    return "".join(out)


def shelves(rng):
    """Shelves of dark boards at the left, chests and boxes on them, a gap left where the box and
    the knife case lie (clips)."""
    x0, x1 = SHELF_X
    out = [rect(x0, 60, 8, R.yf - 60, "url(#lacquer-black)"), rect(x1 - 8, 60, 8, R.yf - 60, "url(#lacquer-black)")]
    for y in SHELVES:
        out.append(rect(x0, y, x1 - x0, 8, "url(#cypress)", 'filter="url(#wood-relief)"'))
        out.append(rect(x0, y + 8, x1 - x0, 3, "#2a1a0c"))
    boxes = [(150, SHELVES[0], 40, 30), (280, SHELVES[0], 40, 44), (250, SHELVES[1], 60, 34), (150, SHELVES[2], 70, 40),
             (236, SHELVES[2], 40, 24), (276, SHELVES[2], 44, 52)]
    for x, y, w, h in boxes:
        fill = rng.choice(("url(#lacquer-black)", "#4a3420", "url(#lacquer-red)", "#5a4028"))
        out.append(rect(x, y - h, w, h, fill, 'stroke="#0a0806" stroke-width="1.5"'))
        out.append(path(f"M{x + 4} {y - h + 4} H{x + w - 4}", "none", 'stroke="#c8a060" stroke-width="1.2" opacity=".6"'))
    return "".join(out)


def door():
    """The heavy door at the left, ajar: a gap of dusk and the steps climbing to the court."""
    lt = lambda x, y: R.side(R.x0, x, y)
    a, b = 26, 104
    gap = [(a, lt(a, 90)), (b, lt(b, 90)), (b, lt(b, R.yf)), (a, lt(a, R.yf))]
    out = [poly(gap, "url(#dusk)")]
    for k in range(5):
        y0 = lt(a, R.yf) - 16 - 20 * k
        out.append(path(f"M{a + 6} {f(y0)} L{b - 4} {f(lt(b, R.yf) - 12 - 18 * k)}", "none", 'stroke="#6a6478" stroke-width="6"'))
    out.append(poly([(b - 6, lt(b - 6, 84)), (b + 22, lt(b + 22, 84) - 4), (b + 22, lt(b + 22, R.yf) + 6), (b - 6, lt(b - 6, R.yf))],
                    "#3a2a1c", 'stroke="#0a0806" stroke-width="2"'))
    for t in (.25, .6):
        out.append(path(f"M{b - 6} {f(lt(b, 84) + (lt(b, R.yf) - lt(b, 84)) * t)} l28 -3", "none", 'stroke="url(#iron-dark)" stroke-width="8"'))
    out.append(poly([(a - 10, lt(a - 10, 80)), (b + 8, lt(b + 8, 80)), (b + 8, lt(b + 8, 90)), (a - 10, lt(a - 10, 90))],
                    "url(#lacquer-black)"))
    return "".join(out)


def chests():
    """Two low chests on the floor: one for the dragon, one for the small box."""
    out = []
    for x, y, w, h in ((420, 392, 92, 44), (560, 404, 88, 40)):
        out.append(f'<ellipse cx="{x + w / 2}" cy="{y + 4}" rx="{w * .6}" ry="7" fill="url(#contact-shadow)"/>')
        out.append(poly([(x, y - h), (x + w, y - h), (x + w + 10, y - h - 12), (x + 10, y - h - 12)], "#5a4028"))
        out.append(rect(x, y - h, w, h, "#3a2818", 'stroke="#0a0806" stroke-width="1.5"'))
        out.append(path(f"M{x} {y - h / 2} H{x + w}", "none", 'stroke="url(#iron-dark)" stroke-width="5"'))
        out.append(poly([(x + w, y - h), (x + w + 10, y - h - 12), (x + w + 10, y - 12), (x + w, y)], "#24180e"))
    return "".join(out)


def basket(x, y):
    """A shallow basket of split bamboo on the floor."""
    weave = "".join(f'<path d="M{x - 34 + 8 * k} {y - 6} q4 12 0 20" fill="none" stroke="#6a5020" stroke-width="1.4"/>' for k in range(9))
    return (f'<ellipse cx="{x}" cy="{y + 16}" rx="44" ry="8" fill="url(#contact-shadow)"/>'
            f'<path d="M{x - 38} {y - 8} Q{x} {y + 34} {x + 38} {y - 8} Z" fill="#b08a48"/>' + weave
            + f'<ellipse cx="{x}" cy="{y - 8}" rx="38" ry="9" fill="#6a4a20" stroke="#c8a060" stroke-width="3"/>')


def light():
    """The paper lantern on its hook, warm; the cool of the door's gap on the floor; the vignette."""
    lantern = ('<path d="M384 46 V64" stroke="#1a1008" stroke-width="2"/>'
               '<ellipse cx="384" cy="90" rx="20" ry="26" fill="url(#paper-glow)"/>'
               '<path d="M366 80 Q384 76 402 80 M364 92 H404 M366 104 Q384 108 402 104" stroke="#8a4a20" stroke-width="1.2" fill="none"/>'
               '<rect x="374" y="62" width="20" height="5" fill="url(#lacquer-black)"/><rect x="374" y="114" width="20" height="5" '
               'fill="url(#lacquer-black)"/>')
    return (glow(384, 130, 260, 200, op=.7) + lantern
            + poly([(104, 380), (300, 470), (240, 520), (20, 520)], "url(#cool-beam)", 'opacity=".5"')
            + rect(0, 0, 800, 500, "url(#vignette)"))
