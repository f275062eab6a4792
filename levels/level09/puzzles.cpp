// The puzzles played with taps alone: the wheels of zoom9, the pairs of zoom16, the dial of zoom21
// and the press order of zoom31.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::startpuzz9(Clip& /*c*/) {}
void GameMc9::stoppuzz9(Clip& /*c*/) {}
void GameMc9::startpuzz16(Clip& /*c*/) {}
void GameMc9::stoppuzz16(Clip& /*c*/) {}
void GameMc9::startpuzz21(Clip& /*c*/) {}
void GameMc9::stoppuzz21(Clip& /*c*/) {}
void GameMc9::startpuzz31(Clip& /*c*/) {}
void GameMc9::stoppuzz31(Clip& /*c*/) {}

}  // namespace qv::level09
