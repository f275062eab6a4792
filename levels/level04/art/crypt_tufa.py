"""What the three lower chambers (the cistern, the star chamber, the crypt) are cut from and lit
by: grey-violet tufa cut smooth and chisel marked, bronze oil lamps with their honey flame in
wall niches, and the blue-white moonlight of the light wells. Each function returns SVG text in
the units of the picture it goes into."""
import math
import random

from drawing import filters
from drawing.framing import magnify
from drawing.fills import Gradients
from drawing.perspective import f, glow, path, poly, rect

GRADIENTS = Gradients({
    "lw-tufa": ("#9a92a0", "#77707e", "#4e4858"),
    "lw-tufa-side": ("#847c8c", "#625b6c", "#3a3544"),
    "lw-tufa-floor": ("#6e6674", "#554e5c", "#37323e"),
    "lw-tufa-dark": ("#4a4452", "#35303c", "#211d28"),
    "lw-marble": ("#f4f2ee", "#dcd8d2", "#aaa6a2"),
    "lw-bronze": ("#8a8a5a", "#5e6444", "#343a2a"),
    "lw-verdigris": ("#7ab8a0", "#4e8a76", "#2c5a4c"),
    "lw-gilt": ("#fff0b0", "#e0bc5a", "#9a7424"),
    "lw-lead": ("#9aa0aa", "#6e747e", "#464a54"),
    "lw-water": ("#1c2a3c", "#142030", "#0a121e"),
    "lw-ivory": ("#fbf4e2", "#e8dcc0", "#b8a888"),
    "lw-cinnabar": ("#d4483a", "#a82c22", "#701812"),
    "lw-iron": ("#6a6a70", "#46464c", "#26262c"),
    "lw-nightblue": ("#2a3a78", "#1c2858", "#101838"),
})

# A lamp's honey light over a thing that stands near it: warm, the blues kept low.
LAMP = ('<filter id="lw-lamp" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values=".92 .06 .02 0 .01  .04 .78 .03 0 0  .02 .04 .62 0 0  0 0 0 1 0"/></filter>')
HONEY = "#ffc46a"
MOON = "#d8e6ff"


def with_fills(body):
    """A body with those of the lower rooms' fills that it paints with in front of it."""
    return GRADIENTS.named_in(body) + body


def lit(body):
    """A thing's picture in the lamp's honey light, with the fills it names."""
    return GRADIENTS.named_in(body) + f'<defs>{LAMP}</defs><g filter="url(#lw-lamp)">{body}</g>'


def cool_edge(d, width=3, op=.45):
    """The light well's moonlight along a thing's edge: the cool light against the lamp's."""
    return path(d, "none", f'stroke="{MOON}" stroke-width="{width}" opacity="{op}" stroke-linecap="round"')


def tufa(points, fill="url(#lw-tufa)", op_tone=0):
    """A face cut in the tufa: one piece of rock under the room relief (no blocks: the chambers are
    cut, not built)."""
    out = poly(points, fill, 'filter="url(#stone-relief)"')
    if op_tone:
        out += poly(points, "#000", f'opacity="{op_tone}"')
    return out


def chisel(rng, box, n, angle=-60, length=(10, 22), op=.22, color="#2a2430"):
    """The strokes the diggers' picks left in the tufa: short parallel scores in loose rows."""
    x0, y0, x1, y1 = box
    a = math.radians(angle)
    d = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        ln = rng.uniform(*length)
        d.append(f"M{f(x)} {f(y)} l{f(ln * math.cos(a))} {f(ln * math.sin(a))}")
    return path(" ".join(d), "none", f'stroke="{color}" stroke-width="1.3" opacity="{op}" stroke-linecap="round"')


