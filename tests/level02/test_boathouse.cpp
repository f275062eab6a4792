// The boathouse's puzzles: the tank, the loft window, the wall locker, the symbol panel and the
// winch that raises the sluice gate.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level02::test {
namespace {

TEST_F(NewGame, TheTankGivesTheCrateAndTheWetGrapnelEachOnItsOwn) {
  cove.give(RopeWithAnchor3, l().longrope_taken1);
  cove.show("zoom3");
  cove.use(RopeWithAnchor3, "box_water");
  EXPECT_TRUE(l().water_hit);
  cove.settle();
  EXPECT_FALSE(l().inputLocked());
  cove.tap("box_water.ve_mc");
  cove.settle();
  EXPECT_TRUE(cove.inBar(RopeWithAnchor26));
  EXPECT_TRUE(cove.at("box_water.oc").visible()) << "the crate stays on offer";
  cove.show("main3");
  cove.show("zoom3");
  EXPECT_FALSE(cove.at("box_water.ve_mc").visible());
  cove.tap("box_water.oc");
  cove.settle();
  EXPECT_TRUE(cove.inBar(WoodenBox));
  EXPECT_EQ(cove.failures(), 0);
}

// The net first, then the spyglass, only at the bare window; each re-entry shows the stage.
TEST_F(NewGame, TheLoftWindowOpensInTwoStages) {
  cove.give(Cutter, l().wheel_taken1);
  cove.give(Binocular8, l().binacular_taken1);
  cove.show("zoom7");
  cove.use(Binocular8, "zm7_mc.hit");
  EXPECT_FALSE(l().zm7_hit1) << "the spyglass before the net is cut";
  cove.use(Cutter, "zm7_mc.hit");
  EXPECT_TRUE(l().zm7_hit);
  cove.settle();
  EXPECT_EQ(cove.at("zm7_mc").frame(), 19);
  cove.show("main3");
  EXPECT_EQ(cove.at("zm7_mc").label(), "a2");
  cove.show("zoom7");
  EXPECT_EQ(cove.at("zm7_mc").label(), "a2");
  EXPECT_FALSE(l().inputLocked());
  cove.use(Binocular8, "zm7_mc.hit1");
  EXPECT_TRUE(l().zm7_hit1);
  cove.settle();
  EXPECT_EQ(cove.at("zm7_mc").frame(), cove.at("zm7_mc").totalFrames());
  EXPECT_TRUE(l().clue_Corrected1);
  EXPECT_FALSE(l().inputLocked());
  cove.show("main3");
  cove.show("zoom7");
  EXPECT_EQ(cove.at("zm7_mc").frame(), cove.at("zm7_mc").totalFrames());
}

// The right code does nothing before the mast has been seen; afterwards the turn that completes
// it opens the locker.
TEST_F(NewGame, TheLockerOpensOnItsCodeOnlyOnceTheMastHasBeenSeen) {
  cove.show("zoom8");
  const int code[] = {3, 5, 4, 2};
  for (int k = 1; k <= 4; ++k) cove.turn("puzz8.n" + std::to_string(k), code[k - 1]);
  EXPECT_FALSE(l().puzzlesolved[3]);
  l().zm7_hit1 = true;
  cove.turn("puzz8.n4", 3);
  cove.turn("puzz8.n4", 2);
  EXPECT_TRUE(l().puzzlesolved[3]);
  cove.settle();
  cove.tap("puzz8.oc");
  cove.settle();
  EXPECT_TRUE(cove.inBar(Symbol9));
}

// Either medallion first: it fills its own hollow; the second opens the panel 200 ms later, with
// input coming back as it starts.
TEST_F(NewGame, ThePanelTakesBothMedallionsInEitherOrder) {
  for (bool starFirst : {true, false}) {
    SCOPED_TRACE(starFirst ? "the star first" : "the shell first");
    for (fw::Flag* f :
         {&l().sym1_hit, &l().sym2_hit, &l().puzzlesolved[5], &l().symbol_taken1, &l().symbol_taken2})
      f->set(false);
    cove.give(Symbol9, l().symbol_taken1);
    cove.give(Symbol14, l().symbol_taken2);
    cove.show("main3");
    cove.show("zoom13");
    const int first = starFirst ? Symbol9 : Symbol14, second = starFirst ? Symbol14 : Symbol9;
    cove.use(first, "zm13_mc.hit");
    cove.settle();
    Clip& panel = cove.at("zm13_mc");
    EXPECT_EQ(panel.frame(), 1);
    EXPECT_EQ(panel.at(starFirst ? "n2" : "n1").frame(), panel.at("n1").totalFrames());
    EXPECT_EQ(panel.at(starFirst ? "n1" : "n2").frame(), 1);
    EXPECT_FALSE(l().inputLocked());
    cove.use(second, "zm13_mc.hit");
    EXPECT_TRUE(l().puzzlesolved[5]);
    EXPECT_TRUE(l().inputLocked());
    cove.wait(190);
    EXPECT_EQ(panel.frame(), 1);
    cove.wait(30);
    EXPECT_GT(panel.frame(), 1);
    EXPECT_FALSE(l().inputLocked());
    cove.settle();
    EXPECT_EQ(panel.frame(), panel.totalFrames());
    EXPECT_EQ(cove.itemsInBar(), 0);
  }
}

// The bar, then the chain, then the brake knob; the raised gate leads into the cave, silently.
TEST_F(NewGame, TheWinchRaisesTheGateInThreeStages) {
  cove.give(Lever15, l().knob_taken1);
  cove.give(ChainWithAnchor, l().chainHook_taken1);
  cove.show("zoom16");
  cove.use(ChainWithAnchor, "zm16_mc.hit");
  EXPECT_FALSE(l().chai_hit) << "the chain before the bar";
  cove.use(Lever15, "zm16_mc.hit");
  cove.settle();
  EXPECT_EQ(cove.at("zm16_mc").frame(), 14);
  cove.show("main3");
  cove.show("zoom16");
  EXPECT_EQ(cove.at("zm16_mc").frame(), 14);
  cove.use(ChainWithAnchor, "zm16_mc.ch_hit");
  cove.settle();
  EXPECT_EQ(cove.at("zm16_mc").frame(), 15);
  EXPECT_FALSE(l().inputLocked());
  cove.show("main3");
  cove.show("zoom16");
  cove.tap("zm16_mc.knob_hit");
  cove.settle();
  EXPECT_TRUE(l().Knob_touch);
  Clip& gate = cove.at("zm16_mc");
  EXPECT_EQ(gate.frame(), gate.totalFrames());
  cove.show("main3");
  cove.show("zoom16");
  const int arrows = cove.played("quor_arrowsnd");
  cove.tap("zm16_mc.door_bg");
  cove.settle();
  EXPECT_EQ(cove.label(), "main4");
  EXPECT_EQ(cove.played("quor_arrowsnd"), arrows);
}

// The room's pictures show each puzzle's stage and leave every tap to the link of its close-up.
TEST_F(NewGame, TheBoathouseShowsItsPuzzlesAndLeadsIntoTheirCloseUps) {
  l().zm7_hit = true;
  l().sym1_hit = true;
  l().zm16_hit = true;
  l().chai_hit = true;
  cove.show("main3");
  EXPECT_EQ(cove.at("zm7_mc").label(), "a2");
  EXPECT_EQ(cove.at("zm13_mc.n2").frame(), cove.at("zm13_mc.n2").totalFrames());
  EXPECT_EQ(cove.at("zm16_mc").frame(), 15);
  for (const char* view : {"zoom7", "zoom8", "zoom9", "zoom10", "zoom13", "zoom16"}) {
    cove.show("main3");
    cove.tap(view);
    cove.settle();
    EXPECT_EQ(cove.label(), view);
  }
}

}  // namespace
}  // namespace qv::level02::test
