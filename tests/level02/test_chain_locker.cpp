// The chain locker's push board: each arrow pushes its line's first run of crates one cell on;
// the star crate top left and the anchor crates top right and bottom left open the locker.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level02::test {
namespace {

struct ChainLocker : NewGame {
  void SetUp() override {
    NewGame::SetUp();
    cove.show("zoom9");
  }
  std::vector<int> row(int r) {
    std::vector<int> out;
    for (int c = 1; c <= 5; ++c) out.push_back(cove.at("zm9_mc.p" + std::to_string(5 * (r - 1) + c)).frame());
    return out;
  }
  void push(int button) { cove.tap("zm9_mc.btn" + std::to_string(button)); }
  bool markerOn(int marker, const std::string& part) {
    Clip& m = cove.at("zm9_mc.st" + std::to_string(marker));
    Clip& p = cove.at("zm9_mc." + part);
    return m.x() == p.x() && m.y() == p.y();
  }
};

// The marker rings the cell the run left for 100 ms, then goes back onto its button; a press
// meanwhile is ignored.
TEST_F(ChainLocker, APushMovesTheFirstRunOnAndRingsTheCellItLeft) {
  push(1);
  EXPECT_EQ(row(1), (std::vector<int>{3, 1, 2, 1, 3}));
  EXPECT_TRUE(markerOn(1, "p1"));
  push(1);
  EXPECT_EQ(row(1), (std::vector<int>{3, 1, 2, 1, 3})) << "a second press within 100 ms";
  cove.wait(120);
  EXPECT_TRUE(markerOn(1, "btn1"));
  push(4);
  cove.wait(120);
  EXPECT_EQ(row(4), (std::vector<int>{3, 3, 1, 1, 4}));
  EXPECT_FALSE(l().inputLocked());
}

TEST_F(ChainLocker, TheSearchedPushesOpenTheLockerOnTheChain) {
  for (int button : {8, 11, 11, 1, 1, 6, 18, 12, 14, 1, 5, 17, 4, 17, 10}) {
    push(button);
    cove.wait(120);
  }
  EXPECT_TRUE(l().puzzlesolved[17]);
  cove.settle();
  Clip& board = cove.at("zm9_mc");
  EXPECT_EQ(board.frame(), board.totalFrames());
  cove.tap("zm9_mc.oc");
  cove.settle();
  EXPECT_TRUE(cove.inBar(Chain));
  cove.show("main3");
  EXPECT_EQ(cove.at("zm9_mc").frame(), cove.at("zm9_mc").totalFrames());
  EXPECT_FALSE(cove.at("zm9_mc.oc").visible());
}

// Left within the 100 ms of a push, the board's test holds back: the room's picture keeps the start
// layout, and the next visit lays it out again and takes presses.
TEST_F(ChainLocker, LeavingDuringAPushLeavesTheRoomsPictureAloneAndTheBoardLive) {
  push(1);
  cove.tap("downbtn");
  cove.settle();
  ASSERT_EQ(cove.label(), "main3");
  EXPECT_EQ(cove.at("zm9_mc").frame(), 1);
  EXPECT_EQ(row(1), (std::vector<int>{1, 2, 3, 1, 3}));
  cove.tap("zoom9");
  cove.settle();
  EXPECT_EQ(row(1), (std::vector<int>{1, 2, 3, 1, 3}));
  push(1);
  EXPECT_EQ(row(1), (std::vector<int>{3, 1, 2, 1, 3}));
}

}  // namespace
}  // namespace qv::level02::test
