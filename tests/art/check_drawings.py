#!/usr/bin/env python3
"""Checks the kit's drawings: that each picture reads, names only what exists, renders, keeps
its text legible, and that the inventory bar lets every slot scroll into view.

usage: check_drawings.py [KIT_DIR]
"""
import concurrent.futures
import pathlib
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

import yaml

import kit

# Text fields of the heads-up display and the plate each one is written on.
TEXT_ON = {"timeText": "clock.svg", "txtObject": "header.svg"}
MIN_CONTRAST = 4.5
SLOT_COUNTS = (34, 37, 47)       # the levels' inventory sizes
SCROLL_RANGES = (450, 800)       # the two scroll range constants
NAME_PLATE = 40                  # the slots scroll under the bar's name plate
PLAIN = re.compile(r"^#[0-9a-fA-F]{6}$")
RENDER_ZOOM = 0.5                # enough to show that a picture renders; the bake uses 2


def luminance(hex_colour):
    rgb = [int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    lin = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def parameter_defaults(kit_dir):
    """Every parameter's default, from every prop: what a picture's ${name} is checked with."""
    defaults = {}
    for path in kit_dir.rglob("*.yaml"):
        if "node_modules" in path.parts:
            continue
        for name, declared in (yaml.safe_load(path.read_text()) or {}).get("params", {}).items():
            defaults.setdefault(name, next(iter(declared.values())))
    return defaults


def pictures(kit_dir):
    return sorted(p for p in kit_dir.rglob("*.svg")
                  if "node_modules" not in p.parts and p.parent.name != "materials")


def picture_faults(path, materials, defaults, kit_dir):
    name = path.relative_to(kit_dir)
    try:
        text, missing = kit.resolve(path.read_text(), materials, defaults)
        root = ET.fromstring(text)
    except (ET.ParseError, KeyError) as e:
        return [f"{name}: {e}"]
    faults = [f"{name}: names {m}, which is neither in it nor a material" for m in missing]
    if not root.get("viewBox"):
        faults.append(f"{name}: has no viewBox, so its units are unknown")
    backing = next((el for el in root.iter() if el.get("id") == "backing"), None)
    parent = {child: el for el in root.iter() for child in el}
    for el in root.iter(f"{{{kit.SVG}}}text"):
        fill = el.get("fill")
        node = el
        while fill is None and node in parent:
            node = parent[node]
            fill = node.get("fill")
        if backing is None or not PLAIN.match(backing.get("fill", "")):
            faults.append(f"{name}: text '{el.text}' lies on no plain-coloured backing")
        elif not PLAIN.match(fill or ""):
            faults.append(f"{name}: text '{el.text}' is not filled with a plain colour")
        elif contrast(fill, backing.get("fill")) < MIN_CONTRAST:
            faults.append(f"{name}: text '{el.text}' has a contrast of "
                          f"{contrast(fill, backing.get('fill')):.1f} to its backing")
    if not faults:
        with tempfile.TemporaryDirectory() as tmp:
            ok, err = kit.render(text, pathlib.Path(tmp) / "out.png", RENDER_ZOOM)
            if not ok:
                faults.append(f"{name}: does not render: {err}")
    return faults


def walk_children(clip):
    for child in clip.get("children", []) or []:
        yield child
        yield from walk_children(child)


def hud_faults(kit_dir):
    hud_dir = kit_dir / "hud"
    hud = yaml.safe_load((hud_dir / "hud.yaml").read_text())
    faults = []
    by_name = {c.get("name"): c for c in walk_children(hud) if c.get("name")}
    for name, plate in TEXT_ON.items():
        text = by_name[name]["text"]
        backing = next(el for el in ET.parse(hud_dir / plate).getroot().iter()
                       if el.get("id") == "backing")
        ratio = contrast(text["color"][:7], backing.get("fill"))
        if ratio < MIN_CONTRAST:
            faults.append(f"hud.yaml: {name} has a contrast of {ratio:.1f} on {plate}")

    def view_box(svg):
        return [float(v) for v in ET.parse(hud_dir / svg).getroot().get("viewBox").split()]

    frames = by_name["f{i}"]
    spacer = frames["children"][0]
    x0, y0 = frames["at"]
    step = frames["row"]["step"][1]
    frame_h = view_box(frames["svg"])[3]
    pad_y, pad_h = spacer["at"][1], view_box(spacer["svg"])[3]
    for count in SLOT_COUNTS:
        tops = [y0 + step * k for k in range(count)]
        top = min(min(tops), min(t + pad_y for t in tops))
        bottom = max(max(t + frame_h for t in tops), max(t + pad_y + pad_h for t in tops))
        for scroll_range in SCROLL_RANGES:
            shift = (bottom - top) - scroll_range
            last_top = tops[-1] - top - shift
            if last_top < NAME_PLATE or last_top + frame_h > 500:
                faults.append(f"hud.yaml: with {count} slots and the scroll range {scroll_range} "
                              f"the last slot stops at y {last_top:.0f}..{last_top + frame_h:.0f}")
        if top > 0:
            faults.append(f"hud.yaml: the slot container starts at {top}, not at its origin")
    return faults


def main(kit_dir):
    kit_dir = pathlib.Path(kit_dir)
    materials = kit.Materials(kit_dir / "materials")
    faults = [f"materials: {m} is defined in both {a} and {b}" for m, a, b in materials.duplicates]
    defaults = parameter_defaults(kit_dir)
    paths = pictures(kit_dir)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for found in pool.map(lambda p: picture_faults(p, materials, defaults, kit_dir), paths):
            faults += found
    faults += hud_faults(kit_dir)
    for fault in faults:
        print("FAIL", fault)
    print(f"{len(paths)} pictures checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else kit.KIT))
