// Two taps that name a pair: the first tap picks a cell, the second names its partner. Tapping
// the picked cell again, or a cell that the picked one cannot pair with, lets the pick go.
#pragma once

#include <optional>

namespace qv::puzzles {

struct PairPick {
  enum class Kind { Picked, Dropped, Paired };
  struct Step {
    Kind kind;
    int first = 0;
    int second = 0;
  };

  // `pairs(first, second)`: whether the two may pair, asked only on the second tap.
  template <class CanPair>
  Step tap(int cell, CanPair pairs) {
    if (!picked) {
      picked = cell;
      return {Kind::Picked, cell, 0};
    }
    const int first = *picked;
    picked.reset();
    if (first != cell && pairs(first, cell)) return {Kind::Paired, first, cell};
    return {Kind::Dropped, first, cell};
  }
  void reset() { picked.reset(); }

  std::optional<int> picked;
};

}  // namespace qv::puzzles
