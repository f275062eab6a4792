"""The hall's things as clips at close-up size: the armour (`pub`), the armour chest (`puz5`), the
household shrine (`puz8`) with its four niches, the wall cabinet (`puz20`) with its dials, the
lacquer box on its stand (`puz26`), the spear (`obj3`), the hook (`obj14`) and the hanging
scroll of the alcove, the knife case's clue."""
from drawing.framing import pic
from drawing.primitives import cbox, sign

import hall_look as look

import inner_dials
import palette
import plain
from items import of

C = palette.PLAIN
ARMOUR = (240, 320)
CHEST = (260, 200)
SHRINE = (460, 260)
CABINET = (380, 280)
LACQUER_BOX = (220, 160)
SHRINE_BEASTS = ((1, 4, "tortoise"), (2, 1, "dragon"), (3, 2, "tiger"), (4, 7, "bird"))


def draw(pkg):
    for name, kind in (("obj3", 3), ("obj14", 14)):
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    armour(pkg)
    chest(pkg)
    shrine(pkg)
    cabinet(pkg)
    small_box(pkg, "puz26", LACQUER_BOX, ("obj26", 26), "lacquer-red", "the vermilion lacquer box on its stand")


def scroll(pkg, far=False):
    """The hanging scroll of the alcove, 120 x 300: painted in ink, three cranes flying over two
    pines, four bamboo stalks at the foot and one plum blossom on a branch. `far`: the scroll as
    the room sees it, its mounting crisp and its painting soft, too soft to count from there."""
    ink = "#1d1a22"
    cranes = "".join(f'<use href="#sign-heron" x="{x}" y="{y}" width="26" height="26" fill="{ink}"/>'
                     for x, y in ((-44, -118), (-6, -130), (20, -104)))
    pines = "".join(f'<use href="#sign-pine" x="{x}" y="{y}" width="44" height="52" fill="#2a3a2a"/>' for x, y in ((-46, -70), (4, -78)))
    bamboo = "".join(f'<path d="M{x} 110 V{40 - 6 * k}" stroke="#3a5a34" stroke-width="4"/>'
                     f'<path d="M{x - 2} {70 - 6 * k} H{x + 2} M{x - 2} {94} H{x + 2}" stroke="#f2ecd8" stroke-width="1.5"/>'
                     f'<path d="M{x} {50 - 6 * k} q10 -6 16 -2 M{x} {64 - 6 * k} q-10 -6 -16 -2" fill="none" stroke="#3a5a34" stroke-width="2.2"/>'
                     for k, x in enumerate((-36, -18, 0, 18)))
    plum = ('<path d="M50 -20 Q30 0 36 30" fill="none" stroke="#3a2014" stroke-width="3"/>'
            '<use href="#sign-plum-blossom" x="26" y="-34" width="22" height="22" fill="#d8341e"/>')
    body = ('<rect x="-60" y="-150" width="120" height="300" fill="#6a4a24"/>'
            '<rect x="-52" y="-140" width="104" height="272" fill="#efe6cc"/>'
            '<rect x="-66" y="-154" width="132" height="10" rx="4" fill="url(#lacquer)"/>'
            '<rect x="-66" y="138" width="132" height="12" rx="5" fill="url(#lacquer)"/>'
            + painting(cranes + pines + bamboo + plum, far)
            + '<rect x="-52" y="-140" width="104" height="272" fill="url(#paper-glow)" opacity=".18"/>')
    if far:
        return pkg.svg("hall-scroll-far", cbox(136, 310), palette.GRADIENTS.named_in(body) + body,
                       "the alcove's hanging scroll seen from across the hall")
    return pkg.svg("hall-scroll", cbox(136, 310), palette.GRADIENTS.named_in(body) + body,
                   "the alcove's hanging scroll: three cranes, two pines, four bamboo stalks and one plum blossom")


def painting(ink, far):
    """The scroll's painting; from across the hall its brushwork runs together into soft washes
    (the knife case counts the scroll's things only once the player has stepped up to it)."""
    if not far:
        return ink
    return ('<defs><filter id="hall-far" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="7.5"/>'
            f'</filter></defs><g filter="url(#hall-far)">{ink}</g>')


NICHE = (92, 120)  # a niche of the shrine: its opening, centred on its socket
NICHE_X = (-165, -55, 55, 165)
STUDS = {4: 1, 1: 2, 2: 3, 7: 4}  # kind: the studs its plinth's window shows


