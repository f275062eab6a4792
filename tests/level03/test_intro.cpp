// The intro on the lane: nothing takes a tap while the traveller walks in, and then the garden
// shows; a game continued on the lane plays it again.
#include "fixture.h"
#include "support/pointer.h"

namespace qv::level03::test {
namespace {

// A tap on Home while the intro plays: the level clip is the shell's to take off the screen.
void tapHome(Farm& farm) {
  qv::testing::tapAt(farm.run().stage(), farm.middle(farm.hud("Home_btn")));
  farm.wait(20);
}

TEST(Intro, ANewGameWalksInWithNothingTakingATapThenShowsTheGarden) {
  Farm farm;
  farm.run().enter();
  farm.tap("btnPlay");
  farm.settle();
  farm.tap("backbtn");
  farm.wait(200);
  ASSERT_EQ(farm.label(), "main1");
  EXPECT_TRUE(farm.at("man").playing());
  EXPECT_TRUE(farm.level().inputLocked());
  tapHome(farm);
  EXPECT_TRUE(farm.run().clip().onDisplay()) << "Home took a tap during the intro";
  EXPECT_EQ(farm.label(), "main1");
  farm.settle();
  EXPECT_EQ(farm.label(), "main2");
  EXPECT_FALSE(farm.level().inputLocked());
  EXPECT_EQ(farm.failures(), 0);
}

TEST(Intro, AGameContinuedOnTheLanePlaysItAgain) {
  Farm farm(savedGame(
      {{"saved", "saved"}, {"labelname", "main1"}, {"pear_taken", true}, {"inven1", slotEntry(Gourd)}}));
  farm.run().enter();
  farm.tap("btnContinue");
  farm.wait(200);
  ASSERT_EQ(farm.label(), "main1");
  EXPECT_TRUE(farm.at("man").playing());
  EXPECT_TRUE(farm.level().inputLocked());
  farm.settle();
  EXPECT_EQ(farm.label(), "main2");
  EXPECT_TRUE(farm.inBar(Gourd));
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
