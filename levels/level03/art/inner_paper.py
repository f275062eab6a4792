"""The papers held up on the tea towel: the big torn corner with its two gaps (iner1,
`arwpaper`), where the strip and the small corner are laid in to join a child's drawing of a
mouse's path, and the clue paper unrolled (iner4), the tile panel drawn in ink."""
from drawing.framing import child
from drawing.perspective import path
from drawing.primitives import cbox, shadow

import kitchen_puzzles_look as look
import kitchen_puzzles_tiles as tiles

W, H = 440, 320  # the whole sheet
INK = "#3b2412"
# the two torn pieces, in the sheet's units: the jagged strip (an L down the left and along the
# foot) and the small corner at the lower right; they share the tear where they meet
STRIP = [(-172, -88), (-140, -80), (-108, -86), (-112, -60), (-104, -36), (-114, -10), (-106, 14), (-112, 40), (-108, 58),
         (-84, 62), (-60, 56), (-36, 64), (-10, 58), (16, 64), (40, 56), (66, 62), (96, 80), (90, 100), (98, 122),
         (72, 128), (46, 120), (20, 128), (-6, 122), (-32, 130), (-58, 122), (-84, 128), (-110, 122), (-136, 128),
         (-160, 120), (-178, 124), (-172, 100), (-180, 76), (-170, 50), (-178, 24), (-168, 0), (-176, -24), (-166, -48),
         (-176, -70)]
CORNER = [(220, -70), (196, -64), (186, -40), (166, -34), (156, -10), (132, -4), (124, 20), (104, 30), (100, 56), (96, 80),
          (90, 100), (98, 122), (86, 140), (92, 160), (220, 160)]


def pts(p):
    return " ".join(f"{x:g},{y:g}" for x, y in p)


def d_of(p):
    return "M" + " L".join(f"{x:g} {y:g}" for x, y in p) + " Z"


def dash(d, w=3.2):
    return f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w}" stroke-linecap="round" stroke-dasharray="9 8"/>'


def arrowhead(x, y, ang):
    return (f'<path d="M-10 -9 L2 0 L-10 9" transform="translate({x} {y}) rotate({ang})" fill="none" stroke="{INK}" '
            'stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>')


def dots(ps, r=5):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{INK}"/>' for x, y in ps)


def mouse():
    """The mouse as a child draws it, facing left along its path, its tail curled behind."""
    return (f'<g transform="translate(128 -104)" stroke="{INK}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">'
            '<path d="M-34 6 C-26 -12 -10 -20 8 -16 C22 -12 26 0 20 10 L-30 10 Z" fill="#a89a88"/>'
            '<circle cx="-12" cy="-16" r="8" fill="#c8b8a8"/>'
            '<path d="M20 8 C34 12 40 -2 34 -10 C30 -16 36 -22 42 -18" fill="none"/>'
            '<path d="M-20 10 L-22 16 M6 10 L8 16" fill="none"/>'
            '<path d="M-34 4 L-44 0 M-34 6 L-44 8" fill="none" stroke-width="1.6"/></g>'
            f'<circle cx="100" cy="-108" r="2.6" fill="{INK}"/>')


def cheese():
    return (f'<g stroke="{INK}" stroke-width="3" stroke-linejoin="round">'
            '<path d="M132 34 L184 10 L188 44 L134 48 Z" fill="#f2c83a"/>'
            '<path d="M132 34 L184 10 L182 4 L146 20 Z" fill="#f8dc6a" stroke-width="2"/></g>'
            '<g fill="#c89a1a"><circle cx="150" cy="38" r="4"/><circle cx="170" cy="30" r="3"/><circle cx="176" cy="40" r="2.4"/></g>')


def leg1():
    return dash("M86 -104 H-128") + arrowhead(-134, -104, 180) + dots([(-20, -88)])


