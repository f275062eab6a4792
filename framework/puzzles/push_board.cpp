#include "framework/puzzles/push_board.h"

#include <string>

namespace qv::puzzles {

PushBoard::PushBoard(std::vector<int> cells, Links lines, int empty, std::vector<int> goal)
    : cells_(std::move(cells)), lines_(std::move(lines)), empty_(empty), goal_(std::move(goal)) {
  checkGoal(goal_, cells_.size());
  for (const auto& l : lines_) {
    if (l.empty()) throw BoardError("a line of the push board holds no cell");
    for (int cell : l)
      if (cell < 1 || cell > this->cells())
        throw BoardError("a line names cell " + std::to_string(cell) + " of a board of " +
                         std::to_string(this->cells()));
  }
}

Links PushBoard::gridLines(int rows, int cols) {
  auto cell = [cols](int r, int c) { return (r - 1) * cols + c; };
  Links out;
  for (int r = 1; r <= rows; ++r) {
    out.emplace_back();
    for (int c = 1; c <= cols; ++c) out.back().push_back(cell(r, c));
  }
  for (int c = 1; c <= cols; ++c) {
    out.emplace_back();
    for (int r = rows; r >= 1; --r) out.back().push_back(cell(r, c));
  }
  for (int r = rows; r >= 1; --r) {
    out.emplace_back();
    for (int c = cols; c >= 1; --c) out.back().push_back(cell(r, c));
  }
  for (int c = cols; c >= 1; --c) {
    out.emplace_back();
    for (int r = 1; r <= rows; ++r) out.back().push_back(cell(r, c));
  }
  return out;
}

int PushBoard::push(int k) {
  if (k < 1 || k > lines()) throw BoardError("the push board has no line " + std::to_string(k));
  const std::vector<int>& l = line(k);
  const std::size_t n = l.size();
  std::size_t first = 0;
  while (first < n && empty(l[first])) ++first;
  if (first + 1 >= n) return 0;  // no piece, or the first one on the last cell
  std::size_t gap = first + 1;
  while (gap < n && !empty(l[gap])) ++gap;
  if (gap == n) return 0;  // the run reaches the end of the line
  auto& c = cells_;
  for (std::size_t p = gap; p > first; --p)
    c[static_cast<std::size_t>(l[p] - 1)] = c[static_cast<std::size_t>(l[p - 1] - 1)];
  c[static_cast<std::size_t>(l[first] - 1)] = empty_;
  return l[first];
}

}  // namespace qv::puzzles
