// The game board's solution as the walkthrough plays it, cell by cell: the bears up to the top
// row, then the elks, then the fish and the seals, the cell below the board empty again last.
#pragma once

#include <vector>

namespace qv::level10::test {

inline const std::vector<int> kBoardSolution = {
    18, 14, 20, 15, 9,  14, 10, 5,  9,  3,  8,  12, 16, 11, 6,  12, 7,  1,  6,  2,  8,  14, 19, 13, 7,
    12, 16, 11, 6,  12, 8,  14, 20, 15, 10, 14, 18, 13, 12, 16, 17, 21, 18, 19, 15, 14, 13, 17, 21};

}  // namespace qv::level10::test
