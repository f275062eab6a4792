"""The cove's own materials, lights and signs: red sandstone and ochre for the cave, tar,
whitewash and faded blue paint for the boathouse, the dawn and the tallow that things take on
where they stand, and the emblems that tie the clues to their locks."""
import math

from drawing import filters
from drawing.fills import Gradients
from drawing.perspective import (back_blocks, f, floor_clip, floor_depth, floor_slabs, glow, poly, rect, shade_sides,
                                 side_blocks, surface)

GRADIENTS = Gradients({
    "redstone": ("#c0694a", "#8e3b26", "#5a2216"),
    "redstone-dark": ("#7a3422", "#55200f", "#301008"),
    "ochre": ("#dcae6a", "#b47c3c", "#7a4c22"),
    "tar": ("#4a4038", "#2a221c", "#15100c"),
    "whitewash": ("#f0ece2", "#cfcabc", "#9e9a8e"),
    "fadedblue": ("#9ab4c4", "#6e8ca2", "#4a647a"),
    "sea": ("#5e9a8c", "#3a7068", "#1e4440"),
    "dawnsky": ("#f2c8b8", "#c8c0c4", "#8e9aa8"),
})

defs = GRADIENTS.defs
lit = filters.lit  # the cove's lights are the kit's "dawn" outdoors and "tallow" in the cave


# ---------------------------------------------------------------- emblems, on a 100-unit square round 0, 0

EMBLEMS = {
    "anchor": ('<circle cx="0" cy="-36" r="9" fill="none" stroke="{c}" stroke-width="7"/>'
               '<path d="M0 -27 V40 M-24 -14 H24 M-36 12 Q-34 40 0 42 Q34 40 36 12" fill="none" stroke="{c}" stroke-width="8" '
               'stroke-linecap="round"/><path d="M-44 18 L-34 4 L-26 20 Z M44 18 L34 4 L26 20 Z" fill="{c}"/>'),
    "wheel": ('<circle r="26" fill="none" stroke="{c}" stroke-width="7"/><circle r="8" fill="{c}"/>'
              + "".join(f'<path d="M{f(10 * math.cos(a))} {f(10 * math.sin(a))} L{f(40 * math.cos(a))} {f(40 * math.sin(a))}" '
                        f'stroke="{{c}}" stroke-width="6" stroke-linecap="round"/>'
                        f'<circle cx="{f(42 * math.cos(a))}" cy="{f(42 * math.sin(a))}" r="5.5" fill="{{c}}"/>'
                        for a in (k * math.pi / 4 for k in range(8)))),
    "lighthouse": ('<path d="M-16 44 L16 44 L10 -16 L-10 -16 Z" fill="{c}"/>'
                   '<path d="M-13 22 L13 22 L12 12 L-12 12 Z M-11 -2 L11 -2 L10 -8 L-10 -8 Z" fill="#000" opacity=".35"/>'
                   '<rect x="-9" y="-31" width="18" height="13" fill="none" stroke="{c}" stroke-width="4"/>'
                   '<path d="M-14 -31 L14 -31 L0 -44 Z" fill="{c}"/>'
                   '<path d="M-16 -25 L-44 -34 M-16 -24 L-44 -16 M16 -25 L44 -34 M16 -24 L44 -16" stroke="{c}" stroke-width="3.5" '
                   'stroke-linecap="round"/>'),
    "whale": ('<path d="M-4 40 C-4 22 -3 8 -2 -2 C-12 -6 -32 -12 -48 -30 C-30 -30 -12 -24 0 -14 C12 -24 30 -30 48 -30 '
              'C32 -12 12 -6 2 -2 C3 8 4 22 4 40 Z" fill="{c}"/>'
              '<path d="M-40 44 q10 -8 20 0 t20 0 t20 0 t20 0" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'),
    "gull": ('<path d="M-44 2 Q-24 -24 -2 -2 L0 4 L2 -2 Q24 -24 44 2 Q22 -10 2 10 L0 14 L-2 10 Q-22 -10 -44 2 Z" fill="{c}"/>'),
    "fish": ('<path d="M-36 0 Q-10 -26 22 -6 L42 -22 L36 0 L42 22 L22 6 Q-10 26 -36 0 Z" fill="{c}"/>'
             '<circle cx="-20" cy="-4" r="4" fill="#000" opacity=".55"/>'),
    "net": ('<clipPath id="netBag"><path d="M-34 -34 Q-40 20 0 40 Q40 20 34 -34 Z"/></clipPath>'
            '<path d="M-34 -34 Q-40 20 0 40 Q40 20 34 -34 Z" fill="none" stroke="{c}" stroke-width="4"/>'
            '<g clip-path="url(#netBag)">'
            + "".join(f'<path d="M{x} -34 L{x * .3:.1f} 40" stroke="{{c}}" stroke-width="2.5"/>' for x in (-24, -12, 0, 12, 24))
            + "".join(f'<path d="M-40 {y} Q0 {y + 6} 40 {y}" fill="none" stroke="{{c}}" stroke-width="2.5"/>' for y in (-22, -8, 6, 20))
            + "</g>"),
    "lantern": ('<path d="M-6 -40 Q0 -48 6 -40" fill="none" stroke="{c}" stroke-width="4"/>'
                '<path d="M-16 -36 H16 L12 -28 H-12 Z M-18 30 H18 L14 40 H-14 Z" fill="{c}"/>'
                '<path d="M-12 -28 L-14 30 M12 -28 L14 30 M0 -28 V30" stroke="{c}" stroke-width="4"/>'
                '<path d="M0 -12 C6 -4 6 4 2 10 H-2 C-6 4 -6 -4 0 -12 Z" fill="{c}"/>'),
}


