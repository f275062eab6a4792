// The whole game as one object, over devices it is given: the window or the headless display,
// the sound, the outside services, the private storage and the network. main() runs it on the real clock;
// tests and the playtest tool drive it in-process through the step API, on a virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/game/level_api.h"
#include "platform/runtime/stage.h"

namespace qv {
class Shell;
}

namespace qv::app {

struct AppDevices {
  Display& display;
  Sound& sound;
  System& system;
  Storage& storage;
  Http& http;
};

struct AppSettings {
  std::string packagesFolder;  // the packages that travel with the app (shell.pack, quorvel1.pack, ...)
  std::string assetHost;       // where the other levels live; empty: the settings file or the default
  LevelClasses levels;         // the level classes by name ("GameMc1" ...)
  bool demo = false;           // show the small test stage instead of the shell
  bool stopWhenStill = false;  // end `run` once nothing is due and no input can come
  std::optional<std::uint64_t> runUntil;  // end `run` at this display time (ms)
  int frameMs = 16;                       // the display's refresh period: while a tween runs, one frame each
  // Shows the hand (true) or the arrow as the pointer moves on or off a clip that asks for the hand.
  std::function<void(bool hand)> showHandCursor;
  std::function<void()> frameShown;  // after each frame drawn on the display, for measuring
};

class App {
 public:
  App(AppDevices devices, AppSettings settings);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // --- the main loop
  enum class Turn {
    Running,  // more may come
    Still,    // nothing is due and nothing came: a headless display would wait for ever
    Quit,     // the window was closed or the game asked to quit
  };
  // One turn: waits for input or until the stage's next due time (not at all while a change is
  // waiting to be drawn), hands the input to the stage, runs the stage up to the display's
  // clock, and draws if anything visible changed.
  Turn step();
  // Turns until Quit (or Still, or the time limit, as the settings say); returns the exit status.
  int run();

  // --- the step API: each call acts at once, without waiting on the display
  void feed(const DeviceEvent& event);  // as if it had just come from the display
  void advanceTo(std::uint64_t ms);     // runs everything due up to `ms` on the stage's clock
  bool drawIfChanged();                 // draws on the display only if something changed
  DrawList drawList();                  // what the stage shows now, e.g. for a canvas; counts as drawn
  bool quitting() const;

  // Why the game could not start (its shell package is missing or broken), or "".
  const std::string& startProblem() const;
  // Settings that were given but could not be used, one sentence each (the game starts anyway).
  const std::string& settingsProblems() const;

  Stage& stage();
  // The clip the app shows: the shell's, the demo stage's, or the bare root when the game could
  // not start.
  Clip& content();
  Shell* shell();  // null for the demo stage or when the game could not start
  const AppDevices& devices() const;
  int framesDrawn() const;
  std::vector<std::string> scriptFailures() const;

 private:
  void startShell();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv::app
