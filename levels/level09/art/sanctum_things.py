"""The sanctum's things as clips at close-up size: the stone giant (`gaint`), the altar as the
sanctum shows it (`altar_room`, placed as `puzz33`) and as its close-up stages it (`puzz33`),
the bronze lotus (`puzz35`), the offering stone before the bronze door (`puzz38`), the end view's
doors and words (`puzz39`, `endtxt`) and the loose items."""
from drawing.framing import item, link_on, pic
from drawing.primitives import cbox

import temple_look as look
from items import of
from room_views import loose

GIANT = (500, 600)
ALTAR = (480, 300)
LOTUS = (200, 300)
STONE = (400, 460)
SPIDERS = ((1, 18, "pink"), (2, 19, "grey"), (3, 20, "red"), (4, 21, "orange"))
STAGES = {"a1": 1, "a2": 6, "a3": 17, "a4": 23, "a5": 29, "a6": 35, "a7": 42}
ASIDE = -440  # how far the giant steps to the left, in his own units
LOOSE = (("puzz5", 5), ("puzz24", 16), ("puzz29", 21), ("puzz37", 25))


def draw(pkg):
    loose(pkg, LOOSE)
    giant(pkg)
    altar(pkg)
    altar_in_room(pkg)
    lotus(pkg)
    offering_stone(pkg)
    end_clips(pkg)


def giant_body():
    """A huge seated guardian of sandstone, cross-legged, hands on his knees, a tall crown, heavy
    ear-rings and bands of bronze; his eyes shut (they are a part of their own)."""
    stone = 'fill="url(#temple-stone)" filter="url(#stone-relief)"'
    shade = 'fill="#000" opacity=".25"'
    return (f'<ellipse cx="0" cy="286" rx="240" ry="22" fill="#000" opacity=".5"/>'
            # crossed legs and the seat
            f'<path d="M-236 286 C-250 200 -150 150 0 156 C150 150 250 200 236 286 Z" {stone}/>'
            f'<path d="M-236 286 C-200 250 -100 236 0 240 C100 236 200 250 236 286 Z" {shade}/>'
            # the body
            f'<path d="M-130 170 C-150 60 -140 -40 -96 -96 L96 -96 C140 -40 150 60 130 170 Z" {stone}/>'
            f'<path d="M40 -96 L96 -96 C140 -40 150 60 130 170 L60 170 Z" {shade}/>'
            # the arms, resting on the knees
            f'<path d="M-96 -80 C-170 -60 -190 40 -176 170 L-130 176 C-140 80 -130 0 -100 -30 Z" {stone}/>'
            f'<path d="M96 -80 C170 -60 190 40 176 170 L130 176 C140 80 130 0 100 -30 Z" {stone}/>'
            '<ellipse cx="-158" cy="184" rx="36" ry="20" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
            '<ellipse cx="158" cy="184" rx="36" ry="20" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
            # bronze bands and a necklace
            '<path d="M-110 -40 Q0 20 110 -40" fill="none" stroke="url(#bell-bronze)" stroke-width="12"/>'
            '<path d="M-170 40 H-120 M120 40 H170" stroke="url(#bell-bronze)" stroke-width="10"/>'
            # the head, the ears and their rings
            '<path d="M-70 -110 C-84 -200 -60 -250 0 -252 C60 -250 84 -200 70 -110 Q0 -84 -70 -110 Z" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
            '<ellipse cx="-82" cy="-170" rx="14" ry="34" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
            '<ellipse cx="82" cy="-170" rx="14" ry="34" fill="url(#temple-stone)" filter="url(#stone-relief)"/>'
            '<circle cx="-82" cy="-126" r="12" fill="none" stroke="url(#bell-bronze)" stroke-width="5"/>'
            '<circle cx="82" cy="-126" r="12" fill="none" stroke="url(#bell-bronze)" stroke-width="5"/>'
            # the crown
            '<path d="M-64 -236 L-50 -300 L-24 -262 L0 -330 L24 -262 L50 -300 L64 -236 Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
            # brows, nose, moustache, lips
            '<path d="M-44 -190 Q-26 -200 -10 -190 M10 -190 Q26 -200 44 -190" fill="none" stroke="#4a3820" stroke-width="5"/>'
            '<path d="M0 -184 L-8 -148 H8 Z" fill="#6a5436" opacity=".7"/>'
            '<path d="M-34 -134 Q-16 -144 0 -136 Q16 -144 34 -134 Q16 -128 0 -130 Q-16 -128 -34 -134 Z" fill="#4a3820"/>'
            '<path d="M-14 -120 Q0 -114 14 -120" fill="none" stroke="#4a3820" stroke-width="3"/>')


