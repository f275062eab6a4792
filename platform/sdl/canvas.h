// An offscreen picture drawn by the game's own renderer: the headless app and the playtest tool
// draw frames into it and save them as PNG files. Needs no window and no video driver.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device/device.h"

namespace qv::sdl {

class Canvas {
 public:
  // A canvas of `width` x `height` pixels; the stage is stretched over it.
  explicit Canvas(int width = 800, int height = 500);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const;
  int height() const;
  void draw(const DrawList& items);
  std::uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA
  // Writes the picture as a PNG file; false, with the reason in `error`, when it cannot.
  bool savePng(const std::string& path, std::string* error = nullptr) const;
  void forget(const PackageFiles& package);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A PNG file of the given RGBA pixels (row by row, four bytes a pixel), or empty on failure.
Bytes encodePng(int width, int height, const std::uint8_t* rgba);

}  // namespace qv::sdl
