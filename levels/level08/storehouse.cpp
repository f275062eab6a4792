// The storehouse (main3) and its close-ups.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::storehouse() {
  scene("main3");
}

}  // namespace qv::level08
