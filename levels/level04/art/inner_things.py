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


def casket_lid():
    h = LID / 2
    rng = random.Random(4401)
    blots = "".join(f'<ellipse cx="{rng.uniform(-h, h):.0f}" cy="{rng.uniform(-h, h):.0f}" rx="{rng.uniform(8, 26):.0f}" '
                    f'ry="{rng.uniform(5, 16):.0f}" fill="url(#cat-patina)"/>' for _ in range(10))
    seats = "".join(f'<circle cx="{x}" cy="{y}" r="{CASK_R + 5}" fill="#0e0a06" opacity=".75"/>' for _, (x, y) in SEASONS)
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            f'<rect x="{-h}" y="{-h}" width="{LID}" height="{LID}" rx="10" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            + blots +
            f'<rect x="{-h + 10}" y="{-h + 10}" width="{LID - 20}" height="{LID - 20}" rx="6" fill="none" stroke="url(#cat-gilt)" stroke-width="3"/>'
            f'<circle r="48" fill="none" stroke="url(#cat-gilt)" stroke-width="2.5"/>'
            # the seasons' wheel in the middle: an arrow running round from the flower, the way they walk
            '<path d="M-14 36 A38 38 0 1 1 14 36" fill="none" stroke="#1c160c" stroke-width="3" stroke-dasharray="6 5"/>'
            '<path d="M16 30 L8 40 L20 42 Z" fill="#1c160c"/>'
            + look.raised("sun", 0, 0, 34) + seats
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
    pkg.svg("sack-tied", cbox(*SACK), lit(sack_tied()), "the linen sack tied with a cord, a knife's outline by the knot")
    pkg.svg("sack-open", cbox(*SACK), lit(sack_open()), "the sack cut open, the stitched tag on its lining")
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
    return ("M-160 10 C-170 -70 -116 -118 -30 -116 C40 -114 90 -80 108 -36 L120 -22 L120 14 L108 30 "
            "C90 84 36 118 -36 116 C-116 114 -154 84 -160 10 Z")


NECK = ("M120 -22 C134 -30 146 -46 170 -44 C164 -30 176 -20 186 -22 C178 -8 178 8 188 20 C176 22 166 34 172 46 "
        "C148 46 136 30 120 14 Z")


def volume():
    """The sack's roundness: light on its upper left, its belly in shadow, a few creases
    and the seam stitched along its bottom."""
    return ('<defs><radialGradient id="sackRound" cx=".35" cy=".3" r=".75"><stop offset="0" stop-color="#fff" stop-opacity=".22"/>'
            '<stop offset=".6" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".45"/>'
            f'</radialGradient></defs><path d="{sack_shape()}" fill="url(#sackRound)"/>'
            '<path d="M-150 40 C-130 90 -70 108 0 106 C50 104 84 84 102 50" fill="none" stroke="#5e5440" stroke-width="2.5" '
            'stroke-dasharray="6 5" opacity=".8"/>'
            + "".join(f'<path d="{f}" fill="none" stroke="#5e5440" stroke-width="2.5" stroke-linecap="round" opacity=".55"/>'
                      for f in ("M-120 -70 C-96 -40 -92 10 -112 64", "M-40 -100 C-26 -60 -30 30 -46 96",
                                "M40 -84 C58 -50 62 20 48 86", "M84 -52 L116 -20", "M84 64 L116 16", "M96 -6 H120")))


def cord(kx):
    return (f'<path d="M{kx - 4} -26 C{kx - 10} -8 {kx - 10} 8 {kx - 4} 22 M{kx + 3} -26 C{kx - 3} -8 {kx - 3} 8 {kx + 3} 22 '
            f'M{kx + 10} -24 C{kx + 4} -8 {kx + 4} 8 {kx + 10} 20" fill="none" stroke="#3a2c18" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{kx - 4} -26 C{kx - 10} -8 {kx - 10} 8 {kx - 4} 22" fill="none" stroke="#8a7448" stroke-width="1.5" opacity=".7"/>')


