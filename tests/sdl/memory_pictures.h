// Packages in memory and WebP pictures made on the spot, for the tests of the drawing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/runtime/symbol.h"
#include "platform/sdl/webp_encode.h"

namespace qv::sdl::test {

// A package in memory that counts how often each file is read.
class MemoryFiles : public PackageFiles {
 public:
  std::map<std::string, Bytes> files;
  mutable std::map<std::string, int> reads;
  std::optional<Bytes> read(const std::string& file) const override {
    ++reads[file];
    auto it = files.find(file);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

inline Bytes solidWebp(std::uint32_t rgba, int w = 8, int h = 8) {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < w * h; ++i) {
    px.insert(px.end(), {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                         static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)});
  }
  return encodeWebp(w, h, px.data());
}

// A picture item of `w` x `h` declared pixels laid over `r` on the stage.
inline DrawItem picture(const PackageFiles& files, const std::string& name, Rect r, double alpha = 1,
                        int w = 8, int h = 8) {
  DrawItem item;
  item.package = &files;
  item.picture = name;
  item.pictureWidth = w;
  item.pictureHeight = h;
  item.corners[0] = {r.x, r.y};
  item.corners[1] = {r.x + r.w, r.y};
  item.corners[2] = {r.x + r.w, r.y + r.h};
  item.corners[3] = {r.x, r.y + r.h};
  item.alpha = alpha;
  return item;
}

}  // namespace qv::sdl::test
