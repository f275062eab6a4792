// Level 1 on a real stage, on its packed package (see support/level_game.h).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "level01/game_mc1.h"
#include "platform/package/package.h"
#include "support/level_game.h"

namespace qv::level01::test {

using MemoryStorage = qv::testing::MemoryStorage;

// The packed package, when the build has made it.
inline std::unique_ptr<Package> packedPackage() {
  return qv::testing::packedPackage(QUORVELS_PACKAGES_DIR, 1);
}

// The level with the calls that tests make directly.
using Level1 = qv::testing::Opened<GameMc1>;

struct Harness : qv::testing::GameOf<GameMc1> {
  explicit Harness(MemoryStorage storage = {}) : GameOf(QUORVELS_PACKAGES_DIR, std::move(storage)) {}
};

// A test that starts on a new game in the hall (main1).
struct NewGame : ::testing::Test {
  Harness h;
  GameMc1& l() { return h.level(); }
  void SetUp() override { h.newGame(); }
};

}  // namespace qv::level01::test
