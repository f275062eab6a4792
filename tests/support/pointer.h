// Pointer input for tests on a real stage: a tap at a point, and a drag that moves in even steps
// with the clock running between them, as a finger does.
#pragma once

#include <cstdint>

#include "platform/runtime/stage.h"

namespace qv::testing {

inline void tapAt(Stage& stage, Point p) {
  stage.pointerDown(p);
  stage.pointerUp(p);
}

// Presses at `from`, moves to `to` in `steps` steps of `stepMs` each and lets go there.
inline void drag(Stage& stage, Point from, Point to, int steps, std::uint64_t stepMs) {
  stage.pointerDown(from);
  for (int i = 1; i <= steps; ++i) {
    stage.pointerMove({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    stage.advanceTo(stage.now() + stepMs);
  }
  stage.pointerUp(to);
}

}  // namespace qv::testing
