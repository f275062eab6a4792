#!/usr/bin/env python3
"""Writes the room's pictures: walls and floors drawn in one-point perspective, block by block.

    python3 art/props/room/make_room.py

The back wall faces the viewer; the side walls and the floor run towards the vanishing point, so
their courses, joints and slabs converge. Each block is its own shape, filled with the material
`${walls}` (or `${floor}`), so the relief filter finds its edges and every block gets its own
light. The output is plain SVG; edit this script, not the files it writes.
"""
import pathlib
import random

HERE = pathlib.Path(__file__).resolve().parent
VP = (400.0, 170.0)            # vanishing point
BACK = (130.0, 670.0, 340.0)   # back wall: left x, right x, floor line y (its top is off stage)
COURSE = 38.0                  # block height on the back wall
JOINT = 3.0


def head(comment):
    return ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 500">', f"<!-- {comment} -->"]


def side_point(x_back, y, x):
    """The point at x on the line from the vanishing point through (x_back, y)."""
    t = (x - VP[0]) / (x_back - VP[0])
    return VP[1] + (y - VP[1]) * t


def poly(points, **attrs):
    d = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<polygon points="{d}"{extra}/>'


def tone(rng):
    """A per-block shade: a few blocks lighter, a few darker, most as they are."""
    r = rng.random()
    if r < 0.2:
        return f'<use/>', "#000", 0.08 + rng.random() * 0.14
    if r > 0.85:
        return f'<use/>', "#fff", 0.05 + rng.random() * 0.08
    return None, None, 0


def back_wall_blocks(rng):
    left, right, floor = BACK
    shapes, y, row = [], floor, 0
    while y > -COURSE:
        top = y - COURSE
        x = left - (row % 2) * rng.uniform(20, 50)
        while x < right:
            w = rng.choice([58, 72, 86, 100, 64])
            x0, x1 = max(x, left) + JOINT / 2, min(x + w, right) - JOINT / 2
            if x1 - x0 > 8:
                shapes.append([(x0, top + JOINT / 2), (x1, top + JOINT / 2), (x1, y - JOINT / 2),
                               (x0, y - JOINT / 2)])
            x += w
        y, row = top, row + 1
    return shapes


def side_wall_blocks(rng, x_back, x_edge):
    """Blocks of a side wall between the back wall's edge and the stage edge: every course is
    cut into blocks one or two depth slices long, staggered from course to course."""
    floor = BACK[2]
    # Depth slices: equal steps in depth look shorter near the back wall.
    depths = [0.0, 0.16, 0.31, 0.45, 0.58, 0.7, 0.81, 0.91, 1.0, 1.1]
    xs = [x_back + (x_edge - x_back) * d for d in depths]
    inward = 1 if x_edge < x_back else -1
    shapes, y, row = [], floor, 0
    while y > -COURSE * 4:
        top = y - COURSE
        i = 0
        sizes = [1, 2] if row % 2 else [2, 1]
        k = 0
        while i < len(xs) - 1:
            j = min(i + sizes[k % 2], len(xs) - 1)
            ga, gb = xs[i] - inward * JOINT / 2, xs[j] + inward * JOINT / 2
            pts = [(ga, side_point(x_back, top + JOINT / 2, ga)),
                   (gb, side_point(x_back, top + JOINT / 2, gb)),
                   (gb, side_point(x_back, y - JOINT / 2, gb)),
                   (ga, side_point(x_back, y - JOINT / 2, ga))]
            shapes.append(pts)
            i, k = j, k + 1
        y, row = top, row + 1
    return shapes


