"""The wagon yard's things as clips at close-up size, each centred on its origin: the water tub
(`puz3`), the pony cart (`puz5`), the steam organ's panel (`puz6`), the carousel (`puz7`), the
props chest (`puz11`), the strongman's door (`puz13`), the high striker (`puz14`), the clown
wagon's locker (`puz22`) and the loose things lying about."""
import math

from drawing.primitives import cbox

import yard_locks
import yard_look as look
from items import of
from yard_look import barber, chalk, drawn, plank, reward, scroll, shadow, still, wheel

TUB = (300, 300)
CART = (480, 300)
ORGAN = (440, 330)
CAROUSEL = (400, 420)
CHEST = (440, 330)
DOOR = (300, 420)
STRIKER = (220, 520)
LOCKER = (440, 360)
SMALL = (120, 120)
F = 12  # the frames of a one-way clip: rest, ten frames of motion, the result

# the cut jewel's outline, as the item shows it, centred
GEM = "M-40 -14 L-24 -34 L24 -34 L40 -14 L0 44 Z"


def p(pkg, name, w, h, body, note, light="sun"):
    return look.picture(pkg, name, cbox(w, h), body, note, light)


def draw(pkg):
    loose(pkg)
    tub(pkg)
    cart(pkg)
    organ(pkg)
    carousel(pkg)
    chest(pkg)
    door(pkg)
    striker(pkg)
    locker(pkg)


def loose(pkg):
    """The loose things, each on its shadow in the grass, one piece to the pointer."""
    grass = p(pkg, "yard-grass-tuft", 140, 60,
              shadow(0, 6, 56, 12, .7) + "".join(f'<path d="M{x} 14 q{2 if x % 2 else -2} -12 {x % 5 - 2} -22" stroke="#3e7a26" stroke-width="2.4" '
                                                 'fill="none" stroke-linecap="round"/>' for x in range(-54, 56, 9)),
              "a tuft of grass under a thing lying in it")
    for name, kind, rot, under in (("yard-obj2", 2, None, grass), ("yard-obj26", 26, -20, grass), ("yard-obj7", 7, 24, None),
                                   ("yard-obj20", 20, -10, None)):
        parts = []
        if under:
            parts.append(still(under, (0, 40)))
        parts.append(drawn(kind, (0, 0), 1, rotate=rot))
        pkg.clips[name] = {"passes": False, "hit": [-60, -60, 120, 120], "children": parts}


def tub(pkg):
    """12 frames: f1 the lidded water tub by the horse line, the whole clip takes the tap; "a1" on
    f2, f2-f11 the lid swings up on its hinge; f12 `obj3`, a cart wheel inside."""
    w, h = TUB
    body = (shadow(6, 128, 150, 22, .8)
            + '<path d="M-120 -60 L120 -60 L104 126 L-104 126 Z" fill="url(#bare-wood)" filter="url(#wood-relief-v)"/>'
            + "".join(f'<path d="M{x} -60 L{x * .86:.0f} 126" stroke="#5a3818" stroke-width="2" opacity=".7"/>' for x in range(-90, 100, 30))
            + "".join(f'<path d="M{-120 + k * 2.5:.0f} {y} L{120 - k * 2.5:.0f} {y}" stroke="url(#iron-dark)" stroke-width="9"/>'
                      for k, y in ((1, -34), (6, 40), (10, 106)))
            + '<ellipse cx="0" cy="-60" rx="120" ry="26" fill="#3a2410"/><ellipse cx="0" cy="-56" rx="108" ry="20" fill="#0e1a2a"/>'
            '<ellipse cx="-20" cy="-58" rx="50" ry="6" fill="#8ab8e0" opacity=".5"/>'
            '<path d="M60 -60 L120 -60 L104 126 L56 126 Z" fill="#1a2a5a" opacity=".25"/>')
    base = p(pkg, "yard-tub", w + 20, h + 40, body, "the water tub by the horse line")
    lid = p(pkg, "yard-tub-lid", 270, 90,
            '<ellipse cx="0" cy="4" rx="126" ry="30" fill="#000" opacity=".35"/>'
            '<ellipse cx="0" cy="0" rx="124" ry="28" fill="url(#wagon-teal)" filter="url(#wood-relief)"/>'
            '<ellipse cx="0" cy="-4" rx="110" ry="20" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>'
            '<rect x="-22" y="-16" width="44" height="12" rx="6" fill="url(#brass)" filter="url(#metal-relief)"/>',
            "the tub's painted lid")
    parts = [reward("obj3", 3, (0, -70), 1.3),
             still(lid, (-124, -64), frames=[1, 11], pivot=(-124, 0),
                   keys={2: {"rotate": 0}, 11: {"rotate": -100}}),
             still(lid, (-124, -64), frames=[12, 12], pivot=(-124, 0), keys={12: {"rotate": -100}})]
    pkg.clips["puz3"] = {"frames": F, "labels": {"a1": 2}, "stops": [1, F], "svg": base, "hit": [-w / 2, -h / 2, w, h],
                         "children": parts}


