"""What the catacomb's puzzles share: their bronze, gilt and marble, the lamp light they stand in,
the dial every lock turns, and the signs that tie each lock to its clue (the door's tiles, the six
buttons' signs, the votive signs, the mosaic's shapes, the seasons). Each sign is drawn on a
100-unit square round 0, 0, in one colour `{c}` with its details cut in `{d}`."""
import math

from drawing.fills import Gradients

GRADIENTS = Gradients({
    "cat-bronze": ("#9a7c50", "#634a2a", "#301f10"),
    "cat-verdigris": ("#8ec2a4", "#4e8a72", "#24483c"),
    "cat-gilt": ("#fff0b0", "#e2b83e", "#8c6414"),
    "cat-marble": ("#fbfaf6", "#e6e4de", "#b8b6b4"),
    "cat-tufa": ("#8a8090", "#625a6a", "#3a3442"),
    "cat-linen": ("#ecdcb4", "#d4bf8e", "#9c8456"),
    "cat-papyrus": ("#f2e2b0", "#dcc488", "#a88e56"),
})
defs = GRADIENTS.defs

# the honey flame of the niches' oil lamps over whatever stands in a room of the catacomb
LAMP = ('<filter id="lamp" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values="1 .06 .02 0 .03  .03 .88 .03 0 .015  .02 .03 .7 0 0  0 0 0 1 0"/></filter>')
# the moonlight of a light well, all an inner view takes
# (a cool white, dimmed a little: colours keep their own hue under it, warm cloth stays warm)
MOON = ('<filter id="moon" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values=".9 .03 .02 0 0  .02 .91 .04 0 .004  .02 .04 .97 0 .014  0 0 0 1 0"/></filter>')

# linen: a fine weave over soft folds, lit from the upper left (the kit's cloth runs in long streaks)
CLOTH = ('<filter id="cat-cloth" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
         '<feTurbulence type="fractalNoise" baseFrequency=".03" numOctaves="2" seed="5" result="folds"/>'
         '<feTurbulence type="fractalNoise" baseFrequency=".8" numOctaves="1" seed="6" result="weave"/>'
         '<feGaussianBlur in="SourceAlpha" stdDeviation="5" result="edge"/>'
         '<feComposite in="edge" in2="folds" operator="arithmetic" k2="1" k3=".3" result="h1"/>'
         '<feComposite in="h1" in2="weave" operator="arithmetic" k2="1" k3=".16" result="h"/>'
         '<feDiffuseLighting in="h" surfaceScale="5" diffuseConstant="1.2" lighting-color="#fff" result="light">'
         '<feDistantLight azimuth="225" elevation="50"/></feDiffuseLighting>'
         '<feComposite in="light" in2="SourceGraphic" operator="arithmetic" k1="1"/>'
         '<feComposite in2="SourceAlpha" operator="in"/></filter>')

# cast bronze: soft mottling rather than the kit's hammered metal, which reads the same at this size
# and bakes far lighter on the large plates of the doors and boxes
METAL = ('<filter id="cat-metal" x="-.05" y="-.05" width="1.1" height="1.1" color-interpolation-filters="sRGB">'
         '<feGaussianBlur in="SourceAlpha" stdDeviation="1.4" result="edge"/>'
         '<feTurbulence type="fractalNoise" baseFrequency=".035" numOctaves="2" seed="9" result="cast"/>'
         '<feComposite in="edge" in2="cast" operator="arithmetic" k2="1" k3=".12" result="height"/>'
         '<feDiffuseLighting in="height" surfaceScale="4" diffuseConstant="1.15" result="diffuse">'
         '<feDistantLight azimuth="225" elevation="55"/></feDiffuseLighting>'
         '<feComposite in="diffuse" in2="SourceGraphic" operator="arithmetic" k1="1" result="shaded"/>'
         '<feSpecularLighting in="height" surfaceScale="4" specularConstant=".8" specularExponent="24" lighting-color="#fffbe8" '
         'result="shine"><feDistantLight azimuth="225" elevation="40"/></feSpecularLighting>'
         '<feComposite in="shine" in2="shaded" operator="arithmetic" k2="1" k3="1"/>'
         '<feComposite in2="SourceAlpha" operator="in"/></filter>')

# a gilt stud or knob, lit from the upper left
STUD = ('<radialGradient id="cat-stud" cx=".38" cy=".34" r=".7"><stop offset="0" stop-color="#fff6c8"/>'
        '<stop offset=".3" stop-color="#e6c060"/><stop offset=".75" stop-color="#8e6a1c"/><stop offset="1" stop-color="#3e2c08"/>'
        '</radialGradient>')

