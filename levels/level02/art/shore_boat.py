"""The rowing boat and what is done to it, at close-up size: its hull, the oar, the grapnel on its
rope. The boat is a clinker-built dinghy seen from the side and a little from above, so that its
inside shows: tarred below, a faded blue top strake, weathered thwarts, an iron rowlock on each
gunwale. Its origin is the middle of its waterline; its bow points right.
"""
from drawing.perspective import f, path, poly, rect

LENGTH = 440
ROWLOCK = (34, -30)      # the near rowlock, where the Button lies and the Oar goes in
BOW_EYE = (200, -62)     # the ring at the bow that the grapnel hooks
PAINTER = (206, -48)     # where the painter leaves the stem

# the sheer (top) lines and the waterline, stern to bow
NEAR = [(-214, -38), (-120, -24), (0, -18), (120, -26), (190, -44), (222, -70)]
FAR = [(-206, -62), (-120, -52), (0, -48), (120, -54), (186, -64), (222, -70)]
KEEL = [(-200, 22), (-100, 30), (0, 32), (110, 28), (190, 10), (222, -70)]


def _smooth(pts, join=False):
    """A smooth path through the points (Catmull-Rom as cubic Béziers); `join` continues the
    path before it with a line to the first point instead of starting a new one."""
    d = f"{'L' if join else 'M'}{f(pts[0][0])} {f(pts[0][1])}"
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d


def _between(a, b, t):
    return [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) for (x0, y0), (x1, y1) in zip(a, b)]


def hull():
    """The boat afloat, empty: what lies in it (the Button, the Oar) is drawn over it by its clips."""
    side = _smooth(NEAR) + " " + _smooth(list(reversed(KEEL)), True) + " Z"
    inside = _smooth(FAR) + " " + _smooth(list(reversed(NEAR)), True) + " Z"
    out = ['<defs><clipPath id="boatSide"><path d="' + side + '"/></clipPath>'
           '<clipPath id="boatIn"><path d="' + inside + '"/></clipPath>'
           '<linearGradient id="boatTar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2624"/><stop offset="1" stop-color="#0e0c0c"/></linearGradient>'
           '<linearGradient id="boatBlue" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7d94a8"/><stop offset="1" stop-color="#4e6478"/></linearGradient>'
           '</defs>',
           # its shadow and reflection in the water, the ripple round it
           f'<ellipse cx="0" cy="30" rx="236" ry="22" fill="#0c2224" opacity=".55" filter="url(#soft)"/>',
           # inside: the bottom boards, the far side's planking, the thwarts
           f'<path d="{inside}" fill="url(#weathered)" filter="url(#wood-relief)"/>',
           '<g clip-path="url(#boatIn)">'
           + "".join(path(_smooth(_between(FAR, NEAR, t)), "none", 'stroke="#3a3026" stroke-width="1.6" opacity=".6"') for t in (.2, .4, .6))
           + rect(-220, -80, 460, 120, "#1a1410", 'opacity=".25"')
           + "".join(poly([(x - 16, -52), (x + 12, -52), (x + 16, -18), (x - 12, -18)], "#9a8c74", 'filter="url(#wood-relief)"')
                     + rect(x - 14, -24, 28, 5, "#2a1c12", 'opacity=".6"') for x in (-130, 40, 140))
           + '</g>',
           # the far gunwale, lit
           path(_smooth(FAR), "none", 'stroke="#d8d0c4" stroke-width="5" stroke-linecap="round"'),
           # the near side: tarred clinker strakes under a faded blue top strake and a white gunwale
           f'<path d="{side}" fill="url(#boatTar)"/>',
           '<g clip-path="url(#boatSide)">'
           + path(_smooth([(x, y + 24) for x, y in NEAR]) + " " + _smooth(list(reversed(NEAR)), True) + " Z",
                  "url(#boatBlue)", 'filter="url(#wood-relief)"')
           + "".join(path(_smooth([(x, y + d) for x, y in NEAR]), "none", 'stroke="#000" stroke-width="2" opacity=".5"')
                     + path(_smooth([(x, y + d + 2) for x, y in NEAR]), "none", 'stroke="#fff" stroke-width="1" opacity=".12"')
                     for d in (24, 38, 52))
           + rect(-240, 20, 480, 30, "#0c2224", 'opacity=".55"')
           + '</g>',
           path(_smooth(NEAR), "none", 'stroke="#e8e2d6" stroke-width="6" stroke-linecap="round"'),
           path(_smooth(NEAR), "none", 'stroke="#8a8478" stroke-width="2" transform="translate(0 3)"'),
           # the transom at the stern, the stem at the bow
           path("M-214 -38 L-206 -62 L-198 18 L-204 22 Z", "#3a3430"),
           path("M222 -70 Q226 -30 192 10", "none", 'stroke="#3a2c22" stroke-width="7" stroke-linecap="round"'),
           rowlock(*ROWLOCK), rowlock(ROWLOCK[0] + 6, -50, far=True),
           # the ring at the bow, and the waterline's ripple
           # (large and plain: an iron ring through an eye on the stem, dark-edged against the sea)
           f'<circle cx="{BOW_EYE[0]}" cy="{BOW_EYE[1] + 12}" r="5" fill="#2a2420"/>'
           f'<circle cx="{BOW_EYE[0]}" cy="{BOW_EYE[1] + 14}" r="14" fill="none" stroke="#141210" stroke-width="8"/>'
           f'<circle cx="{BOW_EYE[0]}" cy="{BOW_EYE[1] + 14}" r="14" fill="none" stroke="url(#iron)" stroke-width="5"/>',
           path("M-230 26 Q-120 40 0 38 Q120 38 200 16", "none", 'stroke="#d8ece4" stroke-width="2.5" opacity=".55"')]
    return "".join(out)


