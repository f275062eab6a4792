"""The gallery of niches: room main1, its things and its close-ups.

Each thing is a clip drawn at close-up size and placed in the room where gallery_layout puts it;
the room shows a copy of it that takes no tap, under the link to its close-up, and each close-up
is the backdrop magnified about its thing. The chain and the beam are worked in the room itself
and stand in the open. The bronze door and the nine-dial panel are drawn with the puzzles; this
room places them and makes their close-ups.
"""
from drawing.framing import at_zoom, item, link, magnify, pic
from drawing.primitives import cbox, shadow

import gallery_backdrop as bd
import gallery_frescoes as fr
import gallery_layout as L
import gallery_things as th
from items import of

# the honey flame of the niches' oil lamps, laid over every thing of the gallery
LAMP = ('<filter id="lamp" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values="1 .04 .01 0 .02  .02 .95 .02 0 .01  .01 .02 .86 0 0  0 0 0 1 0"/></filter>')
LOOSE = {"skull1": 1, "skull2": 2, "bone1": 20, "bone2": 21, "bone3": 22, "star1": 12}
TURN = {"bone1": -40, "bone2": -48, "bone3": -36}   # the bones lie along their loculi
ITEM_SCALE = .8   # a loose thing's item picture in its clip: it lies small in its loculus
# How large each close-up shows its thing against its close-up size, and how far it may magnify
# the room to do so.
FRAMING = {"skull1": (1.5, 6.4), "skull2": (1.5, 6.4), "bone1": (1.5, 6.4), "bone2": (1.5, 6.4), "bone3": (1.5, 6.4),
           "star1": (1.6, 8.5), "box3": (1.15, 4.7), "wall1": (1.3, 6.2), "doll1": (1.25, 5.4), "pipe1": (1.4, 7.2),
           "doorfirst": (.98, 9.6), "puzzle2": (1.25, 6.4)}
FAR_END = (316, 206, 88, 70)   # the part of the gallery beyond the mouth that the door's close-up shows
DRAWN_HERE = ["skull1", "skull2", "bone1", "bone2", "bone3", "star1", "box3", "wall1", "doll1", "pipe1"]


def svg(pkg, name, box, body, note):
    """A picture of the gallery's, its fills carried with it and the lamps' light over it."""
    body = fr.fills(body) + f"<defs>{th.DEFS}{LAMP}</defs>" + f'<g filter="url(#lamp)">{body}</g>'
    return pkg.svg(name, box, body, note)


def inert(itm, **place):
    """An item picture that is part of a thing's picture at work (the tool that works it): it takes no tap."""
    return {"children": [itm], "input": False, "passes": False, **place}


def draw(pkg):
    L.check_links()
    pkg.backdrop("main1", bd.backdrop(), "the gallery of niches by lamplight: tufa walls cut in loculi, the bronze door "
                 "in its marble frame, the frescoes, the light well's moonlight, the arch, the passage and the steps down")
    loose(pkg)
    chain(pkg)
    wood1(pkg)
    box3(pkg)
    wall1(pkg)
    doll1(pkg)
    pipe1(pkg)
    room(pkg)
    closeups(pkg)


# ---------------------------------------------------------------- loose things

def loose(pkg):
    """The skulls and bones lying in their loculi, the star lodged in its crack."""
    P = pkg.pics
    pkg.svg("ga-lying-shadow", cbox(120, 36), shadow(0, 0, 50, 10, .8), "the shadow of a thing lying in a loculus")
    crack = svg(pkg, "ga-crack", cbox(120, 120), th.crack(), "a crack in the tufa of the right wall")
    glint = pkg.svg("ga-glint", cbox(34, 34), th.star_glint(), "a glint of lamplight on gilt")
    for name, kind in LOOSE.items():
        if name == "star1":
            ch = [pic(crack), item(None, of(kind), (2, 0), .62, rotate=14), pic(glint, at=(16, -16))]
        else:
            ch = [pic(f"{P}/ga-lying-shadow.svg", at=(4, 54 if name in TURN else 46)),
                  item(None, of(kind), (0, 40 if name in TURN else 0), ITEM_SCALE, rotate=TURN.get(name))]
        pkg.clips[name] = {"passes": False, "hit": [-56, -56, 112, 112], "children": ch}


def chain(pkg):
    """The chain on its hook, a pickup in the open."""
    pkg.clips["chain1"] = {"passes": False, "hit": [-56, -56, 112, 112], "children": [item(None, of(34))]}


# ---------------------------------------------------------------- the beam

