"""The inner views iner1 to iner5: an item from the bar held up close on the level's backing, a
dark indigo cloth on pale cypress boards, each with its close button. Each thing is drawn here
at its inner view's size and lies at `AT`, left of the bar and below the close button."""
from drawing.framing import pic
from drawing.primitives import cbox
from drawing.takeable import register

import inner_clue
import inner_dials
import inner_things
import palette
from items import of

AT = (354, 270)  # where the held thing lies, left of the bar
CLOSE_AT = (640, 100)  # the close button, clear of the thing and of the top strip
# each thing's size at its inner view, for anyone placing one
SIZES = {"hand": inner_things.MACE, "knife": inner_things.CASE, "hook": inner_things.HOOK, "clue": inner_clue.SHEET,
         "box": inner_things.BOX}


def draw(pkg):
    backing(pkg)
    pkg.close_button(palette.INK)
    register(pkg)  # the lamps' warm glow reads on the dark indigo
    inner_things.mace(pkg)
    knife(pkg)
    inner_things.hook(pkg)
    inner_clue.clue(pkg)
    inner_things.box(pkg)
    for k, name in enumerate(("hand", "knife", "hook", "clue", "box"), 1):
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": list(CLOSE_AT)}]}


def backing(pkg):
    """Pale cypress boards, their grain running along them, under a dark indigo cloth lit warm
    from the upper left."""
    boards = "".join(f'<rect x="0" y="{y}" width="800" height="62" fill="url(#cypress)"/>'
                     f'<path d="M0 {y + 61} H800" stroke="#8a6a40" stroke-width="2"/>'
                     + "".join(f'<path d="M{-60 + 37 * (y % 3)} {y + 14 + 9 * k} q120 {(-1) ** k * 4} 240 0 t240 0 t240 0 t240 0" '
                               'fill="none" stroke="#b89868" stroke-width="1" opacity=".5"/>' for k in range(5))
                     for y in range(0, 500, 62))
    cloth = ('<rect x="52" y="40" width="620" height="424" rx="4" fill="#000" opacity=".35" transform="translate(6 8)"/>'
             '<rect x="52" y="40" width="620" height="424" rx="4" fill="url(#indigo)" filter="url(#cloth-relief)"/>'
             '<rect x="52" y="40" width="620" height="424" rx="4" fill="url(#indigo-cord)" opacity=".18"/>'
             '<rect x="66" y="54" width="592" height="396" rx="2" fill="none" stroke="#8a9ad8" stroke-width="1.5" '
             'stroke-dasharray="3 5" opacity=".6"/>'
             '<ellipse cx="250" cy="170" rx="320" ry="220" fill="url(#warm-light)" opacity=".35"/>')
    body = boards + cloth + '<rect width="800" height="500" fill="url(#vignette)"/>'
    pkg.backdrop("inner-cloth", palette.GRADIENTS.named_in(body) + body, "a dark indigo cloth on pale cypress boards",
                 clip="bg_inner")


def knife(pkg):
    """14 frames: shut; the cover slides ("a1" on 2); the dials under the crane, the pine, the
    bamboo and the plum blossom (3, a stop); the case opens ("a2" on 4); the plum crest (14)."""
    w, h = inner_things.CASE
    dials = [dict(d, frames=[3, 3]) for d in inner_dials.dials(pkg, ("heron", "pine", "bamboo", "plum-blossom"), y=34)]
    body, cover, front, inside = inner_things.knife_case(pkg)
    parts = [pic(inside, frames=[4, 14]),
             pic(front, frames=[1, 13], keys={4: {"at": [0, 0], "alpha": 1}, 13: {"at": [0, -150], "alpha": 0}}),
             pic(cover, frames=[1, 2], keys={1: {"at": [0, 0]}, 2: {"at": [-150, 0], "alpha": .5}})]
    parts += dials + [inner_things.take(pkg, "obj12", 12, (0, 10), 1.1, 14)]
    pkg.clips["knife"] = {"frames": 14, "labels": {"a1": 2, "a2": 4}, "stops": [1, 3, 14], "svg": body,
                          "hit": [-w / 2, -h / 2, w, h], "children": parts}
