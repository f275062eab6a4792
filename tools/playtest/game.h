// What the playtest tool drives: one run of the game in-process, on a virtual clock. The tool
// gives it only device input and time, and watches what is on the display; it never sets state.
// The whole app is one such game (app_game.h); the tool's tests use a small one built in code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.h"
#include "platform/runtime/stage.h"

namespace qv::playtest {

class Game {
 public:
  virtual ~Game() = default;

  virtual Stage& stage() = 0;
  // As if the event had just come from the display.
  virtual void feed(const DeviceEvent& event) = 0;
  // Runs everything due up to `ms` on the game's clock (transfers in progress move on too).
  virtual void advanceTo(std::uint64_t ms) = 0;
  // The earliest time something is due, as Stage::nextDue, counting transfers in progress.
  virtual std::uint64_t nextDue() = 0;
  // A tween, a delay or a transfer is pending; clips that play are the tool's to judge.
  virtual bool waiting() = 0;
  virtual bool quitting() = 0;

  // The app's outermost clip: what paths fall back to when the level clip lacks them.
  virtual Clip& screen() = 0;
  // The level clip while a level is on the screen, else null.
  virtual Clip* levelClip() = 0;
  // A flag of the level on the screen, by name; nothing when it has no such flag.
  virtual std::optional<bool> flag(std::string_view name) = 0;
  // Where a tap on a clip of this name leads now, when the level routes it to a label.
  virtual std::optional<std::string> route(std::string_view name) = 0;
  // Every script failure so far, as the stage described it.
  virtual std::vector<std::string> scriptFailures() = 0;
  // What the screen shows now.
  virtual DrawList drawList() = 0;
  // Draws what the screen shows into a PNG file, with the game's own renderer; false, with the
  // reason, when it cannot.
  virtual bool savePicture(const std::string& path, std::string& error) = 0;
};

// Starts the game afresh over the same storage: the tool's "start again" after a kill.
using GameMaker = std::function<std::unique_ptr<Game>()>;

}  // namespace qv::playtest
