// A one-shot tap that leaves input free or takes its hand cursor with it, as a knob turned once.
#include <gtest/gtest.h>

#include "fixture.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct ShotCase {
  const char* what;
  bool locks;
  bool keepsHand;
};

TEST(OneShotVariant, TheTapLocksAndKeepsTheHandOnlyWhenAsked) {
  const ShotCase cases[] = {
      {"as every level had it", true, true},
      {"input left free", false, true},
      {"the hand goes", true, false},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.enter();
    h.play();
    h.tap("zoom1");
    Clip& stand = h.at("stand");
    h.level().Click_Movefun(stand, stand, h.level().order_solved, 2, "", c.locks, c.keepsHand);
    h.tap("stand");
    EXPECT_TRUE(h.level().order_solved);
    EXPECT_TRUE(stand.playing());
    EXPECT_EQ(h.level().inputLocked(), c.locks);
    EXPECT_EQ(stand.handCursor(), c.keepsHand);
    h.level().order_solved = false;
    h.tap("stand");  // once only
    EXPECT_FALSE(h.level().order_solved);
    EXPECT_EQ(h.failures(), 0);
  }
}

// A knob that, once turned, leads on to another view a fixed time after the tap.
TEST(OneShotVariant, ItLeadsOnAfterItsDelayUnlessTheViewWasLeft) {
  for (bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "the view is left meanwhile" : "the player waits");
    PackedRun h;
    h.enter();
    h.play();
    h.tap("stand");
    ASSERT_EQ(h.label(), "zoom1");
    TestLevel& level = h.level();
    level.oneShot(h.at("stand"), {.flag = level.order_solved,
                                  .from = 2,
                                  .locks = false,
                                  .keepsHand = false,
                                  .goesTo = "main2",
                                  .goesAfterMs = 1000});
    h.tap("stand");
    EXPECT_TRUE(level.order_solved);
    EXPECT_FALSE(h.at("stand").handCursor());
    EXPECT_FALSE(level.inputLocked());
    EXPECT_EQ(h.played("quor_click"), 0);
    if (leaves) h.tap("main1");
    h.wait(990);
    EXPECT_EQ(h.label(), leaves ? "main1" : "zoom1");
    h.wait(20);
    EXPECT_EQ(h.label(), leaves ? "main1" : "main2");
    EXPECT_EQ(h.failures(), 0);
  }
}

TEST(OneShotVariant, ItsPartsAreNamedInTheClipItIsArmedOn) {
  PackedRun h;
  h.enter();
  h.play();
  h.tap("shit1");
  TestLevel& level = h.level();
  level.oneShot(h.at("box1"), {.tap = "hit", .flag = level.box_open, .from = 2, .goesTo = "main1"});
  h.tap("box1.hit");
  EXPECT_TRUE(level.box_open);
  EXPECT_EQ(h.label(), "main1");                                             // at once
  EXPECT_THROW(level.oneShot(h.at("drawer1"), {.tap = "a1"}), ScriptError);  // no flag
}

}  // namespace
}  // namespace qv::fw::test
