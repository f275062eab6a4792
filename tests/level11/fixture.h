// Level 11 on a real stage, on its packed package (see support/level_fixture.h). Until the build
// packs the level, its tests are skipped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/inventory.h"
#include "level11/game_mc11.h"
#include "platform/amf/value.h"
#include "support/level_fixture.h"
#include "support/pointer.h"

namespace qv::level11::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

inline bool packed() {
  return std::filesystem::exists(std::string(QUORVELS_PACKAGES_DIR) + "/quorvel11.pack");
}
#define QV_NEEDS_LEVEL11_PACKAGE() \
  if (!packed()) GTEST_SKIP() << "the build has not packed level 11 yet"

// A save file of level 11 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(11, std::move(record));
}

class Circus : public qv::testing::LevelFixture<GameMc11> {
 public:
  explicit Circus(MemoryStorage storage = {}, const Library* library = nullptr)
      : LevelFixture(std::move(storage), library) {
    dialPrefix = "q";
  }
};

// A test that starts on a new game, in the big top.
struct NewGame : ::testing::Test {
  std::unique_ptr<Circus> circus;
  Circus& game() { return *circus; }
  auto& l() { return circus->level(); }
  void SetUp() override {
    QV_NEEDS_LEVEL11_PACKAGE();
    circus = std::make_unique<Circus>();
    circus->newGame();
  }
};

}  // namespace qv::level11::test
