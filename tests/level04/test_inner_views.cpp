// The inner views: the sack, cut with the knife that also frees the doll, and the clue paper,
// unfolded once for good. The knife comes back after its first cut, whichever comes first, and
// leaves after its second; the sack stays until its fragment is taken and the lock box's first
// panel is open.
#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level04::test {
namespace {

bool knifeShown(Catacomb& game) {
  fw::Inventory& bar = game.level().inventory();
  const int slot = bar.slotOf(Knife);
  return slot != 0 && bar.slot(slot).visible();
}

void cutSack(Catacomb& game) {
  game.pressItem(Sack);
  ASSERT_EQ(game.label(), "iner2");
  game.use(Knife, "bundle1");
  EXPECT_TRUE(game.level().knife_hit[2]);
  EXPECT_FALSE(knifeShown(game));  // hidden in its slot while it cuts
  game.settle();
  EXPECT_TRUE(game.level().Clue4_Saw);  // the tag on its lining read
}

void cutDoll(Catacomb& game) {
  game.walkTo("main1", "zoom36");
  game.use(Knife, "doll1");
  EXPECT_TRUE(game.level().knife_hit[1]);
  game.settle();
}

TEST(InnerViews, TheKnifeComesBackAfterItsFirstCutAndLeavesAfterItsSecond) {
  for (bool sackFirst : {true, false}) {
    SCOPED_TRACE(sackFirst ? "the sack first" : "the doll first");
    Catacomb game;
    game.newGame();
    game.give(Knife, game.level().knife_taken1);
    game.give(Sack, game.level().bundle_taken1);
    if (sackFirst) {
      cutSack(game);
      EXPECT_TRUE(knifeShown(game));
      game.tap("closeBtn");
      cutDoll(game);
    } else {
      cutDoll(game);
      EXPECT_TRUE(knifeShown(game));
      cutSack(game);
    }
    EXPECT_FALSE(game.inBar(Knife));
    EXPECT_EQ(game.failures(), 0);
  }
}

TEST_F(NewGame, TheSackStaysUntilItsFragmentIsTakenAndTheFirstPanelIsOpen) {
  game.give(Knife, l().knife_taken1);
  game.give(Sack, l().bundle_taken1);
  cutSack(game);
  game.tap("bundle1.oc");
  game.settle();
  game.tap("closeBtn");
  EXPECT_TRUE(game.inBar(Sack));  // the lock box's first panel still shut
  EXPECT_TRUE(game.inBar(WinterPiece));
  game.pressItem(Sack);  // cut for good: it opens cut, the tag read again
  EXPECT_EQ(game.at("bundle1").frame(), game.at("bundle1").totalFrames());
  EXPECT_FALSE(game.at("bundle1.oc").visible());
  l().num2_Corrected = true;
  game.tap("closeBtn");
  EXPECT_FALSE(game.inBar(Sack));
  EXPECT_EQ(game.failures(), 0);
}

TEST_F(NewGame, TheCluePaperUnfoldsAtOneTapAndStaysUnfolded) {
  game.give(CluePaper, l().cluepaper_taken1);
  game.pressItem(CluePaper);
  ASSERT_EQ(game.label(), "iner3");
  game.tap("cluepaper2");
  EXPECT_TRUE(l().Click_Move[3]);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_FALSE(l().Clue1_Saw);
  game.settle();
  EXPECT_TRUE(l().Clue1_Saw);  // the frieze's signs read off the paper
  EXPECT_FALSE(l().inputLocked());
  game.tap("closeBtn");
  EXPECT_TRUE(game.inBar(CluePaper));
  game.pressItem(CluePaper);
  EXPECT_EQ(game.at("cluepaper2").frame(), game.at("cluepaper2").totalFrames());
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
