"""The traveller of the intro, painted in the lane's noon light: the sun stands high, so his hat's
brim and his shoulders catch it, the brim shades his face, his clothes darken downwards and his
shadow is a short pool under his feet. He is drawn in pieces (body, thighs, shins, upper arms,
forearms) so that his knees and elbows bend as he walks; the clips here pose the pieces frame by
frame, the intro moves the whole figure."""
import math

TINT = "noon"  # as the garden's things take it
LINE = 'stroke="#2a1a10" stroke-width="1.2" stroke-opacity=".55"'
SUN = 'stroke="#fff6d6" stroke-linecap="round"'  # a rim of sunlight along an upper edge
HIP, KNEE, SHOULDER, ELBOW = -72, -38, -119, -100
STRIDE = 8  # frames to a full stride, as his speed along the lane asks


def shade(gid, light, mid, dark):
    """A gradient lit from above, the noon sun a little to the left."""
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2=".25" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset=".45" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')


FIGURE = ("<defs>" + shade("skin", "#f6d0a8", "#dca07a", "#9a6244") + shade("hat", "#fff2b8", "#e6c264", "#9a7428")
          + shade("shirt", "#fffdf4", "#e8dcc2", "#a89a80") + shade("vest", "#7cc49a", "#3e7a5a", "#1e3e2c")
          + shade("cloth", "#8a6242", "#56381f", "#2a180c") + shade("pack", "#d49a5e", "#9a6a3a", "#4e3018")
          + shade("roll", "#f06a4a", "#b8382a", "#6a1a12") + shade("boot", "#6a4628", "#34200f", "#140a04")
          + '<filter id="far-side" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
          'values=".7 0 0 0 0  0 .7 0 0 0  0 0 .76 0 0  0 0 0 1 0"/></filter></defs>')


def draw(pkg):
    pics = {"side": ((-32, -168, 64, 172), side_body()), "thigh": ((-10, -76, 22, 44), thigh()),
            "shin": ((-10, -44, 32, 48), shin()), "upper-arm": ((-7, -124, 14, 28), upper_arm()),
            "forearm": ((-7, -104, 14, 30), forearm()), "back": ((-28, -168, 56, 172), back_body()),
            "back-leg": ((-8, -74, 16, 78), back_leg()), "back-arm": ((-6, -122, 12, 44), back_arm())}
    for name, (box, body) in pics.items():
        pkg.svg(f"traveller-{name}", box, FIGURE + body, f"the traveller: {name.replace('-', ' ')}", tint=TINT)
    for name in ("thigh", "shin", "upper-arm", "forearm"):  # his far side, in his own shadow
        box, body = pics[name]
        pkg.svg(f"traveller-{name}-far", box, FIGURE + f'<g filter="url(#far-side)">{body}</g>',
                f"the traveller: his far {name.replace('-', ' ')}", tint=TINT)
    pkg.svg("traveller-shadow", (-30, -6, 60, 12),
            '<ellipse cx="2" cy="0" rx="26" ry="5" fill="url(#contact-shadow)"/><ellipse cx="2" cy="0" rx="15" ry="2.6" '
            'fill="#0a0604" opacity=".35"/>', "the traveller's short noon shadow")


# ---------------------------------------------------------------- the poses

def lerp_table(table, f):
    """The pose at frame f between the keys of `table` (frame: tuple of angles)."""
    frames = sorted(table)
    if f <= frames[0]:
        return table[frames[0]]
    for a, b in zip(frames, frames[1:]):
        if f <= b:
            t = (f - a) / (b - a)
            return tuple(x + t * (y - x) for x, y in zip(table[a], table[b]))
    return table[frames[-1]]


def stride(f, phase):
    """A leg's hip and knee angles in degrees at frame f (forward and bent positive): the knee bends
    most just after the foot leaves the ground, and is nearly straight while the foot bears him."""
    p = 2 * math.pi * (f - 1) / STRIDE + phase
    return 22 * math.sin(p), 5 + 40 * max(0.0, math.cos(p + 0.4)) ** 2


