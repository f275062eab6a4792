#include "framework/puzzles/board.h"

#include <algorithm>
#include <string>

namespace qv::puzzles {

void checkLinks(const Links& links, std::size_t cells) {
  if (links.size() != cells)
    throw BoardError("the link table has " + std::to_string(links.size()) + " rows for " +
                     std::to_string(cells) + " cells");
  for (const auto& row : links)
    for (int cell : row)
      if (cell < 1 || static_cast<std::size_t>(cell) > cells)
        throw BoardError("a link names cell " + std::to_string(cell) + " of a board of " +
                         std::to_string(cells));
}

bool linked(const Links& links, int from, int to) {
  const int cells = static_cast<int>(links.size());
  if (from < 1 || from > cells || to < 1 || to > cells || from == to) return false;
  const auto& row = links[static_cast<std::size_t>(from - 1)];
  return std::find(row.begin(), row.end(), to) != row.end();
}

void checkGoal(const std::vector<int>& goal, std::size_t cells) {
  if (goal.size() != cells)
    throw BoardError("the goal has " + std::to_string(goal.size()) + " cells, the board " +
                     std::to_string(cells));
}

bool matchesGoal(const std::vector<int>& values, const std::vector<int>& goal) {
  if (values.size() != goal.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (goal[i] != 0 && goal[i] != values[i]) return false;
  return true;
}

}  // namespace qv::puzzles
