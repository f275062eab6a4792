"""The yard's backdrop: the steading's yard deep in snow under the northern lights. The hall's
gable and door on the left, the torch holder beside it; the storehouse on its posts at the back,
icicles on its eaves and steps down to the snow; the earth cellar's mouth in the slope; the well
under its little roof on the right, the woodpile behind it; the path down to the shore at the
right. Cool from the moon and the sky, warm only at the torch."""
import random

from drawing.perspective import glow, vignette

import look
import palette

STORE = (300, 520, 100, 250)  # the storehouse's left, right, eaves and floor


def sky():
    rng = random.Random(11)
    out = ['<rect width="800" height="330" fill="url(#night-sky)"/>']
    for k in range(60):
        out.append(f'<circle cx="{rng.uniform(0, 720):.0f}" cy="{rng.uniform(0, 220):.0f}" r="{rng.uniform(.6, 1.6):.1f}" fill="#e8f0ff" '
                   f'opacity="{rng.uniform(.4, .9):.2f}"/>')
    for k, (y, op, c) in enumerate(((60, .55, "url(#aurora)"), (90, .35, "#9a5ad0"), (40, .4, "url(#aurora)"))):
        out.append(f'<path d="M-20 {y + 60} C120 {y - 30} 260 {y + 80} 400 {y} S620 {y + 70} 820 {y - 10} L820 {y + 40} '
                   f'C620 {y + 110} 520 {y + 40} 400 {y + 50} S120 {y + 20} -20 {y + 110} Z" fill="{c}" opacity="{op}"/>')
    out.append('<circle cx="600" cy="70" r="22" fill="#f4f6ff"/><circle cx="600" cy="70" r="60" fill="#dde6ff" opacity=".12"/>')
    # the fjord and its far shore, glimpsed down the path
    out.append('<path d="M380 250 L720 240 L720 300 L380 300 Z" fill="url(#fjord)"/>'
               '<path d="M380 250 Q460 205 540 236 Q620 200 720 226 L720 244 L380 254 Z" fill="#1a2236"/>')
    return "".join(out)


def ground():
    return ('<path d="M0 280 Q200 262 380 276 Q560 262 720 290 L720 500 L0 500 Z" fill="url(#snow)"/>'
            '<path d="M620 300 Q660 380 640 500 L720 500 L720 300 Z" fill="#a8b8d8" opacity=".6"/>'
            '<path d="M0 440 Q200 420 400 450 Q560 470 720 450 L720 500 L0 500 Z" fill="#dfe8f8" opacity=".6"/>')


def hall_inside():
    """The hall through its open door: the hearth's amber on the far wall, a carved post, the floor."""
    return ('<rect x="0" y="190" width="110" height="250" fill="#2a160a"/>'
            '<ellipse cx="60" cy="360" rx="70" ry="90" fill="#f8a040" opacity=".55"/>'
            '<path d="M0 400 L110 392 L110 440 L0 440 Z" fill="#6a4022"/>'
            '<rect x="54" y="200" width="12" height="196" fill="#1a0e06"/>'
            '<path d="M30 396 Q60 340 90 394 Z" fill="#ffd890" opacity=".6"/>')


def shore_path():
    """The path down to the shore at the right: a trodden trough in the snow with its footprints,
    a carved post at its head and the boathouse's roof and lamp below, by the fjord."""
    rng = random.Random(3)
    # the boathouse's gable down on the shore, its lamp-lit side door, the fjord behind it
    out = ['<path d="M650 318 L650 296 L690 272 L730 296 L730 318 Z" fill="#24160c"/>'
           '<path d="M640 300 L690 266 L740 300 L732 304 L690 276 L648 304 Z" fill="url(#turf)"/>'
           '<path d="M638 298 L690 262 L742 298 L736 300 L690 270 L644 302 Z" fill="url(#snow)"/>'
           '<ellipse cx="690" cy="306" rx="22" ry="16" fill="#f8a040" opacity=".35"/>'
           '<rect x="683" y="296" width="14" height="22" fill="#f8b050"/>',
           # the trodden path: a blue trough between banks of snow, running down out of the yard
           '<path d="M592 500 Q620 430 660 372 Q684 338 700 322 L722 322 L722 500 Z" fill="#6e82a8"/>'
           '<path d="M620 500 Q646 430 680 376 Q696 348 708 330 L722 330 L722 500 Z" fill="#8a9cc4"/>'
           '<path d="M592 500 Q620 430 660 372 Q684 338 700 322" stroke="#f4f8ff" stroke-width="5" fill="none"/>'
           '<path d="M700 322 Q706 318 716 318" stroke="#f4f8ff" stroke-width="3" fill="none"/>']
    for k in range(9):
        t = k / 8
        x, y = 640 + 64 * t + rng.uniform(-4, 4) + (6 if k % 2 else -6), 480 - 140 * t
        out.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{5 - 2.6 * t:.1f}" ry="{2.4 - 1.2 * t:.1f}" fill="#4a5a80" opacity=".7"/>')
    out.append('<rect x="646" y="330" width="9" height="56" fill="#2a1a10"/><path d="M643 332 l7 -10 l7 10 Z" fill="url(#snow)"/>'
               '<path d="M648 344 l4 6 l-4 6 M652 344 l-4 6" stroke="#c89a50" stroke-width="1.5" fill="none"/>')
    return "".join(out)


