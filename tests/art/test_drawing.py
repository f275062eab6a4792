#!/usr/bin/env python3
"""The kit's drawing library: the close-up framing, the layout it writes and the primitives whose
faults would show only as a wrong picture."""
import os
import pathlib
import re
import sys
import tempfile
import unittest

import yaml

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "art"))

from drawing import PackageBuilder  # noqa: E402
from drawing.filters import TINTS  # noqa: E402
from drawing.fills import Gradients  # noqa: E402
from drawing.framing import item, link, magnify  # noqa: E402
from drawing.layout import shown_by_keys  # noqa: E402
from drawing.primitives import axis_lines_as_rects, pips  # noqa: E402


class Framing(unittest.TestCase):
    def test_a_closeup_keeps_the_stage_covered_and_the_plain_strip_under_the_bar(self):
        # (room point, room scale, want): at every place the magnified room still covers the
        # stage, and its plain strip right of x 722 does not come out left of the bar (x 708)
        for P, s, want in [((30, 30), 0.4, 1), ((780, 480), 0.4, 1), ((400, 250), 0.2, 1), ((700, 60), 0.5, 2),
                           ((354, 250), 1.0, 1)]:
            (ox, oy), m = magnify(P, s, want=want)
            with self.subTest(P=P, s=s):
                self.assertLessEqual(m, 4.5)
                self.assertLessEqual(ox, 0)
                self.assertLessEqual(oy, 0)
                self.assertGreaterEqual(ox + 722 * m, 708)
                self.assertGreaterEqual(oy + 500 * m, 500)

    def test_a_thing_in_the_middle_is_framed_about_itself(self):
        (ox, oy), m = magnify((300, 260), 0.5)
        self.assertEqual(m, 2)
        self.assertEqual((ox + m * 300, oy + m * 260), (354, 250))

    def test_a_link_is_never_smaller_than_a_tap_target(self):
        self.assertEqual(link("zoom1", (10, 20, 30, 100))["hit"], [10, 20, 44, 100])


class Layout(unittest.TestCase):
    CLIPS = {"lamp": {"svg": "lamp.svg", "input": False}, "dial": {"frames": 7, "svg": "dial.svg"}}

    def test_a_placed_clip_stays_a_placement_by_name(self):
        self.assertEqual(shown_by_keys(self.CLIPS, {"is": "lamp", "name": "l1", "at": [1, 2]}),
                         {"is": "lamp", "name": "l1", "at": [1, 2]})

    def test_a_placement_that_changes_the_clips_own_fields_is_the_clip_written_in_place(self):
        self.assertEqual(shown_by_keys(self.CLIPS, {"is": "lamp", "input": True, "at": [1, 2]}),
                         {"svg": "lamp.svg", "input": True, "at": [1, 2]})

    def test_a_clip_with_frames_placed_for_a_range_lives_on_every_frame_hidden_outside_it(self):
        # (range in a parent of 8 frames, expected visibility, keys)
        for rng, visible, keys in [([3, 5], False, {3: {"visible": True}, 6: {"visible": False}}),
                                   ([1, 4], True, {5: {"visible": False}}),
                                   ([6, 8], False, {6: {"visible": True}})]:
            parent = {"frames": 8, "children": [{"is": "dial", "frames": rng}]}
            placed = shown_by_keys(self.CLIPS, parent)["children"][0]
            with self.subTest(rng=rng):
                self.assertNotIn("frames", placed)
                self.assertIs(placed["visible"], visible)
                self.assertEqual(placed["keys"], keys)

    def test_a_ranged_clip_with_keys_of_its_own_keeps_its_range(self):
        parent = {"frames": 8, "children": [{"is": "dial", "frames": [3, 5], "keys": {4: {"alpha": 0}}}]}
        self.assertEqual(shown_by_keys(self.CLIPS, parent), parent)


