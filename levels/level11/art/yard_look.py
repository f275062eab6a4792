"""The look that the wagon yard and the back tent share: the painted wagon wood in teal,
ultramarine and mustard with its gold scrollwork and barber-pole edges, the scarlet and cream
canvas, the grass and the sawdust, and the two lights: the morning sun outside (warm on the left,
blue shade on the right) and the sun glowing through the canvas inside. Pictures made here carry
the fills they use."""
import math

from drawing.fills import Gradients
from drawing.framing import item
from drawing.primitives import cbox

from items import of

GRADIENTS = Gradients({
    "wagon-teal": ("#5cc4b6", "#1f7f76", "#0a3c38"),
    "wagon-blue": ("#5a78e6", "#23379e", "#0c164e"),
    "wagon-mustard": ("#ffd866", "#d49a1c", "#7a5206"),
    "wagon-red": ("#f05a44", "#b41e1c", "#5a0808"),
    "canvas-scarlet": ("#ff6a50", "#cc2a20", "#6e0e0a"),
    "canvas-cream": ("#fff8e4", "#f0dcae", "#b4966a"),
    "grass": ("#a8dc64", "#62a03a", "#2e5c1e"),
    "heath": ("#b8d878", "#7aa848", "#4a7a32"),
    "sawdust": ("#f8dc94", "#dcb05a", "#8e6426"),
    "velvet-crimson": ("#d63448", "#8e1226", "#3e040e"),
    "gold-trim": ("#fff2a8", "#e4b444", "#8a5c0c"),
    "bare-wood": ("#e0b478", "#a8743e", "#5a3818"),
    "dark-wood": ("#8a5a32", "#5a381c", "#2a180a"),
    "iron-dark": ("#7a7a82", "#3e3e46", "#16161a"),
    "felt-black": ("#4a4650", "#1e1c24", "#060508"),
})

# the morning sun outside: warm straw light, the blue of the shade kept
SUN = ('<filter id="yard-sun" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
       'values="1.04 .05 .02 0 .02  .03 .99 .03 0 .015  .02 .04 .92 0 .02  0 0 0 1 0"/></filter>')
# the sun glowing through the canvas: rosy gold over everything
CANVAS = ('<filter id="tent-glow" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
          'values="1.02 .08 .02 0 .03  .04 .88 .04 0 .01  .02 .04 .74 0 0  0 0 0 1 0"/></filter>')
LIGHTS = {"sun": ("yard-sun", SUN), "canvas": ("tent-glow", CANVAS)}


def lit(light, body):
    """A body under the light of the place: "sun" outside, "canvas" in the back tent."""
    fid, filt = LIGHTS[light]
    return f'<defs>{filt}</defs><g filter="url(#{fid})">{body}</g>'


def sides(w, h, light, x=None, y=None):
    """The second light over a box of a thing, w x h centred on its origin unless (x, y) is its
    corner: outside the cool blue shade on its right, inside the cool daylight from the openings
    on its right edge. Only over a thing that fills its box."""
    x = -w / 2 if x is None else x
    y = -h / 2 if y is None else y
    cool = "#3a5aa8" if light == "sun" else "#4a6ab8"
    return (f'<defs><linearGradient id="cool-side" x1="0" y1="0" x2="1" y2="0"><stop offset=".55" stop-color="{cool}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{cool}" stop-opacity=".3"/></linearGradient></defs>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="url(#cool-side)"/>')


def picture(pkg, name, box, body, note, light=None):
    """A drawn picture carrying the fills it uses, under `light` ("sun", "canvas") if given."""
    body = GRADIENTS.named_in(body) + body
    if light:
        body = lit(light, body)
    return pkg.svg(name, box, body, note)


def plank(x, y, w, h, fill="url(#bare-wood)", r=4, grain="wood-relief"):
    """A painted board lit from the upper left, its drop shadow under it."""
    return (f'<rect x="{x + 3:g}" y="{y + 5:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="#000" opacity=".35"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{fill}" filter="url(#{grain})"/>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{min(5, h / 8):g}" rx="{r}" fill="#fff" opacity=".14"/>')


def scroll(x, y, w, colour="url(#gold-trim)", width=3, flip=False):
    """A run of gold scrollwork: two curls meeting in the middle, w long."""
    s = -1 if flip else 1
    h = w / 8
    return (f'<path d="M{x:g} {y:g} c{w * .12:g} {-h * s:g} {w * .3:g} {-h * s:g} {w * .34:g} 0 '
            f'c{w * .02:g} {h * .6 * s:g} {-w * .1:g} {h * .8 * s:g} {-w * .12:g} {h * .2 * s:g} '
            f'M{x + w:g} {y:g} c{-w * .12:g} {-h * s:g} {-w * .3:g} {-h * s:g} {-w * .34:g} 0 '
            f'c{-w * .02:g} {h * .6 * s:g} {w * .1:g} {h * .8 * s:g} {w * .12:g} {h * .2 * s:g} '
            f'M{x + w * .34:g} {y:g} Q{x + w / 2:g} {y - h * 1.6 * s:g} {x + w * .66:g} {y:g}" '
            f'stroke="{colour}" stroke-width="{width}" fill="none" stroke-linecap="round"/>')


