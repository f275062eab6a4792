"""What the inner views hold up: the little bronze casket seen from above with its four season
buttons round the lid (`box10`), the linen sack that the knife cuts open on its stitched tag
(`bundle1`), and the folded papyrus that unfolds on the frieze's ten signs (`cluepaper2`)."""
import random

from drawing.framing import child, item, pic
from drawing.primitives import cbox, shadow

import puzzles_boxes
import puzzles_look as look

INK = "#2a1c10"
THREAD = "#8e2216"  # the sack's red stitching thread


def lit(body):
    return look.moonlit(body)


# ---------------------------------------------------------------- the casket (iner1)

LID = 240
SEASONS = [("flower", (0, 88)), ("wheat", (-88, 0)), ("grapes", (0, -88)), ("twig", (88, 0))]  # n1 to n4
CASK_R = 27


def box10(pkg, disc):
    p = pkg.pics
    pkg.svg("casket-box", cbox(LID + 40, LID + 70), lit(casket_box()), "the little casket's walls, seen from above")
    pkg.svg("casket-lid", cbox(LID + 8, LID + 8), lit(casket_lid()), "the casket's lid, shut, four button seats round it")
    pkg.svg("casket-open", (-LID / 2 - 20, -LID / 2 - 92, LID + 40, LID + 96), lit(casket_open()),
            "the casket open: its lid sprung back, the lining inside")
    pkg.svg("casket-glow", cbox(2 * CASK_R + 22, 2 * CASK_R + 22), casket_glow(), "a casket button lit")
    for k, (s, at) in enumerate(SEASONS, 1):
        svg = pkg.svg(f"casket-{s}", cbox(2 * CASK_R + 10, 2 * CASK_R + 10), lit(casket_button(s)), f"the casket's {s} button")
        pkg.clips[f"casketButton-{s}"] = {"frames": 2, "stops": [1, 2], "svg": svg,
                                          "hit": [-CASK_R - 2, -CASK_R - 2, 2 * CASK_R + 4, 2 * CASK_R + 4],
                                          "children": [pic(f"{p}/casket-glow.svg", frames=[2, 2])]}
    ch = [pic(f"{p}/casket-lid.svg", frames=[1, 1])]
    ch += [{"name": f"n{k}", "is": f"casketButton-{s}", "at": list(at), "frames": [1, 1]} for k, (s, at) in enumerate(SEASONS, 1)]
    ch += [pic(f"{p}/casket-open.svg", frames=[2, 2]), item("oc", disc, (0, 14), .9, [2, 2])]
    pkg.clips["box10"] = {"frames": 2, "stops": [1, 2], "svg": f"{p}/casket-box.svg", "hit": [-LID / 2, -LID / 2, LID, LID],
                          "children": ch}
    return "box10"


def casket_box():
    h = LID / 2
    return (look.defs("cat-bronze", "cat-verdigris") + shadow(10, h + 20, h + 20, 18, .9) +
            # its front wall below the lid, seen a little from above
            f'<rect x="{-h}" y="{h - 10}" width="{LID}" height="34" rx="4" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<rect x="{-h}" y="{h - 10}" width="{LID}" height="34" rx="4" fill="#000" opacity=".3"/>'
            f'<path d="M{-h + 6} {h + 14} H{h - 6}" stroke="url(#cat-verdigris)" stroke-width="3" opacity=".6"/>'
            + "".join(f'<circle cx="{x}" cy="{h + 30}" r="9" fill="url(#cat-bronze)"/>' for x in (-h + 16, h - 16)))


