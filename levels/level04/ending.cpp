// The altar's last two items and the end clip.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::ending() {}

}  // namespace qv::level04
