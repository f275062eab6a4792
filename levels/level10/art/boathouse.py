"""The boathouse: room main3, where each of its things stands, and its close-ups. The backdrop
is drawn in boathouse_room, the rope and its chests here, the board in gameboard, the sea doors,
their lock and the ending in sea_doors."""
import math

from drawing.framing import item, pic
from drawing.primitives import cbox

import boathouse_room
import gameboard
import locks
import look
import room
import sea_doors
from items import of
from room import Thing

LOCK = (460, 330)
SWORD_CHEST = (520, 240)
CLEAT = (240, 240)
ROWING = (400, 260)
DISC = (300, 300)
WINCH = (300, 300)
GREAT = (400, 300)
BEAM = -1356  # the roof beam over the great chest, in its clip's units

THINGS = {
    "m3zm8": Thing("m3zm8", (250, 150), .4, (120, 120), "zoom8"),
    "m3zm14": Thing("m3zm14", (670, 142), .4, (120, 120), "zoom14"),
    "m3zm16": Thing("m3zm16", (666, 446), .16, LOCK, "zoom16"),
    "m3zm19": Thing("m3zm19", (580, 446), .2, LOCK, "zoom19"),
    "m3zm20": Thing("m3zm20", (240, 452), .2, SWORD_CHEST, "zoom20"),
    "m3zm21": Thing("m3zm21", (120, 150), .22, CLEAT, "zoom21"),
    "m3zm22": Thing("m3zm22", (146, 362), .2, ROWING, "zoom22"),
    "m3zm23": Thing("m3zm23", (222, 312), .17, ROWING, "zoom23"),
    "m3zm25": Thing("m3zm25_r", (520, 350), .2, gameboard.SIZE, "zoom25"),
    "m3zm29": Thing("m3zm29", (334, 410), .38, (120, 120), "zoom29"),
    "m3zm29a": Thing("m3zm29a", (396, 432), .38, (120, 120), "zoom29"),
    "m3zm31": Thing("m3zm31", (376, 250), .16, DISC, "zoom31"),
    "m3zm32": Thing("m3zm32", (521, 190), .18, WINCH, "zoom32"),
    "m3zm33": Thing("m3zm33", (608, 378), .2, GREAT, "zoom33"),
}
DOORS = {"main2": (14, 282, 64, 208)}
FRAMING = {"m3zm8": (2.0, 7), "m3zm14": (2.0, 7), "m3zm29": (1.6, 7), "m3zm21": (1.5, 9), "m3zm31": (1.3, 9), "m3zm32": (1.25, 9)}


def draw(pkg):
    pkg.backdrop("main3", boathouse_room.backdrop(), "the boathouse on the shore, its longship and its sea doors")
    for name, kind in (("m3zm8", 3), ("m3zm14", 13), ("m3zm29", 26), ("m3zm29a", 17)):
        pkg.clips[name] = {"passes": False, "children": [item(None, of(kind), (0, 0), 1)]}
    locks.lock(pkg, "m3zm16", ("island", "whale", "longship", "house"), 14, "the chest of four dials", LOCK, leaf="chest")
    locks.lock(pkg, "m3zm19", ("oar", "anchor", "net", "hook"), 15, "the tool chest", LOCK, button=False, leaf="chest")
    sword_chest(pkg)
    rope(pkg)
    for name, kind in (("m3zm22", 17), ("m3zm23", 18)):
        rowing_chest(pkg, name, kind)
    gameboard.draw(pkg)
    disc(pkg)
    winch(pkg)
    great_chest(pkg)
    doors = sea_doors.draw(pkg)
    lock_link = ("zoom34", sea_doors.LOCK_LINK)
    net = net_front(pkg)
    # the whole hung net, cords to belly, leads to the tile's close-up (up to where the bar's
    # scroll track begins to take presses)
    room.scene(pkg, "main3", THINGS, DOORS, extra_links=[lock_link], under=[doors], over=[net, sea_doors.words()], framing=FRAMING,
               reach={"zoom14": (630, 112, 58, 108)})
    over_closeup(pkg, "zoom14", net)
    # the closing words lie on top of every link
    scene = pkg.scenes["main3"]["things"]
    scene.append(scene.pop(scene.index(sea_doors.words())))
    sea_doors.closeup(pkg)


