// A pickup's flight chooses its slot halfway; an item dropped before it lands must not leave a
// hole under it, and a pickup taken at the press flies from where the press fell.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/inventory.h"
#include "packed_run.h"
#include "support/pointer.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

std::vector<int> shown(Inventory& bar) {
  std::vector<int> out;
  for (int k = 1; k <= bar.count(); ++k) out.push_back(bar.placed(k) ? bar.kindIn(k) : 0);
  return out;
}

// A level's hook gives input back while the item is still in the air; a drop then compacts the
// bar below the slot the flight has chosen.
TEST(Landing, ADropWhileAnItemFliesLeavesNoHoleWhenItLands) {
  PackedRun h;
  h.enter();
  h.play();
  Inventory& bar = h.level().inventory();
  bar.putStartingItem(1, Stone);
  bar.putStartingItem(2, Key);
  h.level().goTo("zoom1");
  h.settle();
  h.level().clickFunction(Gem, h.level().gem_taken);
  h.wait(900);  // past the middle: the flight has chosen slot 3
  h.level().enabletrue();
  h.use(1, "stand");
  ASSERT_TRUE(h.level().stone_hit);
  h.wait(kFlight);
  EXPECT_EQ(shown(bar), (std::vector<int>{Key, Gem, 0, 0, 0, 0}));
  EXPECT_EQ(h.level().record().slot(2), (SlotEntry{Gem, "i4"}));
  EXPECT_FALSE(h.level().record().slot(3).has_value());
  EXPECT_TRUE(h.at("hud.mcContent.mcContainer.i2").visible());
  EXPECT_FALSE(h.at("hud.mcContent.mcContainer.i3").visible());
  EXPECT_DOUBLE_EQ(h.at("hud.mcContent.mcContainer.i2").scaleX(), 1);  // popped in where it lies
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.failures(), 0);
}

TEST(Landing, APickupTakenAtThePressFliesFromThePressPoint) {
  PackedRun h;
  h.enter();
  h.play();
  Clip& stone = h.at("psymbol1");
  h.level().object_takenfun(stone, Stone, h.level().stone_taken, ClipEvent::Press);
  const Rect r = stone.bounds(nullptr);
  const Point p{r.x + r.w / 4, r.y + r.h / 4};  // off its centre, where no other press fell
  h.stage().pointerDown(p);
  EXPECT_TRUE(h.level().inventory().flying());  // at the press, before any release
  EXPECT_FALSE(stone.visible());
  Clip& flyer = h.at("hud._tween");
  const Point at = flyer.parent()->localToStage({flyer.x(), flyer.y()});
  EXPECT_NEAR(at.x, p.x, 0.5);
  EXPECT_NEAR(at.y, p.y, 0.5);
  h.stage().pointerUp(p);
  h.wait(kFlight);
  EXPECT_TRUE(h.level().stone_taken);
  EXPECT_EQ(h.level().inventory().slotOf(Stone), 1);
  h.stage().pointerDown(p);  // spent: a second press gives nothing
  EXPECT_FALSE(h.level().inventory().flying());
  EXPECT_EQ(h.failures(), 0);
}

// A level's own press reaction that starts the flight: the press has not reached the level clip
// yet, and the flight must not start from an earlier press.
TEST(Landing, AFlightStartedByALevelsOwnPressReactionStartsAtThatPress) {
  PackedRun h;
  h.enter();
  h.play();
  TestLevel& level = h.level();
  Clip& stone = h.at("psymbol1");
  level.react(stone, ClipEvent::Press, [&](Clip& self) {
    self.setVisible(false);
    level.clickFunction(Stone, level.stone_taken);
  });
  qv::testing::tapAt(h.stage(), h.centre("drawer1"));  // an earlier press elsewhere
  const Rect r = stone.bounds(nullptr);
  const Point p{r.x + r.w / 4, r.y + r.h / 4};
  h.stage().pointerDown(p);
  ASSERT_TRUE(level.inventory().flying());
  Clip& flyer = h.at("hud._tween");
  const Point at = flyer.parent()->localToStage({flyer.x(), flyer.y()});
  EXPECT_NEAR(at.x, p.x, 0.5);
  EXPECT_NEAR(at.y, p.y, 0.5);
  h.stage().pointerUp(p);
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