def swing(f, phase):
    """An arm's shoulder and elbow angles: it swings against its own side's leg, bent more in front."""
    p = 2 * math.pi * (f - 1) / STRIDE + phase + math.pi
    return 18 * math.sin(p), 10 + 14 * max(0.0, math.sin(p))


def turned(v, deg):
    r = math.radians(deg)
    return v[0] * math.cos(r) - v[1] * math.sin(r), v[0] * math.sin(r) + v[1] * math.cos(r)


def jointed(pkg, upper, lower, x, top, joint, pose, frames, bend):
    """Two pieces hinged at a joint: the upper turns about (x, top), the lower about the joint's
    place on it. `pose(f)` gives the upper's forward angle and the joint's bend; `bend` is -1 where
    the joint bends backwards (a knee), 1 where it bends forwards (an elbow)."""
    ups, lows = {}, {}
    for f in range(frames[0], frames[1] + 1):
        fwd, flex = pose(f)
        rot = -fwd
        kx, ky = turned((0, joint - top), rot)
        ups[f] = {"rotate": round(rot, 1)}
        lows[f] = {"at": [round(x + kx, 2), round(top + ky, 2)], "rotate": round(rot - bend * flex, 1)}
    P = pkg.pics
    return [{"svg": f"{P}/{upper}.svg", "input": False, "pivot": [0, top], "at": [x, top], "frames": [1, 72], "keys": ups},
            {"svg": f"{P}/{lower}.svg", "input": False, "pivot": [0, joint], "frames": [1, 72], "keys": lows}]


def side_clip(pkg):
    """`travellerSide`: seen from his left, he strides along the lane (1-32), stops at the gate, lifts
    its latch and pushes it open (33-40), and steps into the gateway (41-43)."""
    push = {"far": {33: (10, 10), 36: (78, 4), 40: (70, 6), 42: (30, 14)},
            "near": {33: (20, 10), 36: (84, 4), 40: (80, 6), 42: (40, 14), 44: (-10, 10)}}
    step = {"far": {33: (0, 5), 41: (-4, 6), 43: (-14, 24)}, "near": {33: (0, 5), 40: (0, 5), 41: (16, 32), 43: (18, 6)}}

    def pose(walk, table, phase):
        return lambda f: walk(f, phase) if f <= 32 else lerp_table(table, f)

    parts = {}
    for side, phase, x in (("far", math.pi, -2), ("near", 0.0, 2)):
        sfx = "-far" if side == "far" else ""
        parts[side] = (jointed(pkg, "traveller-upper-arm" + sfx, "traveller-forearm" + sfx, x, SHOULDER, ELBOW,
                               pose(swing, push[side], phase), (1, 45), 1),
                       jointed(pkg, "traveller-thigh" + sfx, "traveller-shin" + sfx, x, HIP, KNEE,
                               pose(stride, step[side], phase), (1, 45), -1))
    body = {"svg": f"{pkg.pics}/traveller-side.svg", "input": False}
    far_arm, far_leg = parts["far"]
    near_arm, near_leg = parts["near"]
    pkg.clips["travellerSide"] = {"frames": 72, "input": False, "children": far_arm + far_leg + [body] + near_leg + near_arm}
    return "travellerSide"


def back_clip(pkg, frames):
    """`travellerBack`: from behind, walking away from us into the garden for `frames` frames of its
    own (it starts when it is placed): each leg shortens as its foot lifts, each arm as it swings
    forward, against the leg on its side."""
    P = pkg.pics

    def lift(f, ph, depth):
        return round(1 - depth * (1 + math.sin(ph + f * 2 * math.pi / STRIDE)) / 2, 3)

    span = range(1, frames + 1)
    legs = [{"svg": f"{P}/traveller-back-leg.svg", "input": False, "pivot": [0, -72], "at": [x, -72],
             "keys": {f: {"scale": [1, lift(f, ph, 0.14)]} for f in span}} for x, ph in ((-7, 0), (7, math.pi))]
    arms = [{"svg": f"{P}/traveller-back-arm.svg", "input": False, "pivot": [0, -120], "at": [x, -120],
             "keys": {f: {"scale": [sx, lift(f, ph + math.pi, 0.16)], "rotate": round(sx * 4 * math.sin(ph + f * 2 * math.pi / STRIDE), 1)}
                      for f in span}} for x, sx, ph in ((-20, 1, 0), (20, -1, math.pi))]
    pkg.clips["travellerBack"] = {"frames": frames, "input": False,
                                  "children": legs + [{"svg": f"{P}/traveller-back.svg", "input": False}] + arms}
    return "travellerBack"


