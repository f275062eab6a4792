"""The gallery's painted and carved clues, each drawn once and shown twice: small in the backdrop,
large in its close-up. The frieze of ten signs over the door (zoom5), the banquet fresco (zoom6),
and the fresco of the seasons in its frame (zoom9) with the four gaps its fragments fill.

The fragments' outlines are FRAGMENTS, in the seasons fresco's own units; `fragment_item` draws a
fragment as the item picture it is in the bar (a 120-unit square), the same piece of the same
picture, so that each fits its own gap.
"""
import palette
import puzzles
import puzzles_look as look

def fills(body):
    """The defs of the level's fills that `body` paints with."""
    return palette.GRADIENTS.named_in(body) + look.GRADIENTS.named_in(body)


# ---------------------------------------------------------------- the frieze

# the order the six buttons are pressed in, left to right, in the buttons' own signs
FRIEZE_ORDER = puzzles.FRIEZE


def frieze_signs(x, y, step, size, colour="url(#gilt)"):
    """The ten signs in a row from (x, y), `step` apart, each `size` across."""
    return "".join(puzzles.frieze_sign(s, x + step * i, y, size, colour, "#5a3e08") for i, s in enumerate(FRIEZE_ORDER))


def frieze_large(x0, y0, w):
    """The frieze drawn large for its close-up: a marble band with ten cinnabar squares, each sign
    raised in gilt, between egg-and-dart mouldings."""
    step = w / 10
    h = step * 1.15
    out = [f'<rect x="{x0 - 10:g}" y="{y0 - 26:g}" width="{w + 20:g}" height="{h + 52:g}" fill="url(#marble)"/>',
           f'<path d="M{x0:g} {y0 - 20:g} q{w * .3:g} 8 {w * .6:g} -2 t{w * .4:g} 6 M{x0 + w * .2:g} {y0 + h + 24:g} q{w * .3:g} -6 {w * .7:g} 0" '
           'fill="none" stroke="#9a98a4" stroke-width="1.4" opacity=".5"/>',
           f'<rect x="{x0 - 10:g}" y="{y0 + h + 22:g}" width="{w + 20:g}" height="5" fill="#000" opacity=".3"/>']
    for i in range(10):
        cx = x0 + step * (i + .5)
        out.append(f'<rect x="{cx - step * .44:.1f}" y="{y0:.1f}" width="{step * .88:.1f}" height="{h:.1f}" rx="3" fill="url(#cinnabar)"/>')
        out.append(f'<rect x="{cx - step * .44:.1f}" y="{y0:.1f}" width="{step * .88:.1f}" height="{h:.1f}" rx="3" fill="none" '
                   'stroke="#4a120a" stroke-width="2"/>')
        out.append(look.raised(FRIEZE_ORDER[i], cx, y0 + h / 2, step * .7))
    for i in range(21):   # the egg-and-dart mouldings
        cx = x0 + w * i / 20
        for yy in (y0 - 14, y0 + h + 12):
            out.append(f'<ellipse cx="{cx:.1f}" cy="{yy:.1f}" rx="{w / 52:.1f}" ry="6" fill="#b8b4b8" opacity=".7"/>')
    return "".join(out)


# ---------------------------------------------------------------- figures

FLESH = "#ecc8b0"
INK = "#1e1618"


def head(x, y, r=11, hair="#2a1a14", turn=1):
    """A head in profile towards `turn`, its hair bound up behind."""
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{FLESH}" stroke="{INK}" stroke-width="1.6"/>'
            f'<path d="M{x - r * turn:.1f} {y:.1f} C{x - r * turn:.1f} {y - r * 1.3:.1f} {x + r * .8 * turn:.1f} {y - r * 1.4:.1f} '
            f'{x + r * .9 * turn:.1f} {y - r * .3:.1f} C{x + r * .2 * turn:.1f} {y - r * .6:.1f} {x - r * .2 * turn:.1f} {y - r * .2:.1f} '
            f'{x - r * turn:.1f} {y + r * .4:.1f} Z" fill="{hair}"/>'
            f'<circle cx="{x - r * 1.05 * turn:.1f}" cy="{y - r * .5:.1f}" r="{r * .45:.1f}" fill="{hair}"/>'
            f'<circle cx="{x + r * .45 * turn:.1f}" cy="{y - r * .05:.1f}" r="1.3" fill="{INK}"/>')


