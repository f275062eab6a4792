"""The shore's rock things at close-up size: the washed-up letter, the rockfall that hides the
works' panel (and the blast that clears it), the panel with its two button sockets, and the iron
hatch of the works. Each function returns the body of one picture in its clip's units.
"""
import math
import random

from drawing.perspective import f, path, poly, rect

import palette

# the rockfall's close-up: origin at the foot of its middle
HOLLOW = (0, -92)              # the bomb-shaped hollow between the rocks
PANEL = (0, -118)              # the works' panel in the cleared face
SOCKETS = {1: (-58, -118), 2: (58, -118)}   # b1 (the wave, blue) and b2 (the sun, red)
# The panel is set small in the bared face, its sockets a finger's width from the rockfall's
# close-up, so that the player steps up to it (zoom35) to fit the buttons. The panel's parts are
# drawn at its own size above and shrunk about its middle by PLATE_K where the face shows them.
PLATE_K = 0.55


def on_face(p):
    """Where a point of the panel, at its own size, lies in the bared face."""
    return (PANEL[0] + PLATE_K * (p[0] - PANEL[0]), PANEL[1] + PLATE_K * (p[1] - PANEL[1]))
FUSE = [(44, -52), (34, -46), (24, -36), (18, -28)]   # the bomb's fuse, tip to neck, as the item draws it
DEFS = palette.defs("redstone")[6:-7]   # the level's red sandstone, for the rock's own <defs>


def _boulder(rng, cx, cy, r):
    """A fallen block of sandstone, broken square along its beds: a front, a top lit by the dawn
    and a side in shade, each face a little skewed, on its own shadow."""
    w, h = r * rng.uniform(1.6, 2.2), r * rng.uniform(1.1, 1.5)
    d = r * rng.uniform(.45, .7)
    sk = rng.uniform(-.25, .25) * r
    j = lambda: rng.uniform(-.12, .12) * r  # noqa: E731
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    front = [(x0 + j(), y0 + j()), (x1 + j(), y0 + sk * .3 + j()), (x1 + j(), y1 + j()), (x0 + j(), y1 + j())]
    top = [front[0], front[1], (front[1][0] + d * .7, front[1][1] - d * .55), (front[0][0] + d * .7 + j(), front[0][1] - d * .6)]
    side = [front[1], top[2], (front[2][0] + d * .7, front[2][1] - d * .5), front[2]]
    turn = f'transform="rotate({f(rng.uniform(-28, 28))} {f(cx)} {f(cy)})"'
    return (f'<ellipse cx="{f(cx + 6)}" cy="{f(y1 - 2)}" rx="{f(w * .62)}" ry="{f(r * .22)}" fill="#1a0c08" opacity=".55" filter="url(#soft)"/>'
            f'<g {turn}>'
            + poly(side, "url(#redstone)", 'filter="url(#stone-relief)"') + poly(side, "#1a0806", 'opacity=".45"')
            + poly(front, "url(#redstone)", 'filter="url(#stone-relief)"')
            + path(f"M{f(x0 + 4)} {f(cy + j())} L{f(x1 - 4)} {f(cy + sk * .2 + j())}", "none", 'stroke="#3a1208" stroke-width="2" opacity=".45"')
            + poly(top, "url(#redstone)", 'filter="url(#stone-relief)"') + poly(top, "#ffd0b8", 'opacity=".3"') + "</g>")


