// The save file as the level meets it: a save that fails, a save that is damaged, and a save whose
// bar and flags disagree.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "framework/save_file.h"
#include "packed_run.h"
#include "platform/amf/codec.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

using MemoryStorage = qv::testing::MemoryStorage;

bool says(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A disk that fills during play: the player is told once, on standard error and on the display,
// and the last game written stays the one to continue.
TEST(Saving, AFailedSaveIsToldOnceAndKeepsTheLastGame) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().saveData();
  const Bytes lastGood = h.storage().files.at("quorvel99.conf");
  h.storage().failWrites = true;
  h.tap("shit1");
  CaptureStderr();
  h.level().saveData();
  std::string told = GetCapturedStderr();
  EXPECT_TRUE(says(told, "progress in level 99 cannot be saved to quorvel99.conf: the disk is full")) << told;
  EXPECT_EQ(h.at("hud.saveNotice.line").text(), "Progress cannot be saved: the disk is full.");
  EXPECT_TRUE(h.at("hud.saveNotice").visible());
  CaptureStderr();
  h.level().saveData();
  EXPECT_EQ(GetCapturedStderr(), "");  // once
  EXPECT_EQ(h.storage().files.at("quorvel99.conf"), lastGood);

  // Room again: the notice goes. The disk fills once more: that is told again; then the folder
  // turns read-only: a new reason is told as well.
  h.storage().failWrites = false;
  h.level().saveData();
  EXPECT_FALSE(h.at("hud.saveNotice").visible());  // no longer true, so no longer shown
  h.storage().failWrites = true;
  CaptureStderr();
  h.level().saveData();
  told = GetCapturedStderr();
  EXPECT_TRUE(says(told, "the disk is full")) << told;
  h.storage().failure = "the storage folder is read-only";
  CaptureStderr();
  h.level().saveData();
  told = GetCapturedStderr();
  EXPECT_TRUE(says(told, "the storage folder is read-only")) << told;
  EXPECT_EQ(h.at("hud.saveNotice.line").text(), "Progress cannot be saved: the storage folder is read-only.");
}

// A damaged save leaves Continue out, is moved aside under its own name before the next save
// replaces it, and says so; a save the device refuses to read is one too (before, it was taken
// for no save and replaced).
TEST(Saving, ADamagedSaveIsKeptBesideBeforeTheNextSave) {
  // A slot entry of the wrong form: its item would be dropped while its flag says it was taken.
  const Bytes wrongSlot = amf::encode({{"saved", amf::Value("saved")},
                                       {"key_taken", amf::Value(true)},
                                       {"inven1", amf::Value(amf::Array{amf::Value(true), amf::Value(2)})}});
  const Bytes good = amf::encode({{"saved", amf::Value("saved")}, {"key_taken", amf::Value(true)}});
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused by the device" : "a slot of the wrong form");
    MemoryStorage storage;
    const Bytes damaged = refused ? good : wrongSlot;
    storage.files["quorvel99.conf"] = damaged;
    if (refused) storage.refused["quorvel99.conf"] = "it is larger than the device reads";
    PackedRun h(storage);
    CaptureStderr();
    h.enter();
    const std::string told = GetCapturedStderr();
    EXPECT_TRUE(says(told, "quorvel99.conf is damaged")) << told;
    EXPECT_TRUE(says(told, "kept as quorvel99.conf.damaged")) << told;
    EXPECT_FALSE(h.at("btnContinue").visible());
    h.play();
    EXPECT_FALSE(h.level().key_taken);
    h.level().saveData();
    EXPECT_EQ(h.storage().files.at("quorvel99.conf.damaged"), damaged);
    EXPECT_NE(h.storage().files.at("quorvel99.conf"), damaged);
  }
}