def emblem(name, x, y, s, colour, extra=""):
    """Emblem `name` drawn s units across, centred on (x, y)."""
    return (f'<g transform="translate({f(x)} {f(y)}) scale({s / 100:.4f})" {extra}>'
            + EMBLEMS[name].replace("{c}", colour) + "</g>")


# ---------------------------------------------------------------- the compass

def rose_ticks(r, colour, width=2.5):
    """The eight ticks round a compass face, north the longest."""
    out = []
    for k in range(8):
        a = math.radians(k * 45 - 90)
        inner = r * (.62 if k == 0 else .74 if k % 2 == 0 else .82)
        out.append(f'<path d="M{f(inner * math.cos(a))} {f(inner * math.sin(a))} L{f(r * math.cos(a))} {f(r * math.sin(a))}" '
                   f'stroke="{colour}" stroke-width="{width * (1.6 if k == 0 else 1)}" stroke-linecap="round"/>')
    return "".join(out)


def needle(r, double, colour):
    """A compass needle pointing up, r long: double-ended and alike at both ends, or an arrow with a plain tail."""
    if double:
        return (f'<path d="M0 {-r} L{r * .16:.1f} 0 L0 {r} L{-r * .16:.1f} 0 Z" fill="{colour}"/>'
                f'<circle r="{r * .1:.1f}" fill="#e8d8b0" stroke="{colour}" stroke-width="1.5"/>')
    return (f'<path d="M0 {-r} L{r * .26:.1f} {-r * .5:.1f} L{r * .07:.1f} {-r * .52:.1f} L{r * .07:.1f} {r * .8:.1f} '
            f'L{-r * .07:.1f} {r * .8:.1f} L{-r * .07:.1f} {-r * .52:.1f} L{-r * .26:.1f} {-r * .5:.1f} Z" fill="{colour}"/>'
            f'<circle r="{r * .1:.1f}" fill="#e8d8b0" stroke="{colour}" stroke-width="1.5"/>')


# ---------------------------------------------------------------- rooms cut in the rock

