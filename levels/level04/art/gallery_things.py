"""The gallery's things at close-up size, each centred on its origin: the beam wedged in its loculus
(drawn at room size: it is worked in the room), the crack the star glints in, the wall panel with
its square hole, the doll's niche, and the lead pipe's mouth with its flap.

Light comes from the upper left; gallery.py lays the lamps' honey light over them.
"""
import math
import random

from drawing.perspective import f, path, poly, rect
from drawing.primitives import shadow

DEFS = ('<linearGradient id="ga-timber" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a49886"/>'
        '<stop offset=".5" stop-color="#776a5a"/><stop offset="1" stop-color="#40362c"/></linearGradient>'
        '<linearGradient id="ga-timber-end" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#c8b89a"/>'
        '<stop offset="1" stop-color="#8a7a62"/></linearGradient>'
        '<linearGradient id="ga-lead" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b4b8c4"/>'
        '<stop offset=".5" stop-color="#6c707c"/><stop offset="1" stop-color="#33353e"/></linearGradient>'
        '<linearGradient id="ga-votive" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="#eae2d6"/>'
        '<stop offset=".55" stop-color="#c4b8a8"/><stop offset="1" stop-color="#7e7266"/></linearGradient>'
        '<linearGradient id="ga-hole" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0a070c"/>'
        '<stop offset="1" stop-color="#2a2230"/></linearGradient>')


# ---------------------------------------------------------------- the beam (room size)

BEAM_LEN = 150        # the beam, longer than the loculus is wide, jammed across its mouth
BEAM_TILT = -7        # degrees
CUT_X = 14            # the chalked line, from the beam's middle
PLANK_AT = (6, 84)    # where the sawn plank comes to lie on the floor, from the beam's middle


def beam(sawn=False):
    """The old grey timber beam wedged across the long loculus at a slant, a chalked line round it
    where it may be cut; sawn, only its left end is left, jammed in, its cut face pale."""
    x0 = -BEAM_LEN / 2
    x1 = CUT_X if sawn else BEAM_LEN / 2
    h = 14
    body = (rect(x0, -h / 2, x1 - x0, h, "url(#ga-timber)", 'rx="1.5" filter="url(#wood-relief)"') +
            path(f"M{f(x0 + 4)} -2 H{f(x1 - 6)} M{f(x0 + 10)} 3 H{f(x1 - 14)}", "none", 'stroke="#2a2018" stroke-width=".8" opacity=".5"') +
            rect(x0, h / 2 - 3, x1 - x0, 3, "#000", 'opacity=".3"'))
    if sawn:
        body += rect(x1 - 2, -h / 2, 4, h, "url(#ga-timber-end)")
        body += "".join(f'<circle cx="{f(x1 + .5)}" cy="{f(-4 + 3 * i)}" r=".7" fill="#6a5a46"/>' for i in range(3))
    else:
        # the chalk line round the beam, and a chalked cross: cut here
        body += path(f"M{CUT_X} {-h / 2 - 1} V{h / 2 + 1}", "none", 'stroke="#f4f0e8" stroke-width="1.6" stroke-dasharray="2.4 1.6"')
        body += path(f"M{CUT_X - 8} -15 l6 6 M{CUT_X - 2} -15 l-6 6", "none", 'stroke="#f4f0e8" stroke-width="1.3" opacity=".85"')
    # the iron nail that jams its left end in the loculus' lip
    body += f'<circle cx="{f(x0 + 6)}" cy="0" r="1.6" fill="#2a2428"/>'
    return (shadow(0, 14, 60, 4, .6) +
            f'<g transform="rotate({BEAM_TILT})">{body}</g>')


def beam_end():
    """The length sawn off the beam, from the cut to its right end, its cut face at the left."""
    l = BEAM_LEN / 2 - CUT_X
    return (rect(0, -7, l, 14, "url(#ga-timber)", 'rx="1.5" filter="url(#wood-relief)"') +
            rect(0, -7, 4, 14, "url(#ga-timber-end)") + rect(0, 4, l, 3, "#000", 'opacity=".3"'))


# ---------------------------------------------------------------- the star's crack

