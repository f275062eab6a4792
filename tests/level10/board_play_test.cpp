// The game board played on the package: taps, the goal, its 300 ms opening and its two rewards,
// and a board left before it is solved or before it opens.
#include "board_solution.h"
#include "level10/board.h"
#include "packed.h"

namespace qv::level10::test {
namespace {

std::string cell(int k) {
  return "m3zm25.n" + std::to_string(k);
}

struct BoardPlay : OnPackage {
  std::vector<int> cells() {
    std::vector<int> out;
    for (int k = 1; k <= kBoardCells; ++k) out.push_back(game->at(cell(k)).frame());
    return out;
  }
  void solve() {
    for (int k : kBoardSolution) game->tap(cell(k));
  }
};

TEST_F(BoardPlay, TheWalkthroughsTapsOpenItAndItsDrawerGivesTheLetterAndTheRod) {
  game->show("zoom25");
  EXPECT_EQ(cells(), boardStart());
  solve();
  EXPECT_EQ(cells(), boardGoal());
  EXPECT_TRUE(l().puz_solved[10]);
  Clip& board = game->at("m3zm25");
  game->tap(cell(16));  // dead now: nothing moves while the top waits to slide
  EXPECT_EQ(cells(), boardGoal());
  game->wait(kBoardOpensMs - 60);
  EXPECT_EQ(board.frame(), 1);
  EXPECT_FALSE(l().inputLocked());
  game->wait(100);
  EXPECT_GT(board.frame(), 1);
  game->settle();
  ASSERT_EQ(board.frame(), board.totalFrames());
  game->tap("m3zm25.mc");
  game->settle();
  game->tap("m3zm25.mc1");
  game->settle();
  EXPECT_EQ(game->bar(), (std::vector<int>{CluePaper3, Lever1}));
  game->show("main3");
  game->show("zoom25");  // open on every later visit, its drawer empty
  EXPECT_EQ(game->at("m3zm25").frame(), game->at("m3zm25").totalFrames());
  EXPECT_FALSE(game->at("m3zm25.mc").visible());
  EXPECT_FALSE(game->at("m3zm25.mc1").visible());
}

TEST_F(BoardPlay, ABoardLeftHalfDoneIsDealtAfresh) {
  game->show("zoom25");
  game->tap(cell(12));  // two cells from the empty one: nothing moves
  EXPECT_EQ(cells(), boardStart());
  game->tap(cell(17));
  EXPECT_EQ(game->at(cell(21)).frame(), 5);
  EXPECT_EQ(game->at(cell(17)).frame(), 1);
  game->show("main3");
  EXPECT_EQ(cells(), boardStart());  // the boathouse's copy
  game->show("zoom25");
  EXPECT_EQ(cells(), boardStart());
  EXPECT_FALSE(l().puz_solved[10]);
}

// Left within the 300 ms: the opening holds back, the boathouse's copy stands open at once and
// is never played over again, and each reward comes into the bar once.
TEST_F(BoardPlay, LeftBeforeItOpensTheCopyStandsOpenAndIsNotPlayedAgain) {
  game->show("zoom25");
  solve();
  game->tap("downbtn");
  game->wait(50);
  ASSERT_EQ(game->label(), "main3");
  Clip& copy = game->at("m3zm25");
  for (int t = 0; t < 1000; t += 20) {
    EXPECT_EQ(copy.frame(), copy.totalFrames()) << "at " << t << " ms";
    game->wait(20);
  }
  game->show("zoom25");
  game->tap("m3zm25.mc1");
  game->settle();
  game->tap("m3zm25.mc");
  game->settle();
  EXPECT_EQ(game->bar(), (std::vector<int>{Lever1, CluePaper3}));
}

}  // namespace
}  // namespace qv::level10::test
