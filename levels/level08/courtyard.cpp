// The courtyard (main2) and its close-ups.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::courtyard() {
  scene("main2");
}

}  // namespace qv::level08
