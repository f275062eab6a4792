// A wheel turned by holding it: its angle steps and wraps, and the windows of its stages.
#include <gtest/gtest.h>

#include "framework/puzzles/hold_turn.h"

namespace qv::puzzles {
namespace {

// Four stops, the last two only a few degrees apart, as a wheel box may have them.
const HoldTurn wheel(3, {{-3, 6}, {108, 120}, {66, 78}, {102, 109}});

// Frames held from `angle` until letting go would complete `stage`.
int framesToWindow(int stage, double angle, double* reached) {
  int frames = 0;
  while (!wheel.opens(stage, angle) && frames < 1000) {
    angle = wheel.step(angle);
    ++frames;
  }
  *reached = angle;
  return frames;
}

TEST(HoldTurn, EachStageOpensInsideItsWindowBothEndsIncluded) {
  struct Case {
    int stage;
    double angle;
    bool opens;
  };
  for (const Case& c : {Case{1, -3, true},
                        {1, 0, true},
                        {1, 3, true},
                        {1, 6, true},
                        {1, 9, false},
                        {1, -6, false},
                        {2, 108, true},
                        {2, 120, true},
                        {2, 105, false},
                        {2, 123, false},
                        {3, 66, true},
                        {3, 78, true},
                        {3, 81, false},
                        {4, 102, true},
                        {4, 109, true},
                        {4, 110, false},
                        {4, 101, false},
                        {0, 0, false},
                        {5, 0, false}})
    EXPECT_EQ(wheel.opens(c.stage, c.angle), c.opens) << "stage " << c.stage << " at " << c.angle;
}

TEST(HoldTurn, PastOneEightyTheAngleReadsNegative) {
  EXPECT_EQ(wheel.step(0), 3);
  EXPECT_EQ(wheel.step(177), 180);
  EXPECT_EQ(wheel.step(180), -177);
  EXPECT_EQ(wheel.step(-3), 0);
  double a = 0;
  for (int i = 0; i < 120; ++i) a = wheel.step(a);
  EXPECT_EQ(a, 0) << "a full turn is 120 frames";
}

TEST(HoldTurn, LetGoJustPastTheFirstWindowItComesBackAtItsLowerEnd) {
  double reached = 0;
  EXPECT_EQ(framesToWindow(1, 9, &reached), 116);  // 9 + 116 x 3 = 357, read as -3
  EXPECT_EQ(reached, -3);
  // From the top the first window is already open; the other stops lie further round.
  EXPECT_EQ(framesToWindow(1, 0, &reached), 0);
  EXPECT_EQ(framesToWindow(2, 0, &reached), 36);
  EXPECT_EQ(reached, 108);
  EXPECT_EQ(framesToWindow(3, 120, &reached), 102);  // past 180 and round again to 66
  EXPECT_EQ(reached, 66);
  EXPECT_EQ(framesToWindow(4, 110, &reached), 118);  // just past: nearly a full turn
  EXPECT_EQ(reached, 104);
}

}  // namespace
}  // namespace qv::puzzles
