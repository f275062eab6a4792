#include <cmath>
#include <numbers>

#include "level10/knob.h"

namespace qv::level10 {

double knobAngle(double dx, double dy) {
  return 90 + std::atan2(dy, dx) * 180 / std::numbers::pi;
}

std::int32_t wholeDegrees(double angle) {
  return static_cast<std::int32_t>(std::trunc(angle));
}

// Tested on the exact angle, not the whole degrees: cutting toward zero would leave the right
// side a degree of swing below the line that the left side does not have.
bool swungBelow(double angle) {
  const double fromUp = angle > 180 ? angle - 360 : angle;  // (-180, 180]
  return std::abs(fromUp) > 90;
}

void KnobSteps::release(bool ravenOnSun, bool wolfOnMoon, bool wolfOnStar) {
  if (ravenOnSun) {
    if (!right && !middle && !left)
      right = true;
    else
      reset();
  }
  if (wolfOnMoon) {
    if (right && !middle)
      middle = true;
    else
      reset();
  }
  if (wolfOnStar) {
    if (right && middle && !left)
      left = true;
    else
      reset();
  }
}

KnobState::KnobState(fw::FlagRegistry& flags)
    : rpuzz1(flags, "rpuzz1"), mpuzz1(flags, "mpuzz1"), lpuzz1(flags, "lpuzz1") {}

void KnobState::keep(const KnobSteps& s) {
  if (rpuzz1.value() != s.right) rpuzz1 = s.right;
  if (mpuzz1.value() != s.middle) mpuzz1 = s.middle;
  if (lpuzz1.value() != s.left) lpuzz1 = s.left;
}

std::vector<std::string> knobNeeds() {
  return {"child zoom34 rhit", "child zoom34 mhit", "child zoom34 lhit",
          "child zoom34 l1",   "child zoom34 l2",   "child zoom34 l3"};
}

}  // namespace qv::level10
