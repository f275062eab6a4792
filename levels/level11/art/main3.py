"""The back tent: room main3, where each of its things stands, and its close-ups."""
from drawing.framing import link_on, pic
from drawing.primitives import cbox

import look
import room
from room import Thing

SMALL = (120, 120)
T = (400, 300)
THINGS = {
    "obj4": Thing("obj4", (250, 450), .36, SMALL, "zoom4"),
    "obj22": Thing("obj22", (620, 420), .36, SMALL, "zoom31"),
    "obj25": Thing("obj25", (420, 470), .36, SMALL, "zoom34"),
    "puz16": Thing("puz16", (180, 380), .22, T, "zoom16"),
    "puz23": Thing("puz23", (560, 300), .16, T, "zoom23"),
    "puz24": Thing("puz24", (650, 250), .14, (360, 440), "zoom24"),
    "puz36": Thing("puz36", (420, 400), .2, (480, 300), "zoom36"),
}
# the gate knight, the roped cabinet and the poster: still pictures of the room, each with its link
KNIGHT = ((420, 220), .2, (400, 440))
TARP = ((200, 230), .2, (400, 400))
POSTER = ((320, 130), .2)
DOORS = {"main2": (8, 300, 70, 190)}


def backdrop():
    return ('<rect width="800" height="500" fill="url(#canvas-cream)"/><rect y="330" width="800" height="170" fill="url(#sawdust)"/>'
            '<rect x="330" y="100" width="180" height="230" fill="url(#heath)"/>')


def draw(pkg):
    import palette
    body = backdrop()
    pkg.backdrop("main3", palette.GRADIENTS.named_in(body) + body, "the back tent, its back gate on the heath")
    for name, kind in (("obj4", 4), ("obj22", 22), ("obj25", 25)):
        look.pickup(pkg, name, kind)
    trunk = look.board(-170, -110, 340, 220, "url(#painted-wood)") + look.ghost(13, 0, -60, .6)
    look.opening(pkg, "puz16", T, trunk, look.board(-170, -110, 340, 220, "#1a0a04"), "the escape artist's trunk",
                 rewards=[("obj14", 14, (-70, 10), 1.0), ("obj28", 28, (80, 10), .8)])
    hat = '<rect x="-60" y="-40" width="120" height="120" fill="#111"/>' + look.ghost(18, 0, 110, .8)
    look.opening(pkg, "puz23", T, hat, hat, "the magician's top hat on its stand")
    cabinet = look.board(-150, -200, 300, 400, "url(#wagon-blue)")
    cards = "".join(look.painted(s, x, 0, 40, "#c01818" if s in ("suit-heart", "suit-diamond") else "#111")
                    for s, x in (("suit-diamond", -90), ("suit-heart", -30), ("suit-club", 30), ("suit-spade", 90)))
    look.opening(pkg, "puz24", (360, 440), cabinet, look.board(-150, -200, 300, 400, "#1a0a04") + cards, "the vanishing cabinet")
    dogs(pkg)
    tarp(pkg)
    cabinet_room(pkg)
    knight(pkg)
    poster = look.plain(pkg, "clowns-poster", (300, 380), "url(#canvas-cream)", "the poster of the clowns' act")
    (kat, ks, ksize), (tat, ts, tsize), (pat, ps) = KNIGHT, TARP, POSTER
    under = [{"name": "puz38", "is": "puz38", "at": list(kat), "scale": ks, "passes": False, "input": False},
             {"name": "puz12", "is": "puz12_room", "at": list(tat), "scale": ts},
             room.drawn(poster, pat, ps)]
    links = [("zoom38", (kat[0] - 40, kat[1] - 44, 80, 88)), ("zoom12", (tat[0] + 10, tat[1] - 20, 50, 60)),
             ("zoom20", (pat[0] - 30, pat[1] - 38, 60, 76))]
    room.scene(pkg, "main3", THINGS, DOORS, under=under, extra_links=links)
    pkg.closeup("zoom38", "main3", [("puz38", "puz38", kat, ks)])
    pkg.closeup("zoom12", "main3", [("puz12", "puz12", tat, ts)])
    pkg.closeup("zoom10", "main3", [("puz10", "puz10", tat, ts)])
    room.picture_closeup(pkg, "zoom20", "main3", poster, pat, ps, want=1.0)
    room.empty_closeup(pkg, "zoom18", "main3")
    pkg.scenes["zoom29"] = {"things": [dict(pkg.scenes["zoom24"]["things"][0]),
                                       {"name": "downbtn", "is": "backArrow", "at": [354, 468]}]}


