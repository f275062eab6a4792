"""The inner views iner1 to iner6: an item held up close on the tarred sailcloth, each a clip
that the rules play once: a drop, or a tap, and what it makes on its last frame (`oc`)."""
from drawing.framing import child, item, pic
from drawing.perspective import path, rect
from drawing.primitives import shadow, sign
from drawing.takeable import register, takeable as take

import palette
import vault
from items import of

AT = (354, 256)  # where the held thing lies, the middle of the cloth left of the bar
BIG = 2.6  # an item held up close, against its size in the bar


def draw(pkg):
    cloth(pkg)
    pkg.close_button()
    register(pkg)
    views = {1: ("puz1in1", grapnel(pkg)), 2: ("in2_mc", crate(pkg)), 3: ("in3_mc", case(pkg)), 4: ("in4_mc", matchbox(pkg)),
             5: ("in5_mc", chain(pkg)), 6: ("in6_mc", chart(pkg))}
    for k, (name, clip) in views.items():
        pkg.clips[name] = clip
        pkg.scenes[f"iner{k}"] = {"things": [{"is": "bg_inner"}, {"name": name, "is": name, "at": list(AT)},
                                             {"name": "closeBtn", "is": "closeButton", "at": [650, 96]}]}


def cloth(pkg):
    """The tarred sailcloth every held thing lies on: dark canvas, its seams, a lamp's glow on it."""
    body = ('<defs><radialGradient id="sailLight" cx=".44" cy=".48" r=".75"><stop offset="0" stop-color="#4a3e32"/>'
            '<stop offset=".6" stop-color="#2a221c"/><stop offset="1" stop-color="#120e0a"/></radialGradient></defs>'
            '<rect width="800" height="500" fill="url(#sailLight)" filter="url(#cloth-relief)"/>'
            + "".join(path(f"M{x} -10 Q{x + 14} 250 {x - 6} 510", "none", 'stroke="#0c0806" stroke-width="3" opacity=".55"')
                      + path(f"M{x + 7} -10 Q{x + 21} 250 {x + 1} 510", "none", 'stroke="#6a5a48" stroke-width="1.5" stroke-dasharray="6 7" opacity=".45"')
                      for x in (150, 420, 690))
            + '<rect width="800" height="500" fill="url(#vignette)"/>')
    pkg.svg("sailcloth", (0, 0, 800, 500), body, "the tarred sailcloth a held thing lies on")
    pkg.clips["bg_inner"] = {"svg": f"{pkg.pics}/sailcloth.svg", "input": False}


def held_hit(w, h):
    return [-w / 2, -h / 2, w, h]


def combining(pkg, held, joined, comes, come_from, frames=12):
    """A drop's view: the held item on frame 1; from frame 2 the dropped one comes to it and they
    join; what they make is `oc` on the last frame."""
    return {"frames": frames, "stops": [1, frames], "hit": held_hit(320, 320), "children": [
        item(None, of(held), (0, 0), BIG, [1, frames - 1]),
        item(None, of(comes), come_from, BIG * .8, [2, frames - 1],
             keys={2: {"at": list(come_from), "alpha": .2}, frames - 3: {"at": [20, -40], "alpha": 1}, frames - 1: {"alpha": 0}}),
        # lifted off the cloth, larger and in its glint: what the player takes, not what was held
        take(pkg, "oc", of(joined), (0, 0), BIG * 1.04, [frames, frames], lift=26)]}


def grapnel(pkg):
    """iner1: the grapnel, its eye empty; the Rope dropped on it is knotted on."""
    return combining(pkg, 2, 3, 1, (-220, 100))


def chain(pkg):
    """iner5: the chain with its open shackle; the small Anchor dropped on it is shackled on."""
    return combining(pkg, 10, 17, 16, (200, 120))


def case(pkg):
    """iner3: the buckled leather case; a tap opens it and the spyglass slides out, drawn."""
    return {"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "hit": held_hit(320, 320), "children": [
        item(None, of(7), (0, 0), BIG, [1, 9], keys={5: {"alpha": 1}, 9: {"alpha": .3, "at": [-60, 20]}}),
        item(None, of(8), (0, 0), BIG * .7, [3, 9], keys={3: {"alpha": 0, "at": [-30, 0]}, 9: {"alpha": 1, "at": [40, -20]}}),
        take(pkg, "oc", of(8), (0, 0), BIG, [10, 10])]}


