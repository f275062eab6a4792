// A move board: tokens on cells joined by a directed neighbour table. The player chooses a token,
// then an empty cell: a neighbour of the chosen cell takes the token, any other empty cell refuses
// the move, and a second token cancels the choice. A token never lands on another token.
#pragma once

#include <optional>
#include <vector>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

class MoveBoard {
 public:
  enum class Outcome {
    None,       // an empty cell with nothing chosen, or a cell off the board
    Chosen,     // a token is chosen
    Moved,      // the chosen token went to the clicked neighbour
    Refused,    // the clicked empty cell is not a neighbour of the chosen one
    Cancelled,  // a token was clicked while one was chosen
  };
  struct Step {
    Outcome outcome = Outcome::None;
    int from = 0;  // the chosen cell, for every outcome but None
    int to = 0;    // the clicked cell, for Moved and Refused
  };

  // `cells[k - 1]`: the frame cell k shows, `empty` the frame of an empty cell; `neighbours` row k
  // lists the cells a token on cell k may move to; a goal value of 0 matches anything.
  MoveBoard(std::vector<int> cells, Links neighbours, std::vector<int> goal, int empty = 1);

  // One click on `cell`. A move is made at once; the choice is let go after every outcome but
  // Chosen.
  Step click(int cell);
  void cancel() { chosen_.reset(); }

  std::optional<int> chosen() const { return chosen_; }
  // The row of the chosen cell, empty when nothing is chosen.
  const std::vector<int>& choices() const;
  bool canMove(int from, int to) const;
  bool isEmpty(int cell) const { return value(cell) == empty_; }
  int value(int cell) const { return cells_.at(static_cast<std::size_t>(cell - 1)); }
  const std::vector<int>& cells() const { return cells_; }
  const Links& neighbours() const { return neighbours_; }
  int size() const { return static_cast<int>(cells_.size()); }
  bool solved() const { return matchesGoal(cells_, goal_); }

 private:
  std::vector<int> cells_;
  Links neighbours_;
  std::vector<int> goal_;
  int empty_;
  std::optional<int> chosen_;
};

}  // namespace qv::puzzles
