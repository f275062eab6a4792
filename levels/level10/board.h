// The game board on its barrel (zoom25, and its copy in the boathouse): twenty ivory tokens of
// four animals on twenty-one cells, one of them empty. A tapped token beside the empty cell
// slides into it; each row of its own animal, with the cell below the board empty, opens it.
// Nothing of the tokens is saved: every arming lays the start out afresh.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/puzzles/token_slide.h"

namespace qv::level10 {

inline constexpr int kBoardCells = 21;
// The goal reached, the board's top slides aside this late (the cells are dead meanwhile).
inline constexpr std::uint64_t kBoardOpensMs = 300;

// Cell frames: 1 the empty hollow, 2 a fish, 3 an elk, 4 a bear, 5 a seal.
const puzzles::Links& boardLinks();  // each cell's neighbours, in the order a tap searches them
const std::vector<int>& boardStart();
const std::vector<int>& boardGoal();
puzzles::TokenSlide freshBoard();

}  // namespace qv::level10
