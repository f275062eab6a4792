// A one-shot tap that leaves input free or takes its hand cursor with it, as a knob turned once.
#include <gtest/gtest.h>

#include "packed_run.h"

namespace qv::fw::test {
namespace {
using namespace testlevel;

struct ShotCase {
  const char* what;
  bool locks;
  bool keepsHand;
};

TEST(OneShotVariant, TheTapLocksAndKeepsTheHandOnlyWhenAsked) {
  const ShotCase cases[] = {
      {"as every level had it", true, true},
      {"input left free", false, true},
      {"the hand goes", true, false},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.what);
    PackedRun h;
    h.enter();
    h.play();
    h.tap("zoom1");
    Clip& stand = h.at("stand");
    h.level().Click_Movefun(stand, stand, h.level().order_solved, 2, "", c.locks, c.keepsHand);
    h.tap("stand");
    EXPECT_TRUE(h.level().order_solved);
    EXPECT_TRUE(stand.playing());
    EXPECT_EQ(h.level().inputLocked(), c.locks);
    EXPECT_EQ(stand.handCursor(), c.keepsHand);
    h.level().order_solved = false;
    h.tap("stand");  // once only
    EXPECT_FALSE(h.level().order_solved);
    EXPECT_EQ(h.failures(), 0);
  }
}

}  // namespace
}  // namespace qv::fw::test
