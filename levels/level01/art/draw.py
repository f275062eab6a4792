#!/usr/bin/env python3
"""Draws level 1's pictures and lays out its package.

Writes package.yaml and pics/*.svg beside this file. The layout is computed here because every
close-up is its room magnified around the thing, with the thing in the same place and state; the
kit's drawing library (art/drawing) holds what any level draws with. Materials (url(#oak),
filters) come from the kit. Run it after any change and commit what it writes; the tests check
that what is committed is what it writes.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../../art"))

from drawing import PackageBuilder  # noqa: E402
from drawing.package import KIT  # noqa: E402
from drawing.framing import Q0, at_zoom, child, framed_at, item, link, over, pic  # noqa: E402
from drawing.perspective import surface, voussoirs  # noqa: E402
from drawing.primitives import (box3d, cbox, path_d, pips, poly, rect, shadow, sign, stone_block,  # noqa: E402
                                tally, text)

import rooms as backdrops  # noqa: E402


RACK = [6, 3, 4, 7, 5, 3, 6]  # arrows in the quivers of the hall's rack: drawer7's code
ALTAR_X = {1: -340, 2: -190, 4: 0, 3: 190, 5: 340}  # the altar's parts: pillars 1-3, the button, the capped pedestal
# where the cellar's things stand (room point, room scale); the hearth's clip needs its own place
CELLAR_THINGS = {"FPlace": ((440, 291), 0.5), "tablet5": ((196, 166), 0.2), "tablet6": ((296, 166), 0.2),
                 "box10": ((246, 164), 0.2), "psymbol7": ((246, 164), 0.2), "stand8": ((202, 262), 0.22),
                 "stand7": ((300, 268), 0.22), "drawer2": ((250, 345), 0.2), "psymbol1": ((150, 345), 0.35)}


# The rune stone as its inner view shows it (the item's own picture is worn): sun 4, moon 6, star 3, leaf 5.
RUNE_STONE_NEAR = ('<g filter="url(#drop-shadow)"> '
    '<path d="M16 26 C24 14 92 12 104 24 C112 38 110 88 102 98 C90 108 30 108 18 98 C10 86 9 40 16 26 Z" '
    'fill="url(#sandstone)" filter="url(#stone-relief)"/> '
    '<g fill="#3f3020" stroke="#3f3020" stroke-width="3.2" stroke-linecap="round" filter="url(#carve)"> '
    '<use href="#sign-sun" x="22" y="22" width="18" height="18" stroke="none"/> '
    '<path d="M48 25 v13 M55 25 v13 M62 25 v13 M69 25 v13"/> '
    '<use href="#sign-moon" x="22" y="42" width="18" height="18" stroke="none"/> '
    '<path d="M48 45 v13 M55 45 v13 M62 45 v13 M69 45 v13 M76 45 v13 M83 45 v13"/> '
    '<use href="#sign-star" x="22" y="62" width="18" height="18" stroke="none"/> '
    '<path d="M48 65 v13 M55 65 v13 M62 65 v13"/> '
    '<use href="#sign-leaf" x="22" y="82" width="18" height="18" stroke="none"/> '
    '<path d="M48 85 v13 M55 85 v13 M62 85 v13 M69 85 v13 M76 85 v13"/> '
    '</g> '
    '</g> ')
ITEMS = ["stone", "stone", "box", "wooden-box", "handle", "bag", "diamond", "diamond", "bow", "arrow",
         "clue-paper", "sword", "amulet", "diamond", "skull-sun", "skull-moon", "skull-star", "stick",
         "skull-leaf", "chain", "horn", "scroll", "key", "pouch", "purse", "seed", "seed", "seed", "arrow",
         "arrow", "rune-stone", "arrow"]
# the tests draw into a folder of their own, to compare with what is committed
pkg = PackageBuilder(HERE, ITEMS, out_dir=sys.argv[1] if len(sys.argv) > 1 else None)
clips, scenes, PICS = pkg.clips, pkg.scenes, pkg.pics
svg, room_svg, area, roomcopy, kinds_clip, plate = pkg.svg, pkg.room_svg, pkg.area, pkg.roomcopy, pkg.kinds_clip, pkg.plate
dial_faces, lock_chest, opener, closeup = pkg.dial_faces, pkg.lock_chest, pkg.opener, pkg.closeup


SLOTS = 47  # the inventory bar's slots


# ---------------------------------------------------------------- the things of the level



def things():
    dial_faces()
    # the four drawer locks and drawer5 (its own lock: dials V1-V4)
    lock_chest("drawer5", "oak", "brass", ["sun", "moon", "leaf", "star"], "V", "box", "the hall's dial cabinet", lab=False)
    lock_chest("drawer4", "walnut", "iron", ["feather", "sun", "moon", "leaf"], "a", "sword", "the sword cabinet", side=-1)
    lock_chest("drawer3", "weathered", "iron", ["acorn", "drop", "flame", "star"], "k", "amulet", "the yard's chest", tint="dusk")
    lock_chest("drawer2", "pine", "copper", ["moon", "acorn", "feather", "drop"], "m", "scroll", "the alcove chest", side=1, tint="cellar")
    lock_chest("drawer1", "walnut", "brass", ["star", "flame", "sun", "acorn"], "n", "key", "the tower chest")

    # stand10: a low stone chest with four sign buttons on its front; stand11: the casket on it
    svg("stand10", (-200, -110, 400, 200), shadow(10, 70, 205, 22, .75) +
        box3d(-170, -50, 170, 64, 50, 1, "url(#sandstone)", "stone-relief", r=6) +
        '<rect x="-170" y="-50" width="340" height="10" fill="#fff" opacity=".08"/>'
        + "".join(f'<circle cx="{-120 + 80 * i}" cy="4" r="38" fill="#140c06" opacity=".8"/>' for i in range(4)),
        "the stone chest of the press order")
    for st in (1, 2):
        svg(f"button-{st}", cbox(76, 76), f'<circle r="34" fill="#000" opacity=".5" cx="2" cy="{4 if st == 1 else 1}"/>'
            f'<circle r="32" cy="{0 if st == 1 else 3}" fill="url(#brass-round)" filter="url(#metal-relief)"/>'
            f'<circle r="25" cy="{0 if st == 1 else 3}" fill="url(#ivory)"/>'
            + ('<circle r="32" cy="3" fill="#3a2000" opacity=".3"/>' if st == 2 else ""), "a push button, up or pressed")
    for s in ["sun", "moon", "star", "leaf"]:
        svg(f"face-{s}", cbox(44, 44), sign(s, 0, 0, 34, "#3b2412", 'filter="url(#carve)"'), f"the {s} on a button")
    clips["pushButton"] = {"frames": 2, "stops": [1, 2], "hit": [-33, -33, 66, 66], "passes": False,
                           "children": [{"svg": f"{PICS}/button-{{i}}.svg", "steps": {"count": 2}, "input": False}]}
    for i, s in enumerate(["sun", "moon", "star", "leaf"], 1):
        clips[f"button_{s}"] = dict(clips["pushButton"])
        clips[f"button_{s}"]["children"] = clips["pushButton"]["children"] + [
            {"name": "v", "svg": f"{PICS}/face-{s}.svg", "input": False}]
    clips["stand10"] = {"svg": f"{PICS}/stand10.svg", "children": [
        {"name": f"b{i}", "is": f"button_{s}", "at": [-120 + 80 * (i - 1), 4]} for i, s in
        enumerate(["sun", "moon", "star", "leaf"], 1)]}
    svg("stand11-base", (-120, -90, 250, 160), shadow(6, 56, 120, 14, .7) +
        box3d(-96, -36, 96, 56, 34, 1, "url(#granite)", "stone-relief", r=5) +
        '<polygon points="-84,-38 84,-38 100,-52 -68,-52" fill="#0d0805"/>' +
        "".join(sign(s, -60 + 40 * i, 12, 26, "#2a1d12", 'filter="url(#carve)"') for i, s in enumerate(["sun", "moon", "star", "leaf"])),
        "the casket on the stone chest, its four signs in the order of the buttons")
    svg("stand11-lid", (-110, -90, 240, 60), box3d(-102, -60, 102, -36, 34, 1, "url(#granite)", "stone-relief", r=4) +
        '<path d="M-30 -50 H30" stroke="#000" stroke-width="5" opacity=".3"/>', "its lid")
    opener("stand11", 220, 150, f"{PICS}/stand11-base.svg", f"{PICS}/stand11-lid.svg", (0, -36),
           {8: {"at": [-40, -70], "rotate": -18}}, None, [("oc", "wooden-box", (0, -40), 0.6)], label=False)

    trapdoor()

    # the tower door of the hall (house): a target on the door, a bow rest before it
    house()
    # main2
    skull_stand()
    sword_stand()
    globe()
    popinjay()
    horn_plinth()
    message()
    # main3
    hearth()
    lever_stand()
    amulet_stand()
    grille()
    # main4
    reel_chest()
    wall_board()
    diamond_stands()
    # main5, main6
    notice_board()
    well()
    urn()
    sea_chest()
    inner_containers()


# the trapdoor in the hall's floor (room point, room scale): at the right front, off the middle
# where the back arrow of the close-ups sits
HALL_TRAP = ((500, 446), 0.3)


def trapdoor():
    """The trapdoor, drawn in the floor's perspective and hinged at its far edge. It lies right of
    the vanishing point, so its flat parts lean toward it: a shear by the slope of the line from
    its middle to that point. The lid standing open is upright and so not sheared, only moved onto
    the hinge."""
    (tx, ty), _ = HALL_TRAP
    vx, vy = backdrops.HALL.vp
    k = (tx - vx) / (ty - vy)
    lean = f'transform="matrix(1 0 {k:.4f} 1 0 0)"'

    def box(x, y, w, h):  # the box that holds a sheared picture
        xs = [x + k * y, x + k * (y + h), x + w + k * y, x + w + k * (y + h)]
        return (round(min(xs)), y, round(max(xs) - min(xs)) + 1, h)

    trap = [(-122, -62), (122, -62), (166, 84), (-166, 84)]
    svg("trap-base", box(-190, -80, 380, 180), f'<g {lean}>' +
        poly([(-136, -72), (136, -72), (186, 96), (-186, 96)], "url(#granite)", 'filter="url(#stone-relief)"') +
        poly(trap, "#080503") +
        '<polygon points="-110,-58 110,-58 100,20 -100,20" fill="url(#warm-light)" opacity=".5"/>'
        '<path d="M-52 -60 L-40 84 M52 -60 L40 84" stroke="url(#oak)" stroke-width="9"/>'
        + "".join(f'<path d="M{-52 + 12 * t:.1f} {-60 + 144 * t:.1f} H{52 - 12 * t:.1f}" stroke="url(#oak)" stroke-width="{6 + 4 * t:.1f}"/>'
                  for t in (0.12, 0.4, 0.7, 0.97))
        + poly(trap, "url(#shade-down)", 'opacity=".9"') + "</g>",
        "the hole under the trapdoor, a ladder going down to a faint light")

    def across(t):
        return (-122 + (-166 + 122) * t, -62 + 146 * t), (122 + (166 - 122) * t, -62 + 146 * t)
    planks = ""
    for j in range(6):
        a0, b0 = -122 + 244 * j / 6, -122 + 244 * (j + 1) / 6
        a1, b1 = -166 + 332 * j / 6, -166 + 332 * (j + 1) / 6
        planks += poly([(a0 + 1, -62), (b0 - 1, -62), (b1 - 1, 84), (a1 + 1, 84)], "url(#oak)")
    straps = "".join(poly([across(t)[0], across(t)[1], across(t + .09)[1], across(t + .09)[0]], "url(#iron)",
                          'filter="url(#metal-relief)"') for t in (0.14, 0.72))
    svg("trap-lid", box(-170, -70, 340, 160), f'<g {lean}><g filter="url(#wood-relief-v)">{planks}</g>' + straps +
        '<ellipse cx="0" cy="40" rx="24" ry="14" fill="none" stroke="#000" stroke-width="8" opacity=".4"/>'
        '<ellipse cx="0" cy="38" rx="24" ry="14" fill="none" stroke="url(#iron)" stroke-width="6"/></g>', "the trapdoor")
    hinge_x = k * -62
    svg("trap-under", (round(-170 + hinge_x), -70, 340, 160), f'<g transform="translate({hinge_x:.1f} 0)">'
        f'<g filter="url(#wood-relief-v)">{planks}</g>' + poly(trap, "#000", 'opacity=".45"') +
        '<path d="M-140 0 H140" stroke="url(#oak)" stroke-width="14"/></g>', "the trapdoor's underside")
    # its tap area: the hole's middle band, inside the leaning outline
    hx0, hx1 = round(-150 + k * -62), round(150 + k * 84)
    clips["trapdoor"] = {"frames": 8, "labels": {"s1": 2}, "stops": [1, 8], "svg": f"{PICS}/trap-base.svg", "children": [
        child(svg=f"{PICS}/trap-lid.svg", pivot=[0, -62], input=False, frames=[1, 5], keys={2: {"scale": [1, 1]}, 5: {"scale": [1, 0.04]}}),
        child(svg=f"{PICS}/trap-under.svg", pivot=[0, -62], input=False, frames=[6, 8],
              keys={6: {"scale": [1, -0.1]}, 8: {"scale": [1, -0.5]}}),
        {"name": "hit", "svg": area("trapdoor-hit", hx1 - hx0, 160), "at": [hx0, -70], "hit": [0, 0, hx1 - hx0, 160]}]}


def door_brand():
    """A bow cut into the tower door under its target, an arrow on the string aimed up at it: what
    the target asks for. Pale where the knife bared the wood, dark in the cut's shadow."""
    def cut(colour, dx, dy, op):
        ink = f'fill="none" stroke="{colour}" stroke-linecap="round" stroke-linejoin="round" opacity="{op}"'
        return (f'<g transform="translate({dx} {dy})">'
                f'<path d="M-46 126 Q0 78 46 126" {ink} stroke-width="6"/>'
                f'<path d="M-46 126 L0 140 L46 126" {ink} stroke-width="2.5"/>'
                f'<path d="M0 140 V60" {ink} stroke-width="4"/>'
                f'<polygon points="-9,68 0,50 9,68" fill="{colour}" opacity="{op}"/>'
                f'<path d="M0 136 l-8 9 M0 136 l8 9 M0 127 l-8 9 M0 127 l8 9" {ink} stroke-width="3"/></g>')
    return cut("#140a04", 1.5, 2, ".7") + cut("#d8b47a", 0, 0, ".75")


