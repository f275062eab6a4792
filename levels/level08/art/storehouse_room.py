"""The storehouse's backdrop (main3): a thick-walled store of white plaster and black timbers
under a cypress ceiling, its floor of pale boards; the heavy door ajar in the left wall, the
steps up to the courtyard and the dusk in its gap; shelves of lacquer chests and boxes on the
left of the back wall, bare plaster on its right where the sword cabinet stands; the chests, the
basket and the screen's place on the floor; the paper lantern on its hook, warm."""
import random

from drawing.perspective import f, floor_boards, path, poly, rect

import castle_look as look
import palette
import storehouse_layout as L

R = L.R


def backdrop():
    rng = random.Random(838)
    body = (f"<defs>{look.DUSK_GAP}</defs>" + ceiling() + back_wall(rng) + left_wall(rng) + right_wall(rng) + floor()
            + shelves(rng) + floor_things() + light())
    return palette.GRADIENTS.named_in(body) + body


def shelf_wall():
    """The back wall with its shelves, as the backdrop draws them: for a close-up to draw sharp."""
    rng = random.Random(838)
    return back_wall(rng) + shelves(rng) + room_light()


def floor_near():
    """The floor and what stands on it, as the backdrop draws them: for a close-up to draw sharp."""
    return floor() + floor_things() + door_beam() + room_light()


def ceiling():
    """Cypress boards overhead, crossed by black joists running to the back."""
    top = [(-20, -20), (820, -20), (R.x1, L.TOP), (R.x0, L.TOP)]
    out = [poly(top, "url(#cypress)", 'filter="url(#wood-relief)"'), poly(top, "#140c08", 'opacity=".58"')]
    for u in range(150, 631, 80):
        out.append(path(f"M{f(u)} {L.TOP} L{f(390 + (u - 390) * 3.4)} -20", "none", 'stroke="#0c0a10" stroke-width="7"'))
    return "".join(out)


def back_wall(rng):
    out = [look.plaster([(R.x0, L.TOP), (R.x1, L.TOP), (R.x1, R.yf), (R.x0, R.yf)], rng, 12,
                        (R.x0 + 10, L.TOP + 20, R.x1 - 10, R.yf - 20))]
    # the tie beam, the sill and the posts, black lacquered timbers
    out.append(look.timber([(R.x0 - 6, L.TOP), (R.x1 + 6, L.TOP), (R.x1 + 6, L.TOP + 16), (R.x0 - 6, L.TOP + 16)],
                           (R.x0, L.TOP + 15, R.x1, L.TOP + 15)))
    out.append(look.timber([(R.x0, R.yf - 14), (R.x1, R.yf - 14), (R.x1, R.yf), (R.x0, R.yf)]))
    for x in (R.x0, R.x1):
        out.append(look.timber([(x - 8, L.TOP), (x + 8, L.TOP), (x + 8, R.yf), (x - 8, R.yf)], (x - 5, L.TOP, x - 5, R.yf)))
    # the rail across the plaster at half height, where the store's ledgers once hung
    out.append(look.timber([(398, 150), (R.x1 - 8, 150), (R.x1 - 8, 158), (398, 158)], (398, 151, R.x1 - 8, 151)))
    for x in (430, 470, 590):
        out.append(path(f"M{x} 158 v8", "none", 'stroke="url(#iron-dark)" stroke-width="3"'))
    return "".join(out)


