"""The clockwork theatre on its wheeled stage at the ring's far side, `puz37`, 36 frames: f1 the
curtain shut, a gallery of four empty seats `i1`-`i4` above it, each with a toy clown's outline;
f2-f20 the four clowns seated nod and the curtain opens; "a2" f21 the clockwork juggler holding
up three empty cups `q1` (a star in its floor), `q2` (a crescent moon), `q3` (a sun) and the drop
area `hit` over him and his cups, the knight behind, his visor down; "a3" f22 the balls in the
cups, the knight's visor up, his hand open and empty, a lance's outline on his shield; f23-f35
the toy lance in his hand, he rides once round the stage and lowers the gilded lance to its
front; f36 `obj31`, the gilded lance, the knight holding the toy lance."""
from drawing.framing import item, pic
from drawing.primitives import cbox

import look
from items import of

SIZE = (640, 420)
FRAMES = 36
SEATS = [(-150 + 100 * k, -160) for k in range(4)]
CUPS = [(-66, -52), (0, -70), (66, -52)]
CUP_SIGNS = ("star", "crescent", "sun")
BALLS = (28, 19, 16)  # star, moon and sun balls, cups q1 to q3
KNIGHT = (160, 30)
LIGHT = "canvas"


def pict(pkg, name, box, body, note):
    return look.picture(pkg, name, box, body, note, tint=LIGHT)


def wheel(x, y, r=34):
    spokes = "".join(f'<path d="M{x} {y} l{r * .86 * c:.1f} {r * .86 * s:.1f}" stroke="#f0c040" stroke-width="4"/>'
                     for c, s in ((1, 0), (.5, .87), (-.5, .87), (-1, 0), (-.5, -.87), (.5, -.87)))
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#7a0e0c" stroke="#2a1008" stroke-width="5"/>' + spokes
            + f'<circle cx="{x}" cy="{y}" r="8" fill="url(#brass-warm)"/>')


def stage(pkg):
    """The theatre: its wheeled base, its painted proscenium and gallery, the dark stage inside
    under painted stars."""
    body = (look.shadow(0, 206, 300, 18)
            + look.block(-290, 120, 280, 170, 30, "url(#wagon-blue)", "url(#wagon-mustard)", "#101a5a")
            + "".join(wheel(x, 186) for x in (-220, -90, 90, 220))
            + '<path d="M-270 120 V-110 H270 V120 Z" fill="url(#wagon-mustard)" filter="url(#wood-relief)"/>'
            + '<path d="M-210 120 V-40 Q-210 -96 -150 -96 H150 Q210 -96 210 -40 V120 Z" fill="#120a24"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#fff4c0" opacity=".8"/>'
                      for x, y in ((-160, -60), (-90, -80), (-20, -70), (60, -84), (130, -66), (170, -30), (-180, -10)))
            + '<path d="M-210 120 V-40 Q-210 -96 -150 -96 H150 Q210 -96 210 -40 V120" fill="none" stroke="#c8241e" stroke-width="10"/>'
            + '<path d="M-210 120 V-40 Q-210 -96 -150 -96 H150 Q210 -96 210 -40 V120" fill="none" stroke="#f0c040" stroke-width="3"/>'
            + look.scroll(-240, 60, .5) + look.scroll(240, 60, .5)
            # the gallery: a balcony over the stage, its rail
            + look.block(-260, -210, 250, -110, 24, "url(#canvas-red)", "url(#wagon-mustard)", "#7a0e0c")
            + "".join(f'<rect x="{x - 46}" y="-206" width="92" height="90" rx="8" fill="#3a0a08"/>' for x, _ in SEATS)
            + '<rect x="-260" y="-124" width="510" height="14" rx="5" fill="url(#brass-warm)"/>'
            + '<rect x="-240" y="96" width="480" height="24" fill="url(#painted-wood)"/>')
    return pict(pkg, "theatre-stage", cbox(680, 460), body, "the clockwork theatre on its wheeled stage")


def curtain(pkg, side):
    s = 1 if side > 0 else -1
    folds = "".join(f'<path d="M{s * x} -96 Q{s * (x + 8)} 10 {s * x} 100" stroke="#40040e" stroke-width="5" fill="none" opacity=".55"/>'
                    for x in (30, 70, 110, 150, 190))
    body = (f'<path d="M0 -96 H{s * 212} V100 H0 Z" fill="url(#velvet-crimson)"/>' + folds
            + f'<path d="M0 86 H{s * 212}" stroke="#f0c040" stroke-width="8" stroke-dasharray="3 3"/>')
    return pict(pkg, f"theatre-curtain-{'r' if s > 0 else 'l'}", (min(0, s * 214), -100, 216, 204), body, "half of the theatre's curtain")