def crack(rng_seed=4):
    """A crack in the tufa, widening where the star has lodged (the star is an item over it)."""
    rng = random.Random(rng_seed)
    pts_l, pts_r = [], []
    for i in range(9):
        t = i / 8
        y = -56 + 112 * t
        # its ends run on into the room's own crack (gallery_backdrop.crack_of_the_star), which is
        # 2.2 wide there and meets the close-up's edge at x -21.6 above and 13.2 below
        w = 11 + 36 * math.exp(-((t - .5) ** 2) / .04)
        x = -21.6 + 34.8 * t + math.sin(math.pi * t) * (rng.uniform(-4, 4) + 6 * math.sin(t * 6))
        pts_l.append((x - w / 2, y))
        pts_r.append((x + w / 2 + rng.uniform(0, 2), y))
    outline = pts_l + list(reversed(pts_r))
    return (poly([(x + 2, y + 2) for x, y in outline], "#e0d4ec", 'opacity=".3"') +
            poly(outline, "#0c080e") +
            poly([(x * .6, y * .9) for x, y in outline], "#000", 'opacity=".6"'))


def star_glint():
    """The lamplight caught on a gilt point: four thin rays."""
    return ('<path d="M0 -16 L2 -2 L16 0 L2 2 L0 16 L-2 2 L-16 0 L-2 -2 Z" fill="#fff8d8" opacity=".9"/>'
            '<circle r="3" fill="#fff"/>')


# ---------------------------------------------------------------- the wall panel

PANEL = 220           # the marble panel's side
HOLE = (78, -22, 26, 26)  # the square hole at its right edge: x, y, w, h (panel units, about its middle)


def panel_bed():
    """The tufa round the panel and the dark cavity behind it (what is seen once it swings)."""
    s = PANEL / 2
    return (rect(-s - 4, -s - 4, PANEL + 8, PANEL + 8, "#0c080e", 'rx="3"') +
            rect(-s, -s, PANEL, PANEL, "url(#ga-hole)") +
            rect(-s, -s, PANEL, 30, "#000", 'opacity=".5"') +
            poly([(-s, s), (s, s), (s - 24, s - 18), (-s + 24, s - 18)], "#3a3240"))


def panel_face():
    """The marble panel, veined grey, with its square hole at the right edge and, painted beside
    it, the outline of the bar that levers it: the rod is what it wants."""
    s = PANEL / 2
    hx, hy, hw, hh = HOLE
    veins = path(f"M{-s + 10} {-s + 40} C-40 -60 -10 -10 40 {s - 30} M{-s + 50} {s - 10} C-30 40 10 30 60 -80", "none",
                 'stroke="#8e8c96" stroke-width="1.6" opacity=".55"')
    outline = (f'<g transform="translate(-8 34) rotate(-18)">'
               f'<rect x="-70" y="-6" width="140" height="12" rx="3" fill="none" stroke="#b4301f" stroke-width="3" stroke-dasharray="8 5"/>'
               f'<path d="M70 -6 L88 -3 L88 3 L70 6" fill="none" stroke="#b4301f" stroke-width="3"/></g>')
    arrow = path("M52 -70 Q82 -70 88 -40", "none", 'stroke="#b4301f" stroke-width="3"') + poly([(88, -30), (82, -44), (94, -43)], "#b4301f")
    return (rect(-s, -s, PANEL, PANEL, "url(#marble)", 'rx="3" filter="url(#bevel)"') + veins +
            # a raised field inside a sunk moulding, as a tomb's closing slab is dressed
            rect(-s + 10, -s + 10, PANEL - 20, PANEL - 20, "none", 'rx="2" stroke="#6e6c78" stroke-width="3" opacity=".55"') +
            rect(-s + 13, -s + 13, PANEL - 26, PANEL - 26, "none", 'rx="2" stroke="#fff" stroke-width="1.5" opacity=".7"') +
            rect(-s + 22, -s + 22, PANEL - 44, PANEL - 44, "#000", 'rx="2" opacity=".05"') +
            rect(hx - 3, hy - 3, hw + 6, hh + 6, "#6a6874") + rect(hx, hy, hw, hh, "#0a070c") +
            rect(hx, hy, hw, 6, "#000", 'opacity=".6"') + outline + arrow +
            path(f"M{-s} {s} H{s} V{-s}", "none", 'stroke="#000" stroke-width="3" opacity=".35"'))


# ---------------------------------------------------------------- the doll's niche

NICHE_W, NICHE_H = 190, 280


