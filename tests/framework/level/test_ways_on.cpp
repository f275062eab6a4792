// A puzzle clip that, once open, leads on: the press taken by its way or by the clip itself, the
// hand cursor on the way or over the whole clip, silently.
#include <gtest/gtest.h>

#include "packed_run.h"
#include "support/placements.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct Ways : TestLevel {
  using Level::puzzle;
  using TestLevel::TestLevel;
};

// zoom1's stand with a seat, its child `hit`, that a case may name as its way.
Library withSeat() {
  Library lib = packedLibrary();
  qv::testing::add(lib, qv::testing::rectSymbol("seat", 1, {0, 0, 60, 40}));
  Symbol& stand = symbolOn(lib, "zoom1", "stand");
  stand.children.push_back(qv::testing::place("hit", "seat", 1, stand.frames, 40, 10));
  return lib;
}

struct WayCase {
  const char* what;
  const char* way;
  bool handOnClip;
  const char* pressed;
  bool standHand;
};

TEST(WayOn, ThePressLeadsOnSilentlyFromTheWayItNames) {
  const WayCase cases[] = {
      {"the child way, its own hand", "hit", false, "stand.hit", false},
      {"the child way, the clip's hand", "hit", true, "stand.hit", true},
      {"the clip itself", "", false, "stand", true},
  };
  const Library lib = withSeat();
  for (const WayCase& c : cases) {
    SCOPED_TRACE(c.what);
    PackedRun h(
        MemoryStorage{},
        [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<Ways>(d, std::move(p)); }, &lib);
    h.enter();
    h.play();
    h.tap("zoom1");
    auto& level = static_cast<Ways&>(h.level());
    level.puzzle("stand",
                 {.solved = level.stone_hit, .leadsTo = "zoom2", .way = c.way, .handOnClip = c.handOnClip});
    h.at("stand").playFrom(2);
    h.settle();
    ASSERT_EQ(h.at("stand").frame(), h.at("stand").totalFrames());
    EXPECT_EQ(h.at("stand").handCursor(), c.standHand);
    const int arrows = h.played("quor_arrowsnd");
    h.tap(c.pressed);
    EXPECT_EQ(h.label(), "zoom2");
    EXPECT_EQ(h.played("quor_arrowsnd"), arrows);
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
