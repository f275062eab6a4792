// The whole game headless (headless_run.h). The test level stands in for a level the game has,
// under the numbers of test_levels.h, its package shipped with the app or served over loopback
// HTTP. Each screen passed is also drawn into shots-headless/ for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless_run.h"
#include "loopback_server.h"
#include "platform/sdl/canvas.h"
#include "test_levels.h"

namespace qv::window {
namespace {

using Kind = DeviceEvent::Kind;

class HeadlessGame : public ::testing::Test, protected HeadlessRun {
 protected:
  void start(const std::string& assetHost = "") {
    HeadlessRun::start(QV_GAME_PACKAGES, assetHost);
    ASSERT_EQ(app->startProblem(), "");
    ASSERT_NE(app->shell(), nullptr);
    app->stage().onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
  }
  // Waits for a level button to take presses (it arms once its animation has played), then taps it.
  void tapLevel(int level, const std::string& path, const std::string& nextLabel) {
    Clip& clip = *shell().levelClip(level);
    ASSERT_TRUE(runUntil([&] {
      tap(clip.at(path));
      wait(100);
      return clip.label() == nextLabel;
    })) << path
        << " never led to " << nextLabel << "; the level is on " << clip.label();
  }
  void shot(const std::string& name) {
    std::filesystem::create_directories(QV_SHOTS_DIR);
    sdl::Canvas canvas;
    canvas.draw(app->drawList());
    std::string why;
    EXPECT_TRUE(canvas.savePng(QV_SHOTS_DIR "/" + name + ".png", &why)) << why;
  }

