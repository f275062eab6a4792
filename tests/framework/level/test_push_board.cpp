// The push board on its clip: one push at a time, the marker on the cell the run left, and the
// test a short step later, which holds back once the view is left.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct BoardRun : PackedRun {
  BoardRun() {
    enter();
    play();
    tap("shit1");
    tap("zoom3");
  }
  std::vector<int> cells() {
    std::vector<int> out;
    for (int k = 1; k <= 6; ++k) out.push_back(at("board.p" + std::to_string(k)).frame());
    return out;
  }
  Point pos(const std::string& path) { return {at(path).x(), at(path).y()}; }
};

bool same(Point a, Point b) {
  return a.x == b.x && a.y == b.y;
}

TEST(PushBoard, OnePushAtATimeItsMarkerOnTheCellItLeftUntilTheStep) {
  BoardRun h;
  ASSERT_EQ(h.label(), "zoom3");
  EXPECT_EQ(h.cells(), (std::vector<int>{1, 3, 3, 3, 2, 3}));
  h.tap("board.btn1");  // through the marker resting on it
  EXPECT_EQ(h.cells(), (std::vector<int>{3, 1, 3, 3, 2, 3}));
  EXPECT_TRUE(same(h.pos("board.st1"), h.pos("board.p1")));
  EXPECT_FALSE(h.level().inputLocked());
  h.tap("board.btn2");  // while the push waits for its step
  EXPECT_EQ(h.cells(), (std::vector<int>{3, 1, 3, 3, 2, 3}));
  h.wait(100);
  EXPECT_TRUE(same(h.pos("board.st1"), h.pos("board.btn1")));
  h.tap("board.btn9");  // column 2 downwards: its pieces stand on its last cells already
  EXPECT_TRUE(same(h.pos("board.st9"), h.pos("board.btn9")));
  h.tap("board.btn2");
  EXPECT_EQ(h.cells(), (std::vector<int>{3, 1, 3, 3, 3, 2}));
  EXPECT_FALSE(h.level().board_solved);
  EXPECT_EQ(h.failures(), 0);
}

TEST(PushBoard, TheWinningPushSolvesItAfterTheStepAndTheBoardOpens) {
  BoardRun h;
  for (int k : {1, 1, 6}) {
    h.tap("board.btn" + std::to_string(k));
    EXPECT_FALSE(h.level().board_solved);
    h.wait(100);
  }
  EXPECT_TRUE(h.level().board_solved);
  EXPECT_TRUE(h.level().record().flag("board_solved"));
  EXPECT_TRUE(same(h.pos("board.st6"), h.pos("board.p5")));  // the marker stays
  EXPECT_FALSE(h.at("board.btn2").handCursor());
  h.settle();
  EXPECT_EQ(h.at("board").frame(), h.at("board").totalFrames());
  EXPECT_FALSE(h.level().inputLocked());
  h.tap("board.btn2");  // dead
  EXPECT_EQ(h.at("board.p5").frame(), 3);
  h.tap("main2");
  EXPECT_EQ(h.at("board").frame(), h.at("board").totalFrames());  // the room's picture
  EXPECT_EQ(h.failures(), 0);
}

TEST(PushBoard, LeavingWithinTheStepHoldsItBackAndTheNextVisitStartsAfresh) {
  BoardRun h;
  h.tap("board.btn1");
  h.tap("board.btn1");  // within the step: ignored
  h.tap("main2");       // the back link, at once
  h.wait(300);
  EXPECT_EQ(h.label(), "main2");
  EXPECT_EQ(h.at("board").frame(), 1);  // the room's picture was neither tested nor played
  EXPECT_EQ(h.cells(), (std::vector<int>{1, 3, 3, 3, 2, 3}));  // it shows the start layout
  EXPECT_FALSE(h.level().board_solved);
  h.tap("zoom3");
  EXPECT_EQ(h.cells(), (std::vector<int>{1, 3, 3, 3, 2, 3}));
  h.tap("board.btn1");  // no push left pending from the last visit
  EXPECT_EQ(h.cells(), (std::vector<int>{3, 1, 3, 3, 2, 3}));
  EXPECT_EQ(h.failures(), 0);
}

TEST(PushBoard, ALineMarkerOverOtherCellsFailsTheArming) {
  BoardRun h;
  Flag solved(h.level().flagRegistry(), "other_board");
  PushPanel panel{.start = TestLevel::boardStart(), .lineMarkers = {"hit2"}, .solved = solved};
  EXPECT_THROW(h.level().pushBoard(h.at("board"), panel), ScriptError);
  panel.lineMarkers = {"hit1", "hit2", "v1"};
  EXPECT_NO_THROW(h.level().pushBoard(h.at("board"), panel));
}

}  // namespace
}  // namespace qv::fw::test
