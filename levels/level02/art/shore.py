"""The shore: room main1, its things, and the close-ups zoom30 and zoom32 to zoom40 (the boat,
the islet, the rockfall and the sea-gate works behind it).

The boat is drawn at close-up size with its origin at the middle of its waterline as it lies
alongside the jetty's end (ALONG); every other pose of it is a position, a turn and a scale
about that point. zoom30 shows it at exactly its close-up size, so there one unit of the boat's
clip is one stage unit, and the throw of the grapnel can be laid out in stage terms.
"""
import math

from drawing.framing import child, item, link, link_on, pic
from drawing.primitives import cbox

import palette
import shore_backdrop as bd
import shore_boat as boat
import shore_rocks as rocks
import shore_works as works
from items import of

S = 0.27                                  # the boat's room scale
ALONG = (196, 300)                        # the boat's origin alongside the jetty's end (room point)
DRIFT = {"at": [-59, -81], "rotate": 4, "scale": 0.92}    # drifting a boat's width off the end
SWUNG = {"at": [104, -10], "rotate": -8, "scale": 1.0}      # its bow swung across onto the islet
BOLLARD = (-104, 40)                      # on the jetty's end, in the boat's clip units
HOOK = (-186, -34)                        # where the grapnel bites the gunwale by the stern (boat units)
THROW = (-40, 280)                        # where the grapnel leaves the player's hand (zoom30, stage offset)
ROPE_LEN = 100
ROWLOCK_ON = (boat.ROWLOCK[0], boat.ROWLOCK[1] - 18)   # the Button jammed across the rowlock's horns
ROCK_S, HATCH_S, LEVER_S = 0.3, 0.5, 0.3
STEPS_AT = (470, 214)                     # the steps' middle; the link there is moved away whole by the rules


def draw(pkg):
    pkg.backdrop("main1", bd.backdrop(), "the shore at dawn: red cliffs, shingle, the jetty with its lantern, the islet, "
                "the shut sea gate, the steps up to the boathouse, the hatch of the works")
    boat_pictures(pkg)
    boat_clips(pkg)
    near_boat(pkg)
    room_boat(pkg)
    button_pictures(pkg)
    rockfall(pkg)
    panel(pkg)
    hatch_and_letter(pkg)
    works_clip(pkg)
    gearbox(pkg)
    sea_gate(pkg)
    room(pkg)
    closeups(pkg)


# ---------------------------------------------------------------- the boat

def boat_pictures(pkg):
    box = (-250, -110, 500, 170)
    pkg.svg("boat-hull", box, palette.lit("dawn", boat.hull()), "the rowing boat alongside, tarred, its top strake faded blue")
    pkg.svg("boat-painter", (180, -70, 120, 130), palette.lit("dawn", boat.painter()), "its painter trailing in the water")
    pkg.svg("boat-oar", (-130, -60, 340, 170), palette.lit("dawn", boat.oar()), "the oar in its rowlock, the blade out over the water")
    pkg.svg("grapnel-flying", cbox(40, 50), boat.grapnel(), "the wet grapnel in flight")
    pkg.svg("rope-length", (0, -4, ROPE_LEN, 8), boat.rope(ROPE_LEN), "a length of rope, stretched between two points")


def boat_clips(pkg):
    P = pkg.pics
    hull, painter = pic(f"{P}/boat-hull.svg"), pic(f"{P}/boat-painter.svg")
    # the Button as the boat shows it, a picture only: zoom30's `oc` is what takes it
    pkg.clips["buttonOnBoat"] = {"input": False, "passes": False, "children": [item(None, of(24), (0, 0), 0.5, rotate=-18)]}
    button = child(**{"is": "buttonOnBoat"}, at=list(ROWLOCK_ON))
    pkg.clips["boatDrifting"] = {"input": False, "children": [hull, painter]}
    pkg.clips["boatWithButton"] = {"input": False, "children": [hull, painter, button]}
    pkg.clips["boatOared"] = {"input": False, "children": [hull, pic(f"{P}/boat-oar.svg", at=boat.ROWLOCK)]}
    pkg.clips["boatSwung"] = {"input": False, "children": [child(**{"is": "boatOared"}, **_pose(SWUNG))]}
    pkg.clips["boatAlong"] = {"input": False, "children": [child(**{"is": "boatDrifting"})]}
    pkg.clips["redButton"] = {"passes": False, "children": [item(None, of(24), (0, 0), rotate=-18)]}


