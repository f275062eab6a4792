"""The inner views iner1 to iner5: an item from the bar held up close on the level's backing, a
dark indigo cloth on pale cypress boards, each with its close button. Stand-ins until drawn."""
import palette
import plain
from drawing.framing import pic
from drawing.primitives import text
from items import of

C = palette.PLAIN
AT = (354, 262)  # where the held thing lies, left of the bar
LETTER = [("flame", 5), ("moon", 1), ("mountain", 4), ("wave", 3)]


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
    body = (f'<rect width="800" height="500" fill="{C["cypress"]}"/>'
            f'<rect x="40" y="30" width="640" height="440" rx="6" fill="{C["indigo"]}"/>')
    pkg.backdrop("inner-cloth", body, "a dark indigo cloth on pale cypress boards (stand-in)", clip="bg_inner")


def knife(pkg):
    """14 frames: shut; the cover slides ("a1" on 2); the dials (3, a stop); the case opens ("a2"
    on 4); the plum crest (14)."""
    dials = [dict(d, frames=[3, 3]) for d in plain.dials(pkg, ("heron", "pine", "bamboo", "plum-blossom"), y=20)]
    cover = plain.mover(pkg, "knife-cover", 320, 160, C["red"], [2, 3], (0, 0), (0, -120), "the knife case's cover")
    lid = plain.mover(pkg, "knife-lid", 320, 60, C["black"], [4, 14], (0, -60), (0, -140), "the knife case opening")
    plain.thing(pkg, "knife", (380, 260), C["black"], "the knife case", frames=14, labels={"a1": 2, "a2": 4}, stops=[1, 3, 14],
                parts=[cover, lid] + dials + [plain.reward("obj12", of(12), (0, 40), 14)], words="")


def clue(pkg):
    """10 frames: the folded letter; it unfolds ("a1" on 2); the four signs and their strokes (10)."""
    words = "".join(text(0, -60 + 40 * k, f"{s}: {n}", 22, "#1d1a22") for k, (s, n) in enumerate(LETTER))
    sheet = pkg.svg("letter-open", (-200, -130, 400, 260),
                    f'<rect x="-200" y="-130" width="400" height="260" fill="{C["plaster"]}"/>' + words,
                    "the clue letter unfolded: four signs and their strokes")
    folded = plain.block(pkg, "letter-folded", 160, 100, C["plaster"], "the folded letter tied with a cord", "letter")
    plain.thing(pkg, "clue", (400, 260), C["cypress"], "the clue letter", frames=10, labels={"a1": 2}, words="",
                parts=[pic(folded, frames=[1, 9]), pic(sheet, frames=[10, 10])])
