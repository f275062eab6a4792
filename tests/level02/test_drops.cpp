// Drops that hold and drops that do not: an item let go on a target that is not ready for it
// stays in the bar and changes nothing.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level02::test {
namespace {

// Each a target not yet prepared for the item, or one that wants another.
TEST_F(NewGame, AnItemOnATargetThatIsNotReadyStaysInTheBar) {
  struct Case {
    const char* view;
    int kind;
    const char* onto;
    const char* hit;  // the flag that must stay false
  };
  const Case cases[] = {
      {"zoom34", MatchStick, "zm34_mc", "firestick_Hit"},      // before the Bomb
      {"zoom7", Binocular8, "zm7_mc.hit", "zm7_hit1"},         // before the net is cut
      {"zoom16", ChainWithAnchor, "zm16_mc.hit", "chai_hit"},  // before the bar
      {"zoom3", RopeWithAnchor26, "box_water", "water_hit"},   // the wet one is not the one
  };
  cove.give(MatchStick, l().matchstick_taken1);
  cove.give(Binocular8, l().binacular_taken1);
  cove.give(ChainWithAnchor, l().chainHook_taken1);
  cove.give(RopeWithAnchor26, l().vehook_taken1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    cove.show(c.view);
    cove.use(c.kind, c.onto);
    cove.settle();
    EXPECT_TRUE(cove.inBar(c.kind));
    EXPECT_EQ(l().flagValue(c.hit), false);
    EXPECT_FALSE(l().inputLocked());
  }
  EXPECT_EQ(cove.itemsInBar(), 4);
}

// The oar waits for the red Button to be out of the rowlock; the rope's stage alone is not enough.
TEST_F(NewGame, TheOarIsRefusedUntilTheButtonIsTaken) {
  cove.give(RopeWithAnchor26, l().vehook_taken1);
  cove.give(Oar, l().rod_taken1);
  cove.show("zoom30");
  cove.use(RopeWithAnchor26, "boat_mc");
  cove.settle();
  Clip& boat = cove.at("boat_mc");
  ASSERT_EQ(boat.frame(), 27);
  cove.use(Oar, "boat_mc");
  cove.settle();
  EXPECT_FALSE(l().boat2_hit);
  EXPECT_TRUE(cove.inBar(Oar));
  cove.tap("boat_mc.zoom32");
  cove.settle();
  cove.tap("zm32_mc");
  cove.settle();
  cove.tap("downbtn");
  cove.settle();
  ASSERT_EQ(cove.label(), "zoom30");
  EXPECT_FALSE(cove.at("boat_mc.oc").visible());
  cove.use(Oar, "boat_mc");
  EXPECT_TRUE(l().boat2_hit);
  EXPECT_EQ(cove.at("boat_mc").frame(), 28);
  EXPECT_TRUE(l().puzzlesolved[67]);
  cove.wait(250);
  EXPECT_EQ(cove.label(), "main1");
}

// In the rowlock's close-up the oar goes in as well, once the Button is out of it.
TEST_F(NewGame, TheOarGoesInFromTheRowlocksCloseUpOnceItIsFree) {
  l().boat1_hit = true;
  cove.give(Oar, l().rod_taken1);
  cove.show("zoom32");
  cove.use(Oar, "zm32_boat");
  cove.settle();
  EXPECT_FALSE(l().boat2_hit) << "the Button still lies across the rowlock";
  EXPECT_TRUE(cove.inBar(Oar));
  cove.tap("zm32_mc");
  cove.settle();
  cove.use(Oar, "zm32_boat");
  cove.settle();
  EXPECT_TRUE(l().boat2_hit);
  EXPECT_FALSE(cove.inBar(Oar));
  EXPECT_TRUE(l().puzzlesolved[67]) << "the boat's close-up showed the oar in place";
  cove.wait(250);
  EXPECT_EQ(cove.label(), "main1");
  EXPECT_FALSE(l().inputLocked());
}

// The boat's return to the shore holds back when the player has gone on meanwhile.
TEST_F(NewGame, TheBoatsReturnHoldsBackOnceItsCloseUpIsLeft) {
  l().boat1_hit = true;
  cove.give(Oar, l().rod_taken1);
  l().button_taken2 = true;
  cove.show("zoom30");
  cove.use(Oar, "boat_mc");
  cove.show("zoom31");
  EXPECT_EQ(cove.label(), "zoom31");
  cove.show("zoom30");
  EXPECT_EQ(cove.label(), "zoom30") << "the close-up ends on the shore only once";
}

}  // namespace
}  // namespace qv::level02::test
