// The lock of three arms played on the package: the grip dragged round the knob's centre and let
// go, as the letter shows, out of turn, and swung below the line; and its steps across a save.
#include <cmath>
#include <numbers>

#include "level10/knob.h"
#include "packed.h"
#include "support/pointer.h"

namespace qv::level10::test {
namespace {

// Where the grip stands with the knob turned `degrees` clockwise from straight up: the knob's
// centre at (360, 270), its grip 110 units out.
Point gripAt(double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {360 + 110 * std::sin(a), 270 - 110 * std::cos(a)};
}

struct KnobPlay : OnPackage {
  // The letter read and in the bar, the knob's view entered.
  void ready() {
    game->give(CluePaper1, l().cluepaper1_taken);
    l().paper3_click = true;
    game->show("zoom34");
  }
  // Presses the grip, drags it through `via` to `to` in even steps, a frame each, and lets go.
  void turn(std::vector<Point> via, bool settles = true) {
    game->press("rota.mc");
    Point from = game->middle(game->at("rota.mc"));
    for (Point to : via) {
      for (int i = 1; i <= 10; ++i) {
        game->stage().pointerMove({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
        game->wait(1000 / kFramesPerSecond + 1);
      }
      from = to;
    }
    game->stage().pointerUp(from);
    if (settles) game->settle();
  }
  void turnTo(double degrees, bool settles = true) { turn({gripAt(degrees)}, settles); }
  bool step(const char* name) { return l().flagValue(name).value_or(false); }
  std::vector<bool> steps() { return {step("rpuzz1"), step("mpuzz1"), step("lpuzz1")}; }
  std::vector<int> studs() {
    return {game->at("l1").frame(), game->at("l2").frame(), game->at("l3").frame()};
  }
};

TEST_F(KnobPlay, UntilTheLetterIsReadTheGripDoesNothing) {
  game->show("zoom34");
  turnTo(-60);
  EXPECT_EQ(game->at("rota").rotation(), 0);
  EXPECT_EQ(steps(), (std::vector<bool>{false, false, false}));
  game->show("main3");
  ready();  // the next arrival arms it
  turnTo(-60);
  EXPECT_NEAR(game->at("rota").rotation(), -60, 1);
  EXPECT_EQ(steps(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(studs(), (std::vector<int>{2, 1, 1}));
}

TEST_F(KnobPlay, TheLettersThreeTurnsUseTheLetterUpAndOpenTheSeaDoors) {
  ready();
  turnTo(-60);  // the raven's head on the sun
  turnTo(30);   // over no sign: nothing changes
  EXPECT_EQ(steps(), (std::vector<bool>{true, false, false}));
  turnTo(60);  // the wolf's head on the moon
  EXPECT_EQ(studs(), (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(game->label(), "zoom34");
  turnTo(0, false);  // the wolf's head on the star
  EXPECT_TRUE(l().puz_solved[9]);
  EXPECT_FALSE(game->inBar(CluePaper1));
  EXPECT_EQ(game->label(), "main3");  // where the doors open, with no tap
  EXPECT_TRUE(l().inputLocked());
  game->settle();
  EXPECT_EQ(game->label(), "cong");
}

TEST_F(KnobPlay, AReleaseOutOfTurnDarkensEveryStud) {
  ready();
  turnTo(60);  // the wolf on the moon first
  EXPECT_EQ(steps(), (std::vector<bool>{false, false, false}));
  turnTo(-60);
  turnTo(-60);  // the raven on the sun again
  EXPECT_EQ(steps(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(studs(), (std::vector<int>{1, 1, 1}));
}

// Below the line the order is lost, all of it, even when the grip comes back up before the
// release; the next raven on the sun starts it again.
TEST_F(KnobPlay, TheGripSwungBelowTheLineLosesTheOrder) {
  ready();
  turnTo(-60);
  turnTo(60);
  ASSERT_EQ(steps(), (std::vector<bool>{true, true, false}));
  turn({{300, 330}, gripAt(30)});
  EXPECT_EQ(steps(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(studs(), (std::vector<int>{1, 1, 1}));
  turnTo(-60);
  EXPECT_EQ(steps(), (std::vector<bool>{true, false, false}));
}

TEST_F(KnobPlay, TheStepsAreSavedAndANewGameClearsThem) {
  ready();
  turnTo(-60);
  l().saveData();
  Game10 continued(QUORVELS_PACKAGES_DIR, game->storage());
  continued.continueGame();
  EXPECT_EQ(continued.level().flagValue("rpuzz1"), true);
  continued.show("zoom34");
  EXPECT_EQ(continued.at("l1").frame(), 2);  // the stud shows the step kept
  continued.show("start");  // Play on the same level object: a new game starts the order over
  continued.play();
  EXPECT_EQ(continued.level().flagValue("rpuzz1"), false);
  continued.show("zoom34");
  EXPECT_EQ(continued.at("l1").frame(), 1);
}

}  // namespace
}  // namespace qv::level10::test
