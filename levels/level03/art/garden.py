"""The kitchen garden: room main2, its things and its close-ups.

Each thing is a clip drawn at close-up size and placed in the room at its room point and scale;
the room shows a copy of it that takes no tap, under the link to its close-up, and each close-up
is the backdrop magnified about its thing. The links' boxes are laid out by hand, so that each
is at least 44 x 44, clear of the heads-up display and of every other link.
"""
import random

from drawing.framing import Q0, at_zoom, check_taps, child, item, link, magnify, pic
from drawing.primitives import cbox, shadow

import garden_backdrop as bd
import garden_things as th
from items import of

TINT = "noon"

# loose items: clip -> (close-up, room point, room scale, item kind, turn in degrees)
LOOSE = {
    "pear": ("zoom1", (200, 196), .34, 1, 0),
    "bp1": ("zoom15", (168, 282), .3, 14, -6),
    "apple": ("zoom2", (477, 216), .3, 2, 0),
    "chisel": ("zoom10", (502, 261), .3, 10, -40),
    "rod": ("zoom20", (630, 310), .36, 19, 36),
    "stick": ("zoom6", (122, 362), .36, 6, 42),
    "carrot": ("zoom3", (200, 442), .34, 3, 38),
    "onion": ("zoom4", (540, 405), .34, 4, -72),
    "symbol1": ("zoom25", (668, 410), .2, 24, 14),
    "bp3": ("zoom17", (52, 438), .32, 16, 12),
    "coin8": ("zoom23", (520, 360), .14, 22, 0),
    "orange": ("zoom27", (226, 344), .24, 26, 0),
    "knife": ("zoom27", (276, 348), .3, 27, -40),
}
# the things with states: clip -> (close-up, room point, room scale)
THINGS = {"pot": ("zoom28", (558, 243), .24), "symbolbox": ("zoom30", bd.NICHE, .2),
          "circlebox": ("zoom12", (664, 178), .22), "starstone": ("zoom22", (378, 438), .46)}
CARROT_TOP = (-2, -67)        # the carrot's shoulder in its clip, where its top springs from
BEET_CROWN = (-24, -26)       # the beetroot's crown in its clip, where its leaves spring from
BOARD = ((666, 252), 1.0)    # the small planting board on the shed door (drawn at room size)
TABLE_TOP = ((251, 346), .27)  # what zoom27 frames: the garden table's board, the lemon and the knife on it

# every link of the room: label -> (x, y, w, h)
LINKS = {
    "main3": (400, 196, 56, 106),
    "zoom1": (176, 158, 50, 66), "zoom15": (146, 250, 46, 64), "zoom30": (26, 262, 62, 62),
    "zoom2": (458, 180, 50, 50), "zoom17": (8, 404, 76, 70), "zoom23": (490, 318, 60, 66),
    "zoom27": (196, 300, 112, 62), "zoom10": (476, 250, 48, 44), "zoom28": (534, 208, 50, 62),
    "zoom13": (644, 226, 44, 52), "zoom12": (642, 152, 46, 50), "zoom20": (608, 280, 44, 56),
    "zoom6": (94, 312, 50, 84), "zoom3": (156, 414, 94, 64), "zoom4": (506, 388, 70, 46),
    "zoom22": (318, 412, 120, 58), "zoom25": (620, 392, 68, 70),
}
# How each close-up frames its thing: its size there against its close-up size, and where on the
# stage it stands (the backdrop's edges may push it aside). Chosen so that its neighbours, which a
# close-up does not draw, stay out of the picture or all but out of it, and the thing clear of the
# heads-up display and the back arrow.
FRAMING = {"zoom1": (1.0, (360, 300)), "zoom2": (1.4, (440, 380)), "zoom3": (1.5, (360, 140)), "zoom4": (1.3, (360, 140)),
           "zoom6": (1.7, (340, 220)), "zoom10": (1.5, (540, 140)), "zoom12": (1.1, (140, 240)), "zoom13": (1.8, (140, 236)),
           "zoom15": (1.3, (340, 300)), "zoom17": (1.4, (240, 240)), "zoom20": (1.6, (280, 180)), "zoom22": (1.5, (280, 140)),
           "zoom23": (1.0, (360, 300)), "zoom25": (1.0, (140, 240)), "zoom27": (1.0, (240, 280)), "zoom28": (1.4, (240, 280)),
           "zoom30": (1.0, (300, 240))}


