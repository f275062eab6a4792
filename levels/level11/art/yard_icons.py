"""Outlines that the wagon yard and the back tent paint their signs with, from the installed
game-icons set (see scripts/lib.sh), on a 512-unit square: the signs over the locks' dials, the
cards' suits, the dogs and the dove. `icon` places one, filled with one colour."""
import json
import pathlib

ICONS = pathlib.Path(__file__).resolve().parents[3] / "art/node_modules/@iconify-json/game-icons/icons.json"
NAMES = ("crown", "horseshoe", "kite", "dove", "lion", "sitting-dog", "juggling-clubs", "top-hat", "spades", "hearts",
         "clubs", "diamonds", "anchor", "ringing-bell", "swallow", "elephant")
_SET = json.loads(ICONS.read_text())["icons"]
OUTLINES = {name: _SET[name]["body"].replace(' fill="currentColor"', "") for name in NAMES}


def icon(name, x, y, s, fill, extra=""):
    """The outline `name`, s units across, centred on (x, y)."""
    k = s / 512
    return (f'<g transform="translate({x - s / 2:g} {y - s / 2:g}) scale({k:.4f})" fill="{fill}" {extra}>'
            f"{OUTLINES[name]}</g>")
