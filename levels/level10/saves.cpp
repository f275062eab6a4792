// What a saved game must hold to be finishable.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::saves() {}

}  // namespace qv::level10