def chased_border(h, inset, band):
    """The lid's border: a band `band` wide, `inset` in from the edge, chased with a running scroll
    of small waves and a bead at each corner, framed by a fine gilt line either side."""
    o, i = h - inset, h - inset - band
    mid = (o + i) / 2
    waves = []
    step = 12
    for side in range(4):
        n = int(2 * i // step)
        for k in range(n):
            t = -i + step * (k + .5)
            # a wave curling along the band, drawn on the lid's top side and turned for the others
            waves.append(f'<path d="M{t - 5:.1f} {-mid + 3:.1f} q3 -7 6 -2 q2 3 -1 4" transform="rotate({90 * side})"/>')
    line = "stroke=\"url(#cat-gilt)\" fill=\"none\""
    return (f'<rect x="{-o}" y="{-o}" width="{2 * o}" height="{2 * o}" rx="6" {line} stroke-width="2.4"/>'
            f'<rect x="{-i}" y="{-i}" width="{2 * i}" height="{2 * i}" rx="4" {line} stroke-width="2"/>'
            f'<g fill="none" stroke="#120c04" stroke-width="1.6" stroke-linecap="round" opacity=".85">{"".join(waves)}</g>'
            f'<g fill="none" stroke="#f0d890" stroke-width="1" stroke-linecap="round" opacity=".45" transform="translate(.8 .9)">'
            f'{"".join(waves)}</g>'
            + "".join(f'<circle cx="{x * mid}" cy="{y * mid}" r="4.5" fill="url(#cat-stud)"/>' for x in (-1, 1) for y in (-1, 1)))


def rosette():
    """The chasing in the lid's middle: a four-petalled rosette cut in lines into the bronze, flush
    with the lid, so nothing there looks as if it could be lifted out before the lid springs."""
    petals = "".join(f'<path d="M0 -6 C10 -16 10 -30 0 -38 C-10 -30 -10 -16 0 -6 Z M0 -12 V-32" transform="rotate({a})"/>'
                     for a in (45, 135, 225, 315))
    leaves = "".join(f'<path d="M0 -8 C5 -14 5 -20 0 -24 C-5 -20 -5 -14 0 -8 Z" transform="rotate({a})"/>' for a in (0, 90, 180, 270))
    cut = f'{petals}{leaves}<circle r="5"/>'
    return (f'<g fill="none" stroke="#f0d890" stroke-width="1.2" opacity=".5" transform="translate(.9 1)">{cut}</g>'
            f'<g fill="none" stroke="#120c04" stroke-width="1.8" stroke-linejoin="round">{cut}</g>')


def casket_lid():
    h = LID / 2
    rng = random.Random(4401)
    # verdigris only in the chasing's low places and round the seats, the field left brown
    blots = "".join(f'<ellipse cx="{rng.uniform(-h + 30, h - 30):.0f}" cy="{rng.uniform(-h + 30, h - 30):.0f}" '
                    f'rx="{rng.uniform(6, 14):.0f}" ry="{rng.uniform(4, 8):.0f}" fill="url(#cat-verdigris)" opacity=".22" '
                    'filter="url(#soft)"/>' for _ in range(6))
    seats = "".join(f'<circle cx="{x}" cy="{y}" r="{CASK_R + 6}" fill="#0e0a06" opacity=".8"/>'
                    f'<circle cx="{x}" cy="{y}" r="{CASK_R + 6}" fill="none" stroke="url(#cat-gilt)" stroke-width="2"/>'
                    for _, (x, y) in SEASONS)
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            f'<rect x="{-h}" y="{-h}" width="{LID}" height="{LID}" rx="10" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<rect x="{-h + 3}" y="{-h + 3}" width="{LID - 6}" height="{LID - 6}" rx="8" fill="none" stroke="#1a1208" stroke-width="2"/>'
            + blots + chased_border(h, 7, 18) +
            # the field inside the border sunk a little, and the seasons' wheel round the middle: an
            # arrow running round from the flower, the way they walk
            f'<rect x="{-h + 26}" y="{-h + 26}" width="{LID - 52}" height="{LID - 52}" rx="3" fill="#000" opacity=".12"/>'
            '<circle r="50" fill="none" stroke="url(#cat-gilt)" stroke-width="2"/>'
            '<path d="M-14 36 A38 38 0 1 1 14 36" fill="none" stroke="#1c160c" stroke-width="3" stroke-dasharray="6 5"/>'
            '<path d="M16 30 L8 40 L20 42 Z" fill="#1c160c"/>'
            + rosette() + seats
            + look.cool_edge(f"M{-h + 10} {-h + 1} H{h - 2} V{h - 10}", 3, .55))


