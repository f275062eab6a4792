// The save record's typed fields and the level flags that write it.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/flags.h"
#include "framework/record.h"
#include "platform/runtime/events.h"

namespace qv::fw {
namespace {

using amf::Array;
using amf::Value;

TEST(SaveRecord, MissingKeysGiveDefaults) {
  SaveRecord r;
  EXPECT_FALSE(r.saved());
  EXPECT_EQ(r.labelname("main1"), "main1");
  EXPECT_EQ(r.timeCount(), 0);
  EXPECT_FALSE(r.flag("clickFin5"));
  EXPECT_EQ(r.slot(1), std::nullopt);
}

TEST(SaveRecord, AnyValueUnderSavedMarksASavedGame) {
  SaveRecord r(amf::Object{{"saved", Value(false)}});
  EXPECT_TRUE(r.saved());
  r.clear();
  EXPECT_FALSE(r.saved());
  r.markSaved();
  EXPECT_EQ(r.data().at("saved"), Value("saved"));
}

TEST(SaveRecord, WrongTypesGiveDefaultsAndTheNextWriteReplacesThem) {
  SaveRecord r(amf::Object{{"labelname", Value(7)},
                           {"timeCount", Value("12")},
                           {"num1_Corrected", Value(1)},
                           {"inven1", Value(true)}});
  EXPECT_EQ(r.labelname("main1"), "main1");
  EXPECT_EQ(r.timeCount(), 0);
  EXPECT_FALSE(r.flag("num1_Corrected"));
  EXPECT_EQ(r.slot(1), std::nullopt);
  r.setLabelname("zoom3");
  r.setTimeCount(61);
  r.setFlag("num1_Corrected", true);
  EXPECT_EQ(r.data().at("labelname"), Value("zoom3"));
  EXPECT_EQ(r.data().at("timeCount"), Value(61));
  EXPECT_EQ(r.data().at("num1_Corrected"), Value(true));
}

TEST(SaveRecord, TimeCountTakesWholeNumbersOnly) {
  struct Case {
    Value stored;
    std::int32_t read;
  };
  for (const Case& c : {Case{Value(42), 42}, Case{Value(300000000.0), 300000000}, Case{Value(2.5), 0},
                        Case{Value(1e12), 0}, Case{Value(std::nan("")), 0}, Case{Value(-3.0), -3}}) {
    SaveRecord r(amf::Object{{"timeCount", c.stored}});
    EXPECT_EQ(r.timeCount(), c.read);
  }
}

TEST(SaveRecord, SlotEntriesOfTheRightFormOnly) {
  const Value filled(Array{Value(true), Value(true), Value(7), Value("i7")});
  struct Case {
    Value stored;
    bool restores;
    bool wellFormed;  // else the whole save is damaged
  };
  for (const Case& c : {
           Case{filled, true, true},
           Case{Value(Array{Value(true), Value(true), Value(7.0), Value("i7")}), true, true},
           Case{Value(Array{Value(true), Value(true), Value(7), Value("i7"), Value(1)}), true, true},
           Case{Value(Array{}), false, true},
           Case{Value(Array{Value(false), Value(true), Value(7), Value("i7")}), false, true},
           Case{Value(Array{Value(true), Value(true), Value(7)}), false, false},
           Case{Value(Array{Value(true), Value(true), Value("7"), Value("i7")}), false, false},
           Case{Value(Array{Value(true), Value(true), Value(7.5), Value("i7")}), false, false},
           Case{Value(Array{Value(true), Value(1), Value(7), Value("i7")}), false, false},
           Case{Value(Array{Value(true), Value(true), Value(7), Value(7)}), false, false},
           Case{Value(amf::Object{}), false, false},
           Case{Value(true), false, false},
       }) {
    SaveRecord r(amf::Object{{"inven3", c.stored}});
    EXPECT_EQ(r.slot(3).has_value(), c.restores);
    EXPECT_EQ(!r.slotFormProblem(), c.wellFormed);
  }
  // Keys that only begin like a slot's are a level's own.
  for (const char* key : {"inven", "inventory", "inven0", "inven03", "inven3x"})
    EXPECT_FALSE(SaveRecord(amf::Object{{key, Value(true)}}).slotFormProblem()) << key;
  EXPECT_NE(SaveRecord(amf::Object{{"inven12", Value(1)}}).slotFormProblem()->find("inven12"),
            std::string::npos);
  SaveRecord r;
  r.setSlot(3, SlotEntry{7, "i7"});
  EXPECT_EQ(r.data().at("inven3"), filled);
  EXPECT_EQ(r.slot(3), (SlotEntry{7, "i7"}));
  r.setSlot(3, std::nullopt);
  EXPECT_EQ(r.data().at("inven3"), Value(Array{}));
}

struct Flags {
  SaveRecord record;
  FlagRegistry registry{record};
  FlagRegistry& flagRegistry() { return registry; }
};

struct LevelFlags : Flags {
  QV_FLAG(num4_Corrected);
  QV_FLAG(see1);
  QV_FLAGS(obj_hit, 3);
  QV_FLAGS(woodenstand_taken, {1, 2, 30});
  QV_FLAGS_AROUND(puz_solved, "puz", "_solved", 3);
  QV_FLAGS_AROUND(i_hit, "i", "_hit", {5, 30});
  ::qv::fw::Flag pus{flagRegistry(), "pus", ::qv::fw::Flag::Kind::ResetOnly};
};

TEST(Flags, SettingAFlagWritesTheRecordUnderItsName) {
  LevelFlags f;
  EXPECT_FALSE(f.num4_Corrected);
  f.num4_Corrected = true;
  EXPECT_TRUE(f.num4_Corrected);
  EXPECT_EQ(f.record.data().at("num4_Corrected"), Value(true));
  f.obj_hit[2].set();
  EXPECT_TRUE(f.record.flag("obj_hit2"));
  f.woodenstand_taken[30].set();
  EXPECT_TRUE(f.record.flag("woodenstand_taken30"));
  EXPECT_THROW(f.woodenstand_taken[3], ScriptError);
  EXPECT_THROW(f.obj_hit[0], ScriptError);
  // A family whose number stands inside the name.
  f.puz_solved[2] = true;
  EXPECT_TRUE(f.record.flag("puz2_solved"));
  EXPECT_FALSE(f.record.data().contains("puz_solved2"));
  f.record.setFlag("puz3_solved", true);
  f.registry.loadAll();
  EXPECT_EQ(f.puz_solved.values(), (std::vector<bool>{false, true, true}));
  EXPECT_NE(f.registry.find("puz1_solved"), nullptr);
  EXPECT_THROW(f.puz_solved[4], ScriptError);
  // ... and around listed numbers only.
  f.i_hit[30] = true;
  EXPECT_TRUE(f.record.flag("i30_hit"));
  EXPECT_EQ(f.registry.find("i1_hit"), nullptr);
  EXPECT_THROW(f.i_hit[6], ScriptError);
}

TEST(Flags, ANewGameClearsMemoryOnlyAndContinueLoadsSavedFlags) {
  LevelFlags f;
  f.see1 = true;
  f.pus = true;
  f.registry.resetAll();
  EXPECT_FALSE(f.see1);
  EXPECT_TRUE(f.record.flag("see1"));  // the record is not touched by a reset
  f.record.setFlag("pus", true);
  f.record.setFlag("obj_hit1", true);
  f.registry.loadAll();
  EXPECT_TRUE(f.see1);
  EXPECT_TRUE(f.obj_hit[1]);
  EXPECT_FALSE(f.pus);  // reset, never loaded
}

TEST(Flags, FamiliesAnswerForTheirFirstFlags) {
  LevelFlags f;
  EXPECT_FALSE(f.obj_hit.allUpTo(0));
  f.obj_hit[1] = true;
  f.obj_hit[2] = true;
  EXPECT_TRUE(f.obj_hit.allUpTo(2));
  EXPECT_FALSE(f.obj_hit.all());
  EXPECT_EQ(f.obj_hit.values(), (std::vector<bool>{true, true, false}));
  f.obj_hit[3] = true;
  EXPECT_TRUE(f.obj_hit.all());
  EXPECT_THROW(f.obj_hit.allUpTo(4), ScriptError);  // asks for a flag the family lacks
}

TEST(Flags, ANameDeclaredTwiceIsRefused) {
  Flags f;
  Flag a(f.registry, "twice");
  EXPECT_THROW(Flag(f.registry, "twice"), ScriptError);
}

}  // namespace
}  // namespace qv::fw
