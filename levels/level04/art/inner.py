"""The inner views iner1 to iner3: an item from the bar held up close on the level's backing, a dark
fringed linen cloth on white marble, each with its close button. Stand-ins until drawn."""
from drawing.primitives import text

import palette
import plain
from items import of

C = palette.PLAIN
AT = (354, 262)  # where the held thing lies, left of the bar


def draw(pkg):
    backing(pkg)
    pkg.close_button("#f8f0de")
    box10(pkg)
    plain.opener(pkg, "bundle1", (300, 300), C["linen"], "the linen sack tied with a cord", prize=("oc", of(33)), lid=(120, 60))
    signs = "star wave star star bolt sun moon sun flame bolt"
    paper = pkg.svg("cluepaper2-open", (-260, -90, 520, 180), f'<rect x="-260" y="-90" width="520" height="180" fill="{C["ivory"]}"/>'
                    + text(0, 8, signs, 20, "#251e20"), "the clue paper unfolded: the ten signs")
    plain.thing(pkg, "cluepaper2", (200, 140), C["ivory"], "the folded papyrus", frames=10, stops=[1, 10],
                labels={"s1": 1, "s11": 2}, parts=[{"svg": paper, "frames": [10, 10], "input": False}])
    for k, name in ((1, "box10"), (2, "bundle1"), (3, "cluepaper2")):
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}


def backing(pkg):
    body = (f'<rect width="800" height="500" fill="{C["marble"]}"/>'
            f'<rect x="40" y="30" width="640" height="440" rx="6" fill="{C["black"]}"/>')
    pkg.backdrop("inner-cloth", body, "a dark fringed linen cloth on white marble (stand-in)", clip="bg_inner")


def box10(pkg):
    """Two frames: shut, four buttons round the lid (dark, lit); the lid sprung, a sun disc inside."""
    signs = [("flower", (0, 110)), ("wheat", (-110, 0)), ("grapes", (0, -110)), ("twig", (110, 0))]
    buttons = []
    for k, (s, at) in enumerate(signs, 1):
        name = plain.faces(pkg, f"caskButton{k}", [f'<circle r="28" fill="{c}"/>' + text(0, 5, s, 11, "#251e20")
                                                  for c in (C["bronze"], C["lamp"])], (60, 60), f"the casket's {s} button")
        buttons.append({"name": f"n{k}", "is": name, "at": list(at)})
    plain.thing(pkg, "box10", (300, 300), C["bronze"], "the little bronze casket", frames=2, stops=[1, 2],
                parts=buttons + [plain.reward("oc", of(32), (0, 0), 2)])