def walker(x, ground, robe, mantle, hair="#2a1a14", hooded=False):
    """A figure walking to the right, 200 units tall: striding legs under a long robe, a mantle over
    one shoulder, the near arm reaching forward to hold what the season brings (drawn apart)."""
    top = ground - 200
    legs = (f'<path d="M{x - 6} {ground - 62} L{x - 26} {ground - 2} M{x + 6} {ground - 62} L{x + 26} {ground - 4}" '
            f'stroke="{FLESH}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{x - 34} {ground} h16 M{x + 22} {ground - 2} h16" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    robe_d = (f"M{x - 16} {top + 40} C{x - 26} {top + 80} {x - 34} {top + 130} {x - 40} {ground - 30} "
              f"Q{x} {ground - 14} {x + 40} {ground - 34} C{x + 32} {top + 120} {x + 22} {top + 80} {x + 16} {top + 40} Z")
    folds = (f'<path d="M{x - 6} {top + 60} C{x - 10} {top + 110} {x - 16} {top + 140} {x - 20} {ground - 30} '
             f'M{x + 8} {top + 70} C{x + 10} {top + 120} {x + 16} {top + 140} {x + 22} {ground - 32}" fill="none" '
             f'stroke="{INK}" stroke-width="1.4" opacity=".45"/>')
    mantle_d = (f"M{x - 18} {top + 38} C{x - 34} {top + 70} {x - 40} {top + 110} {x - 30} {top + 140} "
                f"C{x - 14} {top + 120} {x + 4} {top + 90} {x + 18} {top + 42} Z")
    arm = (f'<path d="M{x + 10} {top + 48} Q{x + 30} {top + 70} {x + 44} {top + 58}" fill="none" stroke="{FLESH}" '
           'stroke-width="8" stroke-linecap="round"/>')
    back_arm = (f'<path d="M{x - 8} {top + 48} Q{x - 24} {top + 80} {x - 20} {top + 104}" fill="none" stroke="{FLESH}" '
                'stroke-width="7" stroke-linecap="round"/>')
    hd = head(x + 2, top + 24, 12, hair)
    if hooded:
        hd += (f'<path d="M{x - 14} {top + 30} C{x - 16} {top + 2} {x + 16} {top - 2} {x + 14} {top + 22} '
               f'L{x + 8} {top + 16} C{x + 2} {top + 8} {x - 8} {top + 12} {x - 8} {top + 40} Z" fill="{mantle}" stroke="{INK}" stroke-width="1.4"/>')
    return (legs + back_arm + f'<path d="{robe_d}" fill="{robe}" stroke="{INK}" stroke-width="1.8"/>' + folds
            + f'<path d="{mantle_d}" fill="{mantle}" stroke="{INK}" stroke-width="1.6"/>' + hd + arm)


# ---------------------------------------------------------------- the seasons

SEASONS_W, SEASONS_H = 560, 300
GROUND = 270
WALKERS = [  # x, robe, mantle, hair, hooded
    (62, "#d8ecc8", "#f0d0d8", "#5a3a1c", False),        # Spring: a pale green robe, a rose mantle
    (190, "#f4ecd8", "url(#cinnabar)", "#8a5a24", False),  # Summer: ivory and cinnabar
    (318, "url(#cinnabar)", "#5a2418", "#2a1a14", False),  # Autumn: cinnabar, a wine-dark mantle
    (446, "#5a5058", "url(#pompeian)", "#c8c0c0", True),   # Winter: grey, hooded in black
]
HELD = [(w[0] + 48, GROUND - 152) for w in WALKERS]   # where each holds the season's sign
ATTRIBUTES = ["flower", "wheat", "grapes", "twig"]
FRAGMENT_KINDS = [9, 10, 11, 33]
# The fragments' outlines as the items draw them on their 120-unit squares (art/items/fragment-*.svg),
# and the gaps they fill: each outline laid round its figure's sign, at FRAGMENT_SCALE.
ITEM_OUTLINES = {
    9: [(14, 30), (40, 14), (70, 22), (98, 12), (106, 44), (96, 70), (104, 100), (66, 106), (40, 96), (16, 102), (22, 66), (10, 52)],
    10: [(20, 18), (58, 10), (84, 24), (108, 20), (100, 58), (110, 88), (78, 108), (50, 100), (18, 106), (26, 72), (10, 46)],
    11: [(12, 40), (34, 16), (62, 26), (90, 10), (110, 36), (100, 64), (108, 96), (74, 110), (44, 98), (14, 92), (26, 64)],
    33: [(24, 12), (56, 24), (80, 12), (104, 28), (94, 54), (112, 80), (90, 106), (58, 96), (30, 108), (12, 82), (22, 54), (10, 30)],
}
FRAGMENT_SCALE = .8
FRAGMENTS = {kind: [(hx + (x - 60) * FRAGMENT_SCALE, hy + (y - 60) * FRAGMENT_SCALE) for x, y in ITEM_OUTLINES[kind]]
             for kind, (hx, hy) in zip(FRAGMENT_KINDS, HELD)}


