// What a saved game must hold to be finishable, and what the game entry mends in one.
#include "level09/game_mc9.h"

namespace qv::level09 {

void GameMc9::saves() {
  for (int kind = 1; kind <= kLastKind; ++kind) takenFlag(kind, taken(kind));
}

}  // namespace qv::level09
