#include "level10/board.h"

namespace qv::level10 {

// Four rows of five (cells 1 to 5 the top row) and cell 21 below the bottom row, touching only
// cells 17 and 18. Every cell reaches the cells round it, diagonals included.
const puzzles::Links& boardLinks() {
  static const puzzles::Links links = {{2, 7, 6},
                                       {1, 7, 3, 6, 8},
                                       {2, 8, 4, 7, 9},
                                       {3, 9, 5, 8, 10},
                                       {4, 9, 10},
                                       {1, 2, 7, 12, 11},
                                       {1, 2, 3, 8, 13, 12, 11, 6},
                                       {2, 3, 4, 9, 14, 13, 12, 7},
                                       {3, 4, 5, 10, 15, 14, 13, 8},
                                       {5, 4, 9, 14, 15},
                                       {6, 7, 12, 17, 16},
                                       {6, 7, 8, 11, 16, 17, 18, 13},
                                       {7, 8, 9, 17, 18, 19, 12, 14},
                                       {8, 9, 10, 18, 19, 20, 13, 15},
                                       {9, 10, 19, 20, 14},
                                       {11, 12, 17},
                                       {11, 12, 13, 16, 18, 21},
                                       {12, 13, 14, 17, 19, 21},
                                       {18, 13, 14, 15, 20},
                                       {19, 14, 15},
                                       {17, 18}};
  return links;
}

// Seal, fish, elk, bear over and over from cell 1; the cell below the board empty.
const std::vector<int>& boardStart() {
  static const std::vector<int> start = {5, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 1};
  return start;
}

// Bears on the top row, then elks, fish and seals down to the sea; the cell below empty again.
const std::vector<int>& boardGoal() {
  static const std::vector<int> goal = {4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 5, 5, 5, 5, 5, 1};
  return goal;
}

puzzles::TokenSlide freshBoard() {
  return puzzles::TokenSlide(boardStart(), boardLinks(), boardGoal());
}

}  // namespace qv::level10
