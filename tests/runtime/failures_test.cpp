// A failing script is abandoned, counted and reported, and play goes on.
#include "fixture.h"

namespace qv::test {
namespace {

class Failures : public RuntimeTest {
 protected:
  Failures() {
    stage.onScriptFailure([this](const std::string& what) { reports.push_back(what); });
    symbol("strip", 3);
  }
  std::vector<std::string> reports;
};

TEST_F(Failures, AFailingFrameScriptIsAbandonedAndPlayGoesOn) {
  ClipPtr strip = show("strip");
  strip->setName("strip");
  strip->setFrameScript(1, [&] {
    strip->at("missing.child");  // throws
    log.push_back("not reached");
  });
  frames(2);
  EXPECT_EQ(strip->frame(), 3);
  EXPECT_TRUE(log.empty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("'missing'"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("'strip' at frame 2"), std::string::npos) << reports[0];
  EXPECT_EQ(stage.scriptFailures(), 1);
}

TEST_F(Failures, EveryKindOfCallbackIsGuarded) {
  ClipPtr strip = show("strip");
  strip->stop();
  ClipPtr button = Clip::makeEmpty("button");
  button->setHitShape({HitShape::Kind::Rect, {0, 0, 50, 50}, {}});
  stage.root().addChild(button);
  auto fail = [](const char* why) { return [why] { throw ScriptError(why); }; };
  button->on(ClipEvent::Press, "a", [&](const Event&) { throw std::runtime_error("reaction"); });
  button->on(ClipEvent::Press, "b", [&](const Event&) { log.push_back("next reaction runs"); });
  stage.on(StageEvent::Release, "r", fail("stage reaction"));
  stage.delay(5, fail("delay"));
  stage.delay(5, note("next delay runs"));
  const Stage::TimerId id = stage.startInterval(5, fail("interval"));
  stage.tween(*strip, TweenProperty::X, 10, 5, Ease::Linear, fail("tween"));

  stage.pointerDown({10, 10});
  stage.pointerUp({10, 10});
  stage.advanceTo(5);
  stage.stopInterval(id);

  EXPECT_EQ(stage.scriptFailures(), 5);
  EXPECT_EQ(log, (std::vector<std::string>{"next reaction runs", "next delay runs"}));
  EXPECT_EQ(strip->x(), 10);
}

TEST_F(Failures, AFailureOffTheDisplayReachesTheStageBeingServed) {
  Stage newer;  // the newest stage is only the last resort
  ClipPtr loose = make("strip");
  stage.delay(1, [&] {
    loose->setFrameScript(2, [] { throw ScriptError("unknown flag"); });
    loose->jumpTo(3);
  });
  stage.advanceTo(1);
  EXPECT_EQ(stage.scriptFailures(), 1);
  EXPECT_EQ(newer.scriptFailures(), 0);
}

}  // namespace
}  // namespace qv::test
