"""The farm kitchen's simpler things, each a clip drawn at its close-up size about its origin:
the cheese press, the spice cupboard, the barrel, the hearthstone, the dinner bell, and the
loose hammer and horseshoe medallion. The dial boxes and the tray are in kitchen_boxes."""
import math

from drawing import filters
from drawing.framing import item, pic
from drawing.package import kit_body
from drawing.perspective import f, path, poly, rect
from drawing.primitives import cbox, shadow

import kitchen_room
from items import of

CHALK = 'stroke="#efeadc" stroke-width="2.4" stroke-dasharray="7 5" stroke-linecap="round" opacity=".9"'


def lit(body):
    """A picture's body in the hearth's light, with the kitchen's fills that it names."""
    return kitchen_room.GRADIENTS.named_in(body) + filters.lit("hearth", body)


def picture(pkg, name, box, body, note):
    """Keeps one of the kitchen's pictures."""
    return pkg.svg(name, box, lit(body), note)


def cool_edge(d, width=3):
    """The window's noon light along a thing's left edge: the kitchen's cool light against the hearth's."""
    return path(d, "none", f'stroke="#c4dcf4" stroke-width="{width}" opacity=".4" stroke-linecap="round"')


def contact(cx, cy, half_w, depth, op=1.0):
    """What a thing standing on the floor casts round its foot, whose footprint is an ellipse
    about (cx, cy) `half_w` wide and `depth` deep: a broad soft shadow falling away from the
    window's light to the right, and a dark seam where it touches."""
    return (shadow(cx + half_w * .4, cy + depth * .6, half_w * 1.6, depth * 1.8 + half_w * .22, op)
            + shadow(cx + half_w * .22, cy + depth * .5, half_w * 1.35, depth * 1.5 + half_w * .14, op)
            + shadow(cx + half_w * .1, cy + depth * .3, half_w * 1.15, depth * 1.3 + half_w * .08, op)
            + f'<ellipse cx="{f(cx + 3)}" cy="{f(cy + 2)}" rx="{f(half_w * 1.06)}" ry="{f(depth + 7)}" fill="#0a0402" '
            f'opacity="{.9 * op:.2f}" filter="url(#soft)"/>')


def loose(pkg, name, kind, turn=0, shadow_at=(4, 40), scale=1.0):
    """A loose item lying where it is found: its picture on its shadow."""
    sx, sy = shadow_at
    picture(pkg, f"kt-shadow-{name}", (sx - 58, sy - 16, 116, 32), shadow(sx, sy, 52, 11, .7), f"the shadow under the {name}")
    pkg.clips[name] = {"passes": False, "hit": [-60, -60, 120, 120], "children": [
        pic(f"{pkg.pics}/kt-shadow-{name}.svg"), item(None, of(kind), (0, 0), scale, rotate=turn or None)]}


def hanging(pkg, name, kind, turn, front=""):
    """A loose item hanging on a hook on the wall: its picture over the soft shadow it casts there,
    and `front`, what of the hook passes in front of it."""
    sil = ('<filter id="kt-wallshadow" x="-.2" y="-.2" width="1.4" height="1.4"><feFlood flood-color="#1a0a04"/>'
           '<feComposite in2="SourceAlpha" operator="in"/><feGaussianBlur stdDeviation="3"/></filter>')
    body = (f'<defs>{sil}</defs><g filter="url(#kt-wallshadow)" opacity=".55" transform="translate(7 9) rotate({turn}) translate(-60 -60)">'
            f'{kit_body(f"items/{of(kind)}.svg")}</g>')
    pkg.svg(f"kt-shadow-{name}", (-80, -80, 170, 170), body, f"the shadow the {name} casts on the wall")
    pkg.clips[name] = {"passes": False, "hit": [-60, -60, 120, 120], "children": [
        pic(f"{pkg.pics}/kt-shadow-{name}.svg"), item(None, of(kind), (0, 0), 1.0, rotate=turn)]}
    if front:
        pkg.svg(f"kt-front-{name}", (-60, -60, 120, 120), front, f"the hook in front of the {name}")
        pkg.clips[name]["children"].append(pic(f"{pkg.pics}/kt-front-{name}.svg"))


