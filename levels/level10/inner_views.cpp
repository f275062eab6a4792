// The inner views of the things carried.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::innerViews() {}

}  // namespace qv::level10
