"""The boathouse's backdrop: the long boathouse on the shore, seen from its landward end. The
longship on its rollers down the middle, its prow to the sea doors at the far end (the doors
are a clip of their own); the lamp shelf and a cleat on the left wall, the winch post, the
roof beam and a hung net on the right; barrels and chests along the walls; the side door at
the front left. Warm from the tallow lamps, cool from the moonlight in the doors' gaps."""
from drawing.perspective import glow, vignette

import look
import palette

DOORS = (270, 450, 96, 300)  # the sea doors' opening: left, right, top, sill


def shell():
    out = ['<rect width="800" height="500" fill="#0e0a08"/>',
           '<polygon points="0,0 720,0 720,90 470,96 250,96 0,90" fill="url(#smoke-roof)"/>',
           '<polygon points="0,60 250,96 250,300 0,500" fill="#2a1a10" filter="url(#wood-relief)"/>',
           '<polygon points="720,60 470,96 470,300 720,500" fill="#2a1a10" filter="url(#wood-relief)"/>',
           '<polygon points="250,96 470,96 470,300 250,300" fill="#24160c" filter="url(#wood-relief)"/>',
           '<polygon points="250,300 470,300 720,500 0,500" fill="#3a2c20"/>']
    for k in range(8):
        out.append(f'<path d="M{250 + k * 31} 300 L{-60 + k * 120} 500" stroke="#1a120c" stroke-width="2"/>')
    for k in range(6):
        out.append(f'<path d="M0 {90 + k * 70} L250 {110 + k * 34}" stroke="#120a06" stroke-width="2" opacity=".7"/>'
                   f'<path d="M720 {90 + k * 70} L470 {110 + k * 34}" stroke="#120a06" stroke-width="2" opacity=".7"/>')
    # the roof beam the winch's rope runs over
    out.append('<path d="M470 120 L720 96" stroke="#4a3020" stroke-width="14"/>')
    # the winch's rope over it, from the winch's drum to the great chest's lid, on two iron sheaves
    out.append('<path d="M514 116 V108.4 L610 99.2 V107" stroke="#b89a60" stroke-width="2" fill="none"/>'
               '<circle cx="514" cy="111" r="4" fill="#2a2a2e"/><circle cx="610" cy="102" r="4" fill="#2a2a2e"/>')
    # the side door at the front left
    out.append(look.doorway("side-door", ((14, 282), (76, 308), (76, 440), (14, 490)),
                            look.night_outside(0, 90, 400),
                            "14,490 76,440 200,470 140,500 14,500", "#a8c0f0"))
    return "".join(out)


# the net's mouth, an ellipse seen a little from above: its middle, half width and half depth
MOUTH = (670, 148, 34, 9)
NET_TWINE = 'stroke="#c8a878" stroke-width="1.3" fill="none"'


def net_bag():
    """The bag's front, from the mouth's near rim down to its belly."""
    cx, cy, rx, ry = MOUTH
    l, r = cx - rx, cx + rx
    return (f"M{l} {cy} A{rx} {ry} 0 0 0 {r} {cy} Q{r + 5} {cy + 38} {cx + 18} {cy + 60} "
            f"Q{cx + 2} {cy + 70} {cx - 14} {cy + 60} Q{l - 5} {cy + 38} {l} {cy} Z")


def net_mesh(clip, shift=0):
    """The diamond mesh inside the clip `clip`, its knots moved `shift` along."""
    mesh = "".join(f'<path d="M{x} 130 l100 100" {NET_TWINE}/><path d="M{x + 100} 130 l-100 100" {NET_TWINE}/>'
                   for x in range(560 + shift, 730 + shift, 11))
    return f'<g clip-path="url(#{clip})">{mesh}</g>'


def hung_net():
    """A fishing net hung to dry from two pegs on the right wall, clear of the winch's rope: two
    short cords hold its mouth open, seen a little from above, its far rim and dark inside behind
    where the ivory tile lies, its bag sagging below. The near rim and the bag's front are
    `net_front`, drawn over the tile, so the tile reads as lying in the net, ready to lift out."""
    cx, cy, rx, ry = MOUTH
    l, r = cx - rx, cx + rx
    out = ['<clipPath id="net-back"><path d="' + net_bag() + '"/></clipPath>',
           # its shadow on the planks, the cords up to the pegs, the dark inside of its mouth
           f'<path d="{net_bag()}" fill="#0a0604" opacity=".45" transform="translate(5 7)"/>',
           f'<path d="M{l} {cy} L{l + 6} {cy - 38} M{r} {cy} L{r - 6} {cy - 40}" stroke="#b89a60" stroke-width="2"/>',
           f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#140c06"/>',
           f'<path d="{net_bag()}" fill="#140c06" opacity=".6"/>',
           # the back of the bag, seen through its front
           f'<g opacity=".45">{net_mesh("net-back", 5)}</g>',
           # the far rim, its cork floats
           f'<path d="M{l} {cy} A{rx} {ry} 0 0 1 {r} {cy}" stroke="#a88a60" stroke-width="3" fill="none"/>']
    for x, y in ((l + 6, cy - 38), (r - 6, cy - 40)):
        out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="#3a2616" stroke="#1a100a" stroke-width="1.5"/>')
    for x in (cx - 18, cx + 18):
        out.append(f'<ellipse cx="{x}" cy="{cy - ry + 1}" rx="5" ry="3.4" fill="#b06a30" stroke="#5a3418" stroke-width="1.2"/>')
    return "".join(out)


