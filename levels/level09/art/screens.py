"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Each is a sandstone plate edged in bell bronze with a marigold garland, over the rain court; the
end's plate over zoom39, the door open on the forest."""
from drawing.primitives import cbox, rect, text


LINES = ["Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
         "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."]
WORDS = "#3a2410"  # dark brown on the pale stone: well over 4.5:1
# No bar stands over these screens: the backdrop behind them is drawn a little larger, so that its
# plain strip at the right (the part under the bar in play) lies off the stage.
FULL = round(800 / 722, 3)


def garland(x0, x1, y, sag=26):
    """A marigold garland hung across from x0 to x1, sagging in the middle."""
    out = []
    for k in range(19):
        t = k / 18
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out.append(f'<circle cx="{x:.1f}" cy="{yy:.1f}" r="8" fill="url(#marigold)" stroke="#a04a04" stroke-width="1"/>')
    return "".join(out)


def card(pkg, name, w, h, lines, size, note, top=False):
    """A sandstone plate in a bronze edge, a marigold garland across its top, its words cut dark."""
    x, y = -w / 2, -h / 2
    step = size * 1.45
    y0 = (-step * (len(lines) - 1) / 2 + 10 if not top else y + 70) + size * .35
    words = "".join(text(0, y0 + step * k, line, size, WORDS) for k, line in enumerate(lines))
    body = (f'<rect x="{x + 6}" y="{y + 9}" width="{w}" height="{h}" rx="14" fill="#000" opacity=".5"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="url(#bell-bronze)"/>'
            f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="10" fill="url(#temple-stone)"/>'
            f'<rect x="{x + 16}" y="{y + 16}" width="{w - 32}" height="{h - 32}" rx="6" fill="none" stroke="#8a6a40" stroke-width="1.5"/>'
            + garland(x + 20, x + w - 20, y + 14) + words)
    return pkg.svg(name, cbox(w + 16, h + 20), body, note)


def plate(pkg, name, w, h, label, size=24):
    """A button: a saffron plate in a bronze rim, its words dark."""
    pkg.svg("plate-" + name, cbox(w, h),
            f'<rect x="{-w / 2 + 1:g}" y="{-h / 2 + 3:g}" width="{w - 2:g}" height="{h - 2:g}" rx="12" fill="#000" opacity=".45"/>'
            f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w - 2:g}" height="{h - 3:g}" rx="12" fill="url(#bell-bronze)"/>'
            f'<rect x="{-w / 2 + 5:g}" y="{-h / 2 + 5:g}" width="{w - 12:g}" height="{h - 13:g}" rx="8" fill="url(#marigold)"/>',
            f"a button: {label}")
    pkg.clips["plate_" + name] = {
        "svg": f"{pkg.pics}/plate-{name}.svg", "hit": [-w / 2, -h / 2, w, h], "passes": False,
        "children": [{"text": {"text": label, "box": [-w / 2, round(-0.68 * size, 1), w, round(1.36 * size, 1)],
                               "size": size, "color": WORDS, "align": "center", "bold": True}, "input": False}]}


def draw(pkg):
    clips, scenes = pkg.clips, pkg.scenes
    for name, words in (("play", "Play"), ("continue", "Continue"), ("start", "Begin"), ("again", "Play again"),
                        ("home", "Home"), ("share", "Share")):
        plate(pkg, name, 200, 64, words)
    title = card(pkg, "title-card", 560, 170, ["The Rain Temple"], 40, "the level's title")
    inst = card(pkg, "instructions-card", 540, 340, LINES, 19, "how to play")
    end = card(pkg, "end-card", 560, 240, ["The rain has passed"], 34, "the end screen", top=True)
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": WORDS, "align": "center",
                                   "bold": True}, "input": False}
    pkg.svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#0e0c08"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    court = {"is": "bg_main2", "scale": FULL}
    scenes["add"] = {"things": [dict(court)]}
    scenes["start"] = {"things": [dict(court), {"svg": title, "at": [400, 140], "input": False},
                                  {"name": "btnPlay", "is": "plate_play", "at": [400, 300]},
                                  {"name": "btnContinue", "is": "plate_continue", "at": [400, 390]}]}
    scenes["inst"] = {"things": [dict(court), {"svg": inst, "at": [360, 220], "input": False},
                                 {"name": "backbtn", "is": "plate_start", "at": [360, 450]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    scenes["cong"] = {"things": [{"is": "bg_zoom39", "scale": FULL}, {"svg": end, "at": [400, 180], "input": False},
                                 {"name": "score", "is": "scoreText", "at": [400, 240]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
