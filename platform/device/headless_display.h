// A display without a screen, on a virtual clock: time stands still until the app waits, and a
// wait with nothing to report jumps the clock at once to when the wait would have ended. Events
// are injected by code (tests, the playtest tool); each drawn list is kept and may be passed on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/device/device.h"

namespace qv {

class HeadlessDisplay : public Display {
 public:
  std::uint64_t now() const override { return now_; }
  // Injected events, if any, without moving the clock; otherwise the clock jumps `waitMs`
  // ahead. A wait without end (negative) with nothing injected returns at once: nothing would
  // ever wake it, and `stalled` says so.
  std::vector<DeviceEvent> wait(int waitMs) override;
  void draw(const DrawList& items) override;

  void inject(DeviceEvent event) { pending_.push_back(event); }
  // Moves the clock forward to `ms`; it never goes back.
  void advanceTo(std::uint64_t ms);
  bool stalled() const { return stalled_; }

  const DrawList& lastDrawn() const { return last_; }
  int framesDrawn() const { return frames_; }
  // Called with every drawn list, e.g. to render it into a picture.
  void onDraw(std::function<void(const DrawList&)> sink) { sink_ = std::move(sink); }

 private:
  std::uint64_t now_ = 0;
  std::deque<DeviceEvent> pending_;
  bool stalled_ = false;
  DrawList last_;
  int frames_ = 0;
  std::function<void(const DrawList&)> sink_;
};

}  // namespace qv