def wheel_socket(pkg, name, scale, chalk_r):
    """A socket of the pony cart: the outline of a spoked wheel chalked round a bare axle end
    (f1); f2-f5 the wheel rolling onto its axle; f6 the wheel on."""
    hollow = p(pkg, f"{name}-axle", 150, 150,
               chalk(f"M{chalk_r} 0 A{chalk_r} {chalk_r} 0 1 0 {-chalk_r} 0 A{chalk_r} {chalk_r} 0 1 0 {chalk_r} 0", 4)
               + "".join(chalk(f"M0 0 L{chalk_r * math.cos(a):.1f} {chalk_r * math.sin(a):.1f}", 2.5, op=.6)
                         for a in (k * math.pi / 4 for k in range(8)))
               + '<circle r="11" fill="url(#iron-dark)" filter="url(#metal-relief)"/><circle r="4" fill="#111"/>',
               "a bare axle end, a wheel chalked round it")
    laid = drawn(2, (0, 0), scale)
    pkg.clips[name] = {"frames": 6, "stops": [1, 6], "input": False, "svg": hollow,
                       "children": [dict(laid, frames=[2, 6], keys={2: {"at": [-60, 10], "alpha": .4, "rotate": -90},
                                                                   5: {"at": [0, 0], "alpha": 1, "rotate": 0}})]}
    return name


CART_AXLES = ((-140, 70, 1.0), (110, 70, 1.0), (-92, 24, .78), (158, 24, .78))  # near left, near right, far left, far right


def cart_body():
    """The little pony cart, painted teal and mustard, seen from the front left, its shafts down."""
    return ('<path d="M-180 -60 L150 -60 L196 -110 L-120 -110 Z" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
            '<path d="M150 -60 L196 -110 L196 -10 L150 40 Z" fill="url(#wagon-teal)" filter="url(#wood-relief)"/>'
            '<path d="M150 -60 L196 -110 L196 -10 L150 40 Z" fill="#10285a" opacity=".35"/>'
            + plank(-180, -60, 330, 100, "url(#wagon-teal)", 4)
            + '<rect x="-168" y="-48" width="306" height="76" rx="4" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>'
            + look.scroll(-150, -10, 250)
            + barber(-186, -64, 10, 108) + barber(146, -64, 10, 108)
            + '<path d="M-180 40 H150 L196 -10" stroke="#2a1a0c" stroke-width="7" fill="none"/>'
            # its axles, bare, and the shafts resting on the ground
            '<path d="M-150 40 V70 M120 40 V70 M-96 -10 V-24 M168 -20 V-24" stroke="#2a1a0c" stroke-width="9"/>'
            '<path d="M-180 -20 L-300 60 M-170 0 L-290 80" stroke="url(#bare-wood)" stroke-width="9" stroke-linecap="round"/>'
            # the driver's seat: its red cushion and the painted board of its back
            '<path d="M40 -92 L124 -96 L152 -118 L68 -114 Z" fill="url(#velvet-crimson)"/>'
            '<path d="M120 -100 L176 -116 L176 -170 L120 -154 Z" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
            '<path d="M120 -100 L176 -116 L176 -170 L120 -154 Z" fill="none" stroke="url(#gold-trim)" stroke-width="4"/>')


def blocks():
    return "".join(plank(x - 22, y, 44, 34, "url(#dark-wood)", 3) + f'<path d="M{x - 22} {y + 8} h44" stroke="#1a0e06" stroke-width="2"/>'
                   for x, y in ((-150, 76), (120, 76), (-96, -16), (168, -16)))