// A save whose bar holds the Stone while its flag says it was never taken: the Stone counts as
// taken, so once it lies on the stand the room does not offer it again (before, it did, and the
// same Stone could be used twice).
TEST(Saving, AnItemInTheBarCountsAsTaken) {
  MemoryStorage saved;
  {
    PackedRun first;
    first.enter();
    first.play();
    first.level().record().setSlot(1, SlotEntry{Stone, "i1"});
    first.level().saveData();
    saved = first.storage();
  }
  ASSERT_FALSE(SaveRecord(*amf::decode(saved.files.at("quorvel99.conf"))).flag("stone_taken"));
  PackedRun h(saved);
  h.enter();
  h.cont();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.level().inventory().holds(Stone));
  EXPECT_TRUE(h.level().stone_taken);
  EXPECT_FALSE(h.at("psymbol1").visible());
  h.tap("zoom1");
  h.settle();
  h.use(1, "stand");
  h.settle();
  EXPECT_TRUE(h.level().stone_hit);
  EXPECT_FALSE(h.level().inventory().holds(Stone));
  h.tap("main1");  // the close-up's way back, named after its room
  h.settle();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_FALSE(h.at("psymbol1").visible());
  h.level().saveData();
  EXPECT_TRUE(readSaveFile(h.storage(), 99).record.flag("stone_taken"));
}

// The test level told where its Stone and its Box end: the Stone on the stand, the Box used up
// once its gem is taken (its used-up rule).
struct Ends : TestLevel {
  Ends(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    itemEnds(Stone, stone_taken, {stone_hit});
    itemEnds(Box, box_taken);
  }
};

amf::Value slot(int kind, const std::string& name) {
  return amf::Value(amf::Array{amf::Value(true), amf::Value(true), amf::Value(kind), amf::Value(name)});
}

// A save whose item flag is true while the item is neither in the bar nor used cannot be
// continued whole: the level could never be finished. It is kept aside like a damaged one.
TEST(Saving, ASaveThatLostATakenItemIsKeptAside) {
  struct Case {
    const char* what;
    amf::Object flags;
    bool kept;  // continued; else set aside
  };
  const Case cases[] = {
      {"taken and in the bar", {{"stone_taken", amf::Value(true)}, {"inven1", slot(Stone, "i1")}}, true},
      {"taken and used on the stand",
       {{"stone_taken", amf::Value(true)}, {"stone_hit", amf::Value(true)}},
       true},
      {"used up by its rule", {{"box_taken", amf::Value(true)}, {"gem_taken", amf::Value(true)}}, true},
      {"an item the table does not name", {{"key_taken", amf::Value(true)}}, true},
      {"taken and nowhere", {{"stone_taken", amf::Value(true)}}, false},
      {"its slot names another kind", {{"box_taken", amf::Value(true)}, {"inven1", slot(Box, "i2")}}, false},
      {"its hit flag of the wrong type",
       {{"stone_taken", amf::Value(true)}, {"stone_hit", amf::Value(1)}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    amf::Object record = c.flags;
    record["saved"] = amf::Value("saved");
    record["labelname"] = amf::Value("main2");
    MemoryStorage storage;
    storage.files["quorvel99.conf"] = amf::encode(record);
    PackedRun h(storage,
                [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<Ends>(d, std::move(p)); });
    CaptureStderr();
    h.enter();
    const std::string told = GetCapturedStderr();
    EXPECT_EQ(h.at("btnContinue").visible(), c.kept);
    EXPECT_EQ(h.storage().files.contains("quorvel99.conf.damaged"), !c.kept);
    if (c.kept) {
      EXPECT_EQ(told, "");
      h.cont();
      EXPECT_EQ(h.label(), "main2");
      continue;
    }
    EXPECT_FALSE(h.level().stone_taken || h.level().box_taken);  // nothing of it was loaded
    EXPECT_TRUE(says(told, "is taken, yet neither in the bar nor used")) << told;
    EXPECT_TRUE(says(told, "kept as quorvel99.conf.damaged")) << told;
    h.play();
    EXPECT_EQ(h.label(), "main1");
  }
}

}  // namespace
}  // namespace qv::fw::test
