"""The inner views iner1 to iner6: an item held up to look at, on the tarred sailcloth."""
import plain
from items import of

# view: (clip, frames, label "a1" on frame 2, what it holds on its last frame)
HELD = {1: ("puz1in1", 12, False, 3), 2: ("in2_mc", 12, False, 7), 3: ("in3_mc", 10, True, 8),
        4: ("in4_mc", 8, True, 13), 5: ("in5_mc", 12, False, 17), 6: ("in6_mc", 10, True, None)}


def draw(pkg):
    pkg.svg("sailcloth", (0, 0, 800, 500), '<rect width="800" height="500" fill="#1c1a16"/>', "the tarred sailcloth under a held item")
    pkg.clips["bg_inner"] = {"svg": f"{pkg.pics}/sailcloth.svg", "input": False}
    pkg.svg("close-x", (-24, -24, 48, 48), '<use href="#hud-button" x="-24" y="-24" width="48" height="48"/>'
            '<path d="M-9 -9 L9 9 M9 -9 L-9 9" stroke="#f4e6c4" stroke-width="5" stroke-linecap="round"/>', "a close button")
    pkg.clips["closeButton"] = {"svg": f"{pkg.pics}/close-x.svg", "hit": [-24, -24, 48, 48]}
    for k, (name, frames, a1, holds) in HELD.items():
        children = [plain.held("oc", of(holds), (0, 0), 1.5, frames)] if holds else []
        plain.thing(pkg, name, 360, 300, frames=frames, labels={"a1": 2} if a1 else None, hit=True, children=children)
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": [354, 250]},
                                             {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}
