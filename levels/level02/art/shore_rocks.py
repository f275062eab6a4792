"""The shore's rock things at close-up size: the washed-up letter, the rockfall that hides the
works' panel (and the blast that clears it), the panel with its two button sockets, and the iron
hatch of the works. Each function returns the body of one picture in its clip's units.
"""
import math
import random

from drawing.perspective import f, glow, path, poly, rect

# the rockfall's close-up: origin at the foot of its middle
HOLLOW = (0, -92)              # the bomb-shaped hollow between the rocks
PANEL = (0, -118)              # the works' panel in the cleared face
SOCKETS = {1: (-58, -118), 2: (58, -118)}   # b1 (the wave, blue) and b2 (the sun, red)
FUSE = [(44, -52), (36, -48), (32, -40), (22, -36), (18, -28)]   # the bomb's fuse, tip to neck, as the item draws it
DEFS = ('<linearGradient id="redRock" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="#b8644c"/>'
        '<stop offset=".5" stop-color="#94462f"/><stop offset="1" stop-color="#5a281c"/></linearGradient>')


def _boulder(rng, cx, cy, r):
    pts = []
    for k in range(9):
        a = 2 * math.pi * k / 9 + rng.uniform(-.2, .2)
        rr = r * rng.uniform(.8, 1.1)
        pts.append((cx + rr * math.cos(a) * 1.15, cy + rr * math.sin(a) * .85))
    lit = [(x, y) for x, y in pts if y < cy + r * .2]
    return (f'<ellipse cx="{f(cx + 4)}" cy="{f(cy + r * .7)}" rx="{f(r * 1.1)}" ry="{f(r * .3)}" fill="#1a0c08" opacity=".5" filter="url(#soft)"/>'
            + poly(pts, "url(#redRock)", 'filter="url(#stone-relief)"')
            + poly(lit[:4] + [(cx, cy)], "#ffc8b0", 'opacity=".16"')
            + path(f"M{f(pts[2][0])} {f(pts[2][1])} L{f(cx + rng.uniform(-r, r) * .3)} {f(cy)}", "none",
                   'stroke="#2a0e08" stroke-width="2" opacity=".5"'))


def rock_pile():
    """Fallen blocks of red sandstone heaped against the cliff foot; in the middle, between three
    rocks, a round hollow just the size of the Bomb, its rim scorched by nothing yet."""
    rng = random.Random(61)
    out = [f"<defs>{DEFS}</defs>", '<ellipse cx="0" cy="6" rx="230" ry="22" fill="url(#contact-shadow)"/>']
    for cx, cy, r in ((-150, -40, 58), (150, -36, 62), (-90, -170, 54), (96, -176, 58), (0, -226, 50), (-190, -110, 44),
                      (196, -112, 46), (-60, -30, 64), (70, -26, 66), (0, -40, 40), (-120, -110, 52), (124, -108, 54)):
        out.append(_boulder(rng, cx, cy, r))
    hx, hy = HOLLOW
    out.append(f'<ellipse cx="{hx}" cy="{hy}" rx="50" ry="46" fill="#1a0a06"/>'
               f'<circle cx="{hx}" cy="{hy + 2}" r="36" fill="#d8a890" opacity=".35"/>'
               f'<circle cx="{hx}" cy="{hy}" r="34" fill="#080403" filter="url(#hollow)"/>'
               f'<path d="M{hx + 18} {hy - 30} l10 -8" stroke="#080403" stroke-width="6" stroke-linecap="round"/>')
    for cx, cy, r in ((-64, -98, 34), (64, -96, 36), (0, -150, 30)):
        out.append(_boulder(rng, cx, cy, r))
    out.append('<path d="M-220 0 Q0 14 220 0" stroke="#2a1a14" stroke-width="6" fill="none" opacity=".4"/>')
    return "".join(out)


