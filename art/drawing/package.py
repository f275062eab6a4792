"""The package builder: one level's pictures, clips and scenes, kept on the object while the
level's draw script makes them, then written out as pics/*.svg and package.yaml."""
import os
import shutil

import yaml

from . import layout
from .hud import hud_layers
from .containers import Containers
from .dials import Dials
from .filters import ROOM_RELIEF, lit
from .framing import at_zoom, child, item, magnify, pic
from .primitives import axis_lines_as_rects, cbox, rect, shadow, text
from .screens import plate_body, plate_clip

KIT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def kit_body(rel):
    """The body of a kit picture (a path under art/), its note left out, to be drawn inside one of ours."""
    with open(os.path.join(KIT, rel)) as f:
        t = f.read()
    return t.split(">", 1)[1].rsplit("</svg>", 1)[0].split("-->", 1)[-1]


class PackageBuilder(Containers, Dials):
    def __init__(self, home, items, out_dir=None, pics="pics"):
        """home: the level's art folder, where package.yaml and pics/ belong (out_dir, if given,
        receives them instead, as they would be written there); items: the item kinds, kind 1 first."""
        self.out_dir = out_dir or home
        self.items = items
        self.pics = pics
        self.files, self.clips, self.scenes = {}, {}, {}
        # the kit's pictures, as the layout names them from its folder
        self.kit = os.path.relpath(KIT, home) + "/"

    # ------------------------------------------------------------ pictures

    def svg(self, name, box, body, note="", tint=None, room=False):
        """Keeps one picture; box is its viewBox (x, y, w, h) in its clip's units. `tint` lays the light
        of the place it stands in over it (filters.TINTS: "dusk" for the yard's evening, ...). The same
        name drawn again must come out the same: each room's module names its own pictures, and two of
        them choosing one name would lose one picture."""
        x, y, w, h = box
        body = axis_lines_as_rects(body)
        if room:
            # a room's stone is the kit's relief with finer pits: it reads the same from across a room
            # and weighs less in a picture this size
            body = f"<defs>{ROOM_RELIEF}</defs>" + body.replace("url(#stone-relief)", "url(#stone-room)")
        if tint:
            body = lit(tint, body)
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x:g} {y:g} {w:g} {h:g}">\n<!-- {note} -->\n{body}\n</svg>\n'
        if self.files.get(name, svg) != svg:
            raise ValueError(f"the picture {name} is drawn twice, differently")
        self.files[name] = svg
        return f"{self.pics}/{name}.svg"

    def room_svg(self, name, body, note):
        """A room's backdrop. Right of x 722 it lies under the inventory bar in every view, room or
        close-up, so it is left plain: noise there would only weigh."""
        return self.svg(name, (0, 0, 800, 500), body + '<rect x="722" y="0" width="78" height="500" fill="#080604"/>',
                        note, room=True)

    def backdrop(self, name, body, note, clip=None):
        """A room's backdrop (room_svg) and its clip, `bg_NAME` unless `clip` names it, taking no tap."""
        clip = clip or "bg_" + name
        self.clips[clip] = {"svg": self.room_svg(name, body, note), "input": False}
        return clip

    def area(self, name, w, h):
        """An invisible picture: a drop target's box, seen only through what lies under it."""
        return self.svg(name, (0, 0, w, h), rect(0, 0, w, h, "#000", 'opacity="0"'), "a drop target's box")

    def spot(self, name, w, h, at, frames=None):
        """A named invisible tap target (a drop target or a hot spot) of w x h with its corner at `at`."""
        return child(name=name, svg=self.area(f"spot-{w}x{h}", w, h), at=list(at), hit=[0, 0, w, h], frames=frames)

    # ------------------------------------------------------------ clips

    def roomcopy(self, name):
        """A thing's copy for its room: one piece to the pointer, so its small parts are no tap targets."""
        c = dict(self.clips[name])
        c["passes"] = False
        self.clips[name + "_r"] = c
        return name + "_r"

    def kinds_clip(self, scale, hit):
        """One frame per item kind; one piece to the pointer, as the slots are."""
        c = {"frames": len(self.items), "stops": list(range(1, len(self.items) + 1)), "passes": False,
             "children": [item(None, it, (0, 0), scale, [k, k]) for k, it in enumerate(self.items, 1)]}
        if hit:
            c["hit"] = [-hit / 2, -hit / 2, hit, hit]
        return c

    def plate(self, name, w, h, label, size=24):
        """A brass-rimmed walnut button with its words."""
        self.svg("plate-" + name, cbox(w, h), plate_body(w, h, "url(#brass)", "url(#walnut)", relief="url(#metal-relief)"),
                 f"a button: {label}")
        self.clips["plate_" + name] = plate_clip(self.pics, name, w, h, label, size, "#f4e6c4")
        return "plate_" + name

    def loose_things(self, pairs):
        """A loose thing of a room per (clip name, item): the item on its shadow, one piece to the pointer."""
        self.svg("item-shadow", cbox(120, 36), shadow(0, 0, 54, 13, .8), "the shadow of a thing lying on a floor or shelf")
        for name, itm in pairs:
            self.clips[name] = {"passes": False, "children": [pic(f"{self.pics}/item-shadow.svg", at=(4, 44)), item(None, itm)]}

    def hud(self, slot_scale=0.45, count=None):
        """The kit's heads-up display as layers, with slots that show the items at `slot_scale`
        (one for each kind unless `count` says), and the clips `slot` and `flyer` they need."""
        self.clips["slot"] = self.kinds_clip(slot_scale, 62)
        # the size of a slot's item, whose pictures it shares; it only shows, so that a tap on what it
        # passes over on its way to the bar reaches that
        self.clips["flyer"] = dict(self.kinds_clip(slot_scale, None), input=False)
        return hud_layers(KIT, self.kit, "slot", "flyer", count or len(self.items))

    # ------------------------------------------------------------ close-ups

    def close_button(self, cross="#f4e6c4"):
        """The clip `closeButton` that leaves an inner view: the kit's round button with a cross."""
        self.svg("close-x", cbox(48, 48), '<use href="#hud-button" x="-24" y="-24" width="48" height="48"/>'
                 f'<path d="M-9 -9 L9 9 M9 -9 L-9 9" stroke="{cross}" stroke-width="5" stroke-linecap="round"/>', "a close button")
        self.clips["closeButton"] = {"svg": f"{self.pics}/close-x.svg", "hit": [-24, -24, 48, 48]}

    def draw_parts(self, parts):
        """Has each module draw its part, in order; a clip that one module made and a later one
        makes again, differently, is refused: the later would take the earlier's place in every
        view."""
        made_by = {}
        for part in parts:
            before = dict(self.clips)
            part.draw(self)
            for name, clip in self.clips.items():
                if name not in before:
                    made_by[name] = part.__name__
                elif clip != before[name] and made_by.get(name) != part.__name__:
                    raise ValueError(f"the clip {name} of {made_by.get(name)} is made again, differently, by {part.__name__}")

    def back_arrow(self):
        self.clips["backArrow"] = {"svg": self.kit + "hud/back.svg", "hit": [-32, -24, 64, 48], "children": [],
                                   "box": [-32, -24, 64, 48]}

    def closeup(self, label, room, things, extra=(), about=None, backdrop=None, want=1.0, under=(), mmax=4.5):
        """things: (name, symbol, room point, room scale); all magnified about `about` (default: the first).
        `under`: more of the room (placements in room units) drawn over its backdrop, magnified alike."""
        P, s = about or (things[0][2], things[0][3])
        o, m = magnify(P, s, want=want, mmax=mmax)
        ch = [{"is": backdrop or "bg_" + room, "at": [round(o[0], 1), round(o[1], 1)], "scale": round(m, 3)}]
        for u in under:
            ch.append(dict(u, at=at_zoom(o, m, u.get("at", (0, 0))), scale=round(m * u.get("scale", 1), 3)))
        for name, sym, p, sc in things:
            c = {"is": sym, "at": at_zoom(o, m, p), "scale": round(m * sc, 3)}
            if name:
                c["name"] = name
            ch.append(c)
        ch += list(extra)
        ch.append({"name": "downbtn", "is": "backArrow", "at": [354, 468]})
        self.scenes[label] = {"things": ch}
        return o, m

    # ------------------------------------------------------------ writing

    def write(self, head, order, layers, note):
        """Writes pics/ afresh and package.yaml: `head` its first fields, the scenes in `order`, the
        layers spanning scenes, and the clips they place as parts; `note` is the comment at its top."""
        missing = [l for l in order if l not in self.scenes]
        if missing:
            # refused before pics/ is cleared, so a half-made level leaves the committed files as they were
            raise ValueError("views named in the order but never made: " + ", ".join(missing))
        doc = dict(head, items=self.items, scenes=layout.shown_by_keys(self.clips, {l: self.scenes[l] for l in order}),
                   layers=layout.shown_by_keys(self.clips, layers))
        doc["parts"] = {n: layout.shown_by_keys(self.clips, self.clips[n]) for n in layout.used_clips(self.clips, doc)}
        doc = {k: doc[k] for k in list(head) + ["items", "parts", "scenes", "layers"]}
        pics = os.path.join(self.out_dir, self.pics)
        if os.path.isdir(pics):
            shutil.rmtree(pics)
        os.makedirs(pics)
        for name, body in self.files.items():
            with open(os.path.join(pics, name + ".svg"), "w") as f:
                f.write(body)
        with open(os.path.join(self.out_dir, "package.yaml"), "w") as f:
            f.write(note)
            yaml.safe_dump(doc, f, sort_keys=False, default_flow_style=None, width=140)
