"""zoom42: the guardian and the grille, the view that the last two pickups lead to. Its end clip
`endclip` (60 frames) stands still on its first: the vestibule magnified about the stair's grille
and the empty-handed guardian. From frame 2 the spear and the bowl come to his hands, he lowers
his arms, the grille rises into its lintel, and the view climbs the stair; frame 60 is the villa's
garden under the moon, which the end screen stands over too. No back arrow.

The guardian and the grille are vestibule_guardian's pieces, drawn sharp at the view's
magnification; the backdrop is main2's drawn without them, so that they can move."""
import math
import random
import re

from drawing.framing import at_zoom
from drawing.package import kit_body
from drawing.perspective import glow, path, poly, rect

import palette
import vestibule_guardian as guardian
import vestibule_layout as L
import vestibule_room

FRAMES = 60
M = 2.1                    # the view's magnification of the vestibule
ABOUT = (240, 215)         # the room point it is magnified about, shown at the stage's (354, 250)
O = (354 - M * ABOUT[0], 250 - M * ABOUT[1])
SPEAR, BOWL = -1, 1        # the hands they go to: his right (the stage's left) takes the spear
# At 24 frames a second: the grille's rise, the level's last sight of the catacomb, takes the
# longest stretch, and the view rests a moment on the open doorway before it climbs.
COME = (2, 10)             # the spear and the bowl come to his hands
LOWER = (12, 22)           # he lowers his arms
RISE = (24, 42)            # the grille rises
CLIMB = (45, 57)           # the view climbs the stair
GARDEN = (50, FRAMES)      # the garden fades in
ZOOM = 4.0                 # how far the climb magnifies the stair's doorway


def stage(p):
    return at_zoom(O, M, p)


def sharp(pkg, name, box, body, note):
    """A picture of room units `box` drawn at the view's magnification, placed by its room origin."""
    x, y, w, h = box
    return pkg.svg(name, (x * M, y * M, w * M, h * M), vestibule_room.with_fills(f'<g transform="scale({M:g})">{body}</g>'), note)


def without(body, piece, what):
    if piece not in body:
        raise ValueError(f"zoom42: the vestibule's backdrop no longer draws {what} as the end view takes it out")
    return body.replace(piece, "", 1)


