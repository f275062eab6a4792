"""The star chamber's own things, each a clip drawn at its close-up size about its origin: the star
box's face in the wall (`starbox1`, worked in the room), the lidded urn (`box5`), the stone lid
high in the wall under its pulley (`chain2`), the bone box (`box6`) and the medallion box
(`box7`). The shutter box is drawn with the puzzles."""
from drawing.framing import item, pic
from drawing.package import kit_body
from drawing.perspective import f, glow, path, rect

import crypt_tufa as T
from items import of

STAR_X = (-104, -52, 0, 52, 104)     # the five star hollows, left to right
STAR_Y = 4
STAR_SCALE = .44                     # a star seated in its hollow, against its slot picture
PLATE = (-128, -84, 256, 168)        # the star box's bronze plate (x, y, w, h), hinged at its left


def socket(pkg, name, kind, scale, rotate=0):
    """A socket's clip: the item seated in its hollow, one frame, shown and hidden by the rules."""
    pkg.clips[name] = {"input": False, "passes": False, "children": [item(None, of(kind), (0, 0), scale, rotate=rotate or None)]}
    return name


# ---------------------------------------------------------------- the star box's face (main4)

def star_box(pkg):
    """`starbox1`: a bronze plate set in the wall, five star-shaped hollows in a row across it. Each
    star put in seats in the next hollow; with five in, the plate swings open on its left hinge and
    the fresco fragment lies in the cavity behind it."""
    P = pkg.pics
    x, y, w, h = PLATE
    star = kit_body(f"items/{of(12)}.svg")
    cavity = (rect(x - 8, y - 8, w + 16, h + 16, "#0c0a0e", 'rx="4"') + rect(x, y, w, 24, "#000", 'opacity=".6"')
              + rect(x, y + h - 30, w, 30, "#1a1618"))
    pkg.svg("st-starbox-cavity", (x - 10, y - 10, w + 20, h + 20), T.lit(cavity), "the cavity behind the star box's plate")
    plate = (rect(x, y, w, h, "url(#lw-bronze)", 'rx="6" filter="url(#metal-relief)"')
             + rect(x + 8, y + 8, w - 16, h - 16, "none", 'stroke="#1c2014" stroke-width="3" rx="4"')
             + rect(x + 10, y + 10, w - 16, h - 16, "none", 'stroke="#e8dca0" stroke-width="1" rx="4" opacity=".3"')
             + "".join(f'<circle cx="{cx}" cy="{cy}" r="5" fill="url(#lw-gilt)" filter="url(#metal-relief)"/>'
                       for cx in (x + 16, x + w - 16) for cy in (y + 16, y + h - 16))
             # a crescent and a rayed line cast over the hollows: the chamber's night sky
             + path(f"M{x + 40} {y + 34} Q0 {y + 20} {x + w - 40} {y + 34}", "none", 'stroke="url(#lw-gilt)" stroke-width="2" opacity=".7"')
             + '<ellipse cx="10" cy="70" rx="90" ry="12" fill="url(#lw-verdigris)" opacity=".5" filter="url(#soft)"/>'
             + "".join(T.hollow(star, sx, STAR_Y, STAR_SCALE) for sx in STAR_X)
             + "".join(f'<circle cx="{sx}" cy="{STAR_Y + 36}" r="2.2" fill="#e8dca0" opacity=".6"/>' for sx in STAR_X)
             + T.cool_edge(f"M{x + 2} {y + 8} V{y + h - 8}", 2.5, .45))
    pkg.svg("st-starbox-plate", (x - 2, y - 2, w + 4, h + 4), T.lit(plate), "the star box's face: five star hollows in a bronze plate")
    edge = rect(0, y, 16, h, "url(#lw-bronze)", 'filter="url(#metal-relief)"') + rect(0, y, 16, h, "#000", 'opacity=".3"')
    pkg.svg("st-starbox-edge", (-1, y - 1, 18, h + 2), T.lit(edge), "the plate's edge, swung open")
    seated = socket(pkg, "stStar", 12, STAR_SCALE)
    ch = [item("oc", of(11), (0, 6), 1.08, [12, 12]),
          pic(f"{P}/st-starbox-plate.svg", frames=[1, 10], pivot=(x, 0), keys={2: {"scale": [1, 1]}, 10: {"scale": [.06, 1]}}),
          pic(f"{P}/st-starbox-edge.svg", at=(x, 0), frames=[10, 12], pivot=(0, 0))]
    for k, sx in enumerate(STAR_X, 1):
        # each seated star swings with the plate
        ch.append({"name": f"i{k}", "is": seated, "at": [sx, STAR_Y],
                   "keys": {2: {"at": [sx, STAR_Y], "scale": [1, 1], "alpha": 1},
                            10: {"at": [round(x + (sx - x) * .06, 1), STAR_Y], "scale": [.06, 1], "alpha": 0}}})
    pkg.clips["starbox1"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12],
                             "svg": f"{P}/st-starbox-cavity.svg", "hit": [x, y, w, h], "children": ch}


