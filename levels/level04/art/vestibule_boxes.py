"""The vestibule's boxes, each a clip drawn at its close-up size about its origin: the reliquary
chest (`box1`), the wall drawer of three numeral dials (`box2`), the loose stone (`stone1`), the
wheel box (`weelbox1`), the box of the oak sprig (`numberbox1`), the iron-bound chest (`box8`)
and the star box's back behind its small grille (`starboxBack`, shown as `starbox1`)."""
import math
import random

from drawing.framing import item, pic
from drawing.perspective import f, path, poly, rect
from drawing.primitives import cbox

import vestibule_clues as clues
from items import of
from vestibule_things import contact, lit, moon_edge, picture

DIAL_R = 30   # the puzzles' dials, 60 units across at close-up size


# ---------------------------------------------------------------- carved signs

def amphora(fill):
    """An amphora: a slim body on a pointed foot, a narrow neck and two handles."""
    return (path("M-8 -34 H8 V-26 Q20 -20 20 0 Q20 22 4 34 L0 42 L-4 34 Q-20 22 -20 0 Q-20 -20 -8 -26 Z", fill)
            + path("M-8 -28 Q-22 -30 -16 -12 M8 -28 Q22 -30 16 -12", "none", f'stroke="{fill}" stroke-width="3.4"'))


def dove(fill):
    """A dove in flight, an olive twig in its beak."""
    return (path("M-30 6 Q-10 -4 6 0 Q16 -8 24 -6 Q30 -4 26 2 L20 4 Q14 14 -6 16 Q-20 16 -30 6 Z", fill)
            + path("M-6 2 Q-12 -22 -30 -30 Q-10 -30 8 -2 Z", fill)
            + path("M-30 6 L-40 0 M-30 8 L-40 10", "none", f'stroke="{fill}" stroke-width="3"')
            + path("M28 -2 Q34 2 38 -4", "none", 'stroke="#3e6a3a" stroke-width="1.6"'))


def relief(sign_body, x, y, s):
    """A sign cut into marble: the cut's lit lower edge, then its shaded hollow."""
    return (f'<g transform="translate({f(x + 1.6)} {f(y + 2)}) scale({s})" opacity=".8">{sign_body("#ffffff")}</g>'
            f'<g transform="translate({f(x)} {f(y)}) scale({s})">{sign_body("#4a4048")}</g>')


# ---------------------------------------------------------------- the reliquary chest (zoom3)

CHEST = (-140, -96, 140, 60)         # the chest's front (x0, y0, x1, y1)
LID_BACK = -150                      # the lid's far edge, seen from above
SKULLS = ((-62, -122), (62, -122))   # the skull hollows in the lid
LID_SLIDE = (150, -40)               # where the lid slides to, pushed back off the chest


