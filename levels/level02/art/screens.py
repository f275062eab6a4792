"""The screens round the game: start, how to play, the heads-up display's first moment, the end.
They stand on the boathouse front at dawn; a tarred mooring post fills the strip that the
inventory bar covers in the views."""
from drawing.primitives import rect, text

import front
import palette

LINES = ["Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
         "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."]


def draw(pkg):
    clips, scenes, svg = pkg.clips, pkg.scenes, pkg.svg
    for name, words, h, size in (("play", "Play", 70, 30), ("continue", "Continue", 70, 28), ("start", "Begin", 70, 30),
                                 ("again", "Play again", 64, 24), ("home", "Home", 64, 24), ("share", "Share", 64, 24)):
        pkg.plate(name, 200, h, words, size)
    svg("title-card", (120, 40, 560, 170), palette.defs("tar")
        + '<rect x="136" y="56" width="528" height="140" rx="18" fill="#000" opacity=".5" transform="translate(6 8)"/>'
        '<rect x="130" y="50" width="528" height="140" rx="18" fill="url(#tar)" filter="url(#wood-relief)"/>'
        '<rect x="142" y="62" width="504" height="116" rx="12" fill="none" stroke="url(#brass)" stroke-width="4"/>'
        + palette.emblem("anchor", 176, 120, 50, "#d8b060") + palette.emblem("anchor", 612, 120, 50, "#d8b060")
        + text(394, 124, "The Smugglers' Cove", 38, "#f4e6c4") + text(394, 162, "Level 2", 22, "#e8c88a"), "the level's title")
    clips["title"] = {"svg": f"{pkg.pics}/title-card.svg", "input": False}
    svg("mooring-post", (704, 0, 96, 500), palette.defs("tar")
        + '<rect x="704" y="0" width="18" height="500" fill="#000" opacity=".45"/>'
        '<rect x="714" y="0" width="86" height="500" fill="url(#tar)" filter="url(#wood-relief-v)"/>'
        + "".join(f'<path d="M712 {y} Q757 {y + 16} 802 {y}" fill="none" stroke="url(#tarred-hemp)" stroke-width="9"/>'
                  f'<path d="M712 {y} Q757 {y + 16} 802 {y}" fill="none" stroke="url(#rope-lay)" stroke-width="9" opacity=".6"/>'
                  for y in (120, 134, 148, 330, 344))
        + '<rect x="714" y="0" width="86" height="500" fill="#000" opacity=".2"/>', "a tarred mooring post, rope wound round it")
    clips["screenPost"] = {"svg": f"{pkg.pics}/mooring-post.svg", "input": False}
    svg("veil", (0, 0, 800, 500), rect(0, 0, 800, 500, "#0b0806", 'opacity=".6"'), "the view dimmed behind a card")
    (dx, dy), ds = front.DOOR
    clips["bg_front"] = {"input": False, "children": [{"is": "bg_main2"}, {"is": "frontDoorShut", "at": [dx, dy], "scale": ds}]}
    clips["bg_front_veiled"] = {"input": False, "children": [{"is": "bg_front"}, {"svg": f"{pkg.pics}/veil.svg", "input": False}]}
    clips["playButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_play", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    clips["continueButton"] = {"frames": 2, "children": [{"is": "plate_continue"}]}
    clips["backButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_start", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    svg("instructions", (100, 50, 520, 350),
        '<rect x="116" y="66" width="500" height="330" rx="10" fill="#000" opacity=".5"/>'
        '<rect x="110" y="60" width="500" height="330" rx="10" fill="url(#parchment)"/>'
        + "".join(text(360, 112 + 40 * i, t, 20, "#3b2412") for i, t in enumerate(LINES)), "how to play")
    clips["instructions"] = {"svg": f"{pkg.pics}/instructions.svg", "input": False}
    svg("end-card", (140, 40, 520, 270),
        '<rect x="156" y="56" width="500" height="250" rx="14" fill="#000" opacity=".5"/>'
        '<rect x="150" y="50" width="500" height="250" rx="14" fill="url(#parchment)"/>'
        + palette.emblem("wheel", 210, 100, 60, "#6b4513") + palette.emblem("wheel", 590, 100, 60, "#6b4513")
        + text(400, 112, "The sea gate is open", 34, "#3b2412") + text(400, 170, "Score", 24, "#6b4513"), "the end screen")
    clips["endCard"] = {"svg": f"{pkg.pics}/end-card.svg", "input": False}
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": "#3b2412", "align": "center",
                                   "bold": True}, "input": False}
    svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#1a1410"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    scenes["add"] = {"things": [{"is": "bg_front"}]}
    scenes["start"] = {"things": [{"is": "bg_front"}, {"is": "screenPost"}, {"is": "title"},
                                  {"name": "btnPlay", "is": "playButton", "at": [394, 300]},
                                  {"name": "btnContinue", "is": "continueButton", "at": [394, 390]}]}
    scenes["inst"] = {"things": [{"is": "bg_front_veiled"}, {"is": "screenPost"}, {"is": "instructions"},
                                 {"name": "backbtn", "is": "backButton", "at": [360, 440]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    scenes["cong"] = {"things": [{"is": "bg_front_veiled"}, {"is": "screenPost"}, {"is": "endCard"},
                                 {"name": "score", "is": "scoreText", "at": [400, 230]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
