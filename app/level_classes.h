// The levels that are part of the game, by class name ("GameMc" followed by the level number).
// A level without an entry is dimmed in the menu.
#pragma once

#include "platform/game/level_api.h"

namespace qv::app {

LevelClasses gameLevelClasses();

}  // namespace qv::app