def wood1(pkg):
    """12 frames: the beam wedged across the loculus, a chalked line on it (s1); the saw at the
    line, the cut end falling (s11, 2-11); the stub left jammed, the plank `oc` on the floor (12)."""
    P = pkg.pics
    whole = svg(pkg, "ga-beam", (-80, -24, 160, 48), th.beam(), "the beam wedged across a loculus, chalked where to cut")
    stub = svg(pkg, "ga-beam-stub", (-80, -24, 160, 48), th.beam(sawn=True), "the beam's end left jammed in the loculus")
    end = svg(pkg, "ga-beam-end", (-4, -12, 70, 24), th.beam_end(), "the sawn-off length of the beam")
    cut = (th.CUT_X, -2)
    saw = inert(item(None, of(3), scale=.34), at=[cut[0] + 8, -30], frames=[2, 7], keys={
        2: {"at": [cut[0] + 8, -30], "alpha": .4}, 3: {"at": [cut[0] + 2, -20], "alpha": 1}, 4: {"at": [cut[0] + 14, -16]},
        5: {"at": [cut[0], -12]}, 6: {"at": [cut[0] + 12, -8]}, 7: {"at": [cut[0] + 4, -6], "alpha": 0}})
    fall = pic(end, at=cut, frames=[7, 11], keys={7: {"at": list(cut), "rotate": 0}, 9: {"at": [cut[0] + 10, 40], "rotate": 30},
                                                  11: {"at": [th.PLANK_AT[0] - 20, th.PLANK_AT[1] - 4], "rotate": 4, "alpha": .6}})
    pkg.clips["wood1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12],
                          "hit": [-68, -22, 136, 46], "children": [
                              pic(whole, frames=[1, 6]), pic(stub, frames=[7, 12]), saw, fall,
                              item("oc", of(35), th.PLANK_AT, .9, [12, 12])]}


# ---------------------------------------------------------------- the fresco frame

def box3(pkg):
    """2 frames: the fresco of the seasons with its four gaps, the fragments' sockets `i1`-`i4` (s1);
    the fresco whole (s11): the same four pieces set in their gaps, their seams showing."""
    W, H = fr.SEASONS_W, fr.SEASONS_H
    box = (-W / 2 - 14, -H / 2 - 14, W + 28, H + 28)
    edge = (f'<rect x="{-W / 2 - 8}" y="{-H / 2 - 8}" width="{W + 16}" height="{H + 16}" fill="#000" opacity=".45" filter="url(#soft)"/>'
            f'<rect x="{-W / 2 - 5}" y="{-H / 2 - 5}" width="{W + 10}" height="{H + 10}" fill="url(#fresco-ground)" opacity=".6"/>')
    at = f'<g transform="translate({-W / 2} {-H / 2})">'
    gaps = svg(pkg, "ga-seasons-gaps", box, edge + at + fr.seasons(False) + "</g>", "the fresco of the seasons, four pieces missing")
    parts = [pic(gaps)]
    for k, kind in enumerate(fr.FRAGMENT_KINDS, 1):
        x, y, w, h = fr.fragment_box(kind)
        piece = svg(pkg, f"ga-fragment-{kind}", (x - W / 2 - 2, y - H / 2 - 2, w + 8, h + 8),
                    at + fr.fragment_piece(kind, f"ga-piece{kind}-") + "</g>", f"fresco fragment {kind} set in its gap")
        pkg.clips[f"box3Piece{k}"] = {"input": False, "svg": piece}
        parts.append({"name": f"i{k}", "is": f"box3Piece{k}", "frames": [1, 1]})
        parts.append(pic(piece, frames=[2, 2]))
    pkg.clips["box3"] = {"frames": 2, "labels": {"s1": 1, "s11": 2}, "stops": [1, 2], "hit": [-W / 2, -H / 2, W, H],
                         "children": parts}


# ---------------------------------------------------------------- the wall panel

