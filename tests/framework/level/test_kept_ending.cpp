// An ending that leaves the record and the input lock to the end screen: nothing takes a press
// between the last action and the end screen, and a save meanwhile writes the whole game.
#include <gtest/gtest.h>

#include "framework/save_file.h"
#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

TEST(KeptEnding, NoPressAndAWholeRecordUntilTheEndScreen) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().stone_taken = true;
  h.level().completeLevel(200, Ending::KeepsRecord);
  EXPECT_TRUE(h.level().inputLocked());
  const auto seconds = h.level().timeCount();
  h.tap("hud.Home_btn");  // the ending holds the lock: Home cannot cancel the end screen
  EXPECT_EQ(h.shell().left, 0);
  h.level().saveData();  // an idle save in the 200 ms
  EXPECT_TRUE(h.level().record().saved());
  h.wait(199);
  EXPECT_EQ(h.label(), "main1");
  h.wait(1);
  EXPECT_EQ(h.label(), "cong");
  EXPECT_FALSE(h.level().inputLocked());
  EXPECT_FALSE(h.level().record().saved());   // the end screen cleared it in memory
  EXPECT_EQ(h.level().timeCount(), seconds);  // the clock stopped at the ending, not at the screen
  const SaveRecord kept = readSaveFile(h.storage(), 99).record;  // the game as it stood at the end
  EXPECT_TRUE(kept.saved());
  EXPECT_EQ(kept.flag("stone_taken"), true);
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