# ---------------------------------------------------------------- the urn (zoom22)

def urn(pkg):
    """`box5`: a bronze urn on the floor, green with verdigris, its domed lid sitting askew. A tap
    lifts the lid off: a gilt star lies inside, at its mouth."""
    P = pkg.pics
    body = (T.shadow_soft(8, 128, 82, 12, .85)
            # the foot, the belly, the shoulder and the neck with its mouth
            + path("M-34 128 L-26 108 H26 L34 128 Z", "url(#lw-bronze)", 'filter="url(#metal-relief)"')
            + path("M-26 110 C-90 90 -96 -10 -50 -44 L-40 -62 H40 L50 -44 C96 -10 90 90 26 110 Z", "url(#lw-bronze)",
                   'filter="url(#metal-relief)"')
            + path("M-26 110 C-90 90 -96 -10 -50 -44 L-40 -62 H40 L50 -44 C96 -10 90 90 26 110 Z", "url(#lw-verdigris)",
                   'opacity=".45" filter="url(#soft)"')
            # its round belly: lit at the upper left, falling dark to the right and below
            + '<defs><radialGradient id="st-urnround" cx=".34" cy=".3" r=".8"><stop offset="0" stop-color="#fff4d0" stop-opacity=".35"/>'
            '<stop offset=".45" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".6"/></radialGradient></defs>'
            + path("M-26 110 C-90 90 -96 -10 -50 -44 L-40 -62 H40 L50 -44 C96 -10 90 90 26 110 Z", "url(#st-urnround)")
            + path("M-50 -44 C-30 -36 30 -36 50 -44", "none", 'stroke="#0c0e08" stroke-width="2" opacity=".5"')
            + '<ellipse cx="0" cy="-62" rx="42" ry="9" fill="#0c0a08"/>'
            + '<ellipse cx="0" cy="-62" rx="42" ry="9" fill="none" stroke="url(#lw-gilt)" stroke-width="3"/>'
            # a band of waves cast round the belly, the handles
            + path("M-82 10 q10 -10 20 0 t20 0 t20 0 t20 0 t20 0 t20 0 t20 0 t20 0", "none",
                   'stroke="url(#lw-gilt)" stroke-width="3" opacity=".8"')
            + path("M-52 -40 C-80 -44 -84 -10 -70 4 M52 -40 C80 -44 84 -10 70 4", "none",
                   'stroke="url(#lw-bronze)" stroke-width="7" stroke-linecap="round"')
            + T.cool_edge("M-78 -8 C-80 30 -62 80 -30 104", 3, .45)
            + glow(40, 0, 70, 90, op=.35))
    pkg.svg("st-urn", (-110, -80, 230, 230), T.lit(body), "the bronze urn")
    lid = (path("M-46 0 C-40 -30 40 -30 46 0 Z", "url(#lw-bronze)", 'filter="url(#metal-relief)"')
           + '<ellipse cx="0" cy="0" rx="47" ry="7" fill="url(#lw-bronze)"/>'
           + '<circle cx="0" cy="-28" r="8" fill="url(#lw-gilt)" filter="url(#metal-relief)"/>'
           + path("M-30 -12 Q0 -22 30 -12", "none", 'stroke="#e8dca0" stroke-width="1.5" opacity=".4"'))
    pkg.svg("st-urn-lid", (-50, -38, 100, 46), T.lit(lid), "the urn's domed lid")
    pkg.clips["box5"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/st-urn.svg",
                         "hit": [-100, -100, 200, 230],
                         "children": [item("oc", of(17), (0, -70), .6, [12, 12], rotate=12),
                                      pic(f"{P}/st-urn-lid.svg", at=(10, -64),
                                          keys={2: {"at": [10, -64], "rotate": 9}, 6: {"at": [0, -120], "rotate": 0},
                                                11: {"at": [-118, 96], "rotate": -24}})]}