def left_wall(rng):
    """The left wall: the heavy door ajar, the stone steps rising to the dusk in its gap."""
    a, b = L.DOOR
    top = lambda x: R.side(R.x0, x, L.TOP)
    foot = lambda x: R.side(R.x0, x, R.yf)
    head = lambda x: R.side(R.x0, x, L.DOOR_HEAD)
    wall = [(-20, top(-20)), (R.x0, L.TOP), (R.x0, R.yf), (-20, foot(-20))]
    out = [look.plaster(wall, rng, 5, (0, 120, 140, 300), shade=.32)]
    hole = [(a, head(a)), (b, head(b)), (b, foot(b)), (a, foot(a))]
    out.append(look.dusk_gap(hole))
    out.append(f'<clipPath id="st-door"><polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in hole)}"/></clipPath>')
    # beyond: grey stone steps rising to the courtyard, a maple's red leaves against the evening
    steps = ""
    for k in range(7):
        y = foot(b) - 14 - k * 26
        steps += poly([(a - 10, y + 4), (b + 10, y - 6), (b + 10, y + 12), (a - 10, y + 22)], "url(#gravel)")
        steps += path(f"M{a - 10} {f(y + 4)} L{b + 10} {f(y - 6)}", "none", 'stroke="#e0dcf0" stroke-width="1.4" opacity=".5"')
    leaves = "".join(f'<circle cx="{f(rng.uniform(a, b + 10))}" cy="{f(rng.uniform(head(a), head(a) + 40))}" '
                     f'r="{f(rng.uniform(4, 8))}" fill="{rng.choice(("url(#maple-red)", "url(#maple-orange)"))}"/>'
                     for _ in range(26))
    out.append('<g clip-path="url(#st-door)">' + steps + f'<g filter="url(#foliage)" opacity=".9">{leaves}</g>'
               + poly(hole, "#2a2050", 'opacity=".25"') + "</g>")
    # the frame of the opening, thick as the wall, and the heavy door swung inward
    for x in (a, b):
        out.append(look.timber([(x - 5, head(x - 5) - 2), (x + 5, head(x + 5) - 2), (x + 5, foot(x + 5)), (x - 5, foot(x - 5))]))
    out.append(look.timber([(a - 8, head(a - 8) - 12), (b + 8, head(b + 8) - 12), (b + 8, head(b + 8)), (a - 8, head(a - 8))]))
    d0, d1 = b + 2, b + 34  # the door leaf, opened towards the back, its thick edge to us
    leaf = [(d0, head(b) + 2), (d1, head(b) + 12), (d1, foot(b) - 6), (d0, foot(b))]
    out.append(look.plaster(leaf, rng, 0, shade=.38))
    out.append(poly(leaf, "none", 'stroke="#0c0a10" stroke-width="5" stroke-linejoin="round"'))
    out.append(poly([(d0 - 10, head(b) + 2), (d0, head(b) + 2), (d0, foot(b)), (d0 - 10, foot(b))], "url(#lacquer-black)"))
    for t in (.12, .3, .5, .7, .88):
        y = head(b) + 10 + (foot(b) - head(b) - 20) * t
        for u in (.3, .7):
            out.append(f'<circle cx="{f(d0 + (d1 - d0) * u)}" cy="{f(y + 8 * u)}" r="2.2" fill="url(#iron-dark)"/>')
    ring_y = foot(b) - 60
    out.append(f'<ellipse cx="{f(d0 + 14)}" cy="{f(ring_y)}" rx="5" ry="8" fill="none" stroke="url(#iron-dark)" stroke-width="2.6"/>')
    return "".join(out)


def right_wall(rng):
    top = lambda x: R.side(R.x1, x, L.TOP)
    foot = lambda x: R.side(R.x1, x, R.yf)
    wall = [(R.x1, L.TOP), (740, top(740)), (740, foot(740)), (R.x1, R.yf)]
    out = [look.plaster(wall, rng, 4, (650, 120, 720, 320), shade=.3)]
    out.append(look.timber([(R.x1, R.yf - 14), (740, foot(740) - 20), (740, foot(740)), (R.x1, R.yf)]))
    # a small barred vent high in the wall, the evening pale behind its bars
    v0, v1 = 664, 700
    vent = [(v0, R.side(R.x1, v0, 80)), (v1, R.side(R.x1, v1, 80)), (v1, R.side(R.x1, v1, 110)), (v0, R.side(R.x1, v0, 110))]
    out.append(look.dusk_gap(vent))
    for x in (673, 682, 691):
        out.append(path(f"M{x} {f(R.side(R.x1, x, 80))} L{x} {f(R.side(R.x1, x, 110))}", "none", 'stroke="#0c0a10" stroke-width="3"'))
    out.append(rope_coils(674, 178))
    return "".join(out)


def rope_coils(x, y):
    """Coils of thick straw rope hung on an iron peg in the right wall, their loose ends hanging."""
    out = [path(f"M{x - 8} {y} h14", "none", 'stroke="url(#iron-dark)" stroke-width="5" stroke-linecap="round"')]
    for k, (dx, rx, ry) in enumerate(((-6, 20, 34), (0, 22, 38), (5, 19, 32))):
        cy = y + ry - 2
        out.append(f'<ellipse cx="{x + dx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#3a2812" stroke-width="9"/>')
        out.append(f'<ellipse cx="{x + dx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#c8a45e" stroke-width="6.5"/>')
        out.append(f'<ellipse cx="{x + dx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#7a5a2a" stroke-width="1.2" '
                   'stroke-dasharray="3 4"/>')
    out.append(path(f"M{x + 10} {y + 66} q6 24 -2 44", "none", 'stroke="#c8a45e" stroke-width="6" stroke-linecap="round"'))
    return '<g filter="url(#cloth-relief)">' + "".join(out) + "</g>"


