"""The screens round the game: start, how to play, the heads-up display's ground and the end. Each
is a white marble plate veined grey in a dark bronze frame, a bronze oil lamp burning on it, over
the gallery by lamplight (gallery.py makes that view, so it draws first); the end's plate stands
over zoom42's last frame, the villa's garden under the moon (ending.py)."""
import random

from drawing.primitives import rect

import palette

INK = "#2a2026"  # the plates' words: Pompeian black on marble
LINES = ["Tap what you see to look closer.", "Tap things to take them:", "they go into the bar on the right.",
         "Drag an item onto the place it fits.", "Some items open when you tap them.", "The arrow at the bottom leads back."]
INSTRUCTION_Y = (150, 196, 222, 268, 314, 360)
MARBLE = ('<linearGradient id="sc-marble" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="#fdfcf9"/>'
          '<stop offset=".55" stop-color="#e6e3de"/><stop offset="1" stop-color="#bdb9b8"/></linearGradient>')
# the lamp's light falling on a plate below it
WARM = ('<radialGradient id="sc-warm" cx=".5" cy="0" r=".9"><stop offset="0" stop-color="#f6c060" stop-opacity=".28"/>'
        '<stop offset="1" stop-color="#f6c060" stop-opacity="0"/></radialGradient>')
GLOW = ('<radialGradient id="sc-glow"><stop offset="0" stop-color="#ffd88a" stop-opacity=".75"/>'
        '<stop offset=".4" stop-color="#f6b848" stop-opacity=".25"/><stop offset="1" stop-color="#f6b848" stop-opacity="0"/></radialGradient>')


def veins(rng, x, y, w, h, n):
    """Grey veins wandering across a marble face, a few dark, most faint."""
    out = []
    for _ in range(n):
        x0, y0 = x + rng.uniform(0, w), y + rng.uniform(0, h)
        d = f"M{x0:.0f} {y0:.0f}"
        for _ in range(4):
            x0 += rng.uniform(20, w / 4)
            y0 += rng.uniform(-h / 5, h / 5)
            d += f" Q{x0 - rng.uniform(5, 20):.0f} {y0 + rng.uniform(-14, 14):.0f} {x0:.0f} {y0:.0f}"
        # each vein a soft grey cloud round a fine dark thread
        out.append(f'<path d="{d}" fill="none" stroke="#8a8690" stroke-width="{rng.uniform(4, 9):.1f}" opacity=".1"/>'
                   f'<path d="{d}" fill="none" stroke="#6e6a74" stroke-width="{rng.uniform(.5, 1.4):.1f}" '
                   f'opacity="{rng.uniform(.2, .45):.2f}"/>')
    return f'<g clip-path="url(#sc-face)">{"".join(out)}</g>'


def slab(x, y, w, h, r, rim, seed):
    """A marble slab in a bronze frame `rim` wide, its shadow under it and the lamplight on its upper edge."""
    fx, fy, fw, fh = x + rim, y + rim, w - 2 * rim, h - 2 * rim
    return (f'<defs>{MARBLE}<clipPath id="sc-face"><rect x="{fx:g}" y="{fy:g}" width="{fw:g}" height="{fh:g}" rx="{max(r - rim, 3):g}"/>'
            '</clipPath></defs>'
            f'<rect x="{x + 6:g}" y="{y + 9:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="#000" opacity=".5"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="url(#bronze)" filter="url(#metal-relief)"/>'
            f'<rect x="{x + 1.5:g}" y="{y + 1.5:g}" width="{w - 3:g}" height="{h - 3:g}" rx="{r:g}" fill="none" stroke="#f0d8a0" '
            'stroke-width="1.2" opacity=".5"/>'
            f'<rect x="{fx:g}" y="{fy:g}" width="{fw:g}" height="{fh:g}" rx="{max(r - rim, 3):g}" fill="url(#sc-marble)"/>'
            + veins(random.Random(seed), fx, fy, fw, fh, max(4, int(fw * fh / 24000)))
            + f'<rect x="{fx:g}" y="{fy:g}" width="{fw:g}" height="{fh:g}" rx="{max(r - rim, 3):g}" fill="none" stroke="#4a3a20" '
            'stroke-width="2" opacity=".6"/>'
            f'<path d="M{fx + 8:g} {fy + 2:g} H{fx + fw - 8:g}" stroke="#fff8e8" stroke-width="2" opacity=".7"/>')


