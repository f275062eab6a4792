// Positions, bounds and sizes through every ancestor's transform.
#include <cmath>
#include <limits>

#include "fixture.h"

namespace qv::test {
namespace {

class Geometry : public RuntimeTest {
 protected:
  Geometry() {
    picture("plate", {0, 0, 10, 5});
    outer = Clip::makeEmpty("outer");
    outer->moveTo({100, 0});
    outer->setRotation(90);
    middle = Clip::makeEmpty("middle");
    middle->setScaleX(2);
    middle->setScaleY(2);
    plate = make("plate");
    plate->moveTo({10, 0});
    middle->addChild(plate);
    outer->addChild(middle);
    stage.root().addChild(outer);
  }

  static void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
  }

  ClipPtr outer, middle, plate;
};

TEST_F(Geometry, PointsGoThroughEveryAncestorRotationIncluded) {
  // plate (0,0) -> middle (10,0) -> scaled (20,0) -> turned 90 degrees (0,20) -> moved (100,20)
  expectNear(plate->localToStage({0, 0}), {100, 20});
  expectNear(plate->localToStage({10, 0}), {100, 40});
  expectNear(plate->stageToLocal({100, 40}), {10, 0});
  expectNear(plate->stageToLocal(plate->localToStage({3, 4})), {3, 4});
}

TEST_F(Geometry, BoundsAreInTheUnitsAsked) {
  const Rect onStage = plate->bounds(nullptr);
  EXPECT_NEAR(onStage.x, 90, 1e-9);
  EXPECT_NEAR(onStage.y, 20, 1e-9);
  EXPECT_NEAR(onStage.w, 10, 1e-9);
  EXPECT_NEAR(onStage.h, 20, 1e-9);
  const Rect inMiddle = plate->bounds(middle.get());
  EXPECT_NEAR(inMiddle.x, 10, 1e-9);
  EXPECT_NEAR(inMiddle.w, 10, 1e-9);
  EXPECT_NEAR(inMiddle.h, 5, 1e-9);
}

TEST_F(Geometry, ClipsHitEachOtherByTheirStageBounds) {
  ClipPtr probe = make("plate");
  stage.root().addChild(probe);
  probe->moveTo({95, 35});
  EXPECT_TRUE(probe->overlaps(*plate));
  probe->moveTo({105, 35});  // beside the turned plate, though inside its unturned box
  EXPECT_FALSE(probe->overlaps(*plate));
}

TEST_F(Geometry, AnInvisibleHitAreaHasTheSizeOfItsShape) {
  ClipPtr area = Clip::makeEmpty("hit");
  area->setHitShape({HitShape::Kind::Rect, {-5, -5, 30, 40}, {}});
  EXPECT_EQ(area->width(), 30);
  EXPECT_EQ(area->height(), 40);
}

TEST_F(Geometry, WidthAndHeightCountHiddenChildrenAndSettingThemScales) {
  ClipPtr pair = Clip::makeEmpty("pair");
  ClipPtr left = make("plate");
  ClipPtr right = make("plate");
  right->moveTo({30, 0});
  right->setVisible(false);
  pair->addChild(left);
  pair->addChild(right);
  pair->setScaleX(2);
  EXPECT_EQ(pair->width(), 80);
  EXPECT_EQ(pair->height(), 5);
  pair->setWidth(40);
  EXPECT_EQ(pair->scaleX(), 1);
  pair->setHeight(10);
  EXPECT_EQ(pair->scaleY(), 2);
}

TEST_F(Geometry, RotationReadsBackBetweenMinus180And180) {
  struct Case {
    double set;
    double read;
  };
  for (const Case& c :
       {Case{183, -177}, Case{180, 180}, Case{-180, 180}, Case{540, 180}, Case{-190, 170}, Case{725, 5}}) {
    plate->setRotation(c.set);
    EXPECT_DOUBLE_EQ(plate->rotation(), c.read) << "set " << c.set;
  }
  plate->setRotation(180);
  plate->setRotation(plate->rotation() + 3);
  EXPECT_DOUBLE_EQ(plate->rotation(), -177);
}

TEST_F(Geometry, BrokenNumbersLeaveTheClipWhereItWas) {
  plate->setX(std::nan(""));
  plate->setRotation(std::numeric_limits<double>::infinity());
  plate->setAlpha(3);
  EXPECT_EQ(plate->x(), 10);
  EXPECT_EQ(plate->rotation(), 0);
  EXPECT_EQ(plate->alpha(), 1);
}

}  // namespace
}  // namespace qv::test
