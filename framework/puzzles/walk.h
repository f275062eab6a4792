// The shuffle that every board uses: a random walk of moves, carried on past its length until
// the board is not solved. Each board hands it moves that keep the board solvable.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/puzzles/board.h"

namespace qv::puzzles {

// `moves()` lists the moves possible now, `apply(move)` makes one, `solved()` tells when to go on.
// Gives up with BoardError when no move exists or a thousand extra moves leave it solved.
template <class Moves, class Apply, class Solved>
void randomWalk(Rng& rng, int steps, Moves moves, Apply apply, Solved solved) {
  constexpr int kExtra = 1000;
  for (int step = 0; step < steps + kExtra; ++step) {
    if (step >= steps && !solved()) return;
    auto options = moves();
    if (options.empty()) throw BoardError("the board has no move to shuffle with");
    std::uniform_int_distribution<std::size_t> pick(0, options.size() - 1);
    apply(options[pick(rng)]);
  }
  if (solved()) throw BoardError("no shuffle leaves this board unsolved");
}

}  // namespace qv::puzzles
