// The test package as the clip runtime builds it: every label can be shown, taps land on the
// clips the layout meant, and what spans scenes stays one instance.
#include <gtest/gtest.h>

#include "platform/package/package.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"
#include "test_package_stage.h"
#include "tools/packer/packer.h"

namespace qv::packer {
namespace {

class TestLevelOnStage : public test::TestPackageOnStage {
 protected:
  std::string tappedAt(double x, double y) {
    Clip* c = stage_.clipAt({x, y});
    return c ? c->name() : "(nothing)";
  }
};

TEST_F(TestLevelOnStage, TapsFindTheLinksButtonsAndDraggables) {
  EXPECT_EQ(level_->frame(), 1);
  EXPECT_EQ(level_->numChildren(), 0) << "frame 1 is empty";

  level_->jumpTo("start");
  EXPECT_EQ(tappedAt(400, 300), "playBtn");

  level_->jumpTo("main1");
  EXPECT_EQ(tappedAt(200, 380), "zoom1") << "the link lies over the box";
  EXPECT_EQ(tappedAt(300, 470), "slider");
  EXPECT_EQ(tappedAt(740, 250), "main2");
  EXPECT_EQ(tappedAt(660, 60), "okBtn");
  EXPECT_EQ(tappedAt(560, 430), "coin1");
  EXPECT_NE(tappedAt(420, 140), "star1") << "the star takes no input";

  level_->jumpTo("zoom1");
  EXPECT_EQ(tappedAt(400, 470), "main1") << "the back arrow";
  EXPECT_EQ(tappedAt(400, 200), "box1");

  level_->jumpTo("main2");
  EXPECT_EQ(tappedAt(560 + 84 + 20, 180 + 42 + 20), "c6") << "a cell of the dense board";
  EXPECT_EQ(tappedAt(50, 250), "main1");
}

TEST_F(TestLevelOnStage, PropsAnimateAndLayersSpanScenes) {
  level_->jumpTo("zoom1");
  Clip& box = level_->at("box1");
  EXPECT_EQ(box.label(), "closed");
  EXPECT_EQ(box.child("oc"), nullptr);
  box.jumpTo("open");
  EXPECT_NEAR(box.at("lid").rotation(), -60, 1e-9);
  EXPECT_NE(box.child("oc"), nullptr) << "the key shows in the open box";

  level_->jumpTo("main1");
  Clip* clock = level_->child("clock");
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->text(), "0:0");
  clock->setText("1:05");
  level_->jumpTo("main2");
  EXPECT_EQ(level_->child("clock"), clock);
  EXPECT_EQ(clock->text(), "1:05");
  level_->jumpTo("cong");
  EXPECT_EQ(level_->child("clock"), nullptr);

  ClipPtr counter = Clip::make(package_->library(), "counter", package_.get());
  counter->jumpTo("three");
  EXPECT_EQ(counter->at("digit").text(), "3");
}

}  // namespace
}  // namespace qv::packer
