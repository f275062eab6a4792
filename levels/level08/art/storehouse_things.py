"""The storehouse's loose things and its balance, as clips at close-up size about their origin:
the dragon on its chest, the rod leaning in the corner, the knife case, the black box, the coil
of cord and the snowflake button in its basket; the balance (`puz11`) whose empty cup wants the
iron ball and whose other arm holds down the lid on the bamboo crest; the small box on a chest
(`puz27`), the hall's small box in black lacquer."""
from drawing.framing import item, pic
from drawing.primitives import cbox, shadow

import castle_look as look
import hall_look
import hall_things
from items import of

# loose things: clip, item kind, its turn as it lies, and whether it casts a shadow on what it lies on
LOOSE = {"obj1": (1, 0, True), "obj5": (5, -80, False), "obj11": (11, 14, True), "obj15": (15, 0, False),
         "obj21": (21, 0, True), "obj28": (28, 0, False)}
BALANCE = (300, 280)
PIVOT = (0, -96)     # where the beam turns on its post
ARM = 112            # from the pivot to either end of the beam
TILT = (7, -11)      # the beam's turn: holding the lid down, and the cup sunk
DROP = 36            # how far the cup sinks, and the lid rises, as the beam turns


def draw(pkg):
    hall_look.picture(pkg, "st-lying-shadow", cbox(120, 40), shadow(0, 0, 50, 11, .8),
                      "the shadow of a thing lying on a chest or a shelf")
    for name, (kind, turn, shade) in LOOSE.items():
        ch = [pic(f"{pkg.pics}/st-lying-shadow.svg", at=(4, 40))] if shade else []
        # the button lies in its basket, seen from above
        ch.append(item(None, of(kind), (0, 0), [1.0, .62] if name == "obj28" else 1.0, rotate=turn or None))
        pkg.clips[name] = {"passes": False, "children": ch}
    balance(pkg)
    hall_things.small_box(pkg, "puz27", (220, 160), ("obj27", 27), "lacquer-black", "the small black lacquer box on a chest")


def balance_base():
    """The balance's post on its foot, and the small box under the right arm, open at the top."""
    return ('<ellipse cx="8" cy="126" rx="140" ry="12" fill="url(#contact-shadow)"/>'
            '<rect x="-60" y="106" width="120" height="18" rx="4" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
            '<path d="M-54 108 H54" stroke="url(#gold-leaf)" stroke-width="1.4"/>'
            '<rect x="-7" y="-96" width="14" height="204" fill="url(#lacquer-black)" stroke="#050406" stroke-width="1.5"/>'
            '<path d="M-4 -92 V104" stroke="#8a8090" stroke-width="1.2" opacity=".5"/>'
            '<path d="M-12 -104 L0 -116 L12 -104 Z" fill="url(#gold-leaf)" stroke="#4a3008"/>'
            # the box under the right arm: its mouth dark, a gold rim round it
            '<rect x="70" y="58" width="84" height="66" rx="4" fill="url(#lacquer-red)" stroke="#2a0604" stroke-width="2"/>'
            '<rect x="76" y="50" width="72" height="12" fill="#0a0608"/>'
            '<path d="M70 58 H154" stroke="url(#gold-leaf)" stroke-width="2.4"/>'
            '<path d="M80 94 q32 -14 64 0" fill="none" stroke="url(#gold-leaf)" stroke-width="1.4" opacity=".8"/>'
            + look.lit_edge("M-7 -90 V104"))


def balance_beam():
    """The beam, turning on the post at its middle (0, 0), a gold boss over the pivot."""
    return (f'<path d="M{-ARM} 0 H{ARM}" stroke="#050406" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M{-ARM} 0 H{ARM}" stroke="url(#lacquer-black)" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{-ARM + 4} -2 H{ARM - 4}" stroke="#9a90a0" stroke-width="1" opacity=".6"/>'
            f'<circle r="9" fill="url(#gold-leaf)" stroke="#4a3008"/><circle r="3" fill="#4a3008"/>'
            f'<circle cx="{-ARM}" r="4" fill="url(#gold-leaf)"/><circle cx="{ARM}" r="4" fill="url(#gold-leaf)"/>')


