"""The vestibule: room main2, its things standing where vestibule_layout puts them, their links,
and its close-ups. The trench and the altar are worked in the room itself, with no link over
them; the altar's close-up (zoom41) is reached over the guardian's plinth beside it."""
from drawing.framing import at_zoom, link, magnify

import vestibule_boxes
import vestibule_clues as clues
import vestibule_layout as L
import vestibule_room
import vestibule_things
from vestibule_things import lit

# How large each close-up shows its thing (against its close-up size), and how far it may
# magnify the room to do so: the drawer, the stone and the small grille stand small in the
# room, and their dials and holes must still read at close-up size. The stone is framed so
# tight that its sharp patch fills the view; the wheel box, low in the room's corner, is shown
# at its close-up size so that its lid stays under the buttons' strip.
FRAMING = {"box1": (1.15, 4.5), "box2": (1.0, 7.2), "knife1": (1.6, 6.5), "stone1": (1.8, 12), "cluepaper1": (1.6, 6),
           "starbox1": (1.1, 7.4), "star2": (1.5, 7), "weelbox1": (1.0, 4.2), "numberbox1": (1.2, 5.2), "box8": (1.15, 4)}
CLIPS = {"starbox1": "starboxBack"}   # the clip that a thing's name stands for, where the two differ
ALTAR_ABOUT = ((420, 262), .74)       # what zoom41 frames: the altar, the guardian whole on his plinth beside it, the trench
EPITAPH_ZOOM = 8.2
MOSAIC_ZOOM = 2.2


def draw(pkg):
    L.check_links()
    pkg.backdrop("main2", vestibule_room.backdrop(), "the vestibule: a tufa chamber under a barrel vault, the villa's stair "
                 "behind its bronze grille, the guardian on his plinth, the altar in its painted apse, lamplit and moonlit")
    vestibule_things.draw(pkg)
    vestibule_boxes.draw(pkg)
    room(pkg)
    closeups(pkg)
    altar_closeup(pkg)
    clue_closeups(pkg)


def room(pkg):
    """main2: the backdrop, a still copy of every thing under its link, the trench and the altar
    in the open, and the links."""
    things = [{"is": "bg_main2"}]
    # the small grille in the right wall, a picture of its own: the star box's back as it first stands
    grille = dict(pkg.clips["starboxBack"], passes=False, input=False)
    pkg.clips["starboxBack_r"] = grille
    t = L.THINGS["starbox1"]
    # named as in zoom15, so that the rules may show it in its state here too
    things.append({"name": "starbox1", "is": "starboxBack_r", "at": list(t.at), "scale": [round(t.scale * .8, 3), t.scale]})
    for name in ("box2", "stone1", "knife1"):
        things.append(copy(pkg, name))
    things.append({"name": "wood2", "is": "wood2"})
    things.append({"name": "finalbox", "is": "finalbox", "at": list(L.FINALBOX.at), "scale": L.FINALBOX.scale})
    for name in ("cluepaper1", "numberbox1", "star2", "box1", "weelbox1", "box8"):
        things.append(copy(pkg, name))
    things += [link(label, box) for label, box in L.all_links().items()]
    pkg.scenes["main2"] = {"things": things}


def copy(pkg, name):
    """A thing's copy in the room: it only shows, one piece to the pointer, under its link."""
    clip = CLIPS.get(name, name)
    if clip + "_r" not in pkg.clips:
        pkg.clips[clip + "_r"] = dict(pkg.clips[clip], passes=False, input=False)
    t = L.THINGS[name]
    return {"name": name, "is": clip + "_r", "at": list(t.at), "scale": t.scale}


def closeups(pkg):
    for name, label in L.CLOSEUP.items():
        t = L.THINGS[name]
        want, mmax = FRAMING[name]
        under = ()
        if name == "stone1":
            # the broken plaster round the stone, which the backdrop magnified so far would blur
            _, m = magnify(t.at, t.scale, want=want, mmax=mmax)
            under = [sharp(pkg, "vbStonePatchSharp", vestibule_room.STONE_PATCH_BOX, vestibule_room.stone_patch(False), m,
                           "the tufa round the loose stone, where the plaster has fallen")]
        pkg.closeup(label, "main2", [(name, CLIPS.get(name, name), t.at, t.scale)], want=want, mmax=mmax, under=under)


def sharp(pkg, name, box, body, m, note):
    """A part of the backdrop drawn again alone at a close-up's magnification, for the close-up
    to lay over its magnified backdrop (a placement in room units): it bakes as sharp as shown."""
    big = tuple(round(v * m, 1) for v in box)
    svg = pkg.svg(name, big, lit(f'<g transform="scale({m:g})">{body}</g>'), note)
    pkg.clips[name] = {"svg": svg, "input": False}
    return {"is": name, "at": (0, 0), "scale": round(1 / m, 5)}


def altar_closeup(pkg):
    """zoom41: the altar on its step beside the guardian's plinth, the trench before it; the
    plinth and the guardian drawn sharp over the magnified room."""
    (P, s) = ALTAR_ABOUT
    _, m = magnify(P, s)
    x0, x1, top = L.PLINTH
    under = [sharp(pkg, "vbPlinthSharp", (x0 - 32, 108, x1 - x0 + 64, 228), vestibule_room.plinth(), m,
                   "the guardian on his plinth, for the altar's close-up")]
    wood2 = {"name": "wood2", "is": "wood2"}
    under.append(wood2)
    pkg.closeup("zoom41", "main2", [("finalbox", "finalbox", L.FINALBOX.at, L.FINALBOX.scale)], about=ALTAR_ABOUT, under=under)


def clue_closeups(pkg):
    """zoom39, the epitaph, and zoom33, the floor mosaic: each drawn large over the room magnified
    about it, where it can be read."""
    x0, y0, x1, y1 = L.EPITAPH
    c = ((x0 + x1) / 2, (y0 + y1) / 2)
    o, m = magnify(c, 1 / EPITAPH_ZOOM, mmax=EPITAPH_ZOOM)
    w, h = (x1 - x0) * m + 12, (y1 - y0) * m + 12
    svg = pkg.svg("vb-epitaph", (-w / 2 - 10, -h / 2 - 10, w + 24, h + 24), lit(clues.epitaph_large(w, h)),
                  "the epitaph: three lines, a horse and V, a lamp and VIII, a ship and X")
    pkg.closeup("zoom39", "main2", [], about=(c, 1 / EPITAPH_ZOOM), mmax=EPITAPH_ZOOM,
                extra=[{"svg": svg, "at": at_zoom(o, m, c), "input": False}])
    corners = clues.mosaic_corners()
    c = (sum(p[0] for p in corners) / 4, sum(p[1] for p in corners) / 4)
    o, m = magnify(c, 1 / MOSAIC_ZOOM, mmax=MOSAIC_ZOOM)
    svg = pkg.svg("vb-mosaic", (-208, -208, 416, 416), lit(clues.mosaic_large_on_floor()),
                  "the floor mosaic seen from above: nine panels of shapes in three rows")
    pkg.closeup("zoom33", "main2", [], about=(c, 1 / MOSAIC_ZOOM), mmax=MOSAIC_ZOOM,
                extra=[{"svg": svg, "at": [354, 292], "input": False}])

