"""The big top's things, each drawn at its close-up size in the light glowing through the canvas:
the loose wheel, bones and toy clown, the sawdust heap, the ringmaster's podium, the rigging hoist,
the strongbox and the card table with their dials, and the show-bill board by the entrance. The
picture board is drawn in board, the clockwork theatre in theatre."""
import math

from drawing.framing import item, pic
from drawing.primitives import cbox, text

import board
import look
from items import of
from look import FRAMES

HEAP = (380, 280)
PODIUM = (420, 330)
HOIST = (320, 440)
LOCK = (460, 330)
TABLE = (480, 340)
GRID = board.SIZE
STRONGBOX = ("ring", "juggling-club", "star", "top-hat")
CARDS = ("suit-heart", "suit-spade", "suit-club", "suit-diamond")
LIGHT = "canvas"


def pict(pkg, name, box, body, note):
    return look.picture(pkg, name, box, body, note, tint=LIGHT)


def draw(pkg):
    for name, kind in (("obj30", 30), ("obj21", 21), ("obj23", 23), ("obj24", 24)):
        look.pickup(pkg, name, kind)
    heap(pkg)
    podium(pkg)
    hoist(pkg)
    strongbox(pkg)
    card_table(pkg)
    board.draw(pkg)
    panel(pkg)


def fence_board(w, y, h=120):
    """A stretch of the ring fence behind a thing: red and cream painted boards, a gold rail."""
    out = []
    n = 6
    bw = w / n
    for k in range(n):
        out.append(f'<rect x="{-w / 2 + k * bw:.1f}" y="{y}" width="{bw + .5:.1f}" height="{h}" '
                   f'fill="{"url(#canvas-red)" if k % 2 else "url(#cream-paint)"}" filter="url(#wood-relief)"/>')
    out.append(f'<rect x="{-w / 2}" y="{y - 8}" width="{w}" height="12" rx="4" fill="url(#brass-warm)"/>')
    return "".join(out)


def heap(pkg):
    """12 frames: the heap against the ring fence with a gleam of brass, a shovel's outline painted
    on the fence board above it; f2-f11 the shovel digs and the sawdust flies; f12 the dug hollow,
    the brass token `obj8` in it."""
    w, h = HEAP
    fence = pict(pkg, "heap-fence", cbox(w, h), fence_board(w - 20, -130, 236) + look.shadow(0, 106, 180, 8)
                 + '<rect x="-70" y="-118" width="140" height="100" rx="8" fill="#fff6dc" opacity=".9" stroke="#8a5a12" stroke-width="3"/>'
                 + look.ghost(7, 0, -68, .78, "#6a3a10", .25), "the ring fence's board, a shovel's outline painted on it")
    grains = "".join(f'<circle cx="{math.sin(k * 2.1) * 140 * (1 - (k % 7) / 9):.0f}" cy="{30 + math.cos(k * 1.7) * 36 + (k % 5) * 6:.0f}" '
                     f'r="{1.6 + (k % 3) * .8:.1f}" fill="{("#a87a38", "#fff0c0", "#c89248")[k % 3]}" opacity=".75"/>' for k in range(90))
    curls = "".join(f'<path d="M{x} {y} q6 -8 12 0 q-4 6 -10 3" stroke="#b88440" stroke-width="2" fill="none"/>'
                    for x, y in ((-120, 60), (-60, 10), (30, -20), (90, 40), (-20, 50), (130, 70)))
    lumps = ('M-184 84 C-170 50 -150 40 -132 26 C-118 4 -96 -8 -70 -22 C-50 -40 -24 -50 0 -48 C30 -50 52 -36 70 -24 '
             'C96 -10 118 6 136 26 C154 40 172 56 184 84 Z')
    mound = pict(pkg, "heap-mound", cbox(w, 200), look.shadow(0, 84, 196, 22)
                 + f'<path d="{lumps}" fill="url(#sawdust)"/>'
                 + f'<path d="{lumps}" fill="url(#shade-down)" opacity=".25"/>'
                 + '<path d="M-130 30 C-90 -6 -40 -36 10 -40" stroke="#fff4cc" stroke-width="10" fill="none" opacity=".35" stroke-linecap="round"/>'
                 + f'<clipPath id="heap-shape"><path d="{lumps}"/></clipPath><g clip-path="url(#heap-shape)">' + grains + curls + '</g>'
                 + '<path d="M20 26 a16 9 0 0 1 30 -6 l-4 8 Z" fill="url(#brass-warm)"/>'
                 '<path d="M40 6 l3 8 l8 3 l-8 3 l-3 8 l-3 -8 l-8 -3 l8 -3 Z" fill="#fffbe0"/>',
                 "a heap of golden sawdust, a gleam of brass in it")
    dug_edge = ('M-184 84 C-176 50 -150 30 -120 22 C-96 16 -80 30 -60 36 C-30 46 30 46 60 36 C80 30 96 16 120 22 '
                'C150 30 176 50 184 84 Z')
    dug = pict(pkg, "heap-dug", cbox(w, 200), look.shadow(0, 84, 196, 22)
               + f'<path d="{dug_edge}" fill="url(#sawdust)"/>'
               + f'<clipPath id="dug-shape"><path d="{dug_edge}"/></clipPath><g clip-path="url(#dug-shape)">' + grains + curls + '</g>'
               + '<ellipse cx="0" cy="56" rx="96" ry="26" fill="#6a4416"/><ellipse cx="0" cy="62" rx="80" ry="18" fill="#3a2408"/>',
               "the heap dug open, a hollow in it")
    spray = pict(pkg, "heap-spray", cbox(200, 160), "".join(
        f'<circle cx="{math.cos(k) * (30 + k * 5):.0f}" cy="{-abs(math.sin(k * 1.3)) * (20 + k * 4):.0f}" r="{3 + k % 3}" fill="#e8c070"/>' for k in range(18)),
        "sawdust flying")
    parts = [pic(fence), look.fade(mound, (1, 11), (0, 50), (1, 0)), look.fade(dug, (2, 12), (0, 50)),
             pic(spray, at=(40, 10), frames=[4, 10], keys={4: {"alpha": 0, "scale": [.4, .4]}, 6: {"alpha": 1, "scale": [1, 1]},
                                                          10: {"alpha": 0, "scale": [1.3, 1.3], "at": [60, -30]}}),
             item(None, of(7), (90, -20), 1.4, [2, 11], keys={2: {"at": [150, -80], "rotate": -20}, 5: {"at": [40, 50], "rotate": 20},
                                                            8: {"at": [120, -40], "rotate": -30}, 11: {"at": [170, -60], "rotate": -40, "alpha": 0}}),
             look.reward("obj8", 8, (0, 94), 1.0)]
    look.staged(pkg, "puz9", HEAP, FRAMES, parts)


