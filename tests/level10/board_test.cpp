// The game board's model: its table, its first moves and the solution the walkthrough plays.
#include "level10/board.h"

#include <gtest/gtest.h>

#include "board_solution.h"

namespace qv::level10::test {
namespace {

TEST(BoardModel, EveryGrooveRunsBothWays) {
  const puzzles::Links& links = boardLinks();
  ASSERT_EQ(links.size(), static_cast<std::size_t>(kBoardCells));
  for (int a = 1; a <= kBoardCells; ++a)
    for (int b : links[a - 1]) EXPECT_TRUE(puzzles::linked(links, b, a)) << a << " - " << b;
  EXPECT_EQ(links[20], (std::vector<int>{17, 18}));  // the cell below touches only these
}

TEST(BoardModel, OnlyATokenBesideTheEmptyCellMoves) {
  puzzles::TokenSlide board = freshBoard();
  EXPECT_FALSE(board.tap(21));  // the empty cell itself
  EXPECT_FALSE(board.tap(12));  // two cells away
  EXPECT_FALSE(board.tap(1));
  EXPECT_EQ(board.cells(), boardStart());
  EXPECT_EQ(board.tap(17), 21);  // its seal slides down
  EXPECT_EQ(board.value(21), 5);
  EXPECT_TRUE(board.isEmpty(17));
  EXPECT_FALSE(board.solved());
}

TEST(BoardModel, TheWalkthroughsTapsSolveIt) {
  puzzles::TokenSlide board = freshBoard();
  for (std::size_t i = 0; i < kBoardSolution.size(); ++i) {
    ASSERT_FALSE(board.solved()) << "solved early, at tap " << i;
    ASSERT_TRUE(board.tap(kBoardSolution[i]))
        << "tap " << i << " on cell " << kBoardSolution[i] << " moved nothing";
  }
  EXPECT_TRUE(board.solved());
  EXPECT_EQ(board.cells(), boardGoal());
}

}  // namespace
}  // namespace qv::level10::test
