// The locks: a lock with a button checks only at its press, and only once its clue is found; its
// dials click before they turn and its button stands still; the coin panel arms its dials only
// once the four coins are in, without ever taking the input lock.
#include "fixture.h"

namespace qv::level10::test {
namespace {

TEST_F(NewGame, TheSeaChestOpensAtItsKnobOnceThePictureStoneIsSeen) {
  game().visit("zoom4");
  EXPECT_FALSE(game().at("m2zm4.m2zm4lock").playing());  // left running by the lock, stopped by its script
  const int clicks = game().played("quor_click");
  game().setDials("m2zm4", GameMc10::m2zm4arrz1);
  EXPECT_GT(game().played("quor_click"), clicks);
  game().tap("m2zm4.m2zm4lock");
  EXPECT_FALSE(l().puz_solved[2]);  // the right digits, the stone not yet seen
  EXPECT_EQ(game().label(), "zoom4");

  game().visit("zoom3");
  EXPECT_TRUE(l().clue_saw[1]);
  game().visit("zoom4");
  game().setDials("m2zm4", GameMc10::m2zm4arrz1);
  game().tap("m2zm4.m2zm4lock");
  EXPECT_TRUE(l().puz_solved[2]);
  EXPECT_TRUE(l().inputLocked());
  ASSERT_TRUE(game().reaches("zoom5"));
  EXPECT_FALSE(l().inputLocked());
  game().tap("m2zm5.mc");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Trophy}));

  game().visit("zoom4");  // open, it leads straight on
  EXPECT_TRUE(game().reaches("zoom5"));
}

TEST_F(NewGame, TheToolChestOpensAtTheTurnThatCompletesItsCode) {
  game().visit("zoom18");
  game().visit("zoom19");
  game().setDials("m3zm19", GameMc10::m3zm19arrz1);
  EXPECT_TRUE(l().puz_solved[7]);
  game().settle();
  game().tap("m3zm19.mc");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Key}));
}

TEST_F(NewGame, TheCoinsArmThePanelsDialsWithoutLockingInput) {
  for (int coin : {YellowCoin, GreenCoin, RedCoin, BlueCoin, CluePaper3}) game().give(coin);
  game().visit("zoom30");
  for (int coin : {RedCoin, YellowCoin, BlueCoin}) game().use(coin, "m1zm30");
  EXPECT_TRUE(l().i_hit[23] && l().i_hit[25] && l().i_hit[26]);
  EXPECT_EQ(game().at("m1zm30").frame(), 1);
  EXPECT_TRUE(game().at("m1zm30.a3").visible());
  EXPECT_FALSE(game().at("m1zm30.a2").visible());
  EXPECT_FALSE(l().inputLocked());
  game().use(GreenCoin, "m1zm30");
  EXPECT_EQ(game().at("m1zm30").frame(), 2);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game().bar(), (std::vector<int>{CluePaper3}));
  // The hall's copy shows the panel with its coins in and its dials waiting.
  game().visit("main1");
  EXPECT_EQ(game().at("m1zm30").frame(), 2);
  EXPECT_EQ(game().failures(), 0);
  game().visit("zoom30");

  l().paper2_click = true;
  game().setDials("m1zm30", GameMc10::m1zm30arrz1);
  EXPECT_TRUE(l().puz_solved[8]);
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{}));  // the letter is used up as the lock opens
  game().tap("m1zm30.mc");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{DiamondPiece3}));
}

}  // namespace
}  // namespace qv::level10::test
