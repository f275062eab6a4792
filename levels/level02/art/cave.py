"""The smugglers' cave: room main4, the saint on his ledge, the strongbox on its high shelf, the
gulls and the fish carved in its walls, and their close-ups zoom17 to zoom20."""
import math
import random

from drawing.framing import child, item, link, over
from drawing.perspective import about, f, glow, path, poly, rect, vignette
from drawing.primitives import box3d, cbox, shadow

import palette
from items import of

VP = (380, 232)
SAINT = ((528, 292), 0.42)
STRONGBOX = ((214, 176), 0.25)
GULLS = ((128, 206), 0.26)
FISH = ((622, 222), 0.26)
GULL_COUNT, FISH_COUNT = 5, 3  # the door's code, carved where the player must step up to count it
# the cave's cross-section about the vanishing point at depth 1: up the left wall, over the roof, down the right
SECTION = [(-420, 270), (-436, 90), (-410, -90), (-320, -210), (-150, -272), (60, -286), (250, -246), (380, -140),
           (428, 30), (416, 270)]
RIBS = [1.5, 1.12, .86, .66, .5, .38, .29]


def draw(pkg):
    pkg.backdrop("main4", backdrop(), "the smugglers' cave: red sandstone ribbed by the tide, tallow lamps, a crack of daylight")
    pkg.clips["saintNet"] = {"passes": False, "children": [{"is": "item", "item": of(19)}]}
    strongbox(pkg)
    for name, body in (("gulls", gulls), ("fish", fish)):
        pkg.svg(f"carving-{name}", cbox(300, 240), body(False), f"the {name} carving, read close")
        pkg.svg(f"carving-{name}-worn", cbox(300, 240), body(True), f"the {name} carving, worn past counting from afar")
        pkg.clips[f"{name}Carving"] = {"svg": f"{pkg.pics}/carving-{name}.svg", "input": False}
        pkg.clips[f"{name}Worn"] = {"svg": f"{pkg.pics}/carving-{name}-worn.svg", "input": False}
    pkg.scenes["main4"] = {"things": [
        {"is": "bg_main4"}, {"is": "gullsWorn", "at": list(GULLS[0]), "scale": GULLS[1]},
        {"is": "fishWorn", "at": list(FISH[0]), "scale": FISH[1]},
        {"name": "zm18_mc", "is": "saintNet", "at": list(SAINT[0]), "scale": SAINT[1]},
        link("main3", (14, 300, 104, 166)), link("main5", (322, 170, 116, 118)),
        over(*STRONGBOX, (240, 190), "zoom17"), over(*SAINT, (130, 140), "zoom18"),
        over(*GULLS, (300, 240), "zoom19"), over(*FISH, (300, 240), "zoom20")]}
    pkg.closeup("zoom17", "main4", [("zm17_mc", "strongbox", *STRONGBOX)])
    pkg.closeup("zoom18", "main4", [("zm18_mc", "saintNet", *SAINT)], want=1.5, mmax=5)
    pkg.closeup("zoom19", "main4", [(None, "gullsCarving", *GULLS)], want=1.05)
    pkg.closeup("zoom20", "main4", [(None, "fishCarving", *FISH)], want=1.05)


# ---------------------------------------------------------------- the strongbox

