// The items carried that open an inner view, when each is used up, and the press and release of
// items in the bar.
#include <gtest/gtest.h>

#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level01::test {
namespace {

struct InnerViews : NewGame {
  void open(int kind) {
    h.pressItem(kind);
    h.settle();
  }
  void close() {
    h.tap("closeBtn");
    h.settle();
  }
};

TEST_F(InnerViews, TheBoxIsUsedUpOnlyOnceBothItsItemsAreTaken) {
  h.show("zoom7");
  h.give(Box, l().woodenstand_taken[3]);
  open(Box);
  ASSERT_EQ(h.label(), "iner1");
  EXPECT_FALSE(h.at("mcContent.mcContainer.i1").visible()) << "the viewed item hides";
  h.tap("box8.hit");
  h.settle();
  EXPECT_TRUE(l().clickFin[8]);
  h.tap("box8.oc1");
  h.settle();
  EXPECT_TRUE(h.inBar(RuneStone));
  close();
  EXPECT_EQ(h.label(), "zoom7");
  EXPECT_TRUE(h.inBar(Box)) << "its Arrow is still inside";
  open(Box);
  EXPECT_FALSE(h.at("box8.oc1").visible());
  h.tap("box8.oc2");
  h.settle();
  close();
  EXPECT_FALSE(h.inBar(Box));
  EXPECT_TRUE(h.inBar(RuneStone) && h.inBar(Arrow30));
  EXPECT_EQ(h.itemsInBar(), 2);
  // The bar closed up behind it.
  EXPECT_TRUE(l().inventory().placed(1) && l().inventory().placed(2));
  EXPECT_FALSE(l().inventory().placed(3));
  EXPECT_EQ(h.failures(), 0);
}

// A game saved with a container's contents taken, but its view never closed: the container goes
// at the next game entry; one whose contents are half taken stays.
TEST_F(InnerViews, AtGameEntryEveryEmptiedContainerAndUsedClueGoes) {
  const int kinds[] = {Box, WoodenBox, Bag6, Bag24, Bag25, CluePaper, Scroll, RuneStone, Sword};
  for (int kind : kinds) h.give(kind, l().woodenstand_taken[kind]);
  for (int taken : {5, 26, 27, 28, 31}) l().woodenstand_taken[taken] = true;  // the Box's Arrow not yet
  l().num4_Corrected = true;
  l().num1_Corrected = true;
  l().puzzlesolved6 = true;
  l().saveData();
  Harness again(h.storage());
  again.enter();
  again.cont();
  for (int gone : {WoodenBox, Bag6, Bag24, Bag25, CluePaper, Scroll, RuneStone})
    EXPECT_FALSE(again.inBar(gone)) << gone;
  EXPECT_TRUE(again.inBar(Box));
  EXPECT_TRUE(again.inBar(Sword));
  EXPECT_EQ(again.itemsInBar(), 2);
}

TEST_F(InnerViews, InsideAnInnerViewAnotherViewItemOpensNothingAndIsNotDragged) {
  h.give(CluePaper, l().woodenstand_taken[11]);
  h.give(Scroll, l().woodenstand_taken[22]);
  open(CluePaper);
  ASSERT_EQ(h.label(), "iner5");
  const int slot = l().inventory().slotOf(Scroll);
  const Point home{l().inventory().slot(slot).x(), l().inventory().slot(slot).y()};
  open(Scroll);
  EXPECT_EQ(h.label(), "iner5");
  EXPECT_EQ(l().inventory().slot(slot).x(), home.x);
  EXPECT_EQ(l().inventory().slot(slot).y(), home.y);
  close();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.at("mcContent.mcContainer.i1").visible());
}

// Opening the star drawer uses the Scroll up; any lock opened later does it again should the
// bar hold a Scroll.
TEST_F(InnerViews, EveryLockThatOpensUsesUpTheCluesOfDrawersAlreadyOpen) {
  l().num1_Corrected = true;
  h.give(Scroll, l().woodenstand_taken[22]);
  l().Clue5_Saw = true;
  h.show("zoom41");
  for (auto [dial, value] : {std::pair{1, 3}, {2, 5}, {3, 2}, {4, 4}})
    for (int taps = 0; h.at("drawer2.m" + std::to_string(dial)).frame() != value && taps < 10; ++taps)
      h.tap("drawer2.m" + std::to_string(dial));
  EXPECT_TRUE(l().num2_Corrected);
  EXPECT_FALSE(h.inBar(Scroll));
}

}  // namespace
}  // namespace qv::level01::test
