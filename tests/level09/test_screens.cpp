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
  const double height = game.scrollBarToFoot();
  EXPECT_DOUBLE_EQ(game.at("hud.mcContent.mcContainer").y(), -std::round(height - 800));
  EXPECT_EQ(game.failures(), 0);
}

}  // namespace
}  // namespace qv::level09::test
