"""The things held up in the inner views: the iron mace whose plugged grip hides the bird, the
lacquered knife case, the iron hook that takes the cord, and the black box that wants its handle.
Each is drawn at its inner view's size, centred on its origin, in the lanterns' warm light."""
from drawing.framing import item, pic
from drawing.primitives import cbox, sign
from drawing.takeable import takeable

import palette
from items import of

MACE = (480, 220)
CASE = (440, 250)
HOOK = (200, 260)
BOX = (340, 250)
IRON = "url(#iron-dark)"


def picture(pkg, name, box, body, note):
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint="hearth")


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="#05060e" opacity=".45"/>'


def take(pkg, name, kind, at, scale, frame, lift=18):
    """The reward a view shows on its last frame, lifted in its glint over its shadow: the thing to take."""
    return takeable(pkg, name, of(kind), at, scale, [frame, frame], lift=lift, glow_scale=round(min(.72 * scale, 1.2), 3),
                    under=round(54 * scale - lift), under_scale=round(scale / 2.6, 3))


def stud(x, y, r=7):
    return (f'<circle cx="{x:g}" cy="{y + 1.5:g}" r="{r:g}" fill="#0c0c12"/><circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="url(#iron-dark)"/>'
            f'<circle cx="{x - r * .35:g}" cy="{y - r * .35:g}" r="{r * .3:g}" fill="#c8cad4"/>')


# -- the mace ------------------------------------------------------------------------------------

HEAD = (-140, -6)  # the head's centre
HR = 78  # its radius


