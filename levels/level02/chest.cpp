// The vault (main6) and its close-ups: the captain's chest under the anchor, wheel, lighthouse
// and whale, whose compass dials are set by the four roses of his chart.
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::chest() {
  scene("main6");
  closeUp("zoom61", fw::backTo("main6"));
}

}  // namespace qv::level02
