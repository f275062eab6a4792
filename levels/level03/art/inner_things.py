"""Things opened in the hand over the tea towel: the carved box (iner2, `ibox`), whose lid slides
out on the wooden star, and the lemon on its board (iner3, `iorange`), cut by the knife on the
sun medallion."""
import math

from drawing.framing import item, pic
from drawing.perspective import path
from drawing.primitives import cbox, shadow

from items import of


def ibox(pkg):
    """ibox, 12 frames: shut, the thumb notch at the lid's end; the lid slides out to the right;
    the wooden star on red wool inside on 12."""
    body = (shadow(8, 150, 210, 22, .85)
            + '<path d="M-170 110 L-170 146 Q-170 152 -162 152 H162 Q170 152 170 146 V110 Z" fill="url(#walnut)" filter="url(#wood-relief)"/>'
            '<path d="M-170 110 L-170 146 Q-170 152 -162 152 H162 Q170 152 170 146 V110 Z" fill="#000" opacity=".3"/>'
            '<path d="M-150 134 H150" stroke="#f0c890" stroke-width="1.5" opacity=".3"/>'
            '<rect x="-170" y="-110" width="340" height="226" rx="10" fill="url(#oak)" filter="url(#wood-relief)"/>'
            '<rect x="-150" y="-90" width="300" height="186" rx="4" fill="#1a0c06"/>'
            '<rect x="-146" y="-86" width="292" height="178" rx="3" fill="url(#wool-red)" filter="url(#cloth-relief)"/>'
            '<rect x="-146" y="-86" width="292" height="30" fill="#000" opacity=".45"/>'
            '<path d="M-170 -100 Q-170 -110 -160 -110 H160" fill="none" stroke="#f0c890" stroke-width="2.5" opacity=".5"/>')
    # the rosette carved in the lid: each petal cut in, its lower edge catching the light
    petal = '<ellipse cx="0" cy="-34" rx="11" ry="28" transform="rotate({a})" fill="{c}" opacity="{o}"/>'
    rosette = ("".join(petal.format(a=a, c="#e8b07a", o=".45").replace('cy="-34"', 'cy="-32"') for a in range(0, 360, 45))
               + "".join(petal.format(a=a, c="#3a200c", o=".75") for a in range(0, 360, 45)))
    lid = ('<rect x="-154" y="-96" width="308" height="198" rx="4" fill="url(#oak)" filter="url(#wood-relief)"/>'
           '<rect x="-154" y="-96" width="308" height="198" rx="4" fill="#fff" opacity=".05"/>'
           '<path d="M-154 -84 H154 M-154 90 H154" stroke="#2a1608" stroke-width="2" opacity=".7"/>'
           + f'<g transform="translate(-10 0)">{rosette}<circle r="9" fill="#3a200c" opacity=".8"/></g>'
           # the thumb notch at the lid's right end, where it is pushed
           '<path d="M122 -26 Q104 0 122 26 Q134 0 122 -26 Z" fill="#2a1608"/>'
           '<path d="M124 -22 Q110 0 124 22" fill="none" stroke="#d89a60" stroke-width="2" opacity=".5"/>')
    base = pkg.svg("ibox-body", (-190, -130, 400, 310), body, "the carved box, its lid out: red wool inside")
    pkg.svg("ibox-lid", (-160, -100, 320, 206), lid, "the carved box's sliding lid: a rosette, a thumb notch")
    pkg.clips["ibox"] = {"frames": 12, "stops": [1, 12], "svg": base, "hit": [-170, -110, 340, 226], "children": [
        item("star", of(32), (0, 4), 1.5, [12, 12]),
        pic(f"{pkg.pics}/ibox-lid.svg", frames=[1, 11], keys={2: {"at": [0, 0], "alpha": 1}, 9: {"at": [250, 0], "alpha": 1},
                                                               11: {"at": [300, 0], "alpha": 0}})]}
    return "ibox"


def lemon_half(side):
    """A lemon half lying cut face up: the rind, the pith and its segments."""
    segs = "".join(f'<path d="M0 0 L{40 * math.cos(a * math.pi / 4):.1f} {40 * math.sin(a * math.pi / 4):.1f}" '
                   'stroke="#f8f0c0" stroke-width="3"/>' for a in range(8))
    return (shadow(6 * side, 44, 50, 10, .8)
            + '<ellipse rx="50" ry="46" fill="#e0b818"/><ellipse rx="44" ry="40" fill="#f8f0c8"/>'
            '<ellipse rx="39" ry="35" fill="#f4dc50"/>' + segs + '<circle r="5" fill="#f8f0c0"/>'
            '<path d="M-30 -26 Q-10 -38 16 -34" fill="none" stroke="#fff" stroke-width="3" opacity=".6"/>')


def iorange(pkg):
    """iorange, 10 frames: the lemon on its board, the drop zone `o` over it; the knife cuts it and
    the halves roll apart; the sun medallion between them on 10."""
    board = (shadow(10, 150, 250, 22, .85)
             + '<rect x="-230" y="-140" width="460" height="280" rx="40" fill="#d8b080" filter="url(#wood-relief)"/>'
             '<rect x="-230" y="-140" width="460" height="280" rx="40" fill="#f4e0bc" opacity=".45"/>'
             '<path d="M-226 110 Q-226 146 -190 148 H190 Q226 146 226 110 V124 Q226 160 190 162 H-190 Q-226 160 -226 124 Z" '
             'fill="#8a5a2e"/>'
             '<rect x="-230" y="-140" width="460" height="280" rx="40" fill="none" stroke="#8a5a2e" stroke-width="3"/>'
             '<circle cx="196" cy="0" r="14" fill="#5a3a1e"/><circle cx="196" cy="0" r="14" fill="none" stroke="#f0d0a0" '
             'stroke-width="2" opacity=".5"/>'
             + "".join(path(f"M{-180 + 40 * k} {-110 + 8 * (k % 3)} l{60 + 10 * (k % 2)} {4 - k % 5}", "none",
                            'stroke="#8a5a2e" stroke-width="1.5" opacity=".45"') for k in range(9)))
    pkg.svg("lemon-board", (-240, -150, 480, 330), board, "the chopping board, scrubbed pale")
    for side, name in ((-1, "left"), (1, "right")):
        pkg.svg(f"lemon-half-{name}", cbox(120, 120), lemon_half(side), f"the lemon's {name} half, cut face up")
    p = pkg.pics
    pkg.clips["iorange"] = {"frames": 10, "stops": [1, 10], "svg": f"{p}/lemon-board.svg", "children": [
        item(None, of(26), (0, 0), 2, [1, 4]),
        pkg.spot("o", 200, 200, (-100, -100), [1, 1]),
        # the knife, its edge down, comes down through the lemon's middle
        item(None, of(27), (0, -190), 2, [2, 6], rotate=-135,
             keys={2: {"at": [0, -190], "alpha": 0}, 3: {"alpha": 1}, 5: {"at": [0, -40]}, 6: {"at": [0, -40], "alpha": 0}}),
        pic(f"{p}/lemon-half-left.svg", at=(-30, 0), frames=[5, 10], keys={5: {"at": [-30, 0], "rotate": 0}, 9: {"at": [-118, 10], "rotate": -40}}),
        pic(f"{p}/lemon-half-right.svg", at=(30, 0), frames=[5, 10], keys={5: {"at": [30, 0], "rotate": 0}, 9: {"at": [112, -6], "rotate": 40}}),
        item("symbol4", of(33), (0, 4), 1.2, [10, 10])]}
    return "iorange"
