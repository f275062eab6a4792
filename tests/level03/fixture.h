// Level 3 on a real stage: its packed package, a shell that does what the real one does with a
// level, and play through real pointer input. Taps fail the test when their target is hidden or
// covered, as they would fail a player.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level03/game_mc3.h"
#include "platform/amf/value.h"
#include "support/level_play.h"
#include "support/level_run.h"
#include "support/pointer.h"

namespace qv::level03::test {

using MemoryStorage = qv::testing::MemoryStorage;

// A save file of level 3 holding `record`.
MemoryStorage savedGame(amf::Object record);
using qv::testing::slotEntry;

// The level with the calls that tests make directly.
struct Level3 : GameMc3 {
  using GameMc3::clickFunction;
  using GameMc3::GameMc3;
  using GameMc3::holds;
  using GameMc3::onFrame;
};

class Farm {
 public:
  // `library`: another timeline for the package (one cut down by a test).
  explicit Farm(MemoryStorage storage = {}, const Library* library = nullptr);
  ~Farm();

  Level3& level() { return static_cast<Level3&>(run_->level()); }
  qv::testing::LevelRun& run() { return *run_; }
  Clip& at(std::string_view path) { return run_->at(path); }
  // A part of the heads-up display, wherever the package places it.
  Clip& hud(std::string_view path) {
    Clip* display = run_->clip().child("hud");
    return display ? display->at(path) : at(path);
  }
  std::string label() { return run_->label(); }
  int failures() const { return run_->failures(); }

  void newGame();  // the first entry, Play and the instructions: the intro, then the garden
  void cont();     // the first entry and Continue
  void settle() { run_->settle(); }
  void wait(std::uint64_t ms) { run_->wait(ms); }
  void show(std::string_view label) { run_->show(std::string(label)); }

  // Through the rooms' links: a room, then a close-up of it (one tap each, settled).
  void walkTo(std::string_view room, std::string_view closeUp = "");
  // A press and a release at the centre of what `path` shows, which must take them there.
  void tap(std::string_view path) { qv::testing::tapOn(*run_, path); }
  // Drags the slot holding `kind` onto the centre of `path` and lets go there.
  void use(int kind, std::string_view path) { qv::testing::useItem(*run_, kind, path); }
  // A press on the slot holding `kind`, let go at once.
  void pressItem(int kind) { qv::testing::tapAt(run_->stage(), slotMiddle(kind)); }
  void give(int kind, fw::Flag& taken);  // the item flies into the bar, as its pickup gives it
  // Taps `dial` until it shows `frame` (at most as many taps as it has frames).
  void turn(std::string_view dial, int frame) { qv::testing::turnDial(*run_, dial, frame); }

  Point middle(Clip& c) const { return qv::testing::middleOf(c); }
  Point slotMiddle(int kind) { return qv::testing::slotMiddle(*run_, kind); }
  bool inBar(int kind) { return level().holds(kind); }
  // Every placed slot lies below every empty one.
  bool noHoles();
  int played(const std::string& sound) const { return run_->played(sound); }
  // Whether a tap at the centre of `path` would reach it.
  bool reachable(std::string_view path) { return qv::testing::reachable(*run_, path); }

 private:
  std::unique_ptr<qv::testing::LevelRun> run_;
};

// A test that starts on a new game, in the garden once the intro has played.
struct NewGame : ::testing::Test {
  Farm farm;
  Level3& l() { return farm.level(); }
  void SetUp() override { farm.newGame(); }
};

}  // namespace qv::level03::test
