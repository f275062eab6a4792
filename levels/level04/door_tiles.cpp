// The bronze door's sliding rows (zoom26).
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::doorTiles() {}

}  // namespace qv::level04