def giant(pkg):
    """48 frames: asleep before the door (f1); his eyes open and glow (f2-f12), he rises (f12-f28)
    and steps aside to the left (f28-f47); standing aside (f48)."""
    w, h = GIANT
    body = look.picture(pkg, "giant-body", (-w / 2 - 20, -350, w + 40, 670), giant_body(), "the stone giant")
    shut = look.picture(pkg, "giant-eyes-shut", cbox(120, 30),
                        '<path d="M-44 0 Q-27 10 -10 0 M10 0 Q27 10 44 0" fill="none" stroke="#3a2a14" stroke-width="4"/>',
                        "the giant's eyes, shut")
    open_ = look.picture(pkg, "giant-eyes-open", cbox(120, 40),
                         '<ellipse cx="-27" cy="0" rx="15" ry="9" fill="url(#amber)"/><ellipse cx="27" cy="0" rx="15" ry="9" fill="url(#amber)"/>'
                         '<circle cx="-27" cy="0" r="4" fill="#3a1a04"/><circle cx="27" cy="0" r="4" fill="#3a1a04"/>'
                         '<ellipse cx="0" cy="0" rx="60" ry="22" fill="url(#warm-light)" opacity=".8"/>',
                         "the giant's eyes, open and glowing")
    # he rises a little taller as he stands up, then steps aside; his eyes go with his head
    poses = {1: (0, 0, 1), 12: (0, 0, 1), 28: (0, -60, 1.1), 47: (ASIDE, -60, 1.1)}
    moves = {k: {"at": [x, y], "scale": [1, sy]} for k, (x, y, sy) in poses.items()}
    eye_keys = {k: {"at": [x, y - 168 * sy]} for k, (x, y, sy) in poses.items() if k >= 2}
    eye_keys[2] = {"at": [0, -168], "alpha": 0}
    eye_keys[12] = {"at": [0, -168], "alpha": 1}
    parts = [{"svg": body, "at": [0, 0], "input": False, "keys": moves},
             {"svg": shut, "at": [0, -168], "frames": [1, 1], "input": False},
             {"svg": open_, "at": [0, -168], "frames": [2, 48], "input": False, "keys": dict(sorted(eye_keys.items()))}]
    pkg.clips["gaint"] = {"frames": 48, "stops": [1, 48], "input": False, "children": parts}


def altar_slab(pkg):
    w, h = ALTAR
    body = (f'<ellipse cx="0" cy="{h / 2 - 6}" rx="{w / 2 + 10}" ry="18" fill="url(#contact-shadow)" opacity=".8"/>'
            f'<path d="M{-w / 2 + 14} 20 H{w / 2 - 14} L{w / 2 - 30} {h / 2 - 10} H{-w / 2 + 30} Z" fill="url(#laterite)" filter="url(#stone-relief)"/>'
            + look.slab(-w / 2, -h / 2, w, h / 2 + 40, r=12)
            + f'<rect x="{-w / 2 + 14}" y="{-h / 2 + 14}" width="{w - 28}" height="{h / 2 + 12}" rx="8" fill="none" stroke="#5a4630" stroke-width="2"/>')
    return look.picture(pkg, "altar-slab", cbox(w + 40, h + 40), body, "the giant's altar")