def shrine_body(pkg):
    """The household shrine: a black lacquer cabinet under a little gabled roof of vermilion and
    gold, four niches in a row, each with its beast's outline painted pale on its back wall and a
    dark paper window in the plinth under it."""
    w, h = SHRINE
    out = [f'<path d="M{-w / 2 - 10} -92 L0 -128 L{w / 2 + 10} -92 Z" fill="url(#lacquer-red)" stroke="#2a0604" stroke-width="2"/>',
           f'<path d="M{-w / 2 - 16} -90 H{w / 2 + 16}" stroke="url(#gold-leaf)" stroke-width="7" stroke-linecap="round"/>',
           '<circle cx="0" cy="-106" r="9" fill="url(#gold-leaf)" stroke="#4a3008"/>',
           look.panel(-w / 2, -88, w, 218),
           look.panel(-w / 2 - 8, 100, w + 16, 28, fill="url(#lacquer-red)")]
    for (k, kind, beast), x in zip(SHRINE_BEASTS, NICHE_X):
        nw, nh = NICHE
        out.append(f'<rect x="{x - nw / 2}" y="{-70}" width="{nw}" height="{nh}" rx="3" fill="#0a080c" stroke="url(#gold-leaf)" stroke-width="2"/>')
        out.append(f'<rect x="{x - nw / 2 + 6}" y="-64" width="{nw - 12}" height="{nh - 12}" fill="#2a2230"/>')
        out.append(sign(BEAST_SIGNS[beast], x, -14, 72, "#8a7a60", 'opacity=".55"'))
        out.append(f'<g transform="translate({x} 76)">{look.window(40, 30, False)}</g>')
    for x, y in ((-w / 2, -88), (w / 2 - 14, -88)):
        out.append(look.fitting(x, y))
    return look.picture(pkg, "shrine-body", cbox(w + 40, h + 40), "".join(out),
                        "the household shrine: four niches, each with its beast's outline, a paper window under each")


BEAST_SIGNS = {"tortoise": "tortoise", "dragon": "dragon", "tiger": "tiger", "bird": "rooster"}


def shrine_socket(pkg, kind, beast):
    """A niche's socket, 8 frames: empty; the beast settles and the window under it lights; seated,
    the window lit with its studs."""
    name = f"niche-{beast}"
    n = plain.SOCKET_FRAMES
    lit = look.picture(pkg, f"niche-window-{beast}", cbox(56, 46), look.window(40, 30, True, STUDS[kind]),
                       f"the plinth's window under the {beast}, lit, with its studs")
    pkg.clips[name] = {"frames": n, "stops": [1, n], "input": False, "children": [
        dict(plain.reward(None, of(kind), (0, -8), None, .72), frames=[2, n], alpha=0.3,
             keys={2: {"at": [0, -40], "alpha": 0.3}, n - 1: {"at": [0, -8], "alpha": 1}}),
        pic(lit, at=(0, 90), frames=[2, n], keys={2: {"alpha": 0}, n: {"alpha": 1}})]}
    return name


def shrine(pkg):
    """One frame: four niches, each a socket for its beast, whose plinth's window lights with its studs."""
    parts = [plain.place(f"i{k}", shrine_socket(pkg, kind, beast), (x, -14))
             for (k, kind, beast), x in zip(SHRINE_BEASTS, NICHE_X)]
    w, h = SHRINE
    pkg.clips["puz8"] = {"svg": shrine_body(pkg), "hit": [-w / 2, -h / 2, w, h], "children": parts}