def drum(w, top, bottom, fill, stripes=True):
    """A drum-shaped podium seen a little from above: its round top, its painted side."""
    rx, ry = w / 2, w / 9
    side = (f'<path d="M{-rx} {top} V{bottom} A{rx} {ry} 0 0 0 {rx} {bottom} V{top} Z" fill="{fill}" filter="url(#wood-relief)"/>'
            f'<path d="M{-rx} {top} V{bottom} A{rx} {ry} 0 0 0 {rx} {bottom} V{top} Z" fill="url(#shade-down)" opacity=".25"/>')
    if stripes:
        side += "".join(f'<path d="M{x} {top + ry * (1 - (x / rx) ** 2) ** .5:.1f} V{bottom + ry * (1 - (x / rx) ** 2) ** .5:.1f}" '
                        f'stroke="#f0c040" stroke-width="5" opacity=".85"/>' for x in range(int(-rx) + 30, int(rx), 60))
    return (side + f'<path d="M{-rx} {bottom} A{rx} {ry} 0 0 0 {rx} {bottom}" stroke="#f0c040" stroke-width="8" fill="none"/>'
            f'<ellipse cx="0" cy="{top}" rx="{rx}" ry="{ry}" fill="url(#velvet-crimson)" stroke="#f0c040" stroke-width="6"/>')