def lamp(x, y, s=1.0):
    """A bronze oil lamp seen from the side, its nozzle to the right with the honey flame, its ring
    handle to the left, and the glow round the flame."""
    return (f'<g transform="translate({x:g} {y:g}) scale({s:g})">'
            f'<circle cx="46" cy="-26" r="44" fill="url(#sc-glow)"/>'
            '<ellipse cx="0" cy="14" rx="42" ry="6" fill="#000" opacity=".35"/>'
            '<path d="M-30 -2 C-30 -18 -12 -24 4 -24 C20 -24 30 -18 36 -12 L54 -14 C60 -14 62 -6 56 -2 L34 4 '
            'C24 12 8 14 -4 14 C-20 14 -30 8 -30 -2 Z" fill="url(#bronze)" filter="url(#metal-relief)" stroke="#241808" stroke-width="1.5"/>'
            '<ellipse cx="2" cy="-20" rx="12" ry="3.5" fill="#241808"/><ellipse cx="2" cy="-21" rx="7" ry="2" fill="#0e0804"/>'
            '<path d="M-30 -6 C-46 -10 -48 -28 -34 -30 C-26 -30 -24 -22 -26 -16" fill="none" stroke="#241808" stroke-width="6"/>'
            '<path d="M-30 -6 C-46 -10 -48 -28 -34 -30 C-26 -30 -24 -22 -26 -16" fill="none" stroke="url(#bronze)" stroke-width="3.5"/>'
            '<path d="M-14 -20 C-4 -23 14 -23 26 -16" fill="none" stroke="#f4e0a8" stroke-width="1.6" opacity=".7"/>'
            '<path d="M8 8 C18 6 28 2 34 -2" fill="none" stroke="url(#verdigris)" stroke-width="3" opacity=".6"/>'
            '<path d="M56 -12 C50 -24 54 -38 60 -50 C64 -38 70 -26 62 -12 Z" fill="#f6b848"/>'
            '<path d="M57 -13 C54 -22 56 -32 60 -40 C62 -30 65 -22 61 -13 Z" fill="#fff0b8"/>'
            '</g>')


def plate(pkg, name, w, h, words, size):
    """A marble button in a bronze frame, its words cut in black."""
    x, y = -w / 2, -h / 2
    pkg.svg("plate-" + name, (x - 4, y - 4, w + 16, h + 18), slab(x, y, w, h, 12, 6, len(name) * 7 + w), f"a button: {words}")
    pkg.clips["plate_" + name] = {
        "svg": f"{pkg.pics}/plate-{name}.svg", "hit": [x, y, w, h], "passes": False,
        "children": [{"text": {"text": words, "box": [x, round(-0.68 * size, 1), w, round(1.36 * size, 1)], "size": size,
                               "color": INK, "align": "center", "bold": True}, "input": False}]}
    return "plate_" + name


def card(pkg, name, box, note, words, lamps):
    """A marble plate with its words (x, y of the baseline, text, size) and a lamp burning at each of
    `lamps` (x, y, scale). The words are the game's own text over the picture: a smooth slab
    weighs little, lettering on it a great deal."""
    x, y, w, h = box
    body = (slab(x, y, w, h, 18, 12, w + h)
            + f'<rect x="{x + 12:g}" y="{y + 12:g}" width="{w - 24:g}" height="{h - 24:g}" rx="6" fill="url(#sc-warm)"/>'
            + "".join(lamp(lx, ly, ls) for lx, ly, ls in lamps))
    pkg.svg(name, (x - 30, y - 70, w + 80, h + 90), f"<defs>{GLOW}{WARM}</defs>" + body, note)
    lines = [{"text": {"text": t, "box": [round(tx - w / 2, 1), round(ty - 1.02 * sz, 1), w, round(1.36 * sz, 1)], "size": sz,
                       "color": INK, "align": "center", "bold": True}, "input": False} for tx, ty, t, sz in words]
    pkg.clips[name] = {"svg": f"{pkg.pics}/{name}.svg", "input": False, "children": lines}
    return name


def pillar(pkg):
    """A tufa pillar with a lamp in its niche, standing in the strip that the bar covers in the views."""
    rng = random.Random(44)
    marks = "".join(f'<path d="M{rng.uniform(714, 790):.0f} {rng.uniform(0, 500):.0f} l{rng.uniform(6, 16):.0f} {rng.uniform(-3, 3):.0f}" '
                    'stroke="#2a2430" stroke-width="1.4" opacity=".5"/>' for _ in range(60))
    body = (f"<defs>{GLOW}</defs>" + rect(700, 0, 14, 500, "#000", 'opacity=".4"')
            + rect(712, 0, 88, 500, "url(#tufa-deep)", 'filter="url(#stone-relief)"') + marks
            + '<path d="M724 300 V250 C724 226 788 226 788 250 V300 Z" fill="#1a141e"/>'
            + lamp(746, 296, .5)
            + rect(712, 0, 88, 500, "#0e0a12", 'opacity=".35"'))
    pkg.svg("screen-pillar", (700, 0, 100, 500), palette.GRADIENTS.named_in(body) + body,
            "a tufa pillar with a lamp in its niche, beside the screens' plates")
    pkg.clips["screenPillar"] = {"svg": f"{pkg.pics}/screen-pillar.svg", "input": False}