# ---------------------------------------------------------------- the stone lid (zoom24)

def stone_lid(pkg):
    """`chain2`: a square stone lid closing a cavity high in the wall, an iron ring at its foot; a
    bronze pulley on a bracket above it, a chain's outline painted hanging from the pulley down to
    the ring. The chain is hooked on and hauled: the lid tips forward and comes down, and a
    bronze sun disc lies in the cavity."""
    P = pkg.pics
    lx, ly, lw, lh = -66, 0, 132, 132           # the lid
    px, py = 0, -96                             # the pulley's hub
    base = (rect(lx - 8, ly - 8, lw + 16, lh + 16, "#0a080c", 'rx="3"') + rect(lx, ly, lw, 20, "#000", 'opacity=".6"')
            # the bracket and the pulley
            + path(f"M-40 {py - 40} H40 M-30 {py - 40} L{px} {py} L30 {py - 40}", "none",
                   'stroke="url(#lw-iron)" stroke-width="8" stroke-linejoin="round"')
            + f'<circle cx="{px}" cy="{py}" r="28" fill="url(#lw-bronze)" filter="url(#metal-relief)"/>'
            + f'<circle cx="{px}" cy="{py}" r="19" fill="none" stroke="#1c2014" stroke-width="4"/>'
            + f'<circle cx="{px}" cy="{py}" r="6" fill="url(#lw-iron)"/>')
    pkg.svg("st-lid-base", (-80, -150, 160, 300), T.lit(base), "the cavity, the bracket and the pulley")
    # the chain's outline painted from the pulley's rim down to where the ring hangs, in white
    outline = path(f"M{px + 28} {py} V{ly + lh - 20}", "none",
                   'stroke="#ece6dc" stroke-width="7" stroke-dasharray="9 5" opacity=".45" stroke-linecap="round"')
    pkg.svg("st-lid-outline", (px + 20, py - 4, 16, ly + lh - py), outline, "the chain's outline painted under the pulley")
    ring_y = ly + lh - 16
    lid = (rect(lx, ly, lw, lh, "url(#lw-tufa)", 'rx="3" filter="url(#stone-relief)"')
           + rect(lx, ly, lw, lh, "none", 'stroke="#1a1620" stroke-width="3" rx="3"')
           + rect(lx + 10, ly + 10, lw - 20, lh - 20, "none", 'stroke="#e0dae6" stroke-width="1" opacity=".25"')
           + f'<circle cx="{px + 29}" cy="{ring_y + 2}" r="14" fill="none" stroke="#000" stroke-width="6" opacity=".5"/>'
           + f'<circle cx="{px + 28}" cy="{ring_y}" r="14" fill="none" stroke="#2a2a30" stroke-width="6"/>'
           + f'<circle cx="{px + 28}" cy="{ring_y}" r="14" fill="none" stroke="#b8bcc8" stroke-width="1.6" stroke-dasharray="12 30" opacity=".8"/>'
           + rect(px + 21, ring_y - 20, 14, 8, "#2a2a30")
           + T.cool_edge(f"M{lx + 2} {ly + 6} V{ly + lh - 6}", 2.5, .45))
    pkg.svg("st-lid", (lx - 2, ly - 2, lw + 4, lh + 4), T.lit(lid), "the stone lid with its iron ring")
    def chain(foot, name, note):
        links = "".join(f'<ellipse cx="{px + 28}" cy="{py + 8 + k * 12}" rx="{4 if k % 2 else 6}" ry="7" fill="none" '
                        f'stroke="url(#lw-iron)" stroke-width="3"/>' for k in range(int((foot - py - 14) / 12)))
        body = links + path(f"M{px + 28} {foot - 20} q8 4 0 10", "none", 'stroke="url(#lw-iron)" stroke-width="4"')
        return pkg.svg(name, (px + 18, py - 2, 24, foot - py + 12), T.lit(body), note)
    chain(ring_y, "st-lid-chain", "the chain hooked to the ring over the pulley")
    chain(lh + 26, "st-lid-chain-down", "the chain run out to the ring of the lid come down")
    # the lid laid down in front of the cavity, seen from its top edge
    down = (rect(lx, lh + 10, lw, 26, "url(#lw-tufa)", 'filter="url(#stone-relief)"') + rect(lx, lh + 30, lw, 6, "#000", 'opacity=".4"'))
    pkg.svg("st-lid-down", (lx - 2, lh + 8, lw + 4, 30), T.lit(down), "the lid come down")
    ch = [item("oc", of(18), (-22, 66), .8, [12, 12]),
          pic(f"{P}/st-lid.svg", frames=[1, 9], pivot=(0, lh), keys={4: {"scale": [1, 1]}, 9: {"scale": [1, .1]}}),
          pic(f"{P}/st-lid-outline.svg", frames=[1, 1]),
          pic(f"{P}/st-lid-down.svg", frames=[10, 12]),
          pic(f"{P}/st-lid-chain.svg", frames=[2, 9], keys={2: {"alpha": .2}, 4: {"alpha": 1}}),
          pic(f"{P}/st-lid-chain-down.svg", frames=[10, 12])]
    pkg.clips["chain2"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/st-lid-base.svg",
                           "hit": [-90, -140, 180, 290], "children": ch}


