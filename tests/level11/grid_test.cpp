// The picture board on a stage of its own: nine cells and four knobs made in code, turned by taps
// with the level's timing; and the board's tables, against the solution the walkthrough plays.
#include "level11/grid.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <utility>

#include "platform/runtime/stage.h"

namespace qv::level11 {
namespace {

// The walkthrough's ten knobs.
constexpr int kSolution[] = {3, 2, 1, 2, 2, 3, 2, 3, 3, 2};

TEST(GridModel, TheGoalLiesTenTurnsFromTheStart) {
  std::map<std::vector<int>, int> turns{{gridStart(), 0}};
  std::queue<std::vector<int>> next;
  next.push(gridStart());
  while (!next.empty() && !turns.contains(gridGoal())) {
    const std::vector<int> at = next.front();
    next.pop();
    for (int knob = 1; knob <= kGridKnobs; ++knob) {
      puzzles::CyclicShift g(at, gridBlocks(), gridGoal());
      g.shift(knob);
      if (turns.emplace(g.cells(), turns[at] + 1).second) next.push(g.cells());
    }
  }
  EXPECT_EQ(turns[gridGoal()], 10);

  puzzles::CyclicShift grid = freshGrid();
  for (int knob : kSolution) {
    ASSERT_FALSE(grid.solved());
    grid.shift(knob);
  }
  EXPECT_TRUE(grid.solved());
}

class GridTurns : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
    Symbol cell{.name = "cell", .frames = 9};
    cell.picture = Picture{"cell.webp", {-45, -45, 90, 90}, 90, 90};
    library.symbols["cell"] = cell;
    Symbol knob{.name = "knob", .frames = 1};
    knob.picture = Picture{"knob.webp", {-15, -15, 30, 30}, 30, 30};
    library.symbols["knob"] = knob;
    Symbol grid{.name = "grid"};
    for (int k = 1; k <= kGridCells; ++k)
      grid.children.push_back(
          {"i" + std::to_string(k), "cell", 1, 1, {PoseKey{1, {.x = cellX(k), .y = cellY(k)}}}});
    for (int k = 1; k <= kGridKnobs; ++k)
      grid.children.push_back({"n" + std::to_string(k), "knob", 1, 1, {PoseKey{1, knobAt(k)}}});
    library.symbols["grid"] = grid;
    arrive();
  }

  static double cellX(int k) { return 100.0 + 100 * ((k - 1) % 3); }
  static double cellY(int k) { return 100.0 + 100 * ((k - 1) / 3); }
  static Pose knobAt(int k) { return {.x = 150.0 + 100 * ((k - 1) % 2), .y = 150.0 + 100 * ((k - 1) / 2)}; }

  // An arrival at the view: a fresh board clip and a fresh arming, as every entry deals.
  void arrive() {
    if (board) stage.root().removeChild(*board);
    ++visitNumber;
    board = Clip::make(library, "grid", nullptr);
    stage.root().addChild(board);
    visit = std::make_shared<GridVisit>(host(), *board);
    visit->arm();
  }

  // The level's services on a bare stage; the slides of a visit that was left report nothing.
  GridHost host() {
    return {
        .tween =
            [this](Clip& c, TweenProperty p, double to, std::uint64_t ms, std::function<void()> done) {
              std::function<void()> held;
              if (done)
                held = [this, v = visitNumber, done] {
                  if (v == visitNumber) done();
                };
              stage.tween(c, p, to, ms, kDefaultEase, held);
            },
        .onClick =
            [](Clip& c, std::function<void()> f) {
              c.on(ClipEvent::Click, "grid", [f](const Event&) { f(); });
            },
        .offClick = [](Clip& c) { c.off(ClipEvent::Click, "grid"); },
        .clueSeen = [this] { return clueSeen; },
        .solved = [this](Clip&) { ++solvedCalls; },
    };
  }

  void turn(int knob) {
    const Pose at = knobAt(knob);
    stage.pointerDown({at.x, at.y});
    stage.pointerUp({at.x, at.y});
  }
  void wait(std::uint64_t ms) { stage.advanceTo(stage.now() + ms); }
  void turnAndWait(int knob) {
    turn(knob);
    wait(kSlideMs);
  }
  Clip& cell(int k) { return board->at("i" + std::to_string(k)); }

  Library library;
  Stage stage;
  ClipPtr board;
  std::shared_ptr<GridVisit> visit;
  int visitNumber = 0;
  bool clueSeen = true;
  int solvedCalls = 0;
};

