"""The bronze symbol door at the back of the gallery (zoom26, `doorfirst`). Shut, a plain cover
plate holds two round sun hollows; the two discs set in, they turn and the cover sinks away from
the tile face: three rows of six cells, the middle pair of each row in a lift between vertical
rails, a gilt ring with its arrow round the row the five buttons move. Solved, the leaf swings
open on its left hinge: the eagle medallion stands on a shelf in the niche behind."""
from drawing.framing import child, item, pic
from drawing.primitives import cbox

import puzzles_look as look

SIZE = (500, 380)  # the door in its frame, about its centre, at close-up size
W, H = SIZE
OPEN = (-228, -176, 228, 176)  # the opening the leaf fills (x0, y0, x1, y1)
HINGE_X = OPEN[0]
CELL, STEP = 58, 62
COL_X = [-162, -100, -31, 31, 100, 162]  # cells 1 to 6
ROW_Y = {"P": -118, "Q": -54, "R": 10}
ROWS = "PQR"
FACES = ["empty", "fish", "bird", "sun"]  # a cell's frames 1 to 4
START = {"P": [2, 2, 1, 1, 3, 4], "Q": [4, 2, 1, 1, 4, 3], "R": [3, 3, 1, 1, 4, 2]}
GOAL = {"P": [4, 4, 1, 1, 4, 4], "Q": [3, 3, 1, 1, 3, 3], "R": [2, 2, 1, 1, 2, 2]}
BUTTON_Y = 104
BUTTONS = [("D1", -168, "left"), ("L1", -84, "up"), ("rotater", 0, "swap"), ("L2", 84, "down"), ("D2", 168, "right")]
BUTTON_R = 29
HOLLOWS = {"i1": (-110, -20), "i2": (110, -20)}  # the sun discs' hollows in the cover plate
DISC_R = 40
FACE_BOX = (-214, -158, 428, 208)  # the tile face's panel (x, y, w, h)
COVER_BOX = (-218, -162, 436, 304)  # the cover over the face and its buttons
SHELF_Y = 96


def draw(pkg, sun_disc=None, eagle=None):
    """sun_disc, eagle: the items set in the hollows and held behind the door (item names), or
    None for the door's own drawing of a disc."""
    p = pkg.pics
    pkg.svg("door4-niche", cbox(W, H), look.lit(niche()), "the niche behind the bronze door, its shelf")
    pkg.svg("door4-leaf", (-232, -180, 464, 360), look.lit(leaf()), "the bronze door's leaf: the tile face's hollows, the lift")
    x0, y0, x1, y1 = OPEN
    pkg.svg("door4-shade", (x0, y0, x1 - x0, y1 - y0), f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#0a0806"/>',
            "the leaf's shadow as it turns from the light")
    pkg.svg("door4-edge", (0, y0 - 2, EDGE + 2, y1 - y0 + 4), look.lit(edge()), "the leaf's thick edge, turned towards the viewer")
    pkg.svg("door4-cover", (-222, -166, 448, 314), look.lit(cover()), "the cover plate over the tile face, two sun hollows")
    pkg.svg("door4-frame", cbox(W, H), look.lit(frame()), "the bronze frame of the door")
    pkg.svg("door4-ring", (-228, -40, 430, 80), look.lit(selector()), "the gilt ring round the chosen row, its arrow")
    disc = pkg.svg("door4-disc", cbox(2 * DISC_R + 4, 2 * DISC_R + 4), look.lit(disc_body()), "a bronze sun disc, set")
    faces = [pkg.svg(f"door4-cell-{k}", cbox(CELL + 4, CELL + 4), look.lit(cell(n)), f"a cell of the door: {n}")
             for k, n in enumerate(FACES, 1)]
    cell_clips(pkg, faces)
    for name, x, sign in BUTTONS:
        pkg.svg(f"door4-btn-{sign}", cbox(2 * BUTTON_R + 6, 2 * BUTTON_R + 6), look.lit(button(sign)), f"the door's button: {sign}")
    pkg.clips["doorRing"] = {"frames": 3, "stops": [1, 2, 3], "input": False, "children": [
        pic(f"{p}/door4-ring.svg", at=(0, ROW_Y["P"]), keys={2: {"at": [0, ROW_Y["Q"]]}, 3: {"at": [0, ROW_Y["R"]]}})]}
    for name, x, sign in BUTTONS:
        pkg.clips[f"doorBtn-{sign}"] = {"svg": f"{p}/door4-btn-{sign}.svg", "hit": [-BUTTON_R, -BUTTON_R, 2 * BUTTON_R, 2 * BUTTON_R]}
    seated = (lambda: item(None, sun_disc, scale=.74)) if sun_disc else (lambda: pic(disc))
    pkg.clips["doorfirst"] = door_clip(pkg, seated, eagle)


