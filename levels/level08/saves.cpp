// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::saves() {}

}  // namespace qv::level08
