"""The kitchen's boxes: the vegetable tray on the table with its four hollows, the table's drawer,
the colour box with its four flower dials and the mouse-trap box with its four arrow dials."""
import math

from drawing.framing import item, pic
from drawing.package import kit_body
from drawing.perspective import f, path, poly, rect
from drawing.primitives import cbox, shadow

import kitchen_room
from items import of
from kitchen_things import contact, cool_edge, lit, picture

DIAL_X = (-96, -32, 32, 96)   # the four dials of a dial box, left to right
DIAL_R = 28                   # 56 units across at close-up size

# ---------------------------------------------------------------- dial faces

FLOWERS = ("poppy", "sunflower", "cornflower", "daisy")   # frames 1 to 4; frame 5 wraps to the poppy


def petals(n, r0, r1, w, fill, extra=""):
    """n petals round the centre, each an ellipse from r0 out to r1, w wide."""
    out = []
    for k in range(n):
        a = 360 * k / n
        out.append(f'<ellipse cx="0" cy="{f(-(r0 + r1) / 2)}" rx="{f(w / 2)}" ry="{f((r1 - r0) / 2)}" fill="{fill}" '
                   f'transform="rotate({f(a)})" {extra}/>')
    return "".join(out)


def flower(kind):
    """A flower face, about 40 units across: four shapes, so that colour is never the only cue."""
    if kind == "poppy":
        return (petals(4, 0, 20, 22, "#d42a1e", 'stroke="#7a0e08" stroke-width="1"')
                + '<circle r="6.5" fill="#1a1410"/>' + "".join(f'<circle cx="{f(9 * math.cos(a))}" cy="{f(9 * math.sin(a))}" r="1.4" '
                                                              'fill="#1a1410"/>' for a in (k * math.pi / 4 for k in range(8))))
    if kind == "sunflower":
        return (petals(14, 7, 20, 7, "#f2c21a", 'stroke="#9a6a06" stroke-width=".8"')
                + '<circle r="8.5" fill="#5a3410"/><circle r="8.5" fill="none" stroke="#2a1404" stroke-width="1.5" stroke-dasharray="1.5 1.5"/>')
    if kind == "cornflower":
        out = []
        for k in range(8):
            a = 360 * k / 8
            out.append(f'<path d="M-2.5 -5 L-6 -18 L-3 -16 L0 -20 L3 -16 L6 -18 L2.5 -5 Z" fill="#2f62d8" stroke="#12308a" '
                       f'stroke-width=".8" transform="rotate({a})"/>')
        return "".join(out) + '<circle r="5" fill="#3a2a7a"/>'
    return (petals(20, 5, 20, 4.2, "#fbfbf4", 'stroke="#9a9a8a" stroke-width=".6"') + '<circle r="6" fill="#f0c020"/>')


def dial_rim(body_fill):
    return (f'<circle r="{DIAL_R}" fill="#000" opacity=".45" cx="1.5" cy="2.5"/>'
            f'<circle r="{DIAL_R}" fill="{body_fill}" filter="url(#wood-relief)"/>'
            f'<circle r="{DIAL_R - 5}" fill="#f2e6cc"/>'
            f'<circle r="{DIAL_R - 5}" fill="none" stroke="#3a2210" stroke-width="1.5"/>')


def turn_mark():
    """The engraved curved arrow on a dial's rim that shows that it turns, clockwise."""
    r = DIAL_R - 2.5
    a0, a1 = math.radians(-150), math.radians(-40)
    x0, y0, x1, y1 = r * math.cos(a0), r * math.sin(a0), r * math.cos(a1), r * math.sin(a1)
    return (f'<path d="M{f(x0)} {f(y0)} A{r} {r} 0 0 1 {f(x1)} {f(y1)}" fill="none" stroke="#f0d8a8" stroke-width="1.8"/>'
            f'<path d="M{f(x1 + 3.5)} {f(y1 - 3)} L{f(x1 + 1)} {f(y1 + 4.5)} L{f(x1 - 5)} {f(y1 + .5)} Z" fill="#f0d8a8"/>')


def arrow(direction):
    """A broad arrow painted on a dial, pointing up turned by `direction` quarters clockwise."""
    return (f'<path d="M0 -17 L12 -3 H5 V15 H-5 V-3 H-12 Z" fill="#2a1a0c" transform="rotate({90 * direction})"/>')


def dial_clip(pkg, name, faces, note):
    """A dial of len(faces) + 1 frames, a face on each, the last wrapping round to the first."""
    pkg.wrap_dial(name, [lit(face) for face in faces], cbox(62, 62), 60, note)


def dials(pkg):
    dial_clip(pkg, "flowerDial", [dial_rim("url(#kt-painted)") + f'<g>{flower(k)}</g>' for k in FLOWERS],
              "a flower dial of the colour box")
    dial_clip(pkg, "arrowDial", [dial_rim("url(#kt-oak)") + turn_mark() + arrow(d) for d in range(4)],
              "an arrow dial of the trap box")


