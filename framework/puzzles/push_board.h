// Pieces on a grid, pushed along its lines (rows and columns) one cell at a time. Each cell holds
// the frame its clip shows, one value of which is the empty cell. A push takes the line's first
// piece, in push order, and the pieces right behind it one cell on into the first empty cell after
// them; it moves nothing when the line holds no piece, when its first piece stands on the line's
// last cell, or when no empty cell follows the run.
#pragma once

#include <vector>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

class PushBoard {
 public:
  PushBoard() = default;
  // `cells` from cell 1; `lines` from line 1, each its cells in push order; a goal value of 0
  // matches anything.
  PushBoard(std::vector<int> cells, Links lines, int empty, std::vector<int> goal);
  // The lines of a grid of `rows` by `cols` cells numbered row by row, in this order: each row
  // towards its last column; each column from the last row up; the rows from the last one
  // towards their first column; the columns from the last one down.
  static Links gridLines(int rows, int cols);

  // The cell the pushed run left (empty now), or 0 when nothing moved.
  int push(int line);
  bool solved() const { return matchesGoal(cells_, goal_); }
  int at(int cell) const { return cells_.at(static_cast<std::size_t>(cell - 1)); }
  int cells() const { return static_cast<int>(cells_.size()); }
  int lines() const { return static_cast<int>(lines_.size()); }
  const std::vector<int>& line(int k) const { return lines_.at(static_cast<std::size_t>(k - 1)); }
  bool empty(int cell) const { return at(cell) == empty_; }

 private:
  std::vector<int> cells_;
  Links lines_;
  int empty_ = 0;
  std::vector<int> goal_;
};

}  // namespace qv::puzzles