def barber(x, y, w, h, n=None):
    """A red-and-white barber-pole post, upright, its stripes running slantwise."""
    n = n or max(3, int(h / (w * 1.6)))
    step = h / n
    stripes = "".join(f'<path d="M{x:g} {y + k * step:g} L{x + w:g} {y + k * step - w * .8:g} L{x + w:g} {y + k * step - w * .8 + step / 2:g} '
                      f'L{x:g} {y + k * step + step / 2:g} Z" fill="#c81e1e"/>' for k in range(n + 1))
    cid = f"bp{int(x)}x{int(y)}"
    return (f'<clipPath id="{cid}"><rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{w / 3:g}"/></clipPath>'
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{w / 3:g}" fill="#fff4e6"/>'
            f'<g clip-path="url(#{cid})">{stripes}</g>'
            f'<rect x="{x:g}" y="{y:g}" width="{w * .35:g}" height="{h:g}" rx="{w / 6:g}" fill="#fff" opacity=".3"/>'
            f'<rect x="{x + w * .65:g}" y="{y:g}" width="{w * .35:g}" height="{h:g}" rx="{w / 6:g}" fill="#000" opacity=".22"/>')


def stripes(x, y, w, h, n, a="url(#canvas-scarlet)", b="url(#canvas-cream)", sag=0):
    """Upright canvas stripes, alternately scarlet and cream, n of them across w."""
    sw = w / n
    out = []
    for k in range(n):
        x0 = x + k * sw
        out.append(f'<path d="M{x0:.1f} {y:g} h{sw:.1f} v{h:g} q{-sw / 2:.1f} {sag:g} {-sw:.1f} 0 Z" fill="{a if k % 2 == 0 else b}"/>')
    return "".join(out)


def wheel(cx, cy, r, rim="url(#wagon-red)", spokes=12, tyre="#2a2a30", hub="url(#gold-trim)", lean=1.0):
    """A spoked wagon wheel seen side on (lean < 1 squashes it across, as seen a little aslant)."""
    sp = "".join(f'<path d="M0 0 L{r * .84 * math.cos(a):.1f} {r * .84 * math.sin(a):.1f}" stroke="{rim}" stroke-width="{max(2, r * .09):.1f}" '
                 'stroke-linecap="round"/>' for a in (2 * math.pi * k / spokes for k in range(spokes)))
    return (f'<g transform="translate({cx:g} {cy:g}) scale({lean:g} 1)">'
            f'<circle r="{r:g}" fill="none" stroke="{tyre}" stroke-width="{r * .12:.1f}"/>'
            f'<circle r="{r * .88:.1f}" fill="none" stroke="{rim}" stroke-width="{r * .1:.1f}"/>{sp}'
            f'<circle r="{r * .2:.1f}" fill="{hub}"/><circle r="{r * .08:.1f}" fill="#3a2608"/>'
            f'<circle cx="{-r * .3:.1f}" cy="{-r * .3:.1f}" r="{r * .7:.1f}" fill="#fff" opacity=".06"/></g>')


def shadow(cx, cy, rx, ry, op=.6):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="url(#contact-shadow)" opacity="{op}"/>'


def chalk(d, width=4, colour="#fffbe8", op=.85):
    """A shape chalked or painted in outline where a thing belongs: dashed, pale."""
    return (f'<path d="{d}" stroke="{colour}" stroke-width="{width:g}" fill="none" stroke-dasharray="{width * 2.2:g} {width * 1.4:g}" '
            f'stroke-linecap="round" opacity="{op}"/>')


def reward(name, kind, at=(0, 0), scale=1.0, frame=12, rotate=None):
    """The reward child `name`: item kind `kind` lying where the clip opens, on its last frame."""
    return item(name, of(kind), at, scale, [frame, frame], rotate=rotate)


def drawn(kind, at=(0, 0), scale=1.0, frames=None, keys=None, rotate=None):
    """An item drawn within a clip (set in, carried, seated), unnamed."""
    return item(None, of(kind), at, scale, frames, keys, rotate)


def still(path, at=None, frames=None, keys=None, pivot=None, alpha=None):
    """A picture drawn within a clip that takes no tap; with a `pivot` (in its own units) it
    turns and scales about that point, which stands at `at` (by default, where it is drawn)."""
    at = at if at is not None else (pivot or (0, 0))
    c = {"svg": path, "at": list(at), "input": False}
    for k, v in (("frames", frames), ("keys", keys), ("pivot", list(pivot) if pivot else None), ("alpha", alpha)):
        if v is not None:
            c[k] = v
    return c


def box(w, h):
    return cbox(w, h)
