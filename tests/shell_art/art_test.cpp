// The shell on its real package: each control the code drives is shown where the code expects
// it and takes a tap at its centre.
#include <gtest/gtest.h>

#include <variant>

#include "fakes.h"
#include "packages.h"
#include "shell/shell.h"

namespace qv::test {
namespace {

std::unique_ptr<Package> realShellPackage() {
  auto opened = Package::openFile(QV_SHELL_PACKAGE);
  if (auto* reason = std::get_if<std::string>(&opened)) throw std::runtime_error(*reason);
  return std::move(std::get<std::unique_ptr<Package>>(opened));
}

class ShellArt : public ::testing::Test {
 protected:
  ShellArt() {
    stage.onScriptFailure([](const std::string& what) { ADD_FAILURE() << "script failed: " << what; });
    shell = std::make_unique<Shell>(ShellDevices{stage, sound, storage, http, system},
                                    testSettings("https://assets.test", "file:///app/packages", "1"),
                                    fakeLevels({1, 2, 3, 4, 8, 12, 20}), *package);
    shell->start();
  }

  // Taps the centre of `target` and says whether the tap reached it (or a child of it).
  bool tap(Clip& target, bool release = true) {
    Rect box = target.bounds(nullptr);
    Point centre{box.x + box.w / 2, box.y + box.h / 2};
    bool reached = false;
    for (Clip* c = stage.clipAt(centre); c; c = c->parent()) reached = reached || c == &target;
    EXPECT_GE(box.w, 44) << target.name();
    EXPECT_GE(box.h, 44) << target.name();
    EXPECT_TRUE(reached) << target.name() << " does not take a tap at its centre";
    stage.pointerDown(centre);
    stage.pointerUp(release ? centre : Point{-10, -10});
    return reached;
  }
  void frames(int n) { stage.advanceTo(stage.now() + static_cast<std::uint64_t>(n) * 1000 / 24 + 1); }
  Clip& part(const std::string& path) { return shell->clip().at(path); }

  Stage stage;
  CountingSound sound;
  MemoryStorage storage;
  ScriptedHttp http;
  RecordingSystem system;
  std::unique_ptr<Package> package = realShellPackage();
  std::unique_ptr<Shell> shell;
};

TEST_F(ShellArt, FromTheIntroThroughTheMenuIntoALevelAndOut) {
  EXPECT_EQ(part("intro").totalFrames(), 113);
  frames(115);
  ASSERT_EQ(shell->clip().frameLabel(), "Title");
  http.answer("https://assets.test/verxml/", bytesOf(R"(<v><New id="2"/></v>)"));
  EXPECT_TRUE(part("updateNotice").visible());
  tap(part("updateNotice.goStoreBtn"));
  tap(part("updateNotice.closeBtn"));
  EXPECT_FALSE(part("updateNotice").visible());
  EXPECT_EQ(system.opened, std::vector<std::string>{shell->storePage()});
  tap(part("rateBtn"));
  tap(part("storeBtn"));
  EXPECT_EQ(system.opened.size(), 3u);
  tap(part("Titlecontinue"));
  ASSERT_EQ(shell->clip().frameLabel(), "Levels");

  for (int n = 1; n <= 20; ++n) {
    if (n == 11) tap(part("L2"), false);
    Clip& icon = part("icon_clip1.a" + std::to_string(n));
    EXPECT_TRUE(icon.visible());
    if (!shell->levelAvailable(n)) continue;
    tap(icon, false);
    EXPECT_EQ(part("icon_clip2").frame(), n);
  }
  tap(part("L1"), false);
  tap(part("icon_clip1.a3"), false);
  tap(part("icon_clip2"), false);
  http.fail("https://assets.test/quorvels/");
  tap(part("mcLoadMC.refresBtn"));
  http.answer("https://assets.test/quorvels/", levelPackageBytes());
  ASSERT_NE(shell->levelClip(3), nullptr);

  shell->levelClip(3)->jumpTo("game");
  stage.deactivate();
  ASSERT_TRUE(shell->popup()->visible());
  EXPECT_EQ(stage.clipAt({20, 20})->parent(), shell->popup()) << "the popup takes every tap over the level";
  tap(shell->popup()->at("continu"), false);
  EXPECT_FALSE(shell->popup()->visible());
  storage.files.clear();  // forget the rating given from the title
  shell->checkRFun();
  ASSERT_NE(shell->ratePrompt(), nullptr);
  tap(shell->ratePrompt()->at("laterBtn"));
  shell->checkRFun();
  tap(shell->ratePrompt()->at("rateNowBtn"));
  stage.deactivate();
  tap(shell->popup()->at("quit"), false);
  EXPECT_EQ(system.quits, 1);
}

}  // namespace
}  // namespace qv::test