def crate(pkg):
    """iner2: the nailed crate seen from above; the Hammer strikes its lid, the lid splits, the
    spyglass case lies inside. Grey weathered boards between tarred battens, as the item shows it."""
    box = (shadow(0, 124, 190, 20, .8)
           + '<rect x="-170" y="-110" width="340" height="230" rx="6" fill="#231a12"/>'
           + '<path d="M-176 -40 Q-206 -5 -176 30 M176 -40 Q206 -5 176 30" fill="none" stroke="url(#tarred-hemp)" stroke-width="10"/>'
           + rect(-150, -96, 300, 196, "#120a04") + rect(-150, -96, 300, 50, "#000", 'opacity=".5"'))
    lid = ("".join(rect(-150, -98 + 50 * i, 300, 46, "url(#weathered)", 'filter="url(#wood-relief)"') for i in range(4))
           + "".join(rect(x, -106, 22, 222, "#231a12", 'filter="url(#wood-relief-v)"') for x in (-168, 146))
           + "".join(f'<circle cx="{x}" cy="{-75 + 50 * i}" r="4.5" fill="#c9c2b2"/>' for x in (-132, 132) for i in range(4)))
    pkg.svg("crate-box", (-210, -130, 420, 280), box, "the crate, its lid off: the inside")
    half = lambda side: (f'<clipPath id="lidHalf"><path d="{"M-170 -110 H4 L-8 -40 L6 10 L-4 60 L2 120 H-170 Z" if side < 0 else "M170 -110 H4 L-8 -40 L6 10 L-4 60 L2 120 H170 Z"}"/></clipPath>'
                         f'<g clip-path="url(#lidHalf)">{lid}</g>')
    pkg.svg("crate-lid-left", (-170, -110, 178, 230), half(-1), "the crate's lid, its left half")
    pkg.svg("crate-lid-right", (-10, -110, 180, 230), half(1), "the crate's lid, its right half")
    return {"frames": 12, "stops": [1, 12], "hit": held_hit(340, 240), "svg": f"{pkg.pics}/crate-box.svg", "children": [
        take(pkg, "oc", of(7), (0, 0), 1.6, [12, 12]),
        child(svg=f"{pkg.pics}/crate-lid-left.svg", input=False, pivot=[-166, 0],
              keys={8: {"rotate": 0, "scale": [1, 1]}, 12: {"rotate": -8, "scale": [.25, 1], "at": [-190, 10]}}),
        child(svg=f"{pkg.pics}/crate-lid-right.svg", input=False, pivot=[166, 0],
              keys={8: {"rotate": 0, "scale": [1, 1]}, 12: {"rotate": 8, "scale": [.25, 1], "at": [190, 10]}}),
        item(None, of(5), (120, -150), BIG * .7, [2, 8],
             keys={2: {"rotate": -40, "alpha": .4}, 4: {"rotate": 10, "at": [60, -60], "alpha": 1}, 6: {"rotate": -40, "at": [120, -150]},
                   8: {"rotate": 10, "at": [60, -60], "alpha": 0}})]}


def matchbox(pkg):
    """iner4: the matchbox from above, as the item shows it: a yellow label edged in red with a red
    flame, brown striking strips down its long sides. A tap slides out its tray with one match."""
    sleeve = (shadow(0, 84, 170, 16, .8)
              + '<rect x="-150" y="-70" width="300" height="150" rx="6" fill="#e8b828" filter="url(#bevel)"/>'
              '<rect x="-136" y="-50" width="272" height="110" rx="4" fill="none" stroke="#c0281c" stroke-width="7"/>'
              '<rect x="-150" y="-70" width="300" height="14" fill="#6e3a1a" filter="url(#cloth-relief)"/>'
              '<rect x="-150" y="66" width="300" height="14" fill="#6e3a1a" filter="url(#cloth-relief)"/>'
              + sign("flame", 0, 5, 70, "#c0281c"))
    tray = ('<rect x="-146" y="-64" width="292" height="138" rx="4" fill="#a81e14" filter="url(#bevel)"/>'
            '<rect x="-134" y="-52" width="268" height="114" rx="3" fill="#5a2a12"/>')
    pkg.svg("matchbox-sleeve", (-160, -80, 320, 190), sleeve, "the matchbox's sleeve: its label and striking strips")
    pkg.svg("matchbox-tray", (-150, -68, 300, 146), tray, "its tray")
    return {"frames": 8, "labels": {"a1": 2}, "stops": [1, 8], "hit": held_hit(300, 160), "children": [
        child(svg=f"{pkg.pics}/matchbox-tray.svg", input=False, keys={2: {"at": [0, 0]}, 7: {"at": [170, 0]}}),
        take(pkg, "oc", of(13), (210, 0), 1.5, [8, 8]),
        pic(f"{pkg.pics}/matchbox-sleeve.svg")]}


