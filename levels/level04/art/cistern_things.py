"""The cistern's things, each a clip drawn at its close-up size about its origin: the pipe's valve
(`pipe1`, worked in the room), the star at the pool's edge, and the two pictures its close-ups
lay large over the magnified room: the mosaic and the light well seen from below."""
import math
import random

from drawing.framing import item, pic
from drawing.perspective import f, glow, path, rect, stars

import cistern_mosaic
import crypt_tufa as T
from items import of

WHEEL_R = 84          # the handwheel's rim, at close-up size: the item is drawn 1.4 times its slot size


def valve(pkg):
    """`pipe1`: where the lead pipe goes into the rock, a bronze boss with the bare square spindle
    of its valve standing out of it; round it, the outline of the wheel that belongs on it,
    scratched in the tufa. Frames 2 to 11 the wheel is set on the spindle and turned; on 12 it
    stays there, turned, and the stream runs on in the pipe (its `oc` an empty child, the box
    lying at the pipe's far mouth in the gallery)."""
    rng = random.Random(31)
    r = WHEEL_R
    scratch = []
    for k in range(6):
        a = math.radians(90 + 60 * k)
        scratch.append(f"M{f(18 * math.cos(a))} {f(18 * math.sin(a))} L{f((r - 8) * math.cos(a))} {f((r - 8) * math.sin(a))}")
    wobble = " ".join(f"M{f(r * math.cos(t) + rng.uniform(-1.5, 1.5))} {f(r * math.sin(t) + rng.uniform(-1.5, 1.5))} "
                      f"A{r} {r} 0 0 1 {f(r * math.cos(t + .9))} {f(r * math.sin(t + .9))}" for t in (i * 1.05 for i in range(6)))
    # the outline scratched pale into the rock, a second time a little off, as a hand scratches:
    # a picture of its own, shown only while the spindle is bare (the wheel covers it once set)
    outline = (path(wobble, "none", 'stroke="#e4dcec" stroke-width="2.2" opacity=".55" stroke-dasharray="10 4"')
               + path(" ".join(scratch), "none", 'stroke="#e4dcec" stroke-width="2" opacity=".45" stroke-dasharray="7 4"')
               + f'<circle r="{r + 4}" fill="none" stroke="#e4dcec" stroke-width="1" opacity=".3"/>')
    pkg.svg("cs-valve-outline", (-92, -92, 184, 184), T.lit(outline), "the wheel's outline scratched round the bare spindle")
    body = [
        run_into_rock(),
        # the pipe's last bend into the boss from below
        rect(-17, 20, 34, 100, "url(#lw-lead)", 'filter="url(#metal-relief)"'),
        rect(-17, 20, 8, 100, "#fff", 'opacity=".15"'),
        # the boss: a round bronze flange fixed to the rock with four nails, the valve's body on it
        f'<circle cx="4" cy="6" r="46" fill="#000" opacity=".45" filter="url(#soft)"/>',
        '<circle r="44" fill="url(#lw-bronze)" filter="url(#metal-relief)"/>',
        "".join(f'<circle cx="{f(34 * math.cos(a))}" cy="{f(34 * math.sin(a))}" r="4" fill="url(#lw-verdigris)"/>'
                for a in (math.radians(45 + 90 * k) for k in range(4))),
        '<circle r="26" fill="url(#lw-verdigris)" filter="url(#metal-relief)"/>',
        '<circle r="26" fill="none" stroke="#1a2018" stroke-width="2"/>',
        # the spindle's square end, standing out towards the viewer
        '<rect x="-9" y="-9" width="18" height="18" fill="#000" opacity=".5" transform="translate(4 5)"/>',
        '<rect x="-9" y="-9" width="18" height="18" fill="url(#lw-bronze)" filter="url(#metal-relief)"/>',
        '<rect x="-9" y="-9" width="18" height="4" fill="#fff" opacity=".25"/>',
        T.cool_edge("M-42 -14 A44 44 0 0 1 -14 -42", 2.5, .5)]
    pkg.svg("cs-valve", (-160, -110, 270, 240), T.lit("".join(body)), "the pipe's valve: its boss, the bare spindle, the wheel's outline")
    # the stream in the pipe once it runs: a drop at the boss's seam and a dark wet streak below it
    wet = (rect(-14, 46, 6, 60, "#0c1824", 'opacity=".45"') + '<ellipse cx="-11" cy="112" rx="5" ry="3" fill="#9ab8e8" opacity=".6"/>')
    pkg.svg("cs-valve-wet", (-20, 40, 20, 80), T.lit(wet), "the water seeping at the valve's seam once it runs")
    wheel = item(None, of(4), (0, 0), 1.4, [2, 12],
                 keys={2: {"alpha": .25, "scale": 1.7}, 4: {"alpha": 1, "scale": 1.4, "rotate": 0}, 11: {"rotate": 300}})
    # its clip is `pipeValve`, placed as `pipe1`: the gallery's clip of the pipe's mouth is `pipe1`
    pkg.clips["pipeValve"] = {
        "frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{pkg.pics}/cs-valve.svg",
        "hit": [-100, -100, 200, 200],
        "children": [pic(f"{pkg.pics}/cs-valve-outline.svg", frames=[1, 1]),
                     pic(f"{pkg.pics}/cs-valve-wet.svg", frames=[8, 12], keys={8: {"alpha": 0}, 12: {"alpha": 1}}),
                     wheel,
                     *rush(pkg),
                     # the box lies at the gallery's mouth, not here: `oc` draws nothing and has no
                     # area, so a tap on the turned wheel takes nothing
                     {"name": "oc", "frames": [12, 12], "input": False}]}


