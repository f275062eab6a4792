"""The inner views iner1 to iner5: an item from the bar held up close on the level's backing, a
dark indigo cloth on pale cypress boards, each with its close button. The clue letter and the knife
case are drawn; the mace, the hook and the box are shown by their own item pictures, large, with
the rod, the cord and the handle at work on them."""
import palette
import plain
from drawing.framing import pic
from drawing.primitives import cbox, sign
from items import of

C = palette.PLAIN
AT = (354, 262)  # where the held thing lies, left of the bar
LETTER = [("flame", 5), ("moon", 1), ("mountains", 4), ("breaker", 3)]


def draw(pkg):
    backing(pkg)
    pkg.close_button(palette.INK)
    held(pkg, "hand", 12, 6, 2.6, [moving(5, 1.3, [2, 7], (-190, 190), (-128, 130), 0)], ("obj7", 7, (48, -52)))
    knife(pkg)
    held(pkg, "hook", 10, 14, 2.4, [moving(15, 1.1, [2, 9], (-150, 120), (-20, -80), 0, alpha=(.3, 1))], ("obj16", 16, (0, 0)))
    clue(pkg)
    held(pkg, "box", 12, 21, 2.6, [moving(20, .5, [2, 5], (60, 120), (58, 50), 0, alpha=(.3, 1))], ("obj22", 22, (-60, -10)))
    for k, name in enumerate(("hand", "knife", "hook", "clue", "box"), 1):
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}


def moving(kind, scale, frames, start, end, rotate, alpha=(1, 1)):
    """An item shown at work in an inner view: from `start` to `end` over `frames`, taking no tap."""
    a, b = frames
    return {"is": f"held-{kind}", "scale": scale, "frames": [a, b],
            "keys": {a: {"at": list(start), "rotate": rotate, "alpha": alpha[0]}, b: {"at": list(end), "rotate": rotate, "alpha": alpha[1]}}}


def held(pkg, name, frames, kind, scale, parts, prize):
    """A thing from the bar held up close: its own picture large, `parts` at work on it from frame
    2, and on the last frame what it gave (name, kind, where)."""
    for p in parts:
        k = int(p["is"].split("-")[1])
        pkg.clips[p["is"]] = {"input": False, "passes": False, "children": [plain.reward(None, of(k), scale=1)]}
    size = 120 * scale
    body = {"is": "item", "item": of(kind), "at": [0, 0], "scale": scale}
    pname, pkind, at = prize
    pkg.clips[name] = {"frames": frames, "stops": [1, frames], "hit": [-size / 2, -size / 2, size, size],
                       "children": [body] + parts + [plain.reward(pname, of(pkind), at, frames, 1.0)]}


def backing(pkg):
    """Pale cypress boards, their grain running along them, under a dark indigo cloth."""
    boards = "".join(f'<rect x="0" y="{y}" width="800" height="62" fill="url(#cypress)"/>'
                     f'<path d="M0 {y + 61} H800" stroke="#8a6a40" stroke-width="2"/>'
                     + "".join(f'<path d="M{x} {y + 14 + 9 * k} q120 {(-1) ** k * 4} 240 0 t240 0" fill="none" stroke="#b89868" '
                               'stroke-width="1" opacity=".5"/>' for k in range(5) for x in (-60 + 37 * (y % 3),))
                     for y in range(0, 500, 62))
    cloth = ('<rect x="52" y="40" width="620" height="424" rx="4" fill="#000" opacity=".35" transform="translate(6 8)"/>'
             '<rect x="52" y="40" width="620" height="424" rx="4" fill="url(#indigo)" filter="url(#cloth-relief)"/>'
             '<rect x="66" y="54" width="592" height="396" rx="2" fill="none" stroke="#8a9ad8" stroke-width="1.5" '
             'stroke-dasharray="3 5" opacity=".6"/>')
    body = boards + cloth + '<rect width="800" height="500" fill="url(#vignette)"/>'
    pkg.backdrop("inner-cloth", palette.GRADIENTS.named_in(body) + body, "a dark indigo cloth on pale cypress boards",
                 clip="bg_inner")


