// The symbol sockets of zoom25, the staged puzzle of zoom33 and main3's two animations.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::startpuzz25(Clip& /*c*/) {}
void GameMc9::stoppuzz25(Clip& /*c*/) {}
void GameMc9::puzz33a(int /*stage*/, Clip& /*c*/) {}
void GameMc9::startpuzz33(Clip& /*c*/) {}
void GameMc9::stoppuzz33(Clip& /*c*/) {}
void GameMc9::startgaint(Clip& /*c*/) {}
void GameMc9::stopgaint(Clip& /*c*/) {}

}  // namespace qv::level09
