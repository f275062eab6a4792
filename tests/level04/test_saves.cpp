// Saves from an older or foreign build: read as far as they can be read whole, kept aside with a
// word where they would leave the level unfinishable, and never holding an item twice.
#include "fixture.h"

namespace qv::level04::test {
namespace {

using amf::Object;
using amf::Value;

// An item taken and neither held nor used would leave the level unfinishable: such a save is kept
// aside and a new game is offered. Items of one make count together against their sockets.
TEST(Saves, ASaveThatLostATakenItemIsKeptAside) {
  qv::testing::expectContinues<Catacomb>(
      4, {
             {"nothing but the mark of a save", {{"saved", "saved"}}, true},
             {"foreign keys beside its own",
              {{"saved", "saved"}, {"inven60", slotEntry(Saw)}, {"Clue9_Saw", true}, {"score", 12}},
              true},
             {"the saw taken and nowhere", {{"saved", "saved"}, {"saw_taken1", true}}, false},
             {"the saw on the beam", {{"saved", "saved"}, {"saw_taken1", true}, {"saw_hit1", true}}, true},
             {"the saw on the beam, but its flag not a truth value",
              {{"saved", "saved"}, {"saw_taken1", true}, {"saw_hit1", 1}},
              false},
             {"the saw in a slot under a kind the bar has not",
              {{"saved", "saved"}, {"saw_taken1", true}, {"inven1", slotEntry(99)}},
              false},
             {"the knife used once, nowhere",
              {{"saved", "saved"}, {"knife_taken1", true}, {"knife_hit1", true}},
              false},
             {"the knife used twice",
              {{"saved", "saved"}, {"knife_taken1", true}, {"knife_hit1", true}, {"knife_hit2", true}},
              true},
             {"the sack emptied but the lock box shut",
              {{"saved", "saved"},
               {"bundle_taken1", true},
               {"cluepiece_taken4", true},
               {"inven1", slotEntry(WinterPiece)}},
              false},
             {"the sack emptied and its tag used",
              {{"saved", "saved"},
               {"bundle_taken1", true},
               {"cluepiece_taken4", true},
               {"num2_Corrected", true},
               {"inven1", slotEntry(WinterPiece)}},
              true},
             {"the clue paper taken and nowhere, the buttons shut: the frieze still shows the signs",
              {{"saved", "saved"}, {"cluepaper_taken1", true}},
              true},
             {"the spear taken and nowhere: the end asks only that it was taken",
              {{"saved", "saved"}, {"bottle_taken1", true}},
              true},
             {"three stars taken, one in the bar, one in the box",
              {{"saved", "saved"},
               {"star_taken1", true},
               {"star_taken2", true},
               {"star_taken4", true},
               {"star_hit1", true},
               {"inven1", slotEntry(Star4)}},
              false},
             {"three stars taken, one in the bar, two in the box",
              {{"saved", "saved"},
               {"star_taken1", true},
               {"star_taken2", true},
               {"star_taken4", true},
               {"star_hit1", true},
               {"star_hit2", true},
               {"inven1", slotEntry(Star1)}},
              true},
         });
}

// Values of the wrong type read as their defaults: the game goes on in the gallery, at no time.
TEST(Saves, WronglyTypedValuesReadAsTheirDefaults) {
  Catacomb game(
      savedGame({{"saved", "saved"}, {"labelname", 5}, {"timeCount", "long"}, {"Clue2_Saw", "yes"}}));
  game.continueGame();
  EXPECT_EQ(game.label(), "main1");
  EXPECT_EQ(game.level().timeCount(), 0);
  EXPECT_FALSE(game.level().Clue2_Saw);
  EXPECT_EQ(game.failures(), 0);
}

// Items a save holds though their use is done leave the bar at the game entry and count as taken:
// the saw on the beam, a star beyond the free hollows, the casket emptied of its disc. What can
// still be used stays.
TEST(Saves, NoItemIsHeldTwice) {
  Catacomb game(savedGame({{"saved", "saved"},           {"labelname", "main4"},
                           {"saw_hit1", true},           {"star_taken1", true},
                           {"star_taken2", true},        {"star_taken3", true},
                           {"star_taken4", true},        {"star_hit1", true},
                           {"star_hit2", true},          {"star_hit3", true},
                           {"star_hit4", true},          {"inven1", slotEntry(Saw)},
                           {"inven2", slotEntry(Star2)}, {"inven3", slotEntry(Star3)},
                           {"inven4", slotEntry(Chain)}, {"chain_taken1", true},
                           {"box_taken1", true},         {"doorsymbol_taken2", true},
                           {"inven5", slotEntry(Box)},   {"inven6", slotEntry(SunDisc2)}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "main4");
  EXPECT_EQ(game.bar(), (std::vector<int>{Star2, Chain, SunDisc2}));  // the box, emptied, is gone
  EXPECT_TRUE(game.level().saw_taken1);
  EXPECT_TRUE(game.level().star_taken[5]) << "the hollow left is the one in the bar's";
  // The last star fills the box.
  game.use(Star2, "starbox1");
  EXPECT_TRUE(game.level().star_solved);
  game.settle();
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level04::test
