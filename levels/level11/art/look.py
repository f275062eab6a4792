"""The circus's look, shared by the rooms' things: painted wagon wood and brass, the brass dials
of its locks under their painted signs, the sockets that a dropped item settles into, the rewards
lying on a clip's last frame, and the staged clips that the rules play. Pictures here carry the
level's fills that they use."""
from drawing.dials import turn_arrow
from drawing.framing import item, pic
from drawing.primitives import cbox, pips, sign

import palette
from items import of

DIAL = 60  # a lock dial's width: at least 56 units across
DIAL_FRAMES = 8  # one to seven dots and the wrap
FRAMES = 12  # a lock's or a target's frames


def picture(pkg, name, box, body, note, tint=None):
    """A drawn picture carrying the level's fills that it uses."""
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint=tint)


def block(x0, y0, x1, y1, depth, front, top=None, side=None, filt="wood-relief", r=6):
    """A box seen a little from above and from the left: its front, its top and its right side."""
    from drawing.primitives import box3d
    return box3d(x0, y0, x1, y1, depth, 1, front, filt, top, side, r)


def shadow(cx, cy, rx, ry=None, op=.55):
    """The contact shadow under a thing standing on the ground."""
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry or rx / 6:g}" fill="url(#contact-shadow)" opacity="{op}"/>'


def board(x, y, w, h, fill="url(#wagon-teal)", r=8, edge="#f0c040"):
    """A painted wagon board lit from the upper left, its gold line inside the edge."""
    return (f'<rect x="{x + 4:g}" y="{y + 6:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="#000" opacity=".4"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{fill}" filter="url(#wood-relief)"/>'
            f'<rect x="{x + 7:g}" y="{y + 7:g}" width="{w - 14:g}" height="{h - 14:g}" rx="{max(r - 4, 2)}" fill="none" '
            f'stroke="{edge}" stroke-width="2.5" opacity=".85"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{min(8, h / 8):g}" rx="{r}" fill="#fff" opacity=".14"/>')


def scroll(x, y, s=1.0, colour="#f0c040"):
    """A gold scroll of wagon paint, two curls either side of a centre point."""
    return (f'<path d="M{x - 40 * s:g} {y:g} c{10 * s:g} {-18 * s:g} {30 * s:g} {-18 * s:g} {40 * s:g} 0 '
            f'c{10 * s:g} {18 * s:g} {30 * s:g} {18 * s:g} {40 * s:g} 0" fill="none" stroke="{colour}" '
            f'stroke-width="{3 * s:g}" stroke-linecap="round"/>'
            f'<circle cx="{x - 40 * s:g}" cy="{y:g}" r="{4 * s:g}" fill="{colour}"/><circle cx="{x + 40 * s:g}" cy="{y:g}" r="{4 * s:g}" fill="{colour}"/>')


def painted(name, x, y, s, fill="#3a1a08"):
    """A sign painted on a board."""
    return sign(name, x, y, s, fill)


def outline(name, x, y, s, colour="#fff4d0"):
    """A sign's outline chalked or painted on: what a drop target wants."""
    return (f'<use href="#sign-{name}" x="{x - s / 2:g}" y="{y - s / 2:g}" width="{s:g}" height="{s:g}" fill="none" '
            f'stroke="{colour}" stroke-width="{s / 20:g}" stroke-dasharray="{s / 14:g} {s / 20:g}" opacity=".9"/>')


# ------------------------------------------------------------------ dials and locks

def dial_face():
    r = DIAL / 2
    return (f'<circle cx="2" cy="3" r="{r}" fill="#000" opacity=".45"/>'
            f'<circle r="{r}" fill="url(#painted-wood)" filter="url(#wood-relief)"/>'
            f'<circle r="{r - 6}" fill="url(#brass-warm)" filter="url(#metal-relief)"/>'
            f'<circle r="{r - 14}" fill="#fff4d8" opacity=".35"/>' + turn_arrow(r - 9, "#5a3208", 2.2))


def face(n):
    """A dial's face on `n` red painted dots, as a die lays them out."""
    body = dial_face() + pips(n, 0, 0, 4.4, "#c81414")
    return palette.GRADIENTS.named_in(body) + body


def dial_clip(pkg):
    """`circus-dial`: a brass disc in a painted wooden rim with a curved arrow, one to seven red
    dots (frames 1 to 7) and the wrap (frame 8, one dot again), a stop on each."""
    if "circus-dial" not in pkg.clips:
        pkg.wrap_dial("circus-dial", [face(n) for n in range(1, DIAL_FRAMES)], cbox(DIAL + 8, DIAL + 8), DIAL,
                      "a brass dial in a painted rim")
    return "circus-dial"


def still_dial(pkg, n):
    """A dial drawn still on `n`: a lock's dials once it opens."""
    return pkg.svg(f"dial-still-{n}", cbox(DIAL + 8, DIAL + 8), face(n), f"a brass dial standing on {n}")


def sign_plate(pkg, s):
    """The small cream plate painted with a sign, over a dial."""
    body = ('<rect x="-28" y="-21" width="60" height="46" rx="8" fill="#000" opacity=".4"/>'
            '<rect x="-30" y="-23" width="60" height="46" rx="8" fill="url(#cream-paint)" stroke="#b07a20" stroke-width="3"/>'
            + painted(s, 0, 0, 34, "#8a1a10"))
    return picture(pkg, f"sign-plate-{s}", cbox(66, 54), body, f"a cream plate painted with a {s}")


def reward(name, kind, at=(0, 0), scale=1.0, frame=FRAMES):
    """A reward child: its item lying on the clip's last frame, one piece to the pointer."""
    return item(name, of(kind), at, scale, [frame, frame])


def lock(pkg, name, signs, answers, reward_name, kind, size, front, inside, note, y=30, gap=96, away=(0, -300),
         reward_at=(0, 10), reward_scale=1.2, tint=None):
    """A lock of 12 frames: its dials q1-q4 under their plates on f1; "a1" on f2, f2-f11 its
    front (lid or door, a picture body centred on the origin, with the dials drawn still on
    `answers`) moves by `away` and fades; f12 `inside` open, the reward `reward_name` (kind)."""
    w, h = size
    base = picture(pkg, f"{name}-inside", cbox(w + 30, h + 30), inside, f"{note}, open", tint=tint)
    cover = picture(pkg, f"{name}-front", cbox(w + 20, h + 20), front, f"{note}, shut", tint=tint)
    dial_clip(pkg)
    x0 = -gap * (len(signs) - 1) / 2
    moving = {2: {"at": [0, 0], "alpha": 1}, FRAMES - 1: {"at": list(away), "alpha": 0}}

    def ride(c, x, yy):
        c["keys"] = {f: {"at": [x + k["at"][0], yy + k["at"][1]], "alpha": k["alpha"]} for f, k in moving.items()}
        return c

    parts = [reward(reward_name, kind, reward_at, reward_scale), ride(pic(cover, at=(0, 0), frames=[1, FRAMES - 1]), 0, 0)]
    for k, (s, a) in enumerate(zip(signs, answers), 1):
        x = x0 + gap * (k - 1)
        parts.append(ride(pic(sign_plate(pkg, s), at=(x, y - 64), frames=[1, FRAMES - 1]), x, y - 64))
        parts.append({"name": f"q{k}", "is": "circus-dial", "at": [x, y], "frames": [1, 1]})
        parts.append(ride(pic(still_dial(pkg, a), at=(x, y), frames=[2, FRAMES - 1]), x, y))
    pkg.clips[name] = {"frames": FRAMES, "labels": {"a1": 2}, "stops": [1, FRAMES], "svg": base,
                       "hit": [-w / 2, -h / 2, w, h], "children": parts}
    return name


# ------------------------------------------------------------------ sockets and staged clips

def socket(pkg, name, kind, hollow, size, scale, come_from=(0, -90)):
    """A socket of 6 frames: `hollow` (a picture body centred on the origin) empty on f1; item
    `kind` coming in from `come_from` on f2-f5; seated on f6. Stops on f1 and f6."""
    if name in pkg.clips:
        return name
    w, h = size
    path = picture(pkg, name, cbox(w, h), hollow, f"a socket for a {of(kind)}")
    laid = item(None, of(kind), (0, 0), scale, [2, 6], keys={2: {"at": list(come_from), "alpha": .3},
                                                             5: {"at": [0, 0], "alpha": 1}})
    pkg.clips[name] = {"frames": 6, "stops": [1, 6], "input": False, "svg": path, "children": [laid]}
    return name


def staged(pkg, name, size, frames, children, svg=None, labels=None, stops=None, hit=True):
    """A clip that the rules stop and play: `frames` frames, its picture `svg` (a path) under its
    `children`; a stop on its first and last frames unless `stops` says more (a label that the
    rules play from runs on past its frame); a hit over its `size` (centred on the origin) unless
    `hit` is False."""
    w, h = size
    labels = labels or {}
    c = {"frames": frames}
    if labels:
        c["labels"] = dict(labels)
    c["stops"] = sorted(set(stops or [1, frames]))
    if svg:
        c["svg"] = svg
    if hit:
        c["hit"] = [-w / 2, -h / 2, w, h]
    c["children"] = children
    pkg.clips[name] = c
    return name


def fade(path, frames, at=(0, 0), a=(0, 1), name=None):
    """A picture fading in (or out) over `frames` (first, last)."""
    f0, f1 = frames
    return pic(path, at=at, frames=[f0, f1], keys={f0: {"alpha": a[0]}, max(f0, f1 - 1): {"alpha": a[1]}}, name=name)


def move(path, frames, start, end, name=None, a=(1, 1)):
    """A picture moving from `start` to `end` over `frames` (first, last)."""
    f0, f1 = frames
    return pic(path, at=start, frames=[f0, f1], keys={f0: {"at": list(start), "alpha": a[0]},
                                                      max(f0, f1 - 1): {"at": list(end), "alpha": a[1]}}, name=name)


def pickup(pkg, name, kind, scale=1.0):
    """A loose item's clip: the item lying on its shadow, one piece to the pointer."""
    pkg.svg("item-shadow", cbox(120, 36), '<ellipse cx="0" cy="0" rx="54" ry="13" fill="#000" opacity=".45"/>',
            "the shadow of a thing lying on the ground")
    pkg.clips[name] = {"passes": False, "children": [pic(f"{pkg.pics}/item-shadow.svg", at=(4, 44 * scale)),
                                                     item(None, of(kind), (0, 0), scale)]}
    return name


def plain(pkg, name, size, fill, note, r=14, extra=""):
    """A plain painted shape of `size` centred on the origin: a thing not yet drawn in full."""
    w, h = size
    body = (f'<rect x="{-w / 2 + 5:g}" y="{-h / 2 + 7:g}" width="{w - 8:g}" height="{h - 8:g}" rx="{r}" fill="#000" opacity=".35"/>'
            f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w - 8:g}" height="{h - 8:g}" rx="{r}" fill="{fill}" '
            f'stroke="#3a1a08" stroke-width="3"/>' + extra)
    return picture(pkg, name, cbox(w + 4, h + 4), body, note)