def check_links():
    """Refuses a layout with a link too small, under the bar or the top strip, or on another."""
    boxes = list(LINKS.items())
    check_taps("main2", boxes, right=688)


def draw(pkg):
    check_links()
    pkg.backdrop("main2", bd.backdrop() + board_in_room(), "the kitchen garden at noon, seen from the gate: the pergola "
                "and the wall, the farmhouse's open back door, the apple tree, the shed, the beds and the millstone path")
    pictures(pkg)
    loose(pkg)
    pot(pkg)
    symbolbox(pkg)
    circlebox(pkg)
    starstone(pkg)
    room(pkg)
    closeups(pkg)


def board_in_room():
    (x, y), s = BOARD
    return f'<g transform="translate({x} {y}) scale({s})">{th.planting_board_small()}</g>'


def inert(itm, **place):
    """An item picture that is part of a thing's picture: set in, laid out, never taken."""
    return {"children": [itm], "input": False, "passes": False, **place}


def svg(pkg, name, box, body, note):
    return pkg.svg(name, box, body, note, tint=TINT)


def pictures(pkg):
    svg(pkg, "g-soil-lip", (-40, -2, 80, 46), th.soil_lip(), "the soil round the carrot's lower half, in front of it")
    svg(pkg, "g-carrot-hole", (-46, -4, 92, 26), th.carrot_hole(), "the hole the carrot stands in, and its shade")
    for k in (1, 2):   # the bed's own carrots, at their size in the bed, drawn to the carrot clip's scale
        tops, shoulder = bd.bed_carrot(random.Random(k), 0, 0, 1.2 / LOOSE["carrot"][2])
        svg(pkg, f"g-carrot-sprig-{k}", (-40, -76, 80, 84), tops + shoulder, "a carrot of the bed growing in front of the pulled one")
    svg(pkg, "g-carrot-top", (-70, -64, 140, 70), th.carrot_top(), "the carrot's feathery top")
    svg(pkg, "g-beet-leaves", (-84, -70, 92, 102), th.beet_leaves(), "the pulled beetroot's leaves")
    svg(pkg, "g-water-film", cbox(236, 82), th.water_film(), "still water over the coin in the bird bath")
    svg(pkg, "g-straw-over", (-96, 6, 192, 68), th.straw_over(), "straws over the medallion's lower edge")
    svg(pkg, "g-bean-tangle", (-56, -92, 112, 176), th.bean_tangle(), "the runner bean's stem twined round the hazel stick")
    svg(pkg, "g-thorns", (-76, -30, 160, 60), th.thorn_snag(), "a bramble cane, its thorns through the paper")
    svg(pkg, "g-nail", cbox(16, 16), th.nail(), "a nail")
    svg(pkg, "g-chisel-rim", cbox(124, 124), th.rim(th.CHISEL, "#20140a", 6), "the dark edge the chisel makes on the bench")
    svg(pkg, "g-chisel-glint", cbox(124, 124), th.chisel_glint(), "the noon light on the chisel's edge and handle")
    svg(pkg, "g-hazel-rim", cbox(124, 124), th.rim(th.HAZEL, "#3a2410", 7), "the dark edge of the hazel stick against the poles")
    svg(pkg, "g-hazel-glint", cbox(124, 124), th.hazel_glint(), "the noon light along the hazel stick")
    svg(pkg, "g-lying-shadow", cbox(120, 36), shadow(0, 0, 50, 11, .75), "the shadow of a thing lying on a board or a bed's edge")
    svg(pkg, "g-foot-shadow", cbox(48, 16), shadow(0, 0, 22, 6, .95), "the shade at the foot of a thing leant on a wall")
    svg(pkg, "g-resting-shadow", cbox(110, 30), shadow(0, 0, 48, 10, 1) + shadow(0, -2, 30, 5, .8),
        "the dark shade right under a round thing resting on a plank")


