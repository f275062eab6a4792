"""The screens round the game: start, how to play, the heads-up display's ground and the end.
Each is a black lacquer plate framed in gold with a maple spray, over the courtyard at dusk; the
end's plate over zoom33, the open gate."""
from drawing.primitives import cbox, rect, sign, text

import courtyard_layout as L
import palette
import plain

C = palette.PLAIN
INK = palette.INK


COURT_SCALE = 1.11  # 800 / 722: the courtyard's drawn part across the whole stage
LINES = ["Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
         "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."]


def maple_spray(x, y, s):
    """A spray of maple leaves, scarlet and orange, on a dark twig."""
    leaves = ((0, 0, 34, "url(#maple-red)"), (30, -18, 26, "url(#maple-orange)"), (-22, -26, 24, "url(#maple-orange)"),
              (44, 14, 22, "url(#maple-red)"), (10, -44, 20, "url(#maple-red)"))
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-40 30 Q0 10 50 -50" fill="none" stroke="#2a1a14" stroke-width="3"/>'
            + "".join(sign("maple", lx, ly, sz, fill) for lx, ly, sz, fill in leaves) + "</g>")


def card(pkg, name, w, h, lines, size, note, top=False):
    """A black lacquer plate in a gold frame, a maple spray in its corner, its words in gold."""
    x, y = -w / 2, -h / 2
    step = size * 1.45
    y0 = (-step * (len(lines) - 1) / 2 if not top else y + 60) + size * .35
    words = "".join(text(0, y0 + step * k, line, size, "#f4dc98") for k, line in enumerate(lines))
    body = (f'<rect x="{x + 6}" y="{y + 9}" width="{w}" height="{h}" rx="14" fill="#000" opacity=".5"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="url(#gold-leaf)"/>'
            f'<rect x="{x + 7}" y="{y + 7}" width="{w - 14}" height="{h - 14}" rx="10" fill="url(#lacquer-black)"/>'
            f'<rect x="{x + 15}" y="{y + 15}" width="{w - 30}" height="{h - 30}" rx="6" fill="none" stroke="url(#gold-leaf)" stroke-width="1.5"/>'
            + maple_spray(w / 2 - 50, h / 2 - 40, .9) + maple_spray(-w / 2 + 44, -h / 2 + 40, .6) + words)
    return plain.picture(pkg, name, cbox(w + 16, h + 20), body, note)


def plate(pkg, name, w, h, label, size=24):
    """A button: a vermilion lacquer plate in a gold rim, its words in gold."""
    plain.picture(pkg, "plate-" + name, cbox(w, h),
                  f'<rect x="{-w / 2 + 1:g}" y="{-h / 2 + 3:g}" width="{w - 2:g}" height="{h - 2:g}" rx="12" fill="#000" opacity=".45"/>'
                  f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w - 2:g}" height="{h - 3:g}" rx="12" fill="url(#gold-leaf)"/>'
                  f'<rect x="{-w / 2 + 5:g}" y="{-h / 2 + 5:g}" width="{w - 12:g}" height="{h - 13:g}" rx="8" fill="url(#lacquer-red)"/>',
                  f"a button: {label}")
    pkg.clips["plate_" + name] = {
        "svg": f"{pkg.pics}/plate-{name}.svg", "hit": [-w / 2, -h / 2, w, h], "passes": False,
        "children": [{"text": {"text": label, "box": [-w / 2, round(-0.68 * size, 1), w, round(1.36 * size, 1)],
                               "size": size, "color": "#fff0c8", "align": "center", "bold": True}, "input": False}]}


def draw(pkg):
    clips, scenes = pkg.clips, pkg.scenes
    for name, words in (("play", "Play"), ("continue", "Continue"), ("start", "Begin"), ("again", "Play again"),
                        ("home", "Home"), ("share", "Share")):
        plate(pkg, name, 200, 64, words)
    title = card(pkg, "title-card", 560, 170, ["The Maple Castle"], 40, "the level's title")
    inst = card(pkg, "instructions-card", 540, 340, LINES, 19, "how to play")
    end = card(pkg, "end-card", 560, 240, ["The gate is open"], 34, "the end screen", top=True)
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": INK, "align": "center",
                                   "bold": True}, "input": False}
    pkg.svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#0c0a10"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    # no bar stands over these screens, so the courtyard (its gate shut) is drawn a little larger,
    # its plain strip at the right (the part under the bar in play) off the stage
    gx, gy = L.GATE.at
    court = [{"is": "bg_main2", "scale": COURT_SCALE},
             {"is": "puz32_r", "at": [round(gx * COURT_SCALE, 1), round(gy * COURT_SCALE, 1)],
              "scale": round(L.GATE.scale * COURT_SCALE, 3)}]
    scenes["add"] = {"things": [dict(c) for c in court]}
    scenes["start"] = {"things": [dict(c) for c in court] + [
        {"svg": title, "at": [400, 140], "input": False},
        {"name": "btnPlay", "is": "plate_play", "at": [400, 300]},
        {"name": "btnContinue", "is": "plate_continue", "at": [400, 390]}]}
    scenes["inst"] = {"things": [dict(c) for c in court] + [
        {"svg": inst, "at": [360, 220], "input": False},
        {"name": "backbtn", "is": "plate_start", "at": [360, 450]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    scenes["cong"] = {"things": [{"is": "endView"}, {"svg": end, "at": [400, 180], "input": False},
                                 {"name": "score", "is": "scoreText", "at": [400, 230]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 350]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 430]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 430]}]}
