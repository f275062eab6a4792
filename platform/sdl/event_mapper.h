// Turns SDL's window, mouse and touch events into the device's events: pointer positions in
// stage units, focus loss and minimising as one Deactivate, regaining focus as one Activate, and
// closing as a Deactivate (if still active) followed by Quit, so that nothing is lost. A window
// being hidden is not a deactivation: SDL hides and shows a new window while it sets it up.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/device/device.h"
#include "platform/sdl/stretch.h"

namespace qv::sdl {

class EventMapper {
 public:
  // Appends what `event` means to `out`. `windowSize` is the window's size in the units of
  // mouse positions.
  void map(const SDL_Event& event, Size windowSize, std::vector<DeviceEvent>& out);
  bool active() const { return active_; }

 private:
  void setActive(bool active, std::vector<DeviceEvent>& out);
  void pointer(DeviceEvent::Kind kind, Point stage, std::vector<DeviceEvent>& out);

  bool active_ = true;
  bool quit_ = false;
  std::optional<SDL_FingerID> finger_;  // only the first finger down acts as the pointer
};

}  // namespace qv::sdl
