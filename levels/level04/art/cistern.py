"""The cistern (main3): its backdrop, its things standing where cistern_layout puts them, their
links, and its close-ups: the light well seen from below (zoom4), the star at the pool's edge
(zoom19) and the mosaic of sky, air and sea drawn large (zoom25). The pipe's valve is worked in
the room itself; its reward lies at the pipe's mouth in the gallery, so the valve's `oc` is an
empty picture that takes no tap."""
from drawing.framing import link

import cistern_layout as L
import cistern_room
import cistern_things


# the clip each thing is drawn by, where it is not its own name: the valve is `pipe1` here, but the
# gallery's `pipe1` clip is the pipe's far mouth
CLIPS = {"pipe1": "pipeValve"}


def draw(pkg):
    pkg.backdrop("main3", cistern_room.backdrop(), "the cistern: a tufa vault over a still pool, the mosaic on its end "
                 "wall, one lamp warm at the right, the light well's moonlight falling into the water")
    cistern_things.draw(pkg)
    room(pkg)
    closeups(pkg)


def room(pkg):
    things = [{"is": "bg_main3"}]
    for name, t in L.THINGS.items():
        clip = CLIPS.get(name, name)
        if t.link:
            things.append({"name": name, "is": clip, "at": list(t.at), "scale": t.scale, "passes": False, "input": False})
        else:
            things.append({"name": name, "is": clip, "at": list(t.at), "scale": t.scale})
    for name, t in L.THINGS.items():
        if t.link:
            things.append(link(L.LINKS[name], t.link))
    things += [link("main1", L.BACK_LINK), link("zoom4", L.WELL_LINK), link("zoom25", L.MOSAIC_LINK)]
    pkg.scenes["main3"] = {"things": things}


def closeups(pkg):
    t = L.THINGS["star3"]
    pkg.closeup("zoom19", "main3", [("star3", "star3", t.at, t.scale)], want=1.1)
    mx, my, mw, mh = L.MOSAIC
    pkg.closeup("zoom25", "main3", [(None, "csMosaic", (mx + mw / 2, my + mh / 2), mw / cistern_things.MOSAIC_SIZE[0])],
                mmax=7.8)
    cx, cy, rx, _ = L.WELL
    pkg.closeup("zoom4", "main3", [(None, "csShaft", (cx, cy), 2 * rx / cistern_things.SHAFT_SIZE[0])], want=.8, mmax=5)
