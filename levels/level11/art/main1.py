"""The big top: room main1, where each of its things stands, and its close-ups. The backdrop is
drawn in top_room, the things' clips in top_things and the clockwork theatre in theatre."""
import room
import top_room
import top_things
import theatre
from room import Thing

THINGS = {
    "obj30": Thing("obj30", (188, 470), .36, (120, 120), "zoom1"),
    "puz9": Thing("puz9", (292, 424), .2, top_things.HEAP, "zoom9"),
    "obj23": Thing("obj23", (384, 446), .34, (120, 120), "zoom32"),
    "obj24": Thing("obj24", (664, 446), .34, (120, 120), "zoom33"),
    "puz15": Thing("puz15", (522, 330), .2, top_things.PODIUM, "zoom15"),
    "puz17": Thing("puz17", (404, 232), .22, top_things.HOIST, "zoom17"),
    "puz21": Thing("puz21", (650, 300), .14, top_things.LOCK, "zoom21"),
    "puz26": Thing("puz26", (610, 398), .16, top_things.TABLE, "zoom26"),
    "puz28": Thing("puz28", (252, 292), .17, top_things.GRID, "zoom28"),
    "obj21": Thing("obj21", (128, 214), .34, (120, 120), "zoom30"),
    "puz37": Thing("puz37", (300, 208), .2, theatre.SIZE, "zoom37"),
}
DOORS = {"main2": (8, 120, 84, 300)}
PANEL_AT = (156, 340)
# the small things are shown larger than their close-up size
FRAMING = {"obj30": (2.2, 7), "obj23": (2.2, 7), "obj24": (2.2, 7), "obj21": (2.2, 7), "puz21": (1.0, 7.2),
           "puz26": (1.0, 6.3), "puz17": (.9, 6), "puz37": (.88, 6)}


def draw(pkg):
    top_room.draw(pkg)
    top_things.draw(pkg)
    theatre.draw(pkg)
    panel = {"name": "panel", "is": "panel", "at": list(PANEL_AT)}
    room.scene(pkg, "main1", THINGS, DOORS, over=[panel], framing=FRAMING, right=room.RIGHT)
