"""The inner views iner1 to iner4: an item from the bar held up close on the level's backing, a
crimson velvet cloth with a gold fringe in the warm light, each with its close button. Each
thing lies at AT, left of the bar and below the close button."""
from drawing.framing import item, pic
from drawing.primitives import cbox, pips
from drawing.takeable import register

import box
import look
import palette
import sky
from items import of

AT = (354, 262)
CLOSE_AT = (650, 96)
TOKEN = (("bell", 2), ("horseshoe", 3), ("crown", 4), ("anchor", 1))  # round the face, clockwise from the top


def draw(pkg):
    backing(pkg)
    pkg.close_button(palette.INK)
    register(pkg)
    held = {1: [{"svg": sky.view(pkg), "at": list(AT), "input": False}],
            2: [{"name": "clueiner2", "is": "clueiner2", "at": list(AT)}],
            3: [{"svg": token(pkg), "at": list(AT), "input": False}],
            4: [{"name": "clueiner4", "is": "clueiner4", "at": list(AT)}]}
    roll(pkg)
    box.draw(pkg)
    for k in range(1, 5):
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}] + held[k] +
                                  [{"name": "closeBtn", "is": "closeButton", "at": list(CLOSE_AT)}]}


def backing(pkg):
    cloth = ('<rect width="800" height="500" fill="#2a0a10"/>'
             '<path d="M40 40 H690 V440 Q560 460 365 450 Q170 460 40 440 Z" fill="url(#velvet-crimson)"/>'
             + "".join(f'<path d="M{x} 44 Q{x + 14} 240 {x - 6} 444" stroke="#40040e" stroke-width="10" fill="none" opacity=".25"/>'
                       for x in range(90, 690, 70))
             + "".join(f'<path d="M{x} 440 v{18 + (x % 3) * 4}" stroke="#e8b838" stroke-width="5" stroke-linecap="round"/>'
                       for x in range(48, 690, 11))
             + '<path d="M40 440 Q170 460 365 450 Q560 460 690 440" stroke="#f0c848" stroke-width="6" fill="none"/>'
             '<ellipse cx="300" cy="200" rx="330" ry="230" fill="url(#warm-light)" opacity=".35"/>'
             '<rect width="800" height="500" fill="url(#vignette)"/>')
    pkg.backdrop("inner-velvet", palette.GRADIENTS.named_in(cloth) + cloth, "a crimson velvet cloth with a gold fringe",
                 clip="bg_inner")


def token(pkg):
    """The brass token large: round its face four engraved signs, each followed by its punched
    dots: bell 2, horseshoe 3, crown 4, anchor 1."""
    import math
    out = ['<circle cx="6" cy="10" r="190" fill="#000" opacity=".4"/>',
           '<circle r="190" fill="url(#brass-warm)" filter="url(#metal-relief)"/>',
           '<circle r="170" fill="none" stroke="#7a5210" stroke-width="4"/>',
           '<circle cx="0" cy="-150" r="14" fill="#2a0a10"/>']
    for k, (s, n) in enumerate(TOKEN):
        a = math.radians(-90 + 90 * k + 45)
        x, y = 62 * math.cos(a), 62 * math.sin(a)
        out.append(look.painted(s, x, y, 62, "#4a2a06"))
        px, py = 128 * math.cos(a), 128 * math.sin(a)
        out.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="30" fill="#7a5210" opacity=".18"/>' + pips(n, px, py, 6, "#3a1e04"))
    return look.picture(pkg, "token-large", cbox(400, 400), "".join(out), "the brass token, its signs and punched dots")


def roll(pkg):
    """10 frames: the poster rolled and tied with its ribbon, the whole clip taking the tap; "a1" on
    f2, f2-f9 the ribbon slips and the poster unrolls; f10 the poster whole, its faint grid."""
    import poster
    sheet = look.picture(pkg, "poster-open", cbox(360, 360), '<rect x="-166" y="-166" width="332" height="332" fill="#f8ecd0" stroke="#8a6a40" stroke-width="3"/>'
                         + poster.body() + poster.grid(), "the circus's poster unrolled")
    parts = [item(None, of(20), (0, 0), 2.6, [1, 9], keys={2: {"alpha": 1}, 9: {"alpha": 0}}),
             pic(sheet, frames=[3, 10], keys={3: {"alpha": 0, "scale": [.1, 1.16]}, 9: {"alpha": 1, "scale": [1.16, 1.16]}})]
    look.staged(pkg, "clueiner2", (360, 360), 10, parts, labels={"a1": 2}, stops=[1, 10])
