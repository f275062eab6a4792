// The stage is stretched to fill the window in both directions; the aspect is not kept. These
// map between window pixels and stage units, and choose the window's opening size.
#pragma once

#include "platform/runtime/symbol.h"

namespace qv::sdl {

struct Size {
  int w = 0;
  int h = 0;
  bool operator==(const Size&) const = default;
};

// A window point (pixels from the top-left corner) in stage units, clamped to the stage so that a
// release outside the window still lands on it.
Point windowToStage(Point window, Size windowSize);
Point stageToWindow(Point stage, Size windowSize);

// The largest window of the stage's proportions, at most `preferred` wide, that fits inside
// nine tenths of the usable screen area.
Size openingSize(Size usableScreen, Size preferred);

}  // namespace qv::sdl
