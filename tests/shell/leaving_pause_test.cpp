#include "shell_fixture.h"

namespace qv::test {
namespace {

using Leaving = ShellFixture;
using Pause = ShellFixture;

TEST_F(Leaving, HomeTakesTheLevelOffAndKeepsItCachedWithoutWriting) {
  toMenu();
  enterLoaded(1);
  FakeLevel* object = level(1);
  Clip* clip = shell->levelClip(1);
  clip->jumpTo("game");
  frames(30);  // a second of play
  ASSERT_GT(object->seconds, 0);
  clip->setTakesInput(false);
  clip->setPassesInput(false);
  object->setPausevar(true);
  int stops = sound.stops;
  int seconds = object->seconds;

  object->home();
  EXPECT_FALSE(clip->onDisplay());
  EXPECT_FALSE(shell->popup()->onDisplay());
  EXPECT_EQ(clip->label(), "start");
  EXPECT_FALSE(object->props->sount);
  EXPECT_FALSE(object->props->removegame);
  EXPECT_FALSE(object->pausevar());
  EXPECT_TRUE(clip->takesInput());
  EXPECT_TRUE(clip->passesInput());
  EXPECT_GT(sound.stops, stops);
  EXPECT_FALSE(part("mcHider").visible());
  EXPECT_FALSE(part("loadimg").visible());
  EXPECT_EQ(object->display().parent(), &shell->clip());
  EXPECT_EQ(shell->shownLevel(), 0);
  EXPECT_EQ(object->saves, 0);
  EXPECT_TRUE(storage.files.empty());
  frames(100);
  EXPECT_EQ(object->seconds, seconds) << "the play clock was stopped";
  EXPECT_EQ(part("icon_clip2").frame(), 1) << "the preview still shows the level left";
}

TEST_F(Leaving, HomeFromTheEndScreenMarksTheLevelComplete) {
  toMenu();
  enterLoaded(3);
  shell->levelClip(3)->jumpTo("cong");
  level(3)->home();
  EXPECT_EQ(part("txtInfo").text(), "levelComplete");
  EXPECT_FALSE(shell->levelClip(3)->onDisplay());
  EXPECT_FALSE(part("mcHider").visible());
}

TEST_F(Leaving, WithoutRemovegameTheCallOnlyUncovers) {
  toMenu();
  enterLoaded(3);
  shell->rootcallfunction();
  EXPECT_TRUE(shell->levelClip(3)->onDisplay());
  EXPECT_FALSE(part("mcHider").visible());
}

TEST_F(Pause, IdleAndDeactivationDoNothingUnlessTheGameScreenIsUp) {
  make();
  stage.deactivate();  // the intro
  toTitle();
  stage.deactivate();
  click(kTitleContinueAt);
  frames(24 * 41);  // idle on the menu
  stage.deactivate();
  enter(3);  // a package being loaded
  stage.deactivate();
  http.answer(kAssets, levelPackageBytes());
  stage.deactivate();  // the level's start screen
  frames(24 * 41);
  EXPECT_EQ(level(3)->saves, 0);
  EXPECT_FALSE(shell->popup()->visible());
  EXPECT_EQ(sound.stops, 0);
}

TEST_F(Pause, IdleOnTheGameScreenSilencesSavesAndPausesUnderThePopup) {
  toMenu();
  enterLoaded(3);
  FakeLevel* object = level(3);
  shell->levelClip(3)->jumpTo("game");
  frames(24 * 39);
  EXPECT_EQ(object->saves, 0);
  frames(24 * 2);
  EXPECT_EQ(object->saves, 1);
  EXPECT_TRUE(shell->popup()->visible());
  EXPECT_TRUE(object->pausevar());
  EXPECT_EQ(sound.stops, 1);
  int seconds = object->seconds;
  frames(24 * 5);
  EXPECT_EQ(object->seconds, seconds);

  stage.deactivate();
  EXPECT_EQ(object->saves, 2) << "deactivation with the popup up writes again";
  EXPECT_TRUE(shell->popup()->visible());

  press(kContinueAt);
  EXPECT_FALSE(shell->popup()->visible());
  EXPECT_FALSE(object->pausevar());
  EXPECT_EQ(object->panel.inits, 1);
  frames(24 * 3);
  EXPECT_GT(object->seconds, seconds);
}

TEST_F(Pause, ContinueUnderTheLevelsOwnPauseScreenKeepsItPaused) {
  toMenu();
  enterLoaded(3);
  FakeLevel* object = level(3);
  shell->levelClip(3)->jumpTo("game");
  shell->levelClip(3)->at("pauseMc").jumpTo(2);
  stage.deactivate();
  press(kContinueAt);
  EXPECT_FALSE(shell->popup()->visible());
  EXPECT_TRUE(object->pausevar());
  EXPECT_EQ(object->panel.inits, 0);
}

TEST_F(Pause, QuitExitsWithoutAnotherWrite) {
  toMenu();
  enterLoaded(1);
  shell->levelClip(1)->jumpTo("game");
  stage.deactivate();
  press(kQuitAt);
  EXPECT_EQ(system.quits, 1);
  EXPECT_EQ(level(1)->saves, 1);
}

}  // namespace
}  // namespace qv::test
