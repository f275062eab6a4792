"""The inner views iner1 to iner5: an item from the bar held up close on the level's backing, a
saffron cloth on teak boards in the lamps' warm light, each with its close button. Each thing is
drawn here at its inner view's size and lies at `AT`, left of the bar and below the close
button."""
from drawing.framing import item, pic
from drawing.primitives import cbox
from drawing.takeable import register, takeable

import palette
import temple_look as look
from items import of

AT = (354, 270)  # where the held thing lies, left of the bar
CLOSE_AT = (640, 100)  # the close button, clear of the thing and of the top strip
SIZE = (440, 320)
BIG = 2.6  # an item held up close: its scale
LEAF_ONE = (("drum", 2), ("sun", 1), ("bell", 4), ("lamp", 3))
GLOW = ("#fffef8", "#fff4dc")  # near white: a warm glow would sink into the saffron


def draw(pkg):
    backing(pkg)
    pkg.close_button(palette.INK)
    register(pkg, GLOW)
    leaves(pkg, "puzin1", of(6), "#c42a1a", "the first palm leaf", leaf_one(pkg))
    matchbox(pkg)
    fan(pkg)
    bowl(pkg)
    leaves(pkg, "puzin5", of(22), "#2e8a4a", "the second palm leaf", leaf_two(pkg))
    for k in range(1, 6):
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": f"puzin{k}", "is": f"puzin{k}", "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": list(CLOSE_AT)}]}


def backing(pkg):
    """Teak boards, their grain along them, under a saffron cloth with a woven border, lit warm
    from the upper left."""
    boards = "".join(f'<rect x="0" y="{y}" width="800" height="62" fill="url(#teak)" filter="url(#wood-relief)"/>'
                     f'<path d="M0 {y + 61} H800" stroke="#3a1c08" stroke-width="2"/>' for y in range(0, 500, 62))
    cloth = ('<rect x="58" y="46" width="608" height="412" rx="4" fill="#000" opacity=".35" transform="translate(6 8)"/>'
             '<rect x="52" y="40" width="620" height="424" rx="4" fill="url(#saffron)" filter="url(#cloth-relief)"/>'
             '<rect x="52" y="40" width="620" height="424" rx="4" fill="#4a1e04" opacity=".3"/>'
             '<rect x="66" y="54" width="592" height="396" rx="2" fill="none" stroke="#8a2a04" stroke-width="6" opacity=".5"/>'
             '<rect x="76" y="64" width="572" height="376" rx="2" fill="none" stroke="#ffe0a0" stroke-width="1.5" '
             'stroke-dasharray="4 6" opacity=".6"/>'
             '<ellipse cx="250" cy="170" rx="320" ry="220" fill="url(#warm-light)" opacity=".35"/>')
    body = boards + cloth + '<rect width="800" height="500" fill="url(#vignette)"/>'
    pkg.backdrop("inner-cloth", palette.GRADIENTS.named_in(body) + body, "a saffron cloth on teak boards", clip="bg_inner")


def hit(c, size=SIZE):
    w, h = size
    c["hit"] = [-w / 2, -h / 2, w, h]
    return c


def take(pkg, kind, at, scale, frame, lift=20):
    """The view's reward `mc` on its last frame, lifted in its glint over its shadow: the thing to take."""
    return takeable(pkg, "mc", of(kind), at, scale, [frame, frame], lift=lift, glow_scale=round(min(.72 * scale, 1.45), 3),
                    under=round(54 * scale - lift), under_scale=round(scale / 2.6, 3))


