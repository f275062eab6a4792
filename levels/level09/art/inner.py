"""The inner views iner1 to iner5: an item from the bar held up close on the level's backing, a
saffron cloth on teak boards, each with its close button. Stand-ins: flat blocks with every named
clip at its frames, labels and stops."""
import palette
import plain
from items import of

C = palette.PLAIN
AT = (354, 270)  # where the held thing lies, left of the bar
CLOSE_AT = (640, 100)  # the close button, clear of the thing and of the top strip
SIZE = (420, 300)
LEAF_ONE = (("drum", 2), ("sun", 1), ("bell", 4), ("lamp", 3))
OFFERING = (8, 18, 28, 13, 17)  # the second leaf's pictures: eggs, spiders, fire bowl, pot, jug


def draw(pkg):
    pkg.backdrop("inner-cloth", f'<rect width="800" height="500" fill="{C["teak"]}"/>'
                 f'<rect x="52" y="40" width="620" height="424" rx="4" fill="{C["saffron"]}"/>',
                 "a saffron cloth on teak boards (stand-in)", clip="bg_inner")
    pkg.close_button(palette.INK)
    tapped(pkg, "puzin1", of(6), "the first palm leaf", leaf_one(pkg))
    tapped(pkg, "puzin2", of(11), "the matchbox", [plain.reward("mc", of(26), (0, 40), 10)])
    tapped(pkg, "puzin3", of(12), "the folded hand fan", [plain.reward("mc", of(27), (0, 0), 10, 1.4)], keep=False)
    bowl(pkg)
    tapped(pkg, "puzin5", of(22), "the second palm leaf", leaf_two(pkg))
    for k in range(1, 6):
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": f"puzin{k}", "is": f"puzin{k}", "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": list(CLOSE_AT)}]}


def tapped(pkg, name, picture, note, opened, keep=True):
    """10 frames: the item as it comes from the bar (f1, fading from "a1" on f2 unless `keep`);
    f2-f9 it opens; f10 what it shows or gives."""
    shut = dict(plain.reward(None, picture, (0, 0), None, 2.4), frames=[1, 9] if not keep else [1, 10])
    if not keep:
        shut["keys"] = {2: {"alpha": 1}, 9: {"alpha": 0}}
    parts = [shut] + [dict(p, frames=p.get("frames", [10, 10])) for p in opened]
    plain.thing(pkg, name, SIZE, C["wet"], note, frames=10, labels={"a1": 2}, parts=parts, words="")


def leaf_one(pkg):
    """The first leaf read: four signs, each followed by its dots."""
    body = "".join(plain.sign(s, -150 + 100 * i, -20, 40, "#3a2a18") + plain.text(-150 + 100 * i, 40, "•" * n, 24, "#3a2a18")
                   for i, (s, n) in enumerate(LEAF_ONE))
    path = pkg.svg("leaf-one-read", plain.cbox(420, 140), f'<rect x="-210" y="-70" width="420" height="140" rx="20" fill="#dcc47c"/>' + body,
                   "the first palm leaf: drum 2, sun 1, bell 4, lamp 3")
    return [{"svg": path, "at": [0, 90], "frames": [10, 10], "input": False}]


def leaf_two(pkg):
    """The second leaf read: the offering in five pictures, left to right."""
    return [dict(plain.reward(None, of(k), (-170 + 85 * i, 90), None, .6), frames=[10, 10]) for i, k in enumerate(OFFERING)]


def bowl(pkg):
    """20 frames: the empty bowl ("a1", f1); the coal ("a2", f6); the stick lit ("a3", f12); the fan
    waves, the fire blazes ("a4", f20: the fire bowl, `mc`)."""
    parts = [dict(plain.reward(None, of(7), (0, 0), None, 2.4), frames=[1, 19]),
             dict(plain.reward(None, of(10), (0, -10), None, .9), frames=[2, 19], keys={2: {"at": [0, -80]}, 5: {"at": [0, -10]}}),
             dict(plain.reward(None, of(26), (0, -30), None, .9), frames=[7, 19], keys={7: {"at": [80, -90]}, 11: {"at": [0, -30]}}),
             dict(plain.reward(None, of(27), (130, -40), None, 1), frames=[13, 19], keys={13: {"rotate": -20}, 16: {"rotate": 20}, 19: {"rotate": -20}}),
             plain.reward("mc", of(28), (0, 0), 20, 2.4)]
    plain.thing(pkg, "puzin4", SIZE, C["wet"], "the bowl", frames=20, labels={"a1": 1, "a2": 6, "a3": 12, "a4": 20},
                stops=[1, 6, 12, 20], parts=parts, words="")
