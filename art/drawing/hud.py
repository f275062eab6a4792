"""The kit's heads-up display (art/hud/hud.yaml) laid out as a level's layers: each of its parts is
one placement of its own across the views, under the names the framework takes, with the level's
inventory slots and flying item added."""
import copy
import os

import yaml


def hud_layers(kit, kit_rel, slot, flyer, count):
    """kit: the kit folder; kit_rel: the same as the layout names it; slot, flyer: the level's clips
    that show an item kind on each of their frames, centred on their origin; count: the slots."""
    with open(os.path.join(kit, "hud", "hud.yaml")) as f:
        hud = yaml.safe_load(f)
    parts = copy.deepcopy(hud["children"])
    for part in parts:
        in_kit(part, kit_rel + "hud/", count)
    container = next(c for c in walk(parts) if c.get("name") == "mcContainer")
    frames = next(c for c in container["children"] if c.get("name") == "f{i}")
    # each slot is centred on its frame
    x, y = frames["at"]
    container["children"].append({"name": "i{i}", "is": slot, "at": [x + 31, y + 31],
                                  "row": {"count": count, "step": frames["row"]["step"]}})
    parts.append({"name": "_tween", "is": flyer, "at": [-100, -100], "visible": False})
    return parts


def in_kit(node, hud_rel, count):
    """Paths and the slot count of a part of hud.yaml, as the level's layout writes them."""
    if "svg" in node:
        node["svg"] = hud_rel + node["svg"]
    row = node.get("row")
    if row and row.get("count") == "${count}":
        row["count"] = count
    for c in node.get("children", []):
        in_kit(c, hud_rel, count)


def walk(nodes):
    for n in nodes:
        yield n
        yield from walk(n.get("children", []))
