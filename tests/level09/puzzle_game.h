// Level 9's puzzles on a real stage, on its packed package (see support/level_game.h).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "level09/game_mc9.h"
#include "support/level_game.h"

namespace qv::level09::puzzles_test {

using MemoryStorage = qv::testing::MemoryStorage;
using Level9 = qv::testing::Opened<GameMc9>;

class Temple : public qv::testing::GameOf<GameMc9> {
 public:
  explicit Temple(MemoryStorage storage = {}) : GameOf(QUORVELS_PACKAGES_DIR, std::move(storage)) {}

  // The item of `kind` flies into the bar, as its pickup gives it.
  void give(int kind) { GameOf::give(kind, level().taken(kind)); }
  // Straight to a view, settled.
  void enterView(std::string_view view) {
    show(view);
    settle();
  }
  int frame(std::string_view path) { return at(path).frame(); }
  bool atEnd(std::string_view path) {
    Clip& c = at(path);
    return c.frame() == c.totalFrames();
  }
  // The save the pause popup would write now, continued in a new run of the level.
  MemoryStorage savedNow() {
    level().saveData();
    return storage();
  }
};

// A test that starts on a new game.
struct NewGame : ::testing::Test {
  Temple game;
  Level9& l() { return game.level(); }
  void SetUp() override { game.newGame(); }
};

}  // namespace qv::level09::puzzles_test