def garland(x0, x1, y, swags=4, drop=22):
    """A thin green garland hung in swags, with red ribbons where it is tied."""
    d = f"M{x0} {y}"
    step = (x1 - x0) / swags
    for i in range(swags):
        a = x0 + step * i
        d += f" Q{a + step / 2:.1f} {y + drop * 2:.1f} {a + step:.1f} {y}"
    leaves = "".join(f'<ellipse cx="{x0 + step * (i + .5) + dx:.1f}" cy="{y + drop + dy:.1f}" rx="5" ry="2.6" '
                     f'transform="rotate({r} {x0 + step * (i + .5) + dx:.1f} {y + drop + dy:.1f})" fill="url(#garland)"/>'
                     for i in range(swags) for dx, dy, r in ((-14, -6, -30), (-6, -1, -12), (6, -1, 12), (14, -6, 30)))
    ties = "".join(f'<path d="M{x0 + step * i:.1f} {y} l-4 12 M{x0 + step * i:.1f} {y} l4 12" stroke="#b4301f" stroke-width="2"/>'
                   for i in range(swags + 1))
    return f'<path d="{d}" fill="none" stroke="#4f8050" stroke-width="3"/>' + leaves + ties


def frame_border(w, h, inset=14):
    """The fresco's painted frame: a cinnabar border, a black inner line, the ivory field."""
    return (f'<rect width="{w}" height="{h}" fill="url(#cinnabar)"/>'
            f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" fill="url(#fresco-ground)"/>'
            f'<rect x="{inset + 4}" y="{inset + 4}" width="{w - 2 * inset - 8}" height="{h - 2 * inset - 8}" fill="none" '
            'stroke="#251e20" stroke-width="2"/>')


def seasons(whole=True):
    """The fresco of the seasons, 560 x 300 from its corner: four figures walking left to right,
    each holding up its season's sign. Drawn whole, or with the four gaps cut out (the tufa shows
    through, each gap's edge scored so its outline reads)."""
    out = [frame_border(SEASONS_W, SEASONS_H),
           f'<rect x="14" y="{GROUND}" width="{SEASONS_W - 28}" height="{SEASONS_H - GROUND - 14}" fill="url(#pompeian)"/>',
           garland(24, SEASONS_W - 24, 30, 5, 12)]
    for (x, robe, mantle, hair, hood), (hx, hy), sign in zip(WALKERS, HELD, ATTRIBUTES):
        out.append(walker(x, GROUND, robe, mantle, hair, hood))
        colour = {"flower": "#d84a6a", "wheat": "#d8a83a", "grapes": "#5a2a6a", "twig": "#4a3428"}[sign]
        out.append(look.sign(sign, hx, hy, 62, colour, "#f8f0de"))
    # the names of the seasons are not written: the signs are the clue
    body = "".join(out)
    if whole:
        return body
    cut = " ".join("M" + " L".join(f"{x} {y}" for x, y in pts) + " Z" for pts in FRAGMENTS.values())
    return (f'<defs><mask id="ga-gaps"><rect width="{SEASONS_W}" height="{SEASONS_H}" fill="#fff"/>'
            f'<path d="{cut}" fill="#000"/></mask></defs><g mask="url(#ga-gaps)">{body}</g>'
            + gaps(cut))


def gaps(cut):
    """What a gap shows: the tufa behind the plaster, in shadow, its broken edge scored white."""
    return (f'<path d="{cut}" fill="url(#tufa-deep)"/>'
            f'<path d="{cut}" fill="none" stroke="#000" stroke-width="5" opacity=".5" transform="translate(2 2)"/>'
            f'<path d="{cut}" fill="none" stroke="#f8f0de" stroke-width="2" stroke-dasharray="6 4" opacity=".85"/>')


def fragment_box(kind):
    """A fragment's outline's bounding box in seasons units (x, y, w, h)."""
    xs, ys = [p[0] for p in FRAGMENTS[kind]], [p[1] for p in FRAGMENTS[kind]]
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def fragment_piece(kind, idp="frag"):
    """The fragment `kind` in seasons units: its piece of the whole fresco within its outline, a
    thickness of plaster at its lower right."""
    pts = FRAGMENTS[kind]
    d = "M" + " L".join(f"{x} {y}" for x, y in pts) + " Z"
    cid = f"{idp}{kind}"
    return (f'<path d="{d}" fill="#8a7e6a" transform="translate(2 2.8)"/>'
            f'<defs><clipPath id="{cid}"><path d="{d}"/></clipPath></defs>'
            f'<g clip-path="url(#{cid})">{seasons(True)}</g>'
            f'<path d="{d}" fill="none" stroke="#6a5e4c" stroke-width="1.4"/>')


def fragment_item(kind):
    """The fragment as an item picture on its 120-unit square, its outline where the item's own is:
    the piece of this fresco that fills its gap, its fills carried with it."""
    hx, hy = HELD[FRAGMENT_KINDS.index(kind)]
    s = 1 / FRAGMENT_SCALE
    body = (f'<g transform="translate(60 60) scale({s:.4f}) translate({-hx:.1f} {-hy:.1f})">'
            f'{fragment_piece(kind, f"fragitem{kind}-")}</g>')
    return fills(body) + body


# ---------------------------------------------------------------- the banquet

BANQUET_W, BANQUET_H = 552, 312


def amphora(x, y, s=1.0):
    """A tall two-handled amphora, its pointed foot set in the ground."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<path d="M-5 -60 H5 V-50 C20 -44 22 -20 14 4 L0 26 L-14 4 C-22 -20 -20 -44 -5 -50 Z" fill="url(#cinnabar)" '
            f'stroke="{INK}" stroke-width="2"/>'
            '<path d="M-5 -54 C-16 -54 -18 -44 -12 -36 M5 -54 C16 -54 18 -44 12 -36" fill="none" stroke="#6e1710" stroke-width="3"/>'
            '<path d="M-10 -30 C-12 -16 -10 -6 -6 2" fill="none" stroke="#f8d8c0" stroke-width="2.4" opacity=".5"/>'
            f'<rect x="-7" y="-64" width="14" height="5" fill="{INK}"/></g>')


def lamp(x, y, s=1.0):
    """An oil lamp with its flame, as painted: a black body, a pale flame."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-16 0 C-16 -10 12 -10 14 -3 L26 -5 C30 -5 30 2 26 2 L10 2 C6 6 -16 6 -16 0 Z" fill="url(#pompeian)" stroke="{INK}" stroke-width="1.4"/>'
            '<path d="M-16 -2 C-26 -4 -26 -14 -18 -13" fill="none" stroke="#251e20" stroke-width="3"/>'
            '<path d="M27 -5 C33 -14 32 -24 27 -32 C22 -24 21 -14 27 -5 Z" fill="#f6c458" stroke="#b87818" stroke-width="1.2"/>'
            '<path d="M27 -7 C29 -12 29 -16 27 -20 C25 -16 25 -12 27 -7 Z" fill="#fff8e0"/></g>')