def outline(pkg, name, picture_body, note):
    return look.picture(pkg, name, cbox(130, 130), picture_body, note)


def altar(pkg):
    """42 frames, a stop on each stage's frame: "a1" (f1) two egg hollows; the first egg settles
    (f2-f5); "a2" (f6); the second egg settles (f7-f10), the altar's middle stone slides away on a
    carved web (f11-f16); "a3" (f17) the web's four spider hollows `i1`-`i4` (f17-f22); the bronze
    fire ring rises (f18-f22); "a4" (f23); the fire bowl set in (f24-f28); "a5" (f29) an iron hook
    over the fire, a pot's outline on it; the pot hung (f30-f34); "a6" (f35) a jug's outline on
    the right; the jug set down (f36-f41); "a7" (f42) the offering done."""
    a = STAGES
    last = a["a7"]
    egg_hollow = look.picture_hollow(pkg, "outline-egg", 86, "an egg")
    parts = [pic(egg_hollow, at=(-185, -78)), pic(egg_hollow, at=(-100, -78))]
    for x, k0, k1 in ((-185, 2, 5), (-100, 7, 10)):
        parts.append(item(None, of(8), (x, -78), .7, [k0, last],
                          keys={k0: {"at": [x, -118], "alpha": .5}, k1: {"at": [x, -78], "alpha": 1}}))
    cover = look.picture(pkg, "altar-cover", cbox(260, 80), look.slab(-125, -36, 250, 72, fill="url(#sandstone-wet)", r=30),
                         "the altar's middle stone")
    web = look.picture(pkg, "altar-web", cbox(420, 120), web_body(), "the web carved in the altar's middle")
    parts.append(pic(cover, at=(0, -5), frames=[1, 16], keys={11: {"at": [0, -5], "alpha": 1}, 16: {"at": [0, 45], "alpha": 0}}))
    parts.append(pic(web, at=(0, -5), frames=[11, last], keys={11: {"alpha": 0}, 16: {"alpha": 1}}))
    for k, kind, colour in SPIDERS:
        x = (k - 2.5) * 100
        sock = look.socket(pkg, f"spider-hollow-{k}", "outline-spider", of(kind), f"the {colour} spider", size=80, ghost=.3)
        parts.append({"name": f"i{k}", "is": sock, "at": [x, -5], "frames": [a["a3"], a["a4"] - 1]})
        parts.append(item(None, of(kind), (x, -5), 80 / 120 * .92, [a["a4"], last]))
    ring = look.picture(pkg, "fire-ring", cbox(160, 60),
                        '<ellipse cx="0" cy="0" rx="70" ry="18" fill="none" stroke="url(#bell-bronze)" stroke-width="8"/>'
                        '<path d="M-60 8 L-66 28 M60 8 L66 28 M0 18 V30" stroke="url(#bell-bronze)" stroke-width="7"/>',
                        "the bronze fire ring on three feet")
    parts.append(pic(ring, at=(0, 110), frames=[18, last], keys={18: {"alpha": 0}, 22: {"alpha": 1}}))
    parts.append(item(None, of(28), (0, 84), .8, [a["a4"] + 1, last],
                      keys={a["a4"] + 1: {"at": [0, 40], "alpha": .4}, a["a5"] - 1: {"at": [0, 84], "alpha": 1}}))
    hook = look.picture(pkg, "pot-tripod", cbox(150, 130),
                        '<path d="M-64 56 L0 -52 L64 56" fill="none" stroke="url(#iron)" stroke-width="6" stroke-linejoin="round"/>'
                        '<path d="M0 -52 V-30" stroke="url(#iron)" stroke-width="4"/>',
                        "an iron tripod over the fire, its hook for a pot")
    parts.append(pic(hook, at=(0, 60), frames=[a["a5"] - 4, last], keys={a["a5"] - 4: {"alpha": 0}, a["a5"]: {"alpha": 1}}))
    pot_ghost = item(None, of(13), (0, 52), .55, [a["a5"], a["a5"]])
    pot_ghost["alpha"] = .3
    parts.append(pot_ghost)
    parts.append(item(None, of(13), (0, 52), .55, [a["a5"] + 1, last],
                      keys={a["a5"] + 1: {"at": [0, 0], "alpha": .4}, a["a6"] - 1: {"at": [0, 52], "alpha": 1}}))
    jug_ghost = item(None, of(17), (175, 96), .7, [a["a6"], a["a6"]])
    jug_ghost["alpha"] = .3
    parts.append(jug_ghost)
    parts.append(item(None, of(17), (175, 96), .7, [a["a6"] + 1, last],
                      keys={a["a6"] + 1: {"at": [175, 46], "alpha": .4}, last - 1: {"at": [175, 96], "alpha": 1}}))
    glow = look.picture(pkg, "altar-glow", cbox(480, 300), '<ellipse cx="0" cy="40" rx="220" ry="130" fill="url(#warm-light)"/>',
                        "the altar's fire light")
    parts.append(pic(glow, at=(0, 0), frames=[a["a4"] + 1, last], keys={a["a4"] + 1: {"alpha": 0}, a["a5"]: {"alpha": .8}}))
    fire_ghost = item(None, of(28), (0, 84), .8, [a["a4"], a["a4"]])
    fire_ghost["alpha"] = .3
    parts.append(fire_ghost)
    pkg.clips["puzz33"] = {"frames": last, "labels": dict(STAGES), "stops": list(STAGES.values()), "svg": altar_slab(pkg),
                           "hit": [-ALTAR[0] / 2, -ALTAR[1] / 2, ALTAR[0], ALTAR[1]], "children": parts}


