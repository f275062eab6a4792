"""The magician's box, `clueiner4`, seen from above and filling the inner view: f1 shut, painted
midnight blue with gold moons and suns, the whole box taking the tap; "a1" f2 the lid open on
twenty brass switches `q1`-`q20` under the engraved plate of twenty suns; "a2" f3 twenty animal
tiles `i1`-`i20`, a gold animal carved at each row's left end, the lid's picture of two tiles
and a two-headed arrow; f4-f11 the tiles sink and a velvet tray rises; f12 the sun ball `obj16`."""
import math

from drawing.framing import pic
from drawing.primitives import cbox, text
from drawing.takeable import takeable

import look
from items import of

SIZE = (560, 400)
FRAMES = 12
ANIMALS = ("elephant", "lion", "horse", "seal")  # the tiles' frames 1 to 4
ROWS = ("elephant", "horse", "lion", "seal")  # the row animals, top to bottom
SW = (52, 60)
SW_STEP = (92, 68)
TILE = 70
T_STEP = (82, 78)


def sun(x, y, r, fill="#ffd040"):
    rays = "".join(f'<path d="M{x + r * 1.2 * math.cos(a):.1f} {y + r * 1.2 * math.sin(a):.1f} L{x + r * 1.8 * math.cos(a):.1f} '
                   f'{y + r * 1.8 * math.sin(a):.1f}" stroke="{fill}" stroke-width="{r / 3:.1f}" stroke-linecap="round"/>'
                   for a in [k * math.pi / 4 for k in range(8)])
    return rays + f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>'


def moon(x, y, r, fill="#3a3a5a"):
    return look.painted("crescent", x, y, 2 * r, fill)


