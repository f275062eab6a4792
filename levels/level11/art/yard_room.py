"""The wagon yard's backdrop: the circus's painted wagons in a ring on the grass under a windy
spring sky. The big top's striped canvas on the left, its entrance flap tied back on the warm
inside; then the strongman's blue wagon, the high striker's place, the steam organ's teal wagon
with its brass pipes, the props wagon and the clown wagon; the path round to the back tent
running off to the right into the sun; the horse line and the water trough in the grass. Warm
from the morning sun on the left, cool in the blue shade and the cloud shadows."""
import random

from drawing.perspective import glow, vignette

import yard_look as look
from yard_look import barber, plank, scroll, shadow, stripes, wheel

GROUND = 300  # where the wagons' wheels stand on the grass
STRONG = (96, 232)  # the strongman's wagon, left and right
ORGAN = (292, 446)
PROPS = (452, 552)
CLOWN = (560, 630)


def sky():
    out = ['<defs><linearGradient id="yard-sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#78b4ec"/>'
           '<stop offset=".7" stop-color="#b4d8f8"/><stop offset="1" stop-color="#e2f0fc"/></linearGradient></defs>'
           '<rect width="800" height="310" fill="url(#yard-sky)"/>']
    rng = random.Random(5)
    for cx, cy, s in ((150, 80, 1.2), (430, 60, 1.5), (640, 120, 1.0), (300, 150, .7)):
        puffs = []
        for k in range(7):
            dx, dy, r = rng.uniform(-70, 70) * s, rng.uniform(-14, 10) * s, rng.uniform(22, 38) * s
            puffs.append((cx + dx, cy + dy, r))
        out.append("".join(f'<circle cx="{x:.0f}" cy="{y + 8 * s:.0f}" r="{r:.0f}" fill="#9cb8d8" opacity=".55"/>' for x, y, r in puffs))
        out.append("".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="#ffffff"/>' for x, y, r in puffs))
        out.append(f'<ellipse cx="{cx - 20 * s:.0f}" cy="{cy - 12 * s:.0f}" rx="{50 * s:.0f}" ry="{14 * s:.0f}" fill="#fffdf4" opacity=".8"/>')
    # the heath rolling away, gorse in flower on it, the river town's roofs down in the valley
    out.append('<path d="M0 250 Q120 214 260 236 Q400 206 540 230 Q640 214 722 226 V310 H0 Z" fill="#8ab860"/>'
               '<path d="M0 268 Q160 240 320 262 Q480 238 722 258 V310 H0 Z" fill="url(#heath)"/>')
    for k in range(26):
        x, y = rng.uniform(10, 710), rng.uniform(244, 290)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(6, 16):.0f}" ry="{rng.uniform(3, 6):.0f}" fill="#f0cc3a" opacity=".85"/>')
    for k in range(7):
        x = 300 + k * 22
        out.append(f'<path d="M{x} 238 l8 -8 l8 8 v6 h-16 Z" fill="#c8a088" opacity=".7"/>')
    out.append('<path d="M296 244 Q380 236 470 246" stroke="#a8c8e8" stroke-width="3" fill="none" opacity=".8"/>')
    return "".join(out)


def ground():
    out = ['<path d="M0 292 Q360 282 722 294 V500 H0 Z" fill="url(#grass)"/>']
    # the trodden earth of the ring, paler where the wagons turned, and the path round to the right
    out.append('<ellipse cx="380" cy="400" rx="300" ry="70" fill="#c8b070" opacity=".35"/>'
               '<path d="M420 500 Q520 420 640 380 Q690 362 722 356 V420 Q660 430 600 500 Z" fill="#d8c080" opacity=".55"/>')
    rng = random.Random(8)
    for k in range(110):
        x, y = rng.uniform(0, 720), rng.uniform(300, 498)
        h = 3 + (y - 290) / 30
        out.append(f'<path d="M{x:.0f} {y:.0f} l{rng.uniform(-2, 2):.1f} {-h:.1f}" stroke="{rng.choice(("#3e7a26", "#86c24e", "#2e5c1a"))}" '
                   'stroke-width="1.6" stroke-linecap="round"/>')
    for k in range(18):
        x, y = rng.uniform(20, 700), rng.uniform(320, 490)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="2.2" fill="#fff8e0"/><circle cx="{x:.0f}" cy="{y:.0f}" r=".9" fill="#f0c020"/>')
    # a cloud's shadow drifting over the grass: the cool light
    out.append('<ellipse cx="560" cy="470" rx="200" ry="40" fill="#28487a" opacity=".16"/>')
    return "".join(out)


