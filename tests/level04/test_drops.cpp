// The drop rules: a target of several items shows each in its socket at once, input free, and
// opens 300 ms after the one that fills it; a target in its close-up but played in its room takes
// nothing there; the knife stays in its slot while it cuts.
#include "fixture.h"
#include "framework/inventory.h"

namespace qv::level04::test {
namespace {

bool shown(Catacomb& game, const std::string& socket) {
  return game.at(socket).visible();
}

// Any star fills the next hollow of the star box's face, whatever its kind; the fifth holds input
// and 300 ms later the plate swings open on its fragment. The box's back in the vestibule takes
// no star.
TEST_F(NewGame, EachStarFillsTheNextHollowAndTheFifthOpensTheStarBox) {
  const std::pair<int, fw::Flag*> stars[] = {{Star4, &l().star_taken[4]},
                                             {Star1, &l().star_taken[1]},
                                             {Star5, &l().star_taken[5]},
                                             {Star3, &l().star_taken[3]},
                                             {Star2, &l().star_taken[2]}};
  for (const auto& [kind, taken] : stars) game.give(kind, *taken);
  game.walkTo("main2", "zoom15");
  game.use(Star4, "starbox1");
  EXPECT_TRUE(game.inBar(Star4));
  EXPECT_FALSE(l().star_hit[1]);
  game.walkTo("main4");
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(shown(game, "starbox1.i" + std::to_string(k)));
  for (int k = 1; k <= 4; ++k) {
    game.use(stars[k - 1].first, "starbox1");
    EXPECT_TRUE(shown(game, "starbox1.i" + std::to_string(k)));
    EXPECT_FALSE(k < 5 && shown(game, "starbox1.i" + std::to_string(k + 1)));
    EXPECT_FALSE(l().inputLocked());
  }
  // A later visit shows the four in their hollows.
  game.walkTo("main2");
  game.walkTo("main4");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(shown(game, "starbox1.i" + std::to_string(k)), k <= 4);

  game.use(Star2, "starbox1");
  EXPECT_TRUE(l().star_solved);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_EQ(game.at("starbox1").label(), "s1");
  game.wait(250);
  EXPECT_EQ(game.at("starbox1").label(), "s1");
  game.settle();
  EXPECT_EQ(game.at("starbox1").frame(), game.at("starbox1").totalFrames());
  EXPECT_FALSE(l().inputLocked());
  EXPECT_TRUE(game.bar().empty());
  // Its fragment, from the vestibule's side.
  game.walkTo("main2", "zoom15");
  game.tap("starbox1.oc");
  game.settle();
  EXPECT_EQ(game.bar(), std::vector<int>{AutumnPiece});
  EXPECT_EQ(game.failures(), 0);
}

// Each fragment goes into its own gap of the fresco frame, input free; the fourth makes the fresco
// whole, input still free, and 300 ms later it stands whole: the casket's clue is seen.
TEST_F(NewGame, EachFragmentFillsItsOwnGapAndTheFourthMakesTheFrescoWhole) {
  game.give(SummerPiece, l().cluepiece_taken[2]);
  game.give(WinterPiece, l().cluepiece_taken[4]);
  game.give(SpringPiece, l().cluepiece_taken[1]);
  game.give(AutumnPiece, l().cluepiece_taken[3]);
  game.walkTo("main1", "zoom9");
  game.use(SummerPiece, "box3");
  EXPECT_FALSE(shown(game, "box3.i1"));
  EXPECT_TRUE(shown(game, "box3.i2"));
  game.use(WinterPiece, "box3");
  game.walkTo("main1", "zoom9");
  const bool after[] = {false, true, false, true};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(shown(game, "box3.i" + std::to_string(k)), after[k - 1]);
  game.use(SpringPiece, "box3");
  game.use(AutumnPiece, "box3");
  EXPECT_TRUE(l().cluepiece_solved);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_FALSE(l().Clue3_Saw);
  game.wait(350);
  EXPECT_EQ(game.at("box3").label(), "s11");
  EXPECT_TRUE(l().Clue3_Saw);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

// The fresco made whole and the gallery entered at once, within the 300 ms: the gallery's copy
// stands whole, and seeing it there is seeing the seasons.
TEST_F(NewGame, TheFrescoSeenWholeInTheGalleryIsTheSeasonsSeen) {
  const std::pair<int, fw::Flag*> pieces[] = {{SpringPiece, &l().cluepiece_taken[1]},
                                              {SummerPiece, &l().cluepiece_taken[2]},
                                              {AutumnPiece, &l().cluepiece_taken[3]},
                                              {WinterPiece, &l().cluepiece_taken[4]}};
  for (const auto& [kind, taken] : pieces) game.give(kind, *taken);
  game.walkTo("main1", "zoom9");
  for (const auto& [kind, taken] : pieces) game.use(kind, "box3");
  game.tap("downbtn");
  EXPECT_EQ(game.label(), "main1");
  EXPECT_EQ(game.at("box3").frame(), 2);
  game.wait(400);
  EXPECT_EQ(game.at("box3").frame(), 2);
  EXPECT_TRUE(l().Clue3_Saw);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

// The fourth medallion, and the star chamber entered at once: the box there is not the one that
// took the medallions, and the opening, held back, leaves it as it stands. Input stays free.
TEST_F(NewGame, TheMedallionBoxsOpeningLeavesTheRoomsCopyAlone) {
  const std::pair<int, fw::Flag*> medals[] = {{EagleMedal, &l().symbol_taken[1]},
                                              {OwlMedal, &l().symbol_taken[2]},
                                              {DolphinMedal, &l().symbol_taken[3]},
                                              {BullMedal, &l().symbol_taken[4]}};
  for (const auto& [kind, taken] : medals) game.give(kind, *taken);
  game.walkTo("main4", "zoom35");
  game.use(BullMedal, "box7");
  EXPECT_TRUE(l().symbol_hit[4]);
  for (int kind : {EagleMedal, DolphinMedal, OwlMedal}) game.use(kind, "box7");
  EXPECT_TRUE(l().symbol_solved);
  EXPECT_FALSE(l().inputLocked());
  game.clip().jumpTo("main4");  // as the link would, before the 300 ms are up
  const int standing = game.at("box7").frame();
  game.wait(400);
  EXPECT_EQ(game.at("box7").frame(), standing);
  EXPECT_FALSE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

// The altar takes no moon until the plank bridges the trench; then any moon fills the next
// crescent hollow, and the third holds input.
TEST_F(NewGame, TheAltarTakesItsMoonsOnlyOnceTheTrenchIsBridged) {
  game.give(Moon2, l().lever_taken[2]);
  game.give(Wood, l().wood_taken1);
  game.walkTo("main2");
  game.use(Moon2, "finalbox");
  EXPECT_TRUE(game.inBar(Moon2));
  EXPECT_FALSE(l().lever_hit[1]);
  game.use(Wood, "wood2");
  EXPECT_TRUE(l().wood_hit1);
  EXPECT_TRUE(l().inputLocked());
  game.settle();
  EXPECT_EQ(game.at("wood2").frame(), game.at("wood2").totalFrames());
  EXPECT_FALSE(l().inputLocked());
  game.use(Moon2, "finalbox");
  EXPECT_TRUE(l().lever_hit[1]);
  EXPECT_TRUE(shown(game, "finalbox.i1"));
  EXPECT_FALSE(l().inputLocked());
  game.give(Moon1, l().lever_taken[1]);
  game.give(Moon3, l().lever_taken[3]);
  game.use(Moon1, "finalbox");
  game.use(Moon3, "finalbox");
  EXPECT_TRUE(shown(game, "finalbox.i3"));
  EXPECT_TRUE(l().lever_solved);
  EXPECT_TRUE(l().inputLocked());
  EXPECT_EQ(game.failures(), 0);
}

// Each wheel has its one target, and the pipe and the star box take their items in their rooms
// alone; an item let go over nothing goes home.
TEST_F(NewGame, AnItemTakesOnlyItsOwnTargetInItsOwnView) {
  game.give(BronzeWheel, l().wheel_taken[1]);
  game.give(CogWheel, l().wheel_taken[2]);
  game.walkTo("main1", "zoom8");
  game.use(BronzeWheel, "pipe1");
  EXPECT_FALSE(l().wheel_hit[1]);
  game.walkTo("main3");
  game.use(CogWheel, "pipe1");
  EXPECT_FALSE(l().wheel_hit[2]);
  game.use(BronzeWheel, "main1");  // the passage back
  EXPECT_FALSE(l().wheel_hit[1]);
  EXPECT_EQ(game.bar(), (std::vector<int>{BronzeWheel, CogWheel}));
  game.use(BronzeWheel, "pipe1");
  EXPECT_TRUE(l().wheel_hit[1]);
  EXPECT_EQ(game.bar(), std::vector<int>{CogWheel});
  game.settle();
  EXPECT_FALSE(l().inputLocked());
  // The mouth in the gallery stands open, the box on its lip.
  game.walkTo("main1", "zoom8");
  EXPECT_EQ(game.at("pipe1").frame(), game.at("pipe1").totalFrames());
  game.tap("pipe1.oc");
  game.settle();
  EXPECT_TRUE(game.inBar(Box));
  game.walkTo("main1", "zoom8");
  EXPECT_FALSE(game.at("pipe1.oc").visible());
  EXPECT_EQ(game.failures(), 0);
}

// The knife stays in its slot, hidden, while it cuts the doll's cord.
TEST_F(NewGame, TheKnifeStaysInItsSlotHiddenWhileItCuts) {
  game.give(Knife, l().knife_taken1);
  game.give(Rod, l().steal_taken1);
  game.walkTo("main1", "zoom36");
  game.use(Knife, "doll1");
  EXPECT_TRUE(l().knife_hit[1]);
  fw::Inventory& bar = l().inventory();
  EXPECT_TRUE(bar.placed(1));
  EXPECT_FALSE(bar.slot(1).visible());
  EXPECT_EQ(bar.kindIn(2), Rod);
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
