// The packer's test package drawn by the game's renderer: its WebP pictures decode, its scenes
// fill the stage, and its text fields show.
#include <gtest/gtest.h>

#include "../packer/test_package_stage.h"
#include "platform/package/package.h"
#include "platform/runtime/stage.h"
#include "platform/sdl/canvas.h"
#include "tools/packer/packer.h"

namespace qv::app {
namespace {

class TestPackageDrawn : public packer::test::TestPackageOnStage {
 protected:
  // The share of pixels that are not black, sampled on a grid.
  double covered(const sdl::Canvas& c) const {
    int lit = 0;
    int all = 0;
    for (int y = 5; y < c.height(); y += 10) {
      for (int x = 5; x < c.width(); x += 10, ++all) lit += (c.pixel(x, y) >> 8) != 0;
    }
    return static_cast<double>(lit) / all;
  }
};

TEST_F(TestPackageDrawn, ScenesFillTheStageAndDifferFromEachOther) {
  sdl::Canvas main1(400, 250);
  level_->jumpTo("main1");
  main1.draw(stage_.draw());
  EXPECT_GT(covered(main1), 0.95);

  sdl::Canvas zoom1(400, 250);
  level_->jumpTo("zoom1");
  zoom1.draw(stage_.draw());
  EXPECT_GT(covered(zoom1), 0.95);
  int differ = 0;
  for (int y = 0; y < 250; y += 10) {
    for (int x = 0; x < 400; x += 10) differ += main1.pixel(x, y) != zoom1.pixel(x, y);
  }
  EXPECT_GT(differ, 100);
}

TEST_F(TestPackageDrawn, TextFieldsShowWhatCodeSets) {
  level_->jumpTo("main1");
  Clip& clock = level_->at("clock");
  const Rect box = clock.bounds(nullptr);
  sdl::Canvas before;
  clock.setText("");
  before.draw(stage_.draw());
  sdl::Canvas after;
  clock.setText("12:34");
  after.draw(stage_.draw());
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      (box.contains({x + 0.5, y + 0.5}) ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace qv::app
