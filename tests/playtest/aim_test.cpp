#include "tools/playtest/aim.h"

#include <gtest/gtest.h>

#include "tools/playtest/player.h"
#include "toy_game.h"

namespace qv::playtest {
namespace {

class Aiming : public ::testing::Test {
 protected:
  void SetUp() override {
    player.start();
    player.enterLevel(Player::Entry::Play, 1);
  }
  std::string check(const std::string& target, Check how = Check::Tap) {
    Parsed p = parse("tap " + target, "t");
    const Aimed a = aim(player.game(), std::get<Walkthrough>(p).prelude[0].target, how);
    if (const Miss* m = std::get_if<Miss>(&a)) return m->reason;
    return "ok";
  }
  toy::Files files;
  Player player{toy::maker(files), 1};
};

TEST_F(Aiming, TheTargetMustBeShownOnTheStageLargeAndOnTop) {
  ASSERT_EQ(player.game().levelClip()->label(), "main1");
  struct Case {
    std::string target;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"key", "ok"},
      {"zoom1", "ok"},
      {"cover", "ok"},
      {"hud.Home_btn", "ok"},
      {"Home_btn", "ok"},        // a part of the heads-up display
      {"mcContainer.i1", "ok"},  // a first name found deeper down
      {"ghost", "'ghost' is hidden"},
      {"under", "'under' is covered by 'cover' at (530, 130)"},
      {"far", "'far' is off the stage: its centre is at (930, 130)"},
      {"tiny", "'tiny' is 20 x 20, smaller than a finger (44 x 44)"},
      {"deco", "'deco' takes no input"},
      {"hud.mcContent.mcContainer.i1", "ok"},  // the starting item
      {"hud.mcContent.mcContainer.i2", "'hud.mcContent.mcContainer.i2' is hidden"},
      {"nothing.here", "no clip 'nothing.here' on the screen"},
      {"400,250", "ok"},
      {"900,250", "900,250 is off the stage (800 x 500)"},
  };
  for (const Case& c : cases) EXPECT_EQ(check(c.target), c.reason) << c.target;
}

TEST_F(Aiming, ACellOfADenseBoardMayBeSmaller) {
  player.perform(std::get<Walkthrough>(parse("go zoom1", "t")).prelude[0]);
  EXPECT_EQ(check("board.c1"), "ok");
  EXPECT_EQ(check("small"), "'small' is 40 x 40, smaller than a finger (44 x 44)");
}

TEST_F(Aiming, ADropTargetMayTakeNoInputButMustNotBeCovered) {
  player.perform(std::get<Walkthrough>(parse("go zoom1", "t")).prelude[0]);
  EXPECT_EQ(check("stand"), "'stand' takes no input");
  EXPECT_EQ(check("stand", Check::Drop), "ok");
  player.tapAt({95, 35});  // the pause button: the pause screen covers the view
  EXPECT_EQ(check("stand", Check::Drop).substr(0, 29), "'stand' is covered by 'hud.pa");
}

TEST_F(Aiming, TheInputLockIsNamed) {
  player.tapAt(toy::ToyGame::kKey);  // the pickup flight locks input
  EXPECT_TRUE(inputLocked(player.game()));
  EXPECT_EQ(check("zoom1"), "'zoom1' is under the input lock");
  player.settle(1);
  EXPECT_EQ(check("zoom1"), "ok");
}

}  // namespace
}  // namespace qv::playtest
