// The lock of three arms on the sea doors (zoom34's `rota`). Once the black-corded letter has been
// unrolled, a press on the ring grip `mc` makes the knob follow the pointer frame by frame until
// the next release, which tests the raven's head `mcr` and the wolf's head `mcl` against the sun
// `rhit`, the moon `mhit` and the star `lhit`. The grip swung below the line through the centre
// loses the order. The studs `l1` to `l3` show the steps reached. The third step uses the letter
// up and sends the player to the boathouse, where the sea doors open.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::rotaryKnob() {
  bound(fw::in("zoom34", {}, false), "rota", fw::ClipBinding{.start = [this](Clip& k) { startm3zm34(k); }},
        {}, {"mc", "mcr", "mcl"});
}

void GameMc10::startm3zm34(Clip& rota) {
  rota.stop();
  for (const char* stud : {"l1", "l2", "l3"}) clip(stud).stop();
  showSteps();
  if (!paper3_click) return;
  Clip& grip = rota.at("mc");
  grip.setHandCursor(true);
  react(grip, ClipEvent::Press, [this](Clip&) { onc(); });
}

// The studs follow the steps: a game continued shows how far the order had come.
void GameMc10::showSteps() {
  const KnobSteps s = knob_.steps();
  clip("l1").jumpTo(s.right ? 2 : 1);
  clip("l2").jumpTo(s.middle ? 2 : 1);
  clip("l3").jumpTo(s.left ? 2 : 1);
}

void GameMc10::onc() {
  reactWithPointer(levelClip(), ClipEvent::Tick, [this](Clip&, Point p) { checkMouse(p); });
  onStage(StageEvent::Release, [this] { onc2(); });
}

void GameMc10::checkMouse(Point pointer) {
  if (levelClip().label() != "zoom34") return;
  Clip& rota = clip("rota");
  const Point centre = rota.localToStage({0, 0});
  knob_.dx = pointer.x - centre.x;
  knob_.dy = pointer.y - centre.y;
  const double angle = knobAngle(knob_.dx, knob_.dy);
  knob_.rcount = wholeDegrees(angle);
  rota.setRotation(knob_.rcount);
  if (!swungBelow(angle)) return;
  knob_.keep({});
  showSteps();
}

void GameMc10::onc2() {
  offStage(StageEvent::Release);
  unreact(levelClip(), ClipEvent::Tick);
  if (levelClip().label() != "zoom34") return;
  const Clip& rota = clip("rota");
  const Clip& raven = rota.at("mcr");
  const Clip& wolf = rota.at("mcl");
  KnobSteps s = knob_.steps();
  s.release(raven.overlaps(clip("rhit")), wolf.overlaps(clip("mhit")), wolf.overlaps(clip("lhit")));
  knob_.keep(s);
  showSteps();
  if (s.done()) checky();
}

void GameMc10::checky() {
  Clip& grip = clip("rota").at("mc");
  unreact(grip, ClipEvent::Press);
  grip.setHandCursor(false);
  visiblefalse(CluePaper1);
  puz_solved[9] = true;
  enablefalse();
  goTo("main3");
}

}  // namespace qv::level10
