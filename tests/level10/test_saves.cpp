// Saves from an older or foreign build: read as far as they can be read whole, kept aside where
// they would leave the level unfinishable, and never holding an item twice.
#include "fixture.h"

namespace qv::level10::test {
namespace {

using amf::Object;

TEST(Saves, ASaveIsContinuedOnlyWhereItCanBeFinished) {
  QV_NEEDS_LEVEL10_PACKAGE();
  qv::testing::expectContinues<Longhouse>(
      10,
      {
          {"nothing but the mark of a save", {{"saved", "saved"}}, true},
          {"keys of no level beside its own",
           {{"saved", "saved"}, {"inven50", slotEntry(Key)}, {"puz21_solved", true}, {"score", 3}},
           true},
          {"the torch taken and nowhere", {{"saved", "saved"}, {"firetorch_taken", true}}, false},
          {"the torch in its bracket",
           {{"saved", "saved"}, {"firetorch_taken", true}, {"i1_hit", true}},
           true},
          {"the torch in its bracket, its flag not a truth value",
           {{"saved", "saved"}, {"firetorch_taken", true}, {"i1_hit", 1}},
           false},
          {"the torch in a slot under a kind the level has not",
           {{"saved", "saved"}, {"firetorch_taken", true}, {"inven1", slotEntry(29)}},
           false},
          {"the tiles used up by the cupboard",
           {{"saved", "saved"},
            {"symbol1_taken", true},
            {"symbol2_taken", true},
            {"symbol3_taken", true},
            {"puz5_solved", true}},
           true},
          {"two garnet pieces taken, one in the disc",
           {{"saved", "saved"}, {"reddiamond1_taken", true}, {"reddiamond2_taken", true}, {"i17_hit", true}},
           false},
          {"two garnet pieces taken, one in the disc, one in the bar",
           {{"saved", "saved"},
            {"reddiamond1_taken", true},
            {"reddiamond2_taken", true},
            {"i17_hit", true},
            {"inven1", slotEntry(DiamondPiece1)}},
           true},
      });
}

// The bare rod leaves the bar at the game entry once the crank is taken; an item whose use is
// done leaves it too, and two slots of one kind keep one.
TEST(Saves, NoItemIsHeldTwice) {
  QV_NEEDS_LEVEL10_PACKAGE();
  Longhouse game(savedGame({{"saved", "saved"},
                            {"labelname", "main3"},
                            {"lever1_taken", true},
                            {"lever2_taken", true},
                            {"leverhead_taken", true},
                            {"i28_hit", true},
                            {"key_taken", true},
                            {"i15_hit", true},
                            {"hammer_taken", true},
                            {"inven1", slotEntry(Lever1)},
                            {"inven2", slotEntry(Key)},
                            {"inven3", slotEntry(Lever2)},
                            {"inven4", slotEntry(Hammer)},
                            {"inven5", slotEntry(Hammer)}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "main3");
  EXPECT_EQ(game.bar(), (std::vector<int>{Lever2, Hammer}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level10::test
