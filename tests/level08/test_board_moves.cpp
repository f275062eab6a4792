// The game table's board on a stage of its own: a board of thirteen cells made in code, played
// by taps, with the level's timing. What the package adds (the table's stages) is tested with it.
#include <gtest/gtest.h>

#include <utility>

#include "level08/move_board.h"
#include "platform/runtime/stage.h"

namespace qv::level08 {
namespace {

class BoardMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
    library.symbols["mark"] = Symbol{.name = "mark", .frames = 2};
    Symbol cell{.name = "cell", .frames = 7};
    cell.picture = Picture{"cell.webp", {-20, -20, 40, 40}, 40, 40};
    cell.children.push_back({"m", "mark", 1, 7, {PoseKey{1, {}}}});
    library.symbols["cell"] = cell;
    Symbol board{.name = "board"};
    for (int k = 1; k <= kBoardCells; ++k) {
      Pose pose{.x = 50.0 * k, .y = 200, .scaleX = kCellScale, .scaleY = kCellScale};
      board.children.push_back({"i" + std::to_string(k), "cell", 1, 1, {PoseKey{1, pose}}});
    }
    library.symbols["board"] = board;
    arrive();
  }

  // An arrival at the view: a fresh board clip and a fresh arming, as every entry deals.
  void arrive() {
    if (table) stage.root().removeChild(*table);
    ++visitNumber;
    table = Clip::make(library, "board", nullptr);
    stage.root().addChild(table);
    visit = std::make_shared<BoardVisit>(host(), *table);
    visit->arm();
  }

  // The level's services on a bare stage; later steps of a visit that was left are dropped.
  BoardHost host() {
    auto held = [this, v = visitNumber](std::function<void()> step) -> std::function<void()> {
      if (!step) return {};
      return [this, v, step] {
        if (v == visitNumber) step();
      };
    };
    return {
        .tween = [this, held](
                     Clip& c, TweenProperty p, double to, std::uint64_t ms,
                     std::function<void()> done) { stage.tween(c, p, to, ms, kDefaultEase, held(done)); },
        .after = [this, held](std::uint64_t ms, std::function<void()> step) { stage.delay(ms, held(step)); },
        .sound = [this](std::string_view) { ++sounds; },
        .onClick =
            [](Clip& c, std::function<void()> f) {
              c.on(ClipEvent::Click, "board", [f](const Event&) { f(); });
            },
        .offClick = [](Clip& c) { c.off(ClipEvent::Click, "board"); },
        .solved = [this](Clip&) { ++solvedCalls; }};
  }

