"""The kitchen's four puzzles: the puzzle box (zoom11), the hen on her nest (zoom19), the tile
panel over the hearth (zoom31) and the front door's tithe lock (zoom32). Each is drawn in its own
module at the size kitchen_layout gives it, and magnified in its close-up about where it stands."""
import kitchen_layout
import kitchen_puzzles_box
import kitchen_puzzles_door
import kitchen_puzzles_hen
import kitchen_puzzles_tiles

LABELS = {"puzzlebox": "zoom11", "box": "zoom19", "swappuzzle": "zoom31", "coinbox": "zoom32"}
# each thing's size in its close-up, as the room gives it
SIZES = {name: kitchen_layout.THINGS[name].size for name in LABELS}
# what a close-up lays over its magnified backdrop, in room units: zoom11 the harvest slate at
# the box's left, drawn sharp, its chalk tallies the clue to the dials
UNDER = {"puzzlebox": [{"is": "harvestSlate", "at": (0, 0)}]}
START = kitchen_puzzles_tiles.START
ROOM_COPY = {"swappuzzle": "swappuzzle_room"}  # main3's copy, where no code lays the tiles out


def draw(pkg):
    kitchen_puzzles_box.draw(pkg)
    kitchen_puzzles_hen.draw(pkg)
    kitchen_puzzles_tiles.draw(pkg)
    kitchen_puzzles_door.draw(pkg)
    for name, label in LABELS.items():
        t = kitchen_layout.THINGS[name]
        pkg.closeup(label, "main3", [(name, name, t.at, t.scale)], under=UNDER.get(name, ()))
