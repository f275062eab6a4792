"""The back gate and its carved wooden knight (`puz38`), and the poster of the clowns' act
pinned to the canvas (the clue of the strongbox: 2 hoops, 4 clubs, 5 stars and 3 top hats)."""
import math

from drawing.primitives import cbox, sign, text

import yard_look as look
from yard_look import chalk, drawn, plank, shadow, still

GATE = (520, 440)
POSTER = (300, 400)
WORDS = ("The gate stands open.", "The road home runs over the heath.")
KNIGHT_DX = -18  # the knight stands a little left of the gatepost, clear of its chalk
HAND = (-118 + KNIGHT_DX, 10)  # the knight's right hand on the bar
GAUNTLET = (-176 + KNIGHT_DX, -20)  # his left hand, open
# the gilded lance chalked upright on the gatepost: its tip, its pennant flying right below the
# tip, its tapering shaft, the broad cone guard, the grip and the butt (as the item draws it,
# its guard narrowed to the post)
LANCE_CHALK = ("M-96 -172 L-93 -141 L-86 48 L-106 48 L-99 -141 Z "
               "M-93 -131 L-64 -118 L-74 -100 L-63 -82 L-93 -90 "
               "M-106 48 L-86 48 L-75 79 Q-96 102 -117 79 Z M-101 94 V130 H-91 V94 M-103 130 Q-96 156 -89 130 Z")


def p(pkg, name, w, h, body, note, light=None):
    return look.picture(pkg, name, cbox(w, h), body, note, light)


def beyond():
    """What the gateway shows between its posts: the heath under the sky, the road running away
    over it (the sky above the gate is the room's own)."""
    return ('<clipPath id="gateway"><rect x="-62" y="-150" width="266" height="330"/></clipPath><g clip-path="url(#gateway)">'
            '<rect x="-62" y="-150" width="266" height="330" fill="#a8d0f4"/>'
            '<ellipse cx="60" cy="-120" rx="50" ry="14" fill="#fff"/>'
            '<path d="M-62 -30 Q40 -60 120 -40 Q180 -56 230 -40 V200 H-62 Z" fill="url(#heath)"/>'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="12" ry="5" fill="#f0cc3a"/>' for x, y in ((-20, -10), (60, 20), (190, -10), (150, 60), (10, 90)))
            + '<path d="M40 200 Q60 40 100 -40 L112 -40 Q100 60 140 200 Z" fill="#e4d4a0"/>'
            '<path d="M-62 120 Q80 100 230 130 V200 H-62 Z" fill="url(#grass)"/></g>')


