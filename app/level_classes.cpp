#include "app/level_classes.h"

#include "level01/game_mc1.h"
#include "level02/game_mc2.h"
#include "level03/game_mc3.h"
#include "level04/game_mc4.h"
#include "level08/game_mc8.h"
#include "level09/game_mc9.h"
#include "level10/game_mc10.h"
#include "level11/game_mc11.h"

namespace qv::app {

namespace {

template <class LevelClass>
LevelFactory factoryOf() {
  return [](LevelDevices devices) { return std::make_unique<LevelClass>(devices); };
}

}  // namespace

LevelClasses gameLevelClasses() {
  return {{"GameMc1", factoryOf<level01::GameMc1>()},   {"GameMc2", factoryOf<level02::GameMc2>()},
          {"GameMc3", factoryOf<level03::GameMc3>()},   {"GameMc4", factoryOf<level04::GameMc4>()},
          {"GameMc8", factoryOf<level08::GameMc8>()},   {"GameMc9", factoryOf<level09::GameMc9>()},
          {"GameMc10", factoryOf<level10::GameMc10>()}, {"GameMc11", factoryOf<level11::GameMc11>()}};
}

}  // namespace qv::app
