"""The big top's backdrop: inside the great tent, the scarlet and cream canvas glowing where the
sun comes through, its stripes running up to the crown and its vent of cool daylight; the tiers of
wooden benches round the back and a stand of them at the front left; the red-and-white painted ring
fence round the golden sawdust ring; the tall king pole; the ring door, its curtains drawn, on the
right; and on the left the bright entrance flap, tied back on the grass of the wagon yard."""
import math

import palette

CROWN = (404, -60)
POLE_X = (397, 411)


def canopy():
    """The roof canvas: stripes fanning from the crown down to the eaves, lit where the sun is."""
    out = ['<rect width="800" height="260" fill="url(#canvas-cream)"/>']
    cx, cy = CROWN
    n = 26
    for k in range(n):
        if k % 2:
            continue
        a0, a1 = math.pi * k / n, math.pi * (k + 1) / n
        pts = [(cx, cy)] + [(cx - 900 * math.cos(a), cy + 900 * math.sin(a)) for a in (a0, a1)]
        out.append('<polygon points="' + " ".join(f"{x:.0f},{y:.0f}" for x, y in pts) + '" fill="url(#canvas-red)"/>')
    # the seams, and the sun glowing through the canvas on the upper left
    out += [f'<path d="M{cx} {cy} L{cx - 900 * math.cos(math.pi * k / n):.0f} {cy + 900 * math.sin(math.pi * k / n):.0f}" '
            'stroke="#5a0a08" stroke-width="1.4" opacity=".35"/>' for k in range(n)]
    out.append('<ellipse cx="230" cy="40" rx="260" ry="150" fill="url(#sun-glow)" opacity=".35"/>')
    out.append('<ellipse cx="600" cy="70" rx="180" ry="110" fill="#fff2c0" opacity=".18"/>')
    # the crown's vent, a disc of sky, and its shaft of cool daylight down to the ring
    out.append('<ellipse cx="404" cy="6" rx="54" ry="16" fill="#cfe6ff"/><ellipse cx="404" cy="6" rx="54" ry="16" fill="none" stroke="#7a1a10" stroke-width="5"/>')
    out.append('<polygon points="352,10 456,10 560,420 250,420" fill="url(#cool-beam)" opacity=".45"/>')
    # strings of pennants from the king pole to the eaves, and a trapeze hung in the rigging
    for x1, y1 in ((40, 150), (200, 150), (610, 150), (770, 150)):
        out.append(f'<path d="M404 60 Q{(404 + x1) / 2:.0f} {(60 + y1) / 2 + 30:.0f} {x1} {y1}" stroke="#3a2010" stroke-width="1.2" fill="none"/>')
        for k in range(1, 8):
            t = k / 8
            x = (1 - t) ** 2 * 404 + 2 * (1 - t) * t * (404 + x1) / 2 + t * t * x1
            y = (1 - t) ** 2 * 60 + 2 * (1 - t) * t * ((60 + y1) / 2 + 30) + t * t * y1
            fill = ("#f0c040", "#2a3ea8", "#1e7a78", "#fff6dc")[k % 4]
            out.append(f'<path d="M{x - 5:.0f} {y:.0f} L{x + 5:.0f} {y:.0f} L{x:.0f} {y + 12:.0f} Z" fill="{fill}"/>')
    out.append('<path d="M540 24 V112 M600 20 V108" stroke="#3a2010" stroke-width="1.6"/>'
               '<rect x="536" y="108" width="68" height="6" rx="3" fill="url(#brass-warm)"/>')
    # the eave: a scalloped valance of red and cream all round
    for k in range(18):
        x = k * 46
        out.append(f'<path d="M{x} 150 q23 26 46 0 Z" fill="{"#c8241e" if k % 2 else "#fff6dc"}" stroke="#7a1a10" stroke-width="1.2"/>')
    out.append('<path d="M0 150 H800" stroke="#e0b040" stroke-width="5"/>')
    return "".join(out)


