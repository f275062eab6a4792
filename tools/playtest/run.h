// Playing a walkthrough in one of the tool's modes, from the title screen to its last goal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/playtest/game.h"
#include "tools/playtest/script.h"

namespace qv::playtest {

enum class Mode {
  Plain,
  Interrupt,  // after every step and in the middle of its animation: save, kill, Continue
  Mischief,   // rounds of part of the solution, then random input; then the rest
};

struct RunOptions {
  Mode mode = Mode::Plain;
  int rounds = 0;          // mischief rounds
  std::uint64_t seed = 1;  // mischief's random choices
  std::string shots;       // a folder for a picture after each step; empty for none
  // Draws the pictures for `shots`; the tool's own uses the game's renderer.
  std::function<bool(const DrawList&, const std::string& path, std::string& error)> picture;
  // Called after each step that completed, with the lines played so far (the tool's watchdog).
  std::function<void(int line)> progress;
  std::function<void(const std::string&)> trace;  // every press, release and start of the app
};

struct Report {
  bool passed = false;
  std::vector<std::string> lines;  // failures as "file:line: reason", and notes
  std::string summary;             // one line, printed last
  int goals = 0;                   // goals reached
  int steps = 0;                   // steps played, replays included
  int restarts = 0;
  std::uint64_t gameMs = 0;
};

// The level comes from the walkthrough (its level line or folder); `level` overrides it when not 0.
Report play(const Walkthrough& walkthrough, const GameMaker& make, const RunOptions& options, int level = 0);

}  // namespace qv::playtest
