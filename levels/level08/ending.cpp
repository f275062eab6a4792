// The winch, the gate rising and the open gate: the level's end.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::ending() {}

}  // namespace qv::level08
