// The kit's forms on variations of the test level: things shown in every view that holds a copy,
// tap boxes with several prizes and a way on, clips that open once on arrival, staged clips,
// guarded reactions, the press order with its button delay and the hold-to-turn wheel.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"
#include "support/placements.h"
#include "support/pointer.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;
using qv::testing::add;
using qv::testing::place;

// zoom1 also holds a copy of main2's box, a staged clip and a wheel; the box holds a second prize.
Library withForms() {
  Library lib = packedLibrary();
  Symbol& box = symbolOn(lib, "main2", "box1");
  Placement second = childOf(box, "oc");
  second.name = "oc2";
  for (PoseKey& key : second.keys) key.pose.x += 70;
  box.children.push_back(second);
  add(lib, qv::testing::rectSymbol("part", 1, {0, 0, 60, 60}));
  Symbol staged = qv::testing::rectSymbol("staged", 3, {0, 0, 60, 60});
  staged.labels = {{"s1", 1}, {"s2", 2}, {"s3", 3}};
  staged.stops.clear();
  add(lib, staged);
  Symbol wheel = qv::testing::rectSymbol("wheel", 2, {0, 0, 100, 100});
  wheel.labels = {{"s1", 1}, {"s2", 2}};
  wheel.stops.clear();
  wheel.children.push_back(place("rota", "part", 1, 2, 0, 0));
  wheel.children.push_back(place("btn1", "part", 1, 2, 20, 20));
  add(lib, wheel);
  Placement copy = placedOn(lib, "main2", "box1");
  for (PoseKey& key : copy.keys) {
    key.pose.x = 540;
    key.pose.y = 300;
  }
  placeOn(lib, "zoom1", copy);
  placeOn(lib, "zoom1", place("staged", "staged", 1, 1, 100, 150));
  placeOn(lib, "zoom1", place("wheel", "wheel", 1, 1, 150, 330));
  return lib;
}

struct Forms : TestLevel {
  Forms(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    tapBox(in("main2", {{"zoom1"}}), "box1",
           {.opened = box_open,
            .prizes = {reward("oc", Box, box_taken), reward("oc2", Coin, coin_taken)},
            .leadsTo = "zoom2"});
    opensOnArrival(in("zoom1", {}, false), "stand", {.after = stone_hit, .opened = order_solved});
    closeUp("zoom1", backTo("main1"), [this] {
      stages(clip("staged"),
             {{"s1", first}, {"s2", second, {}, 0, 2}, {"s3", {}, [this](Clip&) { ++shownEnd; }}});
      holdToTurn(clip("wheel"), {.model = puzzles::HoldTurn(30, {{60, 90}, {-90, -60}}),
                                 .progress = &turned,
                                 .finished = wheel_done,
                                 .opens = [this](Clip&) { ++opened; }});
    });
    // The Key on the staged clip plays it from frame 2, the piece that ends at "s2".
    drop({.view = "zoom1", .items = {Key}, .hit = key_hit, .onto = "staged"});
  }
  QV_FLAG(key_hit);
  QV_FLAG(first);
  QV_FLAG(second);
  QV_FLAGS(turned, 1);
  QV_FLAG(wheel_done);
  int shownEnd = 0, opened = 0;
};

// The test level with the forms, on its timeline with their clips.
using FormsRun = VariantRun<Forms, withForms>;

Forms& level(PackedRun& h) {
  return static_cast<Forms&>(h.level());
}

TEST(Things, ACopyShowsTheThingAsItsOwnViewLeftItWithoutItsHotspots) {
  FormsRun h;
  h.enter();
  h.play();
  h.tap("zoom1");
  EXPECT_EQ(h.at("box1").frame(), 1);  // shut in both views
  h.tap("box1.hit");                   // the copy takes no tap
  EXPECT_FALSE(h.level().box_open);
  h.tap("main1");  // the way back
  h.tap("shit1");
  h.tap("box1.hit");
  h.settle();
  h.tap("box1.oc");
  h.wait(kFlight);
  ASSERT_TRUE(h.level().box_taken);
  h.level().goTo("zoom1");
  h.settle();
  EXPECT_EQ(h.at("box1").frame(), h.at("box1").totalFrames());
  EXPECT_FALSE(h.at("box1.oc").visible());  // taken in main2
  EXPECT_TRUE(h.at("box1.oc2").visible());
  h.tap("box1.oc2");  // a picture: its prize is taken where the box is played
  h.wait(kFlight);
  EXPECT_FALSE(h.level().coin_taken);
  EXPECT_EQ(h.failures(), 0);
}

