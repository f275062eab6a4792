// Tile swaps: tiles that show faces; two tiles exchange faces when the second is a neighbour of
// the first in the board's table. The table may be one-way (only the first tile's row decides).
// Solved when every tile shows its goal face (0: any face).
#pragma once

#include <vector>

#include "framework/puzzles/board.h"
#include "framework/puzzles/pair_pick.h"

namespace qv::puzzles {

class TileSwap {
 public:
  TileSwap(std::vector<int> faces, Links neighbours, std::vector<int> goal);

  bool canSwap(int first, int second) const;
  bool swap(int first, int second);  // false, and nothing changes, unless canSwap
  // The two-tap form: the pair's faces are exchanged on the second tap when it may swap.
  PairPick::Step tap(int tile);

  int face(int tile) const { return faces_.at(tile - 1); }
  const std::vector<int>& faces() const { return faces_; }
  int size() const { return static_cast<int>(faces_.size()); }
  bool solved() const { return matchesGoal(faces_, goal_); }
  // Random swaps from the present layout until it is not solved. Every swap can be undone by
  // the same swap, so a board shuffled from a solvable layout stays solvable.
  void shuffle(Rng& rng, int swaps);

 private:
  std::vector<int> faces_;
  Links neighbours_;
  std::vector<int> goal_;
  PairPick pick_;
};

}  // namespace qv::puzzles