def dove(x, y, s=1.0, flip=False, flying=False):
    """A white dove in profile, a dark eye, its wing folded or spread."""
    k = -1 if flip else 1
    wing = ('<path d="M-4 -6 C4 -34 20 -40 30 -38 C20 -28 14 -16 8 -4 Z" fill="#f8f6f2" stroke="#5a5458" stroke-width="1.4"/>'
            if flying else
            '<path d="M-12 -6 C-2 -14 14 -12 20 -2 C10 2 -4 2 -12 -6 Z" fill="#e0dcd8" stroke="#5a5458" stroke-width="1.2"/>')
    return (f'<g transform="translate({x} {y}) scale({s * k} {s})">'
            '<path d="M-28 -4 L-18 -8 C-10 -14 8 -14 16 -6 C22 -14 30 -16 34 -10 C30 -8 26 -4 24 0 C16 8 -6 8 -18 2 Z" '
            'fill="#fbfaf7" stroke="#5a5458" stroke-width="1.6"/>' + wing +
            '<circle cx="28" cy="-10" r="1.8" fill="#1e1618"/>'
            '<path d="M34 -10 l6 1.5 l-6 1.5 Z" fill="#c8686a"/>'
            + ('' if flying else '<path d="M-2 6 v7 M6 6 v7" stroke="#c8686a" stroke-width="2"/>') + '</g>')


