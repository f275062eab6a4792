"""The longhouse hall: room main1, where each of its things stands, and its close-ups. The
backdrop is drawn in hall_room, the locks in locks."""
from drawing.framing import item, pic
from drawing.primitives import cbox

import hall_room
import locks
import look
import room
from items import of
from room import Thing

LOCK = (460, 330)
PANEL = (440, 330)
COINS = (("wheat", 23), ("pine", 24), ("flame", 25), ("waves", 26))  # barley, fir, flame, wave  # the hollows, left to right
COIN_X = (-150, -50, 50, 150)

THINGS = {
    "m1zm7": Thing("m1zm7", (212, 452), .4, (120, 120), "zoom7"),  # clear of the back arrow below the middle
    "m1zm12": Thing("m1zm12", (360, 300), .2, LOCK, "zoom12"),
    "m1zm13": Thing("m1zm13", (640, 330), .4, (120, 120), "zoom13"),
    "m1zm15": Thing("m1zm15", (630, 240), .16, LOCK, "zoom15"),
    "m1zm28": Thing("m1zm28", (160, 400), .4, (120, 120), "zoom28"),
    "m1zm30": Thing("m1zm30", (440, 220), .12, PANEL, "zoom30"),
}
DOORS = {"main2": (16, 170, 68, 310)}
FRAMING = {"m1zm7": (2.0, 6), "m1zm13": (2.0, 6), "m1zm28": (2.0, 6)}


def draw(pkg):
    pkg.backdrop("main1", hall_room.backdrop(), "the longhouse hall by its hearth fire")
    for name, kind in (("m1zm7", 3), ("m1zm13", 11), ("m1zm28", 25)):
        pkg.clips[name] = {"passes": False, "children": [item(None, of(kind), (0, 0), 1)]}
    locks.lock(pkg, "m1zm12", ("horse", "goat", "hound"), 12, "the chest at the high seat's foot", LOCK, leaf="chest")
    cupboard(pkg)
    coin_panel(pkg)
    room.scene(pkg, "main1", THINGS, DOORS, framing=FRAMING)


def cupboard(pkg):
    """The box bed's cupboard: its carved door in the panelling, the sea chart inside once open."""
    locks.lock(pkg, "m1zm15", ("axe", "shield", "spear"), 9, "the box bed's cupboard", LOCK, leaf="door")


def hollow(sign, x, y):
    return (f'<circle cx="{x}" cy="{y}" r="46" fill="#0e0806"/><circle cx="{x}" cy="{y}" r="46" fill="none" stroke="#5a3a22" stroke-width="4"/>'
            + look.carved(sign, x, y, 52, "#000") + f'<use href="#sign-{sign}" x="{x - 26}" y="{y - 26}" width="52" height="52" '
            'fill="none" stroke="#c8a070" stroke-width="10" opacity=".8"/>')


def coin_panel(pkg):
    """14 frames: the four coin hollows, sockets a1-a4 (the coin seated, for the rules to show) on
    f1, the shutter shut below; f2 the coins seated, the shutter dropped, dials n1-n4 under them
    (f2-f13); "p1" on f3, f3-f13 the panel swings aside; f14 a garnet piece."""
    w, h = PANEL
    L, T, R, B = -w / 2, -h / 2, w / 2, h / 2
    # the niche cut into the pillar behind the panel: its floor in shadow, its upper left lip lit
    inside = (look.plank(L, T, w, h, "url(#tar-timber)")
              + f'<rect x="{L + 30}" y="{T + 30}" width="{w - 60}" height="{h - 60}" rx="8" fill="#0a0604"/>'
              f'<path d="M{L + 30} {T + 30} H{R - 30} L{R - 52} {T + 52} H{L + 52} V{B - 52} L{L + 30} {B - 30} Z" fill="#3a2616"/>'
              f'<rect x="{L + 52}" y="{T + 52}" width="{w - 104}" height="{h - 104}" fill="#120a06"/>'
              + look.carving(L + 30, T + 6, w - 60, 18) + look.carving(L + 30, B - 24, w - 60, 18))
    body = look.picture(pkg, "m1zm30-inside", cbox(w + 10, h + 10), inside, "the coin panel's niche in the pillar")
    face = (look.plank(L, T, w, h, "url(#tar-timber)")
            + look.carving(L + 24, T + 8, w - 48, 20) + look.carving(L + 24, B - 28, w - 48, 20)
            + look.corner_irons(L + 6, T + 6, R - 6, B - 6, 28)
            + "".join(hollow(s, x, -70) for (s, _), x in zip(COINS, COIN_X)))
    panel = look.picture(pkg, "m1zm30-panel", cbox(w + 10, h + 10), face, "the coin panel, its four hollows")
    shutter = look.picture(pkg, "m1zm30-shutter", cbox(w - 40, 110),
                           f'<rect x="{L + 34}" y="-46" width="{w - 60}" height="100" rx="6" fill="#000" opacity=".45"/>'
                           f'<rect x="{L + 30}" y="-50" width="{w - 60}" height="100" rx="6" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                           + "".join(f'<path d="M{L + 44} {y} h{w - 88}" stroke="#121216" stroke-width="3"/>'
                                     f'<path d="M{L + 44} {y + 2} h{w - 88}" stroke="#8a8a94" stroke-width="1" opacity=".5"/>' for y in (-24, 24))
                           + look.rivets(L + 40, -40, R - 40, 40)
                           + '<rect x="-30" y="-8" width="60" height="16" rx="8" fill="#121216"/>',
                           "the iron shutter over the coin panel's dials")
    well = look.picture(pkg, "m1zm30-dialwell", cbox(w - 40, 110),
                        f'<rect x="{L + 30}" y="-50" width="{w - 60}" height="100" rx="6" fill="#120a06"/>'
                        f'<path d="M{L + 30} -50 H{R - 30} L{R - 40} -40 H{L + 40} V40 L{L + 30} 50 Z" fill="#000" opacity=".5"/>',
                        "the shutter's well")
    aside = {3: {"at": [0, 0], "alpha": 1}, 13: {"at": [-w, 0], "alpha": 0}}

    def moving(c, x=0, y=0):
        c["keys"] = {f: {"at": [x + k["at"][0], y + k["at"][1]], "alpha": k["alpha"]} for f, k in aside.items()}
        return c

    parts = [look.reward(19, (0, 0), 1.4, 14),
             moving(pic(panel, at=(0, 0), frames=[1, 13])),
             pic(shutter, at=(0, 80), frames=[1, 1]),
             moving(pic(well, at=(0, 80), frames=[2, 13]), 0, 80)]
    look.dial_clip(pkg)
    for k, ((sign, kind), x) in enumerate(zip(COINS, COIN_X), 1):
        pkg.clips[f"coin-seat-{sign}"] = {"children": [item(None, of(kind), (0, 0), .74)], "hit": [-44, -44, 88, 88]}
        parts.append({"name": f"a{k}", "is": f"coin-seat-{sign}", "at": [x, -70], "frames": [1, 1]})
        parts.append(moving(item(None, of(kind), (x, -70), .74, [2, 13]), x, -70))
        parts.append(moving({"name": f"n{k}", "is": "birch-dial", "at": [x, 80], "frames": [2, 13]}, x, 80))
    pkg.clips["m1zm30"] = {"frames": 14, "labels": {"p1": 3}, "stops": [1, 2, 14], "svg": body,
                           "hit": [-w / 2, -h / 2, w, h], "children": parts}