def draw(pkg):
    x0, x1, top = L.STAIR
    foot = L.FLOOR_Y
    gx, gy = L.GUARDIAN_FOOT
    body = vestibule_room.backdrop()
    body = without(body, guardian.grille(x0, top, x1 - x0, foot - top), "the grille")
    body = without(body, f'<g transform="translate({gx} {gy})">{guardian.figure()}</g>', "the guardian")
    # the bars' shadows on the floor go with the grille: drawn apart, they fade as it rises
    bars = re.search(r'<path d="[^"]*" fill="none" stroke="#0c0a18" stroke-width="3" opacity="\.35" filter="url\(#soft\)"/>', body)
    if not bars:
        raise ValueError("zoom42: the vestibule's backdrop no longer draws the grille's shadows as the end view takes them out")
    body = without(body, bars.group(0), "the grille's shadows")
    # only the part of the room that the view shows is drawn
    seen = (68, 94, 388, 244)
    pkg.clips["bg_zoom42"] = {"svg": pkg.svg("zoom42", seen, body, "the vestibule about its stair, without its grille and its "
                                              "guardian, for the end view to move them", room=True), "input": False}
    # what stands over the doorway, the lintel and the wall above: the grille rises behind it
    cover = (x0 - 30, 0, x1 - x0 + 60, top + 1)
    # its sides fade out over the wall, where the grille never passes, so that it lies on the
    # backdrop without a seam
    cx, cw = cover[0], cover[2]
    fade = (f'<defs><linearGradient id="eg-fade" gradientUnits="userSpaceOnUse" x1="{cx:g}" y1="0" x2="{cx + cw:g}" y2="0">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset=".12" stop-color="#fff"/>'
            '<stop offset=".88" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
            f'<mask id="eg-cover" maskUnits="userSpaceOnUse" x="{cx:g}" y="0" width="{cw:g}" height="{cover[3]:g}">'
            f'<rect x="{cx:g}" y="0" width="{cw:g}" height="{cover[3]:g}" fill="url(#eg-fade)"/></mask></defs>')
    pkg.svg("end-lintel", cover, fade + f'<g mask="url(#eg-cover)">{body}</g>',
            "the wall and the lintel over the stair's doorway, that the grille rises behind", room=True)
    grille = sharp(pkg, "end-grille", (x0 - 4, top - 6, x1 - x0 + 8, foot - top + 8), guardian.grille(x0, top, x1 - x0, foot - top),
                   "the bronze grille in the stair's doorway")
    figure = sharp(pkg, "end-guardian", (gx - 44, gy - 166, 88, 174), f'<g transform="translate({gx} {gy})">{guardian.figure(False)}</g>',
                   "the bronze guardian, his forearms drawn apart")
    arms = {s: sharp(pkg, f"end-forearm-{'right' if s < 0 else 'left'}", (-40, -16, 80, 32), guardian.forearm(s),
                     "a forearm of the guardian, from its elbow, the hand open") for s in (-1, 1)}
    garden(pkg)

    shadows = pkg.svg("end-bar-shadows", seen, vestibule_room.with_fills(bars.group(0)), "the grille's shadows on the floor")
    parts = [{"is": "bg_zoom42", "at": list(O), "scale": M},
             {"svg": shadows, "at": list(O), "scale": M, "input": False, "keys": {RISE[0]: {"alpha": 1}, RISE[1]: {"alpha": 0}}},
             {"svg": grille, "at": list(O), "input": False, "keys": {RISE[0]: {"at": list(O)},
                                                                     RISE[1]: {"at": [O[0], O[1] - M * (foot - top + 8)]}}},
             {"svg": f"{pkg.pics}/end-lintel.svg", "at": list(O), "scale": M, "input": False},
             {"svg": figure, "at": list(O), "input": False}]
    for s in (-1, 1):
        elbow = (gx + guardian.ELBOWS[s][0], gy + guardian.ELBOWS[s][1])
        parts.append({"svg": arms[s], "at": stage(elbow), "input": False,
                      "keys": {LOWER[0]: {"rotate": 0}, LOWER[1]: {"rotate": guardian.LOWER[s]}}})
    parts.append(held(pkg, "spear", SPEAR, (640, 440), 1.8, -45, grip=(40, 82)))
    parts.append(held(pkg, "bowl-silver", BOWL, (660, 300), .42, 0))
    parts = [climbing(p) for p in parts]
    parts.append({"svg": f"{pkg.pics}/end-garden.svg", "input": False, "frames": [GARDEN[0], FRAMES],
                  "keys": {GARDEN[0]: {"alpha": 0}, FRAMES - 2: {"alpha": 1}}})
    pkg.clips["endclip"] = {"frames": FRAMES, "stops": [1, FRAMES], "input": False, "passes": False, "children": parts}
    pkg.scenes["zoom42"] = {"things": [{"name": "endclip", "is": "endclip"}]}
    # its last frame held still, for the end screen to stand over
    pkg.clips["endView"] = {"input": False, "passes": False, "children": [{"svg": f"{pkg.pics}/end-garden.svg", "input": False}]}


def hand(side, turn):
    """The stage point of a hand, its forearm turned `turn` degrees about the elbow."""
    gx, gy = L.GUARDIAN_FOOT
    ex, ey = guardian.ELBOWS[side]
    hx, hy = guardian.HANDS[side]
    a = math.radians(turn)
    return stage((gx + ex + hx * math.cos(a) - hy * math.sin(a), gy + ey + hx * math.sin(a) + hy * math.cos(a)))


def held(pkg, picture, side, start, scale, rotate, grip=(60, 60)):
    """An item that comes from the bar to a hand, then follows the hand down as the arm lowers:
    its picture drawn again at `scale`, sharp, the point `grip` of it (in the item's units) in the
    hand."""
    gx, gy = grip
    drawn = pkg.svg(f"end-{picture}", (-gx * scale, -gy * scale, 120 * scale, 120 * scale),
                    f'<g transform="scale({scale:g}) translate({-gx:g} {-gy:g})">{kit_body(f"items/{picture}.svg")}</g>',
                    f"the {picture} as the guardian holds it")
    keys = {1: {"at": list(start), "alpha": 0}, COME[0]: {"at": list(start), "alpha": 0},
            COME[0] + 3: {"alpha": 1}, COME[1]: {"at": hand(side, 0), "alpha": 1}}
    a, b = LOWER
    for k in range(a, b + 1, 3):
        keys[k] = {"at": hand(side, guardian.LOWER[side] * (k - a) / (b - a))}
    keys[b] = {"at": hand(side, guardian.LOWER[side])}
    # the spear stands upright in the hand (its picture lies on the diagonal); the bowl lies in the palm
    return {"svg": drawn, "at": list(start), "rotate": rotate, "input": False, "keys": keys}


