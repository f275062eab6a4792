"""The crypt (main5): its backdrop, its things standing where crypt_layout puts them, their links,
and its close-ups: the little door (zoom12), the lock box (zoom13), the rod (zoom20), the box of
six buttons (zoom38) and the box of numerals (zoom40). The lock box and the box of six buttons
are drawn in puzzles; this room places them and frames their close-ups."""
from drawing.framing import link

import crypt_layout as L
import crypt_room
import crypt_things
import crypt_tufa as T

# How large each close-up shows its thing (against its close-up size), and how far it may
# magnify the room to do so.
FRAMING = {"box4": (1.0, 5.5), "box9": (1.0, 5.5), "numberbox2": (1.1, 5.5), "door1": (1.2, 5.5), "steal1": (1.4, 4.5)}


def draw(pkg):
    pkg.backdrop("main5", crypt_room.backdrop(), "the crypt: loculi in the tufa, the marble sarcophagus in the middle, "
                 "two lamps warm in the end wall, a blade of moonlight from the narrow well")
    crypt_things.draw(pkg)
    room(pkg)
    for name, t in L.THINGS.items():
        want, mmax = FRAMING[name]
        pkg.closeup(L.LINKS[name], "main5", [(name, name, t.at, t.scale)], want=want, mmax=mmax,
                    under=T.sharp_under(pkg, name, SHARP, L.THINGS, FRAMING))


# What a close-up lays sharp over its magnified backdrop: what its thing stands on or in.
SHARP = {"box4": ("crSarcophagus", (236, 286, 270, 56), crypt_room.sarcophagus, "the sarcophagus's lid"),
         "box9": ("crBlock", (530, 384, 160, 40), crypt_room.block, "the marble block's top"),
         "numberbox2": ("crLedge", (180, 262, 106, 24), crypt_room.ledge, "the ledge"),
         "door1": ("crLoculus", (470, 200, 74, 76), crypt_room.door_loculus, "the little door's loculus")}



def room(pkg):
    """main5: the backdrop, a still copy of every thing (the links to the close-ups lie over them),
    and the links."""
    things = [{"is": "bg_main5"}]
    for name, t in L.THINGS.items():
        things.append({"name": name, "is": name, "at": list(t.at), "scale": t.scale, "passes": False, "input": False})
    for name, t in L.THINGS.items():
        things.append(link(L.LINKS[name], t.link))
    things.append(link("main1", L.BACK_LINK))
    pkg.scenes["main5"] = {"things": things}
