// How the player moves through level 9: the scenes by name and by the halls' own ways, the box on
// the shelf, and a close-up by any name that holds "zoom" and does not begin with "f". The
// ways back into zoom7 are with the first hall.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::navigation() {
  // "main" plays the arrow sound and leads nowhere: the package has no such label.
  standardScenes();
  route("bmain1", "main1");
  route("dmain3", "main3");
  route("zoom21A", "zoom22");

  // The scenes beyond the three halls only record their label, bound when the package has them;
  // zoom19 leads back to the first of them.
  closeUp("zoom19", fw::backTo("main4"));
  for (int k = 4; k <= 12; ++k) scene("main" + std::to_string(k), fw::unreached);
}

fw::ClipBinding GameMc9::scripts(void (GameMc9::*start)(Clip&), void (GameMc9::*end)(Clip&), bool stops) {
  return fw::scripts(this, start, end, stops);
}

}  // namespace qv::level09