# ---------------------------------------------------------------- the pictures

def hat(cx, cy, back=False):
    """A wide straw hat banded in terracotta: the sun full on its crown and the top of its brim,
    the brim's underside dark, its weave just showing."""
    rx = 21 if back else 23
    under = f'<ellipse cx="{cx}" cy="{cy + 1.6}" rx="{rx}" ry="4.4" fill="#6a4a1a"/>'
    brim = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="4" fill="url(#hat)" {LINE}/>'
    lit = f'<path d="M{cx - rx + 3} {cy - 0.6} Q{cx} {cy - 5.5} {cx + rx - 3} {cy - 0.6}" fill="none" {SUN} stroke-width="1.8" opacity=".85"/>'
    weave = "".join(f'<path d="M{cx - 18 + 6 * i} {cy - 1} l2 3.5" stroke="#a8802e" stroke-width=".8" opacity=".6"/>' for i in range(7))
    crown = (f'<path d="M{cx - 11} {cy - 1} Q{cx - 11} {cy - 15} {cx} {cy - 16} Q{cx + 11} {cy - 15} {cx + 11} {cy - 1} Z" '
             f'fill="url(#hat)" {LINE}/><rect x="{cx - 11}" y="{cy - 5}" width="22" height="4" fill="#a8482a"/>'
             f'<path d="M{cx - 11} {cy - 4.6} H{cx + 11}" stroke="#e07a50" stroke-width=".9"/>'
             f'<path d="M{cx - 8} {cy - 12} Q{cx} {cy - 17.5} {cx + 8} {cy - 12}" fill="none" {SUN} stroke-width="2.2" opacity=".9"/>')
    return under + brim + weave + lit + crown


def side_body():
    """His body from his left: the pack and its rolled red blanket on his back, a linen shirt under a
    jade waistcoat, the belt, his head under the hat's shade. His limbs are pieces of their own."""
    return (
        # the pack, its strap, the blanket roll on top; the sun on their tops, their undersides dark
        f'<rect x="-29" y="-124" width="20" height="46" rx="6" fill="url(#pack)" {LINE}/>'
        '<path d="M-28 -112 H-10" stroke="#4e3018" stroke-width="2"/><rect x="-22" y="-110" width="6" height="5" fill="#e0b860"/>'
        '<path d="M-27 -84 Q-19 -79 -11 -84" fill="none" stroke="#1e1008" stroke-width="3" opacity=".5"/>'
        f'<rect x="-31" y="-133" width="25" height="11" rx="5.5" fill="url(#roll)" {LINE}/>'
        f'<path d="M-27 -132.5 H-10" fill="none" {SUN} stroke-width="1.6" opacity=".8"/>'
        '<path d="M-24 -133 v11 M-14 -133 v11" stroke="#f0d0a0" stroke-width="1.4" opacity=".7"/>'
        # the shirt, the waistcoat and its buttons; folds under the arm, the lower body in its own shade
        f'<path d="M-11 -121 Q0 -128 11 -121 L13 -80 H-12 Z" fill="url(#shirt)" {LINE}/>'
        f'<path d="M-11 -121 Q-2 -125 6 -123 L9 -106 Q12 -92 13 -80 H-12 Z" fill="url(#vest)" {LINE}/>'
        '<path d="M-11 -100 Q0 -96 12 -100 L13 -80 H-12 Z" fill="#0e1a12" opacity=".28"/>'
        '<path d="M-4 -110 q3 6 1 12 M3 -104 q2 5 0 10 M-8 -92 q5 2 10 0" fill="none" stroke="#163022" stroke-width="1.1" opacity=".7"/>'
        '<circle cx="8.5" cy="-110" r="1.2" fill="#f4e6b0"/><circle cx="10" cy="-100" r="1.2" fill="#e8d8a0"/>'
        '<circle cx="11" cy="-90" r="1.2" fill="#c8b880"/>'
        '<path d="M-6 -123 Q0 -108 9 -96" fill="none" stroke="#4e3018" stroke-width="3.5"/>'
        f'<path d="M-11 -121 Q-2 -126.5 8 -123.5" fill="none" {SUN} stroke-width="2.2" opacity=".9"/>'
        f'<rect x="-12" y="-81" width="26" height="6" fill="#3a2414" {LINE}/>'
        '<rect x="8" y="-80.5" width="5" height="5" fill="none" stroke="#d8b060" stroke-width="1.2"/>'
        # the neck and head: ear, nose, the hair under the hat, a short beard; the brim's shadow over the eyes
        '<path d="M-2 -131 h8 v9 h-8 Z" fill="#b47a58"/>'
        f'<path d="M-6 -140 Q-6 -150 4 -150 Q14 -150 15 -141 L17 -136 L14 -135 Q14 -128 6 -127 Q-4 -127 -6 -134 Z" '
        f'fill="url(#skin)" {LINE}/>'
        '<path d="M-6 -140 Q-7 -134 -3 -131 L1 -134 Q-1 -139 0 -143 Z" fill="#5a3620"/>'
        '<path d="M3 -131 Q9 -127 13 -131 Q12 -134 9 -133 Z" fill="#5a3620" opacity=".8"/>'
        '<ellipse cx="1" cy="-138" rx="2" ry="3" fill="#b87a58"/><circle cx="10" cy="-141" r="1.2" fill="#2a1a10"/>'
        '<path d="M8 -144.5 h4" stroke="#5a3a22" stroke-width="1"/>'
        '<path d="M-6 -148 H17 L16.5 -139 Q6 -137 -6 -140 Z" fill="#3a1e0c" opacity=".5"/>'
        + hat(3, -149))