def gallery_view(pkg):
    """main1 as it first stands, taking no tap: what the screens stand over."""
    things = [dict({k: v for k, v in t.items() if k != "name"}, input=False, passes=False)
              for t in pkg.scenes["main1"]["things"] if "link" not in t]
    pkg.clips["galleryView"] = {"input": False, "passes": False, "children": things}


def backdrop(pkg, name, view, pillar=True, veil="veil"):
    """A view dimmed behind the plates; the catacomb's views are plain under the bar, so a pillar
    stands there (the garden is drawn to the stage's edge and needs none)."""
    pkg.clips[name] = {"input": False, "passes": False, "children": [
        {"is": view}, {"svg": f"{pkg.pics}/{veil}.svg", "input": False, "scale": 8}] + ([{"is": "screenPillar"}] if pillar else [])}


def draw(pkg):
    clips, scenes = pkg.clips, pkg.scenes
    pillar(pkg)
    gallery_view(pkg)
    for name, words, h, size in (("play", "Play", 70, 30), ("continue", "Continue", 70, 28), ("start", "Begin", 70, 30),
                                 ("again", "Play again", 64, 24), ("home", "Home", 64, 24), ("share", "Share", 64, 24)):
        plate(pkg, name, 210, h, words, size)
    card(pkg, "title", (120, 60, 560, 170), "the level's title", [(400, 150, "The Lamplit Catacomb", 40), (400, 196, "Level 4", 22)],
         [(400, 64, .8)])
    card(pkg, "instructions", (90, 70, 540, 330), "how to play", [(360, y, t, 20) for y, t in zip(INSTRUCTION_Y, LINES)],
         [(360, 74, .7)])
    card(pkg, "endCard", (170, 56, 460, 214), "the end screen", [(400, 126, "The grille is open", 34), (400, 176, "Score", 24)],
         [(400, 60, .8)])
    # darker towards the edges and the foot, where the buttons stand; a smooth fall needs few
    # pixels, so it is drawn an eighth of the stage's size and placed eight times as large
    veil = ('<defs><radialGradient id="veil-fall" cx=".45" cy=".4" r=".75"><stop offset="0" stop-color="#0e0a12" stop-opacity=".38"/>'
            '<stop offset="1" stop-color="#0e0a12" stop-opacity=".74"/></radialGradient></defs>' + rect(0, 0, 100, 62.5, "url(#veil-fall)"))
    pkg.svg("veil", (0, 0, 100, 62.5), veil, "the gallery dimmed behind a plate")
    # the garden is dark already: its veil is lighter, so that the moonlit night still shows
    pkg.svg("veil-night", (0, 0, 100, 62.5), veil.replace('stop-opacity=".38"', 'stop-opacity=".12"')
            .replace('stop-opacity=".74"', 'stop-opacity=".45"'), "the garden dimmed a little behind the end's plate")
    backdrop(pkg, "bg_screens", "galleryView")
    backdrop(pkg, "bg_end", "endView", pillar=False, veil="veil-night")
    clips["playButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_play", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    clips["continueButton"] = {"frames": 2, "children": [{"is": "plate_continue"}]}
    clips["backButton"] = {"frames": 6, "stops": [6], "children": [{"is": "plate_start", "scale": 0.8, "keys": {6: {"scale": 1}}}]}
    clips["scoreText"] = {"text": {"text": "0", "box": [-200, -26, 400, 52], "size": 40, "color": INK, "align": "center",
                                   "bold": True}, "input": False}
    pkg.svg("game-ground", (0, 0, 800, 500), rect(0, 0, 800, 500, "#120e14"), "the ground under the heads-up display")
    clips["gameGround"] = {"svg": f"{pkg.pics}/game-ground.svg", "input": False}
    scenes["add"] = {"things": [{"is": "galleryView"}, {"is": "screenPillar"}]}
    scenes["start"] = {"things": [{"is": "bg_screens"}, {"is": "title"},
                                  {"name": "btnPlay", "is": "playButton", "at": [400, 310]},
                                  {"name": "btnContinue", "is": "continueButton", "at": [400, 400]}]}
    scenes["inst"] = {"things": [{"is": "bg_screens"}, {"is": "instructions"},
                                 {"name": "backbtn", "is": "backButton", "at": [360, 452]}]}
    scenes["game"] = {"things": [{"is": "gameGround"}]}
    scenes["cong"] = {"things": [{"is": "bg_end"}, {"is": "endCard"},
                                 {"name": "score", "is": "scoreText", "at": [400, 222]},
                                 {"name": "playagnbtn", "is": "plate_again", "at": [400, 360]},
                                 {"name": "Homebtn", "is": "plate_home", "at": [260, 440]},
                                 {"name": "ShareGameMc", "is": "plate_share", "at": [540, 440]}]}