class Builder(unittest.TestCase):
    def test_it_writes_the_pictures_afresh_and_only_the_clips_placed(self):
        with tempfile.TemporaryDirectory() as home:
            stale = pathlib.Path(home, "pics", "stale.svg")
            stale.parent.mkdir()
            stale.write_text("<svg/>")
            pkg = PackageBuilder(home, ["key"])
            pkg.clips["lamp"] = {"svg": pkg.svg("lamp", (0, 0, 10, 10), "", "a lamp"), "input": False}
            pkg.clips["shelf"] = {"children": [{"is": "lamp", "at": [0, 4]}]}
            pkg.clips["unused"] = {"svg": "x.svg"}
            pkg.scenes["main1"] = {"things": [{"is": "shelf"}]}
            pkg.write({"package": "p"}, ["main1"], [], "# note\n")
            doc = yaml.safe_load(pathlib.Path(home, "package.yaml").read_text())
            self.assertEqual(list(doc), ["package", "items", "parts", "scenes", "layers"])
            self.assertEqual(list(doc["parts"]), ["lamp", "shelf"], "what is placed, through other clips too")
            self.assertEqual(os.listdir(os.path.join(home, "pics")), ["lamp.svg"])
            self.assertEqual(pkg.kit, os.path.relpath(pathlib.Path(__file__).resolve().parents[2] / "art", home) + "/")

    def test_the_kit_display_carries_the_names_the_framework_takes_and_the_levels_slots(self):
        with tempfile.TemporaryDirectory() as home:
            pkg = PackageBuilder(home, ["key", "stone"])
            parts = pkg.hud(count=5)
            for c in walk(parts):
                if "svg" in c:
                    self.assertTrue(os.path.isfile(os.path.join(home, c["svg"])), c["svg"])
        names = {c.get("name") for c in walk(parts)}
        for name in ("mcContent", "mcContainer", "i{i}", "_mcScrollbar", "track", "thumb", "_tween", "timeText",
                     "txtObject", "pauseMc", "_soundmc", "Home_btn", "btnMute", "pausebut", "WalkThroughMc", "rateMc1"):
            self.assertIn(name, names)
        container = next(c for c in walk(parts) if c.get("name") == "mcContainer")
        frames, slots = (next(c for c in container["children"] if c.get("name") == n) for n in ("f{i}", "i{i}"))
        self.assertEqual(slots["row"], {"count": 5, "step": frames["row"]["step"]})
        self.assertEqual(frames["row"]["count"], 5)
        self.assertEqual(slots["at"], [frames["at"][0] + 31, frames["at"][1] + 31], "each slot centred on its frame")
        self.assertEqual(pkg.clips["slot"]["frames"], 2)
        self.assertIs(pkg.clips["flyer"]["input"], False, "the flying item never takes a tap from what it passes over")

    def test_a_name_drawn_again_must_be_the_same_picture(self):
        with tempfile.TemporaryDirectory() as home:
            pkg = PackageBuilder(home, ["key"])
            first = pkg.svg("lamp", (0, 0, 10, 10), "<rect/>", "a lamp")
            self.assertEqual(pkg.svg("lamp", (0, 0, 10, 10), "<rect/>", "a lamp"), first, "the same picture twice is one")
            kept = pkg.files["lamp"]
            for box, body, note, tint in [((0, 0, 10, 10), "<circle/>", "a lamp", None),
                                          ((0, 0, 12, 10), "<rect/>", "a lamp", None),
                                          ((0, 0, 10, 10), "<rect/>", "a lamp", "noon")]:
                with self.subTest(box=box, body=body, tint=tint):
                    with self.assertRaisesRegex(ValueError, "lamp"):
                        pkg.svg("lamp", box, body, note, tint=tint)
                    self.assertEqual(pkg.files["lamp"], kept, "the first picture is not lost")

    def test_a_missing_scene_is_refused_before_anything_is_written(self):
        with tempfile.TemporaryDirectory() as home:
            pkg = PackageBuilder(home, ["key"])
            pathlib.Path(home, "pics").mkdir()
            pathlib.Path(home, "pics", "kept.svg").write_text("<svg/>")
            with self.assertRaisesRegex(ValueError, "main1"):
                pkg.write({"package": "p"}, ["main1"], [], "")
            self.assertFalse(os.path.exists(os.path.join(home, "package.yaml")))
            self.assertEqual(os.listdir(os.path.join(home, "pics")), ["kept.svg"])


