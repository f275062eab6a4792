// The events that clips and the stage hear, and how a failing script is reported.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/runtime/symbol.h"

namespace qv {

class Clip;

enum class ClipEvent {
  Press,    // pointer went down over the clip
  Release,  // pointer went up over the clip
  Click,    // a press and a release on the same clip
  Move,     // pointer moved over the clip
  Removed,  // the clip left the display list (by a script or by the timeline)
  Tick,     // once per frame, while on the display
};

struct Event {
  ClipEvent kind = ClipEvent::Tick;
  Clip* target = nullptr;   // the innermost clip that took the pointer (or the removed clip)
  Clip* current = nullptr;  // the clip whose reaction runs, as the event bubbles
  Point stage;              // pointer position in stage units
};

using Reaction = std::function<void(const Event&)>;

// Thrown by a script that cannot go on (a missing child, an unknown label or flag). The runtime
// abandons that script and plays on; a test stage turns it into a failed test.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace qv