def box1(pkg):
    """`box1`: a bronze-bound reliquary chest of dark wood; two skull-shaped hollows in its lid
    (sockets `i1`, `i2`). The lid slides back off the chest on 2 to 11: the saw (`pt1`) inside."""
    P = pkg.pics
    x0, y0, x1, y1 = CHEST
    inside = poly([(x0 + 10, y0), (x1 - 10, y0), (x1 - 22, LID_BACK + 8), (x0 + 22, LID_BACK + 8)], "#120c0e")
    body = [contact(0, y1, 150, 10), inside,
            poly([(x0 + 10, y0), (x1 - 10, y0), (x1 - 22, LID_BACK + 8), (x0 + 22, LID_BACK + 8)], "none",
                 'stroke="#3a2a20" stroke-width="8"'),
            rect(x0, y0, x1 - x0, y1 - y0, "url(#walnut)", 'rx="3" filter="url(#wood-relief)"'),
            rect(x0, y0, x1 - x0, y1 - y0, "#2a1a20", 'opacity=".35"')]
    # bronze bands, studs and corner plates, green in their hollows
    for x in (x0, x1 - 18, -9):
        body.append(rect(x, y0, 18, y1 - y0, "url(#vb-bronze)", 'filter="url(#metal-relief)"'))
        body.append(rect(x, y0, 18, y1 - y0, "url(#bronze-green)", 'opacity=".3"'))
        body.append("".join(f'<circle cx="{x + 9}" cy="{y}" r="2.6" fill="url(#gilt)"/>' for y in range(y0 + 12, y1, 22)))
    body.append(rect(x0, y1 - 16, x1 - x0, 16, "url(#vb-bronze)", 'filter="url(#metal-relief)"'))
    # a carved palm on each half of the front: the reliquary's sign
    for s in (-1, 1):
        body.append(path(f"M{s * 70} 44 V-60 " + " ".join(f"M{s * 70} {y} q{-16} -8 -24 -22 M{s * 70} {y} q16 -8 24 -22"
                                                          for y in (-40, -16, 8, 30)), "none",
                         'stroke="#120a0c" stroke-width="3" opacity=".6" stroke-linecap="round"'))
    body.append(moon_edge(f"M{x0 + 1} {y0 + 4} V{y1 - 4}"))
    picture(pkg, "vb-chest", (-200, LID_BACK - 10, 400, y1 - LID_BACK + 60), "".join(body), "the reliquary chest, open at its top")
    # the front again, over what lies inside: the saw's lower end goes down behind it
    picture(pkg, "vb-chest-front", (x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8), "".join(body[3:]), "the reliquary chest's front")
    lid = [poly([(x0 - 6, y0), (x1 + 6, y0), (x1 - 8, LID_BACK), (x0 + 8, LID_BACK)], "url(#walnut)", 'filter="url(#wood-relief)"'),
           poly([(x0 - 6, y0), (x1 + 6, y0), (x1 - 8, LID_BACK), (x0 + 8, LID_BACK)], "none", 'stroke="url(#vb-bronze)" stroke-width="7"'),
           rect(x0 - 6, y0, x1 - x0 + 12, 10, "url(#vb-bronze)", 'filter="url(#metal-relief)"'),
           rect(x0 - 6, y0 + 10, x1 - x0 + 12, 3, "#000", 'opacity=".45"')]
    for sx, sy in SKULLS:
        lid.append(f'<g transform="translate({sx} {sy}) scale(1 .5)"><use href="#outline-skull" x="-36" y="-36" width="72" height="72" '
                   'fill="#0c0608"/></g>')
        lid.append(f'<g transform="translate({sx + 2} {sy + 3}) scale(1 .5)"><use href="#outline-skull" x="-36" y="-36" width="72" '
                   'height="72" fill="none" stroke="#c89a70" stroke-width="2" opacity=".5"/></g>')
    picture(pkg, "vb-chest-lid", (x0 - 10, LID_BACK - 4, x1 - x0 + 20, y0 - LID_BACK + 18), "".join(lid),
            "the chest's lid, two skull-shaped hollows in it")
    slide = {2: {"at": [0, 0]}, 11: {"at": list(LID_SLIDE)}}
    pkg.clips["vbSkullSeat"] = {"input": False, "passes": False, "children": [dict(item(None, of(1)), scale=[.56, .34])]}
    ch = [item("pt1", of(3), (-40, -126), .9, [12, 12], rotate=8), pic(f"{P}/vb-chest-front.svg"),
          pic(f"{P}/vb-chest-lid.svg", keys=slide)]
    ch += [{"name": f"i{k}", "is": "vbSkullSeat", "at": [sx, sy - 2], "keys": {2: {"at": [sx, sy - 2]},
                                                                             11: {"at": [sx + LID_SLIDE[0], sy - 2 + LID_SLIDE[1]]}}}
           for k, (sx, sy) in enumerate(SKULLS, 1)]
    pkg.clips["box1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/vb-chest.svg",
                         "hit": [x0, LID_BACK, x1 - x0, y1 - LID_BACK], "children": ch}


# ---------------------------------------------------------------- the wall drawer (zoom7)

DRAWER_X = (-96, 0, 96)     # the three dials, and the signs over them


def box2(pkg):
    """`box2`: a marble panel set in the wall, an amphora, a lamp and a dove carved along its top,
    three numeral dials under them; below, a bronze-faced drawer that slides out on 2 to 11: the
    bronze wheel (`oc`) in it on 12."""
    P = pkg.pics
    body = [rect(-164, -108, 328, 216, "#0e0a10", 'rx="4"'),
            rect(-156, -104, 312, 146, "url(#marble)", 'filter="url(#stone-relief)"'),
            rect(-148, -96, 296, 130, "none", 'stroke="#8a8690" stroke-width="2"'),
            # the drawer's dark opening and its inside, seen once it slides out
            rect(-130, 50, 260, 50, "#060408")]
    for x, sign in zip(DRAWER_X, (amphora, clues.lamp, dove)):
        body.append(relief(sign, x, -64, .62))
        body.append(f'<circle cx="{x}" cy="0" r="{DIAL_R + 5}" fill="#1a1418" opacity=".5"/>')
    body.append(moon_edge("M-155 -100 V40", 2))
    picture(pkg, "vb-drawer-panel", (-168, -112, 336, 224), "".join(body), "the marble panel over the wall drawer, three signs carved")
    tray = (poly([(-128, 52), (128, 52), (140, 82), (-140, 82)], "#2a1c18") + poly([(-118, 56), (118, 56), (128, 80), (-128, 80)],
                                                                                    "#140c0c"))
    picture(pkg, "vb-drawer-tray", (-142, 50, 284, 34), tray, "the inside of the drawer, pulled out")
    front = (rect(-132, 50, 264, 50, "url(#vb-bronze)", 'rx="2" filter="url(#metal-relief)"')
             + rect(-132, 50, 264, 50, "url(#bronze-green)", 'opacity=".3"')
             + rect(-124, 56, 248, 38, "none", 'stroke="#1a140a" stroke-width="2"')
             + '<circle cx="0" cy="75" r="9" fill="none" stroke="url(#gilt)" stroke-width="3.4"/>'
             + '<circle cx="0" cy="66" r="3" fill="url(#gilt)"/>')
    picture(pkg, "vb-drawer-front", (-134, 48, 268, 54), front, "the drawer's bronze front, its ring")
    out = {2: {"at": [0, 75], "scale": 1}, 11: {"at": [0, 118], "scale": 1.12}}
    ch = [pic(f"{P}/vb-drawer-tray.svg", frames=[2, 12], keys={2: {"at": [0, 0], "alpha": 0}, 6: {"alpha": 1}, 11: {"at": [0, 14]}}),
          item("oc", of(4), (0, 72), .7, [12, 12]),
          pic(f"{P}/vb-drawer-front.svg", pivot=(0, 75), keys=out)]
    ch += [{"name": f"N{k}", "is": "romanDial5", "at": [x, 0]} for k, x in enumerate(DRAWER_X, 1)]
    pkg.clips["box2"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/vb-drawer-panel.svg",
                         "children": ch}


