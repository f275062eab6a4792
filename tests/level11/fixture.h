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
  using LevelFixture::LevelFixture;

  // Straight to `view` and settled there, as a saved game resumes.
  void visit(std::string_view view) {
    show(view);
    settle();
  }
  // Plays on until the level clip shows `label`, at most `ms` of play.
  bool reaches(const std::string& label, int ms = 15000) {
    for (int t = 0; t < ms && this->label() != label; t += 50) wait(50);
    return this->label() == label;
  }
  // Sets dials `lock`.q1 upward to `answer`, one tap at a time.
  template <std::size_t N>
  void setDials(const std::string& lock, const std::array<int, N>& answer) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::string dial = "q" + std::to_string(k + 1);
      if (!at(lock).child(dial)) return;
      turn(lock + "." + dial, answer[k]);
    }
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
