"""The big top's things, each drawn at its close-up size: the loose wheel, bones and toy clown,
the sawdust heap, the ringmaster's podium, the rigging hoist, the strongbox and the card table
with their dials, and the show-bill board by the entrance. The picture board is drawn in board."""
from drawing.framing import item, pic
from drawing.primitives import cbox

import board
import look
from items import of
from look import FRAMES

HEAP = (380, 260)
PODIUM = (420, 320)
HOIST = (320, 420)
LOCK = (460, 320)
TABLE = (460, 320)
GRID = board.SIZE
STRONGBOX = ("ring", "juggling-club", "star", "top-hat")
CARDS = ("suit-heart", "suit-spade", "suit-club", "suit-diamond")


def draw(pkg):
    for name, kind in (("obj30", 30), ("obj21", 21), ("obj23", 23), ("obj24", 24)):
        look.pickup(pkg, name, kind)
    heap(pkg)
    podium(pkg)
    hoist(pkg)
    look.lock(pkg, "puz21", STRONGBOX, (2, 4, 5, 3), "obj17", 17, LOCK,
              look.board(-220, -150, 440, 300, "url(#wagon-blue)"), look.board(-220, -150, 440, 300, "#2a1008"),
              "the painted strongbox by the ring door")
    look.lock(pkg, "puz26", CARDS, (1, 3, 2, 4), "obj19", 19, TABLE,
              look.board(-220, -150, 440, 300, "url(#velvet-crimson)"), look.board(-220, -150, 440, 300, "#2a1008"),
              "the magician's card table, its drawer", away=(0, 160))
    board.draw(pkg)
    panel(pkg)


def heap(pkg):
    """12 frames: the heap with a gleam of brass, a shovel's outline on the fence board above it;
    f2-f11 the shovel digs, sawdust flies; f12 the dug hollow, the token `obj8` in it."""
    w, h = HEAP
    fence = look.picture(pkg, "heap-fence", cbox(w, h), look.board(-180, -125, 360, 110, "url(#canvas-red)")
                         + look.ghost(7, 0, -70, .8), "the ring fence's board, a shovel's outline on it")
    mound = look.picture(pkg, "heap-mound", cbox(w, 160), '<path d="M-170 70 Q-80 -60 0 -50 Q90 -60 170 70 Z" fill="url(#sawdust)"/>'
                         '<circle cx="20" cy="10" r="8" fill="url(#brass-warm)"/>', "a heap of golden sawdust, a gleam of brass")
    hollow = look.picture(pkg, "heap-dug", cbox(w, 160), '<path d="M-170 70 Q-150 20 -90 30 Q0 0 90 30 Q150 20 170 70 Z" fill="url(#sawdust)"/>'
                          '<ellipse cx="0" cy="46" rx="80" ry="20" fill="#7a5220"/>', "the heap dug out, a hollow in it")
    parts = [pic(fence), look.fade(mound, (1, 11), (0, 50), (1, 0)), look.fade(hollow, (2, 12), (0, 50)),
             item(None, of(7), (60, -30), 1.1, [2, 11], keys={2: {"at": [90, -60], "rotate": -20}, 6: {"at": [30, 30], "rotate": 10},
                                                              11: {"at": [110, -40], "rotate": -30}}),
             look.reward("obj8", 8, (0, 40), .9)]
    look.staged(pkg, "puz9", HEAP, FRAMES, parts)