# verdigris gathered towards the foot of a bronze surface, the upper part left brown
PATINA = ('<linearGradient id="cat-patina" x1="0" y1="0" x2=".25" y2="1"><stop offset="0" stop-color="#5e9e84" stop-opacity="0"/>'
          '<stop offset=".45" stop-color="#5e9e84" stop-opacity=".12"/><stop offset="1" stop-color="#4e9a80" stop-opacity=".6"/>'
          '</linearGradient>')

BRONZE_INK = "#1c160c"
GILT = "url(#cat-gilt)"


def carried(body):
    """The level's own fills and filters that `body` names, to go with it."""
    own = "".join(f for f, name in ((CLOTH, "cat-cloth"), (METAL, "cat-metal"), (STUD, "cat-stud"), (PATINA, "cat-patina")) if f"url(#{name})" in body)
    return GRADIENTS.named_in(body) + (f"<defs>{own}</defs>" if own else "")


def lit(body):
    """A body in the lamps' light, its own fills carried with it."""
    return carried(body) + f'<defs>{LAMP}</defs><g filter="url(#lamp)">{body}</g>'


def moonlit(body):
    return carried(body) + f'<defs>{MOON}</defs><g filter="url(#moon)">{body}</g>'


def g(x, y, s, body, extra=""):
    return f'<g transform="translate({x:g} {y:g}) scale({s:g})" {extra}>{body}</g>'


def swinging(path, centre, hinge, frames, keys):
    """A picture drawn round its own 0, 0 that stands at `centre` of a leaf swinging about `hinge`
    (both in the clip's units): it turns with the leaf under the same keys, and bakes as the same
    picture wherever else it is placed."""
    (cx, cy), (hx, hy) = centre, hinge
    return {"svg": path, "input": False, "pivot": [hx - cx, hy - cy], "at": [hx, hy], "frames": frames, "keys": keys}


def cool_edge(d, w=2.5, op=.45):
    """The blue-white rim the light well lays on a thing's upper right edge."""
    return f'<path d="{d}" fill="none" stroke="#cfe0ff" stroke-width="{w}" stroke-linecap="round" opacity="{op}"/>'


# ---------------------------------------------------------------- the signs

def crescent_d(r1=40, dx=17, dy=-9, r2=33):
    """A crescent: the circle r1 round 0, 0 less the circle r2 round (dx, dy), facing left."""
    d = math.hypot(dx, dy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(r1 * r1 - a * a, 0))
    ux, uy = dx / d, dy / d
    px, py = a * ux, a * uy
    p1 = (px - h * uy, py + h * ux)
    p2 = (px + h * uy, py - h * ux)
    return (f"M{p1[0]:.1f} {p1[1]:.1f} A{r1} {r1} 0 1 1 {p2[0]:.1f} {p2[1]:.1f} "
            f"A{r2} {r2} 0 1 0 {p1[0]:.1f} {p1[1]:.1f} Z")


def star_pts(n=5, r_out=46, r_in=19, turn=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + 180 * k / n)
        pts.append(f"{r * math.cos(a):.1f},{r * math.sin(a):.1f}")
    return " ".join(pts)


def sun_rays():
    out = []
    for k in range(12):
        a = 30 * k
        long = 46 if k % 2 == 0 else 38
        out.append(f'<path d="M-5.5 -24 L0 -{long} L5.5 -24 Z" transform="rotate({a})"/>')
    return "".join(out)


