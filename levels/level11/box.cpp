// The magician's box of iner4.
#include "level11/game_mc11.h"

namespace qv::level11 {

void GameMc11::startiner4(Clip& c) {
  c.stop();
}

void GameMc11::midiner4(Clip& c) {
  c.stop();
}

void GameMc11::enmidiner4(Clip& c) {
  c.stop();
}

void GameMc11::stopiner4(Clip& c) {
  c.stop();
}

}  // namespace qv::level11
