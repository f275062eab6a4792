// The hall (main1) and its close-ups.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::hall() {}

}  // namespace qv::level10
