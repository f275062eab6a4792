"""The shore: room main1, its things, and the close-ups zoom30 and zoom32 to zoom40 (the boat,
the islet, the rockfall and the sea-gate works behind it)."""
from drawing.framing import link, over

import plain
from items import of

# where the shore's things stand (room point, room scale)
BOAT = ((182, 290), 0.4)
ISLET_LEVER = ((292, 300), 0.3)
ROCKFALL = ((560, 380), 0.4)
HATCH = ((640, 300), 0.35)
STEPS = (380, 120, 90, 120)  # the steps up to the boathouse's corner


def draw(pkg):
    plain.backdrop(pkg, "main1", "#5e7a80", "the shore: shingle under red cliffs, the jetty, the islet, the hatch")
    things(pkg)
    room(pkg)
    closeups(pkg)


def things(pkg):
    clips = pkg.clips
    plain.thing(pkg, "letterClose", 48, 48, hit=True)
    plain.thing(pkg, "letter", 420, 300, children=[{"name": "talmoClose", "is": "letterClose", "at": [186, -126]}])
    clips["redButtonLying"] = {"passes": False, "children": [{"is": "item", "item": of(24), "scale": 0.5}]}
    clips["crankLying"] = {"passes": False, "children": [{"is": "item", "item": of(25)}]}
    plain.thing(pkg, "rockfall", 300, 240, frames=24, stops=[1, 13, 24], children=[
        plain.spot(pkg, "hit", 80, 80, [-40, -40], [1, 1]),
        {"name": "n1", "is": "item", "item": of(22), "at": [-40, 0], "scale": 0.5, "frames": [24, 24]},
        {"name": "n2", "is": "item", "item": of(24), "at": [40, 0], "scale": 0.5, "frames": [24, 24]}])
    plain.thing(pkg, "hatch", 200, 240, frames=2, stops=[1, 2])
    # the boat as main1 shows it: drifting, alongside from frame 28, its bow on the islet by 40; the
    # rules play it from 28, so it runs through to 40
    plain.thing(pkg, "boatRoom", 300, 160, frames=40, stops=[1, 40],
                children=[plain.link_on("zoom33", (200, -60, 120, 120), 40)])
    # the boat as zoom30 shows it: hauled in, the Button across the rowlock, then the oar in it
    plain.thing(pkg, "boatNear", 300, 160, frames=28, stops=[1, 27, 28], children=[
        plain.held("oc", of(24), (40, -20), 0.5, 27), plain.link_on("zoom32", (10, -50, 60, 60), 27)])
    plain.thing(pkg, "redButton", 120, 120)
    plain.thing(pkg, "panelSocket", 60, 60, frames=8, stops=[1])  # runs on from its last frame to its first
    plain.thing(pkg, "panelButton", 60, 60, frames=2, stops=[1, 2], hit=True)
    plain.thing(pkg, "worksPanel", 400, 260, frames=2, stops=[1, 2], labels={"i": 1, "j": 2}, children=[
        {"name": "b1", "is": "panelSocket", "at": [-90, 0], "frames": [1, 1]},
        {"name": "b2", "is": "panelSocket", "at": [90, 0], "frames": [1, 1]},
        plain.spot(pkg, "hit", 300, 120, [-150, -60], [1, 1]),
        {"name": "btn1", "is": "panelButton", "at": [-90, 0], "frames": [2, 2]},
        {"name": "btn2", "is": "panelButton", "at": [90, 0], "frames": [2, 2]}])
    plain.thing(pkg, "crankKnob", 80, 80, frames=10, stops=[1, 10], hit=True)
    plain.thing(pkg, "gearbox", 300, 240, frames=12, stops=[1, 12], children=[
        {"name": "knob1", "is": "crankKnob", "at": [0, 0], "frames": [12, 12]}])
    plain.thing(pkg, "works", 500, 320, frames=30, stops=[1, 30], children=[
        plain.link_on("zoom39", (-60, -140, 120, 120), 30)])
    plain.thing(pkg, "brakeKnob", 80, 80, frames=12, stops=[1, 12], hit=True)
    plain.thing(pkg, "brake", 300, 300, children=[{"name": "knob2", "is": "brakeKnob"}])


def room(pkg):
    (bx, by), bs = BOAT
    pkg.scenes["main1"] = {"things": [
        {"is": "bg_main1"},
        {"name": "zm36_mc", "is": pkg.roomcopy("hatch"), "at": list(HATCH[0]), "scale": HATCH[1]},
        {"name": "zm34_mc", "is": pkg.roomcopy("rockfall"), "at": list(ROCKFALL[0]), "scale": ROCKFALL[1]},
        {"name": "zm33_mc", "is": "crankLying", "at": list(ISLET_LEVER[0]), "scale": ISLET_LEVER[1]},
        {"name": "boat_mc", "is": "boatRoom", "at": [bx, by], "scale": bs},
        {"name": "red_but", "is": "redButtonLying", "at": [bx + 16, by - 8], "scale": bs},
        link("main2", STEPS), link("bmain3", STEPS), over(*BOAT, (300, 160), "zoom30"),
        over(*ROCKFALL, (300, 240), "zoom34"), over(*HATCH, (200, 240), "zoom36"),
        {"name": "pop_up", "is": "letter", "at": [354, 250]}]}


def closeups(pkg):
    cu = pkg.closeup
    cu("zoom30", "main1", [("boat_mc", "boatNear", *BOAT)])
    cu("zoom32", "main1", [("zm32_mc", "redButton", (BOAT[0][0] + 16, BOAT[0][1] - 8), 0.3)])
    cu("zoom33", "main1", [("zm33_mc", "crankLying", *ISLET_LEVER)])
    cu("zoom34", "main1", [("zm34_mc", "rockfall", *ROCKFALL)])
    cu("zoom35", "main1", [("zm35_mc", "worksPanel", ROCKFALL[0], 0.3)])
    cu("zoom36", "main1", [("zm36_mc", "hatch", *HATCH)])
    cu("zoom37", "main1", [("zm37_mc", "gearbox", HATCH[0], 0.3)])
    o, m = cu("zoom38", "main1", [("zm38_mc", "works", HATCH[0], 0.4), ("zm37_mc", pkg.roomcopy("gearbox"), (HATCH[0][0] + 60, HATCH[0][1] + 30), 0.1)])
    pkg.scenes["zoom38"]["things"].insert(-1, link("zoom37", (o[0] + m * (HATCH[0][0] + 60) - 30, o[1] + m * (HATCH[0][1] + 30) - 24, 60, 48)))
    plain.thing(pkg, "seaGate", 600, 360, frames=48, stops=[1, 48])
    cu("zoom39", "main1", [("zm39_mc", "seaGate", HATCH[0], 0.4)], extra=[link("zoom40", (560, 180, 100, 120))])
    # the gate goes above the back arrow, so that its cover takes the arrow's taps while it rises
    views = pkg.scenes["zoom39"]["things"]
    gate = views.pop(1)
    views.append(gate)
    # ... and the brake's link above the gate, which would otherwise take its taps
    views.append(views.pop(next(i for i, v in enumerate(views) if v.get("link") == "zoom40")))
    (gx, gy), gs = gate["at"], gate["scale"]
    pkg.clips["seaGate"]["children"] = [plain.spot(pkg, "cover", round(80 / gs), round(60 / gs),
                                                                    [round((314 - gx) / gs), round((438 - gy) / gs)], [2, 48])]
    cu("zoom40", "main1", [("zm40_mc", "brake", HATCH[0], 0.3)])