def casket_open():
    h = LID / 2
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            # the lid sprung back on its hinges, its underside turned towards the viewer
            f'<polygon points="{-h},{-h} {h},{-h} {h + 16},{-h - 88} {-h - 16},{-h - 88}" fill="url(#cat-bronze)" '
            'filter="url(#cat-metal)"/>'
            f'<polygon points="{-h + 12},{-h - 8} {h - 12},{-h - 8} {h + 2},{-h - 80} {-h - 2},{-h - 80}" fill="#2a2012"/>'
            f'<polygon points="{-h + 12},{-h - 8} {h - 12},{-h - 8} {h + 2},{-h - 80} {-h - 2},{-h - 80}" fill="none" '
            'stroke="url(#cat-gilt)" stroke-width="2"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#cat-stud)"/>' for x, y in
                      ((0, -h - 72), (-h + 22, -h - 44), (h - 22, -h - 44), (0, -h - 16))) +
            "".join(f'<rect x="{x - 12}" y="{-h - 6}" width="24" height="12" rx="3" fill="url(#steel)"/>' for x in (-70, 70)) +
            # the walls' rims and the lining inside, cinnabar felt
            f'<rect x="{-h}" y="{-h}" width="{LID}" height="{LID}" rx="10" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<rect x="{-h + 14}" y="{-h + 14}" width="{LID - 28}" height="{LID - 28}" rx="4" fill="#6e1710"/>'
            f'<rect x="{-h + 14}" y="{-h + 14}" width="{LID - 28}" height="{LID - 28}" rx="4" fill="url(#cat-linen)" opacity=".12" '
            'filter="url(#cloth-relief)"/>'
            f'<rect x="{-h + 14}" y="{-h + 14}" width="{LID - 28}" height="30" fill="#000" opacity=".45"/>'
            f'<rect x="{-h + 14}" y="{-h + 14}" width="22" height="{LID - 28}" fill="#000" opacity=".35"/>'
            '<ellipse cx="4" cy="22" rx="64" ry="22" fill="url(#contact-shadow)"/>')


def casket_button(s):
    return (look.defs("cat-bronze", "cat-gilt") +
            f'<circle r="{CASK_R}" cx="2" cy="3" fill="#000" opacity=".55"/>'
            f'<circle r="{CASK_R}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<circle r="{CASK_R - 4}" fill="#2a2214"/><circle r="{CASK_R - 5}" fill="url(#cat-bronze)" filter="url(#bevel)"/>'
            + look.raised(s, 0, 0, 36))


def casket_glow():
    return (f'<circle r="{CASK_R + 6}" fill="none" stroke="#ffc860" stroke-width="8" opacity=".3"/>'
            f'<circle r="{CASK_R + 2}" fill="none" stroke="#fff0b8" stroke-width="3.5"/>'
            f'<circle r="{CASK_R - 5}" fill="#ffe08a" opacity=".28"/>')


# ---------------------------------------------------------------- the sack (iner2)

SACK = (360, 280)
TAG = [("foot", 5), ("eye", 2), ("ear", 4), ("hand", 3)]  # top to bottom, as stitched
KNOT = (120, -6)


def bundle1(pkg, fragment, knife):
    p = pkg.pics
    pkg.svg("sack-tied", cbox(SACK[0] + 20, SACK[1] + 10), lit(sack_tied()), "the linen sack tied with a cord, a knife's outline by the knot")
    pkg.svg("sack-open", cbox(SACK[0] + 20, SACK[1] + 10), lit(sack_open()), "the sack cut open, the stitched tag on its lining")
    pkg.svg("sack-cut", (-150, -96, 300, 40), lit(cut_line()), "the slit the knife leaves along the sack")
    ch = [pic(f"{p}/sack-tied.svg", frames=[1, 9], keys={7: {"alpha": 1}, 9: {"alpha": 0}}),
          pic(f"{p}/sack-cut.svg", frames=[3, 8], keys={3: {"alpha": 0}, 6: {"alpha": 1}}),
          pic(f"{p}/sack-open.svg", frames=[7, 12], keys={7: {"alpha": 0}, 10: {"alpha": 1}}),
          item(None, knife, (120, -104), .8, [2, 7], keys={2: {"at": [120, -104]}, 6: {"at": [-110, -96]},
                                                          7: {"at": [-150, -120]}}, rotate=-20),
          item("oc", fragment, (84, 26), .62, [12, 12])]
    pkg.clips["bundle1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12],
                            "hit": [-SACK[0] / 2, -SACK[1] / 2, *SACK], "children": ch}
    return "bundle1"


def sack_shape():
    return ("M-160 10 C-172 -62 -126 -112 -40 -116 C30 -118 84 -86 108 -36 L120 -22 L120 14 L108 30 "
            "C88 86 30 120 -40 116 C-112 114 -156 80 -160 10 Z")


