#include <algorithm>

#include "platform/device/headless_display.h"
#include "shell_fixture.h"

namespace qv::test {
namespace {

using Loading = ShellFixture;

const char* kLevel3 = "https://assets.test/quorvels/assets/quorvel3.pack";

TEST_F(Loading, ShippedLevelsLoadFromTheAppsFilesWhenTheAnimationReachesItsCallFrame) {
  toMenu();
  press(iconAt(2));
  press(kPreviewAt);
  EXPECT_TRUE(part("loadimg").visible());
  EXPECT_TRUE(part("mcLoadMC").visible());
  EXPECT_TRUE(part("mcLoadMC.LoaderBar1").visible());
  EXPECT_FALSE(part("mcLoadMC.LoaderBar").visible());
  frames(32);
  EXPECT_EQ(level(2), nullptr);
  frames(2);
  EXPECT_EQ(part("mcLoadMC.LoaderBar1").frame(), 35);
  EXPECT_FALSE(part("mcLoadMC.LoaderBar1").playing());
  ASSERT_NE(level(2), nullptr) << "opened from its file at the call frame";
  EXPECT_EQ(shell->levelClip(2)->label(), "start");
  EXPECT_TRUE(http.requests.empty()) << "nothing goes through the network";
  frames(30);
  EXPECT_EQ(level(2)->inits, 1);
}

// A display that keeps the screens it is asked to prepare.
class PreparingDisplay : public HeadlessDisplay {
 public:
  void preload(const DrawList& items) override { prepared.push_back(items); }
  std::vector<DrawList> prepared;
};

// A shipped level's package opens as the animation starts and its start screen is prepared
// meanwhile, as the stage will draw it; the level still comes at the call frame. A cached level
// and a served one prepare nothing.
TEST_F(Loading, AShippedLevelsStartScreenIsPreparedWhileTheAnimationPlays) {
  PreparingDisplay screen;
  display = &screen;
  toMenu();
  enter(2);
  EXPECT_TRUE(screen.prepared.empty()) << "not in the turn of the press";
  frames(1);
  ASSERT_EQ(screen.prepared.size(), 1u);
  ASSERT_EQ(screen.prepared[0].size(), 1u);
  const DrawItem prepared = screen.prepared[0][0];
  EXPECT_EQ(prepared.picture, "start.webp");
  EXPECT_EQ(level(2), nullptr) << "nothing of the level before the call frame";
  frames(34);
  ASSERT_NE(shell->levelClip(2), nullptr);
  EXPECT_EQ(prepared.package, shell->levelClip(2)->files()) << "the very package shown";
  const DrawList& shown = stage.draw();
  const auto drawn =
      std::find_if(shown.begin(), shown.end(), [](const DrawItem& i) { return i.picture == "start.webp"; });
  ASSERT_NE(drawn, shown.end());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn->corners[i].x, prepared.corners[i].x) << i;
    EXPECT_EQ(drawn->corners[i].y, prepared.corners[i].y) << i;
  }
  EXPECT_EQ(level(2)->inits, 1);
  level(2)->home();
  enter(2);
  level(2)->home();
  enterLoaded(3);
  EXPECT_EQ(screen.prepared.size(), 1u);
}

TEST_F(Loading, AFirstEntryBindsTheLevelBeforeMarkingAndShowingItsClip) {
  toMenu();
  enterLoaded(1);
  FakeLevel* object = level(1);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->inits, 1);
  EXPECT_FALSE(object->markedAtInit);
  EXPECT_EQ(object->props->classInstance, object);
  ASSERT_NE(object->props->appDomain, nullptr);
  Clip* clip = shell->levelClip(1);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->parent(), &shell->clip());
  EXPECT_EQ(clip->label(), "start") << "add leads on to start";
  EXPECT_EQ(object->display().parent(), &shell->clip());
  EXPECT_LT(shell->clip().indexOf(&object->display()), shell->clip().indexOf(clip));
  EXPECT_EQ(top(), shell->popup());
  EXPECT_EQ(shell->popup()->x(), kPopupPosition.x);
  EXPECT_EQ(shell->popup()->y(), kPopupPosition.y);
  EXPECT_FALSE(shell->popup()->visible());
  EXPECT_FALSE(part("loadimg").visible());
  EXPECT_FALSE(part("mcLoadMC").visible());
  EXPECT_TRUE(part("mcHider").visible()) << "the menu stays covered while the level is up";
  EXPECT_EQ(shell->shownLevel(), 1);
}

