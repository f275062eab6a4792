// Saves from an older or foreign build: read as far as they can be read whole, kept aside where
// they would leave the level unfinishable, and never holding an item twice.
#include "puzzle_game.h"

namespace qv::level09::test {
namespace {

using amf::Object;

amf::Value entry(amf::Array elements) {
  return amf::Value(std::move(elements));
}

TEST(Saves, ASaveIsContinuedOnlyWhereItCanBeFinished) {
  qv::testing::expectContinues<Temple>(
      9, {
             {"nothing but the mark of a save", {{"saved", "saved"}}, true},
             {"keys of no level beside its own",
              {{"saved", "saved"}, {"inven40", slotEntry(Stone1)}, {"puzzlesolved72", true}, {"score", 3}},
              true},
             {"the coal taken and nowhere", {{"saved", "saved"}, {"coal", true}}, false},
             {"the coal in the bowl", {{"saved", "saved"}, {"coal", true}, {"coal_hit", true}}, true},
             {"the coal in the bowl, its flag not a truth value",
              {{"saved", "saved"}, {"coal", true}, {"coal_hit", 1}},
              false},
             {"the coal in a slot under a kind the bar has not",
              {{"saved", "saved"}, {"coal", true}, {"inven1", slotEntry(29)}},
              false},
             {"the coal in a slot of five elements",
              {{"saved", "saved"},
               {"coal", true},
               {"inven1", entry({amf::Value(true), amf::Value(true), amf::Value(Coal), amf::Value("i10"),
                                 amf::Value(1)})}},
              false},
             {"stone 3 in its socket", {{"saved", "saved"}, {"stone3", true}, {"cstone_hit3", true}}, true},
             {"stone 3 in its hole", {{"saved", "saved"}, {"stone3", true}, {"hstone_hit3", true}}, true},
             {"stone 3 in both its socket and its hole",
              {{"saved", "saved"}, {"stone3", true}, {"cstone_hit3", true}, {"hstone_hit3", true}},
              true},
             {"stone 3 taken and in neither",
              {{"saved", "saved"}, {"stone3", true}, {"puzzlesolved19", true}},
              false},
             {"the matchbox used up by its fire stick",
              {{"saved", "saved"}, {"matchbox", true}, {"firestick", true}, {"firestick_hit", true}},
              true},
             {"one egg on the altar, the other nowhere",
              {{"saved", "saved"}, {"egg1", true}, {"egg2", true}, {"egg_hit1", true}},
              false},
             {"one egg on the altar, the other in the bar",
              {{"saved", "saved"},
               {"egg1", true},
               {"egg2", true},
               {"egg_hit1", true},
               {"inven1", slotEntry(Egg1)}},
              true},
         });
}

// Items a save holds though their use is done leave the bar at the game entry: a stone that sits
// in its hole, the first palm leaf once the bronze box is open, the matchbox once its fire stick
// is taken. Two slots of one kind keep one.
TEST(Saves, NoItemIsHeldTwice) {
  Temple game(savedGame({{"saved", "saved"},
                         {"labelname", "main2"},
                         {"stone2", true},
                         {"hstone_hit2", true},
                         {"cluepaper1", true},
                         {"puzzlesolved1", true},
                         {"plate", true},
                         {"matchbox", true},
                         {"firestick", true},
                         {"inven1", slotEntry(Stone2)},
                         {"inven2", slotEntry(CluePaper1)},
                         {"inven3", slotEntry(Matchbox)},
                         {"inven4", slotEntry(FireStick)},
                         {"inven5", slotEntry(Bowl)},
                         {"inven6", slotEntry(Bowl)}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "main2");
  EXPECT_EQ(game.bar(), (std::vector<int>{FireStick, Bowl}));
  EXPECT_EQ(game.failures(), 0);
}

// A stone that a save puts both in its socket and in its hole sits in its hole, the later place:
// its socket shows empty, and taken back from the hole it reaches the bar.
TEST(Saves, AStoneInItsSocketAndItsHoleIsReadInItsHole) {
  Temple game(savedGame({{"saved", "saved"},
                         {"labelname", "zoom6"},
                         {"stone3", true},
                         {"cstone_hit3", true},
                         {"hstone_hit3", true}}));
  game.continueGame();
  game.settle();
  ASSERT_EQ(game.label(), "zoom6");
  EXPECT_FALSE(game.level().cstone_hit[3]);
  EXPECT_EQ(frameOf(game, "puzz6.c3"), 1);
  EXPECT_TRUE(game.level().puzzlesolved[19]) << "it has sat in its socket";
  game.visit("zoom7");
  ASSERT_TRUE(atEnd(game, "puzz7.h3"));
  game.tap("puzz7.h3.mc");
  game.settle();
  EXPECT_FALSE(game.level().hstone_hit[3]);
  EXPECT_EQ(game.bar(), (std::vector<int>{Stone3}));
  EXPECT_EQ(frameOf(game, "puzz7.h3"), 1);
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
