// Token slides: tokens on cells joined by links; a token moves along a link into an empty cell.
// Links may be one-way and are searched in table order, so a tap on a token slides it into the
// first empty cell its row lists. Solved when every cell holds its goal value (0: any).
#pragma once

#include <optional>
#include <vector>

#include "framework/puzzles/board.h"
#include "framework/puzzles/pair_pick.h"

namespace qv::puzzles {

class TokenSlide {
 public:
  // `cells[k - 1]`: what cell k holds (its frame); `empty` is the value of an empty cell.
  TokenSlide(std::vector<int> cells, Links links, std::vector<int> goal, int empty = 1);

  bool isEmpty(int cell) const { return value(cell) == empty_; }
  bool canMove(int from, int to) const;
  bool move(int from, int to);  // false, and nothing changes, unless canMove
  // The first empty cell that `from`'s row lists, when `from` holds a token.
  std::optional<int> slideTarget(int from) const;
  // The one-tap form: the token slides to its slide target; gives where it went.
  std::optional<int> tap(int from);
  // The two-tap form: a token, then the empty cell it should move into.
  PairPick::Step pickTap(int cell);

  int value(int cell) const { return cells_.at(cell - 1); }
  const std::vector<int>& cells() const { return cells_; }
  int size() const { return static_cast<int>(cells_.size()); }
  bool solved() const { return matchesGoal(cells_, goal_); }
  // Random moves backwards (a token goes back along a link it could have come by), so that the
  // board can be played forward to where the shuffle began: solvable if that layout was.
  void shuffle(Rng& rng, int moves);

 private:
  std::vector<int> cells_;
  Links links_;
  std::vector<int> goal_;
  int empty_;
  PairPick pick_;
};

}  // namespace qv::puzzles
