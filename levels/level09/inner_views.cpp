// The clips of the inner views: the clue papers, the matchbox, the hand fan and the fire bowl.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::startpuzin(int /*view*/, Clip& /*c*/) {}
void GameMc9::stoppuzin(int /*view*/, Clip& /*c*/) {}
void GameMc9::puzin4a(int /*stage*/, Clip& /*c*/) {}

}  // namespace qv::level09
