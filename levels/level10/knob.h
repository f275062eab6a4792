// The rotary knob of zoom34: its turn in progress and the steps it has reached.
#pragma once

namespace qv::level10 {

// Nothing here is saved, and a new game leaves the step flags as they are.
struct KnobState {
  double rcount = 0;  // the knob's angle
  double dx = 0, dy = 0;
  bool rpuzz1 = false, mpuzz1 = false, lpuzz1 = false;  // the three steps reached
};

}  // namespace qv::level10
