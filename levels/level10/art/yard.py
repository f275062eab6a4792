"""The yard: room main2, where each of its things stands, and its close-ups; the cellar with its
picture stone (zoom2, zoom3), the sea chest and its lock plate (zoom5, zoom4) and the well with
its stone (zoom17, zoom18). The backdrop is drawn in yard_room, the clues in clues."""
from drawing.framing import item, link_on, pic
from drawing.perspective import glow
from drawing.primitives import cbox

import clues
import locks
import look
import room
import yard_room
from items import of
from room import Thing

CELLAR = (440, 330)
CHEST = (440, 300)
WELL = (400, 380)
BLOCK = (440, 360)
PLATE = (384, 300)
IRON_BOX = (460, 330)

THINGS = {
    "m2zm1": Thing("m2zm1", (124, 226), .4, (120, 120), "zoom1"),
    "m2zm2": Thing("m2zm2", (190, 324), .2, CELLAR, "zoom2"),
    "m2zm5": Thing("m2zm5", (255, 410), .24, CHEST, "zoom5"),
    "m2zm6": Thing("m2zm6", (330, 128), .38, (120, 120), "zoom6"),
    "m2zm9": Thing("m2zm9", (404, 288), .4, (120, 120), "zoom9"),
    "m2zm10": Thing("m2zm10", (470, 196), .14, IRON_BOX, "zoom10"),
    "m2zm17": Thing("m2zm17", (580, 262), .22, WELL, "zoom17"),
    "m3zm26": Thing("m3zm26", (668, 176), .4, (120, 120), "zoom26"),
    "m2zm27": Thing("m2zm27", (480, 404), .15, BLOCK, "zoom27"),
}
DOORS = {"main1": (14, 204, 76, 226), "main3": (632, 262, 84, 228)}  # main3: the path and the lit gable it leads to
FRAMING = {"m2zm1": (2.2, 7), "m2zm6": (2.0, 7), "m2zm9": (2.0, 7), "m3zm26": (2.0, 7)}


def draw(pkg):
    pkg.backdrop("main2", yard_room.backdrop(), "the steading's snowy yard under the northern lights")
    for name, kind in (("m2zm1", 1), ("m2zm6", 3), ("m2zm9", 10), ("m3zm26", 23)):
        pkg.clips[name] = {"passes": False, "children": [item(None, of(kind), (0, 0), 1)]}
    # the torch's light goes with it: once it is taken its iron holder stands in the dark
    light = look.picture(pkg, "torch-light", cbox(520, 520), glow(0, -15, 225, 225, op=.6),
                         "the torch's warm light on the wall and the snow")
    pkg.clips["m2zm1"]["children"].insert(0, {"svg": light, "at": [0, 0], "input": False})
    cellar(pkg)
    sea_chest(pkg)
    locks.lock(pkg, "m2zm4", ("rabbit", "owl", "fox"), None, "the sea chest's lock plate", PLATE, leaf="hasp")
    locks.lock(pkg, "m2zm10", ("eagle", "drinking-horn", "boar"), 7, "the iron box on the storehouse wall", IRON_BOX,
               leaf="flap")
    well(pkg)
    small_box(pkg)
    room.scene(pkg, "main2", THINGS, DOORS, framing=FRAMING)
    inner_closeups(pkg)