def dots(n, x, y, r=4.2, fill="#2a1408"):
    """n painted dots side by side, centred on (x, y)."""
    return "".join(f'<circle cx="{f(x + (i - (n - 1) / 2) * r * 2.8)}" cy="{f(y)}" r="{r}" fill="{fill}"/>' for i in range(n))


# ---------------------------------------------------------------- the colour box (zoom14)

def colour_box(pkg):
    """`colorbox`: a box painted with flowers, four flower dials on its front, each under one to
    four painted dots. Set right, its lid lifts on its back hinges: coin 4 inside."""
    P = pkg.pics
    back, front_top, foot = -96, -44, 100
    inside = poly([(-132, back + 6), (132, back + 6), (136, front_top), (-136, front_top)], "#120804")
    face = [contact(0, foot - 4, 141, 6, .8),
            poly([(-140, front_top), (-128, back), (-128, back + 6), (-140, front_top + 4)], "url(#kt-painted)"),
            inside,
            poly([(-132, back + 6), (132, back + 6), (120, back + 20), (-120, back + 20)], "#000", 'opacity=".5"'),
            rect(-140, front_top, 280, foot - front_top, "url(#kt-painted)", 'rx="4" filter="url(#bevel)"'),
            rect(-136, front_top + 4, 272, foot - front_top - 8, "none", 'stroke="#3a5aa8" stroke-width="5" rx="3"'),
            rect(-128, front_top + 12, 256, foot - front_top - 24, "none", 'stroke="#a8321e" stroke-width="1.8" rx="2"'),
            cool_edge(f"M-139 {front_top + 4} V{foot - 4}"),
            # trailing leaves and little flowers painted round the border
            "".join(f'<ellipse cx="{x}" cy="{foot - 12}" rx="6" ry="3" fill="#4a8a3a" transform="rotate({r} {x} {foot - 12})"/>'
                    for x, r in ((-110, -20), (-60, 20), (-10, -20), (40, 20), (90, -20))),
            "".join(f'<g transform="translate({x} {foot - 14}) scale(.3)">{flower(k)}</g>'
                    for x, k in ((-85, "poppy"), (-35, "daisy"), (15, "sunflower"), (65, "cornflower"), (115, "poppy")))]
    for i, x in enumerate(DIAL_X):
        face.append(f'<circle cx="{x}" cy="28" r="{DIAL_R + 4}" fill="#2a1408" opacity=".55"/>')
        face.append(dots(i + 1, x, -18, 4.4, "#3a1a0a"))
    picture(pkg, "kt-colourbox", (-240, -110, 540, 300), "".join(face), "the flower-painted colour box, its dots over the dials")
    lid = (poly([(-140, front_top), (140, front_top), (128, back), (-128, back)], "url(#kt-painted)", 'filter="url(#bevel)"')
           + poly([(-134, front_top - 4), (134, front_top - 4), (124, back + 4), (-124, back + 4)], "none",
                  'stroke="#3a5aa8" stroke-width="4"')
           + poly([(-140, front_top), (140, front_top), (140, front_top + 6), (-140, front_top + 6)], "#6a2a16")
           + f'<g transform="translate(0 {(back + front_top) / 2}) scale(1 .45)">{flower("sunflower")}</g>'
           + "".join(f'<g transform="translate({x} {(back + front_top) / 2}) scale(.6 .3)">{flower(k)}</g>'
                     for x, k in ((-70, "poppy"), (70, "cornflower"))))
    picture(pkg, "kt-colourbox-lid", (-142, back - 2, 284, front_top - back + 10), lid, "its painted lid")
    lid_in = poly([(-128, 0), (128, 0), (124, -90), (-124, -90)], "url(#kt-painted)") + poly(
        [(-128, 0), (128, 0), (124, -90), (-124, -90)], "#000", 'opacity=".4"')
    picture(pkg, "kt-colourbox-lid-in", (-130, -92, 260, 94), lid_in, "the inside of its lid, standing up")
    ch = [item("coin4", of(13), (0, -62), .5, [12, 12]),
          pic(f"{P}/kt-colourbox-lid.svg", frames=[1, 6], pivot=(0, back), keys={2: {"scale": [1, 1]}, 6: {"scale": [1, .05]}}),
          pic(f"{P}/kt-colourbox-lid-in.svg", at=(0, back), frames=[7, 12], pivot=(0, 0),
              keys={7: {"scale": [1, .05]}, 11: {"scale": [1, 1]}})]
    ch += [{"name": f"N{i + 1}", "is": "flowerDial", "at": [x, 28]} for i, x in enumerate(DIAL_X)]
    pkg.clips["colorbox"] = {"frames": 12, "labels": {"s": 2}, "stops": [1, 12], "svg": f"{P}/kt-colourbox.svg",
                             "children": ch}