def house():
    """The tower door: closed with a straw target on it (s1), the bow on its rest (s2), an arrow
    into the target and the door swinging open (s3), showing the tower room beyond."""
    jambs = []
    for k, y in enumerate(range(-80, 190, 45)):
        w = 40 if k % 2 else 30
        jambs += [[(-110 - w, y + 1.5), (-110, y + 1.5), (-110, y + 43.5), (-110 - w, y + 43.5)],
                  [(110, y + 1.5), (110 + w, y + 1.5), (110 + w, y + 43.5), (110, y + 43.5)]]
    svg("house-frame", (-160, -240, 320, 440), shadow(0, 192, 170, 12, .6) +
        path_d("M-110 190 V-80 A110 110 0 0 1 110 -80 V190 Z", "#0c0906") +
        surface(voussoirs(0, -80, 110, 150, 9) + jambs, "url(#sandstone)", rng=random.Random(3)) +
        path_d("M-110 190 V-80 A110 110 0 0 1 110 -80 V190", "none", 'stroke="#000" stroke-width="5" opacity=".55"') +
        '<rect x="-156" y="186" width="312" height="12" rx="3" fill="url(#granite)" filter="url(#stone-relief)"/>',
        "the tower doorway: an arch of dressed stone and its threshold")
    svg("house-inside", (-110, -190, 220, 380),
        path_d("M-110 190 V-80 A110 110 0 0 1 110 -80 V190 Z", "url(#slate)", 'filter="url(#stone-relief)"') +
        '<polygon points="-110,120 110,120 110,190 -110,190" fill="url(#flagstone)" filter="url(#stone-relief)"/>'
        '<ellipse cx="0" cy="0" rx="150" ry="190" fill="url(#cool-light)"/>'
        '<path d="M-110 120 H110" stroke="#000" stroke-width="4" opacity=".5"/>', "the tower room seen through the door")
    planks = "".join(f'<rect x="{-110 + 44 * i + 1}" y="-190" width="42" height="380" fill="url(#oak)"/>' for i in range(5))
    rings = "".join(f'<circle cx="0" cy="-20" r="{r}" fill="{c}"/>' for r, c in
                    ((56, "#b99a52"), (46, "#efe6cc"), (38, "#2a2a2a"), (30, "#3c6ea8"), (22, "#b8362a"), (13, "#e8c040")))
    straw = "".join(f'<path d="M{-50 + 7 * i} {-20 - 52 + abs(i - 7) * 1.5} v5" stroke="#7a6030" stroke-width="1.5"/>' for i in range(15))
    svg("house-door", (-110, -190, 220, 380),
        '<clipPath id="doorLeaf"><path d="M-110 190 V-80 A110 110 0 0 1 110 -80 V190 Z"/></clipPath>'
        f'<g clip-path="url(#doorLeaf)"><rect x="-110" y="-190" width="220" height="380" fill="#1a0e06"/>'
        f'<g filter="url(#wood-relief-v)">{planks}</g></g>'
        + "".join(f'<path d="M-112 {y} H80 l14 -6 l6 6 l-6 6 l-14 -6" fill="none" stroke="url(#iron)" stroke-width="11" filter="url(#metal-relief)"/>'
                  + "".join(f'<circle cx="{x}" cy="{y}" r="3.2" fill="#d8d0c0" opacity=".7"/>' for x in (-90, -46, -2, 42))
                  for y in (-90, 150))
        + '<circle cx="70" cy="60" r="13" fill="none" stroke="url(#iron)" stroke-width="5"/><circle cx="70" cy="47" r="5" fill="url(#iron)"/>'
        + '<path d="M-20 -86 L0 -76 L20 -86" fill="none" stroke="#5a4020" stroke-width="3"/>'
        + f'<circle cx="4" cy="-14" r="58" fill="#000" opacity=".4" filter="url(#soft)"/>{rings}{straw}'
        + '<circle cx="0" cy="-20" r="56" fill="none" stroke="#6a5028" stroke-width="3"/>' + door_brand(),
        "the door with its straw target, and under it a bow burnt into the planks, aimed at it")
    svg("bow-rest", cbox(140, 80), '<ellipse cx="0" cy="34" rx="56" ry="7" fill="url(#contact-shadow)"/>'
        '<path d="M-46 34 L10 -26 M46 34 L-10 -26" stroke="url(#oak)" stroke-width="9" stroke-linecap="round" filter="url(#wood-relief-v)"/>'
        '<path d="M-14 -18 Q0 -6 14 -18" fill="none" stroke="#3a2412" stroke-width="5"/>'
        '<path d="M-22 8 H22" stroke="#6a4a2a" stroke-width="4"/>', "an empty bow rest: two crossed stakes")
    svg("arrow-flying", cbox(90, 16), '<path d="M-45 0 H34" stroke="url(#oak)" stroke-width="4"/>'
        '<polygon points="34,-6 46,0 34,6" fill="url(#steel)"/><path d="M-45 0 l-6 -7 M-45 0 l-6 7 M-38 0 l-6 -7 M-38 0 l-6 7" stroke="#d8d4cc" stroke-width="3"/>',
        "an arrow in flight")
    svg("arrow-stuck", cbox(40, 40), '<circle r="5" fill="#3a2a1a"/><path d="M0 0 l-12 -12 M0 0 l12 -12 M0 0 l-12 12 M0 0 l12 12" '
        'stroke="#d8d4cc" stroke-width="4" stroke-linecap="round"/>', "an arrow in the target, seen end on")
    drawer1_small = roomcopy("drawer1")
    door_keys = {8: {"scale": [1, 1]}, 13: {"scale": [0.12, 1]}}
    # What the open door shows of the tower: the close-up keeps it up to date; the hall's copy
    # (houseDoorFar) is never told the tower's state, so it shows only the room's bare back.
    tower_things = [
        {"name": "stand1", "is": "altar_r", "at": [0, 120], "scale": 0.26},
        {"name": "drawer1", "is": drawer1_small, "at": [-60, 160], "scale": 0.22},
        item("oc", "pouch", (0, 62), 0.5)]
    clips["houseDoor"] = house_door(tower_things, door_keys)
    clips["houseDoorFar"] = house_door([], door_keys)


def house_door(tower_things, door_keys):
    return {
        "frames": 14, "labels": {"s1": 1, "s2": 2, "s3": 14}, "stops": [1, 2, 14],
        "svg": f"{PICS}/house-frame.svg",
        "children": [
            pic(f"{PICS}/house-inside.svg"), *tower_things,
            child(svg=f"{PICS}/house-door.svg", pivot=[-110, 0], input=False, keys=door_keys),
            pic(f"{PICS}/arrow-stuck.svg", at=(0, -20), frames=[8, 14],
                keys={13: {"at": [-97, -20], "scale": [0.12, 1]}}),
            pic(f"{PICS}/bow-rest.svg", at=(0, 210)),
            item("oc1", "bow", (0, 196), 0.8, [2, 14], rotate=-90),
            pic(f"{PICS}/arrow-flying.svg", at=(0, 190), frames=[3, 7],
                keys={3: {"rotate": -90, "alpha": 1}, 7: {"at": [0, -10], "rotate": -90, "alpha": 1}}),
            {"name": "hit", "svg": area("house-hit", 220, 300), "at": [-110, -130], "hit": [0, 0, 220, 300],
             "frames": [14, 14]}]}


def skull_stand():
    """stand6: a stone table with four skull hollows, each marked with its skull's sign; the four
    skulls in, its front slab sinks and shows an arrow."""
    signs = ["sun", "moon", "leaf", "star"]
    skulls = ["skull-sun", "skull-moon", "skull-leaf", "skull-star"]
    svg("stand6-base", (-200, -60, 420, 200), shadow(8, 122, 205, 18, .75) +
        box3d(-172, -40, 172, 120, 28, 1, "url(#mossy-stone)", "stone-relief", r=4) +
        '<rect x="-150" y="-10" width="300" height="110" rx="6" fill="#070504" filter="url(#hollow)"/>',
        "the skull table's body and its hidden shelf", tint="dusk")
    svg("stand6-top", (-196, -170, 420, 140), box3d(-190, -125, 190, -35, 30, 1, "url(#mossy-stone)", "stone-relief", r=5) +
        '<path d="M-190 -40 H190" stroke="#000" stroke-width="6" opacity=".3"/>', "the skull table's top", tint="dusk")
    svg("stand6-slab", (-172, -40, 344, 160), '<rect x="-172" y="-38" width="344" height="158" rx="4" fill="url(#mossy-stone)" filter="url(#stone-relief)"/>'
        '<rect x="-150" y="-14" width="300" height="112" rx="6" fill="none" stroke="#1a1c12" stroke-width="4" opacity=".5"/>'
        '<path d="M-150 40 H150" stroke="#1a1c12" stroke-width="3" opacity=".4"/>', "the front slab", tint="dusk")
    for s in signs:
        svg(f"socket-{s}", cbox(84, 84), '<ellipse rx="38" ry="34" fill="#1a140d" filter="url(#hollow)"/>'
            '<use href="#outline-skull" x="-34" y="-34" width="68" height="68" fill="#0b0806"/>'
            + sign(s, 0, 24, 20, "#c8b68a", 'opacity=".85"'), f"a skull hollow marked with the {s}", tint="dusk")
    for i, (s, sk) in enumerate(zip(signs, skulls), 1):
        clips[f"socket_{s}"] = {"frames": 6, "stops": [1, 6], "input": False, "svg": f"{PICS}/socket-{s}.svg",
                                "children": [item(None, sk, (0, -60), 0.62, [2, 6],
                                                  keys={2: {"alpha": 0}, 6: {"at": [0, -4], "alpha": 1}})]}
    ch = [pic(f"{PICS}/stand6-base.svg"), item("oc", "arrow", (0, 50), 0.8, [8, 8], rotate=90),
          pic(f"{PICS}/stand6-slab.svg", keys={2: {"at": [0, 0]}, 8: {"at": [0, 130], "alpha": 0}}),
          pic(f"{PICS}/stand6-top.svg")]
    ch += [{"name": f"hit{i}", "is": f"socket_{s}", "at": [-135 + 90 * (i - 1), -80]} for i, s in enumerate(signs, 1)]
    clips["stand6"] = {"frames": 8, "stops": [1, 8], "children": ch}


def sword_stand():
    """stand9's hit: a stone block with a sword-shaped slot, point down, where the Sword stands once
    thrust in: a notch for its guard at the top, the blade's hollow below; the sword in, a plate
    slides down and shows drawer3's code: acorn 2, drop 3, flame 5, star 4."""
    slot = "M-50 -135 H50 Q53 -127 45 -121 H15 V22 L0 50 L-15 22 V-121 H-45 Q-53 -127 -50 -135 Z"
    svg("stand9-block", cbox(240, 300), shadow(0, 140, 130, 14) + stone_block(220, 270, "granite") +
        f'<path d="{slot}" fill="#d8d0c0" opacity=".35" transform="translate(1.5 2)"/>'
        f'<path d="{slot}" fill="#0a0705"/><path d="{slot}" fill="#000" filter="url(#hollow)"/>',
        "the sword block with its slot", tint="dusk")
    code = "".join(sign(s, -66 + 44 * i, -17, 24, "#2a1a0c") + pips(n, -66 + 44 * i, 14, 4)
                   for i, (s, n) in enumerate(zip(["acorn", "drop", "flame", "star"], [2, 3, 5, 4])))
    svg("stand9-plate", cbox(196, 80), '<rect x="-98" y="-40" width="196" height="80" rx="6" fill="url(#brass)" filter="url(#metal-relief)"/>'
        '<rect x="-90" y="-32" width="180" height="64" rx="4" fill="url(#ivory)"/>' + code, "the plate with the code")
    svg("stand9-cover", cbox(200, 84), stone_block(200, 84, "granite", 6), "the stone cover over the plate", tint="dusk")
    clips["stand9hit"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/stand9-block.svg", "children": [
        pic(f"{PICS}/stand9-plate.svg", at=(0, 88)),
        pic(f"{PICS}/stand9-cover.svg", at=(0, 88), keys={5: {"at": [0, 88]}, 8: {"at": [0, 180], "alpha": 0}}),
        item(None, "sword", (0, -170), 1.9, [2, 8], rotate=-135, keys={2: {"alpha": 0}, 5: {"at": [0, -70], "alpha": 1}})]}
    clips["stand9"] = {"children": [{"name": "hit", "is": "stand9hit"}]}


def wheel_box():
    """The box that the wheel keeps shut (cupb2, and `box` inside the globe). The turning disc has a
    pointer at the top and a knob to turn it by; round its rim the four stops, each a wedge at its
    exact angle with its number in pips on a roundel, as on the carved wheel; under the wheel a lamp
    for each stop, lit once that stop is done (the fourth as the lid opens)."""
    rim = 64            # the edge of the turning disc, where the stops' wedges start
    svg("wheelbox-body", (-180, -160, 360, 310), shadow(0, 132, 185, 16, .7) +
        box3d(-160, -110, 160, 130, 30, 1, "url(#walnut)", "wood-relief", r=8) +
        "".join(f'<path d="M{x} {y} h{24 * sx} M{x} {y} v{24 * sy}" stroke="url(#brass)" stroke-width="8" stroke-linecap="round"/>'
                for x, y, sx, sy in ((-156, -106, 1, 1), (156, -106, -1, 1), (-156, 126, 1, -1), (156, 126, -1, -1))) +
        '<rect x="-150" y="-130" width="300" height="26" rx="5" fill="#0c0805"/>', "the wheel box", tint="dusk")
    svg("wheelbox-lid", (-170, -160, 360, 60), box3d(-164, -140, 164, -108, 30, 1, "url(#walnut)", "wood-relief", r=6) +
        '<path d="M-164 -112 H164" stroke="url(#brass)" stroke-width="5"/>', "its lid", tint="dusk")

    def lamp(x, lit):
        glass = ('<circle r="9" fill="#ffd65a"/><circle r="17" fill="#ffd65a" opacity=".45" filter="url(#glow)"/>'
                 '<circle cx="-3" cy="-3" r="3.5" fill="#fff8d8"/>' if lit else
                 '<circle r="9" fill="#3a2410"/><circle r="9" fill="none" stroke="#000" stroke-width="2" opacity=".5"/>'
                 '<circle cx="-3" cy="-3" r="2.5" fill="#b08a50" opacity=".6"/>')
        return f'<g transform="translate({x} 0)"><circle r="13" fill="url(#brass)" filter="url(#metal-relief)"/>{glass}</g>'
    svg("wheel-rim", cbox(260, 260), '<circle cy="-10" r="118" fill="#000" opacity=".5" filter="url(#soft)"/>'
        '<circle cy="-10" r="114" fill="#1a120b"/><circle cy="-10" r="114" fill="none" stroke="url(#brass)" stroke-width="5"/>'
        f'<g transform="translate(0 -10)">{backdrops.wheel_turning(rim)}{backdrops.wheel_marks(rim)}</g>',
        "the wheel's rim: the way it turns and its four stops")
    for k in range(1, 5):   # the lamps apart from the rim, so that the rim is baked once
        svg(f"wheel-lamps-{k}", cbox(180, 40), "".join(lamp(-66 + 44 * j, j < k - 1) for j in range(4)),
            f"the wheel's lamps, {k - 1} lit")
    # the open box keeps all four lit, whatever stage its wheel shows when the box is seen again
    svg("wheel-lamps-all", cbox(180, 40), "".join(lamp(-66 + 44 * j, True) for j in range(4)), "the wheel's lamps, all lit as the box opens")
    knurl = "".join(f'<path d="M0 -64 v5" stroke="#5a3a10" stroke-width="2.5" transform="rotate({a})"/>' for a in range(0, 360, 10))
    svg("wheel-rota", cbox(140, 140), '<circle r="64" fill="url(#brass-round)" filter="url(#metal-relief)"/>' + knurl +
        '<circle r="52" fill="none" stroke="#6b4513" stroke-width="3"/>'
        '<path d="M0 -65 L10 -40 L-10 -40 Z" fill="#8a2412" stroke="#3a0c04" stroke-width="1.5"/>'
        + "".join(f'<path d="M0 -52 v6" stroke="#6b4513" stroke-width="2" transform="rotate({a})"/>' for a in range(0, 360, 15))
        + '<circle cy="35" r="13" fill="#000" opacity=".35" transform="translate(2 3)"/>'
        '<circle cy="35" r="12" fill="url(#oak)" filter="url(#wood-relief)"/><circle cy="35" r="12" fill="none" stroke="#3a2210" stroke-width="2"/>'
        '<circle cx="-4" cy="31" r="3.5" fill="#fff" opacity=".3"/>',
        "the turning disc with its pointer and its knob")
    svg("wheel-grip", cbox(60, 60), '<circle r="22" fill="#000" opacity=".4" cy="3"/><circle r="22" fill="url(#iron)" filter="url(#metal-relief)"/>'
        '<circle r="8" fill="#2a2420"/>', "the hub")
    disc = [[round(64 * math.cos(math.radians(a)), 1), round(64 * math.sin(math.radians(a)), 1)] for a in range(0, 360, 30)]
    clips["wheel"] = {"frames": 4, "labels": {"s1": 1, "s2": 2, "s3": 3, "s4": 4}, "stops": [1, 2, 3, 4], "children": [
        {"svg": f"{PICS}/wheel-rim.svg", "input": False},
        {"svg": f"{PICS}/wheel-lamps-{{i}}.svg", "steps": {"count": 4}, "at": [0, 127], "input": False},
        {"name": "rota", "svg": f"{PICS}/wheel-rota.svg", "at": [0, -10], "input": False},
        # held anywhere on the disc, the wheel turns
        {"name": "btn1", "svg": f"{PICS}/wheel-grip.svg", "at": [0, -10], "hit": {"polygon": disc}}]}
    opener("wheelbox", 340, 280, f"{PICS}/wheelbox-body.svg", f"{PICS}/wheelbox-lid.svg", (0, -140),
           {8: {"at": [0, -200], "rotate": -14}}, None, [("oc", "bag", (0, -120), 0.7)], label=False)
    # the wheel stays in front: the bag rises out of the box behind it
    clips["wheelbox"]["children"] += [{"name": "wheel", "is": "wheel", "at": [0, 10], "scale": 0.85},
                                      dict(pic(f"{PICS}/wheel-lamps-all.svg", at=(0, round(10 + 127 * .85, 1)),
                                               frames=[2, 8]), scale=0.85)]


