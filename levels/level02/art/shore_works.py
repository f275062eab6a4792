"""The sea-gate works behind the hatch, and the gate itself.

The works (zoom38) are a chamber cut in the cliff: a great iron wheel with its counterweight,
the gate's chain running up from the wheel's drum, the gearbox whose crank sets it going, and an
arch at the back that opens on the gate's tunnel. The gate's view (zoom39) looks along that
tunnel to the gate in its arch, the brake housing on the right wall. Each function returns the
body of one picture, in stage units for the backdrops and in its clip's units for the rest.
"""
import random

from drawing.perspective import Room, back_blocks, f, glow, path, poly, rect, side_blocks, surface, vignette

WORKS = Room((400, 210), 120, 680, 380)
WHEEL = (270, 200, 112)        # the great wheel: centre and rim radius
DRUM = 44                      # the drum on its axle, that the gate's chain winds on
WEIGHT_X = WHEEL[0] + WHEEL[2] + 12   # where the counterweight's rope leaves the rim
WEIGHT_UP, WEIGHT_DOWN = 236, 330     # the counterweight's top, before and after
CHAIN_TOP = (180, 40)          # where the gate's chain goes up through the roof
ARCH = (530, 196, 640, 380)    # the arch at the back: left, spring, right, foot
GEARBOX = ((180, 392), 0.32)   # the gearbox on its plinth (room point, scale)
TUNNEL_GATE = (270, 150, 490, 372)   # zoom39: the gate's arch, left, spring, right, waterline
BRAKE = ((622, 300), 0.36)     # zoom39: the brake housing on the right wall

DEFS = ('<linearGradient id="worksStone" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="#a45a44"/>'
        '<stop offset=".55" stop-color="#7e3e2c"/><stop offset="1" stop-color="#4e2418"/></linearGradient>'
        '<linearGradient id="dawnSea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b8b4c4"/>'
        '<stop offset=".5" stop-color="#f0c0a8"/><stop offset=".52" stop-color="#6a9a90"/><stop offset="1" stop-color="#2f6058"/></linearGradient>')


def works_room():
    """The works' chamber: dressed red stone, flags underfoot, the hatch's cool light from the
    left and a lamp's warm light by the gearbox."""
    R = WORKS
    rng = random.Random(71)
    out = [f"<defs>{DEFS}</defs>", rect(0, 0, 800, 500, "#140a06"),
           surface(side_blocks(R, rng, True, course=44), "url(#worksStone)", rng=rng),
           surface(side_blocks(R, rng, False, course=44), "url(#worksStone)", rng=rng),
           surface(back_blocks(rng, R.x0, R.x1, -20, R.yf, course=42, widths=(96, 124, 140, 110, 84)), "url(#worksStone)", rng=rng)]
    # the floor: big flags
    flags = []
    for row, (ya, yb) in enumerate(((381, 404), (406, 436), (438, 478), (480, 530))):
        for k in range(-3, 10):
            u0 = 60 + 90 * k + (row % 2) * 45
            flags.append([R.floor_pt(u0 + 2, ya), R.floor_pt(u0 + 88, ya), R.floor_pt(u0 + 88, yb), R.floor_pt(u0 + 2, yb)])
    out.append(rect(0, R.yf, 800, 120, "#1a100a"))
    out.append(surface(flags, "url(#flagstone)", rng=rng))
    # the wheel's two iron trestles, its counterweight's pit, the chain's hole in the roof
    x, y, r = WHEEL
    for dx in (-60, 60):
        out.append(poly([(x + dx * .2 - 6, y), (x + dx * .2 + 6, y), (x + dx + 10, R.yf + 10), (x + dx - 10, R.yf + 10)],
                        "url(#iron)", 'filter="url(#metal-relief)"'))
    out.append(f'<ellipse cx="{WEIGHT_X + 4}" cy="{R.yf + 14}" rx="40" ry="9" fill="#050302"/>')
    out.append(f'<ellipse cx="{CHAIN_TOP[0]}" cy="{CHAIN_TOP[1]}" rx="16" ry="6" fill="#050302"/>')
    # the arch's frame at the back (its door is the clip's)
    a0, sp, a1, ft = ARCH
    cx, rr = (a0 + a1) / 2, (a1 - a0) / 2
    out.append(f'<path d="M{a0 - 14} {ft} V{sp} A{rr + 14} {rr + 14} 0 0 1 {a1 + 14} {sp} V{ft} Z" fill="url(#sandstone)" filter="url(#stone-room)"/>')
    out.append(f'<path d="M{a0} {ft} V{sp} A{rr} {rr} 0 0 1 {a1} {sp} V{ft} Z" fill="#050302"/>')
    # the plinth the gearbox stands on, and the shaft from it to the wheel
    (gx, gy), _ = GEARBOX
    out.append(path(f"M{gx + 20} {gy - 40} L{x} {y}", "none", 'stroke="#1a1614" stroke-width="12"'))
    out.append(path(f"M{gx + 20} {gy - 40} L{x} {y}", "none", 'stroke="url(#iron)" stroke-width="8"'))
    out.append(poly([(gx - 60, gy), (gx + 60, gy), (gx + 70, gy + 30), (gx - 70, gy + 30)], "url(#granite)", 'filter="url(#stone-room)"'))
    # the light: cool from the hatch on the left, warm from a lamp on the back wall
    out.append(glow(30, 300, 200, 260, "url(#cool-light)", .8))
    out.append(_wall_lamp(470, 140))
    out.append(vignette())
    return "".join(out)