def thigh():
    """A thigh in brown cord trousers, lit along its front, rounding into the knee."""
    return (f'<path d="M-8 -74 H8 Q9 -56 7.5 -38 Q0 -34 -7 -38 Q-8.5 -56 -8 -74 Z" fill="url(#cloth)" {LINE}/>'
            '<path d="M6 -70 Q7.5 -56 6 -42" fill="none" stroke="#b08a62" stroke-width="1.6" opacity=".7"/>'
            '<path d="M-8 -74 H8 V-68 Q0 -66 -8 -68 Z" fill="#140a04" opacity=".35"/>')


def shin():
    """A shin in the same trousers, the cord creased at the knee, and a laced boot pointing ahead."""
    return (f'<path d="M-7 -41 Q0 -44 7.5 -41 Q8 -26 7 -9 H-6 Q-7 -26 -7 -41 Z" fill="url(#cloth)" {LINE}/>'
            '<path d="M-4 -36 q4 -2 8 0" fill="none" stroke="#1a0e06" stroke-width="1" opacity=".6"/>'
            '<path d="M5.5 -38 Q6.5 -26 5.5 -13" fill="none" stroke="#a07c56" stroke-width="1.3" opacity=".6"/>'
            f'<path d="M-7 -12 H7 Q10 -7 16 -5 Q20 -3 19 0 H-7 Z" fill="url(#boot)" {LINE}/>'
            f'<path d="M7 -11 Q10 -7 16 -5.5" fill="none" {SUN} stroke-width="1.2" opacity=".55"/>'
            '<path d="M-7 0 H19" stroke="#0e0804" stroke-width="2"/><path d="M1 -10 l3 2 M3 -12 l3 2" stroke="#8a6a4a" stroke-width=".8"/>')


def upper_arm():
    """The upper arm: the linen sleeve, the sun on the shoulder's cap."""
    return (f'<path d="M-5.5 -121 Q0 -124 5.5 -121 L5 -100 Q0 -98 -5 -100 Z" fill="url(#shirt)" {LINE}/>'
            f'<path d="M-4.5 -120.5 Q0 -123.5 4.5 -120.5" fill="none" {SUN} stroke-width="2" opacity=".95"/>'
            '<path d="M-5 -104 Q0 -101 5 -104 L5 -99.5 Q0 -97 -5 -99.5 Z" fill="#c8bca0"/>'
            '<path d="M2 -116 q1 6 -1 11" fill="none" stroke="#9a8c70" stroke-width=".9" opacity=".7"/>')