NECK = ("M120 -22 C134 -30 146 -46 170 -44 C164 -30 176 -20 186 -22 C178 -8 178 8 188 20 C176 22 166 34 172 46 "
        "C148 46 136 30 120 14 Z")

# the sack once cut: slumped flat on the cloth, its neck loose and splayed, the slit laid open
SLUMPED = ("M-170 40 C-178 -20 -150 -70 -70 -84 C0 -94 70 -80 108 -40 L124 -26 L126 20 L112 40 "
           "C96 96 30 122 -50 120 C-120 118 -164 92 -170 40 Z")
NECK_LOOSE = ("M120 -26 C134 -32 152 -36 166 -26 C178 -12 172 6 182 22 C184 42 168 60 148 64 "
              "C136 50 128 36 122 20 Z")


def weave(shape, pid, op=1):
    """Linen's weave over `shape`: fine threads across and along, light and dark by turns."""
    return (f'<defs><pattern id="{pid}" width="4" height="4" patternUnits="userSpaceOnUse" patternTransform="rotate(-8)">'
            '<rect width="4" height="2" fill="#fff" opacity=".10"/><rect width="2" height="4" fill="#3a2c14" opacity=".12"/>'
            f'</pattern></defs><path d="{shape}" fill="url(#{pid})" opacity="{op}"/>')


def folds(lines, dark=.34, light=.22):
    """Soft folds in the cloth: a shadowed valley, the light catching the ridge beside it."""
    return "".join(f'<path d="{d}" fill="none" stroke="#4a3a1c" stroke-width="7" stroke-linecap="round" opacity="{dark}" '
                   'filter="url(#soft)"/>'
                   f'<path d="{d}" fill="none" stroke="#fff8e4" stroke-width="3" stroke-linecap="round" opacity="{light}" '
                   'transform="translate(-4 -3)" filter="url(#soft)"/>'
                   f'<path d="{d}" fill="none" stroke="#6a5630" stroke-width="1.4" stroke-linecap="round" opacity=".45"/>'
                   for d in lines)


def volume(shape=None):
    """The sack's roundness: light on its upper left, its belly in shadow, the folds gathered
    towards the tied neck, and the seam stitched along its bottom."""
    shape = shape or sack_shape()
    return ('<defs><radialGradient id="sackRound" cx=".35" cy=".3" r=".75"><stop offset="0" stop-color="#fff6dc" stop-opacity=".28"/>'
            '<stop offset=".6" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#1a1206" stop-opacity=".5"/>'
            f'</radialGradient></defs><path d="{shape}" fill="url(#sackRound)"/>'
            '<path d="M-150 40 C-130 90 -70 108 0 106 C50 104 84 84 102 50" fill="none" stroke="#5e4a28" stroke-width="2.5" '
            'stroke-dasharray="6 5" opacity=".8"/>'
            + folds(("M116 -14 C70 -30 10 -60 -60 -70", "M116 -4 C60 -6 0 -20 -90 -10", "M116 6 C70 20 20 40 -50 62",
                     "M114 14 C90 40 60 70 20 92", "M112 -20 C90 -50 60 -80 20 -98")))


def cord(kx):
    """The hemp cord wound three times round the neck, its twist showing."""
    turns = [f"M{kx - 4} -26 C{kx - 10} -8 {kx - 10} 8 {kx - 4} 22", f"M{kx + 3} -26 C{kx - 3} -8 {kx - 3} 8 {kx + 3} 22",
             f"M{kx + 10} -24 C{kx + 4} -8 {kx + 4} 8 {kx + 10} 20"]
    return (f'<path d="{" ".join(turns)}" fill="none" stroke="#3a2a14" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="{" ".join(turns)}" fill="none" stroke="#a88c58" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="{" ".join(turns)}" fill="none" stroke="#e2cc94" stroke-width="1.3" stroke-dasharray="5 2.5" opacity=".8" '
            'transform="translate(-.8 -.6)"/>')