def rock_pile():
    """Fallen blocks of red sandstone heaped against the cliff foot; in the middle, between three
    rocks, a round hollow just the size of the Bomb, its rim scorched by nothing yet."""
    rng = random.Random(61)
    heap = [(-200, 12), (-232, -10), (-240, -40), (-224, -90), (-170, -190), (-70, -262), (50, -270), (170, -200), (226, -96),
            (242, -40), (236, -8), (204, 12), (0, 16)]
    grit = "".join(f'<ellipse cx="{f(rng.uniform(-230, 230))}" cy="{f(rng.uniform(-260, 0))}" rx="{f(rng.uniform(4, 12))}" '
                   f'ry="{f(rng.uniform(3, 7))}" fill="#a85a42" opacity=".8"/>' for _ in range(70))
    out = [f"<defs>{DEFS}<clipPath id=\"heap\">{poly(heap, '#000')}</clipPath></defs>",
           '<ellipse cx="0" cy="6" rx="230" ry="22" fill="url(#contact-shadow)"/>',
           # the heap's body of rubble and grit, that the blocks lie in
           poly(heap, "url(#redstone)", 'filter="url(#stone-relief)"'), poly(heap, "#2a100a", 'opacity=".55"'),
           f'<g clip-path="url(#heap)">{grit}</g>']
    for cx, cy, r in ((-20, -232, 40), (-110, -196, 46), (100, -200, 50), (-190, -120, 44), (196, -116, 46),
                      (-150, -40, 56), (150, -36, 60), (-64, -40, 52), (70, -30, 56), (0, -20, 38)):
        out.append(_boulder(rng, cx, cy, r))
    # the rocks round the hollow, drawn so that none hides it
    for cx, cy, r in ((-104, -104, 40), (106, -100, 42), (0, -158, 30)):
        out.append(_boulder(rng, cx, cy, r))
    hx, hy = HOLLOW
    out.append(f'<ellipse cx="{hx}" cy="{hy + 4}" rx="52" ry="48" fill="#1a0a06"/>'
               f'<circle cx="{hx}" cy="{hy + 2}" r="38" fill="#e0b098" opacity=".4"/>'
               f'<circle cx="{hx}" cy="{hy}" r="35" fill="#080403" filter="url(#hollow)"/>'
               f'<path d="M{hx + 18} {hy - 30} l10 -8" stroke="#080403" stroke-width="6" stroke-linecap="round"/>')
    out.append('<path d="M-220 0 Q0 14 220 0" stroke="#2a1a14" stroke-width="6" fill="none" opacity=".4"/>')
    return "".join(out)


def cleared_face():
    """What the blast lays bare: the dressed face of the works behind the fallen rock, and in it
    an iron panel with two emblem-rimmed sockets; a scatter of rubble at its foot."""
    rng = random.Random(62)
    # the broken edge of the fallen rock round a face of dressed blocks
    edge = [(-200, 10), (-206, -80), (-190, -150), (-196, -206), (-150, -236), (-96, -262), (-30, -252), (20, -270),
            (80, -256), (140, -240), (188, -200), (196, -130), (206, -60), (200, 10)]
    edge = [(x + rng.uniform(-6, 6), y + rng.uniform(-6, 6)) for x, y in edge]
    inner = [(x * .9, y * .9 + 2) for x, y in edge]
    out = [f"<defs>{DEFS}</defs>",
           poly(edge, "#1a0c08", 'opacity=".6" filter="url(#soft)"'),
           poly(edge, "url(#redstone)", 'filter="url(#stone-relief)"'), poly(edge, "#3a1208", 'opacity=".35"'),
           poly(inner, "#2a140c"),
           f'<clipPath id="bared">{poly(inner, "#000")}</clipPath><g clip-path="url(#bared)">']
    for r, y in enumerate(range(-250, 10, 44)):
        x = -210 + (r % 2) * 40
        while x < 210:
            out.append(rect(x + 2, y + 2, 76, 40, "url(#redstone)", 'filter="url(#stone-relief)"'))
            x += 80
    out.append(poly(inner, "#000", 'opacity=".18"') + "</g>")
    px, py = PANEL
    out.append(f'<g transform="translate({px} {py}) scale({PLATE_K}) translate({-px} {-py})">{panel_plate()}</g>')
    for _ in range(16):
        x, r = rng.uniform(-190, 190), rng.uniform(6, 16)
        out.append(_boulder(rng, x, rng.uniform(-6, 8), r))
    return "".join(out)


def panel_plate(x=PANEL[0], y=PANEL[1]):
    """The works' iron panel: a riveted plate, a lamp over each socket and the two sockets' rims,
    the left with waves for the blue button, the right with sun rays for the red."""
    out = [rect(x - 130, y - 100, 260, 174, "#000", 'rx="10" opacity=".45" filter="url(#soft)"'),
           rect(x - 124, y - 94, 248, 164, "url(#iron)", 'rx="8" filter="url(#metal-relief)"'),
           rect(x - 116, y - 86, 232, 148, "none", 'rx="6" stroke="#1a1614" stroke-width="2" opacity=".6"')]
    for rx in (-112, 112):
        for ry in (-82, 58):
            out.append(f'<circle cx="{x + rx}" cy="{y + ry}" r="4" fill="#c8c0b8" opacity=".6"/>')
    for k, (sx, sy) in SOCKETS.items():
        out.append(socket_rim(sx, sy, k))
    return "".join(out)