def forearm():
    """The forearm below the rolled sleeve, and the hand."""
    return (f'<path d="M-4 -101 L4 -101 L3.5 -86 Q0 -84 -3.5 -86 Z" fill="url(#skin)" {LINE}/>'
            f'<ellipse cx="0" cy="-82.5" rx="4.5" ry="5" fill="url(#skin)" {LINE}/>'
            f'<path d="M3 -99 L2.6 -88" fill="none" {SUN} stroke-width="1" opacity=".5"/>')


def back_body():
    """His body from behind: the hat's brim lit, the pack and its rolled red blanket, the waistcoat
    with the shirt's shoulders showing; his arms are pieces of their own."""
    return (f'<path d="M-18 -121 Q0 -129 18 -121 L16 -78 H-16 Z" fill="url(#vest)" {LINE}/>'
            '<path d="M-17 -98 Q0 -94 17 -98 L16 -78 H-16 Z" fill="#0e1a12" opacity=".3"/>'
            f'<path d="M-24 -120 Q-20 -124 -16 -121 L-17 -104 H-24 Z" fill="url(#shirt)" {LINE}/>'
            f'<path d="M24 -120 Q20 -124 16 -121 L17 -104 H24 Z" fill="url(#shirt)" {LINE}/>'
            f'<path d="M-23 -121 Q-18 -126 -9 -125 M23 -121 Q18 -126 9 -125" fill="none" {SUN} stroke-width="2.2" opacity=".9"/>'
            f'<rect x="-16" y="-80" width="32" height="6" fill="#3a2414" {LINE}/>'
            '<path d="M-9 -124 V-84 M9 -124 V-84" stroke="#4e3018" stroke-width="3"/>'
            f'<rect x="-13" y="-122" width="26" height="38" rx="6" fill="url(#pack)" {LINE}/>'
            '<path d="M-13 -106 H13" stroke="#4e3018" stroke-width="2"/><rect x="-3" y="-104" width="6" height="5" fill="#e0b860"/>'
            '<path d="M-11 -86 Q0 -81 11 -86" fill="none" stroke="#1e1008" stroke-width="3" opacity=".5"/>'
            f'<rect x="-16" y="-131" width="32" height="11" rx="5.5" fill="url(#roll)" {LINE}/>'
            f'<path d="M-12 -130.5 H12" fill="none" {SUN} stroke-width="1.6" opacity=".8"/>'
            '<path d="M-8 -131 v11 M8 -131 v11" stroke="#f0d0a0" stroke-width="1.4" opacity=".7"/>'
            '<rect x="-4" y="-135" width="8" height="6" fill="#a86e4e"/>'
            f'<path d="M-10 -140 Q-10 -150 0 -150 Q10 -150 10 -140 Q10 -133 0 -132 Q-10 -133 -10 -140 Z" fill="#5a3620" {LINE}/>'
            '<path d="M-10 -148 H10 V-141 Q0 -139 -10 -141 Z" fill="#1e0e04" opacity=".35"/>'
            + hat(0, -149, back=True))


def back_arm():
    """An arm from behind: the sleeve rolled to the elbow, the sun on its shoulder, forearm and hand."""
    return (f'<path d="M-4 -121 Q0 -123 4 -121 L3.5 -103 H-3.5 Z" fill="url(#shirt)" {LINE}/>'
            f'<path d="M-3.5 -103 H3.5 L3 -86 H-3 Z" fill="url(#skin)" {LINE}/>'
            f'<circle cx="0" cy="-82" r="4.2" fill="url(#skin)" {LINE}/>')


def back_leg():
    """A leg from behind: the trousers in the shade of his body, the boot's heel."""
    return (f'<path d="M-7 -72 H7 L6 -7 H-6 Z" fill="url(#cloth)" {LINE}/>'
            '<path d="M-7 -72 H7 V-64 H-7 Z" fill="#140a04" opacity=".35"/>'
            f'<path d="M-7 -9 H7 Q8 -2 7 1 H-7 Q-8 -2 -7 -9 Z" fill="url(#boot)" {LINE}/>')
