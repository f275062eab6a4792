"""The star chamber (main4): its backdrop, its things standing where stars_layout puts them, their
links, and its close-ups: the shutter box (zoom16), the urn (zoom22), the stone lid (zoom24), the
bone box (zoom30) and the medallion box (zoom35). The star box's face is worked in the room
itself; the shutter box is drawn with the puzzles, and placed here."""
from drawing.framing import link

import stars_layout as L
import stars_room
import stars_things
import crypt_tufa as T

# How large each close-up shows its thing (against its close-up size), and how far it may
# magnify the room to do so.
FRAMING = {"cluebox1": (1.0, 6), "box7": (1.0, 5.5), "box5": (1.1, 4.5), "chain2": (1.0, 4.5), "box6": (1.0, 4.5)}


def draw(pkg):
    pkg.backdrop("main4", stars_room.backdrop(), "the star chamber: a round painted chamber under a night-blue dome set "
                 "with gilt stars, the lamp stand warm at the right, the well's moonlight on the floor")
    stars_things.draw(pkg)
    room(pkg)
    for name, t in L.THINGS.items():
        if t.link:
            want, mmax = FRAMING[name]
            pkg.closeup(L.LINKS[name], "main4", [(name, name, t.at, t.scale)], want=want, mmax=mmax,
                        under=T.sharp_under(pkg, name, SHARP, L.THINGS, FRAMING))


# What a close-up lays sharp over its magnified backdrop: what its thing stands on.
SHARP = {"box7": ("stPedestal", (356, 316, 84, 44), stars_room.pedestal, "the marble pedestal's top"),
         "cluebox1": ("stLedge", (296, 258, 154, 28), stars_room.ledge, "the ledge")}



def room(pkg):
    """main4: the backdrop, a still copy of every thing under its link, the star box's face in the
    open (the stars are put in here), and the links."""
    things = [{"is": "bg_main4"}]
    for name, t in L.THINGS.items():
        if t.link:
            things.append({"name": name, "is": name, "at": list(t.at), "scale": t.scale, "passes": False, "input": False})
        else:
            things.append({"name": name, "is": name, "at": list(t.at), "scale": t.scale})
    for name, t in L.THINGS.items():
        if t.link:
            things.append(link(L.LINKS[name], t.link))
    things.append(link("main2", L.BACK_LINK))
    pkg.scenes["main4"] = {"things": things}