def sack_tied():
    kx, ky = KNOT
    return (look.defs("cat-linen") + shadow(-6, 118, 170, 16, .9) +
            f'<path d="{sack_shape()}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + weave(sack_shape(), "sw1") + volume() +
            f'<path d="{sack_shape()}" fill="none" stroke="#5a4624" stroke-width="2" opacity=".6"/>'
            f'<path d="{NECK}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + weave(NECK, "sw2") +
            folds(("M136 -28 L170 -36", "M138 -4 L184 -8", "M138 12 L182 16", "M134 24 L166 40"), .3, .18)
            + f'<path d="{NECK}" fill="none" stroke="#5a4624" stroke-width="1.6" opacity=".6"/>'
            + cord(kx + 4) +
            # the knot and its loose ends
            f'<circle cx="{kx + 6}" cy="{ky + 22}" r="8" fill="#5a4420"/><circle cx="{kx + 4}" cy="{ky + 20}" r="4" fill="#a88c58" opacity=".7"/>'
            f'<path d="M{kx + 6} {ky + 26} C{kx + 16} {ky + 50} {kx + 2} {ky + 64} {kx + 14} {ky + 84} M{kx + 8} {ky + 28} '
            f'C{kx + 28} {ky + 44} {kx + 34} {ky + 58} {kx + 44} {ky + 64}" fill="none" stroke="#a88c58" stroke-width="4.5" '
            'stroke-linecap="round"/>'
            f'<path d="M{kx + 6} {ky + 26} C{kx + 16} {ky + 50} {kx + 2} {ky + 64} {kx + 14} {ky + 84} M{kx + 8} {ky + 28} '
            f'C{kx + 28} {ky + 44} {kx + 34} {ky + 58} {kx + 44} {ky + 64}" fill="none" stroke="#e2cc94" stroke-width="1.3" '
            'stroke-dasharray="5 2.5" opacity=".8" transform="translate(-.8 -.6)"/>'
            # the knife's outline drawn on the cloth by the knot, its edge towards the cord
            f'<g transform="translate({kx - 48} {ky - 16}) rotate(-20)" fill="none" stroke="#1a1a26" stroke-width="2.6" '
            'stroke-dasharray="7 4" stroke-linejoin="round">'
            '<path d="M-30 -7 L34 -9 C44 -6 48 0 42 7 L-30 7 Z"/><rect x="-74" y="-9" width="44" height="18" rx="7"/></g>')


def cut_line():
    return ('<path d="M-140 -74 C-80 -90 0 -94 80 -82 L112 -60" fill="none" stroke="#1a1408" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M-140 -71 C-80 -87 0 -91 80 -79" fill="none" stroke="#f4ecd8" stroke-width="1.5" opacity=".8"/>')


def stitches(n, x, y):
    """n straight stitches of red thread side by side, each with the pricks of its needle."""
    out = []
    for k in range(n):
        sx = x + 15 * k
        out.append(f'<path d="M{sx} {y - 10} V{y + 10}" stroke="{THREAD}" stroke-width="4.5" stroke-linecap="round"/>'
                   f'<circle cx="{sx}" cy="{y - 13}" r="1.4" fill="#3a2a1a"/><circle cx="{sx}" cy="{y + 13}" r="1.4" fill="#3a2a1a"/>')
    return "".join(out)


TAG_EDGE = ("M-82 -76 C-40 -80 30 -74 82 -78 C80 -30 84 30 80 76 C30 80 -40 74 -82 78 C-80 30 -84 -30 -82 -76 Z")


def tag():
    """The linen tag sewn to the lining: a patch of finer, whiter cloth, hemmed top and bottom,
    its cut sides fraying, whipped on with red thread; each votive sign worked in dark thread, its
    stitches after it."""
    rng = random.Random(4405)
    frayed = " ".join(f"M{sx * 82 + sx * rng.uniform(-1, 1):.1f} {y:.1f} l{sx * rng.uniform(3, 7):.1f} {rng.uniform(-1.5, 1.5):.1f}"
                      for sx in (-1, 1) for y in range(-70, 72, 5))
    whip = " ".join(f"M{x - 3} {sy * 80 - sy * 4} l6 {sy * 8}" for x in range(-70, 74, 14) for sy in (-1, 1))
    out = [f'<path d="{TAG_EDGE}" fill="#000" opacity=".28" transform="translate(3 4)" filter="url(#soft)"/>',
           f'<path d="{TAG_EDGE}" fill="#f6efdc" filter="url(#cat-cloth)"/>', weave(TAG_EDGE, "tagWeave", .8),
           f'<path d="{frayed}" stroke="#d8ccac" stroke-width="1.2" stroke-linecap="round"/>',
           # the hems, folded under along the top and the bottom
           '<path d="M-82 -68 C-40 -72 30 -66 82 -70 M-82 70 C-40 66 30 72 82 68" fill="none" stroke="#b8aa88" stroke-width="2"/>',
           '<path d="M-82 -66 C-40 -70 30 -64 82 -68 M-82 72 C-40 68 30 74 82 70" fill="none" stroke="#fffaf0" stroke-width="1" opacity=".7"/>',
           f'<path d="{whip}" stroke="{THREAD}" stroke-width="2.4" stroke-linecap="round"/>']
    for k, (s, n) in enumerate(TAG):
        y = -48 + 32 * k
        out.append(look.sign(s, -48, y, 28, "#262636", "#f6efdc"))
        out.append(stitches(n, -16, y))
    return "".join(out)


