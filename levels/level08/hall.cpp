// The hall (main1) and its close-ups.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::hall() {
  scene("main1");
}

}  // namespace qv::level08
