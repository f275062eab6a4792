// Moving through the catacomb: the passages between the five rooms, each close-up's back arrow,
// the bar's view items and their closing, the scroll range, and the end jump once the spear and
// the bowl are both held.
#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level04::test {
namespace {

TEST_F(NewGame, ThePassagesLinkTheFiveRooms) {
  const std::pair<const char*, const char*> walk[] = {
      {"main2", "main2"}, {"main4", "main4"}, {"main2", "main2"}, {"main1", "main1"},
      {"main3", "main3"}, {"main1", "main1"}, {"main5", "main5"}, {"main1", "main1"}};
  for (const auto& [link, room] : walk) {
    game.tap(link);
    game.settle();
    EXPECT_EQ(game.label(), room);
  }
  EXPECT_EQ(game.played("quor_arrowsnd"), 8);
  EXPECT_EQ(l().routeTarget("main6"), std::nullopt);
  EXPECT_EQ(l().routeTarget("main"), std::nullopt);
  EXPECT_EQ(game.failures(), 0);
}

// Every close-up of the first rooms is reached from its room and left by its back arrow to it,
// each recorded as the view to continue on.
TEST_F(NewGame, EachCloseUpLeadsBackToItsRoom) {
  const std::pair<const char*, std::vector<const char*>> rooms[] = {
      {"main1", {"zoom1", "zoom2", "zoom5", "zoom6", "zoom8", "zoom9", "zoom17"}},
      {"main2", {"zoom3", "zoom7", "zoom10", "zoom11", "zoom14", "zoom15", "zoom18"}},
      {"main3", {"zoom4", "zoom19"}},
      {"main4", {"zoom16"}},
      {"main5", {"zoom12", "zoom13"}},
  };
  for (const auto& [room, closeUps] : rooms)
    for (const char* closeUp : closeUps) {
      SCOPED_TRACE(closeUp);
      game.walkTo(room, closeUp);
      EXPECT_EQ(l().record().labelname(""), closeUp);
      game.tap("downbtn");
      game.settle();
      EXPECT_EQ(game.label(), room);
    }
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(NewGame, OnlyAMoveOverASlotShowsItsNameAndOnlyAReleaseOnOneClearsIt) {
  game.give(Skull2, l().skull_taken[2]);
  // The gallery's floor, off the slots and the links.
  qv::testing::expectNameOnlyOnMove(game.run(), game.at("hud.txtObject"), Skull2, "Skull", {400, 480});
  EXPECT_EQ(game.failures(), 0);
}

// The box opens its view at a press, and inside a view the sack does nothing; the box, emptied,
// leaves the bar as its view closes, while the sack stays until the lock box's first panel is
// open too.
TEST_F(NewGame, TheViewItemsOpenTheirViewsAndLeaveOnceEmptied) {
  game.give(Box, l().box_taken1);
  game.give(Sack, l().bundle_taken1);
  game.pressItem(Box);
  game.settle();
  ASSERT_EQ(game.label(), "iner1");
  game.pressItem(Sack);
  game.settle();
  EXPECT_EQ(game.label(), "iner1");
  EXPECT_TRUE(game.inBar(Sack));
  l().doorsymbol_taken[2] = true;  // the sun disc taken out of it
  l().cluepiece_taken[4] = true;
  game.tap("closeBtn");
  game.settle();
  EXPECT_EQ(game.label(), "main1");
  EXPECT_EQ(game.bar(), std::vector<int>{Sack});
  game.pressItem(Sack);
  game.settle();
  ASSERT_EQ(game.label(), "iner2");
  game.tap("closeBtn");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Sack});
  EXPECT_TRUE(game.at("hud.mcContent.mcContainer.i1").visible());
  EXPECT_EQ(game.failures(), 0);
}

// The thumb at the foot of its track shows the bar's last slots: the bar scrolls over its height
// less 450.
TEST_F(NewGame, TheBarScrollsOverItsHeightLessFourHundredAndFifty) {
  const double height = game.scrollBarToFoot();
  EXPECT_DOUBLE_EQ(game.at("hud.mcContent.mcContainer").y(), -std::round(height - 450));
  EXPECT_EQ(game.failures(), 0);
}

// The spear and the bowl, in either order: after the first only input comes back; after the
// second input is held and the guardian's view follows.
TEST(Ending, TheGuardiansViewFollowsTheSecondOfTheLastTwoItems) {
  for (bool spearFirst : {true, false}) {
    SCOPED_TRACE(spearFirst ? "the spear first" : "the bowl first");
    Catacomb game;
    game.newGame();
    auto& l = game.level();
    const std::pair<int, fw::Flag*> spear{Spear, &l.bottle_taken[1]}, bowl{Bowl, &l.bottle_taken[2]};
    const auto first = spearFirst ? spear : bowl, second = spearFirst ? bowl : spear;
    game.give(first.first, *first.second);
    EXPECT_EQ(game.label(), "main1");
    EXPECT_FALSE(l.inputLocked());
    l.clickFunction(second.first, *second.second);
    game.wait(1700);
    EXPECT_EQ(game.label(), "main1");  // still on its way
    game.wait(200);
    EXPECT_EQ(game.label(), "zoom42");
    EXPECT_TRUE(l.inputLocked());
  }
}

// A game continued with both held goes on to the guardian's view, input held, from its saved view;
// his end clip then plays through to the end screen.
TEST(Ending, AGameSavedWithBothLastItemsGoesOnToTheGuardian) {
  Catacomb game(savedGame({{"saved", "saved"},
                           {"labelname", "main2"},
                           {"bottle_taken1", true},
                           {"bottle_taken2", true},
                           {"inven1", slotEntry(Spear)},
                           {"inven2", slotEntry(Bowl)}}));
  game.enter();
  game.tap("btnContinue");
  game.wait(100);
  EXPECT_EQ(game.label(), "zoom42");
  EXPECT_TRUE(game.level().inputLocked());
  game.settle();
  EXPECT_EQ(game.label(), "cong");
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
