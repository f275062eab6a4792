// The draw list, and when the app needs to draw or wake.
#include "fixture.h"

namespace qv::test {
namespace {

class Drawing : public RuntimeTest {
 protected:
  Drawing() {
    picture("plate", {0, 0, 10, 20});
    Symbol& label = symbol("label");
    label.text = TextStyle{"score", {0, 0, 100, 30}};
  }
};

TEST_F(Drawing, PicturesCarryTheirCornersAlphaAndGlowThroughEveryAncestor) {
  ClipPtr group = Clip::makeEmpty("group");
  group->moveTo({100, 50});
  group->setRotation(90);
  group->setAlpha(0.5);
  group->setGlow(Glow{0xff0000ff, 2, true, 10, 4});
  ClipPtr plate = make("plate");
  plate->setAlpha(0.5);
  plate->setScaleX(2);
  group->addChild(plate);
  stage.root().addChild(group);

  const DrawList items = stage.draw();
  ASSERT_EQ(items.size(), 1u);
  const DrawItem& item = items[0];
  EXPECT_EQ(item.kind, DrawItem::Kind::Picture);
  EXPECT_EQ(item.picture, "plate.webp");
  const Point expected[4] = {{100, 50}, {100, 70}, {80, 70}, {80, 50}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(item.corners[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(item.corners[i].y, expected[i].y, 1e-9) << i;
  }
  EXPECT_DOUBLE_EQ(item.alpha, 0.25);
  EXPECT_EQ(item.glowColor, 0xff0000ffu);
  EXPECT_EQ(item.glowStrength, 2);
  EXPECT_TRUE(item.glowInner);
  EXPECT_EQ(item.glowBlurX, 10);
  EXPECT_EQ(item.glowBlurY, 4);

  group->clearFilters();
  EXPECT_EQ(stage.draw()[0].glowColor, 0u);
}

TEST_F(Drawing, HiddenAndTransparentClipsDrawNothing) {
  ClipPtr shown = make("plate");
  ClipPtr hidden = make("plate");
  ClipPtr clear = make("plate");
  hidden->setVisible(false);
  clear->setAlpha(0);
  for (const ClipPtr& c : {shown, hidden, clear}) stage.root().addChild(c);
  EXPECT_EQ(stage.draw().size(), 1u);
}

TEST_F(Drawing, TextFieldsTakeTheirTextFromCode) {
  ClipPtr score = show("label");
  EXPECT_TRUE(score->isText());
  EXPECT_EQ(score->text(), "score");
  score->setText(numberText(1000000 / 0.0));
  const DrawList items = stage.draw();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Text);
  EXPECT_EQ(items[0].text, "Infinity");
  EXPECT_EQ(items[0].style, &*library.symbols["label"].text);
}

TEST_F(Drawing, NumbersReadAsATextFieldShowsThem) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{1000000 / 0.0, "Infinity"}, Case{-1 / 0.0, "-Infinity"}, Case{0.0 / 0.0, "NaN"},
                        Case{83333, "83333"}, Case{-0.0, "0"}, Case{2.5, "2.5"}, Case{0.1, "0.1"}}) {
    EXPECT_EQ(numberText(c.value), c.text);
  }
}

TEST_F(Drawing, ChangedSaysWhetherAnythingVisibleMovedSinceTheLastDraw) {
  ClipPtr plate = show("plate");
  stage.draw();
  EXPECT_FALSE(stage.changed());
  plate->setX(plate->x());  // the same value: nothing to draw
  EXPECT_FALSE(stage.changed());
  plate->setX(5);
  EXPECT_TRUE(stage.changed());
  stage.draw();
  ClipPtr loose = make("plate");
  loose->setX(9);  // off the display
  EXPECT_FALSE(stage.changed());
  stage.root().addChild(loose);
  EXPECT_TRUE(stage.changed());
}

TEST_F(Drawing, NextDueSaysHowLongTheAppMaySleep) {
  EXPECT_EQ(stage.nextDue(), kNever);
  EXPECT_FALSE(stage.busy());

  stage.delay(500, [] {});
  EXPECT_EQ(stage.nextDue(), 500u);
  EXPECT_TRUE(stage.busy());
  EXPECT_TRUE(stage.waiting());
  stage.advanceTo(500);

  symbol("strip", 4);
  ClipPtr strip = show("strip");
  EXPECT_EQ(stage.nextDue(), frameTime(13));  // the next frame of the grid after 500 ms
  EXPECT_TRUE(stage.busy());
  EXPECT_FALSE(stage.waiting());  // only a clip plays
  strip->stop();
  EXPECT_EQ(stage.nextDue(), kNever);

  stage.tween(*strip, TweenProperty::X, 10, 100);
  EXPECT_EQ(stage.nextDue(), stage.now());  // draw at the display's rate
  EXPECT_TRUE(stage.waiting());
  stage.advanceTo(600);
  EXPECT_EQ(stage.nextDue(), kNever);

  const Stage::TimerId clock = stage.startInterval(1000, [] {});
  EXPECT_EQ(stage.nextDue(), 1600u);
  EXPECT_FALSE(stage.busy());  // an interval runs for good: it is not a pending step
  stage.stopInterval(clock);
}

TEST_F(Drawing, TheIdleEventComesOnceAfterTheThresholdWithoutInput) {
  stage.setIdleThreshold(40000);
  stage.on(StageEvent::UserIdle, "idle", note("idle"));
  stage.on(StageEvent::Deactivate, "away", note("away"));
  stage.advanceTo(30000);
  stage.pointerMove({1, 1});
  EXPECT_EQ(stage.nextDue(), 70000u);
  stage.advanceTo(69999);
  EXPECT_TRUE(log.empty());
  stage.advanceTo(200000);
  EXPECT_EQ(log, std::vector<std::string>{"idle"});
  stage.pointerDown({1, 1});
  stage.advanceTo(240000);
  stage.deactivate();
  EXPECT_EQ(log, (std::vector<std::string>{"idle", "idle", "away"}));
}

}  // namespace
}  // namespace qv::test