def cell_clips(pkg, faces):
    """`doorCell`: a frame per face, a stop on each, for code to set; it takes no tap itself."""
    pkg.clips["doorCell"] = {"frames": 4, "stops": [1, 2, 3, 4], "input": False,
                             "children": [pic(f, frames=[k, k]) for k, f in enumerate(faces, 1)]}


def door_clip(pkg, seated, eagle):
    p = pkg.pics
    swing = {11: {"scale": [1, 1]}, 19: {"scale": SWUNG[19]}, 25: {"scale": SWUNG[25]}}
    hinge = (HINGE_X, 0)
    ch = [child(svg=f"{p}/door4-leaf.svg", input=False, pivot=list(hinge), keys=swing)]
    for r in ROWS:
        for k in range(1, 7):
            ch.append({"name": f"{r}{k}", "is": "doorCell", "at": [COL_X[k - 1], ROW_Y[r]], "frames": [10, 10]})
    ch.append({"name": "circle", "is": "doorRing", "frames": [10, 10]})
    for bname, x, sign in BUTTONS:
        ch.append({"name": bname, "is": f"doorBtn-{sign}", "at": [x, BUTTON_Y], "frames": [10, 10]})
    # the cover, its discs turning, then sinking away from the face
    slide = {6: {"at": [0, 0], "alpha": 1}, 9: {"at": [0, 40], "alpha": 0}}
    ch.append(pic(f"{p}/door4-cover.svg", frames=[1, 9], keys=slide))
    pkg.clips["doorSocket"] = {"input": False, "children": [seated()]}
    for sock, (x, y) in HOLLOWS.items():
        ch.append({"name": sock, "is": "doorSocket", "at": [x, y], "frames": [1, 1]})
        turn = {2: {"rotate": 0}, 5: {"rotate": 180}, 6: {"at": [x, y], "alpha": 1}, 9: {"at": [x, y + 40], "alpha": 0}}
        ch.append(dict(seated(), at=[x, y], frames=[2, 9], keys=turn))
    if eagle:
        ch.insert(0, item("oc", eagle, (0, SHELF_Y - 44), .9, [26, 26]))
    # solved, the tiles in the mosaic's order and the buttons swing with the leaf
    for r in ROWS:
        for k, face in enumerate(GOAL[r]):
            if face > 1:
                ch.append(look.swinging(f"{p}/door4-cell-{face}.svg", (COL_X[k], ROW_Y[r]), hinge, [11, 26], swing))
    for bname, x, sign in BUTTONS:
        ch.append(look.swinging(f"{p}/door4-btn-{sign}.svg", (x, BUTTON_Y), hinge, [11, 26], swing))
    # turning away from the lamps, the leaf's face darkens; its edge, turned to them, catches the light
    shade = {k: dict(v, alpha=a) for (k, v), a in zip(swing.items(), (0, .5, .8))}
    ch.append(child(svg=f"{p}/door4-shade.svg", input=False, pivot=list(hinge), frames=[11, 26], keys=shade))
    ch.append(leaf_edge(p))
    ch.append(pic(f"{p}/door4-frame.svg"))
    return {"frames": 26, "labels": {"s1": 1, "s11": 2, "s2": 10, "s22": 11}, "stops": [1, 10, 26],
            "svg": f"{p}/door4-niche.svg", "hit": [-W / 2, -H / 2, W, H], "children": ch}


# the leaf's width and height on its way open (frames 19 and 25): it turns on its hinge towards
# the viewer, so its free edge grows a little taller as it comes near
SWUNG = {19: [.5, 1.03], 25: [.16, 1.08]}
EDGE = 32  # the leaf's thickness, seen edge on


def leaf_edge(p):
    """The leaf's free edge, its thick bronze seen more and more as it turns: it rides on the
    leaf's edge from the first frame of the swing."""
    width = OPEN[2] - OPEN[0]
    keys = {11: {"at": [OPEN[2], 0], "scale": [.04, 1]}}
    for k, (sx, sy) in SWUNG.items():
        keys[k] = {"at": [HINGE_X + width * sx, 0], "scale": [.35 if k == 19 else 1, sy]}
    return child(svg=f"{p}/door4-edge.svg", input=False, pivot=[0, 0], frames=[11, 26], keys=keys)


