// Where level 10's items are used.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::drops() {}

}  // namespace qv::level10