SIGNS = {
    # the six buttons' and the frieze's signs
    "sun": '<circle r="20"/>' + sun_rays() + '<circle r="11" fill="none" stroke="{d}" stroke-width="2.5" opacity=".6"/>',
    "moon": f'<path d="{crescent_d()}"/>',
    "star": f'<polygon points="{star_pts()}"/>',
    "bolt": '<path d="M8 -47 L-24 6 L-3 6 L-14 47 L24 -10 L3 -10 L18 -47 Z"/>',
    "wave": ''.join(f'<path d="M-44 {y} q11 -15 22 0 t22 0 t22 0 t22 0" fill="none" stroke="{{c}}" stroke-width="9" '
                    'stroke-linecap="round"/>' for y in (-20, 2, 24)),
    "flame": ('<path d="M2 -48 C16 -28 32 -14 28 12 C26 34 12 46 0 46 C-14 46 -28 34 -28 14 C-28 -4 -16 -12 -12 -26 '
              'C-6 -14 -4 -8 -2 -4 C4 -18 -2 -34 2 -48 Z"/>'
              '<path d="M0 44 C-10 44 -14 34 -12 24 C-10 14 -2 10 0 0 C6 10 12 18 12 28 C12 38 6 44 0 44 Z" fill="{d}" opacity=".45"/>'),
    # the door's tiles and the cistern's mosaic
    "fish": ('<path d="M-44 0 C-30 -22 6 -26 24 -6 L44 -22 L38 0 L44 22 L24 6 C6 26 -30 22 -44 0 Z"/>'
             '<circle cx="-28" cy="-4" r="4" fill="{d}"/>'
             '<path d="M-12 -12 C-6 -4 -6 4 -12 12 M0 -14 C6 -4 6 4 0 14" fill="none" stroke="{d}" stroke-width="2.4" opacity=".7"/>'
             '<path d="M-4 -16 L6 -30 L14 -12 Z"/>'),
    "bird": ('<path d="M-42 -4 C-38 -12 -30 -14 -22 -10 C-8 -8 6 -8 18 -10 L46 -24 L34 -4 L48 6 L20 4 C4 12 -20 14 -30 8 '
             'C-36 6 -42 2 -42 -4 Z"/><path d="M-42 -5 L-52 -1 L-42 1 Z"/>'
             '<path d="M-16 -10 C-10 -30 2 -42 22 -48 C14 -32 10 -20 8 -10 Z"/>'
             '<path d="M-8 6 C-2 18 6 26 18 30 C12 18 10 10 10 4 Z" opacity=".8"/>'
             '<circle cx="-32" cy="-6" r="2.6" fill="{d}"/>'
             '<path d="M-14 -8 C-6 -20 4 -30 14 -36" fill="none" stroke="{d}" stroke-width="2" opacity=".5"/>'),
    # the votive signs of the lock box and the sack's tag
    "eye": ('<path d="M-46 0 C-26 -28 26 -28 46 0 C26 28 -26 28 -46 0 Z"/>'
            '<circle r="16" fill="{d}"/><circle r="7"/><circle cx="-5" cy="-5" r="3" fill="{d}" opacity=".5"/>'
            '<path d="M-40 -16 C-20 -38 20 -38 40 -16" fill="none" stroke="{c}" stroke-width="5" stroke-linecap="round"/>'),
    "hand": ('<path d="M-24 -8 H24 V18 C24 36 12 46 0 46 C-14 46 -24 36 -24 18 Z"/>'
             '<path d="M-18 -2 V-36 M-6 -6 V-44 M6 -6 V-42 M18 -2 V-32 M-22 14 L-38 -6" fill="none" stroke="{c}" '
             'stroke-width="11" stroke-linecap="round"/>'
             '<path d="M-8 40 C-2 30 -2 12 -8 2 M8 6 C4 12 4 20 10 26" fill="none" stroke="{d}" stroke-width="2.4" opacity=".5"/>'),
    "foot": ('<path d="M-34 -46 H-8 V-2 C6 6 26 10 38 18 C46 24 44 36 32 36 H-30 C-38 36 -40 28 -40 18 V-40 '
             'C-40 -44 -38 -46 -34 -46 Z"/>'
             '<path d="M6 26 V34 M16 24 V34 M26 24 V34" fill="none" stroke="{d}" stroke-width="2.4" opacity=".6"/>'
             '<path d="M-38 -34 H-10" fill="none" stroke="{d}" stroke-width="3" opacity=".5"/>'),
    "ear": ('<path d="M-4 -46 C20 -48 36 -30 34 -6 C32 12 18 18 14 28 C10 40 0 48 -12 46 C-22 44 -24 34 -18 28 '
            'C-10 22 -8 14 -16 8 C-24 2 -26 -12 -24 -24 C-22 -38 -14 -44 -4 -46 Z"/>'
            '<path d="M-10 -28 C6 -34 20 -22 18 -8 C16 4 6 6 4 14 M-6 -12 C2 -16 8 -10 6 -2" fill="none" stroke="{d}" '
            'stroke-width="4" stroke-linecap="round" opacity=".75"/>'),
    # the floor mosaic's and the nine dials' shapes
    "crescent": f'<path d="{crescent_d(42, 18, -10, 35)}"/>',
    "ring": '<circle r="30" fill="none" stroke="{c}" stroke-width="15"/>',
    "triangle": '<path d="M0 -44 L44 36 H-44 Z"/>',
    "square": '<rect x="-36" y="-36" width="72" height="72"/>',
    "cross": '<path d="M-12 -44 H12 V-12 H44 V12 H12 V44 H-12 V12 H-44 V-12 H-12 Z"/>',
    # the seasons, on the casket's buttons
    "flower": (''.join(f'<ellipse cy="-24" rx="13" ry="21" transform="rotate({a})"/>' for a in range(0, 360, 72))
               + '<circle r="11" fill="{d}"/><circle r="5"/>'),
    "wheat": ('<path d="M0 46 V-30" fill="none" stroke="{c}" stroke-width="5" stroke-linecap="round"/>'
              + ''.join(f'<ellipse cx="{sx * 9}" cy="{y}" rx="6.5" ry="12" transform="rotate({sx * 28} {sx * 9} {y})"/>'
                        for y in (-30, -14, 2, 18) for sx in (-1, 1))
              + '<ellipse cy="-42" rx="6" ry="11"/>'
              + '<path d="M0 -50 V-60 M-9 -38 L-16 -52 M9 -38 L16 -52" fill="none" stroke="{c}" stroke-width="2"/>'),
    "grapes": (''.join(f'<circle cx="{x}" cy="{y}" r="10"/>' for x, y in
                       ((-20, -14), (0, -14), (20, -14), (-10, 4), (10, 4), (-20, 0), (20, 0), (0, 22), (-10, 38), (10, 20)))
               + ''.join(f'<circle cx="{x - 3}" cy="{y - 3}" r="3" fill="{{d}}" opacity=".35"/>' for x, y in
                         ((-20, -14), (0, -14), (20, -14), (-10, 4), (10, 4), (0, 22)))
               + '<path d="M0 -24 C0 -34 4 -40 10 -46" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'
               + '<path d="M4 -36 C-8 -50 -30 -46 -34 -34 C-22 -28 -8 -30 4 -36 Z"/>'),
    "twig": ('<path d="M-6 46 C-4 20 -2 0 4 -20 C8 -32 10 -40 8 -48 M2 -4 C12 -12 24 -14 34 -24 M-2 14 C-14 6 -26 4 -36 -6 '
             'M6 -22 C-6 -28 -14 -36 -18 -46 M28 -18 L36 -12 M-28 2 L-32 10" fill="none" stroke="{c}" stroke-width="6" '
             'stroke-linecap="round"/>'),
}