def cleared_face():
    """What the blast lays bare: the dressed face of the works behind the fallen rock, and in it
    an iron panel with two emblem-rimmed sockets; a scatter of rubble at its foot."""
    rng = random.Random(62)
    out = [f"<defs>{DEFS}</defs>",
           '<path d="M-200 10 L-196 -200 Q-120 -262 0 -266 Q120 -262 196 -200 L200 10 Z" fill="#1a0c08" opacity=".6" filter="url(#soft)"/>',
           '<path d="M-188 4 L-184 -196 Q-110 -250 0 -254 Q110 -250 184 -196 L188 4 Z" fill="url(#redRock)" filter="url(#stone-relief)"/>',
           '<path d="M-188 4 L-184 -196 Q-110 -250 0 -254 Q110 -250 184 -196 L188 4 Z" fill="#2a1410" opacity=".25"/>']
    for y in (-200, -150, -100, -50):
        out.append(path(f"M-186 {y} H186", "none", 'stroke="#3a1810" stroke-width="2" opacity=".5"'))
    out.append(panel_plate())
    for _ in range(16):
        x, r = rng.uniform(-190, 190), rng.uniform(6, 16)
        out.append(_boulder(rng, x, rng.uniform(-6, 8), r))
    return "".join(out)


def panel_plate(x=PANEL[0], y=PANEL[1]):
    """The works' iron panel: a riveted plate, a lamp over each socket and the two sockets' rims,
    the left with waves for the blue button, the right with sun rays for the red."""
    out = [rect(x - 130, y - 78, 260, 150, "#000", 'rx="10" opacity=".45" filter="url(#soft)"'),
           rect(x - 124, y - 72, 248, 140, "url(#iron)", 'rx="8" filter="url(#metal-relief)"'),
           rect(x - 116, y - 64, 232, 124, "none", 'rx="6" stroke="#1a1614" stroke-width="2" opacity=".6"')]
    for rx in (-112, 112):
        for ry in (-60, 56):
            out.append(f'<circle cx="{x + rx}" cy="{y + ry}" r="4" fill="#c8c0b8" opacity=".6"/>')
    for k, (sx, sy) in SOCKETS.items():
        out.append(socket_rim(sx, sy, k))
    return "".join(out)


def socket_rim(x, y, k):
    """A socket's rim: brass, engraved with the emblem of the button it wants (1 waves, 2 a sun)."""
    out = [f'<circle cx="{x}" cy="{y}" r="44" fill="url(#brass)" filter="url(#metal-relief)"/>',
           f'<circle cx="{x}" cy="{y}" r="31" fill="#0a0806" filter="url(#hollow)"/>']
    ink = 'fill="none" stroke="#4a2c0a" stroke-width="2.6" stroke-linecap="round"'
    if k == 1:
        for a in range(0, 360, 60):
            t = math.radians(a)
            cx, cy = x + 38 * math.cos(t), y + 38 * math.sin(t)
            out.append(f'<path d="M{f(cx - 5)} {f(cy)} q2.5 -3 5 0 t5 0" {ink} transform="rotate({a + 90} {f(cx)} {f(cy)})"/>')
    else:
        for a in range(0, 360, 30):
            t = math.radians(a)
            out.append(f'<path d="M{f(x + 34 * math.cos(t))} {f(y + 34 * math.sin(t))} L{f(x + 42 * math.cos(t))} {f(y + 42 * math.sin(t))}" {ink}/>')
    return "".join(out)


def lamp(lit, colour):
    """A little lamp over a button, dark glass until its button is pressed."""
    if lit:
        return (f'<circle r="22" fill="{colour}" opacity=".5" filter="url(#glow)"/><circle r="10" fill="{colour}"/>'
                '<circle cx="-3" cy="-3" r="3.5" fill="#fff8e8"/>'
                '<circle r="13" fill="none" stroke="url(#brass)" stroke-width="4"/>')
    return ('<circle r="10" fill="#1a1410"/><circle cx="-3" cy="-3" r="2.5" fill="#8a7a60" opacity=".6"/>'
            '<circle r="13" fill="none" stroke="url(#brass)" stroke-width="4"/>')


