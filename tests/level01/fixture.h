// Level 1 on a real stage: its packed package, the devices, a shell that does what the real one
// does with a level, and helpers that play through real pointer input.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level01/game_mc1.h"
#include "platform/game/level_api.h"
#include "platform/package/package.h"
#include "support/level_run.h"
#include "support/memory_storage.h"

namespace qv::level01::test {

// The packed package, when the build has made it.
std::unique_ptr<Package> packedPackage();
// Whether `c` is `target` or lies inside it: what a tap at a point of `target` must find there.
bool within(const Clip* c, const Clip& target);

using MemoryStorage = qv::testing::MemoryStorage;

struct NoPanel : SoundPanelApi {
  void Soundinit() override {}
};

// The level with the calls that tests make directly.
struct Level1 : GameMc1 {
  using GameMc1::clickFunction;
  using GameMc1::GameMc1;
  using GameMc1::goTo;
  using GameMc1::holds;
};

class Harness {
 public:
  // The packed package (the test fails when the build has not packed it).
  enum class Source { Packed, Any };
  // `library`, when given, replaces the package's timeline (a package cut down by a test).
  explicit Harness(Source source = Source::Any, MemoryStorage storage = {}, const Library* library = nullptr);
  ~Harness();

  Level1& level() { return static_cast<Level1&>(run_->level()); }
  Clip& clip() { return run_->clip(); }
  Clip& at(std::string_view path) { return clip().at(path); }
  Stage& stage() { return run_->stage(); }
  MemoryStorage& storage() { return run_->storage(); }
  const Library& library() const { return run_->library(); }
  std::string label() { return clip().label(); }
  int failures() const { return run_->failures(); }

  void enter();   // the first entry: "add", then the start screen
  void play();    // Play, then the instructions' back button: a new game on main1
  void cont();    // Continue
  void settle();  // until nothing tweens, waits or plays (a minute of game time at most)
  void wait(std::uint64_t ms);
  // Jumps straight to a view, as a saved game would resume there.
  void show(std::string_view label);

  // Real input. Each fails the test when its target is hidden or covered.
  void tap(std::string_view path);
  void press(std::string_view path);
  void release();
  // Drags the slot holding `kind` onto the centre of `path` and lets go there.
  void use(int kind, std::string_view path);
  // Presses the slot holding `kind` and lets go at once, without moving.
  void pressItem(int kind);
  // The item flies into the bar, as a pickup gives it.
  void give(int kind, fw::Flag& flag);

  int played(const std::string& sound) const;  // how often a sound has played
  bool inBar(int kind) { return level().holds(kind); }
  int itemsInBar();

 private:
  Point centreOf(Clip& c) const;
  Point slotCentre(int kind);
  std::unique_ptr<qv::testing::LevelRun> run_;
  Point pointer_{};
};

// A test that starts on a new game in the hall (main1).
struct NewGame : ::testing::Test {
  Harness h;
  GameMc1& l() { return h.level(); }
  void SetUp() override {
    h.enter();
    h.play();
  }
};

}  // namespace qv::level01::test
