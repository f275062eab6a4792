// The seven combination locks.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::locks() {}

}  // namespace qv::level10
