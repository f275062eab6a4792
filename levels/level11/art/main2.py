"""The wagon yard: room main2, where each of its things stands, and its close-ups."""
from drawing.framing import pic
from drawing.primitives import cbox

import look
import room
from room import Thing

SMALL = (120, 120)
T = (400, 300)
THINGS = {
    "obj2": Thing("obj2", (150, 460), .36, SMALL, "zoom2"),
    "puz3": Thing("puz3", (250, 440), .2, T, "zoom3"),
    "puz5": Thing("puz5", (200, 330), .24, (480, 320), "zoom5"),
    "puz6": Thing("puz6", (360, 250), .2, T, "zoom6"),
    "puz7": Thing("puz7", (470, 260), .2, T, "zoom7"),
    "obj7": Thing("obj7", (330, 450), .36, SMALL, "zoom8"),
    "puz11": Thing("puz11", (560, 340), .14, (460, 320), "zoom11"),
    "puz13": Thing("puz13", (630, 240), .16, T, "zoom13"),
    "puz14": Thing("puz14", (110, 220), .2, (300, 420), "zoom14"),
    "puz22": Thing("puz22", (560, 170), .14, (460, 320), "zoom22", via="zoom21A"),
    "obj20": Thing("obj20", (240, 150), .36, SMALL, "zoom27"),
    "obj26": Thing("obj26", (430, 460), .36, SMALL, "zoom35"),
}
DOORS = {"bmain1": (8, 110, 60, 200), "dmain3": (660, 380, 58, 110)}
FRAMING = {n: (2.2, 7) for n in ("obj2", "obj7", "obj20", "obj26")}


def backdrop():
    return ('<rect width="800" height="300" fill="url(#spring-sky)"/><rect y="280" width="800" height="220" fill="url(#grass)"/>'
            '<ellipse cx="200" cy="80" rx="90" ry="30" fill="#fff"/><ellipse cx="520" cy="110" rx="120" ry="34" fill="#fff"/>')


def draw(pkg):
    import palette
    body = backdrop()
    pkg.backdrop("main2", palette.GRADIENTS.named_in(body) + body, "the wagon yard under the spring sky")
    for name, kind in (("obj2", 2), ("obj7", 7), ("obj20", 20), ("obj26", 26)):
        look.pickup(pkg, name, kind)
    tub = look.board(-150, -100, 300, 200, "url(#painted-wood)")
    look.opening(pkg, "puz3", T, tub, tub + '<ellipse cx="0" cy="-90" rx="150" ry="30" fill="#1a0a04"/>', "the lidded water tub",
                 rewards=[("obj3", 3, (0, -60), 1.0)], labels={"a1": 2})
    cart(pkg)
    organ(pkg)
    carousel(pkg)
    look.lock(pkg, "puz11", ("crown", "anchor", "bell", "horseshoe"), (4, 1, 2, 3), "obj9", 9, (460, 320),
              look.board(-220, -150, 440, 300, "url(#wagon-mustard)"), look.board(-220, -150, 440, 300, "#2a1008"),
              "the props chest on the wagon step")
    look.lock(pkg, "puz22", ("crescent", "kite", "balloon", "bird"), (1, 4, 6, 5), "obj18", 18, (460, 320),
              look.board(-220, -150, 440, 300, "url(#wagon-teal)"), look.board(-220, -150, 440, 300, "#2a1008"),
              "the clown wagon's locker")
    door = look.board(-180, -140, 360, 280, "url(#wagon-blue)") + look.painted("lion", 0, 0, 180, "#d8a020") + look.ghost(10, 20, -20, .4, "#fff")
    look.opening(pkg, "puz13", T, door, look.board(-180, -140, 360, 280, "#1a0a04"), "the strongman's lion door",
                 rewards=[("obj11", 11, (0, 20), 1.2)])
    post = look.board(-40, -200, 80, 400, "url(#canvas-cream)") + '<circle cx="0" cy="-180" r="30" fill="url(#brass-warm)"/>' + look.ghost(11, 0, 120, .8, "#3a1a08")
    look.opening(pkg, "puz14", (300, 420), post, post + '<rect x="-30" y="140" width="60" height="50" fill="#1a0a04"/>', "the high striker",
                 rewards=[("obj12", 12, (0, 160), .6)])
    room.scene(pkg, "main2", THINGS, DOORS, framing=FRAMING)
    room.empty_closeup(pkg, "zoom19", "main2")
    room.empty_closeup(pkg, "zoom25", "main2")