def walls():
    """The side wall of the tent behind the benches: upright stripes, lit through from outside."""
    out = [f'<rect x="{x}" y="150" width="23" height="140" fill="{"url(#canvas-red)" if (x // 23) % 2 else "url(#canvas-cream)"}"/>'
           for x in range(0, 800, 23)]
    out += [bench_tier(y, 90, 720, 10, .8) for y in (196, 222, 248, 274)]
    out.append('<rect y="150" width="800" height="140" fill="url(#shade-down)" opacity=".35"/>')
    # the ring door on the right, its curtains drawn shut behind the strongbox: no way through
    # while the circus is away
    out.append('<path d="M610 170 Q650 156 690 170 V292 H610 Z" fill="#1a0806"/>'
               '<path d="M606 168 Q628 160 651 158 Q646 230 652 292 H606 Z" fill="url(#velvet-crimson)"/>'
               '<path d="M694 168 Q672 160 649 158 Q654 230 648 292 H694 Z" fill="url(#velvet-crimson)"/>'
               + "".join(f'<path d="M{x} 166 Q{x + 3} 230 {x} 292" stroke="#40040e" stroke-width="2.5" fill="none" opacity=".5"/>'
                         for x in (618, 632, 666, 680))
               + '<path d="M650 160 V292" stroke="#2a0206" stroke-width="2"/>'
               '<path d="M604 166 Q650 148 696 166" stroke="#e0b040" stroke-width="6" fill="none"/>')
    return "".join(out)


def bench_tier(y, x0, x1, depth, shade):
    """One tier of benches: a long curved plank and the dark gap under it."""
    sag = 16
    return (f'<path d="M{x0} {y} Q400 {y + sag} {x1} {y} L{x1} {y + depth} Q400 {y + sag + depth} {x0} {y + depth} Z" '
            f'fill="url(#painted-wood)" filter="url(#wood-relief)"/>'
            f'<path d="M{x0} {y} Q400 {y + sag} {x1} {y}" stroke="#f0c890" stroke-width="2" fill="none" opacity=".6"/>'
            f'<path d="M{x0} {y + depth} Q400 {y + sag + depth} {x1} {y + depth} L{x1} {y + depth + 12} Q400 {y + sag + depth + 12} {x0} {y + depth + 12} Z" '
            f'fill="#1a0c06" opacity="{shade}"/>')


def benches():
    """The stand at the front left, right of the entrance: three tiers of benches coming towards
    the viewer, the dark gap under them."""
    out = ['<polygon points="104,420 262,438 268,500 104,500" fill="#120602"/>']
    for k, y in enumerate((424, 448, 474)):
        x1 = 246 + 8 * k
        out.append(f'<polygon points="100,{y} {x1},{y + 14} {x1 + 4},{y + 24} 100,{y + 11}" fill="url(#painted-wood)" filter="url(#wood-relief)"/>'
                   f'<path d="M100 {y} L{x1} {y + 14}" stroke="#f0c890" stroke-width="2" opacity=".6"/>')
    out += [f'<rect x="{x}" y="{436 + (x - 100) * .09:.0f}" width="7" height="70" fill="#2a1408"/>' for x in (112, 236)]
    return "".join(out)


