// The inner views: the matchbox struck for the fire stick, the bowl filled in its order, a clue
// paper read once.
#include "puzzle_game.h"

namespace qv::level09::test {
namespace {

// One tap strikes the matchbox; closed before the fire stick is taken, the view keeps the
// matchbox and offers the stick again; closed after, the matchbox leaves the bar.
TEST_F(NewGame, TheMatchboxOffersItsFireStickUntilTakenAndThenLeaves) {
  game.give(Matchbox);
  game.visit("main1");
  game.pressItem(Matchbox);
  game.settle();
  ASSERT_EQ(game.label(), "iner2");
  game.tap("puzin2");
  EXPECT_TRUE(l().puzzlesolved[13]);
  EXPECT_EQ(game.played("quor_click"), 1);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzin2"));
  game.tap("closeBtn");
  game.settle();
  EXPECT_TRUE(game.inBar(Matchbox));
  game.pressItem(Matchbox);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzin2"));  // no second tap needed
  EXPECT_TRUE(game.at("puzin2.mc").visible());
  game.tap("puzin2.mc");
  game.settle();
  EXPECT_TRUE(game.inBar(FireStick));
  game.tap("closeBtn");
  game.settle();
  EXPECT_FALSE(game.inBar(Matchbox));
  EXPECT_EQ(game.played("quor_click"), 1);
  EXPECT_EQ(game.failures(), 0);
}

// The bowl takes the coal, then the fire stick, then the full hand fan, each only on its own
// stage; opened again after two of them, it stands ready for the third; burning, it gives the
// fire bowl.
TEST_F(NewGame, TheBowlTakesItsThreeThingsInTheirOrder) {
  for (int kind : {Bowl, Coal, FireStick, FullHandFan}) game.give(kind);
  game.visit("main1");
  game.pressItem(Bowl);
  game.settle();
  ASSERT_EQ(game.label(), "iner4");
  game.use(FireStick, "puzin4");
  game.use(FullHandFan, "puzin4");
  EXPECT_FALSE(l().firestick_hit);
  EXPECT_FALSE(l().fullhandfan_hit);
  game.use(Coal, "puzin4");
  game.settle();
  EXPECT_TRUE(l().coal_hit);
  EXPECT_EQ(game.at("puzin4").frameLabel(), "a2");
  game.use(FireStick, "puzin4");
  game.settle();
  EXPECT_TRUE(l().firestick_hit);
  game.tap("closeBtn");
  game.settle();
  game.pressItem(Bowl);
  game.settle();
  EXPECT_EQ(game.at("puzin4").frameLabel(), "a3");
  EXPECT_FALSE(l().inputLocked());
  game.use(FullHandFan, "puzin4");
  game.settle();
  EXPECT_EQ(game.at("puzin4").frameLabel(), "a4");
  EXPECT_FALSE(l().inputLocked());
  game.tap("puzin4.mc");
  game.settle();
  EXPECT_TRUE(game.inBar(FireBowl));
  game.tap("closeBtn");
  game.settle();
  EXPECT_FALSE(game.inBar(Bowl));
  EXPECT_EQ(game.failures(), 0);
}

// A clue paper read once opens on its last frame at every later visit, and closing its view
// takes nothing out of the bar.
TEST_F(NewGame, AClueReadOnceStaysRead) {
  game.give(CluePaper2);
  game.visit("main1");
  game.pressItem(CluePaper2);
  game.settle();
  game.tap("puzin5");
  game.settle();
  EXPECT_TRUE(l().puzzlesolved[15]);
  game.tap("closeBtn");
  game.settle();
  EXPECT_TRUE(game.inBar(CluePaper2));
  game.pressItem(CluePaper2);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzin5"));
  EXPECT_FALSE(game.at("puzin5").handCursor());
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