def dogs(pkg):
    bowl = '<ellipse cx="0" cy="0" rx="40" ry="16" fill="#b8bcc8" stroke="#3a1a08" stroke-width="3"/>' + look.ghost(23, 0, -4, .4, "#3a1a08")
    look.socket(pkg, "dog-bowl", 23, bowl, (100, 60), .5)
    body = look.picture(pkg, "dogs", cbox(480, 300), "".join(f'<rect x="{x - 40}" y="-100" width="80" height="120" rx="30" fill="#e8d8b8"/>'
                                                           for x in (-180, -60, 60, 180)), "four small dogs on their stools")
    parts = [pic(body), look.reward("obj27", 27, (0, -120), .8)]
    for k, x in enumerate((-180, -60, 60, 180), 1):
        parts.append({"name": f"i{k}", "is": "dog-bowl", "at": [x, 80], "frames": [1, 1]})
    look.staged(pkg, "puz36", (480, 300), 12, parts)


def tarp(pkg):
    """puz12 of zoom12: 12 frames, the tarpaulin roped down; f2-f11 the knife cuts, the tarpaulin
    slides off; f12 the cabinet bare. And puz10 of zoom10: 2 frames, under the tarpaulin, then bare
    with the jewel."""
    cloth = look.board(-180, -180, 360, 360, "url(#canvas-cream)") + look.ghost(9, 120, 120, .6, "#3a1a08")
    bare = look.board(-140, -180, 280, 360, "url(#wagon-teal)") + '<rect x="-100" y="-140" width="200" height="280" fill="#cfe8ff" opacity=".5"/>'
    look.opening(pkg, "puz12", (400, 400), cloth, bare, "the tarpaulin roped over a cabinet")
    base = look.picture(pkg, "cabinet-bare", cbox(400, 400), bare, "the glass cabinet, bare")
    cover = look.picture(pkg, "cabinet-tarp", cbox(400, 400), cloth, "the glass cabinet under its tarpaulin")
    look.staged(pkg, "puz10", (400, 400), 2, [pic(cover, frames=[1, 1]), pic(base, frames=[2, 2]),
                                             look.reward("obj10", 10, (0, 0), 1.0, 2)])


def cabinet_room(pkg):
    """The back tent's own drawing of puz12: 12 frames, stopped by the rules; its last frame the
    cabinet bare, `obj10` inside and the link `zoom10` over it."""
    cloth = f"{pkg.pics}/puz12-shut.svg"
    bare = f"{pkg.pics}/cabinet-bare.svg"
    parts = [pic(cloth, frames=[1, 11]), pic(bare, frames=[12, 12]), {"name": "obj10", "input": False, "passes": False, "frames": [12, 12],
              "children": [look.reward(None, 10, (0, 0), 1.0, 1)]},
             link_on("zoom10", (-150, -200, 250, 400), 12)]
    pkg.clips["puz12_room"] = {"frames": 12, "stops": [1, 12], "input": False, "children": parts}


def knight(pkg):
    """30 frames: the gate knight; f2-f16 the lance in his hand, the bar lifts; f17-f24 the gate
    opens; f25-f29 the banner rises; f30 the gate open, the banner's words."""
    from drawing.primitives import text
    figure = look.plain(pkg, "gate-knight", (160, 400), "url(#painted-wood)", "the carved wooden knight",
                        extra=look.ghost(31, 120, 0, 1.0))
    gate = look.plain(pkg, "back-gate", (200, 300), "url(#painted-wood)", "the back gate, shut and barred")
    banner = look.picture(pkg, "end-banner", cbox(420, 120), '<rect x="-200" y="-50" width="400" height="100" rx="10" fill="url(#cream-paint)"/>'
                          + text(0, -8, "The gate stands open.", 24, "#3a1a08") + text(0, 26, "The road home runs over the heath.", 20, "#3a1a08"),
                          "the ribbon banner with the closing words")
    parts = [look.fade(gate, (1, 24), (100, 40), (1, 0)), pic(figure, at=(-100, 0)),
             {"is": "item", "item": "lance-gilded", "at": [-40, 0], "frames": [2, 30]},
             look.move(banner, (25, 30), (0, 100), (0, -120), a=(0, 1))]
    look.staged(pkg, "puz38", (400, 440), 30, parts)