// A copy that must take taps too is declared a second time, played in its other view.
struct PlayedTwice : TestLevel {
  PlayedTwice(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    const TapBox box{.opened = box_open, .prizes = {reward("oc", Box, box_taken)}};
    tapBox(in("main2"), "box1", box);
    tapBox(in("zoom1", {}, false), "box1", box);
  }
};

TEST(Things, AThingDeclaredInTwoViewsIsPlayedInBoth) {
  VariantRun<PlayedTwice, withForms> h;
  h.enter();
  h.play();
  h.tap("zoom1");
  h.tap("box1.hit");
  EXPECT_TRUE(h.level().box_open);
  h.settle();
  h.tap("box1.oc");
  h.wait(kFlight);
  EXPECT_TRUE(h.level().box_taken);
  h.level().goTo("main2");
  h.settle();
  EXPECT_EQ(h.at("box1").frame(), h.at("box1").totalFrames());
  EXPECT_FALSE(h.at("box1.oc").visible());
  EXPECT_EQ(h.failures(), 0);
}

TEST(TapBox, OffersEveryPrizeAndItsLidLeadsOnOnceOpen) {
  FormsRun h;
  h.enter();
  h.play();
  h.tap("shit1");
  h.tap("box1.hit");
  EXPECT_TRUE(h.level().box_open);
  EXPECT_EQ(h.played("quor_click"), 1);
  h.settle();
  h.tap("box1.oc");
  h.wait(kFlight);
  EXPECT_TRUE(h.level().box_taken);
  h.level().goTo("main1");
  h.level().goTo("main2");
  h.settle();
  EXPECT_FALSE(h.at("box1.oc").visible());
  EXPECT_TRUE(h.at("box1.oc2").visible());
  h.tap("box1.oc2");
  h.wait(kFlight);
  EXPECT_TRUE(h.level().coin_taken);
  h.tap("box1.hit");  // once open, the lid is the way on
  EXPECT_EQ(h.label(), "zoom2");
  EXPECT_EQ(h.failures(), 0);
}

TEST(OpensOnArrival, OpensOnceOnTheFirstArrivalAfterItsCondition) {
  FormsRun h;
  h.enter();
  h.play();
  h.tap("zoom1");
  h.settle();
  EXPECT_EQ(h.at("stand").frame(), 1);
  EXPECT_FALSE(h.level().order_solved);
  h.level().stone_hit = true;
  h.level().goTo("main1");
  h.level().goTo("zoom1");
  EXPECT_TRUE(h.level().order_solved);
  h.settle();
  EXPECT_EQ(h.at("stand").frame(), h.at("stand").totalFrames());
  EXPECT_FALSE(h.level().inputLocked());
  h.level().goTo("main1");
  h.level().goTo("zoom1");
  EXPECT_EQ(h.at("stand").frame(), h.at("stand").totalFrames());  // at once, not played again
  EXPECT_FALSE(h.level().inputLocked());
}

TEST(Stages, AnArrivalRunsOnToTheFirstStageStillWaiting) {
  struct Case {
    bool first, second;
    int frame;
    int ends;
  };
  // An action done out of turn counts for nothing: the clip waits at the first stage.
  for (const Case& c :
       {Case{false, false, 1, 0}, {true, false, 2, 0}, {false, true, 1, 0}, {true, true, 3, 1}}) {
    SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
    FormsRun h;
    h.enter();
    h.play();
    level(h).first = c.first;
    level(h).second = c.second;
    h.level().enablefalse();  // as the drop that did the last action leaves it
    h.level().goTo("zoom1");
    h.wait(100);
    EXPECT_EQ(h.at("staged").frame(), c.frame);
    EXPECT_FALSE(h.at("staged").playing());
    EXPECT_FALSE(h.level().inputLocked());
    EXPECT_EQ(level(h).shownEnd, c.ends);
  }
}

TEST(Stages, AStageLabelOffTheFrameItIsPinnedToFailsTheScript) {
  FormsRun h;
  h.enter();
  h.play();
  h.tap("zoom1");
  EXPECT_THROW(h.level().stages(h.at("staged"), {{"s1", {}, {}, 1}, {"s2", {}, {}, 3}}), ScriptError);
  EXPECT_NO_THROW(h.level().stages(h.at("staged"), {{"s1", {}, {}, 1}, {"s2", {}, {}, 2, 2}}));
}

