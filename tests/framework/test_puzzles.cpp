// The board models, without clips: moves, the solved test and shuffles that stay solvable.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "framework/puzzles/cyclic_shift.h"
#include "framework/puzzles/dials.h"
#include "framework/puzzles/press_order.h"
#include "framework/puzzles/sockets.h"
#include "framework/puzzles/stages.h"
#include "framework/puzzles/tile_swap.h"
#include "framework/puzzles/token_slide.h"

namespace qv::puzzles {
namespace {

using R = PressOrder::Result;

TEST(PressOrder, AcceptsTheWholeOrderAndNothingBeyondIt) {
  PressOrder order({1, 1, 2, 3});
  EXPECT_EQ(order.press(1), R::Progress);
  EXPECT_EQ(order.press(1), R::Progress);
  EXPECT_EQ(order.press(2), R::Progress);
  EXPECT_EQ(order.press(3), R::Complete);
  EXPECT_TRUE(order.complete());
  // A press after the whole order has no counterpart: it breaks the order, it does not read on.
  EXPECT_EQ(order.press(3), R::Wrong);
  EXPECT_EQ(order.progress(), 0u);
}

TEST(PressOrder, AWrongPressStartsAgainWithoutCountingItself) {
  PressOrder order({1, 1, 1, 2});
  order.press(1);
  order.press(1);
  EXPECT_EQ(order.press(2), R::Wrong);
  EXPECT_EQ(order.progress(), 0u);
  // The press after the wrong one is the first of a new attempt, even when it is right.
  EXPECT_EQ(order.press(1), R::Progress);
  EXPECT_EQ(order.progress(), 1u);
  order.restart();
  EXPECT_EQ(order.progress(), 0u);
}

TEST(PressOrder, AnEmptyOrderIsNeverComplete) {
  PressOrder order({});
  EXPECT_FALSE(order.complete());
  EXPECT_EQ(order.press(1), R::Wrong);
}

TEST(SocketSet, FillsTheFirstFreeSocketThatTakesTheItem) {
  SocketSet any = SocketSet::anyOrder(3);
  any.setFilled({true, false, false});
  EXPECT_EQ(any.socketFor(7), 2);
  EXPECT_TRUE(any.place(2));
  EXPECT_FALSE(any.place(2));
  EXPECT_EQ(any.socketFor(7), 3);
  any.place(3);
  EXPECT_TRUE(any.full());
  EXPECT_EQ(any.socketFor(7), std::nullopt);
  EXPECT_TRUE(any.takeBack(1));
  EXPECT_FALSE(any.full());

  SocketSet own({{28}, {19}, {16}});
  EXPECT_EQ(own.socketFor(19), 2);
  EXPECT_EQ(own.socketFor(5), std::nullopt);
  EXPECT_FALSE(own.place(0));
  EXPECT_FALSE(own.place(4));
  EXPECT_THROW(own.setFilled({true}), BoardError);
}

TEST(Stages, RunOnToTheFirstStageStillWaiting) {
  Stages box({true, true, false, false});
  EXPECT_EQ(box.current(), 3);
  EXPECT_FALSE(box.complete(4));  // an action counts only at its own stage
  EXPECT_TRUE(box.complete(3));
  EXPECT_TRUE(box.complete(4));
  EXPECT_TRUE(box.finished());
  EXPECT_FALSE(box.complete(5));
  // A later flag without the earlier one leaves the clip at the earlier stage.
  EXPECT_EQ(Stages({false, true}).current(), 1);
}

TEST(Dial, ShowsOneToFramesLessOne) {
  struct Case {
    int frames;
    std::vector<int> shown;  // after successive steps from 1
  };
  for (const Case& c : {Case{3, {2, 1, 2, 1}}, Case{2, {1, 1}}, Case{5, {2, 3, 4, 1}}}) {
    Dial dial(c.frames);
    for (int want : c.shown) {
      dial.step();
      EXPECT_EQ(dial.value(), want) << c.frames << " frames";
    }
  }
  Dial back(4);
  back.stepBack();
  EXPECT_EQ(back.value(), 3);
}

TEST(Combination, MatchesOnlyAFullAnswerOnReachableDials) {
  Combination lock({Dial(6, 5), Dial(6, 4)}, {5, 4});
  EXPECT_TRUE(lock.solved());
  EXPECT_FALSE(Combination({Dial(6, 5), Dial(6, 4)}, {5}).solved());  // shorter answer
  EXPECT_TRUE(Combination({}, {}).solved());                          // no dials: opens at once
  EXPECT_EQ(lock.unreachable(), std::nullopt);
  auto why = Combination({Dial(6), Dial(6)}, {2, 6}).unreachable();
  ASSERT_TRUE(why);
  EXPECT_NE(why->find("dial 2"), std::string::npos);
  EXPECT_TRUE(unreachableAnswer({7, 7}, {1}));
}

TEST(Dial, AFullCircleShowsEveryFrameAndSeveralValuesMayBeRight) {
  Dial compass(8, 7, Faces::All);
  compass.step();
  EXPECT_EQ(compass.value(), 8);  // its last frame is a position of its own
  compass.step();
  EXPECT_EQ(compass.value(), 1);
  compass.stepBack();
  EXPECT_EQ(compass.value(), 8);

  // The needle of the first dial is right on either of two points.
  const Answer answer = {{3, 7}, {2, 6}, {5}, 6};
  for (int first : {3, 7}) {
    Combination lock(
        {Dial(8, first, Faces::All), Dial(8, 6, Faces::All), Dial(8, 5, Faces::All), Dial(8, 6, Faces::All)},
        answer);
    EXPECT_TRUE(lock.solved()) << first;
    EXPECT_EQ(lock.unreachable(), std::nullopt);
  }
  EXPECT_FALSE(Combination({Dial(8, 4, Faces::All), Dial(8, 6, Faces::All)}, {{3, 7}, 6}).solved());
  // Every right value must be one its dial shows: 8 is the wrap of a dial that shows 1 to 7.
  EXPECT_TRUE(unreachableAnswer({8, 8}, {{3, 8}, 2}));
  EXPECT_FALSE(unreachableAnswer({8, 8}, {{3, 8}, 2}, Faces::All));
  EXPECT_TRUE(unreachableAnswer({8}, {Right{}}, Faces::All));  // a dial with no right value never opens
}

TEST(WheelAndReel, WrapAndStop) {
  Wheel wheel(8);
  wheel.turn(-1);
  EXPECT_EQ(wheel.at(), 7);
  EXPECT_DOUBLE_EQ(wheel.angle(), 315);
  wheel.turn(10);
  EXPECT_EQ(wheel.at(), 1);
  Reel reel(10, 10);
  EXPECT_FALSE(reel.step(1));
  EXPECT_EQ(reel.at(), 10);
  EXPECT_TRUE(reel.step(-9));
  EXPECT_FALSE(reel.step(-1));
}

TEST(TileSwap, OnlyTheFirstTilesRowDecides) {
  // 1 lists 2, but 2 does not list 1.
  TileSwap board({2, 1, 1}, {{2}, {3}, {2}}, {1, 2, 1});
  EXPECT_FALSE(board.swap(2, 1));
  EXPECT_EQ(board.faces(), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(board.tap(1).kind, PairPick::Kind::Picked);
  auto step = board.tap(2);
  EXPECT_EQ(step.kind, PairPick::Kind::Paired);
  EXPECT_TRUE(board.solved());
  // The same tile twice, or a tile off the row, lets the pick go.
  board.tap(3);
  EXPECT_EQ(board.tap(3).kind, PairPick::Kind::Dropped);
  board.tap(3);
  EXPECT_EQ(board.tap(1).kind, PairPick::Kind::Dropped);
  EXPECT_THROW(TileSwap({1}, {{2}}, {1}), BoardError);
  EXPECT_THROW(TileSwap({1, 1}, {{2}, {1}}, {1}), BoardError);
}

TEST(TokenSlide, SlidesIntoTheFirstEmptyCellOfItsRow) {
  // Cell 2 is empty; 1 links to 3 then 2; 3 links nowhere.
  TokenSlide board({2, 1, 3}, {{3, 2}, {1, 3}, {}}, {1, 2, 3});
  EXPECT_EQ(board.slideTarget(3), std::nullopt);
  EXPECT_EQ(board.tap(1), 2);
  EXPECT_TRUE(board.solved());
  EXPECT_FALSE(board.canMove(1, 2));  // 1 is empty now
  EXPECT_FALSE(board.canMove(3, 1));  // 3 links nowhere
  EXPECT_EQ(board.tap(1), std::nullopt);
  // Two taps: a token, then an empty cell it links to.
  EXPECT_EQ(board.pickTap(1).kind, PairPick::Kind::Dropped);  // empty cells are not picked
  EXPECT_EQ(board.pickTap(2).kind, PairPick::Kind::Picked);
  EXPECT_EQ(board.pickTap(1).kind, PairPick::Kind::Paired);
  EXPECT_EQ(board.cells(), (std::vector<int>{2, 1, 3}));
}

TEST(CyclicShift, CarriesTheLastValueRoundToTheFirst) {
  CyclicShift board({1, 2, 3, 4}, {{1, 2, 3}, {3, 4}}, {0, 0, 0, 0});
  board.shift(1);
  EXPECT_EQ(board.cells(), (std::vector<int>{3, 1, 2, 4}));
  board.shift(2);
  EXPECT_EQ(board.cells(), (std::vector<int>{3, 1, 4, 2}));
  board.shift(2, -1);
  board.shift(1, -1);
  EXPECT_EQ(board.cells(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_THROW(CyclicShift({1}, {{2}}, {0}), BoardError);
}

// Whether `goal` can be reached from `start` by the board's own moves, by breadth-first search.
template <class Board, class Next>
bool reachable(Board start, Next next) {
  std::set<std::vector<int>> seen;
  std::queue<Board> todo;
  todo.push(start);
  while (!todo.empty()) {
    Board b = todo.front();
    todo.pop();
    if (b.solved()) return true;
    if (!seen.insert(b.cells()).second) continue;
    for (Board n : next(b)) todo.push(n);
  }
  return false;
}

TEST(Shuffle, LeavesEveryBoardUnsolvedAndSolvable) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Rng rng(seed);
    // One-way links: 2 -> 3 and 3 -> 4 go one way only.
    Links links = {{2, 4}, {1, 3}, {4}, {1}};
    TokenSlide slide({2, 3, 4, 1}, links, {2, 3, 4, 1});
    slide.shuffle(rng, 12);
    EXPECT_FALSE(slide.solved());
    EXPECT_TRUE(reachable(slide,
                          [](const TokenSlide& b) {
                            std::vector<TokenSlide> out;
                            for (int from = 1; from <= b.size(); ++from)
                              for (int to = 1; to <= b.size(); ++to)
                                if (TokenSlide n = b; n.move(from, to)) out.push_back(n);
                            return out;
                          }))
        << "seed " << seed;

    CyclicShift shift({1, 2, 3, 4, 5}, {{1, 2, 3}, {3, 4, 5}}, {1, 2, 3, 4, 5});
    shift.shuffle(rng, 9);
    EXPECT_FALSE(shift.solved());
    EXPECT_TRUE(reachable(shift,
                          [](const CyclicShift& b) {
                            std::vector<CyclicShift> out;
                            for (int l = 1; l <= b.lineCount(); ++l) out.push_back(b), out.back().shift(l);
                            return out;
                          }))
        << "seed " << seed;

    TileSwap swap({1, 2, 3, 4}, {{2}, {3}, {4}, {1}}, {1, 2, 3, 4});
    swap.shuffle(rng, 7);
    EXPECT_FALSE(swap.solved());
    struct Faces {  // TileSwap shows its layout as faces(); the search wants cells()
      TileSwap b;
      bool solved() const { return b.solved(); }
      const std::vector<int>& cells() const { return b.faces(); }
    };
    EXPECT_TRUE(reachable(Faces{swap},
                          [](const Faces& f) {
                            std::vector<Faces> out;
                            for (int a = 1; a <= f.b.size(); ++a)
                              for (int c = 1; c <= f.b.size(); ++c)
                                if (Faces n = f; n.b.swap(a, c)) out.push_back(n);
                            return out;
                          }))
        << "seed " << seed;

    Combination lock({Dial(4), Dial(4)}, {1, 1});
    lock.shuffle(rng, 3);
    EXPECT_FALSE(lock.solved());
  }
  // A board whose every layout is solved cannot be shuffled, and says so.
  Rng rng(1);
  CyclicShift same({1, 1}, {{1, 2}}, {1, 1});
  EXPECT_THROW(same.shuffle(rng, 3), BoardError);
}

TEST(Shuffle, ASeedReplaysTheSameBoard) {
  auto shuffled = [](unsigned seed) {
    Rng rng(seed);
    CyclicShift b({1, 2, 3, 4, 5, 6}, {{1, 2, 3}, {4, 5, 6}, {1, 4}}, {1, 2, 3, 4, 5, 6});
    b.shuffle(rng, 20);
    return b.cells();
  };
  EXPECT_EQ(shuffled(7), shuffled(7));
}

}  // namespace
}  // namespace qv::puzzles