# ---------------------------------------------------------------- the cheese press (zoom7)

PRESS_HUB = (0, -96)       # the wheel's hub, on the press's head
PRESS_RISE = 74            # how far the board rises
SOCKET_ANGLE = -30         # the spoke that ends in the socket, degrees from the right, clockwise
WHEEL_R = 60
PRESS_FOOT = 222           # its legs' foot on the floor, just in front of the back wall's foot


def press(pkg):
    """`wheel`: an oak cheese press. A spoked wheel on its head turns the screw; one spoke ends in
    an empty square socket with a stick's outline painted round it. The stick goes in, the wheel
    turns twice, the screw winds up, the board rises off the cheese: the key lies on it."""
    P = pkg.pics
    hx, hy = PRESS_HUB
    # it stands on four stout legs on the tiles, a little out from the wall
    frame = [contact(0, PRESS_FOOT - 6, 136, 8),
             "".join(rect(x, 176, 20, PRESS_FOOT - 176, "url(#kt-oak)", 'filter="url(#wood-relief-v)"')
                     + rect(x, 176, 20, PRESS_FOOT - 176, "#000", 'opacity=".35"') for x in (-134, 114)),
             # the base and its tray, the round cheese in its cloth on it
             rect(-138, 150, 276, 30, "url(#kt-oak)", 'rx="3" filter="url(#wood-relief)"'),
             poly([(-130, 150), (130, 150), (120, 136), (-120, 136)], "url(#kt-scrubbed)"),
             rect(-74, 84, 148, 58, "#e8d49a", 'filter="url(#cloth-relief)"'),
             '<ellipse cx="0" cy="142" rx="74" ry="9" fill="#c8a860"/>',
             '<ellipse cx="0" cy="84" rx="74" ry="10" fill="#f2e2b0"/>',
             rect(-74, 96, 148, 6, "#b89858", 'opacity=".6"'),
             # whey run into the tray's lip
             path("M-120 146 q40 4 80 0", "none", 'stroke="#f4f0e0" stroke-width="2" opacity=".5"'),
             # the uprights and the head
             rect(-128, -126, 24, 278, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'),
             cool_edge("M-127 -120 V150"),
             rect(104, -126, 24, 278, "url(#kt-oak)", 'filter="url(#wood-relief-v)"'),
             rect(-140, -122, 280, 44, "url(#kt-oak)", 'rx="4" filter="url(#wood-relief)"'),
             rect(-140, -80, 280, 4, "#000", 'opacity=".45"'),
             "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#iron)"/>' for x in (-116, 116) for y in (-110, -90)),
             # the iron nut under the head that the screw turns in
             rect(-18, -78, 36, 12, "url(#iron)", 'filter="url(#metal-relief)"')]
    picture(pkg, "kt-press", (-170, -240, 450, 510), "".join(frame), "the cheese press: base, cheese, uprights, head")
    # the screw and the board it presses down, one piece that rises
    threads = "".join(path(f"M-7 {y} l14 -5", "none", 'stroke="#1a1410" stroke-width="1.6"') for y in range(-150, 58, 8))
    screw = (rect(-8, -160, 16, 222, "url(#iron)", 'filter="url(#metal-relief)"') + threads
             + rect(-86, 58, 172, 22, "url(#kt-oak)", 'rx="3" filter="url(#wood-relief)"')
             + rect(-86, 78, 172, 4, "#000", 'opacity=".5"') + rect(-20, 50, 40, 10, "url(#iron)"))
    picture(pkg, "kt-press-screw", (-90, -164, 180, 250), screw, "the press's screw and its board")
    # the wheel: rim, six spokes, a square socket at the end of one
    spokes = []
    for k in range(6):
        a = math.radians(SOCKET_ANGLE + 60 * k)
        spokes.append(path(f"M0 0 L{f(WHEEL_R * math.cos(a))} {f(WHEEL_R * math.sin(a))}", "none",
                           'stroke="url(#kt-oak)" stroke-width="9" stroke-linecap="round"'))
    a = math.radians(SOCKET_ANGLE)
    sx, sy = WHEEL_R * math.cos(a), WHEEL_R * math.sin(a)
    wheel = (f'<circle r="{WHEEL_R + 4}" fill="none" stroke="#000" stroke-width="12" opacity=".35" transform="translate(3 4)"/>'
             + "".join(spokes)
             + f'<circle r="{WHEEL_R}" fill="none" stroke="url(#kt-oak)" stroke-width="11" filter="url(#wood-relief)"/>'
             + f'<circle r="{WHEEL_R}" fill="none" stroke="#1a0c06" stroke-width="1.2" opacity=".7"/>'
             + '<circle r="16" fill="url(#iron)" filter="url(#metal-relief)"/><circle r="5" fill="#1a1410"/>'
             + f'<g transform="translate({f(sx)} {f(sy)}) rotate({SOCKET_ANGLE})">'
             + rect(-13, -13, 26, 26, "url(#iron)", 'rx="3" filter="url(#metal-relief)"') + rect(-7, -7, 14, 14, "#0a0604") + "</g>")
    picture(pkg, "kt-press-wheel", cbox(150, 150), wheel, "the press's spoked wheel, a square socket at one spoke's end")
    # the stick's outline painted out from the socket, along the spoke: where the stick goes
    out_len = 104
    outline = (f'<g transform="rotate({SOCKET_ANGLE})">'
               + rect(-4, -9, out_len, 18, "none", f'rx="8" {CHALK}') + "</g>")
    ox, oy = sx + 6 * math.cos(a), sy + 6 * math.sin(a)
    picture(pkg, "kt-press-outline", (-20, -80, 130, 110), outline, "the stick's outline painted out from the socket")
    # the stick in its socket, its square end in, lying along the spoke
    stick_at = (sx + 48 * math.cos(a), sy + 48 * math.sin(a))
    turn = 105 + SOCKET_ANGLE + 30
    fitted = {"children": [item(None, of(6), stick_at, .95, rotate=turn)], "input": False, "at": [hx, hy],
              "frames": [2, 20], "keys": {2: {"at": [hx + 40, hy - 24], "alpha": .3}, 5: {"at": [hx, hy], "alpha": 1},
                                          6: {"rotate": 0}, 15: {"rotate": 720}}}
    pkg.clips["wheel"] = {
        "frames": 20, "stops": [1, 20], "svg": f"{P}/kt-press.svg", "hit": [-140, -190, 280, 380], "children": [
            pic(f"{P}/kt-press-screw.svg", keys={8: {"at": [0, 0]}, 19: {"at": [0, -PRESS_RISE]}}),
            item("key1", of(7), (0, 76), .9, [20, 20], rotate=-45),
            pic(f"{P}/kt-press-wheel.svg", at=(hx, hy), pivot=(0, 0), keys={6: {"rotate": 0}, 15: {"rotate": 720}}),
            {"name": "w", "svg": f"{P}/kt-press-outline.svg", "at": [round(hx + ox, 1), round(hy + oy, 1)],
             "hit": [-20, -80, 130, 110], "frames": [1, 1]},
            fitted]}


# ---------------------------------------------------------------- the spice cupboard (zoom8)

def key_silhouette():
    """The key's shape rubbed on the door in chalk, its bow up and left and its bit at the keyhole:
    a solid shape, so that it reads as the key to bring and not as a stroke to make."""
    bow = "M-78 0 a16 16 0 1 0 32 0 a16 16 0 1 0 -32 0 Z M-69 0 a7 7 0 1 1 14 0 a7 7 0 1 1 -14 0 Z"
    blade = "M-48 -4.5 H57 V4.5 H-48 Z M28 -4 V-18 H36 V-11 H42 V-18 H52 V-4 Z"
    chalk = f'<path d="{bow}" fill-rule="evenodd"/><path d="{blade}"/>'
    # the grain of the wood showing through the rubbed chalk, across the key's length
    grain = "".join(f'<path d="M-80 {y} L60 {y + 3}" stroke-width="{1 + (y % 3) * .5:g}"/>' for y in range(-17, 17, 4))
    return (f'<defs><clipPath id="kt-key-chalk">{chalk}</clipPath></defs>'
            f'<g transform="rotate(45)"><g fill="#efeadc" opacity=".66">{chalk}</g>'
            f'<g clip-path="url(#kt-key-chalk)" stroke="#4a2a14" opacity=".4">{grain}</g></g>')


def spice_cupboard(pkg):
    """`locker`: a small oak cupboard on the wall with a keyhole, a key's shape chalked round it.
    The key turns and the door swings open on its left hinges: coin 2 on the shelf."""
    P = pkg.pics
    w, h = 180, 210
    x0, y0 = -w / 2, -h / 2
    body = [rect(x0 + 6, y0 + 8, w, h, "#000", 'opacity=".4" filter="url(#soft)"'),
            rect(x0 - 8, y0 - 14, w + 16, 16, "url(#kt-oak)", 'filter="url(#wood-relief)"'),
            rect(x0, y0, w, h, "url(#kt-oak)", 'rx="3" filter="url(#wood-relief-v)"'),
            rect(x0 + 10, y0 + 10, w - 20, h - 20, "#1a0c06"),
            # the shelves inside with their spice jars and crocks, left and right of the coin's place
            rect(x0 + 10, 10, w - 20, 6, "url(#kt-oak)"), rect(x0 + 10, -50, w - 20, 5, "url(#kt-oak)"),
            '<ellipse cx="-56" cy="-4" rx="13" ry="15" fill="url(#terracotta)"/>',
            rect(-66, -22, 20, 6, "#6a3a1c"),
            rect(42, -30, 22, 40, "#d8c8a0", 'rx="4" opacity=".85"'), rect(42, -34, 22, 6, "#8a6a3a"),
            rect(-60, -84, 16, 34, "#a8c0b0", 'rx="3" opacity=".7"'), rect(30, -80, 26, 30, "url(#terracotta)", 'rx="5"'),
            rect(-62, 44, 30, 34, "url(#terracotta)", 'rx="6"'), rect(36, 50, 24, 28, "#c8b890", 'rx="3"'),
            rect(x0 - 8, y0 + h - 2, w + 16, 10, "url(#kt-oak)", 'filter="url(#wood-relief)"')]
    picture(pkg, "kt-spice", (x0 - 12, y0 - 18, w + 26, h + 34), "".join(body), "the spice cupboard, its shelves inside")
    door = [rect(x0 + 4, y0 + 4, w - 8, h - 8, "url(#kt-oak)", 'rx="2" filter="url(#wood-relief-v)"'),
            rect(x0 + 18, y0 + 18, w - 36, h - 36, "none", 'stroke="#1a0c06" stroke-width="3" opacity=".7"'),
            rect(x0 + 20, y0 + 20, w - 40, h - 40, "none", 'stroke="#f0c890" stroke-width="1" opacity=".25"'),
            # a carved wheat ear on the panel
            path("M0 -60 V-10", "none", 'stroke="#2a1408" stroke-width="2.5"'),
            "".join(f'<ellipse cx="{s * 6}" cy="{-54 + 9 * i}" rx="4" ry="7" transform="rotate({s * 30} {s * 6} {-54 + 9 * i})" '
                    'fill="#2a1408" opacity=".8"/>' for i in range(5) for s in (-1, 1)),
            rect(x0 + 4, -40, 10, 20, "url(#iron)"), rect(x0 + 4, 50, 10, 20, "url(#iron)"),
            cool_edge(f"M{x0 + 5} {y0 + 8} V{y0 + h - 8}", 2.5),
            # the keyhole's iron escutcheon
            f'<ellipse cx="{w / 2 - 34}" cy="20" rx="13" ry="18" fill="url(#iron)" filter="url(#metal-relief)"/>',
            path(f"M{w / 2 - 34} 12 a5 5 0 1 1 0.1 0 l4 14 h-8 Z", "#0a0604")]
    picture(pkg, "kt-spice-door", (x0, y0, w, h), "".join(door), "the spice cupboard's door and its keyhole")
    back = (rect(x0 + 4, y0 + 4, w - 8, h - 8, "url(#kt-oak)", 'rx="2"') + rect(x0 + 4, y0 + 4, w - 8, h - 8, "#000", 'opacity=".45"'))
    picture(pkg, "kt-spice-door-back", (x0, y0, w, h), back, "the door's back, swung open")
    kx, ky = w / 2 - 34, 20
    picture(pkg, "kt-spice-keyline", cbox(150, 150), key_silhouette(), "the key's shape chalked round the keyhole")
    hinge = (x0 + 4, 0)
    pkg.clips["locker"] = {
        "frames": 12, "stops": [1, 12], "svg": f"{P}/kt-spice.svg", "hit": [x0, y0, w, h], "children": [
            item("coin2", of(8), (0, -18), .62, [12, 12]),
            pic(f"{P}/kt-spice-door.svg", frames=[1, 7], pivot=hinge, keys={5: {"scale": [1, 1]}, 7: {"scale": [.04, 1]}}),
            pic(f"{P}/kt-spice-door-back.svg", frames=[8, 12], pivot=hinge,
                keys={8: {"scale": [-.04, 1]}, 11: {"scale": [-.42, 1]}}),
            pic(f"{P}/kt-spice-keyline.svg", at=(kx - 36, ky - 36), frames=[1, 1]),
            item(None, of(7), (kx - 20, ky - 20), .7, [2, 6], keys={2: {"alpha": .4, "at": [kx - 40, ky - 40]},
                                                               4: {"alpha": 1, "at": [kx - 20, ky - 20], "rotate": 0},
                                                               6: {"rotate": 80}})]}


# ---------------------------------------------------------------- the cider barrel (zoom21)

def barrel(pkg):
    """`barrel`: an oak cider barrel on its end, its lid nailed down, a gap under the rim with a
    crow bar's claw outlined in chalk. The bar prises, the nails give, the lid comes off and is
    laid against the barrel: the carved box inside."""
    P = pkg.pics
    top, foot, rx, ry = -96, 140, 100, 26
    staves = "".join(path(f"M{k} {top + 4} Q{k * 1.16:.1f} 20 {k} {foot - 2}", "none", 'stroke="#1a0c06" stroke-width="1.6" opacity=".6"')
                     for k in range(-84, 90, 17))
    hoops = "".join(path(f"M{-rx - 6 * w:.1f} {y} Q0 {y + 22} {rx + 6 * w:.1f} {y}", "none", 'stroke="url(#iron)" stroke-width="8"')
                    for y, w in ((top + 14, 0), (top + 60, 1), (60, 1), (foot - 18, 0)))
    body = (contact(0, foot, rx, 14)
            + path(f"M{-rx} {top} Q{-rx - 18} 20 {-rx} {foot} Q0 {foot + 24} {rx} {foot} Q{rx + 18} 20 {rx} {top} Z", "url(#kt-oak)",
                   'filter="url(#wood-relief-v)"')
            + staves + hoops
            + path(f"M{-rx} {top} Q{-rx - 18} 20 {-rx} {foot} Q0 {foot + 24} {rx} {foot}", "none",
                   'stroke="#000" stroke-width="18" opacity=".25" filter="url(#soft)"')
            + cool_edge(f"M{-rx + 2} {top + 6} Q{-rx - 14} 20 {-rx + 2} {foot - 6}")
            # a tap near its foot
            + rect(-12, foot - 54, 24, 14, "url(#kt-oak)") + rect(-5, foot - 42, 10, 16, "url(#copper)"))
    # the open barrel's dark inside, shown under the lid
    inside = (f'<ellipse cx="0" cy="{top}" rx="{rx}" ry="{ry}" fill="#2a1408"/>'
              f'<ellipse cx="0" cy="{top + 4}" rx="{rx - 8}" ry="{ry - 6}" fill="#0a0402"/>')
    picture(pkg, "kt-barrel", (-160, -130, 380, 335), body + inside, "the cider barrel, standing on its end")
    rim = (f'<path d="M{-rx} {top} A{rx} {ry} 0 0 0 {rx} {top} L{rx} {top + 10} A{rx} {ry} 0 0 1 {-rx} {top + 10} Z" '
           'fill="url(#kt-oak)" filter="url(#wood-relief)"/>'
           + path(f"M{-rx} {top + 8} A{rx} {ry} 0 0 0 {rx} {top + 8}", "none", 'stroke="url(#iron)" stroke-width="6"'))
    picture(pkg, "kt-barrel-rim", (-rx - 4, top - 4, 2 * rx + 8, ry + 20), rim, "the barrel's front rim, over what lies inside")
    nails = "".join(f'<circle cx="{f(0.82 * rx * math.cos(a))}" cy="{f(0.78 * ry * math.sin(a))}" r="3.4" fill="url(#iron)"/>'
                    f'<circle cx="{f(0.82 * rx * math.cos(a) - 1)}" cy="{f(0.78 * ry * math.sin(a) - 1)}" r="1.2" fill="#d8dce0"/>'
                    for a in (math.radians(d) for d in (20, 90, 160, 215, 270, 325)))
    lid = (f'<ellipse cx="0" cy="0" rx="{rx - 4}" ry="{ry - 3}" fill="url(#kt-oak)" filter="url(#wood-relief)"/>'
           + "".join(path(f"M{x} {-ry + 4} V{ry - 4}", "none", 'stroke="#1a0c06" stroke-width="1.4" opacity=".7"') for x in (-40, 0, 40))
           + rect(-rx + 16, -5, 2 * rx - 32, 10, "url(#kt-oak)", 'opacity=".9"') + nails)
    picture(pkg, "kt-barrel-lid", cbox(2 * rx, 2 * ry), lid, "the barrel's nailed lid")
    # the gap under the rim at the front right, and the claw drawn in chalk round it
    # the bar's claw end, outlined in chalk where it goes: its curled tip in the gap, the bar rising
    claw = (path("M0 0 q8 -4 18 0", "none", 'stroke="#0a0402" stroke-width="4"')
            + path("M-4 4 Q-8 -8 4 -12 Q14 -14 18 -6 L80 -70 L88 -62 L24 2 Q16 12 4 10 Q-2 9 -4 4 Z", "none", CHALK))
    picture(pkg, "kt-barrel-claw", (-14, -80, 110, 100), claw, "a gap under the rim, a crow bar's claw outlined in chalk")
    # where the lid, laid against the barrel's left, meets the floor
    lid_shadow = contact(-112, foot + 2, 22, 9) + shadow(-96, foot - 40, 20, 70, .6)
    picture(pkg, "kt-barrel-lid-shadow", (-160, 40, 120, 140), lid_shadow, "the shadow of the lid laid against the barrel")
    gx, gy = 40, top + ry - 2
    lid_at = (0, top)
    pkg.clips["barrel"] = {
        "frames": 14, "stops": [1, 14], "svg": f"{P}/kt-barrel.svg", "hit": [-rx, top - ry, 2 * rx, foot - top + ry], "children": [
            item("box1", of(20), (0, top - 8), 1.0, [14, 14]),
            pic(f"{P}/kt-barrel-rim.svg", frames=[10, 14]),
            pic(f"{P}/kt-barrel-claw.svg", at=(gx, gy), frames=[1, 1]),
            pic(f"{P}/kt-barrel-lid-shadow.svg", frames=[13, 14]),
            pic(f"{P}/kt-barrel-lid.svg", at=lid_at, keys={5: {"at": list(lid_at), "rotate": 0},
                                                           8: {"at": [20, top - 30], "rotate": -8},
                                                           13: {"at": [-116, 50], "rotate": -74}}),
            item(None, of(19), (gx + 44, gy - 44), 1.1, [2, 12], rotate=-90,
                 keys={2: {"alpha": .3, "at": [gx + 80, gy - 80]}, 4: {"alpha": 1, "at": [gx + 44, gy - 44], "rotate": -90},
                       7: {"rotate": -74, "at": [gx + 40, gy - 52]},
                                                                    12: {"alpha": 0}})]}


# ---------------------------------------------------------------- the hearthstone (zoom24)

def hearthstone(pkg):
    """`stone`: a flagstone before the hearth, one corner lifted on a pebble, a finger grip worn
    in its near edge. A tap and it tips up on its far edge: coin 9 in the hollow beneath."""
    P = pkg.pics
    far, near = -40, 44
    quad = [(-118, far), (118, far), (138, near - 7), (-138, near)]
    pit = [(-110, far + 5), (110, far + 5), (128, near - 5), (-128, near - 5)]
    base = (poly(pit, "#1a0c06") + poly([pit[0], pit[1], (104, far + 22), (-104, far + 22)], "#000", 'opacity=".6"')
            + '<ellipse cx="0" cy="14" rx="70" ry="16" fill="#3a2414"/>')
    picture(pkg, "kt-hearthstone-pit", (-132, far, 264, near - far), base, "the hollow under the hearthstone")
    stone = (poly([(-138, near), (138, near - 7), (138, near + 2), (-138, near + 4)], "#0a0402", 'opacity=".7"')
             + poly(quad, "url(#flagstone)", 'filter="url(#stone-relief)"')
             + poly(quad, "#d8a070", 'opacity=".18"')
             + poly([(-118, far), (118, far), (120, far + 4), (-120, far + 4)], "#fff", 'opacity=".12"')
             # the worn finger grip in the near edge
             + f'<ellipse cx="30" cy="{near - 8}" rx="22" ry="6" fill="#1a0c06" opacity=".75"/>'
             + f'<ellipse cx="30" cy="{near - 11}" rx="16" ry="3" fill="#fff" opacity=".12"/>'
             + path(f"M-138 {near} L-138 {near + 6} L138 {near - 1} L138 {near - 7}", "#3a3028"))
    picture(pkg, "kt-hearthstone", (-142, far - 4, 284, near - far + 14), stone, "the hearthstone, its finger grip")
    # its near right corner stands on a pebble: a dark gap under it
    lift = (poly([(84, near - 4), (138, near - 7), (138, near + 2), (88, near + 2)], "#0a0402", 'opacity=".85"')
            + f'<ellipse cx="124" cy="{near}" rx="7" ry="4.5" fill="url(#granite)"/>')
    picture(pkg, "kt-hearthstone-pebble", (80, near - 10, 62, 16), lift, "the pebble under its lifted corner")
    under = (poly([(-118, 0), (118, 0), (130, -150), (-130, -150)], "#5a4a40", 'filter="url(#stone-relief)"')
             + poly([(-118, 0), (118, 0), (130, -150), (-130, -150)], "#000", 'opacity=".35"'))
    picture(pkg, "kt-hearthstone-under", (-134, -154, 268, 158), under, "the stone's underside, tipped up")
    pkg.clips["stone"] = {
        "frames": 12, "labels": {"s": 2}, "stops": [1, 12], "svg": f"{P}/kt-hearthstone-pit.svg",
        "hit": [-140, far, 280, near - far + 10], "children": [
            item("coin9", of(23), (0, 8), .7, [12, 12]),
            pic(f"{P}/kt-hearthstone.svg", frames=[1, 6], pivot=(0, far), keys={2: {"scale": [1, 1]}, 6: {"scale": [1, .06]}}),
            pic(f"{P}/kt-hearthstone-under.svg", at=(0, far), frames=[7, 12], pivot=(0, 0),
                keys={7: {"scale": [1, .05]}, 11: {"scale": [1, .62]}}),
            pic(f"{P}/kt-hearthstone-pebble.svg", frames=[1, 1])]}


# ---------------------------------------------------------------- the dinner bell (zoom29)

BELL_PIVOT = (-10, -86)    # where the bell hangs from its bracket


def bell(pkg):
    """`bell`: a copper bell on an iron bracket, its clapper tied up with a rag; its pull arm ends in
    an empty threaded hole with a knob's outline. The knob is screwed in and turned, the bell tips
    up, and the little door in its crown opens: the bee medallion inside."""
    P = pkg.pics
    px, py = BELL_PIVOT
    bracket = (rect(-118, -118, 22, 70, "url(#iron)", 'rx="3" filter="url(#metal-relief)"')
               + path(f"M-100 -104 H{px + 6} M-100 -70 Q-60 -72 {px} -100", "none", 'stroke="url(#iron)" stroke-width="7"')
               + f'<circle cx="{px}" cy="{py - 14}" r="8" fill="url(#iron)"/>'
               + "".join(f'<circle cx="-107" cy="{y}" r="3" fill="#1a1410"/>' for y in (-106, -60)))
    picture(pkg, "kt-bell-bracket", (-122, -126, 130, 84), bracket, "the bell's iron bracket on the wall")

    def bell_body(open_crown):
        # drawn about the pivot: the yoke at 0, the mouth below
        door = (f'<path d="M-16 28 h32 v18 h-32 Z" fill="{"#1a0a04" if open_crown else "url(#copper)"}" '
                'stroke="#5e2a10" stroke-width="2"/>')
        return (path("M-30 -4 H30", "none", 'stroke="url(#kt-oak)" stroke-width="12"')
                + rect(-8, -4, 16, 20, "url(#iron)")
                + path("M-26 18 Q-30 70 -58 110 Q0 124 58 110 Q30 70 26 18 Q0 8 -26 18 Z", "url(#copper)", 'filter="url(#metal-relief)"')
                + path("M-58 110 Q0 124 58 110 Q0 134 -58 110 Z", "#3a1608")
                + path("M-20 30 Q-26 70 -44 100", "none", 'stroke="#ffd9bf" stroke-width="3" opacity=".5"')
                + cool_edge("M-27 22 Q-32 70 -56 108", 2.5)
                + door
                # the clapper tied up with a rag
                + path("M0 60 V104", "none", 'stroke="#2a1a10" stroke-width="4"') + '<circle cx="0" cy="106" r="7" fill="url(#iron)"/>'
                + path("M-8 96 q8 -6 16 0 l4 10 q-10 -4 -12 4 q-4 -8 -12 -4 Z", "#d8c8a8", 'filter="url(#cloth-relief)"')
                # the pull arm out to the right with its threaded hole
                + path("M30 -4 H104", "none", 'stroke="url(#iron)" stroke-width="8"')
                + '<circle cx="110" cy="-4" r="10" fill="url(#iron)" filter="url(#metal-relief)"/>'
                + '<circle cx="110" cy="-4" r="4.5" fill="#0a0604"/>'
                + path("M106 -8 l8 8 M106 -2 l6 6", "none", 'stroke="#3a3430" stroke-width="1"'))
    picture(pkg, "kt-bell", (-64, -14, 190, 140), bell_body(False), "the copper bell, its clapper tied up with a rag")
    knob_line = path("M98 -22 q12 -26 24 0 v28 h-24 Z M102 6 v26 h16 v-26", "none", CHALK)
    picture(pkg, "kt-bell-knobline", (90, -40, 40, 80), knob_line, "the knob's outline at the pull arm's hole")
    crown = (path("M-16 28 h32 v18 h-32 Z", "#1a0a04") + path("M-16 28 l-14 -8 v18 l14 10 Z", "url(#copper)", 'stroke="#5e2a10" stroke-width="2"'))
    picture(pkg, "kt-bell-crown", (-34, 16, 54, 34), crown, "the crown's little door, open")
    tip = {7: {"rotate": 0}, 12: {"rotate": -28}}
    pkg.clips["bell"] = {
        "frames": 16, "stops": [1, 16], "svg": f"{P}/kt-bell-bracket.svg", "hit": [-120, -126, 250, 250], "children": [
            pic(f"{P}/kt-bell.svg", at=(px, py), pivot=(0, 0), keys=tip),
            pic(f"{P}/kt-bell-knobline.svg", at=(px, py), frames=[1, 1]),
            {"children": [item(None, of(28), (110, -4 - 10), .5)], "input": False, "at": [px, py], "frames": [2, 16],
             "keys": {2: {"alpha": .3, "rotate": 0}, 4: {"alpha": 1}, 6: {"rotate": 0}, 7: {"rotate": 0}, 12: {"rotate": -28}}},
            {"name": "whole", "at": [px, py], "rotate": -28, "frames": [13, 16], "input": False,
             "children": [pic(f"{P}/kt-bell-crown.svg"), item("symbol3", of(29), (0, 34), .46)]}]}
