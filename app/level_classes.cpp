#include "app/level_classes.h"

#include "level01/game_mc1.h"

namespace qv::app {

LevelClasses gameLevelClasses() {
  LevelClasses classes;
  classes["GameMc1"] = [](LevelDevices d) { return std::make_unique<level01::GameMc1>(d); };
  return classes;
}

}  // namespace qv::app