def climbing(part):
    """The part's keys for the climb: the whole view magnified ZOOM times, the doorway's middle
    carried to the stage's, as if walking into it."""
    x0, x1, top = L.STAIR
    c = stage(((x0 + x1) / 2, (top + L.FLOOR_Y) / 2))
    to = (360, 250)
    keys = dict(part.get("keys", {}))
    before = pose(part, keys, CLIMB[0])
    after = {"at": [round(to[0] + ZOOM * (before["at"][0] - c[0]), 1), round(to[1] + ZOOM * (before["at"][1] - c[1]), 1)],
             "scale": round(before["scale"] * ZOOM, 3)}
    keys[CLIMB[0]] = dict(keys.get(CLIMB[0], {}), at=before["at"], scale=before["scale"])
    keys[CLIMB[1]] = after
    return dict(part, keys=dict(sorted(keys.items())))


def pose(part, keys, frame):
    """Where the part stands and how large, as its keys leave it by `frame` (none move then)."""
    at, scale = list(part.get("at", [0, 0])), part.get("scale", 1)
    for k in sorted(keys):
        if k <= frame:
            at = keys[k].get("at", at)
            scale = keys[k].get("scale", scale)
    return {"at": [round(at[0], 1), round(at[1], 1)], "scale": scale}


# ---------------------------------------------------------------- the garden

