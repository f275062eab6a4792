#include "test_levels.h"

#include "testlevel/test_level.h"

namespace qv::window {

LevelClasses withTestLevels(LevelClasses game) {
  for (int n : {kShippedLevel, kRemoteLevel, kOtherRemoteLevel}) {
    game["GameMc" + std::to_string(n)] = [](LevelDevices d) {
      return std::make_unique<fw::testlevel::TestLevel>(d);
    };
  }
  return game;
}

}  // namespace qv::window
