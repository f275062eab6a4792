// The picture board's and the magician's box's tests on the packed package of level 11: a new
// game, the items they need given, the views entered as the player enters them. Until the build
// packs the level, these tests are skipped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "level11/game_mc11.h"
#include "support/level_fixture.h"

namespace qv::level11::test {

inline bool puzzlesPacked() {
  return std::filesystem::exists(std::string(QUORVELS_PACKAGES_DIR) + "/quorvel11.pack");
}

class Circus : public qv::testing::LevelFixture<GameMc11> {
 public:
  using LevelFixture::LevelFixture;

  // Straight to `view` and settled there, as a saved game resumes.
  void visit(std::string_view view) {
    show(view);
    settle();
  }
  std::vector<int> frames(const std::string& parent, const std::string& prefix, int count) {
    std::vector<int> out;
    for (int k = 1; k <= count; ++k) out.push_back(at(parent + "." + prefix + std::to_string(k)).frame());
    return out;
  }
};

struct PuzzleGame : ::testing::Test {
  std::unique_ptr<Circus> circus;
  Circus& game() { return *circus; }
  auto& l() { return circus->level(); }
  void SetUp() override {
    if (!puzzlesPacked()) GTEST_SKIP() << "the build has not packed level 11 yet";
    circus = std::make_unique<Circus>();
    circus->newGame();
  }
  void TearDown() override {
    if (circus) EXPECT_EQ(circus->failures(), 0);
  }
};

}  // namespace qv::level11::test