def globe():
    """clobe: a stone globe on a pedestal. The Handle fits the square socket and turns (first
    part); the globe's upper half swings back (second part) and shows the wheel box."""
    wheel_box()
    svg("pedestal", (-130, -110, 270, 220), shadow(4, 96, 140, 14, .7) +
        box3d(-120, 60, 120, 100, 24, 1, "url(#sandstone)", "stone-relief", r=3) +
        '<polygon points="-80,-62 80,-62 84,60 -84,60" fill="url(#sandstone)" filter="url(#stone-relief)"/>'
        '<polygon points="80,-62 92,-72 96,52 84,60" fill="url(#sandstone)"/><polygon points="80,-62 92,-72 96,52 84,60" fill="#000" opacity=".4"/>'
        + box3d(-100, -92, 100, -62, 24, 1, "url(#sandstone)", "stone-relief", r=3) +
        '<path d="M-82 -44 H82 M-83 40 H83" stroke="#3a2a1a" stroke-width="3" opacity=".5"/>'
        '<rect x="-30" y="-14" width="60" height="60" rx="6" fill="url(#iron)" filter="url(#metal-relief)"/>'
        '<rect x="-22" y="-6" width="44" height="44" rx="3" fill="#0a0705" filter="url(#hollow)"/>'
        '<rect x="-10" y="6" width="20" height="20" fill="#000"/>', "the pedestal with its square crank socket", tint="dusk")
    svg("crank", cbox(130, 130), '<rect x="-10" y="-10" width="20" height="20" fill="url(#iron)"/>'
        '<path d="M0 0 L0 -48 L34 -48" fill="none" stroke="#000" stroke-width="13" stroke-linecap="round" opacity=".4" transform="translate(3 4)"/>'
        '<path d="M0 0 L0 -48 L34 -48" fill="none" stroke="#5a5652" stroke-width="11" stroke-linecap="round"/>'
        '<circle r="10" fill="url(#iron)" filter="url(#metal-relief)"/>'
        '<rect x="28" y="-60" width="30" height="24" rx="10" fill="url(#oak)" filter="url(#wood-relief)"/>', "the fitted handle", tint="dusk")
    meridians = "".join(f'<path d="M{x} 0 Q{x * .6:.0f} -84 0 -120" fill="none" stroke="#2a2620" stroke-width="3"/>' for x in (-96, -50, 50, 96))
    svg("globe-low", cbox(270, 150), '<path d="M-125 -10 A125 110 0 0 0 125 -10 Z" fill="url(#granite)" filter="url(#stone-relief)"/>'
        '<path d="M-125 -10 A125 110 0 0 0 125 -10 Z" fill="url(#globeShade)"/>'
        '<ellipse cx="0" cy="-10" rx="125" ry="24" fill="#0c0906"/><ellipse cx="0" cy="-10" rx="125" ry="24" fill="none" stroke="url(#brass)" stroke-width="6"/>'
        '<defs><radialGradient id="globeShade" cx=".35" cy=".1" r=".9"><stop offset=".3" stop-color="#000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000" stop-opacity=".6"/></radialGradient></defs>', "the globe's lower half", tint="dusk")
    svg("globe-top", (-132, -150, 264, 160), '<path d="M-125 0 A125 120 0 0 1 125 0 Z" fill="url(#granite)" filter="url(#stone-relief)"/>'
        f'<g filter="url(#carve)">{meridians}<path d="M-112 -50 Q0 -70 112 -50 M-70 -98 Q0 -112 70 -98" fill="none" stroke="#2a2620" stroke-width="3"/></g>'
        '<path d="M-125 0 A125 120 0 0 1 125 0 Z" fill="url(#globeTop)"/>'
        '<path d="M-125 0 A125 24 0 0 0 125 0" fill="none" stroke="url(#brass)" stroke-width="7"/>'
        '<circle cy="-124" r="10" fill="url(#brass-round)"/>'
        '<defs><radialGradient id="globeTop" cx=".32" cy=".3" r=".85"><stop offset="0" stop-color="#fff" stop-opacity=".18"/>'
        '<stop offset=".45" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".55"/></radialGradient></defs>',
        "the globe's upper half", tint="dusk")
    part1 = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/pedestal.svg", "children": [
        pic(f"{PICS}/crank.svg", at=(0, 16), frames=[2, 8], keys={2: {"alpha": 0, "scale": 1.4}, 4: {"alpha": 1, "scale": 1},
                                                                    8: {"rotate": 270}}),
        {"name": "hit", "svg": area("crank-hit", 90, 90), "at": [-45, -29], "input": False}]}
    part2 = {"frames": 10, "stops": [1, 10], "children": [
        pic(f"{PICS}/globe-low.svg", at=(0, -70)),
        # hidden while the globe is shut, where it would stand out over the globe's crown
        {"name": "box", "is": "BOXNAME", "at": [0, -150], "scale": 0.42,
         "keys": {1: {"visible": False}, 2: {"visible": True, "alpha": 0}, 4: {"alpha": 1}}},
        pic(f"{PICS}/globe-top.svg", at=(0, -80), pivot=(0, 0),
            keys={2: {"at": [0, -80]}, 10: {"at": [0, -212], "rotate": -6, "scale": [1, 0.3]}})]}
    clips["globePart1"] = part1
    roomcopy("wheelbox")
    clips["globePart2"] = dict(part2, children=[dict(c, **({"is": "wheelbox_r"} if c.get("name") == "box" else {}))
                                                for c in part2["children"]])
    clips["globePart2z"] = dict(part2, children=[dict(c, **({"is": "wheelbox_r"} if c.get("name") == "box" else {}))
                                                 for c in part2["children"]])
    clips["globeZoom"] = {"children": [{"name": "hit1", "is": "globePart1"},
                                       {"name": "hit2", "is": "globePart2z", "at": [0, -70]}]}
    clips["globeRoom"] = {"passes": False, "children": [{"name": "clobe", "is": "globePart1"},
                                                        {"name": "clobe1", "is": "globePart2", "at": [0, -70]}]}


def popinjay():
    """bird: the wooden popinjay on its pole, an empty bow rest at the foot (s1); the bow on the
    rest (s2); an arrow knocks the bird down, and it lies broken with a note beside it (s3)."""
    svg("pole", (-140, -240, 280, 480), shadow(0, 225, 110, 14, .7) +
        '<polygon points="-11,-200 11,-200 14,222 -14,222" fill="url(#weathered)" filter="url(#wood-relief-v)"/>'
        '<polygon points="4,-200 11,-200 14,222 6,222" fill="#000" opacity=".3"/>'
        + "".join(f'<rect x="-14" y="{y}" width="28" height="8" rx="2" fill="url(#iron)" filter="url(#metal-relief)"/>' for y in (-150, 40, 160))
        + '<rect x="-46" y="-208" width="92" height="12" rx="4" fill="url(#weathered)" filter="url(#wood-relief)"/>'
        '<path d="M-70 228 L-8 176 M70 228 L8 176 M0 232 V190" stroke="#5a5044" stroke-width="12" stroke-linecap="round"/>'
        '<path d="M-46 -202 l-10 -26 M46 -202 l10 -26" stroke="#3a3228" stroke-width="3"/>'
        # a board nailed to the mast with a bow aimed up at the bird: what the bow rest is for
        '<rect x="-40" y="34" width="80" height="78" rx="5" fill="url(#oak)" filter="url(#wood-relief)"/>'
        '<rect x="-40" y="34" width="80" height="78" rx="5" fill="none" stroke="#1a0e06" stroke-width="3" opacity=".6"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="url(#iron)"/>' for x in (-32, 32) for y in (42, 104))
        + f'<g transform="translate(0 74) scale(.62) translate(0 -98)">{door_brand()}</g>', "the popinjay's mast, a bow burnt into its board", tint="dusk")
    svg("popinjay", (-70, -60, 140, 120),
        '<path d="M-34 26 Q-60 44 -66 58 Q-44 52 -26 36 Z" fill="#b3402a"/><path d="M-30 24 Q-48 48 -50 62 Q-34 50 -20 32 Z" fill="#e0a030"/>'
        '<ellipse cx="-2" cy="6" rx="38" ry="26" transform="rotate(-24)" fill="#2f7a4a" filter="url(#bevel)"/>'
        '<path d="M-24 -6 Q0 -20 26 4 Q4 24 -22 14 Z" fill="#1f5a34" filter="url(#bevel)"/>'
        '<path d="M-18 2 Q2 -8 20 6 M-16 8 Q0 2 14 12" stroke="#e0c050" stroke-width="2.5" fill="none"/>'
        '<circle cx="26" cy="-22" r="17" fill="#3a8a54" filter="url(#bevel)"/>'
        '<path d="M40 -28 Q56 -24 50 -12 Q46 -16 38 -16 Z" fill="#e0a030"/>'
        '<circle cx="30" cy="-26" r="5" fill="#fff"/><circle cx="31" cy="-26" r="2.6" fill="#111"/>'
        '<path d="M-4 30 v14 M6 30 v14 M-8 44 h8 M2 44 h8" stroke="#5a4020" stroke-width="3"/>',
        "the wooden popinjay, painted green, gold and red", tint="dusk")
    svg("broken", cbox(130, 70), '<ellipse cx="0" cy="24" rx="60" ry="8" fill="url(#contact-shadow)"/>'
        '<path d="M-56 20 Q-54 -8 -14 -12 L-4 12 Z" fill="#2f7a4a" filter="url(#bevel)"/><path d="M4 14 L14 -14 Q52 -12 56 18 Z" fill="#2f7a4a" filter="url(#bevel)"/>'
        '<circle cx="44" cy="-4" r="11" fill="#3a8a54"/><path d="M52 -8 l10 4 l-8 5 Z" fill="#e0a030"/>'
        '<path d="M-56 20 l-12 8 l14 -2 Z" fill="#b3402a"/><path d="M-4 12 L4 14" stroke="#e8d8b0" stroke-width="2"/>',
        "the popinjay, shot down and broken on the ground", tint="dusk")
    # the arrow's target is the bird and, below it, the whole mast down to the bow on its rest, so
    # that an arrow laid on the bow shoots too
    clips["popinjayBird"] = {"svg": f"{PICS}/popinjay.svg", "children": [
        {"svg": area("popinjay-reach", 140, 500), "at": [-70, -60], "input": False}]}
    clips["bird"] = {"frames": 16, "labels": {"s1": 1, "s2": 7, "s3": 16}, "stops": [1, 7, 16], "children": [
        pic(f"{PICS}/pole.svg"),
        pic(f"{PICS}/bow-rest.svg", at=(0, 190)),
        item("oc1", "bow", (0, 176), 0.95, [2, 16], rotate=-90, keys={2: {"alpha": 0}, 6: {"alpha": 1}}),
        pic(f"{PICS}/arrow-flying.svg", at=(0, 160), frames=[8, 11], keys={8: {"rotate": -90}, 11: {"at": [0, -200], "rotate": -90}}),
        {"name": "hit", "is": "popinjayBird", "at": [0, -235], "input": False, "frames": [1, 13],
         "keys": {11: {"at": [0, -235]}, 13: {"at": [40, -60], "rotate": 120}}},
        pic(f"{PICS}/broken.svg", at=(60, 200), frames=[14, 16]),
        item("oc2", "clue-paper", (-70, 196), 1.0, [16, 16])]}


def horn_plinth():
    """horn: its plinth with a horn-shaped hollow is drawn in the yard; the clip shows the placed
    horn (s2), five blows each lighting a stone (s3 to s7), the bowl opening with three seed hollows
    (s7) and three sprouts once the seeds are in (s8)."""
    ghost = "".join(f'<path d="{d}" fill="none" stroke="#ffe09a" stroke-width="3" stroke-linejoin="round"/>'
                    for d in (backdrops.HORN_PATH, backdrops.HORN_BELL))
    svg("horn-ghost", cbox(220, 220), f'<g transform="scale(1.5) translate(-60 -60)"><g opacity=".7" filter="url(#glow)">{ghost}</g>'
        f'<g opacity=".55">{ghost}</g></g>', "a glow round the empty hollow, while the Horn is at hand")
    svg("blow-ring", cbox(120, 120), '<circle r="50" fill="none" stroke="#f8e8b0" stroke-width="5" opacity=".8"/>', "a blast of the horn")
    svg("blow-lamp", cbox(40, 40), '<circle r="14" fill="#f6d060" filter="url(#glow)"/><circle r="8" fill="#fff3c0"/>', "a lit stone")
    # Three empty pits in the bowl's earth, each with a seed's outline traced round it: what the
    # bowl wants is shown, and nothing in it looks like a seed already there.
    svg("bowl-open", cbox(200, 60), '<ellipse rx="92" ry="22" fill="#2a1a0c"/><ellipse rx="84" ry="17" fill="#6a4a2a"/>'
        + "".join(f'<ellipse cx="{x}" cy="1" rx="17" ry="10" fill="#0c0704" filter="url(#hollow)"/>'
                  f'<ellipse cx="{x}" cy="1" rx="20" ry="12" fill="none" stroke="#e8c880" stroke-width="1.6" stroke-dasharray="4 3" opacity=".85"/>'
                  for x in (-50, 0, 50)),
        "the opened bowl with three empty pits for seeds")
    svg("sprouts", cbox(220, 200), "".join(
        f'<path d="M{x} 80 Q{x - 6} 30 {x + 4} -10" fill="none" stroke="#3c7a2c" stroke-width="6"/>'
        f'<path d="M{x + 4} -10 Q{x - 30} -30 {x - 34} -2 Q{x - 10} 4 {x + 4} -10 Z M{x + 4} -10 Q{x + 34} -34 {x + 40} -6 Q{x + 14} 2 {x + 4} -10 Z" fill="url(#leaf)"/>'
        for x in (-50, 0, 50)) + '<circle cx="0" cy="0" r="90" fill="#e8f0a0" opacity=".18" filter="url(#glow)"/>', "three sprouts")
    # a seed planted in a pit: the kit's seed, drawn at the pit's size about its centre
    svg("planted-seed", cbox(40, 40), '<g transform="scale(.27) translate(-60 -60)">' + open(os.path.join(KIT, "items/seed.svg")).read().split("\n", 1)[1].rsplit("</svg>", 1)[0] + "</g>",
        "a seed planted in the horn's bowl")
    clips["plantedSeed"] = {"input": False, "children": [pic(f"{PICS}/planted-seed.svg")]}
    ch = [pic(f"{PICS}/horn-ghost.svg", at=(0, backdrops.HORN_IN), frames=[1, 1]),
          pic(f"{PICS}/bowl-open.svg", at=(0, 62), frames=[74, 91], keys={74: {"alpha": 0}, 90: {"alpha": 1}}),
          pic(f"{PICS}/sprouts.svg", at=(0, -30), frames=[91, 91]),
          # the seeds planted so far, one to a pit, shown while the bowl stands open
          *[{"name": f"planted{i}", "is": "plantedSeed", "at": [x, 58], "frames": [90, 90]} for i, x in ((1, -50), (2, 0), (3, 50))],
          item(None, "horn", (0, -160), 1.5, [2, 90], keys={2: {"alpha": 0}, 15: {"at": [0, backdrops.HORN_IN], "alpha": 1}})]
    starts = [16, 35, 48, 61, 74]
    for k, f in enumerate(starts):
        end = [34, 47, 60, 73, 90][k]
        ch.append(pic(f"{PICS}/blow-ring.svg", at=(84, -6), frames=[f, end - 1],
                      keys={f: {"scale": 0.3, "alpha": 1}, end - 1: {"scale": 2.2, "alpha": 0}}))
        ch.append(pic(f"{PICS}/blow-lamp.svg", at=(-100 + 50 * k, 120), frames=[end, 91]))
    ch.append({"name": "hit", "svg": area("horn-hit", 200, 120), "at": [-100, -80], "hit": [0, 0, 200, 120], "frames": [15, 73]})
    clips["horn"] = {"frames": 91, "labels": {"s1": 1, "s2": 15, "s3": 34, "s4": 47, "s5": 60, "s6": 73, "s7": 90, "s8": 91},
                     "stops": [1, 15, 34, 47, 60, 73, 90, 91], "svg": f"{PICS}/horn-box.svg", "input": False,
                     "children": ch}
    svg("horn-box", cbox(300, 300), "", "the horn's box: the plinth under it is the yard's")


