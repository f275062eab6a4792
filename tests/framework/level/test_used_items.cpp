// A save from another build may hold an item in the bar that was already used, or leave its taken
// flag false after its use: the game entry takes it out of the bar and counts it as taken, so it is
// never held twice nor offered again. Items of one make that go into any socket of one target are
// judged together.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"
#include "platform/amf/codec.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// The Stone ends on the stand.
struct StoneEnds : TestLevel {
  StoneEnds(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    itemEnds(Stone, stone_taken, {stone_hit});
  }
};

amf::Value slot(int kind) {
  return amf::Value(amf::Array{amf::Value(true), amf::Value(true), amf::Value(kind),
                               amf::Value("i" + std::to_string(kind))});
}

std::vector<int> kindsInBar(Level& level) {
  std::vector<int> out;
  for (int k = 1; k <= level.inventory().count(); ++k)
    if (level.inventory().placed(k)) out.push_back(level.inventory().kindIn(k));
  return out;
}

TEST(UsedItems, AnItemUsedIsTakenAndNeverBackInTheBar) {
  struct Case {
    const char* what;
    amf::Object flags;
    std::vector<int> bar;  // the kinds in slots 1 upward after Continue
  };
  const Case cases[] = {
      {"used, yet still in the bar",
       {{"stone_taken", amf::Value(true)},
        {"stone_hit", amf::Value(true)},
        {"inven1", slot(Stone)},
        {"inven2", slot(Key)},
        {"key_taken", amf::Value(true)}},
       {Key}},
      {"used, its taken flag false", {{"stone_hit", amf::Value(true)}}, {}},
      {"not used: it stays", {{"stone_taken", amf::Value(true)}, {"inven1", slot(Stone)}}, {Stone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    amf::Object record = c.flags;
    record["saved"] = amf::Value("saved");
    record["labelname"] = amf::Value("main1");
    qv::testing::MemoryStorage storage;
    storage.files["quorvel99.conf"] = amf::encode(record);
    PackedRun h(storage, [](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<StoneEnds>(d, std::move(p));
    });
    h.enter();
    h.cont();
    ASSERT_EQ(h.label(), "main1");
    EXPECT_EQ(kindsInBar(h.level()), c.bar);
    EXPECT_TRUE(h.level().stone_taken);
    EXPECT_FALSE(h.at("psymbol1").visible());  // its pickup offers it no more
    EXPECT_EQ(h.level().record().slot(2).has_value(), false);
    EXPECT_EQ(h.failures(), 0);
  }
}

// The Stone, the Key and the Gem fill the three sockets, any of them any socket.
struct ThreeAlike : TestLevel {
  ThreeAlike(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    itemsEnd({Stone, Key, Gem}, {stone_taken, key_taken, gem_taken}, members(socket_hit));
  }
};

TEST(ItemSets, ASaveIsJudgedByHowManyAreOutOfTheBarAndTheEntryLeavesNoSpares) {
  struct Case {
    const char* what;
    amf::Object flags;
    bool kept;
    std::vector<int> bar;  // the kinds in slots 1 upward after Continue
    bool gemTaken;
  };
  const amf::Value yes(true);
  const Case cases[] = {
      {"one in a socket, whichever it was, two in the bar",
       {{"stone_taken", yes},
        {"key_taken", yes},
        {"gem_taken", yes},
        {"socket_hit3", yes},
        {"inven1", slot(Stone)},
        {"inven2", slot(Key)}},
       true,
       {Stone, Key},
       true},
      {"two out of the bar, one socket filled",
       {{"stone_taken", yes}, {"key_taken", yes}, {"socket_hit1", yes}},
       false,
       {},
       false},
      {"full: none stays in the bar, the last counts as taken",
       {{"stone_taken", yes},
        {"key_taken", yes},
        {"socket_hit1", yes},
        {"socket_hit2", yes},
        {"socket_hit3", yes},
        {"inven1", slot(Key)}},
       true,
       {},
       true},
      {"a spare: two filled, one in the bar, one not taken: the one not taken goes",
       {{"stone_taken", yes},
        {"key_taken", yes},
        {"socket_hit1", yes},
        {"socket_hit2", yes},
        {"inven1", slot(Key)}},
       true,
       {Key},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    amf::Object record = c.flags;
    record["saved"] = amf::Value("saved");
    record["labelname"] = amf::Value("main1");
    qv::testing::MemoryStorage storage;
    storage.files["quorvel99.conf"] = amf::encode(record);
    PackedRun h(storage, [](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<ThreeAlike>(d, std::move(p));
    });
    CaptureStderr();
    h.enter();
    const std::string told = GetCapturedStderr();
    EXPECT_EQ(h.at("btnContinue").visible(), c.kept);
    EXPECT_EQ(h.storage().files.contains("quorvel99.conf.damaged"), !c.kept) << told;
    if (!c.kept) continue;
    h.cont();
    ASSERT_EQ(h.label(), "main1");
    EXPECT_EQ(kindsInBar(h.level()), c.bar);
    EXPECT_EQ(h.level().gem_taken.value(), c.gemTaken);
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
