// Saves from an older or foreign build: read as far as they can be read whole, kept aside where
// they would leave the level unfinishable, and never holding an item twice.
#include "fixture.h"

namespace qv::level11::test {
namespace {

TEST(Saves, ASaveIsContinuedOnlyWhereItCanBeFinished) {
  QV_NEEDS_LEVEL11_PACKAGE();
  qv::testing::expectContinues<Circus>(
      11, {
              {"nothing but the mark of a save", {{"saved", "saved"}}, true},
              {"keys of no level beside its own",
               {{"saved", "saved"}, {"inven40", slotEntry(Key)}, {"puzzlesolved6", true}, {"score", 3}},
               true},
              {"the knife taken and nowhere", {{"saved", "saved"}, {"obj9_taken", true}}, false},
              {"the knife in the rope", {{"saved", "saved"}, {"obj9_taken", true}, {"i9_hit", true}}, true},
              {"the knife in the rope, its flag not a truth value",
               {{"saved", "saved"}, {"obj9_taken", true}, {"i9_hit", "yes"}},
               false},
              {"the knife in a slot under a kind the level has not",
               {{"saved", "saved"}, {"obj9_taken", true}, {"inven2", slotEntry(32)}},
               false},
              {"the token used up by the props chest",
               {{"saved", "saved"}, {"obj8_taken", true}, {"puzzlesolved5", true}},
               true},
              {"two wheels taken, one on the cart",
               {{"saved", "saved"}, {"obj2_taken", true}, {"obj3_taken", true}, {"sy_hit1", true}},
               false},
              {"two wheels taken, one on the cart, one in the bar",
               {{"saved", "saved"},
                {"obj2_taken", true},
                {"obj3_taken", true},
                {"sy_hit1", true},
                {"inven2", slotEntry(Wheel2)}},
               true},
              {"the box opened and its ball nowhere",
               {{"saved", "saved"}, {"obj15_taken", true}, {"obj16_taken", true}},
               false},
          });
}

// An item whose use is done leaves the bar, two slots of one kind keep one, and the spear is
// never given a second time.
TEST(Saves, NoItemIsHeldTwice) {
  QV_NEEDS_LEVEL11_PACKAGE();
  Circus game(savedGame({{"saved", "saved"},
                         {"labelname", "main3"},
                         {"obj9_taken", true},
                         {"i9_hit", true},
                         {"obj13_taken", true},
                         {"obj7_taken", true},
                         {"inven1", slotEntry(Spear)},
                         {"inven2", slotEntry(Knife)},
                         {"inven3", slotEntry(Key)},
                         {"inven4", slotEntry(Key)},
                         {"inven5", slotEntry(Spear)},
                         {"inven6", slotEntry(Showel)}}));
  game.continueGame();
  ASSERT_EQ(game.label(), "main3");
  EXPECT_EQ(game.bar(), (std::vector<int>{Spear, Key, Showel}));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level11::test