def _wall_lamp(x, y):
    return (glow(x, y + 40, 220, 190, op=.8) +
            f'<g transform="translate({x} {y})"><path d="M-6 -14 H6 L4 14 H-4 Z" fill="#ffd98a"/>'
            '<path d="M-8 -16 H8 M-8 16 H8" stroke="url(#iron)" stroke-width="4"/>'
            '<path d="M0 16 V30 H-12" stroke="url(#iron)" stroke-width="3" fill="none"/></g>')


def wheel():
    """The great wheel, centred on its axle: a toothed iron rim, six spokes, the drum."""
    _, _, r = WHEEL
    teeth = "".join(f'<path d="M-6 {-r + 2} L-4 {-r - 11} H4 L6 {-r + 2} Z" fill="#4a4642" stroke="#1a1614" stroke-width="1.5" transform="rotate({a})"/>'
                    for a in range(0, 360, 10))
    spokes = "".join(f'<rect x="-6" y="{-r + 8}" width="12" height="{r - 8}" fill="url(#iron)" transform="rotate({a})"/>' for a in range(0, 360, 60))
    return (f'<circle r="{r + 6}" fill="#000" opacity=".4" transform="translate(6 8)" filter="url(#soft)"/>' + teeth +
            f'<circle r="{r}" fill="none" stroke="#1a1614" stroke-width="16"/><circle r="{r}" fill="none" stroke="url(#iron)" stroke-width="12" filter="url(#metal-relief)"/>'
            + spokes +
            f'<circle r="{DRUM}" fill="url(#iron)" filter="url(#metal-relief)"/><circle r="{DRUM - 8}" fill="none" stroke="#1a1614" stroke-width="3"/>'
            '<circle r="14" fill="url(#brass)"/><path d="M0 -30 V-14" stroke="#c84a2a" stroke-width="6"/>')


def counterweight():
    """An iron counterweight, hung from the ring at its top middle."""
    return ('<path d="M-30 0 H30 L36 70 H-36 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
            '<path d="M-30 0 H30 L36 70 H-36 Z" fill="#000" opacity=".2"/>'
            '<rect x="-36" y="30" width="72" height="8" fill="#1a1614" opacity=".6"/><circle cy="0" r="7" fill="none" stroke="url(#iron)" stroke-width="4"/>')


def chain(slack):
    """The gate's chain from the drum up through the roof, sagging by `slack` (1 hanging loose,
    0 drawn taut)."""
    x, y, _ = WHEEL
    x0, y0 = x - DRUM, y
    x1, y1 = CHAIN_TOP
    mid = ((x0 + x1) / 2 + 40 * slack, (y0 + y1) / 2 + 30 * slack)
    d = f"M{x0} {y0} Q{f(mid[0])} {f(mid[1])} {x1} {y1}"
    return (path(d, "none", 'stroke="#0a0806" stroke-width="10"') +
            path(d, "none", 'stroke="url(#iron)" stroke-width="7" stroke-dasharray="9 3"'))


