// The game's program, from its command line to its exit status: the private folder, the devices,
// the window or the headless display, and the main loop. The game gives it its own level classes;
// a test build gives it those plus levels of its own.
#pragma once

#include <string>

#include "platform/game/level_api.h"

namespace qv::app {

int launch(int argc, const char* const* argv, LevelClasses levels, const std::string& version);

}  // namespace qv::app