def near_boat(pkg):
    """zoom30's boat: the grapnel thrown, the boat hauled in, the Button across the rowlock, then the Oar."""
    P = pkg.pics
    ch = [child(**{"is": "boatWithButton"}, frames=[1, 26], keys={1: DRIFT, 11: DRIFT, 26: {"at": [0, 0], "rotate": 0, "scale": 1}}),
          child(**{"is": "boatDrifting"}, frames=[27, 27]),
          child(**{"is": "boatOared"}, frames=[28, 28])]
    rope_keys, hook_keys = {}, {}
    for k in range(2, 29):
        pose = DRIFT if k <= 11 else _mix(DRIFT, None, (k - 11) / 15) if k <= 26 else None
        end = _on_boat(HOOK, pose)
        if k <= 10:  # in flight: along an arc from the hand to the gunwale
            t = (k - 1) / 9
            end = (THROW[0] + (end[0] - THROW[0]) * t, THROW[1] + (end[1] - THROW[1]) * t - 1280 * t * (1 - t))
        start = THROW if k <= 26 else BOLLARD
        rope_keys[k] = _rope(start, end)
        hook_keys[k] = {"at": [round(end[0], 1), round(end[1], 1)], "rotate": 0 if k > 10 else 40 * (k - 1)}
    ch.append(pic(f"{P}/rope-length.svg", frames=[2, 28], keys=rope_keys))
    ch.append(pic(f"{P}/grapnel-flying.svg", frames=[2, 28], keys=hook_keys))
    ch.append(item("oc", of(24), ROWLOCK_ON, 0.5, [27, 27], rotate=-18))
    ch.append(link_on("zoom32", (ROWLOCK_ON[0] - 34, ROWLOCK_ON[1] - 34, 68, 68), 27))
    pkg.clips["boatNear"] = {"frames": 28, "stops": [1, 27, 28], "children": ch}


def room_boat(pkg):
    """main1's boat: drifting until the rope hauls it in; alongside, tied to the bollard, with the
    Button across its rowlock (f2-26) or without it once taken (f27), as zoom30 leaves it; then
    with its oar (f28), its bow swung onto the islet by f40."""
    P = pkg.pics
    ch = [child(**{"is": "boatDrifting"}, frames=[1, 1], **_pose(DRIFT)),
          child(**{"is": "boatWithButton"}, frames=[2, 26]),
          child(**{"is": "boatDrifting"}, frames=[27, 27]),
          child(**{"is": "boatOared"}, frames=[28, 40], keys={28: {"at": [0, 0], "rotate": 0, "scale": 1}, 40: SWUNG})]
    rope_keys = {k: _rope(BOLLARD, _on_boat(HOOK, _mix(None, SWUNG, (k - 28) / 12))) for k in range(28, 41)}
    rope_keys[2] = rope_keys[28]
    ch.append(pic(f"{P}/rope-length.svg", frames=[2, 40], keys=dict(sorted(rope_keys.items()))))
    lx, ly = (bd.LEVER[0] - ALONG[0]) / S, (bd.LEVER[1] - ALONG[1]) / S
    ch.append(link_on("zoom33", (lx - 90, ly - 90, 180, 180), 40))
    pkg.clips["boatRoom"] = {"frames": 40, "stops": [1, 40], "children": ch}


def _pose(p):
    return {"at": p["at"], "rotate": p["rotate"], "scale": p["scale"]}


