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
  SaveRecord back = readSaveFile(storage, 4).record;
  EXPECT_TRUE(back.saved());
  EXPECT_EQ(back.labelname(""), "zoom16");
  EXPECT_EQ(back.timeCount(), 300000000);
  EXPECT_TRUE(back.flag("num4_Corrected"));
  EXPECT_EQ(back.slot(1), (SlotEntry{12, "i12"}));
  EXPECT_EQ(back.slot(2), std::nullopt);
}

TEST(SaveFile, AMissingFileIsANewGame) {
  qv::testing::MemoryStorage storage;
  const SaveRead read = readSaveFile(storage, 1);
  EXPECT_TRUE(read.record.empty());
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(storage.writes, 0);
}

// A save that does not read whole gives an empty record, and is kept beside the live file
// before the next save can replace it.
TEST(SaveFile, ADamagedSaveIsKeptBesideAndNamed) {
  const Bytes slotAsTruth = amf::encode({{"saved", amf::Value("saved")}, {"inven3", amf::Value(true)}});
  struct Case {
    const char* what;
    Bytes bytes;
    const char* said;  // what the problem names
  };
  for (const Case& c : {Case{"empty", {}, "not one well-formed record"},
                        Case{"cut short", {0x0A, 0x0B, 0x01, 0x05}, "not one well-formed record"},
                        Case{"a string, not an object", {0x06, 0x03, 'a'}, "not one well-formed record"},
                        Case{"a slot entry of the wrong form", slotAsTruth, "inven3"}}) {
    SCOPED_TRACE(c.what);
    qv::testing::MemoryStorage storage;
    storage.files["quorvel1.conf"] = c.bytes;
    const SaveRead read = readSaveFile(storage, 1);
    EXPECT_TRUE(read.record.empty());
    EXPECT_NE(read.problem.find("quorvel1.conf is damaged"), std::string::npos) << read.problem;
    EXPECT_NE(read.problem.find(c.said), std::string::npos) << read.problem;
    EXPECT_NE(read.problem.find("kept as quorvel1.conf.damaged"), std::string::npos) << read.problem;
    EXPECT_EQ(storage.files["quorvel1.conf.damaged"], c.bytes);
    EXPECT_EQ(storage.files["quorvel1.conf"], c.bytes);
  }
}

TEST(SaveFile, EachDifferentDamagedSaveGetsItsOwnCopy) {
  qv::testing::MemoryStorage storage;
  storage.files["quorvel2.conf"] = {0x06};
  readSaveFile(storage, 2);
  EXPECT_NE(readSaveFile(storage, 2).problem.find("kept earlier as quorvel2.conf.damaged"),
            std::string::npos);
  EXPECT_EQ(storage.files.size(), 2u);  // the same damage is kept once
  storage.files["quorvel2.conf"] = {0x07};
  EXPECT_NE(readSaveFile(storage, 2).problem.find("kept as quorvel2.conf.damaged2"), std::string::npos);
  EXPECT_EQ(storage.files["quorvel2.conf.damaged"], Bytes{0x06});
  EXPECT_EQ(storage.files["quorvel2.conf.damaged2"], Bytes{0x07});
  for (int copy = 3; copy <= 9; ++copy) storage.files[damagedFileName(2, copy)] = {};
  storage.files["quorvel2.conf"] = {0x08};
  EXPECT_NE(readSaveFile(storage, 2).problem.find("could not be kept aside"), std::string::npos);
  storage.files.erase("quorvel2.conf.damaged9");
  storage.failWrites = true;
  EXPECT_NE(readSaveFile(storage, 2).problem.find("could not be kept aside (the disk is full)"),
            std::string::npos);
}

// The writer leaves nothing after the record, and the reader does not look there: a save that
// another writer padded still continues.
TEST(SaveFile, BytesAfterTheRecordAreNotRead) {
  qv::testing::MemoryStorage storage;
  SaveRecord record;
  record.markSaved();
  Bytes bytes = amf::encode(record.data());
  ASSERT_TRUE(writeSaveFile(storage, 3, record));
  EXPECT_EQ(storage.files["quorvel3.conf"], bytes);
  bytes.insert(bytes.end(), {0xFF, 0x00});
  storage.files["quorvel3.conf"] = bytes;
  const SaveRead read = readSaveFile(storage, 3);
  EXPECT_TRUE(read.record.saved());
  EXPECT_EQ(read.problem, "");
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
  EXPECT_EQ(storage.writeProblem(), "the disk is full");
  EXPECT_EQ(storage.files["quorvel2.conf"], before);
}

}  // namespace
}  // namespace qv::fw
