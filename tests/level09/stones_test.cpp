// The stones: onto their sockets in zoom6, into their holes in zoom7, and back out with a click;
// the holes' lock opening on the first clue paper.
#include "puzzle_game.h"

namespace qv::level09::test {
namespace {

// Stone K seated in its socket in zoom6, settled there.
void seatInSocket(Temple& game, int k) {
  game.give(k);
  game.visit("zoom6");
  game.use(k, "puzz6");
  game.settle();
}

// A stone taken back out of sockets 2 to 5 shows its socket empty 400 ms after the click, but
// stays counted in its socket until it lands in the bar: a save in between keeps it there, and
// the landing empties the socket in field and record before the stone's flag is written.
TEST_F(NewGame, AStoneTakenBackFromItsSocketIsNeverLostToASaveWhileItFlies) {
  seatInSocket(game, Stone2);
  ASSERT_TRUE(l().cstone_hit[2]);
  ASSERT_TRUE(atEnd(game, "puzz6.c2"));
  game.tap("puzz6.c2.mc");
  EXPECT_FALSE(game.at("puzz6.c2.mc").visible());
  EXPECT_EQ(game.played("quor_itemcollect"), 0);  // taken back silently
  game.wait(399);
  EXPECT_TRUE(atEnd(game, "puzz6.c2"));
  game.wait(1);
  EXPECT_EQ(frameOf(game, "puzz6.c2"), 1);
  EXPECT_TRUE(l().record().flag("cstone_hit2"));
  Temple resumed(savedNow(game));  // saved while the stone flies: it is still in its socket
  resumed.continueGame();
  resumed.visit("zoom6");
  EXPECT_TRUE(resumed.level().cstone_hit[2]);
  EXPECT_TRUE(atEnd(resumed, "puzz6.c2"));
  EXPECT_TRUE(resumed.at("puzz6.c2.mc").visible());
  EXPECT_FALSE(resumed.inBar(Stone2));

  game.settle();  // landed
  EXPECT_FALSE(l().cstone_hit[2]);
  EXPECT_FALSE(l().record().flag("cstone_hit2"));
  EXPECT_TRUE(l().cstone[2]);
  EXPECT_TRUE(game.inBar(Stone2));
  EXPECT_EQ(frameOf(game, "puzz6.c2"), 1);
  EXPECT_FALSE(l().inputLocked());
  // It goes in again, and stays counted as tried.
  game.use(Stone2, "puzz6");
  game.settle();
  EXPECT_TRUE(l().cstone_hit[2]);
  EXPECT_FALSE(l().cstone[2]);
  EXPECT_TRUE(l().puzzlesolved[18]);
  EXPECT_EQ(game.failures(), 0);
  EXPECT_EQ(resumed.failures(), 0);
}

// Stone 1's socket empties only when the stone lands, 1.6 s after the click.
TEST_F(NewGame, TheFirstSocketEmptiesOnlyAsItsStoneLands) {
  seatInSocket(game, Stone1);
  game.tap("puzz6.c1.mc");
  game.wait(1599);
  EXPECT_TRUE(atEnd(game, "puzz6.c1"));
  EXPECT_TRUE(l().cstone_hit[1]);
  game.wait(1);
  EXPECT_EQ(frameOf(game, "puzz6.c1"), 1);
  EXPECT_FALSE(l().cstone_hit[1]);
  EXPECT_TRUE(l().cstone[1]);
  game.settle();
  EXPECT_TRUE(game.inBar(Stone1));
  EXPECT_EQ(game.failures(), 0);
}

// Only a stone that has sat in its socket goes into its hole; the fifth brings the close-up round
// again with the lock armed; a stone taken out of its hole empties only that hole and forbids the
// lock, whose answer then opens nothing until the holes are full again.
TEST_F(NewGame, TheHolesTakeTriedStonesAndTheirLockOpensOnlyWhileAllowed) {
  game.give(Stone3);
  game.visit("zoom7");
  game.use(Stone3, "puzz7");
  EXPECT_FALSE(l().hstone_hit[3]);  // never on its socket
  EXPECT_TRUE(game.inBar(Stone3));
  for (int k = Stone1; k <= Stone5; ++k) {
    if (k != Stone3) game.give(k);
    game.visit("zoom6");
    game.use(k, "puzz6");
    game.settle();
    game.tap("puzz6.c" + std::to_string(k) + ".mc");
    game.settle();
  }
  game.visit("zoom7");
  for (int k = Stone1; k <= Stone5; ++k) {
    game.use(k, "puzz7");
    if (k < Stone5) game.settle();
  }
  EXPECT_TRUE(l().puzzlesolved[16]);
  EXPECT_TRUE(l().inputLocked());
  game.wait(600);
  game.settle();
  EXPECT_EQ(game.label(), "zoom7");
  EXPECT_TRUE(l().puzzlesolved[36]);
  EXPECT_FALSE(l().inputLocked());

  game.tap("puzz7.h3.mc");
  game.settle();
  EXPECT_FALSE(l().puzzlesolved[36]);
  EXPECT_FALSE(l().hstone_hit[3]);
  EXPECT_TRUE(l().hstone[3]);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(frameOf(game, "puzz7.h" + std::to_string(k)), k == 3 ? 1 : game.at("puzz7.h1").totalFrames());
  const int answer[] = {5, 4, 3, 2, 1};
  for (int k = 1; k <= 5; ++k) game.turn("puzz7.n" + std::to_string(k), answer[k - 1]);
  EXPECT_FALSE(l().puzzlesolved[38]);

  // The stones have all been tried: zoom6 allows the lock again, empty hole or not.
  game.visit("zoom6");
  game.visit("zoom7");
  EXPECT_TRUE(l().puzzlesolved[36]);
  for (int k = 1; k <= 5 && !l().puzzlesolved[38]; ++k)
    game.turn("puzz7.n" + std::to_string(k), answer[k - 1]);
  EXPECT_TRUE(l().puzzlesolved[38]);
  game.settle();
  EXPECT_TRUE(atEnd(game, "puzz7"));
  game.tap("puzz7.oc");
  game.settle();
  EXPECT_TRUE(game.inBar(CluePaper1));
  EXPECT_EQ(game.failures(), 0);
}

// A stone taken back out of a hole in the half second after the fifth went in: the close-up is
// entered anew while it flies, and input stays locked until it lands, so it lands in zoom7 and
// leaves its hole, never both in the hole and in the bar.
TEST(Stones, AStoneTakenOutJustAfterTheFifthHoleLeavesItsHole) {
  Temple game(savedGame(fourStonesInHoles()));
  game.continueGame();
  Level9& l = game.level();
  game.use(Stone5, "puzz7");
  for (int t = 0; t < 450 && l.inputLocked(); t += 10) game.wait(10);
  ASSERT_FALSE(l.inputLocked());  // the fifth hole has played in
  game.tap("puzz7.h1.mc");
  game.wait(600);  // zoom7 entered anew, the stone still in the air
  ASSERT_EQ(game.label(), "zoom7");
  EXPECT_TRUE(l.inputLocked());
  game.settle();
  EXPECT_EQ(game.label(), "zoom7");
  EXPECT_FALSE(l.hstone_hit[1]);
  EXPECT_TRUE(l.hstone[1]);
  EXPECT_FALSE(l.puzzlesolved[36]);
  EXPECT_EQ(game.bar(), (std::vector<int>{Stone1}));
  EXPECT_EQ(frameOf(game, "puzz7.h1"), 1);
  EXPECT_FALSE(l.inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

// The hall's copies show the stones where they are and take no taps: a tap on a seated stone
// there leads into the plinth's close-up and takes nothing back.
TEST_F(NewGame, TheHallsCopiesShowTheStonesAndTakeNoTaps) {
  seatInSocket(game, Stone4);
  game.visit("main1");
  EXPECT_TRUE(atEnd(game, "puzz6.c4"));
  EXPECT_EQ(frameOf(game, "puzz6.c1"), 1);
  const Point p = game.middle(game.at("puzz6.c4.mc"));
  game.stage().pointerDown(p);
  game.stage().pointerUp(p);
  game.settle();
  EXPECT_EQ(game.label(), "zoom6");
  EXPECT_TRUE(l().cstone_hit[4]);
  EXPECT_FALSE(game.inBar(Stone4));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
