// One run of any level on its packed package, as the shell runs it, through real pointer input:
// the harness of the checks that every level needs and of each level's own tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/level.h"
#include "platform/package/package.h"
#include "support/level_shell.h"
#include "support/memory_storage.h"
#include "support/recording_sound.h"

namespace qv::testing {

// The packed package of level `number` in `dir`, or null when the build has not packed it.
std::unique_ptr<Package> packedPackage(const std::string& dir, int number);

class LevelRun {
 public:
  // `library` replaces the package's own timeline when given (a package cut down by a test);
  // `strict`: a script that fails fails the test at once.
  LevelRun(const LevelFactory& make, const std::string& packagesDir, MemoryStorage storage = {},
           const Library* library = nullptr, bool strict = false);
  ~LevelRun();

  fw::Level& level() { return *level_; }
  const Package& package() const { return *package_; }
  const Library& library() const { return *library_; }
  Clip& clip() { return *shell_.levelClip; }
  Stage& stage() { return stage_; }
  MemoryStorage& storage() { return storage_; }
  LevelShell& shell() { return shell_; }
  LevelClipProps& props() { return props_; }
  const RecordingSound& sound() const { return sound_; }
  // How often a sound of the package, by its name there, has played.
  int played(const std::string& name) const { return sound_.count(library_->sounds.at(name)); }
  std::string label() { return clip().label(); }
  int failures() const { return static_cast<int>(failureTexts.size()); }
  std::vector<std::string> failureTexts;

  void enter();                         // the first entry: "add", then the start screen
  void reenter();                       // a later entry: back on screen at "start"
  void play();                          // Play, then the instructions' back button: a new game
  void cont();                          // Continue
  void show(const std::string& label);  // straight to a view, as a saved game resumes there
  void settle();
  void wait(std::uint64_t ms) { stage_.advanceTo(stage_.now() + ms); }  // runs the clock on
  void tap(std::string_view path);
  Clip& at(std::string_view path) { return clip().at(path); }
  // Drags the item in bar slot `slot` onto the centre of the clip at `path` and lets go there.
  void use(int slot, std::string_view path);
  // The views of the level clip: every label that is a scene, close-up or inner view.
  std::vector<std::string> views();

 private:
  Stage stage_;
  RecordingSound sound_;
  MemoryStorage storage_;
  std::unique_ptr<Package> package_;
  const Library* library_ = nullptr;
  LevelShell shell_;
  LevelClipProps props_;
  std::unique_ptr<LevelObject> object_;
  fw::Level* level_ = nullptr;
};

}  // namespace qv::testing