def cellar(pkg):
    """12 frames: the black cellar mouth and its empty bracket, `a1` (f1); f2-f11 the torch set in
    the bracket, its light spreading in; f12 the cellar lit, the picture stone at its back, the
    link `zoom3` over the stone."""
    w, h = CELLAR
    mouth = ('<path d="M-220 165 L-220 -40 Q0 -200 220 -40 L220 165 Z" fill="url(#turf)"/>'
             '<path d="M-226 -40 Q0 -210 226 -40 Q0 -150 -226 -40 Z" fill="url(#snow)"/>'
             '<path d="M-130 165 L-120 -40 Q0 -120 120 -40 L130 165 Z" fill="#030202"/>'
             + look.plank(-140, -50, 20, 215, "url(#tar-timber)") + look.plank(120, -50, 20, 215, "url(#tar-timber)")
             # fieldstones laid up the turf beside the door posts
             + "".join(f'<ellipse cx="{s * x}" cy="{y}" rx="{r * 1.3:.0f}" ry="{r}" fill="url(#fieldstone)" filter="url(#stone-relief)"/>'
                       for s in (-1, 1) for x, y, r in ((170, 150, 16), (196, 120, 12), (168, 112, 11), (192, 154, 12)))
             # the empty bracket: an iron ring on an arm, the turf above it blackened by torches before
             + '<ellipse cx="-156" cy="-20" rx="20" ry="34" fill="#000" opacity=".5" filter="url(#soft)"/>'
             '<path d="M-190 30 h36 M-190 16 v28" stroke="#2a2a2e" stroke-width="7"/>'
             '<ellipse cx="-152" cy="22" rx="18" ry="7" fill="none" stroke="#141418" stroke-width="6"/>'
             '<ellipse cx="-152" cy="20" rx="18" ry="7" fill="none" stroke="#5a5a62" stroke-width="1.5" opacity=".6"/>'
             # the drift at the threshold, trodden down where the way goes in
             '<path d="M-236 142 Q-170 126 -128 156 L128 156 Q170 126 236 142 V176 H-236 Z" fill="url(#snow)"/>')
    dark = look.picture(pkg, "cellar-dark", cbox(w + 20, h + 20), mouth, "the earth cellar's black mouth and its empty torch bracket")
    lit = look.picture(pkg, "cellar-lit", cbox(260, 220),
                       '<path d="M-120 110 L-110 -90 Q0 -170 110 -90 L120 110 Z" fill="#5a3a1a" opacity=".9"/>'
                       '<path d="M-100 110 L-90 -70 Q0 -140 90 -70 L100 110 Z" fill="#8a5a2a" opacity=".6"/>',
                       "the cellar's earth walls in the torchlight")
    stone = clues.stone_small(pkg)
    parts = [pic(lit, at=(0, 50), frames=[2, 12], keys={2: {"alpha": 0}, 11: {"alpha": 1}}),
             pic(stone, at=(0, 60), frames=[6, 12], keys={6: {"alpha": 0}, 11: {"alpha": 1}}),
             item(None, of(1), (-150, -20), .8, [2, 12]),
             pkg.spot("a1", 70, 70, (-185, -40), frames=[1, 1]),
             link_on("zoom3", (-50, 10, 100, 100), 12)]
    pkg.clips["m2zm2"] = {"frames": 12, "stops": [1, 12], "svg": dark, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def sea_chest(pkg):
    """2 frames: f1 the sea chest on its sledge, shut, its hasp locked over the lock plate, the link
    `zoom4` over the plate; f2 its lid up, `mc` the cup's stem inside."""
    w, h = CHEST
    L, R, T = -w / 2 + 20, w / 2, -h / 2 + 90
    # the sledge's runners, curled up at the front, under the chest
    body = (look.chest(w, h, 90) + '<path d="M-236 146 H226 Q252 146 252 118" stroke="#1a100a" stroke-width="12" fill="none"/>'
            '<path d="M-236 146 H226 Q252 146 252 118" stroke="#5a3a22" stroke-width="6" fill="none"/>'
            '<path d="M-256 128 L-236 146 M-180 146 v-8 M180 146 v-8" stroke="#3a2616" stroke-width="6"/>')
    base = look.picture(pkg, "seachest-body", cbox(w + 80, h + 40), body, "the sea chest on its sledge")
    hollow = look.picture(pkg, "seachest-hollow", (L - 24, T - 20, R - L + 30, 24),
                          f'<path d="M{L + 6} {T} L{R - 6} {T} L{R - 22} {T - 14} L{L - 10} {T - 14} Z" fill="#070403"/>',
                          "the sea chest's dark inside")
    lid = look.picture(pkg, "seachest-lid", (L - 30, -h / 2 - 6, R - L + 40, 110),
                       look.lid(L - 4, -h / 2 + 16, R + 4, T + 4)
                       + '<rect x="-30" y="-118" width="80" height="70" rx="6" fill="url(#iron-black)" filter="url(#metal-relief)"/>'
                       # three small dials in a row and the knob under them: a lock of dials, not of a key
                       + "".join(f'<circle cx="{x}" cy="-94" r="10" fill="#c8a060" stroke="#1a1206" stroke-width="2.5"/>'
                                 f'<path d="M{x} -101 v7" stroke="#1a1206" stroke-width="2.5"/>' for x in (-12, 10, 32))
                       + '<circle cx="10" cy="-64" r="7" fill="#3a3a40" stroke="#0a0a0c" stroke-width="2"/>',
                       "the sea chest's lid and its lock plate")
    lid_open = look.picture(pkg, "seachest-lid-open", (L - 34, T - 120, R - L + 20, 110), look.lid_up(L, R, T - 16, 90),
                            "the sea chest's lid thrown back")
    parts = [pic(lid, frames=[1, 1]), pic(hollow, frames=[2, 2]), pic(lid_open, frames=[2, 2]),
             item("mc", of(2), (10, T - 40), 1.2, [2, 2]),
             link_on("zoom4", (-40, -h / 2 + 26, 100, 84), 1)]
    pkg.clips["m2zm5"] = {"frames": 2, "stops": [1, 2], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def well(pkg):
    """12 frames: f1 the well sealed by ice, the empty hammer hook and the hammer's burnt shape on
    its post, `a1` the crack (f1); f2-f11 the hammer strikes, the ice breaks into floes; f12 the
    dark water, the carved stone in the shaft, the link `zoom18` over it."""
    w, h = WELL
    body = ('<ellipse cx="0" cy="190" rx="200" ry="24" fill="url(#contact-shadow)"/>'
            '<path d="M-170 -20 V170 Q0 206 170 170 V-20 Z" fill="url(#fieldstone)" filter="url(#stone-relief)"/>'
            # its round wall: courses of stones curving round it, dark towards its sides
            + "".join(f'<path d="M-170 {y} Q0 {y + 30} 170 {y}" stroke="#3a3a36" stroke-width="2.5" fill="none" opacity=".7"/>'
                      for y in (20, 60, 100, 140))
            + "".join(f'<path d="M{x} {y} v36" stroke="#3a3a36" stroke-width="2" opacity=".6"/>'
                      for x, y in ((-120, 28), (-20, 45), (80, 38), (-70, 72), (40, 80), (130, 62), (-130, 108), (0, 122), (110, 110)))
            + '<defs><linearGradient id="well-round" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#000" stop-opacity=".45"/>'
            '<stop offset=".35" stop-color="#000" stop-opacity="0"/><stop offset=".7" stop-color="#000" stop-opacity=".1"/>'
            '<stop offset="1" stop-color="#000" stop-opacity=".6"/></linearGradient></defs>'
            '<path d="M-170 -20 V170 Q0 206 170 170 V-20 Z" fill="url(#well-round)"/>'
            '<ellipse cx="0" cy="-20" rx="170" ry="46" fill="#5a5a56"/><ellipse cx="0" cy="-18" rx="150" ry="38" fill="#04080e"/>'
            + look.plank(-176, -190, 22, 190) + look.plank(154, -190, 22, 190)
            + '<polygon points="-210,-176 0,-250 210,-176 196,-166 0,-232 -196,-166" fill="url(#turf)"/>'
            '<polygon points="-214,-182 0,-258 214,-182 200,-176 0,-244 -200,-176" fill="url(#snow)"/>'
            + look.plank(40, -160, 150, 46, "#5a3a22")
            # the hammer's shape burnt into the board, the empty hook under it
            + '<path d="M70 -150 h44 v22 h-44 Z M88 -128 h9 v10 h-9 Z" fill="#120804" opacity=".85"/>'
            '<path d="M97 -140 h70 v8 h-70 Z" fill="#120804" opacity=".85"/>'
            '<path d="M150 -114 v18 q0 12 -12 12 q-10 0 -10 -10" stroke="#2a2a2e" stroke-width="5" fill="none"/>')
    base = look.picture(pkg, "well-body", cbox(w + 40, h + 160), body, "the well, its shaft and its post")
    stone = look.picture(pkg, "well-stone", cbox(120, 60),
                         '<rect x="-50" y="-22" width="100" height="44" rx="6" fill="#4a5a5a" opacity=".8"/>'
                         '<path d="M-36 -8 h20 M-6 -8 h14 M16 -8 h20" stroke="#1a2424" stroke-width="3"/>', "the carved stone under the water")
    ice = look.picture(pkg, "well-ice", cbox(320, 90),
                       '<ellipse cx="0" cy="0" rx="150" ry="38" fill="#d8e8fa"/><ellipse cx="-20" cy="-8" rx="90" ry="18" fill="#fff" opacity=".5"/>'
                       '<path d="M0 0 l36 -18 M0 0 l-40 -14 M0 0 l10 28 M0 0 l-26 22 M0 0 l46 12 M0 0 l-6 -26" stroke="#fff" stroke-width="4"/>'
                       '<path d="M0 0 l36 -18 M0 0 l-40 -14 M0 0 l10 28 M0 0 l-26 22 M0 0 l46 12 M0 0 l-6 -26" stroke="#6a8ab0" stroke-width="1.5"/>',
                       "the well's ice and its white crack")
    floes = look.picture(pkg, "well-floes", cbox(320, 90),
                         '<path d="M-140 -6 L-80 -20 L-60 6 L-120 16 Z M40 -24 L110 -16 L120 8 L60 12 Z M-30 10 L20 8 L10 28 L-40 26 Z" '
                         'fill="#d8e8fa" stroke="#8aa8d0" stroke-width="3" stroke-linejoin="round"/>'
                         '<path d="M-136 -4 L-82 -16 M44 -20 L106 -13 M-26 12 L16 10" stroke="#fff" stroke-width="2"/>',
                         "the broken floes")
    parts = [pic(stone, at=(0, -10), frames=[12, 12]),
             pic(ice, at=(0, -18), frames=[1, 6], keys={1: {"alpha": 1}, 6: {"alpha": 0}}),
             pic(floes, at=(0, -18), frames=[5, 12]),
             item(None, of(14), (0, -130), 1.1, [2, 7], keys={2: {"at": [0, -130], "rotate": -30}, 5: {"at": [0, -60], "rotate": 10},
                                                               7: {"at": [20, -80], "rotate": 0}}),
             pkg.spot("a1", 80, 64, (-40, -50), frames=[1, 1]),
             link_on("zoom18", (-60, -44, 120, 60), 12)]
    pkg.clips["m2zm17"] = {"frames": 12, "stops": [1, 12], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def small_box(pkg):
    """10 frames: the small carved box on the chopping block, shut (f1); "p1" on f2, f2-f9 its lid
    swings open; f10 `mc`, the green coin."""
    w, h = BLOCK
    base = look.picture(pkg, "smallbox-body", cbox(w + 20, h + 20),
                        '<ellipse cx="0" cy="160" rx="200" ry="26" fill="url(#contact-shadow)"/>'
                        '<path d="M-180 40 V146 Q0 176 180 146 V40 Z" fill="#5a3a22" filter="url(#wood-relief-v)"/>'
                        '<path d="M-180 40 V146 Q-150 152 -130 156 V44 Z" fill="#fff" opacity=".08"/>'
                        '<path d="M130 44 V156 Q160 152 180 146 V40 Z" fill="#000" opacity=".35"/>'
                        '<ellipse cx="0" cy="40" rx="180" ry="40" fill="#b8966a"/>'
                        + "".join(f'<ellipse cx="0" cy="40" rx="{r}" ry="{r * .22:.0f}" fill="none" stroke="#8a6a40" stroke-width="2"/>' for r in (40, 90, 140))
                        + '<path d="M120 30 l40 -60 l12 6 l-34 60 Z" fill="url(#iron-black)"/>'
                        # the box, seen a little from above and the left, a band of interlace carved round it
                        + look.box_faces(-100, -56, 100, 36, 14, 10, front="#7a5432", top="#0e0806")
                        + look.carving(-84, -34, 168, 40, "#e8c890")
                        + look.corner_irons(-100, -56, 100, 36, 16),
                        "the small carved box on the chopping block")
    # the lid, shut over the box's top, hinged along its back edge (y -78); open, its inside stands
    # up from that edge
    lid = look.picture(pkg, "smallbox-lid", (-124, -82, 240, 60),
                       look.box_faces(-104, -68, 104, -46, 14, 10, front="#8a6238", top="#9a7248")
                       + '<path d="M-80 -57 q10 -7 20 0 t20 0 t20 0 t20 0 t20 0 t20 0 t20 0 t20 0" stroke="#2a1a0c" stroke-width="2.5" fill="none"/>',
                       "the small box's lid")
    lid_up = look.picture(pkg, "smallbox-lid-up", (-120, -142, 230, 80), look.lid_up(-94, 106, -66, 60), "the small box's lid thrown back")
    hinge = (0, -78)
    parts = [pic(lid, frames=[1, 5], pivot=hinge, keys={2: {"at": list(hinge), "scale": [1, 1]}, 5: {"at": list(hinge), "scale": [1, .05]}}),
             pic(lid_up, frames=[5, 10], pivot=(0, -66), keys={5: {"at": [0, -66], "scale": [1, .08]}, 9: {"at": [0, -66], "scale": [1, 1]}}),
             item("mc", of(24), (0, -50), .9, [10, 10])]
    pkg.clips["m2zm27"] = {"frames": 10, "labels": {"p1": 2}, "stops": [1, 10], "svg": base,
                           "hit": [-w / 2, -h / 2, w, h], "children": parts}


def inner_closeups(pkg):
    """zoom3, the picture stone, seen from the lit cellar; zoom18, the stone in the well, from
    zoom17; zoom4, the sea chest's lock plate, from zoom5."""
    t = THINGS["m2zm2"]
    pkg.closeup("zoom3", "main2", [], about=((t.at[0], t.at[1] + 12), .04), mmax=8)
    pkg.scenes["zoom3"]["things"].insert(1, {"svg": clues.stone_large(pkg), "at": [354, 250], "input": False})
    t = THINGS["m2zm17"]
    pkg.closeup("zoom18", "main2", [], about=((t.at[0], t.at[1] - 4), .04), mmax=8)
    pkg.scenes["zoom18"]["things"].insert(1, {"svg": clues.well_stone_large(pkg), "at": [354, 250], "input": False})
    t = THINGS["m2zm5"]
    plate_at = (t.at[0] + t.scale * 10, t.at[1] + t.scale * (-CHEST[1] / 2 + 68))
    pkg.closeup("zoom4", "main2", [("m2zm4", "m2zm4", plate_at, t.scale * .3)], want=1.0, mmax=14)
    # the sea chest's lid round the plate, as zoom5 shows it, magnified: its top going back, its
    # front across the view with its iron band, the chest's body below
    lid = look.picture(pkg, "zoom4-lid", (0, 0, 722, 500),
                       '<rect x="0" y="27" width="722" height="53" fill="#5a3e28" filter="url(#wood-relief)"/>'
                       '<rect x="0" y="27" width="722" height="53" fill="#fff" opacity=".08"/>'
                       '<rect x="0" y="80" width="722" height="260" fill="url(#tar-timber)" filter="url(#wood-relief)"/>'
                       + look.band(0, 190, 722, 40)
                       + '<rect x="0" y="340" width="722" height="160" fill="url(#tar-timber)" filter="url(#wood-relief)"/>'
                       '<rect x="0" y="336" width="722" height="10" fill="#000" opacity=".5"/>' + look.band(0, 353, 722, 40),
                       "the sea chest's lid and body round the lock plate, close")
    pkg.scenes["zoom4"]["things"].insert(1, {"svg": lid, "input": False})