# ---------------------------------------------------------------- loose items

def loose(pkg):
    """Each loose item as it lies: the item picture, and what it lies in or is caught on."""
    P = pkg.pics
    # where the item picture sits in its clip, and its lying shadow under it, so that it rests on
    # what carries it: the beetroot on the bed's far plank, the chisel on the bench's top
    rest = {"orange": ((0, 0), (4, 26)), "knife": ((0, 0), (4, 26)), "chisel": ((0, 12), (4, 24)),
            "onion": ((0, -29), (8, 8))}
    extra_under = {name: [pic(f"{P}/g-lying-shadow.svg", at=sh)] for name, (_, sh) in rest.items()}
    extra_under["onion"].append(pic(f"{P}/g-resting-shadow.svg", at=(12, 13)))
    extra_under["rod"] = [pic(f"{P}/g-foot-shadow.svg", at=(22, 64))]
    extra_under["symbol1"] = [pic(f"{P}/g-lying-shadow.svg", at=(6, 40))]
    extra_under["carrot"] = [pic(f"{P}/g-carrot-hole.svg", at=(0, 0))]
    extra_over = {
        # two of the bed's nearer carrots grow up in front of the hole's rim, so that it lies in the bed
        "carrot": [pic(f"{P}/g-soil-lip.svg", at=(0, 0)), pic(f"{P}/g-carrot-top.svg", at=CARROT_TOP),
                   pic(f"{P}/g-carrot-sprig-1.svg", at=(-38, 50)), pic(f"{P}/g-carrot-sprig-2.svg", at=(40, 54))],
        "onion": [pic(f"{P}/g-beet-leaves.svg", at=BEET_CROWN)],
        "coin8": [pic(f"{P}/g-water-film.svg", at=(0, 0))],
        "stick": [pic(f"{P}/g-bean-tangle.svg", at=(0, 0))],
        "symbol1": [pic(f"{P}/g-straw-over.svg", at=(0, 0))],
        "bp3": [pic(f"{P}/g-thorns.svg", at=(0, -14))],
        "bp1": [pic(f"{P}/g-nail.svg", at=(-36, -36)), pic(f"{P}/g-nail.svg", at=(30, -38))],
    }
    offset = {name: at for name, (at, _) in rest.items()}
    offset["carrot"] = (0, -30)
    # the small tools' rims and glints, turned and placed as their item pictures are
    for name, kind in (("chisel", "chisel"), ("stick", "hazel")):
        place = {"at": list(offset.get(name, (0, 0))), "rotate": LOOSE[name][4], "input": False}
        extra_under.setdefault(name, []).append(child(svg=f"{P}/g-{kind}-rim.svg", **place))
        extra_over.setdefault(name, []).insert(0, child(svg=f"{P}/g-{kind}-glint.svg", **place))
    for name, (_, _, _, kind, turn) in LOOSE.items():
        shown = item(None, of(kind), offset.get(name, (0, 0)), rotate=turn or None)
        if name == "coin8":   # lying flat under the water, seen from above and in front
            shown = dict(shown, scale=[1, .6])
        ch = extra_under.get(name, []) + [shown] + extra_over.get(name, [])
        pkg.clips[name] = {"passes": False, "hit": [-56, -56, 112, 112], "children": ch}


# ---------------------------------------------------------------- the pot

def pot(pkg):
    """pot (zoom28): lidded on 1; from "s" the lid lifts and is laid beside it; the wood knob
    `screw` stands in its mouth on 10."""
    P = pkg.pics
    svg(pkg, "g-pot", th.POT_BOX, th.pot_body(), "the clay pot on the potting bench, its mouth open")
    svg(pkg, "g-pot-lip", (-70, -80, 140, 60), th.pot_lip(), "the front of the pot's rim")
    svg(pkg, "g-pot-lid", (-70, -56, 140, 90), th.pot_lid(), "the pot's lid")
    on, off = th.POT_LID_ON, th.POT_LID_OFF
    pkg.clips["pot"] = {"frames": 10, "labels": {"s": 2}, "stops": [1, 10], "hit": [-90, -110, 180, 200], "children": [
        pic(f"{P}/g-pot.svg"),
        item("screw", of(28), (0, -70), .6, [10, 10]),
        pic(f"{P}/g-pot-lip.svg"),
        pic(f"{P}/g-pot-lid.svg", at=on, keys={1: {"at": list(on), "rotate": -7}, 2: {"at": list(on), "rotate": -7},
                                               5: {"at": [30, -150], "rotate": 4}, 9: {"at": list(off), "rotate": 3},
                                               10: {"at": list(off), "rotate": 3}})]}