# ---------------------------------------------------------------- the loose stone (zoom11)

def stone1(pkg):
    """`stone1`: a loose block in the wall where the plaster has fallen, its lower edge worn by
    fingers. It stands a little proud of the wall and askew, a dark open joint round it and a crumb
    of fallen mortar on the ledge below, so that it reads as loose even small in the room. A tap
    and it slides out and is laid below on 2 to 11: the bronze key (`oc`) in the hole."""
    P = pkg.pics
    hole = (rect(-100, -70, 200, 140, "#0a0608") + poly([(-100, -70), (100, -70), (82, -52), (-82, -52)], "#1e161a")
            + poly([(-100, 70), (100, 70), (82, 54), (-82, 54)], "#2a2226"))
    # the mortar that has crumbled out of the joint: bits lodged on the hole's lower lip, and its
    # dust trickled down the wall below
    bits = ((-70, 76, 7), (-40, 80, 9), (-12, 77, 6), (18, 81, 10), (46, 78, 7), (-26, 90, 5), (30, 94, 6), (4, 100, 4))
    rng = random.Random(11)
    crumbs = (path("M-56 74 Q-50 96 -36 104 Q-10 112 16 106 Q40 100 52 76 Z", "#b8aea4", 'opacity=".25" filter="url(#soft)"')
              + "".join(poly([(x + r * math.cos(a) * rng.uniform(.6, 1.1), y + r * .7 * math.sin(a) * rng.uniform(.6, 1.1))
                              for a in (i * math.pi / 3 for i in range(6))], "#d4cabc", 'stroke="#5a5050" stroke-width="1.2"')
                         for x, y, r in bits))
    picture(pkg, "vb-stone-hole", (-104, -74, 208, 186), hole + crumbs,
            "the hole the loose stone leaves in the wall, fallen mortar on the ledge below")
    marks = " ".join(f"M{x + (r % 2) * 8} {y} l7 -9" for r, y in enumerate(range(-44, 50, 15)) for x in range(-80, 80, 17))
    block = (
        # the shadow it casts on the wall, standing out of it: to the lower right, from the lamps
        rect(-82, -52, 184, 124, "#0a0608", 'rx="4" opacity=".75"')
        + rect(-92, -62, 184, 124, "url(#tufa)", 'rx="4" filter="url(#stone-relief)"')
        + rect(-92, -62, 184, 124, "#fff4e0", 'rx="4" opacity=".1"')
        + path(marks, "none", 'stroke="#2a2430" stroke-width="1.6" opacity=".35" stroke-linecap="round"')
        + path(marks, "none", 'stroke="#d8cce0" stroke-width=".8" opacity=".25" stroke-linecap="round" transform="translate(1.2 1.2)"')
        # the grip worn into its lower edge by fingers: a shallow dip, shaded, its lip polished
        + '<ellipse cx="0" cy="52" rx="40" ry="9" fill="#1a1420" opacity=".55" filter="url(#soft)"/>'
        + path("M-40 58 Q0 66 40 58", "none", 'stroke="#e0d6ea" stroke-width="2" opacity=".5"')
        # its edges, out of the wall: the top and the left catch the light, the right and the foot fall dark
        + path("M-88 60 V-58 H88", "none", 'stroke="#f4ead8" stroke-width="4" opacity=".4" stroke-linejoin="round"')
        + path("M90 -58 V60 H-88", "none", 'stroke="#140e12" stroke-width="5" opacity=".6" stroke-linejoin="round"')
        + moon_edge("M-91 -58 V58"))
    picture(pkg, "vb-stone", (-96, -66, 204, 144), block, "the loose stone, proud of the wall, its lower edge worn by fingers")
    # the open joint round it: wide and dark, wider where the stone has worked out of true
    seam = path("M-104 -74 H104 V74 H-104 Z M-93 -66 L95 -60 L96 66 L-92 62 Z", "#000", 'fill-rule="evenodd" opacity=".85"')
    picture(pkg, "vb-stone-seam", (-104, -74, 208, 148), seam, "the dark open joint round the loose stone")
    # on frame 1 the stone stands a little askew in its hole; from 2 it comes straight out
    pkg.clips["stone1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/vb-stone-hole.svg",
                           "hit": [-100, -70, 200, 140], "children": [
                               item("oc", of(7), (0, 8), .8, [12, 12], rotate=-20),
                               pic(f"{P}/vb-stone-seam.svg", frames=[1, 1]),
                               pic(f"{P}/vb-stone.svg", keys={1: {"at": [2, 2], "rotate": 1.5},
                                                              2: {"at": [0, 0], "scale": 1, "rotate": 0},
                                                              6: {"at": [-10, 10], "scale": 1.12},
                                                              11: {"at": [-124, 100], "scale": 1.1}})]}


