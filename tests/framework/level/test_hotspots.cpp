// Locks, one-shot hotspots and pickups, each with its own state on the clip it armed.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

TEST(Lock, DialsShowOneToFramesLessOneAndTheRightTurnOpensIt) {
  PackedRun h;
  h.enter();
  h.play();
  for (int turn = 1; turn <= 6; ++turn) h.tap("drawer1.a3");  // 7 frames: 2 to 6, then 1
  EXPECT_EQ(h.at("drawer1.a3").frame(), 1);
  EXPECT_EQ(h.played("quor_click"), 6);
  h.tap("drawer1.a1");
  h.tap("drawer1.a2");
  EXPECT_FALSE(h.level().drawer_open);
  h.tap("drawer1.a2");  // 2, 3, 1, 1: the turn that sets the last dial right opens it at once
  EXPECT_TRUE(h.level().drawer_open);
  EXPECT_TRUE(h.level().record().flag("drawer_open"));
  EXPECT_EQ(h.played("quor_drawer"), 1);
  EXPECT_EQ(h.level().lockHooks, 1);
  EXPECT_TRUE(h.level().inputLocked());
  h.tap("drawer1.a1");  // disarmed
  h.settle();
  EXPECT_FALSE(h.level().inputLocked());  // its end script lifted the lock
  EXPECT_EQ(h.at("drawer1").frame(), h.at("drawer1").totalFrames());
  EXPECT_TRUE(h.at("drawer1.oc").visible());
  h.tap("drawer1.oc");
  h.wait(kFlight);
  EXPECT_TRUE(h.level().key_taken);
  EXPECT_EQ(h.level().inventory().kindIn(1), Key);
  // Entering the view again shows the open drawer, without its key.
  h.tap("stand");
  h.tap("main1");
  h.settle();
  EXPECT_EQ(h.at("drawer1").frame(), h.at("drawer1").totalFrames());
  EXPECT_FALSE(h.at("drawer1.oc").visible());
}

TEST(Lock, AnAnswerTheDialsCannotShowFailsAtArming) {
  PackedRun h;
  h.enter();
  h.play();
  Flag solved(h.level().flagRegistry(), "never");
  // Dials of 7 frames show 1 to 6.
  EXPECT_THROW(h.level().openLock(h.at("drawer1"), {.dials = "a", .answer = {1, 7, 1}, .solved = solved}),
               ScriptError);
  EXPECT_NO_THROW(h.level().openLock(h.at("drawer1"), {.dials = "a", .answer = {1, 6, 1}, .solved = solved}));
}

TEST(Lock, APreconditionHoldsTheRightAnswerBackUntilItIsTrue) {
  PackedRun h;
  h.enter();
  h.play();
  Flag solved(h.level().flagRegistry(), "second_open");
  Flag needs(h.level().flagRegistry(), "clue_seen");
  // A second lock on the same clip replaces the first one's state on that clip only.
  h.level().openLock(h.at("drawer1"), {.dials = "a", .answer = {2, 1, 1}, .solved = solved, .needs = needs});
  h.tap("drawer1.a1");
  EXPECT_FALSE(solved);
  EXPECT_FALSE(h.level().drawer_open);
  needs = true;
  for (int turn = 1; turn <= 6; ++turn) h.tap("drawer1.a2");  // back on 1: 2, 1, 1 again, clue seen
  EXPECT_TRUE(solved);
}

TEST(OneShot, ATapSetsItsFlagAndPlaysOnce) {
  PackedRun h;
  h.enter();
  h.play();
  h.tap("shit1");
  ASSERT_EQ(h.label(), "main2");
  h.tap("box1.hit");
  EXPECT_TRUE(h.level().box_open);
  EXPECT_TRUE(h.level().record().flag("box_open"));
  EXPECT_TRUE(h.level().inputLocked());
  EXPECT_EQ(h.played("quor_click"), 1);
  h.settle();
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.at("box1").frame(), h.at("box1").totalFrames());
  EXPECT_FALSE(h.at("box1.hit").has(ClipEvent::Click, "qv.oneshot"));  // fired once
  h.tap("box1.oc");                                                    // the reward inside
  h.wait(kFlight);
  EXPECT_TRUE(h.level().box_taken);
}

TEST(Hotspots, ManyLiveAtOnceAndNoneActsForAnother) {
  PackedRun h;
  h.enter();
  h.play();
  // Two one-shots and two pickups armed in one view; each tap acts on its own clip's state.
  h.tap("stand");
  Flag first(h.level().flagRegistry(), "first_tap");
  Flag second(h.level().flagRegistry(), "second_tap");
  h.level().Click_Movefun(h.at("stand"), h.at("stand"), first, 2, "");
  h.level().Click_Movefun(h.at("order"), h.at("order"), second, 2, "");
  h.tap("order.b1");
  EXPECT_TRUE(second);
  EXPECT_FALSE(first);
  EXPECT_EQ(h.at("stand").frame(), 1);
  h.level().enabletrue();
  h.tap("stand");
  EXPECT_TRUE(first);
}

