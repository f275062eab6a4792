// The end of the level: the crank in the gearbox, the works, the brake and the sea gate; and the
// hatch that leads into the works once both buttons are pressed.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

namespace qv::level02::test {
namespace {

TEST_F(NewGame, TheCrankIsSetAndTurnedWithInputFreeAndTheWorksTurnOnce) {
  cove.give(Lever25, l().knob_taken3);
  cove.show("zoom37");
  cove.use(Lever25, "zm37_mc");
  EXPECT_TRUE(l().knob_Hit);
  EXPECT_FALSE(l().inputLocked());
  cove.settle();
  cove.tap("zm37_mc.knob1");
  EXPECT_TRUE(l().talmocheck);
  EXPECT_FALSE(l().inputLocked());
  cove.settle();
  ASSERT_EQ(cove.label(), "zoom38");
  EXPECT_TRUE(l().puzzlesolved[45]);
  Clip& works = cove.at("zm38_mc");
  EXPECT_EQ(works.frame(), works.totalFrames());
  cove.show("zoom37");
  EXPECT_EQ(cove.label(), "zoom38") << "the turned crank sends on to the works";
  EXPECT_EQ(cove.at("zm38_mc").frame(), cove.at("zm38_mc").totalFrames());
  EXPECT_EQ(cove.failures(), 0);
}

TEST_F(NewGame, TheGateStandsShutUntilTheBrakeIsTurned) {
  cove.show("zoom39");
  EXPECT_EQ(cove.at("zm39_mc").frame(), 1);
  cove.tap("zoom40");
  cove.settle();
  EXPECT_EQ(cove.label(), "zoom40");
}

// The brake's turn locks input until it is done; a second after the tap the gate rises, and at
// its top the level ends with the record cleared.
TEST_F(NewGame, TheBrakeLetsTheGateRiseASecondAfterItsTurnAndTheLevelEnds) {
  l().talmocheck = true;
  cove.show("zoom40");
  cove.tap("zm40_mc.knob2");
  EXPECT_TRUE(l().talmocheck2);
  EXPECT_TRUE(l().inputLocked());
  cove.wait(900);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(cove.label(), "zoom40");
  cove.wait(150);
  ASSERT_EQ(cove.label(), "zoom39");
  EXPECT_GT(cove.at("zm39_mc").frame(), 1);
  EXPECT_EQ(cove.at("zoom40").y(), -196);
  cove.settle();
  EXPECT_EQ(cove.label(), "cong");
  EXPECT_TRUE(l().record().empty());
  EXPECT_EQ(cove.failures(), 0);
}

// Left before the second is up, the brake's jump holds back; the turned brake sends on at once
// at the next visit.
TEST_F(NewGame, TheBrakesJumpHoldsBackOnceItsCloseUpIsLeft) {
  cove.show("zoom40");
  cove.tap("zm40_mc.knob2");
  cove.wait(700);
  cove.show("zoom31");
  cove.wait(1000);
  EXPECT_EQ(cove.label(), "zoom31");
  cove.show("zoom40");
  EXPECT_EQ(cove.label(), "cong") << "on to the gate, which rises to the end";
}

// Both buttons pressed: the hatch opens and leads into the works 300 ms later, unless the
// player has gone elsewhere; the rockfall is no longer shown.
TEST_F(NewGame, TheOpenHatchLeadsIntoTheWorksAndTheRockfallIsNoMore) {
  l().button_click1 = true;
  l().button_click2 = true;
  cove.run().clip().jumpTo("zoom36");
  cove.wait(50);
  EXPECT_EQ(cove.at("zm36_mc").frame(), 2);
  cove.show("zoom31");
  cove.wait(400);
  EXPECT_EQ(cove.label(), "zoom31");
  cove.run().clip().jumpTo("zoom36");
  cove.wait(310);
  EXPECT_EQ(cove.label(), "zoom38");
  cove.show("zoom34");
  EXPECT_EQ(cove.label(), "main1");
}

// An inner view opened while a view's late jump is pending is not abandoned by it.
TEST_F(NewGame, ALateJumpLeavesAnInnerViewOpenedMeanwhileAlone) {
  struct Case {
    const char* view;
    std::function<void()> start;  // sets the jump going
    std::uint64_t before;         // until the bar takes presses again
  };
  const Case cases[] = {
      {"zoom30",
       [&] {
         l().boat1_hit = true;
         l().button_taken2 = true;
         cove.give(Oar, l().rod_taken1);
         cove.show("zoom30");
         cove.use(Oar, "boat_mc");
       },
       20},
      {"zoom36",
       [&] {
         l().button_click1 = true;
         l().button_click2 = true;
         cove.run().clip().jumpTo("zoom36");
       },
       20},
      {"zoom40",
       [&] {
         cove.show("zoom40");
         cove.tap("zm40_mc.knob2");
       },
       700},
  };
  cove.give(CluePaper, l().clue_taken1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    cove.show("zoom31");
    c.start();
    cove.wait(c.before);
    cove.pressItem(CluePaper);
    cove.wait(20);
    ASSERT_EQ(cove.label(), "iner6");
    cove.wait(1500);
    EXPECT_EQ(cove.label(), "iner6");
    cove.tap("closeBtn");
    cove.settle();
  }
}

}  // namespace
}  // namespace qv::level02::test
