// Names that lead to a label the level clip lacks: by default the arrow sounds and the view stays;
// a level whose dead ends are silent does nothing at all.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// The test level with a route to a room it does not draw.
struct WithDeadEnds : TestLevel {
  WithDeadEnds(LevelDevices d, SoundPanelFactory p, bool silent)
      : TestLevel(d, std::move(p), [silent](LevelSettings& s) {
          s.zoomRule = ZoomRule::BeginsWith;
          s.deadEndsSilent = silent;
        }) {
    route("shit8", "main4");
  }
};

// main2 carries, beside its way back, a close-up name and the route's name with nothing behind
// them.
Library withDeadEndLinks() {
  Library lib = packedLibrary();
  for (const char* name : {"zoom11", "shit8"}) {
    Placement p = placedOn(lib, "main2", "main1");
    p.name = name;
    p.keys.front().pose.x += 600;
    placeOn(lib, "main2", std::move(p));
  }
  return lib;
}

TEST(DeadEnds, LeadNowhereAndSoundOnlyUnlessSilent) {
  const Library lib = withDeadEndLinks();
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent" : "sounding");
    PackedRun h(
        {},
        [silent](LevelDevices d, SoundPanelFactory p) {
          return std::make_unique<WithDeadEnds>(d, std::move(p), silent);
        },
        &lib);
    h.enter();
    h.play();
    h.tap("shit1");
    ASSERT_EQ(h.label(), "main2");
    const int arrows = h.played("quor_arrowsnd");
    h.tap("zoom11");
    h.tap("shit8");
    EXPECT_EQ(h.label(), "main2");
    EXPECT_EQ(h.level().currentlabel(), "main2");
    EXPECT_EQ(h.played("quor_arrowsnd"), arrows + (silent ? 0 : 2));
    h.tap("main1");  // names with views behind them still lead there, with their sound
    h.tap("zoom1");
    EXPECT_EQ(h.label(), "zoom1");
    EXPECT_EQ(h.played("quor_arrowsnd"), arrows + (silent ? 2 : 4));
  }
}

}  // namespace
}  // namespace qv::fw::test
