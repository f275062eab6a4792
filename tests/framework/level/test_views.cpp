// Navigation by tapped names, inner views and the items they use up, drag and drop.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// Gives the player an item as a pickup would, and waits for it to land.
template <class Run>
void give(Run& h, int kind) {
  h.level().clickFunction(kind, h.level().taken(kind));
  h.wait(kFlight);
}

// Every name rule: a close-up's own name, the back arrow, a route of the level, a standard scene
// row, and a name that contains "zoom" but begins with "f". The test level names its way back by
// its room; here it is the back arrow `downbtn`, and main2 gets an "fzoom1" beside its way back.
Library withEveryNameRule() {
  Library lib = packedLibrary();
  placedOn(lib, "zoom1", "main1").name = "downbtn";
  Placement f = placedOn(lib, "main2", "main1");
  f.name = "fzoom1";
  f.keys.front().pose.x += 600;
  placeOn(lib, "main2", std::move(f));
  return lib;
}

TEST(Navigation, TappedNamesLeadToTheirViews) {
  const Library lib = withEveryNameRule();
  PackedRun h({}, {}, &lib);
  h.enter();
  h.play();
  const int arrows = h.played("quor_arrowsnd");
  h.tap("zoom1");  // the zoom name rule
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_EQ(h.level().backFrame(), "main1");
  EXPECT_EQ(h.level().record().labelname(""), "zoom1");
  h.tap("downbtn");
  EXPECT_EQ(h.label(), "main1");
  h.tap("shit1");  // a route of the level
  EXPECT_EQ(h.label(), "main2");
  h.tap("fzoom1");  // contains "zoom" but begins with "f"
  EXPECT_EQ(h.label(), "main2");
  h.tap("main1");  // a standard scene row
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.played("quor_arrowsnd"), arrows + 4);
  h.level().soundSettings().effctsound = false;
  h.tap("zoom1");
  EXPECT_EQ(h.played("quor_arrowsnd"), arrows + 4);  // effects off: silent
}

TEST(Navigation, TapsWhileInputIsLockedAreLost) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().enablefalse();
  h.level().enablefalse();
  h.tap("stand");
  EXPECT_EQ(h.label(), "main1");
  h.level().enabletrue();  // one lifts any number
  EXPECT_EQ(h.label(), "main1");
  h.tap("stand");
  EXPECT_EQ(h.label(), "zoom1");
}

TEST(InnerView, APressOpensItAndTheCloseButtonUsesTheItemUp) {
  PackedRun h;
  h.enter();
  h.play();
  give(h, Stone);
  give(h, Box);
  h.tap("shit1");
  h.tap("hud.mcContent.mcContainer.i2");  // a press and a release on the Box
  EXPECT_EQ(h.label(), "iner1");
  EXPECT_FALSE(h.at("hud.mcContent.mcContainer.i2").visible());
  EXPECT_EQ(h.level().record().labelname(""), "main2");  // inner views record nothing
  h.tap("gem");
  h.wait(kFlight);
  EXPECT_TRUE(h.level().gem_taken);
  EXPECT_EQ(h.level().inventory().kindIn(3), Gem);
  h.tap("closeBtn");
  EXPECT_EQ(h.label(), "main2");
  // The Box's content is taken: the Box is used up and the Gem moves down into its slot.
  EXPECT_FALSE(h.level().holds(Box));
  EXPECT_EQ(h.level().inventory().kindIn(2), Gem);
  EXPECT_TRUE(h.at("hud.mcContent.mcContainer.i2").visible());
  EXPECT_FALSE(h.at("hud.mcContent.mcContainer.i3").visible());
  EXPECT_EQ(h.level().record().slot(2), (SlotEntry{Gem, "i4"}));
  EXPECT_EQ(h.level().record().slot(3), std::nullopt);
}

TEST(InnerView, AJumpThatLeavesItShowsTheViewedItemAgain) {
  PackedRun h;
  h.enter();
  h.play();
  give(h, Box);
  h.tap("hud.mcContent.mcContainer.i1");
  ASSERT_EQ(h.label(), "iner1");
  h.level().goTo("main2");  // level content leaves the view without the close button
  EXPECT_TRUE(h.at("hud.mcContent.mcContainer.i1").visible());
  EXPECT_TRUE(h.level().holds(Box));
}