def big_top():
    """The big top's canvas at the left edge, its entrance flap tied back on the warm inside."""
    out = [stripes(-10, 96, 112, 214, 5, sag=0),
           # the great roof sloping up out of the picture, and its scalloped valance
           '<path d="M-10 -10 L60 -10 L112 100 L-10 100 Z" fill="url(#canvas-scarlet)"/>',
           '<path d="M20 -10 L46 -10 L84 100 L56 100 Z" fill="url(#canvas-cream)"/>',
           '<path d="M-10 96 L112 96 L112 112 ' + " ".join(f"Q{100 - k * 24 - 12} 128 {100 - (k + 1) * 24} 112" for k in range(5)) + ' Z" fill="url(#gold-trim)"/>',
           '<path d="M60 -10 L112 100" stroke="#6e0e0a" stroke-width="3" opacity=".5"/>',
           '<rect x="-10" y="300" width="112" height="10" fill="#6e0e0a" opacity=".5"/>']
    # the opening, lit from inside, the sawdust of the ring glimpsed
    out.append('<path d="M14 312 L22 150 Q48 120 76 150 L86 312 Z" fill="#ffcf7a"/>'
               '<path d="M20 312 L26 190 Q50 172 74 190 L80 312 Z" fill="#ffe6a8"/>'
               '<path d="M14 312 L86 312 L80 290 L20 290 Z" fill="url(#sawdust)"/>'
               '<path d="M30 262 h40 v8 h-40 Z" fill="#c81e1e"/><path d="M30 262 h10 v8 h-10 Z M50 262 h10 v8 h-10 Z" fill="#fff4e6"/>')
    # the flaps tied back, their cords
    out.append('<path d="M22 150 Q10 220 0 312 L14 312 Q20 230 30 160 Z" fill="url(#canvas-scarlet)"/>'
               '<path d="M76 150 Q92 220 102 312 L88 312 Q82 230 70 160 Z" fill="url(#canvas-cream)"/>'
               '<path d="M4 240 q8 4 14 -2 M84 240 q8 4 14 -2" stroke="#f0d060" stroke-width="3" fill="none"/>')
    out.append(glow(50, 300, 90, 50, op=.8))
    # the warm light falling out of the entrance onto the grass
    out.append('<path d="M14 312 L86 312 L130 420 L-10 420 Z" fill="#ffe6a0" opacity=".35"/>')
    return "".join(out)


def wagon(x0, x1, top, fill, roof="url(#wagon-mustard)", side=14):
    """A circus wagon standing on the grass, its front between x0 and x1 from `top` down to its
    axles, a curved roof over it, barber-pole posts at its corners, its wheels under it."""
    bot = GROUND - 34
    w = x1 - x0
    out = [shadow((x0 + x1) / 2 + 8, GROUND + 2, w / 2 + 20, 9, .7),
           # the side towards the right, in the blue shade
           f'<path d="M{x1} {top} l{side} -8 v{bot - top} l{-side} 8 Z" fill="{fill}" filter="url(#wood-relief)"/>'
           f'<path d="M{x1} {top} l{side} -8 v{bot - top} l{-side} 8 Z" fill="#1a2a5a" opacity=".45"/>',
           plank(x0, top, w, bot - top, fill, r=3),
           f'<rect x="{x0 + 10}" y="{top + 10}" width="{w - 20}" height="{bot - top - 20}" rx="5" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>',
           scroll(x0 + 16, top + 18, w - 32), scroll(x0 + 16, bot - 14, w - 32, flip=True),
           barber(x0 - 5, top - 2, 10, bot - top + 4), barber(x1 - 5, top - 2, 10, bot - top + 4),
           # the roof: a curved lid overhanging front and side
           f'<path d="M{x0 - 12} {top + 2} Q{(x0 + x1) / 2} {top - 30} {x1 + side + 10} {top - 6} L{x1 + side + 10} {top - 14} '
           f'Q{(x0 + x1) / 2} {top - 40} {x0 - 12} {top - 8} Z" fill="{roof}" filter="url(#wood-relief)"/>'
           f'<path d="M{x0 - 12} {top + 2} Q{(x0 + x1) / 2} {top - 30} {x1 + side + 10} {top - 6}" stroke="#fff" stroke-width="2" opacity=".35" fill="none"/>',
           # the undercarriage and the wheels
           f'<rect x="{x0 + 6}" y="{bot}" width="{w - 12}" height="8" fill="#2a1a0c"/>']
    for cx in (x0 + w * .2, x1 - w * .2):
        out.append(wheel(cx, GROUND - 20, 21, lean=.9))
    out.append(glow(x0 + w * .25, top + 40, w * .5, 60, op=.25))
    return "".join(out)


