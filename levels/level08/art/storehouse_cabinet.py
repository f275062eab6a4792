"""The sword cabinet (`puz24`) and the season panel inside it (`puz29`), as clips at close-up
size about their origin. The cabinet: a black lacquer cabinet on low legs, a rack on its upper
half with two empty cradles, each showing a short sword's outline; its two doors open on the
panel. The panel: a black lacquer plate with four round hollows, each with its season's outline,
that swings aside on its left hinge to show the crane crest in the recess behind."""
from drawing.framing import item, pic
from drawing.primitives import cbox, sign

import hall_look as look
from items import of

SIZE = (360, 400)
CRADLE_Y = (-146, -86)          # the two cradles on the rack
RECESS = (-128, -22, 256, 196)  # the inside behind the doors: x, y, w, h
PANEL = (460, 260)
PANEL_AT = (0, 76)              # the panel inside the open cabinet, in its units
PANEL_SCALE = 0.5
SEASONS = ((1, 25, "plum-blossom", "plum blossom"), (2, 28, "snowflake", "snowflake"), (3, 27, "maple", "maple leaf"),
           (4, 26, "iris", "iris"))
HOLLOW_X = (-165, -55, 55, 165)
SWORD_TURN = 46  # the short sword's turn from its picture's diagonal to lying level
SWORD_SCALE = 1.5
SWORD_SEAT = (18, 16)  # where the level sword's picture goes so that its middle lies on the cradle's


def draw(pkg):
    panel(pkg)
    cabinet(pkg)


def socket(pkg, name, hollow, picture, scale, rotate=None, seat=(0, 0), frames=8):
    """A socket of 8 frames: the hollow on frame 1, the item settling in on the frames after,
    seated on the last at `seat`; a stop on the first and the last."""
    x, y = seat
    come = item(None, picture, (x, y - 24), scale, [2, frames], rotate=rotate)
    come.update(alpha=.35, keys={2: {"at": [x, y - 24], "alpha": .35}, frames - 1: {"at": [x, y], "alpha": 1}})
    pkg.clips[name] = {"frames": frames, "stops": [1, frames], "input": False, "svg": hollow, "children": [come]}
    return name


def cradle_hollow():
    """A cradle: two low vermilion rests on the rack, notched to take a blade, under a short
    sword's outline painted along them: its wrapped grip, its guard and its scabbard with the
    scabbard's cord, so that the outline reads as the sword that lies there."""
    rests = "".join(f'<path d="M{x - 9} 14 V4 Q{x} 10 {x + 9} 4 V14 Z" fill="url(#lacquer-red)" stroke="#2a0604" '
                    'stroke-width="1.2"/>' for x in (-48, 40))
    def line(width=2.2, opacity=.9):
        return f'fill="none" stroke="#f6ecd0" stroke-width="{width}" opacity="{opacity}"'
    shade = 'fill="#000" fill-opacity=".3"'
    # the scabbard, gently curved, its tip rounded; the grip, a little narrower; the oval guard
    scabbard = "M-18 -6 Q28 -9 66 -5 Q75 -4 75 1 Q75 6 66 6 Q28 3 -18 6 Z"
    grip = "M-70 -4.5 Q-73 -4.5 -73 0 Q-73 4.5 -70 4.5 H-26 V-4.5 Z"
    guard = '<ellipse cx="-22" cy="0" rx="4" ry="11"'
    wraps = "".join(f"M{x} -4.5 l5 9 M{x + 5} -4.5 l-5 9 " for x in range(-66, -30, 9))
    return (rests + f'<path d="{scabbard} {grip}" {shade}/>{guard} {shade}/>'
            f'<path d="{scabbard} {grip}" {line()} stroke-dasharray="5 3"/>{guard} {line()} stroke-dasharray="4 2.5"/>'
            f'<path d="{wraps}" {line(1.3, .7)}/>'
            f'<path d="M8 -7 q3 8 8 8 M8 5 q3 -6 8 -4" {line(1.4, .7)}/>')


