// The inner views of the things carried, each on the indigo cloth.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::innerViews() {}

}  // namespace qv::level08
