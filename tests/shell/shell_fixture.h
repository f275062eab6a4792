// A shell on a test stage with fake devices, the test shell package and fake level classes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "fakes.h"
#include "packages.h"
#include "shell/shell.h"

namespace qv::test {

inline const char* kAssets = "https://assets.test";
inline const char* kDescriptor = "https://assets.test/verxml/";

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() {
    stage.onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
    // The packages beside the app, levels 1 and 2, lie in a folder of this test's own.
    std::filesystem::create_directories(packages);
    for (int level : {1, 2}) ship(level, levelPackageBytes());
    settings = testSettings(kAssets, fileUrl(packages.string()), "2");
    FakeLevel::throwInInit = false;
  }
  ~ShellFixture() override { std::filesystem::remove_all(packages); }

  // Puts `bytes` where the app's package of `level` lies.
  void ship(int level, const Bytes& bytes) {
    std::ofstream(packages / packageFileName(level), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Levels 5 to 7 have no class, as in the game.
  void make(std::set<int> levels = {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
    shell = std::make_unique<Shell>(ShellDevices{stage, sound, storage, http, system, display}, settings,
                                    fakeLevels(levels), *package);
    shell->start();
  }

  void frames(int n) {
    stage.advanceTo(stage.now() + static_cast<std::uint64_t>(n) * 1000 / kFramesPerSecond + 1);
  }
  void press(Point p) {
    stage.pointerDown(p);
    stage.pointerUp({-50, -50});  // released elsewhere: a press, not a click
  }
  void click(Point p) {
    stage.pointerDown(p);
    stage.pointerUp(p);
  }

  // The title screen, with the update notice's request answered (it finds nothing) and forgotten.
  void toTitle() {
    if (!shell) make();
    frames(115);
    if (http.isOpen(kDescriptor)) http.fail(kDescriptor);
    http.requests.clear();
  }
  void toMenu() {
    toTitle();
    click(kTitleContinueAt);
  }
  // From the menu: previews `level` (turning to its page) and presses the preview.
  void enter(int level) {
    if (level > 10 && part("icon_clip1").frame() == 1) press(kNextArrowAt);
    if (level <= 10 && part("icon_clip1").frame() == 2) press(kPrevArrowAt);
    press(iconAt(level));
    press(kPreviewAt);
  }
  // Enters a level and completes its package load.
  void enterLoaded(int level) {
    enter(level);
    if (level <= 2)
      frames(40);  // the animation opens the app's package at its call frame
    else
      http.answer(kAssets, levelPackageBytes());
  }

  Clip& part(const char* path) { return shell->clip().at(path); }
  FakeLevel* level(int n) { return dynamic_cast<FakeLevel*>(shell->levelObject(n)); }
  Clip* top() { return shell->clip().childAt(shell->clip().numChildren() - 1); }

  const std::filesystem::path packages =
      std::filesystem::path(::testing::TempDir()) / ("shell-packages-" + std::to_string(getpid()));
  Stage stage;
  CountingSound sound;
  MemoryStorage storage;
  ScriptedHttp http;
  RecordingSystem system;
  Display* display = nullptr;  // none: the shell prepares no screen ahead
  std::unique_ptr<Package> package = shellPackage();
  ShellSettings settings;
  std::unique_ptr<Shell> shell;
};

}  // namespace qv::test