def cart(pkg):
    """12 frames: f1 the pony cart jacked up on four wooden blocks, sockets `i1`-`i4` chalked round
    its axles (f1 only); f2-f11 the four wheels on, the blocks knocked away, the cart rolls off
    forward out of the way; f12 `obj5`, the brass lever lying where it stood."""
    w, h = CART
    ground = p(pkg, "yard-cart-ground", w + 160, h + 80,
               '<ellipse cx="0" cy="90" rx="250" ry="46" fill="#c8b070" opacity=".45"/>'
               '<path d="M-200 120 q40 -8 80 0 M60 130 q50 -10 100 0" stroke="#8a7040" stroke-width="3" fill="none" opacity=".6"/>',
               "the trodden grass where the pony cart stands")
    body = p(pkg, "yard-cart", w + 200, h + 100, shadow(0, 100, 240, 22, .8) + cart_body(),
             "the pony cart, its four axles bare")
    block_pic = p(pkg, "yard-cart-blocks", w + 60, h + 60, blocks(), "four wooden blocks under the axles")
    roll = {2: {"at": [0, 0]}, 5: {"at": [0, 0]}, 6: {"at": [0, 26]}, 11: {"at": [520, 40]}}
    under, over = [], []
    for k, (x, y, s) in enumerate(CART_AXLES, 1):
        sock = wheel_socket(pkg, f"yard-axle-{'near' if s == 1.0 else 'far'}", 1.1 * s, 54 * s)
        # the far wheels stand behind the cart's body, the near ones before it
        side = over if s == 1.0 else under
        side.append({"name": f"i{k}", "is": sock, "at": [x, y], "frames": [1, 1]})
        side.append(drawn(2, (x, y), 1.1 * s, frames=[2, 11],
                          keys={f: {"at": [x + v["at"][0], y + v["at"][1]], "rotate": 540 if f == 11 else 0} for f, v in roll.items()}))
    parts = ([still(ground, (0, 0)), reward("obj5", 5, (0, 80), 1.5, rotate=-20),
              still(block_pic, (0, 0), frames=[1, 8], keys={5: {"at": [0, 0], "alpha": 1}, 8: {"at": [0, 30], "alpha": 0}}),
              still(block_pic, (0, 40), frames=[9, 12], keys={9: {"alpha": .5}})]
             + under + [still(body, frames=[1, 11], keys=roll)] + over)
    pkg.clips["puz5"] = {"frames": F, "stops": [1, F], "hit": [-w / 2, -h / 2, w, h], "children": parts}


def pipes(puff=None):
    """The organ's brass pipes over its panel, and a puff of steam from every other one at `puff`."""
    out = []
    for k in range(11):
        x = -150 + k * 30
        hh = 70 + 40 * (1 - abs(k - 5) / 5)
        out.append(f'<rect x="{x - 10}" y="{-130 - hh:.0f}" width="20" height="{hh:.0f}" rx="5" fill="url(#brass)" filter="url(#metal-relief)"/>'
                   f'<path d="M{x - 10} {-124 - hh:.0f} h20" stroke="#3a2608" stroke-width="4"/>'
                   f'<path d="M{x - 8} {-150:.0f} h16 l-8 -10 Z" fill="#2a1a06"/>')
    return "".join(out)