# ---------------------------------------------------------------- the bone box (zoom30)

def bone_box(pkg):
    """`box6`: a marble ossuary chest on the floor, three bone-shaped hollows cut in its front; a
    gabled lid. With the three bones laid in, the lid lifts: the little wooden cog wheel inside."""
    P = pkg.pics
    bone = kit_body(f"items/{of(20)}.svg")
    x0, x1, top, foot = -150, 150, -40, 92
    body = (T.shadow_soft(12, foot, 170, 14, .85)
            + path(f"M{x0 + 10} {top} L{x0 + 30} {top - 30} H{x1 - 10} L{x1 + 6} {top - 6}", "#0c0a0e")
            + rect(x0, top, x1 - x0, foot - top, "url(#lw-marble)", 'rx="3" filter="url(#stone-relief)"')
            + rect(x0, top, x1 - x0, foot - top, "#2a2430", 'opacity=".25"')
            + path(f"M{x1} {top} L{x1 + 16} {top - 14} V{foot - 14} L{x1} {foot} Z", "url(#lw-marble)")
            + path(f"M{x1} {top} L{x1 + 16} {top - 14} V{foot - 14} L{x1} {foot} Z", "#000", 'opacity=".4"')
            + rect(x0 + 10, top + 10, x1 - x0 - 20, foot - top - 20, "none", 'stroke="#3a3440" stroke-width="2"')
            + "".join(T.hollow(bone, bx, 26, .74, 45) for bx in (-90, 0, 90))
            + T.cool_edge(f"M{x0 + 1} {top + 4} V{foot - 4}", 2.5, .5))
    pkg.svg("st-bonebox", (-190, -90, 390, 200), T.lit(body), "the bone box: three bone-shaped hollows in its front")
    lid = (path(f"M{x0 - 6} {top} L{x0 + 22} {top - 34} H{x1 - 4} L{x1 + 22} {top - 8} L{x1 + 4} {top} Z", "url(#lw-marble)",
                'filter="url(#stone-relief)"')
           + path(f"M{x0 + 8} {top - 17} H{x1 + 6}", "none", 'stroke="#3a3440" stroke-width="2" opacity=".7"')
           + rect(x0 - 6, top - 4, x1 - x0 + 12, 8, "url(#lw-marble)")
           + rect(x0 - 6, top + 2, x1 - x0 + 12, 3, "#000", 'opacity=".35"'))
    pkg.svg("st-bonebox-lid", (x0 - 8, top - 36, x1 - x0 + 32, 42), T.lit(lid), "its gabled lid")
    seated = socket(pkg, "stBone", 20, .74, 45)
    ch = [item("oc", of(23), (0, top - 10), .6, [12, 12]),
          pic(f"{P}/st-bonebox-lid.svg", pivot=(0, top - 34), keys={2: {"scale": [1, 1]}, 11: {"scale": [1, -1.6]}})]
    ch += [{"name": f"i{k}", "is": seated, "at": [bx, 26]} for k, bx in enumerate((-90, 0, 90), 1)]
    pkg.clips["box6"] = {"frames": 12, "labels": {"s1": 1, "s11": 2}, "stops": [1, 12], "svg": f"{P}/st-bonebox.svg",
                         "hit": [x0, top - 30, x1 - x0, foot - top + 30], "children": ch}


