// The app's command line. Parsing only: defaults that depend on the machine (the private folder,
// the packages beside the program) are filled in by main.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qv::app {

// What draws the window: chosen for the machine, or forced.
enum class RendererOption { Automatic, Gl, Software };

struct Options {
  bool headless = false;                // virtual clock, no window, no audio
  std::string storage;                  // the private folder; empty: the system's folder for the app
  std::string assetHost;                // the remote asset store; empty: the packages beside the app
  bool demo = false;                    // shows the built-in test stage (hidden)
  std::optional<std::uint64_t> runFor;  // headless only: stop at this virtual time, ms (hidden)
  bool reportFirstFrame = false;        // prints when the first frame was shown (hidden)
  bool reportFrames = false;            // prints when each frame was shown (hidden)
  RendererOption renderer = RendererOption::Automatic;
};

// What parsing decided: either options to run with, or an exit status with the text to print
// (the help on standard output for status 0, one line on standard error otherwise).
struct Parsed {
  std::optional<Options> options;
  int status = 0;
  std::string text;
};

Parsed parseOptions(int argc, const char* const* argv);

}  // namespace qv::app
