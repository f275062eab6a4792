"""The longhouse hall's backdrop: the long hall under its smoke-dark roof, seen from its near end.
The long hearth of fieldstones runs down the middle to its ash pit in front; carved posts hold
the roof; fur-strewn benches line both walls; at the far end the high seat stands between its
two carved pillars, the coin panel cut in the right one; the box bed's panelling on the right,
the loom by the gable wall on the left, the hall door in the left wall with moonlight in its gap.
Warm from the fire and two tallow lamps, cool from the smoke hole and the door."""
import random

from drawing.perspective import glow, vignette

import look
import palette

HIGH_SEAT = (360, 215)
PILLARS = (280, 440)
HEARTH = (300, 420, 330, 470)  # the long hearth's near width and far width, near y and far y


def roof():
    out = ['<rect width="800" height="500" fill="#120c08"/>',
           '<polygon points="0,0 800,0 800,120 520,150 200,150 0,120" fill="url(#smoke-roof)"/>']
    for k in range(9):
        x = 40 + k * 90
        out.append(f'<path d="M{x} 0 L{200 + k * 40} 150" stroke="#0a0604" stroke-width="7" opacity=".8"/>')
    # the smoke hole's moonlit square in the ridge, its beam slanting down into the smoke
    out.append('<rect x="330" y="6" width="60" height="26" fill="#5a6a9a" opacity=".9"/>'
               '<polygon points="330,30 390,30 470,300 380,300" fill="#a8b8e8" opacity=".10"/>')
    return "".join(out)


def walls():
    out = ['<polygon points="200,150 520,150 520,300 200,300" fill="url(#tar-timber)" filter="url(#wood-relief)"/>',
           '<polygon points="0,120 200,150 200,300 0,500" fill="#2a1a10" filter="url(#wood-relief)"/>',
           '<polygon points="800,120 520,150 520,300 800,500" fill="#2a1a10" filter="url(#wood-relief)"/>']
    for k in range(6):
        x = 210 + k * 54
        out.append(f'<path d="M{x} 150 V300" stroke="#120a06" stroke-width="3"/>')
    for k in range(7):
        y0, y1 = 130 + k * 8, 170 + k * 55
        out.append(f'<path d="M0 {y1} L200 {150 + k * 25}" stroke="#120a06" stroke-width="2" opacity=".6"/>')
    # the hall door in the left wall, moonlight in its gap
    out.append(look.doorway("hall-door", ((20, 170), (80, 184), (80, 420), (20, 480)),
                            look.night_outside(0, 100, 330),
                            "20,480 80,420 240,470 170,500 40,500", "#a8c0f0")
               # the door itself swung in against the wall, its planks edge-on to the hearth's light
               + '<polygon points="80,184 118,192 118,396 80,420" fill="#1e120a" filter="url(#wood-relief)"/>'
               '<polygon points="80,184 86,185 86,416 80,420" fill="#6a4a30"/>'
               '<path d="M84 230 L116 236 M84 370 L116 366" stroke="#2a2a2e" stroke-width="5"/>')
    return "".join(out)


def floor():
    out = ['<polygon points="200,300 520,300 800,500 0,500" fill="#2e2218"/>']
    for k in range(1, 8):  # the first board's seam would cross the door
        out.append(f'<path d="M{200 + k * 46} 300 L{-80 + k * 130} 500" stroke="#1a120c" stroke-width="2"/>')
    return "".join(out)


def benches():
    fur = "#d8ccb4"
    # the left bench stops short of the hall door, so that the floor runs out through it
    return ('<polygon points="126,303 200,270 200,300 126,344" fill="#3a2616"/>'
            '<polygon points="126,291 200,262 200,272 126,307" fill="#1e120a"/>'
            '<polygon points="126,291 200,262 200,272 126,305" fill="#5a3a22"/>'
            f'<path d="M132 296 Q150 290 180 280 L180 290 Q160 298 132 306 Z" fill="{fur}" opacity=".85"/>'
            '<polygon points="800,360 520,270 520,300 800,420" fill="#3a2616"/>'
            '<polygon points="800,340 520,262 520,272 800,362" fill="#5a3a22"/>'
            f'<path d="M540 280 Q600 300 640 330 Q660 340 700 352 L700 366 Q640 350 600 330 Q560 306 540 292 Z" fill="{fur}" opacity=".85"/>')


def high_seat():
    x, y = HIGH_SEAT
    # the high seat: a carved back under a round crest, a white fur over it, a madder cushion on
    # the seat, its arms ending in beasts' heads, all on a step
    out = [f'<rect x="{x - 74}" y="{y + 46}" width="148" height="40" fill="#2a1a10" filter="url(#wood-relief)"/>',
           f'<path d="M{x - 74} {y + 46} h148" stroke="#6a4a30" stroke-width="3"/>',
           f'<path d="M{x - 56} {y + 48} V{y - 40} Q{x} {y - 78} {x + 56} {y - 40} V{y + 48} Z" fill="#3a2414" filter="url(#wood-relief)"/>',
           f'<path d="M{x - 48} {y - 36} Q{x} {y - 68} {x + 48} {y - 36}" stroke="#c89a50" stroke-width="4" fill="none"/>',
           f'<path d="M{x - 40} {y - 30} Q{x} {y - 52} {x + 40} {y - 30} L{x + 44} {y + 10} Q{x} {y + 20} {x - 44} {y + 10} Z" fill="url(#fur-white)" opacity=".92"/>',
           f'<path d="M{x - 30} {y - 20} q6 8 0 16 M{x - 10} {y - 30} q6 8 0 16 M{x + 14} {y - 26} q6 8 0 16 M{x + 30} {y - 14} q6 8 0 16" '
           'stroke="#b0a690" stroke-width="2" fill="none"/>',
           f'<path d="M{x - 56} {y + 14} h112 l6 22 h-124 Z" fill="url(#wool-madder)"/>',
           f'<path d="M{x - 52} {y + 26} h104" stroke="#d8b040" stroke-width="2" stroke-dasharray="6 4"/>']
    for s in (-1, 1):
        out.append(f'<path d="M{x + s * 56} {y + 48} V{y + 4} h{s * 14} v-10 q{s * 10} -4 {s * 8} 10 V{y + 48} Z" fill="#4a2e1a" filter="url(#wood-relief)"/>')
    for px in PILLARS:
        out.append(f'<rect x="{px - 20}" y="150" width="40" height="155" fill="#4a2e1a" filter="url(#wood-relief)"/>')
        for k in range(5):
            out.append(f'<path d="M{px - 14} {165 + k * 28} q14 -14 28 0 q-14 14 -28 0" stroke="#1a0e06" stroke-width="2.5" fill="none"/>')
    # the coin panel: four round hollows cut down the right pillar, too small to read from here
    px = PILLARS[1]
    out.append(f'<rect x="{px - 14}" y="190" width="28" height="60" rx="4" fill="#1e120a"/>')
    return "".join(out)