def niche():
    """The doll's round-headed niche in the tufa, an iron ring let into its back wall."""
    w, h = NICHE_W, NICHE_H
    x0, y0 = -w / 2, -h / 2
    arch = f"M{x0} {y0 + h} V{y0 + w / 2} A{w / 2} {w / 2} 0 0 1 {x0 + w} {y0 + w / 2} V{y0 + h} Z"
    inner = f"M{x0 + 16} {y0 + h - 16} V{y0 + w / 2 + 6} A{w / 2 - 16} {w / 2 - 16} 0 0 1 {x0 + w - 16} {y0 + w / 2 + 6} V{y0 + h - 16} Z"
    return (path(arch, "#1c1620") + path(inner, "#2e2634") +
            poly([(x0, y0 + h), (x0 + w, y0 + h), (x0 + w - 16, y0 + h - 16), (x0 + 16, y0 + h - 16)], "#4e4458") +
            path(arch, "none", 'stroke="#d8cce4" stroke-width="2" opacity=".3"') +
            # the ring the cord is tied to
            '<circle cx="0" cy="-74" r="13" fill="none" stroke="#000" stroke-width="6" opacity=".4" transform="translate(2 3)"/>'
            '<circle cx="0" cy="-74" r="13" fill="none" stroke="url(#iron)" stroke-width="5"/>'
            '<rect x="-4" y="-92" width="8" height="8" fill="url(#iron)"/>')


def doll(slumped=False):
    """The votive doll of pale clay: a round head with painted eyes, arms held out, a long robe."""
    body = ('<g filter="url(#plaster-relief)">'
            '<path d="M-16 -40 C-26 -20 -30 40 -34 70 H34 C30 40 26 -20 16 -40 Z" fill="url(#ga-votive)"/>'
            '<path d="M-16 -34 C-36 -30 -48 -20 -52 -10 L-46 -4 C-38 -14 -28 -18 -14 -20 Z" fill="url(#ga-votive)"/>'
            '<path d="M16 -34 C36 -30 48 -20 52 -10 L46 -4 C38 -14 28 -18 14 -20 Z" fill="url(#ga-votive)"/>'
            '<circle cx="0" cy="-56" r="19" fill="url(#ga-votive)"/></g>'
            '<path d="M-8 -58 h5 M3 -58 h5" stroke="#2a1a14" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M-4 -47 q4 3 8 0" fill="none" stroke="#8a3020" stroke-width="1.6"/>'
            '<path d="M-20 10 H20 M-24 40 H24" stroke="#8a3020" stroke-width="2" opacity=".6"/>'
            '<path d="M-16 -40 C-26 -20 -30 40 -34 70" fill="none" stroke="#fff" stroke-width="2" opacity=".3"/>')
    if slumped:
        return shadow(0, 76, 60, 9, .7) + f'<g transform="translate(-6 14) rotate(-16 0 70)">{body}</g>'
    return shadow(0, 70, 46, 8, .7) + body


def cord():
    """The linen cord from the ring round the doll's neck and waist, the knife's outline scratched beside it."""
    knife = ('<g transform="translate(56 -10) rotate(-60)">'
             '<path d="M-34 -5 L20 -6 L34 0 L20 6 L-34 5 Z" fill="none" stroke="#e8e0ec" stroke-width="2" stroke-dasharray="4 3"/>'
             '<path d="M-34 -5 L-52 -5 L-52 5 L-34 5" fill="none" stroke="#e8e0ec" stroke-width="2" stroke-dasharray="4 3"/></g>')
    return (path("M-3 -100 L-20 -41 M3 -100 L20 -41", "none", 'stroke="#2a2018" stroke-width="6" opacity=".5"') +
            path("M-3 -100 L-20 -41 M3 -100 L20 -41", "none", 'stroke="#d8d0bc" stroke-width="4"') +
            path("M-19 -40 Q0 -32 19 -40 M-22 -6 Q0 2 22 -6", "none", 'stroke="#d8d0bc" stroke-width="4"') +
            path("M0 -40 V-6", "none", 'stroke="#d8d0bc" stroke-width="3"') +
            path("M-19 -40 Q0 -32 19 -40", "none", 'stroke="#6a604c" stroke-width="1" stroke-dasharray="2 2"') + knife)


def cut_cord():
    """The cord cut through, its ends hanging from the ring."""
    return path("M-3 -100 C-8 -90 -6 -80 -10 -72 M3 -100 C8 -92 10 -84 8 -76", "none",
                'stroke="#d8d0bc" stroke-width="4" stroke-linecap="round"')


def key_on_back():
    """The iron key tied on the doll's back: its loop bow peeps out at the doll's side."""
    return ('<circle cx="30" cy="4" r="9" fill="none" stroke="url(#iron)" stroke-width="4"/>'
            '<rect x="26" y="12" width="6" height="14" fill="url(#iron)"/>')


# ---------------------------------------------------------------- the pipe's mouth