def walls_ashlar():
    rng = random.Random(7)
    out = head("Walls of dressed stone: a back wall and two side walls in perspective, one block "
               "a shape, filled with ${walls}; dark joints between them. Written by make_room.py.")
    left, right, floor = BACK
    out.append(f'<rect width="800" height="500" fill="#1c150f"/>')
    for name, blocks, shade in (("back", back_wall_blocks(rng), 0),
                                ("left", side_wall_blocks(rng, left, -10), 0.32),
                                ("right", side_wall_blocks(rng, right, 810), 0.38)):
        out.append(f'<g filter="url(#stone-relief)">')
        for pts in blocks:
            out.append(poly(pts, fill="url(#${walls})"))
        out.append("</g>")
        marks = []
        for pts in blocks:
            _, colour, alpha = tone(rng)
            if colour:
                marks.append(poly(pts, fill=colour, opacity=f"{alpha:.2f}"))
        out += marks
        if shade:
            edge = -10 if name == "left" else 810
            xb = left if name == "left" else right
            wall = [(xb, -200), (edge, -200), (edge, side_point(xb, floor, edge)), (xb, floor)]
            grad = "side-shade-l" if name == "left" else "side-shade-r"
            out.append(poly(wall, fill=f"url(#{grad})"))
    out.insert(2, '<defs><linearGradient id="side-shade-l" x1="1" y1="0" x2="0" y2="0">'
               '<stop offset="0" stop-color="#000" stop-opacity=".25"/><stop offset="1" stop-color="#000" stop-opacity=".55"/></linearGradient>'
               '<linearGradient id="side-shade-r" x1="0" y1="0" x2="1" y2="0">'
               '<stop offset="0" stop-color="#000" stop-opacity=".3"/><stop offset="1" stop-color="#000" stop-opacity=".6"/></linearGradient></defs>')
    # The corners where the walls meet: a soft dark seam.
    out.append(f'<path d="M{left} -10 V{floor} M{right} -10 V{floor}" stroke="#000" stroke-width="6" opacity=".35" filter="url(#soft)"/>')
    out.append("</svg>")
    return out


def wall_planes():
    """The three wall planes as polygons: back, left, right."""
    left, right, floor = BACK
    back = [(left, -10), (right, -10), (right, floor), (left, floor)]
    lw = [(left, -10), (-10, side_point(left, -10, -10)), (-10, side_point(left, floor, -10)), (left, floor)]
    rw = [(right, -10), (810, side_point(right, -10, 810)), (810, side_point(right, floor, 810)), (right, floor)]
    return back, lw, rw


def side_quad(x_back, xa, xb, ya, yb):
    """A quad on a side wall between depths xa..xb (stage x) and heights ya..yb at the back edge."""
    return [(xa, side_point(x_back, ya, xa)), (xb, side_point(x_back, ya, xb)),
            (xb, side_point(x_back, yb, xb)), (xa, side_point(x_back, yb, xa))]


def shaded_sides(out):
    left, right, _ = BACK
    back, lw, rw = wall_planes()
    out.append(poly(lw, fill="#000", opacity=".38"))
    out.append(poly(rw, fill="#000", opacity=".44"))
    out.append(f'<path d="M{left} -10 V{BACK[2]} M{right} -10 V{BACK[2]}" stroke="#000" stroke-width="6" opacity=".35" filter="url(#soft)"/>')


def plastered_walls(out):
    """The dark ground, and the three wall planes plastered with `${walls}` under one relief."""
    out.append('<rect width="800" height="500" fill="#1c150f"/>')
    out.append('<g filter="url(#plaster-relief)">')
    for plane in wall_planes():
        out.append(poly(plane, fill="url(#${walls})"))
    out.append("</g>")


def walls_plaster():
    rng = random.Random(5)
    left, right, floor = BACK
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
                         (min(x + w, right) - 1.5, floor - 1.5), (x + 1.5, floor - 1.5)], fill="url(#granite)"))
        x += w
    for x_back, edge in ((left, -10), (right, 810)):
        depths = [0.0, 0.25, 0.5, 0.72, 0.9, 1.05]
        xs = [x_back + (edge - x_back) * d for d in depths]
        inward = 1 if edge < x_back else -1
        for a, b in zip(xs, xs[1:]):
            out.append(poly(side_quad(x_back, a - inward * 1.5, b + inward * 1.5, plinth_top, floor - 1.5), fill="url(#granite)"))
    out.append("</g>")
    shaded_sides(out)
    out.append("</svg>")
    return out


def walls_timber():
    left, right, floor = BACK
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
        out.append(poly(b, fill="url(#oak)"))
    out.append("</g>")
    shaded_sides(out)
    out.append("</svg>")
    return out


