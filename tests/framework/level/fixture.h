// A level package built in code, the devices and a shell that does what the real one does with a
// level, so that the framework is tested through a real stage and real pointer input.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "packed_run.h"
#include "platform/game/level_api.h"
#include "platform/package/package.h"
#include "support/level_shell.h"
#include "support/memory_storage.h"
#include "support/placements.h"
#include "support/recording_sound.h"
#include "testlevel/test_level.h"

namespace qv::fw::test {

// The test level's package: the same labels, clips and sounds as testlevel/art/package.yaml.
Library testLibrary();

using NoFiles = qv::testing::NoFiles;
using FakeSound = qv::testing::RecordingSound;
using MemoryStorage = qv::testing::MemoryStorage;

using FakeShell = qv::testing::LevelShell;

// One run of the app with the test level: its devices, the shell and the level.
class Harness {
 public:
  Harness();
  explicit Harness(MemoryStorage storage, LevelMaker make = {});
  // The level on a real package: its clips, pictures and sounds.
  Harness(MemoryStorage storage, const Package& package, LevelMaker make = {});
  // The level on a variation of the package built in code (testLibrary() changed by the test).
  Harness(Library library, LevelMaker make);
  ~Harness();

  testlevel::TestLevel& level() { return *level_; }
  Clip& clip() { return *shell_.levelClip; }
  Clip& at(std::string_view path) { return clip().at(path); }
  Stage& stage() { return stage_; }
  FakeSound& sound() { return sound_; }
  int played(const std::string& sound) const;  // how often a sound of the package has played
  MemoryStorage& storage() { return storage_; }
  FakeShell& shell() { return shell_; }
  LevelClipProps& props() { return props_; }
  int panelInits() const { return panelInits_; }

  void enter();                     // the first entry (label "add"), then the start screen
  void reenter();                   // a later entry: back on screen at "start"
  void play();                      // start screen: Play, then the instructions' back button
  void cont();                      // start screen: Continue
  void wait(std::uint64_t ms);      // runs the clock on
  void settle();                    // until no tween, delay or animation is pending (a few seconds at most)
  void tap(std::string_view path);  // press and release at the centre of a clip
  void tapAt(Point p);
  // Drags the item in slot k onto the centre of the clip at `path` and releases it there.
  void use(int slot, std::string_view path);
  Point centre(std::string_view path);
  std::string slotPath(int slot);  // the clip of inventory slot k
  void draw() { stage_.draw(); }
  std::string label() { return clip().label(); }
  int failures() const { return failures_; }
  std::vector<std::string> failureTexts;

 private:
  void setUp(const LevelMaker& make);
  Stage stage_;
  FakeSound sound_;
  MemoryStorage storage_;
  NoFiles files_;
  Library ownLibrary_;
  const Library* library_;
  const PackageFiles* pictures_;
  FakeShell shell_;
  LevelClipProps props_;
  int panelInits_ = 0;
  int failures_ = 0;
  std::unique_ptr<testlevel::TestLevel> level_;
};

// A level class of a test's own (a variation of the test level) on the package built in code,
// bound and shown as the shell binds and shows it; the test jumps the clip where it needs it.
template <class L>
struct OwnLevel {
  OwnLevel() {
    shell.bind(stage, level, props, clip);
    level.init(*clip, props, shell);
    stage.root().addChild(clip);
  }

  Stage stage;
  FakeSound sound;
  MemoryStorage storage;
  NoFiles files;
  Library lib = testLibrary();
  FakeShell shell;
  LevelClipProps props;
  L level{LevelDevices{stage, sound, storage}};
  ClipPtr clip = Clip::make(lib, "gameMc", &files);
};

}  // namespace qv::fw::test
