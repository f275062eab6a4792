// The front door: one pull on its ring, and the level is done. Nothing takes a press from the
// pull to the end screen, and a game saved meanwhile is kept whole.
#include "fixture.h"
#include "support/pointer.h"

namespace qv::level03::test {
namespace {

// Presses Home whatever covers it: under the input lock nothing may take it. The heads-up
// display is the level clip's own, or its child `hud`'s.
void pressHome(Farm& farm) {
  Clip& home = farm.at(farm.run().clip().child("hud") ? "hud.Home_btn" : "Home_btn");
  qv::testing::tapAt(farm.run().stage(), farm.middle(home));
}

TEST_F(NewGame, FromTheRingToTheEndScreenNothingTakesAPressAndASaveKeepsTheGame) {
  for (int k = 1; k <= 10; ++k) l().coin_Hit[k] = true;
  farm.show("zoom32");
  ASSERT_EQ(farm.at("coinbox").label(), "s");
  farm.tap("coinbox.hit");
  EXPECT_TRUE(l().drinageclick);
  EXPECT_TRUE(l().inputLocked());
  pressHome(farm);
  for (int frames = 0; farm.at("coinbox").label() != "k" && frames < 200; ++frames) farm.wait(40);
  ASSERT_EQ(farm.at("coinbox").label(), "k");
  farm.wait(150);
  pressHome(farm);
  EXPECT_FALSE(farm.run().props().removegame);
  EXPECT_EQ(farm.label(), "zoom32");
  l().saveData();
  farm.wait(60);
  EXPECT_EQ(farm.label(), "cong");
  EXPECT_FALSE(l().inputLocked());

  // Continued, the pulled ring ends the level at once where it was pulled.
  Farm again(farm.run().storage());
  again.run().enter();
  ASSERT_TRUE(again.at("btnContinue").visible());
  again.cont();
  EXPECT_EQ(again.label(), "cong");
  EXPECT_EQ(again.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
