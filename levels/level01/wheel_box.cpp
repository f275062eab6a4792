// The globe of the yard and the wheel box inside it. In zoom10 the Handle fitted to the globe
// opens its two parts one after the other and shows the box; a press on the box leads to zoom12,
// where the box's wheel is turned by holding its grip and let go in each stage's window in turn.
// The fourth stage opens the box, which holds a Bag.
#include "level01/game_mc1.h"

namespace qv::level01 {
namespace {

// The wheel turns 3 degrees a frame while held; the windows of its four stops, in order.
const puzzles::HoldTurn kWheel(3, {{-3, 6}, {108, 120}, {66, 78}, {102, 109}});

}  // namespace

void GameMc1::wheelBox() {
  closeUp("zoom10", fw::backTo("main2"));
  // The yard and its close view show the globe standing, the wheel box on the stage it has
  // reached in the yard (on its first in the close view).
  thing(fw::in("zoom10", {{"main2", "clobe"}, {"zoom15", "clobe"}}, false), "clobe",
        {.parts = {"hit1", "hit2.box.wheel", "hit2.box.oc"},
         .shownParts = {"clobe", "clobe1.box.wheel", "clobe1.box.oc"},
         .play = [this](Clip& globe) { openGlobe(globe); },
         .show = [this](Clip& globe) { globePicture(globe, currentlabel() == "main2"); }});

  closeUp("zoom12", fw::backTo("main2"));
  // The fourth stage done opens the box around the wheel.
  fw::HoldWheel wheel{.model = kWheel, .progress = &OpenFix, .finished = FinisFix, .opens = [](Clip& w) {
                        if (Clip* box = w.parent()) box->playFrom(2);
                      }};
  std::vector<std::string> parts = wheel.partsAt("wheel");
  parts.push_back("oc");
  thing(fw::in("zoom12", {}, false), "cupb2",
        {.parts = std::move(parts), .play = [this, wheel](Clip& box) {
           puzzle(box, {.solved = FinisFix,
                        .arm = [this, wheel](Clip& box) { holdToTurn(box.at("wheel"), wheel); },
                        .rewards = {fw::reward("oc", Bag6, woodenstand_taken[6])},
                        .freesInput = true});
         }});
}

// The globe of zoom10: the Handle fitted to its upper part opens it, then the lower part, which
// shows the wheel box and leads on to it.
void GameMc1::openGlobe(Clip& globe) {
  Clip& upper = globe.at("hit1");
  Clip& lower = globe.at("hit2");
  onFrame(upper, 0, [this](Clip& a) {  // clobehit1
    Clip* b = a.parent() ? a.parent()->child("hit2") : nullptr;
    if (!b) return;
    a.stop();
    const bool lowerOpen = fixxFF.value();  // as it stood before the upper part ran to its end
    if (obj_hit[5]) showLast(a);
    if (lowerOpen) showLast(*b);
  });
  onFrame(upper, upper.totalFrames() - 1, [this](Clip& a) {  // clobehit2
    Clip* b = a.parent() ? a.parent()->child("hit2") : nullptr;
    if (!b) return;
    a.stop();
    enabletrue();
    if (!obj_hit[5] || b->frame() != 1) return;
    enablefalse();
    fixxFF = true;
    b->playFrom(2);
  });
  onFrame(lower, 0, [this](Clip& b) {  // clobe2hit1
    b.stop();
    enabletrue();
    if (fixxFF) showLast(b);
  });
  onFrame(lower, lower.totalFrames() - 1,
          [this](Clip& b) {  // clobe2hit2: the box shows its wheel's stage and leads to zoom12
            b.stop();
            enabletrue();
            Clip& box = b.at("box");
            showWheelBox(box, true);
            leadOn(box, "zoom12");
          });
}

// The globe as the yard and its close view show it.
void GameMc1::globePicture(Clip& globe, bool showStage) {
  Clip& upper = globe.at("clobe");
  Clip& lower = globe.at("clobe1");
  upper.stop();
  lower.stop();
  if (!obj_hit[5]) return;
  showLast(upper);
  showLast(lower);
  showWheelBox(lower.at("box"), showStage);
}

// The wheel box as the globe shows it: open once the wheel is done, else the wheel on the stage
// it has reached (or on its first, where `showStage` is false).
void GameMc1::showWheelBox(Clip& box, bool showStage) {
  if (FinisFix) {
    showLast(box);
    hideWhen(box.at("oc"), woodenstand_taken[6].value());
    return;
  }
  box.stop();
  Clip& wheel = box.at("wheel");
  wheel.jumpTo(1);
  if (!showStage) return;
  for (int k = 1; k <= 3; ++k)
    if (OpenFix[k]) wheel.jumpTo(k + 1);
}

}  // namespace qv::level01