def leaves(pkg, name, picture, cord, note, read):
    """10 frames: the bundle tied with its cord (f1); "a1" on f2, the cord slips and the leaves fan
    out (f2-f9); f10 the leaf that carries the clue, read."""
    parts = [item(None, picture, (0, 0), BIG, [1, 9], keys={2: {"alpha": 1, "rotate": 0}, 9: {"alpha": 0, "rotate": -8}}),
             dict({"is": read} if read in pkg.clips else {"svg": read}, at=[0, 0], frames=[4, 10], input=False,
                  keys={4: {"alpha": 0, "scale": .6}, 9: {"alpha": 1, "scale": 1}})]
    pkg.clips[name] = hit({"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "children": parts})


def palm_leaf(body_inside, w=600, h=170):
    """A long palm leaf, its ends rounded, its two string holes, its writing inside."""
    return (f'<rect x="{-w / 2 + 6}" y="{-h / 2 + 8}" width="{w}" height="{h}" rx="{h / 2}" fill="#000" opacity=".35"/>'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="{h / 2}" fill="url(#palm-leaf)" stroke="#7a6030" stroke-width="3"/>'
            + "".join(f'<path d="M{-w / 2 + 40} {y} H{w / 2 - 40}" stroke="#b8a060" stroke-width="1" opacity=".6"/>'
                      for y in range(int(-h / 2) + 24, int(h / 2) - 10, 22))
            + f'<circle cx="{-w / 2 + 44}" cy="0" r="6" fill="#5a4420"/><circle cx="{w / 2 - 44}" cy="0" r="6" fill="#5a4420"/>'
            + body_inside)


def leaf_one(pkg):
    """The first leaf read: four signs in ink, each followed by its dots: drum 2, sun 1, bell 4,
    lamp 3."""
    ink = "#2a1a0a"
    out = []
    for i, (s, n) in enumerate(LEAF_ONE):
        x = -195 + 130 * i
        out.append(f'<use href="#sign-{s}" x="{x - 30}" y="-56" width="60" height="60" fill="{ink}"/>')
        out.append("".join(f'<circle cx="{x - (n - 1) * 9 + 18 * d}" cy="34" r="6.5" fill="{ink}"/>' for d in range(n)))
    return look.picture(pkg, "leaf-one-read", cbox(620, 190), palm_leaf("".join(out)),
                        "the first palm leaf: drum 2, sun 1, bell 4, lamp 3")


def leaf_two(pkg):
    """The second leaf read: the offering in pictures, joined by arrows, left to right: two eggs,
    four spiders, the fire bowl, the pot, the jug; and after them the giant standing."""
    ink = "#2a1a0a"
    out = []
    xs = (-235, -130, -35, 50, 130, 215)
    for x in xs[:-1]:
        out.append(f'<path d="M{x + 38} 0 h14 l-5 -5 M{x + 52} 0 l-5 5" stroke="{ink}" stroke-width="2.5" fill="none"/>')
    out.append(f'<use href="#sign-giant" x="{xs[-1] - 34}" y="-40" width="72" height="72" fill="{ink}"/>')
    body = palm_leaf("".join(out), w=640)
    path = look.picture(pkg, "leaf-two-ground", cbox(660, 190), body, "the second palm leaf")
    kids = [pic(path, at=(0, 0))]
    pictures = [(xs[0] - 14, 8, .34), (xs[0] + 14, 8, .34)]
    kids += [item(None, of(k), (x, -6), s) for k, (x, _, s) in zip((8, 9), pictures)]
    kids += [item(None, of(k), (xs[1] - 24 + 16 * i, -18 + 26 * (i % 2)), .26) for i, k in enumerate((18, 19, 20, 21))]
    kids += [item(None, of(28), (xs[2], -4), .5), item(None, of(13), (xs[3], -4), .45), item(None, of(17), (xs[4], -4), .45)]
    pkg.clips["leaf_two_read"] = {"input": False, "passes": False, "children": kids}
    return "leaf_two_read"


def matchbox(pkg):
    """10 frames: the teak matchbox shut (f1); "a1" on f2, its drawer slides out (f2-f9); f10 the
    drawer out, the fire stick lying in it as `mc`."""
    drawer = look.picture(pkg, "matchbox-drawer", cbox(260, 130),
                          '<rect x="-120" y="-50" width="240" height="100" rx="6" fill="url(#teak)" filter="url(#wood-relief)"/>'
                          '<rect x="-108" y="-40" width="216" height="70" rx="4" fill="#2a1406"/>',
                          "the matchbox's drawer")
    parts = [pic(drawer, at=(0, 40), frames=[2, 10], keys={2: {"at": [0, 40]}, 9: {"at": [150, 60]}}),
             item(None, of(11), (0, 0), BIG, [1, 10], keys={2: {"at": [0, 0]}, 9: {"at": [-70, -20]}}),
             take(pkg, 26, (150, 50), 1.5, 10, lift=14)]
    pkg.clips["puzin2"] = hit({"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "children": parts})


def fan(pkg):
    """10 frames: the palm-leaf fan folded and tied (f1); "a1" on f2, the tie drops and the fan
    opens (f2-f9); f10 the open fan as `mc`."""
    parts = [item(None, of(12), (0, 0), BIG, [1, 8], keys={2: {"alpha": 1}, 8: {"alpha": 0}}),
             item(None, of(27), (0, 0), BIG, [3, 9], keys={3: {"alpha": 0, "scale": 1.2}, 9: {"alpha": 1, "scale": BIG}}),
             take(pkg, 27, (0, 0), BIG, 10)]
    pkg.clips["puzin3"] = hit({"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "children": parts})


def ghost(kind, at, scale, frames, alpha=.42):
    c = item(None, of(kind), at, scale, frames)
    c["alpha"] = alpha
    return c


def bowl(pkg):
    """20 frames, a stop on each stage's frame: "a1" (f1) the empty bowl, a lump of coal's outline
    in it; the coal drops in (f2-f5); "a2" (f6) a fire stick's outline across it; the stick laid on,
    a small flame (f7-f11); "a3" (f12) the open fan's outline beside it; the fan waves and the fire
    blazes (f13-f19); "a4" (f20) the fire bowl, `mc`."""
    parts = [item(None, of(7), (0, 20), BIG, [1, 19]),
             ghost(10, (0, -10), 1.1, [1, 1]),
             item(None, of(10), (0, -10), 1.1, [2, 19], keys={2: {"at": [0, -140]}, 5: {"at": [0, -10]}}),
             ghost(26, (0, -30), 1.3, [6, 6]),
             item(None, of(26), (0, -30), 1.3, [7, 19], keys={7: {"at": [140, -140]}, 11: {"at": [0, -30]}}),
             ghost(27, (170, -60), 1.2, [12, 12]),
             item(None, of(27), (170, -60), 1.2, [13, 19],
                  keys={13: {"rotate": -20}, 15: {"rotate": 15}, 17: {"rotate": -20}, 19: {"rotate": 15}}),
             item(None, of(28), (0, 20), BIG, [8, 19], keys={8: {"alpha": 0}, 12: {"alpha": .35}, 19: {"alpha": 1}}),
             take(pkg, 28, (0, 20), BIG, 20)]
    pkg.clips["puzin4"] = hit({"frames": 20, "labels": {"a1": 1, "a2": 6, "a3": 12, "a4": 20}, "stops": [1, 6, 12, 20],
                               "children": parts})
