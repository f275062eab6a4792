// The level's end: the end screen, its buttons, and later steps that hold back once the player
// has left.
#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

// Plays until `seconds` have been counted, then drops the last item into the last socket; the box
// opens and its end script begins the level's ending.
void lastDrop(PackedRun& h, int seconds) {
  h.level().socket_hit[1] = true;
  h.level().socket_hit[2] = true;
  h.level().clickFunction(Coin, h.level().coin_taken);
  h.wait(kFlight);
  h.tap("shit1");
  h.tap("sockets");
  // Right after the clock's tick: the ending then comes before the next one.
  while (h.level().timeCount() < seconds) h.wait(10);
  h.use(1, "sockets");
  ASSERT_TRUE(h.level().sockets_full);
  h.wait(300 + 200);  // the box plays after 300 ms and reaches its end
}

TEST(Ending, TheEndScreenShowsTheScoreAndClearsTheRecordInMemory) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().saveData();
  const Bytes file = h.storage().files.at("quorvel99.conf");
  lastDrop(h, 128);
  const int seconds = h.level().timeCount();
  h.wait(500);
  ASSERT_EQ(h.label(), "cong");
  EXPECT_FALSE(h.props().sount);
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(seconds, 128);
  EXPECT_EQ(h.at("score").text(), "7813");  // 7812.5 rounds up
  EXPECT_TRUE(h.level().record().empty());
  EXPECT_EQ(h.level().timeCount(), 0);
  EXPECT_FALSE(h.level().sockets_full);
  EXPECT_EQ(h.shell().prompts, 1);
  h.wait(3000);
  EXPECT_EQ(h.level().timeCount(), 0);  // no clock on the end screen
  // An idle save now leaves the file as the last game wrote it.
  h.level().saveData();
  EXPECT_EQ(h.storage().files.at("quorvel99.conf"), file);
  h.tap("ShareGameMc");
  h.settle();
  EXPECT_EQ(h.label(), "cong");  // sharing does nothing
  EXPECT_EQ(h.shell().prompts, 1);
  h.tap("playagnbtn");
  h.settle();
  EXPECT_EQ(h.label(), "start");
  EXPECT_FALSE(h.at("btnContinue").visible());
}

TEST(Ending, HomeFromTheEndScreenLeavesTheLevel) {
  PackedRun h;
  h.enter();
  h.play();
  lastDrop(h, 3);
  h.wait(500);
  ASSERT_EQ(h.label(), "cong");
  h.tap("Homebtn");
  EXPECT_EQ(h.shell().left, 1);
  EXPECT_TRUE(h.shell().removegameAtLeave);
  h.reenter();
  EXPECT_FALSE(h.at("btnContinue").visible());
}

TEST(Ending, ALateJumpHoldsBackOnceThePlayerHasLeft) {
  PackedRun h;
  h.enter();
  h.play();
  lastDrop(h, 5);
  ASSERT_NE(h.label(), "cong");
  h.tap("hud.Home_btn");  // within the 500 ms before the jump to the end screen
  ASSERT_EQ(h.shell().left, 1);
  h.wait(2000);
  EXPECT_EQ(h.label(), "start");    // no end screen off screen
  EXPECT_EQ(h.shell().prompts, 0);  // no rating prompt over the menu
  EXPECT_FALSE(h.level().inputLocked());
  // Continue finds the sockets full and the ending runs again, in view this time.
  h.reenter();
  h.cont();
  EXPECT_EQ(h.label(), "cong");
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_EQ(h.shell().prompts, 1);
}

TEST(Ending, ASaveAfterTheEndingClearedTheRecordKeepsTheFile) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().saveData();
  const Bytes file = h.storage().files.at("quorvel99.conf");
  h.level().removel();
  h.level().saveData();  // the ending has begun, the record is still whole: it is written
  EXPECT_EQ(h.storage().writes, 2);
  h.level().record().clear();
  h.level().saveData();
  EXPECT_EQ(h.storage().writes, 2);
  EXPECT_EQ(h.storage().files.at("quorvel99.conf"), file);
}

TEST(Ending, RemovelDropsTheGameScreensInput) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().removel();
  const int t = h.level().timeCount();
  h.wait(3000);
  EXPECT_EQ(h.level().timeCount(), t);
  h.tap("stand");
  EXPECT_EQ(h.label(), "main1");
  h.tap("hud.pausebut");
  EXPECT_EQ(h.at("hud.pauseMc").frame(), 1);
  h.tap("hud.rateMc1");  // stays
  EXPECT_EQ(h.shell().rates, 1);
}

// A knob held while the level ends: neither its per-frame turning nor its release outlives removel.
TEST(Ending, RemovelDropsTheLevelsOwnReleaseAndFrameListeners) {
  PackedRun h;
  h.enter();
  h.play();
  int ticks = 0, releases = 0;
  Point seen;
  h.level().reactWithPointer(h.clip(), ClipEvent::Tick, [&](Clip&, Point p) {
    ++ticks;
    seen = p;
  });
  h.level().onStage(StageEvent::Release, [&] { ++releases; });
  h.stage().pointerDown({400, 250});
  h.stage().pointerMove({420, 260});
  h.wait(100);
  h.stage().pointerUp({420, 260});
  ASSERT_GT(ticks, 0);
  EXPECT_EQ(seen.x, 420);  // each frame is handed where the pointer is
  EXPECT_EQ(seen.y, 260);
  ASSERT_EQ(releases, 1);
  h.level().removel();
  const int before = ticks;
  h.wait(500);
  h.stage().pointerDown({400, 250});
  h.stage().pointerUp({400, 250});
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(releases, 1);
}

TEST(Later, AViewStepHoldsBackWhenAnotherViewIsEntered) {
  PackedRun h;
  h.enter();
  h.play();
  int ran = 0;
  h.level().after(
      300, [&] { ++ran; }, Hold::View);
  h.level().after(
      300, [&] { ++ran; }, Hold::Level);
  h.tap("stand");
  h.wait(400);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace qv::fw::test
