// The close-ups of the gallery, the vestibule and the crypt that hold locks and one-shot taps:
// the wall drawer, the loose stone, the reliquary chest, the little door, the lock box's two
// panels and the shutter box.
#include "fixture.h"

namespace qv::level04::test {
namespace {

void setDials(Catacomb& game, const std::string& lock, const std::vector<int>& faces) {
  for (std::size_t k = 0; k < faces.size(); ++k) game.turn(lock + ".N" + std::to_string(k + 1), faces[k]);
}

// The drawer's right numbers open nothing before the banquet has been seen; after it, they open
// the drawer with its sound, input held until the wheel lies in it.
TEST_F(NewGame, TheDrawerOpensOnItsNumbersOnlyOnceTheBanquetHasBeenSeen) {
  game.walkTo("main2", "zoom7");
  setDials(game, "box2", {2, 3, 4});
  EXPECT_FALSE(l().num1_Corrected);
  EXPECT_EQ(game.at("box2").frame(), 1);
  game.walkTo("main1", "zoom6");
  EXPECT_TRUE(l().Clue2_Saw);
  game.walkTo("main2", "zoom7");
  setDials(game, "box2", {2, 3, 3});
  game.tap("box2.N3");
  EXPECT_TRUE(l().num1_Corrected);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_EQ(game.played("quor_drawer"), 1);
  game.settle();
  EXPECT_FALSE(l().inputLocked());
  game.tap("box2.oc");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{BronzeWheel});
  // Open for good, its dials on the answer, here and in the room.
  game.walkTo("main2");
  EXPECT_EQ(game.at("box2").frame(), game.at("box2").totalFrames());
  EXPECT_EQ(game.at("box2.N2").frame(), 3);
  EXPECT_EQ(game.failures(), 0);
}

// One tap slides the stone out, input held; the key waits in the hole, also on a later visit,
// until it is taken.
TEST_F(NewGame, OneTapSlidesTheStoneOutOnTheKey) {
  game.walkTo("main2", "zoom11");
  game.tap("stone1");
  EXPECT_TRUE(l().Click_Move[1]);
  EXPECT_TRUE(l().inputLocked());
  game.settle();
  EXPECT_FALSE(l().inputLocked());
  game.walkTo("main2", "zoom11");
  EXPECT_EQ(game.at("stone1").frame(), game.at("stone1").totalFrames());
  game.tap("stone1.oc");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{BronzeKey});
  // The key opens the little door in the crypt on the sack.
  game.walkTo("main5", "zoom12");
  game.use(BronzeKey, "door1");
  EXPECT_TRUE(l().key_hit[2]);
  game.settle();
  game.tap("door1.oc");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Sack});
  EXPECT_EQ(game.failures(), 0);
}

// Whichever skull goes in first fills the first hollow; the second opens the chest on the saw.
TEST_F(NewGame, TheFirstSkullFillsTheFirstHollowAndTheSecondOpensTheChest) {
  game.give(Skull2, l().skull_taken[2]);
  game.give(Skull1, l().skull_taken[1]);
  game.walkTo("main2", "zoom3");
  game.use(Skull2, "box1");
  game.walkTo("main2", "zoom3");
  EXPECT_TRUE(game.at("box1.i1").visible());
  EXPECT_FALSE(game.at("box1.i2").visible());
  game.use(Skull1, "box1");
  EXPECT_TRUE(l().skull_solved);
  EXPECT_TRUE(l().inputLocked());
  game.settle();
  EXPECT_FALSE(l().inputLocked());
  game.tap("box1.pt1");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{Saw});
  EXPECT_EQ(game.failures(), 0);
}

// The lock box: the pips open the first panel once the sack's tag has been read, silently, and
// the panel slides down onto the second, armed at once; a later visit finds it there. The
// numerals open the second once the shutters have been read, on the spring fragment. The sack,
// its piece taken, leaves the bar as the first panel opens.
TEST_F(NewGame, TheLockBoxOpensPanelByPanelEachOnceItsClueIsRead) {
  game.give(Sack, l().bundle_taken1);
  game.give(WinterPiece, l().cluepiece_taken[4]);
  game.walkTo("main5", "zoom13");
  setDials(game, "box4", {2, 3, 5, 4});
  EXPECT_FALSE(l().num2_Corrected);
  l().Clue4_Saw = true;
  game.turn("box4.N1", 1);
  game.tap("box4.N1");
  EXPECT_TRUE(l().num2_Corrected);
  EXPECT_TRUE(l().inputLocked());
  game.settle();
  EXPECT_EQ(game.at("box4").label(), "s2");
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.bar(), std::vector<int>{WinterPiece});
  EXPECT_EQ(game.played("quor_drawer"), 0);

  game.walkTo("main5", "zoom13");
  EXPECT_EQ(game.at("box4").frame(), 23);
  setDials(game, "box4", {3, 2, 7, 4, 6});
  EXPECT_FALSE(l().num3_Corrected);
  l().Clue5_Saw = true;
  game.turn("box4.N5", 5);
  game.tap("box4.N5");
  EXPECT_TRUE(l().num3_Corrected);
  game.settle();
  EXPECT_EQ(game.at("box4").frame(), 35);
  EXPECT_FALSE(l().inputLocked());
  game.tap("box4.oc");
  game.settle();
  EXPECT_EQ(game.bar(), (std::vector<int>{WinterPiece, SpringPiece}));
  game.walkTo("main5");
  EXPECT_EQ(game.at("box4").frame(), 35);
  EXPECT_FALSE(game.at("box4.oc").visible());
  EXPECT_EQ(game.failures(), 0);
}

// The shutters: all four turned in one visit show the numerals; a visit that turned three, or
// one shutter twice, does not count.
TEST_F(NewGame, TheShuttersCountOnlyWhenAllFourAreTurnedInOneVisit) {
  game.walkTo("main4", "zoom16");
  for (const char* s : {"cluebox1.N1", "cluebox1.N2", "cluebox1.N3", "cluebox1.N3"}) game.tap(s);
  EXPECT_EQ(game.at("cluebox1.N1").frame(), 2);
  EXPECT_EQ(game.at("cluebox1.N3").frame(), 1);  // shut again by the second tap
  EXPECT_FALSE(l().Clue5_Saw);
  game.walkTo("main4", "zoom16");
  EXPECT_EQ(game.at("cluebox1.N1").frame(), 1);
  game.tap("cluebox1.N4");
  EXPECT_FALSE(l().Clue5_Saw);
  for (const char* s : {"cluebox1.N1", "cluebox1.N2", "cluebox1.N3"}) game.tap(s);
  EXPECT_TRUE(l().Clue5_Saw);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.played("quor_click"), 0);
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
