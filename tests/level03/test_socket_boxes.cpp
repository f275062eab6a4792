// The boxes with a hollow for each thing: every item settles in its own hollow, input held until
// it has; the box opens once every hollow is filled, and shows on every visit what it holds. A game
// saved before the torn paper showed its whole drawing comes back with the drawing read.
#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level03::test {
namespace {

bool full(Clip& socket) {
  return socket.frame() == socket.totalFrames();
}

// Three vegetables rest in their hollows and a later visit shows them so, input free; the fourth
// springs the drawer open within its own release. A medallion is no vegetable: it goes back.
TEST_F(NewGame, TheFourthVegetableOpensTheTrayWithinItsRelease) {
  farm.give(Gourd, l().pear_taken);
  farm.give(Apple, l().apple_taken);
  farm.give(Carrot, l().carrot_taken);
  farm.give(Beetroot, l().onion_taken);
  farm.give(WheatMedal, l().symbol_taken[1]);
  farm.show("zoom5");
  farm.use(WheatMedal, "vegbox");
  EXPECT_TRUE(farm.inBar(WheatMedal));
  EXPECT_FALSE(l().inputLocked());
  for (int kind : {Gourd, Apple, Carrot}) {
    farm.use(kind, "vegbox");
    EXPECT_TRUE(l().inputLocked()) << "while the vegetable " << kind << " settles";
    farm.settle();
    EXPECT_FALSE(l().inputLocked());
  }
  farm.show("main3");
  farm.show("zoom5");
  EXPECT_EQ(farm.at("vegbox").label(), "x");
  EXPECT_TRUE(full(farm.at("vegbox.m1")));  // the gourd
  EXPECT_TRUE(full(farm.at("vegbox.m2")));  // the carrot
  EXPECT_TRUE(full(farm.at("vegbox.m3")));  // the apple
  EXPECT_EQ(farm.at("vegbox.m4").frame(), 1);
  EXPECT_FALSE(l().inputLocked());

  farm.use(Beetroot, "vegbox");
  EXPECT_EQ(farm.at("vegbox").label(), "y");
  EXPECT_FALSE(l().inputLocked());
  farm.settle();
  farm.tap("vegbox.coin1");
  farm.settle();
  EXPECT_TRUE(farm.inBar(Coin1));
  EXPECT_EQ(farm.failures(), 0);
}

// The fourth medallion opens the niche box only once its own hollow has settled.
TEST_F(NewGame, TheFourthMedallionOpensTheNicheBoxOnceItHasSettled) {
  const std::pair<int, fw::Flag*> medals[] = {{WheatMedal, &l().symbol_taken[1]},
                                              {HorseshoeMedal, &l().symbol_taken[2]},
                                              {BeeMedal, &l().symbol_taken[3]},
                                              {SunMedal, &l().symbol_taken[4]}};
  for (const auto& [kind, taken] : medals) farm.give(kind, *taken);
  farm.show("zoom30");
  for (const auto& [kind, taken] : medals) {
    farm.use(kind, "symbolbox.r");
    EXPECT_EQ(farm.at("symbolbox").label(), "i");
    EXPECT_TRUE(l().inputLocked());
    farm.wait(50);
    EXPECT_EQ(farm.at("symbolbox").label(), "i") << "while the medallion " << kind << " settles";
    farm.settle();
  }
  EXPECT_EQ(farm.at("symbolbox").label(), "j");
  EXPECT_FALSE(l().inputLocked());
  farm.tap("symbolbox.cluepaper");
  farm.settle();
  EXPECT_TRUE(farm.inBar(CluePaper));
  EXPECT_EQ(farm.failures(), 0);
}

// Nine coins rest in their slots, also on a later visit, input free; the tenth lifts the cover on
// the ring once it has settled.
TEST_F(NewGame, TheTenthCoinLiftsTheLocksCoverOnceItHasSettled) {
  const std::pair<int, int> coins[] = {{Coin1, 1}, {Coin2, 2}, {Coin3, 3}, {Coin4, 4}, {Coin5, 5},
                                       {Coin6, 6}, {Coin7, 7}, {Coin8, 8}, {Coin9, 9}, {Coin10, 10}};
  for (const auto& [kind, k] : coins) farm.give(kind, l().coin_taken[k]);
  farm.show("zoom32");
  for (const auto& [kind, k] : coins) {
    if (kind == Coin10) break;
    farm.use(kind, "coinbox");
    farm.settle();
  }
  farm.show("main3");
  farm.show("zoom32");
  EXPECT_EQ(farm.at("coinbox").label(), "r");
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(full(farm.at("coinbox.c" + std::to_string(k)))) << k;
  EXPECT_EQ(farm.at("coinbox.c10").frame(), 1);
  EXPECT_FALSE(l().inputLocked());

  farm.use(Coin10, "coinbox");
  EXPECT_EQ(farm.at("coinbox").label(), "r");
  EXPECT_TRUE(l().inputLocked());
  farm.settle();
  EXPECT_EQ(farm.at("coinbox").label(), "s");
  EXPECT_FALSE(l().inputLocked());
  EXPECT_TRUE(farm.reachable("coinbox.hit"));
  EXPECT_EQ(farm.failures(), 0);
}

// The three torn pieces held, and the big corner opened on them in the kitchen.
void openTornPaper(Farm& farm) {
  Level3& l = farm.level();
  farm.give(TornCorner, l.bp_taken[1]);
  farm.give(TornStrip, l.bp_taken[2]);
  farm.give(SmallCorner, l.bp_taken[3]);
  farm.show("main3");
  farm.pressItem(TornCorner);
  farm.settle();
  ASSERT_EQ(farm.label(), "iner1");
}

// The strip and the small corner laid on the big one: the whole drawing, read, once the last has
// settled; the paper shows it so at every later opening.
TEST_F(NewGame, TheTornPaperIsReadOnceBothPiecesHaveSettled) {
  openTornPaper(farm);
  farm.use(TornStrip, "arwpaper.t");
  farm.settle();
  EXPECT_TRUE(full(farm.at("arwpaper.e2")));
  EXPECT_FALSE(l().trapclue_saw);
  farm.use(SmallCorner, "arwpaper.t");
  EXPECT_EQ(farm.at("arwpaper").frame(), 1);
  farm.settle();
  EXPECT_EQ(farm.at("arwpaper").frame(), 2);
  EXPECT_TRUE(l().trapclue_saw);
  EXPECT_FALSE(l().inputLocked());
  farm.tap("closeBtn");
  farm.settle();
  EXPECT_TRUE(farm.inBar(TornCorner));
  farm.pressItem(TornCorner);
  farm.settle();
  EXPECT_EQ(farm.at("arwpaper").frame(), 2);
  EXPECT_EQ(farm.failures(), 0);
}

// Saved after the last piece was laid on the big corner, before the paper showed the whole drawing:
// continued, the drawing counts as read and the trap box opens.
TEST_F(NewGame, ASaveBeforeTheJoinedPaperIsShownStillOpensTheTrapBox) {
  openTornPaper(farm);
  farm.use(TornStrip, "arwpaper.t");
  farm.settle();
  farm.use(SmallCorner, "arwpaper.t");
  ASSERT_TRUE(l().bp_Hit[3]);
  ASSERT_FALSE(l().trapclue_saw);
  l().saveData();

  Farm again(farm.run().storage());
  again.continueGame();
  EXPECT_TRUE(again.level().trapclue_saw);
  again.show("zoom18");
  int k = 1;
  for (int face : {4, 3, 2, 1}) again.turn("trapbox.N" + std::to_string(k++), face);
  EXPECT_TRUE(again.level().puzzlesolved[3]);
  EXPECT_FALSE(again.inBar(TornCorner));
  EXPECT_EQ(again.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