def chisel_in(rng, points, n, **kw):
    """Chisel strokes over a face, clipped to it."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    cid = f"lw-ch{rng.randrange(1 << 30)}"
    return (f'<clipPath id="{cid}">{poly(points, "#000")}</clipPath><g clip-path="url(#{cid})">'
            + chisel(rng, (min(xs), min(ys), max(xs), max(ys)), n, **kw) + "</g>")


def lamp(x, y, s=1.0, pool=1.0):
    """A bronze oil lamp on a niche's sill, its nozzle to the right with the honey flame, and the
    warm pool it throws on the rock round it. (x, y): the foot of the lamp."""
    out = []
    if pool:
        out.append(glow(x + 10 * s, y - 14 * s, 200 * s, 170 * s, op=.85 * pool))
        out.append(glow(x + 12 * s, y - 22 * s, 54 * s, 48 * s, op=.9 * pool))
    out.append(f'<g transform="translate({f(x)} {f(y)}) scale({s:g})">'
               '<ellipse cx="2" cy="0" rx="22" ry="4" fill="#000" opacity=".45"/>'
               # the body: a round bowl with its filling hole, the nozzle, the ring handle at the back
               '<path d="M-18 -4 C-20 -16 -8 -20 2 -20 C12 -20 20 -16 20 -10 L30 -12 C34 -12 34 -6 30 -5 L18 -3 C10 0 -12 0 -18 -4 Z" '
               'fill="url(#lw-bronze)" filter="url(#metal-relief)"/>'
               '<ellipse cx="0" cy="-18" rx="8" ry="2.4" fill="#1a1a12"/>'
               '<path d="M-18 -12 C-28 -14 -28 -4 -18 -6" fill="none" stroke="url(#lw-bronze)" stroke-width="3"/>'
               '<path d="M-14 -16 C-6 -19 6 -19 14 -15" fill="none" stroke="#e8d89a" stroke-width="1.2" opacity=".6"/>'
               # the flame at the nozzle
               f'<path d="M32 -10 C38 -18 38 -30 33 -40 C31 -30 26 -24 28 -14 Z" fill="url(#fire)" filter="url(#flicker)"/>'
               '<path d="M32 -12 C35 -16 35 -22 33 -27 C31 -22 30 -18 31 -13 Z" fill="#fff6d0"/>'
               '</g>')
    return "".join(out)


def lamp_niche(x, y, w, h, s=1.0, side=0):
    """A small round-headed niche cut in a wall with a lamp on its sill; (x, y) the sill's middle.
    `side` skews it for a side wall: the stage y offset of its right edge against its left."""
    r = w / 2
    d = (f"M{f(x - r)} {f(y)} V{f(y - h + r)} A{f(r)} {f(r)} 0 0 1 {f(x + r)} {f(y - h + r + side)} "
         f"V{f(y + side)} Z")
    return (path(d, "#17131c")
            + path(d, "none", 'stroke="#000" stroke-width="4" opacity=".4"')
            + glow(x, y - h * .4, w * .7, h * .6, op=.9)
            + lamp(x - 6 * s, y + side / 2, s, pool=.9))


def moon_beam(top, bottom, op=.8):
    """Moonlight falling down a light well: from the shaft's mouth `top` (cx, cy, rx, ry) to its
    pool on the floor `bottom`, a soft cone fading as it falls."""
    tx, ty, trx, _ = top
    bx, by, brx, bry = bottom
    cone = [(tx - trx, ty), (tx + trx, ty), (bx + brx, by), (bx - brx, by)]
    return ('<g filter="url(#soft)">' + poly(cone, "url(#cool-beam)", f'opacity="{op}"') + "</g>"
            + glow(bx, by, brx * 1.5, bry * 1.8, "url(#cool-light)", 1)
            + f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="{f(brx)}" ry="{f(bry)}" fill="{MOON}" opacity=".16" filter="url(#soft)"/>')


def well_mouth(cx, cy, rx, ry, depth=18):
    """A light well's mouth seen from below in a vault: a hole hacked in the rock, black at its
    lip; up in it, the far side of the shaft catches the moon and shows as a pale crescent."""
    lit = [(x, y - ry * .25) for x, y in _rough_ring(cx, cy, rx * .8, ry * .55, seed=4)]
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy + 3)}" rx="{f(rx + 10)}" ry="{f(ry + 5)}" fill="#000" opacity=".45" filter="url(#soft)"/>'
            + poly(_rough_ring(cx, cy, rx, ry), "#0a080e")
            + f'<clipPath id="lw-wellclip{int(cx)}">{poly(_rough_ring(cx, cy, rx, ry), "#000")}</clipPath>'
            + f'<g clip-path="url(#lw-wellclip{int(cx)})">'
            + poly(lit, "#7c88a8", 'opacity=".9"')
            + poly([(x, y + ry * .35) for x, y in lit], "#0a080e")
            + f'<ellipse cx="{f(cx + rx * .15)}" cy="{f(cy - ry * .7)}" rx="{f(rx * .35)}" ry="{f(ry * .25)}" fill="{MOON}" opacity=".8" '
              'filter="url(#soft)"/></g>')


def _rough_ring(cx, cy, rx, ry, n=18, seed=9):
    """An ellipse's outline broken as a hole hacked through rock is."""
    rng = random.Random(seed)
    return [(cx + rx * (1 + rng.uniform(-.1, .06)) * math.cos(2 * math.pi * k / n),
             cy + ry * (1 + rng.uniform(-.14, .08)) * math.sin(2 * math.pi * k / n)) for k in range(n)]


