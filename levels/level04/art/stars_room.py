"""The star chamber's backdrop (main4): a round chamber cut in the tufa, its wall plastered and
painted, a cinnabar dado below and an ivory field with green garlands above, a marble cornice
where the dome springs; the dome painted night blue and set with gilt stars, open at its top on
the light well, whose moonlight falls on the floor's middle. The door back to the vestibule at
the left, the star box's bronze plate set in the wall beside it (a clip), a ledge for the
shutter box, a marble pedestal for the medallion box, a bronze lamp stand at the right. The
things are clips standing where stars_layout puts them."""
import math

from drawing.perspective import f, glow, path, poly, rect

import crypt_tufa as T
import stars_layout as L

XS = [x for x in range(-40, 861, 20)]


def curve(fn, xs=XS):
    return [(x, fn(x)) for x in xs]


def wall(rng):
    """The curved wall from its foot to the dome's spring: painted plaster over the tufa, the dado,
    the field and its garlands, vertical panels marked by thin red lines."""
    foot, spring = curve(L.foot_y), curve(L.spring_y)
    face = spring + foot[::-1]
    dado = curve(lambda x: L.foot_y(x) - 46 - 30 * ((x - L.MID) / L.HALF) ** 2)
    out = [poly(face, "url(#lw-ivory)", 'filter="url(#plaster-relief)"'),
           poly(dado + foot[::-1], "url(#lw-cinnabar)", 'filter="url(#plaster-relief)"'),
           path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in dado), "none", 'stroke="#1c1416" stroke-width="3"')]
    # the panels: thin red lines rising from the dado, closer together towards the sides
    for k in range(-7, 8):
        x = L.MID + L.HALF * math.sin(k * .2)
        y0, y1 = L.foot_y(x) - 46 - 30 * ((x - L.MID) / L.HALF) ** 2, L.spring_y(x) + 16
        out.append(path(f"M{f(x)} {f(y0)} V{f(y1)}", "none", 'stroke="#a82c22" stroke-width="1.6" opacity=".7"'))
        # a garland hung between each pair of lines
        x2 = L.MID + L.HALF * math.sin((k + 1) * .2)
        ya, yb = L.spring_y(x) + 30, L.spring_y(x2) + 30
        out.append(path(f"M{f(x)} {f(ya)} Q{f((x + x2) / 2)} {f((ya + yb) / 2 + 22)} {f(x2)} {f(yb)}", "none",
                        'stroke="#4e8a4a" stroke-width="2.4" stroke-dasharray="3 2" opacity=".75"'))
    # in each panel a framed field: a thin inner frame and a small painted bird or sprig floating
    # in its middle, as the painters of such rooms set them
    for k in range(-7, 7):
        xa, xb = L.MID + L.HALF * math.sin(k * .2), L.MID + L.HALF * math.sin((k + 1) * .2)
        w = xb - xa
        if w < 30:
            continue
        x0, x1 = xa + w * .16, xb - w * .16
        y0 = max(L.spring_y(x0), L.spring_y(x1)) + 56
        y1 = min(L.foot_y(x0), L.foot_y(x1)) - 66
        if y1 - y0 < 40:
            continue
        out.append(rect(x0, y0, x1 - x0, y1 - y0, "none", 'stroke="#a82c22" stroke-width="1.2" opacity=".55"'))
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        if k % 2:
            out.append(path(f"M{f(cx - 9)} {f(cy)} q5 -7 9 -1 q4 -7 10 -3 q-4 3 -8 6 q-6 3 -11 -2 Z", "#1e1a1c", 'opacity=".7"'))
        else:
            out.append(path(f"M{f(cx)} {f(cy + 10)} V{f(cy - 10)} M{f(cx)} {f(cy - 2)} q-6 -4 -8 -10 M{f(cx)} {f(cy - 4)} q6 -4 8 -10",
                            "none", 'stroke="#4e8a4a" stroke-width="1.8" opacity=".75"'))
    # the cornice at the spring
    band = curve(lambda x: L.spring_y(x) + 12)
    out.append(poly(spring + band[::-1], "url(#lw-marble)", 'filter="url(#stone-relief)"'))
    out.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in band), "none", 'stroke="#000" stroke-width="3" opacity=".45"'))
    # the plaster worn through to the tufa here and there
    for _ in range(9):
        x = rng.uniform(-20, 720)
        y = rng.uniform(L.spring_y(x) + 30, L.foot_y(x) - 60)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(8, 22))}" ry="{f(rng.uniform(5, 12))}" '
                   f'fill="url(#lw-tufa)" opacity=".55" filter="url(#soft)"/>')
    # the wall falls darker towards the viewer on both sides, away from the well's light
    out.append('<defs><linearGradient id="st-wallside" x1="0" y1="0" x2="1" y2="0">'
               '<stop offset="0" stop-color="#08060c" stop-opacity=".7"/><stop offset=".32" stop-color="#08060c" stop-opacity=".1"/>'
               '<stop offset=".62" stop-color="#08060c" stop-opacity=".1"/><stop offset="1" stop-color="#08060c" stop-opacity=".75"/>'
               '</linearGradient></defs>' + poly(face, "url(#st-wallside)"))
    return "".join(out)


