// How the player moves through level 10.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::navigation() {}

}  // namespace qv::level10
