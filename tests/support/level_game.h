// The set-up of a level's own tests: one strict run of the level (a failing script fails the test)
// on its packed package, with a silent sound panel, played through real pointer input. Taps fail
// the test when their target is hidden or covered, as they would fail a player. Each level's
// fixture is a `GameOf` its own level class.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/level_play.h"
#include "support/level_run.h"

namespace qv::testing {

class LevelGame {
 public:
  // `library`: another timeline for the package (one cut down by a test).
  LevelGame(const LevelFactory& make, const std::string& packagesDir, MemoryStorage storage,
            const Library* library);
  ~LevelGame();

  LevelRun& run() { return *run_; }
  Stage& stage() { return run_->stage(); }
  Clip& clip() { return run_->clip(); }
  Clip& at(std::string_view path) { return run_->at(path); }
  std::string label() { return run_->label(); }
  MemoryStorage& storage() { return run_->storage(); }
  const Library& library() const { return run_->library(); }
  int failures() const { return run_->failures(); }

  void enter();         // the first entry: "add", then the start screen
  void play();          // Play, then the instructions' back button
  void cont();          // Continue
  void newGame();       // the first entry and Play
  void continueGame();  // the first entry and Continue
  void settle() { run_->settle(); }
  void wait(std::uint64_t ms) { run_->wait(ms); }
  // Jumps straight to a view, as a saved game would resume there.
  void show(std::string_view label) { run_->show(std::string(label)); }

  // A press and a release at the centre of what `path` shows, which must take them there.
  void tap(std::string_view path);
  // The press alone, and its release where it was pressed.
  void press(std::string_view path);
  void release();
  // Drags the slot holding `kind` onto the centre of `path` and lets go there.
  void use(int kind, std::string_view path) { useItem(*run_, kind, path); }
  // A press on the slot holding `kind`, let go at once.
  void pressItem(int kind);
  // Taps `dial` until it shows `frame` (at most as many taps as it has frames).
  void turn(std::string_view dial, int frame) { turnDial(*run_, dial, frame); }
  // Drags the bar's scroll thumb to the foot of its track and lets the scroll run out; gives the
  // bar container's height, against which a test reads how far the container moved.
  double scrollBarToFoot();

  Point middle(const Clip& c) const { return middleOf(c); }
  Point slotMiddle(int kind) { return qv::testing::slotMiddle(*run_, kind); }
  // Whether a tap at the centre of `path` would reach it.
  bool reachable(std::string_view path) { return qv::testing::reachable(*run_, path); }
  int itemsInBar() { return qv::testing::itemsInBar(run_->level()); }
  std::vector<int> bar() { return qv::testing::kindsInBar(run_->level()); }  // slot 1 upward
  // How often a sound of the package, by its name there, has played.
  int played(const std::string& sound) const { return run_->played(sound); }

 private:
  std::unique_ptr<LevelRun> run_;
  Point pressed_{};
};

// The level class `G` with the framework's calls that tests make directly opened up.
template <class G>
struct Opened : G {
  using G::clickFunction;
  using G::G;
  using G::goTo;
  using G::holds;
  using G::onFrame;
};

// A run of the level class `G`, opened up.
template <class G>
class GameOf : public LevelGame {
 public:
  explicit GameOf(const std::string& packagesDir, MemoryStorage storage = {},
                  const Library* library = nullptr)
      : LevelGame([](LevelDevices d) { return std::make_unique<Opened<G>>(d, silentPanel()); }, packagesDir,
                  std::move(storage), library) {}

  Opened<G>& level() { return static_cast<Opened<G>&>(run().level()); }
  // The item flies into the bar, as its pickup gives it.
  void give(int kind, fw::Flag& taken) {
    level().clickFunction(kind, taken);
    settle();
  }
  bool inBar(int kind) { return level().holds(kind); }
};

// The first entry of the fixture `Game` on a save of level `number` holding `record`: whether it
// offers Continue. A save it refuses is kept aside whole ("quorvelN.conf.damaged"), and no script
// fails either way.
template <class Game>
bool offersContinue(int number, amf::Object record) {
  const std::string file = "quorvel" + std::to_string(number) + ".conf";
  MemoryStorage storage = savedGame(number, std::move(record));
  const auto written = storage.files[file];
  Game game(std::move(storage));
  game.enter();
  const bool offered = game.at("btnContinue").visible();
  EXPECT_EQ(game.storage().files.contains(file + ".damaged"), !offered);
  if (!offered) EXPECT_EQ(game.storage().files[file + ".damaged"], written);
  EXPECT_EQ(game.failures(), 0);
  return offered;
}

// A save of a level, and whether the level continues it (or keeps it aside).
struct SaveCase {
  const char* what;
  amf::Object record;
  bool continues;
};

// Each case's save, on the first entry of the fixture `Game`: Continue offered where the case
// says so, the save kept aside where it does not (see offersContinue).
template <class Game>
void expectContinues(int number, const std::vector<SaveCase>& cases) {
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(offersContinue<Game>(number, c.record), c.continues);
  }
}

}  // namespace qv::testing