def rowlock(x, y, far=False):
    """An iron crutch on the gunwale: its two horns open upwards, the oar's place between them."""
    s = .7 if far else 1
    return (f'<g transform="translate({f(x)} {f(y)}) scale({s})">'
            '<rect x="-4" y="-2" width="8" height="12" fill="url(#iron)"/>'
            '<path d="M-12 -16 Q-12 -2 0 -2 Q12 -2 12 -16" fill="none" stroke="#1a1816" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M-12 -16 Q-12 -2 0 -2 Q12 -2 12 -16" fill="none" stroke="url(#iron)" stroke-width="4.5" stroke-linecap="round"/>'
            '</g>')


def oar():
    """The Oar as it lies in the rowlock: the loom across the boat, the white-tipped blade out
    over the water towards the viewer. Origin at the rowlock."""
    return ('<path d="M-120 -40 L150 70" stroke="#000" stroke-width="9" opacity=".3" transform="translate(4 6)" filter="url(#soft)"/>'
            '<path d="M-120 -40 L110 54" stroke="url(#oak)" stroke-width="8" stroke-linecap="round"/>'
            '<path d="M-120 -40 L-96 -30" stroke="#3a2414" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M104 48 Q150 58 196 88 Q180 98 150 92 Q120 80 100 60 Z" fill="url(#oak)" filter="url(#wood-relief)"/>'
            '<path d="M170 70 Q190 80 196 88 Q180 98 160 94 Z" fill="#ece8de"/>'
            '<path d="M-2 -6 L6 -2" stroke="#1a1816" stroke-width="3"/>')


def grapnel():
    """The wet grapnel, small, as it flies and as it hooks: four prongs round a shank, its ring up."""
    return ('<circle cx="0" cy="-16" r="5" fill="none" stroke="url(#iron)" stroke-width="3"/>'
            '<path d="M0 -11 V12" stroke="url(#iron)" stroke-width="4"/>'
            '<path d="M0 12 Q-14 12 -14 -2 M0 12 Q14 12 14 -2 M0 12 Q-6 16 -8 4 M0 12 Q6 16 8 4" fill="none" '
            'stroke="url(#iron)" stroke-width="3.5" stroke-linecap="round"/>')


def rope(length):
    """A length of tarred hemp along +x from the origin, to be turned and stretched between two points."""
    return (f'<path d="M0 0 H{length}" stroke="#2a1e14" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M0 0 H{length}" stroke="#8a6a44" stroke-width="2.5" stroke-dasharray="3 3"/>')


def painter():
    """The boat's painter trailing from the stem into the water, slack: no use to catch it by
    from the jetty, which is why the grapnel is thrown."""
    x, y = PAINTER
    return (path(f"M{x} {y} Q{x + 30} {y + 30} {x + 20} {y + 60} Q{x + 10} {y + 80} {x + 40} {y + 84}", "none",
                 'stroke="#2a1e14" stroke-width="4" stroke-linecap="round"')
            + path(f"M{x + 16} {y + 70} q12 4 30 2", "none", 'stroke="#d8ece4" stroke-width="1.5" opacity=".5"'))