def _mix(a, b, t):
    """The pose a part t of the way from a to b (None: alongside, the boat's own place)."""
    a = a or {"at": [0, 0], "rotate": 0, "scale": 1}
    b = b or {"at": [0, 0], "rotate": 0, "scale": 1}
    return {"at": [a["at"][i] + (b["at"][i] - a["at"][i]) * t for i in (0, 1)],
            "rotate": a["rotate"] + (b["rotate"] - a["rotate"]) * t, "scale": a["scale"] + (b["scale"] - a["scale"]) * t}


def _on_boat(p, pose):
    """Where a point of the boat lies in its clip when the boat takes `pose`."""
    pose = pose or {"at": [0, 0], "rotate": 0, "scale": 1}
    a = math.radians(pose["rotate"])
    x, y = p[0] * pose["scale"], p[1] * pose["scale"]
    return (pose["at"][0] + x * math.cos(a) - y * math.sin(a), pose["at"][1] + x * math.sin(a) + y * math.cos(a))


def _rope(a, b):
    """The key that stretches the rope picture from a to b."""
    d = max(math.hypot(b[0] - a[0], b[1] - a[1]), 1)
    return {"at": [round(a[0], 1), round(a[1], 1)], "rotate": round(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])), 2),
            "scale": [round(d / ROPE_LEN, 3), 1]}


# ---------------------------------------------------------------- the rockfall, the panel, the hatch, the letter

def button_pictures(pkg):
    """The works' two buttons, out (step 1) or pressed in (step 2), and the lamp over each, dark or lit."""
    svg = pkg.svg
    for k in (1, 2):
        for pressed in (0, 1):
            svg(f"works-button-{k}-{pressed + 1}", cbox(80, 80), rocks.button_face(k, pressed), f"button {k}, {'pressed' if pressed else 'out'}")
        svg(f"works-lamp-{k}-1", cbox(50, 50), rocks.lamp(False, ""), "a lamp, dark")
    svg("works-lamp-1-2", cbox(50, 50), rocks.lamp(True, "#7ab8ff"), "the blue button's lamp, lit")
    svg("works-lamp-2-2", cbox(50, 50), rocks.lamp(True, "#ff8a5a"), "the red button's lamp, lit")


def rockfall(pkg):
    """The rockfall (zoom34): the Bomb set in its hollow, its fuse lit, the blast, the bared panel."""
    P, svg = pkg.pics, pkg.svg
    svg("rock-pile", (-250, -290, 500, 320), palette.lit("dawn", rocks.rock_pile()), "the rockfall, a bomb-shaped hollow between its rocks")
    svg("rock-face", (-210, -280, 420, 300), palette.lit("dawn", rocks.cleared_face()),
        "the face the blast lays bare: the works' panel with its two sockets")
    svg("fuse-spark", cbox(30, 30), rocks.spark(), "the fuse's spark")
    svg("blast", cbox(360, 320), rocks.flash(), "the blast's flash")
    svg("blast-dust", (-240, -220, 480, 300), rocks.dust(), "the dust of the blast")
    hx, hy = rocks.HOLLOW
    rockfall = [
        pic(f"{P}/rock-face.svg", frames=[18, 24]),
        pic(f"{P}/rock-pile.svg", frames=[1, 18]),
        item(None, of(11), (hx + 4, hy - 170), 0.62, [2, 18], keys={2: {"alpha": 0}, 6: {"alpha": 1}, 13: {"at": [hx + 4, hy - 2]}}),
        # the fuse burns down to the bomb's neck, the bomb goes off, its dust settles on the bared face
        pic(f"{P}/fuse-spark.svg", at=_fuse_at(rocks.FUSE[0], hx, hy), frames=[14, 17],
            keys={14 + i: {"at": list(_fuse_at(p, hx, hy))} for i, p in enumerate(rocks.FUSE)}),
        pic(f"{P}/blast-dust.svg", at=(0, -40), frames=[19, 23], keys={19: {"scale": 0.7}, 21: {"scale": 1.1, "alpha": 0.9},
                                                                      23: {"scale": 1.4, "alpha": 0.15}}),
        pic(f"{P}/blast.svg", at=(hx, hy), frames=[18, 20], keys={18: {"scale": 0.5}, 19: {"scale": 1.3}, 20: {"scale": 1.5, "alpha": 0.2}}),
        pkg.spot("hit", 90, 90, [hx - 45, hy - 45], [1, 1])]
    for k in (1, 2):
        at = rocks.on_face(rocks.SOCKETS[k])
        rockfall.append(dict(pic(f"{P}/works-button-{k}-1.svg", at=at, frames=[24, 24], name=f"n{k}"), scale=rocks.PLATE_K))
    # the whole heap, and later the bared face, is the clip's own to tap: blasted, a tap leads to the panel
    pkg.clips["rockfall"] = {"frames": 24, "stops": [1, 13, 24], "hit": [-200, -270, 400, 285], "children": rockfall}
    pkg.clips["clearedFace"] = {"svg": f"{P}/rock-face.svg", "input": False}


