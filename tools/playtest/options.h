// The playtest tool's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/playtest/run.h"

namespace qv::playtest {

struct Options {
  std::string file;
  Mode mode = Mode::Plain;
  int rounds = 0;
  std::uint64_t seed = 1;
  std::string shots;
  std::string storage;    // empty: a fresh folder, removed afterwards
  std::string packages;   // empty: build/packages beside the program
  std::string assetHost;  // empty: the packages folder
  int watchdogSeconds = 120;
  bool trace = false;
  bool window = false;      // draw into a real window and measure every frame
  int pictureCacheMiB = 0;  // the window's bound on decoded pictures; 0: the game's own
  std::string frames;       // a file for every frame measured; empty for none
};

// Either options to run with, or the exit status and the text to print (the help on standard
// output for status 0, one line on standard error otherwise).
struct ParsedOptions {
  std::optional<Options> options;
  int status = 0;
  std::string text;
};

ParsedOptions parseOptions(int argc, const char* const* argv);

}  // namespace qv::playtest