def juggler(pkg):
    """The clockwork juggler: a tin figure in a harlequin coat, his arms up holding his cups."""
    body = ('<ellipse cx="0" cy="100" rx="50" ry="9" fill="#000" opacity=".4"/>'
            '<path d="M-30 100 L-22 60 H22 L30 100 Z" fill="#2a3ea8"/>'
            '<path d="M-36 66 L-28 -10 H28 L36 66 Z" fill="url(#canvas-red)" filter="url(#cloth-relief)"/>'
            '<path d="M-28 -10 L0 28 L28 -10 M-32 30 L0 66 L32 30" stroke="#f0c040" stroke-width="4" fill="none"/>'
            '<path d="M-26 -4 L-66 -40 M26 -4 L66 -40 M0 -20 V-50" stroke="url(#brass-warm)" stroke-width="10" stroke-linecap="round"/>'
            '<circle cx="0" cy="-30" r="22" fill="#f4e0c8" stroke="#5a3208" stroke-width="2"/>'
            '<circle cx="-8" cy="-32" r="3" fill="#1a0a04"/><circle cx="8" cy="-32" r="3" fill="#1a0a04"/>'
            '<path d="M-9 -20 Q0 -14 9 -20" stroke="#a01010" stroke-width="3" fill="none"/>'
            '<circle cx="0" cy="-24" r="4" fill="#c8241e"/>'
            '<path d="M-24 -44 L-36 -70 L-10 -50 L0 -76 L10 -50 L36 -70 L24 -44 Z" fill="#2a3ea8" stroke="#f0c040" stroke-width="2"/>'
            '<rect x="30" y="20" width="26" height="8" rx="4" fill="url(#brass-warm)"/><circle cx="60" cy="24" r="9" fill="none" stroke="url(#brass-warm)" stroke-width="4"/>'
            # the harlequin's diamonds on his coat, his ruff, white gloves and black shoes
            + "".join(f'<path d="M{x} {y - 9} l7 9 l-7 9 l-7 -9 Z" fill="{c}" opacity=".85"/>'
                      for x, y, c in ((-16, 10, "#2a3ea8"), (16, 10, "#f0c040"), (-20, 46, "#f0c040"), (20, 46, "#2a3ea8"), (0, 44, "#fff4d8")))
            + '<path d="M-24 -10 l6 6 l6 -6 l6 6 l6 -6 l6 6 l6 -6 l6 6 l6 -6" stroke="#fff" stroke-width="5" fill="none" stroke-linejoin="round"/>'
            '<circle cx="-66" cy="-40" r="7" fill="#fff" stroke="#5a3208" stroke-width="1.5"/><circle cx="66" cy="-40" r="7" fill="#fff" stroke="#5a3208" stroke-width="1.5"/>'
            '<ellipse cx="-20" cy="100" rx="13" ry="5" fill="#1a1a22"/><ellipse cx="20" cy="100" rx="13" ry="5" fill="#1a1a22"/>')
    return pict(pkg, "theatre-juggler", (-80, -90, 160, 236), body, "the clockwork juggler, his arms up")


# a toy clown's outline painted on a gallery seat's back: his pointed hat and its bobble, his
# round face with its ruff, his arms held up, his wide coat on its round foot
SEAT_CLOWN = ('<g stroke="#fff4d0" stroke-width="2.2" stroke-linejoin="round" fill="#fff4d0" fill-opacity=".18">'
              '<circle cx="0" cy="-29" r="2.5"/><path d="M-7 -13 L0 -27 L7 -13 Z"/>'
              '<circle cx="0" cy="-5" r="8"/><path d="M-11 3 Q0 8 11 3"/>'
              '<path d="M-9 7 L-19 -2 M9 7 L19 -2" fill="none" stroke-linecap="round"/><path d="M-9 5 L9 5 L14 19 H-14 Z"/><path d="M-16 19 H16 Q16 24 0 24 Q-16 24 -16 19 Z"/></g>')
