"""The clue letter of iner4, `clue`: folded and tied with an indigo cord, it unfolds on four
brushed signs, each followed by its strokes: the flame 5, the moon 1, the mountains 4 and the
wave 3, not in the order of the wall cabinet's dials."""
from drawing.framing import pic
from drawing.primitives import cbox, sign

import palette

SHEET = (420, 280)
LETTER = [("flame", 5), ("moon", 1), ("mountains", 4), ("breaker", 3)]
INK = "#1d1a22"
PAPER = "#f6f0de"


def stroke(x, y, k):
    """One upright brush stroke 40 high: a full press at the top tapering to a lifted tail."""
    lean = (-1) ** k * 1.5
    return (f'<path d="M{x - 4:g} {y - 20:g} q5 -4 9 1 q-1 20 {1 + lean:g} 38 q-3 3 -5 0 q-3 -18 -5 -35 Z" fill="{INK}"/>')


def row(s, n, y):
    """A sign and its n strokes, read left to right."""
    return sign(s, -100, y, 48, INK) + "".join(stroke(-46 + 30 * j, y, j) for j in range(n))


def clue(pkg):
    """10 frames: f1 folded; "a1" f2, the letter opens; f10 unfolded, its four signs and strokes."""
    w, h = SHEET
    folded_body = ('<path d="M-110 -70 L100 -86 L112 70 L-98 86 Z" fill="#000" opacity=".35" transform="translate(8 10)"/>'
                   f'<path d="M-110 -70 L100 -86 L112 70 L-98 86 Z" fill="{PAPER}" stroke="#a8a290" stroke-width="2"/>'
                   '<path d="M-104 4 L106 -12" stroke="#d8d0b8" stroke-width="2"/>'
                   '<path d="M-6 -78 L6 78" stroke="#0e1434" stroke-width="13"/><path d="M-6 -78 L6 78" stroke="url(#indigo-cord)" '
                   'stroke-width="9"/>'
                   '<path d="M-106 10 L108 -6" stroke="#0e1434" stroke-width="13"/><path d="M-106 10 L108 -6" stroke="url(#indigo-cord)" '
                   'stroke-width="9"/>'
                   '<path d="M0 2 C-30 -30 -50 -10 -34 6 C-50 24 -26 34 0 2 C26 -30 50 -16 34 2 C50 22 26 32 0 2 Z" '
                   'fill="url(#indigo-cord)" stroke="#0e1434" stroke-width="3"/>'
                   '<path d="M-4 8 q-14 30 -30 44 M4 8 q12 30 30 40" stroke="url(#indigo-cord)" stroke-width="7" fill="none" '
                   'stroke-linecap="round"/>')
    folded = pkg.svg("letter-folded", cbox(w, h), palette.GRADIENTS.named_in(folded_body) + folded_body,
                     "the clue letter, folded and tied with an indigo cord", tint="hearth")
    rows = "".join(row(s, n, -90 + 60 * k) for k, (s, n) in enumerate(LETTER))
    sheet_body = (f'<rect x="{-w / 2 + 4}" y="{-h / 2 + 4}" width="{w - 8}" height="{h - 8}" fill="#000" opacity=".35" '
                  'transform="translate(8 10)"/>'
                  f'<rect x="{-w / 2 + 4}" y="{-h / 2 + 4}" width="{w - 8}" height="{h - 8}" fill="{PAPER}" stroke="#a8a290" '
                  'stroke-width="2"/>'
                  f'<path d="M-70 {-h / 2 + 4} V{h / 2 - 4} M70 {-h / 2 + 4} V{h / 2 - 4}" stroke="#d8d0b8" stroke-width="2"/>'
                  f'<path d="M{-w / 2 + 4} 0 H{w / 2 - 4}" stroke="#e4dcc6" stroke-width="1.5"/>' + rows
                  + f'<rect x="{w / 2 - 54}" y="{h / 2 - 54}" width="34" height="34" rx="3" fill="url(#lacquer-red)" opacity=".85"/>'
                  + sign("maple", w / 2 - 37, h / 2 - 37, 24, PAPER))
    sheet = pkg.svg("letter-open", cbox(w, h), palette.GRADIENTS.named_in(sheet_body) + sheet_body,
                    "the clue letter unfolded: four signs brushed in ink, each followed by its strokes", tint="hearth")
    pkg.clips["clue"] = {"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "hit": [-w / 2, -h / 2, w, h],
                         "children": [pic(folded, frames=[1, 6], keys={1: {"alpha": 1}, 2: {"alpha": 1, "scale": [1, 1]},
                                                                      6: {"alpha": 0, "scale": [.4, 1]}}),
                                      pic(sheet, frames=[4, 10], keys={4: {"alpha": 0, "scale": [.3, 1]}, 10: {"alpha": 1, "scale": [1, 1]}})]}
