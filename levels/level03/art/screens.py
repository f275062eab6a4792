"""The screens round the game: start, how to play, the heads-up display's first moment, the end.
Each is a straw-gold plate with a painted gourd, over the garden at noon as the intro leaves it
(intro.py makes that view, so it draws first); the end's plate stands over the front door's
close-up as the open door leaves it, on the wheat fields in the sun."""
import random

from drawing.framing import item
from drawing.primitives import cbox, rect, text

import intro
import palette

LINES = ["Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
         "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."]
INSTRUCTION_Y = (118, 170, 198, 250, 302, 354)
INK = "#4a2410"  # the plates' words: burnt terracotta on straw


def bevel(x, y, w, h, r, inset):
    """A plate's edges in the noon light: the terracotta rim lit along its top and dark along its
    foot, and a groove cut round the straw face just inside the rim."""
    return (f'<path d="M{x + r:g} {y + 1.5:g} H{x + w - r:g}" stroke="#ffd2a8" stroke-width="2.5" stroke-linecap="round" opacity=".8"/>'
            f'<path d="M{x + r:g} {y + h - 1.5:g} H{x + w - r:g}" stroke="#4a1c0a" stroke-width="2.5" stroke-linecap="round" opacity=".6"/>'
            f'<rect x="{x + inset + 5:g}" y="{y + inset + 5:g}" width="{w - 2 * inset - 10:g}" height="{h - 2 * inset - 10:g}" '
            f'rx="{max(r - inset - 3, 4):g}" fill="none" stroke="#8a5a1e" stroke-width="1.6" opacity=".55"/>'
            f'<rect x="{x + inset + 6:g}" y="{y + inset + 6.4:g}" width="{w - 2 * inset - 12:g}" height="{h - 2 * inset - 12:g}" '
            f'rx="{max(r - inset - 4, 3):g}" fill="none" stroke="#fff4c8" stroke-width="1" opacity=".6"/>'
            f'<path d="M{x + inset + r:g} {y + inset + 1.5:g} H{x + w - inset - r:g}" stroke="#fffbe0" stroke-width="2" opacity=".55"/>')


def plate(pkg, name, w, h, words, size):
    """A straw-gold button rimmed in terracotta, with its words."""
    x, y = -w / 2, -h / 2
    pkg.svg("plate-" + name, cbox(w, h), palette.defs("straw", "terracotta")
            + f'<rect x="{x + 2:g}" y="{y + 4:g}" width="{w - 2:g}" height="{h - 2:g}" rx="14" fill="#000" opacity=".45"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w - 2:g}" height="{h - 3:g}" rx="14" fill="url(#terracotta)"/>'
            f'<rect x="{x + 5:g}" y="{y + 5:g}" width="{w - 12:g}" height="{h - 13:g}" rx="10" fill="url(#straw)"/>'
            + bevel(x, y, w - 2, h - 3, 14, 5),
            f"a button: {words}")
    pkg.clips["plate_" + name] = {
        "svg": f"{pkg.pics}/plate-{name}.svg", "hit": [-w / 2, -h / 2, w, h], "passes": False,
        "children": [{"text": {"text": words, "box": [-w / 2, round(-0.68 * size, 1), w, round(1.36 * size, 1)], "size": size,
                               "color": INK, "align": "center", "bold": True}, "input": False}]}
    return "plate_" + name


def card(pkg, name, box, note, words, gourds=None):
    """A straw-gold plate with a painted gourd at each end (or at `gourds`: (x, y, scale) each),
    `words` (x, y, text, size) on it."""
    x, y, w, h = box
    gourds = gourds or [(x + 60, y + h / 2, 0.8), (x + w - 60, y + h / 2, 0.8)]
    body = (palette.defs("straw", "terracotta")
            + f'<rect x="{x + 8:g}" y="{y + 10:g}" width="{w:g}" height="{h:g}" rx="18" fill="#000" opacity=".45"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="18" fill="url(#terracotta)"/>'
            f'<rect x="{x + 8:g}" y="{y + 8:g}" width="{w - 16:g}" height="{h - 16:g}" rx="12" fill="url(#straw)"/>'
            + bevel(x, y, w, h, 18, 8)
            + "".join(text(tx, ty, t, s, INK) for tx, ty, t, s in words))
    pkg.svg(name, (x - 4, y - 4, w + 20, h + 22), body, note)
    pkg.clips[name] = {"input": False, "children": [
        {"svg": f"{pkg.pics}/{name}.svg", "input": False},
        *(item(None, "gourd", (gx, gy), gs) for gx, gy, gs in gourds)]}
    return name


