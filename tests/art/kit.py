#!/usr/bin/env python3
"""Reads the art kit as the packer does, to check it and to render previews of it.

    kit.py render FILE.svg OUT.png [--zoom Z] [--param NAME=VALUE]...

renders one of the kit's pictures: `${name}` is replaced by the parameter's value, and every
material that it names with url(#id) or href="#id" is copied into it, with what that material
names in turn. Z is pixels per unit (2 by default, as the packer bakes).
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)
KIT = pathlib.Path(__file__).resolve().parents[2] / "art"
REF = re.compile(r"""url\(#([^)]+)\)|href=["']#([^"']+)["']""")


def references(text):
    return {a or b for a, b in REF.findall(text)}


def local_ids(root):
    return {el.get("id") for el in root.iter() if el.get("id")}


class Materials:
    """Every element with an id in art/materials/*.svg, by id, and the file that defines it."""

    def __init__(self, folder=KIT / "materials"):
        self.by_id, self.origin, self.duplicates = {}, {}, []
        for path in sorted(folder.glob("*.svg")):
            root = ET.parse(path).getroot()
            for defs in root.iter(f"{{{SVG}}}defs"):
                for el in defs:
                    mid = el.get("id")
                    if not mid:
                        continue
                    if mid in self.by_id:
                        self.duplicates.append((mid, self.origin[mid], path.name))
                    self.by_id[mid], self.origin[mid] = el, path.name

    def closure(self, ids):
        """The materials that `ids` name, with everything they name in turn."""
        todo, seen = list(ids), set()
        while todo:
            mid = todo.pop()
            if mid in seen or mid not in self.by_id:
                continue
            seen.add(mid)
            todo.extend(references(ET.tostring(self.by_id[mid], encoding="unicode")))
        return seen


def substitute(text, params):
    def value(match):
        name = match.group(1)
        if name not in params:
            raise KeyError(f"no value for the parameter ${{{name}}}")
        return str(params[name])
    return re.sub(r"\$\{([A-Za-z_][A-Za-z0-9_]*)\}", value, text)


def resolve(svg_text, materials, params=None):
    """The picture as the packer bakes it: parameters filled in, materials copied in.

    Returns (text, missing ids)."""
    text = substitute(svg_text, params or {})
    root = ET.fromstring(text)
    own = local_ids(root)
    wanted = references(text) - own
    missing = sorted(m for m in wanted if m not in materials.by_id)
    needed = materials.closure(wanted - set(missing))
    if needed:
        defs = ET.Element(f"{{{SVG}}}defs")
        for mid in sorted(needed):
            defs.append(materials.by_id[mid])
        root.insert(0, defs)
    return ET.tostring(root, encoding="unicode"), missing


def render(svg_text, out_png, zoom=2.0):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
    result = subprocess.run(["rsvg-convert", "--zoom", str(zoom), "-o", str(out_png), f.name],
                            capture_output=True, text=True)
    pathlib.Path(f.name).unlink()
    return result.returncode == 0, result.stderr.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["render"])
    parser.add_argument("svg")
    parser.add_argument("png")
    parser.add_argument("--zoom", type=float, default=2.0)
    parser.add_argument("--param", action="append", default=[])
    args = parser.parse_args()
    params = dict(p.split("=", 1) for p in args.param)
    text, missing = resolve(pathlib.Path(args.svg).read_text(), Materials(), params)
    if missing:
        sys.exit(f"{args.svg}: names no material or element {', '.join(missing)}")
    ok, err = render(text, args.png, args.zoom)
    if not ok:
        sys.exit(f"{args.svg}: {err}")


if __name__ == "__main__":
    main()
