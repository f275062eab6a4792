// Saved games that could not be finished, and the one the game entry mends.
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
  for (const Case& c : cases) {
    MemoryStorage storage = savedGame(c.record);
    Farm farm(storage);
    farm.run().enter();
    EXPECT_EQ(farm.at("btnContinue").visible(), c.continues);
    EXPECT_EQ(farm.run().storage().files.contains("quorvel3.conf.damaged"), !c.continues);
  }
}

// An item used that a save still holds leaves the bar at the game entry, and counts as taken.
TEST(Saves, AnItemUsedThatASaveStillHoldsLeavesTheBar) {
  Farm farm(savedGame(
      {{"saved", "saved"}, {"labelname", "main3"}, {"key_Hit1", true}, {"inven1", slotEntry(Key)}}));
  farm.cont();
  EXPECT_FALSE(farm.inBar(Key));
  EXPECT_TRUE(farm.level().key_taken1);
  EXPECT_EQ(farm.failures(), 0);
}

// Saved after the last piece was laid on the big corner, before the paper showed the whole drawing:
// continued, the drawing counts as read and the trap box opens.
TEST_F(NewGame, ASaveBeforeTheJoinedPaperIsShownStillOpensTheTrapBox) {
  farm.give(TornCorner, l().bp_taken[1]);
  farm.give(TornStrip, l().bp_taken[2]);
  farm.give(SmallCorner, l().bp_taken[3]);
  farm.show("main3");
  farm.pressItem(TornCorner);
  farm.settle();
  farm.use(TornStrip, "arwpaper.t");
  farm.settle();
  farm.use(SmallCorner, "arwpaper.t");
  ASSERT_TRUE(l().bp_Hit[3]);
  ASSERT_FALSE(l().trapclue_saw);
  l().saveData();

  Farm again(farm.run().storage());
  again.cont();
  EXPECT_TRUE(again.level().trapclue_saw);
  again.show("zoom18");
  int k = 1;
  for (int face : {4, 3, 2, 1}) again.turn("trapbox.N" + std::to_string(k++), face);
  EXPECT_TRUE(again.level().puzzlesolved[3]);
  EXPECT_FALSE(again.inBar(TornCorner));
  EXPECT_EQ(again.failures(), 0);
}

}  // namespace
}  // namespace qv::level03::test
