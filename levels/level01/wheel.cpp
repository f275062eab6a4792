#include "level01/wheel.h"

#include <cmath>

namespace qv::level01::wheel {

double step(double angle) {
  double a = std::fmod(angle + kStep, 360.0);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

bool opens(int stage, double angle) {
  if (stage < 1 || stage > kStages) return false;
  const Window& w = kWindows[stage - 1];
  return angle >= w.from && angle <= w.to;
}

}  // namespace qv::level01::wheel
