// The wheel on the winch, one tap, and the chain runs by itself: the gate rises and the open gate
// ends the level, the end screen two seconds later. Home or a save in those two seconds changes
// nothing it should not; a visit to the courtyard in the middle of the chain carries it on.
#include "fixture.h"

namespace qv::level08::test {
namespace {

// Plays on until the level clip shows `label`, at most `ms` of play.
bool reaches(Castle& game, const std::string& label, int ms = 10000) {
  for (int t = 0; t < ms && game.label() != label; t += 50) game.wait(50);
  return game.label() == label;
}

struct Winch : NewGame {
  void SetUp() override {
    NewGame::SetUp();
    game.give(Wheel);
    game.walkTo("main2", "zoom31");
  }
};

TEST_F(Winch, TheWheelTurnedLeadsToTheOpenGateAndTheEndScreen) {
  game.tap("puz31");  // nothing to turn yet
  EXPECT_FALSE(l().puzzlesolved[13]);
  game.use(Wheel, "puz31");
  game.settle();
  EXPECT_EQ(game.at("puz31").label(), "a2");
  EXPECT_FALSE(l().inputLocked());
  game.tap("puz31");
  EXPECT_TRUE(l().puzzlesolved[13]);
  ASSERT_TRUE(reaches(game, "zoom32"));
  EXPECT_TRUE(l().inputLocked());  // while the gate rises
  ASSERT_TRUE(reaches(game, "zoom33"));
  EXPECT_TRUE(l().puzzlesolved[14]);
  EXPECT_TRUE(l().puzzlesolved[20]);
  EXPECT_TRUE(l().record().empty());
  game.wait(1900);
  EXPECT_EQ(game.label(), "zoom33");
  game.wait(200);
  EXPECT_EQ(game.label(), "cong");
  EXPECT_EQ(game.failures(), 0);
}

// Home in the two seconds leaves the menu alone: the end screen never comes off the screen. A
// save in them leaves the file as the last one wrote it.
TEST_F(Winch, HomeOrASaveDuringTheLastTwoSecondsChangeNothing) {
  game.use(Wheel, "puz31");
  game.settle();
  l().saveData();
  const Bytes before = game.storage().files.at("quorvel8.conf");
  game.tap("puz31");
  ASSERT_TRUE(reaches(game, "zoom33"));
  l().saveData();
  EXPECT_EQ(game.storage().files.at("quorvel8.conf"), before);
  game.tap("hud.Home_btn");
  game.wait(3000);
  EXPECT_NE(game.label(), "cong");
  EXPECT_EQ(game.failures(), 0);
}

// The courtyard carries a chain left in the middle on: the winch's copy to the rising gate, the
// gate's copy, once risen, to the open gate, and from there to the end screen.
TEST(Ending, TheCourtyardCarriesTheChainOn) {
  struct Case {
    const char* what;
    bool gateRisen;
    const char* goesTo;
  };
  for (const Case& c : {Case{"the wheel turned", false, "zoom32"}, Case{"the gate risen", true, "zoom33"}}) {
    SCOPED_TRACE(c.what);
    Castle game(savedGame({{"saved", "saved"},
                           {"labelname", "main2"},
                           {"obj30_taken", true},
                           {"i30_hit", true},
                           {"puzzlesolved13", true},
                           {"puzzlesolved14", c.gateRisen}}));
    game.enter();
    game.tap("btnContinue");
    EXPECT_TRUE(reaches(game, c.goesTo));
    EXPECT_TRUE(reaches(game, "cong"));  // and on to the end
    EXPECT_EQ(game.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::level08::test