def floor_lines(x_back):
    """x where the floor joint through (x_back, floor line) meets the stage's bottom edge."""
    return VP[0] + (x_back - VP[0]) * (500 - VP[1]) / (BACK[2] - VP[1])


def floor_clip():
    """The floor's outline: it runs under the side walls' feet, not over them."""
    left, right, floor = BACK
    pts = [(left, floor), (right, floor), (810, side_point(right, floor, 810)), (810, 510),
           (-10, 510), (-10, side_point(left, floor, -10))]
    return ['<defs><clipPath id="floor-outline">' + poly(pts) + '</clipPath></defs>',
            '<g clip-path="url(#floor-outline)">']


def floor_flags(walled=True):
    rng = random.Random(11)
    out = head("A floor of stone slabs running away to the back wall, filled with ${floor}; "
               "written by make_room.py." if walled else
               "Paved ground running the stage's whole width to a back line at y 340, filled "
               "with ${floor}; written by make_room.py.")
    left, right, floor = BACK
    out += floor_clip() if walled else ["<g>"]
    out.append(f'<rect y="{floor}" width="800" height="{500 - floor}" fill="#140f0b"/>')
    # Rows at depths 1/z: near rows are tall, far rows thin.
    rows = [floor]
    z = 1.0
    while rows[-1] < 500:
        z *= 0.8
        rows.append(VP[1] + (floor - VP[1]) / z)
    columns = [left + (right - left) * k / 7 for k in range(-9, 17)]
    out.append('<g filter="url(#stone-relief)">')
    for r in range(len(rows) - 1):
        ya, yb = rows[r] + 1.5, rows[r + 1] - 1.5
        shift = (r % 2) * 0.5
        for c in range(len(columns) - 1):
            xa = columns[c] + (columns[1] - columns[0]) * shift
            xb = xa + (columns[1] - columns[0])
            def at(xx, yy):
                return VP[0] + (xx - VP[0]) * (yy - VP[1]) / (floor - VP[1])
            pts = [(at(xa, ya) + 1.5, ya), (at(xb, ya) - 1.5, ya), (at(xb, yb) - 1.5, yb), (at(xa, yb) + 1.5, yb)]
            if max(p[0] for p in pts) < -20 or min(p[0] for p in pts) > 820:
                continue
            out.append(poly(pts, fill="url(#${floor})"))
    out.append("</g>")
    for _ in range(0):
        r, c = rng.randrange(len(rows) - 1), rng.randrange(3, 14)
        y = (rows[r] + rows[r + 1]) / 2
        out.append(f'<ellipse cx="{columns[c] + (y - floor) * (columns[c] - VP[0]) / (floor - VP[1]):.0f}" '
                   f'cy="{y:.0f}" rx="{20 + rng.random() * 30:.0f}" ry="{4 + (y - floor) / 14:.0f}" '
                   f'fill="#000" opacity="{0.05 + rng.random() * 0.1:.2f}"/>')
    # The floor darkens towards the back wall, where less light reaches.
    out.append('<defs><linearGradient id="floor-depth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".45"/><stop offset=".5" stop-color="#000" stop-opacity=".1"/><stop offset="1" stop-color="#000" stop-opacity=".25"/></linearGradient></defs>')
    out.append(f'<rect y="{floor}" width="800" height="{500 - floor}" fill="url(#floor-depth)"/>')
    out.append(f'<path d="M{left} {floor} H{right}" stroke="#000" stroke-width="5" opacity=".45" filter="url(#soft)"/>')
    out.append("</g>")
    out.append("</svg>")
    return out


