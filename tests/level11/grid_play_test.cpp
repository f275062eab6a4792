// The picture board on the packed package: the walkthrough's ten knobs open it once the poster
// has been unrolled, use the poster up and leave the toy clown on offer, in the close-up and in
// the big top's copy.
#include "level11/grid.h"
#include "puzzle_game.h"

namespace qv::level11::test {
namespace {

constexpr int kKnobs[] = {3, 2, 1, 2, 2, 3, 2, 3, 3, 2};

struct Board : PuzzleGame {
  void turnAll() {
    for (int knob : kKnobs) {
      game().tap("puz28.n" + std::to_string(knob));
      game().wait(kSlideMs);
    }
  }
  std::vector<int> cells() { return game().frames("puz28", "i", kGridCells); }
};

TEST_F(Board, TheTenKnobsOpenItOnceThePosterIsSeen) {
  game().give(Scroll);
  l().puzzlesolved[19] = true;
  game().visit("zoom28");
  EXPECT_EQ(cells(), gridStart());
  turnAll();
  EXPECT_EQ(cells(), gridGoal());
  EXPECT_TRUE(l().puzzlesolved[16]);
  EXPECT_FALSE(game().inBar(Scroll));
  EXPECT_FALSE(l().inputLocked());
  game().wait(kGridOpensMs - 10);
  EXPECT_EQ(game().at("puz28").frame(), 1);
  game().wait(10);
  game().settle();
  Clip& board = game().at("puz28");
  EXPECT_EQ(board.frame(), board.totalFrames());
  game().tap("puz28.obj29");
  game().settle();
  EXPECT_TRUE(l().obj_taken[29]);

  game().visit("main1");  // the copy stands open, the clown gone
  EXPECT_EQ(game().at("puz28").frame(), game().at("puz28").totalFrames());
  EXPECT_FALSE(game().at("puz28.obj29").visible());
}

// The goal before the poster has been unrolled opens nothing; the knobs stay live.
TEST_F(Board, TheGoalWithoutThePosterLeavesTheKnobsLive) {
  game().visit("zoom28");
  turnAll();
  EXPECT_EQ(cells(), gridGoal());
  EXPECT_FALSE(l().puzzlesolved[16]);
  game().tap("puz28.n1");
  game().wait(kSlideMs);
  EXPECT_NE(cells(), gridGoal());
  game().wait(1000);
  EXPECT_EQ(game().at("puz28").frame(), 1);
}

}  // namespace
}  // namespace qv::level11::test