def strongbox(pkg):
    """zm17_mc, 10 frames: the iron strongbox shut; from "a1" its lid swings up; the sealed
    chart lies in it on the last."""
    body = (shadow(6, 82, 130, 14, .8) + box3d(-110, -30, 110, 78, 40, 1, "url(#rust)", "metal-relief", r=4)
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#steel-round)"/>' for x in (-98, 98) for y in (-18, 24, 66))
            + '<rect x="-110" y="20" width="220" height="10" fill="#000" opacity=".3"/>'
            + poly([(-100, -30), (100, -30), (124, -50), (-76, -50)], "#0c0806"))
    lid = (poly([(-112, -30), (112, -30), (140, -52), (-84, -52)], "url(#rust)", 'filter="url(#metal-relief)"')
           + rect(-112, -62, 224, 34, "url(#rust)", 'rx="4" filter="url(#metal-relief)"')
           + poly([(-112, -62), (112, -62), (140, -84), (-84, -84)], "url(#rust)", 'filter="url(#metal-relief)"')
           + '<path d="M-18 -44 h36 v26 a18 18 0 0 1 -36 0 Z" fill="url(#brass)" filter="url(#metal-relief)"/>'
           '<circle cx="0" cy="-26" r="5" fill="#120a04"/>')
    # the lid's inside, seen once it stands up: the same rusted iron in the box's shadow, with its
    # rim and the rivets of the hasp's plate, so that it reads as the lid and not as a hole
    under = (rect(-112, -62, 224, 34, "url(#rust)", 'rx="4" filter="url(#metal-relief)"')
             + rect(-112, -62, 224, 34, "#0c0806", 'rx="4" opacity=".55"')
             + rect(-100, -57, 200, 24, "none", 'rx="3" stroke="#5a3a22" stroke-width="3" opacity=".8"')
             + "".join(f'<circle cx="{x}" cy="-45" r="3.5" fill="url(#steel-round)" opacity=".8"/>' for x in (-14, 14))
             + poly([(-112, -62), (112, -62), (140, -84), (-84, -84)], "url(#rust)", 'filter="url(#metal-relief)"')
             + poly([(-112, -62), (112, -62), (140, -84), (-84, -84)], "#0c0806", 'opacity=".35"'))
    base = pkg.svg("strongbox", (-132, -100, 280, 200), palette.lit("tallow", body), "the iron strongbox on its shelf")
    pkg.svg("strongbox-lid", (-116, -88, 260, 64), palette.lit("tallow", lid), "its lid with the brass hasp")
    pkg.svg("strongbox-lid-under", (-116, -88, 260, 64), palette.lit("tallow", under), "the lid's inside")
    pkg.clips["strongbox"] = {"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "svg": base, "hit": [-112, -84, 252, 166],
                              "children": [
        item("oc", of(18), (8, -40), 0.9, [10, 10]),
        child(svg=f"{pkg.pics}/strongbox-lid.svg", input=False, pivot=[14, -84], frames=[1, 5],
              keys={2: {"scale": [1, 1]}, 5: {"scale": [1, .08]}}),
        child(svg=f"{pkg.pics}/strongbox-lid-under.svg", input=False, pivot=[14, -84], frames=[6, 10],
              keys={6: {"scale": [1, -.1]}, 10: {"scale": [1, -1.2]}})]}


# ---------------------------------------------------------------- the carvings

def carved_face(rng, is_worn):
    """A face of the rock worn smooth by the sea, on which the smugglers cut their signs; from
    afar it is only a smoother patch of the wall."""
    pts = []
    for i in range(18):
        a = 2 * math.pi * i / 18
        r = 1 + rng.uniform(-.06, .06)
        pts.append((140 * r * math.cos(a), 110 * r * math.sin(a)))
    return ('<defs><mask id="faceEdge"><rect x="-150" y="-120" width="300" height="240" fill="#000"/>'
            f'{poly(pts, "#fff", chr(32) + "filter=" + chr(34) + "url(#soft)" + chr(34))}</mask></defs>'
            + (f'<g mask="url(#faceEdge)" opacity=".8">{rect(-150, -120, 300, 240, "url(#redstone)")}</g>'
               # the chisel's border round the face, still sharp where the sea could not reach it,
               # so that from across the cave it reads as a carved panel worth a closer look
               + f'<g filter="url(#carve)">{poly(pts, "none", chr(32) + "stroke=" + chr(34) + "#3a1408" + chr(34) + " stroke-width=" + chr(34) + "7" + chr(34))}</g>'
               if is_worn else
               f'<g mask="url(#faceEdge)">{rect(-150, -120, 300, 240, "url(#redstone)", chr(32) + "filter=" + chr(34) + "url(#stone-relief)" + chr(34))}'
               + rect(-150, -120, 300, 240, "#2a0c04", 'opacity=".5"') + "</g>"))


def worn(body, is_worn, counted=""):
    """Cut lines as they read close, or smoothed by the tide: from the room the deep cuts (the
    boat, the net) still show what the carving is, and the figures to be counted are smoothed into
    one shape of their kind, past counting."""
    if not is_worn:
        return f'<g filter="url(#carve)">{body}{counted}</g>'
    return (f'<defs><filter id="wornSoft"><feGaussianBlur stdDeviation="2.2"/></filter>'
            f'<filter id="wornAway"><feGaussianBlur stdDeviation="6"/></filter></defs>'
            f'<g filter="url(#wornSoft)" opacity=".9"><g filter="url(#carve)">{body}</g></g>'
            f'<g filter="url(#wornAway)" opacity=".9">{counted}</g>')