RUN_X = -140         # where the pipe's run from the boss goes into the rock, towards the gallery


def run_into_rock():
    """The pipe's run out of the boss to the left, along the wall and into the rock through a
    ragged hole: the way the water goes, on to the gallery."""
    x = RUN_X
    return (rect(x + 6, -11, -x - 40, 28, "#000", 'opacity=".4" filter="url(#soft)"')
            + rect(x, -14, -x - 36, 26, "url(#lw-lead)", 'filter="url(#metal-relief)"')
            + rect(x, -14, -x - 36, 6, "#fff", 'opacity=".16"')
            + rect(-96, -18, 8, 34, "url(#lw-iron)")
            # the hole it goes in by: dark, ragged, the tufa's lip pale above it
            + path(f"M{x - 4} -26 L{x + 10} -30 L{x + 16} -18 L{x + 14} 4 L{x + 18} 22 L{x + 4} 28 L{x - 8} 20 Z", "#0a080c")
            + path(f"M{x - 4} -26 L{x + 10} -30 L{x + 16} -18", "none", 'stroke="#e4dcec" stroke-width="2" opacity=".4"'))


def rush(pkg):
    """Once the wheel turns, the water rushing off along the run into the rock: streaks along the
    lead running left, spray bursting where it goes in, a mist drifting into the rock. They stay on
    the turned valve, so that the player looks where the water went."""
    x = RUN_X
    line = 'stroke="{c}" stroke-width="{w}" stroke-linecap="round" opacity="{op}"'
    # streaks alongside the run, thick at their heads on the left and thinning to the right
    streaks = "".join(
        path(f"M{x + d} {y} L{x + d + n} {y + 1}", "none", line.format(c="#e4efff", w=w, op=op))
        + path(f"M{x + d + n} {y + 1} L{x + d + n + 22} {y + 1.4}", "none", line.format(c="#e4efff", w=w / 2, op=op * .6))
        for d, y, n, w, op in ((10, -26, 30, 6, .8), (18, 24, 26, 6, .75), (4, -2, 40, 7, .9), (30, -40, 16, 4, .6),
                               (34, 36, 14, 4, .55)))
    heads = "".join(path(f"M{x + 40 + d} {y - 9} L{x + 26 + d} {y} L{x + 40 + d} {y + 9}", "none",
                         line.format(c="#f4f8ff", w=5, op=.85) + ' stroke-linejoin="round"') for d, y in ((0, -1), (22, -1)))
    # the spray where the run goes into the rock, flung on to the left
    spray = ("".join(f'<circle cx="{x + dx}" cy="{dy}" r="{rr}" fill="#d6e6ff" opacity="{op}"/>'
                     for dx, dy, rr, op in ((-12, -30, 6, .8), (-22, -14, 5, .7), (-16, 16, 6, .75), (-30, 2, 4, .6),
                                            (-6, -40, 4, .6), (-4, 38, 4.5, .6), (-34, -24, 3.5, .5), (-32, 26, 3.5, .5)))
             + f'<ellipse cx="{x - 6}" cy="0" rx="30" ry="42" fill="#cfe0ff" opacity=".2" filter="url(#soft)"/>')
    # not in the lamp's light: the water catches the light well's, cool
    pkg.svg("cs-valve-rush", (x - 50, -56, 134, 112), spray + streaks + heads,
            "the water rushing off along the pipe's run into the rock")
    src = f"{pkg.pics}/cs-valve-rush.svg"
    return [pic(src, frames=[6, 12], keys={6: {"at": [24, 0], "alpha": 0}, 8: {"at": [0, 0], "alpha": 1},
                                           10: {"at": [6, 0]}, 12: {"at": [0, 0]}})]


def star(pkg):
    """`star3`: a gilt star lying on the pool's curb, on its shadow, a glint on one point."""
    body = (T.shadow_soft(6, 40, 50, 10) + glow(0, 0, 70, 60, "url(#warm-light)", .5))
    pkg.svg("cs-star-shadow", (-70, -60, 140, 120), T.lit(body), "the star's shadow and glint on the curb")
    pkg.clips["star3"] = {"passes": False, "hit": [-60, -60, 120, 120],
                          "children": [pic(f"{pkg.pics}/cs-star-shadow.svg"), item(None, of(14), (0, 0), 1.0, rotate=-14)]}