TEST_F(Loading, RemoteLevelsShowTheRoundedPercentageAndHideThePanelAtAHundred) {
  toMenu();
  press(iconAt(3));
  press(kPreviewAt);
  EXPECT_EQ(http.requests, std::vector<std::string>{kLevel3}) << "remote packages are asked for at once";
  EXPECT_FALSE(part("mcLoadMC.LoaderBar1").visible());
  Clip& bar = part("mcLoadMC.LoaderBar");
  EXPECT_TRUE(bar.visible());
  http.progress(kAssets, 0, 0);
  EXPECT_EQ(bar.frame(), 1) << "an unknown size leaves the bar";
  http.progress(kAssets, 500, 1000);
  EXPECT_EQ(bar.frame(), 50);
  http.progress(kAssets, 1005, 2000);
  EXPECT_EQ(bar.frame(), 50);
  http.progress(kAssets, 1010, 2000);
  EXPECT_EQ(bar.frame(), 51);
  EXPECT_TRUE(part("mcLoadMC").visible());
  http.progress(kAssets, 1999, 2000);
  EXPECT_FALSE(part("mcLoadMC").visible()) << "99.95 rounds to 100";
  EXPECT_EQ(bar.frame(), 1);
  EXPECT_EQ(shell->levelClip(3), nullptr) << "the panel hides before the level shows";
  http.answer(kAssets, levelPackageBytes());
  ASSERT_NE(shell->levelClip(3), nullptr);
  EXPECT_EQ(shell->levelClip(3)->label(), "start");
}

TEST_F(Loading, EveryFailureShowsTheMessageAndEachRetryAsksAgain) {
  toMenu();
  press(iconAt(3));
  press(kPreviewAt);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    http.progress(kAssets, 10, 100);
    http.fail(kAssets);
    EXPECT_TRUE(part("mcLoadMC.txtInfo1").visible());
    EXPECT_TRUE(part("mcLoadMC.refresBtn").visible());
    EXPECT_TRUE(part("mcHider").visible());
    click(kRetryAt);
    EXPECT_FALSE(part("mcLoadMC.txtInfo1").visible());
    EXPECT_FALSE(part("mcLoadMC.refresBtn").visible());
  }
  EXPECT_EQ(http.requests, (std::vector<std::string>{kLevel3, kLevel3, kLevel3}));
  click(kRetryAt);
  EXPECT_EQ(http.requests.size(), 3u) << "a hidden retry button does nothing";
  http.answer(kAssets, levelPackageBytes());
  ASSERT_NE(level(3), nullptr);
  EXPECT_EQ(level(3)->inits, 1);
  EXPECT_EQ(shell->levelClip(3)->label(), "start");
}

TEST_F(Loading, APackageThatDoesNotOpenIsALoadErrorWithRetry) {
  toMenu();
  press(iconAt(3));
  press(kPreviewAt);
  http.progress(kAssets, 100, 100);
  EXPECT_FALSE(part("mcLoadMC").visible());
  Bytes cut = levelPackageBytes();
  cut.resize(cut.size() / 2);
  http.answer(kAssets, cut);
  EXPECT_TRUE(part("mcLoadMC").visible()) << "the message shows even after the bar reached its end";
  EXPECT_TRUE(part("mcLoadMC.refresBtn").visible());
  EXPECT_EQ(level(3), nullptr);
  click(kRetryAt);
  http.answer(kAssets, test::bytesOf("not a package at all"));
  EXPECT_TRUE(part("mcLoadMC.refresBtn").visible());
  click(kRetryAt);
  http.answer(kAssets, levelPackageBytes());
  EXPECT_NE(level(3), nullptr);
}

TEST_F(Loading, EachFailureIsLoggedAndAShippedPackageBlamesItsFileNotTheConnection) {
  toMenu();
  Bytes cut = levelPackageBytes();
  cut.resize(cut.size() / 2);
  ship(2, cut);
  Clip& message = part("mcLoadMC.txtInfo1");

  ::testing::internal::CaptureStderr();
  enter(2);
  frames(40);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quorvels: level 2 could not be loaded: the package is truncated or damaged\n");
  EXPECT_TRUE(message.visible());
  EXPECT_EQ(message.label(), "damaged");

  const std::string file = (packages / "quorvel2.pack").string();
  std::filesystem::remove(file);
  ::testing::internal::CaptureStderr();
  click(kRetryAt);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quorvels: level 2 could not be loaded: the package " + file + " is missing\n");
  EXPECT_EQ(message.label(), "damaged");

  ship(2, levelPackageBytes());
  click(kRetryAt);
  ASSERT_NE(level(2), nullptr);
  level(2)->home();
  ::testing::internal::CaptureStderr();
  enter(3);
  http.fail(kAssets, "the connection timed out");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quorvels: level 3 could not be loaded: the connection timed out\n");
  EXPECT_TRUE(message.visible());
  EXPECT_EQ(message.label(), "unreachable") << "a download may come at the next try";
}

