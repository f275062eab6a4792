// One clock for frames, delays, intervals and tweens.
#include "fixture.h"

namespace qv::test {
namespace {

class Clock : public RuntimeTest {
 protected:
  std::function<void()> stamp(std::string word) {
    return [this, word] { log.push_back(word + "@" + std::to_string(stage.now())); };
  }
};

TEST_F(Clock, DelaysFireAtTheirMillisecondInTheOrderTheyAreDue) {
  symbol("strip", 3);
  ClipPtr strip = show("strip");
  strip->setFrameScript(1, stamp("frame 2"));
  stage.delay(50, stamp("late"));
  stage.delay(20, stamp("early"));
  stage.delay(20, stamp("early too"));
  stage.delay(0, stamp("now"));
  stage.advanceTo(100);  // one call spanning two frames
  EXPECT_EQ(log, (std::vector<std::string>{"now@0", "early@20", "early too@20", "frame 2@42", "late@50"}));
  EXPECT_EQ(stage.now(), 100u);
}

TEST_F(Clock, ADelayStartedByAStepCountsFromThatStep) {
  stage.delay(30, [&] { stage.delay(30, stamp("second")); });
  stage.advanceTo(1000);
  EXPECT_EQ(log, std::vector<std::string>{"second@60"});
}

TEST_F(Clock, AnIntervalTicksOnePeriodAfterItStartsUntilItsHandleStopsIt) {
  stage.advanceTo(5);
  const Stage::TimerId id = stage.startInterval(1000, stamp("tick"));
  stage.advanceTo(3100);
  stage.stopInterval(id);
  stage.stopInterval(id);
  stage.stopInterval(12345);
  stage.advanceTo(9000);
  EXPECT_EQ(log, (std::vector<std::string>{"tick@1005", "tick@2005", "tick@3005"}));
}

TEST_F(Clock, AnIntervalStoppedInItsOwnTickEnds) {
  Stage::TimerId id = 0;
  id = stage.startInterval(10, [&] {
    log.push_back("tick");
    stage.stopInterval(id);
  });
  stage.advanceTo(100);
  EXPECT_EQ(log, std::vector<std::string>{"tick"});
}

TEST_F(Clock, TicksGoOncePerFrameToClipsOnTheDisplay) {
  ClipPtr shown = Clip::makeEmpty("shown");
  ClipPtr loose = Clip::makeEmpty("loose");
  stage.root().addChild(shown);
  int ticks = 0;
  shown->on(ClipEvent::Tick, "t", [&](const Event&) { ++ticks; });
  loose->on(ClipEvent::Tick, "t", [&](const Event&) { ADD_FAILURE() << "a clip off the display ticked"; });
  stage.advanceTo(1000);
  EXPECT_EQ(ticks, 24);
}

TEST_F(Clock, TimeNeverRunsBack) {
  stage.advanceTo(500);
  stage.advanceTo(100);
  EXPECT_EQ(stage.now(), 500u);
}

class Tweens : public RuntimeTest {
 protected:
  Tweens() {
    symbol("item");
    item = show("item");
  }
  ClipPtr item;
};

TEST_F(Tweens, ATweenLastsItsTimeAndCompletesWithItsArguments) {
  int kind = 7;
  stage.tween(*item, TweenProperty::X, 400, 800, Ease::Linear,
              [this, kind] { log.push_back(std::to_string(kind)); });
  stage.advanceTo(400);
  EXPECT_DOUBLE_EQ(item->x(), 200);
  EXPECT_TRUE(log.empty());
  stage.advanceTo(799);
  EXPECT_TRUE(log.empty());
  stage.advanceTo(800);
  EXPECT_DOUBLE_EQ(item->x(), 400);
  EXPECT_EQ(log, std::vector<std::string>{"7"});
}

TEST_F(Tweens, ItCompletesEvenIfItChangesNothingAndOnAClipThatLeft) {
  stage.tween(*item, TweenProperty::Alpha, 1, 200, kDefaultEase, note("unchanged done"));
  stage.tween(*item, TweenProperty::Y, 50, 300, kDefaultEase, note("left done"));
  stage.root().removeChild(*item);
  std::weak_ptr<Clip> watch = item;
  item.reset();  // the tween holds it until it completes
  stage.advanceTo(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"unchanged done", "left done"}));
  EXPECT_TRUE(watch.expired());
}

TEST_F(Tweens, ANewerTweenOfTheSamePropertyTakesOver) {
  stage.tween(*item, TweenProperty::Y, 100, 500, Ease::Linear, note("old"));
  stage.tween(*item, TweenProperty::X, 100, 500, Ease::Linear, note("other property"));
  stage.advanceTo(250);
  stage.tween(*item, TweenProperty::Y, 0, 500, Ease::Linear, note("new"));
  stage.advanceTo(500);
  EXPECT_DOUBLE_EQ(item->y(), 25);
  stage.advanceTo(2000);
  EXPECT_DOUBLE_EQ(item->y(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"other property", "new"}));
}

TEST_F(Tweens, MovingOnCancelsNeitherDelaysNorTweens) {
  Symbol& level = symbol("level", 2);
  place(level, "tile", "item", 1, 1);
  ClipPtr view = show("level");
  view->stop();
  stage.tween(view->at("tile"), TweenProperty::ScaleX, 3, 500, kDefaultEase, note("tween"));
  stage.delay(300, note("delay"));
  view->jumpTo(2);
  stage.advanceTo(600);
  EXPECT_EQ(log, (std::vector<std::string>{"delay", "tween"}));
}

TEST_F(Tweens, EasingsStartAndEndOnTheirValues) {
  struct Case {
    Ease ease;
    double atHalf;
  };
  for (const Case& c : {Case{Ease::Linear, 50}, Case{Ease::ExpoOut, 100 * (1 - 1.0 / 32)},
                        Case{Ease::QuadOut, 75}, Case{Ease::QuadInOut, 50}}) {
    item->setX(0);
    const std::uint64_t start = stage.now();
    stage.tween(*item, TweenProperty::X, 100, 1000, c.ease);
    stage.advanceTo(start + 500);
    EXPECT_NEAR(item->x(), c.atHalf, 1e-9) << static_cast<int>(c.ease);
    stage.advanceTo(start + 1000);
    EXPECT_DOUBLE_EQ(item->x(), 100);
  }
}

TEST_F(Tweens, VisibilityShowsAtTheStartAndHidesAtTheEnd) {
  item->setVisible(false);
  stage.tween(*item, TweenProperty::Visible, 1, 400);
  EXPECT_TRUE(item->visible());
  stage.tween(*item, TweenProperty::Visible, 0, 400);
  stage.advanceTo(399);
  EXPECT_TRUE(item->visible());
  stage.advanceTo(400);
  EXPECT_FALSE(item->visible());
}

TEST_F(Tweens, RotationTurnsThroughTheHalfTurn) {
  item->setRotation(170);
  stage.tween(*item, TweenProperty::Rotation, 190, 100, Ease::Linear);
  stage.advanceTo(75);
  EXPECT_DOUBLE_EQ(item->rotation(), -175);
}

}  // namespace
}  // namespace qv::test