def cart(pkg):
    """12 frames: the cart on its blocks, sockets `i1`-`i4` on f1; f2-f11 the wheels on, the cart
    rolls away; f12 the lever `obj5` on the grass."""
    w, h = 480, 320
    hub = '<circle r="40" fill="none" stroke="#3a1a08" stroke-width="3"/>' + look.ghost(2, 0, 0, .66, "#fff4d0")
    look.socket(pkg, "axle", 2, hub, (90, 90), .66)
    body = look.picture(pkg, "cart-body", cbox(w, h), look.board(-200, -100, 400, 140, "url(#wagon-mustard)"), "the pony cart")
    wheels = look.picture(pkg, "cart-wheels", cbox(w, h), "".join(f'<circle cx="{x}" cy="{y}" r="40" fill="url(#painted-wood)"/>'
                                                                 for x, y in ((-150, 60), (-50, 60), (50, 60), (150, 60))), "the cart's four wheels")
    parts = [look.reward("obj5", 5, (0, 60), 1.0), look.move(body, (1, 11), (0, 0), (400, 0)), look.move(wheels, (2, 11), (0, 0), (400, 0))]
    for k, x in enumerate((-150, -50, 50, 150), 1):
        parts.append({"name": f"i{k}", "is": "axle", "at": [x, 60], "frames": [1, 1]})
    look.staged(pkg, "puz5", (w, h), 12, parts)


def organ(pkg):
    """24 frames: the panel with its empty lever slot; f2-f10 the lever set in; "a2" f11 the knob
    `k1` lit; f12-f23 the organ plays; f24 at rest."""
    panel = look.picture(pkg, "organ-panel", cbox(400, 300), look.board(-190, -140, 380, 280, "url(#wagon-teal)")
                         + '<rect x="-30" y="-20" width="60" height="60" fill="#1a0a04"/>' + look.ghost(5, 90, 0, .8), "the steam organ's panel")
    knob = look.picture(pkg, "organ-knob", cbox(64, 64), '<circle r="30" fill="url(#brass-warm)" stroke="#fff0a8" stroke-width="4"/>',
                        "the brass start knob, lit")
    pkg.clips["organ-knob"] = {"svg": knob, "hit": [-30, -30, 60, 60]}
    parts = [pic(panel), {"is": "item", "item": "lever-brass", "at": [0, 10], "frames": [2, 24]},
             {"name": "k1", "is": "organ-knob", "at": [-110, 60], "frames": [11, 11]}]
    look.staged(pkg, "puz6", (400, 300), 24, parts, labels={"a2": 11})


def carousel(pkg):
    """24 frames: the carousel at rest, its drawer shut; f2-f23 it turns and stops, the drawer
    slides out; f24 the star `obj6` in the drawer."""
    body = look.picture(pkg, "carousel", cbox(400, 300), '<path d="M-160 -40 L0 -140 L160 -40 Z" fill="url(#canvas-red)"/>'
                        '<rect x="-20" y="-40" width="40" height="150" fill="url(#brass-warm)"/>'
                        '<ellipse cx="0" cy="110" rx="170" ry="30" fill="url(#wagon-teal)"/>', "the little hand carousel")
    drawer = look.plain(pkg, "carousel-drawer", (80, 40), "url(#painted-wood)", "the drawer in the carousel's pillar")
    parts = [pic(body, keys={2: {"scale": [1, 1]}, 12: {"scale": [-1, 1]}, 23: {"scale": [1, 1]}}),
             look.move(drawer, (18, 24), (0, 40), (0, 90)), look.reward("obj6", 6, (0, 80), .5, 24)]
    look.staged(pkg, "puz7", (400, 300), 24, parts)
