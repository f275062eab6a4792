// The three sound settings of a level, which its sound panel reads and writes, and what the
// framework asks of that panel. The panel is made anew at every game entry by the level's
// factory, which knows the panel's class; the framework sees only its Soundinit.
#pragma once

#include <functional>
#include <memory>

#include "platform/game/level_api.h"

namespace qv::fw {

struct SoundSettings {
  double volumse = 1;       // volume of the loop and the effects, 0 to 1
  bool bgsoundon = false;   // background loop switched on
  bool effctsound = false;  // sound effects switched on
};

// What a sound panel is given when it is made: its skin on the level clip, the level's settings
// (it reads and writes them), and where its loop is played and found.
struct SoundPanelContext {
  Clip& skin;
  SoundSettings& settings;
  Sound& sound;
  const Package* package;
};

using SoundPanelFactory = std::function<std::unique_ptr<SoundPanelApi>(SoundPanelContext)>;

}  // namespace qv::fw