def floor(rng=None):
    """Pale cypress boards running to the back, a fine grain along each, dark joints between."""
    rng = rng or random.Random(83)
    tones = ("url(#cypress)", "#d8c094", "#e4cea4", "#ccb286")
    out = []
    grain = []
    for k, b in enumerate(floor_boards(R, 12)):
        out.append(poly(b, tones[rng.randrange(len(tones))]))
        (ax, ay), (bx, _), (cx, cy), (dx, _) = b
        for t in (.3, .55, .8):
            grain.append(f"M{f(ax + (bx - ax) * t)} {f(ay)} L{f(dx + (cx - dx) * t + rng.uniform(-4, 4))} {f(cy)}")
        out.append(path(f"M{f(ax)} {f(ay)} L{f(dx)} {f(cy)}", "none", 'stroke="#5a4228" stroke-width="1.6" opacity=".8"'))
    out.append(path(" ".join(grain), "none", 'stroke="#8a6a44" stroke-width=".8" opacity=".35"'))
    # the boards' ends, staggered across the floor
    for v in (372, 416, 476):
        out.append(path(f"M-20 {v} H820", "none", 'stroke="#5a4228" stroke-width="1.4" opacity=".45" stroke-dasharray="90 60"'))
    out.append(poly([(-20, R.yf), (820, R.yf), (820, 520), (-20, 520)], "#3a2414", 'opacity=".16"'))
    out.append(path(f"M-20 {R.yf} H820", "none", 'stroke="#000" stroke-width="6" opacity=".45" filter="url(#soft)"'))
    return "".join(out)


def box_on_shelf(x, y, w, h, fill, cord=None):
    """A lidded box sitting on a shelf: its front, its top seen a little from above, a cord tied."""
    out = (poly([(x, y - h), (x + w, y - h), (x + w + 5, y - h - 4), (x + 5, y - h - 4)], fill) + poly(
        [(x, y - h), (x + w, y - h), (x + w + 5, y - h - 4), (x + 5, y - h - 4)], "#fff", 'opacity=".14"')
           + rect(x, y - h, w, h, fill) + rect(x, y - h, w, 4, "#000", 'opacity=".3"')
           + path(f"M{x + 3} {y - h + 1.5} H{x + w - 3}", "none", 'stroke="#fff" stroke-width="1" opacity=".25"'))
    if cord:
        out += path(f"M{x + w / 2} {y - h - 3} V{y} M{x} {y - h / 2} H{x + w}", "none", f'stroke="{cord}" stroke-width="1.8"')
    return out


def shelves(rng):
    """Three cypress shelves between black uprights, laden with chests and boxes; the top shelf
    keeps a space for the black box, the middle one for the knife case."""
    x0, x1 = L.SHELF
    out = [poly([(x0, L.TOP + 20), (x1, L.TOP + 20), (x1, R.yf), (x0, R.yf)], "#3a2e26", 'opacity=".45"')]
    for y in L.SHELF_Y:
        out.append(poly([(x0, y), (x1, y), (x1 + 8, y - 6), (x0 - 2, y - 6)], "url(#cypress)", 'filter="url(#wood-relief)"'))
        out.append(rect(x0 - 2, y, x1 - x0 + 10, 5, "#8a6a40"))
    for x in (x0, x1):
        out.append(look.timber([(x - 6, L.TOP + 16), (x + 6, L.TOP + 16), (x + 6, R.yf), (x - 6, R.yf)],
                               (x - 4, L.TOP + 16, x - 4, R.yf)))
    gold = "url(#gold-leaf)"
    # top shelf: a vermilion box and scroll bundles left of the black box's place
    out.append(box_on_shelf(182, 124, 46, 30, "url(#lacquer-red)", gold))
    for k in range(3):
        out.append(rect(236 + k * 11, 106, 10, 18, "#e8dcb8", 'rx="2"') + rect(236 + k * 11, 110, 10, 3, "#3a4a8a"))
    # the middle shelf: the knife case's place at its left, a stack of cypress boxes at its right
    out.append(box_on_shelf(262, 200, 40, 24, "url(#cypress)", "#6a4a24"))
    out.append(box_on_shelf(268, 176, 30, 18, "url(#cypress)", "#6a4a24"))
    out.append(box_on_shelf(306, 200, 32, 34, "url(#lacquer-black)", gold))
    # the lowest shelf: a folded indigo cloth and a black chest with gold fittings
    out.append(rect(182, 256, 56, 18, "url(#indigo)", 'rx="3" filter="url(#cloth-relief)"'))
    out.append(rect(186, 244, 48, 13, "url(#indigo)", 'rx="3" opacity=".9"'))
    out.append(box_on_shelf(250, 274, 88, 44, "url(#lacquer-black)"))
    out.append(rect(258, 236, 72, 30, "none", f'stroke="{gold}" stroke-width="1.4"'))
    out.append(f'<circle cx="294" cy="252" r="4" fill="{gold}"/>')
    # on the floor under the shelves: a long chest
    out.append(box_on_shelf(180, 338, 158, 46, "url(#lacquer-black)"))
    out.append(path("M190 308 H328 M258 296 v28", "none", f'stroke="{gold}" stroke-width="1.6"'))
    return "".join(out)