# ---------------------------------------------------------------- the wheel box (zoom31)

AXLE = (0, -70)


def cog_outline():
    """A cog's outline scratched round the bare axle: the shape of the wheel that goes on it."""
    teeth = []
    for k in range(10):
        a = math.radians(36 * k)
        for da, r in ((-9, 40), (-5, 50), (5, 50), (9, 40)):
            teeth.append((40 * 0 + r * math.cos(a + math.radians(da)), r * math.sin(a + math.radians(da))))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in teeth) + " Z"
    return path(d, "none", 'stroke="#f0e8f4" stroke-width="2" stroke-dasharray="5 3" opacity=".75"')


def petal(a):
    """A petal of the gilt rosette on the wheel box's front, turned a degrees about its middle."""
    x, y = 12 * math.cos(math.radians(a)), 24 + 12 * math.sin(math.radians(a))
    return f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="9" ry="4" transform="rotate({a} {f(x)} {f(y)})" fill="url(#gilt)"/>'


def weelbox1(pkg):
    """`weelbox1`: a bronze box with a bare square axle in its front and a cog's outline scratched
    round it. The cog is set and turns on 2 to 11, the front falls open: the owl medallion (`oc`)."""
    P = pkg.pics
    ax, ay = AXLE
    body = [contact(0, 80, 130, 9),
            poly([(-120, -150), (120, -150), (106, -176), (-106, -176)], "url(#vb-bronze)", 'filter="url(#metal-relief)"'),
            poly([(-120, -150), (120, -150), (106, -176), (-106, -176)], "url(#bronze-green)", 'opacity=".35"'),
            rect(-120, -150, 240, 230, "url(#vb-bronze)", 'rx="3" filter="url(#metal-relief)"'),
            rect(-120, -150, 240, 230, "url(#bronze-green)", 'opacity=".3"'),
            rect(-100, -20, 200, 88, "#0a0806")]
    # the patina in blotches, the rivets round its edge, a gilt bead along its top
    rng = random.Random(3101)
    body.append("".join(f'<ellipse cx="{f(rng.uniform(-110, 110))}" cy="{f(rng.uniform(-140, 70))}" rx="{f(rng.uniform(6, 18))}" '
                        f'ry="{f(rng.uniform(4, 10))}" fill="#4e8a76" opacity="{rng.uniform(.2, .45):.2f}" filter="url(#soft)"/>'
                        for _ in range(16)))
    body.append("".join(f'<circle cx="{x}" cy="{y}" r="3" fill="url(#gilt)"/>' for x in (-110, 110) for y in range(-138, 70, 26)))
    body.append(rect(-120, -152, 240, 5, "url(#gilt)"))
    body.append(moon_edge("M-119 -146 V76"))
    picture(pkg, "vb-wheelbox", (-170, -180, 340, 300), "".join(body), "the wheel box, its front fallen open")
    front = (rect(-100, -20, 200, 88, "url(#vb-bronze)", 'filter="url(#metal-relief)"') + rect(-92, -12, 184, 72, "none",
                                                                                           'stroke="url(#gilt)" stroke-width="2"')
             + "".join(petal(a) for a in range(0, 360, 45))
             + '<circle cx="0" cy="24" r="5" fill="#5a4214"/>')
    picture(pkg, "vb-wheelbox-front", (-102, -22, 204, 92), front, "the wheel box's lower front, a gilt rosette on it")
    back = rect(-100, 0, 200, 88, "#2a2418", 'filter="url(#metal-relief)"') + rect(-100, 0, 200, 88, "#000", 'opacity=".35"')
    picture(pkg, "vb-wheelbox-front-back", (-102, -2, 204, 92), back, "the back of the wheel box's front, fallen open")
    axle = (f'<circle cx="{ax}" cy="{ay}" r="16" fill="#1a140a"/>'
            + rect(ax - 7, ay - 7, 14, 14, "url(#iron)", 'filter="url(#metal-relief)"'))
    picture(pkg, "vb-wheelbox-axle", (ax - 20, ay - 20, 40, 40), axle, "the bare square axle")
    picture(pkg, "vb-wheelbox-cogline", (ax - 60, ay - 60, 120, 120), f'<g transform="translate({ax} {ay})">{cog_outline()}</g>',
            "a cog's outline scratched round the axle")
    turn = {5: {"rotate": 0}, 10: {"rotate": 360}}
    pkg.clips["weelbox1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/vb-wheelbox.svg",
                             "hit": [-120, -176, 240, 256], "children": [
                                 item("oc", of(24), (0, 30), .62, [12, 12]),
                                 pic(f"{P}/vb-wheelbox-axle.svg"),
                                 pic(f"{P}/vb-wheelbox-cogline.svg", frames=[1, 3]),
                                 {"children": [item(None, of(23), (0, 0), .85)], "input": False, "at": [ax, ay], "frames": [2, 12],
                                  "keys": {2: {"alpha": .3, "at": [ax + 50, ay - 50]}, 4: {"alpha": 1, "at": [ax, ay]}, **turn}},
                                 pic(f"{P}/vb-wheelbox-front.svg", frames=[1, 8], pivot=(0, 68),
                                     keys={6: {"scale": [1, 1]}, 8: {"scale": [1, .05]}}),
                                 pic(f"{P}/vb-wheelbox-front-back.svg", at=(0, 68), frames=[9, 12], pivot=(0, 0),
                                     keys={9: {"scale": [1, .05]}, 11: {"scale": [1, .4]}})]}


