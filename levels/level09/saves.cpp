// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::saves() {
  for (int kind = 1; kind <= kLastKind; ++kind) takenFlag(kind, taken(kind));
}

// A stone taken back lands in the bar: its socket or hole is empty again. Only on the close-up
// that holds it: there the clip is on screen.
void GameMc9::onPickupLanded(int kind, fw::Flag& flag) {
  const std::string at = levelClip().label();
  for (int k = 1; k <= 5; ++k) {
    if (at == "zoom6" && &flag == &cstone[k] && kind == k) {
      cstone_hit[k] = false;
      clip("puzz6.c" + std::to_string(k)).jumpTo(1);
    }
    if (at == "zoom7" && &flag == &hstone[k]) {
      hstone_hit[k] = false;
      puzzlesolved[36] = false;
      clip("puzz7.h" + std::to_string(k)).jumpTo(1);
    }
  }
}

}  // namespace qv::level09
