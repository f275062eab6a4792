// The app's display for `--window`: what the app draws goes to a real window, timed and
// described; the clock stays the tool's virtual one, and the input is the tool's alone.
#pragma once

#include "platform/device/headless_display.h"
#include "platform/sdl/window.h"
#include "tools/playtest/frame_log.h"

namespace qv::playtest {

class WindowDisplay : public Display {
 public:
  WindowDisplay(sdl::Window& window, const HeadlessDisplay& clock) : window_(window), clock_(clock) {}
  std::uint64_t now() const override { return clock_.now(); }
  // Lets the window answer its screen; the events it had are dropped.
  std::vector<DeviceEvent> wait(int waitMs) override;
  void draw(const DrawList& items) override;
  void preload(const DrawList& items) override { window_.preload(items); }

  double lastMs() const { return lastMs_; }  // the last draw's drawing and presenting, real time
  // What the last draw drew: its items, glows and the area they cover.
  const Frame& last() const { return last_; }

 private:
  sdl::Window& window_;
  const HeadlessDisplay& clock_;
  double lastMs_ = 0;
  Frame last_;
};

// The area of an item's quad that lies on the stage, which is what a renderer fills, and of the
// whole quad; in square stage units.
double areaOnStage(const DrawItem& item);
double areaOfQuad(const DrawItem& item);

}  // namespace qv::playtest