# ---------------------------------------------------------------- the trap box (zoom18)

def trap_box(pkg):
    """`trapbox`: a wooden mouse-trap box with a little door in its front, four arrow dials on its
    roof under one to four dots. Set right, the little door slides up: coin 5 inside."""
    P = pkg.pics
    back, eave, foot = -104, -6, 100
    door_hole = f"M-30 {foot} V50 A30 30 0 0 1 30 50 V{foot} Z"
    inside = (contact(0, foot - 4, 141, 6) + rect(-40, 10, 80, foot - 10, "#0a0402")
              + path(door_hole, "#0a0402") + f'<ellipse cx="0" cy="{foot - 8}" rx="26" ry="6" fill="#2a1408"/>')
    picture(pkg, "kt-trapbox", (-240, 6, 540, 180), inside, "the dark inside of the mouse-trap box")
    front = [
        # the roof, seen from above, and its ridge at the back
        poly([(-144, eave), (144, eave), (130, back), (-130, back)], "url(#kt-oak)", 'filter="url(#wood-relief)"'),
        poly([(-130, back), (130, back), (126, back - 8), (-126, back - 8)], "#3a2010"),
        rect(-146, eave, 292, 8, "#2a1408"),
        # the front, the little door's opening cut in it
        path(f"M-140 {eave + 8} H140 V{foot} H-140 Z {door_hole}", "url(#kt-oak)", 'fill-rule="evenodd" filter="url(#wood-relief-v)"'),
        "".join(path(f"M{x} {eave + 8} V{foot}", "none", 'stroke="#1a0c06" stroke-width="1.5" opacity=".6"') for x in (-90, -40, 40, 90)),
        path(door_hole, "none", 'stroke="#1a0c06" stroke-width="3"'),
        cool_edge(f"M-139 {eave + 10} V{foot - 4}"),
        # a mouse and a wedge of cheese carved beside it
        path("M58 84 C58 70 72 64 86 68 L100 74 L88 82 Z", "#1a0c06", 'opacity=".8"'),
        '<circle cx="80" cy="66" r="5" fill="#1a0c06" opacity=".8"/>',
        path("M58 82 q-14 2 -16 -10 q-2 -8 -10 -6", "none", 'stroke="#1a0c06" stroke-width="2" opacity=".8"'),
        path("M-96 80 l18 -12 l4 12 Z", "#d8b04a", 'opacity=".85"')]
    for i, x in enumerate(DIAL_X):
        front.append(f'<ellipse cx="{x}" cy="-48" rx="{DIAL_R + 4}" ry="{DIAL_R + 3}" fill="#1a0c06" opacity=".55"/>')
        front.append(dots(i + 1, x, -90, 3.6, "#f0e0b8"))
    picture(pkg, "kt-trapbox-front", (-152, -118, 304, 222), "".join(front), "the mouse-trap box, its dots over the dials")
    door = (path("M-31 100 V50 A31 31 0 0 1 31 50 V100 Z", "url(#kt-oak)", 'filter="url(#wood-relief-v)"')
            + path("M-31 100 V50 A31 31 0 0 1 31 50 V100 Z", "none", 'stroke="#1a0c06" stroke-width="2"')
            + '<circle cx="0" cy="62" r="5" fill="url(#iron)"/>')
    picture(pkg, "kt-trapbox-door", (-33, 16, 66, 86), door, "the trap box's little door")
    ch = [item("coin5", of(17), (0, 72), .42, [12, 12]),
          pic(f"{P}/kt-trapbox-door.svg", keys={2: {"at": [0, 0]}, 11: {"at": [0, -64]}}),
          pic(f"{P}/kt-trapbox-front.svg")]
    ch += [{"name": f"N{i + 1}", "is": "arrowDial", "at": [x, -48]} for i, x in enumerate(DIAL_X)]
    pkg.clips["trapbox"] = {"frames": 12, "labels": {"s": 2}, "stops": [1, 12], "svg": f"{P}/kt-trapbox.svg", "children": ch}


# ---------------------------------------------------------------- the vegetable tray (zoom5)

