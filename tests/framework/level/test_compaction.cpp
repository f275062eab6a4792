// Compaction closes every gap in the bar, however many items left it in one go, and the viewed
// item moves with its hidden state however far it moves.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct Compaction : ::testing::Test {
  PackedRun h;
  Inventory& bar() { return h.level().inventory(); }
  void SetUp() override {
    h.enter();
    h.play();
  }
  void fill(const std::vector<int>& kinds) {
    for (std::size_t k = 0; k < kinds.size(); ++k)
      if (kinds[k]) bar().putStartingItem(static_cast<int>(k) + 1, kinds[k]);
  }
  void takeOut(int slot) {  // out of the bar without a compaction of its own
    bar().hide(slot);
    bar().unplace(slot);
  }
  Clip& slotClip(int k) { return h.at("hud.mcContent.mcContainer.i" + std::to_string(k)); }
  std::vector<int> shown() {
    std::vector<int> out;
    for (int k = 1; k <= bar().count(); ++k) out.push_back(bar().placed(k) ? bar().kindIn(k) : 0);
    return out;
  }
};

TEST_F(Compaction, LeavesEveryPlacedSlotBelowEveryEmptyOne) {
  struct Case {
    std::vector<int> bar;
    std::vector<int> out;  // slots taken out before the one compaction
    std::vector<int> after;
  };
  const Case cases[] = {
      {{Stone, Key, Box, Gem}, {2}, {Stone, Box, Gem, 0, 0, 0}},            // one gap, as always
      {{Stone, Key, Box, Gem, Coin}, {2, 4}, {Stone, Box, Coin, 0, 0, 0}},  // two apart
      {{Stone, Key, Box, Gem, Coin}, {1, 2}, {Box, Gem, Coin, 0, 0, 0}},    // two in a row
      {{Stone, Key, 0, 0, Gem}, {1}, {Key, Gem, 0, 0, 0, 0}},               // a pair of empty slots
      {{Stone, Key, Box, Gem, Coin}, {1, 3, 5}, {Key, Gem, 0, 0, 0, 0}},    // the top one too
  };
  for (const Case& c : cases) {
    for (int k = 1; k <= bar().count(); ++k) takeOut(k);
    fill(c.bar);
    for (int k : c.out) takeOut(k);
    bar().rearrange();
    EXPECT_EQ(shown(), c.after);
    for (int k = 1; k <= bar().count(); ++k) {
      EXPECT_EQ(slotClip(k).visible(), bar().placed(k)) << "slot " << k;
      EXPECT_EQ(h.level().record().slot(k).has_value(), bar().placed(k)) << "slot " << k;
    }
  }
}

TEST_F(Compaction, TheViewedItemMovesPastTwoGapsWithItsHiddenState) {
  fill({Stone, Key, Gem, Box});
  h.tap("hud.mcContent.mcContainer.i4");
  ASSERT_EQ(h.label(), "iner1");  // the Box's view
  ASSERT_EQ(bar().viewedSlot, 4);
  takeOut(1);
  takeOut(3);
  bar().rearrange();
  EXPECT_EQ(shown(), (std::vector<int>{Key, Box, 0, 0, 0, 0}));
  EXPECT_EQ(bar().viewedSlot, 2);
  EXPECT_FALSE(slotClip(2).visible());
  EXPECT_EQ(h.level().record().slot(2), (SlotEntry{Box, "i3"}));
  h.tap("closeBtn");
  EXPECT_TRUE(slotClip(2).visible());
}

}  // namespace
}  // namespace qv::fw::test
