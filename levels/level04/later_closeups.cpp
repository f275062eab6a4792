// The later close-ups, zoom20 to zoom42, and their clips.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::laterCloseUps() {}

}  // namespace qv::level04
