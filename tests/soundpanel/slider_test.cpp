#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace qv::testing {
namespace {

TEST_F(PanelTest, TheVolumeFollowsTheKnob) {
  auto panel = enter();
  skin().setVisible(true);
  EXPECT_DOUBLE_EQ(knob().x(), 200);

  slide(-50);
  EXPECT_DOUBLE_EQ(knob().x(), 150);
  EXPECT_DOUBLE_EQ(knob().y(), 0) << "the knob moves only along its track";
  EXPECT_DOUBLE_EQ(settings.volumse, 0.75);
  EXPECT_DOUBLE_EQ(loopVolume(), 0.75);

  slide(-500);  // past the left end: silent, still playing
  EXPECT_DOUBLE_EQ(settings.volumse, 0);
  EXPECT_DOUBLE_EQ(loopVolume(), 0);
  EXPECT_EQ(loops().size(), 1u);

  slide(900);
  EXPECT_DOUBLE_EQ(settings.volumse, 1);
}

TEST_F(PanelTest, WholeUnitsOnlyAndNoCallWhileTheKnobRests) {
  auto panel = enter();
  frame();
  const std::string loopVolumeCall = "volume " + std::to_string(loops().at(0));
  const int before = sound.count(loopVolumeCall);
  frame();
  frame();
  EXPECT_EQ(sound.count(loopVolumeCall), before);

  const std::pair<double, double> cases[] = {{100.5, 0.505}, {100.49, 0.5}, {0.4, 0}, {33.6, 0.17}};
  for (const auto& [x, volume] : cases) {
    knob().setX(x);
    frame();
    EXPECT_DOUBLE_EQ(settings.volumse, volume) << x;
    EXPECT_DOUBLE_EQ(loopVolume(), volume) << x;
  }
}

TEST_F(PanelTest, AReleaseAnywhereEndsTheDrag) {
  auto panel = enter();
  skin().setVisible(true);
  const Point grab = centre(knob());
  stage.pointerDown(grab);
  stage.pointerMove(Point{grab.x - 40, grab.y});
  stage.pointerUp(Point{20, 480});  // over nothing of the panel
  stage.pointerMove(Point{grab.x - 120, grab.y});
  frame();
  EXPECT_DOUBLE_EQ(knob().x(), 160);
  EXPECT_DOUBLE_EQ(settings.volumse, 0.8);

  stage.pointerMove(Point{grab.x - 150, grab.y});  // moving without a press drags nothing
  frame();
  EXPECT_DOUBLE_EQ(settings.volumse, 0.8);
}

// With music off the slider still sets the volume; the loop starts at it when music comes on.
TEST_F(PanelTest, VolumeSetWhileMusicIsOffIsUsedWhenItComesOn) {
  auto panel = enter();
  skin().setVisible(true);
  tap(part("bgsoundBtn"));
  skin().setVisible(false);  // sampled while hidden too
  knob().setX(70);
  frame();
  EXPECT_DOUBLE_EQ(settings.volumse, 0.35);
  EXPECT_TRUE(loops().empty());
  skin().setVisible(true);
  tap(part("bgsoundBtn"));
  EXPECT_DOUBLE_EQ(loopVolume(), 0.35);
}

}  // namespace
}  // namespace qv::testing
