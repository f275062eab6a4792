#include "app/app.h"

#include <gtest/gtest.h>

#include <map>

#include "app/demo_stage.h"
#include "fake_devices.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sound.h"

namespace qv::app {
namespace {

using test::MemoryStorage;
using test::TestSystem;

class HeadlessApp : public ::testing::Test {
 protected:
  void start(AppSettings settings = {.demo = true, .stopWhenStill = true}) {
    app = std::make_unique<App>(AppDevices{display, sound, system, storage, http}, settings);
    app->stage().onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
    if (!settings.runUntil) settle();
  }
  // Turns until nothing more is due; a bounded number of virtual seconds, so a stage that never
  // comes to rest fails instead of hanging.
  void settle() {
    const std::uint64_t limit = display.now() + 10'000;
    while (app->step() == App::Turn::Running && display.now() < limit) {
    }
  }
  void tap(Point p) {
    display.inject({DeviceEvent::Kind::Press, p});
    display.inject({DeviceEvent::Kind::Release, p});
    settle();
  }
  void pointer(DeviceEvent::Kind kind, Point p) {
    display.inject({kind, p});
    app->step();
  }
  Clip& child(const char* name) { return app->content().at(name); }

  HeadlessDisplay display;
  sdl::MixerSound sound{sdl::MixerSound::Start::Never};
  TestSystem system;
  MemoryStorage storage;
  CurlHttp http;
  std::unique_ptr<App> app;
};

TEST_F(HeadlessApp, StartsOnHomeAndDrawsItThroughTheRenderer) {
  start();
  EXPECT_EQ(app->content().label(), "home");
  EXPECT_EQ(child("title").text(), "home");
  EXPECT_DOUBLE_EQ(child("ball").x(), DemoStage::kBallHome);
  EXPECT_GT(display.framesDrawn(), 0);
  EXPECT_FALSE(app->stage().changed());  // everything shown has been drawn

  sdl::Canvas canvas;
  canvas.draw(display.lastDrawn());
  const std::uint32_t door =
      canvas.pixel(static_cast<int>(DemoStage::kDoor.x), static_cast<int>(DemoStage::kDoor.y));
  EXPECT_GT(door >> 24, (door >> 8) & 0xff);  // the brown door: more red than blue
  const std::uint32_t knob =
      canvas.pixel(static_cast<int>(DemoStage::kKnob.x), static_cast<int>(DemoStage::kKnob.y));
  EXPECT_GT(knob >> 24, 0xc0u);  // the light knob
}

TEST_F(HeadlessApp, TheDoorJumpsBetweenLabelsAndTheBallTweensToItsPlace) {
  start();
  display.inject({DeviceEvent::Kind::Press, DemoStage::kDoor});
  display.inject({DeviceEvent::Kind::Release, DemoStage::kDoor});
  app->step();
  EXPECT_EQ(app->content().label(), "away");
  EXPECT_EQ(child("title").text(), "away");
  const std::uint64_t jumped = display.now();
  app->advanceTo(jumped + DemoStage::kTweenMs / 2);
  const double halfway = child("ball").x();
  EXPECT_GT(halfway, DemoStage::kBallHome);
  EXPECT_LT(halfway, DemoStage::kBallAway);
  settle();
  EXPECT_DOUBLE_EQ(child("ball").x(), DemoStage::kBallAway);
  EXPECT_GE(display.now(), jumped + DemoStage::kTweenMs);
  EXPECT_EQ(child("spinner").frame(), 8);  // played once, then stopped
  EXPECT_FALSE(child("spinner").playing());

  tap(DemoStage::kDoor);
  EXPECT_EQ(app->content().label(), "home");
  EXPECT_DOUBLE_EQ(child("ball").x(), DemoStage::kBallHome);
  tap({700, 100});  // the backdrop takes no taps
  EXPECT_EQ(app->content().label(), "home");
}

TEST_F(HeadlessApp, TheKnobFollowsADragAlongItsTrackOnly) {
  start();
  const Point k = DemoStage::kKnob;
  pointer(DeviceEvent::Kind::Press, {k.x + 5, k.y + 5});
  pointer(DeviceEvent::Kind::Move, {k.x + 85, k.y + 60});
  EXPECT_DOUBLE_EQ(child("knob").x(), k.x + 80);
  EXPECT_DOUBLE_EQ(child("knob").y(), k.y);
  pointer(DeviceEvent::Kind::Move, {k.x + 700, k.y});
  EXPECT_DOUBLE_EQ(child("knob").x(), k.x + DemoStage::kTrackLength);
  pointer(DeviceEvent::Kind::Release, {790, 10});  // a release anywhere ends the drag
  pointer(DeviceEvent::Kind::Move, {k.x, k.y});
  EXPECT_DOUBLE_EQ(child("knob").x(), k.x + DemoStage::kTrackLength);
}

TEST_F(HeadlessApp, TheHandShowsOverTheDoorOnly) {
  std::vector<bool> shown;
  AppSettings settings{.demo = true, .stopWhenStill = true};
  settings.showHandCursor = [&](bool hand) { shown.push_back(hand); };
  start(settings);
  for (Point p : {Point{700, 100}, DemoStage::kDoor, Point{DemoStage::kDoor.x + 10, DemoStage::kDoor.y},
                  Point{700, 100}}) {
    pointer(DeviceEvent::Kind::Move, p);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST_F(HeadlessApp, ClosingTheWindowDeactivatesTheStageBeforeTheAppQuits) {
  start();
  std::vector<std::string> heard;
  app->stage().on(StageEvent::Deactivate, "test", [&] { heard.push_back("deactivate"); });
  display.inject({DeviceEvent::Kind::Deactivate, {}});
  display.inject({DeviceEvent::Kind::Quit, {}});
  EXPECT_EQ(app->run(), 0);
  EXPECT_EQ(heard, std::vector<std::string>{"deactivate"});
  EXPECT_TRUE(app->quitting());
  EXPECT_EQ(app->step(), App::Turn::Quit);
}

TEST_F(HeadlessApp, TheGameAskingToQuitEndsTheLoop) {
  start();
  system.quit();
  EXPECT_EQ(app->step(), App::Turn::Quit);
}

TEST_F(HeadlessApp, ARunEndsWhenNothingIsDueOrAtItsTimeLimit) {
  start({.demo = true, .runUntil = 5000});
  EXPECT_EQ(app->run(), 0);
  EXPECT_EQ(display.now(), 5000u);
  EXPECT_EQ(app->content().label(), "home");

  HeadlessDisplay other;
  App still({other, sound, system, storage, http}, {.demo = true, .stopWhenStill = true});
  EXPECT_EQ(still.run(), 0);
  EXPECT_TRUE(other.stalled());
  EXPECT_GT(other.framesDrawn(), 0);
}

}  // namespace
}  // namespace qv::app
