// Level 9 on a real stage, on its packed package (see support/level_game.h).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "level09/game_mc9.h"
#include "platform/amf/value.h"
#include "support/level_game.h"
#include "support/pointer.h"

namespace qv::level09::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

// A save file of level 9 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(9, std::move(record));
}

// The level with the calls that tests make directly.
using Level9 = qv::testing::Opened<GameMc9>;

class Temple : public qv::testing::GameOf<GameMc9> {
 public:
  explicit Temple(MemoryStorage storage = {}, const Library* library = nullptr)
      : GameOf(QUORVELS_PACKAGES_DIR, std::move(storage), library) {}

  // Gives the item of `kind`, as its first pickup would.
  void give(int kind) { GameOf::give(kind, level().taken(kind)); }
  // Straight to `view` and settled there, as a saved game resumes.
  void visit(std::string_view view) {
    show(view);
    settle();
  }
  // Plays on until the level clip shows `label`, at most `ms` of play.
  bool reaches(const std::string& label, int ms = 10000) {
    for (int t = 0; t < ms && this->label() != label; t += 50) wait(50);
    return this->label() == label;
  }
};

// A test that starts on a new game, in the pillared hall.
struct NewGame : ::testing::Test {
  Temple game;
  Level9& l() { return game.level(); }
  void SetUp() override { game.newGame(); }
};

}  // namespace qv::level09::test