def panel(pkg):
    """The works' panel (zoom35): two sockets that take their buttons, then the two buttons and their lamps."""
    P = pkg.pics
    for k in (1, 2):
        pkg.clips[f"panelSocket{k}"] = {"frames": 8, "stops": [1], "input": False, "children": [
            pic(f"{P}/works-button-{k}-1.svg", frames=[2, 8], keys={2: {"at": [0, -90], "scale": 1.4, "alpha": 0},
                                                                    5: {"alpha": 1}, 8: {"at": [0, 0], "scale": 1}})]}
        pkg.clips[f"panelButton{k}"] = {"frames": 2, "stops": [1, 2], "hit": [-36, -36, 72, 72], "children": [
            {"svg": f"{P}/works-button-{k}-{{i}}.svg", "steps": {"count": 2}, "input": False},
            {"svg": f"{P}/works-lamp-{k}-{{i}}.svg", "steps": {"count": 2}, "input": False, "at": [0, -66]}]}
    parts = []
    for k in (1, 2):
        x, y = rocks.SOCKETS[k]
        parts.append({"name": f"b{k}", "is": f"panelSocket{k}", "at": [x, y], "frames": [1, 1]})
    parts.append(pkg.spot("hit", 240, 110, [-120, rocks.PANEL[1] - 55], [1, 1]))
    for k in (1, 2):
        x, y = rocks.SOCKETS[k]
        parts.append({"name": f"btn{k}", "is": f"panelButton{k}", "at": [x, y], "frames": [2, 2]})
    pkg.clips["worksPanel"] = {"frames": 2, "labels": {"i": 1, "j": 2}, "stops": [1, 2], "children": parts}


def hatch_and_letter(pkg):
    P, svg = pkg.pics, pkg.svg
    svg("hatch-shut", (-125, -100, 250, 200), palette.lit("dawn", rocks.hatch_door(False)), "the works' iron hatch, dogged shut")
    svg("hatch-open", (-125, -115, 250, 230), palette.lit("dawn", rocks.hatch_door(True)), "the hatch swung open on the dark works")
    doors = [{"svg": f"{P}/hatch-{n}.svg", "frames": [k, k], "input": False} for k, n in ((1, "shut"), (2, "open"))]
    pkg.clips["hatch"] = {"frames": 2, "stops": [1, 2], "children": doors}

    svg("letter", (-230, -165, 460, 335), rocks.letter(), "the washed-up letter: the cove drawn in ink, its sea gate raised, the sun beyond")
    svg("letter-veil", (-354, -250, 800, 500), '<rect x="-354" y="-250" width="800" height="500" fill="#0b0806" opacity=".62"/>',
        "the shore dimmed behind the letter")
    svg("letter-close", cbox(52, 52), '<circle r="24" fill="#000" opacity=".45" cy="2"/><circle r="22" fill="url(#brass-round)" filter="url(#metal-relief)"/>'
        '<path d="M-9 -9 L9 9 M9 -9 L-9 9" stroke="#3a2410" stroke-width="5" stroke-linecap="round"/>', "the letter's close button: a brass cross")
    pkg.clips["letterClose"] = {"svg": f"{P}/letter-close.svg", "hit": [-24, -24, 48, 48]}
    # the letter takes every tap on the shore under it, and lets go only by its cross
    pkg.clips["letter"] = {"hit": [-354, -250, 800, 500], "children": [
        pic(f"{P}/letter-veil.svg"), pic(f"{P}/letter.svg"), {"name": "talmoClose", "is": "letterClose", "at": [196, -132]}]}


