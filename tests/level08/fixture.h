// Level 8 on a real stage, on its packed package (see support/level_game.h).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "level08/game_mc8.h"
#include "platform/amf/value.h"
#include "support/level_game.h"
#include "support/pointer.h"

namespace qv::level08::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 8 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(8, std::move(record));
}

// The level with the calls that tests make directly.
using Level8 = qv::testing::Opened<GameMc8>;

class Castle : public qv::testing::GameOf<GameMc8> {
 public:
  explicit Castle(MemoryStorage storage = {}, const Library* library = nullptr)
      : GameOf(QUORVELS_PACKAGES_DIR, std::move(storage), library) {}

  // Through the links, as a player goes: back out of close-ups, through the courtyard to `room`,
  // then along `links` (each tap settled), each a link of the view reached before it.
  void walkTo(std::string_view room, std::initializer_list<std::string_view> links = {});
  void walkTo(std::string_view room, std::string_view closeUp) { walkTo(room, {closeUp}); }
  // Gives the item of `kind`, as its pickup would.
  void give(int kind) { GameOf::give(kind, level().taken(kind)); }
};

// A test that starts on a new game, in the hall.
struct NewGame : ::testing::Test {
  Castle game;
  Level8& l() { return game.level(); }
  void SetUp() override { game.newGame(); }
};

}  // namespace qv::level08::test