def diner(x, y, robe, mantle, hair, cup=True, turn=1, reach=72):
    """A diner reclining on the couch (its top at y): propped on the left elbow on a striped
    bolster, the tunic's upper body raised, the legs stretched out along the couch under the
    mantle, the bare feet at its end; a shallow cup raised in the right hand, or the hand laid on
    the knee. (x, y): the hip on the couch."""
    k = f'stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"'
    out = [
        # the bolster under the elbow, striped
        f'<ellipse cx="{x - 30}" cy="{y - 9}" rx="15" ry="9" fill="#f4ecd8" {k}/>'
        f'<path d="M{x - 36} {y - 17} Q{x - 40} {y - 9} {x - 36} {y - 1} M{x - 24} {y - 17} Q{x - 20} {y - 9} {x - 24} {y - 1}" '
        f'fill="none" stroke="#a8301e" stroke-width="2.4"/>',
        # the legs under the mantle, the knees a little raised, the feet bare at its end
        f'<path d="M{x - 14} {y - 2} C{x - 8} {y - 20} {x + 20} {y - 26} {x + 40} {y - 22} C{x + 54} {y - 20} {x + reach - 10} {y - 12} '
        f'{x + reach} {y - 8} L{x + reach} {y} Z" fill="{mantle}" {k}/>',
        f'<path d="M{x + 6} {y - 14} Q{x + 24} {y - 18} {x + 38} {y - 14} M{x + 30} {y - 6} Q{x + 46} {y - 12} {x + reach - 8} {y - 6}" '
        f'fill="none" stroke="{INK}" stroke-width="1" opacity=".6"/>',
        f'<ellipse cx="{x + reach + 5}" cy="{y - 4}" rx="6" ry="3.4" fill="{FLESH}" {k}/>',
        # the upper body in its tunic, leaning on the bolster
        f'<path d="M{x - 24} {y - 4} C{x - 30} {y - 22} {x - 26} {y - 40} {x - 16} {y - 46} L{x - 2} {y - 46} '
        f'C{x + 6} {y - 36} {x + 8} {y - 20} {x + 6} {y - 4} Z" fill="{robe}" {k}/>',
        # the propped arm: the forearm along the bolster
        f'<path d="M{x - 20} {y - 38} L{x - 30} {y - 18} L{x - 12} {y - 16}" fill="none" stroke="{INK}" stroke-width="8.6" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="M{x - 20} {y - 38} L{x - 30} {y - 18} L{x - 12} {y - 16}" fill="none" stroke="{FLESH}" stroke-width="6" '
        f'stroke-linecap="round" stroke-linejoin="round"/>',
        # the neck and the head
        f'<path d="M{x - 10} {y - 46} V{y - 52}" stroke="{FLESH}" stroke-width="7"/>',
        head(x - 9, y - 61, 10, hair, turn)]
    arm = (f"M{x - 2} {y - 42} Q{x + 12} {y - 50} {x + 18} {y - 66}" if cup else f"M{x - 2} {y - 42} Q{x + 14} {y - 36} {x + 24} {y - 24}")
    out.append(f'<path d="{arm}" fill="none" stroke="{INK}" stroke-width="8.4" stroke-linecap="round"/>'
               f'<path d="{arm}" fill="none" stroke="{FLESH}" stroke-width="5.8" stroke-linecap="round"/>')
    if cup:
        out.append(f'<path d="M{x + 8} {y - 72} h20 q-2 7 -10 7 q-8 0 -10 -7 Z" fill="#d8dce4" stroke="{INK}" stroke-width="1.2"/>')
    return f'<g transform="translate({x} {y}) scale(1.2) translate({-x} {-y})">' + "".join(out) + "</g>"