TRAY = (("m1", 1, -108, "gourd"), ("m2", 3, -36, "carrot"), ("m3", 2, 36, "apple"), ("m4", 4, 108, "beetroot"))
HOLLOW = ('<filter id="kt-hollow" x="-.1" y="-.1" width="1.2" height="1.2" color-interpolation-filters="sRGB">'
          # the hollow's floor, darker under its upper left lip, and its lower right lip caught by the light
          '<feFlood flood-color="#3a200c" result="c"/><feComposite in="c" in2="SourceAlpha" operator="in" result="s"/>'
          '<feOffset in="SourceAlpha" dx="4" dy="5" result="o"/><feComposite in="SourceAlpha" in2="o" operator="out" result="lip"/>'
          '<feFlood flood-color="#120802"/><feComposite in2="lip" operator="in" result="d"/>'
          '<feOffset in="SourceAlpha" dx="-2" dy="-2" result="o2"/><feComposite in="SourceAlpha" in2="o2" operator="out" result="lit"/>'
          '<feFlood flood-color="#f0d8a8" flood-opacity=".55"/><feComposite in2="lit" operator="in" result="l"/>'
          '<feMerge><feMergeNode in="s"/><feMergeNode in="d"/><feMergeNode in="l"/></feMerge></filter>')
VEG_SCALE = .62


def veg_tray(pkg):
    """`vegbox`: a shallow oak tray with four hollows carved in it, each the outline of its
    vegetable. With the four laid in, the drawer hidden in its front springs open: coin 1."""
    P = pkg.pics
    top, rim, foot = -74, 52, 86
    hollows = "".join(f'<g transform="translate({x} -8) scale({VEG_SCALE}) translate(-60 -60)" filter="url(#kt-hollow)">'
                      f'{kit_body(f"items/{veg}.svg")}</g>' for _, _, x, veg in TRAY)
    body = (f"<defs>{HOLLOW}</defs>" + shadow(4, foot + 2, 176, 14, .8)
            + poly([(-150, rim), (150, rim), (136, top), (-136, top)], "url(#kt-scrubbed)", 'filter="url(#wood-relief)"')
            + poly([(-150, rim), (150, rim), (136, top), (-136, top)], "none", 'stroke="#6a4424" stroke-width="6" stroke-linejoin="round"')
            + hollows
            + rect(-152, rim, 304, foot - rim, "url(#kt-oak)", 'rx="3" filter="url(#wood-relief)"')
            + cool_edge(f"M-150 {rim - 2} L-136 {top + 2}")
            + rect(-60, rim + 10, 120, foot - rim - 18, "none", 'stroke="#1a0c06" stroke-width="1.2" opacity=".55"'))
    picture(pkg, "kt-vegtray", (-160, -80, 320, 176), body, "the oak tray, four hollows carved in the shapes of four vegetables")
    drawer = (poly([(-62, 60), (62, 60), (70, 96), (-70, 96)], "#1a0c06")
              + poly([(-58, 62), (58, 62), (64, 90), (-64, 90)], "#3a2010")
              + rect(-72, 92, 144, 26, "url(#kt-oak)", 'rx="2" filter="url(#wood-relief)"')
              + '<circle cx="0" cy="105" r="5" fill="url(#iron)"/>')
    picture(pkg, "kt-vegtray-drawer", (-74, 58, 148, 62), drawer, "the tray's hidden drawer, sprung open")
    ch = []
    for name, kind, x, veg in TRAY:
        clip = f"vegSocket{name[1]}"
        pkg.clips[clip] = {"frames": 6, "stops": [1], "hit": [-40, -40, 80, 80], "children": [
            item(None, of(kind), (0, 0), VEG_SCALE, [2, 6], keys={2: {"at": [0, -46], "alpha": .35, "scale": VEG_SCALE * 1.25},
                                                                  5: {"at": [0, 0], "alpha": 1, "scale": VEG_SCALE}})]}
        ch.append({"name": name, "is": clip, "at": [x, -8], "frames": [1, 1]})
        ch.append(item(None, of(kind), (x, -8), VEG_SCALE, [2, 2]))
    ch.append(pic(f"{P}/kt-vegtray-drawer.svg", frames=[2, 2]))
    ch.append(item("coin1", of(5), (0, 76), .42, [2, 2]))
    pkg.clips["vegbox"] = {"frames": 2, "labels": {"x": 1, "y": 2}, "stops": [1, 2], "svg": f"{P}/kt-vegtray.svg", "children": ch}


# ---------------------------------------------------------------- the table's drawer (zoom16)

def table_drawer(pkg):
    """`slidebox`: the table's drawer pulled half out, the jagged torn strip lying in it, flat on
    its bottom as the drawer is seen from above."""
    P = pkg.pics
    body = kitchen_room.drawer_inside()
    picture(pkg, "kt-drawer", (-128, -44, 256, 60), body, "the drawer's inside, pulled half out of the table")
    front = kitchen_room.drawer_front()
    picture(pkg, "kt-drawer-front", (-130, 8, 260, 56), front, "the drawer's front")
    pkg.clips["slidebox"] = {"svg": f"{P}/kt-drawer.svg", "input": False, "children": [
        item("bp2", of(15), (0, -16), [.8, .44], rotate=-4), pic(f"{P}/kt-drawer-front.svg")]}
