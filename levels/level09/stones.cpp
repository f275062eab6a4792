// The five stones: their sockets in zoom6, their holes in zoom7 and the holes' five-dial lock.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::startpuzz6(Clip& /*c*/) {}
void GameMc9::startpuzz7(Clip& /*c*/) {}
void GameMc9::midpuzz7(Clip& /*c*/) {}
void GameMc9::stoppuzz7(Clip& /*c*/) {}

}  // namespace qv::level09