# the toy lance's outline painted upright on the knight's shield: its blunt knob, its tapering
# shaft with the spiral stripes, the broad cone guard, the grip and the butt
SHIELD_LANCE = ('<g stroke="#fff4d0" stroke-width="2" stroke-linejoin="round">'
                '<circle cx="-37" cy="-38" r="4" fill="#fff4d0" fill-opacity=".25"/>'
                '<path d="M-38.4 -36.9 H-35.6 L-30 6 H-44 Z" fill="#fff4d0" fill-opacity=".25"/>'
                '<path d="M-39.5 -25.9 L-34.5 -29.2 M-40.9 -14.9 L-33.1 -18.2 M-42.3 -3.9 L-31.7 -7.2" fill="none"/>'
                '<path d="M-44 6 H-30 L-22.7 12.6 Q-37 17.6 -51.3 12.6 Z" fill="#fff4d0" fill-opacity=".25"/>'
                '<path d="M-40.5 15.9 V23.6 H-33.5 V15.9" fill="none"/><ellipse cx="-37" cy="25.3" rx="5.2" ry="2.8" fill="#fff4d0" fill-opacity=".25"/></g>')


def knight(pkg, visor_up, note, name):
    """The clockwork knight on his toy horse: his helmet's visor down, or up with his face showing;
    a lance's outline painted on his shield; his right hand open."""
    face = ('<rect x="-14" y="-88" width="28" height="22" rx="4" fill="#f4e0c8"/><circle cx="-6" cy="-78" r="2.5" fill="#1a0a04"/>'
            '<circle cx="6" cy="-78" r="2.5" fill="#1a0a04"/><path d="M-22 -92 L22 -92 L18 -108 L-18 -108 Z" fill="#c0c4cc"/>'
            if visor_up else
            '<rect x="-18" y="-92" width="36" height="30" rx="6" fill="#c0c4cc"/><path d="M-14 -80 H14" stroke="#1a1a22" stroke-width="4"/>')
    body = ('<ellipse cx="0" cy="112" rx="90" ry="10" fill="#000" opacity=".35"/>'
            # the toy horse: a painted wooden body on a rocker
            # its tail, then its body, its neck arched up to a head with ears, a red mane
            '<path d="M-80 34 Q-106 30 -112 56 Q-96 44 -80 48 Z" fill="#c8241e" stroke="#3a2010" stroke-width="2"/>'
            '<path d="M-80 40 Q-60 10 0 14 Q40 12 62 14 L80 -30 Q88 -52 110 -48 L130 -24 Q136 -12 124 -10 L104 -16 Q96 4 96 30 '
            'L102 44 Q92 70 60 70 H-60 Q-86 66 -80 40 Z" fill="url(#cream-paint)" filter="url(#wood-relief)" stroke="#3a2010" stroke-width="3"/>'
            '<path d="M96 -48 L100 -64 L108 -48 Z" fill="url(#cream-paint)" stroke="#3a2010" stroke-width="2"/>'
            + "".join(f'<path d="M{x} {y} q-12 4 -16 14" stroke="#c8241e" stroke-width="6" stroke-linecap="round" fill="none"/>'
                      for x, y in ((92, -48), (84, -34), (78, -20), (72, -6)))
            + '<circle cx="-40" cy="40" r="7" fill="#c8241e"/><circle cx="0" cy="50" r="7" fill="#2a3ea8"/><circle cx="40" cy="42" r="7" fill="#c8241e"/>'
            '<circle cx="110" cy="-34" r="3.2" fill="#1a0a04"/><circle cx="126" cy="-16" r="1.8" fill="#1a0a04"/>'
            '<path d="M104 -16 Q110 -8 124 -10" stroke="#c8241e" stroke-width="3" fill="none"/>'
            '<path d="M-60 70 L-70 104 M-20 70 L-24 104 M30 70 L34 104 M60 70 L70 104" stroke="#3a2010" stroke-width="6"/>'
            '<path d="M-90 104 Q0 120 96 104" stroke="#c8241e" stroke-width="8" fill="none"/>'
            '<path d="M-30 16 Q0 30 40 16" stroke="#c8241e" stroke-width="10" fill="none"/>'
            # the rider: armour of tin, a red plume
            '<path d="M-22 20 L-18 -56 H18 L22 20 Z" fill="url(#steel)" filter="url(#metal-relief)" stroke="#5a5a62" stroke-width="2"/>'
            '<path d="M-18 -20 H18" stroke="#8a8a92" stroke-width="3"/>'
            + face +
            '<path d="M0 -108 Q10 -130 30 -126 Q14 -118 8 -104 Z" fill="#c8241e"/>'
            '<path d="M18 -40 L46 -20 L50 -34" stroke="#c0c4cc" stroke-width="9" stroke-linecap="round" fill="none"/>'
            '<path d="M44 -40 l8 -6 M48 -36 l10 -4 M50 -30 l10 0" stroke="#c0c4cc" stroke-width="4" stroke-linecap="round"/>'
            # the shield on his left arm, a lance's outline painted on it
            '<path d="M-60 -44 H-14 V-6 Q-14 20 -37 30 Q-60 20 -60 -6 Z" fill="url(#wagon-blue)" stroke="#f0c040" stroke-width="3"/>'
            + SHIELD_LANCE)
    return pict(pkg, name, (-130, -140, 262, 266), body, note)


