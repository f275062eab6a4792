"""The gallery of niches: room main1 and its close-ups. Stand-ins: flat blocks where each thing will
be drawn, with every named clip at its frames, labels and stops. The bronze door and the nine-dial
panel are drawn in puzzles; this room places them and makes their close-ups."""
import palette
import plain
import puzzles
from items import of

C = palette.PLAIN
LOOSE = {"skull1": ("zoom1", 1), "skull2": ("zoom2", 2), "star1": ("zoom17", 12), "bone1": ("zoom27", 20),
         "bone2": ("zoom28", 21), "bone3": ("zoom29", 22)}


def draw(pkg):
    for name, (_, kind) in LOOSE.items():
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    pkg.clips["chain1"] = {"passes": False, "children": [plain.reward(None, of(34), scale=1)]}
    wood1(pkg)
    plain.thing(pkg, "box3", (360, 240), C["ivory"], "the fresco frame with four gaps", frames=2, stops=[1, 2],
                labels={"s1": 1, "s11": 2},
                parts=[plain.socket(pkg, f"i{k}", of(kind), (-120 + 80 * (k - 1), 0), frames=[1, 1])
                       for k, kind in enumerate((9, 10, 11, 33), 1)])
    plain.opener(pkg, "wall1", (240, 240), C["marble"], "the wall panel with its square hole", prize=("oc", of(16)), lid=(200, 80))
    plain.opener(pkg, "doll1", (200, 260), C["tufa-deep"], "the votive doll bound in its niche", prize=("oc", of(28)), lid=(80, 120))
    plain.opener(pkg, "pipeMouth", (240, 200), C["iron"], "the lead pipe's mouth", prize=("oc", of(5)), lid=(140, 60))
    mouth = plain.block(pkg, "pipe-mouth-room", 240, 200, C["iron"], "the lead pipe's mouth in the gallery wall", "pipe")

    room = plain.Room(pkg, "main1", 5, 4, C["tufa"], "the gallery of niches")
    room.door("main2", "arch")
    for name, (label, _) in list(LOOSE.items())[:2]:
        room.thing(name, name, (120, 120), label)
    room.view("zoom5", "frieze")
    room.thing("doorfirst", "doorfirst", puzzles.SIZES["doorfirst"], "zoom26")
    room.door("main3", "passage")
    room.thing("box3", "box3", (360, 240), "zoom9")
    for name, (label, _) in list(LOOSE.items())[2:]:
        room.thing(name, name, (120, 120), label)
    room.view("zoom6", "banquet")
    room.thing("pipe1", "pipeMouth", (240, 200), "zoom8", shown=mouth)
    room.thing("wall1", "wall1", (240, 240), "zoom21")
    room.thing("puzzle2", "puzzle2", puzzles.SIZES["puzzle2"], "zoom34")
    room.thing("doll1", "doll1", (200, 260), "zoom36")
    room.open("chain1", "chain1", (120, 120), scale=.6)
    room.open("wood1", "wood1", (300, 200))
    room.door("main5", "steps")
    room.draw()
    room.closeups()


def wood1(pkg):
    """12 frames: the wedged beam (s1); sawn (s11, 2-11); the sawn beam and the plank `oc` on the floor (12)."""
    plain.opener(pkg, "wood1", (300, 200), C["tufa-deep"], "the wooden beam wedged across a loculus", prize=("oc", of(35), 1.4),
                 lid=(260, 40))