def wall1(pkg):
    """12 frames: the marble panel, its square hole, the rod's outline painted by it (s1); the rod
    goes into the hole and levers the panel open on its left edge (s11, 2-11); a star `oc` in the
    cavity behind (12)."""
    s = th.PANEL / 2
    bed = svg(pkg, "ga-panel-bed", cbox(260, 260), th.panel_bed(), "the wall panel's bed in the tufa, the cavity behind it")
    face = svg(pkg, "ga-panel", cbox(th.PANEL + 4, th.PANEL + 4), th.panel_face(), "the marble wall panel, its square hole")
    hx, hy, hw, hh = th.HOLE
    rod_at = [hx + hw / 2 - 60, hy + hh / 2]
    rod = inert(item(None, of(15), scale=.9), at=[rod_at[0] + 90, rod_at[1] - 40], frames=[2, 11], keys={
        2: {"at": [rod_at[0] + 90, rod_at[1] - 40], "alpha": .3, "rotate": 0}, 4: {"at": rod_at, "alpha": 1, "rotate": 0},
        7: {"at": [rod_at[0] - 30, rod_at[1] + 6], "rotate": -16}, 11: {"at": [rod_at[0] - 150, rod_at[1] + 30], "rotate": -30, "alpha": 0}})
    swing = {"at": [-s, 0], "pivot": [-s, 0], "input": False, "svg": face,
             "keys": {1: {"scale": [1, 1]}, 4: {"scale": [1, 1]}, 7: {"scale": [.8, 1], "rotate": -2}, 11: {"scale": [.1, 1]},
                      12: {"scale": [.1, 1]}}}
    pkg.clips["wall1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "hit": [-s, -s, 2 * s, 2 * s],
                          "children": [pic(bed), item("oc", of(16), (8, 6), .9, [12, 12]), swing, rod]}


# ---------------------------------------------------------------- the doll

def doll1(pkg):
    """12 frames: the clay doll bound to the ring in its niche, a key tied on its back, a knife's
    outline scratched by the cord (s1); the knife cuts the cord, the doll slumps (s11, 2-11); the
    iron key `oc` on the niche's floor (12)."""
    niche = svg(pkg, "ga-niche", cbox(230, 320), th.niche(), "the doll's niche in the tufa, an iron ring in its back")
    doll = svg(pkg, "ga-doll", (-60, -80, 120, 160), th.doll(), "the votive doll of pale clay, standing")
    slumped = svg(pkg, "ga-doll-slumped", (-80, -60, 160, 180), th.doll(slumped=True), "the votive doll slumped in its niche")
    cord = svg(pkg, "ga-cord", (-60, -106, 140, 126), th.cord(), "the cord binding the doll to the ring")
    cut = svg(pkg, "ga-cord-cut", (-20, -104, 40, 40), th.cut_cord(), "the cut cord hanging from the ring")
    key = svg(pkg, "ga-key-tied", (18, -8, 24, 36), th.key_on_back(), "the key's bow at the doll's side")
    knife = inert(item(None, of(6), scale=.7), at=[90, -40], frames=[2, 6], keys={2: {"at": [90, -40], "alpha": .3, "rotate": -30},
                                                          4: {"at": [26, -34], "alpha": 1, "rotate": -10},
                                                          6: {"at": [-30, -28], "rotate": 10, "alpha": 0}})
    pkg.clips["doll1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "hit": [-95, -140, 190, 280], "children": [
        pic(niche), pic(key, frames=[1, 5]), pic(doll, at=(0, 40), frames=[1, 5]), pic(cord, at=(0, 40), frames=[1, 5]), knife,
        pic(cut, at=(0, 40), frames=[6, 12]),
        pic(slumped, at=(0, 40), frames=[6, 12], keys={6: {"rotate": -4, "alpha": .6}, 9: {"rotate": 0, "alpha": 1}}),
        item("oc", of(28), (40, 106), .62, [12, 12])]}


# ---------------------------------------------------------------- the pipe's mouth

