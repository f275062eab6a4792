// Level 10 on a real stage, on its packed package (see support/level_fixture.h). Until the build
// packs the level, its tests are skipped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "level10/game_mc10.h"
#include "platform/amf/value.h"
#include "support/level_fixture.h"
#include "support/pointer.h"

namespace qv::level10::test {

using MemoryStorage = qv::testing::MemoryStorage;
using qv::testing::slotEntry;

inline bool packed() {
  return std::filesystem::exists(std::string(QUORVELS_PACKAGES_DIR) + "/quorvel10.pack");
}
#define QV_NEEDS_LEVEL10_PACKAGE() \
  if (!packed()) GTEST_SKIP() << "the build has not packed level 10 yet"

// A save file of level 10 holding `record`.
inline MemoryStorage savedGame(amf::Object record) {
  return qv::testing::savedGame(10, std::move(record));
}

class Longhouse : public qv::testing::LevelFixture<GameMc10> {
 public:
  using LevelFixture::LevelFixture;
};

// A test that starts on a new game, in the hall.
struct NewGame : ::testing::Test {
  std::unique_ptr<Longhouse> house;
  Longhouse& game() { return *house; }
  auto& l() { return house->level(); }
  void SetUp() override {
    QV_NEEDS_LEVEL10_PACKAGE();
    house = std::make_unique<Longhouse>();
    house->newGame();
  }
};

}  // namespace qv::level10::test
