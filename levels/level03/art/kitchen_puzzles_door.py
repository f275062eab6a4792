"""The front door and its tithe lock (zoom32, `coinbox`): an iron plate on the oak door with ten
round coin recesses in two rows of five, the number of each struck in the plate over it as the
coins are struck. Full, its cover
swings up on an iron pull ring; pulled, the bolts slide back and the door swings open on the lane
and the wheat fields in the noon sun."""
import random

from drawing.framing import child, item, pic
from drawing.package import kit_body
from drawing.perspective import path, poly, rect
from drawing.primitives import cbox, text

import kitchen_layout
import kitchen_puzzles_look as look
from items import of

COIN_KINDS = [5, 8, 12, 13, 17, 18, 21, 22, 23, 31]  # the coins struck 1 to 10
PLATE = (-150, -122, 300, 222)  # tall enough for the numbers over the top row
RING_AT = (0, 70)
COIN_SCALE = .42


def slot_at(k):
    return (-116 + 58 * ((k - 1) % 5), -66 + 74 * ((k - 1) // 5))


def opening():
    x0, y0, x1, y1 = kitchen_layout.door_in_clip()
    return round(x0, 1), round(y0, 1), round(x1, 1), round(y1, 1)


def draw(pkg):
    x0, y0, x1, y1 = opening()
    p = pkg.pics
    pkg.svg("door-beyond", (x0, y0, x1 - x0, y1 - y0), fields((x0, y0, x1, y1)), "the lane and the wheat fields in the noon sun")
    pkg.svg("door-leaf", (x0, y0, x1 - x0 + 26, y1 - y0), look.lit(leaf((x0, y0, x1, y1))), "the front door: oak planks, iron straps")
    pkg.svg("door-plate", (-160, -126, 320, 240), look.lit(plate(False)), "the tithe lock's iron plate, its cover down")
    # its box starts at the hinge, about which it swings with the leaf
    # the coins as the bar shows them, out of the hearth's tint, as they are on the frames before
    full = look.lit(plate(True) + ring() + retracted_bolts(x1)) + "".join(placed_coin(k) for k in range(1, 11))
    pkg.svg("door-plate-full", (x0, -150, x1 - x0 + 30, 300), full,
            "the lock full: ten coins in their slots, the cover up, the ring")
    pkg.svg("door-cover", (-40, -22, 80, 44), look.lit(cover()), "the cover over the pull ring")
    pkg.svg("door-cover-up", (-46, -38, 92, 16), look.lit(cover_up()), "the cover swung up off the pull ring")
    pkg.svg("door-ring", cbox(80, 90), look.lit(ring_at_origin()), "the iron pull ring")
    pkg.svg("door-bolt", (x1 - 70, -10, 100, 20), look.lit(bolt(x1)), "a bolt of the front door")
    sockets, laid = [], []
    for k in range(1, 11):
        x, y = slot_at(k)
        hollow = pkg.svg("door-slot", cbox(56, 56), look.lit(slot()), "an empty coin slot")
        pkg.settling_socket(f"coinSocket{k}", hollow, item(None, of(COIN_KINDS[k - 1]), scale=COIN_SCALE), (0, -60))
        sockets.append({"name": f"c{k}", "is": f"coinSocket{k}", "at": [x, y], "frames": [1, 1]})
        laid.append(item(None, of(COIN_KINDS[k - 1]), (x, y), COIN_SCALE, [2, 15]))
    hinge = [x0, 0]
    swing = {16: {"scale": [1, 1]}, 28: {"scale": [.5, 1.02]}, 39: {"scale": [.12, 1.05]}}
    pkg.clips["coinbox"] = {
        "frames": 40, "labels": {"r": 1, "s": 2, "s1": 3, "k": 40}, "stops": [1, 2, 40], "svg": f"{p}/door-beyond.svg",
        "hit": [x0, y0, x1 - x0, y1 - y0], "children": [
            child(svg=f"{p}/door-leaf.svg", input=False, pivot=hinge, keys=swing),
            pic(f"{p}/door-bolt.svg", at=(0, -132), frames=[1, 15], keys={8: {"at": [0, -132]}, 12: {"at": [-44, -132]}}),
            pic(f"{p}/door-bolt.svg", at=(0, 132), frames=[1, 15], keys={9: {"at": [0, 132]}, 13: {"at": [-44, 132]}}),
            pic(f"{p}/door-plate.svg", frames=[1, 15]),
            *sockets, *laid,
            pic(f"{p}/door-cover.svg", at=RING_AT, frames=[1, 1]),
            pic(f"{p}/door-cover-up.svg", at=RING_AT, frames=[2, 15]),
            {"name": "hit", "svg": f"{p}/door-ring.svg", "at": list(RING_AT), "hit": [-34, -34, 68, 76], "frames": [2, 2]},
            pic(f"{p}/door-ring.svg", at=RING_AT, frames=[3, 15],
                keys={3: {"scale": [1, 1]}, 6: {"scale": [1.1, 1.25], "at": [RING_AT[0], RING_AT[1] + 8]},
                      15: {"scale": [1, 1], "at": list(RING_AT)}}),
            child(svg=f"{p}/door-plate-full.svg", input=False, pivot=hinge, frames=[16, 40], keys=swing)]}
    # the door as its last frame leaves it, standing still, for the end screen to show behind its card
    wide = {"scale": swing[39]["scale"]}
    pkg.clips["coinboxOpen"] = {"svg": f"{p}/door-beyond.svg", "input": False, "children": [
        child(svg=f"{p}/door-leaf.svg", input=False, pivot=hinge, **wide),
        child(svg=f"{p}/door-plate-full.svg", input=False, pivot=hinge, **wide)]}


# ---------------------------------------------------------------- the lock

def plate(full):
    x, y, w, h = PLATE
    out = [look.defs("dark-oak"),
           f'<rect x="{x + 4}" y="{y + 6}" width="{w}" height="{h}" rx="10" fill="#000" opacity=".45"/>',
           f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="url(#iron)" filter="url(#metal-relief)"/>',
           f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="6" fill="none" stroke="url(#copper)" stroke-width="3"/>']
    for cx in (x + 16, x + w - 16):
        for cy in (y + 16, y + h - 16):
            out.append(f'<circle cx="{cx}" cy="{cy}" r="5" fill="url(#steel-round)"/>')
    out.extend(struck_number(k) for k in range(1, 11))
    # the cover's hinge and the ring's staple under it
    out.append(f'<rect x="-46" y="{RING_AT[1] - 26}" width="92" height="6" rx="3" fill="#1a1a1e"/>')
    if full:
        out.append(f'<g transform="translate({RING_AT[0]} {RING_AT[1]})">{cover_up()}</g>')
    return "".join(out)


def slot():
    """An empty slot: a round recess sunk in the plate for a coin, dark at its floor, with the
    shadow of its rim across the top; its number is struck in the plate above it."""
    return ('<circle r="26" fill="none" stroke="#050404" stroke-width="2" opacity=".6"/>'
            '<path d="M-18 18 A26 26 0 0 0 18 18" fill="none" stroke="#b4b4bc" stroke-width="2" opacity=".5"/>'
            '<circle r="24" fill="#0c0908"/><circle cy="6" r="17" fill="#221a14"/>'
            '<path d="M-22 6 A23 23 0 0 0 22 6" fill="none" stroke="#5a524a" stroke-width="2.4" opacity=".8"/>')


def struck_number(k):
    """Slot k's number, punched into the iron over its recess: a dark cut with a bright lower lip."""
    x, y = slot_at(k)
    size = 16 if k < 10 else 14
    return (text(x + .8, y - 32.2, str(k), size, "#e8d8a8", extra='opacity=".55"')
            + text(x, y - 33, str(k), size, "#17120e"))


def placed_coin(k):
    """A coin seated in its slot, for the picture of the full lock: the coin's own picture."""
    x, y = slot_at(k)
    s = 120 * COIN_SCALE
    coin = kit_body(f"items/{of(COIN_KINDS[k - 1])}.svg")
    return f'<g transform="translate({x - s / 2:g} {y - s / 2:g}) scale({COIN_SCALE})">{coin}</g>'


def retracted_bolts(x1):
    return "".join(f'<g transform="translate(-44 {y})">{bolt(x1)}</g>' for y in (-132, 132))


def cover():
    return ('<rect x="-38" y="-20" width="76" height="40" rx="6" fill="#000" opacity=".45" transform="translate(2 3)"/>'
            '<rect x="-38" y="-20" width="76" height="40" rx="6" fill="url(#iron)" filter="url(#metal-relief)"/>'
            '<path d="M-28 -8 H28 M-28 4 H28" stroke="#1a1a1e" stroke-width="2" opacity=".6"/>'
            '<circle cx="0" cy="12" r="3" fill="url(#steel-round)"/>')


def cover_up():
    """The cover turned up on its hinge: its underside, darker, standing over the ring."""
    # turned out square to the door on its hinge, it shows its edge and a sliver of its top
    return ('<rect x="-42" y="-35" width="84" height="11" rx="3" fill="url(#iron)" filter="url(#metal-relief)"/>'
            '<rect x="-42" y="-27" width="84" height="3" fill="#000" opacity=".45"/>'
            '<path d="M-40 -34 H40" stroke="#c8ccd4" stroke-width="1.5" opacity=".6"/>')


def ring_at_origin():
    return ('<rect x="-10" y="-30" width="20" height="14" rx="3" fill="url(#iron)" filter="url(#metal-relief)"/>'
            '<circle cx="2" cy="10" r="28" fill="none" stroke="#000" stroke-width="9" opacity=".4"/>'
            '<circle cx="0" cy="8" r="28" fill="none" stroke="url(#iron)" stroke-width="9" filter="url(#metal-relief)"/>'
            '<path d="M-22 -6 A28 28 0 0 1 6 -20" fill="none" stroke="#c8ccd4" stroke-width="2" opacity=".6"/>')


def ring():
    return f'<g transform="translate({RING_AT[0]} {RING_AT[1]})">{ring_at_origin()}</g>'


def bolt(x1):
    return (f'<rect x="{x1 - 66}" y="-7" width="92" height="14" rx="4" fill="url(#iron)" filter="url(#metal-relief)"/>'
            f'<rect x="{x1 - 70}" y="-10" width="30" height="20" rx="3" fill="#1a1a1e"/>')


# ---------------------------------------------------------------- the door and what lies beyond

def leaf(box):
    x0, y0, x1, y1 = box
    w = x1 - x0
    out = [look.defs("dark-oak"), rect(x0, y0, w, y1 - y0, "url(#oak)", 'filter="url(#wood-relief-v)"')]
    for k in range(1, 5):
        x = x0 + w * k / 5
        out.append(path(f"M{x:.1f} {y0} V{y1}", "none", 'stroke="#1e1008" stroke-width="3" opacity=".8"'))
    for y in (-196, 196):  # the strap hinges, where the close-up shows them
        out.append(rect(x0, y - 18, w * .8, 36, "url(#iron)", 'filter="url(#metal-relief)"'))
        out.append(f'<circle cx="{x0 + w * .8:.1f}" cy="{y}" r="18" fill="url(#iron)" filter="url(#metal-relief)"/>')
        out.append("".join(f'<circle cx="{x0 + 30 + 60 * i:.1f}" cy="{y}" r="4.5" fill="url(#steel-round)"/>' for i in range(5)))
    out.append(rect(x0, y0, 10, y1 - y0, "#000", 'opacity=".3"'))
    out.append(path(f"M{x1 - 3} {y0} V{y1}", "none", 'stroke="#a8c0d8" stroke-width="3" opacity=".3"'))
    # the bolts' keepers on the latch side
    for y in (-132, 132):
        out.append(rect(x1 - 80, y - 14, 44, 28, "url(#iron)", 'filter="url(#metal-relief)"'))
    return "".join(out)


def hedge_and_stooks(x0, x1, w, horizon):
    """A hedge and two trees along the far field, stooks of cut wheat in the near one."""
    bumps = " ".join(f"Q{x0 + w * (k + .5) / 9:.0f} {horizon - 16 - 6 * (k % 2)} {x0 + w * (k + 1) / 9:.0f} {horizon - 2}"
                     for k in range(9))
    out = [path(f"M{x0} {horizon - 2} {bumps} V{horizon + 6} H{x0} Z", "#3e6e2e")]
    for tx, th in ((x0 + w * .18, 70), (x0 + w * .83, 54)):
        out.append(f'<rect x="{tx - 4:.0f}" y="{horizon - th * .5:.0f}" width="8" height="{th * .5:.0f}" fill="#4a3020"/>'
                   f'<ellipse cx="{tx:.0f}" cy="{horizon - th * .62:.0f}" rx="{th * .42:.0f}" ry="{th * .4:.0f}" fill="#3a6a2a"/>'
                   f'<ellipse cx="{tx - th * .1:.0f}" cy="{horizon - th * .72:.0f}" rx="{th * .24:.0f}" ry="{th * .2:.0f}" '
                   'fill="#5a8e3a"/>')
    stooks = ((x0 + 40, horizon + 90, .8), (x0 + 20, horizon + 200, 1.3), (x1 - 50, horizon + 120, 1), (x1 - 24, horizon + 260, 1.5))
    for sx, sy, ss in stooks:
        out.append(f'<g transform="translate({sx:.0f} {sy:.0f}) scale({ss})">'
                   '<ellipse cx="4" cy="2" rx="22" ry="5" fill="#7a5a18" opacity=".5"/>'
                   '<path d="M-16 0 L-4 -40 L0 -46 L4 -40 L16 0 Z" fill="#e8c050"/>'
                   '<path d="M-4 -40 L0 -46 L4 -40 L2 0 H-2 Z" fill="#f8dc78"/>'
                   '<path d="M-12 -16 H12" stroke="#a07820" stroke-width="3"/></g>')
    return "".join(out)


def fields(box):
    """The lane running away between wheat fields under the cornflower sky; hills far off."""
    x0, y0, x1, y1 = box
    rng = random.Random(3201)
    w, h = x1 - x0, y1 - y0
    horizon = y0 + h * .42
    out = ['<defs><linearGradient id="noonSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a78d8"/>'
           '<stop offset="1" stop-color="#a8c8f4"/></linearGradient>'
           '<linearGradient id="wheat" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e8c860"/>'
           '<stop offset="1" stop-color="#c89630"/></linearGradient></defs>',
           rect(x0, y0, w, h, "url(#noonSky)"),
           f'<circle cx="{x1 - 40:.0f}" cy="{y0 + 60:.0f}" r="70" fill="#fffbe0" opacity=".35"/>',
           path(f"M{x0} {horizon} Q{x0 + w * .3} {horizon - 50} {x0 + w * .55} {horizon - 20} T{x1} {horizon - 30} V{horizon + 4} H{x0} Z",
                "#6e9a5a"),
           path(f"M{x0} {horizon + 2} Q{x0 + w * .5} {horizon - 24} {x1} {horizon} V{y1} H{x0} Z", "url(#wheat)")]
    # the stubble rows converging on the lane, and the lane, pale dust between the fields
    vx = x0 + w * .55
    for k in range(-6, 7):
        out.append(path(f"M{vx} {horizon + 4} L{vx + k * 90} {y1}", "none", 'stroke="#b08024" stroke-width="2" opacity=".35"'))
    out.append(poly([(vx - 6, horizon), (vx + 6, horizon), (x1 - 30, y1), (x0 + 60, y1)], "#e8d4a8"))
    out.append(hedge_and_stooks(x0, x1, w, horizon))
    for _ in range(90):
        x, y = rng.uniform(x0, x1), rng.uniform(horizon + 10, y1)
        d = (y - horizon) / h
        t = (y - horizon) / (y1 - horizon)
        if vx + (x0 + 60 - vx) * t < x < vx + (x1 - 30 - vx) * t:
            continue  # on the lane
        out.append(f'<path d="M{x:.0f} {y:.0f} l{-2 * d:.1f} {-18 * d - 3:.1f}" stroke="#f4dc8c" stroke-width="{1 + 3 * d:.1f}" '
                   'stroke-linecap="round"/>')
        if rng.random() < .12:
            flower = rng.choice(("#d83a24", "#5a86de"))  # a poppy or a cornflower among the wheat
            out.append(f'<circle cx="{x:.0f}" cy="{y - 16 * d - 3:.0f}" r="{1.5 + 3 * d:.1f}" fill="{flower}"/>')
    return "".join(out)