def drips(rng, points, n, length=(6, 20)):
    """Damp streaks running down a wall from its top edge: darker, a little green."""
    d = []
    for _ in range(n):
        (ax, ay), (bx, by) = rng.choice(list(zip(points, points[1:])))
        t = rng.random()
        x, y = ax + (bx - ax) * t, ay + (by - ay) * t
        d.append(rect(x, y, rng.uniform(2, 5), rng.uniform(*length), "#1c2a28", f'opacity="{rng.uniform(.12, .3):.2f}"'))
    return "".join(d)


def vignette_night(op=1.0):
    return rect(0, 0, 800, 500, "url(#vignette-night)", f'opacity="{op}"')


def seeded(n):
    return random.Random(n)


def tinted(light, body):
    """A part of a picture under one of the kit's lights."""
    return filters.lit(light, body)


def about(vp, p, k):
    return (vp[0] + (p[0] - vp[0]) * k, vp[1] + (p[1] - vp[1]) * k)


def vault_faces(vp, line, k0, k1, light=(-.6, -.8)):
    """The walls and vault of a chamber running from depth k0 (scales about the vanishing point:
    1 at the end wall) to k1 towards the viewer: one strip per segment of the cross-section
    `line`, each shaded by how it faces the lamp and the well (upper left): one rock surface, no
    blocks. Returns the strips' polygons and the shade of each (0 lit, 1 dark)."""
    faces = []
    for a, b in zip(line, line[1:]):
        nx, ny = -(b[1] - a[1]), b[0] - a[0]     # the inward normal, the line running left foot to right
        n = math.hypot(nx, ny) or 1
        lit_by = (nx * light[0] + ny * light[1]) / n
        faces.append(([about(vp, a, k0), about(vp, b, k0), about(vp, b, k1), about(vp, a, k1)], (1 - lit_by) / 2))
    return faces


def shadow_soft(cx, cy, rx, ry, op=.7):
    """What a thing standing on the floor casts round its foot."""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#contact-shadow)" opacity="{op}"/>'
            f'<ellipse cx="{f(cx - rx * .1)}" cy="{f(cy - ry * .2)}" rx="{f(rx * .75)}" ry="{f(ry * .6)}" fill="#000" '
            f'opacity="{op * .6:.2f}" filter="url(#soft)"/>')


