"""The star chamber: room main4 and its close-ups. Stand-ins: flat blocks where each thing will be
drawn. The star box's face is worked in the room itself; the shutter box is drawn in puzzles."""
import palette
import plain
import puzzles
from items import of

C = palette.PLAIN


def draw(pkg):
    plain.opener(pkg, "starbox1", (260, 200), C["bronze"], "the star box's face, five star hollows", prize=("oc", of(11)),
                 parts=[plain.socket(pkg, f"i{k}", of(12), (-100 + 50 * (k - 1), -40), scale=.35) for k in range(1, 6)],
                 lid=(220, 60))
    plain.opener(pkg, "box5", (180, 240), C["bronze"], "the lidded urn, its lid askew", prize=("oc", of(17)), lid=(140, 40))
    plain.opener(pkg, "chain2", (240, 260), C["tufa"], "the stone lid, its ring and pulley", prize=("oc", of(18)), lid=(180, 80))
    plain.opener(pkg, "box6", (280, 200), C["tufa-deep"], "the box of three bone hollows", prize=("oc", of(23)),
                 parts=[plain.socket(pkg, f"i{k}", of(19 + k), (-80 + 80 * (k - 1), -40), scale=.4) for k in (1, 2, 3)],
                 lid=(240, 40))
    box7(pkg)
    room = plain.Room(pkg, "main4", 4, 2, C["night"], "the star chamber")
    room.door("main2", "door")
    room.thing("cluebox1", "cluebox1", puzzles.SIZES["cluebox1"], "zoom16")
    room.thing("box5", "box5", (180, 240), "zoom22")
    room.thing("chain2", "chain2", (240, 260), "zoom24")
    room.open("starbox1", "starbox1", (260, 200), scale=.5)
    room.thing("box6", "box6", (280, 200), "zoom30")
    room.thing("box7", "box7", (300, 240), "zoom35")
    room.draw()
    room.closeups()


def box7(pkg):
    """13 frames: four beast hollows (s1); the plate slid away, four dot dials (s2, 2); the box opens
    (s22, 3-12); a gilt moon (13)."""
    dot = plain.dot_dial(pkg)
    parts = [plain.socket(pkg, f"i{k}", of(kind), (-105 + 70 * (k - 1), -40), frames=[1, 1], scale=.45)
             for k, kind in enumerate((19, 24, 25, 26), 1)]
    parts += [{"name": f"N{k}", "is": dot, "at": [-105 + 70 * (k - 1), 30], "frames": [2, 13]} for k in range(1, 5)]
    parts += [plain.mover(pkg, "box7-lid", 260, 50, C["bronze"], [3, 13], (0, -90), (0, -200), "the medallion box's lid"),
              plain.reward("oc", of(27), (0, -40), 13)]
    plain.thing(pkg, "box7", (300, 240), C["bronze"], "the medallion box", frames=13, stops=[1, 2, 13],
                labels={"s1": 1, "s2": 2, "s22": 3}, parts=parts)