def balance_cup():
    """The cup on its three cords, hanging from the beam's left end at (0, 0): an iron ball's
    outline painted on its floor."""
    return ('<path d="M0 0 L-30 70 M0 0 L30 70 M0 0 V66" stroke="#2a1a10" stroke-width="1.6"/>'
            '<path d="M-40 70 H40 Q36 96 0 98 Q-36 96 -40 70 Z" fill="url(#gold-leaf)" stroke="#4a3008" stroke-width="1.5" '
            'filter="url(#metal-relief)"/>'
            '<ellipse cx="0" cy="70" rx="40" ry="8" fill="#3a2606"/>'
            '<ellipse cx="0" cy="66" rx="17" ry="6" fill="none" stroke="#f6ecd0" stroke-width="2" stroke-dasharray="5 4" opacity=".85"/>'
            '<path d="M-36 76 Q0 84 36 76" fill="none" stroke="#fff4c0" stroke-width="1.2" opacity=".5"/>')


def balance_lid():
    """The box's lid, tied by a cord to the beam's right end at (0, 0): it hangs under the arm."""
    return ('<path d="M0 0 V124" stroke="#2a1a10" stroke-width="1.8"/>'
            '<rect x="-44" y="124" width="88" height="12" rx="3" fill="url(#lacquer-red)" stroke="#2a0604" stroke-width="1.5"/>'
            '<path d="M-40 126 H40" stroke="url(#gold-leaf)" stroke-width="1.6"/>'
            '<circle cx="0" cy="124" r="4" fill="url(#gold-leaf)"/>')


def balance(pkg):
    """12 frames: the beam holds the lid down on the box, the cup empty; the iron ball set in,
    the cup sinks and the arm lifts the lid (2 to 11); the bamboo crest in the open box (12)."""
    w, h = BALANCE
    base = hall_look.picture(pkg, "st-balance", (-w / 2, -h / 2 - 10, w, h + 20), balance_base(),
                             "the balance's post and the box under its arm")
    beam = hall_look.picture(pkg, "st-balance-beam", (-ARM - 10, -14, 2 * ARM + 20, 28), balance_beam(), "the balance's beam")
    cup = hall_look.picture(pkg, "st-balance-cup", (-44, -4, 88, 106), balance_cup(), "the balance's cup, an iron ball's outline in it")
    lid = hall_look.picture(pkg, "st-balance-lid", (-48, -4, 96, 144), balance_lid(), "the lid tied to the balance's arm")
    px, py = PIVOT
    up, down = py - DROP / 2, py + DROP / 2  # the ends' heights as the beam turns
    beam_keys = {1: {"rotate": TILT[0]}, 2: {"rotate": TILT[0]}, 11: {"rotate": TILT[1]}}
    cup_at = lambda y: {"at": [px - ARM, y]}
    lid_at = lambda y: {"at": [px + ARM, y]}
    ball = item(None, of(9), (px - ARM, up + 58), .38, [2, 12],
                keys={2: {"at": [px - ARM, up + 58 - 40], "alpha": .3}, 4: {"at": [px - ARM, up + 58], "alpha": 1},
                      11: {"at": [px - ARM, down + 58]}})
    pkg.clips["puz11"] = {
        "frames": 12, "stops": [1, 12], "svg": base, "hit": [-w / 2, -h / 2, w, h],
        "children": [item("obj10", of(10), (112, 52), .44, [12, 12]),
                     pic(lid, keys={1: lid_at(down), 2: lid_at(down), 11: lid_at(up - 6)}),
                     pic(cup, keys={1: cup_at(up), 2: cup_at(up), 4: cup_at(up), 11: cup_at(down)}),
                     ball,
                     pic(beam, at=PIVOT, keys=beam_keys)]}
