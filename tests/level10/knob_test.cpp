// The lock of three arms: the knob's angle from the pointer, the swing below the line, and the
// order of its three releases.
#include "level10/knob.h"

#include <gtest/gtest.h>

namespace qv::level10::test {
namespace {

TEST(KnobAngle, PointsAtThePointerClockwiseFromStraightUp) {
  struct Case {
    double dx, dy;
    std::int32_t whole;
    bool below;
  } cases[] = {
      {0, -100, 0, false},     // straight above
      {100, 0, 90, false},     // level on the right
      {100, 1, 90, true},      // a hair below on the right: 90.57 keeps 90 but is out
      {0, 100, 180, true},     // straight below
      {-100, 1, 269, true},    // a hair below on the left
      {-100, 0, 270, false},   // level on the left: in range, as on the right
      {-100, -1, -89, false},  // a hair above on the left
      {-50, -86.6, -30, false}, {95.3, -55, 60, false},  // the grip towards the sun
  };
  for (const Case& c : cases) {
    const double a = knobAngle(c.dx, c.dy);
    EXPECT_EQ(wholeDegrees(a), c.whole) << c.dx << "," << c.dy;
    EXPECT_EQ(swungBelow(a), c.below) << c.dx << "," << c.dy;
  }
}

TEST(KnobSteps, TheLettersOrderOpensAtTheThirdRelease) {
  KnobSteps s;
  s.release(true, false, false);
  EXPECT_TRUE(s.right);
  s.release(false, true, false);
  EXPECT_TRUE(s.middle);
  EXPECT_FALSE(s.done());
  s.release(false, false, true);
  EXPECT_TRUE(s.done());
}

TEST(KnobSteps, AReleaseOutOfTurnResetsAndOneOverNoSignChangesNothing) {
  KnobSteps first;  // the wolf on the moon before the raven on the sun
  first.release(false, true, false);
  EXPECT_FALSE(first.right || first.middle || first.left);

  KnobSteps again;  // the raven on the sun twice
  again.release(true, false, false);
  again.release(true, false, false);
  EXPECT_FALSE(again.right || again.middle || again.left);

  KnobSteps early;  // the wolf on the star straight after the raven
  early.release(true, false, false);
  early.release(false, false, true);
  EXPECT_FALSE(early.right || early.middle || early.left);

  KnobSteps idle;
  idle.release(true, false, false);
  idle.release(false, false, false);
  EXPECT_TRUE(idle.right);
  EXPECT_FALSE(idle.middle);

  KnobSteps done;  // a release after the end resets too
  done.release(true, false, false);
  done.release(false, true, false);
  done.release(false, false, true);
  done.release(false, false, true);
  EXPECT_FALSE(done.done());
}

}  // namespace
}  // namespace qv::level10::test
