#include <gtest/gtest.h>

#include "tools/playtest/links.h"
#include "tools/playtest/player.h"
#include "toy_game.h"

namespace qv::playtest {
namespace {

class Steps : public ::testing::Test {
 protected:
  void SetUp() override {
    player.start();
    player.enterLevel(Player::Entry::Play, 1);
  }
  // Plays the lines as steps; the failure's line and reason, or "ok".
  std::string run(const std::string& lines) {
    Parsed p = parse(lines, "t");
    if (auto* e = std::get_if<std::vector<ParseError>>(&p)) return e->front().text();
    try {
      for (const Step& s : std::get<Walkthrough>(p).prelude) player.perform(s);
    } catch (const Failure& f) {
      return std::to_string(f.line) + ": " + f.what();
    }
    return "ok";
  }
  bool flag(const char* name) { return player.game().flag(name).value_or(false); }
  std::string view() { return player.game().levelClip()->label(); }

  toy::Files files;
  Player player{toy::maker(files), 1};
};

TEST_F(Steps, EnteringAGameStartsOnTheFirstView) {
  EXPECT_EQ(view(), "main1");
  EXPECT_FALSE(player.game().waiting());
  EXPECT_EQ(player.restarts(), 0);
}

TEST_F(Steps, GoFindsAWayOverSeveralViewsAndOutOfAnInnerView) {
  EXPECT_EQ(run("go main2\ngo zoom1"), "ok");  // main2 -> main1 -> zoom1
  EXPECT_EQ(view(), "zoom1");
  EXPECT_EQ(run("open 2"), "ok");
  EXPECT_EQ(view(), "iner1");
  EXPECT_EQ(run("go main2"), "ok");  // the close button first, then the links
  EXPECT_EQ(view(), "main2");
}

TEST_F(Steps, GoFailsWhereNoLinkLeads) {
  EXPECT_EQ(run("go cong"), "1: no way to 'cong' from 'main1' through the links on screen");
  EXPECT_EQ(run("go attic"), "1: the level has no label 'attic'");
}

// A link named after a view that the level routes elsewhere leads where the route says.
TEST(Links, ARouteOutranksTheNameOfTheLink) {
  toy::Files files;
  Player player{toy::maker(files, {.zoom1LeadsOn = true}), 1};
  player.start();
  player.enterLevel(Player::Entry::Play, 1);
  Game& game = player.game();
  Clip& level = *game.levelClip();
  std::set<std::string> shown;
  for (const Link& l : linksShown(game, level))
    if (l.clip->name() == "zoom1") shown.insert(l.to);
  EXPECT_EQ(shown, std::set<std::string>{"main2"});
  const LinkGraph graph = linkGraph(game, level);
  EXPECT_TRUE(graph.at("main1").contains("main2"));
  EXPECT_FALSE(graph.at("main1").contains("zoom1"));
  Parsed p = parse("go zoom1", "t");
  try {
    player.perform(std::get<Walkthrough>(p).prelude[0]);
    ADD_FAILURE() << "zoom1 was reached";
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "no way to 'zoom1' from 'main1' through the links on screen");
  }
  EXPECT_EQ(game.levelClip()->label(), "main1") << "nothing was tapped on a way that does not exist";
}

TEST_F(Steps, TapWaitsForThePickupFlightToLand) {
  EXPECT_EQ(run("tap key\nexpect key_taken\nexpect hud.mcContent.mcContainer.i2 frame 1"), "ok");
  EXPECT_FALSE(player.game().waiting());
}

TEST_F(Steps, TurnTapsUntilTheFrameShowsAndNoFurther) {
  EXPECT_EQ(run("go zoom1\nturn dial to 3"), "ok");
  EXPECT_TRUE(flag("dial_set"));
  EXPECT_EQ(player.game().levelClip()->at("dial").frame(), 3);
  EXPECT_EQ(run("turn dial to 3"), "ok");  // already there: no tap
  EXPECT_TRUE(flag("dial_set"));
  EXPECT_EQ(run("turn dial to 5"), "1: 'dial' has 4 frames, not 5");
  EXPECT_EQ(run("turn key to 1"), "1: no clip 'key' on the screen");
}

TEST_F(Steps, UseDragsTheFirstKindHeldOntoTheTarget) {
  EXPECT_EQ(run("tap key\ngo zoom1\nuse 3|1 on stand"), "ok");
  EXPECT_TRUE(flag("key_used"));
  EXPECT_EQ(run("use 1 on stand"), "1: no slot holds item 1");
  EXPECT_EQ(run("use 2 on nowhere"), "1: no clip 'nowhere' on the screen");
}

TEST_F(Steps, DragAndHoldAreRealPointerInput) {
  EXPECT_EQ(run("go zoom1\ndrag knob to 390,355\nhold bell for 1200ms"), "ok");
  EXPECT_TRUE(flag("knob_right"));
  EXPECT_TRUE(flag("rung"));
  EXPECT_EQ(run("drag knob to 900,355"), "1: 900,355 is off the stage (800 x 500)");
  EXPECT_EQ(run("hold bell until key_used"), "1: key_used did not come true while holding for 30 s");
}

TEST_F(Steps, AShortHoldIsNotEnough) {
  EXPECT_EQ(run("go zoom1\nhold bell for 500ms\nexpect rung"), "3: expected rung, which does not hold");
}

TEST_F(Steps, ExpectReadsFlagsLabelsFramesAndRotation) {
  EXPECT_EQ(
      run("expect main1\nexpect hud.pauseMc label off\nexpect key rotation -1..1\nexpect 430,430 frame 1"),
      "ok");
  EXPECT_EQ(run("expect hud.pauseMc label on"), "1: expected hud.pauseMc label on, which does not hold");
  EXPECT_EQ(run("expect zoom1"), "1: expected zoom1, which does not hold");
  EXPECT_EQ(run("expect nonsense"), "1: the level has no flag or label 'nonsense'");
}

TEST_F(Steps, ARestartNeedsASave) {
  EXPECT_EQ(run("restart"), "1: the start screen offers no Continue: nothing was saved");
}

TEST_F(Steps, BackgroundSavesAndTheRestartContinuesFromTheSave) {
  EXPECT_EQ(run("tap key\ngo zoom1\nbackground\nturn dial to 3\nrestart"), "ok");
  EXPECT_EQ(player.restarts(), 1);
  EXPECT_EQ(view(), "zoom1");
  EXPECT_TRUE(flag("key_taken"));
  EXPECT_FALSE(flag("dial_set"));  // set after the last save
}

TEST_F(Steps, TheRulesOfEveryModeAreFaults) {
  struct Case {
    std::string lines;
    std::string failure;
  };
  const std::vector<Case> cases = {
      {"go main2\ntap jam", "2: input did not come back within 10 s of game time"},
      {"go main2\ntap twin", "2: item 2 is held twice (slots i1 and i3)"},
      {"go main2\ntap crash", "2: a script failed: "},
  };
  for (const Case& c : cases) {
    SetUp();
    try {
      Parsed p = parse(c.lines, "t");
      for (const Step& s : std::get<Walkthrough>(p).prelude) player.perform(s);
      ADD_FAILURE() << c.lines << " passed";
    } catch (const Failure& f) {
      EXPECT_EQ(f.kind, Failure::Kind::Fault) << c.lines;
      const std::string got = std::to_string(f.line) + ": " + f.what();
      EXPECT_EQ(got.substr(0, c.failure.size()), c.failure);
    }
  }
}

TEST_F(Steps, ALockHeldTooLongIsAFaultEvenWhenItEnds) {
  toy::Files slowFiles;
  Player slow(toy::maker(slowFiles, {.slowPickup = true}), 1);
  slow.start();
  slow.enterLevel(Player::Entry::Play, 1);
  try {
    slow.perform(std::get<Walkthrough>(parse("tap key", "t")).prelude[0]);
    ADD_FAILURE() << "a 12 s lock passed";
  } catch (const Failure& f) {
    EXPECT_EQ(std::string(f.what()), "input did not come back within 10 s of game time");
  }
}

TEST_F(Steps, RecoveryLeavesThePopupPauseScreenAndMenu) {
  player.game().feed({DeviceEvent::Kind::Deactivate, {}});
  player.tapAt({95, 35});  // pause, under the popup: lands on the popup
  player.recover(1);
  EXPECT_EQ(view(), "main1");
  player.tapAt({95, 35});  // the pause screen
  player.tapAt({35, 35});  // Home is under it: nothing
  player.recover(1);
  EXPECT_EQ(run("tap key"), "ok");
  player.tapAt({35, 35});  // Home: the menu shows
  EXPECT_EQ(player.game().levelClip(), nullptr);
  player.recover(1);
  EXPECT_EQ(view(), "main1");
  EXPECT_TRUE(flag("key_taken"));  // by Continue
}

TEST_F(Steps, RecoveryStartsTheAppAgainAfterQuit) {
  player.game().feed({DeviceEvent::Kind::Deactivate, {}});
  player.tapAt({400, 310});  // the popup's quit
  ASSERT_TRUE(player.game().quitting());
  player.recover(1);
  EXPECT_EQ(player.restarts(), 1);
  EXPECT_EQ(view(), "main1");
}

}  // namespace
}  // namespace qv::playtest
