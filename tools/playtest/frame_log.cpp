#include "tools/playtest/frame_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

namespace qv::playtest {

namespace {

// One frame of a 60 Hz screen.
constexpr double kBudgetMs = 1000.0 / 60;
constexpr std::size_t kSlowestShown = 12;

std::string format(const char* pattern, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

double mib(std::size_t bytes) {
  return static_cast<double>(bytes) / (1 << 20);
}

// The value at or below which `share` of them lie (nearest rank); 0 for none.
double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// "N frames: median M ms, 99th percentile P ms, slowest S ms" of the frames that `keep` takes.
std::string spread(const std::vector<Frame>& frames, const std::function<bool(const Frame&)>& keep,
                   double Frame::*field) {
  std::vector<double> v;
  for (const Frame& f : frames)
    if (keep(f)) v.push_back(f.*field);
  if (v.empty()) return "none";
  return format("%zu, median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms", v.size(), percentile(v, 0.5),
                percentile(v, 0.99), *std::max_element(v.begin(), v.end()));
}

}  // namespace

void FrameLog::add(Frame frame) {
  peakCache_ = std::max(peakCache_, frame.cacheBytes);
  if (labels_.contains(frame.view)) seen_.insert(frame.view);
  frames_.push_back(std::move(frame));
}

void FrameLog::stepDone(int line) {
  for (; undone_ < frames_.size(); ++undone_) frames_[undone_].line = line;
}

void FrameLog::noteMemory(const std::string& when) {
  memory_.push_back(memoryNow(when));
}

MemoryNote memoryNow(const std::string& when) {
  MemoryNote note{when};
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> kib) note.rssMiB = kib / 1024;
    if (key == "VmHWM:" && status >> kib) note.peakMiB = kib / 1024;
  }
  return note;
}

std::vector<std::string> FrameLog::summary() const {
  std::vector<std::string> out;
  out.push_back("window: " + window_);
  const auto all = [](const Frame&) { return true; };
  const auto decoding = [](const Frame& f) { return f.decoded > 0; };
  const auto cached = [](const Frame& f) { return f.decoded == 0; };
  out.push_back("frames (whole turn):           " + spread(frames_, all, &Frame::turnMs));
  out.push_back("  drawing and presenting:      " + spread(frames_, all, &Frame::displayMs));
  out.push_back("  processor time, all threads: " + spread(frames_, all, &Frame::cpuMs));
  out.push_back("  that decoded pictures:       " + spread(frames_, decoding, &Frame::turnMs));
  out.push_back("  from pictures kept:          " + spread(frames_, cached, &Frame::turnMs));
  std::size_t over = 0;
  std::size_t overDecoding = 0;
  int decoded = 0;
  for (const Frame& f : frames_) {
    decoded += f.decoded;
    if (f.turnMs <= kBudgetMs) continue;
    ++over;
    if (f.decoded > 0) ++overDecoding;
  }
  out.push_back(format("over one 60 Hz frame (%.1f ms): %zu frames, %zu of them decoding pictures", kBudgetMs,
                       over, overDecoding));
  out.push_back(
      format("pictures decoded: %d; decoded pictures kept: at most %.1f MiB", decoded, mib(peakCache_)));
  std::vector<const Frame*> slow;
  for (const Frame& f : frames_) slow.push_back(&f);
  std::sort(slow.begin(), slow.end(), [](const Frame* a, const Frame* b) { return a->turnMs > b->turnMs; });
  slow.resize(std::min(slow.size(), kSlowestShown));
  out.push_back("the slowest frames:");
  for (const Frame* f : slow)
    out.push_back(
        format("  %7.2f ms (drawing %6.2f, processor %6.2f), %2d decoded, %3d items (%d glowing) covering "
               "%4.1f stages (%4.1f with what lies off them), view %s, line %d, at %.1f s",
               f->turnMs, f->displayMs, f->cpuMs, f->decoded, f->items, f->glows, f->covered, f->spread,
               f->view.c_str(), f->line, static_cast<double>(f->gameMs) / 1000));
  for (const MemoryNote& m : memory_)
    out.push_back(format("memory %s: VmRSS %.1f MiB, VmHWM %.1f MiB", m.when.c_str(), m.rssMiB, m.peakMiB));
  std::string unseen;
  for (const std::string& label : labels_)
    if (!seen_.contains(label)) unseen += " " + label;
  out.push_back(format("views of the level seen: %zu of %zu", seen_.size(), labels_.size()) +
                (unseen.empty() ? "" : "; not seen:" + unseen));
  return out;
}

bool FrameLog::write(const std::string& path) const {
  std::ofstream out(path);
  out << "game_ms\tview\tline\tturn_ms\tcpu_ms\tdisplay_ms\tdecoded\titems\tglows\tcovered\tspread\t"
         "cache_mib\trss_mib\tpeak_mib\n";
  for (const Frame& f : frames_)
    out << format("%llu\t%s\t%d\t%.3f\t%.3f\t%.3f\t%d\t%d\t%d\t%.2f\t%.2f\t%.2f\t%.1f\t%.1f\n",
                  static_cast<unsigned long long>(f.gameMs), f.view.c_str(), f.line, f.turnMs, f.cpuMs,
                  f.displayMs, f.decoded, f.items, f.glows, f.covered, f.spread, mib(f.cacheBytes), f.rssMiB,
                  f.peakMiB);
  return static_cast<bool>(out);
}

}  // namespace qv::playtest