def organ(pkg):
    """24 frames: f1 the organ's brass-and-teal side panel, its empty lever slot, a lever's outline
    painted beside it; f2-f10 the lever set in and pulled, steam rising; "a2" on f11 the lever
    pulled, `k1` the brass start knob lit (f11 only); f12-f23 the organ plays, its pipes puffing;
    f24 the organ at rest, the lever down, steam drifting."""
    w, h = ORGAN
    body = (shadow(0, 168, 230, 16, .6) + pipes()
            + '<rect x="-200" y="-136" width="400" height="12" rx="4" fill="url(#gold-trim)"/>'
            + plank(-210, -126, 420, 290, "url(#wagon-teal)", 6)
            + '<rect x="-192" y="-108" width="384" height="254" rx="6" fill="none" stroke="url(#gold-trim)" stroke-width="4"/>'
            + scroll(-170, -88, 340) + scroll(-170, 132, 340, flip=True)
            + '<rect x="-150" y="-64" width="300" height="180" rx="10" fill="url(#brass)" filter="url(#metal-relief)"/>'
            '<rect x="-138" y="-52" width="276" height="156" rx="8" fill="url(#wagon-teal)" opacity=".55"/>'
            # the lever's square slot and the lever's outline painted beside it
            '<rect x="-92" y="-14" width="34" height="34" rx="3" fill="#050505" stroke="#3a2608" stroke-width="3"/>'
            '<path d="M-92 -14 l8 8 h18 l8 -8 M-84 -6 v18 h18 v-18" stroke="#2a2a2a" stroke-width="2" fill="none"/>'
            # the knob's well, dark until it is lit
            + '<circle cx="76" cy="4" r="34" fill="#0a1a18" stroke="url(#gold-trim)" stroke-width="3"/>'
            '<circle cx="76" cy="4" r="24" fill="url(#brass)" opacity=".35"/>'
            + look.sides(420, 290, "sun", -210, -126))
    base = p(pkg, "yard-organ", w + 40, 520, body, "the steam organ's brass-and-teal panel")
    steam = p(pkg, "yard-steam", 140, 120,
              '<circle cx="-20" cy="10" r="30" fill="#fff" opacity=".75"/><circle cx="18" cy="-10" r="34" fill="#fff" opacity=".8"/>'
              '<circle cx="10" cy="24" r="24" fill="#e4eef8" opacity=".7"/>', "a puff of steam")
    # the lever as it is, painted where it goes (its square foot, its shank and collar, its turned
    # grip): shown until the lever is in
    lever_outline = p(pkg, "yard-organ-lever-outline", w + 40, 520,
                      chalk("M-30 44 h20 v20 h-20 Z M-24 44 V-14 M-16 44 V-14 M-28 -14 h16 "
                            "M-20 -50 C-10 -50 -8 -42 -12 -35 C-8 -28 -10 -20 -20 -18 C-30 -20 -32 -28 -28 -35 C-32 -42 -30 -50 -20 -50 Z",
                            3, "#fff2c0", op=1), "the lever's outline painted beside its slot")
    lever_at = (-75, 3)
    knob = p(pkg, "yard-organ-knob", 90, 90,
             '<circle r="40" fill="#ffe27a" opacity=".35"/><circle r="32" fill="#ffd24a" opacity=".5"/>'
             '<circle r="28" fill="url(#brass)" filter="url(#metal-relief)"/><circle r="20" fill="#fff2a0"/>'
             '<circle cx="-6" cy="-7" r="7" fill="#fff"/>', "the brass start knob, lit")
    pkg.clips["yard-knob"] = {"children": [still(knob)], "hit": [-30, -30, 60, 60]}
    parts = [
        still(lever_outline, (0, 0), frames=[1, 1]),
        # the lever: flying in, set in its slot, pulled down
        drawn(5, lever_at, 1.1, frames=[2, 24], keys={2: {"at": [-40, 120], "rotate": 40, "alpha": .4},
                                                    5: {"at": list(lever_at), "rotate": -40, "alpha": 1},
                                                    10: {"at": list(lever_at), "rotate": 30}}),
        {"name": "k1", "is": "yard-knob", "at": [76, 4], "frames": [11, 11]},
        still(knob, (76, 4), frames=[12, 23]),
    ]
    # steam from the pipes: rising as the lever is pulled, puffing while it plays, drifting after
    for k, x in enumerate((-120, -60, 0, 60, 120)):
        parts.append(still(steam, (x, -200), frames=[6, 10], keys={6: {"at": [x, -200], "alpha": 0, "scale": .4},
                                                                  10: {"at": [x + 10, -250], "alpha": .8, "scale": .8}}))
        for j in range(2):
            f0 = 12 + (k + j * 5) % 6
            parts.append(still(steam, (x, -210), frames=[f0, min(f0 + 6, 23)],
                               keys={f0: {"at": [x, -210], "alpha": .9, "scale": .5},
                                     min(f0 + 6, 23): {"at": [x + 20, -290], "alpha": 0, "scale": 1.1}}))
    parts.append(still(steam, (30, -260), frames=[24, 24], keys={24: {"alpha": .45, "scale": 1.2}}))
    pkg.clips["puz6"] = {"frames": 24, "labels": {"a2": 11}, "stops": [1, 24], "svg": base, "hit": [-w / 2, -h / 2, w, h],
                         "children": parts}


def horse(fill):
    """A carousel horse on its brass pole, prancing to the left: body, arched neck, head, mane,
    tail, two legs raised and two down, a red saddle."""
    return ('<path d="M0 -120 V70" stroke="url(#brass)" stroke-width="6"/>'
            f'<g fill="{fill}" stroke="#2a1a0c" stroke-width="2.2" stroke-linejoin="round">'
            '<path d="M-30 26 l-18 22 l6 5 l20 -20 Z M-16 30 l-4 30 h8 l4 -28 Z M24 28 l10 30 h8 l-8 -32 Z M32 22 l22 16 l4 -6 l-20 -16 Z"/>'
            '<ellipse cx="2" cy="14" rx="40" ry="20"/>'
            '<path d="M-26 4 q-8 -28 -14 -40 l-16 -6 q-8 2 -4 10 l14 6 q4 16 4 34 Z"/></g>'
            '<path d="M-40 -36 q10 -6 18 4 q4 12 2 26" stroke="#e4b444" stroke-width="5" fill="none" stroke-linecap="round"/>'
            '<path d="M40 8 q18 -4 22 18" stroke="#e4b444" stroke-width="6" fill="none" stroke-linecap="round"/>'
            '<circle cx="-48" cy="-34" r="2.4" fill="#2a1a0c"/>'
            '<path d="M-10 -6 h22 l4 16 h-30 Z" fill="#c81e1e" stroke="#6a0a0a" stroke-width="1.5"/>')


def turning(k, f):
    """Where horse k stands on frame f as the carousel turns twice, slowing to a stop by f22."""
    t = min(f - 1, 21)
    a = math.pi / 2 + k * math.pi / 2 + 2 * math.pi * 2 * (1 - (1 - t / 21) ** 2)
    return a, {"at": [round(150 * math.cos(a), 1), round(86 + 30 * math.sin(a), 1)], "scale": round(.84 + .16 * math.sin(a), 3)}


