// The longhouse hall (main1) and its close-ups: a green gem in the ash pit, an ivory tile on the
// bench and the red coin by the loom to pick up. The chest of the high seat, the box bed's
// cupboard and the coin panel are with the locks.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::hall() {
  scene("main1");
  const std::tuple<const char*, const char*, int> pickups[] = {
      {"zoom7", "m1zm7", Diamond2},
      {"zoom13", "m1zm13", Symbol1},
      {"zoom28", "m1zm28", RedCoin},
  };
  for (const auto& [view, path, kind] : pickups) {
    closeUp(view, fw::backTo("main1"));
    item(fw::in(view), path, kind, taken(kind));
  }
}

}  // namespace qv::level10
