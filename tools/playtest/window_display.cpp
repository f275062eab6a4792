#include "tools/playtest/window_display.h"

#include <chrono>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/runtime/stage.h"

namespace qv::playtest {

namespace {

constexpr double kStageArea = kStageWidth * kStageHeight;

double area(const std::vector<Point>& poly) {
  double twice = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point a = poly[i];
    const Point b = poly[(i + 1) % poly.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

// The quad is cut by each edge of the stage in turn.
double areaOnStage(const DrawItem& item) {
  std::vector<Point> poly(std::begin(item.corners), std::end(item.corners));
  // Keeps the part of the polygon where `side` is not negative.
  const auto cut = [&poly](auto side) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Point a = poly[i];
      const Point b = poly[(i + 1) % poly.size()];
      const double sa = side(a);
      const double sb = side(b);
      if (sa >= 0) out.push_back(a);
      if ((sa < 0) != (sb < 0)) {
        const double t = sa / (sa - sb);
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      }
    }
    poly = std::move(out);
  };
  cut([](Point p) { return p.x; });
  cut([](Point p) { return kStageWidth - p.x; });
  cut([](Point p) { return p.y; });
  cut([](Point p) { return kStageHeight - p.y; });
  return area(poly);
}

double areaOfQuad(const DrawItem& item) {
  return area({std::begin(item.corners), std::end(item.corners)});
}

std::vector<DeviceEvent> WindowDisplay::wait(int) {
  window_.wait(0);
  return {};
}

void WindowDisplay::draw(const DrawList& items) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  window_.draw(items);
  lastMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  last_ = Frame{};
  for (const DrawItem& item : items) {
    if (item.alpha <= 0) continue;
    ++last_.items;
    if (item.glowColor != 0 && item.glowStrength > 0) ++last_.glows;
    last_.covered += areaOnStage(item) / kStageArea;
    last_.spread += areaOfQuad(item) / kStageArea;
  }
}

}  // namespace qv::playtest
