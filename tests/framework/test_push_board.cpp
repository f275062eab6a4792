// The push board model: a grid of pieces pushed along rows and columns, one cell at a time.
#include <gtest/gtest.h>

#include "framework/puzzles/push_board.h"

namespace qv::puzzles {
namespace {

constexpr int kEmpty = 3;
// Four rows of five, 3 the empty cell; solved with 4 on cell 1 and 2 on cells 5 and 16.
const std::vector<int> kStart = {1, 2, 3, 1, 3, 1, 1, 2, 3, 1, 1, 3, 3, 1, 1, 3, 1, 1, 4, 3};
std::vector<int> goal() {
  std::vector<int> g(20, 0);
  g[0] = 4;
  g[4] = 2;
  g[15] = 2;
  return g;
}
PushBoard start() {
  return PushBoard(kStart, PushBoard::gridLines(4, 5), kEmpty, goal());
}
std::vector<int> cells(const PushBoard& b) {
  std::vector<int> out;
  for (int c = 1; c <= b.cells(); ++c) out.push_back(b.at(c));
  return out;
}
std::vector<int> lineOf(const PushBoard& b, int k) {
  std::vector<int> out;
  for (int c : b.line(k)) out.push_back(b.at(c));
  return out;
}

TEST(PushBoard, TheGridsLinesComeInButtonOrder) {
  const Links lines = PushBoard::gridLines(4, 5);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], (std::vector<int>{1, 2, 3, 4, 5}));  // rows towards column 5
  EXPECT_EQ(lines[3], (std::vector<int>{16, 17, 18, 19, 20}));
  EXPECT_EQ(lines[4], (std::vector<int>{16, 11, 6, 1}));  // columns from row 4 up
  EXPECT_EQ(lines[8], (std::vector<int>{20, 15, 10, 5}));
  EXPECT_EQ(lines[9], (std::vector<int>{20, 19, 18, 17, 16}));  // rows 4 to 1 towards column 1
  EXPECT_EQ(lines[12], (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(lines[13], (std::vector<int>{5, 10, 15, 20}));  // columns 5 to 1 downwards
  EXPECT_EQ(lines[17], (std::vector<int>{1, 6, 11, 16}));
}

TEST(PushBoard, APushMovesTheFirstRunIntoTheGapAfterIt) {
  struct Case {
    const char* what;
    int line;
    int left;  // the cell the run left, 0 when nothing moved
    std::vector<int> after;
  };
  const Case cases[] = {
      {"row 1: the run of cells 1 and 2 into cell 3", 1, 1, {3, 1, 2, 1, 3}},
      {"column 5 downwards: the first piece is not next to the button", 14, 10, {3, 3, 1, 1}},
      {"row 4 towards column 1: the whole run moves", 10, 19, {3, 3, 4, 1, 1}},
      {"column 1 upwards: its first piece is followed by pieces to the end", 5, 0, {3, 1, 1, 1}},
      {"row 2 towards column 1: the run of one, the pieces beyond the gap stay", 12, 10, {3, 1, 2, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PushBoard b = start();
    EXPECT_EQ(b.push(c.line), c.left);
    EXPECT_EQ(lineOf(b, c.line), c.after);
    if (c.left == 0) EXPECT_EQ(cells(b), kStart);
  }
}

TEST(PushBoard, NothingMovesOnAnEmptyLineOrPastTheLastCell) {
  std::vector<int> layout(20, kEmpty);
  layout[4] = 1;  // a lone piece on the last cell of row 1
  PushBoard b(layout, PushBoard::gridLines(4, 5), kEmpty, goal());
  EXPECT_EQ(b.push(1), 0);
  EXPECT_EQ(b.push(2), 0);   // row 2 holds nothing
  EXPECT_EQ(b.push(13), 5);  // the same piece, pushed the other way
  EXPECT_EQ(b.at(4), 1);
  EXPECT_THROW(b.push(19), BoardError);
  EXPECT_THROW(PushBoard(layout, {{1, 21}}, kEmpty, goal()), BoardError);
}

TEST(PushBoard, OnlyTheThreeGoalCellsDecide) {
  std::vector<int> layout(20, kEmpty);
  EXPECT_FALSE(PushBoard(layout, {}, kEmpty, goal()).solved());
  layout[0] = 4;
  layout[4] = 2;
  layout[15] = 2;
  EXPECT_TRUE(PushBoard(layout, {}, kEmpty, goal()).solved());
  layout[7] = 4;  // whatever the other cells hold
  EXPECT_TRUE(PushBoard(layout, {}, kEmpty, goal()).solved());
}

TEST(PushBoard, TheSearchedSolutionSolvesTheStartOnItsLastPush) {
  PushBoard b = start();
  const std::vector<int> pushes = {8, 11, 11, 1, 1, 6, 18, 12, 14, 1, 5, 17, 4, 17, 10};
  for (std::size_t i = 0; i < pushes.size(); ++i) {
    EXPECT_FALSE(b.solved()) << "before push " << i + 1;
    EXPECT_NE(b.push(pushes[i]), 0) << "push " << i + 1 << " moved nothing";
  }
  EXPECT_TRUE(b.solved());
}

}  // namespace
}  // namespace qv::puzzles
