// The game's window: a resizable window of the stage's proportions whose stage is stretched to
// fill it, F11 for full screen, mouse and touch in stage units, and the real clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/device/device.h"

namespace qv::sdl {

class Window : public Display {
 public:
  // Opens the window, or says in one sentence why it cannot.
  static std::variant<std::unique_ptr<Window>, std::string> open(const std::string& title);
  ~Window() override;

  std::uint64_t now() const override;
  // Waits up to `waitMs` (forever when negative) for the next event, then takes every pending one.
  std::vector<DeviceEvent> wait(int waitMs) override;
  void draw(const DrawList& items) override;

  void toggleFullScreen();
  void showHandCursor(bool hand);
  // The screen's refresh period in whole milliseconds (16 when the screen does not say).
  int refreshMs() const;
  int framesShown() const;

 private:
  Window();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv::sdl
