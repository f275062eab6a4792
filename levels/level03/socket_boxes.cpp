// To be written: declared here so that the level builds.
#include "level03/game_mc3.h"

namespace qv::level03 {

void GameMc3::socketBoxes() {}

}  // namespace qv::level03