# ---------------------------------------------------------------- the captain's chart

ROSES = {"lighthouse": (0, -106), "anchor": (-176, 0), "wheel": (176, 0), "whale": (0, 106)}


def rose(sign, x, y, turn, double):
    """A compass rose as the captain drew it: its ring, its eight ticks, its needle set, its sign beside it."""
    a = 45 * turn
    return (f'<g transform="translate({x} {y})">'
            '<circle r="60" fill="#e8d8b0" opacity=".5"/>'
            '<circle r="56" fill="none" stroke="#4a2e14" stroke-width="3"/><circle r="46" fill="none" stroke="#4a2e14" stroke-width="1.5"/>'
            + palette.rose_ticks(54, "#3a2410", 3)
            + '<path d="M0 -70 L-7 -58 H7 Z" fill="#a02414"/>'
            + f'<g transform="rotate({a})">{palette.needle(42, double, "#2a1a0c")}</g>'
            + '<circle cx="58" cy="-50" r="24" fill="#d8c49a" stroke="#4a2e14" stroke-width="2"/>'
            + palette.emblem(sign, 58, -50, 34, "#4a2e14") + "</g>")


def chart_face():
    out = ['<rect x="-262" y="-190" width="524" height="384" fill="#000" opacity=".45" transform="translate(8 10)"/>',
           '<rect x="-262" y="-190" width="524" height="384" rx="4" fill="url(#parchment)" filter="url(#plaster-relief)"/>',
           path("M-262 -64 H262 M-262 64 H262 M-88 -190 V194 M88 -190 V194", "none", 'stroke="#6a5030" stroke-width="1.5" opacity=".35"'),
           # the coast the captain charted, and the lines joining his four roses
           path("M-262 160 Q-200 120 -150 150 T-40 150 Q20 170 80 140 T262 150", "none", 'stroke="#6a4a28" stroke-width="3"'),
           path("M-176 0 L0 -106 L176 0 L0 106 Z", "none", 'stroke="#8a6a40" stroke-width="2" stroke-dasharray="10 8"')]
    for (sign, double), turn in zip(vault.DIALS, vault.SOLVED):
        out.append(rose(sign, *ROSES[sign], turn, double))
    return "".join(out)


def chart(pkg):
    """iner6: the chart folded under its wax seal; a tap unfolds it on its four compass roses."""
    folded = (shadow(0, 90, 140, 14, .8)
              + '<rect x="-120" y="-84" width="240" height="168" rx="3" fill="url(#parchment)" filter="url(#plaster-relief)"/>'
              + path("M-120 -20 H120 M-40 -84 V84", "none", 'stroke="#6a5030" stroke-width="2" opacity=".6"')
              + '<path d="M-120 -84 L-80 -40 L-120 -20" fill="#000" opacity=".12"/>'
              + '<circle cx="20" cy="10" r="30" fill="#9a1c14" filter="url(#emboss)"/>'
              + palette.emblem("anchor", 20, 10, 36, "#5a0c08"))
    pkg.svg("chart-folded", (-130, -110, 260, 220), folded, "the Clue paper: a chart folded under a red wax seal")
    pkg.svg("chart-open", (-272, -200, 544, 410), chart_face(),
            "the captain's chart: four compass roses in a diamond, each with its needle set and its sign")
    return {"frames": 10, "labels": {"a1": 2}, "stops": [1, 10], "hit": held_hit(260, 200), "children": [
        pic(f"{pkg.pics}/chart-folded.svg", frames=[1, 5], keys={2: {"alpha": 1}, 5: {"alpha": 0}}),
        pic(f"{pkg.pics}/chart-open.svg", frames=[3, 10], keys={3: {"alpha": 0, "scale": [.4, .4]}, 9: {"alpha": 1, "scale": [1, 1]}})]}