def ring():
    """The sawdust ring in its painted fence, seen from the stands: the far side of the fence behind
    the ring, the near side crossing the foreground."""
    out = ['<rect y="290" width="800" height="210" fill="url(#grass)"/>',
           '<rect y="290" width="800" height="210" fill="#c8a060" opacity=".45"/>',
           '<ellipse cx="150" cy="470" rx="160" ry="40" fill="#d8b070" opacity=".5"/>',
           '<ellipse cx="420" cy="400" rx="360" ry="112" fill="#e8c480"/>',
           '<ellipse cx="420" cy="408" rx="330" ry="94" fill="url(#sawdust)"/>']
    # the fence: a band of red and white boards round the ring, the far half up against the tiers
    for k in range(36):
        a0, a1 = math.pi * k / 18, math.pi * (k + 1) / 18
        x0, y0 = 420 + 360 * math.cos(a0), 400 - 112 * math.sin(a0)
        x1, y1 = 420 + 360 * math.cos(a1), 400 - 112 * math.sin(a1)
        far = math.sin(a0) > 0
        h = 22 if far else 30
        fill = "#c8241e" if k % 2 else "#fff6dc"
        out.append(f'<polygon points="{x0:.0f},{y0:.0f} {x1:.0f},{y1:.0f} {x1:.0f},{y1 - h:.0f} {x0:.0f},{y0 - h:.0f}" fill="{fill}" '
                   f'stroke="#5a0a08" stroke-width="1" opacity="{.92 if far else 1}"/>')
    out.append('<path d="M60 400 A360 112 0 0 1 780 400" stroke="#e0b040" stroke-width="3" fill="none" transform="translate(0 -22)"/>')
    # trodden sawdust, and the ring's raked lines
    out += [f'<path d="M{200 + 40 * k} {420 + (k % 3) * 9} q20 -4 40 0" stroke="#b8883a" stroke-width="2" fill="none" opacity=".5"/>'
            for k in range(11)]
    return "".join(out)


def pole():
    x0, x1 = POLE_X
    return (f'<rect x="{x0 - 4}" y="0" width="{x1 - x0 + 8}" height="300" fill="url(#painted-wood)" filter="url(#wood-relief)"/>'
            f'<rect x="{x0 - 4}" y="0" width="5" height="300" fill="#fff" opacity=".15"/>'
            + "".join(f'<path d="M{x0 - 4} {y} l{x1 - x0 + 8} 10" stroke="#c8241e" stroke-width="5"/>' for y in range(20, 290, 34))
            + f'<ellipse cx="404" cy="300" rx="34" ry="9" fill="#000" opacity=".35"/>'
            # the rigging: ropes from the pole's top to the eaves
            + "".join(f'<path d="M404 40 L{x} 150" stroke="#3a2010" stroke-width="1.6" opacity=".6"/>' for x in (80, 240, 560, 720)))


def entrance():
    """The entrance, an opening in the tent's wall on the left: the spring sky, a painted wagon on
    the grass of the wagon yard, the flap tied back on a gold cord, and a shaft of daylight on the
    sawdust."""
    return ('<polygon points="0,104 96,124 96,436 0,456" fill="url(#spring-sky)"/>'
            '<ellipse cx="40" cy="170" rx="46" ry="14" fill="#fff" opacity=".9"/>'
            '<polygon points="0,330 96,322 96,436 0,456" fill="url(#grass)"/>'
            '<polygon points="10,250 80,244 80,322 10,330" fill="url(#wagon-teal)"/>'
            '<polygon points="10,250 80,244 76,232 14,238" fill="url(#wagon-mustard)"/>'
            '<circle cx="26" cy="332" r="12" fill="#7a0e0c"/><circle cx="66" cy="328" r="12" fill="#7a0e0c"/>'
            '<polygon points="96,436 0,456 0,500 250,500" fill="#fff8d8" opacity=".4"/>'
            '<path d="M96 118 Q70 240 96 300 L108 300 L108 124 Z" fill="url(#canvas-red)"/>'
            '<path d="M96 300 Q80 380 100 440 L110 440 L110 300 Z" fill="url(#canvas-cream)"/>'
            '<path d="M0 96 L104 118 L110 440" stroke="#e0b040" stroke-width="6" fill="none"/>'
            '<path d="M92 296 Q104 306 112 298" stroke="#e0b040" stroke-width="4" fill="none"/><circle cx="108" cy="300" r="5" fill="#e0b040"/>')


def backdrop():
    body = (canopy() + walls() + ring() + benches() + pole() + entrance()
            + '<ellipse cx="260" cy="260" rx="420" ry="300" fill="url(#warm-light)" opacity=".22"/>'
            + '<rect width="800" height="500" fill="url(#vignette)"/>')
    return palette.GRADIENTS.named_in(body) + body


def draw(pkg):
    pkg.backdrop("main1", backdrop(), "the big top, the sun glowing through its striped canvas")
