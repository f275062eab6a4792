// The game table (zoom23): six crest hollows, then a board of thirteen cells on which six pieces
// slide along the grooves to their pictures, then the two short swords.
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::moveBoard() {}

}  // namespace qv::level08