def web_body():
    out = ['<ellipse cx="0" cy="0" rx="200" ry="54" fill="#2a1e12" opacity=".5"/>']
    for k in range(8):
        out.append(f'<path d="M0 0 L{200 * (1 if k < 4 else -1) * (k % 4 + 1) / 4:.0f} {(-54 if k % 2 else 54) * (1 - (k % 4) / 5):.0f}" '
                   'stroke="#5a4630" stroke-width="2" opacity=".7"/>')
    for r in (60, 120, 180):
        out.append(f'<ellipse cx="0" cy="0" rx="{r}" ry="{r * .27:.0f}" fill="none" stroke="#5a4630" stroke-width="2" opacity=".7"/>')
    return "".join(out)


def altar_in_room(pkg):
    """The sanctum's own clip of the altar, 24 frames: the altar bare (f1); the offerings appear on
    it and the fire blazes up (f2-f23); ablaze, every offering in place (f24)."""
    offerings = [(8, -150, -40, .5), (9, -110, -40, .5), (18, -60, -30, .4), (19, -25, -30, .4), (20, 10, -30, .4),
                 (21, 45, -30, .4), (13, 110, -40, .55), (17, 165, -30, .6)]
    parts = []
    for kind, x, y, s in offerings:
        parts.append(item(None, of(kind), (x, y), s, [2, 24], keys={2: {"alpha": 0}, 12: {"alpha": 1}}))
    parts.append(item(None, of(28), (0, -80), 1.2, [2, 24], keys={2: {"alpha": 0, "scale": .6}, 23: {"alpha": 1, "scale": 1.2}}))
    glow = look.picture(pkg, "altar-room-glow", cbox(700, 500), '<ellipse cx="0" cy="-60" rx="330" ry="230" fill="url(#warm-light)"/>',
                        "the fire's light in the sanctum")
    parts.append(pic(glow, at=(0, 0), frames=[2, 24], keys={2: {"alpha": 0}, 23: {"alpha": .9}}))
    pkg.clips["altar_room"] = {"frames": 24, "stops": [1, 24], "svg": altar_slab(pkg), "input": False,
                               "hit": [-ALTAR[0] / 2, -ALTAR[1] / 2, ALTAR[0], ALTAR[1]], "children": parts}


