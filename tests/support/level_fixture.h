// What each level's fixture is built on: a run of its level class on the packed package of the
// build, and a test that starts on a new game of it. A level's fixture names its own class (with
// its ways of walking about) and its save file.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "support/level_game.h"

namespace qv::testing {

// A run of the level class `G` on its package in the build's packages folder.
template <class G>
class LevelFixture : public GameOf<G> {
 public:
  // `library`: another timeline for the package (one cut down by a test).
  explicit LevelFixture(MemoryStorage storage = {}, const Library* library = nullptr)
      : GameOf<G>(QUORVELS_PACKAGES_DIR, std::move(storage), library) {}

  using GameOf<G>::give;
  // Gives the item of `kind`, as its first pickup would (for levels that tell `taken(kind)`).
  void give(int kind) { GameOf<G>::give(kind, this->level().taken(kind)); }
};

// A test that starts on a new game of the fixture `Game`, wherever the level opens.
template <class Game>
struct NewGameOf : ::testing::Test {
  Game game;
  auto& l() { return game.level(); }
  void SetUp() override { game.newGame(); }
};

}  // namespace qv::testing
