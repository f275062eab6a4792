// How the player moves through level 11: the rooms by name, the wagon yard's own ways back into
// the big top and on to the back tent, the yard's link to the clown wagon's locker, and a
// close-up by any name that holds "zoom" and does not begin with "f".
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::navigation() {
  // "main" plays the arrow sound and leads nowhere: the package has no such label.
  standardScenes();
  route("bmain1", "main1");
  route("dmain3", "main3");
  route("zoom21A", "zoom22");
  // The rooms beyond the three only record their label, bound when the package has them.
  for (int k = 4; k <= 12; ++k) scene("main" + std::to_string(k), fw::unreached);
}

}  // namespace qv::level11