# ---------------------------------------------------------------- the medallion box (zoom35)

BEASTS = ((19, "eagle"), (24, "owl"), (25, "dolphin"), (26, "bull"))
MED_X = (-114, -38, 38, 114)
MED_Y = 22
MED_SCALE = .56


def cartouche(x, y):
    """A small gilt cartouche with dovetail ears, its marble field engraved with a dot dial's face 2
    (two dots, 12 apart, as the dial shows them): the face to set the dial below it to."""
    ears = "".join(f'<path d="M{x + sx * 24} {y - 6} L{x + sx * 32} {y - 11} V{y + 11} L{x + sx * 24} {y + 6} Z" '
                   'fill="url(#lw-gilt)"/>' for sx in (-1, 1))
    return (rect(x - 31, y - 10, 64, 24, "#000", 'opacity=".45" rx="3"') + ears
            + rect(x - 25, y - 12, 50, 24, "url(#lw-gilt)", 'rx="3" filter="url(#metal-relief)"')
            + rect(x - 20, y - 8, 40, 16, "#d8d0bc", 'rx="2"')
            + path(f"M{x - 20} {y - 7} H{x + 20}", "none", 'stroke="#000" stroke-width="2" opacity=".35"')
            + "".join(f'<circle cx="{x + dx}" cy="{y + .8}" r="4.6" fill="#fff" opacity=".6"/>'
                      f'<circle cx="{x + dx}" cy="{y}" r="4.6" fill="#1c160c"/>' for dx in (-6, 6)))


def medal_hollow(x, y, beast):
    """A round hollow sunk in the plate for a medallion: its floor the plate's bronze in shade, the
    upper rim in shadow and the lower one lit, the beast that belongs in it cut faintly in its floor."""
    r = 36
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#1a140c" opacity=".45"/>'
            f'<path d="M{x - r} {y} A{r} {r} 0 0 1 {x + r} {y}" fill="none" stroke="#000" stroke-width="6" opacity=".8"/>'
            f'<path d="M{x - r + 2} {y + 4} A{r - 2} {r - 2} 0 0 0 {x + r - 2} {y + 4}" fill="none" stroke="#f6e6b8" '
            'stroke-width="2.5" opacity=".75"/>'
            f'<circle cx="{x}" cy="{y}" r="{r + 1.5}" fill="none" stroke="#0c0804" stroke-width="1.6"/>'
            f'<use href="#sign-{beast}" x="{x - 22}" y="{y - 20}" width="44" height="44" fill="#000" opacity=".3"/>'
            f'<use href="#sign-{beast}" x="{x - 21}" y="{y - 19}" width="44" height="44" fill="#f6e6b8" opacity=".12"/>')