TEST_F(Loading, AnAnnouncedSizeOverTheLimitFailsAtOnce) {
  toMenu();
  press(iconAt(3));
  press(kPreviewAt);
  EXPECT_EQ(http.open(kAssets).limit, kPackageLimit);
  http.progress(kAssets, 0, kPackageLimit + 1);
  EXPECT_FALSE(http.isOpen(kAssets)) << "the request is dropped";
  EXPECT_TRUE(part("mcLoadMC.refresBtn").visible());
}

TEST_F(Loading, ALevelThatThrowsInInitLeavesTheMenuUsable) {
  toMenu();
  FakeLevel::throwInInit = true;
  press(iconAt(3));
  press(kPreviewAt);
  ::testing::internal::CaptureStderr();
  http.answer(kAssets, levelPackageBytes());
  EXPECT_EQ(
      ::testing::internal::GetCapturedStderr(),
      "quorvels: level 3 could not be loaded: its level object failed to start: a level that cannot bind\n");
  EXPECT_EQ(shell->shownLevel(), 0);
  EXPECT_EQ(shell->enteringLevel(), 0);
  EXPECT_EQ(shell->levelClip(3), nullptr);
  EXPECT_FALSE(part("mcHider").visible());
  EXPECT_FALSE(part("mcLoadMC").visible());
  EXPECT_FALSE(part("loadimg").visible());
  EXPECT_EQ(top()->name(), "mcLoadMC") << "nothing of the level stays on the display";

  FakeLevel::throwInInit = false;
  press(iconAt(4));
  EXPECT_EQ(part("icon_clip2").frame(), 4);
  press(iconAt(3));
  press(kPreviewAt);
  http.answer(kAssets, levelPackageBytes());
  ASSERT_NE(level(3), nullptr);
  EXPECT_EQ(shell->levelClip(3)->label(), "start");
}

TEST_F(Loading, APackageWithoutALevelClipLeavesTheMenuUsable) {
  toMenu();
  enter(3);
  ::testing::internal::CaptureStderr();
  http.answer(kAssets, packageWithoutLevelClip());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quorvels: level 3 could not be loaded: its package has no level clip gameMc\n");
  EXPECT_EQ(level(3), nullptr);
  EXPECT_FALSE(part("mcHider").visible());
  enterLoaded(4);
  EXPECT_NE(level(4), nullptr);
}

TEST_F(Loading, ASecondEntryShowsTheCachedClipOnItsStartScreen) {
  toMenu();
  enterLoaded(3);
  FakeLevel* object = level(3);
  shell->levelClip(3)->jumpTo("game");
  int starts = object->startArrivals;
  object->home();
  EXPECT_EQ(object->startArrivals, starts + 1) << "leaving prepares the start screen";
  press(kPreviewAt);
  EXPECT_EQ(http.requests.size(), 1u) << "nothing is loaded again";
  EXPECT_FALSE(part("mcLoadMC").visible());
  EXPECT_EQ(level(3), object);
  EXPECT_EQ(object->inits, 1);
  EXPECT_EQ(shell->levelClip(3)->label(), "start");
  EXPECT_TRUE(shell->levelClip(3)->onDisplay());
  EXPECT_EQ(top(), shell->popup());
}

TEST_F(Loading, OpenedLevelsStayCachedWhileOthersAreEntered) {
  toMenu();
  enterLoaded(3);
  level(3)->home();
  enterLoaded(4);
  EXPECT_EQ(level(3)->display().parent(), &shell->clip());
  EXPECT_NE(shell->levelClip(3), nullptr);
  EXPECT_FALSE(shell->levelClip(3)->onDisplay());
  EXPECT_TRUE(shell->levelClip(4)->onDisplay());
  EXPECT_EQ(top(), shell->popup());
}

}  // namespace
}  // namespace qv::test