TEST(InnerView, InsideAnInnerViewAViewItemOpensNothingAndDragsNothing) {
  PackedRun h;
  h.enter();
  h.play();
  give(h, Box);
  h.tap("hud.mcContent.mcContainer.i1");
  ASSERT_EQ(h.label(), "iner1");
  h.level().inventory().show(1);  // as if a second view item stood there
  const Point home = h.centre("hud.mcContent.mcContainer.i1");
  h.use(1, "gem");
  EXPECT_EQ(h.label(), "iner1");
  const Point back = h.centre("hud.mcContent.mcContainer.i1");
  EXPECT_NEAR(back.y, home.y, 0.01);  // back in its place
  EXPECT_NEAR(back.x, home.x, 0.01);
}

TEST(Drop, TheRightItemOnItsTargetIsUsedAndTheBarClosesUp) {
  PackedRun h;
  h.enter();
  h.play();
  give(h, Key);
  give(h, Stone);
  give(h, Coin);
  h.tap("stand");
  h.use(2, "stand");
  EXPECT_TRUE(h.level().stone_hit);
  EXPECT_TRUE(h.level().record().flag("stone_hit"));
  EXPECT_TRUE(h.level().inputLocked());
  EXPECT_FALSE(h.level().holds(Stone));
  EXPECT_EQ(h.level().inventory().kindIn(2), Coin);
  EXPECT_EQ(h.level().record().slot(2), (SlotEntry{Coin, "i5"}));
  EXPECT_EQ(h.level().record().slot(3), std::nullopt);
  h.settle();
  EXPECT_EQ(h.at("stand").frame(), 3);
  EXPECT_FALSE(h.level().inputLocked());  // the stand's end script
}

TEST(Drop, AnythingElseReturnsTheItemAndChangesNothing) {
  PackedRun h;
  h.enter();
  h.play();
  give(h, Key);
  give(h, Stone);
  h.tap("stand");
  const amf::Object before = h.level().record().data();
  const Point home = h.centre("hud.mcContent.mcContainer.i1");
  const Point home2 = h.centre("hud.mcContent.mcContainer.i2");
  h.use(1, "stand");  // the wrong item
  h.use(2, "order");  // the right item on the wrong target
  // Released off the level clip, where no clip takes the pointer.
  h.stage().pointerDown(h.centre("hud.mcContent.mcContainer.i2"));
  h.stage().pointerMove({790, 495});
  h.stage().pointerUp({790, 495});
  EXPECT_EQ(h.level().record().data(), before);
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.centre("hud.mcContent.mcContainer.i1").x, home.x);
  EXPECT_EQ(h.centre("hud.mcContent.mcContainer.i2").y, home2.y);
  // A second drop on a target that has taken its item does nothing.
  h.use(2, "stand");
  h.settle();
  give(h, Gem);
  h.level().inventory().putStartingItem(4, Stone);
  h.use(4, "stand");
  EXPECT_TRUE(h.level().holds(Stone));
}

TEST(Drop, SocketsTakeTheirItemsInAnyOrderAndTheFullSetOpensTheBox) {
  PackedRun h;
  h.enter();
  h.play();
  give(h, Coin);
  give(h, Key);
  give(h, Gem);
  h.tap("shit1");
  h.tap("sockets");
  h.use(2, "sockets");  // the Key into the first free socket
  EXPECT_TRUE(h.level().socket_hit[1]);
  h.settle();
  h.use(1, "sockets");
  h.settle();
  EXPECT_TRUE(h.level().socket_hit[2]);
  EXPECT_FALSE(h.level().sockets_full);
  h.use(1, "sockets");
  EXPECT_TRUE(h.level().sockets_full);
  EXPECT_EQ(h.at("sockets").frame(), 1);
  h.wait(300);
  EXPECT_TRUE(h.at("sockets").playing() || h.at("sockets").frame() > 1);
}

TEST(PressOrder, TheRightOrderOpensItsClipAndAWrongPressStartsAgain) {
  PackedRun h;
  h.enter();
  h.play();
  h.tap("stand");
  for (const char* b : {"order.b1", "order.b3", "order.b3", "order.b1", "order.b3"}) h.tap(b);
  EXPECT_FALSE(h.level().order_solved);
  h.tap("order.b2");
  EXPECT_TRUE(h.level().order_solved);
  h.settle();
  h.tap("order.oc");
  h.wait(kFlight);
  EXPECT_TRUE(h.level().coin_taken);
}

}  // namespace
}  // namespace qv::fw::test