def _fuse_at(p, hx, hy):
    """A point of the bomb item's fuse (item units, scale 0.62) in the rockfall's units."""
    return (round(hx + 4 + p[0] * 0.62, 1), round(hy - 2 + p[1] * 0.62, 1))


# ---------------------------------------------------------------- the works and the gate

def works_clip(pkg):
    """The works (zoom38): the counterweight sinks, the wheel turns, the chain draws in, the arch opens."""
    P, svg = pkg.pics, pkg.svg
    pkg.backdrop("works", works.works_room(),
                 "the works inside the cliff: the great wheel's trestles, the arch at the back, the gearbox's plinth")
    x, y, r = works.WHEEL
    svg("works-wheel", cbox(2 * r + 40, 2 * r + 40), works.wheel(), "the great wheel")
    svg("works-weight", (-40, -10, 80, 86), works.counterweight(), "the counterweight")
    svg("works-rope", (-4, 0, 8, 100), '<path d="M0 0 V100" stroke="#2a1e14" stroke-width="5"/>', "the counterweight's rope")
    for k, slack in enumerate((1, .55, .2, 0), 1):
        svg(f"works-chain-{k}", (120, 20, 200, 200), works.chain(slack), f"the gate's chain, drawn in to stage {k} of 4")
    svg("works-door", (520, 120, 130, 270), works.arch_door(), "the plank door in the back arch")
    svg("works-beyond", (520, 120, 130, 270), works.arch_beyond(), "the tunnel beyond the arch")
    a0, sp, a1, ft = works.ARCH
    pkg.clips["works"] = {"frames": 30, "stops": [1, 30], "children": [
        pic(f"{P}/works-beyond.svg"),
        # the door swings in on its left hinge once the chain has lifted its bar
        pic(f"{P}/works-door.svg", pivot=(a0, ft), keys={16: {"scale": [1, 1]}, 30: {"scale": [0.08, 1]}}),
        pic(f"{P}/works-rope.svg", at=(works.WEIGHT_X, y), keys={1: {"scale": [1, (works.WEIGHT_UP - y) / 100]},
                                                                 30: {"scale": [1, (works.WEIGHT_DOWN - y) / 100]}}),
        pic(f"{P}/works-weight.svg", at=(works.WEIGHT_X, works.WEIGHT_UP), keys={30: {"at": [works.WEIGHT_X, works.WEIGHT_DOWN]}}),
        pic(f"{P}/works-wheel.svg", at=(x, y), keys={30: {"rotate": -240}}),
        # the chain draws in as the wheel turns, taut by the time the door swings
        *[pic(f"{P}/works-chain-{k}.svg", frames=fr) for k, fr in ((1, [1, 6]), (2, [7, 12]), (3, [13, 18]), (4, [19, 30]))],
        link_on("zoom39", (a0 + 5, sp - 30, a1 - a0 - 10, ft - sp + 20), 30)]}


def gearbox(pkg):
    """The gearbox (zoom37): the crank pushed home in its socket, then turned once round."""
    P, svg = pkg.pics, pkg.svg
    svg("gearbox", (-160, -270, 360, 290), works.gearbox(), "the gearbox, a square socket with a crank's outline painted round it")
    svg("crank-seated", (-60, -110, 190, 160), works.crank(), "the brass crank in its socket, a turning arrow on its boss")
    sx, sy = 0, -110
    pkg.clips["crankKnob"] = {"frames": 10, "stops": [1, 10], "hit": [-50, -50, 170, 100], "children": [
        pic(f"{P}/crank-seated.svg", keys={1: {"rotate": 0}, 10: {"rotate": 360}})]}
    pkg.clips["gearbox"] = {"frames": 12, "stops": [1, 12], "svg": f"{P}/gearbox.svg", "children": [
        pic(f"{P}/crank-seated.svg", at=(sx, sy), frames=[2, 11], keys={2: {"at": [sx - 40, sy + 70], "alpha": 0, "scale": 1.2},
                                                                       5: {"alpha": 1}, 11: {"at": [sx, sy], "scale": 1}}),
        {"name": "knob1", "is": "crankKnob", "at": [sx, sy], "frames": [12, 12]}]}