def cabinet_body():
    w, h = SIZE
    x, y, rw, rh = RECESS
    # its left side, which the room sees, running back towards the wall
    flank = f'M{-w / 2} {-h / 2} l-22 -14 V{h / 2 - 44} l22 14 Z'
    return (f'<ellipse cx="10" cy="{h / 2 - 2}" rx="{w * .6}" ry="14" fill="url(#contact-shadow)"/>'
            f'<path d="{flank}" fill="url(#lacquer-black)"/><path d="{flank}" fill="#000" opacity=".35"/>'
            f'<path d="M{-w / 2 - 22} {-h / 2 - 14} l22 14" stroke="url(#gold-leaf)" stroke-width="1.4"/>'
            f'<path d="M{-w / 2 + 14} {h / 2 - 34} V{h / 2 - 4} M{w / 2 - 14} {h / 2 - 34} V{h / 2 - 4}" '
            'stroke="#050406" stroke-width="14"/>'
            + look.panel(-w / 2, -h / 2, w, h - 30)
            # the rack: a vermilion board under the cradles
            + look.panel(-w / 2 + 16, -h / 2 + 16, w - 32, 150, fill="url(#lacquer-red)")
            # the inside behind the doors, dark cypress
            + f'<rect x="{x}" y="{y}" width="{rw}" height="{rh}" fill="#1c140e" stroke="#050406" stroke-width="2"/>'
            + f'<rect x="{x}" y="{y}" width="{rw}" height="16" fill="#000" opacity=".5"/>'
            + look.fitting(-w / 2, -h / 2) + look.fitting(w / 2 - 14, -h / 2)
            + f'<path d="M{-w / 2 + 6} {-h / 2 + 3} V{h / 2 - 36}" stroke="#b8c4ff" stroke-width="2" opacity=".35"/>')


def door(side):
    """One of the two doors over the inside, its hinge at the picture's x 0: the left door reaches
    right from it, the right door left, so that both turn on their outer edges."""
    rw, rh = RECESS[2], RECESS[3]
    dw = rw / 2
    x0 = 0 if side == "l" else -dw
    knob = dw - 14 if side == "l" else -dw + 14
    return (look.panel(x0, 0, dw, rh, fill="url(#lacquer-black)")
            + f'<circle cx="{knob:g}" cy="{rh / 2:g}" r="6" fill="url(#gold-leaf)" stroke="#4a3008"/>'
            + f'<path d="M{x0 + 20:g} {rh * .3:g} q{dw / 2 - 20:g} -16 {dw - 40:g} 0 '
            f'M{x0 + 20:g} {rh * .7:g} q{dw / 2 - 20:g} 16 {dw - 40:g} 0" '
            'fill="none" stroke="url(#gold-leaf)" stroke-width="1.4" opacity=".7"/>')


def cabinet(pkg):
    """12 frames: two empty cradles, sockets `i1`, `i2`; the doors open (2 to 11); the season
    panel inside (`hit1`) and the link onto it (12)."""
    w, h = SIZE
    body = look.picture(pkg, "st-cabinet", (-w / 2 - 30, -h / 2 - 20, w + 60, h + 40), cabinet_body(), "the sword cabinet")
    hollow = look.picture(pkg, "st-cradle", cbox(190, 44), cradle_hollow(), "a cradle with a short sword's outline")
    sock = socket(pkg, "st-cradle-socket", hollow, of(23), SWORD_SCALE, SWORD_TURN, SWORD_SEAT)
    x, y, rw, rh = RECESS
    left = look.picture(pkg, "st-cabinet-door-l", (-2, -2, rw / 2 + 4, rh + 4), door("l"), "the cabinet's left door")
    right = look.picture(pkg, "st-cabinet-door-r", (-rw / 2 - 2, -2, rw / 2 + 4, rh + 4), door("r"), "the cabinet's right door")
    swing = {1: {"scale": [1, 1]}, 2: {"scale": [1, 1]}, 11: {"scale": [.1, 1]}}
    pw, ph = PANEL[0] * PANEL_SCALE, PANEL[1] * PANEL_SCALE
    px, py = PANEL_AT
    pkg.clips["puz24"] = {
        "frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h],
        "children": [{"name": "hit1", "is": "panel-copy", "at": list(PANEL_AT), "scale": PANEL_SCALE},
                     pic(left, at=(x, y), keys={k: dict(v) for k, v in swing.items()}),
                     pic(right, at=(x + rw, y), keys={k: dict(v) for k, v in swing.items()}),
                     # the sockets on frame 1 alone: a solved cabinet is jumped to its last frame
                     # without its sockets set again, so from frame 2 on the swords lie seated as drawn
                     {"name": "i1", "is": sock, "at": [0, CRADLE_Y[0]], "frames": [1, 1]},
                     {"name": "i2", "is": sock, "at": [0, CRADLE_Y[1]], "frames": [1, 1]},
                     pic(hollow, at=(0, CRADLE_Y[0]), frames=[2, 12]), pic(hollow, at=(0, CRADLE_Y[1]), frames=[2, 12]),
                     item(None, of(23), (SWORD_SEAT[0], CRADLE_Y[0] + SWORD_SEAT[1]), SWORD_SCALE, [2, 12], rotate=SWORD_TURN),
                     item(None, of(23), (SWORD_SEAT[0], CRADLE_Y[1] + SWORD_SEAT[1]), SWORD_SCALE, [2, 12], rotate=SWORD_TURN),
                     {"link": "zoom29", "hit": [px - pw / 2, py - ph / 2, pw, ph], "frames": [12, 12]}]}


