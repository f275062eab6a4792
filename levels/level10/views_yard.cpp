// The yard (main2) and its close-ups.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::yard() {}

}  // namespace qv::level10
