// The run's scratch folders: made under the system's temporary folder with a name that says whose
// they are (quorvels-playtest-WHAT-PID-NUMBER), and removed on every way out that can be caught: a
// normal end, an exception, the watchdog, and an interrupt, hangup, quit or termination from
// outside. What cannot be caught (a kill, a crash) is swept by the next run.
#pragma once

#include <filesystem>
#include <string>

namespace qv::playtest {

inline constexpr const char* kScratchPrefix = "quorvels-playtest-";

class Scratch {
 public:
  explicit Scratch(const std::string& what);
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// From here on, SIGINT, SIGHUP, SIGQUIT and SIGTERM remove the scratch folders before the process
// ends by that signal, and so does an exception that nothing catches. Call it before any other
// thread starts, so that every thread leaves those signals to the one that waits for them.
void removeScratchOnSignals();

// Removes the scratch folders and ends the process at once with `status`, running no destructor:
// for the watchdog, whose run may be stuck anywhere.
[[noreturn]] void endAtOnce(int status);

// Removes the scratch folders in `dir` that runs left behind: those named as ours, owned by this
// user, whose process is gone. Returns how many.
int sweepScratch(const std::filesystem::path& dir);

}  // namespace qv::playtest