// Each knob, from the start: the cells that receive the tiles of its block, as the board's table
// of moves gives them (from cell to cell).
TEST_F(GridTurns, EachKnobCarriesItsBlocksTilesOneCellClockwise) {
  const std::vector<std::pair<int, int>> moves[] = {
      {{1, 2}, {2, 5}, {5, 4}, {4, 1}},
      {{2, 3}, {3, 6}, {6, 5}, {5, 2}},
      {{4, 5}, {5, 8}, {8, 7}, {7, 4}},
      {{5, 6}, {6, 9}, {9, 8}, {8, 5}},
  };
  for (int knob = 1; knob <= kGridKnobs; ++knob) {
    SCOPED_TRACE("knob " + std::to_string(knob));
    arrive();
    EXPECT_EQ(visit->frames(), gridStart());
    turnAndWait(knob);
    std::vector<int> want = gridStart();
    for (auto [from, to] : moves[knob - 1]) want[to - 1] = gridStart()[from - 1];
    EXPECT_EQ(visit->frames(), want);
    for (int k = 1; k <= kGridCells; ++k) {
      EXPECT_DOUBLE_EQ(cell(k).x(), cellX(k)) << "cell " << k;
      EXPECT_DOUBLE_EQ(cell(k).y(), cellY(k)) << "cell " << k;
    }
  }
  arrive();
  turnAndWait(1);
  EXPECT_EQ(visit->frames(), (std::vector<int>{5, 4, 9, 8, 6, 2, 3, 1, 7}));
  for (int i = 0; i < 3; ++i) turnAndWait(1);
  EXPECT_EQ(visit->frames(), gridStart());
}

// The tiles slide for half a second, each toward the next cell's square; no knob answers
// meanwhile, and the pictures change only once the four have arrived.
TEST_F(GridTurns, ATurnSlidesForHalfASecondAndTakesNoSecondTurn) {
  turn(1);
  wait(kSlideMs / 2);
  EXPECT_TRUE(visit->turning());
  EXPECT_GT(cell(1).x(), cellX(1));  // on its way to cell 2
  EXPECT_LT(cell(1).x(), cellX(2));
  EXPECT_GT(cell(2).y(), cellY(2));  // on its way to cell 5
  EXPECT_EQ(visit->frames(), gridStart());
  turn(2);
  turn(1);
  wait(kSlideMs / 2);
  EXPECT_FALSE(visit->turning());
  EXPECT_EQ(visit->frames(), (std::vector<int>{5, 4, 9, 8, 6, 2, 3, 1, 7}));
  wait(kSlideMs);  // no turn was waiting
  EXPECT_EQ(visit->frames(), (std::vector<int>{5, 4, 9, 8, 6, 2, 3, 1, 7}));
  turnAndWait(1);
  EXPECT_EQ(visit->frames()[0], 8);
}

// With the poster seen, the tenth turn of the solution opens the board once; the knobs go dead.
// Without it the board stays live on its goal, and opens when it is reached again once the
// poster has been seen.
TEST_F(GridTurns, TheGoalOpensTheBoardOnlyWithThePosterSeen) {
  for (bool seenFirst : {true, false}) {
    SCOPED_TRACE(seenFirst ? "poster seen" : "poster not yet seen");
    clueSeen = seenFirst;
    solvedCalls = 0;
    arrive();
    for (int knob : kSolution) {
      ASSERT_EQ(solvedCalls, 0);
      turnAndWait(knob);
    }
    EXPECT_EQ(visit->frames(), gridGoal());
    EXPECT_EQ(solvedCalls, seenFirst ? 1 : 0);
    EXPECT_EQ(board->at("n2").handCursor(), !seenFirst);
    turn(2);
    EXPECT_EQ(visit->turning(), !seenFirst);
    wait(kSlideMs);
    if (seenFirst) {
      EXPECT_EQ(visit->frames(), gridGoal());
      continue;
    }
    clueSeen = true;
    for (int i = 0; i < 3; ++i) turnAndWait(2);
    EXPECT_EQ(visit->frames(), gridGoal());
    EXPECT_EQ(solvedCalls, 1);
  }
}

// Leaving in the middle of a turn drops it; the next arrival lays the start out afresh and the
// first turn there is a whole turn of its own.
TEST_F(GridTurns, LeavingDuringATurnLeavesNothingBehind) {
  turn(4);
  wait(kSlideMs / 2);
  arrive();
  wait(kSlideMs);
  EXPECT_EQ(visit->frames(), gridStart());
  EXPECT_FALSE(visit->turning());
  turn(1);
  wait(kSlideMs - 1);
  EXPECT_EQ(visit->frames(), gridStart());
  wait(1);
  EXPECT_EQ(visit->frames(), (std::vector<int>{5, 4, 9, 8, 6, 2, 3, 1, 7}));
}

}  // namespace
}  // namespace qv::level11
