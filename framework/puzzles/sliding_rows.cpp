#include "framework/puzzles/sliding_rows.h"

#include <string>
#include <utility>

namespace qv::puzzles {

SlidingRows::SlidingRows(std::vector<std::vector<int>> rows, int empty, std::vector<std::vector<int>> goal,
                         int maxSteps, int pairAt)
    : rows_(std::move(rows)), empty_(empty), goal_(std::move(goal)), maxSteps_(maxSteps) {
  if (rows_.empty() || rows_.front().empty()) throw BoardError("the sliding rows hold no cell");
  const std::size_t n = rows_.front().size();
  for (const auto& r : rows_)
    if (r.size() != n) throw BoardError("the sliding rows are not all of one length");
  if (goal_.size() != rows_.size()) throw BoardError("the goal has another number of rows");
  for (const auto& g : goal_) checkGoal(g, n);
  if (pairAt < 1 || static_cast<std::size_t>(pairAt) >= n)
    throw BoardError("a row of " + std::to_string(n) + " cells has no pair at cell " +
                     std::to_string(pairAt));
  if (maxSteps_ < 1) throw BoardError("a slide takes at least one step");
  pair_ = static_cast<std::size_t>(pairAt - 1);
}

// Each step fills a gap from its right-hand neighbour's content as the row stood at the press,
// and that neighbour becomes the gap, so the steps run on from the first gap.
bool SlidingRows::slideLeft() {
  std::vector<int>& x = selectedRow();
  const std::vector<int> before = x;
  int steps = 0;
  for (std::size_t k = 0; k + 1 < x.size() && steps < maxSteps_; ++k) {
    if (x[k] != empty_) continue;
    x[k] = before[k + 1];
    x[k + 1] = empty_;
    ++steps;
  }
  return x != before;
}

bool SlidingRows::slideRight() {
  std::vector<int>& x = selectedRow();
  const std::vector<int> before = x;
  int steps = 0;
  for (std::size_t k = x.size() - 1; k >= 1 && steps < maxSteps_; --k) {
    if (x[k] != empty_) continue;
    x[k] = before[k - 1];
    x[k - 1] = empty_;
    ++steps;
  }
  return x != before;
}

bool SlidingRows::lift(int direction) {
  const int to = selected_ + direction;
  if (to < 1 || to > rows()) return false;
  std::vector<int>& target = rows_[static_cast<std::size_t>(to - 1)];
  if (target[pair_] != empty_ || target[pair_ + 1] != empty_) return false;
  std::vector<int>& from = selectedRow();
  for (std::size_t c : {pair_, pair_ + 1}) {
    target[c] = from[c];
    from[c] = empty_;
  }
  selected_ = to;
  return true;
}

void SlidingRows::swapPair() {
  std::vector<int>& x = selectedRow();
  std::swap(x[pair_], x[pair_ + 1]);
}

bool SlidingRows::solved() const {
  for (std::size_t r = 0; r < rows_.size(); ++r)
    if (!matchesGoal(rows_[r], goal_[r])) return false;
  return true;
}

}  // namespace qv::puzzles