def fray(x0=-144, x1=84, y0=-80, lift=24):
    """Loose threads along the knife's cut."""
    rng = random.Random(4402)
    out = []
    for k in range(34):
        t = k / 33
        x = x0 + (x1 - x0) * t
        y = y0 - lift * (1 - (2 * t - 1) ** 2) + (10 * t if t > .85 else 0)
        out.append(f"M{x:.1f} {y:.1f} l{rng.uniform(-3, 3):.1f} {rng.uniform(4, 9):.1f}")
    return f'<path d="{" ".join(out)}" stroke="#8a7a58" stroke-width="1.4" stroke-linecap="round"/>'


def cut_cord():
    """The cord cut through by the knot: its two ends lying loose below the neck, each frayed
    where the knife went through."""
    ends = ("M132 28 C144 48 154 70 144 94 C136 112 150 126 168 126", "M174 62 C186 80 190 98 180 114")
    body = "".join(f'<path d="{d}" fill="none" stroke="#3a2a14" stroke-width="6.5" stroke-linecap="round"/>'
                   f'<path d="{d}" fill="none" stroke="#a88c58" stroke-width="4.5" stroke-linecap="round"/>'
                   f'<path d="{d}" fill="none" stroke="#e2cc94" stroke-width="1.3" stroke-dasharray="5 2.5" opacity=".8" '
                   'transform="translate(-.8 -.6)"/>' for d in ends)
    tufts = "".join(f'<path d="M{x} {y} l{dx} {dy} M{x} {y} l{dx + 4} {dy - 3} M{x} {y} l{dx - 3} {dy + 4}" stroke="#c8ac70" '
                    'stroke-width="1.4" stroke-linecap="round"/>' for x, y, dx, dy in ((168, 126, 7, 2), (180, 114, 5, 6)))
    return body + tufts


def sack_open():
    """The sack slit along its top and slumped flat, its cloth laid back: the outside at the rim,
    the paler lining spread, the tag sewn in the middle of it, the cut cord fallen loose."""
    lining = ("M-150 -58 C-90 -80 0 -84 84 -70 C112 -30 112 56 86 92 C20 108 -92 108 -140 84 C-162 40 -164 -20 -150 -58 Z")
    flap = ("M-156 -50 C-164 -84 -128 -110 -60 -114 C0 -120 64 -110 100 -90 L88 -68 C0 -84 -84 -80 -150 -58 Z")
    return (look.defs("cat-linen") + shadow(-10, 122, 186, 14, .9) +
            f'<path d="{SLUMPED}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + weave(SLUMPED, "sw1") + volume(SLUMPED) +
            f'<path d="{SLUMPED}" fill="none" stroke="#5a4624" stroke-width="2" opacity=".6"/>'
            # the cut cloth folded back along the slit, its edge frayed
            f'<path d="{flap}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + weave(flap, "sw3") +
            folds(("M-130 -90 C-90 -100 -40 -102 10 -98", "M-40 -110 C-20 -96 10 -88 40 -84"), .28, .2) +
            '<path d="M-156 -50 C-164 -84 -128 -110 -60 -114 C0 -120 64 -110 100 -90" fill="none" stroke="#5a4624" stroke-width="2" '
            'opacity=".6"/>'
            f'<path d="{lining}" fill="#e6d8b8" filter="url(#cat-cloth)"/>' + weave(lining, "sw4", .8) +
            f'<path d="{lining}" fill="none" stroke="#000" stroke-width="16" opacity=".14"/>'
            f'<path d="{lining}" fill="none" stroke="#6e5a36" stroke-width="3.5"/>' + fray(-146, 84, -62, 20) +
            folds(("M-130 70 C-90 60 -60 80 -20 74", "M60 -40 C74 0 70 40 60 80"), .22, .16) +
            f'<path d="{NECK_LOOSE}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + weave(NECK_LOOSE, "sw2") +
            folds(("M126 -16 L162 -24", "M128 2 L172 12", "M128 16 L158 52"), .3, .18) +
            f'<path d="{NECK_LOOSE}" fill="none" stroke="#5a4624" stroke-width="1.6" opacity=".6"/>'
            + cut_cord() +
            f'<g transform="translate(-44 10) rotate(-4)">{tag()}</g>')


