// The game's window: a resizable window of the stage's proportions whose stage is stretched to
// fill it, F11 for full screen, mouse and touch in stage units, and the real clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/device/device.h"
#include "platform/sdl/stretch.h"

namespace qv::sdl {

// What draws the window (window_renderer.h chooses).
enum class RendererChoice {
  Automatic,  // the software renderer unless GL runs on a graphics processor
  Gl,
  Software,
};

class Window : public Display {
 public:
  // Opens the window, or says in one sentence why it cannot. `pictureBytes` bounds the decoded
  // pictures it keeps; 0 keeps the game's own bound, which follows the window's size.
  static std::variant<std::unique_ptr<Window>, std::string> open(
      const std::string& title, std::size_t pictureBytes = 0,
      RendererChoice renderer = RendererChoice::Automatic);
  ~Window() override;

  std::uint64_t now() const override;
  // Waits up to `waitMs` (forever when negative) for the next event, then takes every pending one.
  std::vector<DeviceEvent> wait(int waitMs) override;
  void draw(const DrawList& items) override;
  void preload(const DrawList& items) override;

  void toggleFullScreen();
  void showHandCursor(bool hand);
  // The screen's refresh period in whole milliseconds (16 when the screen does not say).
  int refreshMs() const;
  int framesShown() const;
  // What draws the window, for measuring: the renderer's name ("opengl", "software" ...), its
  // pixels, and the decoded pictures.
  std::string rendererName() const;
  Size outputSize() const;
  struct Pictures {
    std::size_t decoded = 0;  // so far, counting each picture decoded again
    std::size_t bytes = 0;    // kept now
    std::size_t bound = 0;
  };
  Pictures pictures() const;

 private:
  Window();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv::sdl