def dome(rng):
    """The dome over the spring: night blue, darker towards the top, and gilt stars set on it in
    rings that follow its curve."""
    spring = curve(L.spring_y)
    sky = [(-40, -20), (860, -20)] + spring[::-1]
    out = ['<defs><linearGradient id="st-dome" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0a1030"/>'
           '<stop offset=".7" stop-color="#1c2a64"/><stop offset="1" stop-color="#2a3a7a"/></linearGradient></defs>',
           poly(sky, "url(#st-dome)", 'filter="url(#plaster-relief)"')]
    stars = []
    for ring in range(6):
        lift = 16 + ring * 22
        n = 15 - ring
        for i in range(n):
            x = -20 + (i + rng.uniform(.2, .8)) * 760 / n
            y = L.spring_y(x) - lift - 10 * ((x - L.MID) / L.HALF) ** 2 * ring
            if y < -5:
                continue
            r = (5.4 - ring * .55) * rng.uniform(.8, 1.15)
            stars.append(star_shape(x, y, r))
    out.append(f'<g fill="url(#lw-gilt)" filter="url(#bevel)">{"".join(stars)}</g>')
    # the moon's light round the oculus
    cx, cy, rx, ry = L.OCULUS
    out.append(glow(cx, cy + 20, 220, 90, "url(#cool-light)", 1))
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx + 10)}" ry="{f(ry + 6)}" fill="url(#lw-marble)" opacity=".8"/>'
               f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#0c1638"/>'
               f'<ellipse cx="{f(cx + 14)}" cy="{f(cy - 2)}" rx="{f(rx * .5)}" ry="{f(ry * .5)}" fill="{T.MOON}" opacity=".35" filter="url(#soft)"/>'
               + "".join(f'<circle cx="{f(cx + dx)}" cy="{f(cy + dy)}" r="1.3" fill="#f8f0d8"/>' for dx, dy in ((-30, -4), (-8, 5), (26, -6))))
    return "".join(out)


def star_shape(x, y, r):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * .42
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return poly(pts, "url(#lw-gilt)")


def floor(rng):
    """The floor: tufa cut level, a ring of marble set in it round the middle, where the well's
    light falls."""
    foot = curve(L.foot_y)
    fl = foot + [(860, 520), (-40, 520)]
    cx, cy = L.MID, 420
    return (T.tufa(fl, "url(#lw-tufa-floor)")
            + f'<ellipse cx="{cx}" cy="{cy}" rx="250" ry="54" fill="none" stroke="url(#lw-marble)" stroke-width="6" opacity=".55" filter="url(#stone-relief)"/>'
            + f'<ellipse cx="{cx}" cy="{cy}" rx="250" ry="54" fill="none" stroke="#000" stroke-width="2" opacity=".3" transform="translate(0 4)"/>'
            + '<defs><linearGradient id="st-floordepth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity=".5"/>'
            '<stop offset=".5" stop-color="#000" stop-opacity=".05"/><stop offset="1" stop-color="#000" stop-opacity=".5"/></linearGradient></defs>'
            + poly(fl, "url(#st-floordepth)")
            + path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in foot), "none",
                   'stroke="#000" stroke-width="6" opacity=".5" filter="url(#soft)"'))


def door():
    """The door back to the vestibule: an arched opening in the wall at the left, a bronze-bound
    jamb, the vestibule's altar lamps warm beyond it."""
    x0, x1 = L.DOOR
    yb0, yb1 = L.foot_y(x0) + 4, L.foot_y(x1) + 4
    top = 196
    r = (x1 - x0) / 2
    d = f"M{x0} {f(yb0)} V{top + r} A{f(r)} {f(r * 1.1)} 0 0 1 {x1} {top + r} V{f(yb1)} Z"
    frame = f"M{x0 - 12} {f(yb0 + 2)} V{top + r} A{f(r + 12)} {f(r * 1.1 + 12)} 0 0 1 {x1 + 12} {top + r} V{f(yb1 + 2)} Z"
    return (path(frame, "url(#lw-marble)", 'filter="url(#stone-relief)"') + path(frame, "#000", 'opacity=".35"')
            + path(d, "#0d0a0c")
            + f'<clipPath id="st-door"><path d="{d}"/></clipPath><g clip-path="url(#st-door)">'
            + glow((x0 + x1) / 2 + 10, 330, 70, 90, op=.9)
            + poly([(x0 + 20, 360), (x1 - 10, 360), (x1 + 20, 520), (x0 - 20, 520)], "#2a1e16", 'opacity=".8"')
            + "</g>" + path(d, "none", 'stroke="#000" stroke-width="4" opacity=".6"'))