def lotus(pkg):
    """12 frames: a closed bronze lotus bud on its pedestal (f1); "a1" on f2, the petals open
    (f2-f11); f12 open, a gold coin in its heart."""
    w, h = LOTUS
    stand = ('<ellipse cx="0" cy="140" rx="70" ry="12" fill="#000" opacity=".5"/>'
             '<path d="M-60 140 Q0 110 60 140 Z M-10 120 V30 H10 V120 Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
             '<path d="M-40 34 Q0 14 40 34 Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>')
    body = look.picture(pkg, "lotus-stand", (-w / 2, -h / 2, w, h), stand, "the bronze lotus's pedestal")
    bud = look.picture(pkg, "lotus-bud", cbox(140, 160),
                       '<path d="M0 -70 C40 -40 50 20 0 60 C-50 20 -40 -40 0 -70 Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
                       '<path d="M0 -70 C14 -30 14 20 0 60 M0 -70 C-14 -30 -14 20 0 60" fill="none" stroke="#4a2e0e" stroke-width="2"/>'
                       '<path d="M-30 40 C-60 20 -50 0 -40 -10 C-30 20 -10 40 0 60 Z M30 40 C60 20 50 0 40 -10 C30 20 10 40 0 60 Z" '
                       'fill="url(#bell-bronze)" filter="url(#metal-relief)"/>', "the bronze lotus, closed")
    petals = "".join(f'<path d="M0 40 C{30 * c:.0f} {-20 - 40 * abs(c):.0f} {70 * c:.0f} {-50 + 30 * abs(c):.0f} {80 * c:.0f} {-20 + 30 * abs(c):.0f} '
                     f'C{60 * c:.0f} {20 + 10 * abs(c):.0f} {20 * c:.0f} 40 0 40 Z" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
                     for c in (-1, -.5, .5, 1))
    open_ = look.picture(pkg, "lotus-open", cbox(200, 160), petals + '<ellipse cx="0" cy="30" rx="40" ry="14" fill="#3a2208"/>',
                         "the bronze lotus, open")
    parts = [pic(open_, at=(0, -40), frames=[2, 12], keys={2: {"alpha": 0, "scale": .5}, 11: {"alpha": 1, "scale": 1}}),
             pic(bud, at=(0, -50), frames=[1, 10], keys={2: {"alpha": 1}, 10: {"alpha": 0}}),
             item("mc", of(23), (0, -26), .5, [12, 12])]
    pkg.clips["puzz35"] = {"frames": 12, "labels": {"a1": 2}, "stops": [1, 12], "svg": body,
                           "hit": [-w / 2, -h / 2, w, h], "children": parts}


def door_leaf(pkg, side):
    body = (f'<rect x="{0 if side > 0 else -190}" y="-220" width="190" height="350" fill="url(#bell-bronze)" filter="url(#metal-relief)"/>'
            f'<rect x="{14 if side > 0 else -176}" y="-204" width="162" height="318" fill="none" stroke="#4a2e0e" stroke-width="3"/>'
            + "".join(f'<circle cx="{(40 + 55 * i) * side}" cy="{y}" r="7" fill="url(#gold)"/>' for i in range(3) for y in (-170, -60, 60))
            + f'<use href="#sign-lotus" x="{(95 * side) - 40}" y="-130" width="80" height="80" fill="#4a2e0e" opacity=".7"/>')
    return look.picture(pkg, f"door-leaf-{'r' if side > 0 else 'l'}", (-200, -230, 400, 370), body, "a leaf of the bronze door")