def sack_tied():
    kx, ky = KNOT
    return (look.defs("cat-linen") + shadow(-6, 118, 170, 16, .9) +
            f'<path d="{sack_shape()}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + volume() +
            f'<path d="{NECK}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>'
            '<path d="M136 -28 L170 -36 M138 -4 L184 -8 M138 12 L182 16 M134 24 L166 40" stroke="#5e5440" stroke-width="2" opacity=".6"/>'
            + cord(kx + 4) +
            # the knot and its loose ends
            f'<circle cx="{kx + 6}" cy="{ky + 22}" r="8" fill="#4a3a20"/>'
            f'<path d="M{kx + 6} {ky + 26} C{kx + 16} {ky + 50} {kx + 2} {ky + 64} {kx + 14} {ky + 84} M{kx + 8} {ky + 28} '
            f'C{kx + 28} {ky + 44} {kx + 34} {ky + 58} {kx + 44} {ky + 64}" fill="none" stroke="#4a3a20" stroke-width="4.5" '
            'stroke-linecap="round"/>'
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


def tag():
    """The linen tag sewn to the lining: each votive sign worked in dark thread, its stitches after it."""
    out = ['<rect x="-82" y="-78" width="164" height="156" rx="4" fill="#000" opacity=".3" transform="translate(3 4)"/>',
           '<rect x="-82" y="-78" width="164" height="156" rx="4" fill="#f8f4ea" filter="url(#cat-cloth)"/>',
           '<rect x="-75" y="-71" width="150" height="142" rx="3" fill="none" stroke="#8a7e66" stroke-width="1.6" stroke-dasharray="4 3"/>',
           # the tag's corners sewn to the lining
           ''.join(f'<path d="M{x - 4} {y - 4} L{x + 4} {y + 4} M{x + 4} {y - 4} L{x - 4} {y + 4}" stroke="#5e5440" stroke-width="2"/>'
                   for x in (-76, 76) for y in (-72, 72))]
    for k, (s, n) in enumerate(TAG):
        y = -51 + 34 * k
        out.append(look.sign(s, -48, y, 28, "#262636", "#f8f4ea"))
        out.append(stitches(n, -16, y))
    return "".join(out)


def fray():
    """Loose threads along the knife's cut."""
    rng = random.Random(4402)
    out = []
    for k in range(34):
        t = k / 33
        x = -144 + 228 * t
        y = -80 - 24 * (1 - (2 * t - 1) ** 2) + (10 * t if t > .85 else 0)
        out.append(f"M{x:.1f} {y:.1f} l{rng.uniform(-3, 3):.1f} {rng.uniform(4, 9):.1f}")
    return f'<path d="{" ".join(out)}" stroke="#8a8070" stroke-width="1.4" stroke-linecap="round"/>'


def sack_open():
    """The sack slit along its top and its cloth laid back: the outside at the rim, the paler
    lining spread, the tag sewn in the middle of it."""
    lining = ("M-146 -80 C-80 -104 0 -108 86 -92 C118 -44 120 60 90 100 C24 118 -92 116 -138 92 C-160 46 -162 -30 -146 -80 Z")
    return (look.defs("cat-linen") + shadow(-6, 118, 170, 16, .9) +
            f'<path d="{sack_shape()}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + volume() +
            # the cut cloth folded back along the slit, its edge frayed
            '<path d="M-150 -70 C-156 -104 -120 -128 -60 -126 C0 -130 60 -122 96 -98 L86 -92 C0 -108 -80 -104 -146 -80 Z" '
            'fill="url(#cat-linen)" filter="url(#cat-cloth)"/>'
            '<path d="M-150 -70 C-156 -104 -120 -128 -60 -126 C0 -130 60 -122 96 -98" fill="none" stroke="#000" stroke-width="6" '
            'opacity=".18"/>'
            f'<path d="{lining}" fill="#e2dac6" filter="url(#cat-cloth)"/>'
            f'<path d="{lining}" fill="none" stroke="#000" stroke-width="14" opacity=".12"/>'
            f'<path d="{lining}" fill="none" stroke="#6e6450" stroke-width="3.5"/>' + fray() +
            f'<path d="{NECK}" fill="url(#cat-linen)" filter="url(#cat-cloth)"/>' + cord(124) +
            f'<g transform="translate(-40 6) rotate(-3)">{tag()}</g>')


# ---------------------------------------------------------------- the clue paper (iner3)

SHEET = (580, 180)
PACKET = (200, 130)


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
    w, h = PACKET
    rng = random.Random(4404)
    # the folded sheet's layers showing at its edges
    layers = "".join(f'<rect x="{-w / 2 + d}" y="{-h / 2 + d}" width="{w}" height="{h}" fill="{c}" stroke="#6a4e24" stroke-width=".8"/>'
                     for d, c in ((8, "#b89a60"), (4, "#cdb078")))
    return (look.defs("cat-papyrus") + shadow(6, h / 2 + 10, w / 2, 10, .8) + layers + papyrus(w, h, rng, [])
            + f'<path d="M{-w / 2} {-h / 2 + 8} L{w / 2} {-h / 2}" stroke="#6a4e24" stroke-width="2" opacity=".4"/>'
            + f'<rect x="{-w / 2}" y="{-h / 2}" width="{w / 2}" height="{h}" fill="#fff6dc" opacity=".1"/>'
            # the red thread round it, tied in a bow
            + f'<path d="M-14 {-h / 2 - 2} V{h / 2 + 2} M14 {-h / 2 - 2} V{h / 2 + 2}" stroke="#a82a1e" stroke-width="4"/>'
            + '<g fill="none" stroke="#a82a1e" stroke-width="4" stroke-linecap="round">'
              '<path d="M0 0 C-18 -22 -40 -12 -26 4 C-18 12 -6 6 0 0 Z"/><path d="M0 0 C18 -22 40 -12 26 4 C18 12 6 6 0 0 Z"/>'
              '<path d="M0 0 C-6 20 -16 30 -24 44 M0 0 C8 18 18 28 22 44"/></g>'
            + '<circle r="5" fill="#8a1e14"/>')