def mace(pkg):
    """`hand`, 12 frames: f1 the mace, its grip's end plugged with a small hole through the plug;
    f2-11 the rod slides in and pushes the plug through, the hollow head's upper half swings open
    on its hinge; f12 the bird inside."""
    w, h = MACE
    hx, hy = HEAD
    grip = (shadow(-40, 88, 230, 14)
            + f'<path d="M{hx + 40} -6 H222" stroke="#2a1a0c" stroke-width="40" stroke-linecap="round"/>'
            + f'<path d="M{hx + 40} -6 H220" stroke="url(#cypress)" stroke-width="34" stroke-linecap="round"/>'
            + "".join(f'<path d="M{x} -24 l12 36" stroke="url(#indigo-cord)" stroke-width="9"/>' for x in range(-30, 170, 16))
            + f'<rect x="196" y="-28" width="30" height="44" rx="6" fill="{IRON}" stroke="#0c0c12" stroke-width="2"/>')
    base = (f'<path d="M{hx - HR} {hy} A{HR} {HR} 0 0 0 {hx + HR} {hy} Z" fill="{IRON}" stroke="#0c0c12" stroke-width="3"/>'
            + "".join(stud(hx + dx, hy + dy) for dx, dy in ((-60, 20), (-30, 52), (0, 64), (30, 52), (60, 20)))
            + f'<path d="M{hx - HR + 4} {hy} H{hx + HR - 4}" stroke="#0c0c12" stroke-width="3"/>')
    body = picture(pkg, "mace-body", cbox(w, h), grip + base, "the iron mace, its grip bound with indigo cord")
    lid = picture(pkg, "mace-head-top", (-HR - 10, -HR - 10, 2 * HR + 20, HR + 20),
                  f'<path d="M{-HR} 0 A{HR} {HR} 0 0 1 {HR} 0 Z" fill="{IRON}" stroke="#0c0c12" stroke-width="3"/>'
                  + "".join(stud(dx, dy) for dx, dy in ((-60, -20), (-30, -52), (0, -64), (30, -52), (60, -20), (0, -26)))
                  + f'<path d="M{-HR + 14} -30 A{HR - 14} {HR - 14} 0 0 1 -20 {-HR + 16}" fill="none" stroke="#fff" '
                  'stroke-width="3" opacity=".25"/>', "the upper half of the mace's head")
    hollow = picture(pkg, "mace-hollow", (-HR, -4, 2 * HR, HR + 8),
                     f'<path d="M{-HR + 6} 0 A{HR - 6} {HR - 6} 0 0 0 {HR - 6} 0 Z" fill="#120e14"/>'
                     f'<path d="M{-HR + 6} 0 H{HR - 6}" stroke="#3a3440" stroke-width="4"/>', "the hollow inside the head")
    plug = picture(pkg, "mace-plug", cbox(30, 30), '<circle r="13" fill="url(#iron-dark)" stroke="#0c0c12" stroke-width="2"/>'
                   '<circle r="3.5" fill="#050406"/><circle cx="-4" cy="-4" r="2.5" fill="#c8cad4" opacity=".6"/>',
                   "the plug in the grip's end, a small hole through it")
    rod = picture(pkg, "mace-rod", (0, -6, 240, 12), '<rect x="0" y="-4" width="236" height="8" rx="4" fill="url(#iron-dark)" '
                  'stroke="#0c0c12" stroke-width="1.5"/><path d="M4 -2 H230" stroke="#c8cad4" stroke-width="1.2" opacity=".5"/>',
                  "the thin iron rod")
    want = pkg.svg("mace-rod-outline", (0, -8, 72, 16), '<path d="M4 0 H68" stroke="#c8cad4" stroke-width="7" '
                   'stroke-dasharray="10 7" stroke-linecap="round" opacity=".5"/>', "the outline of a rod at the plug's hole")
    bird = take(pkg, "obj7", 7, (hx, hy - 40), 1.1, 12)
    parts = [pic(hollow, at=(hx, hy), frames=[7, 12]),
             pic(want, at=(244, -6), frames=[1, 1]),
             pic(rod, frames=[2, 11], keys={2: {"at": [300, -6], "alpha": 0}, 3: {"alpha": 1}, 6: {"at": [212, -6]}, 10: {"at": [212, -6], "alpha": 1},
                                            11: {"alpha": 0}}),
             pic(plug, at=(226, -6), frames=[1, 6], keys={2: {"at": [226, -6], "alpha": 1}, 6: {"at": [200, -6], "alpha": 0}}),
             dict(pic(lid, at=(hx - HR, hy), frames=[1, 12], pivot=(-HR, 0)),
                  keys={1: {"rotate": 0}, 6: {"rotate": 0}, 11: {"rotate": -84}, 12: {"rotate": -84}}),
             bird]
    pkg.clips["hand"] = {"frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h], "children": parts}


# -- the knife case ------------------------------------------------------------------------------

def knife_case(pkg):
    """The knife case's pictures: its body, the sliding cover, the front that bears the dials,
    and the vermilion lining it opens on. Gives their paths."""
    w, h = CASE
    body = picture(pkg, "knife-case-body", cbox(w + 20, h + 30),
                   shadow(6, h / 2 + 6, w / 2 + 4, 12)
                   + f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="10" fill="url(#lacquer-black)" stroke="#050406" '
                   'stroke-width="3"/>'
                   + f'<rect x="{-w / 2 + 6}" y="{-h / 2 + 6}" width="{w - 12}" height="{h - 12}" rx="7" fill="none" '
                   'stroke="url(#gold-leaf)" stroke-width="2"/>', "the lacquered knife case")
    front = picture(pkg, "knife-case-front", cbox(w - 20, h - 20),
                    f'<rect x="{-w / 2 + 12}" y="{-h / 2 + 12}" width="{w - 24}" height="{h - 24}" rx="6" fill="url(#lacquer-black)" '
                    'stroke="#050406" stroke-width="2"/>'
                    + f'<path d="M{-w / 2 + 20} {-h / 2 + 16} H{w / 2 - 20}" stroke="#fff" stroke-width="2" opacity=".2"/>'
                    + f'<rect x="{-w / 2 + 30}" y="-70" width="{w - 60}" height="150" rx="6" fill="#0a080c" stroke="url(#gold-leaf)" '
                    'stroke-width="1.5"/>', "the knife case's front, a recess for its dials")
    maples = "".join(maple(x, y, s, fill) for x, y, s, fill in
                     ((-120, -40, 1.4, "url(#gold-leaf)"), (-40, 30, 1, "url(#gold-leaf)"), (80, -30, 1.2, "url(#gold-leaf)"),
                      (150, 50, .8, "url(#gold-leaf)")))
    cover = picture(pkg, "knife-case-cover", cbox(w - 20, h - 20),
                    f'<rect x="{-w / 2 + 12}" y="{-h / 2 + 12}" width="{w - 24}" height="{h - 24}" rx="6" fill="url(#lacquer-red)" '
                    'stroke="#4a0a06" stroke-width="2"/>'
                    + f'<path d="M{-w / 2 + 20} {-h / 2 + 16} H{w / 2 - 20}" stroke="#fff" stroke-width="2" opacity=".3"/>'
                    + f'<rect x="{w / 2 - 46}" y="-30" width="14" height="60" rx="7" fill="#4a0a06"/>' + maples,
                    "the knife case's sliding cover, vermilion with gold maple leaves")
    inside = picture(pkg, "knife-case-inside", cbox(w - 20, h - 20),
                     f'<rect x="{-w / 2 + 12}" y="{-h / 2 + 12}" width="{w - 24}" height="{h - 24}" rx="6" fill="url(#lacquer-red)" '
                     'stroke="#4a0a06" stroke-width="2"/>'
                     + f'<rect x="{-w / 2 + 30}" y="{-h / 2 + 30}" width="{w - 60}" height="{h - 60}" rx="4" fill="#5a0c08"/>'
                     '<path d="M-170 -60 H120 L160 -50 L120 -40 H-170 Z" fill="url(#iron-dark)" stroke="#0c0c12" stroke-width="1.5"/>'
                     '<rect x="-190" y="-62" width="26" height="24" rx="3" fill="url(#lacquer-black)"/>'
                     '<circle cx="0" cy="10" r="46" fill="#2a0604" opacity=".6"/>', "the knife case open on its vermilion lining")
    return body, cover, front, inside


def maple(x, y, s, fill):
    """A maple leaf in gold, about 40 * s across, centred at (x, y)."""
    return sign("maple", x, y, 40 * s, fill, 'stroke="#6a3a08" stroke-width="6"')


# -- the hook ------------------------------------------------------------------------------------

def hook(pkg):
    """`hook`, 10 frames: f1 the iron hook with an empty eye, a cord's outline through it; f2-9 the
    cord comes in and is knotted through the eye; f10 the rope with hook."""
    w, h = HOOK
    iron = ('<circle cx="0" cy="-96" r="26" fill="none" stroke="#0c0c12" stroke-width="16"/>'
            '<circle cx="0" cy="-96" r="26" fill="none" stroke="url(#iron-dark)" stroke-width="12"/>'
            '<path d="M0 -70 V60 A40 40 0 0 1 -80 60 V36" fill="none" stroke="#0c0c12" stroke-width="20" stroke-linecap="round"/>'
            '<path d="M0 -70 V60 A40 40 0 0 1 -80 60 V36" fill="none" stroke="url(#iron-dark)" stroke-width="15" stroke-linecap="round"/>'
            '<path d="M-80 36 l-8 -16 l18 6 Z" fill="url(#iron-dark)" stroke="#0c0c12" stroke-width="2"/>'
            '<path d="M-4 -60 V56" stroke="#c8cad4" stroke-width="2.5" opacity=".45"/>')
    bare = picture(pkg, "hook-iron", cbox(w, h), shadow(-20, 118, 90, 10) + iron, "the iron hook, its eye empty")
    ghost = pkg.svg("hook-cord-outline", cbox(180, 80),
                    '<path d="M-20 0 C-20 -40 20 -40 20 0 C20 30 60 30 84 18" fill="none" stroke="#8a9ad8" stroke-width="10" '
                    'stroke-dasharray="10 8" stroke-linecap="round" opacity=".55"/>', "the outline of a cord through the eye")
    cord = picture(pkg, "hook-cord", cbox(200, 120),
                   '<path d="M-22 0 C-22 -44 22 -44 22 0 C22 30 60 34 96 20" fill="none" stroke="#0e1434" stroke-width="14" '
                   'stroke-linecap="round"/><path d="M-22 0 C-22 -44 22 -44 22 0 C22 30 60 34 96 20" fill="none" '
                   'stroke="url(#indigo-cord)" stroke-width="10" stroke-linecap="round"/>'
                   '<circle cx="0" cy="14" r="14" fill="url(#indigo-cord)" stroke="#0e1434" stroke-width="3"/>'
                   '<path d="M-8 10 q8 -8 16 0 M-8 18 q8 -8 16 0" stroke="#8a9ad8" stroke-width="2" fill="none"/>'
                   '<path d="M-6 26 q-14 20 -4 40 M6 26 q10 18 2 36" stroke="url(#indigo-cord)" stroke-width="8" '
                   'stroke-linecap="round" fill="none"/>', "the indigo cord knotted through the eye")
    parts = [pic(bare, frames=[1, 9]), pic(ghost, at=(0, -96), frames=[1, 1]),
             pic(cord, at=(0, -96), frames=[2, 9], keys={2: {"at": [160, -140], "alpha": 0, "scale": [.8, .8]},
                                                        6: {"at": [0, -96], "alpha": 1, "scale": [1, 1]}}),
             take(pkg, "obj16", 16, (0, -10), 1.9, 10, lift=22)]
    pkg.clips["hook"] = {"frames": 10, "stops": [1, 10], "hit": [-w / 2, -h / 2, w, h], "children": parts}


# -- the black box -------------------------------------------------------------------------------

def box(pkg):
    """`box`, 12 frames: f1 the black lacquer box, its drawer without a handle, two holes where
    one goes; f2-5 the handle comes and is screwed on; f6-11 the drawer slides out; f12 the
    paulownia crest lies in it."""
    w, h = BOX
    shell = (shadow(0, h / 2 - 6, w / 2 + 10, 16)
             + f'<path d="M{-w / 2} {-h / 2 + 40} L{-w / 2 + 30} {-h / 2} H{w / 2} L{w / 2 - 30} {-h / 2 + 40} Z" '
             'fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
             f'<path d="M{-w / 2 + 34} {-h / 2 + 4} H{w / 2 - 8}" stroke="#fff" stroke-width="2" opacity=".3"/>'
             + f'<rect x="{-w / 2}" y="{-h / 2 + 40}" width="{w - 30}" height="{h - 50}" fill="url(#lacquer-black)" stroke="#050406" '
             'stroke-width="2.5"/>'
             + f'<path d="M{w / 2 - 30} {-h / 2 + 40} L{w / 2} {-h / 2} V{h / 2 - 50} L{w / 2 - 30} {h / 2 - 10} Z" fill="#0a080c" '
             'stroke="#050406" stroke-width="2"/>'
             + f'<rect x="{-w / 2 + 8}" y="{-h / 2 + 48}" width="{w - 46}" height="{h - 66}" fill="none" stroke="url(#gold-leaf)" '
             'stroke-width="2"/>' + maple(-100, -44, 1, "url(#gold-leaf)") + maple(90, -50, .8, "url(#gold-leaf)"))
    body = picture(pkg, "box-body", cbox(w + 20, h + 20), shell + '<rect x="-150" y="-6" width="270" height="86" fill="#050406"/>',
                   "the black lacquer box, the mouth of its drawer")
    drawer_body = ('<rect x="-135" y="-40" width="270" height="80" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
                   '<rect x="-127" y="-32" width="254" height="64" fill="none" stroke="url(#gold-leaf)" stroke-width="1.5"/>'
                   '<circle cx="-22" cy="0" r="4" fill="#050406"/><circle cx="22" cy="0" r="4" fill="#050406"/>')
    drawer = picture(pkg, "box-drawer", cbox(280, 90), drawer_body, "the box's drawer, two holes for its handle")
    tray = picture(pkg, "box-drawer-out", cbox(300, 130),
                   '<path d="M-135 -40 L-150 -70 H150 L135 -40 Z" fill="#5a0c08" stroke="#050406" stroke-width="2"/>' + drawer_body,
                   "the drawer drawn out, its vermilion lining")
    handle = picture(pkg, "box-handle", cbox(80, 40),
                     '<path d="M-26 4 C-26 -20 26 -20 26 4" fill="none" stroke="#4a3008" stroke-width="9" stroke-linecap="round"/>'
                     '<path d="M-26 4 C-26 -20 26 -20 26 4" fill="none" stroke="url(#gold-leaf)" stroke-width="6" stroke-linecap="round"/>'
                     '<circle cx="-22" cy="4" r="7" fill="url(#gold-leaf)" stroke="#4a3008"/><circle cx="22" cy="4" r="7" '
                     'fill="url(#gold-leaf)" stroke="#4a3008"/>', "the gilt drawer handle")
    want = pkg.svg("box-handle-outline", cbox(80, 40), '<path d="M-26 4 C-26 -20 26 -20 26 4" fill="none" stroke="#f0d890" '
                   'stroke-width="5" stroke-dasharray="6 5" stroke-linecap="round" opacity=".55"/>', "the outline of a handle over its holes")
    parts = [pic(drawer, at=(-15, 34), frames=[1, 5]), pic(want, at=(-15, 30), frames=[1, 1]),
             pic(tray, at=(-15, 34), frames=[6, 12], keys={6: {"at": [-15, 34], "scale": [1, 1]}, 11: {"at": [-15, 84], "scale": [1.1, 1.1]}}),
             pic(handle, frames=[2, 12], keys={2: {"at": [90, -140], "alpha": 0, "rotate": -40}, 5: {"at": [-15, 30], "alpha": 1, "rotate": 0},
                                              6: {"at": [-15, 30], "scale": [1, 1]}, 11: {"at": [-15, 84], "scale": [1.1, 1.1]}}),
             take(pkg, "obj22", 22, (-15, 30), .95, 12, lift=14)]
    pkg.clips["box"] = {"frames": 12, "stops": [1, 12], "svg": body, "hit": [-w / 2, -h / 2, w, h], "children": parts}
