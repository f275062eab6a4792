"""The vestibule: room main2 and its close-ups. Stand-ins: flat blocks where each thing will be
drawn, with every named clip at its frames, labels and stops. The trench and the altar are worked
in the room itself; the altar's close-up is reached over the guardian's plinth beside it."""
import palette
import plain
from items import of

C = palette.PLAIN
LOOSE = {"knife1": ("zoom10", 6), "cluepaper1": ("zoom14", 10), "star2": ("zoom18", 13)}


def draw(pkg):
    for name, (_, kind) in LOOSE.items():
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    boxes(pkg)
    plain.thing(pkg, "wood2", (300, 160), C["tufa-deep"], "the trench across the floor", frames=10, stops=[1, 10],
                labels={"s1": 1, "s11": 2},
                parts=[plain.mover(pkg, "wood2-plank", 280, 40, C["ivory"], [2, 10], (0, -120), (0, 0), "the plank laid across")])
    plain.thing(pkg, "finalbox", (240, 240), C["marble"], "the marble altar, three crescent hollows in its top", frames=16,
                stops=[1, 16], labels={"s1": 1, "s11": 2},
                parts=[plain.socket(pkg, f"i{k}", of(27), (-70 + 70 * (k - 1), -80)) for k in (1, 2, 3)]
                + [plain.mover(pkg, "finalbox-front", 200, 100, C["marble"], [2, 16], (0, 40), (0, 140), "the altar's front opening"),
                   plain.reward("oc1", of(36), (-50, 40), 16, scale=.9), plain.reward("oc2", of(37), (50, 40), 16, scale=.9)])
    grille = plain.block(pkg, "star-grille-room", 200, 200, C["bronze"], "the small bronze grille with five star holes", "grille")

    room = plain.Room(pkg, "main2", 5, 4, C["tufa-deep"], "the vestibule")
    room.door("main1", "arch")
    room.thing("box1", "box1", (260, 200), "zoom3")
    room.thing("box2", "box2", (320, 220), "zoom7")
    room.thing("knife1", "knife1", (120, 120), "zoom10")
    room.door("main4", "door")
    room.thing("stone1", "stone1", (160, 140), "zoom11")
    room.thing("cluepaper1", "cluepaper1", (120, 120), "zoom14")
    room.thing("starbox1", "starboxBack", (200, 200), "zoom15", shown=grille)
    room.thing("star2", "star2", (120, 120), "zoom18")
    room.thing("weelbox1", "weelbox1", (240, 220), "zoom31")
    room.thing("numberbox1", "numberbox1", (260, 220), "zoom32")
    room.view("zoom33", "mosaic")
    room.thing("box8", "box8", (280, 200), "zoom37")
    room.view("zoom39", "epitaph")
    room.view("zoom41", "plinth", (200, 200))
    room.open("wood2", "wood2", (300, 160))
    room.open("finalbox", "finalbox", (240, 240), scale=.5)
    room.draw()
    room.closeups()
    # the altar's close-up shows the altar, not the plinth that its link covers
    P, s = room.place("finalbox")
    pkg.closeup("zoom41", "main2", [("finalbox", "finalbox", P, s)], mmax=8)


def boxes(pkg):
    num, pip = plain.numeral_dial(pkg, 5), plain.pip_dial(pkg)
    plain.opener(pkg, "box1", (260, 200), C["bronze"], "the reliquary chest, two skull hollows in its lid", prize=("pt1", of(3)),
                 parts=[plain.socket(pkg, f"i{k}", of(k), (-60 + 120 * (k - 1), -50)) for k in (1, 2)], lid=(220, 40))
    plain.opener(pkg, "box2", (320, 220), C["tufa"], "the wall drawer under the amphora, the lamp and the dove", prize=("oc", of(4)),
                 parts=[{"name": f"N{k}", "is": num, "at": [-90 + 90 * (k - 1), -40]} for k in (1, 2, 3)], lid=(280, 60))
    plain.opener(pkg, "stone1", (160, 140), C["tufa"], "the loose stone in the wall", prize=("oc", of(7)), lid=(140, 80))
    plain.opener(pkg, "weelbox1", (240, 220), C["bronze"], "the wheel box, its bare axle", prize=("oc", of(24)), lid=(200, 60))
    plain.opener(pkg, "numberbox1", (260, 220), C["bronze"], "the box of the oak sprig", prize=("oc", of(25)),
                 labels={"s1": 1, "s11": 2, "s2": 12},
                 parts=[{"name": f"N{k}", "is": pip, "at": [-50 + 100 * (k - 1), 20]} for k in (1, 2)], lid=(220, 50))
    plain.opener(pkg, "box8", (280, 200), C["iron"], "the iron-bound chest, its keyhole", prize=("oc", of(29)), lid=(240, 50))
    plain.opener(pkg, "starboxBack", (200, 200), C["bronze"], "the star box's back behind its grille", prize=("oc", of(11)),
                 parts=[plain.socket(pkg, f"i{k}", of(12), (-70 + 35 * (k - 1), -50), scale=.25) for k in range(1, 6)], lid=(180, 60))
