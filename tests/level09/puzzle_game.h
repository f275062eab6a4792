// What the puzzles' tests read of a run of level 9, beside its fixture.
#pragma once

#include <string_view>

#include "fixture.h"

namespace qv::level09::test {

inline int frameOf(Temple& game, std::string_view path) {
  return game.at(path).frame();
}

inline bool atEnd(Temple& game, std::string_view path) {
  Clip& c = game.at(path);
  return c.frame() == c.totalFrames();
}

// The save the pause popup would write now, for a new run of the level to continue.
inline MemoryStorage savedNow(Temple& game) {
  game.level().saveData();
  return game.storage();
}

}  // namespace qv::level09::test
