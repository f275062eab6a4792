"""Shared pieces of the hall's things: lacquer panels with gold edges, the paper window of a
plinth, studs, and the warm light of the lanterns laid over a thing indoors."""
from drawing.primitives import pips

import palette



def panel(x, y, w, h, fill="url(#lacquer-black)", edge="url(#gold-leaf)", r=4, extra=""):
    """A lacquered panel edged with a thin gold line, a gleam along its upper edge."""
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r}" fill="{fill}" stroke="#050406" stroke-width="2" {extra}/>'
            f'<rect x="{x + 4:g}" y="{y + 4:g}" width="{w - 8:g}" height="{h - 8:g}" rx="{max(r - 2, 1)}" fill="none" '
            f'stroke="{edge}" stroke-width="1.6"/>'
            f'<path d="M{x + 8:g} {y + 2.5:g} H{x + w - 8:g}" stroke="#fff" stroke-width="1.4" opacity=".22"/>')


def fitting(x, y, s=1.0):
    """A gold corner fitting, chased with a ring."""
    return (f'<path d="M{x:g} {y:g} l{14 * s:g} 0 l0 {5 * s:g} l{-9 * s:g} 0 l0 {9 * s:g} l{-5 * s:g} 0 Z" fill="url(#gold-leaf)" '
            'stroke="#4a3008" stroke-width=".8"/>')


def window(w, h, lit, studs=0):
    """A plinth's little paper window, centred: dark, or lit with its studs."""
    fill = "url(#paper-glow)" if lit else "#3a3040"
    out = (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" fill="{fill}" stroke="#050406" stroke-width="2"/>'
           f'<path d="M0 {-h / 2:g} V{h / 2:g} M{-w / 2:g} 0 H{w / 2:g}" stroke="#2a1a0c" stroke-width="1" opacity=".5"/>')
    if lit:
        out += f'<rect x="{-w / 2 - 6:g}" y="{-h / 2 - 6:g}" width="{w + 12:g}" height="{h + 12:g}" fill="url(#warm-light)" opacity=".5"/>'
    if studs:
        out += pips(studs, 0, 0, min(w, h) / 8, "#3a1c04")
    return out


def picture(pkg, name, box, body, note):
    """A picture of a thing indoors, in the lanterns' warm light, carrying the level's fills it uses."""
    return pkg.svg(name, box, palette.GRADIENTS.named_in(body) + body, note, tint="hearth")
