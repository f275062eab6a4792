"""The boathouse: room main3, its things, and the close-ups zoom1 to zoom16 (zoom4 and zoom15 are
bare and drawn with the level's other bare views)."""
from drawing.framing import link, over

import plain
from items import of

# where the boathouse's things stand (room point, room scale); each is its close-up's thing
THINGS = {"rope_mc": ((110, 200), 0.3), "hook_mc": ((170, 420), 0.3), "box_water": ((300, 430), 0.3),
          "zm5_mc": ((420, 330), 0.3), "zm6_mc": ((480, 200), 0.3), "zm7_mc": ((360, 90), 0.25),
          "puzz8": ((560, 220), 0.25), "zm9_mc": ((240, 200), 0.23), "zm10_mc": ((560, 420), 0.3),
          "zm11_mc": ((640, 180), 0.3), "zm12_mc": ((300, 80), 0.3), "zm13_mc": ((640, 320), 0.25),
          "zm14_mc": ((80, 420), 0.3), "zm16_mc": ((420, 200), 0.25)}
SIZES = {"rope_mc": (160, 160), "hook_mc": (160, 160), "box_water": (300, 220), "zm5_mc": (160, 120),
         "zm6_mc": (120, 160), "zm7_mc": (300, 220), "puzz8": (300, 300), "zm9_mc": (440, 360),
         "zm10_mc": (300, 220), "zm11_mc": (160, 120), "zm12_mc": (160, 120), "zm13_mc": (300, 240),
         "zm14_mc": (200, 160), "zm16_mc": (360, 320)}
LINKS = {"rope_mc": "zoom1", "hook_mc": "zoom2", "box_water": "zoom3", "zm5_mc": "zoom5", "zm6_mc": "zoom6",
         "zm7_mc": "zoom7", "puzz8": "zoom8", "zm9_mc": "zoom9", "zm10_mc": "zoom10", "zm11_mc": "zoom11",
         "zm12_mc": "zoom12", "zm13_mc": "zoom13", "zm14_mc": "zoom14", "zm16_mc": "zoom16"}


def draw(pkg):
    plain.backdrop(pkg, "main3", "#3a3028", "the boathouse inside: tarred planks, the tank, the winch, the sluice gate")
    things(pkg)
    room(pkg)
    closeups(pkg)


def taken(pkg, name, kind):
    """A thing that is only an item to take."""
    pkg.clips[name] = {"passes": False, "children": [{"is": "item", "item": of(kind)}]}


def things(pkg):
    S = SIZES
    for name, kind in (("rope_mc", 1), ("hook_mc", 2), ("zm5_mc", 5), ("zm6_mc", 6), ("zm11_mc", 12),
                       ("zm12_mc", 14), ("zm14_mc", 16)):
        taken(pkg, name, kind)
    plain.thing(pkg, "box_water", *S["box_water"], frames=20, children=[
        plain.held("oc", of(4), (-40, -60), 0.8, 20), plain.held("ve_mc", of(3), (60, -60), 0.8, 20)])
    plain.thing(pkg, "zm7_mc", *S["zm7_mc"], frames=32, stops=[1, 19, 32], labels={"a2": 19}, children=[
        plain.spot(pkg, "hit", 200, 140, [-100, -80], [1, 1]), plain.spot(pkg, "hit1", 80, 60, [60, 40], [19, 19])])
    plain.faces(pkg, "lockerDrum", 6, 50, 60)
    plain.thing(pkg, "puzz8", *S["puzz8"], frames=16, labels={"s": 2}, children=[
        {"name": "n{i}", "is": "lockerDrum", "at": [-96, 0], "row": {"count": 4, "step": [64, 0]}, "frames": [1, 1]},
        plain.held("oc", of(9), (0, 0), 0.8, 16)])
    chain_board(pkg)
    plain.thing(pkg, "zm10_mc", *S["zm10_mc"], frames=12, labels={"a1": 2}, children=[plain.held("oc", of(11), (0, -40), 0.8, 12)])
    plain.thing(pkg, "panelHollow", 70, 70, frames=5)
    plain.thing(pkg, "zm13_mc", *S["zm13_mc"], frames=12, children=[
        {"name": "n1", "is": "panelHollow", "at": [-70, 0]}, {"name": "n2", "is": "panelHollow", "at": [70, 0]},
        plain.spot(pkg, "hit", 240, 100, [-120, -50], [1, 1]), plain.held("oc", of(15), (0, 60), 0.8, 12)])
    plain.thing(pkg, "zm16_mc", *S["zm16_mc"], frames=28, stops=[1, 14, 15, 28], labels={"a1": 16}, children=[
        plain.spot(pkg, "hit", 70, 70, [-120, -40], [1, 1]), plain.spot(pkg, "ch_hit", 70, 70, [60, 40], [14, 14]),
        plain.spot(pkg, "knob_hit", 60, 60, [-160, 60], [15, 15]), plain.spot(pkg, "door_bg", 160, 160, [20, -150], [28, 28])])


def chain_board(pkg):
    """The chain locker's push board: 5 x 4 cells of 52 with 8 between, arrow buttons round it,
    a brass ring on each button, and the invisible bars along its rows and columns. All of it
    spans the clip's 14 frames."""
    plain.faces(pkg, "boardCell", 4, 52, 52)
    plain.thing(pkg, "boardArrow", 48, 48, hit=True)
    plain.thing(pkg, "boardRing", 58, 58)
    pkg.clips["boardRing"]["input"] = False
    col = [-120, -60, 0, 60, 120]
    row = [-90, -30, 30, 90]
    buttons = ([(-180, y) for y in row] + [(x, 150) for x in col] + [(180, y) for y in reversed(row)]
               + [(x, -150) for x in reversed(col)])
    ch = [{"name": f"p{5 * r + c + 1}", "is": "boardCell", "at": [col[c], row[r]]} for r in range(4) for c in range(5)]
    ch += [{"name": f"btn{i}", "is": "boardArrow", "at": list(p)} for i, p in enumerate(buttons, 1)]
    ch += [{"name": f"st{i}", "is": "boardRing", "at": list(p)} for i, p in enumerate(buttons, 1)]
    ch += [plain.spot(pkg, f"hit{r + 1}", 290, 8, [-145, row[r] - 4]) for r in range(4)]
    ch += [plain.spot(pkg, f"v{c + 1}", 8, 230, [col[c] - 4, -115]) for c in range(5)]
    for c in ch[-9:]:
        c["input"] = False
    plain.thing(pkg, "zm9_mc", *SIZES["zm9_mc"], frames=14, children=ch + [plain.held("oc", of(10), (0, 0), 0.8, 14)])


def room(pkg):
    things = [{"is": "bg_main3"}]
    for name, (P, s) in THINGS.items():
        things.append({"name": name, "is": pkg.roomcopy(name), "at": list(P), "scale": s})
    things += [over(*THINGS[n], SIZES[n], LINKS[n]) for n in THINGS]
    things.append(link("bmain1", (20, 120, 70, 200)))
    pkg.scenes["main3"] = {"things": things}


def closeups(pkg):
    for name, (P, s) in THINGS.items():
        pkg.closeup(LINKS[name], "main3", [(name, name, P, s)])