def message():
    """msgMc: nothing on frame 1; the closing words from frame 2 (s3 stands there, so that the
    level ends as soon as the message is set to frame 2); s2 on frame 3."""
    svg("message", (160, 160, 480, 170),
        '<rect x="170" y="170" width="460" height="150" rx="18" fill="url(#parchment)" filter="url(#plaster-relief)"/>'
        + text(400, 232, "The old horn answers.", 30, "#3b2412") + text(400, 275, "The forest wakes.", 26, "#3b2412"),
        "the closing words")
    clips["msgMc"] = {"frames": 3, "labels": {"s1": 1, "s3": 2, "s2": 3}, "stops": [1, 2, 3],
                      "children": [pic(f"{PICS}/veil.svg", frames=[2, 3]), pic(f"{PICS}/message.svg", frames=[2, 3])]}


STONE_PATH = ("M18 58 C16 38 30 26 52 24 C76 22 98 30 103 50 C107 68 100 88 80 95 C60 101 34 99 24 86 "
              "C19 79 18 68 18 58 Z")  # the outline of the Stone item, for the hearth's sockets


def hearth():
    """FPlace: the cold hearth in the cellar's back wall, two stone-shaped sockets in its fireback.
    A stone drops into the first (s2), one into the second; then the alcove's wall beside it sinks
    into the floor (frames 9 to 11) and stays open (s3)."""
    bricks = "".join(f'<rect x="{-96 + 48 * i + (24 if r % 2 else 0)}" y="{-50 + 22 * r}" width="46" height="20" rx="2" fill="#3a2a22"/>'
                     for r in range(8) for i in range(-1, 4))
    sockets = "".join(f'<path d="{STONE_PATH}" transform="translate({x - 38} {-40}) scale(.64)" fill="#8a7c68" opacity=".7"/>'
                      f'<path d="{STONE_PATH}" transform="translate({x - 36} {-38}) scale(.6)" fill="#0a0705" filter="url(#hollow)"/>'
                      for x in (-46, 46))
    svg("hearth", (-175, -150, 350, 300), shadow(0, 128, 175, 16, .7) +
        '<clipPath id="firebox"><path d="M-100 130 V-40 Q0 -78 100 -40 V130 Z"/></clipPath>'
        '<g clip-path="url(#firebox)"><rect x="-100" y="-80" width="200" height="210" fill="#0b0705"/>'
        f'<g filter="url(#stone-relief)" opacity=".7">{bricks}</g>'
        '<rect x="-100" y="-80" width="200" height="210" fill="url(#shade-down)"/>'
        '<ellipse cx="0" cy="-40" rx="120" ry="60" fill="#000" opacity=".55"/></g>' + sockets +
        '<path d="M-84 130 Q-40 108 0 114 Q40 108 84 130 Z" fill="#6a625a" filter="url(#stone-relief)"/>'
        '<path d="M-50 122 L28 110 M-20 112 L54 124" stroke="#1a120c" stroke-width="11" stroke-linecap="round"/>'
        '<path d="M-50 122 L28 110" stroke="#e05a20" stroke-width="2" opacity=".35"/>'
        + box3d(-150, -96, -100, 130, 18, -1, "url(#granite)", "stone-relief", r=3)
        + box3d(100, -96, 150, 130, 18, 1, "url(#granite)", "stone-relief", r=3)
        + '<path d="M-100 -40 Q0 -78 100 -40 V-96 H-100 Z" fill="url(#granite)" filter="url(#stone-relief)"/>'
        + box3d(-166, -132, 166, -96, 24, 1, "url(#granite)", "stone-relief", r=4)
        + '<path d="M-100 -40 Q0 -78 100 -40" fill="none" stroke="#000" stroke-width="4" opacity=".5"/>'
        '<rect x="-166" y="-100" width="332" height="6" fill="#000" opacity=".35"/>',
        "the cold hearth, two stone-shaped sockets in its fireback")
    svg("dust", cbox(200, 120), "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * .6:.0f}" fill="#a89a84" opacity=".55"/>'
                                         for x, y, r in ((-60, 20, 40), (0, 10, 52), (60, 24, 38), (-20, 34, 30)))
        .replace("/>", ' filter="url(#soft)"/>'), "stone dust at the foot of the sinking wall")
    P = CELLAR_THINGS["FPlace"][0]
    room = {"at": [-2 * P[0], -2 * P[1]], "scale": 2, "input": False}
    sink = 2 * (rooms_alcove_height())
    ch = [item(None, "stone", (-46, -140), 0.6, [2, 12], keys={2: {"alpha": 0}, 5: {"at": [-46, -2], "alpha": 1}}),
          item(None, "stone", (46, -140), 0.6, [6, 12], keys={6: {"alpha": 0}, 9: {"at": [46, -2], "alpha": 1}}),
          dict(room, svg=f"{PICS}/alcove-open.svg", frames=[9, 11]),
          dict(room, svg=f"{PICS}/alcove-wall.svg", frames=[9, 11], keys={11: {"at": [-2 * P[0], -2 * P[1] + sink]}}),
          dict(room, svg=f"{PICS}/floor-strip.svg", frames=[9, 11]),
          pic(f"{PICS}/dust.svg", at=(2 * (backdrops.ALCOVE["x0"] + backdrops.ALCOVE["x1"]) / 2 - 2 * P[0],
                                      2 * backdrops.CELLAR.yf - 2 * P[1] - 10), frames=[9, 11],
              keys={9: {"alpha": 0.2, "scale": 0.8}, 10: {"alpha": 1, "scale": 1.6}, 11: {"alpha": 0.3, "scale": 2.2}})]
    clips["FPlace"] = {"frames": 12, "labels": {"s1": 1, "s2": 5, "s3": 12}, "stops": [1, 5, 12], "input": False,
                       "svg": f"{PICS}/hearth.svg", "children": ch}


def rooms_alcove_height():
    return backdrops.CELLAR.yf - (backdrops.ALCOVE["spring"] - backdrops.ALCOVE["rise"])


def lever_stand():
    """stand7: a stone post with a stick-shaped socket; the Stick goes in, is pulled down as a
    lever, and the stone over a niche in the post slides up into it: a skull inside."""
    svg("stand7-post", (-110, -170, 230, 320), shadow(6, 138, 120, 14, .75) +
        box3d(-90, -140, 90, 130, 24, 1, "url(#granite)", "stone-relief", r=4) +
        '<rect x="-60" y="-10" width="120" height="100" rx="6" fill="#090604" filter="url(#hollow)"/>', "the lever post", tint="cellar")
    svg("stand7-door", (-60, -10, 120, 100), '<rect x="-58" y="-8" width="116" height="96" rx="5" fill="url(#granite)" filter="url(#stone-relief)"/>'
        '<path d="M-40 40 H40" stroke="#2a2620" stroke-width="3" opacity=".5"/>', "the niche's stone", tint="cellar")
    svg("stand7-head", (-92, -142, 184, 134), '<rect x="-90" y="-140" width="180" height="132" rx="4" fill="url(#granite)" filter="url(#stone-relief)"/>'
        '<rect x="-90" y="-140" width="180" height="132" fill="#fff" opacity=".06"/>'
        '<rect x="-12" y="-128" width="24" height="96" rx="6" fill="#0a0705" filter="url(#hollow)"/>'
        '<path d="M-12 -124 h24 M-12 -36 h24" stroke="#d8ccb0" stroke-width="1" opacity=".4"/>'
        '<rect x="-90" y="-12" width="180" height="4" fill="#000" opacity=".35"/>', "the post's head with the stick's socket", tint="cellar")
    clips["stand7"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/stand7-post.svg", "children": [
        item("oc", "skull-leaf", (0, 40), 0.7, [8, 8]),
        pic(f"{PICS}/stand7-door.svg", keys={5: {"at": [0, 0]}, 8: {"at": [0, -100]}}),
        pic(f"{PICS}/stand7-head.svg"),
        item(None, "stick", (0, -220), 1.3, [2, 8], rotate=45, keys={2: {"alpha": 0}, 4: {"at": [0, -110], "alpha": 1},
                                                                      6: {"at": [20, -100], "rotate": 75}}),
        {"name": "hit", "svg": area("stand7-hit", 100, 140), "at": [-50, -150], "input": False}]}