def cabinet(pkg):
    """The wall cabinet, 12 frames: its top rail with four dials under the moon, the wave, the
    mountain and the flame; its two doors swing open ("a1" on 2); the wisteria crest inside (12)."""
    w, h = CABINET
    body = (look.panel(-w / 2, -h / 2, w, h) + look.panel(-w / 2 + 10, -22, w - 20, h / 2 + 8, fill="#0a080c")
            + '<rect x="-150" y="-8" width="300" height="140" fill="#3a2a1c"/>'
            + '<path d="M-150 108 H150" stroke="url(#cypress)" stroke-width="10"/>'
            + look.fitting(-w / 2, -h / 2) + look.fitting(w / 2 - 14, -h / 2))
    inside = look.picture(pkg, "cabinet-body", cbox(w + 4, h + 4), body, "the wall cabinet, its doors off: the shelf inside")
    door = lambda side: look.picture(
        pkg, f"cabinet-door-{side}", (0 if side == "r" else -150, 0, 150, 136),
        look.panel(0 if side == "r" else -150, 0, 150, 136, fill="url(#lacquer-black)")
        + f'<circle cx="{14 if side == "r" else -14}" cy="68" r="6" fill="url(#gold-leaf)" stroke="#4a3008"/>'
        + f'<path d="M{30 if side == "r" else -120} 30 q45 -20 90 0" fill="none" stroke="url(#gold-leaf)" stroke-width="1.4" opacity=".7"/>',
        f"the wall cabinet's {'right' if side == 'r' else 'left'} door")
    doors = [pic(door("l"), at=(-150, -6), pivot=(-150, 0), keys={1: {"scale": [1, 1]}, 2: {"scale": [1, 1]}, 11: {"scale": [.08, 1]}}),
             pic(door("r"), at=(150, -6), pivot=(150, 0), keys={1: {"scale": [1, 1]}, 2: {"scale": [1, 1]}, 11: {"scale": [.08, 1]}})]
    pkg.clips["puz20"] = {"frames": 12, "labels": {"a1": 2}, "stops": [1, 12], "svg": inside, "hit": [-w / 2, -h / 2, w, h],
                          "children": [plain.reward("obj19", of(19), (0, 60), 12, .9)] + doors
                          + inner_dials.dials(pkg, ("moon", "breaker", "mountains", "flame"), y=-62)}


def chest(pkg):
    """The armour chest, 10 frames: shut; its lid springs up and back (2 to 9); open, the tortoise
    inside (10)."""
    w, h = CHEST
    body = (f'<rect x="{-w / 2}" y="-40" width="{w}" height="130" rx="6" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
            + look.panel(-w / 2 + 12, -28, w - 24, 106)
            + '<path d="M-130 20 H130" stroke="url(#lacquer-red)" stroke-width="8"/>'
            + '<circle cx="0" cy="20" r="14" fill="url(#gold-leaf)" stroke="#4a3008" stroke-width="1.5"/>'
            + '<use href="#sign-tortoise" x="-10" y="10" width="20" height="20" fill="#4a3008"/>'
            + look.fitting(-w / 2, -40) + look.fitting(w / 2 - 14, -40)
            + '<ellipse cx="0" cy="96" rx="140" ry="8" fill="#000" opacity=".4"/>')
    hollow = '<path d="M-120 -40 L-104 -64 H104 L120 -40 Z" fill="#0a080c"/>'
    lid = ('<path d="M-134 -40 L-116 -70 H116 L134 -40 Z" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
           '<path d="M-112 -64 H112" stroke="url(#gold-leaf)" stroke-width="2"/>'
           '<rect x="-134" y="-44" width="268" height="10" rx="3" fill="url(#lacquer-red)"/>')
    # open, the lid stands up behind the mouth on its back hinge, its inner face towards us
    lid_open = ('<path d="M-104 -62 L-116 -132 H116 L104 -62 Z" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
                '<path d="M-98 -70 L-106 -122 H106 L98 -70 Z" fill="#1a0a0a" stroke="url(#gold-leaf)" stroke-width="1.6"/>'
                '<rect x="-118" y="-138" width="236" height="10" rx="3" fill="url(#lacquer-red)" stroke="#2a0604" stroke-width="1"/>'
                '<path d="M-102 -64 H102" stroke="#000" stroke-width="3" opacity=".6"/>')
    # the chest's near rim, over what sits in its mouth
    rim = ('<rect x="-130" y="-44" width="260" height="14" rx="3" fill="url(#lacquer-black)" stroke="#050406" stroke-width="1.5"/>'
           '<path d="M-124 -42 H124" stroke="#8a8090" stroke-width="1.2" opacity=".55"/>'
           + look.fitting(-w / 2, -44) + look.fitting(w / 2 - 14, -44))
    inside = look.picture(pkg, "chest-inside", cbox(w, 140), hollow, "the armour chest's open mouth")
    lidp = look.picture(pkg, "chest-lid", cbox(w + 20, 150), lid, "the armour chest's lid")
    openp = look.picture(pkg, "chest-lid-open", (-140, -144, 280, 90), lid_open, "the armour chest's lid, standing open")
    rimp = look.picture(pkg, "chest-rim", (-134, -48, 268, 22), rim, "the armour chest's near rim")
    pkg.clips["puz5"] = {"frames": 10, "stops": [1, 10], "svg": look.picture(pkg, "chest-body", cbox(w + 4, h + 4), body, "the armour chest"),
                         "hit": [-w / 2, -h / 2, w, h],
                         "children": [pic(inside, frames=[2, 10]), pic(openp, frames=[10, 10]),
                                      plain.reward("obj4", of(4), (0, -76), 10, .9), pic(rimp, frames=[10, 10]),
                                      pic(lidp, pivot=(0, -70), frames=[1, 9], keys={1: {"at": [0, 0]}, 2: {"at": [0, 0]},
                                                                                      9: {"at": [0, -60], "scale": [1, .35]}})]}


