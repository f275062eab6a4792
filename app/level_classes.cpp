#include "app/level_classes.h"

#include "level01/game_mc1.h"

namespace qv::app {

namespace {

template <class LevelClass>
LevelFactory factoryOf() {
  return [](LevelDevices devices) { return std::make_unique<LevelClass>(devices); };
}

}  // namespace

LevelClasses gameLevelClasses() {
  return {{"GameMc1", factoryOf<level01::GameMc1>()}};
}

}  // namespace qv::app
