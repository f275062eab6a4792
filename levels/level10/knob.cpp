// The rotary knob of zoom34 (rota), which opens the way to the sea doors.
#include "level10/game_mc10.h"

namespace qv::level10 {

void GameMc10::rotaryKnob() {}

}  // namespace qv::level10
