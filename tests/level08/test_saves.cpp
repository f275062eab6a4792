// Saves from an older or foreign build: read as far as they can be read whole, kept aside where
// they would leave the level unfinishable, and never holding an item twice.
#include "fixture.h"

namespace qv::level08::test {
namespace {

using amf::Object;

TEST(Saves, ASaveThatLostATakenItemIsKeptAside) {
  qv::testing::expectContinues<Castle>(
      8, {
             {"nothing but the mark of a save", {{"saved", "saved"}}, true},
             {"foreign keys beside its own",
              {{"saved", "saved"}, {"inven50", slotEntry(Spear)}, {"score", 3}},
              true},
             {"the spear taken and nowhere", {{"saved", "saved"}, {"obj3_taken", true}}, false},
             {"the spear in the armour", {{"saved", "saved"}, {"obj3_taken", true}, {"i3_hit", true}}, true},
             {"the spear in the armour, its flag not a truth value",
              {{"saved", "saved"}, {"obj3_taken", true}, {"i3_hit", "yes"}},
              false},
             {"the spear in a slot under a kind the bar has not",
              {{"saved", "saved"}, {"obj3_taken", true}, {"inven1", slotEntry(31)}},
              false},
             {"the mace emptied: used up",
              {{"saved", "saved"}, {"obj6_taken", true}, {"obj7_taken", true}},
              false},
             {"the mace emptied, the bird seated",
              {{"saved", "saved"}, {"obj6_taken", true}, {"obj7_taken", true}, {"sym_hit4", true}},
              true},
             {"one sword in a cradle, the other nowhere",
              {{"saved", "saved"}, {"obj23_taken", true}, {"obj24_taken", true}, {"circle_hit1", true}},
              false},
             {"one sword in a cradle, the other in the bar",
              {{"saved", "saved"},
               {"obj23_taken", true},
               {"obj24_taken", true},
               {"circle_hit1", true},
               {"inven1", slotEntry(ShortSword1)}},
              true},
         });
}

// Items a save holds though their use is done leave the bar at the game entry: the spear in the
// armour, the clue once the wall cabinet is open, the knife case once its crest is taken. Two
// slots of one kind keep one.
TEST(Saves, NoItemIsHeldTwice) {
  Castle game(savedGame({{"saved", "saved"},
                         {"labelname", "main3"},
                         {"obj3_taken", true},
                         {"i3_hit", true},
                         {"obj18_taken", true},
                         {"puzzlesolved9", true},
                         {"obj19_taken", true},
                         {"obj11_taken", true},
                         {"obj12_taken", true},
                         {"inven1", slotEntry(Spear)},
                         {"inven2", slotEntry(Clue)},
                         {"inven3", slotEntry(KnifeCase)},
                         {"inven4", slotEntry(PlumCrest)},
                         {"inven5", slotEntry(WisteriaCrest)},
                         {"inven6", slotEntry(WisteriaCrest)}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "main3");
  EXPECT_EQ(game.bar(), (std::vector<int>{PlumCrest, WisteriaCrest}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level08::test