def arch_door():
    """The plank door in the back arch, shod with iron, that the works draw up."""
    a0, sp, a1, ft = ARCH
    cx, rr = (a0 + a1) / 2, (a1 - a0) / 2
    leaf = f"M{a0} {ft} V{sp} A{rr} {rr} 0 0 1 {a1} {sp} V{ft} Z"
    planks = "".join(rect(a0 + 22 * i, sp - rr, 21, ft - sp + rr, "url(#weathered)") for i in range(5))
    return (f'<clipPath id="archLeaf"><path d="{leaf}"/></clipPath><g clip-path="url(#archLeaf)">'
            f'<g filter="url(#wood-relief-v)">{planks}</g>'
            + "".join(rect(a0, y, a1 - a0, 10, "url(#iron)", 'filter="url(#metal-relief)"') for y in (sp, ft - 40))
            + rect(a0, sp - rr, a1 - a0, ft - sp + rr, "#1a0c06", 'opacity=".35"') + '</g>')


def arch_beyond():
    """What the open arch shows: the tunnel running on, wet, a grey light at its far end."""
    a0, sp, a1, ft = ARCH
    cx, rr = (a0 + a1) / 2, (a1 - a0) / 2
    leaf = f"M{a0} {ft} V{sp} A{rr} {rr} 0 0 1 {a1} {sp} V{ft} Z"
    return (f'<clipPath id="archHole"><path d="{leaf}"/></clipPath><g clip-path="url(#archHole)">'
            + rect(a0, sp - rr, a1 - a0, ft - sp + rr, "#0c0a0a")
            + glow(cx, sp + 40, 40, 50, "url(#cool-light)") + f'<ellipse cx="{cx}" cy="{sp + 50}" rx="16" ry="24" fill="#8a9aa8" opacity=".6"/>'
            + poly([(a0, ft), (a1, ft), (cx + 8, sp + 70), (cx - 8, sp + 70)], "#1d3a3a", 'opacity=".8"')
            + '</g>')


# ---------------------------------------------------------------- the gearbox (zoom37)

def gearbox():
    """The gearbox at close-up size (origin at its foot middle): an iron housing bolted to the
    plinth, a square socket in its face with the crank's outline painted round it in white, so
    that the crank's shape says what goes in."""
    out = ['<ellipse cx="0" cy="4" rx="170" ry="18" fill="url(#contact-shadow)"/>',
           '<path d="M-150 0 V-200 L-120 -230 H150 V0 Z" fill="#000" opacity=".4" transform="translate(8 6)" filter="url(#soft)"/>',
           '<path d="M150 0 V-230 L180 -256 V-24 Z" fill="url(#iron)" filter="url(#metal-relief)"/>',
           '<path d="M150 0 V-230 L180 -256 V-24 Z" fill="#000" opacity=".35"/>',
           '<path d="M-150 -230 L-120 -256 H180 L150 -230 Z" fill="url(#iron)" filter="url(#metal-relief)"/>',
           '<rect x="-150" y="-230" width="300" height="230" rx="6" fill="url(#iron)" filter="url(#metal-relief)"/>']
    for x in (-134, 134):
        for y in (-214, -16):
            out.append(f'<circle cx="{x}" cy="{y}" r="6" fill="#c8c0b8" opacity=".55"/>')
    # the crank's outline painted round the socket: boss, swept arm, grip
    out.append(path("M0 -110 L96 -170", "none", 'stroke="#ece6da" stroke-width="3" stroke-dasharray="8 6" opacity=".85"'))
    out.append('<circle cx="0" cy="-110" r="40" fill="none" stroke="#ece6da" stroke-width="3" stroke-dasharray="8 6" opacity=".85"/>')
    out.append('<rect x="84" y="-196" width="30" height="40" rx="10" fill="none" stroke="#ece6da" stroke-width="3" stroke-dasharray="8 6" opacity=".85" transform="rotate(-32 99 -176)"/>')
    out.append('<rect x="-22" y="-132" width="44" height="44" fill="#050403" filter="url(#hollow)"/>'
               '<rect x="-22" y="-132" width="44" height="44" fill="none" stroke="#8a8480" stroke-width="2"/>')
    return "".join(out)