  Clip& cell(int k) { return table->at("i" + std::to_string(k)); }
  void tap(int k) {
    const Point p{50.0 * k, 200};
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  void wait(std::uint64_t ms) { stage.advanceTo(stage.now() + ms); }
  std::vector<int> frames() {
    std::vector<int> out;
    for (int k = 1; k <= kBoardCells; ++k) out.push_back(cell(k).frame());
    return out;
  }
  bool glows(int k) { return cell(k).glow().has_value(); }
  int glowing() {
    int n = 0;
    for (int k = 1; k <= kBoardCells; ++k) n += glows(k);
    return n;
  }

  Library library;
  Stage stage;
  ClipPtr table;
  std::shared_ptr<BoardVisit> visit;
  int visitNumber = 0;
  int sounds = 0;
  int solvedCalls = 0;
};

TEST_F(BoardMoves, ArmingDealsTheStartWithNothingChosen) {
  EXPECT_EQ(frames(), boardStart());
  EXPECT_EQ(glowing(), 0);
  tap(7);  // an empty cell with nothing chosen: the sound only
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(visit->model().chosen());
}

TEST_F(BoardMoves, AMoveSlidesSettlesAndShowsThePieceInItsNewCell) {
  tap(3);
  ASSERT_TRUE(glows(3));
  EXPECT_EQ(cell(3).glow()->blurX, 10);
  EXPECT_EQ(cell(3).glow()->color, 0xffffffffu);
  tap(1);
  EXPECT_EQ(cell(1).at("m").frame(), 2);
  EXPECT_TRUE(visit->busy());
  wait(150);  // halfway: the two cells pass each other, and the board takes no tap at all
  EXPECT_GT(cell(3).x(), 50);
  EXPECT_LT(cell(3).x(), 150);
  const int heard = sounds;
  tap(4);
  EXPECT_EQ(sounds, heard);
  wait(150 + kSettleMs);  // slid and settled: home again, with the frames exchanged
  EXPECT_EQ(cell(1).frame(), 2);
  EXPECT_EQ(cell(3).frame(), 1);
  EXPECT_DOUBLE_EQ(cell(1).x(), 50);
  EXPECT_DOUBLE_EQ(cell(3).x(), 150);
  EXPECT_DOUBLE_EQ(cell(1).scaleX(), kCellScale);
  EXPECT_EQ(glowing(), 0);
  tap(4);  // the last moment of the move: heard, nothing chosen
  EXPECT_EQ(sounds, heard + 1);
  EXPECT_FALSE(visit->model().chosen());
  wait(kClearMs);
  EXPECT_FALSE(visit->busy());
  tap(4);
  EXPECT_TRUE(glows(4));
}

TEST_F(BoardMoves, ARefusedMoveShrinksBothCellsAndHoldsTheBoardAMoment) {
  struct Case {
    const char* what;
    int from, to;
  };
  // 13 is out of 3's reach; 8 to 2 runs against a one-way groove (set up by moving 5 to 8).
  for (const Case& c : {Case{"out of reach", 3, 13}, Case{"against a one-way groove", 8, 2}}) {
    arrive();
    if (c.from == 8) {
      tap(5);
      tap(8);
      wait(kSlideMs + kSettleMs + kClearMs);
    }
    const std::vector<int> before = frames();
    tap(c.from);
    tap(c.to);
    EXPECT_EQ(glowing(), 0) << c.what;
    EXPECT_TRUE(visit->busy()) << c.what;
    wait(kRefuseMs - 1);
    const int heard = sounds;
    tap(c.from);
    EXPECT_EQ(sounds, heard) << c.what << ": the board takes no tap for 100 ms";
    wait(1);
    EXPECT_FALSE(visit->busy()) << c.what;
    wait(kSettleMs);
    EXPECT_DOUBLE_EQ(cell(c.to).scaleX(), kCellScale) << c.what;
    EXPECT_DOUBLE_EQ(cell(c.from).scaleY(), kCellScale) << c.what;
    EXPECT_EQ(frames(), before) << c.what;
    tap(c.from);
    EXPECT_TRUE(glows(c.from)) << c.what << ": the board answers again";
  }
}

TEST_F(BoardMoves, ASecondPieceOnlyCancelsTheChoice) {
  tap(3);
  tap(4);
  EXPECT_EQ(glowing(), 0);
  EXPECT_FALSE(visit->model().chosen());
  EXPECT_FALSE(visit->busy());
  EXPECT_EQ(frames(), boardStart());
  tap(4);
  EXPECT_TRUE(glows(4));
}

// Leaving in the middle of a move drops it; the next arrival deals the start afresh and the board
// answers at once.
TEST_F(BoardMoves, LeavingDuringAMoveLeavesNoBoardDeadBehind) {
  tap(3);
  tap(1);
  wait(100);
  arrive();
  wait(1000);
  EXPECT_EQ(frames(), boardStart());
  EXPECT_FALSE(visit->busy());
  tap(3);
  EXPECT_TRUE(glows(3));
}

// The fifteen moves of the walkthrough, by taps, with the time each takes.
TEST_F(BoardMoves, TheGoalSinksTheBoardOnceAndItsCellsGoDead) {
  const std::pair<int, int> moves[] = {{3, 1}, {4, 6}, {5, 7},  {7, 4},  {6, 7}, {7, 5}, {9, 6}, {10, 7},
                                       {7, 9}, {6, 7}, {7, 10}, {11, 7}, {7, 3}, {1, 7}, {7, 11}};
  for (auto [from, to] : moves) {
    tap(from);
    tap(to);
    wait(kSlideMs + kSettleMs + kClearMs);
    ASSERT_FALSE(visit->busy()) << from << " to " << to;
  }
  EXPECT_EQ(frames(), boardGoal());
  EXPECT_EQ(solvedCalls, 1);
  const int heard = sounds;
  tap(3);
  EXPECT_EQ(sounds, heard);
  EXPECT_FALSE(cell(3).handCursor());
}

}  // namespace
}  // namespace qv::level08
