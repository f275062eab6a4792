#include "framework/puzzles/move_board.h"

#include <utility>

namespace qv::puzzles {

MoveBoard::MoveBoard(std::vector<int> cells, Links neighbours, std::vector<int> goal, int empty)
    : cells_(std::move(cells)), neighbours_(std::move(neighbours)), goal_(std::move(goal)), empty_(empty) {
  checkLinks(neighbours_, cells_.size());
  checkGoal(goal_, cells_.size());
}

const std::vector<int>& MoveBoard::choices() const {
  static const std::vector<int> none;
  return chosen_ ? neighbours_[static_cast<std::size_t>(*chosen_ - 1)] : none;
}

bool MoveBoard::canMove(int from, int to) const {
  return linked(neighbours_, from, to) && !isEmpty(from) && isEmpty(to);
}

MoveBoard::Step MoveBoard::click(int cell) {
  if (cell < 1 || cell > size()) return {};
  if (!chosen_) {
    if (isEmpty(cell)) return {};
    chosen_ = cell;
    return {Outcome::Chosen, cell, 0};
  }
  const int from = *chosen_;
  chosen_.reset();
  if (!isEmpty(cell)) return {Outcome::Cancelled, from, 0};
  if (!canMove(from, cell)) return {Outcome::Refused, from, cell};
  std::swap(cells_[static_cast<std::size_t>(from - 1)], cells_[static_cast<std::size_t>(cell - 1)]);
  return {Outcome::Moved, from, cell};
}

}  // namespace qv::puzzles