def sea_gate(pkg):
    """The sea gate (zoom39) rising on the dawn sea, and its brake (zoom40) with the knob that lets it go."""
    P, svg = pkg.pics, pkg.svg
    pkg.backdrop("gate-tunnel", works.gate_tunnel(), "the gate's tunnel: red stone, the channel's water, the gate's arch",
                 clip="bg_gateTunnel")
    svg("gate-sea", (0, 0, 800, 500), works.dawn_sea(), "the open sea at dawn through the gate's arch")
    svg("gate-timbers", (250, 0, 260, 400), works.gate(), "the sea gate: tarred timbers shod with iron")
    svg("gate-lintel", (0, 0, 800, 500), works.lintel(), "the tunnel's face over the gate, which the gate slides up behind", room=True)
    pkg.clips["seaGate"] = {"frames": 48, "stops": [1, 48], "children": [
        pic(f"{P}/gate-sea.svg"),
        pic(f"{P}/gate-timbers.svg", keys={2: {"at": [0, 0]}, 48: {"at": [0, -350]}}),
        pic(f"{P}/gate-lintel.svg"),
        # while the gate rises, a clear cover over the back arrow takes its taps
        pkg.spot("cover", 96, 72, [306, 432], [2, 48])]}
    svg("brake", (-150, -170, 300, 340), works.brake_housing(), "the brake housing: an iron drum, a turning arrow round its knob")
    svg("brake-knob", (-100, -40, 200, 80), works.brake_knob(), "the brake's two-armed knob")
    pkg.clips["brakeKnob"] = {"frames": 12, "stops": [1, 12], "hit": [-90, -40, 180, 80], "children": [
        pic(f"{P}/brake-knob.svg", keys={1: {"rotate": 0}, 12: {"rotate": 180}})]}
    pkg.clips["brake"] = {"svg": f"{P}/brake.svg", "children": [{"name": "knob2", "is": "brakeKnob"}]}


# ---------------------------------------------------------------- the room and its close-ups

def room(pkg):
    hatch, rockfall = pkg.roomcopy("hatch"), pkg.roomcopy("rockfall")
    bx, by = ALONG
    red = _on_boat(ROWLOCK_ON, DRIFT)
    sw, sh = 88, 136
    pkg.scenes["main1"] = {"things": [
        {"is": "bg_main1"},
        {"name": "zm36_mc", "is": hatch, "at": list(bd.HATCH), "scale": HATCH_S},
        {"name": "zm34_mc", "is": rockfall, "at": list(bd.ROCKFALL), "scale": ROCK_S},
        {"name": "zm33_mc", "is": "crankLying", "at": list(bd.LEVER), "scale": LEVER_S},
        {"name": "boat_mc", "is": "boatRoom", "at": [bx, by], "scale": S},
        {"name": "red_but", "is": "redButton", "at": [round(bx + S * red[0], 1), round(by + S * red[1], 1)],
         "scale": round(0.5 * S * DRIFT["scale"], 3), "rotate": DRIFT["rotate"]},
        # the rules move these three away whole (to x -144), so each has its hit about its own origin
        {"link": "main2", "at": list(STEPS_AT), "hit": [-sw / 2, -sh / 2, sw, sh]},
        {"link": "bmain3", "at": list(STEPS_AT), "hit": [-sw / 2, -sh / 2, sw, sh]},
        # the boat and the jetty's end before it, where a player steps closer to the boat
        {"link": "zoom30", "at": [182, 290], "hit": [-92, -36, 226, 156]},
        link("zoom34", (468, 284, 136, 72)), link("zoom36", (604, 216, 72, 102)),
        {"name": "pop_up", "is": "letter", "at": [354, 250]}]}
    pkg.clips["crankLying"] = {"passes": False, "children": [item(None, of(25), (0, 0), rotate=55)]}


