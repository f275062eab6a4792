"""The great hall: room main1 and its close-ups. Stand-ins: flat blocks where each thing will be
drawn, with every named clip at its frames, labels and stops. The game table is drawn in board."""
import board
import palette
import plain
from items import of

C = palette.PLAIN
SHRINE = ((1, 4, "tortoise"), (2, 1, "dragon"), (3, 2, "tiger"), (4, 7, "bird"))


def draw(pkg):
    for name, kind in (("obj3", 3), ("obj14", 14)):
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    armour(pkg)
    plain.opener(pkg, "puz5", (260, 200), C["black"], "the armour chest", frames=10, prize=(("obj4", of(4)),), lid=(240, 60))
    shrine(pkg)
    plain.opener(pkg, "puz20", (380, 280), C["black"], "the wall cabinet", labels={"a1": 2}, prize=(("obj19", of(19)),),
                 parts=plain.dials(pkg, ("moon", "wave", "mountain", "flame"), y=20), lid=(340, 60))
    plain.opener(pkg, "puz26", (220, 160), C["red"], "the lacquer box on its stand", frames=10, labels={"a1": 2},
                 prize=(("obj26", of(26)),), lid=(200, 50))
    board.draw(pkg)

    room = plain.Room(pkg, "main1", 4, 3, C["tatami"], "the great hall")
    room.door("main2", "open screens")
    room.thing("obj3", "obj3", (120, 120), "zoom3")
    room.thing("pub", "pub", (240, 320), "zoom4")
    room.thing("puz5", "puz5", (260, 200), "zoom5")
    room.thing("puz8", "puz8", (460, 260), "zoom8")
    room.view("zoom12", "scroll: 3 cranes, 2 pines, 4 bamboo, 1 plum")
    room.thing("obj14", "obj14", (120, 120), "zoom15")
    room.thing("puz20", "puz20", (380, 280), "zoom20")
    room.thing("puz23", "puz23", board.SIZE, "zoom23")
    room.thing("puz26", "puz26", (220, 160), "zoom26")
    room.draw()
    room.closeups()


def armour(pkg):
    """14 frames: the empty gauntlet over the spear's outline; the spear set in, the arm lowers."""
    outline = plain.block(pkg, "armour-spear-outline", 40, 200, C["tatami"], "the spear's outline on the mat", "spear?")
    spear = plain.reward(None, of(3), (60, 0), None, 1.2)
    spear["frames"] = [2, 14]
    arm = plain.mover(pkg, "armour-arm", 40, 120, C["red"], [2, 14], (60, -60), (60, 0), "the armour's arm lowering")
    plain.thing(pkg, "pub", (240, 320), C["black"], "the armour", frames=14,
                parts=[{"svg": outline, "at": [60, 60], "frames": [1, 1], "input": False}, spear, arm])


def shrine(pkg):
    """One frame: four niches, each a socket for its beast, whose plinth's window lights with its studs."""
    parts = []
    for k, kind, beast in SHRINE:
        parts.append(plain.place(f"i{k}", plain.socket(pkg, of(kind), f"the {beast}"), ((k - 2.5) * 110, 0)))
    plain.thing(pkg, "puz8", (460, 260), C["black"], "the household shrine", parts=parts, words="")