# where the counted things stand, scattered over the feast: amphorae, lamps, doves
AMPHORAE = [(58, 232, 1.05), (516, 248, .95)]   # the second stands clear of the couch
LAMPS = [(132, 74, 1.0), (286, 208, .9), (430, 112, 1.0)]
DOVES = [(500, 150, .8, True, False), (372, 70, .95, True, True), (520, 112, .9, True, False), (156, 266, .9, False, False)]


def banquet(detail=True):
    """The banquet fresco, 552 x 312 from its corner: three diners on a long couch at a low table,
    garlands over them; among the feast 2 amphorae, 3 lamps and 4 doves, scattered so that they
    must be counted. `detail` False leaves out the fine lines that the room's small copy loses."""
    W, H = BANQUET_W, BANQUET_H
    out = [frame_border(W, H), f'<rect x="14" y="262" width="{W - 28}" height="36" fill="url(#pompeian)"/>',
           garland(24, W - 24, 28, 4, 12)]
    # the lamp stand that the first lamp stands on, the beam that the third hangs from
    out.append(f'<path d="M132 78 V246 M116 250 L132 236 L148 250" fill="none" stroke="#251e20" stroke-width="4"/>')
    out.append(f'<path d="M430 40 V104" stroke="#251e20" stroke-width="2"/>')
    # the couch: a long cushioned bed on turned legs
    # its ends plain: a dark raised end beside the diner's mantle read as one more bird, perched
    # on the amphora
    out.append('<path d="M176 200 H474 V184 H180 Z" fill="url(#pompeian)"/>'
               '<rect x="176" y="198" width="304" height="14" rx="5" fill="#f8f0de" stroke="#251e20" stroke-width="1.6"/>'
               '<path d="M186 212 V246 M470 212 V246 M328 212 V246" stroke="#251e20" stroke-width="6"/>')
    out.append(diner(228, 198, "#f4ecd8", "url(#cinnabar)", "#2a1a14"))
    out.append(diner(320, 198, "url(#cinnabar)", "#d8ecc8", "#5a3a1c", turn=-1))
    out.append(diner(412, 198, "#d8ecc8", "#5a2418", "#2a1a14", cup=False, reach=52))
    # the low round table before it, with bread and fruit (no vessel like a lamp or an amphora)
    out.append('<ellipse cx="300" cy="236" rx="58" ry="9" fill="#5a2418" stroke="#251e20" stroke-width="1.6"/>'
               '<path d="M270 242 L262 262 M330 242 L338 262 M300 244 V262" stroke="#251e20" stroke-width="4"/>'
               '<circle cx="262" cy="226" r="8" fill="#e8c070" stroke="#251e20" stroke-width="1.2"/>'
               '<circle cx="322" cy="228" r="6" fill="#7aa050"/><circle cx="332" cy="226" r="6" fill="#b4301f"/>')
    for x, y, s in AMPHORAE:
        out.append(amphora(x, y, s))
    for x, y, s in LAMPS:
        out.append(lamp(x, y, s))
    for x, y, s, flip, flying in DOVES:
        out.append(dove(x, y, s, flip, flying))
    if detail:
        # the plaster's fine crazing
        out.append('<path d="M40 60 l30 12 l18 -6 M500 210 l-24 14 l-8 22 M260 40 l12 20" fill="none" stroke="#8a7e6a" stroke-width=".8" opacity=".6"/>')
    return "".join(out)
