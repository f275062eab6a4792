"""The inner views iner1 to iner4: an item from the bar held up close on the checked tea towel
that lies on the kitchen table's scrubbed oak, each with its close button."""
from drawing.framing import child, item
from drawing.primitives import cbox

import palette
import plain
from items import of

C = plain.COLOURS
AT = (354, 256)  # where the held thing lies, left of the bar


def draw(pkg):
    towel(pkg)
    pkg.svg("close-x", cbox(48, 48), '<use href="#hud-button" x="-24" y="-24" width="48" height="48"/>'
            '<path d="M-9 -9 L9 9 M9 -9 L-9 9" stroke="#f4ecd8" stroke-width="5" stroke-linecap="round"/>', "a close button")
    pkg.clips["closeButton"] = {"svg": f"{pkg.pics}/close-x.svg", "hit": [-24, -24, 48, 48]}
    views = {1: arwpaper(pkg), 2: ibox(pkg), 3: iorange(pkg)}
    for k, name in views.items():
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}
    paper = plain.block(pkg, "clue-paper-open", 460, 330, C["cream"], "the clue paper unrolled: the tile panel and its animals",
                        "clue paper")
    pkg.scenes["iner4"] = {"things": [{"is": "bg_inner"}, {"svg": paper, "at": list(AT), "input": False},
                                      {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}


def towel(pkg):
    """The red-and-cream checked linen towel on the scrubbed oak of the kitchen table."""
    body = (palette.defs("darkoak") + '<rect width="800" height="500" fill="url(#darkoak)"/>'
            '<defs><pattern id="check" width="40" height="40" patternUnits="userSpaceOnUse"><rect width="40" height="40" fill="#f4ecd8"/>'
            '<rect width="20" height="40" fill="#c0382a" opacity=".55"/><rect width="40" height="20" fill="#c0382a" opacity=".55"/>'
            '</pattern></defs><rect x="60" y="40" width="600" height="430" fill="url(#check)"/>')
    pkg.svg("tea-towel", (0, 0, 800, 500), body, "the checked tea towel on the kitchen table")
    pkg.clips["bg_inner"] = {"svg": f"{pkg.pics}/tea-towel.svg", "input": False}


def arwpaper(pkg):
    """arwpaper, exactly 2 frames: the first piece with its two gaps, the drop zone `t` and the
    sockets e2 (the strip) and e3 (the corner) on frame 1; the whole drawing on frame 2."""
    parts = [plain.spot(pkg, "t", 380, 300, (-190, -150), [1, 1])]
    for k, kind, at in ((2, 15, (40, -40)), (3, 16, (110, 80))):
        gap = plain.block(pkg, f"paper-gap{k}", 120, 110, "#e8dcc0", f"the gap of piece {kind}", "gap", r=2)
        pkg.settling_socket(f"paperSocket{k}", gap, item(None, of(kind), scale=0.9), (200, 0))
        parts.append({"name": f"e{k}", "is": f"paperSocket{k}", "at": list(at), "frames": [1, 1]})
    whole = plain.block(pkg, "paper-whole", 360, 280, C["cream"], "the mouse's path, the three pieces joined", "the mouse's path")
    parts.append(child(svg=whole, frames=[2, 2], input=False))
    first = plain.block(pkg, "paper-first", 360, 280, "#f0e4cc", "the big torn corner, its two gaps", "", r=2)
    pkg.clips["arwpaper"] = {"frames": 2, "stops": [1, 2], "children": [child(svg=first, frames=[1, 1], input=False), *parts]}
    return "arwpaper"


def ibox(pkg):
    """ibox, 12 frames: shut with its thumb notch; the lid slides out; the wooden star inside on 12."""
    plain.stand_in(pkg, "ibox", 260, 180, C["wood"], "the carved box", frames=12, parts=[
        plain.mover(pkg, "ibox-lid", 240, 40, C["clay"], [1, 11], (0, -60), (220, -60), "the sliding lid"),
        plain.reward("star", of(32), (0, 0), 12, 1.2)])
    return "ibox"


def iorange(pkg):
    """iorange, 10 frames: the lemon on its board, the drop zone `o` over it; the knife cuts it and
    the halves roll apart; the sun medallion between them on 10."""
    board = plain.block(pkg, "lemon-board", 340, 200, C["wood"], "the chopping board", "")
    pkg.clips["iorange"] = {"frames": 10, "stops": [1, 10], "svg": board, "children": [
        item(None, of(26), (0, 0), 1.6, [1, 1]),
        plain.spot(pkg, "o", 180, 180, (-90, -90), [1, 1]),
        plain.mover(pkg, "lemon-half-left", 80, 100, "#e8d040", [2, 10], (-20, 0), (-110, 0), "a lemon half"),
        plain.mover(pkg, "lemon-half-right", 80, 100, "#e8d040", [2, 10], (20, 0), (110, 0), "a lemon half"),
        plain.reward("symbol4", of(33), (0, 0), 10, 1.2)]}
    return "iorange"