def gulls(is_worn):
    rng = random.Random(19)
    cut = "#3a1408"
    flock = ((-96, -62, 46), (-40, -82, 40), (16, -58, 44), (70, -86, 38), (104, -44, 40))[:GULL_COUNT]
    birds = "".join(palette.emblem("gull", x, y, s, cut) for x, y, s in flock)
    if is_worn:  # the tide has widened the cuts till the birds run into one another: gulls, past counting
        birds = "".join(palette.emblem("gull", x * .45, y * .6 - 30, s * 1.9, cut) for x, y, s in flock)
    boat = (path("M-80 40 Q0 70 80 40 L64 66 Q0 82 -64 66 Z", cut)
            + path("M0 40 V-12 M0 -10 L40 30 H0", "none", f'stroke="{cut}" stroke-width="5" stroke-linejoin="round"')
            + path("M-120 84 q20 -10 40 0 t40 0 t40 0 t40 0 t40 0 t40 0", "none", f'stroke="{cut}" stroke-width="5"'))
    return palette.defs("redstone") + carved_face(rng, is_worn) + worn(boat, is_worn, birds)


def fish(is_worn):
    rng = random.Random(20)
    cut = "#3a1408"
    net = palette.emblem("net", 0, 8, 200, cut)
    # the fish cut deeper than the net, the bared stone pale in them, so that each stands clear of the mesh
    # (worn, they are as dark as the rest and run together with it)
    school = "".join(palette.emblem("fish", x, y, 70, "#e0a070", 'stroke="#3a1408" stroke-width="4"')
                     for x, y in ((-30, -12), (36, 6), (-4, 46))[:FISH_COUNT])
    if is_worn:  # the catch worn into one pale mass of fish in the net, past counting
        school = "".join(palette.emblem("fish", x * .7, y * .7 + 10, 110, "#c88a60") for x, y in ((-30, -12), (36, 6), (-4, 46)))
    float_ = '<circle cx="0" cy="-86" r="10" fill="none" stroke="#3a1408" stroke-width="5"/>'
    return palette.defs("redstone") + carved_face(rng, is_worn) + worn(net + float_, is_worn, school)


# ---------------------------------------------------------------- the room

def rough(rng, pts, k, jitter):
    return [about(VP, (VP[0] + x + rng.uniform(-jitter, jitter), VP[1] + y + rng.uniform(-jitter, jitter)), k) for x, y in pts]


def backdrop():
    rng = random.Random(44)
    out = [palette.defs("redstone", "redstone-dark", "ochre", "sea"), rect(0, 0, 800, 500, "#0e0604")]
    # the floor: wet sand and rock running to the tunnel's dark mouth
    k0 = RIBS[-1]
    fl = [(-20, 500), (820, 500), (VP[0] + 416 * k0, VP[1] + 270 * k0), (VP[0] - 420 * k0, VP[1] + 270 * k0)]
    out.append('<defs><linearGradient id="sand" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#8a5a3a"/>'
               '<stop offset=".7" stop-color="#4a2818"/><stop offset="1" stop-color="#1a0a04"/></linearGradient></defs>')
    out.append(poly(fl, "url(#sand)", 'filter="url(#stone-relief)"'))
    for i in range(9):  # ripples the tide left in the sand
        y = 330 + i * 18 + i * i * 1.6
        out.append(path(f"M{40 + i * 6} {y:.0f} Q{260} {y - 8:.0f} {420} {y:.0f} T{760 - i * 6} {y - 4:.0f}", "none",
                        'stroke="#000" stroke-width="3" opacity=".18"'))
    out.append(path("M430 420 Q520 396 620 414 Q660 440 600 460 Q500 470 440 452 Z", "url(#sea)", 'filter="url(#water-surface)" opacity=".85"'))
    # the ribs the tide has worn, from the mouth outwards: each a band of rock, lit at its rim
    mouth = rough(rng, SECTION, RIBS[-1], 4)
    out.append(poly(mouth + [(VP[0] + 416 * k0, VP[1] + 270 * k0)], "#030100"))
    for outer, inner in zip(RIBS[:-1][::-1], RIBS[1:][::-1]):
        a, b = rough(rng, SECTION, outer, 10), rough(rng, SECTION, inner, 6)
        band = a + b[::-1]
        shade = min(.75, .9 - outer * .5)
        out.append(poly(band, "url(#redstone)", 'filter="url(#stone-relief)"'))
        out.append(poly(band, "#0a0302", f'opacity="{max(0, shade):.2f}"'))
        out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in b), "none",
                        'stroke="#000" stroke-width="9" opacity=".45" filter="url(#soft)"'))
        out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in a[1:-1]), "none",
                        'stroke="#f0a080" stroke-width="2.5" opacity=".25"'))
    out.append(palette.barrel(176, 432, .8) + palette.barrel(226, 446, .7))
    out.append(sluice())
    out.append(shelf())
    out.append(ledge())
    out.append(palette.tallow_lamp(262, 292, 1.2))
    out.append(palette.tallow_lamp(600, 330, 1.1))
    # the crack of daylight high up, cool on the sand
    out.append(path("M556 8 L566 40 L560 70", "none", 'stroke="#e8f4f4" stroke-width="4" opacity=".8"'))
    out.append(f'<g filter="url(#soft)">{poly([(548, 10), (572, 10), (700, 470), (520, 470)], "url(#cool-beam)", chr(32) + "opacity=" + chr(34) + ".5" + chr(34))}</g>')
    out.append(glow(610, 450, 120, 30, "url(#cool-light)", .6))
    out.append(vignette())
    return "".join(out)