def medallion_box(pkg):
    """`box7`: a bronze box on the marble pedestal. Its front plate holds four round hollows, each
    with its beast raised in outline (eagle, owl, dolphin, bull). With the four medallions in, the
    plate slides away (s2): four dot dials, two dots engraved over each. Set right, the lid lifts
    (s22): a gilt moon inside."""
    P = pkg.pics
    x0, x1, top, foot = -166, 166, -70, 118
    body = (T.shadow_soft(12, foot, 180, 12, .8)
            + path(f"M{x0 + 10} {top} L{x0 + 30} {top - 36} H{x1 - 10} L{x1 + 6} {top - 8}", "#0c0a08")
            + rect(x0, top, x1 - x0, foot - top, "url(#lw-bronze)", 'rx="5" filter="url(#metal-relief)"')
            + path(f"M{x1} {top} L{x1 + 16} {top - 14} V{foot - 14} L{x1} {foot} Z", "url(#lw-bronze)")
            + path(f"M{x1} {top} L{x1 + 16} {top - 14} V{foot - 14} L{x1} {foot} Z", "#000", 'opacity=".4"')
            + rect(x0 + 8, top + 8, x1 - x0 - 16, foot - top - 16, "none", 'stroke="#1c2014" stroke-width="3" rx="4"')
            + '<ellipse cx="0" cy="100" rx="140" ry="12" fill="url(#lw-verdigris)" opacity=".55" filter="url(#soft)"/>'
            # under the plate: the dials' wells and, over each, the face it wants
            + "".join(f'<circle cx="{x}" cy="{MED_Y + 18}" r="34" fill="#0e100a" opacity=".6"/>' + cartouche(x, MED_Y - 36)
                      for x in MED_X)
            + T.cool_edge(f"M{x0 + 1} {top + 4} V{foot - 4}", 2.5, .5))
    pkg.svg("st-medbox", (-200, -116, 400, 250), T.lit(body), "the medallion box, the dials' wells and their engraved dots")
    plate = (rect(-158, -54, 316, 150, "url(#lw-bronze)", 'rx="4" filter="url(#metal-relief)"')
             + rect(-158, -54, 316, 150, "#000", 'opacity=".12"')
             + rect(-150, -46, 300, 134, "none", 'stroke="#e8dca0" stroke-width="1" rx="3" opacity=".3"')
             + "".join(medal_hollow(x, MED_Y, beast) for x, (_, beast) in zip(MED_X, BEASTS)))
    pkg.svg("st-medbox-plate", (-160, -56, 320, 154), T.lit(plate), "its front plate: four round hollows, each with its beast")
    lid = (path(f"M{x0 - 6} {top} L{x0 + 24} {top - 40} H{x1 - 4} L{x1 + 22} {top - 10} L{x1 + 4} {top} Z", "url(#lw-bronze)",
                'filter="url(#metal-relief)"')
           + rect(x0 - 6, top - 5, x1 - x0 + 12, 10, "url(#lw-bronze)", 'filter="url(#metal-relief)"')
           + '<circle cx="0" cy="-92" r="9" fill="url(#lw-gilt)" filter="url(#metal-relief)"/>')
    pkg.svg("st-medbox-lid", (x0 - 8, top - 42, x1 - x0 + 32, 48), T.lit(lid), "its lid")
    dial = "dotDial"  # the puzzles' dial, one to three dots
    ch = [item("oc", of(27), (0, top - 14), .6, [13, 13]),
          pic(f"{P}/st-medbox-plate.svg", frames=[1, 1])]
    ch += [{"name": f"i{k}", "is": socket(pkg, f"stMedal{kind}", kind, MED_SCALE), "at": [x, MED_Y], "frames": [1, 1]}
           for k, (x, (kind, _)) in enumerate(zip(MED_X, BEASTS), 1)]
    ch += [{"name": f"N{k}", "is": dial, "at": [x, MED_Y + 18], "frames": [2, 13]} for k, x in enumerate(MED_X, 1)]
    ch.append(pic(f"{P}/st-medbox-lid.svg", pivot=(0, top - 40), keys={3: {"scale": [1, 1]}, 12: {"scale": [1, -1.6]}}))
    pkg.clips["box7"] = {"frames": 13, "labels": {"s1": 1, "s2": 2, "s22": 3}, "stops": [1, 2, 13], "svg": f"{P}/st-medbox.svg",
                         "hit": [x0, top - 40, x1 - x0, foot - top + 40], "children": ch}


def draw(pkg):
    star_box(pkg)
    urn(pkg)
    stone_lid(pkg)
    bone_box(pkg)
    medallion_box(pkg)
