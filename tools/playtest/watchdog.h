// The last guard against a run that hangs: a thread that ends the process when the run has not
// finished a step for too long in real time (a script that never returns, a wait that never
// ends). Everything the tool waits for in game time has a bound of its own; this catches the rest.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace qv::playtest {

class Watchdog {
 public:
  // `bite` runs on the watchdog's thread, with the last line petted; the process then removes its
  // scratch folders and ends with status 1.
  Watchdog(std::chrono::milliseconds limit, std::function<void(int line)> bite);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void pet(int line);

 private:
  void watch();

  std::chrono::milliseconds limit_;
  std::function<void(int)> bite_;
  std::atomic<int> line_{0};
  std::atomic<std::int64_t> petted_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qv::playtest
