#include "framework/puzzles/cyclic_shift.h"

#include <utility>

#include "framework/puzzles/walk.h"

namespace qv::puzzles {

CyclicShift::CyclicShift(std::vector<int> cells, Links lines, std::vector<int> goal)
    : cells_(std::move(cells)), lines_(std::move(lines)), goal_(std::move(goal)) {
  for (const auto& l : lines_)
    for (int cell : l)
      if (cell < 1 || cell > static_cast<int>(cells_.size()))
        throw BoardError("a line names a cell off the board");
  checkGoal(goal_, cells_.size());
}

void CyclicShift::shift(int line, int by) {
  const auto& cells = lines_.at(line - 1);
  const int n = static_cast<int>(cells.size());
  if (n < 2) return;
  std::vector<int> before(n);
  for (int i = 0; i < n; ++i) before[i] = cells_[cells[i] - 1];
  const int step = ((by % n) + n) % n;
  for (int i = 0; i < n; ++i) cells_[cells[(i + step) % n] - 1] = before[i];
}

void CyclicShift::shuffle(Rng& rng, int moves) {
  std::vector<std::pair<int, int>> options;
  for (int l = 1; l <= lineCount(); ++l) {
    options.emplace_back(l, 1);
    options.emplace_back(l, -1);
  }
  randomWalk(
      rng, moves, [&] { return options; }, [this](std::pair<int, int> m) { shift(m.first, m.second); },
      [this] { return solved(); });
}

}  // namespace qv::puzzles