def shields():
    """Round shields hung on the back wall, painted in the hall's wools, an iron boss in each."""
    out = []
    for x, y, c in ((236, 240, "url(#wool-madder)"), (486, 240, "#3a5a9a")):
        out.append(f'<circle cx="{x + 2}" cy="{y + 3}" r="17" fill="#000" opacity=".45"/>'
                   f'<circle cx="{x}" cy="{y}" r="17" fill="{c}" stroke="#2a1a10" stroke-width="3"/>'
                   f'<path d="M{x - 17} {y} H{x + 17} M{x} {y - 17} V{y + 17}" stroke="#d8b040" stroke-width="2" opacity=".6"/>'
                   f'<circle cx="{x}" cy="{y}" r="5" fill="url(#iron-black)"/>')
    return "".join(out)


def box_bed():
    out = ['<polygon points="560,170 700,150 700,360 560,320" fill="#3a2414" filter="url(#wood-relief)"/>']
    for k in range(4):
        x = 575 + k * 32
        out.append(f'<path d="M{x} {170 - k * 4} v150" stroke="#1a0e06" stroke-width="3"/>')
    out.append('<path d="M570 190 q30 -20 60 0 t60 0" stroke="#c89a50" stroke-width="3" fill="none"/>')
    return "".join(out)


def loom():
    out = ['<path d="M110 200 L130 380 M200 190 L205 370" stroke="#5a3a22" stroke-width="9"/>',
           '<path d="M105 205 L205 195" stroke="#5a3a22" stroke-width="8"/>']
    for k in range(12):
        x = 116 + k * 7.5
        out.append(f'<path d="M{x} 206 L{x + 4} 330" stroke="{("#c85a40", "#3a5a9a", "#d8b040")[k % 3]}" stroke-width="3"/>')
    for k in range(6):
        out.append(f'<ellipse cx="{122 + k * 15}" cy="{344 + (k % 2) * 6}" rx="6" ry="8" fill="#6e6e68"/>')
    return "".join(out)


def hearth():
    rng = random.Random(10)
    out = ['<polygon points="326,340 394,340 450,440 270,440" fill="#1a120c"/>']
    for k in range(20):
        t = k / 19
        y = 340 + 100 * t
        half = 34 + 56 * t
        for side in (-1, 1):
            r = 4 + 9 * t
            out.append(f'<ellipse cx="{360 + side * half + rng.uniform(-2, 2):.1f}" cy="{y:.1f}" rx="{r:.1f}" ry="{r * .7:.1f}" '
                       'fill="url(#fieldstone)"/>')
    # the fire along the hearth, still tongues of flame over glowing embers
    out.append('<ellipse cx="360" cy="390" rx="56" ry="13" fill="#c0400c" opacity=".8"/>')
    for x, y, size in ((340, 366, 44), (372, 356, 54), (352, 386, 38), (392, 380, 34)):
        out.append(f'<use href="#sign-flame" x="{x - size / 2}" y="{y - size / 2}" width="{size}" height="{size}" fill="url(#hearth-glow)"/>')
    # the ash pit at the hearth's near end, grey ash in a ring of stones
    out.append('<ellipse cx="360" cy="458" rx="78" ry="28" fill="url(#fieldstone)"/>'
               '<ellipse cx="360" cy="456" rx="62" ry="20" fill="#8a8680"/><ellipse cx="350" cy="452" rx="40" ry="10" fill="#aaa69e"/>')
    return "".join(out)


def lamps():
    out = []
    for x, y in ((230, 200), (500, 200)):
        out.append(f'<path d="M{x} {y - 30} v22" stroke="#2a2a2e" stroke-width="2"/>'
                   f'<ellipse cx="{x}" cy="{y}" rx="12" ry="5" fill="#4a4a52"/>'
                   f'<path d="M{x - 3} {y - 2} Q{x} {y - 18} {x + 3} {y - 2} Z" fill="url(#hearth-glow)"/>' + glow(x, y - 6, 60, 50, op=.5))
    return "".join(out)


def backdrop():
    # the box bed stands behind the bench that runs along its wall
    body = roof() + walls() + floor() + box_bed() + benches() + high_seat() + shields() + loom() + hearth() + lamps()
    body += glow(360, 360, 330, 200, op=.55) + vignette(night=True, op=.7)
    return palette.GRADIENTS.named_in(body) + body
