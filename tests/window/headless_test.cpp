// The whole game headless, driven as a player would through the app's step API: pointer events
// fed to the app, time on the headless display's virtual clock. The test level stands in for a
// level the game has under the numbers of test_levels.h, its package shipped with the app or
// served over loopback HTTP. Each screen passed is also drawn into shots-headless/ for a look.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/app.h"
#include "app/level_classes.h"
#include "loopback_server.h"
#include "platform/device/headless_display.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sound.h"
#include "shell/shell.h"
#include "test_levels.h"

namespace qv::window {
namespace {

using app::App;
using Kind = DeviceEvent::Kind;

constexpr std::uint64_t kFrameMs = 16;

class CountingStorage : public Storage {
 public:
  std::map<std::string, Bytes> files;
  int writes = 0;
  std::optional<Bytes> read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, const Bytes& content) override {
    ++writes;
    files[name] = content;
    return true;
  }
};

class TestSystem : public System {
 public:
  std::vector<std::string> opened;
  void openUrl(const std::string& url) override { opened.push_back(url); }
  std::string version() const override { return "0.1"; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

Bytes testLevelPackage() {
  std::ifstream in(QV_GAME_PACKAGES "/quorvel2.pack", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

class HeadlessGame : public ::testing::Test {
 protected:
  void start(std::string assetHost = "") {
    app = std::make_unique<App>(app::AppDevices{display, sound, system, storage, http},
                                app::AppSettings{.packagesFolder = QV_GAME_PACKAGES,
                                                 .assetHost = std::move(assetHost),
                                                 .levels = withTestLevels(app::gameLevelClasses())});
    ASSERT_EQ(app->startProblem(), "");
    ASSERT_NE(app->shell(), nullptr);
    app->stage().onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
  }
  Shell& shell() { return *app->shell(); }
  Clip& part(const std::string& path) { return shell().clip().at(path); }

  // Game time in steps of a display frame until `done`, or fails after `limitMs`: the network
  // first, then the clock, then what changed is drawn, as the main loop does. A transfer runs on
  // the real clock, so while one is busy each step lets it move.
  bool runUntil(const std::function<bool()>& done, std::uint64_t limitMs = 20'000) {
    const std::uint64_t until = display.now() + limitMs;
    while (!done()) {
      if (display.now() >= until) return false;
      http.pump();
      display.advanceTo(display.now() + kFrameMs);
      app->advanceTo(display.now());
      app->drawIfChanged();
      if (http.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void wait(std::uint64_t ms) {
    runUntil([] { return false; }, ms);
  }
  // A press and a release at the centre of a clip, as the display would report them.
  void tap(Clip& target) {
    const Rect box = target.bounds(nullptr);
    const Point centre{box.x + box.w / 2, box.y + box.h / 2};
    app->feed({Kind::Press, centre});
    app->feed({Kind::Release, centre});
    wait(kFrameMs);
  }
  void tap(const std::string& path) { tap(part(path)); }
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
  // Presses a level's icon on the menu's first page, then the preview.
  void enter(int level) {
    tap("icon_clip1.a" + std::to_string(level));
    ASSERT_EQ(part("icon_clip2").frame(), level);
    tap("icon_clip2");
    EXPECT_TRUE(part("mcHider").visible());
  }
  void waitForStartScreen(int level) {
    ASSERT_TRUE(runUntil([&] {
      Clip* clip = shell().levelClip(level);
      return shell().shownLevel() == level && clip && clip->label() == "start";
    })) << "level "
        << level << " never showed its start screen: shown " << shell().shownLevel() << ", clip "
        << (shell().levelClip(level) ? shell().levelClip(level)->label() : "none") << ", entering "
        << shell().enteringLevel() << ", bar " << part("mcLoadMC.LoaderBar1").frame() << ", error "
        << part("mcLoadMC.refresBtn").visible();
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

  HeadlessDisplay display;
  sdl::MixerSound sound{sdl::MixerSound::Start::Never};
  TestSystem system;
  CountingStorage storage;
  CurlHttp http;
  std::unique_ptr<App> app;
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
  const Bytes package = testLevelPackage();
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
