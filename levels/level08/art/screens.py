"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Stand-ins until drawn: a black lacquer plate with gold and a maple spray, over the courtyard at
dusk; the end's plate over zoom33."""
from drawing.primitives import rect

import palette
import plain

C = palette.PLAIN
INK = palette.INK


def draw(pkg):
    clips, scenes = pkg.clips, pkg.scenes
    for name, words in (("play", "Play"), ("continue", "Continue"), ("start", "Begin"), ("again", "Play again"),
                        ("home", "Home"), ("share", "Share")):
        pkg.plate(name, 200, 64, words)
    title = plain.block(pkg, "title-card", 560, 170, C["black"], "the level's title", "The Maple Castle")
    inst = plain.block(pkg, "instructions-card", 540, 340, C["black"], "how to play", "how to play")
    end = plain.block(pkg, "end-card", 560, 240, C["black"], "the end screen", "The gate is open")
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": INK, "align": "center",
                                   "bold": True}, "input": False}
    pkg.svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#0c0a10"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    scenes["add"] = {"things": [{"is": "bg_main2"}]}
    scenes["start"] = {"things": [{"is": "bg_main2"}, {"svg": title, "at": [400, 140], "input": False},
                                  {"name": "btnPlay", "is": "plate_play", "at": [400, 300]},
                                  {"name": "btnContinue", "is": "plate_continue", "at": [400, 390]}]}
    scenes["inst"] = {"things": [{"is": "bg_main2"}, {"svg": inst, "at": [360, 220], "input": False},
                                 {"name": "backbtn", "is": "plate_start", "at": [360, 450]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    scenes["cong"] = {"things": [{"is": "endView"}, {"svg": end, "at": [400, 180], "input": False},
                                 {"name": "score", "is": "scoreText", "at": [400, 230]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
