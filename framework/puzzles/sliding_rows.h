// Rows of cells with one row selected. A slide moves the selected row's pieces towards one end,
// into the first gap from that end: each step fills the gap with its neighbour's content and
// leaves the gap one cell further on, for at most `maxSteps` steps. A lift carries the selected
// row's middle pair into the row above or below, when that row's pair is empty, and the selection
// follows it; a swap exchanges the two cells of the pair. Every other row keeps an empty pair, so
// a lift never puts a piece onto a piece.
#pragma once

#include <vector>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

class SlidingRows {
 public:
  // `rows` from row 1 (the top), each its cells from cell 1 (the left); all of one length. The
  // middle pair is cells `pairAt` and `pairAt` + 1. In `goal`, laid out like `rows`, 0 matches
  // anything. Row 1 is selected.
  SlidingRows(std::vector<std::vector<int>> rows, int empty, std::vector<std::vector<int>> goal,
              int maxSteps = 3, int pairAt = 3);

  // Whether anything moved. A slide left looks for its gap among cells 1 to n-1, a slide right
  // among cells 2 to n: a gap at the far end alone moves nothing.
  bool slideLeft();
  bool slideRight();
  // Whether the selection moved: never from the top row up or the bottom row down.
  bool liftUp() { return lift(-1); }
  bool liftDown() { return lift(+1); }
  void swapPair();

  bool solved() const;
  int selected() const { return selected_; }
  int rows() const { return static_cast<int>(rows_.size()); }
  int cellsPerRow() const { return static_cast<int>(rows_.front().size()); }
  int at(int row, int cell) const { return rowAt(row).at(static_cast<std::size_t>(cell - 1)); }
  const std::vector<int>& row(int r) const { return rowAt(r); }

 private:
  bool lift(int direction);
  const std::vector<int>& rowAt(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }
  std::vector<int>& selectedRow() { return rows_[static_cast<std::size_t>(selected_ - 1)]; }

  std::vector<std::vector<int>> rows_;
  int empty_ = 0;
  std::vector<std::vector<int>> goal_;
  int maxSteps_ = 3;
  std::size_t pair_ = 2;  // index of the pair's first cell
  int selected_ = 1;
};

}  // namespace qv::puzzles