def amulet_stand():
    """stand8's hit: a stone tablet with an amulet-shaped hollow; set in, six buttons rise. Each
    pressed button opens a little drawer: the sun's holds a diamond."""
    signs = ["sun", "moon", "leaf", "flame", "drop", "acorn"]
    svg("stand8-tablet", (-190, -170, 390, 320), shadow(6, 142, 190, 14, .7) +
        box3d(-170, -140, 170, 136, 22, 1, "url(#sandstone)", "stone-relief", r=6) +
        '<rect x="-150" y="-120" width="300" height="236" rx="6" fill="none" stroke="#2a1d12" stroke-width="3" opacity=".5"/>'
        '<circle cx="0" cy="-70" r="52" fill="#c8b090" opacity=".4"/>'
        '<circle cx="0" cy="-70" r="50" fill="#0a0705" filter="url(#hollow)"/>'
        '<use href="#sign-triquetra" x="-30" y="-100" width="60" height="60" fill="#3a2a1a"/>'
        + "".join(f'<rect x="{-138 + 110 * c}" y="{-16 + 68 * r}" width="56" height="60" rx="6" fill="#140c06" opacity=".7"/>'
                  for r in range(2) for c in range(3)), "the amulet tablet, six wells for its buttons", tint="cellar")
    for st in (1, 2):
        svg(f"sbutton-{st}", cbox(64, 64), ('<rect x="-28" y="-28" width="56" height="56" rx="8" fill="url(#brass)" filter="url(#metal-relief)"/>'
                                            if st == 1 else
                                            '<rect x="-28" y="-28" width="56" height="56" rx="8" fill="#0c0805"/>'
                                            '<rect x="-24" y="8" width="48" height="16" rx="3" fill="url(#brass)" opacity=".7"/>'),
            "a tablet button, or its open drawer")
    for s in signs:
        svg(f"sface-{s}", cbox(40, 40), sign(s, 0, 0, 30, "#3b2412"), f"the {s}")
    for i, s in enumerate(signs, 1):
        ch = [{"svg": f"{PICS}/sbutton-{{i}}.svg", "steps": {"count": 2}, "input": False},
              pic(f"{PICS}/sface-{s}.svg", frames=[1, 1])]
        if i == 1:
            ch.append(item("oc", "diamond", (0, 0), 0.5, [2, 2]))
        clips[f"tabletButton{i}"] = {"frames": 2, "stops": [1, 2], "hit": [-32, -32, 64, 64], "children": ch}
    buttons = [{"name": f"b{i}", "is": f"tabletButton{i}", "frames": [8, 8],
                "at": [-110 + 110 * ((i - 1) % 3), 14 + 68 * ((i - 1) // 3)]} for i in range(1, 7)]
    clips["stand8hit"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/stand8-tablet.svg", "children": [
        item(None, "amulet", (0, -190), 0.85, [2, 8], keys={2: {"alpha": 0}, 5: {"at": [0, -70], "alpha": 1}}),
        pic(f"{PICS}/sbutton-1.svg", at=(0, 48), frames=[6, 7], keys={6: {"alpha": 0}, 7: {"alpha": 0.6}})] + buttons}
    clips["stand8"] = {"children": [{"name": "hit", "is": "stand8hit"}]}


def grille():
    """box10: an iron grille over a niche, the diamond behind it; it is only latched, and a tap on
    its latch swings the grille open. The niche's frame has a hole where the niche is: its
    dark back (nicheHollow) is laid under the diamond, so the diamond shows between the bars."""
    hole = ('<clipPath id="nicheHole"><path clip-rule="evenodd" '
            'd="M-140 -140 H140 V140 H-140 Z M-80 -72 Q-80 -80 -72 -80 H72 Q80 -80 80 -72 V72 Q80 80 72 80 H-72 Q-80 80 -80 72 Z"/></clipPath>')
    svg("niche", (-130, -130, 270, 260), hole + '<g clip-path="url(#nicheHole)">' + shadow(6, 114, 130, 12, .7) +
        box3d(-116, -112, 116, 112, 18, 1, "url(#granite)", "stone-relief", r=6) + '</g>', "the niche's frame", tint="cellar")
    svg("niche-hollow", (-84, -84, 168, 168),
        '<rect x="-80" y="-80" width="160" height="160" rx="8" fill="#0b0806" filter="url(#hollow)"/>'
        '<polygon points="-80,-80 80,-80 62,-62 -62,-62" fill="#000" opacity=".5"/>'
        '<polygon points="-80,80 80,80 62,62 -62,62" fill="#3a3530" opacity=".6"/>', "the niche's dark back", tint="cellar")
    clips["nicheHollow"] = {"svg": f"{PICS}/niche-hollow.svg", "input": False}
    svg("grille-door", (-84, -84, 168, 168), '<rect x="-84" y="-84" width="168" height="168" rx="6" fill="none" stroke="url(#iron)" stroke-width="10"/>'
        + "".join(f'<path d="M{x} -84 V84" stroke="url(#iron)" stroke-width="7"/>' for x in (-42, 0, 42))
        + '<path d="M-84 0 H84" stroke="url(#iron)" stroke-width="7"/>', "the grille")
    # not locked, only latched: an iron bolt through a staple, its knob turned up to be pulled
    svg("latch", cbox(60, 80), '<rect x="-26" y="-8" width="20" height="26" rx="3" fill="url(#iron)" filter="url(#metal-relief)"/>'
        '<rect x="-30" y="0" width="52" height="10" rx="5" fill="url(#steel)" filter="url(#metal-relief)"/>'
        '<path d="M16 5 V-14" stroke="url(#steel)" stroke-width="7" stroke-linecap="round"/>'
        '<circle cx="16" cy="-18" r="8" fill="url(#brass)" filter="url(#metal-relief)"/>',
        "the grille's latch: a bolt with a knob")
    clips["box10"] = {"frames": 8, "labels": {"s1": 2}, "stops": [1, 8], "input": False, "svg": f"{PICS}/niche.svg", "children": [
        pic(f"{PICS}/grille-door.svg", pivot=(-84, 0), keys={2: {"scale": [1, 1]}, 8: {"scale": [0.1, 1]}}),
        pic(f"{PICS}/latch.svg", at=(70, 10), frames=[1, 3], keys={3: {"at": [90, 90], "alpha": 0}}),
        {"name": "hit", "svg": area("latch-hit", 64, 70), "at": [38, -25], "hit": [0, 0, 64, 70]}]}


def reel_chest():
    """drawer7: seven pip reels, a quiver carved over each, a button under each; solved, its lid
    lifts and a pulled rope shows (it lets the wall board down)."""
    svg("drawer7-body", (-240, -150, 480, 290), shadow(8, 126, 240, 18, .75) +
        box3d(-220, -110, 220, 120, 36, 1, "url(#walnut)", "wood-relief", r=8) +
        '<rect x="-208" y="-102" width="416" height="36" rx="5" fill="#000" opacity=".22"/>'
        '<rect x="-206" y="-58" width="412" height="88" rx="6" fill="#0d0805"/>'
        '<rect x="-206" y="-58" width="412" height="20" fill="#000" opacity=".5"/>'
        '<path d="M-220 44 H220" stroke="url(#brass)" stroke-width="5"/>'
        + "".join(f'<g transform="translate({x} -84)"><path d="M-9 -14 L9 -14 L7 14 Q0 18 -7 14 Z" fill="url(#leather)"/>'
                  f'<path d="M-5 -14 l-3 -12 M0 -14 v-14 M5 -14 l3 -12" stroke="#e6e0d4" stroke-width="2.2"/></g>' for x in range(-174, 175, 58)), "the reel chest, a quiver over each reel")
    svg("drawer7-lid", (-230, -170, 480, 70), box3d(-224, -142, 224, -108, 36, 1, "url(#walnut)", "wood-relief", r=6) +
        '<path d="M-224 -112 H224" stroke="url(#brass)" stroke-width="5"/>', "its lid")
    # the rope runs from inside the chest up to the foot of the wall board (board1 in the tower),
    # so that the opened chest shows what let the board down
    rope = "M0 34 Q-40 -30 -114 -113"
    svg("rope-pulled", (-126, -126, 142, 170),
        f'<path d="{rope}" fill="none" stroke="#000" stroke-width="10" opacity=".35" transform="translate(4 5)" filter="url(#soft)"/>'
        f'<path d="{rope}" fill="none" stroke="#8a6a3a" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="{rope}" fill="none" stroke="#c8a868" stroke-width="8" stroke-dasharray="3 5"/>'
        f'<path d="{rope}" fill="none" stroke="#4a3418" stroke-width="1.5" opacity=".6" transform="translate(-2 1)"/>',
        "the rope the chest pulls, running up to the wall board")
    svg("reel-button", cbox(52, 46), '<rect x="-25" y="-21" width="50" height="42" rx="8" fill="url(#brass)" filter="url(#metal-relief)"/>'
        '<path d="M0 -10 L10 6 L-10 6 Z" fill="#3b2412"/>', "a reel's button")
    clips["reelButton"] = {"svg": f"{PICS}/reel-button.svg", "hit": [-26, -23, 52, 46]}
    clips["drawer7"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/drawer7-body.svg", "children": [
        pic(f"{PICS}/rope-pulled.svg", at=(0, -130), frames=[5, 8], keys={5: {"alpha": 0}, 8: {"alpha": 1}}),
        pic(f"{PICS}/drawer7-lid.svg", pivot=(0, -140), keys={2: {"at": [0, -140]}, 8: {"at": [0, -190], "rotate": -6}}),
        {"name": "r{i}", "is": "reel", "at": [-174, -15], "row": {"count": 7, "step": [58, 0]}},
        {"name": "b{i}", "is": "reelButton", "at": [-174, 72], "row": {"count": 7, "step": [58, 0]}}]}


def wall_board():
    """board1: a board hung on the wall; released, it swings down on its lower hinge: a chain hangs
    in the niche behind."""
    svg("board-niche", cbox(300, 300), '<rect x="-128" y="-128" width="256" height="236" rx="8" fill="#16100b"/>'  # the wall does not show through
        '<rect x="-130" y="-130" width="260" height="240" rx="8" fill="#0a0705" filter="url(#hollow)"/>'
        '<rect x="-130" y="-130" width="260" height="60" fill="url(#shade-down)"/>'
        '<circle cx="0" cy="-112" r="8" fill="url(#iron)"/>'
        '<rect x="-140" y="108" width="280" height="16" rx="3" fill="url(#slate)" filter="url(#stone-relief)"/>', "the niche behind the board")
    planks = "".join(f'<rect x="{-134 + 54 * i}" y="-134" width="52" height="246" rx="2" fill="url(#oak)"/>' for i in range(5))
    svg("board", (-140, -140, 280, 260), '<rect x="-130" y="-128" width="268" height="246" rx="6" fill="#000" opacity=".45" filter="url(#soft)"/>'
        f'<rect x="-134" y="-134" width="268" height="246" rx="4" fill="#1a0e06"/><g filter="url(#wood-relief-v)">{planks}</g>'
        + "".join(f'<rect x="-138" y="{y}" width="276" height="14" rx="3" fill="url(#iron)" filter="url(#metal-relief)"/>'
                  + "".join(f'<circle cx="{x}" cy="{y + 7}" r="3" fill="#d8d0c0" opacity=".7"/>' for x in (-120, -60, 0, 60, 120))
                  for y in (-110, 84))
        + '<path d="M-70 112 h-24 v-10 h24 M70 112 h24 v-10 h-24" fill="url(#iron)" stroke="url(#iron)" stroke-width="4"/>'
        '<rect x="-16" y="-134" width="32" height="22" rx="4" fill="url(#brass)" filter="url(#metal-relief)"/>'
        '<circle cx="0" cy="-123" r="4" fill="#1a1008"/>', "the wall board, hinged at its foot, latched at its head")
    clips["board1"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/board-niche.svg", "children": [
        item("oc", "chain", (0, -10), 1.2, [8, 8]),
        pic(f"{PICS}/board.svg", pivot=(0, 112), keys={2: {"at": [0, 112]}, 8: {"scale": [1, -0.2]}})]}


def diamond_stands():
    """stand1-3 of the tower's close-ups: a pillar with a diamond hollow; stand4: the button that
    works once all three hold a diamond; stand5: the cap that then opens on a bag. In the tower room
    they stand together as one altar (`stand1` there)."""
    signs = ["sun", "moon", "star"]
    for i, s in enumerate(signs, 1):
        svg(f"pillar-{i}", (-100, -170, 210, 320), shadow(6, 136, 92, 12, .75) +
            box3d(-70, 104, 70, 134, 20, 1, "url(#slate)", "stone-relief", r=3) +
            box3d(-52, -118, 52, 104, 16, 1, "url(#slate)", "stone-relief", r=2) +
            box3d(-66, -150, 66, -118, 20, 1, "url(#slate)", "stone-relief", r=3) +
            '<polygon points="0,-112 36,-76 0,-28 -36,-76" fill="#9fc8e8" opacity=".5"/>'
            '<polygon points="0,-110 34,-76 0,-30 -34,-76" fill="#07090b" filter="url(#hollow)"/>'
            + sign(s, 0, 40, 46, "#1a2026", 'filter="url(#carve)"'), f"diamond pillar {i}, a diamond's hollow at its head, marked with the {s}")
        clips[f"pillar{i}"] = {"frames": 6, "stops": [1, 6], "svg": f"{PICS}/pillar-{i}.svg", "children": [
            item(None, "diamond", (0, -170), 0.7, [2, 6], keys={2: {"alpha": 0}, 5: {"at": [0, -72], "alpha": 1}}),
            pic(f"{PICS}/glow-gem.svg", at=(0, -72), frames=[5, 6], keys={5: {"alpha": 0}, 6: {"alpha": 1}}),
            {"name": "hit", "svg": area(f"pillar-hit-{i}", 120, 120), "at": [-60, -132], "input": False}]}
    svg("glow-gem", cbox(120, 120), '<circle r="50" fill="#bfe8ff" opacity=".45" filter="url(#glow)"/>', "a diamond's glow")
    svg("stand4-base", (-120, -120, 250, 240), shadow(6, 106, 120, 12, .75) +
        box3d(-100, -90, 100, 100, 24, 1, "url(#slate)", "stone-relief", r=4) +
        "".join(f'<polygon points="{x},{-70} {x + 12},{-58} {x},{-44} {x - 12},{-58}" fill="#9fc8e8" opacity=".6"/>' for x in (-50, 0, 50)),
        "the button's pedestal, three diamonds carved above it")
    svg("big-button", cbox(110, 110), '<circle r="50" fill="#000" opacity=".4" cy="4"/><circle r="48" fill="url(#steel-round)" filter="url(#metal-relief)"/>'
        '<circle r="30" fill="none" stroke="#5a6a78" stroke-width="4"/>', "the big button")
    clips["stand4hit"] = {"frames": 6, "stops": [1, 6], "svg": f"{PICS}/stand4-base.svg", "children": [
        {"name": "hit", "svg": f"{PICS}/big-button.svg", "at": [0, 20], "hit": [-50, -50, 100, 100],
         "keys": {2: {"at": [0, 20]}, 6: {"at": [0, 28], "scale": 0.94}}},
        pic(f"{PICS}/glow-gem.svg", at=(0, 20), frames=[4, 6], keys={4: {"alpha": 0}, 6: {"alpha": 0.8}})]}
    clips["stand4"] = {"children": [{"name": "hit", "is": "stand4hit"}]}
    svg("stand5-base", (-130, -70, 270, 190), shadow(6, 106, 130, 12, .75) +
        '<path d="M-110 -40 V96 A110 18 0 0 0 110 96 V-40 Z" fill="url(#slate)" filter="url(#stone-relief)"/>'
        '<path d="M-110 -40 V96 A110 18 0 0 0 110 96 V-40 Z" fill="url(#wellRound5)"/>'
        '<defs><linearGradient id="wellRound5" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff" stop-opacity=".1"/>'
        '<stop offset=".45" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".55"/></linearGradient></defs>'
        '<path d="M-110 20 A110 18 0 0 0 110 20" fill="none" stroke="#1a2026" stroke-width="4"/>'
        '<ellipse cx="0" cy="-40" rx="110" ry="22" fill="url(#slate)"/><ellipse cx="0" cy="-40" rx="96" ry="17" fill="#07090b"/>',
        "the capped pedestal")
    svg("stand5-cap", (-116, -130, 232, 116), '<path d="M-112 -40 Q-106 -112 0 -112 Q106 -112 112 -40 Z" fill="url(#slate)" filter="url(#stone-relief)"/>'
        '<path d="M-112 -40 Q-106 -112 0 -112 Q106 -112 112 -40 Z" fill="url(#capShade)"/>'
        '<defs><radialGradient id="capShade" cx=".35" cy=".3" r=".8"><stop offset="0" stop-color="#fff" stop-opacity=".15"/>'
        '<stop offset=".5" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".5"/></radialGradient></defs>'
        '<path d="M-112 -40 A112 20 0 0 0 112 -40" fill="none" stroke="url(#brass)" stroke-width="6"/>'
        '<circle cx="0" cy="-116" r="11" fill="url(#brass-round)"/>', "its stone cap")
    clips["stand5"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/stand5-base.svg", "children": [
        {"name": "vc", "frames": [8, 8], "children": [item("oc", "pouch", (0, -60), 0.8)]},
        pic(f"{PICS}/stand5-cap.svg", pivot=(0, -40), keys={2: {"at": [0, -40]}, 8: {"at": [150, 30], "rotate": 80}})]}
    clips["opcap"] = {"frames": 2, "stops": [1, 2], "children": [
        pic(f"{PICS}/stand5-cap.svg", frames=[1, 1]), pic(f"{PICS}/stand5-cap.svg", at=(150, 70), frames=[2, 2])]}
    clips["opcap"]["children"][1]["rotate"] = 80
    # the altar of the tower room: the three pillars, the button, the capped pedestal
    X = ALTAR_X
    clips["altar"] = {"passes": False, "children": [
        pic(f"{PICS}/pillar-1.svg", at=(X[1], 0)), pic(f"{PICS}/pillar-2.svg", at=(X[2], 0)),
        pic(f"{PICS}/pillar-3.svg", at=(X[3], 0)),
        *[dict(item(f"b{i}", "diamond", (X[i], -72), 0.7), visible=False) for i in (1, 2, 3)],
        pic(f"{PICS}/stand5-base.svg", at=(X[5], 40)),
        {"name": "hit", "is": "stand4hit", "at": [X[4], 30]},
        {"name": "b4", "is": "item", "item": "pouch", "at": [X[5], -20], "scale": 0.8, "visible": False},
        {"name": "opcap", "is": "opcap", "at": [X[5], 40]}]}
    clips["altar_r"] = clips["altar"]


def notice_board():
    """Gboard: the well yard's notice board: drawer2's code as four signs with their tallies. The
    room shows it weathered (`GboardAfar`): its tallies are counted only in its close-up, which is
    what marks the clue as seen."""
    for name, afar in (("gboard", False), ("gboard-afar", True)):
        svg(name, (-150, -150, 300, 290), notice_board_picture(afar),
            "the notice board with four signs and their tallies" + (", too weathered to count from afar" if afar else ""), tint="dusk")
    clips["Gboard"] = {"svg": f"{PICS}/gboard.svg", "input": False}
    clips["GboardAfar"] = {"svg": f"{PICS}/gboard-afar.svg", "input": False}


def notice_board_picture(afar):
    def row(i, s, n):
        marks = (f'<rect x="-66" y="{-76 + 38 * i}" width="96" height="28" rx="6" fill="#2a1a0c" opacity=".3" filter="url(#soft)"/>'
                 if afar else tally(n, -62, -74 + 38 * i, 24, 9, "#2a1a0c", 3.6))
        return sign(s, -92, -62 + 38 * i, 28, "#2a1a0c") + marks
    rows = "".join(row(i, s, n) for i, (s, n) in enumerate(zip(["moon", "acorn", "feather", "drop"], [3, 5, 2, 4])))
    pins = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#brass-round)"/>' for x, y in ((-110, -80), (110, -80), (-110, 60), (110, 60)))
    return (shadow(0, 126, 150, 14, .7) +
            '<rect x="-120" y="30" width="14" height="100" fill="url(#weathered)" filter="url(#wood-relief-v)"/>'
            '<rect x="106" y="30" width="14" height="100" fill="url(#weathered)" filter="url(#wood-relief-v)"/>'
            '<path d="M-146 -112 L0 -142 L146 -112 L140 -104 L0 -132 L-140 -104 Z" fill="url(#weathered)" filter="url(#wood-relief)"/>'
            + box3d(-130, -100, 130, 82, 14, -1, "url(#weathered)", "wood-relief", r=6) +
            '<path d="M-116 -88 L118 -90 L116 70 L-118 68 Z" fill="url(#parchment)" filter="url(#cloth-relief)"/>'
            '<path d="M118 -90 L104 -80 L116 -76 Z" fill="#c8b890"/>' + rows + pins)


def curved_course(rx, ry, ya, yb, n, offset, cx=0):
    """The blocks of one course of a round wall seen a little from above: arcs of an ellipse."""
    out = []
    for k in range(n):
        a0 = math.pi * (k + offset) / n + .012
        a1 = math.pi * (k + 1 + offset) / n - .012
        a0, a1 = max(a0, 0), min(a1, math.pi)
        if a1 <= a0:
            continue
        arc = [(cx + rx * math.cos(a0 + (a1 - a0) * i / 6), math.sin(a0 + (a1 - a0) * i / 6) * ry) for i in range(7)]
        out.append([(x, y + ya + 1.2) for x, y in arc] + [(x, y + yb - 1.2) for x, y in reversed(arc)])
    return out