def carousel(pkg):
    """24 frames: f1 the little hand carousel at rest, its drawer shut; f2-f23 it turns to the
    music, slows and stops, and the drawer slides out of its centre pillar; f24 `obj6`, a brass
    star in the drawer."""
    w, h = CAROUSEL
    canopy = ''.join(f'<path d="M{-190 + k * 38} -120 L0 -190 L{-152 + k * 38} -120 Z" fill="url({"#canvas-scarlet" if k % 2 else "#canvas-cream"})"/>'
                     for k in range(10))
    body = (shadow(0, 170, 200, 24, .8)
            + '<ellipse cx="0" cy="140" rx="196" ry="40" fill="url(#dark-wood)"/><ellipse cx="0" cy="128" rx="196" ry="40" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
            '<ellipse cx="0" cy="128" rx="170" ry="32" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>')
    base = p(pkg, "yard-carousel", w + 20, h + 40, body, "the little hand carousel's turning floor")
    pillar = p(pkg, "yard-carousel-pillar", 100, 280, plank(-34, -130, 68, 260, "url(#wagon-blue)", 6)
               + '<rect x="-26" y="-20" width="52" height="40" rx="4" fill="#0a1030"/>' + barber(-40, -130, 8, 260) + barber(32, -130, 8, 260),
               "the carousel's centre pillar and its drawer's slot")
    top = p(pkg, "yard-carousel-top", w + 20, 460, canopy + '<path d="M-190 -120 Q0 -96 190 -120 L190 -110 Q0 -84 -190 -110 Z" fill="url(#gold-trim)"/>'
            + "".join(f'<path d="M{-180 + k * 40} -108 q20 14 40 0" stroke="#c81e1e" stroke-width="6" fill="none"/>' for k in range(9))
            + '<path d="M0 -190 V-214" stroke="#6a4020" stroke-width="3"/><path d="M0 -214 L26 -206 L0 -198 Z" fill="#e01e1e"/>',
            "the carousel's striped canopy")
    drawer = p(pkg, "yard-carousel-drawer", 120, 90,
               '<path d="M-30 -14 H30 L36 22 H-36 Z" fill="url(#velvet-crimson)"/>'
               + plank(-40, 14, 80, 22, "url(#wagon-mustard)", 3) + '<circle cx="0" cy="25" r="4" fill="url(#brass)"/>',
               "the drawer of the carousel's pillar")
    colours = ("#fff4e6", "#f0c050", "#fff4e6", "#c8e8f0")
    behind, before = [], []
    # four horses round the pillar: a horse is drawn under the pillar on the frames it passes
    # behind it, over it on the others, one child for each stretch
    for k in range(4):
        horse_pic = p(pkg, f"yard-horse-{k}", 150, 260, horse(colours[k]), "a carousel horse on its pole")
        runs = []
        for f in range(1, 25):
            a, key = turning(k, f)
            front = math.sin(a) > 0
            if runs and runs[-1][0] == front:
                runs[-1][1][f] = key
            else:
                runs.append((front, {f: key}))
        for front, keys in runs:
            f0, f1 = min(keys), max(keys)
            # each stretch runs on to where the horse stands on the next frame, so it does not jump
            if f1 < 24:
                keys[f1] = dict(keys[f1])
            (before if front else behind).append(still(horse_pic, frames=[f0, f1], keys=keys))
    parts = behind + [still(pillar), still(drawer, (0, 0), frames=[20, 24], keys={20: {"at": [0, 0]}, 23: {"at": [0, 40]}, 24: {"at": [0, 40]}})]
    parts += before + [still(top, (0, 0)),
                       # the reward lies in the drawer once it is out
                       reward("obj6", 6, (0, 26), .8, frame=24)]
    pkg.clips["puz7"] = {"frames": 24, "stops": [1, 24], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def chest(pkg):
    """The props chest on the props wagon's step: dials under a crown, an anchor, a bell and a
    horseshoe; its lid lifts; f12 `obj9`, the knife-thrower's knife."""
    w, h = CHEST
    base = (shadow(0, 168, 230, 18, .8)
            + plank(-210, 130, 420, 30, "url(#bare-wood)", 3)
            + '<path d="M-196 -90 L196 -90 L196 130 L-196 130 Z" fill="url(#wagon-red)" filter="url(#wood-relief)"/>'
            + '<rect x="-196" y="-90" width="392" height="38" fill="#200806"/><rect x="-186" y="-86" width="372" height="24" fill="url(#velvet-crimson)"/>'
            + '<rect x="-182" y="-44" width="364" height="162" rx="6" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>'
            + "".join(f'<rect x="{x}" y="-92" width="14" height="224" fill="url(#brass)" filter="url(#metal-relief)"/>' for x in (-196, 182))
            + look.sides(392, 220, "sun", -196, -90))
    lid = ('<path d="M-204 -96 L204 -96 L196 -50 L-196 -50 Z" fill="url(#wagon-red)" filter="url(#wood-relief)"/>'
           '<path d="M-204 -96 Q0 -150 204 -96 Z" fill="url(#wagon-red)" filter="url(#wood-relief)"/>'
           '<path d="M-204 -96 Q0 -150 204 -96" stroke="url(#gold-trim)" stroke-width="4" fill="none"/>'
           + scroll(-150, -76, 300) + '<rect x="-20" y="-62" width="40" height="20" rx="4" fill="url(#brass)" filter="url(#metal-relief)"/>')
    opened = ('<path d="M-204 -92 L204 -92 L190 -220 L-190 -220 Z" fill="url(#dark-wood)" filter="url(#wood-relief)"/>'
              '<path d="M-180 -100 L180 -100 L168 -208 L-168 -208 Z" fill="url(#velvet-crimson)"/>'
              '<path d="M-204 -92 H204" stroke="url(#gold-trim)" stroke-width="5"/>')
    knife = reward("obj9", 9, (0, -74), 1.5, rotate=90)
    yard_locks.lock(pkg, "puz11", ("crown", "anchor", "bell", "horseshoe"), (4, 1, 2, 3), knife, "the props chest", CHEST,
                    base, lid, {2: {"scale": [1, 1]}, 11: {"scale": [1, -2.6]}}, (0, -92), opened=opened)


def lion(eye_hollow=True):
    """The roaring lion painted on the strongman's door: its mane, its open jaws; its one eye an
    empty faceted hollow in the jewel's shape."""
    mane = "".join(f'<path d="M0 0 L{110 * math.cos(a - .2):.1f} {110 * math.sin(a - .2):.1f} L{126 * math.cos(a):.1f} {126 * math.sin(a):.1f} '
                   f'L{110 * math.cos(a + .2):.1f} {110 * math.sin(a + .2):.1f} Z" fill="{"#c86a10" if k % 2 else "#e8961e"}"/>'
                   for k, a in enumerate(2 * math.pi * j / 18 for j in range(18)))
    out = (f'<g transform="translate(0 -60)">{mane}'
           '<ellipse cx="0" cy="8" rx="78" ry="84" fill="#f4b848"/>'
           '<path d="M-30 -40 q-20 -20 -44 -10 M30 -40 q20 -20 44 -10" stroke="#6a3808" stroke-width="5" fill="none"/>'
           # the painted eye, left
           '<path d="M-52 -18 q18 -14 36 0 q-18 12 -36 0 Z" fill="#fff8e0"/><circle cx="-34" cy="-18" r="6" fill="#2a1406"/>'
           # the nose and the roaring jaws
           '<path d="M-18 10 h36 l-18 20 Z" fill="#5a2a08"/>'
           '<path d="M-46 44 q46 -14 92 0 q-10 50 -46 50 q-36 0 -46 -50 Z" fill="#6a0a0a"/>'
           '<path d="M-40 46 l8 14 l8 -12 l8 14 l8 -14 l8 14 l8 -14 l8 14 l8 -14" fill="#fff8e0"/>'
           '<path d="M-60 30 q-20 2 -30 -6 M60 30 q20 2 30 -6 M-60 40 q-20 8 -34 4 M60 40 q20 8 34 4" stroke="#6a3808" stroke-width="2" fill="none"/>')
    if eye_hollow:
        out += (f'<g transform="translate(34 -20) scale(.42)"><path d="{GEM}" fill="#120804" stroke="#e4b444" stroke-width="5"/>'
                '<path d="M-40 -14 H40 M-24 -34 L-10 -14 L0 -34 L10 -14 L24 -34 M-10 -14 L0 44 L10 -14" stroke="#5a3a18" stroke-width="3" fill="none"/></g>')
    return out + "</g>"


def door(pkg):
    """12 frames: f1 the strongman's wagon door painted with a roaring lion, its one eye an empty
    faceted hollow; f2-f11 the jewel set in, the eye glints, the door swings open; f12 `obj11`, the
    strongman's mallet inside."""
    w, h = DOOR
    frame = (plank(-150, -210, 300, 420, "url(#wagon-blue)", 4)
             + '<rect x="-130" y="-190" width="260" height="392" rx="4" fill="#160c06"/>'
             '<rect x="-130" y="-190" width="260" height="392" rx="4" fill="url(#velvet-crimson)" opacity=".35"/>'
             '<path d="M-130 150 H130 V202 H-130 Z" fill="url(#dark-wood)"/>'
             # a barbell on its rack inside, the strongman's
             '<path d="M-90 -40 h180" stroke="url(#iron-dark)" stroke-width="8"/><circle cx="-96" cy="-40" r="26" fill="url(#iron-dark)"/>'
             '<circle cx="96" cy="-40" r="26" fill="url(#iron-dark)"/>')
    base = p(pkg, "yard-door-frame", w + 20, h + 20, frame, "the strongman's doorway")
    leaf = (plank(-130, -190, 260, 392, "url(#wagon-blue)", 3)
            + '<rect x="-116" y="-176" width="232" height="364" rx="4" fill="none" stroke="url(#gold-trim)" stroke-width="4"/>'
            + scroll(-100, 160, 200) + lion() + '<circle cx="104" cy="20" r="9" fill="url(#brass)" filter="url(#metal-relief)"/>'
            + look.sides(260, 392, "sun"))
    leaf_path = p(pkg, "yard-door-leaf", w, h, leaf, "the strongman's door, its lion and the empty eye")
    open_leaf = p(pkg, "yard-door-open", 80, h + 60, '<path d="M-30 -190 L30 -220 L30 230 L-30 202 Z" fill="url(#wagon-blue)" filter="url(#wood-relief)"/>'
                  '<path d="M-30 -190 L30 -220 L30 230 L-30 202 Z" fill="#0a1030" opacity=".45"/>', "the door swung open")
    glint = p(pkg, "yard-glint", 80, 80, '<path d="M0 -36 L6 -6 L36 0 L6 6 L0 36 L-6 6 L-36 0 L-6 -6 Z" fill="#fff"/>'
              '<circle r="10" fill="#e8fcff"/>', "a glint")
    eye = (34, -80)
    parts = [reward("obj11", 11, (0, 60), 1.9, rotate=-30),
             still(leaf_path, frames=[1, 11], pivot=(-130, 0), keys={7: {"scale": [1, 1]}, 11: {"scale": [.08, 1]}}),
             drawn(10, eye, .42, frames=[2, 8], keys={2: {"at": [eye[0] - 60, eye[1] + 160], "alpha": .3, "scale": .8},
                                                    5: {"at": list(eye), "alpha": 1, "scale": .42}, 7: {"alpha": 1}, 8: {"alpha": 0}}),
             still(glint, eye, frames=[5, 7], keys={5: {"scale": .3, "alpha": 0}, 6: {"scale": 1.2, "alpha": 1}, 7: {"scale": .5, "alpha": 0}}),
             still(open_leaf, (-160, 0), frames=[12, 12])]
    pkg.clips["puz13"] = {"frames": F, "stops": [1, F], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def striker(pkg):
    """12 frames: f1 the high striker: the padded pad at its foot, the tall post with its scale,
    the brass bell on top, a mallet's outline painted on the base; f2-f11 the mallet strikes, the
    puck runs up and rings the bell, the little door in the base drops; f12 `obj12`, a brass star
    in the base."""
    w, h = STRIKER
    post = (shadow(0, 250, 110, 16, .8)
            + plank(-70, 150, 140, 100, "url(#wagon-red)", 6)
            + '<rect x="-58" y="162" width="116" height="76" rx="4" fill="none" stroke="url(#gold-trim)" stroke-width="3"/>'
            + '<rect x="-28" y="206" width="56" height="34" rx="3" fill="#140806"/>'
            + plank(-26, -210, 52, 362, "url(#canvas-cream)", 4)
            + "".join(f'<path d="M-24 {y} h{16 if k % 2 else 30}" stroke="#c81e1e" stroke-width="4"/>' for k, y in enumerate(range(-180, 140, 30)))
            + '<path d="M14 -200 V150" stroke="url(#iron-dark)" stroke-width="6"/>'
            # the bell on its bracket at the top
            + '<path d="M0 -212 v-14" stroke="#3a2608" stroke-width="5"/>'
            '<path d="M-30 -226 Q-30 -262 0 -262 Q30 -262 30 -226 L38 -216 H-38 Z" fill="url(#brass)" filter="url(#metal-relief)"/>'
            '<circle cx="0" cy="-212" r="6" fill="#3a2608"/>'
            # the pad and the mallet's outline painted on the base
            '<rect x="-56" y="130" width="64" height="22" rx="8" fill="url(#velvet-crimson)" stroke="#3a0a0a" stroke-width="2"/>'
            + '<rect x="2" y="-210" width="16" height="362" fill="#1a2a5a" opacity=".25"/><rect x="40" y="150" width="30" height="100" fill="#1a2a5a" opacity=".25"/>')
    base = p(pkg, "yard-striker", w + 40, h + 60, post, "the high striker, its pad, its post and its bell")
    # the mallet's outline above the little door, its head on the left, its handle across: shown
    # until the mallet strikes
    mallet_outline = p(pkg, "yard-striker-mallet-outline", w + 40, h + 60,
                       chalk("M-54 166 h26 v36 h-26 Z M-28 178 h76 q6 6 0 12 h-76", 4, "#fff2c0", op=1),
                       "the mallet's outline painted on the striker's base")
    door = p(pkg, "yard-striker-door", 80, 60, plank(-32, -24, 64, 48, "url(#wagon-mustard)", 3) + '<circle cx="18" cy="0" r="4" fill="url(#brass)"/>',
             "the little door in the striker's base")
    puck = p(pkg, "yard-puck", 40, 30, '<rect x="-12" y="-8" width="24" height="16" rx="4" fill="url(#iron-dark)" filter="url(#metal-relief)"/>', "the striker's puck")
    ring = p(pkg, "yard-ring", 190, 110, '<path d="M-50 -20 q-14 20 0 40 M-64 -30 q-20 30 0 60 M50 -20 q14 20 0 40 M64 -30 q20 30 0 60" '
             'stroke="#fff6b0" stroke-width="5" fill="none" stroke-linecap="round"/>', "the ring of the bell")
    parts = [still(mallet_outline, (0, 0), frames=[1, 1]), reward("obj12", 12, (0, 204), .7),
             still(door, (0, 228), frames=[1, 11], pivot=(0, 24), keys={9: {"scale": [1, 1]}, 11: {"scale": [1, -.4]}}),
             still(door, (0, 240), frames=[12, 12], keys={12: {"scale": [1, .35]}}),
             still(puck, (14, 140), frames=[1, 11], keys={3: {"at": [14, 140]}, 6: {"at": [14, -200]}, 9: {"at": [14, 140]}}),
             still(ring, (0, -236), frames=[6, 8], keys={6: {"alpha": 1}, 8: {"alpha": 0}}),
             drawn(11, (-24, 100), 1.2, frames=[2, 5], keys={2: {"at": [-120, 30], "rotate": -70, "alpha": .5},
                                                          4: {"at": [-30, 90], "rotate": 10, "alpha": 1}, 5: {"at": [-60, 70], "rotate": -20, "alpha": 0}})]
    pkg.clips["puz14"] = {"frames": F, "stops": [1, F], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def locker(pkg):
    """The clown wagon's locker: dials under a moon, a kite, a balloon and a bird; its door swings
    open; f12 `obj18`, the magic wand on the velvet inside."""
    w, h = LOCKER
    base = (plank(-214, -176, 428, 352, "url(#wagon-red)", 4)
            + "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="#fff2a8" opacity=".8"/>' for x, y in ((-196, -150), (196, -150), (-196, 150), (196, 150)))
            + '<rect x="-170" y="-160" width="340" height="150" rx="6" fill="#1a0608"/>'
            '<rect x="-160" y="-150" width="320" height="130" rx="4" fill="url(#velvet-crimson)"/>'
            '<path d="M-160 -40 H160" stroke="url(#gold-trim)" stroke-width="4"/>'
            + '<rect x="-196" y="0" width="392" height="160" rx="8" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
            '<rect x="-186" y="8" width="372" height="144" rx="6" fill="none" stroke="#8e1420" stroke-width="3"/>'
            + look.sides(428, 352, "sun"))
    cover = (plank(-172, -162, 344, 154, "url(#canvas-cream)", 5)
             + stripes_door() + '<circle cx="150" cy="-86" r="10" fill="url(#brass)" filter="url(#metal-relief)"/>')
    opened = ('<path d="M-172 -162 L-226 -186 L-226 20 L-172 -8 Z" fill="url(#canvas-cream)"/>'
              '<path d="M-172 -162 L-226 -186 L-226 20 L-172 -8 Z" fill="#3a1a2a" opacity=".3"/>')
    wand = reward("obj18", 18, (0, -90), 1.6, rotate=90)
    yard_locks.lock(pkg, "puz22", ("moon", "kite", "balloon", "bird"), (1, 4, 6, 5), wand, "the clown wagon's locker", LOCKER,
                    base, cover, {2: {"scale": [1, 1]}, 11: {"scale": [.1, 1]}}, (-172, -86), opened=opened, dials_y=110)


def stripes_door():
    """The locker door's painted front: red and white diagonal stripes, a clown's ruff of a border."""
    out = ['<clipPath id="locker-door"><rect x="-164" y="-154" width="328" height="138" rx="4"/></clipPath><g clip-path="url(#locker-door)">']
    for k in range(-8, 12):
        x = -164 + k * 34
        out.append(f'<path d="M{x} -154 l17 0 l-60 138 l-17 0 Z" fill="#c81e1e" opacity=".85"/>')
    out.append('</g><rect x="-164" y="-154" width="328" height="138" rx="4" fill="none" stroke="url(#gold-trim)" stroke-width="4"/>')
    return "".join(out)
