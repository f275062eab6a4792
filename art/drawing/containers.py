"""The containers, dials and reels that locks are made of, as methods of the package builder:
each draws its pictures and keeps its clip under its name."""
from .framing import child, item, pic
from .primitives import box3d, cbox, pips, shadow, sign


class Containers:
    def pip_faces(self, kind, faces, box, face, pip_r):
        """Pictures KIND-1.. for a clip of faces + 1 frames: frame k shows k pips on `face`, and the
        last, the wrap, shows one again."""
        for k in range(1, faces + 2):
            n = k if k <= faces else 1
            self.svg(f"{kind}-{k}", box, face + pips(n, 0, 0, pip_r), f"a {kind} showing {n} pips")
        return {"frames": faces + 1, "stops": list(range(1, faces + 2)),
                "children": [{"svg": f"{self.pics}/{kind}-{{i}}.svg", "steps": {"count": faces + 1}}]}

    def dial_faces(self):
        """The clips `dial` (six faces) and `reel` (seven), turned a face at a time."""
        dial = self.pip_faces("dial", 6, cbox(56, 56),
                              '<circle r="27" fill="#000" opacity=".4" cx="1" cy="2"/>'
                              '<circle r="27" fill="url(#brass)" filter="url(#metal-relief)"/>'
                              '<circle r="21" fill="url(#ivory)"/>'
                              '<circle r="21" fill="none" stroke="#6b4513" stroke-width="1.5"/>', 3.6)
        dial["children"][0]["input"] = False
        self.clips["dial"] = {"frames": dial["frames"], "stops": dial["stops"], "hit": [-28, -28, 56, 56],
                              "children": dial["children"]}
        reel = self.pip_faces("reel", 7, cbox(46, 64),
                              '<rect x="-23" y="-32" width="46" height="64" rx="6" fill="#1a1008"/>'
                              '<rect x="-19" y="-28" width="38" height="56" rx="4" fill="url(#ivory)"/>'
                              '<rect x="-19" y="-28" width="38" height="12" fill="#000" opacity=".18"/>'
                              '<rect x="-19" y="16" width="38" height="12" fill="#000" opacity=".18"/>', 3.2)
        self.clips["reel"] = {"frames": reel["frames"], "stops": reel["stops"], "input": False,
                              "children": reel["children"]}

    def wrap_dial(self, name, faces, box, hit, note):
        """A lock dial of len(faces) + 1 frames: frame k shows faces[k - 1], and the last, the wrap
        that the lock turns past, shows the first face again. Each frame is a stop: a dial moves
        only when it is turned. `hit` is its tap square's side, centred on its origin."""
        n = len(faces)
        for k, body in enumerate(faces + faces[:1], 1):
            self.svg(f"{name}-{k}", box, body, f"{note}, face {(k - 1) % n + 1}")
        self.clips[name] = {"frames": n + 1, "stops": list(range(1, n + 2)), "hit": [-hit / 2, -hit / 2, hit, hit],
                            "children": [{"svg": f"{self.pics}/{name}-{{i}}.svg", "steps": {"count": n + 1},
                                          "input": False}]}
        return name

    def marked_tile(self, name, faces, size, ring, note, starts=()):
        """A board's tile of one frame per face, a stop on each, with its mark `m` as a child of
        two frames: nothing on the first, `ring` (a picture body) on the second, for code to set.
        For each face s in `starts` a clip NAME_s as well, whose first frame shows face s: a copy
        of the board that no code lays out shows its start layout with them."""
        paths = [self.svg(f"{name}-{k}", cbox(size, size), body, f"{note}, face {k}") for k, body in enumerate(faces, 1)]
        ring_path = self.svg(f"{name}-ring", cbox(size + 16, size + 16), ring, f"the ring round a chosen {note}")
        n = len(faces)
        mark = {"name": "m", "frames": 2, "stops": [1, 2], "input": False,
                "children": [{"svg": ring_path, "frames": [2, 2], "input": False}]}
        for start in (1, *starts):
            shown = [paths[start - 1]] + paths[1:]
            self.clips[name if start == 1 else f"{name}_{start}"] = {
                "frames": n, "stops": list(range(1, n + 1)), "hit": [-size / 2, -size / 2, size, size],
                "children": [pic(p, frames=[k, k]) for k, p in enumerate(shown, 1)] + [mark]}
        return name

    def settling_socket(self, name, hollow, laid, come_from, frames=6):
        """A socket of a box that settles itself: `hollow` (a picture path) empty on frame 1, `laid`
        (a placement: the thing set in) coming in from `come_from` on the frames after and seated
        on the last. Only frame 1 is a stop: the last runs on to the first, whose script settles
        the box."""
        come = dict(laid, frames=[2, frames], at=list(come_from), alpha=0.3,
                    keys={frames - 1: {"at": list(laid.get("at", (0, 0))), "alpha": 1}})
        self.clips[name] = {"frames": frames, "stops": [1], "input": False, "svg": hollow, "children": [come]}
        return name

    def lock_chest(self, name, wood, band, signs, prefix, reward, note, lab=True, side=1, tint=None):
        """A cabinet: four pip dials under four carved signs, and a drawer below that slides out."""
        dx = 28 * side
        body = (shadow(8 * side, 122, 185, 20, .75) +
                f'<rect x="-150" y="112" width="14" height="14" fill="#1a0f06"/><rect x="136" y="112" width="14" height="14" fill="#1a0f06"/>'
                + box3d(-150, -110, 150, 116, 40, side, f"url(#{wood})", "wood-relief")
                + f'<path d="M-150 -110 H150" stroke="url(#{band})" stroke-width="6"/>'
                f'<rect x="-138" y="-98" width="276" height="112" rx="6" fill="#000" opacity=".25"/>'
                f'<rect x="-136" y="-96" width="272" height="108" rx="5" fill="none" stroke="#000" stroke-opacity=".35" stroke-width="2"/>'
                f'<rect x="-140" y="24" width="280" height="86" rx="4" fill="#0e0703"/>'
                f'<rect x="-140" y="24" width="280" height="30" fill="#000" opacity=".6"/>'
                + "".join(f'<circle cx="{-111 + 74 * i}" cy="-24" r="31" fill="#140a04" opacity=".75"/>' for i in range(4)))
        for i, s in enumerate(signs):
            x = -111 + 74 * i
            body += (f'<circle cx="{x}" cy="-74" r="20" fill="url(#ivory)" filter="url(#bevel)"/>'
                     + sign(s, x, -74, 28, "#3b2412", 'filter="url(#carve)"'))
        self.svg(f"{name}-body", (-172, -150, 344, 290), body, note, tint=tint)
        self.svg(f"{name}-front", (-144, 26, 288, 84),
            f'<rect x="-144" y="28" width="288" height="80" rx="4" fill="url(#{wood})" filter="url(#wood-relief)"/>'
            f'<rect x="-134" y="36" width="268" height="64" rx="3" fill="none" stroke="#000" stroke-opacity=".35" stroke-width="3"/>'
            f'<rect x="-133" y="37" width="268" height="64" rx="3" fill="none" stroke="#fff" stroke-opacity=".12" stroke-width="1.5"/>'
            f'<path d="M-30 60 Q0 80 30 60" fill="none" stroke="#000" stroke-opacity=".5" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M-30 58 Q0 78 30 58" fill="none" stroke="url(#{band})" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="-30" cy="58" r="6" fill="url(#{band})"/><circle cx="30" cy="58" r="6" fill="url(#{band})"/>',
            "the drawer's front", tint=tint)
        self.svg(f"{name}-tray", (-160, 20, 320, 50),
            '<polygon points="-138,26 138,26 156,66 -156,66" fill="#3a2412"/>'
            '<polygon points="-130,30 130,30 144,62 -144,62" fill="#1e1108"/>'
            '<polygon points="-130,30 130,30 128,36 -128,36" fill="#000" opacity=".6"/>', "the inside of the open drawer")
        c = {"frames": 8, "stops": [1, 8], "svg": f"{self.pics}/{name}-body.svg",
             "children": [
                 {"svg": f"{self.pics}/{name}-tray.svg", "alpha": 0, "input": False,
                  "keys": {2: {"alpha": 0}, 5: {"alpha": 1}}},
                 {"svg": f"{self.pics}/{name}-front.svg", "input": False, "pivot": [0, 68],
                  "keys": {8: {"at": [0, 104], "scale": 1.1}}},
                 {"name": prefix + "{i}", "is": "dial", "at": [-111, -24], "row": {"count": 4, "step": [74, 0]}}]}
        if lab:
            c["labels"] = {"s1": 2}
        if reward:
            c["children"].insert(2, item("oc", reward, (0, 30), 0.62, [8, 8]))
        self.clips[name] = c
        return name

    def opener(self, name, w, h, base, lid, hinge, lid_keys, hit, rewards=(), inside=None, label=True, frames=8,
               lid_over=True):
        """A container of 8 frames: closed on 1, its lid moving on 2 to the last, what it holds on the last."""
        c = {"frames": frames, "stops": [1, frames], "svg": base, "children": []}
        if label:
            c["labels"] = {"s1": 2}
        if inside:
            c["children"].append(pic(inside, frames=[2, frames], keys={2: {"alpha": 0}, frames: {"alpha": 1}}))
        held = [item(nm, it, at, sc, [frames, frames]) for nm, it, at, sc in rewards]
        if lid_over:
            c["children"] += held
        if lid:
            c["children"].append(child(svg=lid, pivot=list(hinge), input=False, keys=lid_keys))
        if not lid_over:
            c["children"] += held
        if hit:
            c["children"].append({"name": "hit", "svg": self.area(f"{name}-hit", hit[2], hit[3]), "at": [hit[0], hit[1]],
                                  "hit": [0, 0, hit[2], hit[3]]})
        self.clips[name] = c
        return name