def chamber(R, rng, walls, back, floor, cid, course, widths, rough=0, rows=.8):
    """A room the smugglers squared in the rock: side walls and back wall of cut blocks, the
    sides falling dark towards the viewer, and a floor of slabs (clip path `cid`)."""
    return (surface(side_blocks(R, rng, True, course=course), walls, rng=rng)
            + surface(side_blocks(R, rng, False, course=course), walls, rng=rng)
            + surface(back_blocks(rng, R.x0, R.x1, -20, R.yf, course=course, widths=widths, rough=rough), back, rng=rng)
            + shade_sides(R) + "<defs>" + floor_clip(R, cid) + "</defs>"
            + f'<g clip-path="url(#{cid})">' + rect(-20, R.yf, 840, 200, "#1e0c06")
            + surface(floor_slabs(R, rng, rows, 6), floor, rng=rng) + floor_depth(R) + "</g>")


def chisel_marks(rng, x0, x1, y0, y1, n=60):
    """The short strokes the smugglers' picks left in the rock they squared."""
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        dx, dy = rng.uniform(6, 12), rng.uniform(-4, 4)
        out.append(f'<path d="M{f(x)} {f(y)} l{f(dx)} {f(dy)}" stroke="#1a0804" stroke-width="2" opacity="{rng.uniform(.25, .5):.2f}"/>')
    return "".join(out)


def barrel(x, y, s=1.0):
    """A tarred barrel of the smugglers' goods, standing on its end; (x, y) is its foot."""
    return (f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
            '<ellipse cx="4" cy="2" rx="40" ry="9" fill="url(#contact-shadow)"/>'
            '<path d="M-32 -96 Q-42 -48 -32 0 Q0 10 32 0 Q42 -48 32 -96 Z" fill="url(#oak)" filter="url(#wood-relief-v)"/>'
            '<path d="M-32 -96 Q-42 -48 -32 0 Q0 10 32 0 Q42 -48 32 -96 Z" fill="#1a0c04" opacity=".45"/>'
            + "".join(f'<path d="M{k} -96 Q{k * 1.25:.1f} -48 {k} 2" fill="none" stroke="#120804" stroke-width="1.5" opacity=".6"/>'
                      for k in (-20, -8, 4, 16, 26))
            + "".join(f'<path d="M{-33 - 4 * w:.1f} {y0} Q0 {y0 + 8} {33 + 4 * w:.1f} {y0}" fill="none" stroke="url(#rust)" stroke-width="6"/>'
                      for y0, w in ((-86, 0), (-62, 1), (-30, 1), (-8, 0)))
            + '<ellipse cx="0" cy="-96" rx="32" ry="8" fill="#3a2410" stroke="url(#rust)" stroke-width="4"/></g>')


# ---------------------------------------------------------------- lights

def tallow_lamp(x, y, s=1.0, niche=True, pool=True):
    """A clay tallow lamp on the sill of a niche cut in the rock, with the warm pool it throws
    (left to the backdrop where the lamp stands on a thing, whose picture would cut it off)."""
    out = [glow(x, y, 170 * s, 140 * s, op=.85) if pool else "", glow(x, y - 8 * s, 46 * s, 42 * s, op=.9)]
    if niche:
        out.append(f'<path d="M{f(x - 22 * s)} {f(y + 10 * s)} V{f(y - 18 * s)} A{f(22 * s)} {f(22 * s)} 0 0 1 {f(x + 22 * s)} '
                   f'{f(y - 18 * s)} V{f(y + 10 * s)} Z" fill="#1a0a04" opacity=".75"/>')
    out.append(f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
               '<path d="M-14 6 Q-14 12 0 12 Q16 12 16 4 L22 2 L14 0 Q0 -2 -14 6 Z" fill="url(#terracotta)"/>'
               '<path d="M16 1 C22 -6 22 -14 18 -22 C14 -14 12 -6 16 1 Z" fill="url(#fire)" filter="url(#flicker)"/>'
               '<path d="M17 -2 C19 -6 19 -10 18 -13 C16 -9 15 -6 17 -2 Z" fill="#fff6c8"/></g>')
    return "".join(out)


def daylight_crack(points, op=.5):
    """Cool daylight falling from a crack high up: a soft beam and the pale line of the crack."""
    return (f'<g filter="url(#soft)">{poly(points, "url(#cool-beam)", f"opacity={chr(34)}{op}{chr(34)}")}</g>')
