// The puzzle box of the dresser, stage by stage: the chisel, the hammer, the dials, the peg, the
// wood opener. Each tool works only at its own stage; a continued game shows the first stage still
// waiting, here and in the kitchen.
#include "fixture.h"
#include "framework/inventory.h"
#include "support/needed_only.h"

namespace qv::level03::test {
namespace {

// `byLinks`: into the close-up through the rooms' links; else straight in (a cut package keeps
// no links).
void openStageByStage(Farm& farm, bool byLinks) {
  Level3& l = farm.level();
  farm.give(Hammer, l.hammer_taken);
  farm.give(Chisel, l.chisel_taken);
  if (byLinks)
    farm.walkTo("main3", "zoom11");
  else
    farm.show("zoom11");
  Clip& box = farm.at("puzzlebox");
  farm.use(Hammer, "puzzlebox");  // before the chisel: back to its slot
  farm.settle();
  EXPECT_FALSE(l.hammer_Hit);
  EXPECT_TRUE(farm.inBar(Hammer));
  EXPECT_EQ(box.label(), "a");
  farm.use(Chisel, "puzzlebox");
  farm.settle();
  EXPECT_EQ(box.label(), "b");
  EXPECT_FALSE(l.inputLocked());
  farm.use(Hammer, "puzzlebox");
  farm.settle();
  EXPECT_EQ(box.label(), "c");
  EXPECT_FALSE(l.inputLocked());
  int k = 1;
  for (int face : {1, 6, 3, 5}) farm.turn("puzzlebox.N" + std::to_string(k++), face);
  ASSERT_TRUE(l.puzzlesolved[1]);
  farm.settle();
  EXPECT_EQ(box.label(), "t");
  farm.tap("puzzlebox.estick");
  EXPECT_FALSE(l.inputLocked()) << "the peg leaves input free";
  farm.settle();
  EXPECT_EQ(box.label(), "d");
  farm.tap("puzzlebox.knob");
  farm.settle();
  EXPECT_TRUE(farm.inBar(WoodOpener));
  EXPECT_EQ(farm.failures(), 0);
}

TEST_F(NewGame, ThePuzzleBoxOpensStageByStage) {
  openStageByStage(farm, true);
}

// Its stages reach only what the rules say they need of the package.
TEST(PuzzleBox, ItOpensOnThePackageCutDownToWhatTheRulesNeed) {
  const Library cut = [] {
    Farm whole;
    return qv::testing::onlyWhatIsNeeded(whole.run().library(), whole.level().needs());
  }();
  Farm farm({}, &cut);
  farm.newGame();
  openStageByStage(farm, false);
}

std::vector<int> dialFaces(Farm& farm) {
  std::vector<int> out;
  for (int k = 1; k <= 4; ++k) out.push_back(farm.at("puzzlebox.N" + std::to_string(k)).frame());
  return out;
}

TEST(PuzzleBox, ContinuedAfterTheLockItStandsOnThePegWithItLive) {
  Farm farm(savedGame({{"saved", "saved"},
                       {"labelname", "zoom11"},
                       {"chisel_Hit", true},
                       {"hammer_Hit", true},
                       {"puzzlesolved1", true}}));
  farm.continueGame();
  ASSERT_EQ(farm.label(), "zoom11");
  EXPECT_EQ(farm.at("puzzlebox").label(), "t");
  EXPECT_EQ(dialFaces(farm), (std::vector<int>{1, 6, 3, 5}));
  farm.tap("puzzlebox.estick");
  farm.settle();
  EXPECT_TRUE(farm.level().estick_click);
  EXPECT_EQ(farm.at("puzzlebox").label(), "d");
  EXPECT_EQ(farm.failures(), 0);
}

TEST(PuzzleBox, OnceTheOpenerIsTakenItShowsTheEmptyBoxHereAndInTheKitchen) {
  Farm farm(savedGame({{"saved", "saved"},
                       {"labelname", "zoom11"},
                       {"chisel_Hit", true},
                       {"hammer_Hit", true},
                       {"puzzlesolved1", true},
                       {"estick_click", true},
                       {"knob_taken", true},
                       {"inven1", slotEntry(WoodOpener)}}));
  farm.continueGame();
  for (const char* view : {"zoom11", "main3"}) {
    SCOPED_TRACE(view);
    if (farm.label() != view) {
      farm.tap("downbtn");
      farm.settle();
    }
    ASSERT_EQ(farm.label(), view);
    EXPECT_EQ(farm.at("puzzlebox").label(), "d");
    EXPECT_FALSE(farm.at("puzzlebox.knob").visible());
    EXPECT_EQ(dialFaces(farm), (std::vector<int>{1, 6, 3, 5}));
  }
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
