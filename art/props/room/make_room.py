#!/usr/bin/env python3
"""Writes the room's pictures: walls and floors drawn in one-point perspective, block by block.

    python3 art/props/room/make_room.py

The back wall faces the viewer; the side walls and the floor run towards the vanishing point, so
their courses, joints and slabs converge. Each block is its own shape, filled with the material
`${walls}` (or `${floor}`), so the relief filter finds its edges and every block gets its own
light. The blocks, slabs, boards, shading and torches are the drawing library's perspective rooms
(art/drawing/perspective.py), the same that levels draw their backdrops with. The output is plain
SVG; edit this script, not the files it writes.
"""
import pathlib
import random
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))

from drawing.perspective import (Room, back_blocks, floor_boards, floor_clip, floor_depth, floor_slabs,  # noqa: E402
                                 poly, shade_sides, side_blocks, surface, torch)

ROOM = Room((400.0, 170.0), 130.0, 670.0, 340.0, top=-10)  # the back wall's foot at y 340; its top is off stage
COURSE = 38.0                                              # block height on the back wall


def head(comment):
    return ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 500">', f"<!-- {comment} -->"]


def walls_ashlar():
    rng = random.Random(7)
    out = head("Walls of dressed stone: a back wall and two side walls in perspective, one block "
               "a shape, filled with ${walls}; dark joints between them. Written by make_room.py.")
    out.append('<rect width="800" height="500" fill="#1c150f"/>')
    for blocks in (back_blocks(rng, ROOM.x0, ROOM.x1, -COURSE, ROOM.yf, COURSE, widths=(58, 72, 86, 100, 64)),
                   side_blocks(ROOM, rng, True, COURSE, ytop=-COURSE * 4),
                   side_blocks(ROOM, rng, False, COURSE, ytop=-COURSE * 4)):
        out.append(surface(blocks, "url(#${walls})", rng=rng))
    out.append(shade_sides(ROOM, top_from=-10))
    out.append("</svg>")
    return out


def wall_planes():
    """The three wall planes as polygons: back, left, right."""
    left, right, floor = ROOM.x0, ROOM.x1, ROOM.yf
    back = [(left, -10), (right, -10), (right, floor), (left, floor)]
    lw = [(left, -10), ROOM.wall_pt(True, -10, -10), ROOM.wall_pt(True, -10, floor), (left, floor)]
    rw = [(right, -10), ROOM.wall_pt(False, 810, -10), ROOM.wall_pt(False, 810, floor), (right, floor)]
    return back, lw, rw


def side_quad(x_back, xa, xb, ya, yb):
    """A quad on a side wall between depths xa..xb (stage x) and heights ya..yb at the back edge."""
    return [(xa, ROOM.side(x_back, xa, ya)), (xb, ROOM.side(x_back, xb, ya)),
            (xb, ROOM.side(x_back, xb, yb)), (xa, ROOM.side(x_back, xa, yb))]


def shaded_sides(out):
    out.append(shade_sides(ROOM, top_from=-10))


def plastered_walls(out):
    """The dark ground, and the three wall planes plastered with `${walls}` under one relief."""
    out.append('<rect width="800" height="500" fill="#1c150f"/>')
    out.append('<g filter="url(#plaster-relief)">')
    for plane in wall_planes():
        out.append(poly(plane, "url(#${walls})"))
    out.append("</g>")


def walls_plaster():
    rng = random.Random(5)
    left, right, floor = ROOM.x0, ROOM.x1, ROOM.yf
    out = head("Limewashed walls: plaster of ${walls} over stone, a plinth course of blocks along "
               "the floor, and patches where the plaster has fallen away. Written by make_room.py.")
    plastered_walls(out)
    # Fallen patches: a few bare blocks showing through ragged holes.
    for n, (cx, cy) in enumerate(((230, 90), (560, 210), (420, 60))):
        rim = (f'M{cx - 46} {cy} C{cx - 44} {cy - 30} {cx - 10} {cy - 40} {cx + 20} {cy - 36} '
               f'C{cx + 56} {cy - 30} {cx + 70} {cy - 4} {cx + 60} {cy + 22} '
               f'C{cx + 44} {cy + 44} {cx - 20} {cy + 46} {cx - 40} {cy + 26} Z')
        out.append(f'<clipPath id="fallen{n}"><path d="{rim}"/></clipPath>')
        out.append(f'<path d="{rim}" fill="#2a2119"/>')
        out.append(f'<g clip-path="url(#fallen{n})"><g filter="url(#stone-relief)">')
        for row in range(5):
            y = cy - 44 + row * 20
            x = cx - 60 - (row % 2) * 18 + rng.uniform(-4, 4)
            while x < cx + 70:
                w = rng.uniform(30, 44)
                out.append(f'<rect x="{x + 1.5:.0f}" y="{y + 1.5:.0f}" width="{w - 3:.0f}" height="17" rx="2" fill="url(#sandstone)"/>')
                x += w
        out.append("</g></g>")
        out.append(f'<path d="{rim}" fill="none" stroke="#000" stroke-width="3" opacity=".45"/>')
        out.append(f'<path d="{rim}" fill="none" stroke="#fff6e0" stroke-width="2" opacity=".35" '
                   f'transform="translate(1.5 2)"/>')
    # The plinth: one course of blocks along the foot of every wall.
    plinth_top = floor - 34
    out.append('<g filter="url(#stone-relief)">')
    x = left
    while x < right:
        w = rng.choice([60, 74, 88])
        out.append(poly([(x + 1.5, plinth_top), (min(x + w, right) - 1.5, plinth_top),
                         (min(x + w, right) - 1.5, floor - 1.5), (x + 1.5, floor - 1.5)], "url(#granite)"))
        x += w
    for x_back, edge in ((left, -10), (right, 810)):
        depths = [0.0, 0.25, 0.5, 0.72, 0.9, 1.05]
        xs = [x_back + (edge - x_back) * d for d in depths]
        inward = 1 if edge < x_back else -1
        for a, b in zip(xs, xs[1:]):
            out.append(poly(side_quad(x_back, a - inward * 1.5, b + inward * 1.5, plinth_top, floor - 1.5), "url(#granite)"))
    out.append("</g>")
    shaded_sides(out)
    out.append("</svg>")
    return out