def small_box(pkg, name, size, prize, colour, note):
    """A small lacquer box, 10 frames: its lid lifted a little ("a1" on 2); the lid swings back and
    away (2 to 9); open, the button inside (10)."""
    w, h = size
    body = (f'<rect x="{-w / 2 + 10}" y="-20" width="{w - 20}" height="90" rx="6" fill="url(#{colour})" stroke="#050406" stroke-width="2"/>'
            f'<path d="M{-w / 2 + 16} -12 H{w / 2 - 16}" stroke="url(#gold-leaf)" stroke-width="1.6"/>'
            f'<path d="M{-w / 2 + 30} 30 q{w / 4 - 15} -24 {w / 2 - 30} 0 q{w / 4 - 15} 24 {w / 2 - 30} 0" fill="none" '
            'stroke="url(#gold-leaf)" stroke-width="2" opacity=".8"/>'
            f'<ellipse cx="0" cy="74" rx="{w / 2 - 6}" ry="6" fill="#000" opacity=".35"/>'
            f'<path d="M{-w / 2 + 14} -20 L{-w / 2 + 24} -36 H{w / 2 - 24} L{w / 2 - 14} -20 Z" fill="#0a080c"/>')
    lid = (f'<path d="M{-w / 2 + 4} -26 L{-w / 2 + 18} -50 H{w / 2 - 18} L{w / 2 - 4} -26 Z" fill="url(#{colour})" stroke="#050406" stroke-width="2"/>'
           f'<rect x="{-w / 2 + 4}" y="-30" width="{w - 8}" height="8" rx="2" fill="url(#lacquer-black)"/>'
           f'<path d="M{-w / 2 + 24} -44 H{w / 2 - 24}" stroke="url(#gold-leaf)" stroke-width="1.6"/>')
    # open, the lid stands up behind the mouth on its back hinge, and the near rim hides the
    # button's foot, so that it lies in the box
    lid_open = (f'<path d="M{-w / 2 + 24} -35 L{-w / 2 + 14} -84 H{w / 2 - 14} L{w / 2 - 24} -35 Z" fill="url(#{colour})" '
                'stroke="#050406" stroke-width="2"/>'
                f'<path d="M{-w / 2 + 30} -40 L{-w / 2 + 22} -78 H{w / 2 - 22} L{w / 2 - 30} -40 Z" fill="#1a0a0a" opacity=".75" '
                'stroke="url(#gold-leaf)" stroke-width="1.4"/>')
    rim = (f'<rect x="{-w / 2 + 10}" y="-24" width="{w - 20}" height="10" rx="3" fill="url(#{colour})" stroke="#050406" stroke-width="1.5"/>'
           f'<path d="M{-w / 2 + 16} -12 H{w / 2 - 16}" stroke="url(#gold-leaf)" stroke-width="1.6"/>')
    bodyp = look.picture(pkg, f"{name}-box", cbox(w + 4, h + 4), body, note)
    lidp = look.picture(pkg, f"{name}-boxlid", cbox(w + 4, h + 4), lid, f"{note}: its lid")
    openp = look.picture(pkg, f"{name}-boxlid-open", cbox(w + 4, h + 4), lid_open, f"{note}: its lid, standing open")
    rimp = look.picture(pkg, f"{name}-boxrim", (-w / 2 + 6, -28, w - 12, 20), rim, f"{note}: its near rim")
    pkg.clips[name] = {"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "svg": bodyp, "hit": [-w / 2, -h / 2, w, h],
                       "children": [pic(openp, frames=[10, 10]), plain.reward(prize[0], of(prize[1]), (0, -44), 10, .6),
                                    pic(rimp, frames=[10, 10]),
                                    pic(lidp, frames=[1, 9], keys={1: {"at": [0, -4], "rotate": -3}, 2: {"at": [0, -4], "rotate": -3},
                                                                   9: {"at": [-20, -40], "rotate": -24, "alpha": 0}})]}
    return name


