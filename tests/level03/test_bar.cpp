// The bar in level 3: only a move over a slot shows its name and only a release on a slot clears
// it; a view item pressed inside an inner view stays put; a drop starts its target before it locks
// input.
#include "fixture.h"
#include "framework/inventory.h"
#include "support/pointer.h"

namespace qv::level03::test {
namespace {

TEST_F(NewGame, OnlyAMoveOverASlotShowsItsNameAndOnlyAReleaseOnOneClearsIt) {
  farm.give(Gourd, l().pear_taken);
  // The garden's plain ground, off the slots.
  qv::testing::expectNameOnlyOnMove(farm.run(), farm.hud("txtObject"), Gourd, "bottle gourd", {640, 470});
  EXPECT_EQ(farm.failures(), 0);
}

TEST_F(NewGame, TheCluePaperPressedInTheTornPaperOpensNothingAndStaysInItsSlot) {
  farm.give(TornCorner, l().bp_taken[1]);
  farm.give(CluePaper, l().cluepaper_taken);
  farm.pressItem(TornCorner);
  farm.settle();
  ASSERT_EQ(farm.label(), "iner1");
  const Point home = farm.slotMiddle(CluePaper);
  Stage& stage = farm.run().stage();
  stage.pointerDown(home);
  stage.pointerMove({300, 250});
  farm.wait(50);
  EXPECT_EQ(farm.slotMiddle(CluePaper), home) << "it is not dragged";
  stage.pointerUp({300, 250});
  farm.settle();
  EXPECT_EQ(farm.label(), "iner1");
  EXPECT_EQ(farm.slotMiddle(CluePaper), home);
  EXPECT_EQ(farm.failures(), 0);
}

// The stick into the press's socket: the wheel plays before input is locked, and the release
// returns with the lock on, which the wheel's end lifts.
TEST_F(NewGame, ADropStartsItsTargetThenLocksInput) {
  farm.give(Stick, l().stick_taken);
  farm.walkTo("main3", "zoom7");
  Clip& wheel = farm.at("wheel");
  bool lockedAsItPlayed = true;
  l().onFrame(wheel, 1, [&] { lockedAsItPlayed = l().inputLocked(); });
  farm.use(Stick, "wheel.w");
  ASSERT_TRUE(l().stick_Hit);
  EXPECT_FALSE(lockedAsItPlayed);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_TRUE(wheel.playing());
  EXPECT_FALSE(farm.inBar(Stick));
  farm.settle();
  EXPECT_FALSE(l().inputLocked());
  farm.tap("wheel.key1");
  farm.settle();
  EXPECT_TRUE(farm.inBar(Key));
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
