// The token board of zoom25 (m3zm25), played in its close-up and shown in the boathouse.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::tokenBoard() {}

}  // namespace qv::level10
