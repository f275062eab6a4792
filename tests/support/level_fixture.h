// What each level's fixture is built on: a run of its level class on the packed package of the
// build, and a test that starts on a new game of it. A level's fixture names its own class (with
// its ways of walking about) and its save file.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "support/level_game.h"

namespace qv::testing {

// A run of the level class `G` on its package in the build's packages folder.
template <class G>
class LevelFixture : public GameOf<G> {
 public:
  // `library`: another timeline for the package (one cut down by a test).
  explicit LevelFixture(MemoryStorage storage = {}, const Library* library = nullptr)
      : GameOf<G>(QUORVELS_PACKAGES_DIR, std::move(storage), library) {}

  using GameOf<G>::give;
  // Gives the item of `kind`, as its first pickup would (for levels that tell `taken(kind)`).
  void give(int kind) { GameOf<G>::give(kind, this->level().taken(kind)); }

  // Straight to `view` and settled there, as a saved game resumes.
  void visit(std::string_view view) {
    this->show(view);
    this->settle();
  }
  // Plays on until the level clip shows `label`, at most `ms` of play.
  bool reaches(const std::string& label, int ms = 15000) {
    for (int t = 0; t < ms && this->label() != label; t += 50) this->wait(50);
    return this->label() == label;
  }
  // Sets the dials of `lock` (its children `dialPrefix`1 upward) to `answer`, one tap at a time; a
  // lock that opens on the way carries its dials out of sight.
  template <std::size_t N>
  void setDials(const std::string& lock, const std::array<int, N>& answer) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::string dial = dialPrefix + std::to_string(k + 1);
      if (!this->at(lock).child(dial)) return;
      this->turn(lock + "." + dial, answer[k]);
    }
  }
  std::string dialPrefix = "n";  // the level's dials' instance names, before their number
};

// A test that starts on a new game of the fixture `Game`, wherever the level opens.
template <class Game>
struct NewGameOf : ::testing::Test {
  Game game;
  auto& l() { return game.level(); }
  void SetUp() override { game.newGame(); }
};

}  // namespace qv::testing
