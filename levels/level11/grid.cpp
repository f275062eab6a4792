// The picture board of zoom28.
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::startz28(Clip& c) {
  c.stop();
}

void GameMc11::stopz28(Clip& c) {
  c.stop();
}

}  // namespace qv::level11
