// The order of a drop's steps: by default input is locked before the target plays; a level that
// locks last starts the target (or socket) and closes up the bar first.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

PackedRun locksLast(bool last) {
  return PackedRun({}, [last](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<TestLevel>(d, std::move(p), [last](LevelSettings& s) { s.dropLocksLast = last; });
  });
}

struct Seen {
  bool locked = false;
  int barSlot = 0;  // where the item left behind in the bar stood
};

TEST(DropOrder, TheTargetPlaysBeforeTheLockOnlyWhenTheLevelLocksLast) {
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "locks last" : "locks first");
    PackedRun h = locksLast(last);
    h.enter();
    h.play();
    Inventory& bar = h.level().inventory();
    bar.putStartingItem(1, Stone);
    bar.putStartingItem(2, Key);
    h.level().goTo("zoom1");
    h.settle();
    Seen seen;
    h.level().onFrame(h.at("stand"), 1, [&] { seen = {h.level().inputLocked(), bar.slotOf(Key)}; });
    h.use(1, "stand");
    ASSERT_TRUE(h.level().stone_hit);
    EXPECT_EQ(seen.locked, !last);         // frame 2 runs its script as the play starts
    EXPECT_EQ(seen.barSlot, 2);            // the bar closes up after the play starts, in both
    EXPECT_TRUE(h.level().inputLocked());  // and the release returns with the lock on
    EXPECT_EQ(bar.slotOf(Key), 1);
    h.settle();
    EXPECT_FALSE(h.level().inputLocked());  // the stand's end lifts it
    EXPECT_EQ(h.failures(), 0);
  }
}

TEST(DropOrder, ASocketPlaysBeforeTheLockOnlyWhenTheLevelLocksLast) {
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "locks last" : "locks first");
    PackedRun h = locksLast(last);
    h.enter();
    h.play();
    h.level().inventory().putStartingItem(1, Key);
    h.level().goTo("zoom2");
    h.settle();
    bool lockedThen = false;
    h.level().onFrame(h.at("sockets.i1"), 1, [&] { lockedThen = h.level().inputLocked(); });
    h.use(1, "sockets");
    ASSERT_TRUE(h.level().socket_hit[1]);
    EXPECT_EQ(lockedThen, !last);
    EXPECT_TRUE(h.level().inputLocked());
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