def pier(pkg):
    """A clay-brick gate pier under a terracotta cap, standing in the strip that the bar covers in the
    views, a gourd vine hanging from its top."""
    body = (palette.defs("terracotta", "daub", "leafgreen")
            + rect(700, 0, 14, 500, "#000", 'opacity=".35"')
            + f'<g filter="url(#plaster-relief)">{intro.bricks(random.Random(7), 712, 0, 800, 500, w=22, h=11)}</g>'
            + rect(712, 0, 88, 500, "#2a1408", 'opacity=".3"')
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="16" ry="10" fill="url(#leafgreen)" transform="rotate({a} {x} {y})" '
                      'filter="url(#foliage)"/>' for x, y, a in ((730, 14, 10), (720, 44, 30), (736, 76, -20), (716, 110, 50),
                                                                (744, 140, 10), (724, 176, -40), (746, 206, 25)))
            + '<path d="M734 0 C716 60 748 150 744 226" fill="none" stroke="#4e6a1e" stroke-width="3"/>'
            + rect(712, 0, 88, 500, "url(#cool-light)", 'opacity=".25"'))
    pkg.svg("screen-pier", (700, 0, 100, 500), body, "a clay-brick gate pier with a gourd vine, beside the screens' cards")
    pkg.clips["screenPier"] = {"input": False, "children": [
        {"svg": f"{pkg.pics}/screen-pier.svg", "input": False}, item(None, "gourd", (744, 262), 0.6)]}


def end_view(pkg):
    """zoom32 with its door open and still: what the player last saw, with nothing taking a tap."""
    things = []
    for t in pkg.scenes["zoom32"]["things"]:
        if t.get("name") == "downbtn":
            continue
        t = {k: v for k, v in t.items() if k != "name"}
        if t["is"] == "coinbox":
            t["is"] = "coinboxOpen"
        things.append(t)
    pkg.clips["endView"] = {"input": False, "passes": False, "children": things}


def backdrop(pkg, name, view):
    pkg.clips[name] = {"input": False, "passes": False, "children": [
        {"is": view}, {"svg": f"{pkg.pics}/veil.svg", "input": False, "scale": 8}, {"is": "screenPier"}]}


def draw(pkg):
    clips, scenes = pkg.clips, pkg.scenes
    pier(pkg)
    for name, words, h, size in (("play", "Play", 70, 30), ("continue", "Continue", 70, 28), ("start", "Begin", 70, 30),
                                 ("again", "Play again", 64, 24), ("home", "Home", 64, 24), ("share", "Share", 64, 24)):
        plate(pkg, name, 200, h, words, size)
    card(pkg, "title", (120, 40, 560, 170), "the level's title", [(400, 124, "The Gourd Farm", 40), (400, 166, "Level 3", 22)])
    # the lines of one sentence sit closer together than the sentences; the gourds keep to the corners
    card(pkg, "instructions", (90, 40, 540, 360), "how to play", [(360, y, t, 20) for y, t in zip(INSTRUCTION_Y, LINES)],
         [(150, 100, 0.55), (570, 100, 0.55)])
    card(pkg, "endCard", (120, 40, 560, 270), "the end screen", [(400, 112, "The door is open", 34), (400, 170, "Score", 24)])
    # darker towards the edges and the foot, where the buttons stand over the beds; a smooth fall
    # needs few pixels, so it is drawn an eighth of the stage's size and placed eight times as large
    veil = ('<defs><radialGradient id="veil-fall" cx=".45" cy=".4" r=".75"><stop offset="0" stop-color="#140c04" stop-opacity=".42"/>'
            '<stop offset="1" stop-color="#140c04" stop-opacity=".72"/></radialGradient></defs>' + rect(0, 0, 100, 62.5, "url(#veil-fall)"))
    pkg.svg("veil", (0, 0, 100, 62.5), veil, "the garden dimmed behind a card")
    backdrop(pkg, "bg_screens", "gardenView")
    end_view(pkg)
    backdrop(pkg, "bg_end", "endView")
    clips["playButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_play", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    clips["continueButton"] = {"frames": 2, "children": [{"is": "plate_continue"}]}
    clips["backButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_start", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": INK, "align": "center",
                                   "bold": True}, "input": False}
    pkg.svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#2a1a0c"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    scenes["add"] = {"things": [{"is": "gardenView"}, {"is": "screenPier"}]}
    scenes["start"] = {"things": [{"is": "bg_screens"}, {"is": "title"},
                                  {"name": "btnPlay", "is": "playButton", "at": [400, 300]},
                                  {"name": "btnContinue", "is": "continueButton", "at": [400, 390]}]}
    scenes["inst"] = {"things": [{"is": "bg_screens"}, {"is": "instructions"},
                                 {"name": "backbtn", "is": "backButton", "at": [360, 450]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    scenes["cong"] = {"things": [{"is": "bg_end"}, {"is": "endCard"},
                                 {"name": "score", "is": "scoreText", "at": [400, 230]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
