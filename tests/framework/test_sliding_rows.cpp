// The sliding-rows model: three rows of six, the selected row slides, its middle pair lifts and
// swaps.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/puzzles/sliding_rows.h"

namespace qv::puzzles {
namespace {

using Rows = std::vector<std::vector<int>>;
constexpr int kEmpty = 1;
// Pieces 2, 3 and 4, four of each, the middle pairs empty.
const Rows kStart = {{2, 2, 1, 1, 3, 4}, {4, 2, 1, 1, 4, 3}, {3, 3, 1, 1, 4, 2}};
const Rows kGoal = {{4, 4, 0, 0, 4, 4}, {3, 3, 0, 0, 3, 3}, {2, 2, 0, 0, 2, 2}};
const Rows kWon = {{4, 4, 1, 1, 4, 4}, {3, 3, 1, 1, 3, 3}, {2, 2, 1, 1, 2, 2}};

Rows rowsOf(const SlidingRows& b) {
  Rows out;
  for (int r = 1; r <= b.rows(); ++r) out.push_back(b.row(r));
  return out;
}

enum Move { L, R, Up, Down, Swap };

bool play(SlidingRows& b, Move m) {
  switch (m) {
    case L:
      return b.slideLeft();
    case R:
      return b.slideRight();
    case Up:
      return b.liftUp();
    case Down:
      return b.liftDown();
    case Swap:
      b.swapPair();
      return true;
  }
  return false;
}

TEST(SlidingRows, MovesOnTheSelectedRow) {
  struct Case {
    const char* what;
    std::vector<int> row;     // the top row, selected; the others as at the start
    std::vector<Move> moves;  // all but the last must move something
    bool lastMoved;
    std::vector<int> after;  // the top row afterwards
  };
  const Case cases[] = {
      {"left: three steps from the first gap", kStart[0], {L}, true, {2, 2, 1, 3, 4, 1}},
      {"left twice: the pieces close up", kStart[0], {L, L}, true, {2, 2, 3, 4, 1, 1}},
      {"left a third time: nothing moves", kStart[0], {L, L, L}, false, {2, 2, 3, 4, 1, 1}},
      {"right: three steps from the last gap", kStart[0], {R}, true, {1, 2, 2, 1, 3, 4}},
      {"left into a gap of two: the empty cell moves too", {1, 1, 2, 3, 4, 4}, {L}, true, {1, 2, 3, 1, 4, 4}},
      {"left near the end: fewer than three steps", {2, 3, 4, 1, 2, 3}, {L}, true, {2, 3, 4, 2, 3, 1}},
      {"left with only the last cell empty", {2, 3, 4, 2, 3, 1}, {L}, false, {2, 3, 4, 2, 3, 1}},
      {"right with only the first cell empty", {1, 2, 3, 4, 2, 3}, {R}, false, {1, 2, 3, 4, 2, 3}},
      {"a full row slides neither way", {2, 3, 4, 4, 3, 2}, {L}, false, {2, 3, 4, 4, 3, 2}},
      {"the swap exchanges the middle pair", {2, 2, 3, 4, 1, 1}, {Swap}, true, {2, 2, 4, 3, 1, 1}},
      {"no lift up from the top row", {2, 2, 3, 4, 1, 1}, {Up}, false, {2, 2, 3, 4, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rows start = kStart;
    start[0] = c.row;
    SlidingRows b(start, kEmpty, kGoal);
    for (std::size_t i = 0; i + 1 < c.moves.size(); ++i) ASSERT_TRUE(play(b, c.moves[i]));
    EXPECT_EQ(play(b, c.moves.back()), c.lastMoved);
    EXPECT_EQ(b.row(1), c.after);
    EXPECT_EQ(b.row(2), kStart[1]);
    EXPECT_EQ(b.row(3), kStart[2]);
    EXPECT_EQ(b.selected(), 1);
  }
}

TEST(SlidingRows, ALiftCarriesThePairAndTheSelection) {
  SlidingRows b(kStart, kEmpty, kGoal);
  EXPECT_TRUE(b.liftDown());  // the empty pair: only the selection moves
  EXPECT_EQ(b.selected(), 2);
  EXPECT_EQ(rowsOf(b), kStart);

  ASSERT_TRUE(b.liftUp());
  ASSERT_TRUE(b.slideLeft());
  ASSERT_TRUE(b.slideLeft());  // the top row is 2, 2, 3, 4, 1, 1: its pair holds 3 and 4
  EXPECT_TRUE(b.liftDown());
  EXPECT_EQ(b.selected(), 2);
  EXPECT_EQ(b.row(1), (std::vector<int>{2, 2, 1, 1, 1, 1}));
  EXPECT_EQ(b.row(2), (std::vector<int>{4, 2, 3, 4, 4, 3}));  // full now: it slides neither way
  EXPECT_FALSE(b.slideLeft());
  EXPECT_FALSE(b.slideRight());
  EXPECT_TRUE(b.liftDown());
  EXPECT_EQ(b.row(2), kStart[1]);
  EXPECT_EQ(b.row(3), (std::vector<int>{3, 3, 3, 4, 4, 2}));
  EXPECT_FALSE(b.liftDown());  // the bottom row goes no lower
  EXPECT_EQ(b.selected(), 3);
}

TEST(SlidingRows, NoLiftOntoPieces) {
  Rows rows = kStart;
  rows[1] = {4, 2, 3, 1, 4, 3};  // the middle row's pair is not empty
  rows[0] = {2, 2, 4, 1, 3, 1};
  SlidingRows b(rows, kEmpty, kGoal);
  EXPECT_FALSE(b.liftDown());
  EXPECT_EQ(b.selected(), 1);
  EXPECT_EQ(rowsOf(b), rows);
}

TEST(SlidingRows, SolvedWhenTheOuterCellsMatch) {
  EXPECT_FALSE(SlidingRows(kStart, kEmpty, kGoal).solved());
  EXPECT_TRUE(SlidingRows(kWon, kEmpty, kGoal).solved());

  // Only a slide makes it: from a, b, _, c, d, _ to the right, and from _, a, b, _, c, d left.
  for (const auto& [row, move] :
       {std::pair{std::vector<int>{4, 4, 1, 4, 4, 1}, R}, std::pair{std::vector<int>{1, 4, 4, 1, 4, 4}, L}}) {
    Rows rows = kWon;
    rows[0] = row;
    SlidingRows b(rows, kEmpty, kGoal);
    EXPECT_FALSE(b.solved());
    EXPECT_TRUE(play(b, move));
    EXPECT_TRUE(b.solved());
  }

  // A slide in a won arrangement breaks it; the middle cells do not count.
  SlidingRows won(kWon, kEmpty, kGoal);
  EXPECT_TRUE(won.slideLeft());
  EXPECT_FALSE(won.solved());
  Rows pairs = kWon;
  pairs[2] = {2, 2, 3, 4, 2, 2};
  EXPECT_TRUE(SlidingRows(pairs, kEmpty, kGoal).solved());
}

TEST(SlidingRows, RefusesBoardsItCannotPlay) {
  EXPECT_THROW(SlidingRows({{1, 2, 3}, {1, 2}}, kEmpty, {{0, 0, 0}, {0, 0}}), BoardError);
  EXPECT_THROW(SlidingRows(kStart, kEmpty, {{0, 0, 0, 0, 0, 0}}), BoardError);
  EXPECT_THROW(SlidingRows(kStart, kEmpty, kGoal, 3, 6), BoardError);
  EXPECT_THROW(SlidingRows({}, kEmpty, {}), BoardError);
}

}  // namespace
}  // namespace qv::puzzles