def crank(arrow=True):
    """The brass crank seated in the socket, drawn about the socket's centre so that it turns
    there: the boss with a turning arrow on it, the arm and the wooden grip."""
    out = ['<path d="M0 0 L96 -60" stroke="#000" stroke-width="22" opacity=".35" transform="translate(5 7)" stroke-linecap="round"/>',
           '<path d="M0 0 L96 -60" stroke="url(#brass)" stroke-width="18" stroke-linecap="round" filter="url(#metal-relief)"/>',
           '<circle r="36" fill="url(#brass-round)" filter="url(#metal-relief)"/>',
           '<rect x="84" y="-86" width="30" height="44" rx="12" fill="url(#walnut)" filter="url(#wood-relief-v)" transform="rotate(-32 99 -64)"/>']
    if arrow:
        out.append('<path d="M-22 -12 A25 25 0 1 1 -12 22" fill="none" stroke="#5a3a10" stroke-width="4" stroke-linecap="round"/>'
                   '<path d="M-20 14 L-12 24 L-2 16" fill="none" stroke="#5a3a10" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(out)


# ---------------------------------------------------------------- the gate (zoom39, zoom40)

def _gate_arch():
    g0, sp, g1, wl = TUNNEL_GATE
    r = (g1 - g0) / 2
    return f"M{g0} {wl} V{sp} A{r} {r} 0 0 1 {g1} {sp} V{wl} Z"


def gate_tunnel():
    """The gate's tunnel: red stone walls and a vault closing on the gate's arch, the water of the
    channel underfoot, a ledge on the right where the brake housing is bolted to the wall."""
    rng = random.Random(81)
    R = Room((380, 250), 250, 510, 372)
    out = [f"<defs>{DEFS}</defs>", rect(0, 0, 800, 500, "#120806"),
           surface(side_blocks(R, rng, True, course=40), "url(#worksStone)", rng=rng),
           surface(side_blocks(R, rng, False, course=40), "url(#worksStone)", rng=rng),
           surface(back_blocks(rng, 200, 560, -20, 372, course=36, widths=(80, 104, 120, 92)), "url(#worksStone)", rng=rng),
           f'<path d="{_gate_arch()}" fill="#050302"/>', gate_guides()]
    # the channel's water, and the ledge on the right
    out.append(poly([(250, 372), (510, 372), (600, 500), (120, 500)], "url(#water-deep)", 'filter="url(#water-surface)"'))
    out.append(poly([(510, 372), (820, 372), (820, 500), (600, 500)], "url(#flagstone)", 'filter="url(#stone-room)"'))
    out.append(glow(380, 300, 260, 200, "url(#cool-light)", .6))
    out.append(_wall_lamp(150, 180))
    out.append(vignette())
    return "".join(out)


def gate_guides():
    """The iron channels the gate runs in, either side of its arch, from the water up into the roof."""
    g0, sp, g1, wl = TUNNEL_GATE
    out = []
    for x in (g0 - 18, g1 + 4):
        out.append(rect(x, -20, 14, wl + 20, "url(#iron)", 'filter="url(#metal-relief)"'))
        out.append(rect(x, -20, 14, wl + 20, "#1a0c06", 'opacity=".35"'))
        out.append("".join(f'<circle cx="{x + 7}" cy="{y}" r="2.5" fill="#c8c0b8" opacity=".5"/>' for y in range(10, wl, 40)))
    return "".join(out)


def lintel():
    """The tunnel's face round the gate's arch, out to the outer edges of its guides, drawn again
    over the rising gate, so that the gate slides up into the rock."""
    g0, sp, g1, wl = TUNNEL_GATE
    return (f'<clipPath id="overGate" clip-rule="evenodd"><path clip-rule="evenodd" d="M{g0 - 18} -20 H{g1 + 18} V{wl} H{g0 - 18} Z {_gate_arch()}"/></clipPath>'
            f'<g clip-path="url(#overGate)">{gate_tunnel()}</g>')


def dawn_sea():
    """What the raised gate lets in: the open sea at dawn, the sun just up over it."""
    g0, sp, g1, wl = TUNNEL_GATE
    return (f'<defs>{DEFS}</defs><clipPath id="gateView"><path d="{_gate_arch()}"/></clipPath><g clip-path="url(#gateView)">'
            + rect(g0, sp - 120, g1 - g0, wl - sp + 130, "url(#dawnSea)")
            + glow((g0 + g1) / 2, 196, 140, 90, "url(#warm-light)")
            + f'<circle cx="{(g0 + g1) / 2}" cy="188" r="24" fill="#ffe2a8"/>'
            + rect(g0, 209, g1 - g0, 2, "#f8e0c8", 'opacity=".6"')
            + "".join(f'<ellipse cx="{(g0 + g1) / 2 + random.Random(k).uniform(-20 - 6 * k, 20 + 6 * k):.0f}" cy="{216 + 14 * k}" rx="{18 + 9 * k}" ry="2" '
                      'fill="#ffe2c0" opacity=".6"/>' for k in range(8))
            + '</g>')


def gate():
    """The sea gate: a heavy grid of tarred timbers shod with iron, filling the arch."""
    g0, sp, g1, wl = TUNNEL_GATE
    w, h = g1 - g0, wl - sp + (g1 - g0) / 2
    top = sp - (g1 - g0) / 2
    out = [rect(g0, top, w, h + 8, "#1a120c")]
    out.append("".join(rect(g0 + 8 + 36 * i, top, 20, h + 8, "#3a2a20") for i in range(6)))
    out.append("".join(rect(g0, top + 30 + 44 * j, w, 16, "#3a2a20") for j in range(6)))
    out.append(f'<g filter="url(#wood-relief-v)" opacity=".9">' + "".join(rect(g0 + 8 + 36 * i, top, 20, h + 8, "url(#walnut)") for i in range(6)) + "</g>")
    out.append("".join(rect(g0, top + 30 + 44 * j, w, 8, "url(#iron)", 'filter="url(#metal-relief)"') for j in range(6)))
    out.append("".join(f'<path d="M{g0 + 18 + 36 * i} {wl - 4} l-8 18 h16 Z" fill="url(#iron)"/>' for i in range(6)))
    return "".join(out)


def brake_housing():
    """The brake housing at close-up size (origin at its middle): an iron drum bolted to the
    wall, a turning arrow cast round the place of its two-armed knob."""
    out = ['<rect x="-130" y="-150" width="260" height="300" rx="14" fill="#000" opacity=".4" transform="translate(8 10)" filter="url(#soft)"/>',
           '<rect x="-130" y="-150" width="260" height="300" rx="14" fill="url(#iron)" filter="url(#metal-relief)"/>',
           '<circle r="96" fill="#1a1614"/><circle r="90" fill="url(#steel)" filter="url(#metal-relief)"/>']
    for x in (-110, 110):
        for y in (-130, 130):
            out.append(f'<circle cx="{x}" cy="{y}" r="7" fill="#c8c0b8" opacity=".55"/>')
    out.append('<path d="M-74 -30 A78 78 0 0 1 60 -52" fill="none" stroke="#e8dcc0" stroke-width="6" stroke-linecap="round"/>'
               '<path d="M46 -66 L66 -50 L44 -36" fill="none" stroke="#e8dcc0" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
               '<path d="M74 30 A78 78 0 0 1 -60 52" fill="none" stroke="#e8dcc0" stroke-width="6" stroke-linecap="round"/>'
               '<path d="M-46 66 L-66 50 L-44 36" fill="none" stroke="#e8dcc0" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(out)


def brake_knob():
    """The brake's two-armed knob about its hub: a half turn brings it back to the same look."""
    return ('<path d="M-70 0 H70" stroke="#000" stroke-width="30" opacity=".35" transform="translate(5 7)" stroke-linecap="round"/>'
            '<path d="M-70 0 H70" stroke="url(#brass)" stroke-width="24" stroke-linecap="round" filter="url(#metal-relief)"/>'
            '<circle cx="-66" r="16" fill="url(#walnut)"/><circle cx="66" r="16" fill="url(#walnut)"/>'
            '<circle r="28" fill="url(#brass-round)" filter="url(#metal-relief)"/><circle r="9" fill="#3a2a10"/>')