MOUTH = (-40, -10)      # the mouth's centre
MOUTH_R = 44
FLAP_HINGE = (-40, -56)  # the flap hangs from the top of the mouth
RUN_TURN = 13           # the pipe's run falls this many degrees towards the passage, as the wall's foot does
RUN_LEN = 251.4         # from the mouth to the passage's jamb (room x 644 at the room's scale .2)
RUN_JOINT = 180         # the run's joint (room x 630)


def pipe_wall():
    """The lead pipe coming along the wall's foot from the right and turning out of the wall
    towards the room: its round mouth, dark inside, and the spout-like lip under it."""
    mx, my = MOUTH
    r = MOUTH_R
    run = RUN_LEN
    return (shadow(mx + 30, my + r + 40, 130, 16, .8) +
            # the run along the wall's foot from the passage's jamb, drawn as the room's own pipe is
            # (its width, its shadow, its joint) so that the magnified room meets it end to end
            f'<g transform="translate(10 25) rotate({RUN_TURN} {mx} {my})">' +
            rect(mx, my - 32.5, run + 32.5, 65, "#000", 'rx="32.5" opacity=".4"') + '</g>'
            f'<g transform="rotate({RUN_TURN} {mx} {my})">' +
            rect(mx, my - 27.5, run + 27.5, 55, "url(#ga-lead)", 'rx="27.5"') +
            path(f"M{mx} {my - 15} H{mx + run}", "none", 'stroke="#dde0ea" stroke-width="8" opacity=".35" stroke-linecap="round"') +
            f'<ellipse cx="{mx + RUN_JOINT}" cy="{my - 6}" rx="12" ry="32" fill="#4a4c56"/></g>' +
            f'<path d="M{mx - r - 2} {my} A{r + 6} {r + 6} 0 0 1 {mx + r + 18} {my - 4} L{mx + r + 18} {my + 26} '
            f'A{r + 6} {r + 6} 0 0 1 {mx - r - 2} {my} Z" fill="url(#ga-lead)"/>' +
            f'<circle cx="{mx}" cy="{my}" r="{r + 8}" fill="url(#ga-lead)"/>'
            f'<circle cx="{mx}" cy="{my}" r="{r + 8}" fill="none" stroke="#2a2c34" stroke-width="2"/>'
            f'<circle cx="{mx - 2}" cy="{my - 2}" r="{r + 5}" fill="none" stroke="#e8ecf4" stroke-width="1.6" opacity=".35"/>'
            f'<circle cx="{mx + 2}" cy="{my + 2}" r="{r - 2}" fill="#08060a"/>'
            # the lip the box comes to rest on
            f'<path d="M{mx - 34} {my + r + 2} Q{mx} {my + r + 20} {mx + 34} {my + r + 2} L{mx + 30} {my + r + 14} '
            f'Q{mx} {my + r + 32} {mx - 30} {my + r + 14} Z" fill="url(#ga-lead)"/>')


def flap():
    """The bronze flap over the mouth, hinged at its top, a ring pull, green at the edges."""
    mx, my = MOUTH
    r = MOUTH_R
    return (f'<circle cx="{mx + 3}" cy="{my + 3}" r="{r + 1}" fill="#000" opacity=".4"/>'
            f'<circle cx="{mx}" cy="{my}" r="{r + 1}" fill="url(#bronze)" filter="url(#metal-relief)"/>'
            f'<circle cx="{mx}" cy="{my}" r="{r + 1}" fill="none" stroke="url(#bronze-green)" stroke-width="5" opacity=".8"/>'
            f'<rect x="{mx - 14}" y="{my - r - 8}" width="28" height="10" rx="3" fill="url(#bronze)"/>'
            f'<circle cx="{mx}" cy="{my + 16}" r="8" fill="none" stroke="url(#bronze-green)" stroke-width="3"/>')


def water(step):
    """Water gushing from the open mouth, more at first, a puddle spreading on the floor."""
    mx, my = MOUTH
    k = max(0.0, 1 - step / 9)
    return (f'<path d="M{mx - 10} {my + 20} C{mx - 4} {my + 60} {mx + 10} {my + 80} {mx + 6} {my + 96} '
            f'L{mx + 30} {my + 96} C{mx + 30} {my + 70} {mx + 20} {my + 50} {mx + 14} {my + 20} Z" fill="#bcd0f0" opacity="{.35 + .4 * k:.2f}"/>'
            f'<ellipse cx="{mx + 14}" cy="{my + 100}" rx="{40 + 8 * step}" ry="{8 + step}" fill="#8aa8d8" opacity=".45"/>')


def puddle():
    mx, my = MOUTH
    return f'<ellipse cx="{mx + 14}" cy="{my + 100}" rx="100" ry="16" fill="#6a88b8" opacity=".35"/>'