def knight_figure():
    """The carved wooden knight, painted: plumed helm, breastplate with a lion, his right hand
    forward on the gate's bar, his left gauntlet open and empty."""
    return (shadow(-150, 205, 70, 10, .8)
            # legs and feet
            + '<path d="M-176 110 h22 v90 h-28 Z M-140 110 h22 l4 90 h-28 Z" fill="url(#iron-dark)" filter="url(#metal-relief)"/>'
            # body: a tabard over armour
            '<path d="M-196 -60 Q-150 -80 -104 -60 L-110 120 H-190 Z" fill="url(#wagon-red)" filter="url(#wood-relief)"/>'
            '<path d="M-150 -64 V118" stroke="url(#gold-trim)" stroke-width="4"/>'
            '<circle cx="-150" cy="20" r="20" fill="url(#gold-trim)"/><circle cx="-150" cy="20" r="12" fill="url(#wagon-red)"/>'
            # the left arm, its gauntlet held out open and empty
            '<path d="M-194 -50 Q-210 -30 -196 -20 L-182 -22" stroke="url(#iron-dark)" stroke-width="18" fill="none" stroke-linecap="round"/>'
            '<path d="M-190 -34 l-4 -18 M-184 -34 l0 -20 M-178 -32 l4 -18" stroke="#7a7a82" stroke-width="5" stroke-linecap="round"/>'
            # the right arm reaching to the bar
            '<path d="M-108 -50 Q-100 -10 -118 10" stroke="url(#iron-dark)" stroke-width="18" fill="none" stroke-linecap="round"/>'
            # his shoulder plates and belt, gilded, and the lion on his tabard
            '<path d="M-200 -62 Q-186 -80 -164 -70 L-168 -46 Q-186 -50 -200 -42 Z M-100 -62 Q-114 -80 -136 -70 L-132 -46 Q-114 -50 -100 -42 Z" '
            'fill="url(#gold-trim)" stroke="#6a4a10" stroke-width="2"/>'
            '<rect x="-192" y="74" width="84" height="10" rx="3" fill="url(#dark-wood)"/><rect x="-156" y="72" width="14" height="14" rx="2" fill="url(#gold-trim)"/>'
            # the helm and its plume
            '<path d="M-176 -120 Q-176 -150 -150 -150 Q-124 -150 -124 -120 L-124 -76 Q-150 -64 -176 -76 Z" fill="url(#iron-dark)" filter="url(#metal-relief)"/>'
            '<path d="M-170 -104 h40" stroke="#0a0a0c" stroke-width="6"/><path d="M-150 -150 V-80" stroke="url(#gold-trim)" stroke-width="3"/>'
            '<path d="M-168 -92 h36 M-166 -86 h32" stroke="#0a0a0c" stroke-width="2" opacity=".6"/>'
            '<path d="M-150 -150 Q-140 -190 -110 -196 Q-130 -176 -128 -150 Z" fill="#e01e1e"/>'
            # carved detail: the helm's gleam and rivets, knee plates and pointed feet, and the cool
            # shade down his right side
            '<path d="M-170 -124 Q-168 -142 -154 -146" stroke="#fff" stroke-width="4" fill="none" opacity=".35" stroke-linecap="round"/>'
            + "".join(f'<circle cx="{x}" cy="-114" r="2.2" fill="#c8c8d0"/>' for x in (-168, -132))
            + "".join(f'<circle cx="{x}" cy="-96" r="1.6" fill="#0a0a0c"/>' for x in (-140, -136, -132))
            + '<ellipse cx="-165" cy="150" rx="14" ry="10" fill="url(#iron-dark)" stroke="#9a9aa2" stroke-width="2"/>'
            '<ellipse cx="-129" cy="150" rx="14" ry="10" fill="url(#iron-dark)" stroke="#9a9aa2" stroke-width="2"/>'
            '<path d="M-182 200 h30 l10 6 h-40 Z M-142 200 h30 l10 6 h-40 Z" fill="#2a2a30"/>'
            '<path d="M-150 -64 Q-128 -72 -104 -60 L-110 120 H-150 Z" fill="#1a2a5a" opacity=".18"/>')


def gate_leaf():
    """The back gate: upright boards, a cross brace, painted teal with a gold star."""
    out = "".join(plank(x, -150, 26, 320, "url(#wagon-teal)", 2) for x in range(-60, 200, 26))
    out += ('<path d="M-60 -100 H200 M-60 120 H200 M-60 120 L200 -100" stroke="url(#dark-wood)" stroke-width="14"/>'
            + star(70, 10, 22))
    return out


def star(x, y, r, fill="url(#gold-trim)"):
    pts = " ".join(f"{x + (r if k % 2 == 0 else r * .42) * math.cos(-math.pi / 2 + k * math.pi / 5):.1f},"
                   f"{y + (r if k % 2 == 0 else r * .42) * math.sin(-math.pi / 2 + k * math.pi / 5):.1f}" for k in range(10))
    return f'<polygon points="{pts}" fill="{fill}"/>'