# ---------------------------------------------------------------- the pictures

def niche():
    """Behind the leaf: a passage cut back into the tufa, its walls closing towards the dark at its
    end, and across its mouth the marble shelf, lit by the gallery's lamps through the open door."""
    x0, y0, x1, y1 = OPEN
    bx0, by0, bx1, by1 = -120, -96, 100, 70  # the passage's far end
    walls = ((f"M{x0} {y0} L{bx0} {by0} V{by1} L{x0} {y1} Z", "#000", .55),  # left wall, in the leaf's shadow
             (f"M{x1} {y0} L{bx1} {by0} V{by1} L{x1} {y1} Z", "#000", .35),
             (f"M{x0} {y0} H{x1} L{bx1} {by0} H{bx0} Z", "#000", .6),  # the vault
             (f"M{x0} {y1} H{x1} L{bx1} {by1} H{bx0} Z", "#000", .3))  # the floor
    return (look.defs("cat-tufa", "cat-marble") +
            f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#cat-tufa)" filter="url(#stone-relief)"/>'
            + "".join(f'<path d="{d}" fill="{c}" opacity="{o}"/>' for d, c, o in walls) +
            '<defs><radialGradient id="passDark" cx=".5" cy=".45" r=".6"><stop offset="0" stop-color="#000"/>'
            '<stop offset=".7" stop-color="#06050a"/><stop offset="1" stop-color="#141018"/></radialGradient></defs>'
            f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" fill="url(#passDark)"/>'
            + "".join(f'<path d="M{x} {y} L{x + (bx - x) * .5:.0f} {y + (by - y) * .5:.0f}" stroke="#000" stroke-width="2" opacity=".35"/>'
                      for x, y, bx, by in ((x0, y0, bx0, by0), (x1, y0, bx1, by0), (x0, y1, bx0, by1), (x1, y1, bx1, by1))) +
            # the lamps' light falling in through the door onto the shelf and the medallion on it
            f'<ellipse cx="30" cy="{SHELF_Y - 30}" rx="190" ry="110" fill="url(#warm-light)" opacity=".55"/>'
            f'<rect x="{x0 + 40}" y="{SHELF_Y}" width="{x1 - x0 - 60}" height="18" fill="url(#cat-marble)" filter="url(#bevel)"/>'
            f'<rect x="{x0 + 40}" y="{SHELF_Y}" width="{x1 - x0 - 60}" height="18" fill="url(#warm-light)" opacity=".5"/>'
            f'<rect x="{x0 + 40}" y="{SHELF_Y + 18}" width="{x1 - x0 - 60}" height="10" fill="#000" opacity=".6"/>'
            f'<ellipse cx="0" cy="{SHELF_Y}" rx="70" ry="8" fill="url(#contact-shadow)" opacity=".8"/>')


def studs(x0, x1, y, n, r=5):
    return "".join(f'<circle cx="{x0 + (x1 - x0) * k / (n - 1):.1f}" cy="{y}" r="{r}" fill="url(#cat-stud)"/>'
                   for k in range(n))


def leaf():
    """The leaf: bronze with verdigris, a gilt moulding, the tile face's dark hollows and the lift's
    rails."""
    x0, y0, x1, y1 = OPEN
    fx, fy, fw, fh = FACE_BOX
    out = [f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>',
           f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#cat-patina)"/>',
           f'<rect x="{x0 + 6}" y="{y0 + 6}" width="{x1 - x0 - 12}" height="{y1 - y0 - 12}" fill="none" stroke="url(#cat-gilt)" '
           'stroke-width="3" opacity=".8"/>',
           # the face's panel, sunk in the leaf
           f'<rect x="{fx}" y="{fy}" width="{fw}" height="{fh}" rx="4" fill="#0e0a06"/>',
           f'<rect x="{fx + 3}" y="{fy + 3}" width="{fw - 6}" height="{fh - 6}" rx="3" fill="url(#cat-bronze)" opacity=".55"/>',
           f'<path d="M{fx} {fy + fh} H{fx + fw} V{fy}" fill="none" stroke="#d8c890" stroke-width="1.5" opacity=".5"/>']
    # the lift: its shaft behind the middle pair, two rails, a carriage frame round each row's pair
    top, bot = ROW_Y["P"] - 40, ROW_Y["R"] + 40
    out.append(f'<rect x="-62" y="{top}" width="124" height="{bot - top}" fill="#080604"/>')
    for rx in (-68, 62):
        out.append(f'<rect x="{rx}" y="{top}" width="6" height="{bot - top}" rx="2" fill="url(#steel)" filter="url(#cat-metal)"/>')
        for ry in (top + 4, bot - 4):
            out.append(f'<circle cx="{rx + 3}" cy="{ry}" r="6" fill="url(#steel-round)"/><circle cx="{rx + 3}" cy="{ry}" r="2" fill="#222"/>')
    for r in ROWS:
        y = ROW_Y[r]
        out.append(f'<rect x="-62" y="{y - 32}" width="124" height="64" rx="3" fill="none" stroke="url(#cat-gilt)" stroke-width="2.5"/>')
        out.append(f'<rect x="-63" y="{y - 33}" width="126" height="3" fill="#2a2010"/>')
    for r in ROWS:
        y = ROW_Y[r]
        for k, x in enumerate(COL_X, 1):
            out.append(f'<rect x="{x - 30}" y="{y - 30}" width="60" height="60" rx="3" fill="#070504"/>')
    # the buttons' round seats and the moulding under them
    for _, x, sign in BUTTONS:
        out.append(f'<circle cx="{x}" cy="{BUTTON_Y}" r="{BUTTON_R + 5}" fill="#0e0a06" opacity=".85"/>')
    out.append(f'<rect x="{x0 + 20}" y="{y1 - 28}" width="{x1 - x0 - 40}" height="6" fill="url(#cat-gilt)" opacity=".75"/>')
    out.append(studs(x0 + 20, x1 - 20, y1 - 11, 9, 4))
    out.append(studs(x0 + 20, x1 - 20, y0 + 9, 9, 4))
    # the ring pull on the latch side
    out.append(f'<circle cx="{x1 - 14}" cy="{BUTTON_Y}" r="7" fill="url(#cat-stud)"/>')
    out.append(look.cool_edge(f"M{x0 + 4} {y0 + 2} H{x1 - 2} V{y1 - 4}"))
    return look.defs("cat-bronze", "cat-verdigris", "cat-gilt", "cat-marble") + "".join(out)


def cover():
    fx, fy, fw, fh = COVER_BOX
    out = [f'<rect x="{fx + 3}" y="{fy + 5}" width="{fw}" height="{fh}" rx="6" fill="#000" opacity=".5"/>',
           f'<rect x="{fx}" y="{fy}" width="{fw}" height="{fh}" rx="6" fill="url(#cat-verdigris)" filter="url(#cat-metal)"/>',
           f'<rect x="{fx}" y="{fy}" width="{fw}" height="{fh}" rx="6" fill="url(#cat-bronze)" opacity=".5"/>',
           f'<rect x="{fx + 12}" y="{fy + 12}" width="{fw - 24}" height="{fh - 24}" rx="4" fill="none" stroke="url(#cat-gilt)" '
           'stroke-width="3"/>',
           # a gilt sun between the hollows, the door's own sign, its rays cut in the plate
           f'<path d="{sun_rays_cut()}" stroke="#1a140a" stroke-width="2.2" opacity=".55"/>',
           look.raised("sun", 0, -20, 74)]
    for x, y in HOLLOWS.values():
        # a round hollow, the sun disc's outline scratched pale in it
        out.append(f'<circle cx="{x}" cy="{y}" r="{DISC_R + 4}" fill="#1a140a" opacity=".6"/>')
        out.append(f'<circle cx="{x}" cy="{y}" r="{DISC_R}" fill="#0a0704"/>')
        out.append(f'<circle cx="{x}" cy="{y + 5}" r="{DISC_R - 6}" fill="#1e170e"/>')
        out.append(disc_outline(x, y))
        out.append(f'<path d="M{x - DISC_R * .7:.1f} {y + DISC_R * .7:.1f} A{DISC_R} {DISC_R} 0 0 0 {x + DISC_R * .7:.1f} '
                   f'{y + DISC_R * .7:.1f}" fill="none" stroke="#d8c890" stroke-width="2" opacity=".5"/>')
    out.append(studs(fx + 30, fx + fw - 30, fy + fh - 24, 7, 4))
    out.append(meander(fx + 30, fx + fw - 30, fy + 34))
    out.append(meander(fx + 30, fx + fw - 30, fy + fh - 46))
    return look.defs("cat-bronze", "cat-verdigris", "cat-gilt") + "".join(out)


def disc_outline(x, y):
    """The sun disc's outline in its hollow, at the size the disc sits there: its rim dashed, its
    twelve rays and its boss drawn bold and pale on the dark, so that the hollow plainly asks
    for the disc."""
    k = .74                                       # the disc's item scale in the hollow
    tip = f"M{x:g} {y - 46 * k:.1f} L{x - 6 * k:.1f} {y - 30 * k:.1f} L{x + 6 * k:.1f} {y - 30 * k:.1f} Z"
    ray = "".join(f'<path transform="rotate({a} {x:g} {y:g})" d="{tip}"/>' for a in range(0, 360, 30))
    ink = 'fill="none" stroke="#f0dca0" stroke-linejoin="round"'
    return (f'<circle cx="{x}" cy="{y}" r="{50 * k:.1f}" {ink} stroke-width="3.4" stroke-dasharray="9 5" opacity=".85"/>'
            f'<g {ink} stroke-width="2.6" opacity=".8">{ray}</g>'
            f'<circle cx="{x}" cy="{y}" r="{20 * k:.1f}" {ink} stroke-width="3" opacity=".85"/>')


def sun_rays_cut():
    rays = [f"M{x0} -20 L{x1} -20" for x0, x1 in ((-42, -60), (42, 60), (-160, -196), (160, 196))]
    rays += [f"M0 -20 L{x} {y}" for x, y in ((-60, -90), (60, -90), (-60, 50), (60, 50), (0, -96), (0, 56))]
    return " ".join(rays)


def meander(x0, x1, y):
    """A band of the key pattern, engraved in the plate between x0 and x1, its foot on y."""
    n = int((x1 - x0) // 20)
    start = x0 + (x1 - x0 - 20 * n) / 2
    d = "".join(f"M{start + 20 * k:g} {y} h16 v-14 h-12 v8 h6" for k in range(n))
    return f'<path d="{d}" fill="none" stroke="url(#cat-gilt)" stroke-width="2"/>'


def disc_body():
    r = DISC_R
    return (look.defs("cat-bronze", "cat-gilt") +
            f'<circle r="{r}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<circle r="{r - 4}" fill="none" stroke="url(#cat-gilt)" stroke-width="2"/>' + look.raised("sun", 0, 0, 2 * r - 14))


def cell(face):
    """A cell: a dark hollow, or a bronze tile filling it with its sign raised in gilt."""
    h = CELL / 2
    if face == "empty":
        return (f'<rect x="{-h}" y="{-h}" width="{CELL}" height="{CELL}" rx="3" fill="#0b0806"/>'
                f'<rect x="{-h}" y="{-h}" width="{CELL}" height="12" fill="#000" opacity=".6"/>'
                f'<path d="M{-h + 2} {h - 1} H{h - 1} V{-h + 2}" fill="none" stroke="#5a4a30" stroke-width="1.5" opacity=".7"/>')
    return (look.defs("cat-bronze", "cat-gilt") +
            f'<rect x="{-h + 1}" y="{-h + 2}" width="{CELL}" height="{CELL}" rx="4" fill="#000" opacity=".6"/>'
            f'<rect x="{-h}" y="{-h}" width="{CELL}" height="{CELL}" rx="4" fill="url(#cat-bronze)" filter="url(#bevel)"/>'
            f'<rect x="{-h + 3}" y="{-h + 3}" width="{CELL - 6}" height="{CELL - 6}" rx="3" fill="none" stroke="#c8b078" '
            'stroke-width="1" opacity=".5"/>' + look.raised(face, 0, 0, 44))


def arrow(direction):
    """The sign of a button: a broad arrow, or two curved arrows for the swap."""
    if direction == "swap":
        return ('<path d="M-13 -4 A14 14 0 0 1 13 -4" fill="none" stroke="url(#cat-gilt)" stroke-width="5" stroke-linecap="round"/>'
                '<path d="M8 -12 L17 -2 L5 1 Z" fill="url(#cat-gilt)"/>'
                '<path d="M13 4 A14 14 0 0 1 -13 4" fill="none" stroke="url(#cat-gilt)" stroke-width="5" stroke-linecap="round"/>'
                '<path d="M-8 12 L-17 2 L-5 -1 Z" fill="url(#cat-gilt)"/>')
    rot = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    return (f'<g transform="rotate({rot})"><path d="M0 -18 L15 -2 H6 V16 H-6 V-2 H-15 Z" fill="#2a1c06" transform="translate(1 1.5)"/>'
            '<path d="M0 -18 L15 -2 H6 V16 H-6 V-2 H-15 Z" fill="url(#cat-gilt)" filter="url(#bevel)"/></g>')


def edge():
    """The leaf's edge: cast bronze turned towards the lamps, a gilt fillet either side of its
    moulding and a dark groove between, the corner against the face in shadow."""
    _, y0, _, y1 = OPEN
    h = y1 - y0
    return (look.defs("cat-bronze", "cat-gilt") +
            f'<rect x="0" y="{y0}" width="{EDGE}" height="{h}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<rect x="0" y="{y0}" width="{EDGE}" height="{h}" fill="url(#warm-light)" opacity=".35"/>'
            f'<rect x="0" y="{y0}" width="4" height="{h}" fill="#000" opacity=".7"/>'
            f'<rect x="6" y="{y0 + 4}" width="3" height="{h - 8}" fill="url(#cat-gilt)"/>'
            f'<rect x="{EDGE / 2 - 2}" y="{y0 + 4}" width="4" height="{h - 8}" fill="#120c04" opacity=".8"/>'
            f'<rect x="{EDGE - 9}" y="{y0 + 4}" width="3" height="{h - 8}" fill="url(#cat-gilt)"/>'
            f'<rect x="{EDGE - 2}" y="{y0}" width="2" height="{h}" fill="#fff0c0" opacity=".5"/>'
            + "".join(f'<circle cx="{EDGE / 2}" cy="{y}" r="3.5" fill="url(#cat-stud)"/>' for y in (y0 + 30, 0, y1 - 30)))


def button(sign):
    r = BUTTON_R
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            f'<circle r="{r}" cx="2" cy="3" fill="#000" opacity=".55"/>'
            f'<circle r="{r}" fill="url(#cat-bronze)" filter="url(#cat-metal)"/>'
            f'<circle r="{r}" fill="url(#cat-patina)"/>'
            f'<circle r="{r - 5}" fill="#2a2214"/><circle r="{r - 6}" fill="url(#cat-bronze)" filter="url(#bevel)"/>' + arrow(sign))


def selector():
    """The ring round a row (its middle at 0, 0) and the arrow pointing at the row from the left."""
    return (look.defs("cat-gilt") +
            '<rect x="-200" y="-36" width="400" height="72" rx="12" fill="none" stroke="#1a1004" stroke-width="7" opacity=".7"/>'
            '<rect x="-200" y="-36" width="400" height="72" rx="12" fill="none" stroke="url(#cat-gilt)" stroke-width="4"/>'
            '<path d="M-226 -11 H-217 V-19 L-204 0 L-217 19 V11 H-226 Z" fill="#1a1004" transform="translate(1 2)"/>'
            '<path d="M-226 -11 H-217 V-19 L-204 0 L-217 19 V11 H-226 Z" fill="url(#cat-gilt)" filter="url(#bevel)"/>')


def frame():
    """The bronze frame round the opening: jambs, a lintel with a gilt sun, a sill."""
    x0, y0, x1, y1 = OPEN
    hw, hh = W / 2, H / 2
    d = (f"M{-hw} {-hh} H{hw} V{hh} H{-hw} Z M{x0} {y0} V{y1} H{x1} V{y0} Z")
    return (look.defs("cat-bronze", "cat-verdigris", "cat-gilt") +
            f'<path d="{d}" fill="#000" opacity=".5" transform="translate(3 4)" fill-rule="evenodd"/>'
            f'<path d="{d}" fill="url(#cat-bronze)" filter="url(#cat-metal)" fill-rule="evenodd"/>'
            f'<path d="{d}" fill="url(#cat-patina)" fill-rule="evenodd"/>'
            f'<rect x="{x0 - 4}" y="{y0 - 4}" width="{x1 - x0 + 8}" height="{y1 - y0 + 4}" fill="none" stroke="url(#cat-gilt)" stroke-width="2"/>'
            + studs(-hw + 12, hw - 12, -hh + 7, 13, 3.5)
            + "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="url(#cat-stud)"/>' for x in (-hw + 12, hw - 12)
                      for y in (-120, 0, 120))
            + look.cool_edge(f"M{-hw + 2} {-hh + 1} H{hw - 1} V{hh - 2}"))