// A piece played from a frame number must stop first at the stage it is played for, and a drop
// that plays the clip from a frame must play a piece that a stage names.
TEST(Stages, APieceThatStopsElsewhereOrADropThatNoStageNamesFailsTheScript) {
  FormsRun h;
  h.enter();
  h.play();
  h.tap("zoom1");
  struct Case {
    const char* what;
    std::vector<StageStep> steps;
    bool fails;
  };
  const Case cases[] = {
      {"each piece stops at its stage", {{"s1"}, {"s2", {}, {}, 0, 2}, {"s3", {}, {}, 0, 3}}, false},
      {"from frame 2 the clip meets s2 first", {{"s1"}, {"s2", {}, {}, 0, 2}, {"s3", {}, {}, 0, 2}}, true},
      {"no label after frame 4", {{"s1"}, {"s2", {}, {}, 0, 2}, {"s4", {}, {}, 0, 4}}, true},
      {"the Key's drop plays from frame 2, which no stage names",
       {{"s1"}, {"s2"}, {"s3", {}, {}, 0, 3}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.fails)
      EXPECT_THROW(h.level().stages(h.at("staged"), c.steps), ScriptError);
    else
      EXPECT_NO_THROW(h.level().stages(h.at("staged"), c.steps));
  }
}

// Holds the wheel's grip for `frames` frames and lets go anywhere.
void hold(PackedRun& h, int frames) {
  h.stage().pointerDown(h.centre("wheel.btn1"));
  h.wait(frames * 1000 / kFramesPerSecond);
  h.stage().pointerUp({5, 5});
}

TEST(HoldTurn, LettingGoInsideAStagesWindowDoesItAndOutsideDoesNothing) {
  FormsRun h;
  h.enter();
  h.play();
  h.tap("zoom1");
  h.wait(100);
  hold(h, 1);  // 30 degrees: short of the first window
  EXPECT_NEAR(h.at("wheel.rota").rotation(), 30, 1e-9);
  EXPECT_FALSE(level(h).turned[1]);
  hold(h, 2);  // 90: the first window's end
  ASSERT_TRUE(level(h).turned[1]);
  h.wait(100);
  EXPECT_EQ(h.at("wheel").frame(), 2);
  const double at = h.at("wheel.rota").rotation();
  h.wait(500);  // let go: it turns no more
  EXPECT_EQ(h.at("wheel.rota").rotation(), at);
  hold(h, 6);  // 90 + 180 reads -90: the second window
  EXPECT_TRUE(level(h).wheel_done);
  EXPECT_EQ(level(h).opened, 1);
  hold(h, 1);  // done: the grip turns nothing
  EXPECT_EQ(h.at("wheel.rota").rotation(), at + 180 - 360);
  EXPECT_EQ(h.failures(), 0);
}

TEST(Reactions, AReactionIsHandedItsClipAndBindingItAgainReplacesIt) {
  PackedRun h;
  h.enter();
  h.play();
  std::vector<std::string> seen;
  h.level().react(h.at("drawer1.a1"), ClipEvent::Press, [&](Clip& c) { seen.push_back(c.name()); });
  h.level().react(h.at("drawer1.a1"), ClipEvent::Press,
                  [&](Clip& c) { seen.push_back("again " + c.name()); });
  h.tap("drawer1.a1");
  EXPECT_EQ(seen, std::vector<std::string>{"again a1"});
  int released = 0;
  h.level().onStage(StageEvent::Release, [&] { ++released; });
  h.level().onStage(StageEvent::Release, [&] { released += 10; });
  qv::testing::tapAt(h.stage(), {5, 5});
  EXPECT_EQ(released, 10);
}

// Whether a player pointing at `p` sees the hand: the clip under it or one it lies in shows it.
bool handAt(PackedRun& h, Point p) {
  for (const Clip* c = h.stage().clipAt(p); c; c = c->parent())
    if (c->handCursor()) return true;
  return false;
}

// The links, the route and the way back show the hand; so does a thing that a close-up's link
// covers, wherever on it the player points.
TEST(Navigation, WhatLeadsSomewhereShowsTheHand) {
  PackedRun h;
  h.enter();
  h.play();
  for (const char* link : {"zoom1", "shit1"}) EXPECT_TRUE(h.at(link).handCursor()) << link;
  EXPECT_FALSE(h.at("drawer1").handCursor());
  const Rect stand = h.at("stand").bounds(nullptr);
  for (double fx : {0.05, 0.3, 0.5, 0.7, 0.95})
    for (double fy : {0.05, 0.3, 0.5, 0.7, 0.95})
      EXPECT_TRUE(handAt(h, {stand.x + stand.w * fx, stand.y + stand.h * fy})) << fx << " " << fy;
  h.tap("stand");
  ASSERT_EQ(h.label(), "zoom1");
  EXPECT_TRUE(h.at("main1").handCursor());  // the way back
}

// The press order with its button delay: the button stays down and input waits, then it counts.
// Its opening is only counted: the plate's buttons stand on its first frame, and the test looks
// at them after the whole order.
struct SlowOrder : TestLevel {
  SlowOrder(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    pressOrder(in("zoom1", {}, false), "order",
               {.order = &slow,
                .count = 3,
                .solved = order_solved,
                .when = [this] { return clue; },
                .event = ClipEvent::Press,
                .downMs = 50,
                .opens = [this](Clip&) { ++opened; }});
  }
  puzzles::PressOrder slow{{1, 3, 2}};
  bool clue = false;
  int opened = 0;
};

TEST(PressOrder, APressHoldsItsButtonDownAndTheWholeOrderCountsOnlyWithItsCondition) {
  PackedRun h(MemoryStorage{}, [](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<SlowOrder>(d, std::move(p));
  });
  h.enter();
  h.play();
  h.tap("stand");
  ASSERT_EQ(h.label(), "zoom1");
  h.wait(100);
  auto& l = static_cast<SlowOrder&>(h.level());
  auto press = [&](int b) {
    h.tap("order.b" + std::to_string(b));
    EXPECT_EQ(h.at("order.b" + std::to_string(b)).frame(), 2);
    EXPECT_TRUE(h.level().inputLocked());
    h.wait(60);
    EXPECT_EQ(h.at("order.b" + std::to_string(b)).frame(), 1);
  };
  for (int b : {1, 3, 2}) press(b);
  EXPECT_FALSE(l.order_solved);  // the clue not yet seen
  EXPECT_FALSE(h.level().inputLocked());
  l.clue = true;
  press(1);  // a press past the end of the order starts it again, itself not counted
  for (int b : {1, 3, 2}) press(b);
  EXPECT_TRUE(l.order_solved);
  EXPECT_EQ(l.opened, 1);
  EXPECT_TRUE(h.level().inputLocked());
  for (const char* b : {"order.b1", "order.b2", "order.b3"}) EXPECT_FALSE(h.at(b).handCursor()) << b;
  EXPECT_EQ(h.failures(), 0);
}

// A press order whose right presses light their buttons, heard only once its clue is seen, silent,
// never locking input, and opening a while after the last press.
struct LitOrder : TestLevel {
  LitOrder(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    pressOrder(in("zoom1", {}, false), "order",
               {.order = &lit,
                .count = 3,
                .solved = order_solved,
                .opens = [this](Clip&) { ++opened; },
                .anew = true,
                .heard = [this] { return clue; },
                .lights = true,
                .sound = "",
                .locksOnSolve = false,
                .opensAfterMs = 400});
  }
  puzzles::PressOrder lit{{1, 3, 2}};
  bool clue = false;
  int opened = 0;
};

TEST(PressOrder, LitButtonsAHeardConditionAndALateOpeningThatHoldsBackWhenTheViewIsLeft) {
  PackedRun h(MemoryStorage{}, [](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<LitOrder>(d, std::move(p));
  });
  h.enter();
  h.play();
  h.tap("stand");
  ASSERT_EQ(h.label(), "zoom1");
  auto& l = static_cast<LitOrder&>(h.level());
  auto frames = [&] {
    std::vector<int> out;
    for (int b = 1; b <= 3; ++b) out.push_back(h.at("order.b" + std::to_string(b)).frame());
    return out;
  };
  auto press = [&](int b) { h.tap("order.b" + std::to_string(b)); };
  press(1);  // not heard before the clue
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(l.lit.progress(), 0u);
  l.clue = true;
  press(1);
  press(3);
  EXPECT_EQ(frames(), (std::vector<int>{2, 1, 2}));
  press(1);  // wrong: every light goes out, and it starts no attempt
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(l.lit.progress(), 0u);
  for (int b : {1, 3, 2}) press(b);
  EXPECT_TRUE(l.order_solved);
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.played("quor_click"), 0);
  h.wait(300);
  EXPECT_EQ(l.opened, 0);
  h.wait(150);
  EXPECT_EQ(l.opened, 1);

  // Solved again from a fresh start, then left at once: the late opening holds back.
  l.order_solved = false;
  h.tap("main1");
  h.tap("stand");
  ASSERT_EQ(h.label(), "zoom1");
  EXPECT_EQ(l.lit.progress(), 0u);  // anew at every arrival
  for (int b : {1, 3, 2}) press(b);
  EXPECT_TRUE(l.order_solved);
  h.tap("main1");
  h.wait(500);
  EXPECT_EQ(l.opened, 1);
  EXPECT_EQ(h.failures(), 0);
}

