// Saved games that could not be finished, and items used that a save still holds. (The save
// that the game entry mends is the torn paper's, with the socket boxes.)
#include "fixture.h"

namespace qv::level03::test {
namespace {

using amf::Object;

// An item taken and neither held nor used would leave the level unfinishable: such a save is kept
// aside, with a word, and a new game is offered.
TEST(Saves, ASaveThatLostATakenItemIsKeptAside) {
  struct Case {
    Object record;
    bool continues;
  };
  const Case cases[] = {
      {{{"saved", "saved"}, {"key_taken1", true}}, false},
      {{{"saved", "saved"}, {"key_taken1", true}, {"key_Hit1", true}}, true},
      {{{"saved", "saved"}, {"key_taken1", true}, {"inven1", slotEntry(Key)}}, true},
      {{{"saved", "saved"}, {"coin_taken6", true}, {"inven1", slotEntry(Coin5)}}, false},
      {{{"saved", "saved"}, {"box_taken", true}, {"star_taken", true}, {"inven1", slotEntry(WoodStar)}},
       true},
      {{{"saved", "saved"}, {"bp_taken1", true}, {"puzzlesolved3", true}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::testing::offersContinue<Farm>(3, c.record), c.continues);
}

// An item used that a save still holds leaves the bar at the game entry, and counts as taken.
TEST(Saves, AnItemUsedThatASaveStillHoldsLeavesTheBar) {
  Farm farm(savedGame(
      {{"saved", "saved"}, {"labelname", "main3"}, {"key_Hit1", true}, {"inven1", slotEntry(Key)}}));
  farm.continueGame();
  EXPECT_FALSE(farm.inBar(Key));
  EXPECT_TRUE(farm.level().key_taken1);
  EXPECT_EQ(farm.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
