"""The farm kitchen: room main3, where every kitchen thing stands, and the close-ups of its simpler
things. Stand-ins: flat blocks where each thing will be drawn, with every named clip at its frames,
labels and stops. The puzzle box, the hen, the tile panel and the front door are kitchen_puzzles'
clips, placed here at their PLACES."""
from drawing.framing import child, item, link, over
from drawing.primitives import cbox, pips

import kitchen_puzzles
import palette
import plain
from items import of

C = plain.COLOURS
# where each thing stands in the room: clip -> (room point, room scale)
PLACES = {
    "bell": ((100, 120), 0.3), "wheel": ((110, 290), 0.25), "barrel": ((175, 400), 0.25),
    "trapbox": ((260, 455), 0.25), "swappuzzle": ((360, 110), 0.23), "hammer": ((280, 210), 0.35),
    "symbol2": ((400, 178), 0.35), "stone": ((360, 340), 0.25), "box": ((460, 290), 0.23),
    "coinbox": ((520, 205), 0.23), "colorbox": ((640, 120), 0.25), "puzzlebox": ((640, 200), 0.25),
    "locker": ((640, 285), 0.22), "vegbox": ((560, 400), 0.2), "slidebox": ((560, 462), 0.25),
}
LINKS = {"bell": "zoom29", "wheel": "zoom7", "barrel": "zoom21", "trapbox": "zoom18", "swappuzzle": "zoom31",
         "hammer": "zoom9", "symbol2": "zoom26", "stone": "zoom24", "box": "zoom19", "coinbox": "zoom32",
         "colorbox": "zoom14", "puzzlebox": "zoom11", "locker": "zoom8", "vegbox": "zoom5", "slidebox": "zoom16"}
# each thing's size in its close-up (the kitchen's simpler things; kitchen_puzzles.SIZES the others)
SIZES = {"bell": (160, 160), "wheel": (240, 240), "barrel": (220, 240), "trapbox": (240, 200), "stone": (240, 120),
         "colorbox": (240, 200), "locker": (200, 220), "vegbox": (300, 170), "slidebox": (220, 130),
         "hammer": (120, 120), "symbol2": (120, 120)}
BACK_DOOR = (10, 150, 60, 220)


def size_of(name):
    return SIZES.get(name) or kitchen_puzzles.SIZES[name]


def draw(pkg):
    backdrop(pkg)
    plain.loose(pkg, "hammer", of(9))
    plain.loose(pkg, "symbol2", of(25))
    pkg.clips["slidebox"] = {"svg": plain.block(pkg, "slidebox-body", 220, 130, C["wood"], "the table's drawer, half out",
                                                "drawer"), "children": [plain.reward("bp2", of(15), (0, -10))]}
    simple_things(pkg)
    dials(pkg)
    lock_box(pkg, "colorbox", "flowerDial", "the colour box, flower-painted", C["red"])
    lock_box(pkg, "trapbox", "arrowDial", "the mouse-trap box", C["wood"])
    vegbox(pkg)
    room(pkg)
    for name, label in LINKS.items():
        if name in SIZES:
            P, s = PLACES[name]
            pkg.closeup(label, "main3", [(name, name, P, s)])


def backdrop(pkg):
    body = (palette.defs("daub", "daub-smoked", "quarry", "darkoak")
            + '<rect width="800" height="500" fill="url(#daub)"/><rect width="800" height="90" fill="url(#daub-smoked)"/>'
            '<rect x="0" y="360" width="800" height="140" fill="url(#quarry)"/>'
            '<rect x="280" y="150" width="160" height="170" fill="#2a1408"/><ellipse cx="360" cy="290" rx="50" ry="24" fill="#e8903a"/>'
            '<rect x="480" y="130" width="80" height="200" fill="url(#darkoak)"/><rect x="590" y="80" width="100" height="260" '
            'fill="url(#darkoak)"/><rect x="10" y="150" width="60" height="220" fill="#9ab8e8"/>'
            '<rect x="560" y="180" width="26" height="44" fill="#2a2a2a"/>')
    pkg.room_svg("main3", body, "the farm kitchen (stand-in)")
    pkg.clips["bg_main3"] = {"svg": f"{pkg.pics}/main3.svg", "input": False}


