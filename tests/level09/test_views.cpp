// Moving through level 9: the ways that pass on at once into the holes' close-up, the row "main"
// that leads nowhere, the clue of the teak cabinet, and the sanctum's way to the coins.
#include "fixture.h"

namespace qv::level09::test {
namespace {

// zoom40 and zoom41 hand on to zoom7 at once: its handler runs in turn, so the close-up is
// entered anew, its back arrow leads to the hall and a save names it.
TEST_F(NewGame, TheWaysIntoTheHolesPassOnToThemAtOnce) {
  for (const char* way : {"zoom40", "zoom41"}) {
    SCOPED_TRACE(way);
    game.visit("main1");
    l().goTo(way);
    game.settle();
    EXPECT_EQ(game.label(), "zoom7");
    EXPECT_EQ(l().backFrame(), "main1");
    EXPECT_EQ(l().record().labelname(""), "zoom7");
    EXPECT_EQ(l().currentlabel(), "zoom7");
  }
  EXPECT_EQ(game.failures(), 0);
}

// A link named "main" in the hall: the arrow sounds and nothing else happens, for the package
// has no label of that name.
TEST(Views, TheRowMainSoundsAndLeadsNowhere) {
  auto package = qv::testing::packedPackage(QUORVELS_PACKAGES_DIR, 9);
  ASSERT_TRUE(package);
  Library lib = package->library();
  Symbol& root = lib.symbols.at(lib.root);
  int hall = 0;
  for (const auto& [label, frame] : root.labels)
    if (label == "main1") hall = frame;
  for (const Placement& p : std::vector<Placement>(root.children))
    if (p.name == "main2" && p.from <= hall && hall <= p.to) {
      Placement main = p;
      main.name = "main";
      root.children.push_back(main);
    }
  Temple game({}, &lib);
  game.newGame();
  ASSERT_EQ(game.label(), "main1");
  const int arrows = game.played("quor_arrowsnd");
  game.tap("main");
  game.settle();
  EXPECT_EQ(game.label(), "main1");
  EXPECT_EQ(game.played("quor_arrowsnd"), arrows + 1);
  EXPECT_EQ(game.failures(), 0);
}

// The cabinet's clue counts only as zoom16 is entered with the four carvings seen: the last one
// seen after a visit counts at the next.
TEST_F(NewGame, TheCabinetsClueCountsAtTheVisitAfterTheFourCarvings) {
  for (const char* carving : {"zoom12", "zoom13", "zoom14"}) game.visit(carving);
  game.visit("zoom16");
  EXPECT_FALSE(l().puzzlesolved[37]);
  game.visit("zoom15");
  EXPECT_FALSE(l().puzzlesolved[37]);
  game.visit("zoom16");
  EXPECT_TRUE(l().puzzlesolved[37]);
  EXPECT_TRUE(l().record().flag("puzzlesolved37"));
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(NewGame, TheSanctumShowsTheWayToTheCoinsOnceTheJugIsOnTheAltar) {
  game.visit("main3");
  EXPECT_FALSE(game.at("zoom38").visible());
  l().jug_hit = true;
  game.visit("main1");
  game.visit("main3");
  EXPECT_TRUE(game.at("zoom38").visible());
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
