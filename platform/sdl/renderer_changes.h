// What changed between two frames: which items of the new draw list are the old ones, unchanged
// and in the same order, and the few pixel rectangles that must be drawn again. Everything outside
// those rectangles is drawn by the same items in the same order as before, so it stays as it was.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/device/device.h"

namespace qv::sdl {

// Pixels from (x0, y0) up to, not including, (x1, y1).
struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelRect&) const = default;
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool overlaps(const PixelRect& o) const;
  PixelRect joined(const PixelRect& o) const;  // the box around both
  PixelRect within(const PixelRect& o) const;  // the part inside `o`
};

// Two items that draw the same pixels: the same picture or text, corners, alpha and glow.
bool sameLook(const DrawItem& a, const DrawItem& b);

// For each item of `now`, the index of the item of `before` that it is, or -1 for an item that is
// new or changed. Matched pairs keep their order in both lists, so an item that moved above or
// below another counts as changed.
std::vector<int> matchItems(const DrawList& before, const DrawList& now);

// The rectangles to draw again, kept few: overlapping ones are joined, and past `kMaxAreas` the
// two whose box grows least are joined.
class ChangedAreas {
 public:
  static constexpr std::size_t kMaxAreas = 6;
  void add(PixelRect r);
  const std::vector<PixelRect>& areas() const { return areas_; }
  long long area() const;
  bool empty() const { return areas_.empty(); }

 private:
  std::vector<PixelRect> areas_;
};

}  // namespace qv::sdl