MOSAIC_SIZE = (456, 288)
SHAFT_SIZE = (560, 420)


def mosaic(pkg):
    """The mosaic alone at close-up size, centred on its origin, for zoom25 to lay sharp over the
    magnified room."""
    w, h = MOSAIC_SIZE
    body = f'<g transform="translate({-w / 2} {-h / 2})">{cistern_mosaic.mosaic(w, h)}</g>'
    frame = (rect(-w / 2 - 16, -h / 2 - 16, w + 32, h + 32, "url(#lw-marble)")
             + rect(-w / 2 - 16, h / 2 + 10, w + 32, 8, "#000", 'opacity=".35"'))
    light = (glow(-40, -h / 2, 260, 120, "url(#cool-light)", .9) + glow(w / 2, h / 2, 200, 160, op=.5)
             + rect(-w / 2, -h / 2, w, h, "#1a1628", 'opacity=".12"'))
    pkg.svg("cs-mosaic", (-w / 2 - 20, -h / 2 - 20, w + 40, h + 44), T.with_fills(frame + body + light),
            "the mosaic of sky, air and sea: four suns, four birds, four fish, a gap in the middle of each band")
    pkg.clips["csMosaic"] = {"svg": f"{pkg.pics}/cs-mosaic.svg", "input": False}


def shaft(pkg):
    """The light well seen from below: the shaft's round wall going up and narrowing, dark at its
    mouth, paler and blue higher up where the moon reaches it, scored by the diggers' picks; at its
    top the night sky, a few stars and the moon's edge."""
    w, h = SHAFT_SIZE
    rng = random.Random(4)
    top_rx, top_ry, top_cx, top_cy = w * .11, h * .11, w * .06, -h * .16
    # the shaft's wall as rings from its mouth up to the sky, each smaller, a little further towards
    # the moon, and paler: black at the lip, moon-blue high up
    out = []
    steps = 16
    for k in range(steps):
        t = k / steps
        cx, cy = top_cx * t ** .8, top_cy * t ** .8
        rx, ry = w / 2 + (top_rx * 1.15 - w / 2) * t ** .8, h / 2 + (top_ry * 1.15 - h / 2) * t ** .8
        c0, c1 = (14, 12, 20), (150, 164, 196)
        tt = t ** 1.8
        col = "#%02x%02x%02x" % tuple(round(a + (b - a) * tt) for a, b in zip(c0, c1))
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{col}"/>')
    out.append(f'<ellipse rx="{w / 2}" ry="{h / 2}" fill="#6a6478" opacity=".18" filter="url(#stone-relief)"/>')
    for _ in range(40):
        a, t = rng.uniform(0, 2 * math.pi), rng.uniform(.1, .85)
        rx, ry = w / 2 + (top_rx - w / 2) * t, h / 2 + (top_ry - h / 2) * t
        x, y = top_cx * t + rx * math.cos(a), top_cy * t + ry * math.sin(a)
        out.append(path(f"M{f(x)} {f(y)} l{f(-math.cos(a) * 14 * (1 - t))} {f(-math.sin(a) * 14 * (1 - t))}", "none",
                        'stroke="#141018" stroke-width="1.4" opacity=".35"'))
    out.append(f'<clipPath id="cs-sky"><ellipse cx="{f(top_cx)}" cy="{f(top_cy)}" rx="{f(top_rx)}" ry="{f(top_ry)}"/></clipPath>'
               f'<g clip-path="url(#cs-sky)"><rect x="-80" y="-140" width="200" height="160" fill="#0c1634"/>'
               + stars(rng, 10, top_cx - top_rx, top_cy - top_ry, top_cx + top_rx, top_cy + top_ry, 1.3)
               + f'<circle cx="{f(top_cx + top_rx * .9)}" cy="{f(top_cy - top_ry * .6)}" r="28" fill="{T.MOON}"/>'
               + f'<circle cx="{f(top_cx + top_rx * .9 - 9)}" cy="{f(top_cy - top_ry * .6 + 5)}" r="6" fill="#b8c4dc" opacity=".6"/></g>')
    out.append(glow(top_cx, top_cy, w * .3, h * .3, "url(#cool-light)", 1))
    # the mouth's lip, nearest, lit warm from the lamp below
    out.append(f'<ellipse rx="{w / 2 - 3}" ry="{h / 2 - 3}" fill="none" stroke="#7a6250" stroke-width="6" opacity=".45"/>')
    pkg.svg("cs-shaft", (-w / 2 - 4, -h / 2 - 4, w + 8, h + 8), T.with_fills("".join(out)),
            "the light well seen from below, up to the stars and the moon's edge")
    pkg.clips["csShaft"] = {"svg": f"{pkg.pics}/cs-shaft.svg", "input": False}


def draw(pkg):
    valve(pkg)
    star(pkg)
    mosaic(pkg)
    shaft(pkg)
