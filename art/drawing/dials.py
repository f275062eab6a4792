"""Dials, shutters and lit buttons, as methods of the package builder: faces that the rules step
through a frame at a time, each frame a stop, so that nothing moves until it is tapped."""
import math

from .primitives import cbox, pips, sign, text

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]


def turn_arrow(r, colour="#1a1208", width=2.4, start=-150, sweep=100):
    """An arrow engraved along a dial's rim at radius r, clockwise from `start` degrees over `sweep`:
    it tells that the dial turns."""
    a0, a1 = math.radians(start), math.radians(start + sweep)
    x0, y0, x1, y1 = r * math.cos(a0), r * math.sin(a0), r * math.cos(a1), r * math.sin(a1)
    # the head points along the turn, its two barbs either side of the rim
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    h = 3 * width
    head = (f"M{x1 + tx * h:.1f} {y1 + ty * h:.1f} L{x1 - nx * h * .8:.1f} {y1 - ny * h * .8:.1f} "
            f"L{x1 + nx * h * .8:.1f} {y1 + ny * h * .8:.1f} Z")
    return (f'<path d="M{x0:.1f} {y0:.1f} A{r:g} {r:g} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" stroke="{colour}" '
            f'stroke-width="{width:g}" stroke-linecap="round"/><path d="{head}" fill="{colour}"/>')


class Dials:
    def numeral_dial(self, name, count, face, d, note, ink="#1a1208", size=None):
        """A dial of the Roman numerals I to count and the wrap: `face` (a body centred on 0, 0, d
        across) under each numeral."""
        size = size or d * (.36 if count < 8 else .3)
        faces = [face + text(0, size * .36, ROMAN[k], size, ink) for k in range(count)]
        return self.wrap_dial(name, faces, cbox(d + 4, d + 4), d, note)

    def sign_dial(self, name, signs, face, d, note, ink="#1a1208", size=None):
        """A dial of one sign-* per face, in order, and the wrap."""
        size = size or d * .46
        return self.wrap_dial(name, [face + sign(s, 0, 0, size, ink) for s in signs], cbox(d + 4, d + 4), d, note)

    def count_dial(self, name, count, face, d, note, ink="#1a1208", r=None):
        """A dial of one to `count` pips, as a die shows them, and the wrap."""
        r = r or d / 17
        return self.wrap_dial(name, [face + pips(k, 0, 0, r, ink) for k in range(1, count + 1)], cbox(d + 4, d + 4), d, note)

    def stepped(self, name, bodies, box, note, hit=None):
        """A clip of one frame per body, a stop on each, that the rules set; `hit` (w, h) centred on
        its origin makes it take taps, else it only shows."""
        for k, body in enumerate(bodies, 1):
            self.svg(f"{name}-{k}", box, body, f"{note}, frame {k}")
        c = {"frames": len(bodies), "stops": list(range(1, len(bodies) + 1)),
             "children": [{"svg": f"{self.pics}/{name}-{{i}}.svg", "steps": {"count": len(bodies)}, "input": False}]}
        if hit:
            c["hit"] = [-hit[0] / 2, -hit[1] / 2, hit[0], hit[1]]
        else:
            c["input"] = False
        self.clips[name] = c
        return name

    def shutter(self, name, shut, window, box, hit, note):
        """A shutter of three frames: shut, open on its `window`, and the wrap, shut again."""
        return self.stepped(name, [shut, window, shut], box, note, hit)

    def lit_button(self, name, base, lights, box, hit, note):
        """A button dark on frame 1 and lit on the frames after, frame k + 1 with lights[:k] over it:
        one ring more at every right press, or a single glow."""
        return self.stepped(name, [base + "".join(lights[:k]) for k in range(len(lights) + 1)], box, note, hit)
