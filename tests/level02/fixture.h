// Level 2 on a real stage: its packed package, a shell that does what the real one does with a
// level, and play through real pointer input. Taps fail the test when their target is hidden or
// covered, as they would fail a player.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level02/game_mc2.h"
#include "platform/amf/value.h"
#include "support/level_run.h"

namespace qv::level02::test {

using MemoryStorage = qv::testing::MemoryStorage;

// A save file of level 2 holding `record`, and a slot entry holding an item of `kind`.
MemoryStorage savedGame(amf::Object record);
amf::Value slotEntry(int kind);

// The level with the calls that tests make directly.
struct Level2 : GameMc2 {
  using GameMc2::clickFunction;
  using GameMc2::GameMc2;
  using GameMc2::holds;
};

class Cove {
 public:
  explicit Cove(MemoryStorage storage = {});
  ~Cove();

  Level2& level() { return static_cast<Level2&>(run_->level()); }
  qv::testing::LevelRun& run() { return *run_; }
  Clip& at(std::string_view path) { return run_->at(path); }
  std::string label() { return run_->label(); }
  MemoryStorage& storage() { return run_->storage(); }
  int failures() const { return run_->failures(); }

  void newGame();  // the first entry, Play and the instructions: main1
  void settle() { run_->settle(); }
  void wait(std::uint64_t ms) { run_->wait(ms); }
  void show(std::string_view label) { run_->show(std::string(label)); }

  // A press and a release at the centre of what `path` shows, which must take them there.
  void tap(std::string_view path);
  // Drags the slot holding `kind` onto the centre of `path` and lets go there.
  void use(int kind, std::string_view path);
  void pressItem(int kind);              // a press on the slot holding `kind`, let go at once
  void give(int kind, fw::Flag& taken);  // the item flies into the bar, as its pickup gives it
  // Taps `dial` until it shows `frame` (at most as many taps as it has frames).
  void turn(std::string_view dial, int frame);

  bool inBar(int kind) { return level().holds(kind); }
  int itemsInBar();
  int played(const std::string& sound) const { return run_->played(sound); }

 private:
  Point middle(Clip& c) const;
  Point slotMiddle(int kind);
  std::unique_ptr<qv::testing::LevelRun> run_;
};

// A test that starts on a new game on the shore (main1).
struct NewGame : ::testing::Test {
  Cove cove;
  Level2& l() { return cove.level(); }
  void SetUp() override { cove.newGame(); }
};

}  // namespace qv::level02::test