def button_face(k, pressed):
    """A seated button, out or pressed in: the blue with its wave (1), the red with its sun (2)."""
    enamel = ("#2c5ea8", "#16346a") if k == 1 else ("#d23a2a", "#7a1410")
    dy = 5 if pressed else 0
    out = [f'<circle r="34" fill="#000" opacity=".55" cy="3"/>',
           f'<circle r="30" cy="{dy}" fill="url(#brass)" filter="url(#metal-relief)"/>',
           f'<circle r="24" cy="{dy}" fill="{enamel[0]}"/>',
           f'<circle r="24" cy="{dy}" fill="{enamel[1]}" opacity=".5" transform="translate(4 4)"/>']
    if k == 1:
        out.append(f'<path d="M-14 {dy + 2} q3.5 -6 7 0 t7 0 t7 0 t7 0" fill="none" stroke="#e8eef8" stroke-width="3.4" stroke-linecap="round"/>')
    else:
        out.append(f'<circle cy="{dy}" r="8" fill="#f0c040"/>' + "".join(
            f'<path d="M{f(12 * math.cos(math.radians(a)))} {f(dy + 12 * math.sin(math.radians(a)))} L{f(17 * math.cos(math.radians(a)))} {f(dy + 17 * math.sin(math.radians(a)))}" '
            'stroke="#f0c040" stroke-width="3" stroke-linecap="round"/>' for a in range(0, 360, 45)))
    out.append(f'<ellipse cx="-8" cy="{dy - 10}" rx="8" ry="4" fill="#fff" opacity=".35"/>')
    if pressed:
        out.append(f'<circle r="30" cy="{dy}" fill="#000" opacity=".18"/>')
    return "".join(out)


def spark():
    return ('<circle r="12" fill="#ffb040" opacity=".5" filter="url(#glow)"/><circle r="5" fill="#fff2b0"/>'
            + "".join(f'<path d="M0 0 L{f(11 * math.cos(math.radians(a)))} {f(11 * math.sin(math.radians(a)))}" stroke="#ffd070" stroke-width="1.5"/>'
                      for a in range(0, 360, 40)))


def flash():
    """The blast: a white-hot core in a ball of orange fire, rays and flung grit."""
    rays = "".join(f'<path d="M0 0 L{f(170 * math.cos(math.radians(a)))} {f(150 * math.sin(math.radians(a)))}" stroke="#ffe0a0" '
                   f'stroke-width="{6 if a % 60 else 10}" opacity=".6"/>' for a in range(0, 360, 30))
    return (f'<circle r="150" fill="#ff8a30" opacity=".45" filter="url(#glow)"/>{rays}'
            '<circle r="96" fill="#ffb050" opacity=".8"/><circle r="56" fill="#fff4d0"/>')


def dust():
    """A billow of rust-red dust and smoke from the blast, to thin out as it settles."""
    rng = random.Random(63)
    return "".join(f'<ellipse cx="{f(rng.uniform(-150, 150))}" cy="{f(rng.uniform(-140, 10))}" rx="{f(rng.uniform(50, 90))}" '
                   f'ry="{f(rng.uniform(36, 60))}" fill="{rng.choice(("#a8786a", "#8a6a60", "#c09080", "#6a5450"))}" opacity=".8" filter="url(#soft)"/>'
                   for _ in range(18))


