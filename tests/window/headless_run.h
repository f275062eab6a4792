// One run of the whole game headless, driven as a player would through the app's step API:
// pointer events fed to the app, time on the headless display's virtual clock. Its levels are
// the game's and the test level (test_levels.h), its packages the test build's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/sound.h"
#include "shell/shell.h"

namespace qv::window {

inline constexpr std::uint64_t kFrameMs = 16;

class CountingStorage : public Storage {
 public:
  std::map<std::string, Bytes> files;
  int writes = 0;
  std::optional<Bytes> read(const std::string& name) const override;
  bool write(const std::string& name, const Bytes& content) override;
};

class TestSystem : public System {
 public:
  std::vector<std::string> opened;
  void openUrl(const std::string& url) override { opened.push_back(url); }
  std::string version() const override { return "0.1"; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

class HeadlessRun {
 public:
  // The game over `packagesFolder`, its remote levels from `assetHost` (empty: the default).
  void start(const std::string& packagesFolder, const std::string& assetHost = "");
  Shell& shell() { return *app->shell(); }
  Clip& part(const std::string& path) { return shell().clip().at(path); }

  // Game time in steps of a display frame until `done`; false after `limitMs`. The network first,
  // then the clock, then what changed is drawn, as the main loop does. A transfer runs on the real
  // clock, so while one is busy each step lets it move.
  bool runUntil(const std::function<bool()>& done, std::uint64_t limitMs = 20'000);
  void wait(std::uint64_t ms) {
    runUntil([] { return false; }, ms);
  }
  // A press and a release at the centre of a clip, as the display would report them.
  void tap(Clip& target);
  void tap(const std::string& path) { tap(part(path)); }
  // Presses a level's icon on the menu's first page, then the preview.
  void enter(int level);
  // The level's clip is shown on its start screen.
  bool onStartScreen(int level);

  HeadlessDisplay display;
  sdl::MixerSound sound{sdl::MixerSound::Start::Never};
  TestSystem system;
  CountingStorage storage;
  CurlHttp http;
  std::unique_ptr<app::App> app;
};

// The test level's package, as the test build ships it.
Bytes testLevelPackage(const std::string& packagesFolder);

}  // namespace qv::window
