// The game entry's late jump to the view: what the player does on the game frame meanwhile.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

constexpr std::uint64_t kWaitMs = 200;

LevelMaker lateJump() {
  return [](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<TestLevel>(d, std::move(p),
                                       [](LevelSettings& s) { s.firstViewDelayMs = kWaitMs; });
  };
}

// A save resuming in zoom1 with the Box, whose inner view opens from the bar.
MemoryStorage savedInZoom1WithBox() {
  PackedRun first;
  first.enter();
  first.play();
  first.level().record().setSlot(1, SlotEntry{Box, "i3"});
  first.tap("zoom1");
  first.level().saveData();
  return first.storage();
}

// Continue pressed: the game frame shows, the jump to the view still due.
void continueOntoTheGameFrame(PackedRun& h) {
  h.enter();
  h.settle();
  h.tap("btnContinue");
  ASSERT_EQ(h.label(), "game");
}

TEST(EntryWait, TheLateJumpLeadsToTheSavedViewWhenNothingHappensMeanwhile) {
  PackedRun h(savedInZoom1WithBox(), lateJump());
  continueOntoTheGameFrame(h);
  h.wait(kWaitMs - 1);
  EXPECT_EQ(h.label(), "game");
  h.wait(1);
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_EQ(h.failures(), 0);
}

TEST(EntryWait, AnInnerViewOpenedOnTheGameFrameStaysAndClosesOntoTheSavedView) {
  PackedRun h(savedInZoom1WithBox(), lateJump());
  continueOntoTheGameFrame(h);
  const int inits = h.panelInits;
  h.tap(h.slotPath(1));
  ASSERT_EQ(h.label(), "iner1");
  h.wait(kWaitMs * 3);
  EXPECT_EQ(h.label(), "iner1");  // the pending jump held back
  h.tap("closeBtn");
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_TRUE(h.level().inventory().slot(1).visible());
  // No second game entry: one sound panel, and the clock counts one second a second.
  h.wait(kWaitMs * 3);
  EXPECT_EQ(h.panelInits, inits);
  const auto before = h.level().timeCount();
  h.wait(3000);
  EXPECT_EQ(h.level().timeCount(), before + 3);
  EXPECT_EQ(h.failures(), 0);
}

TEST(EntryWait, TheLateJumpHoldsBackOnceTheLevelIsLeft) {
  PackedRun h(savedInZoom1WithBox(), lateJump());
  continueOntoTheGameFrame(h);
  h.tap("hud.Home_btn");
  h.wait(kWaitMs * 2);
  EXPECT_NE(h.label(), "zoom1");
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