def armour_body():
    """A suit of lacquered armour on its stand, seen from the front: the helmet with its gold
    crescent and its neck guard, the mask, the cuirass laced in vermilion, the shoulder guards,
    the skirt of plates, the left arm hanging; its right arm is a picture of its own."""
    lace = lambda x, y, w, rows: "".join(
        f'<rect x="{x}" y="{y + 11 * k}" width="{w}" height="9" rx="2" fill="url(#lacquer-black)" stroke="#050406"/>'
        f'<path d="M{x + 3} {y + 11 * k + 4.5} H{x + w - 3}" stroke="url(#lacquer-red)" stroke-width="3" stroke-dasharray="4 3"/>'
        for k in range(rows))
    return ('<ellipse cx="0" cy="156" rx="92" ry="10" fill="#000" opacity=".4"/>'
            '<path d="M-8 60 V150 M8 60 V150" stroke="#1a1008" stroke-width="6"/>'
            '<rect x="-70" y="146" width="140" height="10" rx="3" fill="url(#lacquer-black)"/>'
            # the skirt of plates
            + lace(-62, 40, 58, 6) + lace(4, 40, 58, 6)
            # the cuirass
            + '<path d="M-52 -52 H52 L58 40 H-58 Z" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
            + lace(-46, -30, 92, 6)
            + '<path d="M-52 -52 H52 L50 -36 H-50 Z" fill="url(#lacquer-red)" stroke="#2a0604"/>'
            + '<circle cx="0" cy="-44" r="5" fill="url(#gold-leaf)"/>'
            # the shoulder guards and the left arm, hanging (its own left: the viewer's right)
            + lace(52, -56, 36, 5) + lace(-88, -56, 36, 5)
            + '<path d="M66 0 Q72 40 70 70" stroke="url(#lacquer-black)" stroke-width="18" stroke-linecap="round"/>'
            + '<circle cx="70" cy="76" r="10" fill="url(#lacquer-black)" stroke="url(#gold-leaf)" stroke-width="1.5"/>'
            # the head: mask, helmet bowl, neck guard, crescent
            + '<path d="M-40 -96 Q0 -76 40 -96 L46 -70 Q0 -56 -46 -70 Z" fill="url(#lacquer-black)" stroke="#050406"/>'
            + lace(-44, -94, 88, 2)
            + '<path d="M-18 -104 Q0 -70 18 -104 Z" fill="url(#lacquer-red)" stroke="#2a0604"/>'
            + '<path d="M-10 -98 H10" stroke="#f0e0c0" stroke-width="1.5" opacity=".7"/>'
            + '<path d="M-34 -112 Q0 -158 34 -112 Z" fill="url(#lacquer-black)" stroke="url(#gold-leaf)" stroke-width="1.5"/>'
            + '<path d="M-40 -110 H40" stroke="url(#gold-leaf)" stroke-width="4" stroke-linecap="round"/>'
            + '<path d="M-8 -140 C-40 -150 -56 -176 -50 -194 C-40 -174 -24 -160 0 -158 C24 -160 40 -174 50 -194 '
              'C56 -176 40 -150 8 -140 Z" fill="url(#gold-leaf)" stroke="#4a3008" filter="url(#metal-relief)"/>')


def armour_arm():
    """The armour's right arm, hanging from its shoulder at (0, 0), its gauntlet closed round nothing."""
    return ('<path d="M0 0 Q-8 30 -4 60" stroke="url(#lacquer-black)" stroke-width="18" stroke-linecap="round"/>'
            '<path d="M-4 60 Q0 76 -2 92" stroke="url(#lacquer-black)" stroke-width="16" stroke-linecap="round"/>'
            '<path d="M-14 64 H8" stroke="url(#gold-leaf)" stroke-width="2"/>'
            '<circle cx="-2" cy="98" r="11" fill="url(#lacquer-black)" stroke="url(#gold-leaf)" stroke-width="1.5"/>'
            '<ellipse cx="-2" cy="98" rx="4" ry="5" fill="#050406"/>')


