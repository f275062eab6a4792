// The three plain locks open only once their clue has been found: the lamp chest after the frieze,
// the bronze box after the first palm leaf, which its opening takes out of the bar.
#include "fixture.h"

namespace qv::level09::test {
namespace {

void setDials(Temple& game, const std::string& lock, std::initializer_list<int> answer) {
  int dial = 1;
  for (int frame : answer) game.turn(lock + ".n" + std::to_string(dial++), frame);
}

// The frieze's numbers before the frieze is seen open nothing, and the dials stay live; after it
// the lock opens at the turn that sets its last dial right, and offers the coal.
TEST_F(NewGame, TheLampChestOpensOnlyOnceTheFriezeHasBeenSeen) {
  game.visit("zoom11");
  setDials(game, "puzz11", {6, 7, 3});
  EXPECT_FALSE(l().puzzlesolved[3]);
  game.visit("zoom10");
  EXPECT_TRUE(l().puzzlesolved[2]);
  game.visit("zoom11");
  EXPECT_EQ(game.at("puzz11.n1").frame(), 1);  // the dials start again at every entry
  setDials(game, "puzz11", {6, 7, 3});
  EXPECT_TRUE(l().puzzlesolved[3]);
  EXPECT_EQ(game.played("quor_slide"), 1);
  game.settle();
  EXPECT_FALSE(l().inputLocked());
  game.tap("puzz11.mc");
  game.settle();
  EXPECT_TRUE(l().coal);
  EXPECT_EQ(game.bar(), std::vector<int>{Coal});
  EXPECT_EQ(game.failures(), 0);
}

// A dial clicks once it has turned: its new face is already showing when the click sounds.
TEST_F(NewGame, ADialClicksAfterItsTurn) {
  game.visit("zoom11");
  Clip& dial = game.at("puzz11.n1");
  int clicksAtTurn = -1;
  dial.setFrameScript(1, [&] { clicksAtTurn = game.played("quor_click"); });
  game.tap("puzz11.n1");
  EXPECT_EQ(dial.frame(), 2);
  EXPECT_EQ(clicksAtTurn, 0);
  EXPECT_EQ(game.played("quor_click"), 1);
}

// The bronze box stays shut on 4, 3, 2, 1 until the first palm leaf has been read; open, it takes
// the leaf out of the bar and offers the bowl, at this entry and again at the next.
TEST_F(NewGame, TheBronzeBoxWaitsForTheFirstPalmLeafAndUsesItUp) {
  game.give(CluePaper1);
  game.give(Coin2);
  game.visit("zoom8");
  setDials(game, "puzz8", {4, 3, 2, 1});
  EXPECT_FALSE(l().puzzlesolved[1]);
  l().puzzlesolved[12] = true;  // the leaf read in its inner view
  game.visit("main2");
  game.visit("zoom8");
  setDials(game, "puzz8", {4, 3, 2, 1});
  EXPECT_TRUE(l().puzzlesolved[1]);
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Coin2});
  game.visit("main2");
  game.visit("zoom8");
  EXPECT_TRUE(game.at("puzz8.mc").visible());
  game.tap("puzz8.mc");
  game.settle();
  EXPECT_EQ(game.bar(), (std::vector<int>{Coin2, Bowl}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
