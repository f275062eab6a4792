// Where level 8's items are used.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::drops() {}

}  // namespace qv::level08
