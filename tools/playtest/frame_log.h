// What a run in a real window measured: every frame drawn, with what it cost in real time and
// what it decoded, the memory of the process at chosen moments, and the views of the level that
// were seen. Summed up at the end of the run (--window); see docs/walkthroughs.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace qv::playtest {

struct Frame {
  std::uint64_t gameMs = 0;  // the game's clock when it was drawn
  std::string view;          // the level's label, or "shell" off the level
  int line = 0;              // the walkthrough line of the step that drew it; 0 before the first
  double turnMs = 0;     // input since the last frame, the stage's turn, the draw list, drawing, presenting
  double cpuMs = 0;      // the processor time of the turn, all threads together
  double displayMs = 0;  // drawing and presenting alone
  int decoded = 0;       // pictures decoded while drawing it
  int items = 0;         // pictures and texts drawn
  int glows = 0;         // of them with a glow
  double covered = 0;    // their areas on the stage added up, in stages: how often each pixel is drawn
  double spread = 0;     // the same with what lies off the stage (a close-up of a room picture)
  std::size_t cacheBytes = 0;  // decoded pictures kept after it
  double rssMiB = 0;           // the process's resident memory after it
  double peakMiB = 0;          // and its peak so far
};

struct MemoryNote {
  std::string when;
  double rssMiB = 0;   // VmRSS
  double peakMiB = 0;  // VmHWM
};

// This process's resident memory and its peak now.
MemoryNote memoryNow(const std::string& when);

class FrameLog {
 public:
  // One line about what draws: the renderer, the window's pixels, the picture bound.
  void setWindow(const std::string& about) { window_ = about; }
  void setLabels(const std::set<std::string>& labels) { labels_ = labels; }
  void add(Frame frame);
  // The frames since the last step done were drawn by the step of this line.
  void stepDone(int line);
  // Reads this process's resident memory and its peak now.
  void noteMemory(const std::string& when);

  const std::vector<Frame>& frames() const { return frames_; }
  // The report, one line each.
  std::vector<std::string> summary() const;
  // Every frame as a line of tab-separated fields, with a header line; false when it cannot.
  bool write(const std::string& path) const;

 private:
  std::string window_;
  std::vector<Frame> frames_;
  std::size_t undone_ = 0;  // the first frame not yet given a line
  std::size_t peakCache_ = 0;
  std::vector<MemoryNote> memory_;
  std::set<std::string> labels_;
  std::set<std::string> seen_;
};

}  // namespace qv::playtest
