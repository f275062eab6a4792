"""The back tent's things as clips at close-up size, each centred on its origin: the escape
artist's trunk (`puz16`), the magician's top hat (`puz23`), the vanishing cabinet (`puz24`),
the performing dogs (`puz36`), the roped tarpaulin (`puz12`, and the room's own drawing of it),
the glass cabinet under it (`puz10`) and the loose things."""
import math

from drawing.primitives import cbox

import yard_look as look
from yard_icons import icon
from yard_look import chalk, drawn, plank, reward, scroll, shadow, still

TRUNK = (440, 300)
HAT = (260, 380)
CABINET = (320, 460)
DOGS = (540, 320)
TARP = (480, 420)
GLASS = (220, 320)  # the glass cabinet, inside TARP at GLASS_AT
GLASS_AT = (-110, -20)
F = 12
# the cards pinned in the vanishing cabinet, left to right: (count, suit, red)
CARDS = ((4, "diamonds", True), (1, "hearts", True), (2, "clubs", False), (3, "spades", False))


def p(pkg, name, w, h, body, note, light="canvas"):
    return look.picture(pkg, name, cbox(w, h), body, note, light)


def draw(pkg):
    loose(pkg)
    trunk(pkg)
    hat(pkg)
    cabinet(pkg)
    dogs(pkg)
    tarp(pkg)


def loose(pkg):
    """The loose things, each on its shadow, one piece to the pointer."""
    under = p(pkg, "tent-shadow", 140, 50, shadow(0, 0, 54, 12, .8), "the shadow of a thing on the straw")
    for name, kind, rot in (("tent-obj4", 4, 8), ("tent-obj22", 22, None), ("tent-obj25", 25, 15)):
        pkg.clips[name] = {"passes": False, "hit": [-60, -60, 120, 120],
                           "children": [still(under, (4, 48)), drawn(kind, (0, 0), 1, rotate=rot)]}


# the brass hasp on the trunk's front that the padlock hangs from
HASP = '<rect x="-14" y="-40" width="28" height="40" rx="4" fill="url(#brass)" stroke="#5a3a08" stroke-width="2"/>'