def star_box_plate():
    """Where the star box's face is set in the wall: a recess cut for it, its shadow."""
    (x, y), s = L.THINGS["starbox1"].at, L.THINGS["starbox1"].scale
    w, h = 256 * s + 8, 168 * s + 8
    return (rect(x - w / 2 - 4, y - h / 2 - 4, w + 8, h + 8, "url(#lw-marble)", 'rx="3" filter="url(#stone-relief)"')
            + rect(x - w / 2, y - h / 2, w, h, "#120e14", 'rx="2"'))


def ledge():
    """The ledge cut along the wall where the shutter box stands."""
    x0, x1, top = L.LEDGE
    return (rect(x0, top, x1 - x0, 8, "url(#lw-marble)", 'filter="url(#stone-relief)"')
            + rect(x0 + 2, top + 8, x1 - x0 - 4, 10, "#000", 'opacity=".35" filter="url(#soft)"')
            + path(f"M{x0} {top} H{x1}", "none", 'stroke="#fff" stroke-width="1" opacity=".3"'))


def pedestal():
    """A white marble pedestal with a moulded foot and top: the medallion box stands on it."""
    x, foot = L.PEDESTAL
    top = L.THINGS["box7"].at[1] + 20
    return (T.shadow_soft(x + 8, foot, 52, 10)
            + rect(x - 34, foot - 10, 68, 10, "url(#lw-marble)", 'filter="url(#stone-relief)"')
            + rect(x - 26, top + 8, 52, foot - top - 18, "url(#lw-marble)", 'filter="url(#stone-relief)"')
            + rect(x + 8, top + 8, 18, foot - top - 18, "#000", 'opacity=".22"')
            + rect(x - 36, top, 72, 10, "url(#lw-marble)", 'filter="url(#stone-relief)"')
            + T.cool_edge(f"M{x - 26} {top + 10} V{foot - 12}", 2))


def lamp_stand():
    """A tall bronze lamp stand on three lion's feet, its dish with two lamps burning."""
    x, y = L.LAMP_STAND
    top = y - 190
    return (glow(x, top - 10, 300, 260, op=1) + glow(x - 60, top + 40, 200, 200, op=.6) + glow(x, top - 6, 60, 50, op=.9)
            + T.shadow_soft(x + 10, y, 44, 8)
            + path(f"M{x - 30} {y} L{x} {y - 24} L{x + 30} {y} M{x} {y - 24} L{x} {y + 4}", "none",
                   'stroke="url(#lw-bronze)" stroke-width="6" stroke-linecap="round"')
            + rect(x - 4, top, 8, y - 24 - top, "url(#lw-bronze)", 'filter="url(#metal-relief)"')
            + "".join(f'<ellipse cx="{x}" cy="{top + k}" rx="7" ry="3" fill="url(#lw-bronze)"/>' for k in (40, 90, 140))
            + f'<ellipse cx="{x}" cy="{top}" rx="44" ry="8" fill="url(#lw-bronze)" filter="url(#metal-relief)"/>'
            + T.lamp(x - 36, top - 3, 1.25, pool=0) + T.lamp(x + 6, top - 4, 1.25, pool=0)
            + T.cool_edge(f"M{x - 4} {top + 6} V{y - 26}", 1.5, .35))


def well_light():
    cx, cy, rx, ry = L.OCULUS
    return T.moon_beam((cx, cy + 8, rx * .9, ry), (cx, 420, 120, 30), .55)


def backdrop():
    rng = T.seeded(404)
    body = (rect(-20, -20, 840, 540, "#0a0810") + dome(rng) + wall(rng) + floor(rng)
            # the night in the chamber, before its two lights
            + rect(-20, -20, 840, 540, "#0a0814", 'opacity=".58"')
            + door() + star_box_plate() + ledge() + pedestal() + well_light() + lamp_stand() + T.vignette_night(.85))
    return T.with_fills(body)
