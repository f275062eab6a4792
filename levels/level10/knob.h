// The lock of three arms on the sea doors (zoom34): a knob turned by dragging its grip round its
// centre. Three releases in a set order, each with one of its two heads over one of three carved
// signs, open it; three studs show how far the order has come.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/flags.h"

namespace qv::level10 {

// The knob's angle for a pointer at (`dx`, `dy`) from its centre, in degrees clockwise from
// straight up (y grows downward): 0 above, 90 to the right, 180 below, 270 level on the left.
double knobAngle(double dx, double dy);
// An angle as the knob keeps it: whole degrees, the fraction cut toward zero.
std::int32_t wholeDegrees(double angle);
// The grip has swung below the line through the centre. The window is the same on both sides:
// level with the centre is still in range on the right and on the left, any lower is not.
bool swungBelow(double angle);

// The three steps reached: the raven's head on the sun, then the wolf's head on the moon, then
// the wolf's head on the star.
struct KnobSteps {
  bool right = false;   // rpuzz1
  bool middle = false;  // mpuzz1
  bool left = false;    // lpuzz1

  bool done() const { return right && middle && left; }
  void reset() { *this = {}; }
  // One release, its three tests in order, each on what the one before left: a head over a sign
  // either takes the next step or, out of turn, resets; a release over no sign changes nothing.
  void release(bool ravenOnSun, bool wolfOnMoon, bool wolfOnStar);
};

// The knob's turn in progress and its steps. The steps are saved with the rest of the game, and a
// new game clears them: a Continue finds the order as far as it had come, a new game at its start.
struct KnobState {
  explicit KnobState(fw::FlagRegistry& flags);
  KnobSteps steps() const { return {rpuzz1.value(), mpuzz1.value(), lpuzz1.value()}; }
  void keep(const KnobSteps& s);  // the flags that change, in field and record

  std::int32_t rcount = 0;  // the knob's angle, whole degrees
  double dx = 0, dy = 0;    // the pointer from the knob's centre
  fw::Flag rpuzz1, mpuzz1, lpuzz1;
};

// What the knob's view holds beside the knob, in the packer's requires form.
std::vector<std::string> knobNeeds();

}  // namespace qv::level10
