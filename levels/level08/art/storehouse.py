"""The storehouse: room main3 and its close-ups, with the sword cabinet's season panel (zoom29)
inside it. The backdrop is drawn in storehouse_room."""
from collections import namedtuple

from drawing.framing import link, link_on, pic
from drawing.primitives import cbox, sign

import hall_look as look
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
    balance(pkg)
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


def faint_socket(pkg, name, kind, note, scale, rotate=0):
    """A hollow, 8 frames: the item's outline faint in it; the item settling in; seated."""
    n = plain.SOCKET_FRAMES
    c = {"frames": n, "stops": [1, n], "input": False, "children": [
        dict(plain.reward(None, of(kind), (0, 0), None, scale), frames=[1, 1], alpha=0.28, rotate=rotate),
        dict(plain.reward(None, of(kind), (0, 0), None, scale), frames=[2, n], rotate=rotate,
             keys={2: {"alpha": 0.4, "at": [0, -20]}, n - 1: {"alpha": 1, "at": [0, 0]}})]}
    pkg.clips[name] = c
    return name


def sockets(pkg):
    """The season panel's four round hollows, each with its season's outline."""
    out = []
    for k, kind, season in SEASONS:
        out.append(plain.place(f"i{k}", faint_socket(pkg, f"season-{kind}", kind, season, .62), ((k - 2.5) * 100, 20)))
    return out


def panel(pkg):
    """The season panel, 12 frames: four hollows in black lacquer; the panel swings aside (2 to
    11); the crane crest behind it (12)."""
    w, h = 460, 260
    face = (look.panel(-w / 2, -h / 2, w, h)
            + "".join(f'<circle cx="{(k - 2.5) * 100}" cy="20" r="42" fill="#050406" stroke="url(#gold-leaf)" stroke-width="2.5"/>'
                      for k in range(1, 5))
            + '<path d="M-200 -90 H200" stroke="url(#gold-leaf)" stroke-width="2"/>'
            + "".join(sign(s, (k - 2.5) * 100, -72, 26, "url(#gold-leaf)") for k, s in enumerate(("plum-blossom", "snowflake", "maple", "iris"), 1)))
    facep = look.picture(pkg, "season-panel", cbox(w + 4, h + 4), face, "the season panel: four round hollows under four signs")
    back = look.picture(pkg, "season-panel-back", cbox(w + 4, h + 4), f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="#140e10"/>'
                        + f'<rect x="{-w / 2 + 8}" y="{-h / 2 + 8}" width="{w - 16}" height="{h - 16}" fill="#2a1c14"/>',
                        "the recess behind the season panel")
    swing = {1: {"scale": [1, 1]}, 2: {"scale": [1, 1]}, 11: {"scale": [.06, 1]}}
    pkg.clips["puz29"] = {"frames": 12, "stops": [1, 12], "svg": back, "hit": [-w / 2, -h / 2, w, h],
                          "children": [plain.reward("obj29", of(29), (0, 0), 12, 1.2),
                                       pic(facep, at=(-w / 2, 0), pivot=(-w / 2, 0), keys=swing, frames=[1, 11])]
                          + [dict(c, frames=[1, 11]) for c in sockets(pkg)]}
    # its small copy inside the cabinet, which the rules set on the cabinet's last frame
    pkg.clips["panel-copy"] = {"frames": 2, "stops": [1, 2], "input": False, "passes": False, "svg": facep,
                               "children": [dict(c, frames=[1, 1]) for c in sockets(pkg)]
                               + [plain.reward("obj29", of(29), (0, 0), 2)]}


def cabinet(pkg):
    """12 frames: two cradles for the short swords on the cabinet's doors; the doors open; the
    panel inside (`hit1`) and the link onto it."""
    w, h = CABINET
    body = (look.panel(-w / 2, -h / 2, w, h) + f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="{h - 28}" fill="#140e10"/>'
            + look.fitting(-w / 2, -h / 2) + look.fitting(w / 2 - 14, -h / 2)
            + f'<ellipse cx="0" cy="{h / 2 + 6}" rx="{w / 2}" ry="8" fill="#000" opacity=".4"/>')
    door = lambda side: look.picture(
        pkg, f"sword-cabinet-door-{side}", (0 if side == "r" else -166, -136, 166, 272),
        look.panel(0 if side == "r" else -166, -136, 166, 272, fill="url(#lacquer-black)")
        + f'<circle cx="{12 if side == "r" else -12}" cy="0" r="6" fill="url(#gold-leaf)"/>',
        f"the sword cabinet's {'right' if side == 'r' else 'left'} door")
    swing = {1: {"scale": [1, 1]}, 2: {"scale": [1, 1]}, 11: {"scale": [.06, 1]}}
    doors = [pic(door("l"), at=(-166, 0), pivot=(-166, 0), keys=swing, frames=[1, 11]),
             pic(door("r"), at=(166, 0), pivot=(166, 0), keys=swing, frames=[1, 11])]
    rests = look.picture(pkg, "sword-cradles", cbox(w, 200), "".join(
        f'<rect x="-120" y="{y - 4}" width="12" height="16" fill="url(#gold-leaf)"/><rect x="108" y="{y - 4}" width="12" height="16" '
        'fill="url(#gold-leaf)"/>' for y in (-60, 20)), "two cradles of gold pegs for the short swords")
    cradles = [dict(plain.place(f"i{k}", faint_socket(pkg, "cradle-sword", 23, "a short sword", 1.9, 45), (0, y)), frames=[1, 11])
               for k, y in ((1, -60), (2, 20))]
    hit1 = {"name": "hit1", "is": "panel-copy", "at": list(PANEL_AT), "scale": PANEL_SCALE, "frames": [12, 12]}
    pw, ph = 460 * PANEL_SCALE, 260 * PANEL_SCALE
    to_panel = link_on("zoom29", (PANEL_AT[0] - pw / 2, PANEL_AT[1] - ph / 2, pw, ph), 12)
    pkg.clips["puz24"] = {"frames": 12, "stops": [1, 12], "svg": look.picture(pkg, "sword-cabinet", cbox(w + 4, h + 20), body,
                                                                              "the sword cabinet of black lacquer"),
                          "hit": [-w / 2, -h / 2, w, h],
                          "children": [hit1] + doors + [pic(rests, frames=[1, 11])] + cradles + [to_panel]}


