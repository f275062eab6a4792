#include "platform/sdl/renderer_changes.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace qv::sdl {

namespace {

std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

std::size_t lookHash(const DrawItem& item) {
  std::size_t h = std::hash<std::string_view>{}(item.kind == DrawItem::Kind::Text ? item.text : item.picture);
  h = mix(h, std::hash<const void*>{}(item.package));
  for (const Point& p : item.corners) h = mix(mix(h, std::hash<double>{}(p.x)), std::hash<double>{}(p.y));
  return mix(h, std::hash<double>{}(item.alpha));
}

// Where each look stands in a list, by hash, in list order.
class Positions {
 public:
  explicit Positions(const DrawList& list) : list_(list) {
    for (std::size_t i = 0; i < list.size(); ++i) byHash_[lookHash(list[i])].push_back(static_cast<int>(i));
  }
  // The first index from `from` on whose item looks like `item`, or -1.
  int next(const DrawItem& item, int from) const {
    auto it = byHash_.find(lookHash(item));
    if (it == byHash_.end()) return -1;
    for (auto at = std::lower_bound(it->second.begin(), it->second.end(), from); at != it->second.end(); ++at)
      if (sameLook(list_[static_cast<std::size_t>(*at)], item)) return *at;
    return -1;
  }

 private:
  const DrawList& list_;
  std::unordered_map<std::size_t, std::vector<int>> byHash_;
};

}  // namespace

bool PixelRect::overlaps(const PixelRect& o) const {
  return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
}

PixelRect PixelRect::joined(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::within(const PixelRect& o) const {
  PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.empty() ? PixelRect{} : r;
}

bool sameLook(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.package == b.package && a.picture == b.picture &&
         std::equal(std::begin(a.corners), std::end(a.corners), std::begin(b.corners)) &&
         a.alpha == b.alpha && a.glowColor == b.glowColor && a.glowStrength == b.glowStrength &&
         a.glowInner == b.glowInner && a.glowBlurX == b.glowBlurX && a.glowBlurY == b.glowBlurY &&
         a.style == b.style && a.text == b.text;
}

// Walks both lists at once. Where they differ, whichever of the two items turns up again sooner
// in the other list decides: the items skipped to reach it are the ones removed (or added).
std::vector<int> matchItems(const DrawList& before, const DrawList& now) {
  std::vector<int> match(now.size(), -1);
  const Positions inBefore(before);
  const Positions inNow(now);
  const int n = static_cast<int>(now.size());
  const int m = static_cast<int>(before.size());
  int i = 0;
  int j = 0;
  while (i < n && j < m) {
    const auto& item = now[static_cast<std::size_t>(i)];
    if (sameLook(item, before[static_cast<std::size_t>(j)])) {
      match[static_cast<std::size_t>(i++)] = j++;
      continue;
    }
    const int laterBefore = inBefore.next(item, j + 1);
    const int laterNow = inNow.next(before[static_cast<std::size_t>(j)], i + 1);
    constexpr int kFar = std::numeric_limits<int>::max();
    const int skipBefore = laterBefore < 0 ? kFar : laterBefore - j;
    const int skipNow = laterNow < 0 ? kFar : laterNow - i;
    if (skipBefore == kFar && skipNow == kFar) {
      ++i;
      ++j;
    } else if (skipBefore <= skipNow) {
      j = laterBefore;
    } else {
      i = laterNow;
    }
  }
  return match;
}

void ChangedAreas::add(PixelRect r) {
  if (r.empty()) return;
  // A joined rectangle may now overlap others: join until none does.
  for (bool joinedOne = true; joinedOne;) {
    joinedOne = false;
    for (auto it = areas_.begin(); it != areas_.end(); ++it) {
      if (!it->overlaps(r)) continue;
      r = r.joined(*it);
      areas_.erase(it);
      joinedOne = true;
      break;
    }
  }
  areas_.push_back(r);
  if (areas_.size() <= kMaxAreas) return;
  std::size_t bestA = 0;
  std::size_t bestB = 1;
  long long bestGrowth = std::numeric_limits<long long>::max();
  for (std::size_t a = 0; a < areas_.size(); ++a) {
    for (std::size_t b = a + 1; b < areas_.size(); ++b) {
      const long long growth = areas_[a].joined(areas_[b]).area() - areas_[a].area() - areas_[b].area();
      if (growth < bestGrowth) {
        bestGrowth = growth;
        bestA = a;
        bestB = b;
      }
    }
  }
  const PixelRect both = areas_[bestA].joined(areas_[bestB]);
  areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestB));
  areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestA));
  add(both);
}

long long ChangedAreas::area() const {
  long long sum = 0;
  for (const PixelRect& r : areas_) sum += r.area();
  return sum;
}

}  // namespace qv::sdl