def switch_clip(pkg):
    """`box-switch`: 3 frames, down under a dark moon, up under a shining sun, and the wrap."""
    w, h = SW
    base = (f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="8" fill="#14183a" stroke="#c8a040" stroke-width="2.5"/>')
    hub = '<circle cx="0" cy="14" r="9" fill="url(#brass-warm)" stroke="#5a3a08" stroke-width="1.5"/>'
    down = (base + moon(0, -14, 12, "#5a5a8a") + '<path d="M0 14 L0 27" stroke="#d8b050" stroke-width="7" stroke-linecap="round"/>'
            + hub + '<circle cx="0" cy="27" r="5" fill="#f0d890"/>')
    up = (base + '<circle cx="0" cy="-14" r="17" fill="#ffe890" opacity=".45"/>' + sun(0, -14, 7, "#ffd020")
          + '<path d="M0 14 L0 1" stroke="#d8b050" stroke-width="7" stroke-linecap="round"/>' + hub
          + '<circle cx="0" cy="1" r="5" fill="#fff4c0"/>')
    faces = [look.picture(pkg, f"box-switch-{k}", cbox(w + 6, h + 6), b, f"a brass switch {'up under a sun' if k == 2 else 'down under a moon'}")
             for k, b in ((1, down), (2, up), (3, down))]
    pkg.clips["box-switch"] = {"frames": 3, "stops": [1, 2, 3], "hit": [-w / 2, -h / 2, w, h],
                               "children": [pic(p, frames=[k, k]) for k, p in enumerate(faces, 1)]}


def tile_body(animal):
    t = TILE
    return (f'<rect x="{-t / 2 + 2}" y="{-t / 2 + 3}" width="{t}" height="{t}" rx="8" fill="#000" opacity=".4"/>'
            f'<rect x="{-t / 2}" y="{-t / 2}" width="{t}" height="{t}" rx="8" fill="url(#cream-paint)" stroke="#8a6a30" stroke-width="2"/>'
            + look.painted(animal, 0, 0, t * .78, "#2a1a3a"))


def tile_clip(pkg):
    """`box-tile`: 4 frames, an elephant, a lion, a horse and a seal, each on a cream tile."""
    faces = [look.picture(pkg, f"box-tile-{a}", cbox(TILE + 6, TILE + 6), tile_body(a), f"a cream tile painted with a {a}") for a in ANIMALS]
    pkg.clips["box-tile"] = {"frames": 4, "stops": [1, 2, 3, 4], "hit": [-TILE / 2, -TILE / 2, TILE, TILE],
                             "children": [pic(p, frames=[k, k]) for k, p in enumerate(faces, 1)]}


def switch_at(k):
    r, c = divmod(k, 5)
    return (-2 * SW_STEP[0] + c * SW_STEP[0], -58 + r * SW_STEP[1])


def tile_at(k):
    r, c = divmod(k, 5)
    return (-120 + c * T_STEP[0], -92 + r * T_STEP[1])


def draw(pkg):
    w, h = SIZE
    switch_clip(pkg)
    tile_clip(pkg)
    shell = (f'<rect x="{-w / 2 + 6}" y="{-h / 2 + 10}" width="{w}" height="{h}" rx="18" fill="#000" opacity=".45"/>'
             f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="18" fill="#14183a" stroke="#c8a040" stroke-width="6"/>')
    spots = [(-200, -130), (-120, -70), (-60, -150), (40, -120), (150, -150), (210, -70), (-210, 30), (-130, 120),
             (-40, 150), (60, 110), (170, 130), (220, 40)]
    lid = (shell + f'<rect x="{-w / 2 + 16}" y="{-h / 2 + 16}" width="{w - 32}" height="{h - 32}" rx="12" fill="none" stroke="#c8a040" stroke-width="2" stroke-dasharray="2 8"/>'
           + "".join(sun(x, y, 11) if k % 2 else moon(x, y, 16, "#e8c048") for k, (x, y) in enumerate(spots))
           + '<circle r="70" fill="#1c2250" stroke="#c8a040" stroke-width="4"/>' + sun(0, 0, 26, "#ffd040")
           + moon(-4, 0, 30, "#e8c048") + '<rect x="-22" y="184" width="44" height="26" rx="6" fill="url(#brass-warm)"/>')
    inside = shell + f'<rect x="{-w / 2 + 20}" y="{-h / 2 + 20}" width="{w - 40}" height="{h - 40}" rx="10" fill="#0a0c20"/>'
    plate = ('<rect x="-140" y="-48" width="280" height="96" rx="8" fill="url(#brass-warm)" filter="url(#metal-relief)"/>'
             '<rect x="-132" y="-40" width="264" height="80" rx="5" fill="none" stroke="#7a5210" stroke-width="2"/>'
             + "".join(sun(-2 * 46 + c * 46, -30 + r * 20, 4.6, "#5a3606") for r in range(4) for c in range(5)))
    rows = "".join(f'<rect x="-250" y="{y - 34}" width="70" height="68" rx="8" fill="#2a1a3a"/>' + look.painted(a, -215, y, 56, "#f0c040")
                   for a, y in zip(ROWS, [tile_at(r * 5)[1] for r in range(4)]))
    hint = ('<g transform="translate(-60 -156)">'
            '<rect x="-40" y="-14" width="26" height="26" rx="4" fill="url(#cream-paint)"/><rect x="14" y="-14" width="26" height="26" rx="4" fill="url(#cream-paint)"/>'
            '<path d="M-24 -20 Q0 -44 24 -20" stroke="#f0c040" stroke-width="3" fill="none"/>'
            '<path d="M-30 -22 L-22 -14 L-20 -26 Z M30 -22 L22 -14 L20 -26 Z" fill="#f0c040"/></g>'
            + text(60, -150, "Tap two to swap", 18, "#f4e6c4"))
    shut = look.picture(pkg, "box-shut", cbox(w + 20, h + 20), lid, "the magician's box, shut")
    base = look.picture(pkg, "box-inside", cbox(w + 20, h + 20), inside, "the magician's box, open")
    plate_p = look.picture(pkg, "box-plate", cbox(330, 100), plate, "the engraved plate of twenty suns")
    rows_p = look.picture(pkg, "box-rows", cbox(w, h), rows + hint, "the row animals carved in gold, the lid's picture of a swap")
    sorted_ = look.picture(pkg, "box-sorted", cbox(w, h), "".join(
        f'<g transform="translate({tile_at(k)[0]} {tile_at(k)[1]})">{tile_body(ANIMALS[(1, 3, 2, 4)[k // 5] - 1])}</g>' for k in range(20)),
        "the tiles sorted by their rows")
    # the velvet tray: a gold-edged cushion, buttoned, its folds pulled to the buttons
    tufts = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#40040e"/><circle cx="{x - 1}" cy="{y - 1}" r="1.6" fill="#e86a7a"/>'
                    for x in (-96, 96) for y in (-50, 50))
    folds = "".join(f'<path d="M{x} {y} Q{x * .5} {y * .5} 0 0" stroke="#40040e" stroke-width="3" fill="none" opacity=".35"/>'
                    for x in (-96, 96) for y in (-50, 50))
    tray = look.picture(pkg, "box-tray", cbox(300, 200), '<rect x="-136" y="-84" width="280" height="180" rx="16" fill="#000" opacity=".45"/>'
                        '<rect x="-140" y="-90" width="280" height="180" rx="16" fill="url(#velvet-crimson)" stroke="url(#brass-warm)" stroke-width="5"/>'
                        '<rect x="-126" y="-76" width="252" height="152" rx="12" fill="#fff" opacity=".06"/>' + folds + tufts,
                        "a velvet tray, buttoned")
    parts = [pic(base, frames=[2, 12]), pic(shut, frames=[1, 1]), pic(plate_p, frames=[2, 2], at=(0, -136)),
             pic(rows_p, frames=[3, 3])]
    parts += [{"name": f"q{k + 1}", "is": "box-switch", "at": list(switch_at(k)), "frames": [2, 2]} for k in range(20)]
    parts += [{"name": f"i{k + 1}", "is": "box-tile", "at": list(tile_at(k)), "frames": [3, 3]} for k in range(20)]
    parts += [pic(sorted_, frames=[4, 11], keys={4: {"alpha": 1, "scale": [1, 1]}, 10: {"alpha": 0, "scale": [.8, .8]}}),
              look.fade(tray, (6, 12), (0, 10)), take(pkg, "obj16", 16, (0, 10), 1.4, 12)]
    look.staged(pkg, "clueiner4", SIZE, FRAMES, parts, labels={"a1": 2, "a2": 3}, stops=[1, 2, 3, 12])


def take(pkg, name, kind, at, scale, frame, lift=20):
    """The box's reward on its last frame, lifted in its glint over its shadow on the velvet: the
    thing to take, not a picture of the box done."""
    return takeable(pkg, name, of(kind), at, scale, [frame, frame], lift=lift, glow_scale=round(min(.72 * scale, 1.45), 3),
                    under=round(54 * scale - lift), under_scale=round(scale / 2.6, 3))
