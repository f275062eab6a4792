// The gate works' panel: the two Buttons into their sockets, in either order, then both buttons
// pressed in one visit.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level02::test {
namespace {

TEST_F(NewGame, TheButtonsGoInEitherOrderAndBothMustBePressedInOneVisit) {
  l().bomb_Hit = true;
  l().firestick_Hit = true;
  cove.give(Button22, l().button_taken1);
  cove.give(Button24, l().button_taken2);
  cove.show("zoom35");
  cove.use(Button24, "zm35_mc.hit");
  EXPECT_TRUE(l().button_Hit2);
  cove.settle();
  Clip& panel = cove.at("zm35_mc");
  EXPECT_EQ(panel.label(), "i");
  EXPECT_EQ(panel.at("b2").frame(), panel.at("b2").totalFrames());
  EXPECT_FALSE(l().inputLocked());
  cove.use(Button22, "zm35_mc.hit");
  cove.settle();
  ASSERT_EQ(panel.label(), "j");
  const int clicks = cove.played("quor_click");
  cove.tap("zm35_mc.btn1");
  EXPECT_TRUE(l().button_click1);
  EXPECT_EQ(cove.at("zm35_mc.btn1").frame(), 2);
  cove.tap("downbtn");
  cove.settle();
  ASSERT_EQ(cove.label(), "zoom34");
  EXPECT_TRUE(cove.at("zm34_mc.n1").visible() && cove.at("zm34_mc.n2").visible());
  cove.tap("zm34_mc");
  cove.settle();
  ASSERT_EQ(cove.label(), "zoom35");
  EXPECT_FALSE(l().button_click1) << "a press of an earlier visit does not count";
  cove.tap("zm35_mc.btn2");
  cove.tap("zm35_mc.btn1");
  EXPECT_EQ(cove.label(), "zoom36");
  EXPECT_EQ(cove.played("quor_click"), clicks);
  EXPECT_FALSE(l().inputLocked());
  cove.wait(320);
  EXPECT_EQ(cove.label(), "zoom38");
}

// The bared face shows the panel's sockets, and takes the Buttons as well as the panel does;
// the second one in, the view steps up to the panel's buttons.
TEST_F(NewGame, TheButtonsAreSeatedFromTheBaredFaceToo) {
  l().bomb_Hit = true;
  cove.give(Button22, l().button_taken1);
  cove.give(Button24, l().button_taken2);
  cove.show("zoom34");
  cove.use(Button22, "zm34_mc");
  cove.settle();
  EXPECT_FALSE(l().button_Hit1) << "the rockfall still covers the panel";
  cove.show("main1");
  l().firestick_Hit = true;
  cove.show("zoom34");
  cove.use(Button22, "zm34_mc");
  cove.settle();
  EXPECT_TRUE(l().button_Hit1);
  EXPECT_FALSE(cove.inBar(Button22));
  EXPECT_TRUE(cove.at("zm34_mc.n1").visible());
  EXPECT_FALSE(cove.at("zm34_mc.n2").visible());
  EXPECT_FALSE(l().inputLocked());
  cove.use(Button24, "zm34_mc");
  cove.settle();
  ASSERT_EQ(cove.label(), "zoom35") << "with both in, the view steps up to the panel";
  EXPECT_EQ(cove.at("zm35_mc").label(), "j") << "the panel's buttons stand ready";
}

}  // namespace
}  // namespace qv::level02::test