def podium(pkg):
    """12 frames: the podium's front, two star hollows `i1`, `i2` on f1; f2-f11 the stars drawn
    set, the front swings down; f12 the key `obj13` inside."""
    w, h = PODIUM
    hollow = '<circle r="44" fill="#3a1a08"/>' + look.outline("star", 0, 0, 70, "#f0c040")
    look.socket(pkg, "star-hollow", 6, hollow, (100, 100), .7)
    inside = look.picture(pkg, "podium-inside", cbox(w, h), look.board(-200, -150, 400, 300, "#2a1008"), "the podium, open")
    front = look.picture(pkg, "podium-front", cbox(w, h), look.board(-200, -150, 400, 300, "url(#wagon-mustard)")
                         + look.scroll(0, -110, 1.4), "the ringmaster's podium, its front")
    stars = "".join(look.painted("star", x, -10, 70, "#f0c040") for x in (-80, 80))
    set_ = look.picture(pkg, "podium-stars", cbox(w, h), stars, "the two stars set in the podium's front")
    parts = [look.reward("obj13", 13, (0, 20), 1.2),
             look.move(front, (2, 11), (0, 0), (0, 260), a=(1, 0)), pic(front, frames=[1, 1]),
             look.move(set_, (2, 11), (0, 0), (0, 260), a=(1, 0)),
             {"name": "i1", "is": "star-hollow", "at": [-80, -10], "frames": [1, 1]},
             {"name": "i2", "is": "star-hollow", "at": [80, -10], "frames": [1, 1]}]
    look.staged(pkg, "puz15", PODIUM, FRAMES, parts, svg=inside)


def hoist(pkg):
    """12 frames: the empty pulley at the king pole's foot, a chain's outline painted on the pole,
    the crate high in the rigging; f2-f11 the chain runs, the crate comes down, its lid falls
    open; f12 the magician's box `obj15` in the crate."""
    w, h = HOIST
    pole = look.picture(pkg, "hoist-pole", cbox(w, h), '<rect x="-30" y="-210" width="60" height="420" fill="url(#painted-wood)"/>'
                        '<circle cx="0" cy="150" r="34" fill="url(#brass-warm)" stroke="#5a3208" stroke-width="4"/>'
                        + look.ghost(14, 0, 40, .9), "the king pole, its pulley and a chain's outline")
    crate = look.plain(pkg, "hoist-crate", (150, 110), "url(#painted-wood)", "a crate hanging in the rigging")
    open_crate = look.plain(pkg, "hoist-crate-open", (150, 90), "#3a1a08", "the crate down, its lid fallen open")
    chain = look.picture(pkg, "hoist-chain", cbox(20, 400), '<path d="M0 -200 V200" stroke="#5a5a62" stroke-width="8" stroke-dasharray="10 4"/>',
                         "the chain run over the pulley")
    parts = [pic(pole), look.fade(chain, (2, 12), (60, 0)), look.move(crate, (1, 11), (90, -150), (90, 130)),
             look.fade(open_crate, (11, 12), (90, 140)), look.reward("obj15", 15, (90, 120), .9)]
    look.staged(pkg, "puz17", HOIST, FRAMES, parts)


def panel(pkg):
    """The show-bill board by the entrance, 2 frames: its flap `btn` folded up on f1; on f2 the flap
    down, the circus's emblem, a lion's head in a ring of stars."""
    post = look.picture(pkg, "panel-board", cbox(100, 140), look.board(-46, -64, 92, 128, "url(#wagon-blue)"),
                        "the show-bill board")
    flap = look.picture(pkg, "panel-flap", cbox(76, 76), look.board(-36, -36, 72, 72, "url(#canvas-red)")
                        + look.painted("star", 0, 0, 30, "#fff6dc"), "the board's folded flap")
    emblem = look.picture(pkg, "panel-emblem", cbox(84, 84), '<circle r="38" fill="url(#cream-paint)"/>'
                          + look.painted("lion", 0, 0, 50, "#a8501a")
                          + "".join(look.painted("star", 30 * __import__("math").cos(a / 4), 30 * __import__("math").sin(a / 4), 10, "#d8a020")
                                    for a in range(0, 25, 3)), "the circus's emblem: a lion's head in a ring of stars")
    pkg.svg("spot-70", (0, 0, 70, 70), '<rect width="70" height="70" fill="#000" opacity="0"/>', "a tap target's box")
    pkg.clips["panel-btn"] = {"svg": flap, "hit": [-35, -35, 70, 70]}
    pkg.clips["panel"] = {"frames": 2, "stops": [1, 2], "svg": post, "hit": [-46, -64, 92, 128],
                          "children": [{"name": "btn", "is": "panel-btn", "at": [0, -10], "frames": [1, 1]},
                                       pic(emblem, at=(0, -10), frames=[2, 2])]}