# A hollow cut in the shape of what fills it: its floor dark, shadowed under its upper left lip,
# its lower right lip caught by the light.
HOLLOW = ('<filter id="lw-hollow" x="-.1" y="-.1" width="1.2" height="1.2" color-interpolation-filters="sRGB">'
          # the floor: the surface it is cut in, sunk and shaded, never as dark as a piece laid in it
          '<feFlood flood-color="#1a140c" flood-opacity=".42"/><feComposite in2="SourceAlpha" operator="in" result="s"/>'
          # the upper rim in shadow, a band wide enough to read as depth
          '<feOffset in="SourceAlpha" dx="4" dy="5" result="o"/><feComposite in="SourceAlpha" in2="o" operator="out" result="lip"/>'
          '<feFlood flood-color="#000" flood-opacity=".85"/><feComposite in2="lip" operator="in" result="d"/>'
          # the lower rim catching the lamp
          '<feOffset in="SourceAlpha" dx="-3" dy="-3" result="o2"/><feComposite in="SourceAlpha" in2="o2" operator="out" result="lit"/>'
          '<feFlood flood-color="#f6e6b8" flood-opacity=".8"/><feComposite in2="lit" operator="in" result="l"/>'
          # the cut edge all round: the outline of what goes in
          '<feMorphology in="SourceAlpha" operator="dilate" radius="1.5" result="w"/>'
          '<feComposite in="w" in2="SourceAlpha" operator="out" result="e"/>'
          '<feFlood flood-color="#0c0804" flood-opacity=".9"/><feComposite in2="e" operator="in" result="edge"/>'
          '<feMerge><feMergeNode in="s"/><feMergeNode in="d"/><feMergeNode in="l"/><feMergeNode in="edge"/></feMerge></filter>')


def hollow(item_body, x, y, s, rotate=0):
    """A hollow in the shape of an item (the body of its kit picture, a 120-unit square), centred on
    (x, y) at scale s."""
    return (f'<defs>{HOLLOW}</defs><g transform="translate({f(x)} {f(y)}) rotate({f(rotate)}) scale({s:g}) translate(-60 -60)" '
            f'filter="url(#lw-hollow)">{item_body}</g>')


def sharp_copy(pkg, name, box, body, m, note, dim=.72):
    """A part of a backdrop drawn again alone at a close-up's magnification m, so that it is baked
    as sharp as the close-up shows it: box (x, y, w, h) and body in room units. `dim` darkens it as
    the backdrop's night and vignette darken it there. Gives the `under` placements for pkg.closeup."""
    big = tuple(round(v * m, 1) for v in box)
    # the marble of a sharp copy is polished smooth: the stone's pitted relief, magnified, would
    # only weigh
    body = body.replace('filter="url(#stone-relief)"', "")
    night = (f'<filter id="lw-dim" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
             f'values="{dim} 0 0 0 0  0 {dim} 0 0 0  0 0 {dim * 1.04:.3f} 0 0  0 0 0 1 0"/></filter>')
    svg = pkg.svg(name, big, with_fills(f'<defs>{night}</defs><g filter="url(#lw-dim)" transform="scale({m:g})">{body}</g>'), note)
    pkg.clips[name] = {"svg": svg, "input": False}
    return [{"is": name, "at": (0, 0), "scale": round(1 / m, 5)}]


def sharp_under(pkg, name, sharp, things, framing):
    """The `under` placements of a close-up of thing `name`: what it stands on, from the room's
    table `sharp` (name: (clip, box, body, note)), drawn sharp at the magnification the close-up
    frames it with (`framing`: name: (want, most)); none where the table has no row."""
    if name not in sharp:
        return ()
    clip, box, body, note = sharp[name]
    t = things[name]
    _, m = magnify(t.at, t.scale, want=framing[name][0], mmax=framing[name][1])
    return sharp_copy(pkg, clip, box, body(), m, note + ", drawn sharp for its close-up")
