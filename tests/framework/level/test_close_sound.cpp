// Closing an inner view: its arrow sound before or after the used-up rules, as the level says.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// The test level with a used-up rule that notes how many arrow sounds have played when it runs.
struct WatchedRules : TestLevel {
  WatchedRules(LevelDevices d, SoundPanelFactory p, bool soundAfter, std::function<int()> arrows)
      : TestLevel(d, std::move(p), [soundAfter](LevelSettings& s) { s.closeSoundAfterUsedUp = soundAfter; }) {
    usedUp(Stone, [this, arrows = std::move(arrows)] {
      arrowsAtRule = arrows();
      return false;
    });
  }
  int arrowsAtRule = -1;
};

TEST(CloseSound, OneArrowSoundBeforeOrAfterTheUsedUpRules) {
  for (const bool soundAfter : {false, true}) {
    SCOPED_TRACE(soundAfter);
    PackedRun* self = nullptr;
    PackedRun h(MemoryStorage{}, [&self, soundAfter](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<WatchedRules>(d, std::move(p), soundAfter,
                                            [&self] { return self->played("quor_arrowsnd"); });
    });
    self = &h;
    h.enter();
    h.play();
    h.level().clickFunction(Box, h.level().box_taken);
    h.wait(kFlight);
    h.tap(h.slotPath(1));
    ASSERT_EQ(h.label(), "iner1");
    const int before = h.played("quor_arrowsnd");
    h.tap("closeBtn");
    EXPECT_EQ(h.label(), "main1");
    EXPECT_EQ(h.played("quor_arrowsnd"), before + 1);
    EXPECT_EQ(static_cast<WatchedRules&>(h.level()).arrowsAtRule, soundAfter ? before : before + 1);
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
