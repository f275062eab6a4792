"""What room backdrops are drawn with: walls of blocks in one-point perspective, floors of
slabs, timber, openings, foliage, cobwebs, light and the finishing vignette.

Every function returns SVG text for the body of a picture in stage units (800 x 500). A room is
a box seen from its open side: a back wall facing the viewer between x0 and x1 with its foot on
the floor line yf, side walls and floor running towards the vanishing point vp. Lighting filters
are costly; each surface puts all its blocks under one filter.
"""
import math
import random


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly(points, fill, extra=""):
    return f'<polygon points="{pts(points)}" fill="{fill}" {extra}/>'


def path(d, fill="none", extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{fill}" {extra}/>'


class Room:
    """The geometry of a room: vanishing point, back wall x0..x1, floor line yf."""

    def __init__(self, vp, x0, x1, yf, top=-20):
        self.vp, self.x0, self.x1, self.yf, self.top = vp, x0, x1, yf, top

    def side(self, xb, x, y):
        """Stage y at stage x on the side wall whose back edge is at xb, for height y there."""
        return self.vp[1] + (y - self.vp[1]) * (x - self.vp[0]) / (xb - self.vp[0])

    def wall_pt(self, left, x, y):
        return (x, self.side(self.x0 if left else self.x1, x, y))

    def floor_pt(self, u, v):
        """A point of the floor: u is the x where its line meets the floor line, v its stage y."""
        return (self.vp[0] + (u - self.vp[0]) * (v - self.vp[1]) / (self.yf - self.vp[1]), v)

    def scale_at(self, y):
        """How much larger a thing standing at stage y looks than one at the back wall."""
        return (y - self.vp[1]) / (self.yf - self.vp[1])


def tone_marks(rng, shapes, dark=0.2, light=0.15, dmax=0.16, lmax=0.09, dmin=0.06, lmin=0.04,
               colours=("#000", "#fff3dc")):
    """Per block shading: a share `dark` of them darker, a share `light` lighter, each by an opacity
    from its min to min + max, so no two blocks look alike. `colours`: the dark and the light."""
    out = []
    for p in shapes:
        r = rng.random()
        if r < dark:
            out.append(poly(p, colours[0], f'opacity="{dmin + rng.random() * dmax:.2f}"'))
        elif r > 1 - light:
            out.append(poly(p, colours[1], f'opacity="{lmin + rng.random() * lmax:.2f}"'))
    return "".join(out)


def back_blocks(rng, x0, x1, ytop, yf, course=34, joint=3, widths=(54, 66, 78, 92, 60), rough=0):
    """Courses of blocks on a wall facing the viewer, from its foot up to ytop."""
    shapes, y, row = [], yf, 0
    while y > ytop:
        h = course * (1 + rng.uniform(-rough, rough))
        t = y - h
        x = x0 - (row % 2) * rng.uniform(16, 44)
        while x < x1:
            w = rng.choice(widths) * (1 + rng.uniform(-rough, rough))
            a, b = max(x, x0) + joint / 2, min(x + w, x1) - joint / 2
            if b - a > 6:
                j = rough * 3
                shapes.append([(a + rng.uniform(0, j), t + joint / 2 + rng.uniform(0, j)),
                               (b - rng.uniform(0, j), t + joint / 2 + rng.uniform(0, j)),
                               (b - rng.uniform(0, j), y - joint / 2 - rng.uniform(0, j)),
                               (a + rng.uniform(0, j), y - joint / 2 - rng.uniform(0, j))])
            x += w
        y, row = t, row + 1
    return shapes


def wall_courses(rng, courses, x_to=820):
    """Blocks of a free-standing outdoor wall, course by course: (top, height, block widths)."""
    blocks = []
    for y0, h, widths in courses:
        x = -20 - rng.uniform(0, 40)
        while x < x_to:
            w = rng.choice(widths)
            blocks.append([(x + 1.5, y0 + 1.5), (x + w - 1.5, y0 + 1.5), (x + w - 1.5, y0 + h - 1.5), (x + 1.5, y0 + h - 1.5)])
            x += w
    return blocks


def side_blocks(room, rng, left, course=34, joint=3, depths=None, ytop=None):
    """Blocks of a side wall: every course cut into blocks one or two depth slices long."""
    xb = room.x0 if left else room.x1
    edge = -20 if left else 820
    depths = depths or [0, .13, .26, .38, .5, .61, .71, .8, .88, .95, 1.0]
    xs = [xb + (edge - xb) * d for d in depths]
    inward = 1 if left else -1
    shapes, y, row = [], room.yf, 0
    ytop = room.top - 300 if ytop is None else ytop
    while y > ytop:
        t = y - course
        i, k = 0, 0
        sizes = [1, 2] if row % 2 else [2, 1]
        while i < len(xs) - 1:
            j = min(i + sizes[k % 2], len(xs) - 1)
            ga, gb = xs[i] - inward * joint / 2, xs[j] + inward * joint / 2
            shapes.append([(ga, room.side(xb, ga, t + joint / 2)), (gb, room.side(xb, gb, t + joint / 2)),
                           (gb, room.side(xb, gb, y - joint / 2)), (ga, room.side(xb, ga, y - joint / 2))])
            i, k = j, k + 1
        y, row = t, row + 1
    return shapes


def surface(shapes, fill, filt="stone-relief", rng=None, tones=True, under=None):
    """Shapes filled with one material under one relief filter, each block toned on its own."""
    out = []
    if under:
        out.append(under)
    out.append(f'<g filter="url(#{filt})">' + "".join(poly(p, fill) for p in shapes) + "</g>")
    if tones and rng:
        out.append(tone_marks(rng, shapes))
    return "".join(out)


def floor_slabs(room, rng, rows_ratio=0.8, cols=7, x_from=-20, x_to=820):
    """Slabs of a floor in perspective: rows at depths 1/z, columns converging to the vp."""
    rows = [room.yf]
    z = 1.0
    while rows[-1] < 520:
        z *= rows_ratio
        rows.append(room.vp[1] + (room.yf - room.vp[1]) / z)
    step = (room.x1 - room.x0) / cols
    out = []
    for r in range(len(rows) - 1):
        ya, yb = rows[r] + 1.4, rows[r + 1] - 1.4
        shift = (r % 2) * 0.5 + rng.uniform(-.15, .15)
        for c in range(-14, cols + 14):
            ua = room.x0 + step * (c + shift)
            ub = ua + step
            pa, pb = room.floor_pt(ua, ya), room.floor_pt(ub, ya)
            pc, pd = room.floor_pt(ub, yb), room.floor_pt(ua, yb)
            g = 1.5 * room.scale_at(ya)
            p = [(pa[0] + g, pa[1]), (pb[0] - g, pb[1]), (pc[0] - g, pc[1]), (pd[0] + g, pd[1])]
            if max(x for x, _ in p) < x_from or min(x for x, _ in p) > x_to:
                continue
            out.append(p)
    return out


def floor_boards(room, n=16):
    out = []
    step = (room.x1 - room.x0) / n
    for k in range(-12, n + 12):
        ua, ub = room.x0 + step * k + 0.8, room.x0 + step * (k + 1) - 0.8
        out.append([room.floor_pt(ua, room.yf), room.floor_pt(ub, room.yf), room.floor_pt(ub, 520),
                    room.floor_pt(ua, 520)])
    return out


def shade_sides(room, left=.34, right=.42, top_from=-40):
    """Side walls fall darker towards the viewer, and the corners hold a soft shadow."""
    lw = [(room.x0, top_from), (-20, room.side(room.x0, -20, top_from)), (-20, room.side(room.x0, -20, room.yf)),
          (room.x0, room.yf)]
    rw = [(room.x1, top_from), (820, room.side(room.x1, 820, top_from)), (820, room.side(room.x1, 820, room.yf)),
          (room.x1, room.yf)]
    return ('<defs><linearGradient id="sideL" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="#000" stop-opacity=".18"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="{left + .2}"/></linearGradient>'
            '<linearGradient id="sideR" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#000" stop-opacity=".22"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="{right + .2}"/></linearGradient></defs>'
            + poly(lw, "url(#sideL)") + poly(rw, "url(#sideR)")
            + path(f"M{room.x0} {top_from} V{room.yf} M{room.x1} {top_from} V{room.yf}", "none",
                   'stroke="#000" stroke-width="10" opacity=".35" filter="url(#soft)"'))


def floor_depth(room, near=.3, far=.5):
    return ('<defs><linearGradient id="floorDepth" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#000" stop-opacity="{far}"/><stop offset=".45" stop-color="#000" stop-opacity=".08"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="{near}"/></linearGradient></defs>'
            + rect(-20, room.yf, 840, 520 - room.yf, "url(#floorDepth)")
            + path(f"M{room.x0 - 300} {room.yf} H{room.x1 + 300}", "none",
                   'stroke="#000" stroke-width="7" opacity=".5" filter="url(#soft)"'))


def floor_clip(room, cid):
    p = [(room.x0, room.yf), (room.x1, room.yf), (820, room.side(room.x1, 820, room.yf)), (820, 520), (-20, 520),
         (-20, room.side(room.x0, -20, room.yf))]
    return f'<clipPath id="{cid}">{poly(p, "#000")}</clipPath>'


# ---------------------------------------------------------------- light


def glow(cx, cy, rx, ry, fill="url(#warm-light)", op=1):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" opacity="{op}"/>'


def torch(x, y, s=1.0, pool=True):
    """An iron torch bracket on a wall with its flame, and the warm pool it throws."""
    out = []
    if pool:
        out.append(glow(x, y + 10 * s, 190 * s, 165 * s))
        out.append(glow(x, y - 14 * s, 60 * s, 60 * s, op=.9))
    out.append(f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
               '<ellipse cx="2" cy="58" rx="10" ry="4" fill="#000" opacity=".35"/>'
               '<path d="M-5 4 L5 4 L3 54 L-3 54 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
               '<path d="M-13 -8 H13 L9 8 H-9 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
               '<path d="M-3 40 L-16 52 M3 40 L16 52" stroke="#2a2420" stroke-width="3"/>'
               '<rect x="-18" y="50" width="36" height="6" rx="2" fill="url(#iron)"/>'
               '<path d="M0 -58 C13 -42 17 -28 11 -14 C8 -8 -8 -8 -11 -14 C-17 -28 -11 -42 0 -58 Z" fill="url(#fire)" filter="url(#flicker)"/>'
               '<path d="M0 -36 C6 -28 7 -20 4 -14 C2 -11 -2 -11 -4 -14 C-7 -20 -5 -28 0 -36 Z" fill="#fff6c8"/>'
               '</g>')
    return "".join(out)


def lantern(x, y, s=1.0):
    """A hanging iron lantern with a candle: the cellar's one warm light."""
    return (glow(x, y + 20 * s, 230 * s, 200 * s) + glow(x, y + 10 * s, 60 * s, 60 * s, op=.9) +
            f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
            '<path d="M0 -80 V-34" stroke="#1c1612" stroke-width="3"/>'
            '<path d="M-10 -34 Q0 -44 10 -34" fill="none" stroke="url(#iron)" stroke-width="4"/>'
            '<path d="M-16 -30 H16 L12 -22 H-12 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
            '<path d="M-12 -22 H12 L14 18 H-14 Z" fill="#ffd98a" opacity=".85"/>'
            '<path d="M0 -12 C5 -6 5 0 2 4 H-2 C-5 0 -5 -6 0 -12 Z" fill="#fff6c8"/>'
            '<path d="M-12 -22 L-14 18 M12 -22 L14 18 M0 -22 V18 M-13 -2 H13" stroke="#2a2018" stroke-width="2.5"/>'
            '<path d="M-18 18 H18 L14 26 H-14 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
            '</g>')


def beam(points, fill="url(#cool-beam)", op=1):
    return poly(points, fill, f'opacity="{op}"')


def vignette(night=False, op=1):
    return rect(0, 0, 800, 500, f"url(#{'vignette-night' if night else 'vignette'})", f'opacity="{op}"')


# ---------------------------------------------------------------- life


def cobweb(x, y, r, corner="tl", op=.5):
    """A cobweb spun across a corner: threads fanning out and sagging rings between them."""
    sx = 1 if corner[1] == "l" else -1
    sy = 1 if corner[0] == "t" else -1
    angles = [0, 18, 38, 58, 76, 90]
    spokes, rings = [], []
    for a in angles:
        t = math.radians(a)
        spokes.append(f"M{f(x)} {f(y)} L{f(x + sx * r * math.cos(t))} {f(y + sy * r * math.sin(t))}")
    for k in (0.3, 0.5, 0.7, 0.9):
        d = ""
        for i in range(len(angles) - 1):
            a0, a1 = math.radians(angles[i]), math.radians(angles[i + 1])
            p0 = (x + sx * r * k * math.cos(a0), y + sy * r * k * math.sin(a0))
            p1 = (x + sx * r * k * math.cos(a1), y + sy * r * k * math.sin(a1))
            am = (a0 + a1) / 2
            c = (x + sx * r * k * 0.86 * math.cos(am), y + sy * r * k * 0.86 * math.sin(am))
            d += (f"M{f(p0[0])} {f(p0[1])} " if i == 0 else "") + f"Q{f(c[0])} {f(c[1])} {f(p1[0])} {f(p1[1])} "
        rings.append(d)
    return (f'<g fill="none" stroke="#e8e4dc" stroke-linecap="round" opacity="{op}">'
            f'<path d="{" ".join(spokes)}" stroke-width="1.1"/><path d="{" ".join(rings)}" stroke-width=".8"/></g>')


def moss_strip(points, rng, height=10, fill="url(#moss)", op=.9):
    """Moss along the foot of a wall or a ledge, following a polyline."""
    blobs = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(2, int(math.hypot(bx - ax, by - ay) / 14))
        for i in range(n):
            t = (i + rng.random()) / n
            x, y = ax + (bx - ax) * t, ay + (by - ay) * t
            if rng.random() < 0.7:
                blobs.append(f'<ellipse cx="{f(x)}" cy="{f(y - height * .2)}" rx="{f(height * (0.8 + rng.random()))}" '
                             f'ry="{f(height * (0.35 + rng.random() * .35))}" fill="{fill}"/>')
    return f'<g filter="url(#foliage)" opacity="{op}">' + "".join(blobs) + "</g>"


def ivy(x, y, s=1.0, flip=False, seed=3, length=220):
    """Ivy hanging from a point: stems wandering down and clumps of leaves along them."""
    rng = random.Random(seed)
    stems, leaves = [], []
    for k in range(3):
        px, py = 0.0, 0.0
        d = f"M0 0"
        for i in range(6):
            nx = px + rng.uniform(-18, 30) * (1 if k != 1 else -0.6)
            ny = py + length / 6 * (0.7 + 0.3 * k / 2)
            d += f" Q{f(px + rng.uniform(-14, 14))} {f((py + ny) / 2)} {f(nx)} {f(ny)}"
            if rng.random() < 0.85:
                r = 16 * (1 - i / 7)
                leaves.append(f'<ellipse cx="{f(nx + rng.uniform(-6, 6))}" cy="{f(ny)}" rx="{f(r + 6)}" ry="{f(r + 2)}" '
                              f'fill="url(#{"leaf" if rng.random() < .5 else "leaf-dark"})"/>')
            px, py = nx, ny
        stems.append(d)
    tr = f"translate({f(x)} {f(y)}) scale({-s if flip else s} {s})"
    return (f'<g transform="{tr}"><path d="{" ".join(stems)}" fill="none" stroke="#3c2e1c" stroke-width="3"/>'
            f'<g filter="url(#foliage)"><ellipse cx="10" cy="6" rx="46" ry="20" fill="url(#leaf-dark)"/>{"".join(leaves)}</g></g>')


def banner(x, y, w, h, cloth="wool-red", sign="leaf", trim="gold"):
    """A woollen banner on a rod, swallow-tailed, its sign worked in gold thread."""
    sw = w * .8
    return (f'<g transform="translate({f(x)} {f(y)})">'
            f'<ellipse cx="{f(w / 2 + 4)}" cy="{f(h * .55)}" rx="{f(w * .6)}" ry="{f(h * .55)}" fill="#000" opacity=".28" filter="url(#soft)"/>'
            f'<rect x="-6" y="-4" width="{f(w + 12)}" height="7" rx="3.5" fill="url(#iron)" filter="url(#metal-relief)"/>'
            f'<path d="M0 2 H{f(w)} V{f(h)} L{f(w / 2)} {f(h * .84)} L0 {f(h)} Z" fill="url(#{cloth})" filter="url(#cloth-relief)"/>'
            f'<path d="M3 2 V{f(h - 4)} M{f(w - 3)} 2 V{f(h - 4)} M0 {f(h)} L{f(w / 2)} {f(h * .84)} L{f(w)} {f(h)}" fill="none" stroke="url(#{trim})" stroke-width="2"/>'
            f'<path d="M{f(w * .25)} 3 V{f(h * .86)} M{f(w * .72)} 3 V{f(h * .86)}" stroke="#000" stroke-width="5" opacity=".12"/>'
            f'<use href="#sign-{sign}" x="{f((w - sw) / 2)}" y="{f(h * .22)}" width="{f(sw)}" height="{f(sw)}" fill="url(#{trim})" filter="url(#bevel)"/>'
            f'<rect x="0" y="2" width="{f(w)}" height="8" fill="#000" opacity=".25"/></g>')


def pine(x, y, h, fill="#16291f", op=1):
    """A dark pine seen against the sky."""
    w = h * .42
    d = f"M{f(x)} {f(y - h)}"
    tiers = 5
    for i in range(tiers):
        yy = y - h + h * (i + 1) / tiers * .92
        ww = w * (0.3 + 0.7 * (i + 1) / tiers) / 2
        d += f" L{f(x + ww)} {f(yy)} L{f(x + ww * .45)} {f(yy - h * .06)}"
    for i in reversed(range(tiers)):
        yy = y - h + h * (i + 1) / tiers * .92
        ww = w * (0.3 + 0.7 * (i + 1) / tiers) / 2
        d += f" L{f(x - ww * .45)} {f(yy - h * .06)} L{f(x - ww)} {f(yy)}"
    d += " Z"
    return path(d, fill, f'opacity="{op}"') + rect(x - h * .025, y - h * .1, h * .05, h * .1, fill)


def stars(rng, n, x0, y0, x1, y1, r=1.4):
    return "".join(f'<circle cx="{f(rng.uniform(x0, x1))}" cy="{f(rng.uniform(y0, y1))}" r="{f(r * rng.uniform(.5, 1.2))}" '
                   f'fill="#f8f0d8" opacity="{rng.uniform(.4, 1):.2f}"/>' for _ in range(n))


def arch_path(x0, x1, yb, spring):
    """A round-headed opening from x0 to x1, its sill at yb and its arch springing at y spring."""
    r = (x1 - x0) / 2
    return f"M{f(x0)} {f(yb)} V{f(spring)} A{f(r)} {f(r)} 0 0 1 {f(x1)} {f(spring)} V{f(yb)} Z"


def voussoirs(cx, spring, r_in, r_out, n=9, fill="url(#sandstone)"):
    """The wedge stones round a round arch, and the jamb stones below its springing."""
    out = []
    for i in range(n):
        a0 = math.pi + math.pi * i / n + 0.012
        a1 = math.pi + math.pi * (i + 1) / n - 0.012
        p = [(cx + r_in * math.cos(a0), spring + r_in * math.sin(a0)), (cx + r_out * math.cos(a0), spring + r_out * math.sin(a0)),
             (cx + r_out * math.cos(a1), spring + r_out * math.sin(a1)), (cx + r_in * math.cos(a1), spring + r_in * math.sin(a1))]
        out.append(p)
    return out


def side_arch(room, left, xa, xb, yb, spring, rise, n=24):
    """An arched opening in a side wall between stage x xa and xb: its sill at height yb, its arch
    springing at height spring and rising by rise (heights as measured at the back edge). Returns
    its outline in perspective."""
    xbk = room.x0 if left else room.x1
    cx, r = (xa + xb) / 2, (xb - xa) / 2
    out = [(xa, room.side(xbk, xa, yb))]
    for i in range(n + 1):
        t = math.pi * i / n
        x = cx - math.cos(t) * r
        out.append((x, room.side(xbk, x, spring - math.sin(t) * rise)))
    out.append((xb, room.side(xbk, xb, yb)))
    return out


# ---------------------------------------------------------------- vaults


def vault_outline(x0, x1, yf, spring, top, n=28):
    """A vaulted room's cross-section at the back wall, as an open polyline from the left foot up,
    over the arch and down to the right foot."""
    cx, rx, ry = (x0 + x1) / 2, (x1 - x0) / 2, spring - top
    out = [(x0, yf), (x0, spring)]
    for i in range(1, n):
        t = math.pi * i / n
        out.append((cx - rx * math.cos(t), spring - ry * math.sin(t)))
    return out + [(x1, spring), (x1, yf)]


def along(line, s):
    """The point at arc length s along a polyline, and the index of the segment it lies on."""
    for i, (a, b) in enumerate(zip(line, line[1:])):
        d = math.hypot(b[0] - a[0], b[1] - a[1])
        if s <= d or i == len(line) - 2:
            t = min(s / d, 1) if d else 0
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), i
        s -= d
    return line[-1], len(line) - 2