def legs23():
    return (dash("M-140 -66 V78") + arrowhead(-140, 84, 90) + dots([(-122, -14), (-122, 4)])
            + dash("M-126 94 H70") + arrowhead(76, 94, 0) + dots([(-46, 110), (-30, 110), (-14, 110)]))


def leg4():
    return dash("M124 146 V60") + arrowhead(124, 54, -90) + dots([(108, 96), (108, 110), (108, 124), (108, 138)], 4.4)


def run_ink(bits, smudges):
    """A loose piece's marks as the damp has left them: a few faint scraps of the dashed line and a
    blur where its dots were, so that no piece tells its part of the path on its own."""
    scraps = " ".join(bits)
    blurs = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"/>' for x, y, rx, ry in smudges)
    return (f'<path d="{scraps}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity=".32"/>'
            f'<g fill="#5a3a20" opacity=".28" filter="url(#soft)">{blurs}</g>')


def stain(d):
    return f'<path d="{d}" fill="#8a6a3a" opacity=".2"/>'


def legs23_faded():
    return (stain("M-166 -60 C-150 -80 -120 -60 -118 -20 C-116 30 -120 80 -60 96 C0 106 60 86 84 100 C96 120 40 126 -40 124 "
                  "C-120 124 -170 110 -170 60 C-170 0 -178 -40 -166 -60 Z")
            + run_ink(["M-140 -60 V-52", "M-141 4 V12", "M-140 50 V56", "M-96 94 H-88", "M4 93 H12", "M50 94 H56"],
                      [(-122, -6, 8, 16), (-30, 110, 26, 8)]))


def leg4_faded():
    return (stain("M106 150 C96 120 104 80 124 64 C144 52 150 90 146 124 C142 150 116 160 106 150 Z")
            + run_ink(["M124 140 V134", "M124 100 V94", "M125 72 V68"], [(108, 118, 8, 26)]))


def paper(clip_to=None, holes=()):
    """The sheet's paper, whole or as one piece (clip_to: its outline), the gaps cut out of it."""
    d = d_of(clip_to) if clip_to else f"M{-W / 2} {-H / 2} H{W / 2} V{H / 2} H{-W / 2} Z"
    d += "".join(" " + d_of(h) for h in holes)
    return (f'<path d="{d}" fill="#000" opacity=".35" transform="translate(6 8)" fill-rule="evenodd"/>'
            f'<path d="{d}" fill="url(#parchment)" filter="url(#plaster-relief)" fill-rule="evenodd"/>')


def torn_edge(p):
    return f'<path d="{d_of(p)}" fill="none" stroke="#fffaf0" stroke-width="1.6" opacity=".8"/>'


def arwpaper(pkg):
    """arwpaper, exactly 2 frames: the first piece with its two gaps, the drop zone `t` and the
    sockets e2 (the strip) and e3 (the corner) on frame 1; the whole drawing on frame 2."""
    box = cbox(W + 20, H + 24)
    first = pkg.svg("paper-first", box, paper(holes=(STRIP, CORNER)) + torn_edge(STRIP) + torn_edge(CORNER) + leg1() + mouse(),
                    "the big torn corner, its two gaps")
    sockets = []
    for k, (shape, drawn, note) in ((2, (STRIP, legs23_faded(), "the jagged strip")),
                                      (3, (CORNER, leg4_faded() + cheese(), "the small corner"))):
        gap = pkg.svg(f"paper-gap{k}", box, f'<path d="{d_of(shape)}" fill="#000" opacity=".18"/>'
                      f'<path d="{d_of(shape)}" fill="none" stroke="#1a0c04" stroke-width="3" stroke-dasharray="10 7"/>'
                      f'<path d="{d_of(shape)}" fill="none" stroke="#f4ecd8" stroke-width="1.4" stroke-dasharray="10 7" '
                      'transform="translate(1.5 1.5)"/>', f"the gap of {note}, outlined with dashes")
        piece = pkg.svg(f"paper-piece{k}", box, paper(shape) + torn_edge(shape) + drawn, f"{note} laid in its gap")
        pkg.settling_socket(f"paperSocket{k}", gap, {"svg": piece, "input": False}, (260 if k == 2 else 200, -40 if k == 2 else 60))
        sockets.append({"name": f"e{k}", "is": f"paperSocket{k}", "frames": [1, 1]})
    whole = pkg.svg("paper-whole", box, paper() + torn_edge(STRIP) + torn_edge(CORNER) + leg1() + legs23() + leg4()
                    + mouse() + cheese(), "the mouse's path, the three pieces joined")
    pkg.clips["arwpaper"] = {"frames": 2, "stops": [1, 2], "children": [
        child(svg=first, frames=[1, 1], input=False), *sockets,
        pkg.spot("t", W, H, (-W / 2, -H / 2), [1, 1]),
        child(svg=whole, frames=[2, 2], input=False)]}
    return "arwpaper"


