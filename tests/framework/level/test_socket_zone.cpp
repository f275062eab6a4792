// A socket set whose drop zone is a child of its box, and one whose opening lifts the input lock
// as the box starts to open rather than at the box's end.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom2's box takes the Stone dropped on its first socket only, and opens 200 ms later.
struct Zone : TestLevel {
  Zone(LevelDevices d, SoundPanelFactory p, bool frees) : TestLevel(d, std::move(p)) {
    drop(SocketDrop{.view = "zoom2",
                    .box = "sockets",
                    .onto = "sockets.i1",
                    .fits = {{Stone}},
                    .items = {Stone},
                    .hits = {stone_in},
                    .delayMs = 200,
                    .freesInputWhenOpening = frees});
  }
  QV_FLAG(stone_in);
};

TEST(SocketZone, OnlyADropOnTheZoneCountsAndTheOpeningFreesInputWhenAsked) {
  for (bool frees : {false, true}) {
    PackedRun h(MemoryStorage{}, [frees](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<Zone>(d, std::move(p), frees);
    });
    h.enter();
    h.play();
    auto& l = static_cast<Zone&>(h.level());
    h.level().inventory().putStartingItem(1, Stone);
    h.level().goTo("zoom2");
    h.settle();
    h.use(1, "sockets.i3");  // on the box, off the zone
    EXPECT_FALSE(l.stone_in);
    EXPECT_TRUE(h.level().holds(Stone));
    h.use(1, "sockets.i1");
    ASSERT_TRUE(l.stone_in);
    EXPECT_TRUE(h.level().inputLocked());
    h.wait(200);
    EXPECT_TRUE(h.at("sockets").playing()) << frees;
    EXPECT_EQ(h.level().inputLocked(), !frees) << frees;
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
