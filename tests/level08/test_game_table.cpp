// The game table of zoom23 on the packed package: the crests turn it over onto its board, the
// board is dealt afresh at every arrival, the back arrow stays live through a move, and the goal
// sinks the board onto the two swords.
#include <gtest/gtest.h>

#include <utility>

#include "framework/sounds.h"
#include "level08/game_mc8.h"
#include "support/level_game.h"

namespace qv::level08 {
namespace {

constexpr std::uint64_t kMoveMs = kSlideMs + kSettleMs + kClearMs;

class GameTable : public ::testing::Test {
 protected:
  void SetUp() override {
    game.newGame();
    game.show("zoom23");
  }
  auto& l() { return game.level(); }
  Clip& table() { return game.at("puz23"); }
  std::string cell(int k) { return "puz23.i" + std::to_string(k); }
  std::vector<int> cells() {
    std::vector<int> out;
    for (int k = 1; k <= kBoardCells; ++k) out.push_back(game.at(cell(k)).frame());
    return out;
  }
  // A tap where the cell stands, whatever takes it (nothing, while a move runs).
  void poke(int k) {
    const Point p = game.middle(game.at(cell(k)));
    game.stage().pointerDown(p);
    game.stage().pointerUp(p);
  }
  void onTheBoard() {
    l().puzzlesolved[16] = true;
    game.show("main1");
    game.show("zoom23");
  }

  qv::testing::GameOf<GameMc8> game{QUORVELS_PACKAGES_DIR};
};

TEST_F(GameTable, TheSixthCrestTurnsTheTableOverOntoTheStartLayout) {
  const std::pair<int, int> crests[] = {{WisteriaCrest, 1},  {PaulowniaCrest, 2}, {ChrysanthemumCrest, 3},
                                        {HollyhockCrest, 4}, {PlumCrest, 5},      {BambooCrest, 6}};
  for (auto [kind, hollow] : crests) {
    game.give(kind, l().taken(kind));
    game.use(kind, "puz23.i" + std::to_string(hollow));
    game.wait(1000);
    EXPECT_TRUE(l().sy_hit[hollow]) << hollow;
  }
  game.wait(2000);
  EXPECT_TRUE(l().puzzlesolved[16]);
  EXPECT_EQ(table().frame(), 13);
  EXPECT_EQ(cells(), boardStart());
  game.tap(cell(3));
  EXPECT_TRUE(game.at(cell(3)).glow().has_value());
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(GameTable, WithTheCrestsInTheBoardShowsAtOnce) {
  onTheBoard();
  EXPECT_EQ(table().frame(), 13);
  EXPECT_FALSE(table().playing());
  EXPECT_EQ(cells(), boardStart());
}

// The way back stays open through a move; the move ends there, and the next arrival deals the
// start layout with a board that answers at once.
TEST_F(GameTable, LeavingDuringAMoveLeavesALiveBoardForTheNextVisit) {
  onTheBoard();
  game.tap(cell(3));
  game.tap(cell(1));
  game.wait(100);
  const int clicks = game.played(std::string(fw::sounds::kClick));
  poke(4);  // the board takes no tap while the pieces slide
  EXPECT_EQ(game.played(std::string(fw::sounds::kClick)), clicks);
  game.tap("downbtn");
  EXPECT_EQ(game.label(), "main1");
  game.wait(1000);
  game.tap("zoom23");
  EXPECT_EQ(game.label(), "zoom23");
  EXPECT_EQ(cells(), boardStart());
  game.tap(cell(3));
  EXPECT_TRUE(game.at(cell(3)).glow().has_value());
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(GameTable, TheGoalSinksTheBoardOntoTwoSwordsTakenInEitherOrder) {
  onTheBoard();
  const std::pair<int, int> moves[] = {{3, 1}, {4, 6}, {5, 7},  {7, 4},  {6, 7}, {7, 5}, {9, 6}, {10, 7},
                                       {7, 9}, {6, 7}, {7, 10}, {11, 7}, {7, 3}, {1, 7}, {7, 11}};
  for (auto [from, to] : moves) {
    game.tap(cell(from));
    game.tap(cell(to));
    game.wait(kMoveMs + 50);
  }
  EXPECT_TRUE(l().puzzlesolved[19]);
  EXPECT_EQ(game.played(std::string(fw::sounds::kSlide)), 1);
  game.wait(3000);
  EXPECT_EQ(table().frame(), table().totalFrames());
  game.tap("puz23.obj24");
  game.wait(2000);
  game.tap("puz23.obj23");
  game.wait(2000);
  EXPECT_EQ(game.bar(), (std::vector<int>{ShortSword2, ShortSword1}));
  // Back again later: the swords are gone from the table, which stays on its end.
  game.show("main1");
  game.show("zoom23");
  EXPECT_EQ(table().frame(), table().totalFrames());
  EXPECT_FALSE(game.at("puz23.obj23").visible());
  EXPECT_FALSE(game.at("puz23.obj24").visible());
  EXPECT_EQ(game.failures(), 0);
}

// The hall's copy of the table stands on the stage its flags reach.
TEST_F(GameTable, TheHallsCopyShowsTheStageTheFlagsReach) {
  l().sy_hit[2] = true;
  game.show("main1");
  EXPECT_EQ(table().frame(), 1);
  EXPECT_EQ(game.at("puz23.i2").frame(), game.at("puz23.i2").totalFrames());
  EXPECT_EQ(game.at("puz23.i1").frame(), 1);
  l().puzzlesolved[16] = true;
  game.show("zoom3");
  game.show("main1");
  EXPECT_EQ(table().frame(), 13);
  EXPECT_EQ(cells(), boardStart());
  l().puzzlesolved[19] = true;
  l().obj23_taken = true;
  game.show("zoom3");
  game.show("main1");
  EXPECT_EQ(table().frame(), table().totalFrames());
  EXPECT_FALSE(game.at("puz23.obj23").visible());
  EXPECT_TRUE(game.at("puz23.obj24").visible());
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level08
