// A clip that opens once on the first arrival after its flag, played from the frame it names: a
// boat that an earlier view brought to its mooring sails on from there.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom1's stand opens once the stone is on it, from frame `from`; its frame 2 is counted.
struct OpensFrom : TestLevel {
  OpensFrom(LevelDevices d, SoundPanelFactory p, From from) : TestLevel(d, std::move(p)) {
    closeUp("zoom1", backTo("main1"), [this] { onFrame(clip("stand"), 1, [this] { ++middle; }); });
    opensOnArrival(in("zoom1", {}, false), "stand",
                   {.after = stone_hit, .opened = order_solved, .prizes = {}, .plays = std::move(from)});
  }
  int middle = 0;
};

TEST(OpensOnArrival, ItPlaysFromTheFrameItNamesOnceAndStandsAtItsEndAfterwards) {
  struct Case {
    int from;
    int middle;  // how often frame 2 was shown
  };
  for (const Case& c : {Case{2, 1}, Case{3, 0}}) {
    SCOPED_TRACE(c.from);
    PackedRun h({}, [from = c.from](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<OpensFrom>(d, std::move(p), from);
    });
    auto& level = static_cast<OpensFrom&>(h.level());
    h.enter();
    h.play();
    level.stone_hit = true;
    h.tap("stand");
    ASSERT_EQ(h.label(), "zoom1");
    EXPECT_TRUE(level.order_solved);
    h.settle();
    Clip& stand = h.at("stand");
    EXPECT_EQ(stand.frame(), stand.totalFrames());
    EXPECT_FALSE(stand.playing());
    EXPECT_FALSE(level.inputLocked());
    EXPECT_EQ(level.middle, c.middle);
    h.tap("main1");
    h.tap("stand");
    h.settle();
    EXPECT_EQ(h.at("stand").frame(), h.at("stand").totalFrames());  // at its end, not played again
    EXPECT_EQ(level.middle, c.middle);
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
