"""The back tent: room main3, where each of its things stands, and its close-ups. The backdrop
is drawn in tent_room, the things' clips in tent_things and tent_gate."""
import tent_gate
import tent_room
import tent_things
import yard_scene
from tent_things import GLASS, GLASS_AT
from yard_scene import Thing, placed

S = (120, 120)  # a loose item's close-up size
GATE = ((455, 250), .31)
TARP = ((200, 250), .34)
POSTER = ((320, 175), .16)
# drawn bottom first after the gate and the roped cabinet: the top hat below the vanishing cabinet
THINGS = {
    "puz23": Thing("puz23", (568, 334), .24, tent_things.HAT, "zoom23"),
    "puz24": Thing("puz24", (643, 250), .27, tent_things.CABINET, "zoom24"),
    "puz16": Thing("puz16", (180, 400), .25, tent_things.TRUNK, "zoom16"),
    "puz36": Thing("puz36", (420, 412), .25, tent_things.DOGS, "zoom36"),
    "obj4": Thing("tent-obj4", (262, 410), .42, S, "zoom4"),
    "obj22": Thing("tent-obj22", (641, 338), .42, S, "zoom31"),
    "obj25": Thing("tent-obj25", (512, 470), .4, S, "zoom34"),
}
DOORS = {"main2": (8, 256, 80, 236)}
FRAMING = {"puz23": (.95, 6), "puz24": (.86, 6), "obj4": (2.0, 7), "obj22": (2.0, 7), "obj25": (2.0, 7)}


def at_room(P, s, q):
    """The room point of a clip's point q, the clip standing at P at scale s."""
    return (round(P[0] + s * q[0], 1), round(P[1] + s * q[1], 1))


def cabinet_link():
    """The link `zoom10` over the bare cabinet on puz12's last frame, in the clip's units: at least
    80 x 100 in the room."""
    s = TARP[1]
    w, h = 82 / s, 104 / s
    return (round(GLASS_AT[0] - w / 2, 1), round(GLASS_AT[1] - h / 2 - 10, 1), round(w, 1), round(h, 1))


def rope_link():
    """The link `zoom12` over the rope's run from the tarpaulin to the stake and its knot, right of
    the cabinet."""
    (x, y), s = TARP
    x0 = x + s * (GLASS_AT[0] + GLASS[0] / 2) + 8
    sx, sy = at_room(*TARP, tent_things.STAKE)
    return (round(x0, 1), round(y - 14, 1), round(sx + 30 - x0, 1), round(sy + 28 - (y - 14), 1))


def draw(pkg):
    pkg.backdrop("main3", tent_room.backdrop(), "the back tent, its back gate on the heath")
    tent_things.draw(pkg)
    tent_gate.gate(pkg)
    poster = tent_gate.poster(pkg)
    copy = tent_things.tarp_room(pkg, cabinet_link())
    (gat, gs), (tat, ts), (pat, ps) = GATE, TARP, POSTER
    parts = [{"is": "bg_main3"},
             {"name": "puz38", "is": "puz38", "at": list(gat), "scale": gs, "passes": False, "input": False},
             # the roped cabinet: its last frame's child `zoom10` is the one copy child that takes a tap
             {"name": "puz12", "is": copy, "at": list(tat), "scale": ts, "input": False},
             {"svg": tent_gate.poster(pkg, legible=False), "at": list(pat), "scale": ps, "input": False}]
    parts += [placed(name, t) for name, t in THINGS.items()]
    gw, gh = tent_gate.GATE[0] * gs, tent_gate.GATE[1] * gs
    pw, ph = tent_gate.POSTER[0] * ps, tent_gate.POSTER[1] * ps
    boxes = [("zoom38", (gat[0] - gw / 2, gat[1] - gh / 2, gw, gh)), ("zoom12", rope_link()),
             ("zoom20", (pat[0] - pw / 2, pat[1] - ph / 2, pw, ph))]
    boxes += [(t.closeup, yard_scene.link_box(t)) for t in THINGS.values()] + list(DOORS.items())
    yard_scene.room(pkg, "main3", parts, boxes + [])
    check_cabinet_link(boxes)
    yard_scene.closeups(pkg, "main3", THINGS, FRAMING)
    pkg.closeup("zoom38", "main3", [("puz38", "puz38", gat, gs)], want=1.0, mmax=6)
    pkg.closeup("zoom12", "main3", [("puz12", "puz12", tat, ts)], want=1.0, mmax=6)
    cab = at_room(tat, ts, GLASS_AT)
    pkg.closeup("zoom10", "main3", [("puz10", "puz10", tat, ts)], about=(cab, ts), want=1.25, mmax=6)
    o, m = pkg.closeup("zoom20", "main3", [], about=(pat, ps), want=1.0, mmax=8)
    pkg.scenes["zoom20"]["things"].insert(1, {"svg": poster, "at": [round(o[0] + m * pat[0], 1), round(o[1] + m * pat[1], 1)],
                                              "scale": round(m * ps, 3), "input": False})
    yard_scene.bare(pkg, "zoom18", "main3", (420, 330))
    # zoom29 lies behind zoom24: its magnified backdrop and the back arrow
    pkg.scenes["zoom29"] = {"things": [dict(pkg.scenes["zoom24"]["things"][0]), {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}


def check_cabinet_link(boxes):
    """The copy's link `zoom10` takes a tap in the room: it must stand clear of every other link."""
    from drawing.framing import check_taps
    (x, y), s = TARP
    cx, cy, cw, ch = cabinet_link()
    check_taps("main3", [("zoom10", (x + s * cx, y + s * cy, s * cw, s * ch))] + [(n, (a, b, max(c, 44), max(d, 44))) for n, (a, b, c, d) in boxes],
               right=yard_scene.BAR)
