// The boathouse (main3) and its close-ups.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::boathouse() {}

}  // namespace qv::level10
