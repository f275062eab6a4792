// A save from another build may hold an item in the bar that was already used, or leave its taken
// flag false after its use: the game entry takes it out of the bar and counts it as taken, so it is
// never held twice nor offered again.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"
#include "platform/amf/codec.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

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
    Inventory& bar = h.level().inventory();
    std::vector<int> shown;
    for (int k = 1; k <= bar.count(); ++k)
      if (bar.placed(k)) shown.push_back(bar.kindIn(k));
    EXPECT_EQ(shown, c.bar);
    EXPECT_TRUE(h.level().stone_taken);
    EXPECT_FALSE(h.at("psymbol1").visible());  // its pickup offers it no more
    EXPECT_EQ(h.level().record().slot(2).has_value(), false);
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
