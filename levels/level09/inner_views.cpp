// The clips of the inner views. A clue paper unfolds at one tap and is read; the matchbox is
// struck once for the fire stick, the hand fan opened once into the full hand fan. The bowl takes
// the coal, the fire stick and the full hand fan in this order and burns: the fire bowl. Each
// lies open on every later visit and offers what it made until it is taken.
#include "framework/sounds.h"
#include "level09/game_mc9.h"

namespace qv::level09 {
namespace {

constexpr int kBowlStages = 4;

}  // namespace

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

// The bowl's stages "a1" to "a4": each stops the bowl (from "a2" on with input back) and, when
// what it waits for is in already, sends it on to the next; burning, it offers the fire bowl.
void GameMc9::puzin4a(int stage, Clip& c) {
  c.stop();
  if (stage > 1) enabletrue();
  const fw::Flag* done[] = {&coal_hit, &firestick_hit, &fullhandfan_hit};
  if (stage < kBowlStages) {
    if (*done[stage - 1]) c.jumpTo("a" + std::to_string(stage + 1));
    return;
  }
  offer(c, fw::reward("mc", FireBowl, firebowl));
}

}  // namespace qv::level09