# ---------------------------------------------------------------- the clue paper

def clue_paper(pkg):
    """iner4: the sheet unrolled, curling at its ends, the tile panel drawn on it in ink with the
    four animals on their goal tiles; the red string that tied it lies beside."""
    s = .8
    out = [shadow(10, 190, 250, 18, .8),
           paper(),
           f'<rect x="{-W / 2}" y="{-H / 2}" width="{W}" height="22" fill="#6a4a24" opacity=".22"/>',
           f'<rect x="{-W / 2}" y="{H / 2 - 22}" width="{W}" height="22" fill="#6a4a24" opacity=".22"/>',
           path(f"M{-W / 2} {-H / 2 + 2} H{W / 2}", "none", 'stroke="#fff8e8" stroke-width="3" opacity=".6"')]
    at = dict(enumerate(tiles.tile_places(), 1))
    ink = []
    for a, b in tiles.plain_links():
        (xa, ya), (xb, yb) = at[a], at[b]
        ink.append(f'<path d="M{xa} {ya} L{xb} {yb}" stroke="{INK}" stroke-width="3" opacity=".55"/>')
    for a, b in tiles.ONE_WAY:
        (xa, ya), (xb, yb) = at[a], at[b]
        ink.append(f'<path d="M{xa} {ya} L{xb} {yb}" stroke="{INK}" stroke-width="3" opacity=".55"/>')
    for k, (x, y) in at.items():
        ink.append(f'<rect x="{x - 29}" y="{y - 29}" width="58" height="58" rx="4" fill="#f4e6c8" stroke="{INK}" stroke-width="3"/>')
        face = tiles.GOAL.get(k)
        if face:
            ink.append(look.animal(tiles.FACES[face - 1], x, y + 2, 50, INK))
        else:
            # the plain tiles' sprig, in a few strokes
            ink.append(f'<g transform="translate({x} {y})" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round" '
                       'opacity=".6"><path d="M-6 12 C-2 2 2 -6 8 -12"/><path d="M-2 3 C-10 2 -12 -4 -10 -8 C-5 -6 -2 -1 -2 3"/>'
                       '<path d="M3 -5 C9 -10 14 -8 15 -4 C10 -1 6 -1 3 -5"/></g>')
    out.append(f'<g transform="translate(0 4) scale({s})">{"".join(ink)}</g>')
    # the red string that tied the roll, still in its bow
    out.append('<g fill="none" stroke="#b8281c" stroke-width="4" stroke-linecap="round">'
               '<path d="M-210 182 C-170 198 -130 172 -96 186"/><path d="M-96 186 C-70 196 -50 184 -24 196"/>'
               '<path d="M-96 186 C-112 164 -132 170 -120 184 C-112 192 -100 190 -96 186 Z"/>'
               '<path d="M-96 186 C-76 166 -58 176 -70 188 C-78 196 -90 192 -96 186 Z"/></g>')
    return pkg.svg("clue-paper-open", (-W / 2 - 20, -H / 2 - 20, W + 50, H + 70), "".join(out),
                   "the clue paper unrolled: the tile panel in ink, the four animals on their tiles")