def draw(pkg):
    w, h = SIZE
    seat = ('<rect x="-38" y="-40" width="76" height="80" rx="10" fill="url(#painted-wood)" stroke="#2a1008" stroke-width="3"/>'
            '<rect x="-30" y="-32" width="60" height="58" rx="8" fill="#5a2010"/>' + SEAT_CLOWN
            + '<rect x="-40" y="26" width="80" height="12" rx="4" fill="url(#canvas-red)"/>')
    look.socket(pkg, "gallery-seat", 21, seat, (90, 90), .56, come_from=(0, -80))
    shut = knight(pkg, False, "the clockwork knight on his toy horse, visor down", "theatre-knight")
    up = knight(pkg, True, "the knight, visor up, his right hand open", "theatre-knight-open")
    jug = juggler(pkg)
    kx, ky = KNIGHT
    parts = [pic(stage(pkg))]
    parts.append(pic(shut, at=KNIGHT, frames=[21, 21]))
    parts.append(pic(up, at=KNIGHT, frames=[22, 22]))
    ride = {23: {"at": [kx, ky]}, 26: {"at": [-60, ky - 16]}, 29: {"at": [-160, ky]}, 32: {"at": [-40, ky + 12]}, 35: {"at": [kx, ky]}}
    parts.append(pic(up, at=KNIGHT, frames=[23, 36], keys=ride))
    parts.append(item(None, of(1), (kx + 40, ky - 60), .9, [23, 36], rotate=-50,
                      keys={f: {"at": [k["at"][0] + 40, k["at"][1] - 60]} for f, k in ride.items()}))
    parts.append(pic(jug, at=(0, 20), frames=[21, 36]))
    for k, ((x, y), s) in enumerate(zip(CUPS, CUP_SIGNS), 1):
        cup = ('<path d="M-30 -22 H30 L22 24 H-22 Z" fill="url(#brass-warm)" stroke="#5a3208" stroke-width="3"/>'
               '<ellipse cx="0" cy="-22" rx="30" ry="8" fill="#3a2008"/>' + look.painted(s, 0, 4, 26, "#5a1808"))
        look.socket(pkg, f"juggler-cup-{s}", BALLS[k - 1], cup, (70, 60), .46, come_from=(0, -90))
        parts.append({"name": f"q{k}", "is": f"juggler-cup-{s}", "at": [x, y], "frames": [21, 21]})
        full = look.picture(pkg, f"juggler-cup-{s}-full", cbox(70, 60), cup, f"the juggler's cup with its {s}", tint=LIGHT)
        parts.append(pic(full, at=(x, y), frames=[22, 36]))
        parts.append(item(None, of(BALLS[k - 1]), (x, y - 16), .46, [22, 36]))
    parts.append(pkg.spot("hit", 240, 220, (-120, -100), frames=[21, 21]))
    for side in (-1, 1):
        c = curtain(pkg, side)
        parts.append(pic(c, at=(0, 0), frames=[1, 20], keys={1: {"at": [0, 0], "scale": [1, 1]}, 8: {"at": [0, 0], "scale": [1, 1]},
                                                           20: {"at": [side * 200, 0], "scale": [.08, 1]}}))
    for k, (x, y) in enumerate(SEATS, 1):
        parts.append({"name": f"i{k}", "is": "gallery-seat", "at": [x, y], "frames": [1, 1]})
        parts.append({"svg": f"{pkg.pics}/gallery-seat.svg", "at": [x, y], "frames": [2, 36], "input": False})
        parts.append(item(None, of(21), (x, y - 4), .56, [2, 36], keys={2: {"rotate": 0}, 5: {"rotate": 12}, 8: {"rotate": -12},
                                                                        11: {"rotate": 8}, 14: {"rotate": 0}}))
    parts.append(look.reward("obj31", 31, (0, 140), 1.5, FRAMES))
    look.staged(pkg, "puz37", SIZE, FRAMES, parts, labels={"a2": 21, "a3": 22}, stops=[1, 21, 22, FRAMES])
