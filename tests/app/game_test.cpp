// The whole game over its real packages, headless: the title, the menu and level 1's start screen.
#include <gtest/gtest.h>

#include <map>

#include "app/app.h"
#include "app/level_classes.h"
#include "fake_devices.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/sound.h"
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
  // The centre of a clip on the stage, so that taps go where the art put it.
  Point centreOf(const Clip& clip) {
    const Rect r = clip.bounds(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  HeadlessDisplay display;
  sdl::MixerSound sound{sdl::MixerSound::Start::Never};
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

}  // namespace
}  // namespace qv::app
