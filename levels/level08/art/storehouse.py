"""The storehouse: room main3 and its close-ups, with the sword cabinet's season panel (zoom29)
inside it. Stand-ins until drawn."""
from collections import namedtuple

from drawing.framing import link, link_on, pic
from drawing.primitives import cbox, sign

import hall_things
import storehouse_room
import palette
import plain
from items import of

C = palette.PLAIN
LOOSE = {"obj1": ("zoom1", 1), "obj5": ("zoom6", 5), "obj11": ("zoom13", 11), "obj15": ("zoom16", 15),
         "obj28": ("zoom28", 28)}
SEASONS = ((1, 25, "plum blossom"), (2, 28, "snowflake"), (3, 27, "maple leaf"), (4, 26, "iris"))
CABINET = (360, 300)
Thing = namedtuple("Thing", "at scale closeup link link_name rotate")
THINGS = {
    "obj21": Thing((230, 106), .36, "zoom22", (204, 80, 52, 44), "zoom21A", 0),
    "obj11": Thing((196, 190), .4, "zoom13", (170, 162, 52, 44), None, 0),
    "obj1": Thing((468, 322), .42, "zoom1", (440, 292, 56, 56), None, 0),
    "puz27": Thing((604, 346), .26, "zoom27", (574, 322, 60, 46), None, 0),
    "puz24": Thing((600, 236), .26, "zoom24", (554, 198, 94, 80), None, 0),
    "puz11": Thing((320, 386), .3, "zoom11", (276, 348, 90, 78), None, 0),
    "obj15": Thing((214, 446), .55, "zoom16", (180, 414, 68, 60), None, 0),
    "obj5": Thing((654, 296), .6, "zoom6", (630, 254, 50, 84), None, -38),
    "obj28": Thing((470, 452), .4, "zoom28", (444, 428, 52, 48), None, 0),
}
SCREEN = ((440, 222), .34)
SCREEN_LINK = (360, 172, 160, 100)
DOOR_LINK = (20, 120, 96, 300)
PANEL_AT = (0, 10)  # the season panel inside the open cabinet
PANEL_SCALE = 0.45


def draw(pkg):
    for name, (_, kind) in LOOSE.items():
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    pkg.clips["obj21"] = {"passes": False, "children": [plain.reward(None, of(21), scale=1)]}
    plain.opener(pkg, "puz11", (300, 260), C["cypress"], "the balance", prize=(("obj10", of(10)),), lid=(120, 40))
    hall_things.small_box(pkg, "puz27", (220, 160), ("obj27", 27), "lacquer-red", "the small vermilion box on a chest")
    panel(pkg)
    cabinet(pkg)

    pkg.backdrop("main3", storehouse_room.backdrop(), "the storehouse by its paper lantern, its door ajar on the dusk")
    screen = folding_screen(pkg)
    things = [{"is": "bg_main3"}, {"svg": screen, "at": list(SCREEN[0]), "scale": SCREEN[1], "input": False}]
    for name, t in THINGS.items():
        c = {"name": name, "is": name, "at": list(t.at), "scale": t.scale, "passes": False, "input": False}
        if t.rotate:
            c["rotate"] = t.rotate
        things.append(c)
    links = [link(t.link_name or t.closeup, t.link) for t in THINGS.values()]
    links += [link("zoom18", SCREEN_LINK), link("main2", DOOR_LINK)]
    pkg.scenes["main3"] = {"things": things + links}
    for name, t in THINGS.items():
        pkg.closeup(t.closeup, "main3", [(name, name, t.at, t.scale)], want=1.0, mmax=6)
        if t.rotate:
            pkg.scenes[t.closeup]["things"][1]["rotate"] = t.rotate
    (sx, sy), ss = SCREEN
    o, m = pkg.closeup("zoom18", "main3", [], about=SCREEN, want=1.0, mmax=5)
    pkg.scenes["zoom18"]["things"].insert(1, {"svg": screen, "at": [round(o[0] + m * sx, 1), round(o[1] + m * sy, 1)],
                                              "scale": round(m * ss, 3), "input": False})
    # the panel's close-up: the open cabinet magnified about its panel
    t = THINGS["puz24"]
    at = (t.at[0] + PANEL_AT[0] * t.scale, t.at[1] + PANEL_AT[1] * t.scale)
    pkg.closeup("zoom29", "main3", [("puz29", "puz29", at, t.scale * PANEL_SCALE)], mmax=12)


def folding_screen(pkg):
    """The painted folding screen, 480 x 300 at close-up size: six leaves of gold leaf with a
    festival painted across them, dancers among four fans, two umbrellas, three lanterns and a drum."""
    leaves = "".join(f'<rect x="{-240 + 80 * k}" y="-150" width="80" height="300" fill="url(#gold-leaf)" stroke="#4a3008" '
                     'stroke-width="2"/>' for k in range(6))
    ink = "#1d1a22"
    things = [("fan", -200, -90), ("fan", -30, -110), ("fan", 110, 40), ("fan", 190, -100), ("umbrella", -120, 10),
              ("umbrella", 60, -80), ("paper-lantern", -190, 40), ("paper-lantern", 10, 60), ("paper-lantern", 150, -40),
              ("drum", -70, -60)]
    motifs = "".join(sign(s, x, y, 46, "#a81c10" if s in ("umbrella", "paper-lantern") else ink) for s, x, y in things)
    dancers = "".join(f'<path d="M{x} {y} q-8 -30 0 -44 q8 14 0 44 M{x - 10} {y - 30} l-14 -10 M{x + 10} {y - 30} l14 -12" '
                      f'fill="#2c3878" stroke="{ink}" stroke-width="2"/><circle cx="{x}" cy="{y - 52}" r="6" fill="{ink}"/>'
                      for x, y in ((-150, 120), (-40, 130), (70, 120), (200, 130)))
    body = (leaves + '<path d="M-240 96 Q0 70 240 100 V150 H-240 Z" fill="#8aa060" opacity=".7"/>' + dancers + motifs
            + '<rect x="-244" y="-154" width="488" height="308" fill="none" stroke="url(#lacquer-black)" stroke-width="8"/>')
    return plain.picture(pkg, "storehouse-screen", cbox(500, 320), body,
                         "the folding screen: a festival with four fans, two umbrellas, three lanterns and a drum among the dancers",
                         tint="hearth")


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