def panel_body():
    """The recess behind the panel: dark cypress, a gold ring where the crest lies."""
    w, h = PANEL
    return (f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="6" fill="#2a1e16" stroke="#050406" stroke-width="3"/>'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="30" fill="#000" opacity=".45"/>'
            '<circle r="70" fill="#140e0a" stroke="url(#gold-leaf)" stroke-width="3"/>')


def panel_plate():
    """The panel itself, hinged at its left edge (x 0): black lacquer edged in gold, four hollows,
    each with its season's outline."""
    w, h = PANEL
    out = look.panel(0, -h / 2, w, h)
    for x in HOLLOW_X:
        out += f'<circle cx="{x + w / 2}" cy="0" r="50" fill="#0a080c" stroke="url(#gold-leaf)" stroke-width="3"/>'
    out += '<path d="M8 -110 V110" stroke="url(#gold-leaf)" stroke-width="4" stroke-dasharray="22 16"/>'
    return out


def season_hollow(s):
    return f'<circle r="46" fill="none" stroke="none"/>' + sign(s, 0, 0, 62, "#f6ecd0", 'opacity=".5"')


def panel(pkg):
    """12 frames: four hollows, sockets `i1`-`i4`; the panel swings aside (2 to 11); the crane
    crest in the recess (12). Its copy inside the cabinet, `panel-copy`: 2 frames, the panel
    shut, then swung aside on the crest."""
    w, h = PANEL
    base = look.picture(pkg, "st-panel-recess", cbox(w + 8, h + 8), panel_body(), "the recess behind the season panel")
    plate = look.picture(pkg, "st-panel", (-4, -h / 2 - 4, w + 8, h + 8), panel_plate(), "the season panel")
    hinge = -w / 2
    socks = []
    for k, kind, s, note in SEASONS:
        hollow = look.picture(pkg, f"st-hollow-{s}", cbox(100, 100), season_hollow(s), f"the panel's hollow for the {note} button")
        socks.append((k, socket(pkg, f"st-season-{s}", hollow, of(kind), .8), HOLLOW_X[k - 1]))
    swing = {1: {"at": [hinge, 0], "scale": [1, 1]}, 2: {"at": [hinge, 0], "scale": [1, 1]}, 11: {"at": [hinge, 0], "scale": [.08, 1]}}
    kids = [item("obj29", of(29), (0, 0), 1.0, [12, 12]), pic(plate, keys=swing)]
    for k, sock, x in socks:
        keys = {1: {"at": [x, 0], "scale": [1, 1]}, 2: {"at": [x, 0], "scale": [1, 1]},
                11: {"at": [hinge + (x - hinge) * .08, 0], "scale": [.08, 1]}}
        kids.append({"name": f"i{k}", "is": sock, "at": [x, 0], "keys": keys})
    pkg.clips["puz29"] = {"frames": 12, "stops": [1, 12], "svg": base, "hit": [-w / 2, -h / 2, w, h], "children": kids}
    swung = look.picture(pkg, "st-panel-aside", (-w / 2 - 4, -h / 2 - 4, 48, h + 8),
                         f'<g transform="translate({hinge} 0) scale(.08 1)">{panel_plate()}</g>', "the season panel swung aside")
    pkg.clips["panel-copy"] = {
        "frames": 2, "stops": [1, 2], "input": False, "passes": False, "svg": base,
        "children": [item("obj29", of(29), (0, 0), 1.0, [2, 2]), pic(plate, at=(hinge, 0), frames=[1, 1]),
                     pic(swung, frames=[2, 2])]
        + [{"name": f"i{k}", "is": sock, "at": [x, 0], "frames": [1, 1]} for k, sock, x in socks]}


def open_parts(pkg, at, scale):
    """The cabinet standing open, a sword in each cradle, as placements at room point `at` and
    scale `scale`: what the season panel's close-up shows round the panel."""
    x, y, rw, _ = RECESS
    ax, ay = at
    put = lambda p: [round(ax + p[0] * scale, 1), round(ay + p[1] * scale, 1)]
    w, h = SIZE
    doors = (f'<g transform="translate({x:g} {y:g}) scale(.1 1)">{door("l")}</g>'
             f'<g transform="translate({x + rw:g} {y:g}) scale(.1 1)">{door("r")}</g>')
    body = look.picture(pkg, "st-cabinet-open", (-w / 2 - 30, -h / 2 - 20, w + 60, h + 40), cabinet_body() + doors,
                        "the sword cabinet standing open")
    out = [{"svg": body, "at": [ax, ay], "scale": scale, "input": False}]
    for cy in CRADLE_Y:
        out.append({"svg": f"{pkg.pics}/st-cradle.svg", "at": put((0, cy)), "scale": scale, "input": False})
        sx, sy = SWORD_SEAT
        out.append(item(None, of(23), put((sx, cy + sy)), round(SWORD_SCALE * scale, 4), rotate=SWORD_TURN))
    return out
