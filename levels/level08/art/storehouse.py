"""The storehouse: room main3 and its close-ups, with the sword cabinet's season panel (zoom29)
inside it. Stand-ins until drawn."""
import palette
import plain
from drawing.framing import link_on, pic
from items import of

C = palette.PLAIN
LOOSE = {"obj1": ("zoom1", 1), "obj5": ("zoom6", 5), "obj11": ("zoom13", 11), "obj15": ("zoom16", 15),
         "obj28": ("zoom28", 28)}
SEASONS = ((1, 25, "plum blossom"), (2, 28, "snowflake"), (3, 27, "maple leaf"), (4, 26, "iris"))
CABINET = (360, 300)
PANEL_AT = (0, 10)  # the season panel inside the open cabinet
PANEL_SCALE = 0.45


def draw(pkg):
    for name, (_, kind) in LOOSE.items():
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    pkg.clips["obj21"] = {"passes": False, "children": [plain.reward(None, of(21), scale=1)]}
    plain.opener(pkg, "puz11", (300, 260), C["cypress"], "the balance", prize=(("obj10", of(10)),), lid=(120, 40))
    plain.opener(pkg, "puz27", (220, 160), C["red"], "the small box on a chest", frames=10, labels={"a1": 2},
                 prize=(("obj27", of(27)),), lid=(200, 50))
    panel(pkg)
    cabinet(pkg)

    room = plain.Room(pkg, "main3", 4, 3, C["plaster"], "the storehouse")
    room.door("main2", "steps up")
    for name, (label, _) in LOOSE.items():
        room.thing(name, name, (120, 120), label)
    room.thing("obj21", "obj21", (120, 120), "zoom22", link_name="zoom21A")
    room.thing("puz11", "puz11", (300, 260), "zoom11")
    room.view("zoom18", "screen: 4 fans, 2 umbrellas, 3 lanterns, 1 drum")
    room.thing("puz24", "puz24", CABINET, "zoom24")
    room.thing("puz27", "puz27", (220, 160), "zoom27")
    room.draw()
    room.closeups()
    # the panel's close-up: the open cabinet magnified about its panel
    P, s = room.place("puz24")
    at = (P[0] + PANEL_AT[0] * s, P[1] + PANEL_AT[1] * s)
    pkg.closeup("zoom29", "main3", [("puz29", "puz29", at, s * PANEL_SCALE)], mmax=12)


def sockets(pkg):
    return [plain.place(f"i{k}", plain.socket(pkg, of(kind), f"the {season} button"), ((k - 2.5) * 100, 20))
            for k, kind, season in SEASONS]


def panel(pkg):
    """The season panel, 12 frames: four hollows; the panel swings aside; the crane crest."""
    door = plain.mover(pkg, "panel-swing", 400, 60, C["gold"], [2, 11], (0, -90), (0, -150), "the panel swinging aside")
    plain.thing(pkg, "puz29", (460, 260), C["black"], "the season panel", frames=12, parts=sockets(pkg) + [door,
                plain.reward("obj29", of(29), (0, 0), 12)], words="")
    # its small copy inside the cabinet, which the rules set on the cabinet's last frame
    pkg.clips["panel-copy"] = {"frames": 2, "stops": [1, 2], "input": False, "passes": False,
                               "svg": pkg.clips["puz29"]["svg"],
                               "children": [dict(c, frames=[1, 1]) for c in sockets(pkg)]
                               + [plain.reward("obj29", of(29), (0, 0), 2)]}


def cabinet(pkg):
    """12 frames: two cradles for the short swords; the doors open; the panel inside (`hit1`) and
    the link onto it."""
    w, h = CABINET
    cradles = [plain.place(f"i{k}", plain.socket(pkg, of(23), "a short sword"), ((k - 1.5) * 140, 60)) for k in (1, 2)]
    for c in cradles:
        c["frames"] = [1, 11]
    doors = plain.mover(pkg, "cabinet-doors", w - 40, h - 60, C["red"], [2, 11], (0, 0), (0, -h / 2), "the cabinet's doors")
    hit1 = {"name": "hit1", "is": "panel-copy", "at": list(PANEL_AT), "scale": PANEL_SCALE, "frames": [12, 12]}
    pw, ph = 460 * PANEL_SCALE, 260 * PANEL_SCALE
    to_panel = link_on("zoom29", (PANEL_AT[0] - pw / 2, PANEL_AT[1] - ph / 2, pw, ph), 12)
    plain.thing(pkg, "puz24", CABINET, C["black"], "the sword cabinet", frames=12,
                parts=[pic(doors["svg"], frames=[1, 1])] + cradles + [doors, hit1, to_panel], words="")