# ---------------------------------------------------------------- the box of the oak sprig (zoom32)

OAK_DIALS = (-58, 58)
OAK_LID = (-130, -82, -166)   # the lid's front edge x0 (symmetric), its front y, its far y


def oak_leaf(fill, stroke):
    """An oak leaf, about 30 long along x: lobed, with its midrib."""
    d = ("M-15 0 Q-13 -5 -9 -4 Q-8 -9 -3 -7 Q-1 -12 4 -8 Q7 -11 10 -6 Q14 -5 15 0 Q14 5 10 6 Q7 11 4 8 Q-1 12 -3 7 "
         "Q-8 9 -9 4 Q-13 5 -15 0 Z")
    return path(d, fill, f'stroke="{stroke}" stroke-width="1"') + path("M-18 0 H13", "none", f'stroke="{stroke}" stroke-width="1"')


def acorn(fill, stroke):
    """An acorn, about 12 tall: its nut and its scaly cup."""
    return (f'<ellipse cx="0" cy="2" rx="4.4" ry="5.6" fill="{fill}" stroke="{stroke}" stroke-width=".8"/>'
            + path("M-5 -1 Q0 -6 5 -1 Z", stroke) + path("M0 -4 V-7", "none", f'stroke="{stroke}" stroke-width="1.2"'))


# the sprig on the lid: five leaves and six acorns along a twig, in the lid's flat units
OAK_LEAVES = ((-70, -8, -30), (-36, -18, -60), (-6, 10, 40), (30, -16, -50), (66, 6, 20))
OAK_ACORNS = ((-60, 14), (-44, 22), (-18, -24), (8, 22), (26, 26), (50, -20))


def oak_sprig():
    """The lid's relief: a twig with five leaves and six acorns, gilt on bronze, each apart from
    the others so that they can be counted."""
    out = [path("M-96 4 Q-40 -4 0 2 Q40 8 92 -2", "none", 'stroke="#3a2c14" stroke-width="4" stroke-linecap="round"'),
           path("M-96 4 Q-40 -4 0 2 Q40 8 92 -2", "none", 'stroke="url(#gilt)" stroke-width="2.4" stroke-linecap="round"')]
    for x, y, a in OAK_LEAVES:
        out.append(f'<g transform="translate({x + 1} {y + 2}) rotate({a}) scale(1.2)" opacity=".6">{oak_leaf("#1a140a", "#1a140a")}</g>')
        out.append(f'<g transform="translate({x} {y}) rotate({a}) scale(1.2)">{oak_leaf("url(#gilt)", "#6a4a14")}</g>')
    for x, y in OAK_ACORNS:
        out.append(path(f"M{x} {y} L{x + (1 if y > 0 else -1)} {3 if y > 0 else 0}", "none", 'stroke="url(#gilt)" stroke-width="1.6"'))
        out.append(f'<g transform="translate({x + 1} {y + 1.5}) scale(1.3)" opacity=".6">{acorn("#1a140a", "#1a140a")}</g>')
        out.append(f'<g transform="translate({x} {y}) scale(1.3)">{acorn("url(#gilt)", "#6a4a14")}</g>')
    return "".join(out)