def podium(pkg):
    """12 frames: the ringmaster's drum-shaped podium at the ring's edge, two star hollows `i1`,
    `i2` in the panel on its front on f1; f2-f11 the stars drawn set, the panel swings down;
    f12 the key `obj13` in the niche behind it."""
    w, h = PODIUM
    hollow = ('<circle r="46" fill="#2a1006"/><circle r="46" fill="none" stroke="url(#brass-warm)" stroke-width="6"/>'
              + look.painted("star", 0, 0, 74, "#120602") + look.outline("star", 0, 0, 74, "#f0c040"))
    look.socket(pkg, "star-hollow", 6, hollow, (100, 100), .72)
    body = (look.shadow(0, 150, 220, 24) + drum(380, -110, 130, "url(#wagon-blue)")
            + '<rect x="-150" y="-70" width="300" height="170" rx="14" fill="#0e0604"/>'
            + '<rect x="-150" y="-70" width="300" height="40" rx="14" fill="#000" opacity=".5"/>')
    inside = pict(pkg, "podium-inside", cbox(w + 60, h + 40), body, "the ringmaster's podium, its front open")
    face = ('<rect x="-150" y="-70" width="300" height="170" rx="14" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
            '<rect x="-138" y="-58" width="276" height="146" rx="10" fill="none" stroke="#8a1a10" stroke-width="3"/>'
            + look.scroll(0, 76, 1.4) + '<circle cx="0" cy="-44" r="7" fill="url(#brass-warm)"/>'
            + '<circle cx="-130" cy="90" r="6" fill="url(#brass-warm)"/><circle cx="130" cy="90" r="6" fill="url(#brass-warm)"/>')
    front = pict(pkg, "podium-front", cbox(w + 60, h + 40), face, "the podium's front panel")
    stars = "".join(look.painted("star", x, 4, 70, "url(#brass-warm)") for x in (-70, 70))
    set_ = look.picture(pkg, "podium-stars", cbox(w, h), stars, "the two stars set in the podium's front")
    down = {2: {"at": [0, 0], "alpha": 1, "scale": [1, 1]}, 11: {"at": [0, 100], "alpha": 0, "scale": [1, .1]}}
    parts = [look.reward("obj13", 13, (0, 30), 1.3), pic(front, frames=[1, 11], keys=down),
             pic(set_, frames=[2, 11], keys=dict(down)),
             {"name": "i1", "is": "star-hollow", "at": [-70, 4], "frames": [1, 1]},
             {"name": "i2", "is": "star-hollow", "at": [70, 4], "frames": [1, 1]}]
    look.staged(pkg, "puz15", PODIUM, FRAMES, parts, svg=inside)


def hoist(pkg):
    """12 frames: the empty pulley at the king pole's foot, a chain's outline painted on the pole,
    the crate high in the rigging; f2-f11 the chain runs over the pulley and the crate comes down,
    its lid falling open; f12 the magician's box `obj15` in the crate."""
    w, h = HOIST
    pole = pict(pkg, "hoist-pole", cbox(w, h),
                '<rect x="-50" y="-220" width="100" height="440" fill="url(#painted-wood)" filter="url(#wood-relief)"/>'
                '<rect x="-50" y="-220" width="18" height="440" fill="#fff" opacity=".14"/>'
                + "".join(f'<path d="M-50 {y} l100 30" stroke="#c8241e" stroke-width="12"/>' for y in range(-210, 200, 80))
                + '<rect x="-60" y="150" width="120" height="22" rx="6" fill="url(#brass-warm)"/>'
                '<circle cx="0" cy="140" r="38" fill="url(#brass-warm)" filter="url(#metal-relief)"/><circle cx="0" cy="140" r="26" fill="none" stroke="#5a3208" stroke-width="6"/>'
                '<circle cx="0" cy="140" r="8" fill="#3a2008"/>'
                '<rect x="-30" y="-20" width="60" height="130" rx="6" fill="#fff6dc" opacity=".85"/>'
                + look.ghost(14, 0, 44, .95, "#5a2a08", .3)
                # the rigging's spar out from the pole, its pulley block that the crate's rope runs over
                + '<rect x="40" y="-218" width="114" height="13" rx="6" fill="url(#painted-wood)" stroke="#4a2c14" stroke-width="2"/>'
                '<path d="M44 -184 L96 -210 L100 -203 L48 -177 Z" fill="#4a2c14"/>'
                '<rect x="98" y="-210" width="24" height="30" rx="6" fill="#2a2a30"/>'
                '<circle cx="110" cy="-192" r="10" fill="url(#brass-warm)" stroke="#5a3208" stroke-width="2"/>',
                "the king pole's foot, its empty pulley, a chain's outline painted on the pole")
    # the crate: boards with corner battens, the magician's moon and star stencilled on its front
    battens = "".join(f'<rect x="{x}" y="-40" width="10" height="90" fill="#6a4a28" stroke="#3a2010" stroke-width="1.5"/>' for x in (-70, 50))
    star = " ".join(f"{18 + (12 if k % 2 == 0 else 5) * math.cos(math.pi * (k / 5 - .5)):.1f},"
                    f"{4 + (12 if k % 2 == 0 else 5) * math.sin(math.pi * (k / 5 - .5)):.1f}" for k in range(10))
    stencil = ('<path d="M-22 18 A15 15 0 1 1 -14 -10 A12 12 0 1 0 -22 18 Z" fill="#1a2a6a" opacity=".8"/>'
               f'<polygon points="{star}" fill="#1a2a6a" opacity=".8"/>')
    crate = pict(pkg, "hoist-crate", cbox(170, 150), look.block(-70, -40, 60, 50, 24, "url(#painted-wood)", "#c89a60", "#6a4a28")
                 + '<path d="M-70 -10 H60 M-70 20 H60" stroke="#3a2010" stroke-width="3"/>' + battens + stencil
                 + '<path d="M-40 -40 L-4 -70 M30 -40 L-4 -70" stroke="#3a2010" stroke-width="3"/>', "a crate hanging in the rigging")
    open_crate = pict(pkg, "hoist-crate-open", cbox(260, 150), look.shadow(0, 54, 90, 10) + look.block(-70, -10, 60, 50, 24, "url(#painted-wood)", "#1a0c04", "#6a4a28")
                      + '<path d="M-70 -10 L-120 30 L-10 30 L60 -10 Z" fill="#c89a60" stroke="#3a2010" stroke-width="2"/>',
                      "the crate down, its lid fallen open")
    # drawn as boxes, not bare lines: the canvas light's filter takes its region from the shape's box
    rope = pict(pkg, "hoist-rope", cbox(20, 300), '<rect x="-3.5" y="-150" width="7" height="300" fill="#3a2010"/>'
                + "".join(f'<path d="M-2 {y} l4 4" stroke="#c8a068" stroke-width="2"/>' for y in range(-148, 148, 6)), "the crate's rope")
    chain = pict(pkg, "hoist-chain", cbox(30, 330), "".join(f'<ellipse cx="0" cy="{y}" rx="6" ry="10" fill="none" stroke="#6a6a72" stroke-width="4"/>'
                                                          for y in range(-160, 160, 16)), "the chain run over the pulley")
    drop = {1: {"at": [110, -70]}, 2: {"at": [110, -70]}, 10: {"at": [110, 130]}}
    parts = [pic(pole), pic(chain, at=(38, -20), frames=[2, 12], keys={2: {"alpha": 0}, 4: {"alpha": 1}}),
             pic(rope, at=(110, -200), frames=[1, 10], keys={1: {"at": [110, -220]}, 2: {"at": [110, -220]}, 10: {"at": [110, -20]}}),
             pic(crate, frames=[1, 10], keys=drop), pic(open_crate, at=(110, 150), frames=[11, 12]),
             look.reward("obj15", 15, (104, 130), .8)]
    look.staged(pkg, "puz17", HOIST, FRAMES, parts)