def gate(pkg):
    """30 frames: f1 the gate knight, his gauntlet empty, the gate shut and barred, a gilded
    lance's outline with its pennant chalked on the gatepost; f2-f16 the gilded lance in his hand,
    he lifts the bar; f17-f24 the gate swings open on the heath; f25-f29 a ribbon banner rises over
    the gate with the words; f30 the gate open on the heath and the road, the banner's words."""
    w, h = GATE
    posts = (plank(-118, -180, 56, 380, "url(#bare-wood)", 3) + plank(204, -180, 30, 380, "url(#bare-wood)", 3)
             + f'<path d="{LANCE_CHALK}" fill="#fff8d0" opacity=".22"/>' + chalk(LANCE_CHALK, 4.5, "#fff8d0", op=1))
    knight = f'<g transform="translate({KNIGHT_DX} 0)">{knight_figure()}</g>'
    base = p(pkg, "tent-gateway", w + 40, h + 60, beyond() + posts + look.lit("canvas", knight),
             "the back gate's opening on the heath, its posts and the carved knight")
    leaf = p(pkg, "tent-gate-leaf", w + 40, h + 60, gate_leaf(), "the back gate")
    bar = p(pkg, "tent-gate-bar", 360, 40, '<rect x="-170" y="-9" width="340" height="18" rx="4" fill="url(#dark-wood)" filter="url(#wood-relief)"/>'
            '<rect x="-170" y="-9" width="340" height="5" rx="2" fill="#fff" opacity=".15"/>', "the gate's bar")
    hooks = p(pkg, "tent-gate-hooks", w + 40, h + 60, '<path d="M196 2 h18 v22 h-18 M-56 2 h14 v22 h-14" stroke="url(#iron-dark)" stroke-width="6" fill="none"/>',
              "the bar's iron hooks")
    ribbon = ('<path d="M-220 -40 L-250 -10 L-220 20 L-190 20 Q0 44 190 20 L220 20 L250 -10 L220 -40 L190 -40 Q0 -16 -190 -40 Z" '
              'fill="url(#canvas-cream)" stroke="#8e1420" stroke-width="4"/>'
              + text(0, -8, WORDS[0], 22, "#4a0a0a") + text(0, 16, WORDS[1], 17, "#4a0a0a"))
    banner = p(pkg, "tent-banner", 520, 110, ribbon, "a ribbon banner with the closing words")
    lance_at = (GAUNTLET[0] - 4, GAUNTLET[1] - 70)
    parts = [still(leaf, frames=[1, 30], pivot=(200, 0), keys={17: {"scale": [1, 1]}, 24: {"scale": [.14, 1]}}),
             still(hooks),
             still(bar, HAND, frames=[1, 30], pivot=(-170, 0), keys={4: {"rotate": 0}, 14: {"rotate": -62, "at": [HAND[0], HAND[1] - 30]}}),
             # the gilded lance, upright in his left gauntlet
             drawn(31, lance_at, 1.5, frames=[2, 30], keys={2: {"alpha": .2, "at": [lance_at[0] + 60, lance_at[1] + 60], "rotate": -45},
                                                           4: {"alpha": 1, "at": list(lance_at), "rotate": -45}}),
             still(banner, (80, -120), frames=[25, 30], keys={25: {"at": [80, 40], "alpha": 0, "scale": .6}, 29: {"at": [80, -140], "alpha": 1, "scale": 1}})]
    pkg.clips["puz38"] = {"frames": 30, "stops": [1, 30], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def clown(x, y, s, suit, hat):
    k = s / 100
    return (f'<g transform="translate({x:g} {y:g}) scale({k:g})">'
            f'<path d="M-30 0 Q0 -16 30 0 L40 90 H-40 Z" fill="{suit}" stroke="#2a1a0c" stroke-width="3"/>'
            '<circle cx="-12" cy="30" r="6" fill="#fff"/><circle cx="10" cy="56" r="6" fill="#fff"/>'
            '<path d="M-30 10 L-60 -40 M30 10 L60 -40" stroke="#2a1a0c" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M-34 -6 q34 20 68 0 q-34 -16 -68 0 Z" fill="#fff" stroke="#2a1a0c" stroke-width="2"/>'
            '<circle cy="-30" r="24" fill="#fff4e6" stroke="#2a1a0c" stroke-width="3"/><circle cy="-28" r="6" fill="#e01e1e"/>'
            '<path d="M-10 -18 q10 8 20 0" stroke="#2a1a0c" stroke-width="2.5" fill="none"/>'
            '<circle cx="-9" cy="-38" r="2.6" fill="#2a1a0c"/><circle cx="9" cy="-38" r="2.6" fill="#2a1a0c"/>'
            f'<path d="M-20 -48 L0 -96 L20 -48 Z" fill="{hat}" stroke="#2a1a0c" stroke-width="3"/><circle cy="-96" r="6" fill="#fff"/>'
            '<path d="M-40 90 h30 v20 h-36 Z M10 90 h30 l6 20 h-36 Z" fill="#2a1a0c"/></g>')


def poster_body(legible=True):
    """The poster of the clowns' act: two clowns juggling under a striped border, 2 hoops, 4
    clubs, 5 stars and 3 top hats flying round them, scattered so that they must be counted. Not
    `legible` (the room's copy), the flying things are blurred past counting, so that the player
    steps up to read them."""
    out = ['<rect x="-150" y="-200" width="300" height="400" rx="4" fill="#000" opacity=".35" transform="translate(4 6)"/>',
           '<rect x="-150" y="-200" width="300" height="400" rx="4" fill="#fff4d8"/>',
           '<rect x="-150" y="-200" width="300" height="400" rx="4" fill="none" stroke="#c81e1e" stroke-width="14" stroke-dasharray="20 14"/>',
           '<rect x="-132" y="-182" width="264" height="364" fill="#2a5aa8" opacity=".12"/>',
           '<path d="M-132 120 Q0 96 132 120 V182 H-132 Z" fill="#e4b444" opacity=".6"/>',
           # the brass pins at its corners
           "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="url(#gold-trim)" stroke="#6a4a10" stroke-width="1.5"/>' for x in (-138, 138) for y in (-188, 188)),
           clown(-62, 40, 100, "#c81e1e", "#2a7ad8"), clown(66, 46, 96, "#2a7ad8", "#e4b444")]
    if not legible:
        out.append('<filter id="poster-far" x="-.2" y="-.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="9"/></filter>'
                   '<g filter="url(#poster-far)">')
    hoops = ((-96, -132, 22, "#e4a020"), (104, -66, 20, "#c81e1e"))
    out += [f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{c}" stroke-width="6"/>' for x, y, r, c in hoops]
    clubs = ((-20, -150, 50, 30, "#e01e1e"), (40, -116, 46, -40, "#2aa06a"), (-114, -44, 44, 60, "#e4a020"), (118, -150, 42, 110, "#7a3ab0"))
    edge = 'stroke="#2a1a0c" stroke-width="14"'
    out += [f'<g transform="rotate({r} {x} {y})">' + sign("juggling-club", x, y, s, c, edge) + "</g>" for x, y, s, r, c in clubs]
    stars = ((-50, -100, 13), (10, -176, 11), (84, -140, 12), (126, -10, 11), (-124, -170, 10))
    out += [sign("star", x, y, 2.2 * r, "#e4a020") for x, y, r in stars]
    hats = ((-4, -80, 40, -12), (-110, -90, 34, 20), (76, -188, 30, 8))
    out += [f'<g transform="rotate({r} {x} {y})">{sign("top-hat", x, y, s, "#1a1a22")}</g>' for x, y, s, r in hats]
    if not legible:
        out.append("</g>")
    return "".join(out)


def poster(pkg, legible=True):
    """The poster large (zoom20), or as the room shows it from across the tent."""
    name, note = ("tent-poster", "the poster of the clowns' act") if legible else ("tent-poster-far", "the poster of the clowns' act, from afar")
    return p(pkg, name, POSTER[0] + 20, POSTER[1] + 20, poster_body(legible), note, light="canvas")