def numberbox1(pkg):
    """`numberbox1`: a bronze box, the relief of an oak sprig on its lid (five leaves, six
    acorns); on its front two pip dials under a gilt oak leaf and an acorn. The lid lifts on 2 to
    11: the dolphin medallion (`oc`) inside on 12."""
    P = pkg.pics
    x0, fy, back = OAK_LID
    body = [contact(0, 60, 140, 9),
            poly([(x0 + 8, fy), (-x0 - 8, fy), (-x0 - 20, back + 8), (x0 + 20, back + 8)], "#0c0808"),
            rect(x0, fy, -2 * x0, 60 - fy, "url(#vb-bronze)", 'rx="3" filter="url(#metal-relief)"'),
            rect(x0, fy, -2 * x0, 60 - fy, "url(#bronze-green)", 'opacity=".25"'),
            rect(x0 + 10, fy + 10, -2 * x0 - 20, 60 - fy - 20, "none", 'stroke="url(#gilt)" stroke-width="2"'),
            moon_edge(f"M{x0 + 1} {fy + 4} V56")]
    for x, sign in zip(OAK_DIALS, ("leaf", "acorn")):
        body.append(f'<circle cx="{x}" cy="14" r="{DIAL_R + 5}" fill="#120c08" opacity=".55"/>')
        if sign == "leaf":
            body.append(f'<g transform="translate({x} -46) rotate(-20) scale(1.3)">{oak_leaf("url(#gilt)", "#6a4a14")}</g>')
        else:
            body.append(f'<g transform="translate({x} -46) scale(1.7)">{acorn("url(#gilt)", "#6a4a14")}</g>')
    picture(pkg, "vb-oakbox", (-190, back - 10, 380, 60 - back + 60), "".join(body), "the box of the oak sprig, open at its top")
    lid = (poly([(x0 - 6, fy), (-x0 + 6, fy), (-x0 - 6, back), (x0 + 6, back)], "url(#vb-bronze)", 'filter="url(#metal-relief)"')
           + poly([(x0 - 6, fy), (-x0 + 6, fy), (-x0 - 6, back), (x0 + 6, back)], "url(#bronze-green)", 'opacity=".3"')
           + poly([(x0 + 6, fy - 6), (-x0 - 6, fy - 6), (-x0 - 16, back + 6), (x0 + 16, back + 6)], "none",
                  'stroke="url(#gilt)" stroke-width="1.6"')
           + f'<g transform="translate(0 {(fy + back) / 2}) scale(1.22 .8)">{oak_sprig()}</g>'
           + rect(x0 - 6, fy, -2 * x0 + 12, 8, "url(#vb-bronze)", 'filter="url(#metal-relief)"')
           + rect(x0 - 6, fy + 8, -2 * x0 + 12, 3, "#000", 'opacity=".45"'))
    picture(pkg, "vb-oakbox-lid", (x0 - 10, back - 4, -2 * x0 + 20, fy - back + 16), lid,
            "the lid of the box of the oak sprig: a twig of five leaves and six acorns in relief")
    lid_up = (poly([(x0 + 10, 0), (-x0 - 10, 0), (-x0 - 4, -96), (x0 + 4, -96)], "url(#vb-bronze)", 'filter="url(#metal-relief)"')
              + poly([(x0 + 10, 0), (-x0 - 10, 0), (-x0 - 4, -96), (x0 + 4, -96)], "#000", 'opacity=".4"'))
    picture(pkg, "vb-oakbox-lid-up", (x0, -100, -2 * x0, 104), lid_up, "the underside of the lid, standing up")
    ch = [item("oc", of(25), (0, (fy + back) / 2 + 4), .6, [12, 12]),
          pic(f"{P}/vb-oakbox-lid.svg", frames=[1, 6], pivot=(0, back), keys={2: {"scale": [1, 1]}, 6: {"scale": [1, .05]}}),
          pic(f"{P}/vb-oakbox-lid-up.svg", at=(0, back), frames=[7, 12], pivot=(0, 0),
              keys={7: {"scale": [1, .05]}, 11: {"scale": [1, 1]}})]
    ch += [{"name": f"N{k}", "is": "pipDial", "at": [x, 14]} for k, x in enumerate(OAK_DIALS, 1)]
    pkg.clips["numberbox1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2, "s2": 12}, "stops": [1, 12], "svg": f"{P}/vb-oakbox.svg",
                               "children": ch}


# ---------------------------------------------------------------- the iron-bound chest (zoom37)

