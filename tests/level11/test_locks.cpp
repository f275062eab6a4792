// The locks open only once their clue is seen, at the dial turn that completes them, and use up
// the thing that gave their clue; the one-shots play the clip that was tapped; the show-bill
// board's flap folds down once.
#include "fixture.h"

namespace qv::level11::test {
namespace {

TEST_F(NewGame, ThePropsChestOpensOnceTheTokenIsLookedAtAndUsesItUp) {
  for (int kind : {Star6, Token, Star12}) game().give(kind);
  game().visit("zoom11");
  game().setDials("puz11", GameMc11::ansarr11);
  EXPECT_FALSE(l().puzzlesolved[5]);
  EXPECT_FALSE(l().inputLocked());

  game().pressItem(Token);
  game().release();
  ASSERT_EQ(game().label(), "iner3");
  game().tap("closeBtn");
  game().visit("zoom11");
  EXPECT_EQ(game().at("puz11.q1").frame(), 1);  // the dials start afresh
  const int slides = game().played("quor_slide");
  game().setDials("puz11", GameMc11::ansarr11);
  EXPECT_TRUE(l().puzzlesolved[5]);
  EXPECT_EQ(game().played("quor_slide"), slides + 1);
  game().settle();
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Star6, Star12}));
  game().tap("puz11.obj9");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Star6, Star12, Knife}));
  EXPECT_EQ(game().failures(), 0);
}

TEST_F(NewGame, TheLockerOpensAfterTheSkyAndTakesTheGlasses) {
  game().give(Binocular);
  game().pressItem(Binocular);
  game().release();
  ASSERT_EQ(game().label(), "iner1");
  EXPECT_TRUE(l().puzzlesolved[18]);
  game().tap("closeBtn");
  game().visit("main2");
  game().tap("zoom21A");
  ASSERT_EQ(game().label(), "zoom22");
  game().setDials("puz22", GameMc11::ansarr22);
  game().settle();
  EXPECT_TRUE(l().puzzlesolved[9]);
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear}));
}

TEST_F(NewGame, TheTubOpensAtOneTapOnItself) {
  game().visit("zoom3");
  game().tap("puz3");
  EXPECT_TRUE(l().puzzlesolved[1]);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_TRUE(game().at("puz3").playing());
  game().settle();
  EXPECT_FALSE(l().inputLocked());
  game().tap("puz3.obj3");
  game().settle();
  EXPECT_EQ(game().bar(), (std::vector<int>{Spear, Wheel3}));
  game().visit("zoom3");
  EXPECT_EQ(game().at("puz3").frame(), game().at("puz3").totalFrames());
  EXPECT_FALSE(game().at("puz3.obj3").visible());
}

TEST_F(NewGame, ThePanelsFlapFoldsDownOnceAndStays) {
  game().tap("panel.btn");
  EXPECT_TRUE(l().panel_viewed);
  EXPECT_EQ(game().at("panel").frame(), 2);
  EXPECT_FALSE(l().inputLocked());
  game().visit("main2");
  game().visit("main1");
  EXPECT_EQ(game().at("panel").frame(), 2);
}

TEST_F(NewGame, TheStrongboxWaitsForThePosterOfTheClowns) {
  game().visit("zoom21");
  game().setDials("puz21", GameMc11::ansarr21);
  EXPECT_FALSE(l().puzzlesolved[8]);
  game().visit("zoom20");
  EXPECT_TRUE(l().puzzlesolved[7]);
  game().visit("zoom21");
  game().setDials("puz21", GameMc11::ansarr21);
  EXPECT_TRUE(l().puzzlesolved[8]);
}

}  // namespace
}  // namespace qv::level11::test