def length(line):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(line, line[1:]))


def piece(line, s0, s1):
    """The part of a polyline between arc lengths s0 and s1, with its corners."""
    p0, i0 = along(line, s0)
    p1, i1 = along(line, s1)
    return [p0] + line[i0 + 1:i1 + 1] + [p1]


def about(vp, p, k):
    return (vp[0] + (p[0] - vp[0]) * k, vp[1] + (p[1] - vp[1]) * k)


def tunnel_blocks(vp, line, ks, course, rng, joint=2.5):
    """The blocks of walls and vault running from the back towards the viewer: the cross-section
    `line` repeated at the depths ks (scales about the vanishing point). Courses run along the
    line's length; within a course the blocks span one or two depth steps, staggered from course
    to course."""
    total = length(line)
    n = max(1, round(total / course))
    step = total / n
    shapes = []
    for c in range(n):
        s0, s1 = c * step + joint / 2, (c + 1) * step - joint / 2
        part = piece(line, s0, s1)
        i, k = 0, 0
        sizes = [1, 2] if c % 2 else [2, 1]
        while i < len(ks) - 1:
            j = min(i + sizes[k % 2], len(ks) - 1)
            far = [about(vp, p, ks[i] + .004) for p in part]
            near = [about(vp, p, ks[j] - .004) for p in reversed(part)]
            shapes.append(far + near)
            i, k = j, k + 1
    return shapes
