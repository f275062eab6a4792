// The four combination locks and the one-shot boxes.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::locks() {}

}  // namespace qv::level08
