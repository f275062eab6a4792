// Level 2 on a real stage, on its packed package (see support/level_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include "level02/game_mc2.h"
#include "platform/amf/value.h"
#include "support/level_fixture.h"

namespace qv::level02::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 2 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(2, std::move(record));
}

// The level with the calls that tests make directly.
using Level2 = qv::testing::Opened<GameMc2>;

struct Cove : qv::testing::LevelFixture<GameMc2> {
  using LevelFixture::LevelFixture;
};

// A test that starts on a new game on the shore (main1).
struct NewGame : qv::testing::NewGameOf<Cove> {
  Cove& cove = game;
};

}  // namespace qv::level02::test
