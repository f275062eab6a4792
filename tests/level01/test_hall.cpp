// The hall and its close-ups: the trapdoor, the sun-and-moon drawer, the feather drawer and the
// loose items, played through real taps on a real stage.
#include <gtest/gtest.h>

#include "fixture.h"

namespace qv::level01::test {
namespace {

TEST(Hall, ANewGameBeginsInTheHallWithAnEmptyBar) {
  Harness h;
  h.enter();
  h.play();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.itemsInBar(), 0);
  h.tap("zoom1");
  h.settle();
  EXPECT_EQ(h.label(), "zoom1");
  h.tap("psymbol9");
  h.settle();
  EXPECT_TRUE(h.inBar(Stone1));
  EXPECT_TRUE(h.level().woodenstand_taken[1]);
  h.tap("downbtn");
  h.settle();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_FALSE(h.at("psymbol9").visible());
  EXPECT_EQ(h.failures(), 0);
}

struct HallTest : NewGame {
  void dialsTo(const std::string& prefix, std::initializer_list<int> answer) {
    int d = 1;
    for (int value : answer) {
      const std::string dial = prefix + std::to_string(d++);
      for (int taps = 0; h.at(dial).frame() != value && taps < 10; ++taps) h.tap(dial);
    }
  }
  void pressButtons(std::initializer_list<std::pair<int, int>> runs) {
    for (auto [button, times] : runs)
      for (int i = 0; i < times; ++i) {
        h.tap("stand10.b" + std::to_string(button));
        h.wait(60);
      }
    h.settle();
  }
};

// The passages and the links whose target depends on what has been done; which play the arrow.
TEST_F(HallTest, LinksLeadByTheirNamesAndTheRedirectedOnesAreSilent) {
  h.tap("shit1");
  h.settle();
  EXPECT_EQ(h.label(), "main2");
  EXPECT_EQ(h.played("quor_arrowsnd"), 1);
  h.tap("zoom10");
  h.settle();
  EXPECT_EQ(h.label(), "zoom10");
  EXPECT_EQ(h.played("quor_arrowsnd"), 1) << "the globe's link is silent";
  h.show("main1");
  h.tap("zoom3");
  h.settle();
  EXPECT_EQ(h.label(), "zoom3");
  h.tap("box1.hit");
  h.settle();
  EXPECT_TRUE(l().clickFin[1]);
  EXPECT_EQ(h.played("quor_click"), 1);
  const int arrows = h.played("quor_arrowsnd");
  h.tap("box1.hit");  // the open trapdoor leads down
  h.settle();
  EXPECT_EQ(h.label(), "main3");
  h.show("main1");
  h.tap("zoom3");
  h.settle();
  EXPECT_EQ(h.label(), "main3") << "once open, the hall's trapdoor link leads straight down";
  EXPECT_EQ(h.played("quor_arrowsnd"), arrows);
  h.show("main4");
  h.tap("main5");
  h.settle();
  EXPECT_EQ(h.label(), "main5");
  EXPECT_EQ(h.played("quor_arrowsnd"), arrows + 1);
}

TEST_F(HallTest, TheSunAndMoonDrawerOpensOnlyOnceBothCarvingsAreSeen) {
  h.show("zoom7");
  dialsTo("drawer5.V", {2, 5, 3, 4});
  h.settle();
  EXPECT_FALSE(l().num5_Corrected);
  for (const char* clue : {"zoom5", "zoom6"}) h.show(clue);
  EXPECT_TRUE(l().Clue1_Saw && l().Clue2_Saw);
  h.show("zoom7");
  EXPECT_EQ(h.at("drawer5.V1").frame(), 1) << "the dials start again at every visit";
  dialsTo("drawer5.V", {2, 5, 3, 4});
  EXPECT_TRUE(l().num5_Corrected);
  EXPECT_FALSE(l().inputLocked()) << "the drawer opens 300 ms later";
  EXPECT_EQ(h.played("quor_slide"), 0);
  h.wait(310);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_EQ(h.played("quor_slide"), 1);
  h.settle();
  h.tap("drawer5.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Box));
  h.show("zoom1");
  h.show("zoom7");
  EXPECT_FALSE(h.at("drawer5.oc").visible());
}

TEST_F(HallTest, LeavingWhileTheDrawerIsAboutToOpenLeavesInputFree) {
  l().Clue1_Saw = true;
  l().Clue2_Saw = true;
  h.show("zoom7");
  dialsTo("drawer5.V", {2, 5, 3, 4});
  h.tap("downbtn");
  h.settle();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_FALSE(l().inputLocked());
  h.show("zoom7");
  EXPECT_EQ(h.at("drawer5").frame(), h.at("drawer5").totalFrames());
  EXPECT_TRUE(h.at("drawer5.oc").visible());
}

TEST_F(HallTest, TheSignStandOpensOnItsEighteenPressesOnceTheRuneStoneIsSeen) {
  h.give(RuneStone, l().woodenstand_taken[31]);
  h.show("zoom8");
  pressButtons({{1, 4}, {2, 6}, {3, 3}, {4, 5}});
  EXPECT_FALSE(l().puzzlesolved6) << "not before the clue is seen";
  pressButtons({{1, 1}});  // one past the order: a new attempt
  // Seeing the clue is closing its view, which starts the order again.
  h.pressItem(RuneStone);
  h.settle();
  ASSERT_EQ(h.label(), "iner2");
  EXPECT_TRUE(l().Clue3_Saw);
  h.tap("closeBtn");
  h.settle();
  ASSERT_EQ(h.label(), "zoom8");
  pressButtons({{1, 4}, {2, 6}, {3, 3}, {4, 4}});
  EXPECT_FALSE(l().puzzlesolved6);
  pressButtons({{4, 1}});
  EXPECT_TRUE(l().puzzlesolved6);
  EXPECT_FALSE(h.inBar(RuneStone)) << "the rune stone is used up";
  h.tap("stand11.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(WoodenBox));
  const int clicks = h.played("quor_click");
  h.tap("stand10.b1");
  h.settle();
  EXPECT_EQ(h.played("quor_click"), clicks) << "the solved stand takes no press";
}

TEST_F(HallTest, AWrongPressStartsTheOrderAgainAndLeavingKeepsIt) {
  l().Clue3_Saw = true;
  h.show("zoom8");
  pressButtons({{1, 4}, {2, 6}, {3, 1}});
  pressButtons({{1, 1}});          // the 12th press is wrong
  pressButtons({{1, 4}, {2, 5}});  // ... and the 13th counts as the first of a new attempt
  h.show("main1");
  h.show("zoom8");
  pressButtons({{2, 1}, {3, 3}, {4, 5}});
  EXPECT_TRUE(l().puzzlesolved6);
}

// The tower door: the Bow alone stops it at frame 2, input free; an Arrow before the Bow does
// nothing; after the Arrow the Bow comes back once and the door leads into the tower.
TEST_F(HallTest, TheTowerDoorTakesTheBowThenAnArrowAndGivesTheBowBack) {
  h.give(Bow, l().woodenstand_taken[9]);
  h.give(Arrow30, l().woodenstand_taken[30]);
  h.show("zoom29");
  h.use(Arrow30, "house");
  h.settle();
  EXPECT_FALSE(l().clickFinn[4]);
  h.use(Bow, "house");
  EXPECT_EQ(h.at("house").frame(), 2);
  EXPECT_FALSE(l().inputLocked());
  h.settle();
  EXPECT_EQ(h.at("house").frame(), 2);
  h.use(Arrow30, "house");
  h.settle();
  EXPECT_TRUE(l().clickFinn[4]);
  EXPECT_TRUE(l().woodenstand_taken[999]);
  EXPECT_TRUE(h.inBar(Bow));
  EXPECT_EQ(h.itemsInBar(), 1);
  h.show("main1");
  h.show("zoom29");
  EXPECT_EQ(h.itemsInBar(), 1) << "it comes back once";
  h.tap("house.hit");
  h.settle();
  EXPECT_EQ(h.label(), "main4");
  h.show("main1");
  EXPECT_EQ(h.at("house.house").frame(), h.at("house.house").totalFrames());
  EXPECT_FALSE(h.at("house.house.oc1").visible());
  h.tap("zoom29");
  h.settle();
  EXPECT_EQ(h.label(), "main4");
  EXPECT_EQ(h.failures(), 0);
}

// The feather drawer opens on its code once the Clue paper's box is open, and the Clue paper
// is then used up; the Scroll likewise with the star drawer.
TEST_F(HallTest, TheCluesAreUsedUpOnceTheirDrawersAreOpen) {
  h.give(CluePaper, l().woodenstand_taken[11]);
  h.give(Scroll, l().woodenstand_taken[22]);
  h.show("zoom16");
  dialsTo("drawer4.a", {5, 4, 2, 3});
  EXPECT_FALSE(l().num4_Corrected);
  h.pressItem(CluePaper);
  h.settle();
  ASSERT_EQ(h.label(), "iner5");
  h.tap("box5.hit");
  h.settle();
  EXPECT_TRUE(l().clickFin[5]);
  h.tap("closeBtn");
  h.settle();
  EXPECT_TRUE(h.inBar(CluePaper)) << "it stays until its drawer opens";
  dialsTo("drawer4.a", {5, 4, 2, 3});
  EXPECT_TRUE(l().num4_Corrected);
  EXPECT_FALSE(h.inBar(CluePaper));
  EXPECT_TRUE(h.inBar(Scroll));
  h.settle();
  h.tap("drawer4.oc");
  h.settle();
  EXPECT_TRUE(h.inBar(Sword));
}

}  // namespace
}  // namespace qv::level01::test