def letter():
    """The washed-up letter: damp, creased paper with an ink drawing of the cove, its sea gate
    raised and the sun on the open sea beyond, and an arrow from the boat out through the gate."""
    out = ['<rect x="-214" y="-150" width="428" height="300" rx="6" fill="#000" opacity=".5" transform="translate(6 8)" filter="url(#soft)"/>',
           '<path d="M-210 -146 L206 -150 L212 146 L-206 150 Z" fill="url(#parchment)" filter="url(#plaster-relief)"/>',
           '<path d="M-2 -148 L2 148 M-208 0 L210 -2" stroke="#8a7050" stroke-width="2" opacity=".45"/>',
           '<ellipse cx="-140" cy="90" rx="60" ry="40" fill="#8a6a40" opacity=".18" filter="url(#soft)"/>',
           '<ellipse cx="150" cy="-100" rx="40" ry="30" fill="#7a8a80" opacity=".2" filter="url(#soft)"/>']
    ink = 'fill="none" stroke="#3a2414" stroke-linecap="round" stroke-linejoin="round"'
    # the cliffs round the cove, the open arch with its gate drawn up, the sun and its rays beyond
    out.append(f'<path d="M-180 110 L-170 -20 L-120 -70 L-60 -60 L-40 -90 M40 -90 L70 -60 L130 -74 L176 -20 L184 110" {ink} stroke-width="3"/>')
    out.append(f'<path d="M-40 40 V-50 A40 40 0 0 1 40 -50 V40" {ink} stroke-width="3"/>')
    out.append(f'<path d="M-40 -62 H40 M-32 -62 V-80 M-16 -62 V-86 M0 -62 V-88 M16 -62 V-86 M32 -62 V-80" {ink} stroke-width="2"/>')
    out.append('<circle cx="0" cy="6" r="16" fill="#c8882a" opacity=".85"/>')
    out.append("".join(f'<path d="M{f(24 * math.cos(math.radians(a)))} {f(6 + 24 * math.sin(math.radians(a)))} '
                       f'L{f(34 * math.cos(math.radians(a)))} {f(6 + 34 * math.sin(math.radians(a)))}" {ink} stroke-width="2"/>'
                       for a in range(180, 361, 30)))
    out.append(f'<path d="M-170 40 H170 M-150 60 q20 -6 40 0 t40 0 M40 70 q20 -6 40 0 t40 0" {ink} stroke-width="2"/>')
    # the boat by the jetty, and the way out: a dotted line through the gate
    out.append(f'<path d="M-170 80 L-120 54 M-112 64 q16 10 36 0" {ink} stroke-width="3"/>')
    out.append(f'<path d="M-70 62 Q-40 50 -10 40 L0 20" {ink} stroke-width="3" stroke-dasharray="2 8"/>')
    out.append(f'<path d="M-8 30 L0 16 L8 30" {ink} stroke-width="3"/>')
    return "".join(out)


def hatch_door(open_):
    """The works' hatch in its frame: a riveted iron door with a wheel to undog it; open, it
    stands swung back on its hinges, the dark works and a glint of machinery behind."""
    out = ['<rect x="-74" y="-96" width="148" height="192" rx="6" fill="#070605"/>']
    if open_:
        out.append('<rect x="-70" y="-92" width="140" height="184" fill="url(#warm-light)" opacity=".25"/>'
                   '<circle cx="10" cy="-10" r="44" fill="none" stroke="#6a5030" stroke-width="6" opacity=".5"/>'
                   '<path d="M-60 60 H60 M-40 80 H40" stroke="#3a2a1a" stroke-width="5"/>'
                   '<path d="M-74 -96 L-120 -110 L-120 110 L-74 96 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
                   '<path d="M-74 -96 L-120 -110 L-120 110 L-74 96 Z" fill="#000" opacity=".35"/>')
        return "".join(out)
    out.append('<rect x="-70" y="-92" width="140" height="184" rx="5" fill="url(#iron)" filter="url(#metal-relief)"/>')
    for y in (-80, 80):
        out.append(rect(-70, y - 6, 140, 12, "#2a2622", 'opacity=".6"'))
    for x in (-58, 58):
        for y in range(-80, 81, 32):
            out.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#c8c0b8" opacity=".5"/>')
    out.append('<circle r="30" fill="none" stroke="#1a1614" stroke-width="9"/><circle r="30" fill="none" stroke="url(#steel)" stroke-width="6"/>'
               '<path d="M-30 0 H30 M0 -30 V30" stroke="url(#steel)" stroke-width="5"/><circle r="7" fill="url(#iron)"/>')
    out.append('<path d="M-76 -70 h10 M-76 70 h10" stroke="#1a1614" stroke-width="10"/>')
    return "".join(out)