def chest(x0, x1, top, h, fill="url(#lacquer-black)", red=False):
    """A chest standing on the boards, its top seen from above and the side that faces the room's
    middle, a gold band round it."""
    side = 1 if (x0 + x1) / 2 < R.vp[0] else -1
    dx, dy = 11 * side, -9
    xs = x1 if side > 0 else x0
    top_face = [(x0, top), (x1, top), (x1 + dx, top + dy), (x0 + dx, top + dy)]
    side_face = [(xs, top), (xs + dx, top + dy), (xs + dx, top + h + dy), (xs, top + h)]
    return (f'<ellipse cx="{f((x0 + x1) / 2 + 8)}" cy="{f(top + h + 2)}" rx="{f((x1 - x0) * .62)}" ry="10" fill="url(#contact-shadow)"/>'
            + poly(top_face, fill) + poly(top_face, "#fff", 'opacity=".1"')
            + poly(side_face, fill) + poly(side_face, "#000", 'opacity=".4"')
            + rect(x0, top, x1 - x0, h, fill)
            + rect(x0, top + h * .3, x1 - x0, 6, "url(#lacquer-red)" if red else "url(#gold-leaf)")
            + f'<circle cx="{f((x0 + x1) / 2)}" cy="{f(top + h * .3 + 3)}" r="6" fill="url(#gold-leaf)" stroke="#3a2606"/>'
            + path(f"M{f(x0 + 3)} {f(top + 2)} H{f(x1 - 3)}", "none", 'stroke="#fff" stroke-width="1.2" opacity=".3"'))


def basket(x, y):
    """A shallow woven basket of split bamboo, its hollow seen from above, where the button lies;
    its near wall is basket_front, drawn over what lies in it."""
    return (f'<ellipse cx="{x + 6}" cy="{y + 14}" rx="40" ry="8" fill="url(#contact-shadow)"/>'
            + f'<ellipse cx="{x}" cy="{y - 8}" rx="32" ry="8" fill="#5a3e1c"/>'
            + f'<ellipse cx="{x}" cy="{y - 6}" rx="26" ry="5" fill="#3a2812"/>')


def basket_front(x, y):
    """The basket's near wall and rim, over the button in it."""
    weave = "".join(path(f"M{f(x - 30 + k * 6)} {y + 1} L{f(x - 26 + k * 5.4)} {y + 12}", "none",
                         'stroke="#6a4a20" stroke-width="1.2" opacity=".7"') for k in range(11))
    return (path(f"M{x - 32} {y - 8} Q{x - 30} {y + 14} {x - 20} {y + 14} H{x + 20} Q{x + 30} {y + 14} {x + 32} {y - 8} "
                 f"A32 8 0 0 1 {x - 32} {y - 8} Z", "#c8a060") + weave
            + path(f"M{x - 32} {y - 8} A32 8 0 0 0 {x + 32} {y - 8}", "none", 'stroke="#e0bc78" stroke-width="3"'))


def floor_things():
    """The chests the dragon and the small box stand on, the basket, and the feet of the screen."""
    a, b, top = L.CHEST_DRAGON
    c, d, top2 = L.CHEST_BOX
    s0, s1, foot = L.SCREEN
    return (chest(a, b, top, 56) + chest(c, d, top2, 40, "url(#lacquer-red)", red=False) + basket(*L.BASKET)
            + f'<ellipse cx="{(s0 + s1) / 2 + 6}" cy="{foot + 2}" rx="{(s1 - s0) * .6}" ry="9" fill="url(#contact-shadow)"/>'
            # the iron ball's balance stands on a low cypress step
            + poly([(232, 462), (360, 462), (372, 454), (244, 454)], "url(#cypress)", 'filter="url(#wood-relief)"')
            + rect(232, 462, 128, 8, "#8a6a40"))


def door_beam():
    """The dusk spilling in from the door's gap across the boards."""
    a, b = L.DOOR
    foot = lambda x: R.side(R.x0, x, R.yf)
    return poly([(a, foot(a)), (b, foot(b)), (250, 420), (150, 520), (-20, 520)], "url(#cool-beam)", 'opacity=".5"')


def room_light():
    """The lantern on its hook, its warm pool on the boards and its warmth over the store."""
    x, y = L.LANTERN
    return (look.hanging_lantern(x, y, 1.0, cord=78)
            + f'<ellipse cx="{x}" cy="420" rx="300" ry="70" fill="url(#warm-light)" opacity=".5"/>'
            + rect(150, 0, 650, 500, "#ff9a40", 'opacity=".07"'))


def light():
    """The lantern's light, the corner's shade, and the vignette."""
    return (door_beam() + room_light()
            + poly([(R.x0, L.TOP), (R.x0, R.yf), (-20, 520), (-20, -20)], "#000", 'opacity=".12"')
            + rect(0, 0, 800, 500, "url(#vignette)"))
