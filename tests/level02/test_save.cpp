// Level 2's save file as an older or a foreign build may have written it: keys missing, keys of
// other builds, values of the wrong type, item numbers the level never hands out. Continue
// resumes where the save can be read, without an item held twice.
#include <gtest/gtest.h>

#include "fixture.h"
#include "framework/inventory.h"
#include "platform/amf/codec.h"

namespace qv::level02::test {
namespace {

using amf::Array;
using amf::Object;

int count(Cove& cove, int kind) {
  auto& bar = cove.level().inventory();
  int n = 0;
  for (int k = 1; k <= bar.count(); ++k) n += bar.placed(k) && bar.kindIn(k) == kind ? 1 : 0;
  return n;
}

// Only the mark, the view and the slots: every flag false, the clock at 0, in the saved view.
TEST(SaveFile, ARecordWithoutFlagsOrClockContinuesInItsViewWithItsSlots) {
  Object record{{"saved", "saved"}, {"labelname", "zoom5"}};
  for (int k = 1; k <= 34; ++k)
    record["inven" + std::to_string(k)] = k == 1 ? slotEntry(Hammer) : amf::Value(Array{});
  Cove cove(savedGame(record));
  cove.run().enter();
  cove.run().cont();
  EXPECT_EQ(cove.label(), "zoom5");
  EXPECT_EQ(cove.level().timeCount(), 0);
  for (const fw::Flag* f : cove.level().flagRegistry().all())
    EXPECT_EQ(f->value(), f->name() == "hammer_taken1") << f->name();
  EXPECT_TRUE(cove.inBar(Hammer));
  EXPECT_FALSE(cove.at("zm5_mc").visible()) << "the hammer held is not offered again";
}

TEST(SaveFile, WrongTypesForeignKeysAndUnusableSlotsAreSetAside) {
  Cove cove(savedGame({{"saved", "saved"},
                       {"labelname", "main3"},
                       {"timeCount", "long"},
                       {"Knob_touch", "yes"},
                       {"bomb_Hit", true},
                       {"knob_touch", true},  // not this level's capitals
                       {"obj_hit5", true},    // another level's flag
                       {"inven1", slotEntry(Oar)},
                       {"inven2", slotEntry(Oar)},  // the same kind twice
                       {"inven3", slotEntry(27)},   // a kind the level does not have
                       {"inven4", slotEntry(Hammer)},
                       {"inven40", slotEntry(Cutter)}}));  // past the bar's last slot
  cove.run().enter();
  cove.run().cont();
  EXPECT_EQ(cove.label(), "main3");
  EXPECT_EQ(cove.level().timeCount(), 0);
  EXPECT_FALSE(cove.level().Knob_touch);
  EXPECT_TRUE(cove.level().bomb_Hit);
  EXPECT_EQ(count(cove, Oar), 1);
  EXPECT_EQ(count(cove, Hammer), 1);
  EXPECT_FALSE(cove.inBar(Cutter));
  EXPECT_EQ(cove.itemsInBar(), 2);
  EXPECT_EQ(cove.failures(), 0);
}

// An item taken and neither held nor used would leave the level unfinishable: such a save is
// kept aside and a new game is offered; one whose item was used continues.
TEST(SaveFile, ASaveThatLostATakenItemIsKeptAside) {
  struct Case {
    Object record;
    bool continues;
  };
  const Case cases[] = {
      {{{"saved", "saved"}, {"rope_taken1", true}}, false},
      {{{"saved", "saved"}, {"rope_taken1", true}, {"rope_hit", true}}, true},
      {{{"saved", "saved"},
        {"hook_taken1", true},
        {"longrope_taken1", true},
        {"inven1", slotEntry(RopeWithAnchor3)}},
       true},
      {{{"saved", "saved"}, {"clue_taken1", true}, {"puzzlesolved20", true}}, true},
      {{{"saved", "saved"}, {"button_taken2", true}, {"inven2", slotEntry(Button22)}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::testing::offersContinue<Cove>(2, c.record), c.continues);
}

// The keys are written with their capitals, as the level's own build reads them back.
TEST_F(NewGame, FlagsAreSavedUnderTheirOwnCapitals) {
  for (fw::Flag* f :
       {&l().talmocheck2, &l().Knob_touch, &l().bomb_Hit, &l().in3chain_Hit, &l().clue_Corrected1})
    f->set(true);
  l().saveData();
  Cove again(cove.storage());
  again.run().enter();
  again.run().cont();
  for (const char* name : {"talmocheck2", "Knob_touch", "bomb_Hit", "in3chain_Hit", "clue_Corrected1"})
    EXPECT_EQ(again.level().flagValue(name), true) << name;
}

}  // namespace
}  // namespace qv::level02::test
