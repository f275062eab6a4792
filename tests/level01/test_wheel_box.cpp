// The globe and the wheel box, played on a real stage: the Handle opens the globe's two parts,
// and the wheel is held and let go in each stage's window.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace qv::level01::test {
namespace {

struct WheelBox : NewGame {
  // Holds the grip until the wheel shows `angle`, then lets go.
  void turnTo(double angle) {
    h.press("cupb2.wheel.btn1");
    for (int frame = 0; frame < 130 && rotation() != angle; ++frame) h.wait(1000 / kFramesPerSecond + 1);
    ASSERT_EQ(rotation(), angle);
    h.release();
    h.settle();
  }
  double rotation() { return h.at("cupb2.wheel.rota").rotation(); }
};

TEST_F(WheelBox, TheHandleOpensTheGlobeAndTheBoxLeadsToItsWheel) {
  h.give(Handle, l().woodenstand_taken[5]);
  h.show("zoom10");
  h.use(Handle, "clobe.hit1.hit");
  EXPECT_TRUE(l().inputLocked());
  h.settle();
  EXPECT_TRUE(l().obj_hit[5]);
  EXPECT_TRUE(l().fixxFF) << "the second part plays after the first";
  EXPECT_EQ(h.at("clobe.hit2").frame(), h.at("clobe.hit2").totalFrames());
  EXPECT_FALSE(l().inputLocked());
  h.tap("clobe.hit2.box");
  h.settle();
  EXPECT_EQ(h.label(), "zoom12");
  h.show("main2");
  h.tap("zoom10");
  h.settle();
  EXPECT_EQ(h.label(), "zoom12") << "the globe's link now leads to the wheel";
  EXPECT_EQ(h.played("quor_arrowsnd"), 0);
}

TEST_F(WheelBox, AContinuedGameWithTheHandleInPlaysTheSecondPartThenArmsTheBox) {
  l().obj_hit[5] = true;
  h.level().goTo("zoom10");
  EXPECT_EQ(h.at("clobe.hit1").frame(), h.at("clobe.hit1").totalFrames());
  EXPECT_TRUE(l().fixxFF);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_TRUE(h.at("clobe.hit2").playing());
  h.settle();
  EXPECT_FALSE(l().inputLocked());
  h.tap("clobe.hit2.box");
  h.settle();
  EXPECT_EQ(h.label(), "zoom12");
}

TEST_F(WheelBox, FourStagesLetGoInTheirWindowsOpenTheBox) {
  l().obj_hit[5] = true;
  l().fixxFF = true;
  h.show("zoom12");
  ASSERT_EQ(rotation(), 0);
  turnTo(9);  // just past the first window: nothing
  EXPECT_FALSE(l().OpenFix[1]);
  EXPECT_EQ(h.at("cupb2.wheel").frame(), 1);
  turnTo(-3);  // a further 116 frames round
  EXPECT_TRUE(l().OpenFix[1]);
  EXPECT_EQ(h.at("cupb2.wheel").frame(), 2);
  turnTo(114);
  turnTo(72);
  EXPECT_TRUE(l().OpenFix[3]);
  EXPECT_EQ(h.at("cupb2.wheel").frame(), 4);
  turnTo(111);
  EXPECT_FALSE(l().FinisFix);
  turnTo(105);
  EXPECT_TRUE(l().FinisFix);
  EXPECT_FALSE(l().inputLocked());
  h.tap("cupb2.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Bag6));
  EXPECT_EQ(h.failures(), 0);
}

TEST_F(WheelBox, LeavingMidwayKeepsTheStagesForThePicturesButStartsTheWheelAgain) {
  l().obj_hit[5] = true;
  l().fixxFF = true;
  h.show("zoom12");
  turnTo(0);
  turnTo(111);
  ASSERT_TRUE(l().OpenFix[2]);
  h.show("main2");
  EXPECT_EQ(h.at("clobe.clobe1.box.wheel").frame(), 3);
  h.show("zoom15");
  EXPECT_EQ(h.at("clobe.clobe1.box.wheel").frame(), 1) << "the close view shows the wheel at rest";
  h.show("zoom10");
  EXPECT_EQ(h.at("clobe.hit2.box.wheel").frame(), 3);
  h.show("zoom12");
  EXPECT_EQ(h.at("cupb2.wheel").frame(), 1);
  turnTo(114);
  EXPECT_FALSE(l().OpenFix[3]) << "a new visit begins at the first stage";
  EXPECT_EQ(h.at("cupb2.wheel").frame(), 1);
}

}  // namespace
}  // namespace qv::level01::test