def closeups(pkg):
    cu = pkg.closeup
    cu("zoom30", "main1", [("boat_mc", "boatNear", ALONG, S)])
    red = (ALONG[0] + S * ROWLOCK_ON[0], ALONG[1] + S * ROWLOCK_ON[1])
    cu("zoom32", "main1", [("zm32_boat", "boatAlong", ALONG, S), ("zm32_mc", "redButton", red, 0.5 * S)], about=(red, 0.5 * S),
       want=1.2, mmax=9)
    cu("zoom33", "main1", [(None, "boatSwung", ALONG, S), ("zm33_mc", "crankLying", bd.LEVER, LEVER_S)],
       about=((bd.LEVER[0] - 14, bd.LEVER[1] + 10), LEVER_S), want=1.3, mmax=5)
    # beside the rockfall the hatch is still shut: once it opens, zoom34 is no longer shown
    shut = [{"is": "hatch_r", "at": bd.HATCH, "scale": HATCH_S}]
    cu("zoom34", "main1", [("zm34_mc", "rockfall", bd.ROCKFALL, ROCK_S)], about=((bd.ROCKFALL[0], bd.ROCKFALL[1] - 40), ROCK_S),
       under=shut)
    panel = (bd.ROCKFALL[0] + ROCK_S * rocks.PANEL[0], bd.ROCKFALL[1] + ROCK_S * rocks.PANEL[1])
    # the panel's clip at its own size, shrunk about the panel's middle as the face shows it
    kp = ROCK_S * rocks.PLATE_K
    panel_at = (panel[0] - kp * rocks.PANEL[0], panel[1] - kp * rocks.PANEL[1])
    cu("zoom35", "main1", [(None, "clearedFace", bd.ROCKFALL, ROCK_S), ("zm35_mc", "worksPanel", panel_at, kp)],
       about=(panel, kp), want=1.6, mmax=10, under=shut)
    # zoom36 looks past the hatch onto the rockfall beside it: its copy, as the rules set it, shows
    # the rock as the player has left it
    cu("zoom36", "main1", [("zm36_mc", "hatch", bd.HATCH, HATCH_S), ("zm34_mc", "rockfall_r", bd.ROCKFALL, ROCK_S)], want=1.1)

    # the works and the gate: rooms of their own behind the hatch
    G, gs = works.GEARBOX
    gear = pkg.roomcopy("gearbox")
    gx, gy = G
    pkg.scenes["zoom38"] = {"things": [
        {"is": "bg_works"}, {"name": "zm38_mc", "is": "works"},
        {"name": "zm37_mc", "is": gear, "at": list(G), "scale": gs},
        link("zoom37", (gx - 60, gy - 90, 120, 96)),
        {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}
    # the works' wheel stands behind the gearbox: its copy at rest, as the crank first finds it
    cu("zoom37", "works", [("zm37_mc", "gearbox", G, gs)], backdrop="bg_works", about=((gx + 10, gy - 40), gs), want=1.2, mmax=4,
       under=[{"is": pkg.roomcopy("works")}])
    B, bs = works.BRAKE
    pkg.scenes["zoom39"] = {"things": [
        {"is": "bg_gateTunnel"}, {"is": pkg.roomcopy("brake"), "at": list(B), "scale": bs},
        {"link": "zoom40", "at": list(B), "hit": [-60, -66, 120, 132]},
        {"name": "downbtn", "is": "backArrow", "at": [354, 468]},
        # over the back arrow, so that the gate's cover takes the arrow's taps while it rises
        {"name": "zm39_mc", "is": "seaGate"}]}
    cu("zoom40", "gate", [("zm40_mc", "brake", B, bs)], backdrop="bg_gateTunnel", want=1.1)