def pipe1(pkg):
    """12 frames: the mouth's bronze flap shut (s1); water runs out, the flap swings up (s11, 2-11);
    the box `oc` on the lip (12)."""
    wall = svg(pkg, "ga-pipe-wall", cbox(280, 240), th.pipe_wall(), "the lead pipe's mouth low in the gallery wall")
    flap = svg(pkg, "ga-flap", (-96, -66, 112, 112), th.flap(), "the bronze flap over the pipe's mouth")
    puddle = svg(pkg, "ga-puddle", (-150, 60, 260, 80), th.puddle(), "the water the pipe let out")
    gush = [svg(pkg, f"ga-gush-{k}", (-150, 0, 260, 140), th.water(k), f"water running from the pipe, {k}") for k in (2, 5, 8)]
    hx, hy = th.FLAP_HINGE
    ch = [pic(wall)]
    ch += [pic(g, frames=[a, b]) for g, (a, b) in zip(gush, ((3, 5), (6, 8), (9, 11)))]
    ch.append(pic(puddle, frames=[12, 12]))
    ch.append(item("oc", of(5), (th.MOUTH[0] + 4, th.MOUTH[1] + th.MOUTH_R + 2), .7, [12, 12]))
    ch.append({"svg": flap, "pivot": [hx, hy], "input": False,
               "keys": {1: {"rotate": 0, "scale": [1, 1]}, 2: {"rotate": 0, "scale": [1, 1]}, 8: {"rotate": 0, "scale": [1, -.25]},
                        12: {"rotate": 0, "scale": [1, -.25]}}})
    pkg.clips["pipe1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "hit": [-140, -120, 280, 240], "children": ch}


# ---------------------------------------------------------------- the room and its close-ups

# the pipe's mouth is zoom8's clip again: a copy, which the rules set to the mouth's state
ORDER = ["pipe1", "box3", "doorfirst", "puzzle2", "wall1", "doll1", "skull1", "bone1", "skull2", "bone2", "bone3", "star1"]


def room(pkg):
    things = [{"is": "bg_main1"}]
    for name in ORDER:
        t = L.THINGS[name]
        things.append({"name": name, "is": name, "at": list(t.at), "scale": t.scale, "passes": False, "input": False})
    (cx, cy), s = L.CHAIN
    things.append({"name": "chain1", "is": "chain1", "at": [cx, cy + 28], "scale": s})
    things.append({"name": "wood1", "is": "wood1", "at": list(L.BEAM[0]), "scale": L.BEAM[1]})
    for name, t in L.THINGS.items():
        things.append(link(L.LINKS[name], t.link))
    things += [link(label, box) for label, box in list(L.CLUES.items()) + list(L.DOORWAYS.items())]
    pkg.scenes["main1"] = {"things": things}


def closeups(pkg):
    for name in DRAWN_HERE + ["doorfirst", "puzzle2"]:
        t = L.THINGS[name]
        want, mmax = FRAMING[name]
        under = [far_end(pkg, magnify(t.at, t.scale, want=want, mmax=mmax)[1])] if name == "doorfirst" else ()
        pkg.closeup(L.LINKS[name], "main1", [(name, name, t.at, t.scale)], want=want, mmax=mmax, under=under)
    step = 60
    clue_closeup(pkg, "zoom5", L.FRIEZE, fr.frieze_large(-300, -step * .575, 600), (-310, -60, 620, 122), 600,
                 620, "the frieze of ten signs, large")
    w, h = fr.BANQUET_W, fr.BANQUET_H
    clue_closeup(pkg, "zoom6", L.BANQUET, f'<g transform="translate({-w / 2} {-h / 2})">{fr.banquet()}</g>',
                 (-w / 2 - 6, -h / 2 - 6, w + 12, h + 12), w,
                 600, "the banquet fresco, large")


def far_end(pkg, m):
    """The gallery's far end round the door drawn again alone at the door's close-up magnification,
    for the close-up to lay over its magnified backdrop: it bakes as sharp as it is shown."""
    x, y, w, h = FAR_END
    dim = bd.rect(x, y, w, h, "#0a0810", 'opacity=".28"')   # the room's night over it, as in the backdrop
    body = (f'<g transform="scale({m:g})"><clipPath id="ga-farclip"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>'
            f'<g clip-path="url(#ga-farclip)">{bd.beyond_inside()}{dim}</g></g>')
    body = fr.fills(body) + f"<defs>{bd.DEFS}</defs>" + body
    name = pkg.svg("ga-far-end", tuple(round(v * m, 1) for v in FAR_END), body, "the gallery's far end round the bronze door")
    pkg.clips["gaFarEnd"] = {"svg": name, "input": False}
    return {"is": "gaFarEnd", "at": (0, 0), "scale": round(1 / m, 5)}


def clue_closeup(pkg, label, where, body, box, drawn_w, shown_w, note):
    """A clue drawn large, centred on its origin, over the gallery magnified about where it stands:
    `where` its box in the room (x0, y0, x1, y1), `box` the large drawing's, `drawn_w` the width of
    what it draws of the room's copy, `shown_w` how wide the close-up shows that."""
    x0, y0, x1, y1 = where
    P = ((x0 + x1) / 2, (y0 + y1) / 2)
    m = shown_w / (x1 - x0)
    about = (P, 1 / m)
    o, m = magnify(*about, mmax=m + .01)
    big = svg(pkg, f"ga-{label}", box, body, note)
    k = round(shown_w / drawn_w, 4)
    pkg.closeup(label, "main1", [], about=about, mmax=m + .01, extra=[{"svg": big, "at": at_zoom(o, m, P), "scale": k, "input": False}])
