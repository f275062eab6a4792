#include "tools/playtest/watchdog.h"

#include "tools/playtest/scratch.h"

namespace qv::playtest {
namespace {

std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void(int)> bite)
    : limit_(limit), bite_(std::move(bite)), petted_(nowMs()), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::pet(int line) {
  line_ = line;
  petted_ = nowMs();
}

void Watchdog::watch() {
  std::unique_lock<std::mutex> hold(mutex_);
  while (!stopping_) {
    const std::int64_t idle = nowMs() - petted_;
    if (idle >= limit_.count()) {
      bite_(line_);
      endAtOnce(1);
    }
    wake_.wait_for(hold, std::chrono::milliseconds(limit_.count() - idle));
  }
}

}  // namespace qv::playtest
