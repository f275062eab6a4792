// The boathouse (main3) and its close-ups: the loose rope, grapnel, hammer, snips, matchbox,
// scallop and stock anchor; the flooded tank that the grapnel on its rope fishes a crate out of;
// the loft window lashed with a net, whose spyglass view shows the locker's code; the wall
// locker; the sea chest; the panel with the star and shell hollows; and the winch that raises
// the sluice gate into the cave. The chain locker's push board has its own file.
#include "framework/sounds.h"
#include "level02/game_mc2.h"

namespace qv::level02 {
namespace {

const std::string kClick(fw::sounds::kClick);

}  // namespace

void GameMc2::boathouse() {
  // The room shows every close-up's thing as it stands; its pictures take no taps.
  scene("main3", [this] {
    puzzlesolved[12] = true;
    loftWindow(clip("zm7_mc"));
    if (!puzzlesolved[5]) showSymbols(clip("zm13_mc"));
    winchGate(clip("zm16_mc"), false);
  });

  const std::tuple<const char*, const char*, int, fw::Flag&> loose[] = {
      {"zoom1", "rope_mc", Rope, rope_taken1},       {"zoom2", "hook_mc", Anchor2, hook_taken1},
      {"zoom5", "zm5_mc", Hammer, hammer_taken1},    {"zoom6", "zm6_mc", Cutter, wheel_taken1},
      {"zoom11", "zm11_mc", Matchbox, match_taken1}, {"zoom12", "zm12_mc", Symbol14, symbol_taken2},
      {"zoom14", "zm14_mc", Anchor16, hook_taken2}};
  for (const auto& [view, path, kind, taken] : loose) {
    closeUp(view, fw::backTo("main3"));
    item(fw::in(view), path, kind, taken);
  }
  for (const char* plain : {"zoom4", "zoom23", "zoom25", "zoom41"}) closeUp(plain, fw::backTo("main3"));
  // Nothing leads to the close-up without a back arrow; a save that names it resumes in the room.
  closeUp("zoom15", [] {});
  resumeOn("zoom15", "main3");

  // The tank: the grapnel on its rope lowered into it hauls up the crate, and leaves itself, wet,
  // on the rim; both can be taken.
  closeUp("zoom3", fw::backTo("main3"));
  puzzle(fw::in("zoom3", {}, false), "box_water",
         {.solved = water_hit,
          .rewards = {fw::reward("oc", WoodenBox, box_taken1),
                      fw::reward("ve_mc", RopeWithAnchor26, vehook_taken1)}});

  // The loft window: the snips cut the net away, then the spyglass set in its cradle shows the
  // signal mast whose flags are the locker's code.
  closeUp("zoom7", fw::backTo("main3"), [this] { loftWindow(clip("zm7_mc")); });

  // The wall locker: four drums, opened by the code seen through the spyglass, and only once it
  // has been seen.
  closeUp("zoom8", fw::backTo("main3"));
  lockedContainer(
      fw::in("zoom8"), "puzz8",
      {.dials = "n", .answer = {3, 5, 4, 2}, .solved = puzzlesolved[3], .needs = zm7_hit1, .plays = "s"},
      {fw::reward("oc", Symbol9, symbol_taken1)});

  // The sea chest opens with one tap and holds the Bomb.
  closeUp("zoom10", fw::backTo("main3"));
  opensOnTap(fw::in("zoom10"), "zm10_mc", puzzlesolved[4], kClick, {fw::reward("oc", Bomb, bom_taken1)});

  // The panel: the star goes into the right hollow, the shell into the left, in either order;
  // with both in, it hinges down on the winch bar.
  closeUp("zoom13", fw::backTo("main3"));
  puzzle(fw::in("zoom13"), "zm13_mc",
         {.solved = puzzlesolved[5],
          .arm = [this](Clip& panel) { symbolPanel(panel, true); },
          .rewards = {fw::reward("oc", Lever15, knob_taken1)}});

  // The winch: the bar in its socket, the chain from its drum to the gate's ring, then a turn of
  // the brake knob winds the gate up; the way into the cave is open for good.
  closeUp("zoom16", fw::backTo("main3"), [this] { winchGate(clip("zm16_mc"), true); });
}

// The loft window's stages: the net (frame 1), the bare window at "a2" (frame 19), the spyglass's
// view (its last frame). The cutter plays it from frame 2, the spyglass from frame 20.
void GameMc2::loftWindow(Clip& window) {
  expectFrames(window, 20);
  stages(window, {{"", zm7_hit, {}, 1},
                  {"a2", zm7_hit1, {}, 19, 2},
                  {"", {}, [this](Clip&) { clue_Corrected1 = true; }, window.totalFrames(), 20}});
}

// The panel's two hollows as the symbols placed so far fill them: the star (kind 9) sits in the
// right one, `n2`, the shell (kind 14) in the left, `n1`.
void GameMc2::showSymbols(Clip& panel) {
  for (const auto& [socket, placed] :
       {std::pair{"n2", sym1_hit.value()}, std::pair{"n1", sym2_hit.value()}}) {
    Clip& hollow = panel.at(socket);
    if (placed)
      showLast(hollow);
    else
      hollow.stop();
  }
}

void GameMc2::symbolPanel(Clip& panel, bool sockets) {
  showSymbols(panel);
  if (!sockets) return;
  const std::weak_ptr<Clip> weak = panel.self();
  for (const char* name : {"n1", "n2"}) {
    Clip& hollow = panel.at(name);
    onFrame(hollow, 0, [this, weak] {
      auto p = weak.lock();
      if (!p) return;
      if (puzzlesolved[5]) return showLast(*p);
      showSymbols(*p);
    });
    // A symbol seated: the panel waits for the other, or for its own opening.
    onFrame(hollow, hollow.totalFrames() - 1, [this, weak] {
      if (auto p = weak.lock()) {
        p->stop();
        p->at("n1").stop();
        p->at("n2").stop();
      }
      enabletrue();
    });
  }
}

// The winch's stages: the empty socket (frame 1), the bar in (14), the chain hooked on (15), the
// gate raised (its last); the bar plays it from 2, the chain from 15, the brake knob from "a1".
// The room's picture shows the stage and takes no taps: only the close-up arms the knob and the
// way on.
void GameMc2::winchGate(Clip& gate, bool armed) {
  expectFrames(gate, 16);  // frame 15's script and the last frame's must not share a frame
  auto knob = [this, armed](Clip& g) {
    if (armed) Click_Movefun(g.at("knob_hit"), g, Knob_touch, "a1", std::string(fw::sounds::kDoorOpen));
  };
  auto open = [this, armed](Clip& g) {
    if (!armed) return;
    g.setHandCursor(true);
    leadOn(g.at("door_bg"), "main4");
  };
  stages(gate, {{"", zm16_hit, {}, 1},
                {"", chai_hit, {}, 14, 2},
                {"", Knob_touch, knob, 15, 15},
                {"", {}, open, gate.totalFrames()}});
}

}  // namespace qv::level02
