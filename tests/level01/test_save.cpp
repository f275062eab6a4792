// Level 1's save file as an older or a foreign build may have written it: keys missing, keys of
// other levels or builds, values of the wrong type, slot entries that the bar cannot use. Continue
// resumes the level without a failing script and without an item held twice; a slot entry of the
// wrong form makes the save damaged.
#include <gtest/gtest.h>

#include "fixture.h"
#include "framework/inventory.h"
#include "platform/amf/codec.h"

namespace qv::level01::test {
namespace {

using amf::Array;
using amf::Object;
using amf::Value;

MemoryStorage saved(Object record) {
  MemoryStorage s;
  s.files["quorvel1.conf"] = amf::encode(record);
  return s;
}

Value slot(int kind) {
  return Array{true, true, static_cast<std::int32_t>(kind), "i" + std::to_string(kind)};
}

int count(Harness& h, int kind) {
  int n = 0;
  auto& bar = h.level().inventory();
  for (int k = 1; k <= bar.count(); ++k) n += bar.placed(k) && bar.kindIn(k) == kind ? 1 : 0;
  return n;
}

TEST(SaveFile, ARecordWithNothingButItsMarkContinuesANewLookingGame) {
  Harness h(saved(Object{{"saved", "saved"}}));
  h.enter();
  ASSERT_TRUE(h.at("btnContinue").visible());
  h.cont();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.level().timeCount(), 0);
  EXPECT_EQ(h.itemsInBar(), 0);
  for (const fw::Flag* f : h.level().flagRegistry().all()) EXPECT_FALSE(f->value()) << f->name();
  EXPECT_EQ(h.failures(), 0);
}

TEST(SaveFile, WrongTypesForeignKeysAndUnusableSlotsAreSetAside) {
  Harness h(saved(Object{{"saved", "saved"},
                         {"labelname", 42},
                         {"timeCount", "a while"},
                         {"obj_hit5", "yes"},
                         {"num4_Corrected", 1},
                         {"Clue1_Saw", true},
                         {"sy_hit3", true},  // a flag of another level
                         {"inven2", slot(Bow)},
                         {"inven3", slot(Bow)},      // the same kind twice
                         {"inven4", slot(Arrow29)},  // a kind play never hands out
                         {"inven5", slot(35)},
                         {"inven7", Array{true, true, 12, "i13"}},
                         {"inven8", slot(Sword)},
                         {"inven60", slot(Key)}}));  // past the bar's last slot
  h.enter();
  h.cont();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.level().timeCount(), 0);
  EXPECT_FALSE(h.level().obj_hit[5]);
  EXPECT_FALSE(h.level().num4_Corrected);
  EXPECT_TRUE(h.level().Clue1_Saw);
  EXPECT_EQ(count(h, Bow), 1);
  EXPECT_EQ(count(h, Sword), 1);
  EXPECT_EQ(h.itemsInBar(), 2);
  EXPECT_EQ(h.failures(), 0);
  // What the record says of every slot is what the bar shows.
  auto& bar = h.level().inventory();
  for (int k = 1; k <= bar.count(); ++k) {
    const auto entry = h.level().record().slot(k);
    ASSERT_EQ(entry.has_value(), bar.placed(k)) << "slot " << k;
    if (entry) EXPECT_EQ(entry->kind, bar.kindIn(k)) << "slot " << k;
  }
}

// A slot entry of the wrong form would drop its item while the item's flag stays set, and the
// level could not be finished: the save is damaged instead, kept aside, and a new game begins.
TEST(SaveFile, ASlotEntryOfTheWrongFormMakesTheSaveDamaged) {
  for (const Value& entry : {Value("junk"), Value(Array{true, true, 12})})
    EXPECT_FALSE(qv::testing::offersContinue<Harness>(
        1, Object{{"saved", "saved"}, {"woodenstand_taken12", true}, {"inven1", entry}}));
}

// A game saved while the Bow flew back from the bird, by a build that wrote the slot but not the
// flag: the bird's last stage asks for the Bow again, and the bar still holds one.
TEST(SaveFile, AnItemInTheBarWhoseFlagIsMissingIsNotGivenTwice) {
  Object record{{"saved", "saved"},   {"labelname", "main2"}, {"woodenstand_taken9", true},
                {"clickFinn1", true}, {"clickFinn2", true},   {"inven1", slot(Bow)}};
  Harness h(saved(record));
  h.enter();
  h.cont();
  EXPECT_EQ(h.label(), "main2");
  EXPECT_EQ(count(h, Bow), 1);
  // Nor does the spot it lay on in the cellar give it again.
  h.level().woodenstand_taken[9].set(false);
  h.show("zoom28");
  h.tap("psymbol1");
  h.settle();
  EXPECT_EQ(count(h, Bow), 1);
  EXPECT_EQ(h.failures(), 0);
}

TEST(SaveFile, AViewThatIsNoSceneOrCloseUpResumesInTheHall) {
  for (const char* label : {"iner3", "zoom99", "cong", ""}) {
    Harness h(saved(Object{{"saved", "saved"}, {"labelname", label}}));
    h.enter();
    h.cont();
    EXPECT_EQ(h.label(), "main1") << label;
  }
}

// Inner views write no label: a game saved while one was open continues in the view it was
// opened from, with the item back in its slot.
TEST(SaveFile, AGameSavedInAnInnerViewContinuesWhereTheViewWasOpened) {
  Harness h;
  h.enter();
  h.play();
  h.show("zoom7");
  h.give(Box, h.level().woodenstand_taken[3]);
  h.pressItem(Box);
  h.settle();
  ASSERT_EQ(h.label(), "iner1");
  h.level().saveData();
  Harness again(h.storage());
  again.enter();
  again.cont();
  EXPECT_EQ(again.label(), "zoom7");
  ASSERT_TRUE(again.inBar(Box));
  EXPECT_TRUE(again.level().inventory().slot(again.level().inventory().slotOf(Box)).visible());
}

}  // namespace
}  // namespace qv::level01::test