def socket_rim(x, y, k):
    """A socket's rim: brass, engraved with the emblem of the button it wants (1 waves, 2 a sun)."""
    enamel = "#2c5ea8" if k == 1 else "#c23424"
    out = [f'<circle cx="{x}" cy="{y}" r="44" fill="url(#brass)" filter="url(#metal-relief)"/>',
           f'<circle cx="{x}" cy="{y}" r="33" fill="none" stroke="{enamel}" stroke-width="3"/>',
           f'<circle cx="{x}" cy="{y}" r="31" fill="#0a0806" filter="url(#hollow)"/>']
    ink = 'fill="none" stroke="#4a2c0a" stroke-width="2.8" stroke-linecap="round"'
    if k == 1:
        for a in range(0, 360, 60):
            t = math.radians(a)
            cx, cy = x + 38.5 * math.cos(t), y + 38.5 * math.sin(t)
            out.append(f'<path d="M{f(cx - 7)} {f(cy)} q1.75 -3.5 3.5 0 t3.5 0 t3.5 0 t3.5 0" {ink} transform="rotate({a + 90} {f(cx)} {f(cy)})"/>')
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
    def ink_path(d, w=3, extra=""):
        return f'<path d="{d}" {ink} stroke-width="{w}" {extra}/>'
    # the cliffs round the cove, hatched in shade; the boathouse on its ledge over the steps
    out.append(ink_path("M-186 118 L-178 -40 L-150 -96 L-96 -84 L-60 -104 L-20 -92 M20 -92 L70 -108 L120 -90 L150 -100 L184 -60 L190 118"))
    out.append(ink_path(" ".join(f"M{x} {-80 + (x + 180) * .05:.0f} l-10 24" for x in range(-170, -40, 14)), 1.4))
    out.append(ink_path(" ".join(f"M{x} {-90 + (x - 30) * .02:.0f} l10 24" for x in range(40, 180, 14)), 1.4))
    out.append(ink_path("M110 -90 V-118 H150 V-90 M106 -118 L130 -132 L154 -118 M120 -84 l-30 60 M132 -84 l-30 60", 2))
    # the sea gate's arch, its grating drawn up into the rock, the sun on the open sea beyond
    out.append(ink_path("M-44 30 V-40 A44 44 0 0 1 44 -40 V30"))
    out.append(ink_path("M-44 -70 H44 M-30 -70 V-100 M-15 -70 V-104 M0 -70 V-106 M15 -70 V-104 M30 -70 V-100 M-44 -84 H44", 2))
    out.append('<circle cx="0" cy="2" r="15" fill="#c8882a" opacity=".9"/>')
    out.append("".join(ink_path(f"M{24 * math.cos(math.radians(a)):.1f} {2 + 24 * math.sin(math.radians(a)):.1f} "
                                f"L{33 * math.cos(math.radians(a)):.1f} {2 + 33 * math.sin(math.radians(a)):.1f}", 2)
                       for a in range(195, 346, 30)))
    out.append(ink_path("M-180 30 H180", 2))
    out.append(ink_path("M-150 58 q10 -6 20 0 t20 0 M60 50 q10 -6 20 0 t20 0 M-40 96 q10 -6 20 0 t20 0 t20 0", 1.8))
    # the jetty with its lantern post, the boat off its end, the islet with a crank on it
    out.append(ink_path("M-200 140 L-120 70 M-176 146 L-100 74 M-120 70 L-100 74", 2.4))
    out.append(ink_path("M-118 70 V36 M-118 38 h8 v6", 2) + '<circle cx="-110" cy="48" r="3.5" fill="#c8882a"/>')
    out.append(ink_path("M-100 58 Q-70 70 -40 56 L-36 48 M-100 58 L-98 50 H-36", 2.4))
    out.append(ink_path("M10 56 Q30 40 56 44 Q70 50 72 60 Z", 2.2) + ink_path("M30 44 l8 -8 l6 4", 1.8))
    # the way out: from the boat, across to the islet, in through the gate
    out.append(ink_path("M-34 50 Q-10 40 8 44 M40 38 Q20 20 6 10", 2.4, 'stroke-dasharray="1 7"'))
    out.append(ink_path("M-2 20 L4 6 L14 16", 2.4))
    return "".join(out)