# ---------------------------------------------------------------- the niche box

def symbolbox(pkg):
    """symbolbox (zoom30): "i" the panel `r` of four hollows and the sockets s1-s4, which settle
    their medallions; "j" the four medallions in place, the front folded down, the clue paper in."""
    P = pkg.pics
    svg(pkg, "g-box-shut", th.BOX_BOX, th.box_shut(), "the niche box in the garden wall, its front shut")
    svg(pkg, "g-box-open", th.BOX_BOX, th.box_open(), "the niche box, its front folded down")
    x, y, w, h = th.BOX_FRONT
    parts = [pic(f"{P}/g-box-shut.svg", frames=[1, 1]),
             child(name="r", svg=pkg.area("spot-240x190", 240, 190), at=[x + 10, y + 10], hit=[0, 0, 240, 190], frames=[1, 1])]
    for k, kind in th.MEDALS.items():
        hollow = svg(pkg, f"g-hollow-{k}", cbox(2 * th.HOLLOW_R + 12, 2 * th.HOLLOW_R + 12), th.hollow(kind),
                     f"the hollow for medallion {k}, its sign raised in it")
        pkg.settling_socket(f"gardenSocket{k}", hollow, item(None, of(kind), scale=th.MEDAL_SCALE), (0, -60))
        parts.append({"name": f"s{k}", "is": f"gardenSocket{k}", "at": list(th.HOLLOWS[k]), "frames": [1, 1]})
    parts.append(pic(f"{P}/g-box-open.svg", frames=[2, 2]))
    shelf = y + h + 50
    for k, kind in th.MEDALS.items():   # the medallions face up on the folded front
        parts.append(inert(item(None, of(kind)), at=[-78 + 52 * (k - 1), shelf], frames=[2, 2], scale=[.4, .2]))
    parts.append(item("cluepaper", of(30), (0, 20), 1.1, [2, 2], rotate=-30))
    pkg.clips["symbolbox"] = {"frames": 2, "labels": {"i": 1, "j": 2}, "stops": [1, 2], "children": parts}


# ---------------------------------------------------------------- the seed drum

def circlebox(pkg):
    """circlebox (zoom12): the T socket in its boss on 1; the opener set in and turned with the
    lid, the lid unscrewed and lifted away on 2 to 13; `coin3` in the seeds on 14."""
    P = pkg.pics
    svg(pkg, "g-drum", cbox(220, 230), th.drum_body(), "the oak seed drum on the shed wall, open: seed inside")
    svg(pkg, "g-drum-lid", cbox(196, 196), th.drum_lid(), "the seed drum's screw lid, a T-shaped socket in its boss")
    turned, lifted = -150, [150, -150]
    key = inert(item(None, of(11), scale=.5), at=[70, 110], frames=[2, 13], keys={
        2: {"at": [70, 110], "alpha": .3}, 5: {"at": [0, 1], "alpha": 1}, 6: {"rotate": 0}, 10: {"at": [0, 1], "rotate": turned},
        13: {"at": lifted, "rotate": turned, "alpha": 0}})
    pkg.clips["circlebox"] = {"frames": 14, "stops": [1, 14], "hit": [-100, -100, 200, 200], "children": [
        pic(f"{P}/g-drum.svg"),
        item("coin3", of(12), (0, 24), .8, [14, 14]),
        pic(f"{P}/g-drum-lid.svg", frames=[1, 13], keys={6: {"rotate": 0}, 10: {"at": [0, 0], "rotate": turned},
                                                         13: {"at": lifted, "rotate": turned, "alpha": 0}}),
        key]}


