// Forms a level may choose for its own scripts and saves: a clip bound with scripts of its own
// (left playing, on fixed frames, on stage labels found by name), a dial that sounds after its
// turn, and slot entries taken only in their exact form.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"
#include "platform/amf/codec.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom3's staged lid bound with scripts that note what ran: left playing in its close-up, it runs
// its start, its frame 2 and stops at its stage "s"; main2's copy is stopped with its start only.
struct ScriptedLid : TestLevel {
  ScriptedLid(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    auto note = [this](std::string what) { return [this, what](Clip&) { ran.push_back(what); }; };
    ClipBinding play{.stops = false,
                     .start = note("start"),
                     .end = note("end"),
                     .frames = {{2, note("frame 2")}},
                     .stages = {{"s",
                                 [this](Clip& c) {
                                   c.stop();
                                   ran.push_back("s");
                                 }},
                                {"no such stage", note("never")}}};
    bound(in("zoom3"), "lid", play, ClipBinding{.start = note("copy start")});
  }
  std::vector<std::string> ran;
};

TEST(OwnScripts, AClipBoundWithItsOwnScriptsRunsThemWhereTheyAreBound) {
  PackedRun h(
      {}, [](LevelDevices d, SoundPanelFactory p) { return std::make_unique<ScriptedLid>(d, std::move(p)); });
  h.enter();
  h.play();
  auto& level = static_cast<ScriptedLid&>(h.level());
  level.goTo("main2");
  h.settle();
  EXPECT_EQ(level.ran, std::vector<std::string>{"copy start"});
  EXPECT_EQ(h.at("lid").frame(), 1);
  EXPECT_FALSE(h.at("lid").playing());
  level.ran.clear();
  level.goTo("zoom3");
  h.settle();
  EXPECT_EQ(level.ran, (std::vector<std::string>{"start", "frame 2", "s"}));
  EXPECT_EQ(h.at("lid").frame(), 3);
  EXPECT_EQ(h.failures(), 0);
}

// The drawer's first dial notes how many clicks have sounded when it arrives on its frame 2.
TEST(OwnScripts, ADialSoundsBeforeOrAfterItsTurn) {
  for (const bool after : {false, true}) {
    SCOPED_TRACE(after);
    PackedRun h({}, [after](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<TestLevel>(d, std::move(p),
                                         [after](LevelSettings& s) { s.locks.dialSoundAfterTurn = after; });
    });
    h.enter();
    h.play();
    Clip& dial = h.at("drawer1.a1");
    ASSERT_EQ(dial.frame(), 1);
    int clicksAtTurn = -1;
    dial.setFrameScript(1, [&] { clicksAtTurn = h.played("quor_click"); });
    h.tap("drawer1.a1");
    EXPECT_EQ(dial.frame(), 2);
    EXPECT_EQ(h.played("quor_click"), 1);
    EXPECT_EQ(clicksAtTurn, after ? 0 : 1);
  }
}

// A slot entry with an element beyond its four: passed over, or the whole entry refused.
TEST(OwnScripts, ASlotEntryOfMoreThanFourIsRefusedWhereTheLevelTakesExactlyFour) {
  for (const bool exactly : {false, true}) {
    SCOPED_TRACE(exactly);
    amf::Object record;
    record["saved"] = amf::Value(std::string("saved"));
    record["labelname"] = amf::Value(std::string("main1"));
    record["inven1"] = amf::Value(amf::Array{amf::Value(true), amf::Value(true), amf::Value(Key),
                                             amf::Value(std::string("i2")), amf::Value(true)});
    record["inven2"] = amf::Value(
        amf::Array{amf::Value(true), amf::Value(true), amf::Value(Stone), amf::Value(std::string("i1"))});
    MemoryStorage saved;
    saved.files["quorvel99.conf"] = amf::encode(record);
    PackedRun h(saved, [exactly](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<TestLevel>(d, std::move(p),
                                         [exactly](LevelSettings& s) { s.slotEntryOfFour = exactly; });
    });
    h.enter();
    h.cont();
    EXPECT_EQ(h.level().holds(Key), !exactly);
    EXPECT_TRUE(h.level().holds(Stone));
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