def well():
    """Well1: a stone well under a winch, its rope frayed and its hook empty; the Chain goes on the
    winch and a bucket goes down; then the well leads down."""
    rng = random.Random(37)
    ring = []
    for j, (ya, yb) in enumerate(((40, 74), (74, 108), (108, 142))):
        ring += curved_course(150, 44, ya, yb, 7, .5 * (j % 2))
    svg("well", (-170, -220, 340, 400), shadow(0, 160, 175, 18, .7) +
        f'<rect x="-152" y="40" width="304" height="104" fill="#14100c"/>{surface(ring, "url(#mossy-stone)", rng=rng)}'
        '<path d="M-150 40 V142 A150 44 0 0 0 150 142 V40 Z" fill="url(#wellRound)"/>'
        '<defs><linearGradient id="wellRound" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff" stop-opacity=".08"/>'
        '<stop offset=".4" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".55"/></linearGradient></defs>'
        '<ellipse cx="0" cy="40" rx="152" ry="46" fill="url(#granite)" filter="url(#stone-relief)"/>'
        '<ellipse cx="0" cy="38" rx="124" ry="32" fill="#040302"/><ellipse cx="0" cy="44" rx="110" ry="24" fill="#0e1418" opacity=".6"/>'
        '<rect x="-136" y="-170" width="20" height="216" fill="url(#oak)" filter="url(#wood-relief-v)"/>'
        '<rect x="116" y="-170" width="20" height="216" fill="url(#oak)" filter="url(#wood-relief-v)"/>'
        '<path d="M-168 -150 L0 -214 L168 -150 L156 -140 L0 -200 L-156 -140 Z" fill="url(#weathered)" filter="url(#wood-relief)"/>'
        '<path d="M-150 -150 L0 -206 L150 -150" fill="none" stroke="#2a2218" stroke-width="3"/>'
        '<rect x="-108" y="-134" width="216" height="26" rx="12" fill="url(#weathered)" filter="url(#wood-relief)"/>'
        '<path d="M136 -121 H152 V-92 H168" fill="none" stroke="url(#iron)" stroke-width="7" stroke-linecap="round"/>',
        "the well with its winch", tint="night")
    svg("rope-frayed", (-34, -112, 48, 56), '<path d="M-20 -108 Q-18 -92 -22 -74 M-22 -74 l-6 12 M-22 -74 l2 13 M-22 -74 l8 10" '
        'stroke="#a08050" stroke-width="5" fill="none" stroke-linecap="round"/>', "the winch's frayed rope, until the Chain replaces it",
        tint="night")
    svg("chain-down", (-12, -110, 24, 210), "".join(f'<ellipse cx="0" cy="{-104 + 11 * i}" rx="{4 if i % 2 else 2.4}" ry="6" fill="none" '
                                                     f'stroke="url(#iron)" stroke-width="3" opacity="{min(1, (19 - i) / 5):.2f}"/>' for i in range(19)),
        "the chain let down into the dark of the shaft", tint="night")
    svg("chain-wound", cbox(220, 34), '<rect x="-100" y="-13" width="200" height="26" rx="12" fill="url(#iron)" filter="url(#metal-relief)"/>'
        + "".join(f'<path d="M{x} -13 v26" stroke="#2a2a2a" stroke-width="2"/>' for x in range(-92, 96, 9)), "the chain on the winch", tint="night")
    clips["Well1"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/well.svg", "children": [
        pic(f"{PICS}/rope-frayed.svg", frames=[1, 2]),
        pic(f"{PICS}/chain-wound.svg", at=(0, -121), frames=[2, 8], keys={2: {"alpha": 0}, 4: {"alpha": 1}}),
        pic(f"{PICS}/chain-down.svg", at=(0, -60), frames=[4, 8], keys={4: {"scale": [1, 0.2]}, 8: {"scale": [1, 1]}}),
        {"name": "hit", "svg": area("well-hit", 300, 230), "at": [-150, -150], "hit": [0, 0, 300, 230]}]}


def urn():
    """cup1: a bronze-lidded stone urn with a keyhole; the Key turns and the lid comes off: a purse
    and an arrow inside."""
    svg("urn", (-140, -110, 290, 260), shadow(6, 136, 130, 14, .7) +
        '<path d="M-100 -60 Q-140 40 -70 128 H70 Q140 40 100 -60 Z" fill="url(#terracotta)" filter="url(#stone-relief)"/>'
        '<path d="M-100 -60 Q-140 40 -70 128 H70 Q140 40 100 -60 Z" fill="url(#urnRound)"/>'
        '<defs><linearGradient id="urnRound" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#000" stop-opacity=".35"/>'
        '<stop offset=".3" stop-color="#fff" stop-opacity=".12"/><stop offset=".6" stop-color="#000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000" stop-opacity=".6"/></linearGradient></defs>'
        '<path d="M-116 -20 Q-150 -10 -130 30 M116 -20 Q150 -10 130 30" fill="none" stroke="#7a3a1c" stroke-width="10" stroke-linecap="round"/>'
        '<path d="M-118 0 Q0 30 118 0 M-96 100 Q0 120 96 100" fill="none" stroke="#5a2a12" stroke-width="5" opacity=".6"/>'
        '<ellipse cx="0" cy="-60" rx="104" ry="24" fill="#1a0e06"/><ellipse cx="0" cy="-60" rx="104" ry="24" fill="none" stroke="#8a4a24" stroke-width="6"/>',
        "the urn", tint="night")
    svg("urn-lid", (-114, -120, 228, 90), '<ellipse cx="0" cy="-60" rx="112" ry="27" fill="url(#verdigris)" filter="url(#metal-relief)"/>'
        '<path d="M-90 -64 Q0 -120 90 -64 Z" fill="url(#verdigris)" filter="url(#metal-relief)"/>'
        '<circle cx="0" cy="-98" r="10" fill="url(#verdigris)"/>', "its lid", tint="night")
    svg("keyhole", cbox(64, 74), '<circle r="27" fill="#000" opacity=".4" cx="2" cy="3"/><circle r="26" fill="url(#brass)" filter="url(#metal-relief)"/>'
        '<circle cy="-6" r="7" fill="#0a0604"/><path d="M-4 -2 L-8 16 H8 L4 -2 Z" fill="#0a0604"/>', "the keyhole")
    clips["cup1"] = {"frames": 8, "stops": [1, 8], "svg": f"{PICS}/urn.svg", "children": [
        item("oc1", "purse", (-36, -90), 0.7, [8, 8]), item("oc2", "arrow", (44, -96), 0.75, [8, 8], rotate=-60),
        pic(f"{PICS}/urn-lid.svg", pivot=(0, -60), keys={2: {"at": [0, -60]}, 8: {"at": [170, 110], "rotate": 30}}),
        {"name": "hit", "svg": f"{PICS}/keyhole.svg", "at": [0, 30], "input": False}]}


def sea_chest():
    """box9: a sea chest on the cave's ledge; a tap on its hasp and the lid swings up on a horn."""
    front = ('<rect x="-140" y="-40" width="280" height="140" rx="8" fill="url(#weathered)" filter="url(#wood-relief)"/>'
             '<path d="M-100 -40 V100 M100 -40 V100" stroke="url(#iron)" stroke-width="12"/>')
    svg("seachest", cbox(300, 220), shadow(0, 100, 160, 14) + front +
        '<rect x="-130" y="-50" width="260" height="20" fill="#0a0604"/>', "the sea chest", tint="night")
    svg("seachest-lid", (-146, -110, 292, 76), '<path d="M-146 -34 V-70 Q0 -118 146 -70 V-34 Z" fill="url(#weathered)" filter="url(#wood-relief)"/>'
        '<path d="M-100 -34 V-96 M100 -34 V-96" stroke="url(#iron)" stroke-width="12"/><rect x="-16" y="-44" width="32" height="34" rx="4" fill="url(#iron)"/>',
        "its lid with the hasp", tint="night")
    # open, the lid stands tipped back on its hinge: its inside face, in shadow, behind the horn
    svg("seachest-open", (-150, -112, 300, 66), '<path d="M-140 -48 L-124 -100 Q0 -110 124 -100 L140 -48 Z" fill="url(#weathered)"/>'
        '<path d="M-140 -48 L-124 -100 Q0 -110 124 -100 L140 -48 Z" fill="#080504" opacity=".42"/>'
        '<path d="M-136 -64 H136 M-131 -83 H131" stroke="#0a0604" stroke-width="2.5" opacity=".7"/>'
        '<path d="M-116 -50 L-104 -98 M116 -50 L104 -98" stroke="url(#oak)" stroke-width="9" opacity=".6"/>'
        '<path d="M-140 -48 H140" stroke="url(#iron)" stroke-width="5"/>', "its lid standing open, seen from inside", tint="night")
    # the top of the chest's front again, drawn over the Horn's foot, so that the Horn stands in the
    # chest rather than in front of it
    svg("seachest-lip", cbox(300, 220), '<clipPath id="lipTop"><rect x="-150" y="-40" width="300" height="30"/></clipPath>'
        f'<g clip-path="url(#lipTop)">{front}</g>', "the chest's front edge", tint="night")
    opener("box9", 300, 220, f"{PICS}/seachest.svg", f"{PICS}/seachest-lid.svg", (0, -34),
           {2: {"alpha": 1}, 8: {"scale": [1, 0.2], "alpha": 0}}, (-40, -70, 80, 80), [("oc", "horn", (0, -66), 0.9)],
           inside=f"{PICS}/seachest-open.svg", lid_over=False)
    clips["box9"]["children"].insert(-1, pic(f"{PICS}/seachest-lip.svg", frames=[8, 8]))


def box8_inlay():
    """The arrow inlaid in brass along the Box's front, flying into a target painted like the tower
    door's: the Box holds the arrow for it."""
    rings = "".join(f'<circle cx="96" cy="30" r="{r}" fill="{c}"/>' for r, c in
                    ((31, "url(#brass)"), (27, "#efe6cc"), (22, "#2a2a2a"), (17, "#3c6ea8"), (12, "#b8362a"), (6, "#e8c040")))
    return ('<g opacity=".92" filter="url(#metal-relief)">' + rings + '</g><g filter="url(#metal-relief)">'
            '<path d="M-122 30 H76" stroke="url(#brass)" stroke-width="6" stroke-linecap="round"/>'
            '<polygon points="70,20 92,30 70,40 75,30" fill="url(#brass)"/>'
            '<path d="M-124 30 l-12 -14 h14 l14 14 l-14 14 h-14 Z M-104 30 l-12 -14 h12 l12 14 l-12 14 h-12 Z" fill="url(#brass)"/>'
            '</g><path d="M-122 30 H76" stroke="#000" stroke-width="1.5" opacity=".25"/>')


def inner_containers():
    """What the view items hold, seen in the hands: each opens with one tap."""
    def cloth(name, mat, note, tie):
        shade = ('<defs><radialGradient id="bagShade" cx=".36" cy=".42" r=".72"><stop offset="0" stop-color="#fff" stop-opacity=".16"/>'
                 '<stop offset=".5" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".55"/></radialGradient></defs>')
        body = "M-96 112 Q-150 30 -104 -26 Q-70 -60 -26 -74 L26 -74 Q70 -60 104 -26 Q150 30 96 112 Q0 134 -96 112 Z"
        folds = ('<path d="M-20 -70 Q-40 0 -60 96 M12 -70 Q20 10 30 104 M-46 -50 Q-90 20 -84 90 M44 -52 Q90 10 80 92" '
                 'fill="none" stroke="#000" stroke-width="4" opacity=".18"/>')
        svg(f"{name}-shut", cbox(300, 300), shade + shadow(6, 118, 140, 18, .7) +
            f'<path d="{body}" fill="url(#{mat})" filter="url(#cloth-relief)"/><path d="{body}" fill="url(#bagShade)"/>' + folds +
            f'<path d="M-28 -72 Q-40 -104 -30 -126 L30 -126 Q40 -104 28 -72 Z" fill="url(#{mat})" filter="url(#cloth-relief)"/>'
            '<path d="M-30 -126 Q0 -118 30 -126 M-18 -124 l-4 48 M0 -122 v48 M18 -124 l4 48" fill="none" stroke="#000" stroke-width="3" opacity=".25"/>'
            f'<path d="M-34 -80 Q0 -66 34 -80" fill="none" stroke="{tie}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M4 -74 q14 26 4 52 M8 -74 q30 14 34 40" fill="none" stroke="{tie}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="6" cy="-75" r="8" fill="{tie}"/>', note)
        svg(f"{name}-open", cbox(300, 300), shade + shadow(6, 118, 140, 18, .7) +
            f'<path d="{body}" fill="url(#{mat})" filter="url(#cloth-relief)"/><path d="{body}" fill="url(#bagShade)"/>' + folds +
            f'<path d="M-92 -60 Q-60 -92 0 -94 Q60 -92 92 -60 Q60 -36 0 -34 Q-60 -36 -92 -60 Z" fill="url(#{mat})" filter="url(#cloth-relief)"/>'
            '<ellipse cx="0" cy="-64" rx="74" ry="22" fill="#140c06"/>'
            f'<path d="M70 -50 q40 20 30 60" fill="none" stroke="{tie}" stroke-width="6" stroke-linecap="round"/>', note + ", open")
        opening(name, (-80, -130, 160, 120))

    def opening(name, hit):
        """The container's clip: shut, then open with a seed in its mouth; `hit` is what a tap opens."""
        x, y, w, h = hit
        clips[name] = {"frames": 8, "labels": {"s1": 2}, "stops": [1, 8], "children": [
            pic(f"{PICS}/{name}-shut.svg", frames=[1, 4], keys={2: {"alpha": 1}, 4: {"alpha": 0}}),
            pic(f"{PICS}/{name}-open.svg", frames=[2, 8], keys={2: {"alpha": 0}, 4: {"alpha": 1}}),
            item("oc", "seed", (0, -70), 0.9, [8, 8]),
            {"name": "hit", "svg": area(f"{name}-hit", w, h), "at": [x, y], "hit": [0, 0, w, h]}]}

    def flap_pouch(name, note):
        """The belt pouch as the bar shows it: a flap with a brass stud over a stitched body."""
        body = ('<path d="M-92 -40 L92 -40 L88 92 C88 112 64 120 0 120 C-64 120 -88 112 -88 92 Z" '
                'fill="url(#leather)" filter="url(#leather-relief)"/>')
        flap = ("M-98 -40 C-98 -64 -72 -74 0 -74 C72 -74 98 -64 98 -40 L98 16 C98 44 50 58 0 58 "
                "C-50 58 -98 44 -98 16 Z")
        stitch = ('<path d="M-86 12 C-86 34 -46 46 0 46 C46 46 86 34 86 12" fill="none" stroke="#e0b070" '
                  'stroke-width="2.5" stroke-dasharray="7 6" opacity=".7"/>')
        svg(f"{name}-shut", cbox(300, 300), shadow(6, 118, 140, 18, .7) + body +
            f'<path d="{flap}" fill="url(#leather)" filter="url(#leather-relief)"/>'
            f'<path d="{flap}" fill="#000" opacity=".12"/>' + stitch +
            '<circle cx="0" cy="36" r="11" fill="url(#brass)" filter="url(#metal-relief)"/>', note)
        raised = "M-98 -40 C-98 -92 -60 -128 0 -130 C60 -128 98 -92 98 -40 Z"  # the flap turned up behind
        svg(f"{name}-open", cbox(300, 300), shadow(6, 118, 140, 18, .7) +
            f'<path d="{raised}" fill="url(#leather)" filter="url(#leather-relief)"/>'
            f'<path d="{raised}" fill="#000" opacity=".3"/>' + body +
            '<ellipse cx="0" cy="-40" rx="88" ry="18" fill="#140c06"/>', note + ", its flap up")
        opening(name, (-100, -130, 200, 190))

    cloth("box6", "sacking", "the jute bag", "#a08050")
    flap_pouch("box3", "the leather pouch")
    cloth("box2", "velvet-blue", "the velvet purse", "#d8b040")
    # the Box: a lidded box with a rune stone and an arrow inside
    svg("box8-base", cbox(320, 260), shadow(0, 110, 170, 16) +
        '<rect x="-150" y="-60" width="300" height="170" rx="8" fill="url(#oak)" filter="url(#wood-relief)"/>'
        '<rect x="-138" y="-70" width="276" height="24" fill="#120a05"/>' + box8_inlay(), "the Box: an arrow inlaid on its front")
    svg("box8-lid", (-156, -110, 312, 50), '<rect x="-156" y="-110" width="312" height="50" rx="8" fill="url(#oak)" filter="url(#wood-relief)"/>'
        '<rect x="-18" y="-72" width="36" height="26" rx="4" fill="url(#brass)"/>', "its lid")
    opener("box8", 320, 260, f"{PICS}/box8-base.svg", f"{PICS}/box8-lid.svg", (0, -60),
           {8: {"at": [0, -150], "rotate": -10, "scale": [1, 0.6]}}, (-60, -110, 120, 80),
           [("oc1", "rune-stone", (-70, -70), 0.9), ("oc2", "arrow", (62, -78), 1.3)])
    # the wooden box: its lid held by a twine knot
    svg("box7-base", cbox(300, 240), shadow(0, 104, 160, 16) +
        '<rect x="-140" y="-50" width="280" height="150" rx="6" fill="url(#pine)" filter="url(#wood-relief)"/>'
        '<rect x="-128" y="-60" width="256" height="22" fill="#120a05"/>', "the wooden box")
    svg("box7-lid", (-146, -100, 292, 50), '<rect x="-146" y="-100" width="292" height="50" rx="6" fill="url(#pine)" filter="url(#wood-relief)"/>'
        '<path d="M0 -100 V-50 M-14 -76 Q0 -64 14 -76" stroke="#c8a870" stroke-width="6" fill="none"/>', "its lid, tied")
    opener("box7", 300, 240, f"{PICS}/box7-base.svg", f"{PICS}/box7-lid.svg", (0, -50),
           {8: {"at": [0, -140], "rotate": 12, "scale": [1, 0.6]}}, (-60, -110, 120, 80), [("oc", "handle", (0, -60), 1.0)])
    # the clue paper unfolds to drawer4's code; the scroll unrolls to drawer1's
    for name, signs, counts, note in (("box5", ["feather", "sun", "moon", "leaf"], [5, 4, 2, 3], "the clue paper"),
                                      ("box4", ["star", "flame", "sun", "acorn"], [5, 3, 2, 4], "the scroll")):
        rows = "".join(sign(s, -80, -96 + 62 * i, 40, "#3b2412") + pips(n, 40, -96 + 62 * i, 5.5, "#3b2412")
                       for i, (s, n) in enumerate(zip(signs, counts)))
        svg(f"{name}-open", cbox(300, 300), shadow(0, 140, 150, 12) +
            '<rect x="-130" y="-136" width="260" height="272" rx="6" fill="url(#parchment)" filter="url(#plaster-relief)"/>' + rows,
            note + ", opened: four signs with their dots")
        clips[name] = {"frames": 8, "labels": {"s1": 2}, "stops": [1, 8], "children": [
            pic(f"{PICS}/{name}-open.svg", frames=[2, 8], keys={2: {"alpha": 0, "scale": [0.2, 1]}, 8: {"alpha": 1, "scale": [1, 1]}}
                if name == "box5" else {2: {"alpha": 0, "scale": [1, 0.15]}, 8: {"alpha": 1, "scale": [1, 1]}}),
            item(None, "clue-paper" if name == "box5" else "scroll", (0, 0), 2.2, [1, 3], keys={3: {"alpha": 0}}),
            {"name": "hit", "svg": area(f"{name}-hit", 240, 240), "at": [-120, -120], "hit": [0, 0, 240, 240], "frames": [1, 1]}]}