def trunk(pkg):
    """12 frames: f1 the escape artist's iron-bound trunk shut by a big padlock, a key's outline
    painted on its lid; f2-f11 the key turns, the padlock drops, the lid lifts; f12 `obj14` the
    chain and `obj28` the star ball, apart in the trunk."""
    w, h = TRUNK
    body = (shadow(0, 146, 230, 18, .8)
            + '<path d="M-200 -60 L200 -60 L200 136 L-200 136 Z" fill="url(#wagon-blue)" filter="url(#wood-relief)"/>'
            '<path d="M-192 -60 L192 -60 L186 -34 L-186 -34 Z" fill="#0a0608"/>'
            '<path d="M-184 -58 L184 -58 L180 -40 L-180 -40 Z" fill="url(#velvet-crimson)"/>'
            + "".join(f'<rect x="{x}" y="-60" width="20" height="196" fill="url(#iron-dark)" filter="url(#metal-relief)"/>' for x in (-200, -90, 70, 180))
            + "".join(f'<circle cx="{x + 10}" cy="{y}" r="3" fill="#c8c8d0"/>' for x in (-200, -90, 70, 180) for y in (-40, 40, 120))
            + '<rect x="-200" y="118" width="400" height="18" fill="url(#iron-dark)"/>'
            + HASP
            + look.sides(400, 196, "canvas", -200, -60))
    base = p(pkg, "tent-trunk", w + 40, h + 40, body, "the escape artist's trunk, iron-bound")
    lid = (plank(-206, -118, 412, 60, "url(#wagon-blue)", 6)
           + '<path d="M-206 -118 Q0 -150 206 -118 L206 -110 Q0 -140 -206 -110 Z" fill="url(#wagon-blue)"/>'
           + "".join(f'<rect x="{x}" y="-130" width="20" height="72" fill="url(#iron-dark)" filter="url(#metal-relief)"/>' for x in (-200, -90, 70, 180))
           + '<rect x="-26" y="-74" width="52" height="20" rx="4" fill="url(#iron-dark)" filter="url(#metal-relief)"/>')
    # the key as it is: its star-shaped bow, its shank and its bit
    bow = "M" + " L".join(f"{-46 + (16 if k % 2 == 0 else 7) * math.cos(math.pi * (k / 5 - .5)):.1f} "
                          f"{(16 if k % 2 == 0 else 7) * math.sin(math.pi * (k / 5 - .5)):.1f}" for k in range(10)) + " Z"
    key_outline = p(pkg, "tent-trunk-keymark", 160, 50, chalk(bow + " M-32 -3 H50 M-32 3 H36 M36 3 v10 h8 v-10 M50 -3 v16 h-6", 3, "#fff4d0", op=1),
                    "a key's outline painted on the trunk's lid")
    lock = p(pkg, "tent-padlock", 120, 150,
             '<path d="M-26 -10 V-36 A26 26 0 0 1 26 -36 V-10" stroke="url(#iron-dark)" stroke-width="10" fill="none"/>'
             '<rect x="-40" y="-12" width="80" height="70" rx="10" fill="url(#brass)" filter="url(#metal-relief)"/>'
             '<circle cx="0" cy="14" r="8" fill="#140c04"/><path d="M-4 16 h8 l3 22 h-14 Z" fill="#140c04"/>',
             "the big padlock with its keyhole")
    lid_path = p(pkg, "tent-trunk-lid", w + 40, h + 40, lid, "the trunk's lid")
    opened = p(pkg, "tent-trunk-open", w + 40, 360,
               '<path d="M-206 -58 L206 -58 L196 -160 L-196 -160 Z" fill="url(#wagon-blue)" filter="url(#wood-relief)"/>'
               '<path d="M-186 -64 L186 -64 L178 -150 L-178 -150 Z" fill="url(#velvet-crimson)"/>'
               '<path d="M-206 -58 H206" stroke="url(#iron-dark)" stroke-width="6"/>', "the trunk's lid raised")
    # the trunk's front edge over the lower part of what lies in it, so that it lies inside
    lip = p(pkg, "tent-trunk-lip", w + 40, 120,
            '<path d="M-200 -36 H200 V26 H-200 Z" fill="url(#wagon-blue)" filter="url(#wood-relief)"/>'
            '<path d="M-200 -36 H200" stroke="#000" stroke-width="3" opacity=".5"/>'
            + "".join(f'<rect x="{x}" y="-36" width="20" height="62" fill="url(#iron-dark)" filter="url(#metal-relief)"/>' for x in (-200, -90, 70, 180))
            + "".join(f'<circle cx="{x + 10}" cy="-20" r="3" fill="#c8c8d0"/>' for x in (-200, -90, 70, 180)) + HASP,
            "the trunk's front edge")
    parts = [still(opened, (0, 0), frames=[F, F]),
             reward("obj14", 14, (-90, -84), 1.3), reward("obj28", 28, (96, -82), 1.1),
             still(lip, (0, 0), frames=[F, F]),
             still(lid_path, frames=[1, 11], pivot=(0, -118), keys={8: {"scale": [1, 1]}, 11: {"scale": [1, -1.6]}}),
             still(key_outline, (0, -102), frames=[1, 11], keys={8: {"alpha": 1}, 9: {"alpha": 0}}),
             still(lock, (0, -20), frames=[1, 10], keys={6: {"at": [0, -20], "alpha": 1}, 9: {"at": [0, 120], "alpha": 0}}),
             drawn(13, (0, -6), .8, frames=[2, 7], keys={2: {"at": [160, 80], "alpha": .4, "rotate": 0},
                                                       4: {"at": [40, -6], "alpha": 1, "rotate": 0}, 6: {"at": [40, -6], "rotate": 90},
                                                       7: {"alpha": 0}})]
    pkg.clips["puz16"] = {"frames": F, "stops": [1, F], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def hat_shape(dark="url(#felt-black)"):
    """The magician's black top hat upside down: its crown down in the stand's cup, its brim up
    round its dark opening."""
    return (f'<path d="M-62 -120 L-56 20 Q0 34 56 20 L62 -120 Z" fill="{dark}" filter="url(#cloth-relief)"/>'
            '<path d="M-60 -96 L60 -96 L60 -80 L-60 -80 Z" fill="#8e1226"/>'
            f'<ellipse cx="0" cy="-124" rx="104" ry="26" fill="{dark}"/>'
            '<ellipse cx="0" cy="-126" rx="62" ry="16" fill="#050408"/>'
            '<path d="M-100 -128 Q0 -156 100 -128" stroke="#6a6a78" stroke-width="2" fill="none" opacity=".6"/>')


def hat(pkg):
    """12 frames: f1 the top hat upside down on its stand, a wand's outline painted in white on
    the stand's lid; f2-f11 the wand taps the brim, a puff of smoke, a white dove flies out; f12 the
    hat, a white feather on its brim, the wand's outline gone."""
    w, h = HAT
    stand = (shadow(0, 178, 110, 14, .8)
             + '<path d="M-70 170 L70 170 L50 150 L-50 150 Z" fill="url(#dark-wood)"/>'
             + plank(-16, 40, 32, 112, "url(#gold-trim)", 4)
             + '<ellipse cx="0" cy="40" rx="96" ry="22" fill="url(#wagon-red)" filter="url(#wood-relief)"/>'
             '<ellipse cx="0" cy="36" rx="96" ry="22" fill="url(#wagon-red)"/>'
             '<ellipse cx="0" cy="36" rx="84" ry="16" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>'
             + hat_shape()
             + "".join(icon_star(x, y, 9) for x, y in ((-30, -40), (20, -10), (30, -60)))
             + '<path d="M30 -118 L56 20 Q40 26 30 28 Z" fill="#3a4a8a" opacity=".25"/>')
    base = p(pkg, "tent-hat", w + 40, h + 40, stand, "the magician's top hat upside down on its stand")
    mark = p(pkg, "tent-hat-wandmark", 200, 50, chalk("M-76 -7 H76 V7 H-76 Z M-52 -7 V7 M52 -7 V7", 3.5, "#ffffff", op=1)
             # its white tips painted in, as the wand's own
             + '<path d="M-74 -5 H-54 V5 H-74 Z M54 -5 H74 V5 H54 Z" fill="#fff" opacity=".9"/>',
             "a wand's outline painted in white on the stand's lid")
    smoke = p(pkg, "tent-smoke", 220, 160, '<circle cx="-40" cy="10" r="44" fill="#f4f0f8" opacity=".8"/><circle cx="30" cy="-14" r="52" fill="#fff" opacity=".85"/>'
              '<circle cx="20" cy="36" r="36" fill="#e4e0ec" opacity=".8"/>', "a puff of magic smoke")
    dove = p(pkg, "tent-dove", 130, 130, icon("dove", 0, 0, 110, "#ffffff", 'stroke="#8a8a98" stroke-width="8"'), "the white dove")
    feather = p(pkg, "tent-feather", 130, 60, '<path d="M-54 12 Q0 -34 60 -10 Q6 6 -54 12 Z" fill="#fff" stroke="#8a8a9a" stroke-width="2"/>'
                '<path d="M-54 12 Q6 -10 60 -10" stroke="#b8b8c4" stroke-width="1.6" fill="none"/>', "a white feather")
    parts = [still(mark, (0, 44), frames=[1, 11], keys={6: {"alpha": 1}, 9: {"alpha": 0}}),
             drawn(18, (70, -150), 1.2, frames=[2, 6], keys={2: {"at": [150, -40], "rotate": -20, "alpha": .4},
                                                          4: {"at": [70, -150], "rotate": -60, "alpha": 1},
                                                          5: {"at": [76, -140], "rotate": -40}, 6: {"alpha": 0}}),
             still(smoke, (0, -150), frames=[4, 9], keys={4: {"scale": .3, "alpha": 0}, 6: {"scale": 1.2, "alpha": 1}, 9: {"scale": 1.6, "alpha": 0}}),
             still(dove, (0, -140), frames=[6, 11], keys={6: {"at": [0, -140], "scale": .4}, 11: {"at": [-160, -330], "scale": 1.1, "alpha": .6}}),
             still(feather, (60, -136), frames=[F, F])]
    pkg.clips["puz23"] = {"frames": F, "stops": [1, F], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def icon_star(x, y, r, fill="url(#gold-trim)"):
    pts = " ".join(f"{x + (r if k % 2 == 0 else r * .42) * math.cos(-math.pi / 2 + k * math.pi / 5):.1f},"
                   f"{y + (r if k % 2 == 0 else r * .42) * math.sin(-math.pi / 2 + k * math.pi / 5):.1f}" for k in range(10))
    return f'<polygon points="{pts}" fill="{fill}"/>'


def card(count, suit, red):
    """A playing card with its pips only, no number: as many suit signs as its count."""
    ink = "#c8141a" if red else "#141418"
    lay = {1: [(0, 0)], 2: [(0, -22), (0, 22)], 3: [(0, -26), (0, 0), (0, 26)], 4: [(-12, -22), (12, -22), (-12, 22), (12, 22)]}[count]
    size = 30 if count == 1 else 18
    return ('<rect x="-29" y="-42" width="58" height="84" rx="5" fill="#000" opacity=".35" transform="translate(2 3)"/>'
            '<rect x="-29" y="-42" width="58" height="84" rx="5" fill="#fffdf4" stroke="#8a7a60" stroke-width="1.5"/>'
            + "".join(icon(suit, x, y, size, ink) for x, y in lay)
            + '<circle cx="0" cy="-46" r="4" fill="url(#brass)"/>')


def cabinet_front():
    out = (plank(-150, -210, 300, 420, "url(#wagon-blue)", 6)
           + '<path d="M-160 -214 Q0 -250 160 -214 L160 -200 L-160 -200 Z" fill="url(#gold-trim)"/>')
    return out


def cabinet(pkg):
    """12 frames: f1 the vanishing cabinet, its doors shut, painted with stars; f2-f11 smoke, the
    doors spring open; f12 the cabinet open, four cards pinned inside: the four of diamonds, the
    ace of hearts, the two of clubs and the three of spades."""
    w, h = CABINET
    inside = ('<rect x="-130" y="-190" width="260" height="380" rx="4" fill="#12060a"/>'
              '<rect x="-124" y="-184" width="248" height="368" rx="4" fill="url(#velvet-crimson)"/>'
              + "".join(f'<g transform="translate({-93 + 62 * k} -40)">{card(*c)}</g>' for k, c in enumerate(CARDS)))
    body = (shadow(0, 226, 180, 18, .8) + '<path d="M-150 210 h20 v16 h-20 Z M130 210 h20 v16 h-20 Z" fill="url(#gold-trim)"/>'
            + cabinet_front() + inside + look.sides(300, 420, "canvas", -150, -210))
    base = p(pkg, "tent-cabinet", w + 40, h + 60, body, "the vanishing cabinet, its four cards pinned inside")
    rng_stars = ((-90, -140, 14), (-40, -60, 10), (-100, 20, 12), (-60, 110, 16), (-90, 170, 9))

    def leaf(side):
        x0 = -130 if side < 0 else 0
        stars = "".join(icon_star(x * (1 if side < 0 else -1), y, r) for x, y, r in rng_stars)
        return (plank(x0, -190, 130, 380, "url(#wagon-blue)", 3)
                + f'<rect x="{x0 + 10}" y="-178" width="110" height="356" rx="4" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>'
                + stars + f'<circle cx="{-14 if side < 0 else 14}" cy="0" r="7" fill="url(#brass)" filter="url(#metal-relief)"/>')
    left = p(pkg, "tent-cabinet-left", 280, 400, leaf(-1), "the vanishing cabinet's left door, painted with stars")
    right = p(pkg, "tent-cabinet-right", 280, 400, leaf(1), "the vanishing cabinet's right door, painted with stars")
    smoke = p(pkg, "tent-smoke", 220, 160, '<circle cx="-40" cy="10" r="44" fill="#f4f0f8" opacity=".8"/><circle cx="30" cy="-14" r="52" fill="#fff" opacity=".85"/>'
              '<circle cx="20" cy="36" r="36" fill="#e4e0ec" opacity=".8"/>', "a puff of magic smoke")
    parts = [still(left, frames=[1, F], pivot=(-130, 0), keys={4: {"scale": [1, 1]}, 8: {"scale": [-.3, 1]}}),
             still(right, frames=[1, F], pivot=(130, 0), keys={4: {"scale": [1, 1]}, 8: {"scale": [-.3, 1]}}),
             still(smoke, (0, 60), frames=[2, 9], keys={2: {"scale": .4, "alpha": 0}, 5: {"scale": 1.6, "alpha": 1}, 9: {"scale": 2.2, "alpha": 0}}),
             still(smoke, (-60, -80), frames=[3, 10], keys={3: {"scale": .3, "alpha": 0}, 6: {"scale": 1.2, "alpha": .9}, 10: {"scale": 1.8, "alpha": 0}})]
    pkg.clips["puz24"] = {"frames": F, "stops": [1, F], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


DOG_X = (-195, -65, 65, 195)


def dog(fill, spot):
    """A small performing dog sitting up on its haunches, a ruff round its neck."""
    return (icon("sitting-dog", 0, -10, 120, fill, 'stroke="#3a2410" stroke-width="10"')
            + f'<path d="M-8 -44 q14 10 28 0 l-4 12 q-10 6 -20 0 Z" fill="{spot}"/>')


def dogs(pkg):
    """12 frames: f1 four small dogs on four painted stools, bowls `i1`-`i4` before them (f1 only),
    a bone painted on each bowl's rim, the little kennel shut behind them; f2-f11 the bones in the
    bowls, the dogs jump up, the kennel's flap opens; f12 `obj27`, a toy clown at the kennel's door."""
    w, h = DOGS
    kennel = (shadow(0, -40, 120, 12, .7)
              + '<path d="M-90 -40 L-90 -130 L0 -190 L90 -130 L90 -40 Z" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
              '<path d="M-104 -124 L0 -200 L104 -124 L96 -114 L0 -184 L-96 -114 Z" fill="url(#wagon-red)"/>'
              '<path d="M-34 -40 V-100 Q0 -130 34 -100 V-40 Z" fill="#140a04"/>')
    stools = "".join(f'<path d="M{x - 40} 40 h80 l-6 50 h-68 Z" fill="url({"#wagon-teal" if k % 2 else "#wagon-blue"})" filter="url(#wood-relief)"/>'
                     f'<ellipse cx="{x}" cy="40" rx="42" ry="10" fill="url(#gold-trim)"/>'
                     f'<path d="M{x - 36} 60 h72" stroke="#fff2a8" stroke-width="3" stroke-dasharray="6 6"/>' for k, x in enumerate(DOG_X))
    base = p(pkg, "tent-dogs", w + 40, h + 80, kennel + shadow(0, 100, 260, 16, .7) + stools, "the dogs' stools and their kennel")
    flap = p(pkg, "tent-kennel-flap", 80, 70, '<path d="M-34 -30 h68 v60 h-68 Z" fill="url(#canvas-scarlet)"/>'
             '<path d="M-34 -10 h68" stroke="#fff4e6" stroke-width="4"/>', "the kennel's flap")
    bowl = p(pkg, "tent-bowl", 110, 60,
             '<ellipse cx="0" cy="6" rx="44" ry="16" fill="#000" opacity=".3"/>'
             '<path d="M-40 -6 Q-36 18 0 20 Q36 18 40 -6 Z" fill="url(#iron-dark)" filter="url(#metal-relief)"/>'
             '<ellipse cx="0" cy="-6" rx="40" ry="10" fill="#1a1a20"/>'
             # a bone painted on the rim
             '<g transform="translate(0 10)"><rect x="-14" y="-2.5" width="28" height="5" fill="#fff8e8"/>'
             '<circle cx="-14" cy="-3" r="4" fill="#fff8e8"/><circle cx="-14" cy="3" r="4" fill="#fff8e8"/>'
             '<circle cx="14" cy="-3" r="4" fill="#fff8e8"/><circle cx="14" cy="3" r="4" fill="#fff8e8"/></g>',
             "a dog's bowl, a bone painted on its rim")
    pkg.clips["tent-bowl-socket"] = {"frames": 6, "stops": [1, 6], "input": False, "svg": bowl,
                                     "children": [drawn(23, (0, -12), .5, frames=[2, 6], keys={2: {"at": [0, -90], "alpha": .3, "rotate": -40},
                                                                                              5: {"at": [0, -12], "alpha": 1, "rotate": 0}})]}
    colours = (("#f4ece0", "#c81e1e"), ("#c8a070", "#2a7ad8"), ("#a8a4a0", "#f0c040"), ("#fff8f0", "#2aa06a"))
    parts = [reward("obj27", 27, (0, -64), 1.0),
             still(flap, (0, -70), frames=[1, 11], pivot=(0, -30), keys={6: {"scale": [1, 1]}, 10: {"scale": [1, -.2]}})]
    for k, x in enumerate(DOG_X, 1):
        d = p(pkg, f"tent-dog-{k}", 130, 140, dog(*colours[k - 1]), "a small performing dog")
        parts.append(still(d, (x, -18), keys={4: {"at": [x, -18]}, 6: {"at": [x, -60 - 10 * (k % 2)]}, 8: {"at": [x, -18]},
                                              9: {"at": [x, -40]}, 11: {"at": [x, -18]}}))
        parts.append({"name": f"i{k}", "is": "tent-bowl-socket", "at": [x, 118], "frames": [1, 1]})
        parts.append(still(bowl, (x, 118), frames=[2, F]))
        parts.append(drawn(23, (x, 106), .5, frames=[2, F]))
    pkg.clips["puz36"] = {"frames": F, "stops": [1, F], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def glass_cabinet(jewel=False):
    """The fortune teller's glass cabinet: a teal frame with gold trim, a glass door, a velvet
    cushion inside (bare of its jewel: the jewel is a child where it is offered)."""
    gx, gy = GLASS_AT
    return (shadow(gx, gy + 166, 120, 14, .8)
            + plank(gx - 110, gy - 160, 220, 320, "url(#wagon-teal)", 8)
            + f'<path d="M{gx - 120} {gy - 160} Q{gx} {gy - 200} {gx + 120} {gy - 160} Z" fill="url(#gold-trim)"/>'
            + f'<rect x="{gx - 86}" y="{gy - 130}" width="172" height="250" rx="6" fill="#2a0c18"/>'
            # a dim glow in the cabinet, the cushion's tassels, and the turned gilt stand under it
            + f'<ellipse cx="{gx}" cy="{gy - 10}" rx="70" ry="90" fill="#8a2a4a" opacity=".35"/>'
            f'<path d="M{gx - 8} {gy + 62} h16 l4 30 q10 4 16 24 h-56 q6 -20 16 -24 Z" fill="url(#gold-trim)" stroke="#6a4a10" stroke-width="2"/>'
            f'<ellipse cx="{gx}" cy="{gy + 62}" rx="22" ry="6" fill="url(#gold-trim)" stroke="#6a4a10" stroke-width="2"/>'
            f'<ellipse cx="{gx}" cy="{gy + 40}" rx="60" ry="22" fill="url(#velvet-crimson)"/>'
            f'<ellipse cx="{gx - 12}" cy="{gy + 32}" rx="26" ry="6" fill="#fff" opacity=".2"/>'
            + "".join(f'<path d="M{gx + dx} {gy + 44} v14" stroke="#f0c040" stroke-width="3"/><circle cx="{gx + dx}" cy="{gy + 60}" r="3.5" fill="#f0c040"/>'
                      for dx in (-58, 58)))


def glass_pane(gx, gy):
    return (f'<rect x="{gx - 86}" y="{gy - 130}" width="172" height="250" rx="6" fill="#cfe8ff" opacity=".28" stroke="url(#gold-trim)" stroke-width="5"/>'
            f'<path d="M{gx - 70} {gy - 110} l40 0 l-60 80 Z M{gx + 20} {gy - 120} l20 0 l-70 110 l-10 0 Z" fill="#fff" opacity=".35"/>'
            f'<circle cx="{gx + 70}" cy="{gy}" r="6" fill="url(#brass)"/>')


def tarpaulin():
    """The tarpaulin thrown over the glass cabinet, roped round and down to a tent stake, the knot
    at the stake frayed where a blade would cut."""
    gx, gy = GLASS_AT
    return (f'<path d="M{gx - 130} {gy + 170} Q{gx - 140} {gy - 60} {gx - 110} {gy - 170} Q{gx} {gy - 230} {gx + 110} {gy - 170} '
            f'Q{gx + 140} {gy - 60} {gx + 130} {gy + 170} Q{gx} {gy + 186} {gx - 130} {gy + 170} Z" fill="url(#canvas-cream)"/>'
            + "".join(f'<path d="M{gx + dx} {gy - 190} Q{gx + dx * 1.3} {gy} {gx + dx * 1.1} {gy + 176}" stroke="#a4865a" stroke-width="6" fill="none" opacity=".35"/>'
                      for dx in (-70, -20, 30, 80))
            + f'<path d="M{gx + 40} {gy - 200} Q{gx + 150} {gy - 40} {gx + 130} {gy + 170} Q{gx} {gy + 186} {gx + 60} {gy + 176} Q{gx + 90} {gy} {gx + 40} {gy - 200} Z" fill="#6a4a2a" opacity=".18"/>'
            + f'<path d="M{gx - 100} {gy - 176} Q{gx - 40} {gy - 210} {gx + 10} {gy - 200}" stroke="#fff" stroke-width="6" fill="none" opacity=".4"/>'
            + f'<path d="M{gx - 126} {gy - 20} Q{gx} {gy + 10} {gx + 128} {gy - 20}" stroke="#8a6a3a" stroke-width="8" fill="none"/>')


STAKE = (170, 150)


def rope_taut():
    gx, gy = GLASS_AT
    sx, sy = STAKE
    return (f'<path d="M{gx + 128} {gy - 20} L{sx - 8} {sy - 12}" stroke="#5a4020" stroke-width="10" fill="none"/>'
            f'<path d="M{gx + 128} {gy - 20} L{sx - 8} {sy - 12}" stroke="#c8a870" stroke-width="7" stroke-dasharray="8 5" fill="none"/>')


def stake():
    sx, sy = STAKE
    return (shadow(sx, sy + 40, 40, 8, .8)
            + f'<path d="M{sx - 10} {sy - 40} h20 l-4 80 h-12 Z" fill="url(#bare-wood)" filter="url(#wood-relief-v)"/>'
            f'<path d="M{sx - 14} {sy - 44} h28 v10 h-28 Z" fill="url(#dark-wood)"/>')


def knot():
    """The rope's end wound twice round the stake and knotted, its loose end hanging: the knot
    worn thin, frayed strands standing out of it and out of the end."""
    sx, sy = STAKE
    rope = 'fill="#c8a870" stroke="#5a4020" stroke-width="2.5"'
    wraps = "".join(f'<rect x="{sx - 13}" y="{y}" width="26" height="9" rx="4" {rope}/>' for y in (sy - 30, sy - 19))
    lump = "".join(f'<ellipse cx="{sx + 14}" cy="{sy - 20}" rx="11" ry="7" transform="rotate({a} {sx + 14} {sy - 20})" {rope}/>'
                   for a in (35, -35))
    tail = (f'<path d="M{sx + 20} {sy - 14} Q{sx + 34} {sy} {sx + 30} {sy + 16}" stroke="#5a4020" stroke-width="9" fill="none"/>'
            f'<path d="M{sx + 20} {sy - 14} Q{sx + 34} {sy} {sx + 30} {sy + 16}" stroke="#c8a870" stroke-width="6" fill="none"/>')
    frayed = "".join(f'<path d="M{x} {y} l{dx} {dy}" stroke="#f4e4b0" stroke-width="2.2" stroke-linecap="round"/>'
                     for x, y, dx, dy in ((sx + 30, sy + 16, -6, 12), (sx + 30, sy + 16, 0, 14), (sx + 30, sy + 16, 6, 12),
                                          (sx + 30, sy + 16, 11, 8), (sx + 22, sy - 28, 7, -9), (sx + 25, sy - 22, 11, -4),
                                          (sx + 25, sy - 16, 10, 3)))
    return wraps + tail + lump + frayed


def rope_cut():
    sx, sy = STAKE
    gx, gy = GLASS_AT
    return (f'<path d="M{sx} {sy - 20} q-30 40 -90 44 q-40 2 -60 -10" stroke="#5a4020" stroke-width="10" fill="none"/>'
            f'<path d="M{sx} {sy - 20} q-30 40 -90 44 q-40 2 -60 -10" stroke="#c8a870" stroke-width="7" stroke-dasharray="8 5" fill="none"/>'
            f'<path d="M{gx + 130} {gy + 176} q30 -10 50 6" stroke="#c8a870" stroke-width="7" fill="none"/>')


def tarp(pkg):
    """puz12 (zoom12), 12 frames: f1 the tarpaulin over the cabinet, roped to the stake, its knot
    frayed; f2-f11 the knife cuts the knot, the rope springs loose, the tarpaulin slides off; f12
    the cabinet bare, the cut rope on the ground. Then the room's own drawing of it, and puz10
    (zoom10), the glass cabinet itself."""
    w, h = TARP
    gx, gy = GLASS_AT
    under = p(pkg, "tent-tarp-under", w + 60, h + 80, glass_cabinet() + glass_pane(gx, gy) + stake(), "the cabinet and the stake")
    cloth = p(pkg, "tent-tarp-cloth", w + 60, h + 80, tarpaulin(), "the tarpaulin")
    rope = p(pkg, "tent-tarp-rope", w + 60, h + 80, rope_taut() + knot(), "the rope and its knot")
    slack = p(pkg, "tent-tarp-slack", w + 60, h + 80, rope_cut(), "the cut rope")
    parts = [still(under), still(slack, frames=[6, F]),
             still(cloth, (0, 0), frames=[1, 11], keys={6: {"at": [0, 0], "alpha": 1, "rotate": 0}, 11: {"at": [-60, 260], "alpha": 0, "rotate": -14}}),
             still(rope, frames=[1, 5]),
             drawn(9, STAKE, 1.2, frames=[2, 6], keys={2: {"at": [STAKE[0] + 120, STAKE[1] - 120], "rotate": 40, "alpha": .4},
                                                     4: {"at": [STAKE[0] + 20, STAKE[1] - 30], "rotate": 60, "alpha": 1},
                                                     5: {"at": [STAKE[0] - 10, STAKE[1] - 4], "rotate": 80}, 6: {"alpha": 0}})]
    pkg.clips["puz12"] = {"frames": F, "stops": [1, F], "hit": [-w / 2, -h / 2, w, h], "children": parts}
    # puz10: the glass cabinet, under its tarpaulin (f1), then bare, its door open, the jewel on its
    # cushion (f2)
    door = p(pkg, "tent-glass-door", 190, 270, f'<g transform="translate({-gx} {-gy})">{glass_pane(gx, gy)}</g>', "the glass door")
    inside = p(pkg, "tent-glass-open", w + 60, h + 80, glass_cabinet(), "the glass cabinet, its door open")
    pkg.clips["puz10"] = {"frames": 2, "stops": [1, 2], "hit": [gx - 110, gy - 160, 220, 320],
                          "children": [still(inside), still(cloth, frames=[1, 1]),
                                       still(door, (gx - 129, gy), frames=[2, 2], keys={2: {"scale": [-.5, 1]}}),
                                       reward("obj10", 10, (gx, gy + 20), .8, frame=2)]}


def tarp_room(pkg, link_box):
    """The back tent's own drawing of puz12, which the rules stop: the roped tarpaulin on f1-f11;
    on f12 the cabinet bare, `obj10` the jewel on its cushion and over it the link `zoom10`
    (`link_box`, in the clip's units)."""
    gx, gy = GLASS_AT
    pkg.clips["tent-jewel"] = {"input": False, "passes": False, "children": [drawn(10, (0, 0), .8)]}
    x, y, w, h = link_box
    pics = {k: f"{pkg.pics}/tent-tarp-{k}.svg" for k in ("under", "cloth", "rope", "slack")}
    parts = [still(pics["under"]), still(pics["cloth"], frames=[1, 11]), still(pics["rope"], frames=[1, 11]), still(pics["slack"], frames=[F, F]),
             {"name": "obj10", "is": "tent-jewel", "at": [gx, gy + 20], "frames": [F, F]},
             {"link": "zoom10", "hit": [x, y, w, h], "frames": [F, F]}]
    pkg.clips["tent-puz12-room"] = {"frames": F, "stops": [1, F], "input": False, "children": parts}
    return "tent-puz12-room"