def knife(pkg):
    """14 frames: the lacquered knife case shut; its gold cover slides back ("a1" on 2, 2 to 3) on
    four dials under the crane, the pine, the bamboo and the plum (3, a stop); the case opens
    ("a2" on 4, 4 to 13); the plum crest on its red silk (14)."""
    w, h = 400, 200
    case = plain.picture(pkg, "knife-case-body", cbox(w + 10, h + 20),
                         f'<rect x="{-w / 2 + 4}" y="{-h / 2 + 10}" width="{w}" height="{h}" rx="20" fill="#000" opacity=".4"/>'
                         f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="20" fill="url(#lacquer-black)" stroke="#050406" stroke-width="2"/>'
                         f'<rect x="{w / 2 - 70}" y="{-h / 2}" width="26" height="{h}" fill="url(#lacquer-red)"/>'
                         f'<rect x="{-w / 2 + 20}" y="{-h / 2 + 16}" width="{w - 110}" height="{h - 32}" rx="8" fill="#b8202a"/>',
                         "the knife case of black lacquer, a red silk bed under its cover", tint="hearth")
    cover = plain.picture(pkg, "knife-case-cover", cbox(w - 100, h - 24),
                          f'<rect x="{-(w - 110) / 2}" y="{-(h - 32) / 2}" width="{w - 110}" height="{h - 32}" rx="8" fill="url(#gold-leaf)" '
                          'stroke="#4a3008" stroke-width="1.5"/>'
                          + "".join(f'<path d="M-130 {y} q65 -12 130 0 t130 0" fill="none" stroke="#8a5a10" stroke-width="1.4"/>'
                                    for y in (-40, 0, 40)), "the knife case's gold sliding cover", tint="hearth")
    lid = plain.picture(pkg, "knife-case-lid", cbox(w - 100, h - 24),
                        f'<rect x="{-(w - 110) / 2}" y="{-(h - 32) / 2}" width="{w - 110}" height="{h - 32}" rx="8" fill="url(#lacquer-black)" '
                        'stroke="url(#gold-leaf)" stroke-width="2"/>', "the knife case's inner lid with its dials")
    cx = -45
    dials = [dict(d, frames=[3, 3]) for d in plain.dials(pkg, ("heron", "pine", "bamboo", "plum-blossom"), y=26, gap=70)]
    for d in dials:
        d["at"] = [d["at"][0] + cx, d["at"][1]]
    pkg.clips["knife"] = {"frames": 14, "labels": {"a1": 2, "a2": 4}, "stops": [1, 3, 14], "svg": case, "hit": [-w / 2, -h / 2, w, h],
                          "children": [plain.reward("obj12", of(12), (cx, 0), 14, .9),
                                       pic(lid, at=(cx, 0), frames=[1, 13], keys={1: {"at": [cx, 0]}, 4: {"at": [cx, 0]},
                                                                                13: {"at": [cx, -150], "alpha": 0}}),
                                       pic(cover, frames=[1, 3], keys={1: {"at": [cx, 0]}, 2: {"at": [cx, 0]}, 3: {"at": [cx - 270, 0], "alpha": 0}})]
                          + dials}


def clue(pkg):
    """10 frames: the folded letter; it unfolds ("a1" on 2); the four signs brushed on it, each
    followed by its strokes (10)."""
    ink = "#1d1a22"
    rows = []
    for k, (s, n) in enumerate(LETTER):
        y = -84 + 56 * k
        rows.append(sign(s, -110, y, 42, ink))
        rows.append("".join(f'<path d="M{-60 + 26 * j} {y - 18} q3 18 -1 36" fill="none" stroke="{ink}" stroke-width="7" '
                            'stroke-linecap="round"/>' for j in range(n)))
    sheet = pkg.svg("letter-open", (-200, -130, 400, 260),
                    '<rect x="-196" y="-126" width="392" height="252" fill="#f6f2e6" stroke="#a8a290" stroke-width="2"/>'
                    '<path d="M-66 -126 V126 M66 -126 V126" stroke="#d8d2c0" stroke-width="2"/>' + "".join(rows),
                    "the clue letter unfolded: four signs brushed in ink, each followed by its strokes", tint="hearth")
    folded = {"is": "item", "item": of(18), "at": [0, 0], "scale": 2.2}
    pkg.clips["clue"] = {"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "hit": [-200, -130, 400, 260],
                         "children": [dict(folded, frames=[1, 9], keys={1: {"alpha": 1}, 2: {"alpha": 1}, 9: {"alpha": 0}}),
                                      pic(sheet, frames=[5, 10], keys={5: {"alpha": 0, "scale": [.3, 1]}, 10: {"alpha": 1, "scale": [1, 1]}})]}