def strongman():
    x0, x1 = STRONG
    out = [wagon(x0, x1, 182, "url(#wagon-blue)", roof="url(#wagon-red)")]
    # a painted board over the door: a barbell
    out.append(f'<rect x="{x0 + 30}" y="166" width="{x1 - x0 - 60}" height="16" rx="6" fill="url(#wagon-mustard)"/>'
               f'<path d="M{x0 + 44} 174 h{x1 - x0 - 88}" stroke="#2a1a0c" stroke-width="3"/>'
               f'<circle cx="{x0 + 44}" cy="174" r="6" fill="#2a1a0c"/><circle cx="{x1 - 44}" cy="174" r="6" fill="#2a1a0c"/>')
    # the door's frame and its steps (the door itself is its own clip)
    out.append('<rect x="130" y="186" width="64" height="82" rx="4" fill="#0e1640"/>'
               + plank(128, 266, 68, 8, "url(#bare-wood)") + plank(134, 276, 56, 8, "url(#bare-wood)"))
    return "".join(out)


def striker_place():
    """The high striker's trodden circle; the striker itself is its own clip."""
    return shadow(262, 322, 40, 8, .8) + '<ellipse cx="262" cy="318" rx="36" ry="8" fill="#b8a060" opacity=".6"/>'


def organ():
    x0, x1 = ORGAN
    out = [wagon(x0, x1, 196, "url(#wagon-teal)", roof="url(#wagon-mustard)")]
    # its painted front either side of the panel (a clip of its own, with the pipes over it)
    out.append(f'<circle cx="{x0 + 14}" cy="250" r="9" fill="url(#wagon-red)" stroke="url(#gold-trim)" stroke-width="2"/>'
               f'<circle cx="{x1 - 14}" cy="250" r="9" fill="url(#wagon-red)" stroke="url(#gold-trim)" stroke-width="2"/>')
    return "".join(out)


def props_wagon():
    x0, x1 = PROPS
    out = [wagon(x0, x1, 200, "url(#wagon-mustard)", roof="url(#wagon-teal)")]
    # its window (the poster in it is its own clip), its lettered board, and its step
    out.append(f'<rect x="{x0 + 12}" y="206" width="46" height="32" rx="4" fill="#1a2a4a" stroke="url(#gold-trim)" stroke-width="3"/>'
               f'<path d="M{x0 + 14} 208 l18 0 l-18 20 Z" fill="#fff" opacity=".25"/>'
               f'<rect x="{x0 + 66}" y="206" width="28" height="32" rx="3" fill="url(#wagon-red)" stroke="url(#gold-trim)" stroke-width="2"/>'
               f'<circle cx="{x0 + 80}" cy="222" r="8" fill="none" stroke="#fff2c0" stroke-width="2.5"/>')
    out.append(plank(x0 + 20, 278, 80, 10, "url(#bare-wood)") + plank(x0 + 26, 288, 68, 10, "url(#bare-wood)"))
    return "".join(out)


def clown_wagon():
    x0, x1 = CLOWN
    out = [wagon(x0, x1, 190, "url(#wagon-red)", roof="url(#canvas-cream)")]
    # painted on its front: a clown's face with a round nose, and big polka dots
    cx = (x0 + x1) / 2 + 6
    out.append(f'<circle cx="{cx}" cy="168" r="15" fill="#fff4e6" stroke="url(#gold-trim)" stroke-width="3"/><circle cx="{cx}" cy="171" r="4.5" fill="#e01e1e"/>'
               f'<path d="M{cx - 8} 176 q8 6 16 0" stroke="#2a1a0c" stroke-width="2" fill="none"/>'
               f'<circle cx="{cx - 5}" cy="164" r="1.8" fill="#2a1a0c"/><circle cx="{cx + 5}" cy="164" r="1.8" fill="#2a1a0c"/>'
               f'<path d="M{cx - 12} 156 l12 -20 l12 20 Z" fill="url(#wagon-mustard)" stroke="#8e1420" stroke-width="1.5"/>'
               + "".join(f'<circle cx="{x0 + dx}" cy="{dy}" r="5" fill="#fff2a8" opacity=".9"/>' for dx, dy in ((12, 254), (14, 210), (78, 256))))
    return "".join(out)


