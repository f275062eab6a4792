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
SEATS = [(-150 + 100 * k, -150) for k in range(4)]
CUPS = [(-70, 40), (0, 20), (70, 40)]
CUP_SIGNS = ("star", "crescent", "sun")
BALLS = (28, 19, 16)  # star, moon and sun balls, cups q1 to q3


def draw(pkg):
    w, h = SIZE
    stage = look.picture(pkg, "theatre-stage", cbox(w, h),
                         look.board(-300, -120, 600, 300, "url(#wagon-blue)")
                         + look.board(-310, -200, 620, 90, "url(#wagon-mustard)")
                         + "".join(f'<circle cx="{x}" cy="190" r="30" fill="url(#canvas-red)" stroke="#3a1a08" stroke-width="4"/>' for x in (-230, 230))
                         + '<rect x="-220" y="-100" width="440" height="230" fill="#1a0a14"/>',
                         "the clockwork theatre on its wheeled stage")
    curtain = look.picture(pkg, "theatre-curtain", cbox(230, 240), '<rect x="-110" y="-115" width="220" height="230" fill="url(#velvet-crimson)"/>'
                           '<path d="M-80 -110 V110 M-40 -110 V110 M0 -110 V110 M40 -110 V110 M80 -110 V110" stroke="#40040e" stroke-width="5" opacity=".6"/>',
                           "half of the theatre's curtain")
    seat = ('<rect x="-40" y="-40" width="80" height="80" rx="10" fill="#3a1a08"/>' + look.ghost(21, 0, 0, .62))
    look.socket(pkg, "gallery-seat", 21, seat, (90, 90), .62, come_from=(0, -80))
    juggler = look.plain(pkg, "theatre-juggler", (110, 180), "url(#canvas-cream)", "the clockwork juggler")
    knight_shut = look.plain(pkg, "theatre-knight", (150, 190), "url(#brass-warm)", "the clockwork knight on his toy horse, visor down")
    knight_open = look.plain(pkg, "theatre-knight-open", (150, 190), "url(#brass-warm)", "the knight, visor up, his hand open",
                             extra=look.ghost(1, 30, 0, .7, "#3a1a08"))
    parts = [pic(stage)]
    # the knight behind the juggler; he rides round the stage once he has the lance
    parts.append(pic(knight_shut, at=(150, -10), frames=[21, 21]))
    parts.append(pic(knight_open, at=(150, -10), frames=[22, 22]))
    parts.append(pic(knight_open, at=(150, -10), frames=[23, 36],
                     keys={23: {"at": [150, -10]}, 27: {"at": [-150, -30]}, 31: {"at": [-150, 30]}, 35: {"at": [120, 10]}}))
    parts.append(item(None, of(1), (150, -40), .9, [23, 36], keys={23: {"at": [150, -40]}, 27: {"at": [-150, -60]}, 31: {"at": [-150, 0]},
                                                                   35: {"at": [120, -20]}}))
    parts.append(pic(juggler, at=(0, 20), frames=[21, 36]))
    for k, ((x, y), s) in enumerate(zip(CUPS, CUP_SIGNS), 1):
        cup = ('<path d="M-28 -20 H28 L20 24 H-20 Z" fill="url(#brass-warm)" stroke="#5a3208" stroke-width="3"/>'
               + look.painted(s, 0, 0, 26, "#3a1a08"))
        look.socket(pkg, f"juggler-cup-{s}", BALLS[k - 1], cup, (70, 60), .5, come_from=(0, -90))
        parts.append({"name": f"q{k}", "is": f"juggler-cup-{s}", "at": [x, y - 80], "frames": [21, 21]})
        cup_full = look.picture(pkg, f"juggler-cup-{s}-full", cbox(70, 60), cup, f"the juggler's cup with its {s}")
        parts.append(pic(cup_full, at=(x, y - 80), frames=[22, 36]))
        parts.append(item(None, of(BALLS[k - 1]), (x, y - 92), .5, [22, 36]))
    parts.append(pkg.spot("hit", 240, 200, (-120, -150), frames=[21, 21]))
    for side, x in ((-1, -110), (1, 110)):
        parts.append(pic(curtain, at=(x, 15), frames=[1, 20], keys={1: {"at": [x, 15]}, 8: {"at": [x, 15]},
                                                                     20: {"at": [x + side * 200, 15], "alpha": 0}}))
    for k, (x, y) in enumerate(SEATS, 1):
        parts.append({"name": f"i{k}", "is": "gallery-seat", "at": [x, y], "frames": [1, 1]})
        parts.append(item(None, of(21), (x, y), .62, [2, 36], keys={2: {"rotate": 0}, 5: {"rotate": 10}, 8: {"rotate": -10},
                                                                    11: {"rotate": 0}}))
    parts.append(look.reward("obj31", 31, (0, 150), 1.3, FRAMES))
    look.staged(pkg, "puz37", SIZE, FRAMES, parts, labels={"a2": 21, "a3": 22})
