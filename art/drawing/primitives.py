"""SVG primitives: each returns the text of one element or a few, in the units of the picture
they go into. Gradient strokes on level or upright lines are redrawn as thin rectangles."""
import math
import re

AXIS_LINE = re.compile(r'<path d="((?:M-?[\d.]+ -?[\d.]+ [HV]-?[\d.]+ ?)+)"([^>]*)/>')


def axis_lines_as_rects(body):
    """A stroke filled with a material's gradient vanishes on a straight level or upright line,
    whose box has no height or width; such lines are drawn as thin rectangles instead."""
    def rects(m):
        attrs = m.group(2)
        paint = re.search(r' stroke="(url\(#[\w-]+\))"', attrs)
        width = re.search(r' stroke-width="([\d.]+)"', attrs)
        if not paint or not width:
            return m.group(0)
        rest = re.sub(r' (stroke|stroke-width|stroke-linecap|fill)="[^"]*"', "", attrs)
        w, out = float(width.group(1)), []
        for x, y, hv, v in re.findall(r"M(-?[\d.]+) (-?[\d.]+) ([HV])(-?[\d.]+)", m.group(1)):
            x, y, v = float(x), float(y), float(v)
            if hv == "H":
                out.append(f'<rect x="{min(x, v):g}" y="{y - w / 2:g}" width="{abs(v - x):g}" height="{w:g}" fill="{paint.group(1)}"{rest}/>')
            else:
                out.append(f'<rect x="{x - w / 2:g}" y="{min(y, v):g}" width="{w:g}" height="{abs(v - y):g}" fill="{paint.group(1)}"{rest}/>')
        return "".join(out)
    return AXIS_LINE.sub(rects, body)



def cbox(w, h):
    return (-w / 2, -h / 2, w, h)


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}" {extra}/>'


def poly(pts, fill, extra=""):
    d = " ".join(f"{x:g},{y:g}" for x, y in pts)
    return f'<polygon points="{d}" fill="{fill}" {extra}/>'



def path_d(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def shadow(cx, cy, rx, ry, op=0.55):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="url(#contact-shadow)" opacity="{op}"/>'


def sign(name, x, y, s, fill="#3b2412", extra=""):
    return f'<use href="#sign-{name}" x="{x - s / 2:g}" y="{y - s / 2:g}" width="{s:g}" height="{s:g}" fill="{fill}" {extra}/>'


def pips(n, cx, cy, r, fill="#2a1a0c"):
    """n dots (1 to 7) laid out like a die's face, 7 as a hexagon round a centre."""
    lay = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
           4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
           6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
           7: [(0, 0)] + [(math.cos(a * math.pi / 3) * 1.2, math.sin(a * math.pi / 3) * 1.2) for a in range(6)]}[n]
    step = r * 2.6
    return "".join(f'<circle cx="{cx + dx * step:g}" cy="{cy + dy * step:g}" r="{r:g}" fill="{fill}"/>' for dx, dy in lay)


def tally(n, x, y, h, gap=7, color="#2a1a0c", width=3.2):
    """n strokes from (x, y), every fifth struck across the four before it, as tallies are cut."""
    out, cx = [], x
    for i in range(1, n + 1):
        if i % 5 == 0:
            out.append(f'<path d="M{cx - 4 * gap - 3:g} {y + h * .75:g} L{cx + 1:g} {y + h * .2:g}" stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>')
            cx += gap * 1.4
        else:
            out.append(f'<path d="M{cx:g} {y:g} v{h:g}" stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>')
            cx += gap
    return "".join(out)


def text(x, y, s, size, fill="#f4e6c4", anchor="middle", extra=""):
    return (f'<text x="{x:g}" y="{y:g}" font-family="Linux Libertine O, serif" font-size="{size:g}" '
            f'font-weight="bold" text-anchor="{anchor}" fill="{fill}" {extra}>{s}</text>')



def box3d(x0, y0, x1, y1, depth, side, fill, filt, top_fill=None, side_fill=None, r=6):
    """A box seen a little from above and from one side: its front x0..x1, y0..y1, its top and
    the side towards the room's middle (side 1: the right one shows, -1: the left one)."""
    dx, dy = depth * 0.7 * side, -depth * 0.55
    top = [(x0, y0), (x1, y0), (x1 + dx, y0 + dy), (x0 + dx, y0 + dy)]
    xs = x1 if side > 0 else x0
    sd = [(xs, y0), (xs + dx, y0 + dy), (xs + dx, y1 + dy), (xs, y1)]
    return (poly(sd, side_fill or fill, f'filter="url(#{filt})"') + poly(sd, "#000", 'opacity=".38"') +
            poly(top, top_fill or fill, f'filter="url(#{filt})"') + poly(top, "#fff", 'opacity=".08"') +
            f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" rx="{r}" fill="{fill}" filter="url(#{filt})"/>')


def stone_block(w, h, mat="granite", r=10):
    return (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="url(#{mat})" filter="url(#stone-relief)"/>'
            f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h * .18:g}" rx="{r}" fill="#fff" opacity=".08"/>')

