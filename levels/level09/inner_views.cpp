// The clips of the inner views. A clue paper unfolds at one tap and is read; the matchbox is
// struck once for the fire stick, the hand fan opened once into the full hand fan. The bowl takes
// the coal, the fire stick and the full hand fan in this order and burns: the fire bowl. Each
// lies open on every later visit and offers what it made until it is taken.
#include "framework/sounds.h"
#include "level09/game_mc9.h"

namespace qv::level09 {

// The flag of each view's one tap: iner1, iner2, iner3 and iner5.
fw::Flag& GameMc9::innerFlag(int view) {
  switch (view) {
    case 1:
      return puzzlesolved[12];
    case 2:
      return puzzlesolved[13];
    case 3:
      return puzzlesolved[14];
    default:
      return puzzlesolved[15];
  }
}

void GameMc9::startpuzin(int view, Clip& c) {
  c.stop();
  fw::Flag& read = innerFlag(view);
  if (read) return c.jumpTo(c.totalFrames());
  Click_Movefun(c, c, read, "a1", std::string(fw::sounds::kClick));
}

void GameMc9::stoppuzin(int view, Clip& c) {
  c.stop();
  enabletrue();
  if (view == 2) offer(c, fw::reward("mc", FireStick, firestick));
  if (view == 3) offer(c, fw::reward("mc", FullHandFan, fullhandfan));
}

// The bowl's stages "a1" to "a4": an arrival runs on to the first one still waiting; burning,
// it offers the fire bowl.
void GameMc9::puzin4a(int stage, Clip& c) {
  const std::vector<fw::StageStep> bowl = {
      {"a1", coal_hit},
      {"a2", firestick_hit},
      {"a3", fullhandfan_hit},
      {"a4", {}, [this](Clip& burning) { offer(burning, fw::reward("mc", FireBowl, firebowl)); }}};
  atStage(c, bowl, static_cast<std::size_t>(stage - 1));
}

}  // namespace qv::level09
