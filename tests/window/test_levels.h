// The levels a test build of the game adds to the game's own: the framework's test level, under
// level numbers the game leaves empty, one for each road a package takes to the menu.
#pragma once

#include "platform/game/level_api.h"

namespace qv::window {

inline constexpr int kShippedLevel = 2;  // packed with the app: the loading animation
inline constexpr int kRemoteLevel = 5;   // from the asset host: the progress bar
inline constexpr int kOtherRemoteLevel = 6;

// The game's level classes with the test level added under the numbers above.
LevelClasses withTestLevels(LevelClasses game);

}  // namespace qv::window
