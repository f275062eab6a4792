// Level 2 on a real stage, on its packed package (see support/level_game.h).
#pragma once

#include <gtest/gtest.h>

#include "level02/game_mc2.h"
#include "platform/amf/value.h"
#include "support/level_game.h"

namespace qv::level02::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 2 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(2, std::move(record));
}

// The level with the calls that tests make directly.
using Level2 = qv::testing::Opened<GameMc2>;

struct Cove : qv::testing::GameOf<GameMc2> {
  explicit Cove(MemoryStorage storage = {}) : GameOf(QUORVELS_PACKAGES_DIR, std::move(storage)) {}
};

// A test that starts on a new game on the shore (main1).
struct NewGame : ::testing::Test {
  Cove cove;
  Level2& l() { return cove.level(); }
  void SetUp() override { cove.newGame(); }
};

}  // namespace qv::level02::test
