#include "framework/puzzles/tile_swap.h"

#include <utility>

#include "framework/puzzles/walk.h"

namespace qv::puzzles {

TileSwap::TileSwap(std::vector<int> faces, Links neighbours, std::vector<int> goal)
    : faces_(std::move(faces)), neighbours_(std::move(neighbours)), goal_(std::move(goal)) {
  checkLinks(neighbours_, faces_.size());
  checkGoal(goal_, faces_.size());
}

bool TileSwap::canSwap(int first, int second) const {
  return linked(neighbours_, first, second);
}

bool TileSwap::swap(int first, int second) {
  if (!canSwap(first, second)) return false;
  std::swap(faces_[first - 1], faces_[second - 1]);
  return true;
}

PairPick::Step TileSwap::tap(int tile) {
  auto step = pick_.tap(tile, [this](int a, int b) { return canSwap(a, b); });
  if (step.kind == PairPick::Kind::Paired) swap(step.first, step.second);
  return step;
}

void TileSwap::shuffle(Rng& rng, int swaps) {
  std::vector<std::pair<int, int>> moves;
  for (int a = 1; a <= size(); ++a)
    for (int b : neighbours_[a - 1])
      if (a != b) moves.emplace_back(a, b);
  randomWalk(
      rng, swaps, [&] { return moves; },
      [&](std::pair<int, int> m) { std::swap(faces_[m.first - 1], faces_[m.second - 1]); },
      [&] { return solved(); });
}

}  // namespace qv::puzzles
