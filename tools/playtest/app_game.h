// The whole app as a game for the tool: App over the headless display on its virtual clock, a
// silent sound device, the file storage of one folder and file transfers for the packages. The
// level on the screen and its flags are read through the shell's and the level object's own
// interfaces. With a frame log the app draws into a real window as well, each turn that changed
// something, and every such frame is timed in real time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/app.h"
#include "tools/playtest/frame_log.h"
#include "tools/playtest/game.h"

namespace qv::sdl {
class Canvas;
}

namespace qv::playtest {

struct AppGameSettings {
  std::string storage;    // the private folder; it outlives every run of the app
  std::string packages;   // the packages that travel with the app (shell.pack, quorvel1.pack ...)
  std::string assetHost;  // where the other levels are fetched from
  LevelClasses levels;
  FrameLog* frames = nullptr;    // not null: draw into a real window and log every frame here
  std::size_t pictureBytes = 0;  // the window's bound on decoded pictures; 0: the game's own
};

class AppGame : public Game {
 public:
  explicit AppGame(const AppGameSettings& settings);
  ~AppGame() override;

  // Why the app cannot run (its shell package is missing), or "".
  const std::string& startProblem() const;

  Stage& stage() override;
  void feed(const DeviceEvent& event) override;
  void advanceTo(std::uint64_t ms) override;
  std::uint64_t nextDue() override;
  bool waiting() override;
  bool quitting() override;
  Clip& screen() override;
  Clip* levelClip() override;
  std::optional<bool> flag(std::string_view name) override;
  std::optional<std::string> route(std::string_view name) override;
  std::vector<std::string> scriptFailures() override;
  DrawList drawList() override;
  bool savePicture(const std::string& path, std::string& error) override;

 private:
  struct Devices;
  void drawInWindow();

  std::unique_ptr<Devices> devices_;
  FrameLog* frames_;
  std::string startProblem_;
  double spentMs_ = 0;     // real time the game spent since the last frame
  double spentCpuMs_ = 0;  // and processor time
  bool levelShown_ = false;
  std::unique_ptr<app::App> app_;
  std::unique_ptr<sdl::Canvas> canvas_;  // made at the first picture; its pictures are this run's
};

}  // namespace qv::playtest
