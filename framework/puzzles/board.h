// What the board models share: cells numbered from 1 (as their clips are named, "i1" upward),
// each holding a value that is the frame its clip shows, and a goal in which 0 means "any".
#pragma once

#include <cstddef>
#include <random>
#include <stdexcept>
#include <vector>

namespace qv::puzzles {

// Every shuffle takes its randomness from here, so a seed replays the same board.
using Rng = std::mt19937;

// A board given a table it cannot use (a neighbour outside the board, a goal of the wrong size).
struct BoardError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Cell numbers -> lists of cell numbers, all counted from 1.
using Links = std::vector<std::vector<int>>;

// Checks that every link of a table of `cells` cells names a cell of the board.
void checkLinks(const Links& links, std::size_t cells);
// True when `from`'s row lists `to`; false for a cell off the board and for `from` itself.
bool linked(const Links& links, int from, int to);
// True when `values` matches `goal` cell by cell; a goal value of 0 matches anything.
bool matchesGoal(const std::vector<int>& values, const std::vector<int>& goal);
// Checks that a goal has one entry per cell.
void checkGoal(const std::vector<int>& goal, std::size_t cells);

}  // namespace qv::puzzles