def ghost(kind, x, y, s, colour="#fff4d0", fill=.18):
    """The outline of item `kind` painted or chalked on at (x, y), `s` times its close-up size: what a
    drop target wants. The item's own picture, drawn as a line round its shape over a faint fill."""
    from drawing.package import kit_body
    fid = f"ghost-{colour[1:]}"
    filt = (f'<filter id="{fid}" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">'
            '<feMorphology in="SourceAlpha" operator="dilate" radius="2.2" result="wide"/>'
            '<feComposite in="wide" in2="SourceAlpha" operator="out" result="line"/>'
            f'<feFlood flood-color="{colour}" result="ink"/><feComposite in="ink" in2="line" operator="in" result="edge"/>'
            f'<feComposite in="ink" in2="SourceAlpha" operator="in" result="inside"/>'
            f'<feColorMatrix in="inside" type="matrix" values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 {fill} 0" result="faint"/>'
            '<feMerge><feMergeNode in="faint"/><feMergeNode in="edge"/></feMerge></filter>')
    body = kit_body(f"items/{of(kind)}.svg")
    return (f'<defs>{filt}</defs><g filter="url(#{fid})"><g transform="translate({x - 60 * s:g} {y - 60 * s:g}) scale({s:g})">'
            f'{body}</g></g>')


def opening(pkg, name, size, shut, open_, note, rewards=(), frames=FRAMES, labels=None, children=(), hit=True, last=None):
    """A target that opens: `shut` (a picture body centred on the origin) on f1 to f(last-1),
    fading out from f2; `open_` fading in under it from f2; `children` over them; `rewards`
    ((name, kind, at, scale) each) on the last frame."""
    w, h = size
    last = last or frames
    base = picture(pkg, f"{name}-open", cbox(w + 20, h + 20), open_, f"{note}, open")
    cover = picture(pkg, f"{name}-shut", cbox(w + 20, h + 20), shut, note)
    parts = [pic(base, frames=[2, frames], keys={2: {"alpha": 0}, max(2, last - 2): {"alpha": 1}})]
    parts += [reward(n, k, at, s, frames) for n, k, at, s in rewards]
    parts.append(pic(cover, frames=[1, last - 1], keys={1: {"alpha": 1}, 2: {"alpha": 1}, max(2, last - 2): {"alpha": 0}}))
    parts += list(children)
    return staged(pkg, name, size, frames, parts, labels=labels, hit=hit)