def net_front():
    """The net's near rim and the front of its bag, over the tile lying in its mouth."""
    cx, cy, rx, ry = MOUTH
    l, r = cx - rx, cx + rx
    out = ['<clipPath id="net-front"><path d="' + net_bag() + '"/></clipPath>', net_mesh("net-front"),
           f'<path d="{net_bag()}" stroke="#a88a60" stroke-width="1.6" fill="none"/>',
           f'<path d="M{l} {cy} A{rx} {ry} 0 0 0 {r} {cy}" stroke="#b89a60" stroke-width="3.4" fill="none"/>']
    for x in (l + 4, r - 4):
        out.append(f'<ellipse cx="{x}" cy="{cy + 2}" rx="5" ry="3.6" fill="#b06a30" stroke="#5a3418" stroke-width="1.2"/>')
    return "".join(out)


def fittings():
    out = ['<path d="M210 166 h80" stroke="#4a3020" stroke-width="8"/>']
    for x in (224, 270):
        out.append(f'<ellipse cx="{x}" cy="160" rx="10" ry="4" fill="#4a4a52"/><path d="M{x - 3} 158 Q{x} 142 {x + 3} 158 Z" fill="url(#hearth-glow)"/>'
                   + glow(x, 150, 70, 60, op=.5))
    out.append(hung_net())
    # the ring bolt in the wall that the rope's far end is made fast to, past the rowing chests
    out.append('<circle cx="247.5" cy="284.8" r="4" fill="none" stroke="#141418" stroke-width="2.4"/>'
               '<circle cx="247.5" cy="280.8" r="1.8" fill="#3a3a42"/>')
    # the winch post
    out.append('<rect x="510" y="150" width="22" height="200" fill="#4a3020" filter="url(#wood-relief)"/>')
    # a barrel under the game board, the longship
    out.append('<ellipse cx="520" cy="420" rx="40" ry="12" fill="url(#contact-shadow)"/>'
               '<rect x="488" y="370" width="64" height="50" rx="10" fill="#5a3a22" filter="url(#wood-relief)"/>'
               '<path d="M488 384 h64 M488 406 h64" stroke="#2a2a2e" stroke-width="4"/>')
    # the longship on its rollers, seen from the stern: its strakes narrowing to the stem post at the doors
    out.append('<path d="M270 500 Q250 380 350 262 L372 236 L390 262 Q470 380 450 500 Z" fill="url(#tar-timber)" filter="url(#wood-relief)"/>')
    for k in range(1, 5):
        out.append(f'<path d="M{270 + k * 8} 500 Q{252 + k * 10} 380 {352 + k * 2} 264" stroke="#120a06" stroke-width="2" fill="none"/>'
                   f'<path d="M{450 - k * 8} 500 Q{468 - k * 10} 380 {390 - k * 2} 264" stroke="#120a06" stroke-width="2" fill="none"/>')
    out.append('<path d="M300 500 Q292 390 362 276 Q430 390 420 500 Z" fill="#1a100a"/>')
    for y in (330, 380, 430, 480):
        half = 18 + (y - 280) * .3
        out.append(f'<path d="M{362 - half:.0f} {y} H{362 + half:.0f}" stroke="#5a3a22" stroke-width="7"/>')
    # shields along the gunwales, woad, madder and onion yellow
    for k, (t, c) in enumerate(((.2, "#3a5a9a"), (.35, "#a83a22"), (.5, "#d8a838"), (.65, "#3a5a9a"), (.8, "#a83a22"))):
        for side in (-1, 1):
            x = 362 + side * (20 + 70 * t)
            y = 290 + 200 * t
            r = 7 + 9 * t
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{c}" stroke="#2a2a2e" stroke-width="2"/>'
                       f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r / 3:.0f}" fill="#8a8a92"/>')
    # the stem post rising to a carved dragon's head before the doors
    out.append('<path d="M362 276 Q352 240 366 214 Q378 196 396 204 Q386 210 384 222 Q380 244 384 262 Z" fill="#3a2616"/>')
    out.append('<path d="M318 430 Q362 444 408 430 L410 452 Q362 466 314 452 Z" fill="#1a2a3a" opacity=".8"/>')
    return "".join(out)


def backdrop():
    body = shell() + fittings() + glow(360, 200, 160, 120, "url(#cool-light)", .3) + vignette(night=True, op=.6)
    return palette.GRADIENTS.named_in(body) + body
