#include "platform/sdl/stretch.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/stage.h"

namespace qv::sdl {

namespace {

double clampTo(double v, double size) {
  // Just inside the far edge: a point on the edge itself belongs to nothing on the stage.
  return std::clamp(v, 0.0, std::nextafter(size, 0.0));
}

}  // namespace

Point windowToStage(Point window, Size windowSize) {
  if (windowSize.w <= 0 || windowSize.h <= 0) return {};
  return {clampTo(window.x * kStageWidth / windowSize.w, kStageWidth),
          clampTo(window.y * kStageHeight / windowSize.h, kStageHeight)};
}

Point stageToWindow(Point stage, Size windowSize) {
  return {stage.x * windowSize.w / kStageWidth, stage.y * windowSize.h / kStageHeight};
}

Size openingSize(Size usableScreen, Size preferred) {
  double w = preferred.w;
  if (usableScreen.w > 0 && usableScreen.h > 0) {
    w = std::min({w, usableScreen.w * 0.9, usableScreen.h * 0.9 * kStageWidth / kStageHeight});
  }
  w = std::max(w, 320.0);
  return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(w * kStageHeight / kStageWidth))};
}

}  // namespace qv::sdl