def walls_timber():
    left, right, floor = ROOM.x0, ROOM.x1, ROOM.yf
    out = head("Half-timbered walls: panels of ${walls} plaster between oak posts, rails and "
               "braces, the side walls' timbers running to the vanishing point. Written by "
               "make_room.py.")
    plastered_walls(out)
    beams = []
    posts = [left, left + 180, right - 180, right]
    for x in posts:
        beams.append([(x - 9, -10), (x + 9, -10), (x + 9, floor), (x - 9, floor)])
    for y in (150, floor - 14):
        beams.append([(left, y - 9), (right, y - 9), (right, y + 9), (left, y + 9)])
    for a, b in ((posts[1], posts[2]),):
        beams.append([(a + 9, floor - 23), (a + 30, floor - 23), (b - 9, 159), (b - 30, 159)])
    for x_back, edge in ((left, -10), (right, 810)):
        inward = 1 if edge < x_back else -1
        for d in (0.45, 0.95):
            x = x_back + (edge - x_back) * d
            w = 10 + 8 * d
            beams.append(side_quad(x_back, x - w * inward, x + w * inward, -10, floor))
        for y in (150, floor - 14):
            beams.append(side_quad(x_back, x_back, edge, y - 9, y + 9))
    out.append('<g filter="url(#wood-relief-v)">')
    for b in beams:
        out.append(poly(b, "url(#oak)"))
    out.append("</g>")
    shaded_sides(out)
    out.append("</svg>")
    return out


def floor_picture(comment, ground, body, depth, walled=True):
    """A floor: its dark ground, its slabs or boards, darker towards the back wall."""
    out = head(comment)
    # the floor runs under the side walls' feet, not over them
    out.append(f'<defs>{floor_clip(ROOM, "floor-outline")}</defs><g clip-path="url(#floor-outline)">' if walled else "<g>")
    out.append(f'<rect y="{ROOM.yf:g}" width="800" height="{500 - ROOM.yf:g}" fill="{ground}"/>')
    out.append(body)
    out.append(floor_depth(ROOM, *depth) + "</g>")
    out.append("</svg>")
    return out


def floor_flags(walled=True):
    rng = random.Random(11)
    return floor_picture("A floor of stone slabs running away to the back wall, filled with ${floor}; "
                         "written by make_room.py." if walled else
                         "Paved ground running the stage's whole width to a back line at y 340, filled "
                         "with ${floor}; written by make_room.py.", "#140f0b",
                         surface(floor_slabs(ROOM, rng), "url(#${floor})", rng=rng), (.25, .45), walled)


def floor_planks():
    return floor_picture("A floor of boards running away to the back wall, filled with ${floor}; written by "
                         "make_room.py.", "#120a05",
                         surface(floor_boards(ROOM, 14), "url(#${floor})", "wood-relief-v", tones=False), (.2, .5))


def light_torches():
    out = head("Light of a room lit by two torches on the back wall (warm) and by the cold light "
               "that falls in from the far side (cool), with the vignette. Written by make_room.py.")
    out += [torch(x, 150, 0.85) for x in (250, 550)]
    out.append('<ellipse cx="400" cy="470" rx="260" ry="70" fill="url(#cool-light)"/>')
    out.append('<rect width="800" height="500" fill="url(#vignette)"/>')
    out.append("</svg>")
    return out


def light_window():
    left = ROOM.x0
    out = head("Light of a room with a high window in its left wall (a cool shaft of day falling to "
               "the floor) and a candle glow on the right (warm), with the vignette. Written by "
               "make_room.py.")
    # The window: an opening in the left wall between two depths, seen at a slant.
    xa, xb = left + (-10 - left) * 0.3, left + (-10 - left) * 0.62
    ya, yb = 50.0, 150.0
    hole = side_quad(left, xa, xb, ya, yb)
    reveal = [hole[0], (xa + 9, hole[0][1] + 4), (xa + 9, hole[3][1] - 3), hole[3]]
    out.append(poly(hole, "url(#sky-day)"))
    out.append(poly(reveal, "url(#granite)", 'filter="url(#stone-relief)"'))
    out.append(poly(hole, "none", 'stroke="#1c150f" stroke-width="3"'))
    out.append(f'<polygon points="{hole[1][0]:.1f},{hole[1][1]:.1f} {hole[2][0]:.1f},{hole[2][1]:.1f} '
               f'380,500 150,500" fill="url(#cool-beam)"/>')
    out.append('<ellipse cx="270" cy="450" rx="160" ry="45" fill="url(#cool-light)"/>')
    out.append('<ellipse cx="600" cy="300" rx="200" ry="170" fill="url(#warm-light)" opacity=".8"/>')
    out.append('<rect width="800" height="500" fill="url(#vignette)"/>')
    out.append("</svg>")
    return out


def main(out=HERE):
    for name, lines in (("walls-ashlar", walls_ashlar()), ("walls-plaster", walls_plaster()),
                        ("walls-timber", walls_timber()), ("floor-flags", floor_flags()),
                        ("ground-flags", floor_flags(walled=False)),
                        ("floor-planks", floor_planks()), ("light-torches", light_torches()),
                        ("light-window", light_window())):
        (out / f"{name}.svg").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE)