def balance(pkg):
    """12 frames: a balance, its empty cup up, its other arm holding down the lid of a little box,
    an iron ball's outline in the cup; the cup sinks and the lid lifts (2 to 11); the bamboo
    crest in the box (12)."""
    post = look.picture(pkg, "balance-post", cbox(300, 260),
                        '<ellipse cx="0" cy="118" rx="70" ry="8" fill="#000" opacity=".4"/>'
                        '<rect x="-40" y="104" width="80" height="14" rx="3" fill="url(#lacquer-black)"/>'
                        '<rect x="-6" y="-84" width="12" height="190" fill="url(#lacquer-black)"/>'
                        '<circle cx="0" cy="-84" r="9" fill="url(#gold-leaf)" stroke="#4a3008"/>'
                        '<rect x="70" y="60" width="80" height="58" rx="4" fill="url(#lacquer-red)" stroke="#2a0604" stroke-width="2"/>'
                        '<rect x="76" y="52" width="68" height="10" fill="#0a080c"/>', "the balance's post and the little box under its arm")
    beam = look.picture(pkg, "balance-beam", (-120, -8, 240, 16),
                        '<rect x="-116" y="-4" width="232" height="8" rx="4" fill="url(#iron-dark)"/>'
                        '<circle cx="-112" cy="0" r="5" fill="url(#gold-leaf)"/><circle cx="112" cy="0" r="5" fill="url(#gold-leaf)"/>',
                        "the balance's beam")
    cup = look.picture(pkg, "balance-cup", (-40, -60, 80, 90),
                       '<path d="M0 -56 L-28 0 M0 -56 L28 0" stroke="#1a1008" stroke-width="1.5"/>'
                       '<path d="M-34 0 H34 Q30 26 0 26 Q-30 26 -34 0 Z" fill="url(#gold-leaf)" stroke="#4a3008" stroke-width="1.5"/>',
                       "the balance's cup on its cords")
    ring = look.picture(pkg, "balance-ball-outline", cbox(44, 44),
                        '<circle r="16" fill="none" stroke="#f6ecd0" stroke-width="2" stroke-dasharray="4 3"/>', "an iron ball's outline")
    lid = look.picture(pkg, "balance-lid", (-44, -8, 88, 16), '<rect x="-42" y="-6" width="84" height="12" rx="3" fill="url(#lacquer-red)" '
                       'stroke="#2a0604" stroke-width="1.5"/>', "the little box's lid")
    # the ball in the cup only shows: the balance takes the taps
    pkg.clips["ball-in-cup"] = {"input": False, "passes": False, "children": [plain.reward(None, of(9), scale=.3)]}
    up, down = {"rotate": 14}, {"rotate": -14}
    pkg.clips["puz11"] = {"frames": 12, "stops": [1, 12], "svg": post, "hit": [-150, -130, 300, 260], "children": [
        plain.reward("obj10", of(10), (110, 66), 12, .5),
        pic(lid, keys={1: {"at": [110, 50]}, 2: {"at": [110, 50]}, 11: {"at": [110, 10], "rotate": -20}}),
        pic(beam, at=(0, -84), keys={1: dict(up, at=[0, -84]), 2: dict(up, at=[0, -84]), 11: dict(down, at=[0, -84])}),
        pic(cup, keys={1: {"at": [-109, -57]}, 2: {"at": [-109, -57]}, 11: {"at": [-109, -5]}}),
        pic(ring, at=(-109, -47), frames=[1, 1]),
        {"is": "ball-in-cup", "frames": [2, 12], "keys": {2: {"at": [-109, -47]}, 11: {"at": [-109, 5]}}}]}
