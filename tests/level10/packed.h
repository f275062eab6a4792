// The board's and the knob's tests on level 10's packed package: skipped until the build packs it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "level10/game_mc10.h"
#include "support/level_game.h"

namespace qv::level10::test {

using Game10 = qv::testing::GameOf<GameMc10>;

inline bool levelPacked() {
  return std::filesystem::exists(std::string(QUORVELS_PACKAGES_DIR) + "/quorvel10.pack");
}

// A new game on the packed package, in the level's first scene.
struct OnPackage : ::testing::Test {
  std::unique_ptr<Game10> game;
  GameMc10& l() { return game->level(); }
  void SetUp() override {
    if (!levelPacked()) GTEST_SKIP() << "level 10 is not packed yet";
    game = std::make_unique<Game10>(QUORVELS_PACKAGES_DIR);
    game->newGame();
  }
};

}  // namespace qv::level10::test
