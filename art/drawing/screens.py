"""The screens round the game, as the later levels lay them out: start, how to play, the ground
under the heads-up display and the end, each a framed card over a backdrop, with plate buttons.
A level gives its `Look` (its colours, materials and a card's ornaments), its title and its end."""
from dataclasses import dataclass
from typing import Callable

from .primitives import cbox, rect, text

LINES = ["Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
         "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."]
BUTTONS = (("play", "Play"), ("continue", "Continue"), ("start", "Begin"), ("again", "Play again"),
           ("home", "Home"), ("share", "Share"))


def plate_body(w, h, rim, face, relief=None):
    """A plate button's picture: its shadow, its `rim` (under a `relief` filter, if any) and its `face`."""
    lift = f' filter="{relief}"' if relief else ""
    return (f'<rect x="{-w / 2 + 1:g}" y="{-h / 2 + 3:g}" width="{w - 2:g}" height="{h - 2:g}" rx="12" fill="#000" opacity=".45"/>'
            f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w - 2:g}" height="{h - 3:g}" rx="12" fill="{rim}"{lift}/>'
            f'<rect x="{-w / 2 + 5:g}" y="{-h / 2 + 5:g}" width="{w - 12:g}" height="{h - 13:g}" rx="8" fill="{face}"/>')


def plate_clip(pics, name, w, h, label, size, color):
    """The clip of the plate button `name`: its picture, and one line of words centred on it."""
    return {"svg": f"{pics}/plate-{name}.svg", "hit": [-w / 2, -h / 2, w, h], "passes": False,
            "children": [{"text": {"text": label, "box": [-w / 2, round(-0.68 * size, 1), w, round(1.36 * size, 1)],
                                   "size": size, "color": color, "align": "center", "bold": True},
                          "input": False}]}


@dataclass
class Look:
    """How a level's screens look. `picture(pkg, name, box, body, note)` keeps a picture and gives
    its path; `ornaments(x, y, w, h)` draws over a card whose top left corner is at (x, y)."""
    rim: str  # the fill of the cards' frames and of the buttons' rims
    face: str  # the fill of a card inside its frame
    line: str  # the stroke of the fine line inside a card's face
    inset: int  # how far in from a card's edge its face starts
    words: str  # the colour of a card's words
    button: str  # the fill of a button's face
    button_words: str
    ground: str  # the colour under the heads-up display
    ornaments: Callable[[float, float, int, int], str]
    picture: Callable = lambda pkg, name, box, body, note: pkg.svg(name, box, body, note)
    drop: int = 0  # how much lower than the middle (or the top line) a card's words stand
    score: str = ""  # the colour of the score, if not the words'


def card(pkg, look, name, w, h, lines, size, note, top=False):
    """A card in its frame with its ornaments, its lines in the middle (or from the top)."""
    x, y = -w / 2, -h / 2
    step = size * 1.45
    y0 = (-step * (len(lines) - 1) / 2 + look.drop if not top else y + 60 + look.drop) + size * .35
    words = "".join(text(0, y0 + step * k, line, size, look.words) for k, line in enumerate(lines))
    i, j = look.inset, look.inset + 8
    body = (f'<rect x="{x + 6}" y="{y + 9}" width="{w}" height="{h}" rx="14" fill="#000" opacity=".5"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="{look.rim}"/>'
            f'<rect x="{x + i}" y="{y + i}" width="{w - 2 * i}" height="{h - 2 * i}" rx="10" fill="{look.face}"/>'
            f'<rect x="{x + j}" y="{y + j}" width="{w - 2 * j}" height="{h - 2 * j}" rx="6" fill="none" stroke="{look.line}" stroke-width="1.5"/>'
            + look.ornaments(x, y, w, h) + words)
    return look.picture(pkg, name, cbox(w + 16, h + 20), body, note)


def plate(pkg, look, name, w, h, label, size=24):
    """A button: a plate of the look's face in its rim, with its words."""
    look.picture(pkg, "plate-" + name, cbox(w, h), plate_body(w, h, look.rim, look.button), f"a button: {label}")
    pkg.clips["plate_" + name] = plate_clip(pkg.pics, name, w, h, label, size, look.button_words)


def draw_screens(pkg, look, title, ending, backdrop, end_backdrop):
    """The screens: `title` on the start card, `ending` on the end one; `backdrop` the things behind
    the start and the instructions (and the first entry's view), `end_backdrop` those behind the end."""
    clips, scenes = pkg.clips, pkg.scenes
    for name, words in BUTTONS:
        plate(pkg, look, name, 200, 64, words)
    title_card = card(pkg, look, "title-card", 560, 170, [title], 40, "the level's title")
    inst = card(pkg, look, "instructions-card", 540, 340, LINES, 19, "how to play")
    end = card(pkg, look, "end-card", 560, 240, [ending], 34, "the end screen", top=True)
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": look.score or look.words,
                                   "align": "center", "bold": True}, "input": False}
    pkg.svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, look.ground), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}

    def behind():
        return [dict(c) for c in backdrop]
    scenes["add"] = {"things": behind()}
    scenes["start"] = {"things": behind() + [{"svg": title_card, "at": [400, 140], "input": False},
                                             {"name": "btnPlay", "is": "plate_play", "at": [400, 300]},
                                             {"name": "btnContinue", "is": "plate_continue", "at": [400, 390]}]}
    scenes["inst"] = {"things": behind() + [{"svg": inst, "at": [360, 220], "input": False},
                                            {"name": "backbtn", "is": "plate_start", "at": [360, 450]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    # the score stands below the end card's words, as low as they are dropped
    scenes["cong"] = {"things": [dict(c) for c in end_backdrop] + [
        {"svg": end, "at": [400, 180], "input": False},
        {"name": "score", "is": "scoreText", "at": [400, 230 + look.drop]},
        {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
        {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
        {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
