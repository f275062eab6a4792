// Cyclic shifts: lines (or rings, or groups of three) of cells; a move carries every value of one
// line one place along it, the last value round to the first cell. Lines may share cells.
// Solved when every cell holds its goal value (0: any).
#pragma once

#include <vector>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

class CyclicShift {
 public:
  CyclicShift(std::vector<int> cells, Links lines, std::vector<int> goal);

  // Line `line` (from 1) moves `by` places: 1 forward, -1 back.
  void shift(int line, int by = 1);
  int value(int cell) const { return cells_.at(cell - 1); }
  const std::vector<int>& cells() const { return cells_; }
  const std::vector<int>& line(int line) const { return lines_.at(line - 1); }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  bool solved() const { return matchesGoal(cells_, goal_); }
  // Random shifts; each can be undone by shifting back, so solvability is kept.
  void shuffle(Rng& rng, int moves);

 private:
  std::vector<int> cells_;
  Links lines_;
  std::vector<int> goal_;
};

}  // namespace qv::puzzles