# ---------------------------------------------------------------- the clue paper (iner3)

SHEET = (580, 180)
PACKET = (320, 200)


def cluepaper2(pkg):
    p = pkg.pics
    pkg.svg("papyrus-folded", cbox(PACKET[0] + 20, PACKET[1] + 30), lit(folded()), "the clue paper folded, tied with red thread")
    pkg.svg("papyrus-open", cbox(SHEET[0] + 20, SHEET[1] + 30), lit(sheet()), "the clue paper unfolded: the frieze's ten signs")
    unfold = {2: {"scale": [.34, .72], "alpha": 0}, 5: {"scale": [.6, .9], "alpha": 1}, 9: {"scale": [1, 1]}}
    pkg.clips["cluepaper2"] = {"frames": 10, "labels": {"s1": 1, "s11": 2}, "stops": [1, 10],
                               "hit": [-PACKET[0] / 2, -PACKET[1] / 2, *PACKET], "children": [
        pic(f"{p}/papyrus-folded.svg", frames=[1, 5], keys={2: {"alpha": 1, "scale": [1, 1]}, 5: {"alpha": 0, "scale": [1.3, 1]}}),
        child(svg=f"{p}/papyrus-open.svg", input=False, frames=[2, 10], keys=unfold)]}
    return "cluepaper2"