def floor_planks():
    out = head("A floor of boards running away to the back wall, filled with ${floor}; written by "
               "make_room.py.")
    left, right, floor = BACK
    out += floor_clip()
    out.append(f'<rect y="{floor}" width="800" height="{500 - floor}" fill="#120a05"/>')
    out.append('<g filter="url(#wood-relief-v)">')
    n = 14
    for k in range(-8, n + 8):
        xa, xb = left + (right - left) * k / n + 1, left + (right - left) * (k + 1) / n - 1
        pts = [(xa, floor), (xb, floor), (floor_lines(xb), 500), (floor_lines(xa), 500)]
        out.append(poly(pts, fill="url(#${floor})"))
    out.append("</g>")
    out.append('<defs><linearGradient id="floor-depth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".5"/><stop offset=".5" stop-color="#000" stop-opacity=".1"/><stop offset="1" stop-color="#000" stop-opacity=".2"/></linearGradient></defs>')
    out.append(f'<rect y="{floor}" width="800" height="{500 - floor}" fill="url(#floor-depth)"/>')
    out.append("</g>")
    out.append("</svg>")
    return out


def light_torches():
    left, right, _ = BACK
    out = head("Light of a room lit by two torches on the back wall (warm) and by the cold light "
               "that falls in from the far side (cool), with the vignette. Written by make_room.py.")
    for x in (250, 550):
        out.append(f'<ellipse cx="{x}" cy="130" rx="170" ry="150" fill="url(#warm-light)"/>')
        out.append(f'<g transform="translate({x} 0)">'
                   '<path d="M-7 112 L7 112 L4 160 L-4 160 Z" fill="url(#iron)" filter="url(#metal-relief)"/>'
                   '<rect x="-11" y="104" width="22" height="10" rx="3" fill="url(#iron)" filter="url(#metal-relief)"/>'
                   '<path d="M0 60 C12 74 16 88 10 100 C7 106 -7 106 -10 100 C-16 88 -10 74 0 60 Z" fill="url(#fire)" filter="url(#flicker)"/>'
                   '<path d="M0 80 C6 88 7 96 4 101 C2 104 -2 104 -4 101 C-7 96 -5 88 0 80 Z" fill="#fff6c8"/>'
                   '</g>')
    out.append('<ellipse cx="400" cy="470" rx="260" ry="70" fill="url(#cool-light)"/>')
    out.append('<rect width="800" height="500" fill="url(#vignette)"/>')
    out.append("</svg>")
    return out


def light_window():
    left = BACK[0]
    out = head("Light of a room with a high window in its left wall (a cool shaft of day falling to "
               "the floor) and a candle glow on the right (warm), with the vignette. Written by "
               "make_room.py.")
    # The window: an opening in the left wall between two depths, seen at a slant.
    xa, xb = left + (-10 - left) * 0.3, left + (-10 - left) * 0.62
    ya, yb = 50.0, 150.0
    hole = [(xa, side_point(left, ya, xa)), (xb, side_point(left, ya, xb)),
            (xb, side_point(left, yb, xb)), (xa, side_point(left, yb, xa))]
    reveal = [(xa, side_point(left, ya, xa)), (xa + 9, side_point(left, ya, xa) + 4),
              (xa + 9, side_point(left, yb, xa) - 3), (xa, side_point(left, yb, xa))]
    out.append(poly(hole, fill="url(#sky-day)"))
    out.append(poly(reveal, fill="url(#granite)", filter="url(#stone-relief)"))
    out.append(poly(hole, fill="none", stroke="#1c150f", stroke_width="3"))
    sill = hole[3], hole[2]
    out.append(f'<polygon points="{hole[1][0]:.1f},{hole[1][1]:.1f} {hole[2][0]:.1f},{hole[2][1]:.1f} '
               f'380,500 150,500" fill="url(#cool-beam)"/>')
    out.append('<ellipse cx="270" cy="450" rx="160" ry="45" fill="url(#cool-light)"/>')
    out.append('<ellipse cx="600" cy="300" rx="200" ry="170" fill="url(#warm-light)" opacity=".8"/>')
    out.append('<rect width="800" height="500" fill="url(#vignette)"/>')
    out.append("</svg>")
    return out


def main():
    for name, lines in (("walls-ashlar", walls_ashlar()), ("walls-plaster", walls_plaster()),
                        ("walls-timber", walls_timber()), ("floor-flags", floor_flags()),
                        ("ground-flags", floor_flags(walled=False)),
                        ("floor-planks", floor_planks()), ("light-torches", light_torches()),
                        ("light-window", light_window())):
        (HERE / f"{name}.svg").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
