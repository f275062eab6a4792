// What the framework asks of a level's sound panel. The panel is made anew at every game entry;
// by default it is the sound panel of the level's number, and a test may make another.
#pragma once

#include <functional>
#include <memory>

#include "platform/game/level_api.h"
#include "soundpanel/sound_settings.h"

namespace qv::fw {

// Makes the panel for the skin `_soundmc`, bound to the level's settings (which it reads and writes).
using SoundPanelFactory = std::function<std::unique_ptr<SoundPanelApi>(Clip& skin, SoundSettings& settings)>;

}  // namespace qv::fw