def key_outline():
    """The iron key's shape scratched beside the keyhole: a plain loop bow and a short bit."""
    return (path("M-30 0 a10 10 0 1 0 20 0 a10 10 0 1 0 -20 0 Z M-10 -3 H30 V3 H-10 Z M20 3 V12 H26 V3", "none",
                 'stroke="#f0e8f4" stroke-width="1.8" stroke-dasharray="4 2.4" opacity=".8"'))


def box8(pkg):
    """`box8`: a dark chest bound with iron, an iron keyhole in its front plate and the iron key's
    shape scratched beside it. The lid opens on 2 to 11: the clue paper (`oc`) inside on 12."""
    P = pkg.pics
    x0, y0, x1, y1 = -136, -80, 136, 60
    back = -132
    body = [contact(0, y1, 146, 10), poly([(x0 + 8, y0), (x1 - 8, y0), (x1 - 20, back + 6), (x0 + 20, back + 6)], "#0a0808"),
            rect(x0, y0, x1 - x0, y1 - y0, "url(#walnut)", 'rx="3" filter="url(#wood-relief)"'),
            rect(x0, y0, x1 - x0, y1 - y0, "#1a1418", 'opacity=".45"')]
    for x in (x0, x1 - 16, -60, 44):
        body.append(rect(x, y0, 16, y1 - y0, "url(#iron)", 'filter="url(#metal-relief)"'))
        body.append("".join(f'<circle cx="{x + 8}" cy="{y}" r="2.2" fill="#1a1a1e"/>' for y in range(y0 + 10, y1, 20)))
    body.append(rect(-26, -60, 52, 64, "url(#iron)", 'rx="4" filter="url(#metal-relief)"'))
    body.append(path("M0 -42 a7 7 0 1 1 .1 0 l5 18 h-10 Z", "#060406"))
    body.append(f'<g transform="translate(88 -26) rotate(-10)">{key_outline()}</g>')
    body.append(moon_edge(f"M{x0 + 1} {y0 + 4} V{y1 - 4}"))
    picture(pkg, "vb-ironchest", (-190, back - 10, 380, y1 - back + 60), "".join(body), "the iron-bound chest, its keyhole")
    lid = (poly([(x0 - 6, y0), (x1 + 6, y0), (x1 - 8, back), (x0 + 8, back)], "url(#walnut)", 'filter="url(#wood-relief)"')
           + poly([(x0 - 6, y0), (x1 + 6, y0), (x1 - 8, back), (x0 + 8, back)], "#1a1418", 'opacity=".45"')
           + "".join(poly([(x - 6, y0), (x + 12, y0), (x + 10 - (x / 12), back), (x - 4 - (x / 12), back)], "url(#iron)")
                     for x in (-60, 44))
           + rect(x0 - 6, y0 - 4, x1 - x0 + 12, 10, "url(#iron)", 'filter="url(#metal-relief)"'))
    picture(pkg, "vb-ironchest-lid", (x0 - 10, back - 4, x1 - x0 + 20, y0 - back + 14), lid, "the chest's lid, iron bound")
    lid_up = (poly([(x0 + 8, 0), (x1 - 8, 0), (x1 - 2, -110), (x0 + 2, -110)], "url(#walnut)", 'filter="url(#wood-relief-v)"')
              + poly([(x0 + 8, 0), (x1 - 8, 0), (x1 - 2, -110), (x0 + 2, -110)], "#000", 'opacity=".5"'))
    picture(pkg, "vb-ironchest-lid-up", (x0, -114, x1 - x0, 118), lid_up, "the underside of the lid, thrown back")
    pkg.clips["box8"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/vb-ironchest.svg",
                         "hit": [x0, back, x1 - x0, y1 - back], "children": [
                             item("oc", of(29), (0, (y0 + back) / 2 + 2), .8, [12, 12], rotate=-14),
                             pic(f"{P}/vb-ironchest-lid.svg", frames=[1, 6], pivot=(0, back),
                                 keys={2: {"scale": [1, 1]}, 6: {"scale": [1, .05]}}),
                             pic(f"{P}/vb-ironchest-lid-up.svg", at=(0, back), frames=[7, 12], pivot=(0, 0),
                                 keys={7: {"scale": [1, .05]}, 11: {"scale": [1, 1]}})]}


# ---------------------------------------------------------------- the star box's back (zoom15)

def star_points(r_out, r_in, turn=-90):
    pts = []
    for k in range(10):
        a = math.radians(turn + 36 * k)
        r = r_out if k % 2 == 0 else r_in
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


# the five holes in a row, as the face's five hollows are; seen from behind, the face's first
# hollow (the star chamber's left) is the back's right hole
STAR_HOLES = [(84 - 42 * k, 0) for k in range(5)]
BACK_PLATE = (-118, -75, 236, 150)   # the back plate (x, y, w, h), hinged at its right as the face is at its left


