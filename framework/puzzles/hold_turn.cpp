#include "framework/puzzles/hold_turn.h"

#include <cmath>
#include <utility>

namespace qv::puzzles {

HoldTurn::HoldTurn(double stepDegrees, std::vector<Window> windows)
    : step_(stepDegrees), windows_(std::move(windows)) {}

double HoldTurn::step(double angle) const {
  double a = std::fmod(angle + step_, 360.0);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

bool HoldTurn::opens(int stage, double angle) const {
  if (stage < 1 || stage > stages()) return false;
  const Window& w = windows_[static_cast<std::size_t>(stage - 1)];
  return angle >= w.from && angle <= w.to;
}

}  // namespace qv::puzzles