def offering_stone(pkg):
    """12 frames: the bronze door shut and barred, the offering stone at its foot with three coin
    slots `c1`-`c3` (f1-f11); the coins sink, the bar lifts and the leaves part (f2-f11); f12 the
    door ajar on a strip of daylight, the link `zoom39` over the gap."""
    w, h = STONE
    dark = look.picture(pkg, "doorway-dark", (-w / 2, -h / 2, w, h),
                        '<rect x="-196" y="-226" width="392" height="360" fill="#0c0806"/>'
                        '<rect x="-30" y="-226" width="60" height="360" fill="#fff4d0" opacity=".85"/>'
                        '<rect x="-60" y="-226" width="120" height="360" fill="url(#sky-day)" opacity=".5"/>',
                        "the doorway behind the bronze door, daylight beyond")
    stone = look.picture(pkg, "offering-stone", cbox(320, 110), look.slab(-150, -44, 300, 88, r=10), "the offering stone")
    bar = look.picture(pkg, "door-bar", cbox(400, 40), '<rect x="-196" y="-14" width="392" height="28" rx="6" fill="url(#iron)" filter="url(#metal-relief)"/>',
                       "the door's iron bar")
    parts = [{"svg": door_leaf(pkg, -1), "at": [0, 0], "input": False, "keys": {2: {"at": [0, 0]}, 11: {"at": [-40, 0]}}},
             {"svg": door_leaf(pkg, 1), "at": [0, 0], "input": False, "keys": {2: {"at": [0, 0]}, 11: {"at": [40, 0]}}},
             pic(bar, at=(0, -40), frames=[1, 11], keys={2: {"at": [0, -40], "alpha": 1}, 11: {"at": [0, -140], "alpha": 0}}),
             pic(stone, at=(0, 176))]
    for k in (1, 2, 3):
        x = (k - 2) * 90
        sock = look.socket(pkg, "coin-slot", "outline-coin", of(23), "a coin", size=70, ghost=.3)
        parts.append({"name": f"c{k}", "is": sock, "at": [x, 170], "frames": [1, 11],
                      "keys": {2: {"at": [x, 170], "alpha": 1}, 11: {"at": [x, 190], "alpha": 0}}})
    parts += [item(None, of(23), ((k - 2) * 90, 176), .5, [2, 12], keys={2: {"alpha": 0}, 11: {"alpha": .9}}) for k in (1, 2, 3)]
    parts.append(link_on("zoom39", (-70, -220, 140, 300), 12))
    pkg.clips["puzz38"] = {"frames": 12, "stops": [1, 12], "svg": dark, "hit": [-w / 2, -h / 2, w, h], "children": parts}


def end_clips(pkg):
    """zoom39's clips: `puzz39`, 30 frames, the two leaves of the bronze door swing wide (f1 ajar,
    f2-f29, f30 open); `endtxt`, 24 frames, nothing on f1, a palm-leaf banner rising with the last
    words (f2-f23, f24)."""
    leaves = []
    for side in (-1, 1):
        leaf = door_leaf(pkg, side)
        leaves.append({"svg": leaf, "at": [side * 209, 0], "input": False, "pivot": [side * 190, 0], "scale": [.9, 1.1],
                       "keys": {1: {"scale": [.9, 1.1]}, 29: {"scale": [.12, 1.1]}}})
    pkg.clips["puzz39"] = {"frames": 30, "stops": [1, 30], "input": False, "children": leaves}
    banner = look.picture(pkg, "end-banner", cbox(560, 110),
                          '<rect x="-270" y="-44" width="540" height="88" rx="40" fill="url(#palm-leaf)" stroke="#7a6030" stroke-width="3"/>'
                          '<circle cx="-250" cy="0" r="6" fill="#7a6030"/><circle cx="250" cy="0" r="6" fill="#7a6030"/>',
                          "a palm-leaf banner")
    words = [{"text": {"text": line, "box": [-260, y - 16, 520, 32], "size": 24, "color": "#3a2410", "align": "center", "bold": True},
              "input": False, "frames": [2, 24], "keys": {2: {"alpha": 0}, 20: {"alpha": 1}}}
             for line, y in (("The rain has passed.", -14), ("The forest path lies open.", 16))]
    pkg.clips["endtxt"] = {"frames": 24, "stops": [1, 24], "input": False,
                           "children": [{"svg": banner, "at": [0, 0], "frames": [2, 24], "input": False,
                                         "keys": {2: {"at": [0, 40], "alpha": 0}, 20: {"at": [0, 0], "alpha": 1}}}] + words}
