// The level's end as one call: what it stops and clears, and when the end screen comes.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {

TEST(CompleteLevel, StopsTheGameClearsTheRecordFreesInputAndShowsTheEndScreenOnTime) {
  for (const std::uint64_t delay : {std::uint64_t{0}, std::uint64_t{300}}) {
    SCOPED_TRACE(delay);
    PackedRun h;
    h.enter();
    h.play();
    h.tap("zoom1");
    h.wait(2000);
    h.level().saveData();
    const Bytes file = h.storage().files.at("quorvel99.conf");
    h.level().enablefalse();
    h.level().completeLevel(delay);
    EXPECT_FALSE(h.level().inputLocked());
    EXPECT_FALSE(h.level().record().saved());
    EXPECT_EQ(h.storage().files.at("quorvel99.conf"), file);  // the file keeps the last save
    if (delay > 0) {
      h.wait(delay - 1);
      EXPECT_EQ(h.label(), "zoom1");
      h.wait(1);
    }
    EXPECT_EQ(h.label(), "cong");
    const auto seconds = h.level().timeCount();
    h.wait(3000);
    EXPECT_EQ(h.level().timeCount(), seconds);  // the clock stopped
    EXPECT_EQ(h.failures(), 0);
  }
}

TEST(CompleteLevel, ALateEndScreenHoldsBackOnceTheLevelIsLeft) {
  PackedRun h;
  h.enter();
  h.play();
  h.level().completeLevel(300);
  h.tap("hud.Home_btn");
  h.wait(600);
  EXPECT_NE(h.label(), "cong");
  EXPECT_EQ(h.failures(), 0);
}

}  // namespace
}  // namespace qv::fw::test