def simple_things(pkg):
    """The kitchen's things that a tool or a tap opens once: shut on 1, the last frame open."""
    def mov(name, frames, w, h, start, end):
        return plain.mover(pkg, f"{name}-moving", w, h, C["wood"], [2, frames - 1], start, end, f"what moves as {name} opens", since=1)

    plain.stand_in(pkg, "wheel", 240, 240, C["wood"], "the cheese press and its spoked wheel", frames=20, parts=[
        plain.spot(pkg, "w", 60, 60, (50, -110), [1, 1]), mov("wheel", 20, 60, 60, (80, -80), (0, -60)),
        plain.reward("key1", of(7), (0, 20), 20)])
    plain.stand_in(pkg, "locker", 200, 220, C["wood"], "the spice cupboard", frames=12, parts=[
        mov("locker", 12, 90, 180, (40, 0), (110, 0)), plain.reward("coin2", of(8), (0, 0), 12)])
    plain.stand_in(pkg, "barrel", 220, 240, C["wood"], "the cider barrel, its lid nailed down", frames=14, parts=[
        mov("barrel", 14, 200, 40, (0, -100), (0, -200)), plain.reward("box1", of(20), (0, -40), 14)])
    plain.stand_in(pkg, "stone", 240, 120, C["stone"], "the hearthstone, one corner lifted", frames=12, labels={"s": 2}, parts=[
        mov("stone", 12, 220, 40, (0, 20), (0, -60)), plain.reward("coin9", of(23), (0, 10), 12)])
    crown = {"name": "whole", "frames": [16, 16], "children": [plain.reward("symbol3", of(29), (0, 0))]}
    plain.stand_in(pkg, "bell", 160, 160, C["copper"], "the dinner bell by the back door", frames=16, parts=[
        mov("bell", 16, 50, 50, (60, 40), (60, -40)), dict(crown, at=[0, -40])])


def dials(pkg):
    """The colour box's flower dials and the trap box's arrow dials: four faces and the wrap."""
    ring = '<circle r="28" fill="#54361e" stroke="#2a1a0c" stroke-width="3"/>'
    flowers = [("#c0382a", "poppy"), ("#e8c04a", "sunflower"), ("#5a86de", "cornflower"), ("#f4ecd8", "daisy")]
    pkg.wrap_dial("flowerDial", [ring + f'<circle r="18" fill="{c}"/>' + f'<text y="5" font-size="9" text-anchor="middle">{n}</text>'
                                 for c, n in flowers], cbox(58, 58), 58, "a flower dial")
    arrows = [0, 90, 180, 270]
    pkg.wrap_dial("arrowDial", [ring + f'<path d="M0 -18 L10 0 H4 V16 H-4 V0 H-10 Z" fill="#f4ecd8" transform="rotate({a})"/>'
                                for a in arrows], cbox(58, 58), 58, "an arrow dial")


def lock_box(pkg, name, dial, note, colour):
    """A box of four dials under one to four dots: shut on 1, from "s" its lid or door opens, its coin on 12."""
    coin = {"colorbox": ("coin4", 13), "trapbox": ("coin5", 17)}[name]
    marks = [child(svg=plain.block(pkg, f"{name}-dots{k}", 40, 16, C["cream"], f"{k} dots", "." * k, r=4), at=[-96 + 64 * (k - 1), -60],
                   input=False) for k in range(1, 5)]
    plain.stand_in(pkg, name, 240, 200, colour, note, frames=12, labels={"s": 2}, parts=[
        *marks, {"name": "N{i}", "is": dial, "at": [-96, -10], "row": {"count": 4, "step": [64, 0]}},
        plain.mover(pkg, f"{name}-lid", 220, 30, colour, [2, 11], (0, -90), (0, -170), f"{name}'s lid", since=1),
        plain.reward(coin[0], of(coin[1]), (0, 60), 12, 0.6)])


def vegbox(pkg):
    """vegbox: "x" the tray and its sockets m1-m4 (gourd, carrot, apple, beetroot), on frame 1
    only; "y" the four vegetables in their hollows, the drawer sprung open, coin 1 in it."""
    sockets, laid = [], []
    for k, kind in enumerate((1, 3, 2, 4), 1):
        hollow = plain.block(pkg, f"vegbox-hollow{k}", 60, 60, C["wood"], f"the hollow for {of(kind)}", r=20)
        pkg.settling_socket(f"vegSocket{k}", hollow, item(None, of(kind), scale=0.45), (0, -80))
        sockets.append({"name": f"m{k}", "is": f"vegSocket{k}", "at": [-108 + 72 * (k - 1), -20], "frames": [1, 1]})
        laid.append(item(None, of(kind), (-108 + 72 * (k - 1), -20), 0.45, [2, 2]))
    plain.stand_in(pkg, "vegbox", 300, 170, C["wood"], "the oak vegetable tray", frames=2, labels={"x": 1, "y": 2},
                   parts=[*sockets, *laid, plain.reward("coin1", of(5), (0, 60), 2, 0.5)])


def room(pkg):
    things = [{"is": "bg_main3"}]
    for name, (P, s) in PLACES.items():
        things.append({"name": name, "is": plain.copy(pkg, name, kitchen_puzzles.ROOM_COPY.get(name)), "at": list(P), "scale": s})
    things.append(link("main2", BACK_DOOR))
    for name, label in LINKS.items():
        P, s = PLACES[name]
        things.append(over(P, s, size_of(name), label))
    pkg.scenes["main3"] = {"things": things}
