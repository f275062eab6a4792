#!/usr/bin/env python3
"""Writes signs.svg: the signs that tie a clue to its lock, as symbols that any picture can use.

    python3 art/materials/signs.py      (after `cd art && npm ci`)

A sign is drawn once and shown wherever it appears (a dial face, a carving, a skull's forehead,
a painted clue), so the player can match them. Most outlines come from the game-icons set; the
star, the plain shapes, the eye, the fish, the tiles' three weapons and the pips are drawn here.
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ICONS = HERE.parent / "node_modules/@iconify-json/game-icons/icons.json"

# sign name -> outline name in the set
OUTLINES = {"sun": "sun", "moon": "moon", "triquetra": "triquetra", "feather": "feather",
            "leaf": "oak-leaf", "flame": "flame", "drop": "water-drop", "acorn": "acorn",
            "eagle": "eagle-emblem", "owl": "barn-owl", "dolphin": "dolphin",
            "wheat": "wheat", "grapes": "grapes", "flower": "daisy", "twig": "dead-wood",
            "bolt": "focused-lightning", "waves": "waves", "dove": "dove", "perched-bird": "seagull",
            "amphora": "amphora", "lamp": "magic-lamp", "hand": "hand", "foot": "barefoot",
            "ear": "human-ear", "ship": "trireme", "horse": "horse-head",
            "dragon": "sea-dragon", "tiger": "tiger", "tortoise": "tortoise", "rooster": "rooster", "heron": "heron",
            "fan": "handheld-fan", "umbrella": "umbrella", "paper-lantern": "asian-lantern", "drum": "drum",
            "mountains": "mountains", "breaker": "big-wave", "pine": "pine-tree", "bamboo": "bamboo",
            "maple": "maple-leaf", "snowflake": "snowflake-2", "iris": "trefoil-lily", "deer": "deer",
            "rabbit": "rabbit", "monkey": "monkey",
            "elephant": "elephant", "turtle": "turtle", "paw": "paw-print", "parrot": "parrot-head", "cobra": "cobra",
            "frog": "frog", "bee": "bee", "lotus": "lotus", "bell": "ringing-bell", "flute": "flute", "camel": "camel",
            "cow": "cow", "spider": "long-legged-spider", "giant": "giant",
            "fox": "fox", "boar": "boar", "goat": "goat", "hound": "hound", "drinking-horn": "beer-horn",
            "whale": "whale-tail", "longship": "drakkar", "house": "viking-longhouse", "oar": "paddles",
            "anchor": "anchor", "net": "fishing-net", "hook": "fishing-hook", "bear": "bear-head",
            "raven": "raven", "wolf": "wolf-head",
            "crown": "crown", "horseshoe": "horseshoe", "top-hat": "top-hat", "juggling-club": "bowling-pin",
            "kite": "kite", "bird": "sparrow", "lion": "lion", "suit-heart": "hearts", "suit-spade": "spades",
            "suit-club": "clubs", "suit-diamond": "diamonds"}

STAR = ('<path d="M256 28 L317 187 L487 195 L354 301 L399 466 L256 372 L113 466 L158 301 L25 195 '
        'L195 187 Z"/>')


# the signs drawn here: plain shapes that a dial or a carving shows, a votive eye and a fish
DRAWN = {
    "star": STAR,
    "crescent": '<path d="M330 40 A216 216 0 1 0 330 472 A330 330 0 0 1 330 40 Z"/>',
    "ring": '<path fill-rule="evenodd" d="M256 36 A220 220 0 1 1 255.9 36 Z M256 118 A138 138 0 1 0 256.1 118 Z"/>',
    "triangle": '<path d="M256 30 L486 452 L26 452 Z"/>',
    "square": '<rect x="56" y="56" width="400" height="400"/>',
    "cross": '<path d="M196 28 H316 V196 H484 V316 H316 V484 H196 V316 H28 V196 H196 Z"/>',
    "eye": ('<path fill-rule="evenodd" d="M20 256 C110 120 402 120 492 256 C402 392 110 392 20 256 Z '
            'M256 160 A96 96 0 1 0 256.1 160 Z"/><circle cx="256" cy="256" r="52"/>'),
    # five round petals about a ring of stamens
    "plum-blossom": ("".join(f'<circle cx="{256 + 136 * c:.0f}" cy="{256 - 136 * s:.0f}" r="104"/>'
                             for c, s in ((0, 1), (.951, .309), (.588, -.809), (-.588, -.809), (-.951, .309)))
                     + '<circle cx="256" cy="256" r="70" fill="#fff" opacity=".35"/>'),
    # a bull's head seen from the front, filled, its horns sweeping up: it reads at a medallion's size
    "bull": ('<path fill-rule="evenodd" d="M168 170 C120 168 70 130 52 40 C96 104 140 126 190 128 L322 128 C372 126 416 104 460 40 '
             'C442 130 392 168 344 170 C356 186 390 186 430 214 C408 250 372 252 352 240 L336 376 C330 452 182 452 176 376 '
             'L160 240 C140 252 104 250 82 214 C122 186 156 186 168 170 Z '
             'M208 250 A20 20 0 1 0 208.1 250 Z M304 250 A20 20 0 1 0 304.1 250 Z '
             'M222 392 A16 22 0 1 0 222.1 392 Z M290 392 A16 22 0 1 0 290.1 392 Z"/>'),
    # a low island over the water, a fir on its crown, two wave lines under it
    "island": ('<path d="M40 330 C90 250 160 230 230 240 C300 200 400 230 472 330 Z"/>'
               '<path d="M256 232 L226 232 L250 190 L232 190 L256 140 L280 190 L262 190 L286 232 Z"/>'
               '<path d="M30 380 Q90 350 150 380 T270 380 T390 380 T490 380 V410 Q430 380 370 410 T250 410 T130 410 T30 410 Z"/>'
               '<path d="M80 450 Q140 420 200 450 T320 450 T440 450 V476 Q380 450 320 476 T200 476 T80 476 Z"/>'),
    # a seal lying on its belly, its head raised, its flippers under it
    "seal": ('<path fill-rule="evenodd" d="M470 330 C430 300 400 296 360 306 C300 250 240 200 170 170 C150 120 110 100 80 110 '
             'C46 120 36 160 50 186 C70 220 110 220 134 214 C150 280 170 330 200 360 L160 420 L230 400 L270 380 '
             'C330 390 380 380 410 370 L480 410 L450 350 Z M88 150 A12 12 0 1 0 88.1 150 Z"/>'),
    # a round toy balloon on its string, a small knot under it
    "balloon": ('<path d="M256 30 C150 30 96 110 96 200 C96 290 170 352 238 372 L222 398 L290 398 L274 372 '
                'C342 352 416 290 416 200 C416 110 362 30 256 30 Z"/>'
                '<path d="M249 398 C232 432 276 452 256 492 L268 492 C288 450 244 430 263 398 Z"/>'),
    # the three weapons carved on the longhouse's ivory tiles, drawn as the tiles show them, so the
    # tile and the plaque of its lock show one picture: a bearded axe on its haft, a leaf-bladed
    # spear with its lugs, a round shield of planks with its boss and rivets
    "axe": ('<rect x="156" y="24" width="30" height="464" rx="15"/>'
            '<path d="M146 60 H210 C250 60 280 46 310 18 C360 90 370 200 332 290 C300 252 260 226 210 220 H146 Z"/>'),
    "spear": ('<path d="M256 20 C302 80 316 142 288 192 L272 208 H240 L224 192 C196 142 210 80 256 20 Z"/>'
              '<rect x="240" y="200" width="32" height="292" rx="16"/><rect x="206" y="220" width="100" height="26" rx="13"/>'),
    "shield": ('<path fill-rule="evenodd" d="M256 20 A236 236 0 1 1 255.9 20 Z M256 54 A202 202 0 1 0 256.1 54 Z"/>'
               '<circle cx="256" cy="256" r="202" opacity=".18"/>'
               + "".join(f'<rect x="{256 + d - 8}" y="{256 - h}" width="16" height="{2 * h}"/>'
                         for d, h in ((-124, 160), (-60, 193), (60, 193), (124, 160)))
               + "".join(f'<circle cx="{256 + 176 * c:.0f}" cy="{256 + 176 * s:.0f}" r="9"/>'
                         for c, s in ((.924, .383), (.383, .924), (-.383, .924), (-.924, .383),
                                      (-.924, -.383), (-.383, -.924), (.383, -.924), (.924, -.383)))
               + '<circle cx="256" cy="256" r="64"/>'),
    "fish": ('<path fill-rule="evenodd" d="M40 256 C120 130 300 120 400 226 L492 150 L470 256 L492 362 L400 286 '
             'C300 392 120 382 40 256 Z M140 230 A22 22 0 1 0 140.1 230 Z"/>'),
}


def pips(n):
    """n dots in the usual die layout, for counting clues."""
    spots = {1: [(256, 256)], 2: [(150, 150), (362, 362)], 3: [(140, 140), (256, 256), (372, 372)],
             4: [(150, 150), (362, 150), (150, 362), (362, 362)],
             5: [(140, 140), (372, 140), (256, 256), (140, 372), (372, 372)],
             6: [(150, 120), (362, 120), (150, 256), (362, 256), (150, 392), (362, 392)]}[n]
    return "".join(f'<circle cx="{x}" cy="{y}" r="62"/>' for x, y in spots)


def main():
    icons = json.loads(ICONS.read_text())["icons"]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">',
           "<!-- Signs, written by signs.py: symbols on a 512-unit square, filled with the current",
           "     fill. Use one as <use href=\"#sign-sun\" x=\"..\" y=\"..\" width=\"40\" height=\"40\"/>.",
           "     Outlines of " + ", ".join(OUTLINES) + ": game-icons.net, CC BY 3.0. -->", "<defs>"]
    for sign, outline in OUTLINES.items():
        body = icons[outline]["body"].replace(' fill="currentColor"', "")
        out.append(f'<symbol id="sign-{sign}" viewBox="0 0 512 512">{body}</symbol>')
    for sign, body in DRAWN.items():
        out.append(f'<symbol id="sign-{sign}" viewBox="0 0 512 512">{body}</symbol>')
    for n in range(1, 7):
        out.append(f'<symbol id="sign-pips{n}" viewBox="0 0 512 512">{pips(n)}</symbol>')
    out += ["</defs>", "</svg>"]
    (HERE / "signs.svg").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
