// The inner views: the box, the sack and the clue paper.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::innerViews() {}

}  // namespace qv::level04