# ---------------------------------------------------------------- the millstone

def starstone(pkg):
    """starstone (zoom22): the star hollow at its hub on 1; the wooden star set in on 2 to 5, the
    stone turned and rolled aside on 6 to 13; `coin7` in the pit under it on 14."""
    P = pkg.pics
    rx, ry, hh = th.STONE_RX, th.STONE_RY, th.STONE_H
    svg(pkg, "g-pit", (-120, -50, 240, 100), th.pit(), "the stone-lined pit under the millstone")
    svg(pkg, "g-millstone", (-rx - 30, -ry - 10, 2 * rx + 60, 2 * ry + hh + 30), th.millstone(),
        "the millstone set in the path, a five-pointed star hollow at its hub")
    aside = [150, -36]
    moves = {6: {"at": [0, 0], "rotate": 0}, 9: {"at": [10, -4], "rotate": -4}, 13: {"at": aside, "rotate": 0}}
    star = inert(dict(item(None, of(32)), scale=list(th.STAR_SCALE)), at=[0, -150], frames=[2, 14], keys={
        2: {"at": [0, -150], "alpha": .3}, 5: {"at": [0, -2], "alpha": 1},
        **{k: dict(v, at=[v["at"][0], v["at"][1] - 2]) for k, v in moves.items()}})
    pkg.clips["starstone"] = {"frames": 14, "stops": [1, 14], "hit": [-rx, -ry - 6, 2 * rx, 2 * ry + hh + 6], "children": [
        pic(f"{P}/g-pit.svg"),
        dict(item("coin7", of(21), (0, 4), frames=[14, 14]), scale=[.7, .4]),
        pic(f"{P}/g-millstone.svg", keys=moves),
        star]}


# ---------------------------------------------------------------- the room and its close-ups

def room(pkg):
    things = [{"is": "bg_main2"}]
    order = ["symbolbox", "pear", "bp1", "circlebox", "pot", "chisel", "apple", "rod", "orange", "knife", "coin8",
             "symbol1", "stick", "onion", "starstone", "carrot", "bp3"]
    for name in order:
        P, s = place(name)
        copy = dict(pkg.clips[name], passes=False, input=False)
        pkg.clips[name + "_r"] = copy
        things.append({"name": name, "is": name + "_r", "at": list(P), "scale": s})
    things += [link(label, box) for label, box in LINKS.items()]
    pkg.scenes["main2"] = {"things": things}


def place(name):
    if name in LOOSE:
        return LOOSE[name][1], LOOSE[name][2]
    return THINGS[name][1], THINGS[name][2]


def framing(label, P, s):
    """The `about` that frames a close-up's thing at room point P, room scale s, as FRAMING says."""
    size, at = FRAMING.get(label, (1.0, Q0))
    m = size / s
    return ((P[0] - (at[0] - Q0[0]) / m, P[1] - (at[1] - Q0[1]) / m), 1 / m), m + .01


def closeups(pkg):
    for label, shown in views().items():
        P, s = place(shown[0]) if label != "zoom27" else TABLE_TOP
        about, mmax = framing(label, P, s)
        pkg.closeup(label, "main2", [(n, n, *place(n)) for n in shown], about=about, mmax=mmax)
    board = svg(pkg, "g-planting-board", th.BOARD_BOX, th.planting_board(),
                "the planting board: four beds marked with one to four dots, each painted with its flower")
    # the board drawn large over the small one, on the shed door magnified about it
    about, mmax = framing("zoom13", BOARD[0], .3)
    o, m = magnify(*about, mmax=mmax)
    pkg.closeup("zoom13", "main2", [], extra=[{"svg": board, "at": at_zoom(o, m, BOARD[0]), "input": False}], about=about, mmax=mmax)


def views():
    """Each close-up of a thing, and the clips it shows."""
    out = {}
    for name, v in list(LOOSE.items()) + list(THINGS.items()):
        out.setdefault(v[0], []).append(name)
    return out
