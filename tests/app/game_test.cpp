// The whole game over its real packages, headless: the title, the menu and level 1's start screen.
#include <gtest/gtest.h>

#include <map>

#include "../soundpanel/fake_sound.h"
#include "app/app.h"
#include "app/level_classes.h"
#include "fake_devices.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "shell/shell.h"

namespace qv::app {
namespace {

using test::MemoryStorage;
using test::TestSystem;

class Game : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<App>(
        AppDevices{display, sound, system, storage, http},
        AppSettings{.packagesFolder = QUORVELS_PACKAGES_DIR, .levels = gameLevelClasses()});
    ASSERT_EQ(app->startProblem(), "");
    app->stage().onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
  }
  // Runs the game for `ms` of its own time, a display frame at a time.
  void run(std::uint64_t ms) {
    const std::uint64_t end = display.now() + ms;
    while (display.now() < end) {
      display.advanceTo(display.now() + 16);
      app->step();
    }
  }
  void tap(Point p) {
    display.inject({DeviceEvent::Kind::Press, p});
    display.inject({DeviceEvent::Kind::Release, p});
    run(500);
  }
  void press(Point p) {
    display.inject({DeviceEvent::Kind::Press, p});
    run(100);
  }
  void drag(Point from, Point to) {
    display.inject({DeviceEvent::Kind::Press, from});
    for (int i = 1; i <= 10; ++i)
      display.inject(
          {DeviceEvent::Kind::Move, {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}});
    display.inject({DeviceEvent::Kind::Release, to});
    run(500);
  }
  // From the title to the first view of a new game of level 1.
  Clip& newGameOfLevelOne() {
    Shell& shell = *app->shell();
    run(6000);
    tap(centreOf(shell.clip().at("Titlecontinue")));
    tap(centreOf(shell.clip().at("icon_clip2")));
    run(3000);
    Clip& level = *shell.levelClip(1);
    tap(centreOf(level.at("btnPlay")));
    run(1000);
    tap(centreOf(level.at("backbtn")));
    run(2000);
    return level;
  }
  bool loopPlays() const { return !sound.handlesOf("sounds/quor1_soundBg.ogg").empty(); }

  // The centre of a clip on the stage, so that taps go where the art put it.
  Point centreOf(const Clip& clip) {
    const Rect r = clip.bounds(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  HeadlessDisplay display;
  testing::FakeSound sound;
  TestSystem system;
  MemoryStorage storage;
  CurlHttp http;
  std::unique_ptr<App> app;
};

TEST_F(Game, EntersLevelOneFromTheMenu) {
  Shell& shell = *app->shell();
  run(6000);  // the intro
  EXPECT_EQ(shell.clip().label(), "Title");
  tap(centreOf(shell.clip().at("Titlecontinue")));
  EXPECT_EQ(shell.clip().label(), "Levels");
  ASSERT_TRUE(shell.levelAvailable(1));
  tap(centreOf(shell.clip().at("icon_clip2")));
  run(3000);  // the loading animation
  EXPECT_EQ(shell.enteringLevel(), 1);
  ASSERT_EQ(shell.shownLevel(), 1);
  ASSERT_NE(shell.levelClip(1), nullptr);
  Clip& level = *shell.levelClip(1);
  EXPECT_EQ(level.label(), "start");
  tap(centreOf(level.at("btnPlay")));
  run(1000);
  EXPECT_EQ(level.label(), "inst");
  tap(centreOf(level.at("backbtn")));
  run(2000);
  EXPECT_EQ(level.label(), "main1");  // a new game starts in the hall
}

// The level's music through its sound panel and the shell's pause popup, by real taps.
TEST_F(Game, TheMusicFollowsThePanelAndThePopup) {
  Clip& level = newGameOfLevelOne();
  ASSERT_EQ(level.label(), "main1");
  EXPECT_TRUE(loopPlays());

  Clip& panel = level.at("_soundmc");
  tap(centreOf(level.at("btnMute")));
  ASSERT_TRUE(panel.visible());
  tap(centreOf(panel.at("bgsoundBtn")));
  EXPECT_FALSE(loopPlays());
  tap(centreOf(panel.at("bgsoundBtn")));
  ASSERT_TRUE(loopPlays());

  // The knob's track is 200 units: halfway down, the loop plays at half volume.
  const Point knob = centreOf(panel.at("volumeslider.mc"));
  drag(knob, {knob.x - 100, knob.y});
  EXPECT_NEAR(sound.playing.at(sound.handlesOf("sounds/quor1_soundBg.ogg").front()).volume, 0.5, 0.01);

  // Effects off: taking an item plays nothing.
  tap(centreOf(panel.at("effectsoundBtn")));
  tap(centreOf(panel.at("_closeBtn")));
  EXPECT_FALSE(panel.visible());
  const int collected = sound.count("play sounds/quor_itemcollect.ogg");
  tap(centreOf(level.at("zoom1")));
  tap(centreOf(level.at("psymbol9")));
  run(3000);
  EXPECT_EQ(sound.count("play sounds/quor_itemcollect.ogg"), collected);

  // Deactivation silences the game, saves it and shows the popup; continue brings the music back.
  display.inject({DeviceEvent::Kind::Deactivate, {}});
  run(500);
  EXPECT_FALSE(loopPlays());
  EXPECT_TRUE(app->shell()->popup()->visible());
  EXPECT_TRUE(storage.files.contains("quorvel1.conf"));
  display.inject({DeviceEvent::Kind::Activate, {}});
  press(centreOf(app->shell()->popup()->at("continu")));
  EXPECT_FALSE(app->shell()->popup()->visible());
  EXPECT_TRUE(loopPlays());
}

}  // namespace
}  // namespace qv::app