def works_plate():
    """The brass plate on the shut hatch: two dark lamps, wave and sun on their rims as on the works'
    buttons, and an arrow from them to the left, to the rockfall: the hatch is worked from there,
    so nobody hunts for its key."""
    out = ['<rect x="-46" y="-44" width="92" height="76" rx="6" fill="#1a1410" opacity=".7" transform="translate(2 3)"/>'
           '<rect x="-46" y="-44" width="92" height="76" rx="6" fill="url(#brass)" filter="url(#metal-relief)"/>']
    for x, rim, mark in ((-21, "#2e5a8a", "wave"), (21, "#a23222", "sun")):
        out.append(f'<circle cx="{x}" cy="-14" r="17" fill="{rim}" stroke="#2a1c0c" stroke-width="2"/>'
                   f'<circle cx="{x}" cy="-14" r="11" fill="#0c0a08"/>'
                   f'<ellipse cx="{x - 4}" cy="-18" rx="4" ry="2.5" fill="#fff" opacity=".35"/>')
        if mark == "sun":
            out.append(f'<circle cx="{x}" cy="-14" r="3.5" fill="#e8c070"/>'
                       + "".join(f'<path d="M{x + 5 * math.cos(a * math.pi / 4):.1f} {-14 + 5 * math.sin(a * math.pi / 4):.1f} '
                                 f'L{x + 8.5 * math.cos(a * math.pi / 4):.1f} {-14 + 8.5 * math.sin(a * math.pi / 4):.1f}" '
                                 'stroke="#e8c070" stroke-width="1.4"/>' for a in range(8)))
        else:
            out.append(f'<path d="M{x - 7} -13 q3.5 -4 7 0 t7 0" fill="none" stroke="#e8c070" stroke-width="1.6"/>')
    # the engraved arrow, pointing away to the left, where the works are set going
    out.append('<path d="M30 16 H-26 M-18 8 L-28 16 L-18 24" fill="none" stroke="#3a2410" stroke-width="4" stroke-linecap="round"/>')
    return "".join(out)


def hatch_door(open_):
    """The works' hatch in its frame: a riveted iron door with no handle, no wheel and no keyhole,
    only the works' plate; open, it stands swung back on its hinges, the dark works and a glint of
    machinery behind."""
    out = ['<rect x="-74" y="-96" width="148" height="192" rx="6" fill="#070605"/>']
    if open_:
        # inside: the lamp-lit works, the great wheel's rim and spokes, flags underfoot
        out.append('<clipPath id="hatchHole"><rect x="-70" y="-92" width="140" height="184"/></clipPath><g clip-path="url(#hatchHole)">'
                   '<rect x="-70" y="-92" width="140" height="184" fill="url(#warm-light)" opacity=".35"/>'
                   '<circle cx="30" cy="-20" r="70" fill="none" stroke="#1a1410" stroke-width="14"/>'
                   '<circle cx="30" cy="-20" r="70" fill="none" stroke="url(#iron)" stroke-width="9"/>'
                   + "".join(f'<path d="M30 -20 L{30 + 70 * math.cos(math.radians(a)):.1f} {-20 + 70 * math.sin(math.radians(a)):.1f}" '
                             'stroke="url(#iron)" stroke-width="6"/>' for a in range(15, 360, 60))
                   + '<circle cx="30" cy="-20" r="16" fill="url(#iron)"/>'
                   '<path d="M-70 70 L70 70 L70 92 L-70 92 Z" fill="url(#flagstone)" opacity=".6"/>'
                   '<rect x="-70" y="-92" width="140" height="184" fill="#000" opacity=".25"/></g>'
                   '<path d="M-74 -96 L-120 -110 L-120 110 L-74 96 Z" fill="url(#rust)" filter="url(#metal-relief)"/>'
                   '<path d="M-74 -96 L-120 -110 L-120 110 L-74 96 Z" fill="#000" opacity=".35"/>')
        return "".join(out)
    out.append('<rect x="-70" y="-92" width="140" height="184" rx="5" fill="url(#rust)" filter="url(#metal-relief)"/>'
               '<path d="M-40 -92 q4 40 -2 80 M30 -92 q-6 60 4 120 M-60 20 q10 30 4 70" stroke="#a86a40" stroke-width="6" opacity=".35" fill="none"/>')
    for y in (-80, 80):
        out.append(rect(-70, y - 6, 140, 12, "#2a2622", 'opacity=".6"'))
    for x in (-58, 58):
        for y in range(-80, 81, 32):
            out.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#c8c0b8" opacity=".5"/>')
    out.append(works_plate())
    out.append('<path d="M-76 -70 h10 M-76 70 h10" stroke="#1a1614" stroke-width="10"/>')
    return "".join(out)