def net_front(pkg):
    """The hung net's near rim and bag, a placement in boathouse units over the tile it holds."""
    x, y, rx, ry = boathouse_room.MOUTH
    box = (x - rx - 10, y - ry - 6, 2 * rx + 20, 90)
    path = look.picture(pkg, "net-front", box, boathouse_room.net_front(), "the near rim and bag of the hung net")
    return pic(path, at=(0, 0))


def over_closeup(pkg, label, part):
    """Lays `part`, a placement in boathouse units, over a close-up's things, magnified as its backdrop."""
    things = pkg.scenes[label]["things"]
    o, m = things[0]["at"], things[0]["scale"]
    things.insert(len(things) - 1, dict(part, at=[round(o[0] + m * part["at"][0], 1), round(o[1] + m * part["at"][1], 1)], scale=m))


def sword_chest(pkg):
    """12 frames: the long chest shut, its lock plate and keyhole, a key's shape scratched beside
    it; f2-f11 the key turns and the lid lifts; f12 `mc`, the sword."""
    w, h = SWORD_CHEST
    L, R, T = -w / 2 + 20, w / 2, -h / 2 + 80
    hinge = (0, -h / 2)
    inside = (look.chest(w, h, 80)
              + f'<path d="M{L + 6} {T} L{R - 6} {T} L{R - 22} {T - 14} L{L - 10} {T - 14} Z" fill="#070403"/>'
              # the iron lock plate on the front, its keyhole, and a key's shape scratched beside it
              + '<rect x="-34" y="-40" width="68" height="80" rx="6" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
              '<circle cx="0" cy="-8" r="8" fill="#050505"/><path d="M-3 -6 h6 v24 h-6 Z" fill="#050505"/>'
              '<path d="M70 -20 a12 12 0 1 0 0.1 0 M70 -8 v50 M70 30 h12 M70 40 h10" stroke="#c8a070" stroke-width="2.5" fill="none"/>')
    base = look.picture(pkg, "swordchest-inside", cbox(w + 50, h + 40), inside, "the long sword chest, its keyhole and its dark inside")
    lid = look.picture(pkg, "swordchest-lid", (L - 30, -h / 2 - 6, R - L + 40, 100), look.lid(L - 4, -h / 2 + 16, R + 4, T + 4),
                       "the long chest's lid, shut")
    lid_up = look.picture(pkg, "swordchest-lid-up", (L - 34, T - 120, R - L + 20, 110), look.lid_up(L, R, T - 16, 80),
                          "the long chest's lid thrown back")
    parts = [item(None, of(15), (0, -8), .7, [2, 12], keys={2: {"rotate": 0}, 6: {"rotate": 90}}),
             pic(lid, frames=[1, 8], pivot=hinge, keys={6: {"at": list(hinge), "scale": [1, 1]}, 8: {"at": list(hinge), "scale": [1, .05]}}),
             pic(lid_up, frames=[8, 12], pivot=(0, T - 16),
                 keys={8: {"at": [0, T - 16], "scale": [1, .08]}, 11: {"at": [0, T - 16], "scale": [1, 1]}}),
             # the sword lies along the open chest, left of the key still standing in the lock
             item("mc", of(16), (-140, T - 18), 1.6, [12, 12], rotate=45)]
    pkg.clips["m3zm20"] = {"frames": 12, "stops": [1, 12], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


RING = (10, -100)  # a rowing chest's ring, on its lid


def ring_of(name):
    """Where the rope passes a chest's ring (or is knotted at the cleat), in the boathouse."""
    t = THINGS[name]
    dx, dy = (0, 0) if name == "m3zm21" else RING
    return (t.at[0] + dx * t.scale, t.at[1] + dy * t.scale)


def local(name, p):
    """A boathouse point in the units of the clip `name`."""
    t = THINGS[name]
    return (round((p[0] - t.at[0]) / t.scale, 1), round((p[1] - t.at[1]) / t.scale, 1))


def toward(a, b, d):
    """The point d units from a on the way to b."""
    n = math.hypot(b[0] - a[0], b[1] - a[1])
    return (round(a[0] + (b[0] - a[0]) * d / n, 1), round(a[1] + (b[1] - a[1]) * d / n, 1))


def rope_path(pkg, name, pts, note, curve=False):
    """A stretch of rope through the points `pts` (its clip's units), as a picture."""
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    if curve:
        d = f"M{pts[0][0]} {pts[0][1]} Q{pts[1][0]} {pts[1][1]} {pts[2][0]} {pts[2][1]}" + "".join(
            f" T{x} {y}" for x, y in pts[3:])
    else:
        d = "M" + " L".join(f"{x} {y}" for x, y in pts)
    box = (min(xs) - 20, min(ys) - 20, max(xs) - min(xs) + 40, max(ys) - min(ys) + 40)
    return look.picture(pkg, name, box, f'<path d="{d}" stroke="#000" stroke-width="12" fill="none" opacity=".4" transform="translate(2 4)"/>'
                        f'<path d="{d}" stroke="#b89a60" stroke-width="9" fill="none" stroke-linejoin="round"/>'
                        f'<path d="{d}" stroke="#6a5030" stroke-width="2" stroke-dasharray="6 6" fill="none"/>', note)


def rope_runs(pkg, name):
    """The rope's stretches that `name` carries, taut and slack: from the cleat down the wall to the
    first chest's ring, on to the second's, and from there to its ring bolt on the wall; cut, the
    cleat's end hangs and each chest's stretch has slipped its ring onto the floor."""
    order = ["m3zm21", "m3zm22", "m3zm23"]
    k = order.index(name)
    here = ring_of(name)
    pts = [local(name, toward(here, ring_of(order[k - 1]), 100 * THINGS[name].scale))] if k else []
    pts.append(local(name, here))
    pts.append(local(name, ring_of(order[k + 1])) if k < 2 else (150, -160))
    taut = rope_path(pkg, f"rope-taut-{name}", pts, "the rope pulled taut along the wall")
    if k == 0:
        slack = rope_path(pkg, "rope-slack-m3zm21", [(0, 0), (-30, 80), (10, 150)], "the rope's cut end hanging slack", curve=True)
    else:
        h = ROWING[1]
        slack = rope_path(pkg, "rope-slack-chest", [(-210, h / 2 - 20), (-100, h / 2 + 30), (0, h / 2 + 6), (150, h / 2 + 24)],
                          "the rope slipped out of the rings, lying slack on the floor", curve=True)
    return taut, slack


def rope(pkg):
    """12 frames: the taut rope knotted at the cleat, `a1` the frayed knot with a sword's outline
    scratched behind it (f1); f2-f11 the blade cuts, the rope springs loose; f12 the cut end slack."""
    w, h = CLEAT
    base = look.picture(pkg, "cleat", cbox(w + 20, h + 20),
                        look.plank(-w / 2, -h / 2, w, h, "#3a2616") + look.rivets(-w / 2 + 14, -h / 2 + 14, w / 2 - 14, h / 2 - 14, 3.4, 200)
                        # a sword's outline scratched into the plank behind the knot: blade, guard, grip
                        + '<path d="M-34 -100 L-16 30 L-8 30 L-22 -100 Z" stroke="#d8b080" stroke-width="2.5" fill="none"/>'
                        '<path d="M-40 -98 L-4 -104 M-30 -100 l-4 -26" stroke="#d8b080" stroke-width="3" fill="none"/>'
                        # the iron cleat: two horns on a foot bolted to the wall
                        '<path d="M-64 -2 Q-60 -16 -40 -12 H40 Q60 -16 64 -2 Q40 4 30 16 H-30 Q-40 4 -64 -2 Z" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                        '<rect x="-16" y="12" width="32" height="36" rx="4" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                        '<circle cx="0" cy="36" r="4" fill="#9a9aa2"/>', "the cleat on the boathouse wall")
    taut, slack = rope_runs(pkg, "m3zm21")
    # the knot: turns of rope crossing over the cleat's horns, frayed fibres standing out of it
    turns = "".join(f'<path d="M{-30 + dx} -22 Q{dx} 30 {30 + dx} -22" stroke="#000" stroke-width="13" fill="none" opacity=".35"/>'
                    f'<path d="M{-30 + dx} -24 Q{dx} 28 {30 + dx} -24" stroke="#b89a60" stroke-width="11" fill="none"/>'
                    f'<path d="M{-30 + dx} -24 Q{dx} 28 {30 + dx} -24" stroke="#6a5030" stroke-width="2" stroke-dasharray="5 5" fill="none"/>'
                    for dx in (-10, 0, 10))
    knot = look.picture(pkg, "rope-knot", cbox(100, 100),
                        turns + '<path d="M-34 14 Q0 -40 34 14" stroke="#c8aa70" stroke-width="11" fill="none"/>'
                        '<path d="M-34 14 Q0 -40 34 14" stroke="#6a5030" stroke-width="2" stroke-dasharray="5 5" fill="none"/>'
                        '<path d="M22 -20 l14 -14 M26 -14 l18 -6 M18 -26 l4 -18 M28 -6 l16 2" stroke="#f0e0b0" stroke-width="2"/>',
                        "the knot, frayed where a blade would cut")
    parts = [pic(taut, frames=[1, 6]), pic(knot, at=(0, 0), frames=[1, 6]),
             item(None, of(16), (60, -80), .9, [2, 6], keys={2: {"at": [60, -80], "rotate": -30}, 6: {"at": [0, 0], "rotate": 20}}),
             pic(slack, frames=[7, 12]),
             pkg.spot("a1", 70, 70, (-35, -35), frames=[1, 1])]
    pkg.clips["m3zm21"] = {"frames": 12, "stops": [1, 12], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def rowing_chest(pkg, name, kind):
    """2 frames: f1 the rowing chest, its lid held down by the taut rope through its ring; f2 the
    rope gone slack, the lid open, `mc` a garnet piece."""
    w, h = ROWING
    L, R, T = -w / 2 + 20, w / 2, -h / 2 + 60
    base = look.picture(pkg, "rowing-body", cbox(w + 50, h + 40), look.chest(w, h, 60), "a rowing chest")
    # the lid in clip units less its place (0, -h / 2 + 30): the ring that the rope runs through
    lid = look.picture(pkg, "rowing-lid", (L - 30, -50, R - L + 40, 90), look.lid(L - 4, -14, R + 4, 34)
                       + '<circle cx="10" cy="0" r="16" fill="none" stroke="#2a2a2e" stroke-width="6"/>', "the rowing chest's lid and its ring")
    lid_up = look.picture(pkg, "rowing-lid-up", (L - 34, -h / 2 - 70, R - L + 20, 110), look.lid_up(L, R, T - 16, 70),
                          "the rowing chest's lid thrown back")
    taut, slack = rope_runs(pkg, name)
    hollow = look.picture(pkg, "rowing-hollow", (L - 24, T - 20, R - L + 30, 24),
                          f'<path d="M{L + 6} {T} L{R - 6} {T} L{R - 22} {T - 14} L{L - 10} {T - 14} Z" fill="#070403"/>',
                          "a rowing chest's dark inside")
    parts = [pic(lid, at=(0, -h / 2 + 30), frames=[1, 1]), pic(hollow, frames=[2, 2]), pic(taut, frames=[1, 1]),
             pic(lid_up, frames=[2, 2]), pic(slack, frames=[2, 2]),
             item("mc", of(kind), (10, T - 20), 1.1, [2, 2])]
    pkg.clips[name] = {"frames": 2, "stops": [1, 2], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


# a garnet piece's picture at full size has its quarter's point 42.9 left of and 38.9 below its
# middle, its arc as wide as a hollow: in the upper right socket, at (44, -44), its middle lies
# here so that the point sits on the disc's middle
GARNET_IN_SEAT = (-1.1, 5.1)


def garnet_at(spot, turn):
    """Where a piece lies, turned `turn` degrees, in the socket at `spot`."""
    a = math.radians(turn)
    dx, dy = GARNET_IN_SEAT
    return (round(spot[0] + dx * math.cos(a) - dy * math.sin(a), 1), round(spot[1] + dx * math.sin(a) + dy * math.cos(a), 1))


def disc(pkg):
    """12 frames: the disc in the stem post, four quarter hollows, sockets a1-a4 (the garnet
    quarter seated, for the rules to show) on f1; f2-f11 the garnet whole, the disc turns and
    slides aside; f12 `mc`, the wheel."""
    w, h = DISC
    # the stem post, a tarred timber rising past the disc, carved above and below it
    post = (f'<path d="M-70 {-h / 2 - 10} Q-84 0 -70 {h / 2 + 10} H70 Q84 0 70 {-h / 2 - 10} Z" fill="url(#tar-timber)" filter="url(#wood-relief-v)"/>'
            f'<path d="M-70 {-h / 2 - 10} Q-84 0 -70 {h / 2 + 10} H-50 Q-62 0 -50 {-h / 2 - 10} Z" fill="#fff" opacity=".08"/>'
            f'<path d="M50 {-h / 2 - 10} Q62 0 50 {h / 2 + 10} H70 Q84 0 70 {-h / 2 - 10} Z" fill="#000" opacity=".4"/>'
            + look.carving(-56, -h / 2 - 6, 112, 20) + look.carving(-56, h / 2 - 14, 112, 20)
            + '<circle r="132" fill="#000" opacity=".5"/><circle r="128" fill="#1a120c"/><circle r="120" fill="#0a0604"/>')
    base = look.picture(pkg, "disc-post", cbox(w + 20, h + 40), post, "the ship's stem post and the disc's hollow in it")
    face = look.picture(pkg, "disc-face", cbox(260, 260),
                        '<circle r="124" fill="url(#iron-black)" filter="url(#metal-relief)"/><circle r="100" fill="none" stroke="#1a1a1e" stroke-width="3"/>'
                        + "".join(f'<path d="M0 0 L{x * 86} 0 A86 86 0 0 {1 if x * y > 0 else 0} 0 {y * 86} Z" fill="#1a0408" stroke="#6a6a70" stroke-width="3"/>'
                                  for x, y in ((1, -1), (1, 1), (-1, 1), (-1, -1))), "the iron disc, its four garnet hollows")
    # a piece fills the upper right hollow as it lies; the others are that piece turned a
    # quarter at a time about the disc's middle
    pkg.clips["garnet-seat"] = {"children": [item(None, of(17), GARNET_IN_SEAT, 1)], "hit": [-42, -42, 84, 84]}
    spots = ((44, -44), (44, 44), (-44, 44), (-44, -44))
    parts = [item("mc", of(28), (0, 0), 1.4, [12, 12]),
             pic(face, at=(0, 0), frames=[1, 11], keys={2: {"at": [0, 0], "rotate": 0, "alpha": 1}, 11: {"at": [0, 200], "rotate": 180, "alpha": 0}})]
    for k, (x, y) in enumerate(spots, 1):
        turn = 90 * (k - 1)
        parts.append({"name": f"a{k}", "is": "garnet-seat", "at": [x, y], "rotate": turn, "frames": [1, 1]})
        px, py = garnet_at((x, y), turn)
        parts.append(item(None, of(17), (px, py), 1, [2, 11], rotate=turn,
                          keys={2: {"at": [px, py], "rotate": turn, "alpha": 1}, 11: {"at": [px, py + 200], "rotate": turn, "alpha": 0}}))
    pkg.clips["m3zm31"] = {"frames": 12, "stops": [1, 12], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def winch(pkg):
    """12 frames: f1 the winch's bare axle end, its square socket, a crank's outline painted on the
    post beside it; f2-f11 the crank set in and turning, the rope winding; f12 the crank in, the
    rope wound."""
    w, h = WINCH
    base = look.picture(pkg, "winch-body", (-w / 2 - 10, -420, w + 20, h / 2 + 430),
                        look.box_faces(-110, -h / 2, 130, h / 2, 20, 0)
                        # the drum's iron bearing plate, its rivets, and the axle's end with its square socket
                        + '<rect x="-112" y="-74" width="144" height="148" rx="10" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                        + look.rivets(-102, -64, 22, 64)
                        + '<circle cx="-40" cy="4" r="62" fill="#000" opacity=".45"/>'
                        '<circle cx="-40" r="58" fill="url(#tar-timber)" stroke="#1a100a" stroke-width="4" filter="url(#wood-relief)"/>'
                        '<circle cx="-40" r="30" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                        '<rect x="-52" y="-12" width="24" height="24" fill="#050505"/>'
                        # the crank's outline painted on the post: a rod with its wheel of four spokes
                        '<path d="M70 -90 V60" stroke="#d8b070" stroke-width="4"/><circle cx="70" cy="-90" r="26" fill="none" stroke="#d8b070" stroke-width="4"/>'
                        '<path d="M44 -90 H96 M70 -116 V-64" stroke="#d8b070" stroke-width="2.5"/>'
                        # the rope, up from the drum to the roof beam
                        '<path d="M-40 -412 V-58" stroke="#b89a60" stroke-width="8"/>', "the winch's axle, its square socket and a crank painted beside it")
    coil = look.picture(pkg, "winch-coil", cbox(130, 130), '<circle r="58" fill="none" stroke="#b89a60" stroke-width="16"/>'
                        '<circle r="58" fill="none" stroke="#6a5030" stroke-width="2" stroke-dasharray="5 5"/>', "the rope wound on the winch")
    parts = [pic(coil, at=(-40, 0), frames=[4, 12], keys={4: {"alpha": 0}, 11: {"alpha": 1}}),
             item(None, of(27), (-40, 0), 1.2, [2, 12], keys={2: {"rotate": 0}, 11: {"rotate": 720}, 12: {"rotate": 0}})]
    pkg.clips["m3zm32"] = {"frames": 12, "stops": [1, 12], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def great_chest(pkg):
    """2 frames: f1 the great sea chest shut, the rope slack from its lid's ring, `mc` nothing; f2
    the lid hoisted on the rope, `mc` the black-corded letter inside."""
    w, h = GREAT
    L, R, T = -w / 2 + 20, w / 2, -h / 2 + 70
    base = look.picture(pkg, "great-body", cbox(w + 50, h + 40), look.chest(w, h, 70), "the great sea chest")
    # the lid in clip units less its place (0, -h / 2 + 35), the rope slack from its ring to the beam
    # the rope runs up to the roof beam, BEAM units over the clip's origin
    top = BEAM + h / 2 - 35
    lid = look.picture(pkg, "great-lid", (L - 30, top - 10, R - L + 40, 60 - top), look.lid(L - 4, -19, R + 4, 39)
                       + '<circle cx="10" cy="-14" r="12" fill="none" stroke="#2a2a2e" stroke-width="5"/>'
                       f'<path d="M10 -26 Q34 -120 14 -240 T10 {top}" stroke="#b89a60" stroke-width="7" fill="none"/>',
                       "the great chest's lid, the rope slack up to the beam")
    lid_up = look.picture(pkg, "great-lid-up", (L - 34, BEAM - 10, R - L + 20, T - BEAM), look.lid_up(L, R, T - 16, 90)
                          + f'<path d="M10 {T - 110} V{BEAM}" stroke="#b89a60" stroke-width="7"/>'
                          f'<circle cx="10" cy="{T - 112}" r="10" fill="none" stroke="#2a2a2e" stroke-width="5"/>',
                          "the great chest's lid hoisted on the rope")
    hollow = look.picture(pkg, "great-hollow", (L - 24, T - 20, R - L + 30, 24),
                          f'<path d="M{L + 6} {T} L{R - 6} {T} L{R - 22} {T - 14} L{L - 10} {T - 14} Z" fill="#070403"/>',
                          "the great chest's dark inside")
    parts = [pic(lid, at=(0, -h / 2 + 35), frames=[1, 1]), {"name": "mc", "frames": [1, 1]}, pic(hollow, frames=[2, 2]),
             pic(lid_up, frames=[2, 2]), item("mc", of(6), (10, T - 30), 1.2, [2, 2])]
    pkg.clips["m3zm33"] = {"frames": 2, "stops": [1, 2], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}
