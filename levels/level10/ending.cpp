// The ending: the sea doors and the closing words.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::ending() {}

}  // namespace qv::level10