  void toMenu() {
    EXPECT_EQ(shell().clip().frame(), 1);
    ASSERT_TRUE(runUntil([&] { return part("intro").frame() > 50; }));
    shot("intro");
    ASSERT_TRUE(runUntil([&] { return shell().clip().frameLabel() == "Title"; }));
    shot("title");
    tap("Titlecontinue");
    ASSERT_EQ(shell().clip().frameLabel(), "Levels");
  }
  void enter(int level) {
    HeadlessRun::enter(level);
    ASSERT_EQ(part("icon_clip2").frame(), level);
    EXPECT_TRUE(part("mcHider").visible());
  }
  void waitForStartScreen(int level) {
    ASSERT_TRUE(runUntil([&] { return onStartScreen(level); }))
        << "level " << level << " never showed its start screen";
    EXPECT_FALSE(part("mcLoadMC").visible());
  }
  void toGameScreen(int level) {
    Clip& clip = *shell().levelClip(level);
    ASSERT_TRUE(runUntil([&] { return !clip.at("btnPlay").playing(); }));
    shot("level-start");
    tapLevel(level, "btnPlay", "inst");
    ASSERT_TRUE(runUntil([&] { return !clip.at("backbtn").playing(); }));
    shot("level-instructions");
    tapLevel(level, "backbtn", "main1");  // the game screen opens on the first room
    wait(500);
    shot("level-game");
  }
  void leave(int level) {
    tap(shell().levelClip(level)->at("hud.Home_btn"));
    EXPECT_EQ(shell().shownLevel(), 0);
    EXPECT_FALSE(part("mcHider").visible());
    EXPECT_EQ(shell().clip().frameLabel(), "Levels");
  }
};

TEST_F(HeadlessGame, FromTheIntroIntoAShippedLevelThePopupOnIdleAndFocusLossAndBackToTheMenu) {
  start();
  toMenu();
  EXPECT_TRUE(shell().levelAvailable(kShippedLevel));
  EXPECT_FALSE(shell().levelAvailable(7));
  shot("menu-page1");
  tap("L2");
  shot("menu-page2");
  tap("L1");

  enter(kShippedLevel);
  EXPECT_TRUE(part("mcLoadMC.LoaderBar1").visible());
  ASSERT_TRUE(runUntil([&] { return part("mcLoadMC.LoaderBar1").frame() > 15; }));
  shot("loading-animation");
  waitForStartScreen(kShippedLevel);
  toGameScreen(kShippedLevel);

  // Idle: 40 s of game time without input on the game screen.
  const int writes = storage.writes;
  wait(kIdleThresholdMs - 1'000);
  EXPECT_FALSE(shell().popup()->visible());
  ASSERT_TRUE(runUntil([&] { return shell().popup()->visible(); }, 2'000));
  EXPECT_EQ(storage.writes, writes + 1) << "the popup writes the level's save file";
  shot("popup");
  tap(shell().popup()->at("continu"));
  EXPECT_FALSE(shell().popup()->visible());

  // Focus lost: the window went to the background.
  app->feed({Kind::Deactivate, {}});
  wait(kFrameMs);
  EXPECT_TRUE(shell().popup()->visible());
  EXPECT_EQ(storage.writes, writes + 2);
  app->feed({Kind::Activate, {}});
  tap(shell().popup()->at("continu"));
  EXPECT_FALSE(shell().popup()->visible());

  leave(kShippedLevel);
  // A second entry comes from the cache: no loading panel, the start screen at once.
  enter(kShippedLevel);
  waitForStartScreen(kShippedLevel);
  EXPECT_TRUE(app->scriptFailures().empty());
}

TEST_F(HeadlessGame, AServedLevelAfterAFailedFetchAndARetry) {
  test::LoopbackServer server;
  const std::string path = "/quorvels/assets/quorvel" + std::to_string(kRemoteLevel) + ".pack";
  server.route(path, {.reply = test::LoopbackServer::Reply::NotFound});
  server.listen();
  start(server.url(""));
  toMenu();

  enter(kRemoteLevel);
  EXPECT_TRUE(part("mcLoadMC.LoaderBar").visible());
  EXPECT_FALSE(part("mcLoadMC.LoaderBar1").visible());
  ASSERT_TRUE(runUntil([&] { return part("mcLoadMC.refresBtn").visible(); }));
  EXPECT_TRUE(part("mcLoadMC.txtInfo1").visible());
  shot("error-panel");

  // Now the package comes, in twenty sends, so that the bar can be seen on its way.
  const Bytes package = testLevelPackage(QV_GAME_PACKAGES);
  server.route(path, {.reply = test::LoopbackServer::Reply::Body,
                      .body = std::string(package.begin(), package.end()),
                      .chunk = package.size() / 20 + 1,
                      .pauseMs = 20});
  tap("mcLoadMC.refresBtn");
  EXPECT_FALSE(part("mcLoadMC.refresBtn").visible());
  ASSERT_TRUE(runUntil([&] { return part("mcLoadMC.LoaderBar").frame() >= 30; }));
  shot("progress-bar");
  waitForStartScreen(kRemoteLevel);
  EXPECT_EQ(server.requests(path), 2);
  toGameScreen(kRemoteLevel);
  leave(kRemoteLevel);
  EXPECT_TRUE(app->scriptFailures().empty());
}

// The game's own first level, shipped with the app, through the same road.
TEST_F(HeadlessGame, TheGamesFirstLevelFromThePreviewAtStart) {
  start();
  toMenu();
  ASSERT_TRUE(shell().levelAvailable(1));
  EXPECT_EQ(part("icon_clip2").frame(), 1);
  tap("icon_clip2");
  waitForStartScreen(1);
  Clip& level = *shell().levelClip(1);
  ASSERT_TRUE(runUntil([&] { return !level.at("btnPlay").playing(); }));
  shot("level1-start");
  tap(level.at("btnPlay"));
  EXPECT_TRUE(runUntil([&] { return level.label() != "start"; })) << "Play leads on from the start screen";
  EXPECT_TRUE(app->scriptFailures().empty());
}

TEST_F(HeadlessGame, TheRatingPromptThatAnEndScreenAsksFor) {
  start();
  toMenu();
  shell().checkRFun();
  ASSERT_NE(shell().ratePrompt(), nullptr);
  wait(kFrameMs);
  shot("rating-prompt");
  tap(shell().ratePrompt()->at("laterBtn"));
  EXPECT_FALSE(shell().ratePrompt()->visible());
}

}  // namespace
}  // namespace qv::window