def armour(pkg):
    """14 frames: the empty gauntlet, a spear's outline painted on the mat beside the stand; the
    spear set in the gauntlet (2 to 6), the arm lowering it (6 to 14)."""
    w, h = ARMOUR
    body = look.picture(pkg, "armour-body", (-w / 2, -h / 2 - 40, w, h + 40), armour_body(), "the armour on its stand")
    arm = look.picture(pkg, "armour-arm", (-30, -10, 50, 124), armour_arm(), "the armour's right arm, its gauntlet empty")
    # the spear's shape, shaft and blade, painted dark on the mat over a pale ground that keeps it
    # clear on the straw
    shape = "M-112 -3 H78 L84 -6 L118 0 L84 6 L78 3 H-112 Z"
    outline = look.picture(pkg, "armour-spear-outline", (-122, -14, 248, 28),
                           f'<path d="{shape}" fill="#f6ecd0" opacity=".35" stroke="#f6ecd0" stroke-width="6" stroke-linejoin="round"/>'
                           f'<path d="{shape}" fill="none" stroke="#2a1a0c" stroke-width="2.2" stroke-dasharray="7 4" '
                           'stroke-linejoin="round"/>', "a spear's outline painted on the mat")
    spear = look.picture(pkg, "armour-spear", (-8, -190, 16, 300),
                         '<path d="M0 104 V-150" stroke="#2a0604" stroke-width="7" stroke-linecap="round"/>'
                         '<path d="M0 104 V-150" stroke="url(#lacquer-red)" stroke-width="5" stroke-linecap="round"/>'
                         '<rect x="-4" y="-156" width="8" height="10" fill="url(#gold-leaf)"/>'
                         '<path d="M0 -188 L4 -156 H-4 Z" fill="url(#steel)" stroke="#1c1c24" stroke-width="1" filter="url(#metal-relief)"/>',
                         "the spear held upright in the gauntlet")
    shoulder = (-74, -48)
    hand = (shoulder[0] - 2, shoulder[1] + 98)
    held = pic(spear, at=hand, pivot=(0, 0), frames=[2, 14],
               keys={2: {"alpha": 0.2, "rotate": 0}, 6: {"alpha": 1, "rotate": 0}, 14: {"alpha": 1, "rotate": -22}})
    armp = pic(arm, at=shoulder, pivot=(0, 0), keys={1: {"rotate": 0}, 6: {"rotate": 0}, 14: {"rotate": 18}})
    pkg.clips["pub"] = {"frames": 14, "stops": [1, 14], "svg": body, "hit": [-w / 2, -h / 2, w, h],
                        "children": [pic(outline, at=(-10, 146), frames=[1, 1]), held, armp]}


def lock_box(pkg, name, signs, prize, note, size=(380, 280)):
    """A lock box of black lacquer, 12 frames: four dials on its front under their painted signs
    ("a1" on 2); its lid rises and tips back (2 to 11); open, what it held on a red silk bed (12)."""
    w, h = size
    body = (look.panel(-w / 2, -h / 2 + 40, w, h - 40) + look.fitting(-w / 2, -h / 2 + 40) + look.fitting(w / 2 - 14, -h / 2 + 40)
            + f'<rect x="{-w / 2 + 30}" y="{-h / 2 + 30}" width="{w - 60}" height="22" fill="url(#lacquer-red)"/>'
            + f'<ellipse cx="0" cy="{h / 2 + 4}" rx="{w / 2}" ry="8" fill="#000" opacity=".4"/>')
    lid = (f'<rect x="{-w / 2 - 6}" y="-20" width="{w + 12}" height="40" rx="6" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
           f'<path d="M{-w / 2 + 6} -12 H{w / 2 - 6}" stroke="url(#gold-leaf)" stroke-width="2"/>'
           f'<path d="M{-w / 2 + 6} -16 H{w / 2 - 6}" stroke="#fff" stroke-width="1.2" opacity=".25"/>')
    bodyp = look.picture(pkg, f"{name}-lockbox", cbox(w + 4, h + 24), body, note)
    lidp = look.picture(pkg, f"{name}-lockbox-lid", cbox(w + 16, 44), lid, f"{note}: its lid")
    top = -h / 2 + 20
    pkg.clips[name] = {"frames": 12, "labels": {"a1": 2}, "stops": [1, 12], "svg": bodyp, "hit": [-w / 2, -h / 2, w, h],
                       "children": [plain.reward(prize[0], of(prize[1]), (0, top + 6), 12, .8),
                                    pic(lidp, keys={1: {"at": [0, top]}, 2: {"at": [0, top]},
                                                    11: {"at": [0, top - 70], "scale": [1, .4], "alpha": .2}})]
                       + inner_dials.dials(pkg, signs, y=60)}
    return name
