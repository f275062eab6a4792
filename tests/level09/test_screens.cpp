// The game screen's own settings in the temple: the pause that the shell's popup leaves on, and
// the bar's scroll range.
#include <cmath>

#include "fixture.h"

namespace qv::level09::test {
namespace {

// The shell's popup closed over an open pause screen leaves the level paused; the next entry of
// the game starts unpaused all the same: its clock counts, and the end screen's score is a number.
TEST_F(NewGame, AGameEnteredAfterAPauseLeftOnCountsItsTime) {
  game.tap("hud.pausebut");
  ASSERT_EQ(game.at("hud.pauseMc").frame(), 2);
  game.level().setPausevar(true);  // the popup's continue button over the pause screen
  game.clip().jumpTo("start");
  game.settle();
  ASSERT_TRUE(game.at("btnContinue").visible());
  game.cont();
  ASSERT_FALSE(game.level().pausevar());
  const int before = game.level().timeCount();
  game.wait(3000);
  EXPECT_EQ(game.level().timeCount(), before + 3);
  game.clip().jumpTo("cong");
  game.settle();
  EXPECT_EQ(game.at("score").text(), std::to_string(std::lround(1000000.0 / (before + 3))));
  EXPECT_EQ(game.failures(), 0);
}

// The thumb at the foot of its track shows the bar's last slots: the bar scrolls over its height
// less 800.
TEST_F(NewGame, TheBarScrollsOverItsHeightLessEightHundred) {
  Clip& container = game.at("hud.mcContent.mcContainer");
  Clip& thumb = game.at("hud._mcScrollbar.thumb");
  const Rect track = game.at("hud._mcScrollbar.track").bounds(nullptr);
  const double height = container.bounds(&container).h;
  qv::testing::drag(game.stage(), game.middle(thumb), {track.x + track.w / 2, track.y + track.h + 40}, 10,
                    16);
  game.wait(700);
  EXPECT_DOUBLE_EQ(container.y(), -std::round(height - 800));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