// The end-of-flight hook runs once the item flag's field is set and before its record key: what
// it writes is in the record first, and a flag it clears in field and record stays cleared.
TEST(Pickup, TheFlagSetHookRunsBetweenTheFieldAndTheRecordOfTheItemFlag) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().box_open = true;
  bool recordHadItem = true;
  h.level().atFlagSet = [&](int, Flag&) {
    recordHadItem = h.level().record().flag("stone_taken");
    h.level().box_open = false;
  };
  h.tap("psymbol1");
  h.wait(1600);
  ASSERT_EQ(h.level().flagSets.size(), 1u);
  EXPECT_TRUE(h.level().flagSets[0].field);
  EXPECT_FALSE(h.level().flagSets[0].recorded);
  EXPECT_TRUE(h.level().flagSets[0].slotWritten);
  EXPECT_FALSE(recordHadItem);
  EXPECT_TRUE(h.level().record().flag("stone_taken"));
  EXPECT_FALSE(h.level().record().flag("box_open"));
  EXPECT_FALSE(h.level().box_open);
  EXPECT_EQ(h.level().landed, 1);
  EXPECT_EQ(h.failures(), 0);
}

TEST(Pickup, FliesIntoTheFirstEmptySlotAndWritesItAtTheLanding) {
  PackedRun h;
  h.enter();
  h.play();
  h.tap("psymbol1");
  EXPECT_FALSE(h.at("psymbol1").visible());
  EXPECT_TRUE(h.level().inputLocked());
  EXPECT_EQ(h.played("quor_itemcollect"), 1);
  h.wait(1599);
  EXPECT_FALSE(h.level().stone_taken);
  h.wait(1);
  EXPECT_TRUE(h.level().stone_taken);  // at 1.6 s: flag, slot entry and "saved" together
  EXPECT_EQ(h.level().record().slot(1), (SlotEntry{Stone, "i1"}));
  EXPECT_EQ(h.level().landed, 1);
  EXPECT_TRUE(h.level().inputLocked());
  h.wait(200);
  EXPECT_FALSE(h.level().inputLocked());  // input back 0.2 s later
  EXPECT_TRUE(h.at("hud.mcContent.mcContainer.i1").visible());
  EXPECT_EQ(h.at("hud.mcContent.mcContainer.i1").frame(), Stone);
}

TEST(Pickup, OneFlightAtATimeEvenWhenAHookLiftsTheLockEarly) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().drawer_open = true;  // the drawer shows its key
  h.tap("stand");
  h.tap("main1");
  h.settle();
  h.tap("psymbol1");
  h.wait(1000);            // the stone has flown past the drawer
  h.level().enabletrue();  // as a level's hook may do
  h.tap("drawer1.oc");     // waits for the stone to land
  EXPECT_FALSE(h.at("drawer1.oc").visible());
  h.wait(600);
  EXPECT_TRUE(h.level().stone_taken);
  EXPECT_FALSE(h.level().key_taken);
  EXPECT_TRUE(h.level().inputLocked());  // the key is on its way
  h.wait(kFlight);
  EXPECT_TRUE(h.level().key_taken);
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.level().inventory().kindIn(1), Stone);
  EXPECT_EQ(h.level().inventory().kindIn(2), Key);
}

TEST(Pickup, AnItemAlreadyTakenIsNeverGivenTwice) {
  PackedRun h;
  h.enter();
  h.play();
  h.tap("psymbol1");
  h.wait(kFlight);
  // Another clip armed with the same item gives nothing and goes.
  h.level().object_takenfun(h.at("drawer1"), Stone, h.level().stone_taken);
  h.tap("drawer1");
  EXPECT_FALSE(h.at("drawer1").visible());
  EXPECT_FALSE(h.level().inputLocked());
  h.level().clickFunction(Stone, h.level().gem_taken);  // a kind already held
  h.wait(kFlight);
  EXPECT_FALSE(h.level().gem_taken);
  EXPECT_FALSE(h.level().inventory().placed(2));
}

TEST(Pickup, AFullBarLeavesThePickupWhereItIs) {
  PackedRun h;
  h.enter();
  h.play();
  for (int k = 1; k <= 6; ++k) h.level().inventory().putStartingItem(k, k + 1);
  h.tap("psymbol1");
  EXPECT_TRUE(h.at("psymbol1").visible());
  EXPECT_FALSE(h.level().inputLocked());
}

TEST(Response, ATapShowsItsResultBeforeTheNextFrame) {
  PackedRun h;
  h.enter();
  h.play();
  const std::uint64_t before = h.stage().now();
  h.tap("drawer1.a1");
  EXPECT_EQ(h.stage().now(), before);
  EXPECT_EQ(h.at("drawer1.a1").frame(), 2);
  h.tap("stand");
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_EQ(h.stage().now(), before);
}

}  // namespace
}  // namespace qv::fw::test
