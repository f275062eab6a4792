#include "framework/puzzles/token_slide.h"

#include <utility>

#include "framework/puzzles/walk.h"

namespace qv::puzzles {

TokenSlide::TokenSlide(std::vector<int> cells, Links links, std::vector<int> goal, int empty)
    : cells_(std::move(cells)), links_(std::move(links)), goal_(std::move(goal)), empty_(empty) {
  checkLinks(links_, cells_.size());
  checkGoal(goal_, cells_.size());
}

bool TokenSlide::canMove(int from, int to) const {
  return linked(links_, from, to) && !isEmpty(from) && isEmpty(to);
}

bool TokenSlide::move(int from, int to) {
  if (!canMove(from, to)) return false;
  std::swap(cells_[from - 1], cells_[to - 1]);
  return true;
}

std::optional<int> TokenSlide::slideTarget(int from) const {
  if (from < 1 || from > size() || isEmpty(from)) return std::nullopt;
  for (int to : links_[from - 1])
    if (isEmpty(to)) return to;
  return std::nullopt;
}

std::optional<int> TokenSlide::tap(int from) {
  auto to = slideTarget(from);
  if (to) move(from, *to);
  return to;
}

PairPick::Step TokenSlide::pickTap(int cell) {
  if (!pick_.picked && (cell < 1 || cell > size() || isEmpty(cell)))
    return {PairPick::Kind::Dropped, cell, 0};
  auto step = pick_.tap(cell, [this](int a, int b) { return canMove(a, b); });
  if (step.kind == PairPick::Kind::Paired) move(step.first, step.second);
  return step;
}

void TokenSlide::shuffle(Rng& rng, int moves) {
  // A backward move undoes a forward move from -> to: the token at `to` returns to `from`.
  auto backwards = [this] {
    std::vector<std::pair<int, int>> options;
    for (int from = 1; from <= size(); ++from)
      for (int to : links_[from - 1])
        if (isEmpty(from) && !isEmpty(to)) options.emplace_back(to, from);
    return options;
  };
  randomWalk(
      rng, moves, backwards,
      [this](std::pair<int, int> m) { std::swap(cells_[m.first - 1], cells_[m.second - 1]); },
      [this] { return solved(); });
}

}  // namespace qv::puzzles
