#include "platform/sdl/stretch.h"

#include <gtest/gtest.h>

namespace qv::sdl {
namespace {

struct Case {
  Size window;
  Point pixel;
  Point stage;
};

TEST(Stretch, MapsWindowPixelsToStageUnitsInBothDirections) {
  const Case cases[] = {
      {{1200, 750}, {0, 0}, {0, 0}},         {{1200, 750}, {600, 375}, {400, 250}},
      {{1600, 500}, {800, 250}, {400, 250}},  // wider than the stage: only x is squeezed
      {{400, 1000}, {100, 800}, {200, 400}},  // taller: x doubled, y halved
      {{800, 500}, {799, 499}, {799, 499}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windowToStage(c.pixel, c.window), c.stage) << c.window.w << "x" << c.window.h;
    EXPECT_EQ(stageToWindow(c.stage, c.window), c.pixel) << c.window.w << "x" << c.window.h;
  }
}

TEST(Stretch, PointsOutsideTheWindowLandOnTheStageEdge) {
  const Point below = windowToStage({-30, 2000}, {1200, 750});
  EXPECT_EQ(below.x, 0);
  EXPECT_LT(below.y, 500);
  EXPECT_GT(below.y, 499.99);
  EXPECT_EQ(windowToStage({5, 5}, {0, 0}), (Point{0, 0}));
}

TEST(Stretch, OpeningSizeKeepsTheStageProportionsAndFitsTheScreen) {
  EXPECT_EQ(openingSize({1920, 1080}, {1200, 750}), (Size{1200, 750}));
  EXPECT_EQ(openingSize({1280, 800}, {1200, 750}), (Size{1152, 720}));
  EXPECT_EQ(openingSize({0, 0}, {1200, 750}), (Size{1200, 750}));  // the screen is unknown
}

}  // namespace
}  // namespace qv::sdl