# ---------------------------------------------------------------- rooms


def rooms():
    room_svg("main1", backdrops.hall(), "the hall: sandstone walls, the tower door between two torches, the yard door in the left wall")
    svg("rack", cbox(620, 460), backdrops.weapon_rack(RACK), "the weapon rack: seven quivers holding 6, 3, 4, 7, 5, 3 and 6 arrows")
    room_svg("main2", backdrops.yard(), "the archery yard at dusk: the garden wall, the pines, the keep's door")
    # main3: the cellar
    room_svg("main3", backdrops.cellar(), "the cellar: a barrel vault of granite rubble, a lantern, a light well, the ladder")
    # main4: the tower room
    room_svg("main4", backdrops.tower(), "the tower room: a round wall of slate, planks, a window, the door to the well yard")
    # main5: the well yard at night
    room_svg("main5", backdrops.well_yard(), "the well yard at night: a parapet over the forest, the tower's lit door")
    # main6: the cave at the bottom of the well
    room_svg("main6", backdrops.cave(), "the cave under the well, lit by its pool and the shaft above")
    svg("veil", (0, 0, 800, 500), rect(0, 0, 800, 500, "#0b0806", 'opacity=".66"'), "the room dimmed behind what is held up to look at")
    for n in ["main1", "main2", "main3", "main4", "main5", "main6", "alcove-wall"]:
        clips["bg_" + n] = {"svg": f"{PICS}/{n}.svg", "input": False}
    clips["bg_hallVeiled"] = {"input": False, "children": [{"is": "bg_main1"}, {"svg": f"{PICS}/veil.svg", "input": False}]}
    # What the player holds up to look at lies on a cloth of its own, wherever it was opened: an
    # inner view belongs to no room, so it shows none.
    svg("inner-cloth", (0, 0, 800, 500),
        '<defs><radialGradient id="clothLight" cx=".44" cy=".46" r=".75"><stop offset="0" stop-color="#2f4a38"/>'
        '<stop offset=".6" stop-color="#1a2c21"/><stop offset="1" stop-color="#0a120d"/></radialGradient>'
        '<radialGradient id="clothEdge" cx=".44" cy=".5" r=".7"><stop offset=".55" stop-color="#000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000" stop-opacity=".6"/></radialGradient></defs>'
        '<rect width="800" height="500" fill="url(#clothLight)" filter="url(#cloth-relief)"/>'
        '<path d="M0 470 Q360 440 722 476" stroke="#0a120d" stroke-width="3" fill="none" opacity=".5"/>'
        '<path d="M40 0 Q70 250 24 500" stroke="#0a120d" stroke-width="2" fill="none" opacity=".35"/>'
        '<rect width="800" height="500" fill="url(#clothEdge)"/>', "the cloth an inner view's item lies on")
    clips["bg_inner"] = {"svg": f"{PICS}/inner-cloth.svg", "input": False}
    clips["bg_alcove-open"] = {"svg": f"{PICS}/alcove-open.svg", "input": False}


# ---------------------------------------------------------------- the layout


# the shelf split between its two things: the diamond's half and the skull's, each easy to hit
SHELF_LINKS = {"zoom13": (472, 144, 64, 72), "zoom23": (536, 138, 64, 78)}
TRAP_LINK = (446, 424, 128, 52)  # the trapdoor's outline in the hall, leaning toward the vanishing point


