// Level 4 on a real stage, on its packed package (see support/level_game.h).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "level04/game_mc4.h"
#include "platform/amf/value.h"
#include "support/level_game.h"
#include "support/pointer.h"

namespace qv::level04::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 4 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(4, std::move(record));
}

// The level with the calls that tests make directly.
using Level4 = qv::testing::Opened<GameMc4>;

class Catacomb : public qv::testing::GameOf<GameMc4> {
 public:
  explicit Catacomb(MemoryStorage storage = {}, const Library* library = nullptr)
      : GameOf(QUORVELS_PACKAGES_DIR, std::move(storage), library) {}

  // Through the links, as a player goes: back out of a close-up, through the gallery (and the
  // vestibule, for the star chamber) to `room`, then into `closeUp` (each tap settled).
  void walkTo(std::string_view room, std::string_view closeUp = "");
};

// A test that starts on a new game, in the gallery.
struct NewGame : ::testing::Test {
  Catacomb game;
  Level4& l() { return game.level(); }
  void SetUp() override { game.newGame(); }
};

}  // namespace qv::level04::test
