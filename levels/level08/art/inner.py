"""The inner views iner1 to iner5: an item from the bar held up close on the level's backing, a
dark indigo cloth on pale cypress boards, each with its close button. Stand-ins until drawn."""
import palette
import plain
from drawing.framing import pic
from drawing.primitives import sign
from items import of

C = palette.PLAIN
AT = (354, 262)  # where the held thing lies, left of the bar
LETTER = [("flame", 5), ("moon", 1), ("mountains", 4), ("breaker", 3)]


def draw(pkg):
    backing(pkg)
    pkg.close_button(palette.INK)
    plain.opener(pkg, "hand", (320, 240), C["iron"], "the mace, its grip plugged", prize=(("obj7", of(7)),), lid=(80, 60))
    knife(pkg)
    plain.opener(pkg, "hook", (260, 240), C["iron"], "the hook, its eye empty", frames=10, prize=(("obj16", of(16)),))
    clue(pkg)
    plain.opener(pkg, "box", (300, 220), C["black"], "the black box without its handle", prize=(("obj22", of(22)),),
                 lid=(260, 60))
    for k, name in enumerate(("hand", "knife", "hook", "clue", "box"), 1):
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}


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
    """14 frames: shut; the cover slides ("a1" on 2); the dials (3, a stop); the case opens ("a2"
    on 4); the plum crest (14)."""
    dials = [dict(d, frames=[3, 3]) for d in plain.dials(pkg, ("heron", "pine", "bamboo", "plum-blossom"), y=20)]
    cover = plain.mover(pkg, "knife-cover", 320, 160, C["red"], [2, 3], (0, 0), (0, -120), "the knife case's cover")
    lid = plain.mover(pkg, "knife-lid", 320, 60, C["black"], [4, 14], (0, -60), (0, -140), "the knife case opening")
    plain.thing(pkg, "knife", (380, 260), C["black"], "the knife case", frames=14, labels={"a1": 2, "a2": 4}, stops=[1, 3, 14],
                parts=[cover, lid] + dials + [plain.reward("obj12", of(12), (0, 40), 14)], words="")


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
