// The save file: its name, what a read of a bad file gives, and a round trip through the codec.
#include <gtest/gtest.h>

#include "framework/save_file.h"
#include "platform/amf/codec.h"
#include "support/memory_storage.h"

namespace qv::fw {
namespace {

TEST(SaveFile, IsNamedAfterTheLevel) {
  EXPECT_EQ(saveFileName(1), "quorvel1.conf");
  EXPECT_EQ(saveFileName(20), "quorvel20.conf");
}

TEST(SaveFile, WritesTheRecordWholeAndReadsItBack) {
  qv::testing::MemoryStorage storage;
  SaveRecord record;
  record.markSaved();
  record.setLabelname("zoom16");
  record.setTimeCount(300000000);  // wider than an AMF integer: travels as a double
  record.setFlag("num4_Corrected", true);
  record.setSlot(1, SlotEntry{12, "i12"});
  record.setSlot(2, std::nullopt);
  ASSERT_TRUE(writeSaveFile(storage, 4, record));
  ASSERT_TRUE(storage.files.contains("quorvel4.conf"));
  SaveRecord back = readSaveFile(storage, 4);
  EXPECT_TRUE(back.saved());
  EXPECT_EQ(back.labelname(""), "zoom16");
  EXPECT_EQ(back.timeCount(), 300000000);
  EXPECT_TRUE(back.flag("num4_Corrected"));
  EXPECT_EQ(back.slot(1), (SlotEntry{12, "i12"}));
  EXPECT_EQ(back.slot(2), std::nullopt);
}

TEST(SaveFile, AnythingButOneObjectReadsAsAnEmptyRecord) {
  qv::testing::MemoryStorage storage;
  EXPECT_TRUE(readSaveFile(storage, 1).empty());  // no file
  storage.files["quorvel1.conf"] = {};
  EXPECT_TRUE(readSaveFile(storage, 1).empty());
  storage.files["quorvel1.conf"] = {0x0A, 0x0B, 0x01, 0x05};  // cut short
  EXPECT_TRUE(readSaveFile(storage, 1).empty());
  storage.files["quorvel1.conf"] = {0x06, 0x03, 'a'};  // a string, not an object
  EXPECT_TRUE(readSaveFile(storage, 1).empty());
}

TEST(SaveFile, ARefusedWriteSaysSoAndKeepsTheOldFile) {
  qv::testing::MemoryStorage storage;
  SaveRecord record;
  record.setLabelname("main2");
  ASSERT_TRUE(writeSaveFile(storage, 2, record));
  const Bytes before = storage.files["quorvel2.conf"];
  storage.failWrites = true;
  record.setLabelname("main3");
  EXPECT_FALSE(writeSaveFile(storage, 2, record));
  EXPECT_EQ(storage.files["quorvel2.conf"], before);
}

}  // namespace
}  // namespace qv::fw