def strongbox(pkg):
    """The painted strongbox by the ring door: ultramarine, banded in brass, its dials on its front;
    open, its lid thrown back, the opera glasses inside."""
    w, h = LOCK
    body = (look.shadow(0, 150, 250, 22) + look.block(-210, -100, 200, 150, 50, "url(#wagon-blue)", "url(#wagon-blue)", "#101a5a"))
    front = (body + "".join(f'<rect x="-210" y="{y}" width="410" height="14" fill="url(#brass-warm)" filter="url(#metal-relief)"/>' for y in (-100, 132))
             + look.scroll(-130, 116, 1.0) + look.scroll(120, 116, 1.0)
             + '<rect x="-192" y="-76" width="374" height="190" rx="10" fill="#000" opacity=".2"/>')
    inside = (look.shadow(0, 150, 250, 22)
              + '<polygon points="-175,-68 235,-68 227,-174 -183,-174" fill="url(#wagon-blue)" filter="url(#wood-relief)"/>'
              '<polygon points="-165,-74 225,-74 219,-164 -173,-164" fill="url(#velvet-crimson)" opacity=".9"/>'
              '<path d="M-175 -68 H235" stroke="url(#brass-warm)" stroke-width="8"/>'
              + look.block(-210, -40, 200, 150, 50, "url(#wagon-blue)", "#0a0c1a", "#101a5a")
              + '<polygon points="-200,-40 190,-40 220,-64 -170,-64" fill="url(#velvet-crimson)"/>'
              + '<rect x="-210" y="132" width="410" height="14" fill="url(#brass-warm)"/>')
    look.lock(pkg, "puz21", STRONGBOX, (2, 4, 5, 3), "obj17", 17, LOCK, front, inside, "the painted strongbox by the ring door",
              y=40, reward_at=(0, -60), reward_scale=1.4, tint=LIGHT)


