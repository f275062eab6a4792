// The variants a level may select: drop rules that jump their target, animate nothing, leave
// input free or accept the target in any state; puzzles whose start script frees input; frame
// scripts and reactions under the framework's guard.
#include <gtest/gtest.h>

#include "fixture.h"
#include "framework/inventory.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

constexpr std::uint64_t kFlight = 1800;

// The stand of zoom1 takes the Key as well, by the rule a case gives.
struct KeyOnStand : TestLevel {
  KeyOnStand(LevelDevices d, SoundPanelFactory p, Drop rule) : TestLevel(d, std::move(p)) {
    rule.view = "zoom1";
    rule.items = {Key};
    rule.hit = key_hit;
    rule.onto = "stand";
    drop(std::move(rule));
  }
  QV_FLAG(key_hit);
};

struct DropCase {
  const char* what;
  Drop rule;
  int standAt;  // the stand's frame when the Key is dropped
  bool held;
  int frameAfter;
  bool playing;
  bool locked;
};

TEST(DropVariant, EachFormUsesTheItemAsItSays) {
  const DropCase cases[] = {
      {"no state named: any state takes it",
       {.action = DropAction::None, .locks = false},
       2,
       true,
       2,
       false,
       false},
      {"a named frame the stand is not on", {.accepts = 1}, 2, false, 2, false, false},
      {"a named label the stand is not on", {.accepts = "s9"}, 1, false, 1, false, false},
      {"jump and stop", {.from = 2, .action = DropAction::JumpAndStop}, 1, true, 2, false, true},
      {"jump and stop, input free",
       {.from = 2, .action = DropAction::JumpAndStop, .locks = false},
       1,
       true,
       2,
       false,
       false},
      {"plays on from its frame", {.accepts = 1}, 1, true, 2, true, true},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(MemoryStorage{}, [rule = c.rule](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<KeyOnStand>(d, std::move(p), rule);
    });
    h.enter();
    h.play();
    h.level().clickFunction(Key, h.level().key_taken);
    h.wait(kFlight);
    h.tap("zoom1");
    h.at("stand").jumpTo(c.standAt);
    h.use(1, "stand");
    EXPECT_EQ(static_cast<KeyOnStand&>(h.level()).key_hit.value(), c.held);
    EXPECT_EQ(h.level().holds(Key), !c.held);
    EXPECT_EQ(h.at("stand").frame(), c.frameAfter);
    EXPECT_EQ(h.at("stand").playing(), c.playing);
    EXPECT_EQ(h.level().inputLocked(), c.locked);
    EXPECT_EQ(h.failures(), 0);
  }
}

// zoom1's stand, armed as a puzzle whose start script frees input or not.
struct FreeingStand : TestLevel {
  FreeingStand(LevelDevices d, SoundPanelFactory p, bool frees) : TestLevel(d, std::move(p)) {
    closeUp("zoom1", backTo("main1"), [this, frees] {
      puzzle("stand", {.solved = stone_hit, .arm = [this](Clip&) { ++armed; }, .freesInput = frees});
    });
  }
  int armed = 0;
};

TEST(PuzzleVariant, AStartScriptThatFreesInputLiftsTheLockBeforeItArms) {
  for (bool frees : {false, true}) {
    SCOPED_TRACE(frees ? "frees input" : "leaves the lock");
    Harness h(MemoryStorage{}, [frees](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<FreeingStand>(d, std::move(p), frees);
    });
    h.enter();
    h.play();
    h.level().enablefalse();  // as a jump from a level's own animation leaves it
    h.level().goTo("zoom1");
    h.wait(100);
    EXPECT_EQ(static_cast<FreeingStand&>(h.level()).armed, 1);
    EXPECT_EQ(h.level().inputLocked(), !frees);
  }
}

TEST(Guard, FrameScriptsAndReactionsDoNothingOnceTheLevelIsGone) {
  Stage stage;
  FakeSound sound;
  MemoryStorage storage;
  NoFiles files;
  Library lib = testLibrary();
  ClipPtr stand = Clip::make(lib, "stand", &files);
  stage.root().addChild(stand);
  int runs = 0, reacted = 0;
  Reaction reaction;
  {
    TestLevel level(LevelDevices{stage, sound, storage});
    level.onFrame(*stand, 1, [&] { ++runs; });
    EXPECT_THROW(level.onFrame(*stand, 3, [] {}), ScriptError);
    EXPECT_THROW(level.onFrame(*stand, -1, [] {}), ScriptError);
    reaction = level.reaction([&](const Event&) { ++reacted; });
    stand->playFrom(2);
    stage.advanceTo(stage.now() + 100);
    EXPECT_EQ(runs, 1);
    reaction(Event{});
    EXPECT_EQ(reacted, 1);
  }
  stand->playFrom(1);
  stage.advanceTo(stage.now() + 200);
  EXPECT_EQ(runs, 1);
  reaction(Event{});
  EXPECT_EQ(reacted, 1);
}

}  // namespace
}  // namespace qv::fw::test