def papyrus(w, h, rng, folds):
    """A papyrus sheet w x h round 0, 0: its fibres laid across and along, darker at the folds."""
    out = [f'<rect x="{-w / 2 + 4}" y="{-h / 2 + 6}" width="{w}" height="{h}" fill="#000" opacity=".35"/>',
           f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="url(#cat-papyrus)" filter="url(#plaster-relief)"/>']
    fib = []
    for _ in range(int(h / 4)):
        y = rng.uniform(-h / 2 + 2, h / 2 - 2)
        fib.append(f"M{-w / 2 + 2} {y:.1f} H{w / 2 - 2}")
    out.append(f'<path d="{" ".join(fib)}" stroke="#a88a50" stroke-width=".8" opacity=".35"/>')
    fib = []
    for _ in range(int(w / 6)):
        x = rng.uniform(-w / 2 + 2, w / 2 - 2)
        fib.append(f"M{x:.1f} {-h / 2 + 2} V{h / 2 - 2}")
    out.append(f'<path d="{" ".join(fib)}" stroke="#c8aa6a" stroke-width=".7" opacity=".25"/>')
    for x in folds:
        out.append(f'<rect x="{x - 5}" y="{-h / 2}" width="10" height="{h}" fill="#6a4e24" opacity=".16"/>'
                   f'<path d="M{x} {-h / 2} V{h / 2}" stroke="#fff6dc" stroke-width="1.2" opacity=".5"/>')
    return "".join(out)


def sheet():
    w, h = SHEET
    rng = random.Random(4403)
    out = [look.defs("cat-papyrus"), papyrus(w, h, rng, [-w / 4, 0, w / 4])]
    step = (w - 60) / 10
    for k, s in enumerate(puzzles_boxes.FRIEZE):
        x = -w / 2 + 30 + step * (k + .5)
        out.append(look.sign(s, x, -6, 40, INK, "#e8d49c"))
    # the ink rules above and below, and an arrow: they are read left to right
    out.append(f'<path d="M{-w / 2 + 24} -44 H{w / 2 - 24} M{-w / 2 + 24} 32 H{w / 2 - 24}" stroke="{INK}" stroke-width="2" opacity=".7"/>')
    out.append(f'<path d="M-60 56 H52 M44 49 L56 56 L44 63" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" '
               'stroke-linejoin="round" opacity=".8"/>')
    return "".join(out)


def folded():
    """The sheet folded in three: the last third laid over the middle, its edge and the creases
    showing, the red thread wound twice round the packet and tied in a bow."""
    w, h = PACKET
    rng = random.Random(4404)
    # the folded sheet's layers showing at its edges
    layers = "".join(f'<rect x="{-w / 2 + d}" y="{-h / 2 + d}" width="{w}" height="{h}" fill="{c}" stroke="#6a4e24" stroke-width=".8"/>'
                     for d, c in ((8, "#b89a60"), (4, "#cdb078")))
    fx = w / 6  # the flap's edge, a third in from the right
    flap = (f'<path d="M{fx} {-h / 2 - 3} L{w / 2 + 2} {-h / 2 - 1} L{w / 2 + 3} {h / 2 + 2} L{fx - 2} {h / 2 + 3} Z" fill="#000" '
            'opacity=".3" transform="translate(-5 3)" filter="url(#soft)"/>'
            f'<g transform="translate(0 -2)">{papyrus_part(fx, w / 2 + 2, -h / 2 - 1, h / 2 + 2, rng)}</g>'
            f'<path d="M{fx} {-h / 2 - 3} L{fx - 2} {h / 2 + 1}" stroke="#5a3e18" stroke-width="2.2"/>'
            f'<path d="M{fx + 2} {-h / 2 - 3} L{fx} {h / 2 + 1}" stroke="#fff6dc" stroke-width="1.2" opacity=".7"/>')
    creases = (f'<rect x="{-w / 6 - 6}" y="{-h / 2}" width="12" height="{h}" fill="#6a4e24" opacity=".14"/>'
               f'<path d="M{-w / 6} {-h / 2} V{h / 2}" stroke="#7a5a2a" stroke-width="1.6" opacity=".55"/>'
               f'<path d="M{-w / 6 + 1.5} {-h / 2} V{h / 2}" stroke="#fff6dc" stroke-width="1" opacity=".5"/>')
    tx = w / 2 - 90  # the thread's two turns, over the flap
    turns = f'M{tx - 14} {-h / 2 - 4} V{h / 2 + 4} M{tx + 14} {-h / 2 - 4} V{h / 2 + 4}'
    return (look.defs("cat-papyrus") + shadow(6, h / 2 + 12, w / 2, 12, .8) + layers + papyrus(w, h, rng, []) + creases + flap
            + f'<rect x="{-w / 2}" y="{-h / 2}" width="{w / 2}" height="{h}" fill="#fff6dc" opacity=".1"/>'
            # the red thread round it, tied in a bow, its turns shadowed where they press on the papyrus
            + f'<path d="{turns}" stroke="#000" stroke-width="5" opacity=".3" transform="translate(1.5 1.5)"/>'
            + f'<path d="{turns}" stroke="#a82a1e" stroke-width="5"/>'
            + f'<path d="{turns}" stroke="#e06a50" stroke-width="1.4" opacity=".6" transform="translate(-1 0)"/>'
            + f'<g transform="translate({tx} 0) scale(1.5)" fill="none" stroke="#a82a1e" stroke-width="3.4" stroke-linecap="round">'
              '<path d="M0 0 C-18 -22 -40 -12 -26 4 C-18 12 -6 6 0 0 Z"/><path d="M0 0 C18 -22 40 -12 26 4 C18 12 6 6 0 0 Z"/>'
              '<path d="M0 0 C-6 20 -16 30 -24 44 M0 0 C8 18 18 28 22 44"/><circle r="4.5" fill="#8a1e14" stroke="none"/></g>')


def papyrus_part(x0, x1, y0, y1, rng):
    """A piece of papyrus from x0 to x1, y0 to y1, its fibres laid across it."""
    w, h = x1 - x0, y1 - y0
    fib = " ".join(f"M{x0 + 2:.1f} {rng.uniform(y0 + 2, y1 - 2):.1f} h{w - 4:.1f}" for _ in range(int(h / 4)))
    return (f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="url(#cat-papyrus)" filter="url(#plaster-relief)"/>'
            f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="#fff6dc" opacity=".12"/>'
            f'<path d="{fib}" stroke="#a88a50" stroke-width=".8" opacity=".35"/>')