def sluice():
    """The sluice gate back to the boathouse, wound up into its slot: the lantern's glow beyond."""
    return (rect(22, 300, 94, 164, "#2a1408") + glow(70, 400, 60, 80, op=.9)
            + rect(22, 300, 94, 164, "url(#ochre)", 'opacity=".25"')
            # the boathouse's slipway boards beyond, in the lantern's light
            + "".join(path(f"M{30 + 12 * i} 464 L{52 + 6 * i} 380", "none", 'stroke="#1a0c04" stroke-width="2" opacity=".6"') for i in range(8))
            + rect(10, 250, 118, 58, "url(#rust)", 'filter="url(#metal-relief)"')
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="url(#steel-round)"/>' for x in range(20, 124, 16) for y in (258, 298))
            + "".join(f'<path d="M{x} 308 l6 12 l6 -12 Z" fill="url(#rust)"/>' for x in range(12, 124, 12))
            + path("M8 250 V472 M130 250 V472", "none", 'stroke="url(#rust)" stroke-width="10"')
            + path("M69 250 V200", "none", 'stroke="#2a221c" stroke-width="5" stroke-dasharray="6 3"'))


def shelf():
    """The high shelf where the strongbox sits in shadow."""
    (x, y), s = STRONGBOX
    foot = y + 80 * s
    return (poly([(x - 52, foot), (x + 56, foot), (x + 64, foot + 10), (x - 60, foot + 12)], "url(#redstone-dark)",
                 'filter="url(#stone-relief)"')
            + f'<g transform="translate({x} {y}) scale({s})" opacity=".7">'
            + box3d(-112, -62, 112, 78, 40, 1, "#1c1612", "metal-relief", r=4) + "</g>"
            # still in shadow, but its lid's seam, its corner bands and its brass hasp catch the
            # lamp below: a box with a clasp, to be opened
            + f'<g transform="translate({x} {y}) scale({s})">'
            + rect(-112, -30, 224, 5, "#6a4a30", 'opacity=".8"')
            + "".join(rect(bx, -62, 12, 140, "#5a4030", 'opacity=".75"') for bx in (-104, 92))
            + '<path d="M-22 -48 h44 v30 a22 22 0 0 1 -44 0 Z" fill="url(#brass)" stroke="#2a1808" stroke-width="3"/>'
            '<circle cx="0" cy="-26" r="6" fill="#120a04"/><ellipse cx="-8" cy="-40" rx="7" ry="3" fill="#fff6d0" opacity=".6"/>'
            + "</g>")


def ledge():
    """A shelf of rock jutting from the right wall, where the fisherman saint stands."""
    (x, y), s = SAINT
    foot = y + 50 * s
    top = [(x - 34, foot), (x + 60, foot - 8), (x + 70, foot + 2), (x - 30, foot + 10)]
    face = [(x - 30, foot + 10), (x + 70, foot + 2), (x + 66, foot + 26), (x + 20, foot + 44), (x - 20, foot + 26)]
    return (poly(face, "url(#redstone-dark)", 'filter="url(#stone-relief)"') + poly(face, "#000", 'opacity=".45"')
            + poly(top, "url(#redstone)", 'filter="url(#stone-relief)"')
            + path(f"M{x - 30} {foot + 10} L{x + 70} {foot + 2}", "none", 'stroke="#f0a080" stroke-width="2" opacity=".35"'))
