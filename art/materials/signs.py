#!/usr/bin/env python3
"""Writes signs.svg: the signs that tie a clue to its lock, as symbols that any picture can use.

    python3 art/materials/signs.py      (after `cd art && npm ci`)

A sign is drawn once and shown wherever it appears (a dial face, a carving, a skull's forehead,
a painted clue), so the player can match them. Most outlines come from the game-icons set; the
star and the pips are drawn here.
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ICONS = HERE.parent / "node_modules/@iconify-json/game-icons/icons.json"

# sign name -> outline name in the set
OUTLINES = {"sun": "sun", "moon": "moon", "triquetra": "triquetra", "feather": "feather",
            "leaf": "oak-leaf", "flame": "flame", "drop": "water-drop", "acorn": "acorn"}

STAR = ('<path d="M256 28 L317 187 L487 195 L354 301 L399 466 L256 372 L113 466 L158 301 L25 195 '
        'L195 187 Z"/>')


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
           "     Outlines of sun, moon, triquetra, feather, leaf, flame, drop and acorn: game-icons.net,",
           "     CC BY 3.0. -->", "<defs>"]
    for sign, outline in OUTLINES.items():
        body = icons[outline]["body"].replace(' fill="currentColor"', "")
        out.append(f'<symbol id="sign-{sign}" viewBox="0 0 512 512">{body}</symbol>')
    out.append(f'<symbol id="sign-star" viewBox="0 0 512 512">{STAR}</symbol>')
    for n in range(1, 7):
        out.append(f'<symbol id="sign-pips{n}" viewBox="0 0 512 512">{pips(n)}</symbol>')
    out += ["</defs>", "</svg>"]
    (HERE / "signs.svg").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
