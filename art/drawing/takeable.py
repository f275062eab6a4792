"""What an inner view makes, marked as a thing to take: a soft glow under it, two sparks on it, a
tapping hand at its foot and, lifted, a shadow on the cloth below. Without the mark a player takes
the finished view for done and reaches for the old item in the bar; players read the glow alone as
"done", so the hand says what to do with it."""
import json
import pathlib

from .framing import item, pic
from .primitives import cbox, shadow

# the tapping hand's outline, from the installed outline set (see scripts/lib.sh)
ICONS = pathlib.Path(__file__).resolve().parent.parent / "node_modules/@iconify-json/game-icons/icons.json"

WARM = ("#ffe6a0", "#ffd070")  # the glow's heart and its rim: a lamp's light, for dark backings


def glint(glow=WARM):
    """A soft glow round what the view has made: it lies there to be taken."""
    heart, rim = glow
    return (f'<defs><radialGradient id="takeGlow"><stop offset="0" stop-color="{heart}" stop-opacity=".7"/>'
            f'<stop offset=".5" stop-color="{rim}" stop-opacity=".3"/><stop offset="1" stop-color="{rim}" stop-opacity="0"/>'
            '</radialGradient></defs><circle r="118" fill="url(#takeGlow)"/>')


SPARK = ("#fff6d0", "#fffbe8", None)  # the spark's rays, its heart, and an edge round them (none on dark backings)


def twinkle(spark=SPARK):
    """Two sparks of light caught on its edges, over it. On a pale backing their edge keeps them seen."""
    rays, heart, edge = spark
    line = f' stroke="{edge}" stroke-width="2.5" stroke-linejoin="round"' if edge else ""
    return "".join(f'<g transform="translate({x} {y}) scale({k})"><path d="M0 -26 L4 -4 L26 0 L4 4 L0 26 L-4 4 L-26 0 L-4 -4 Z" '
                   f'fill="{rays}" opacity=".95"{line}/><circle r="6" fill="{heart}"/></g>' for x, y, k in ((84, -84, 1), (-92, 58, .7)))


def tap_hand():
    """A pale hand whose finger taps the thing, a ring where it touches; dark-edged to read on any
    backing. Its fingertip is at the picture's top left."""
    body = json.loads(ICONS.read_text())["icons"]["click"]["body"].replace(' fill="currentColor"', "")
    return (f'<g transform="translate(-40 -40) scale({80 / 512:.4f})" fill="#fff6e0" stroke="#2a1a0c" stroke-width="22" '
            f'paint-order="stroke" stroke-linejoin="round">{body}</g>')


def register(pkg, glow=WARM, spark=SPARK):
    """The three pictures every takeable thing of a package shares, drawn once: one glow colour a
    package, chosen to read on its backing (a second colour is refused as a picture drawn twice)."""
    pkg.svg("take-glint", cbox(240, 240), glint(glow), "a soft glow about a thing to be taken")
    pkg.svg("take-twinkle", cbox(240, 240), twinkle(spark), "two sparks of light on a thing to be taken")
    pkg.svg("take-lifted", cbox(300, 80), shadow(0, 0, 130, 26, .9), "the shadow on the cloth under a thing lifted up")
    pkg.svg("take-tap", cbox(84, 84), tap_hand(), "a hand tapping a thing to be taken")


def takeable(pkg, name, itm, at, scale, frames, lift=0, glow_scale=1.2, under=136, under_scale=None):
    """What a view makes, `itm` (an item's picture) at `scale`, lying in its glint: one piece to the
    pointer, so that a tap anywhere on it, glow and sparks included, takes the item. Lifted by
    `lift` units, it floats over its shadow (`under` units below its middle), plainly no longer the
    thing that lay there. `register` must have drawn the pictures first."""
    for n in ("take-glint", "take-twinkle", "take-lifted", "take-tap"):
        if n not in pkg.files:
            raise ValueError(f"{name} is takeable before the package drew {n}")
    glow = dict(pic(f"{pkg.pics}/take-glint.svg"), scale=glow_scale)
    spark = dict(pic(f"{pkg.pics}/take-twinkle.svg"), scale=round(scale / 1.8, 3))
    low = pic(f"{pkg.pics}/take-lifted.svg", at=(0, under))
    if under_scale is not None:
        low["scale"] = under_scale
    up = (0, -lift)
    # the hand's fingertip on the thing's lower right edge
    hand = pic(f"{pkg.pics}/take-tap.svg", at=(up[0] + 22 * scale + 40, up[1] + 22 * scale + 40))
    return {"name": name, "frames": frames, "passes": False, "at": list(at),
            "children": ([low] if lift else []) + [dict(glow, at=list(up)), item(None, itm, up, scale), dict(spark, at=list(up)), hand]}
