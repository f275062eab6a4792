// The inventory bar: consumption and compaction, the viewed item moving with its hidden state,
// and the item name under the pointer.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct Bar : ::testing::Test {
  PackedRun h;
  Inventory& bar() { return h.level().inventory(); }
  void SetUp() override {
    h.enter();
    h.play();
  }
  void fill(std::vector<int> kinds) {
    for (std::size_t k = 0; k < kinds.size(); ++k)
      if (kinds[k]) bar().putStartingItem(static_cast<int>(k) + 1, kinds[k]);
  }
  std::vector<int> shown() {
    std::vector<int> out;
    for (int k = 1; k <= bar().count(); ++k) out.push_back(bar().placed(k) ? bar().kindIn(k) : 0);
    return out;
  }
};

TEST_F(Bar, ConsumingAnItemMovesTheOnesBehindItDownAndRewritesTheRecord) {
  fill({Stone, Key, Box, Gem});
  h.level().visiblefalse(Key);
  EXPECT_EQ(shown(), (std::vector<int>{Stone, Box, Gem, 0, 0, 0}));
  EXPECT_FALSE(h.at("hud.mcContent.mcContainer.i4").visible());
  EXPECT_EQ(h.level().record().slot(2), (SlotEntry{Box, "i3"}));
  EXPECT_EQ(h.level().record().slot(4), std::nullopt);
  h.level().visiblefalse(Coin);  // a kind no slot shows: nothing happens
  EXPECT_EQ(shown(), (std::vector<int>{Stone, Box, Gem, 0, 0, 0}));
}

// The last slot of a full bar. The test level has five kinds for its six slots; here its slots
// and its flying item show a seventh and an eighth, so that the bar can be full.
Library withEightKinds() {
  Library lib = packedLibrary();
  for (const char* path : {"hud.mcContent.mcContainer.i1", "hud._tween"}) {
    Symbol& kinds = symbolOn(lib, "main1", path);
    for (int f = kinds.frames + 1; f <= 8; ++f) kinds.stops.push_back(f);
    kinds.frames = 8;
  }
  return lib;
}

TEST(FullBar, ConsumingTheLastSlotFreesIt) {
  const Library lib = withEightKinds();
  PackedRun h({}, {}, &lib);
  h.enter();
  h.play();
  Inventory& bar = h.level().inventory();
  int k = 1;
  for (int kind : {int(Stone), int(Key), int(Box), int(Gem), int(Coin), 7}) bar.putStartingItem(k++, kind);
  EXPECT_EQ(bar.checkEmpyplace(), 0);
  h.level().visiblefalse(7);
  EXPECT_EQ(h.level().record().slot(6), std::nullopt);
  EXPECT_EQ(bar.checkEmpyplace(), 6);
}

TEST_F(Bar, TheViewedItemMovesWithItsHiddenStateAndShowsAgainOnClose) {
  fill({Stone, Box});
  h.tap("hud.mcContent.mcContainer.i2");
  ASSERT_EQ(h.label(), "iner1");
  h.level().visiblefalse(Stone);
  EXPECT_EQ(shown()[0], Box);
  EXPECT_FALSE(h.at("hud.mcContent.mcContainer.i1").visible());
  EXPECT_EQ(bar().viewedSlot, 1);
  EXPECT_EQ(h.level().record().slot(1), (SlotEntry{Box, "i3"}));  // written as visible
  h.tap("closeBtn");
  EXPECT_TRUE(h.at("hud.mcContent.mcContainer.i1").visible());
}

TEST_F(Bar, AToolKeptHiddenShowsAgain) {
  fill({Stone, Key});
  bar().hide(2);
  h.level().visibletrue(Key);
  EXPECT_TRUE(h.at("hud.mcContent.mcContainer.i2").visible());
  EXPECT_EQ(shown(), (std::vector<int>{Stone, Key, 0, 0, 0, 0}));
}

TEST_F(Bar, TheItemNameShowsUnderThePointerAndGoesOnRelease) {
  fill({Key});
  const Point slot = h.centre("hud.mcContent.mcContainer.i1");
  h.stage().pointerMove(slot);
  EXPECT_EQ(h.at("hud.txtObject").text(), "Key");
  h.stage().pointerDown(slot);
  h.stage().pointerUp(slot);
  EXPECT_EQ(h.at("hud.txtObject").text(), "");
}

TEST_F(Bar, APressOnASecondSlotWhileOneIsPressedDoesNothing) {
  fill({Stone, Box});
  h.stage().pointerDown(h.centre("hud.mcContent.mcContainer.i1"));
  h.stage().pointerDown(h.centre("hud.mcContent.mcContainer.i2"));  // a second finger on the Box
  EXPECT_EQ(h.label(), "main1");
  h.stage().pointerUp({300, 480});
  h.tap("hud.mcContent.mcContainer.i2");
  EXPECT_EQ(h.label(), "iner1");
}

TEST(StartingItem, ComesBackAtEveryGameEntryWhileItsConditionHolds) {
  struct WithGem : TestLevel {
    explicit WithGem(LevelDevices d) : TestLevel(d) {
      startingItem(1, Gem, [this] { return !stone_hit; });
    }
  };
  PackedRun h({}, [](LevelDevices d, SoundPanelFactory) { return std::make_unique<WithGem>(d); });
  h.enter();
  h.clip().jumpTo("game");
  Inventory& bar = h.level().inventory();
  EXPECT_EQ(bar.kindIn(1), Gem);
  EXPECT_TRUE(bar.placed(1));
  EXPECT_EQ(bar.checkEmpyplace(), 2);  // pickups fly past it
  h.level().stone_hit = true;
  h.clip().jumpTo("game");
  EXPECT_FALSE(bar.placed(1));
}

// A save with another item in the starting item's slot loses neither.
TEST(StartingItem, TakesTheFirstFreeSlotWhenASaveFilledItsOwn) {
  struct WithGem : TestLevel {
    explicit WithGem(LevelDevices d) : TestLevel(d) { startingItem(1, Gem); }
  };
  PackedRun h({}, [](LevelDevices d, SoundPanelFactory) { return std::make_unique<WithGem>(d); });
  h.enter();
  h.play();
  h.tap("zoom1");  // the record is marked saved
  h.level().record().setSlot(1, SlotEntry{Stone, "i" + std::to_string(Stone)});
  h.clip().jumpTo("game");
  Inventory& bar = h.level().inventory();
  EXPECT_EQ(bar.kindIn(1), Stone);
  EXPECT_TRUE(bar.placed(2));
  EXPECT_EQ(bar.kindIn(2), Gem);
}

}  // namespace
}  // namespace qv::fw::test