def back_path():
    """The path round to the back tent: past the clown wagon into the sun, the back tent's cream
    canvas and its striped flag beyond."""
    return ('<path d="M646 166 L722 156 V302 H646 Z" fill="url(#canvas-cream)"/>'
            '<path d="M690 160 V302 M704 158 V302" stroke="#c8a878" stroke-width="2"/>'
            '<path d="M640 170 L722 110 V156 Z" fill="url(#canvas-scarlet)"/>'
            '<path d="M700 122 V84 L720 90 L700 98" fill="#e01e1e" stroke="#6a4020" stroke-width="2"/>'
            # the back tent's flap, tied back open between the clown wagon and the tent's corner:
            # inside, its scarlet and cream canvas glowing in the shade and the straw on its floor
            '<clipPath id="back-flap"><path d="M644 304 L646 218 Q665 200 684 218 L686 304 Z"/></clipPath>'
            '<g clip-path="url(#back-flap)"><rect x="640" y="196" width="50" height="110" fill="#6a2410"/>'
            + "".join(f'<rect x="{x}" y="196" width="7" height="110" fill="{c}" opacity=".8"/>'
                      for x, c in ((650, "#c8401e"), (664, "#e0a868"), (678, "#c8401e")))
            + '<rect x="640" y="284" width="50" height="22" fill="#c89a50"/>'
            '<rect x="640" y="196" width="50" height="110" fill="url(#shade-down)" opacity=".5"/></g>'
            '<path d="M644 304 L646 218 Q665 200 684 218 L686 304 Z" fill="none" stroke="#b4966a" stroke-width="3"/>'
            '<path d="M646 218 Q654 212 662 207 Q652 250 658 304 H644 Z" fill="url(#canvas-cream)" stroke="#b4966a" stroke-width="2"/>'
            '<path d="M646 262 q6 2 10 -2" stroke="#8e1420" stroke-width="3" fill="none"/>'
            + glow(665, 300, 60, 40, op=.6)
            + '<path d="M600 500 Q630 420 650 306 L684 304 Q690 420 722 500 Z" fill="#ecd496" opacity=".7"/>'
            '<path d="M620 500 Q644 420 660 308" stroke="#c8a868" stroke-width="2" fill="none" opacity=".7"/>')


def horse_line():
    """The horse line (its horses gone down to the fair with the rest) and the water trough."""
    out = []
    for x, y in ((344, 366), (416, 356)):
        out.append(plank(x - 4, y - 70, 8, 76, "url(#dark-wood)", r=2))
    out.append('<path d="M344 300 Q380 312 416 290" stroke="#c8a870" stroke-width="3" fill="none"/>'
               # a horse blanket thrown over the line
               '<path d="M364 300 L398 302 L396 330 L366 328 Z" fill="url(#wagon-red)"/>'
               '<path d="M366 328 L396 330" stroke="url(#gold-trim)" stroke-width="4" stroke-dasharray="3 2"/>')
    # a bale of hay and a bucket by the path, for the horses when they come back
    out.append(shadow(612, 392, 46, 8, .8) + '<rect x="572" y="350" width="84" height="42" rx="6" fill="#e8c860" filter="url(#wood-relief)"/>'
               '<path d="M572 364 h84 M572 378 h84" stroke="#a88a30" stroke-width="2"/><path d="M596 350 v42 M632 350 v42" stroke="#8a5a20" stroke-width="3"/>'
               + shadow(676, 414, 18, 5, .8) + '<path d="M662 388 h28 l-4 26 h-20 Z" fill="url(#iron-dark)"/><ellipse cx="676" cy="388" rx="14" ry="4" fill="#6a8ab0"/>')
    # the water trough, a long wooden trough on legs, its water catching the sky
    out.append(shadow(430, 468, 90, 10, .8)
               + '<path d="M356 430 L500 430 L492 462 L364 462 Z" fill="url(#bare-wood)" filter="url(#wood-relief)"/>'
               '<path d="M356 430 L500 430 L506 424 L350 424 Z" fill="#7a5026"/>'
               '<path d="M362 428 L496 428 L500 425 L358 425 Z" fill="#9cc8ec"/>'
               '<path d="M364 462 v10 M492 462 v10" stroke="#3a2612" stroke-width="5"/>'
               '<path d="M380 426 h30" stroke="#fff" stroke-width="1.4" opacity=".8"/>')
    return "".join(out)


def backdrop():
    body = (sky() + ground() + strongman() + striker_place() + organ() + props_wagon() + clown_wagon()
            + back_path() + big_top() + horse_line())
    # the sun from the upper left
    body += ('<defs><radialGradient id="yard-sunlight" cx="0" cy="0" r="1"><stop offset="0" stop-color="#fff4c8" stop-opacity=".45"/>'
             '<stop offset="1" stop-color="#fff4c8" stop-opacity="0"/></radialGradient></defs>'
             '<rect width="800" height="500" fill="url(#yard-sunlight)"/>')
    body += vignette(op=.45)
    return look.GRADIENTS.named_in(body) + look.lit("sun", body)
