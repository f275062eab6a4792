"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Each is a plate of dark carved timber edged in iron, a silver knob of three arms at its head,
over the yard under the northern lights; the end's plate over the open sea doors on the fjord."""
import math

from drawing.primitives import cbox, rect, text

import look
import yard

LINES = ["Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
         "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."]
WORDS = "#f4ecdc"  # pale birch on the dark timber: well over 4.5:1
# No bar stands over these screens: the backdrop behind them is drawn a little larger, so that its
# plain strip at the right (the part under the bar in play) lies off the stage.
FULL = round(800 / 722, 3)


def knob(x, y, r=26):
    arms = "".join(f'<path d="M{x} {y} L{x + r * math.sin(math.radians(a)):.1f} {y - r * math.cos(math.radians(a)):.1f}" '
                   'stroke="#d8d8e0" stroke-width="9" stroke-linecap="round"/>' for a in (0, 120, -120))
    return arms + f'<circle cx="{x}" cy="{y}" r="10" fill="#e8e8f0" stroke="#5a5a62" stroke-width="2"/>'


def card(pkg, name, w, h, lines, size, note, top=False):
    """A plate of dark timber edged in iron, the knob of three arms at its head, its words pale."""
    x, y = -w / 2, -h / 2
    step = size * 1.45
    y0 = (-step * (len(lines) - 1) / 2 + 14 if not top else y + 80) + size * .35
    words = "".join(text(0, y0 + step * k, line, size, WORDS) for k, line in enumerate(lines))
    body = (f'<rect x="{x + 6}" y="{y + 9}" width="{w}" height="{h}" rx="10" fill="#000" opacity=".5"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="url(#iron-black)"/>'
            f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="6" fill="url(#tar-timber)" filter="url(#wood-relief)"/>'
            f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="6" fill="#000" opacity=".35"/>'
            f'<path d="M{x + 30} {y + 24} q30 -14 60 0 t60 0 M{-x - 150} {y + 24} q30 -14 60 0 t60 0" stroke="#c89a50" stroke-width="2.5" fill="none" opacity=".7"/>'
            + knob(0, y + 26) + words)
    return look.picture(pkg, name, cbox(w + 16, h + 20), body, note)


def plate(pkg, name, w, h, label, size=24):
    """A button: a birch plate in an iron rim, its words dark."""
    look.picture(pkg, "plate-" + name, cbox(w, h),
                 f'<rect x="{-w / 2 + 1:g}" y="{-h / 2 + 3:g}" width="{w - 2:g}" height="{h - 2:g}" rx="10" fill="#000" opacity=".45"/>'
                 f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w - 2:g}" height="{h - 3:g}" rx="10" fill="url(#iron-black)"/>'
                 f'<rect x="{-w / 2 + 5:g}" y="{-h / 2 + 5:g}" width="{w - 12:g}" height="{h - 13:g}" rx="7" fill="url(#birch)"/>',
                 f"a button: {label}")
    pkg.clips["plate_" + name] = {
        "svg": f"{pkg.pics}/plate-{name}.svg", "hit": [-w / 2, -h / 2, w, h], "passes": False,
        "children": [{"text": {"text": label, "box": [-w / 2, round(-0.68 * size, 1), w, round(1.36 * size, 1)],
                               "size": size, "color": "#2a1a0c", "align": "center", "bold": True}, "input": False}]}


def yard_things():
    """The yard's cellar, well and sea chest, as the room shows them at the start, taking no tap."""
    return [{"is": t.clip, "at": [round(t.at[0] * FULL, 1), round(t.at[1] * FULL, 1)], "scale": round(t.scale * FULL, 3), "passes": False,
             "input": False}
            for name, t in yard.THINGS.items() if name in ("m2zm2", "m2zm5", "m2zm17", "m2zm27")]


def draw(pkg):
    clips, scenes = pkg.clips, pkg.scenes
    for name, words in (("play", "Play"), ("continue", "Continue"), ("start", "Begin"), ("again", "Play again"),
                        ("home", "Home"), ("share", "Share")):
        plate(pkg, name, 200, 64, words)
    title = card(pkg, "title-card", 560, 170, ["The Snowbound Longhouse"], 36, "the level's title")
    inst = card(pkg, "instructions-card", 540, 340, LINES, 19, "how to play")
    end = card(pkg, "end-card", 560, 240, ["The fjord carries you home"], 30, "the end screen", top=True)
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": WORDS, "align": "center",
                                   "bold": True}, "input": False}
    pkg.svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#08060a"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    yard = [{"is": "bg_main2", "scale": FULL}] + yard_things()
    scenes["add"] = {"things": [dict(t) for t in yard]}
    scenes["start"] = {"things": [dict(t) for t in yard] + [{"svg": title, "at": [400, 140], "input": False},
                                  {"name": "btnPlay", "is": "plate_play", "at": [400, 300]},
                                  {"name": "btnContinue", "is": "plate_continue", "at": [400, 390]}]}
    scenes["inst"] = {"things": [dict(t) for t in yard] + [{"svg": inst, "at": [360, 220], "input": False},
                                 {"name": "backbtn", "is": "plate_start", "at": [360, 450]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    fjord = {"svg": f"{pkg.pics}/seadoors-fjord.svg", "at": [400, 250], "scale": [800 / 360, 500 / 408], "input": False}
    frame = look.picture(pkg, "end-doorway", (0, 0, 800, 500),
                         look.plank(-10, -10, 96, 520, "url(#tar-timber)") + look.plank(714, -10, 96, 520, "url(#tar-timber)")
                         + look.plank(-10, -10, 820, 44, "#2a1a10")
                         + '<polygon points="86,34 150,70 150,470 86,500" fill="#1e120a"/><polygon points="714,34 650,70 650,470 714,500" fill="#1e120a"/>',
                         "the open sea doors round the fjord")
    scenes["cong"] = {"things": [fjord, {"svg": frame, "input": False}, {"svg": end, "at": [400, 180], "input": False},
                                 {"name": "score", "is": "scoreText", "at": [400, 240]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
