"""The hall's things as clips at close-up size: the armour (`pub`), the armour chest (`puz5`), the
household shrine (`puz8`) with its four niches, the wall cabinet (`puz20`) with its dials, the
lacquer box on its stand (`puz26`), the spear (`obj3`), the hook (`obj14`) and the hanging
scroll of the alcove, the knife case's clue. Stand-ins where not yet drawn."""
from drawing.framing import pic
from drawing.primitives import cbox

import palette
import plain
from items import of

C = palette.PLAIN
ARMOUR = (240, 320)
CHEST = (260, 200)
SHRINE = (460, 260)
CABINET = (380, 280)
LACQUER_BOX = (220, 160)
SHRINE_BEASTS = ((1, 4, "tortoise"), (2, 1, "dragon"), (3, 2, "tiger"), (4, 7, "bird"))


def draw(pkg):
    for name, kind in (("obj3", 3), ("obj14", 14)):
        pkg.clips[name] = {"passes": False, "children": [plain.reward(None, of(kind), scale=1)]}
    armour(pkg)
    plain.opener(pkg, "puz5", CHEST, C["black"], "the armour chest", frames=10, prize=(("obj4", of(4)),), lid=(240, 60))
    shrine(pkg)
    plain.opener(pkg, "puz20", CABINET, C["black"], "the wall cabinet", labels={"a1": 2}, prize=(("obj19", of(19)),),
                 parts=plain.dials(pkg, ("moon", "breaker", "mountains", "flame"), y=20), lid=(340, 60))
    plain.opener(pkg, "puz26", LACQUER_BOX, C["red"], "the lacquer box on its stand", frames=10, labels={"a1": 2},
                 prize=(("obj26", of(26)),), lid=(200, 50))


def armour(pkg):
    """14 frames: the empty gauntlet over the spear's outline; the spear set in, the arm lowers."""
    outline = plain.block(pkg, "armour-spear-outline", 40, 200, C["tatami"], "the spear's outline on the mat", "spear?")
    spear = plain.reward(None, of(3), (60, 0), None, 1.2)
    spear["frames"] = [2, 14]
    arm = plain.mover(pkg, "armour-arm", 40, 120, C["red"], [2, 14], (60, -60), (60, 0), "the armour's arm lowering")
    plain.thing(pkg, "pub", ARMOUR, C["black"], "the armour", frames=14,
                parts=[{"svg": outline, "at": [60, 60], "frames": [1, 1], "input": False}, spear, arm])


def shrine(pkg):
    """One frame: four niches, each a socket for its beast, whose plinth's window lights with its studs."""
    parts = []
    for k, kind, beast in SHRINE_BEASTS:
        parts.append(plain.place(f"i{k}", plain.socket(pkg, of(kind), f"the {beast}"), ((k - 2.5) * 110, 0)))
    plain.thing(pkg, "puz8", SHRINE, C["black"], "the household shrine", parts=parts, words="")


def scroll(pkg):
    """The hanging scroll of the alcove, 120 x 300: painted in ink, three cranes flying over two
    pines, four bamboo stalks at the foot and one plum blossom on a branch."""
    ink = "#1d1a22"
    cranes = "".join(f'<use href="#sign-heron" x="{x}" y="{y}" width="26" height="26" fill="{ink}"/>'
                     for x, y in ((-44, -118), (-6, -130), (20, -104)))
    pines = "".join(f'<use href="#sign-pine" x="{x}" y="{y}" width="44" height="52" fill="#2a3a2a"/>' for x, y in ((-46, -70), (4, -78)))
    bamboo = "".join(f'<path d="M{x} 110 V{40 - 6 * k}" stroke="#3a5a34" stroke-width="4"/>'
                     f'<path d="M{x - 2} {70 - 6 * k} H{x + 2} M{x - 2} {94} H{x + 2}" stroke="#f2ecd8" stroke-width="1.5"/>'
                     f'<path d="M{x} {50 - 6 * k} q10 -6 16 -2 M{x} {64 - 6 * k} q-10 -6 -16 -2" fill="none" stroke="#3a5a34" stroke-width="2.2"/>'
                     for k, x in enumerate((-36, -18, 0, 18)))
    plum = ('<path d="M50 -20 Q30 0 36 30" fill="none" stroke="#3a2014" stroke-width="3"/>'
            '<use href="#sign-plum-blossom" x="26" y="-34" width="22" height="22" fill="#d8341e"/>')
    body = ('<rect x="-60" y="-150" width="120" height="300" fill="#6a4a24"/>'
            '<rect x="-52" y="-140" width="104" height="272" fill="#efe6cc"/>'
            '<rect x="-66" y="-154" width="132" height="10" rx="4" fill="url(#lacquer)"/>'
            '<rect x="-66" y="138" width="132" height="12" rx="5" fill="url(#lacquer)"/>'
            + cranes + pines + bamboo + plum
            + '<rect x="-52" y="-140" width="104" height="272" fill="url(#paper-glow)" opacity=".18"/>')
    return pkg.svg("hall-scroll", cbox(136, 310), palette.GRADIENTS.named_in(body) + body,
                   "the alcove's hanging scroll: three cranes, two pines, four bamboo stalks and one plum blossom")
