"""The screens round the game: start, how to play, the heads-up display's first moment, the end."""
from drawing.primitives import rect, text


def draw(pkg):
    clips, scenes, svg = pkg.clips, pkg.scenes, pkg.svg
    for name, words, h, size in (("play", "Play", 70, 30), ("continue", "Continue", 70, 28), ("start", "Begin", 70, 30),
                                 ("again", "Play again", 64, 24), ("home", "Home", 64, 24), ("share", "Share", 64, 24)):
        pkg.plate(name, 200, h, words, size)
    svg("title-card", (130, 50, 540, 150), '<rect x="140" y="60" width="520" height="130" rx="20" fill="#0b0806" opacity=".6"/>'
        + text(400, 130, "The Smugglers' Cove", 46) + text(400, 170, "Level 2", 22, "#e8c88a"), "the level's title")
    clips["title"] = {"svg": f"{pkg.pics}/title-card.svg", "input": False}
    clips["playButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_play", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    clips["continueButton"] = {"frames": 2, "children": [{"is": "plate_continue"}]}
    clips["backButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_start", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    svg("instructions", (100, 50, 520, 350), rect(110, 60, 500, 330, "#d8c8a0", 'rx="18"') + "".join(
        text(360, 110 + 40 * i, t, 20, "#3b2412") for i, t in enumerate([
            "Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
            "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."])),
        "how to play")
    clips["instructions"] = {"svg": f"{pkg.pics}/instructions.svg", "input": False}
    svg("end-card", (140, 40, 520, 270), rect(150, 50, 500, 250, "#d8c8a0", 'rx="20"')
        + text(400, 115, "The sea gate is open", 36, "#3b2412") + text(400, 170, "Score", 24, "#6b4513"), "the end screen")
    clips["endCard"] = {"svg": f"{pkg.pics}/end-card.svg", "input": False}
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": "#3b2412", "align": "center",
                                   "bold": True}, "input": False}
    scenes["add"] = {"things": [{"is": "bg_main1"}]}
    scenes["start"] = {"things": [{"is": "bg_main1"}, {"is": "title"}, {"name": "btnPlay", "is": "playButton", "at": [400, 300]},
                                  {"name": "btnContinue", "is": "continueButton", "at": [400, 390]}]}
    scenes["inst"] = {"things": [{"is": "bg_main1"}, {"is": "instructions"}, {"name": "backbtn", "is": "backButton", "at": [360, 440]}]}
    svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#101418"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    scenes["cong"] = {"things": [{"is": "bg_main1"}, {"is": "endCard"}, {"name": "score", "is": "scoreText", "at": [400, 230]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