def hall_gable():
    out = ['<polygon points="0,90 110,130 110,420 0,440" fill="url(#tar-timber)" filter="url(#wood-relief)"/>',
           '<polygon points="0,70 130,124 110,140 0,96" fill="url(#turf)"/>',
           '<polygon points="0,60 134,120 130,126 0,70" fill="url(#snow)"/>',
           look.doorway("hall-door", ((20, 200), (84, 210), (84, 420), (20, 432)), hall_inside(),
                        "20,432 84,420 170,452 120,500 30,500", "#f8b050")]
    # the torch holder beside the door: an iron ring on a bracket
    # (the ring sits where the torch's shaft passes, so that the torch stands in it)
    out.append('<path d="M108 250 h9 v-6" stroke="#2a2a2e" stroke-width="3.5" fill="none"/>'
               '<ellipse cx="116.5" cy="241" rx="6" ry="2.4" fill="none" stroke="#2a2a2e" stroke-width="2.6"/>')
    return "".join(out)


def storehouse():
    x0, x1, top, flo = STORE
    out = [f'<rect x="{x0 + 10}" y="{top}" width="{x1 - x0 - 20}" height="{flo - top}" fill="url(#tar-timber)" filter="url(#wood-relief)"/>']
    for k in range(8):
        out.append(f'<path d="M{x0 + 10} {top + 12 + k * 19} H{x1 - 10}" stroke="#120a06" stroke-width="2"/>')
    out.append(f'<polygon points="{x0 - 20},{top + 8} {(x0 + x1) / 2},{top - 60} {x1 + 20},{top + 8}" fill="url(#turf)"/>'
               f'<polygon points="{x0 - 24},{top + 2} {(x0 + x1) / 2},{top - 66} {x1 + 24},{top + 2} {x1 + 10},{top - 10} {(x0 + x1) / 2},{top - 56} {x0 - 10},{top - 10}" '
               'fill="url(#snow)"/>')
    rng = random.Random(3)
    for k in range(22):
        x = x0 - 16 + k * 12.5
        out.append(f'<path d="M{x:.1f} {top + 6} l3 {rng.uniform(10, 30):.0f} l3 -{rng.uniform(10, 30):.0f} Z" fill="#dbe8ff" opacity=".9"/>')
    for px in (x0 + 20, x0 + 110, x1 - 30):
        out.append(f'<rect x="{px}" y="{flo}" width="16" height="30" fill="#2a1a10"/><ellipse cx="{px + 8}" cy="{flo}" rx="14" ry="6" fill="url(#fieldstone)"/>')
    # the storehouse door, shut and barred for the winter: planks, strap hinges, a bar in its brackets
    dx, dy, dh = x0 + 40, top + 50, flo - top - 50
    out.append(f'<rect x="{dx - 4}" y="{dy - 4}" width="68" height="{dh + 4}" fill="#120a06"/>'
               f'<rect x="{dx}" y="{dy}" width="60" height="{dh}" fill="#3e2a1a" filter="url(#wood-relief-v)"/>'
               + "".join(f'<path d="M{dx + x} {dy} v{dh}" stroke="#1a100a" stroke-width="2"/>' for x in (15, 30, 45))
               + "".join(f'<path d="M{dx} {dy + y} h44" stroke="#1a1a1e" stroke-width="5"/>' for y in (16, dh - 20))
               + f'<rect x="{dx - 8}" y="{dy + dh / 2 - 5}" width="76" height="10" fill="#5a3a22"/>'
               f'<path d="M{dx - 8} {dy + dh / 2 + 5} h76" stroke="#000" stroke-width="2" opacity=".5"/>')
    for k in range(4):
        out.append(f'<rect x="{x0 + 36 + k * 16}" y="{flo + k * 11}" width="80" height="10" fill="#4a3020" transform="skewX(-10)"/>'
                   f'<rect x="{x0 + 36 + k * 16}" y="{flo + k * 11}" width="80" height="4" fill="url(#snow)" transform="skewX(-10)"/>')
    return "".join(out)


def slope():
    """The slope the earth cellar is dug into; the cellar's mouth and the well are clips of their own."""
    return ('<path d="M80 330 Q190 250 300 330 Z" fill="url(#snow)"/>')


def woodpile():
    out = ['<rect x="630" y="150" width="80" height="80" fill="#1a100a"/>']
    for r in range(4):
        for c in range(4):
            out.append(f'<circle cx="{640 + c * 19 + (r % 2) * 9}" cy="{222 - r * 19}" r="9" fill="#8a6a40" stroke="#3a2616" stroke-width="2"/>')
    out.append('<path d="M626 150 Q670 132 714 150 L714 158 Q670 142 626 158 Z" fill="url(#snow)"/>')
    return "".join(out)


def backdrop():
    body = sky() + ground() + shore_path() + storehouse() + hall_gable() + slope() + woodpile()
    body += vignette(night=True, op=.6)
    return palette.GRADIENTS.named_in(body) + body