def layout():
    pkg.back_arrow()
    pkg.loose_things([("p_" + p, it) for p, it in (
        ("psymbol9", "stone"), ("psymbol10", "stone"), ("psymbol8", "diamond"), ("psymbol7", "diamond"),
        ("psymbol6", "skull-sun"), ("psymbol5", "skull-moon"), ("psymbol4", "skull-star"), ("psymbol3", "stick"),
        ("psymbol2", "skull-leaf"), ("psymbol1", "bow"))])
    for n in ["drawer1", "drawer2", "drawer3", "drawer4", "drawer5", "stand10", "stand11", "stand6", "stand9",
              "Well1", "cup1", "box9", "board1", "drawer7", "stand7", "stand8", "box10"]:
        roomcopy(n)
    clips["trapdoor_w"] = {"passes": False, "children": [{"name": "box1", "is": "trapdoor"}]}
    clips["house_w"] = {"passes": False, "children": [{"name": "house", "is": "houseDoorFar"}]}

    # main1, the hall
    H = {"house": ((345, 253), 0.5), "box1": HALL_TRAP, "drawer5": ((178, 306), 0.38), "drawer4": ((512, 306), 0.38),
         "stand10": ((150, 448), 0.4), "stand11": ((150, 402), 0.4), "psymbol9": ((672, 440), 0.34), "psymbol6": (backdrops.HALL_NICHE, 0.3),
         "psymbol8": ((496, 190), 0.35), "psymbol4": ((576, 186), 0.36)}
    sym1 = {"house": "house_w", "box1": "trapdoor_w", "drawer5": "drawer5_r", "drawer4": "drawer4_r", "stand10": "stand10_r",
            "stand11": "stand11_r"}
    clips["rackRoom"] = {"svg": f"{PICS}/rack.svg", "input": False}
    things = [{"is": "bg_main1"}, {"is": "rackRoom", "at": [160, 154], "scale": 0.22}]
    for n, (P, s) in H.items():
        things.append({"name": n, "is": sym1.get(n, "p_" + n), "at": list(P), "scale": s})
    things += [over(*H["house"], (300, 380), "zoom29"), link("zoom3", TRAP_LINK),
               over(*H["drawer5"], (320, 250), "zoom7"), over(*H["drawer4"], (320, 250), "zoom16"),
               link("zoom8", (78, 372, 144, 104)), over(*H["psymbol9"], (170, 170), "zoom1"),
               over(*H["psymbol6"], (170, 170), "zoom21"), link("zoom13", SHELF_LINKS["zoom13"]),
               link("zoom23", SHELF_LINKS["zoom23"]), link("zoom9", (96, 106, 128, 96)), link("shit1", (4, 130, 72, 262))]
    scenes["main1"] = {"things": things}
    closeup("zoom29", "main1", [("house", "houseDoor", *H["house"])], about=((345, 275), 0.5), want=0.85)
    # the trapdoor's close-up stands it right of the back arrow, the tower door and the drawer above the frame
    closeup("zoom3", "main1", [("box1", "trapdoor", *H["box1"])], about=framed_at(H["box1"], 3.6, 400), mmax=3.6)
    closeup("zoom7", "main1", [("drawer5", "drawer5", *H["drawer5"])])
    closeup("zoom16", "main1", [("drawer4", "drawer4", *H["drawer4"])])
    closeup("zoom8", "main1", [("stand10", "stand10", *H["stand10"]), ("stand11", "stand11", *H["stand11"])],
            about=((150, 425), 0.4))
    # the stone by the right wall and the skull in its niche: close enough that nothing else is in the frame
    closeup("zoom1", "main1", [("psymbol9", "p_psymbol9", *H["psymbol9"])], want=1.7, mmax=5)
    closeup("zoom21", "main1", [("psymbol6", "p_psymbol6", *H["psymbol6"])], want=1.5, mmax=5)
    # the shelf's two close-ups are magnified enough, and framed off centre, that the neighbour's
    # place lies outside the picture (under the bar, or beyond the left edge)
    closeup("zoom13", "main1", [("psymbol8", "p_psymbol8", *H["psymbol8"])], about=framed_at(H["psymbol8"], 4.0, 500), mmax=4.0)
    closeup("zoom23", "main1", [("psymbol4", "p_psymbol4", *H["psymbol4"])], about=framed_at(H["psymbol4"], 4.2, 240), mmax=4.2)
    closeup("zoom9", "main1", [(None, "rackRoom", (160, 154), 0.22)], about=((160, 146), 0.22), want=0.78)

    # main2, the archery yard
    Y = {"horn": (backdrops.HORN_AT, 0.45), "stand9": ((320, 364), 0.3), "drawer3": ((405, 442), 0.3),
         "psymbol10": ((266, 456), 0.4), "psymbol3": ((150, 452), 0.4), "clobe": ((455, 335), 0.4), "stand6": ((532, 442), 0.36),
         "psymbol5": ((660, 450), 0.4), "bird": ((618, 296), 0.42)}
    sym2 = {"horn": "horn", "stand9": "stand9_r", "drawer3": "drawer3_r", "clobe": "globeRoom", "stand6": "stand6_r", "bird": "bird"}
    svg("wheel-carving", cbox(360, 360), backdrops.wheel_carving(), "the wheel carved in the yard wall: its four stops numbered by pips")
    clips["wheelCarving"] = {"svg": f"{PICS}/wheel-carving.svg", "input": False}
    WC = ((332, 262), 0.27)
    things = [{"is": "bg_main2"}, {"is": "wheelCarving", "at": list(WC[0]), "scale": WC[1]}]
    for n, (P, s) in Y.items():
        if n != "horn":
            things.append({"name": n, "is": sym2.get(n, "p_" + n), "at": list(P), "scale": s})
    things += [over(*Y["stand9"], (240, 300), "zoom17"), over(*Y["drawer3"], (320, 250), "zoom19"),
               over(*Y["psymbol10"], (120, 120), "zoom2"), over(*Y["psymbol3"], (120, 120), "zoom24"),
               link("zoom10", (403, 220, 104, 155)), over(*Y["stand6"], (380, 250), "zoom27"),
               over(*Y["psymbol5"], (120, 120), "zoom22"), link("zoom15", (594, 226, 48, 46)),  # on the pole, between the bird and the centre of its mast
               over(*WC, (330, 330), "zoom11"), link("shit2", (22, 190, 72, 270))]
    things.insert(2, {"name": "horn", "is": "horn", "at": list(Y["horn"][0]), "scale": Y["horn"][1]})
    things.append({"name": "msgMc", "is": "msgMc", "at": [0, 0]})
    scenes["main2"] = {"things": things}
    carving = [{"is": "wheelCarving", "at": list(WC[0]), "scale": WC[1]}]   # for the close-ups that show the wall round it
    closeup("zoom17", "main2", [("stand9", "stand9", *Y["stand9"])], want=0.944, under=carving)
    closeup("zoom19", "main2", [("drawer3", "drawer3", *Y["drawer3"])], want=0.9)
    # magnified so far that the horn's plinth, whose state this view does not show, stays out of it
    closeup("zoom2", "main2", [("psymbol10", "p_psymbol10", *Y["psymbol10"])], want=1.8)
    closeup("zoom24", "main2", [("psymbol3", "p_psymbol3", *Y["psymbol3"])], want=1.8)  # likewise
    closeup("zoom22", "main2", [("psymbol5", "p_psymbol5", *Y["psymbol5"])], about=((598, 450), 0.4), want=1.15)
    closeup("zoom27", "main2", [("stand6", "stand6", *Y["stand6"])])
    G, gs = Y["clobe"]
    closeup("zoom10", "main2", [("clobe", "globeZoom", G, gs)], about=((G[0], G[1] - 25), gs), want=0.85, under=carving)
    box_at, box_s = (G[0], G[1] + gs * (-70 - 150)), gs * 0.42
    closeup("zoom12", "main2", [("cupb2", "wheelbox", box_at, box_s)], want=1.2, mmax=7.2)
    closeup("zoom15", "main2", [(n, {"clobe": "globeRoom", "stand6": "stand6_r", "bird": "bird"}.get(n, "p_" + n), *Y[n])
                                for n in ("psymbol5", "clobe", "stand6", "bird")], about=((555, 288), 0.42), want=0.8925)
    # framed so that the carved wheel, the sword stand and the acorn drawer stay out of sight (they
    # are not in it), the bar covers the backdrop's plain edge, and the globe is baked as in zoom10
    closeup("zoom11", "main2", [(None, "wheelCarving", *WC)], want=0.85)
    # zoom18 and zoom46 are linked from nowhere; each shows a bare stretch of the yard, magnified
    for z, P in (("zoom18", (232, 214)), ("zoom46", (560, 350))):
        closeup(z, "main2", [], about=(P, 0.4), want=1.0)

    # main3, the cellar; dRoom holds the hearth, and the alcove behind the wall
    C = CELLAR_THINGS
    clips["hearthFull"] = {"svg": f"{PICS}/hearth.svg", "input": False,
                           "children": [item(None, "stone", (x, -2), 0.6) for x in (-46, 46)]}
    A = backdrops.ALCOVE
    abox = (A["x0"] - 4, A["spring"] - A["rise"] - 4, A["x1"] - A["x0"] + 8, backdrops.CELLAR.yf - A["spring"] + A["rise"] + 8)
    svg("alcove-wall", abox, backdrops.alcove_wall(), "the wall over the alcove: the same rubble, a hairline crack round an arch", room=True)
    svg("alcove-open", abox, backdrops.alcove_open(), "the alcove behind the wall", room=True)
    svg("floor-strip", (A["x0"] - 4, backdrops.CELLAR.yf, A["x1"] - A["x0"] + 8, 500 - backdrops.CELLAR.yf),
        backdrops.cellar_floor_strip(), "the cellar floor in front of the alcove, which the wall sinks behind", room=True)
    for k, pairs in ((5, (("sun", 2), ("moon", 5))), (6, (("leaf", 3), ("star", 4)))):
        svg(f"tablet-{k}", cbox(240, 200), backdrops.tally_tablet(pairs), f"tally tablet {k}: {pairs}")
        clips[f"tablet{k}"] = {"svg": f"{PICS}/tablet-{k}.svg", "input": False}
        # The room shows the tablet worn: its count is read only in its close-up, which is what
        # marks the clue as seen.
        svg(f"tablet-{k}-afar", cbox(240, 200), backdrops.tally_tablet(pairs, from_afar=True), f"tally tablet {k}, from afar")
        clips[f"tablet{k}Afar"] = {"svg": f"{PICS}/tablet-{k}-afar.svg", "input": False}
    clips["dRoom"] = {"frames": 2, "stops": [1, 2], "passes": False, "children": [
        {"is": "bg_alcove-wall", "frames": [1, 1]},
        {"name": "FPlace", "is": "FPlace", "at": list(C["FPlace"][0]), "scale": 0.5, "frames": [1, 1]},
        {"is": "bg_alcove-open", "frames": [2, 2]},
        {"is": "hearthFull", "at": list(C["FPlace"][0]), "scale": 0.5, "frames": [2, 2]}] + [
        {"is": f"tablet{k}Afar", "at": list(C[f"tablet{k}"][0]), "scale": C[f"tablet{k}"][1], "frames": [2, 2]} for k in (5, 6)] + [
        {"name": n, "is": {"psymbol1": "p_psymbol1", "psymbol7": "p_psymbol7", "stand8": "stand8_r", "stand7": "stand7_r",
                           "drawer2": "drawer2_r", "box10": "box10_r"}[n], "at": list(C[n][0]), "scale": C[n][1], "frames": [2, 2]}
        for n in ("psymbol7", "box10", "stand8", "stand7", "drawer2", "psymbol1")]}
    # the niche's back goes under the diamond, which shows through the frame's hole
    clips["dRoom"]["children"].insert(6, {"is": "nicheHollow", "at": list(C["box10"][0]), "scale": C["box10"][1], "frames": [2, 2]})
    P7, s7 = C["stand7"]
    niche7 = (P7[0], P7[1] + 40 * s7)
    things = [{"is": "bg_main3"}, {"name": "dRoom", "is": "dRoom"},
              over(*C["FPlace"], (300, 260), "zoom4"), over(*C["tablet5"], (240, 220), "zoom5"), over(*C["tablet6"], (240, 220), "zoom6"),
              over(*C["stand8"], (360, 300), "zoom20"), over(*C["stand7"], (240, 300), "zoom25"),
              link("zoom26", (niche7[0] - 24, niche7[1] - 24, 48, 48)),
              over(*C["psymbol1"], (120, 120), "zoom28"), over(*C["drawer2"], (320, 250), "zoom41"),
              over(*C["box10"], (240, 240), "zoom14"),
              # the way out is up the ladder: the back arrow turned up marks it
              {"is": "backArrow", "at": [641, 412], "rotate": 180, "input": False}, link("shit4", (596, 150, 90, 300))]
    scenes["main3"] = {"things": things}
    o, m = closeup("zoom4", "main3", [], about=((410, 280), 0.5), want=0.8)
    P = C["FPlace"][0]
    scenes["zoom4"]["things"][1:1] = [
        {"is": "bg_alcove-open", "at": at_zoom(o, m, (0, 0)), "scale": m},
        {"name": "psymbol1", "is": "p_psymbol1", "at": at_zoom(o, m, C["psymbol1"][0]), "scale": round(m * C["psymbol1"][1], 3)},
        {"name": "bck", "is": "bg_alcove-wall", "at": at_zoom(o, m, (0, 0)), "scale": m},
        {"name": "FPlace", "is": "FPlace", "at": at_zoom(o, m, P), "scale": round(m * 0.5, 3)},
        {"name": "hit", "svg": area("hearth-hit", 200, 90), "at": at_zoom(o, m, (P[0] - 50, P[1] - 24)), "scale": round(m * 0.5, 3),
         "input": False}]
    open_room = [{"is": "bg_alcove-open"}]
    closeup("zoom20", "main3", [("stand8", "stand8", *C["stand8"])], under=open_room)
    closeup("zoom25", "main3", [("stand7", "stand7", *C["stand7"])], under=open_room)
    closeup("zoom28", "main3", [("psymbol1", "p_psymbol1", *C["psymbol1"])], under=open_room, want=1.15)
    closeup("zoom41", "main3", [("drawer2", "drawer2", *C["drawer2"])], under=open_room)
    closeup("zoom14", "main3", [("psymbol7", "p_psymbol7", *C["psymbol7"]), ("box10", "box10", *C["box10"])],
            under=open_room + [{"is": "nicheHollow", "at": C["box10"][0], "scale": C["box10"][1]}])
    clips["stand7open"] = {"svg": f"{PICS}/stand7-post.svg", "input": False}
    closeup("zoom26", "main3", [(None, "stand7open", *C["stand7"]), ("psymbol2", "p_psymbol2", niche7, s7 * .7)],
            about=(niche7, s7), under=open_room, want=0.8)
    closeup("zoom5", "main3", [(None, "tablet5", *C["tablet5"])], under=open_room, want=1.4)
    closeup("zoom6", "main3", [(None, "tablet6", *C["tablet6"])], under=open_room, want=1.4)
    # nor are zoom44 to zoom48: bare stretches of the cellar, magnified
    for z, P in (("zoom44", (400, 120)), ("zoom45", (560, 250)), ("zoom47", (360, 440)), ("zoom48", (70, 130))):
        closeup(z, "main3", [], about=(P, 0.4), want=1.0, under=[{"is": "bg_alcove-wall"}])

    # main4, the tower room
    T = {"drawer7": ((236, 318), 0.35), "board1": ((196, 188), 0.3), "drawer1": ((604, 372), 0.33), "stand1": ((330, 428), 0.32)}
    things = [{"is": "bg_main4"},
              {"name": "drawer7", "is": "drawer7_r", "at": list(T["drawer7"][0]), "scale": 0.35},
              {"name": "board1", "is": "board1_r", "at": list(T["board1"][0]), "scale": 0.3},
              {"name": "drawer1", "is": "drawer1_r", "at": list(T["drawer1"][0]), "scale": 0.33},
              {"name": "stand1", "is": "altar", "at": list(T["stand1"][0]), "scale": 0.32},
              over(*T["drawer7"], (440, 260), "zoom35"), over(*T["board1"], (280, 260), "zoom36"),
              over(*T["drawer1"], (320, 250), "zoom42")]
    (ax, ay), asc = T["stand1"]
    # the altar's five parts stand close: each link reaches halfway to its neighbours, so a tap
    # between two parts still opens one of them
    parts = sorted((ALTAR_X[k] * asc + ax, lab) for lab, k in (("zoom30", 1), ("zoom31", 2), ("zoom33", 4),
                                                                ("zoom32", 3), ("zoom34", 5)))
    for i, (x, lab) in enumerate(parts):
        left = (parts[i - 1][0] + x) / 2 if i else x - 23
        right = (parts[i + 1][0] + x) / 2 if i + 1 < len(parts) else x + 23
        things.append(link(lab, (left, ay - 48, right - left, 96)))
    things += [link("main5", (416, 160, 72, 196)), link("shit6", (4, 384, 120, 110))]
    scenes["main4"] = {"things": things}
    closeup("zoom35", "main4", [("drawer7", "drawer7", *T["drawer7"])])
    closeup("zoom36", "main4", [("board1", "board1", *T["board1"])])
    closeup("zoom42", "main4", [("drawer1", "drawer1", *T["drawer1"])])
    for lab, nm, sym, k in (("zoom30", "stand1", "pillar1", 1), ("zoom31", "stand2", "pillar2", 2),
                            ("zoom32", "stand3", "pillar3", 3), ("zoom33", "stand4", "stand4", 4), ("zoom34", "stand5", "stand5", 5)):
        closeup(lab, "main4", [(nm, sym, (ax + ALTAR_X[k] * asc, ay), asc)], about=((ax + ALTAR_X[k] * asc, ay - 10), asc), want=0.95)

    # main5, the well yard; main6, the cave
    W = {"Well1": ((408, 352), 0.5), "Gboard": ((188, 338), 0.4), "cup1": ((585, 402), 0.4)}
    things = [{"is": "bg_main5"}, {"name": "Gboard", "is": "GboardAfar", "at": list(W["Gboard"][0]), "scale": 0.4},
              {"name": "Well1", "is": "Well1_r", "at": list(W["Well1"][0]), "scale": 0.5},
              {"name": "cup1", "is": "cup1_r", "at": list(W["cup1"][0]), "scale": 0.4},
              over(*W["Well1"], (320, 340), "zoom37"), over(*W["Gboard"], (280, 260), "zoom40"),
              over(*W["cup1"], (280, 300), "zoom43"), link("shit8", (30, 216, 66, 130))]
    scenes["main5"] = {"things": things}
    closeup("zoom37", "main5", [("Well1", "Well1", *W["Well1"])])
    closeup("zoom40", "main5", [("Gboard", "Gboard", *W["Gboard"])])
    closeup("zoom43", "main5", [("cup1", "cup1", *W["cup1"])])
    svg("cave-painting", cbox(540, 340), backdrops.cave_painting(), "the cave painting: a horn set on a plinth, five blasts, three seeds, a tree")
    clips["cavePainting"] = {"svg": f"{PICS}/cave-painting.svg", "input": False}
    # The room shows it faded: the painting is read, and the clue seen, in its close-up.
    svg("cave-painting-afar", cbox(540, 340), backdrops.cave_painting(from_afar=True), "the cave painting, faded past reading from afar")
    clips["cavePaintingAfar"] = {"svg": f"{PICS}/cave-painting-afar.svg", "input": False}
    CP, B9 = ((242, 200), 0.3), ((560, 298), 0.35)
    things = [{"is": "bg_main6"}, {"is": "cavePaintingAfar", "at": list(CP[0]), "scale": CP[1]},
              {"name": "box9", "is": "box9_r", "at": list(B9[0]), "scale": B9[1]},
              over(*B9, (300, 220), "zoom38"), over(*CP, (520, 320), "zoom39"), link("shit10", (88, 70, 60, 300))]
    scenes["main6"] = {"things": things}
    closeup("zoom38", "main6", [("box9", "box9", *B9)])
    closeup("zoom39", "main6", [(None, "cavePainting", *CP)], want=0.95)


def inner_views():
    pkg.close_button()
    close = {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}
    for k, box in ((1, "box8"), (3, "box7"), (4, "box6"), (5, "box5"), (6, "box4"), (7, "box3"), (8, "box2")):
        scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": box, "is": box, "at": [354, 260], "scale": 1.2}, close]}
    # The rune stone is read only in its own view: the item, in the bar and in the Box, is worn
    # past counting, so the press order counts as seen where it can be read.
    svg("rune-stone-near", (-60, -60, 120, 120), f'<g transform="translate(-60 -60)">{RUNE_STONE_NEAR}</g>',
        "the rune stone read close: each sign with its tally")
    clips["runeNear"] = {"svg": f"{PICS}/rune-stone-near.svg", "input": False}
    clips["runeLarge"] = {"passes": False, "children": [{"is": "runeNear", "scale": 3.2}]}
    scenes["iner2"] = {"things": [{"is": "bg_inner"}, {"is": "runeLarge", "at": [354, 250]}, close]}
    for k in range(9, 15):
        scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, close]}  # nothing opens these: the inner views' backing alone


def screens():
    plate("play", 200, 70, "Play", 30)
    plate("continue", 200, 70, "Continue", 28)
    plate("start", 200, 70, "Begin", 30)
    plate("again", 200, 64, "Play again", 24)
    plate("home", 200, 64, "Home", 24)
    plate("share", 200, 64, "Share", 24)
    svg("title-card", (130, 50, 540, 150), '<rect x="140" y="60" width="520" height="130" rx="20" fill="#0b0806" opacity=".6"/>'
        + text(400, 130, "The Archers' Keep", 46) + text(400, 170, "Level 1", 22, "#e8c88a"), "the level's title")
    clips["title"] = {"svg": f"{PICS}/title-card.svg", "input": False}
    # The rooms leave their strip under the inventory bar plain; the screens without the bar
    # stand a pillar of the keep's stone there instead.
    svg("screen-pillar", (704, 0, 96, 500),
        '<defs><linearGradient id="pillar-light" x1="0" x2="1"><stop offset="0" stop-color="#5b5449"/>'
        '<stop offset=".35" stop-color="#8a8070"/><stop offset="1" stop-color="#3a342c"/></linearGradient></defs>'
        '<rect x="704" y="0" width="18" height="500" fill="#000" opacity=".45"/>'
        '<rect x="714" y="0" width="86" height="500" fill="url(#pillar-light)" filter="url(#stone-relief)"/>'
        + "".join(f'<rect x="714" y="{y}" width="86" height="3" fill="#2a251f" opacity=".8"/>' for y in range(62, 500, 74)),
        "a stone pillar at the right edge of the screens")
    clips["screenPillar"] = {"svg": f"{PICS}/screen-pillar.svg", "input": False}
    scenes["add"] = {"things": [{"is": "bg_main2"}]}
    scenes["start"] = {"things": [{"is": "bg_main2"}, {"is": "screenPillar"}, {"is": "title"},
                                  {"name": "btnPlay", "is": "playButton", "at": [400, 300]},
                                  {"name": "btnContinue", "is": "continueButton", "at": [400, 390]}]}
    clips["playButton"] = {"frames": 6, "stops": [6], "children": [
        {"is": "plate_play", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    clips["continueButton"] = {"frames": 2, "children": [{"is": "plate_continue"}]}
    svg("instructions", (100, 50, 520, 350),
        '<rect x="110" y="60" width="500" height="330" rx="18" fill="url(#parchment)" filter="url(#plaster-relief)"/>'
        + "".join(text(360, 110 + 40 * i, t, 20, "#3b2412") for i, t in enumerate([
            "Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
            "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."])),
        "how to play")
    clips["instructions"] = {"svg": f"{PICS}/instructions.svg", "input": False}
    clips["backButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_start", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    scenes["inst"] = {"things": [{"is": "bg_hallVeiled"}, {"is": "screenPillar"}, {"is": "instructions"}, {"name": "backbtn", "is": "backButton", "at": [360, 440]}]}
    scenes["game"] = {"things": [{"is": "bg_main1"}]}
    svg("end-card", (140, 40, 520, 270),
        '<rect x="150" y="50" width="500" height="250" rx="20" fill="url(#parchment)" filter="url(#plaster-relief)"/>'
        + text(400, 115, "The forest wakes", 40, "#3b2412") + text(400, 170, "Score", 24, "#6b4513"), "the end screen")
    clips["endCard"] = {"input": False, "children": [{"svg": f"{PICS}/veil.svg"}, {"svg": f"{PICS}/end-card.svg"}]}
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": "#3b2412", "align": "center",
                                   "bold": True}, "input": False}
    scenes["cong"] = {"things": [{"is": "bg_main2"}, {"is": "screenPillar"}, {"is": "endCard"}, {"name": "score", "is": "scoreText", "at": [400, 230]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}


def emit():
    layers = [dict(l, **{"from": "game", "to": "iner14"}) for l in pkg.hud(count=SLOTS)]
    order = ["add", "start", "inst", "game"] + [f"main{i}" for i in range(1, 7)] + [f"zoom{i}" for i in range(1, 49)] + \
            [f"iner{i}" for i in range(1, 15)] + ["cong"]
    head = {"package": "quorvel1", "root": "gameMc",
            "sounds": ["quor_arrowsnd", "quor_click", "quor_itemcollect", "quor_slide", "quor_drawer", "quor_dooropen",
                       "quor1_soundBg"]}
    pkg.write(head, order, layers, "# Level 1's package. Written by draw.py: change that, not this.\n")


if __name__ == "__main__":
    things()
    rooms()
    layout()
    inner_views()
    screens()
    emit()