// The order's own lamps: told how far each press has come and when it solves the panel; the
// buttons without a hand; the whole order while its condition fails solves nothing, and the press
// after it has no counterpart in the order: it is wrong.
struct LampOrder : TestLevel {
  LampOrder(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    pressOrder(
        in("zoom1", {}, false), "order",
        {.order = &lamps,
         .count = 3,
         .solved = order_solved,
         .when = [this] { return clue; },
         .anew = true,
         .sound = "",
         .hand = false,
         .shows = [this](Clip&, std::size_t right, bool solved) { seen.emplace_back(right, solved); }});
  }
  puzzles::PressOrder lamps{{1, 3, 2}};
  bool clue = false;
  std::vector<std::pair<std::size_t, bool>> seen;
};

TEST(PressOrder, ItsLampsAreToldEachPressAndThePressPastTheWholeOrderIsWrong) {
  PackedRun h(MemoryStorage{}, [](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<LampOrder>(d, std::move(p));
  });
  h.enter();
  h.play();
  h.tap("stand");
  ASSERT_EQ(h.label(), "zoom1");
  auto& l = static_cast<LampOrder&>(h.level());
  EXPECT_FALSE(h.at("order.b1").handCursor());
  for (int b : {1, 3, 2, 1}) h.tap("order.b" + std::to_string(b));
  using Seen = std::vector<std::pair<std::size_t, bool>>;
  EXPECT_EQ(l.seen, (Seen{{1, false}, {2, false}, {3, false}, {0, false}}));
  EXPECT_FALSE(l.order_solved);
  l.clue = true;
  l.seen.clear();
  for (int b : {1, 3, 2}) h.tap("order.b" + std::to_string(b));
  EXPECT_EQ(l.seen, (Seen{{1, false}, {2, false}, {3, true}}));
  EXPECT_TRUE(l.order_solved);
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test

namespace qv::fw::test {
namespace {
using namespace testlevel;

// zoom2's first two sockets each take an item of their own; their flags keep their own names.
struct OwnSockets : TestLevel {
  OwnSockets(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
    drop(SocketDrop{.view = "zoom2",
                    .box = "sockets",
                    .fits = {{Box}, {Stone}},
                    .items = {Stone, Box},
                    .hits = {box_in, stone_in}});
  }
  QV_FLAG(box_in);
  QV_FLAG(stone_in);
};

TEST(SocketDrop, EachItemGoesIntoItsOwnSocketWhoseFlagKeepsItsName) {
  PackedRun h(MemoryStorage{}, [](LevelDevices d, SoundPanelFactory p) {
    return std::make_unique<OwnSockets>(d, std::move(p));
  });
  h.enter();
  h.play();
  auto& l = static_cast<OwnSockets&>(h.level());
  h.level().clickFunction(Stone, h.level().stone_taken);
  h.wait(kFlight);
  h.tap("shit1");
  h.tap("zoom2");
  h.use(h.level().inventory().slotOf(Stone), "sockets");
  EXPECT_TRUE(l.stone_in);
  EXPECT_FALSE(l.box_in);
  EXPECT_TRUE(h.level().record().flag("stone_in"));
  EXPECT_TRUE(h.at("sockets.i2").playing());
  EXPECT_EQ(h.at("sockets.i1").frame(), 1);
  EXPECT_EQ(h.failures(), 0);
}

TEST(SocketDrop, OneFlagPerSocketIsAsked) {
  struct Short : TestLevel {
    Short(LevelDevices d, SoundPanelFactory p) : TestLevel(d, std::move(p)) {
      drop(SocketDrop{.view = "zoom2",
                      .box = "sockets",
                      .fits = {{Box}, {Stone}},
                      .items = {Stone},
                      .hits = {stone_taken}});
    }
  };
  Stage stage;  // the stage and devices a level is made with
  qv::testing::RecordingSound sound;
  MemoryStorage storage;
  EXPECT_THROW(Short(LevelDevices{stage, sound, storage}, {}), ScriptError);
}

}  // namespace
}  // namespace qv::fw::test
