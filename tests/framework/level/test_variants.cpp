// The variants a level may select: drop rules that jump their target, animate nothing, leave
// input free or accept the target in any state; puzzles whose start script frees input; frame
// scripts and reactions under the framework's guard.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"
#include "support/placements.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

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
    PackedRun h({}, [rule = c.rule](LevelDevices d, SoundPanelFactory p) {
      return std::make_unique<KeyOnStand>(d, std::move(p), rule);
    });
    h.enter();
    h.play();
    h.level().clickFunction(Key, h.level().key_taken);
    h.wait(kFlight);
    h.tap("stand");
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

// zoom2's sockets take the Stone as well, in a set of one socket whose filling opens the box
// once the socket has played, long before the set's delay.
struct StoneSocket : TestLevel {
  StoneSocket(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    drop(SocketDrop{.view = "zoom2",
                    .box = "sockets",
                    .items = {Stone},
                    .hits = members(stone_socket),
                    .delayMs = 5000,
                    .opensAfterLast = true});
  }
  QV_FLAGS(stone_socket, 1);
};

TEST(SocketVariant, TheBoxOpensWhenTheLastSocketHasPlayed) {
  PackedRun h(MemoryStorage{}, [](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<StoneSocket>(d, std::move(p));
  });
  h.enter();
  h.play();
  h.level().clickFunction(Stone, h.level().stone_taken);
  h.wait(kFlight);
  h.tap("shit1");
  h.tap("zoom2");
  h.use(1, "sockets");
  ASSERT_TRUE(static_cast<StoneSocket&>(h.level()).stone_socket[1]);
  EXPECT_EQ(h.at("sockets").frame(), 1);
  EXPECT_TRUE(h.at("sockets.i1").playing());
  h.wait(200);
  EXPECT_EQ(h.at("sockets.i1").frame(), h.at("sockets.i1").totalFrames());
  EXPECT_GT(h.at("sockets").frame(), 1);
  EXPECT_EQ(h.failures(), 0);
}

// zoom1's stand, armed as a puzzle whose start script frees input or not.
struct FreeingStand : TestLevel {
  FreeingStand(LevelDevices d, SoundPanelFactory p, bool frees) : TestLevel(d, std::move(p)) {
    puzzle(in("zoom1", {}, false), "stand",
           {.solved = stone_hit, .arm = [this](Clip&) { ++armed; }, .freesInput = frees});
  }
  int armed = 0;
};

TEST(PuzzleVariant, AStartScriptThatFreesInputLiftsTheLockBeforeItArms) {
  for (bool frees : {false, true}) {
    SCOPED_TRACE(frees ? "frees input" : "leaves the lock");
    PackedRun h({}, [frees](LevelDevices d, SoundPanelFactory p) {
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

// main1's drawer as a lock whose dials a1 and a2 are turned by buttons b1 and b2, silently, that
// opens on two conditions and 300 ms after the solving turn.
struct ButtonDrawer : TestLevel {
  ButtonDrawer(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    lockedContainer(in("main1"), "drawer1",
                    {.dials = "a",
                     .answer = {2, 3},
                     .solved = drawer_open,
                     .dialSound = "",
                     .when = [this] { return clueA && clueB; },
                     .openDelayMs = 300,
                     .buttons = "b"});
  }
  bool clueA = false, clueB = false;
};

// The drawer with a turn button above each of its first two dials.
Library withTurnButtons() {
  Library lib = packedLibrary();
  qv::testing::add(lib, qv::testing::rectSymbol("turn", 1, {-20, -20, 40, 40}));
  Symbol& drawer = symbolOn(lib, "main1", "drawer1");
  for (int k = 1; k <= 2; ++k) {
    Placement button = childOf(drawer, "a" + std::to_string(k));
    button.name = "b" + std::to_string(k);
    button.symbol = "turn";
    for (PoseKey& key : button.keys) key.pose.y -= 60;
    drawer.children.push_back(button);
  }
  return lib;
}

using ButtonDrawerRun = VariantRun<ButtonDrawer, withTurnButtons>;

// Taps `button` until `dial` shows `frame`.
void turnBy(PackedRun& h, std::string_view button, std::string_view dial, int frame) {
  for (int taps = 0; taps < 8 && (taps == 0 || h.at(dial).frame() != frame); ++taps) h.tap(button);
  ASSERT_EQ(h.at(dial).frame(), frame) << dial;
}

TEST(LockVariant, ButtonsTurnTheDialsAndTheOpeningWaitsForItsConditionsAndItsDelay) {
  ButtonDrawerRun h;
  h.enter();
  h.play();
  auto& level = static_cast<ButtonDrawer&>(h.level());
  h.tap("drawer1.a1");  // the dial itself takes no turn
  EXPECT_EQ(h.at("drawer1.a1").frame(), 1);
  h.tap("drawer1.b1");
  EXPECT_EQ(h.at("drawer1.a1").frame(), 2);
  turnBy(h, "drawer1.b2", "drawer1.a2", 3);
  EXPECT_FALSE(level.drawer_open);  // the right answer, neither condition
  level.clueA = true;
  turnBy(h, "drawer1.b2", "drawer1.a2", 3);  // round once more
  EXPECT_FALSE(level.drawer_open);
  level.clueB = true;
  turnBy(h, "drawer1.b2", "drawer1.a2", 3);
  EXPECT_TRUE(level.drawer_open);  // set at once
  EXPECT_EQ(h.played("quor_click"), 0);
  EXPECT_EQ(h.played("quor_drawer"), 0);
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.at("drawer1").frame(), 1);
  h.tap("drawer1.b1");  // disarmed
  EXPECT_EQ(h.at("drawer1.a1").frame(), 2);
  h.wait(300);
  EXPECT_GT(h.at("drawer1").frame(), 1);
  EXPECT_TRUE(h.level().inputLocked());
  EXPECT_EQ(h.played("quor_drawer"), 1);
  h.settle();
  EXPECT_EQ(h.at("drawer1").frame(), h.at("drawer1").totalFrames());
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.failures(), 0);
}

TEST(LockVariant, ALateOpeningHoldsBackWhenTheViewIsLeft) {
  ButtonDrawerRun h;
  h.enter();
  h.play();
  auto& level = static_cast<ButtonDrawer&>(h.level());
  level.clueA = level.clueB = true;
  h.tap("drawer1.b1");
  turnBy(h, "drawer1.b2", "drawer1.a2", 3);
  ASSERT_TRUE(level.drawer_open);
  h.tap("shit1");
  h.wait(400);
  EXPECT_EQ(h.label(), "main2");
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.played("quor_drawer"), 0);
  h.level().goTo("main1");  // the open drawer, as after any solved lock
  h.wait(100);
  EXPECT_EQ(h.at("drawer1").frame(), h.at("drawer1").totalFrames());
  EXPECT_EQ(h.failures(), 0);
}

TEST(Guard, FrameScriptsAndReactionsDoNothingOnceTheLevelIsGone) {
  Stage stage;
  qv::testing::RecordingSound sound;
  MemoryStorage storage;
  qv::testing::NoFiles files;
  Library lib = packedLibrary();
  ClipPtr stand = Clip::make(lib, placedOn(lib, "zoom1", "stand").symbol, &files);  // three frames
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