def sign(name, x, y, s, colour, detail=BRONZE_INK, extra=""):
    """Sign `name` s units across, centred on (x, y), in `colour` with its details in `detail`."""
    body = SIGNS[name].replace("{c}", colour).replace("{d}", detail)
    return g(x, y, s / 100, f'<g fill="{colour}">{body}</g>', extra)


def raised(name, x, y, s, fill=GILT, edge="#3a2a08"):
    """A sign raised in gilt: a dark outline under it, the gilt over, the kit's bevel lighting it."""
    under = sign(name, x + 1.2, y + 1.6, s, "#000", "#000", 'opacity=".55"')
    rim = sign(name, x, y, s * 1.04, edge, edge)
    return under + rim + sign(name, x, y, s, fill, "#5a3e08", 'filter="url(#bevel)"')


# ---------------------------------------------------------------- the dial every lock turns

DIAL_R = 30  # 60 units across


def dial_body(face_fill="url(#cat-marble)"):
    """A bronze dial: its verdigris rim, a marble face, and the engraved curved arrow on the rim
    that shows that it turns."""
    r = DIAL_R
    a0, a1 = math.radians(-150), math.radians(-40)
    rr = r - 3.2
    x0, y0 = rr * math.cos(a0), rr * math.sin(a0)
    x1, y1 = rr * math.cos(a1), rr * math.sin(a1)
    ah = math.radians(-40)
    tip = (rr * math.cos(ah + .22), rr * math.sin(ah + .22))
    wing1 = ((rr + 4) * math.cos(ah - .05), (rr + 4) * math.sin(ah - .05))
    wing2 = ((rr - 4) * math.cos(ah - .05), (rr - 4) * math.sin(ah - .05))
    return (f'<circle r="{r}" cx="2" cy="3" fill="#000" opacity=".5"/>'
            f'<circle r="{r}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<circle r="{r}" fill="url(#cat-patina)"/>'
            f'<circle r="{r - .8}" fill="none" stroke="#c8b078" stroke-width="1.2" opacity=".55"/>'
            # the groove's lower lip catches the light, so the arrow reads on dark and green bronze alike
            f'<g transform="translate(.9 1.1)" opacity=".8"><path d="M{x0:.1f} {y0:.1f} A{rr} {rr} 0 0 1 {x1:.1f} {y1:.1f}" '
            'fill="none" stroke="#f2dc98" stroke-width="2.6" stroke-linecap="round"/>'
            f'<polygon points="{tip[0]:.1f},{tip[1]:.1f} {wing1[0]:.1f},{wing1[1]:.1f} {wing2[0]:.1f},{wing2[1]:.1f}" fill="#f2dc98"/></g>'
            f'<path d="M{x0:.1f} {y0:.1f} A{rr} {rr} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" stroke="#120c04" stroke-width="2.4" '
            'stroke-linecap="round"/>'
            f'<polygon points="{tip[0]:.1f},{tip[1]:.1f} {wing1[0]:.1f},{wing1[1]:.1f} {wing2[0]:.1f},{wing2[1]:.1f}" fill="#120c04"/>'
            f'<circle r="{r - 7}" fill="#1a1208"/>'
            f'<circle r="{r - 8}" fill="{face_fill}" filter="url(#bevel)"/>')


def numeral(n):
    return ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"][n]