def star_back():
    """A star's back seen through its hole: the dull gilt bronze of its reverse, a rivet at its
    middle, no shine."""
    return (poly(star_points(19, 8), "#8a6a2a") + poly(star_points(19, 8), "url(#gilt)", 'opacity=".55"')
            + poly(star_points(19, 8), "none", 'stroke="#3a2a0e" stroke-width="1.2"')
            + '<circle r="4" fill="#5a4214"/><circle r="2" cx="-.8" cy="-.8" fill="#d8b860"/>')


def starbox_back(pkg):
    """`starboxBack` (placed as `starbox1` in zoom15): the small bronze grille in the right wall
    and behind its bars the star box's back, a bronze plate with five star-shaped holes (sockets
    `i1`-`i5`, the stars' backs once they are in). Plate and grille swing open on 2 to 11: the
    fragment (`oc`) lies in the box on 12."""
    P = pkg.pics
    box = (rect(-130, -130, 260, 260, "#0c080c", 'rx="4"') + rect(-110, -110, 220, 220, "#1a1416")
           + poly([(-110, -110), (110, -110), (90, -90), (-90, -90)], "#2a2226"))
    picture(pkg, "vb-starback-box", (-134, -134, 268, 268), box, "the star box's inside, seen through its open back")
    px, py, pw, ph = BACK_PLATE
    plate = [rect(px, py, pw, ph, "url(#vb-bronze)", 'rx="3" filter="url(#metal-relief)"'),
             rect(px, py, pw, ph, "url(#bronze-green)", 'opacity=".35"'),
             "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#gilt)"/>' for x in (px + 12, px + pw - 12) for y in (py + 12, py + ph - 12))]
    for x, y in STAR_HOLES:
        hole = poly(star_points(22, 9.5), "#050306") + poly(star_points(22, 9.5), "none", 'stroke="#c8b070" stroke-width="1.4" opacity=".45"')
        plate.append(f'<g transform="translate({x} {y})">{hole}</g>')
    picture(pkg, "vb-starback-plate", (px - 2, py - 2, pw + 4, ph + 4), "".join(plate), "the star box's back plate, five star-shaped holes")
    bars = [rect(-128, -128, 256, 256, "none", 'stroke="url(#vb-bronze)" stroke-width="10"')]
    for k in range(7):
        x = -96 + 32 * k
        bars.append(rect(x - 3, -124, 6, 248, "url(#vb-bronze)", 'filter="url(#metal-relief)"'))
        bars.append(rect(x - 3, -124, 6, 248, "url(#bronze-green)", 'opacity=".5"'))
    for y in (-80, 80):
        bars.append(rect(-124, y - 3, 248, 6, "url(#vb-bronze)", 'filter="url(#metal-relief)"'))
        bars.append("".join(f'<circle cx="{-96 + 32 * k}" cy="{y}" r="3.2" fill="url(#gilt)"/>' for k in range(7)))
    bars.append(moon_edge("M-127 -124 V124", 2))
    picture(pkg, "vb-starback-grille", (-134, -134, 268, 268), "".join(bars), "the small bronze grille before the star box's back")
    picture(pkg, "vb-starback-grille-open", (-20, -134, 60, 268),
            rect(-6, -128, 30, 256, "url(#vb-bronze)", 'filter="url(#metal-relief)"') + rect(-6, -128, 30, 256, "#000", 'opacity=".4"'),
            "the small grille swung open against the wall")
    picture(pkg, "vb-star-back", cbox(44, 44), star_back(), "a star's back, seen through its hole")
    pkg.clips["vbStarBack"] = {"svg": f"{P}/vb-star-back.svg", "input": False}
    hinge = (-128, 0)
    ch = [item("oc", of(11), (0, 20), .9, [12, 12], rotate=-8),
          pic(f"{P}/vb-starback-plate.svg", frames=[1, 9], pivot=(px + pw, 0), keys={4: {"scale": [1, 1]}, 9: {"scale": [.05, 1]}})]
    ch += [{"name": f"i{k}", "is": "vbStarBack", "at": [x, y], "frames": [1, 1]} for k, (x, y) in enumerate(STAR_HOLES, 1)]
    ch += [pic(f"{P}/vb-starback-grille.svg", frames=[1, 7], pivot=hinge, keys={2: {"scale": [1, 1]}, 7: {"scale": [.05, 1]}}),
           pic(f"{P}/vb-starback-grille-open.svg", at=hinge, frames=[8, 12], pivot=(0, 0),
               keys={8: {"scale": [.4, 1]}, 11: {"scale": [1, 1]}})]
    pkg.clips["starboxBack"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/vb-starback-box.svg",
                                "hit": [-130, -130, 260, 260], "children": ch}


def draw(pkg):
    box1(pkg)
    box2(pkg)
    stone1(pkg)
    weelbox1(pkg)
    numberbox1(pkg)
    box8(pkg)
    starbox_back(pkg)