def card_table(pkg):
    """The magician's card table: a crimson cloth with a gold fringe over a round-legged table, the
    drawer in its apron with its four dials; open, the drawer pulled out, the moon ball in it."""
    w, h = TABLE
    top = ('<path d="M-230 -150 H230 L210 -100 H-210 Z" fill="url(#velvet-crimson)"/>'
           + "".join(f'<path d="M{x} -100 v12" stroke="#f0c040" stroke-width="4" stroke-linecap="round"/>' for x in range(-206, 210, 10))
           + "".join(look.painted(s, x, -126, 22, "#f0c040") for s, x in zip(CARDS, (-120, -40, 40, 120))))
    legs = "".join(f'<rect x="{x}" y="60" width="22" height="110" rx="8" fill="url(#painted-wood)"/>' for x in (-200, 178))
    front = (look.shadow(0, 166, 240, 10) + legs + top
             + '<rect x="-200" y="-88" width="400" height="150" rx="6" fill="url(#painted-wood)" filter="url(#wood-relief)"/>'
             + '<rect x="-186" y="-76" width="372" height="126" rx="4" fill="none" stroke="#f0c040" stroke-width="2.5"/>'
             + '<circle cx="0" cy="44" r="8" fill="url(#brass-warm)"/>')
    inside = (look.shadow(0, 166, 240, 10) + legs + top
              + '<rect x="-200" y="-88" width="400" height="150" rx="6" fill="url(#painted-wood)" filter="url(#wood-relief)"/>'
              + '<rect x="-170" y="-70" width="340" height="110" fill="#120604"/>'
              + look.block(-190, 0, 180, 110, 30, "url(#painted-wood)", "#1a0a04", "#4a2a10")
              + '<rect x="-170" y="10" width="340" height="80" fill="url(#velvet-crimson)" opacity=".8"/>')
    look.lock(pkg, "puz26", CARDS, (1, 3, 2, 4), "obj19", 19, TABLE, front, inside, "the magician's card table, its drawer",
              y=10, away=(0, 90), reward_at=(0, 40), reward_scale=1.1, tint=LIGHT)


def panel(pkg):
    """The show-bill board by the entrance, 2 frames: on f1 its flap `btn`, folded up and painted
    with a star, at least 60 x 60 units; on f2 the flap down, the circus's emblem, a lion's head in
    a ring of stars."""
    board_body = (look.shadow(0, 70, 40, 6) + '<rect x="-30" y="20" width="7" height="52" fill="#4a2a10"/><rect x="23" y="20" width="7" height="52" fill="#4a2a10"/>'
                  + look.board(-40, -58, 80, 84, "url(#wagon-blue)") + look.scroll(0, -48, .4))
    post = pict(pkg, "panel-board", cbox(96, 150), board_body, "the show-bill board on its legs")
    flap = pict(pkg, "panel-flap", cbox(68, 68), '<rect x="-32" y="-32" width="64" height="64" rx="6" fill="url(#canvas-red)" stroke="#f0c040" stroke-width="3"/>'
                + look.painted("star", 0, 0, 34, "#fff6dc") + '<path d="M-32 -32 L32 32 M32 -32 L-32 32" stroke="#fff" stroke-width="1" opacity=".25"/>',
                "the board's flap, folded up over the bill")
    stars = "".join(look.painted("star", 26 * math.cos(math.radians(a)), 26 * math.sin(math.radians(a)), 9, "#f0c040")
                    for a in range(0, 360, 36))
    emblem = pict(pkg, "panel-emblem", cbox(72, 72), '<rect x="-32" y="-32" width="64" height="64" rx="6" fill="url(#cream-paint)"/>'
                  + stars + look.painted("lion", 0, 0, 36, "#b0561a"), "the circus's emblem: a lion's head in a ring of stars")
    fold = pict(pkg, "panel-fold", cbox(68, 30), '<rect x="-32" y="-10" width="64" height="18" rx="4" fill="url(#canvas-red)" stroke="#f0c040" stroke-width="2"/>',
                "the flap folded down")
    pkg.clips["panel-btn"] = {"svg": flap, "hit": [-32, -32, 64, 64]}
    pkg.clips["panel"] = {"frames": 2, "stops": [1, 2], "svg": post, "hit": [-40, -58, 80, 84],
                          "children": [pic(emblem, at=(0, -16), frames=[2, 2]), pic(fold, at=(0, 24), frames=[2, 2]),
                                       {"name": "btn", "is": "panel-btn", "at": [0, -16], "frames": [1, 1]}]}