class Forms(unittest.TestCase):
    """The lock parts that levels build with: what the rules rely on is their frames and stops."""

    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.pkg = PackageBuilder(self.home.name, ["key"])

    def tearDown(self):
        self.home.cleanup()

    def test_every_tint_is_the_filter_it_is_named_by(self):
        for name in TINTS:
            with self.subTest(name=name):
                self.assertIn(f'<filter id="{name}"', TINTS[name])
                self.pkg.svg(f"thing-{name}", (0, 0, 10, 10), "<rect/>", tint=name)
                self.assertIn(f'<g filter="url(#{name})"><rect/></g>', self.pkg.files[f"thing-{name}"])

    def test_a_dial_shows_each_face_then_wraps_to_the_first_and_stands_still_on_every_frame(self):
        for faces in (4, 6):
            with self.subTest(faces=faces):
                bodies = [f"<circle r='{k}'/>" for k in range(1, faces + 1)]
                d = self.pkg.wrap_dial(f"d{faces}", bodies, (-30, -30, 60, 60), 56, "a dial")
                c = self.pkg.clips[d]
                self.assertEqual(c["frames"], faces + 1)
                self.assertEqual(c["stops"], list(range(1, faces + 2)))
                self.assertEqual(c["hit"], [-28, -28, 56, 56])
                body = lambda k: self.pkg.files[f"{d}-{k}"].split("-->", 1)[1]
                self.assertEqual(body(faces + 1), body(1), "the wrap shows the first face")
                self.assertIn(bodies[faces - 1], body(faces))

    def test_numeral_sign_and_pip_dials_read_their_faces_in_order_then_wrap_to_the_first(self):
        face = "<circle r='30'/>"
        made = {"numerals": [(self.pkg.numeral_dial(f"n{n}", n, face, 60, "a dial"), [f">{r}</text>" for r in
                              ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"][:n]]) for n in (5, 7, 10)],
                "signs": [(self.pkg.sign_dial("s", ["cross", "ring", "square"], face, 60, "a dial"),
                           ['"#sign-cross"', '"#sign-ring"', '"#sign-square"'])],
                "pips": [(self.pkg.count_dial("p", 6, face, 60, "a dial"), [None] * 6)]}
        for kind, dials in made.items():
            for d, marks in dials:
                with self.subTest(dial=d):
                    n = len(marks)
                    c = self.pkg.clips[d]
                    self.assertEqual((c["frames"], c["stops"]), (n + 1, list(range(1, n + 2))))
                    body = lambda k: self.pkg.files[f"{d}-{k}"].split("-->", 1)[1]
                    self.assertEqual(body(n + 1), body(1), "the wrap shows the first face")
                    for k, mark in enumerate(marks, 1):
                        if mark:
                            self.assertIn(mark, body(k))
                        else:
                            self.assertEqual(body(k).count("<circle"), k + 1, "the face and its pips")

    def test_a_shutter_opens_on_its_window_and_wraps_shut_and_a_button_lights_a_ring_a_frame(self):
        self.pkg.shutter("sh", "<rect id='shut'/>", "<rect id='window'/>", (-40, -60, 80, 120), (80, 120), "a shutter")
        self.pkg.lit_button("b", "<circle id='b'/>", ["<circle id='r1'/>", "<circle id='r2'/>", "<circle id='r3'/>"],
                            (-36, -36, 72, 72), (72, 72), "a button")
        for name, frames, hit in (("sh", 3, [-40, -60, 80, 120]), ("b", 4, [-36, -36, 72, 72])):
            c = self.pkg.clips[name]
            self.assertEqual((c["frames"], c["stops"], c["hit"]), (frames, list(range(1, frames + 1)), hit))
        body = lambda n, k: self.pkg.files[f"{n}-{k}"].split("-->", 1)[1]
        self.assertEqual([("shut" in body("sh", k), "window" in body("sh", k)) for k in (1, 2, 3)],
                         [(True, False), (False, True), (True, False)])
        self.assertEqual([body("b", k).count("id='r") for k in (1, 2, 3, 4)], [0, 1, 2, 3])

    def test_a_tile_marks_with_a_child_of_two_frames_and_its_start_copies_open_on_their_face(self):
        faces = [f"<rect id='f{k}'/>" for k in range(1, 6)]
        self.pkg.marked_tile("t", faces, 60, "<circle/>", "a tile", starts=[3])
        tile, start = self.pkg.clips["t"], self.pkg.clips["t_3"]
        for c in (tile, start):
            self.assertEqual((c["frames"], c["stops"]), (5, [1, 2, 3, 4, 5]))
            mark = next(ch for ch in c["children"] if ch.get("name") == "m")
            self.assertEqual((mark["frames"], mark["stops"]), (2, [1, 2]))
            self.assertEqual([ch["frames"] for ch in mark["children"]], [[2, 2]], "nothing on its first frame")
        shown = lambda c, k: next(ch["svg"] for ch in c["children"] if ch.get("frames") == [k, k])
        self.assertEqual(shown(tile, 1), "pics/t-1.svg")
        self.assertEqual(shown(start, 1), "pics/t-3.svg")
        self.assertEqual([shown(start, k) for k in (2, 3, 4, 5)], [f"pics/t-{k}.svg" for k in (2, 3, 4, 5)])

    def test_a_settling_socket_stops_only_when_empty_and_seats_its_thing_before_its_last_frame(self):
        self.pkg.settling_socket("s", "pics/hollow.svg", item(None, "key", (4, 6), 0.5), (0, -80))
        c = self.pkg.clips["s"]
        self.assertEqual((c["frames"], c["stops"]), (6, [1]))
        laid = c["children"][0]
        self.assertEqual((laid["frames"], laid["at"]), ([2, 6], [0, -80]))
        self.assertEqual(laid["keys"], {5: {"at": [4, 6], "alpha": 1}})
        self.assertEqual((laid["item"], laid["scale"]), ("key", 0.5))


def walk(nodes):
    for n in nodes:
        yield n
        yield from walk(n.get("children", []))


class Primitives(unittest.TestCase):
    def test_pips_draw_as_many_dots_as_asked(self):
        for n in range(1, 8):
            self.assertEqual(pips(n, 0, 0, 3).count("<circle"), n)

    def test_a_picture_carries_the_gradients_it_paints_with_and_no_others(self):
        table = Gradients({"oak": ("#a", "#b", "#c"), "oak-dark": ("#d", "#e", "#f"), "tar": ("#1", "#2", "#3")})
        for body, ids in [('<rect fill="url(#oak-dark)"/><path stroke="url(#tar)"/>', ["oak-dark", "tar"]),
                          ('<rect fill="url(#oak)"/>', ["oak"]), ('<rect fill="url(#brass)"/>', [])]:
            with self.subTest(body=body):
                fills = table.named_in(body)
                self.assertEqual(re.findall(r'<linearGradient id="([^"]+)"', fills), ids)
                self.assertEqual(fills == "", not ids, "no empty defs where none is used")
        self.assertIn('<stop offset="0" stop-color="#d"/><stop offset=".55" stop-color="#e"/><stop offset="1" '
                      'stop-color="#f"/>', table.defs("oak-dark"), "light to dark")

    def test_gradient_strokes_on_straight_lines_become_rectangles(self):
        out = axis_lines_as_rects('<path d="M10 20 H50" stroke="url(#brass)" stroke-width="4"/>')
        self.assertEqual(out, '<rect x="10" y="18" width="40" height="4" fill="url(#brass)"/>')
        plain = '<path d="M10 20 H50" stroke="#000" stroke-width="4"/>'
        self.assertEqual(axis_lines_as_rects(plain), plain, "a plain colour shows on any line")


if __name__ == "__main__":
    unittest.main()
