// Views that send the player on from their body: at once, or later unless the view was left.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom1 sends on to main2 once the order is solved: at once, or `delayMs` later.
struct SendsOn : TestLevel {
  SendsOn(LevelDevices d, SoundPanelFactory p, std::uint64_t delayMs) : TestLevel(d, std::move(p)) {
    closeUp("zoom1", backTo("main1"), [this, delayMs] {
      if (!order_solved) return;
      if (delayMs == 0) return goTo("main2");
      after(
          delayMs, [this] { goTo("main2"); }, Hold::View);
    });
  }
};

LevelMaker sendsOn(std::uint64_t delayMs) {
  return [delayMs](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<SendsOn>(d, std::move(p), delayMs);
  };
}

TEST(SendsOn, AJumpFromTheBodyArrivesWholeAndTheLeftViewsThingsStayUnarmed) {
  PackedRun h(MemoryStorage{}, sendsOn(0));
  h.enter();
  h.play();
  h.level().order_solved = true;
  h.tap("zoom1");
  EXPECT_EQ(h.label(), "main2");
  EXPECT_EQ(h.level().currentlabel(), "main2");
  EXPECT_EQ(h.level().record().labelname(""), "main2");
  EXPECT_EQ(h.failures(), 0);  // zoom1's things are not looked for on main2
}

TEST(SendsOn, ALateJumpHoldsBackOnceTheViewIsLeftOrAnInnerViewOpens) {
  {
    PackedRun h(MemoryStorage{}, sendsOn(300));
    h.enter();
    h.play();
    h.level().order_solved = true;
    h.tap("zoom1");
    h.wait(299);
    EXPECT_EQ(h.label(), "zoom1");
    h.wait(1);
    EXPECT_EQ(h.label(), "main2");
  }
  {
    PackedRun h(MemoryStorage{}, sendsOn(300));
    h.enter();
    h.play();
    h.level().clickFunction(Box, h.level().box_taken);
    h.wait(kFlight);
    h.level().order_solved = true;
    h.tap("zoom1");
    h.tap(h.slotPath(1));
    ASSERT_EQ(h.label(), "iner1");
    h.wait(600);
    EXPECT_EQ(h.label(), "iner1");
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