def garden(pkg):
    """The villa's garden at the stair's head, under the moon: cypresses, the broken colonnade of
    the ruined villa, a marble basin holding the moon, pale flowers along the path."""
    rng = random.Random(4242)
    sky = ('<defs><linearGradient id="eg-sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0e1434"/>'
           '<stop offset=".6" stop-color="#243268"/><stop offset="1" stop-color="#5a6ca4"/></linearGradient>'
           '<linearGradient id="eg-lawn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1e2c34"/>'
           '<stop offset="1" stop-color="#0c1418"/></linearGradient>'
           '<radialGradient id="eg-moon"><stop offset="0" stop-color="#f4f8ff" stop-opacity=".9"/><stop offset=".25" '
           'stop-color="#c8d8ff" stop-opacity=".35"/><stop offset="1" stop-color="#8aa4e0" stop-opacity="0"/></radialGradient></defs>')
    out = [sky, rect(0, 0, 800, 500, "url(#eg-sky)")]
    out += [f'<circle cx="{rng.uniform(0, 800):.0f}" cy="{rng.uniform(0, 260):.0f}" r="{rng.uniform(.6, 1.6):.1f}" fill="#eef2ff" '
            f'opacity="{rng.uniform(.4, .9):.2f}"/>' for _ in range(90)]
    mx, my = 560, 104
    out += [f'<circle cx="{mx}" cy="{my}" r="150" fill="url(#eg-moon)"/>',
            f'<circle cx="{mx}" cy="{my}" r="32" fill="url(#moonlight)"/>',
            f'<circle cx="{mx + 8}" cy="{my - 6}" r="8" fill="#a8b8dc" opacity=".35"/>'
            f'<circle cx="{mx - 10}" cy="{my + 10}" r="5" fill="#a8b8dc" opacity=".3"/>']
    # the far hills and the ruined colonnade on its terrace, its columns round in the moonlight
    out.append('<defs><linearGradient id="eg-column" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#3a4062"/>'
               '<stop offset=".3" stop-color="#5a6288"/><stop offset=".7" stop-color="#c4d0f0"/><stop offset="1" stop-color="#8a96c0"/>'
               '</linearGradient></defs>')
    out.append(path("M0 300 C120 270 220 286 320 276 C430 266 520 284 640 270 C720 262 780 272 800 268 V330 H0 Z", "#161c3a"))
    out.append(rect(146, 296, 508, 14, "#5a6086"))
    out.append(rect(146, 296, 508, 3, "#d0dcf8", 'opacity=".6"'))
    out.append(rect(146, 308, 508, 3, "#0a0c1c", 'opacity=".6"'))
    for k, hgt in enumerate((118, 136, 136, 64, 136, 92, 136, 136)):
        cx = 178 + k * 64
        out.append(rect(cx - 9, 296 - hgt, 18, hgt, "url(#eg-column)", 'filter="url(#stone-relief)"'))
        out.append("".join(rect(cx - 6 + 4 * j, 298 - hgt, 1, hgt - 4, "#1e2440", 'opacity=".35"') for j in range(4)))
        out.append(rect(cx - 12, 290, 24, 6, "#6a7298"))
        if hgt == 136:
            out.append(rect(cx - 13, 160, 26, 6, "#7a84aa") + rect(cx - 11, 166, 22, 3, "#4a5274"))
        else:
            out.append(poly([(cx - 9, 296 - hgt), (cx + 9, 296 - hgt + 7), (cx + 3, 296 - hgt - 7), (cx - 4, 296 - hgt + 2)], "#4a5274"))
    for x0_, w_ in ((164, 150), (420, 112)):
        out.append(rect(x0_, 148, w_, 12, "#626a90", 'filter="url(#stone-relief)"'))
        out.append(rect(x0_, 148, w_, 2, "#d0dcf8", 'opacity=".6"'))
        out.append(rect(x0_, 158, w_, 2, "#0a0c1c", 'opacity=".5"'))
    # the lawn, a clipped hedge before the terrace, the flagged path lined with pale flowers
    out.append(path("M0 320 H800 V500 H0 Z", "url(#eg-lawn)"))
    out.append(rect(0, 320, 800, 180, "#2a4030", 'filter="url(#foliage)" opacity=".22"'))
    for hx in ((120, 350), (450, 680)):
        out.append(rect(hx[0], 310, hx[1] - hx[0], 18, "#14241c", 'rx="6" filter="url(#foliage)"'))
        out.append(rect(hx[0], 310, hx[1] - hx[0], 3, "#9ab4d0", 'rx="2" opacity=".3"'))
    road = [(364, 318), (436, 318), (620, 500), (180, 500)]
    out.append(poly(road, "#7a8098", 'filter="url(#stone-relief)"'))
    out.append(poly(road, "#dce6ff", 'opacity=".16"'))
    for t in (.08, .2, .36, .56, .8):
        y = 318 + 182 * t
        out.append(path(f"M{400 - 36 - 184 * t:.0f} {y:.0f} H{400 + 36 + 184 * t:.0f}", "none", 'stroke="#3a3e54" stroke-width="1.2" opacity=".6"'))
    for _ in range(70):
        t = rng.uniform(0, 1)
        for edge in (-1, 1):
            x = 400 + edge * (40 + 184 * t) + edge * rng.uniform(6, 30)
            y = 318 + 182 * t + rng.uniform(-4, 4)
            r = 1.4 + 3 * t
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#f4f4ff" opacity="{rng.uniform(.5, .9):.2f}"/>')
    # the marble basin in the middle of the path, the moon in its water
    out.append('<ellipse cx="400" cy="404" rx="90" ry="14" fill="#000" opacity=".35"/>'
               '<path d="M312 388 V398 C324 414 476 414 488 398 V388 Z" fill="#8e98b8" filter="url(#stone-relief)"/>'
               '<ellipse cx="400" cy="388" rx="88" ry="20" fill="#d6dcee" filter="url(#stone-relief)"/>'
               '<ellipse cx="400" cy="387" rx="76" ry="14" fill="#22306a"/>'
               '<ellipse cx="420" cy="384" rx="12" ry="4" fill="#eef4ff" opacity=".9"/>'
               '<path d="M326 384 C350 376 380 374 400 374" fill="none" stroke="#fff" stroke-width="1.6" opacity=".5"/>')
    # the cypresses, dark flames against the sky
    for cx, base, hgt, w in ((70, 360, 300, 46), (130, 330, 220, 34), (690, 350, 290, 44), (630, 322, 200, 30)):
        d = (f"M{cx} {base - hgt} C{cx + w * .6} {base - hgt * .7} {cx + w} {base - hgt * .3} {cx + w * .5} {base} "
             f"L{cx - w * .5} {base} C{cx - w} {base - hgt * .3} {cx - w * .6} {base - hgt * .7} {cx} {base - hgt} Z")
        out.append(path(d, "#0c1a18", 'filter="url(#foliage)"'))
        out.append(path(d, "#8aa8c8", f'opacity=".2" transform="translate({w * .1:.1f} 0)"'))
        out.append(path(d, "#0a1614", f'transform="translate({-w * .06:.1f} 0)"'))
    # the stair's head in the foreground: its tufa jambs and the last step's lip
    out.append(poly([(0, 0), (60, 0), (80, 500), (0, 500)], "#15121c"))
    out.append(poly([(800, 0), (740, 0), (720, 500), (800, 500)], "#15121c"))
    out.append(rect(60, 470, 680, 30, "#2a2634"))
    out.append(rect(60, 470, 680, 3, "#b8c8ec", 'opacity=".5"'))
    out.append(glow(400, 380, 420, 200, "url(#eg-moon)", .25))
    out.append('<rect width="800" height="500" fill="url(#vignette-night)"/>')
    body = palette.GRADIENTS.named_in("".join(out)) + "".join(out)
    pkg.svg("end-garden", (0, 0, 800, 500), body, "the villa's garden at the stair's head, under the moon")
