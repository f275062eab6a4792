// The six buttons of the crypt and the casket's four: pressed in order.
#include "level04/game_mc4.h"

namespace qv::level04 {

void GameMc4::clickOrder() {}

}  // namespace qv::level04
