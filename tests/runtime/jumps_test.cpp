// Frames and jumps: what a jump builds and runs, and how playing moves on.
#include "fixture.h"

namespace qv::test {
namespace {

class Jumps : public RuntimeTest {
 protected:
  Jumps() {
    Symbol& level = symbol("level", 3);
    level.labels = {{"room", 2}, {"closeup", 3}};
    place(level, "door", "door", 2, 2);
    place(level, "box", "box", 3, 3);
    symbol("door", 2);
    symbol("box");
  }
};

TEST_F(Jumps, BuildsTheFrameAndRunsItsScriptsBeforeReturning) {
  ClipPtr level = show("level");
  level->stop();
  level->setFrameScript(1, [&] {
    log.push_back("room");
    Clip& door = level->at("door");
    door.setFrameScript(0, [&] {
      log.push_back("door");
      level->jumpTo("closeup");  // a child's script jumps the level clip, then carries on
      log.push_back(door.parent() ? "door still placed" : "door carries on");
    });
  });
  level->setFrameScript(2, [&] { log.push_back(level->child("box") ? "closeup with box" : "closeup"); });

  level->jumpTo("room");

  EXPECT_EQ(log, (std::vector<std::string>{"room", "door", "closeup with box", "door carries on"}));
  EXPECT_EQ(level->frame(), 3);
  EXPECT_EQ(level->child("door"), nullptr);
}

TEST_F(Jumps, ToTheFrameShownRunsNothingAndRebuildsNothing) {
  ClipPtr level = show("level");
  level->jumpTo(2);
  Clip* door = level->child("door");
  level->setFrameScript(1, note("room again"));
  log.clear();

  level->jumpTo(2);
  level->jumpTo("room");
  level->playFrom(2);  // playing on from it

  EXPECT_TRUE(log.empty());
  EXPECT_EQ(level->child("door"), door);
  EXPECT_TRUE(level->playing());
}

TEST_F(Jumps, ToAMissingLabelChangesNothingAndPlayGoesOn) {
  ClipPtr level = show("level");
  level->jumpTo("nowhere");
  level->playFrom("nowhere");
  EXPECT_EQ(level->frame(), 1);
  EXPECT_TRUE(level->playing());
  frames(1);
  EXPECT_EQ(level->frame(), 2);
}

TEST_F(Jumps, FrameNumbersOutsideTheTimelineAreClamped) {
  ClipPtr level = show("level");
  level->jumpTo(99);
  EXPECT_EQ(level->frame(), 3);
  level->jumpTo(-4);
  EXPECT_EQ(level->frame(), 1);
}

TEST_F(Jumps, PlayingPastTheLastFrameGoesOnAtTheFirstAndRunsItsScriptAgain) {
  ClipPtr level = show("level");
  level->setFrameScript(0, note("first"));
  log.clear();  // the binding itself owed frame 1 a run
  frames(3);    // 2, 3, then 1 again
  EXPECT_EQ(level->frame(), 1);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_TRUE(level->playing());
}

TEST_F(Jumps, AStopInAFrameScriptOverridesThePlayThatReachedIt) {
  ClipPtr level = show("level");
  level->setFrameScript(1, [&] { level->stop(); });
  level->jumpTo(1);
  level->playFrom(2);
  frames(2);
  EXPECT_EQ(level->frame(), 2);
  EXPECT_FALSE(level->playing());
}

TEST_F(Jumps, TheTimelinesOwnStopsHoldThePlayhead) {
  library.symbols["level"].stops = {2};
  ClipPtr level = show("level");
  frames(3);
  EXPECT_EQ(level->frame(), 2);
  EXPECT_FALSE(level->playing());
}

TEST_F(Jumps, SteppingStopsAtTheEnds) {
  ClipPtr level = show("level");
  level->setFrameScript(0, note("first"));
  log.clear();
  level->stepBackward();
  EXPECT_EQ(level->frame(), 1);
  EXPECT_FALSE(level->playing());
  level->stepForward();
  level->stepForward();
  level->stepForward();
  EXPECT_EQ(level->frame(), 3);
  level->stepBackward();
  EXPECT_EQ(level->frame(), 2);
  EXPECT_TRUE(log.empty());  // frame 1 was never reached again
}

TEST_F(Jumps, TheLabelIsTheNearestAtOrBeforeAndTheFramesOwnIsASecondQuery) {
  Symbol& s = symbol("strip", 5);
  s.labels = {{"a", 2}, {"b", 4}};
  ClipPtr strip = show("strip");
  struct Case {
    int frame;
    const char* label;
    const char* own;
  };
  for (const Case& c :
       {Case{1, "", ""}, Case{2, "a", "a"}, Case{3, "a", ""}, Case{4, "b", "b"}, Case{5, "b", ""}}) {
    strip->jumpTo(c.frame);
    EXPECT_EQ(strip->label(), c.label) << "frame " << c.frame;
    EXPECT_EQ(strip->frameLabel(), c.own) << "frame " << c.frame;
  }
  EXPECT_EQ(strip->frameOf("b"), 4);
  EXPECT_EQ(strip->frameOf("c"), std::nullopt);
}

TEST_F(Jumps, AClipThatTheTimelineBuildsPlaysFromItsFirstFrame) {
  Symbol& holder = symbol("holder", 2);
  place(holder, "spin", "door", 2, 2);
  place(holder, "still", "box", 2, 2);
  Symbol& stopped = symbol("stopped", 3);
  stopped.stops = {1};
  place(holder, "waiting", "stopped", 2, 2);
  ClipPtr clip = show("holder");
  clip->jumpTo(2);
  EXPECT_TRUE(clip->at("spin").playing());
  EXPECT_EQ(clip->at("spin").frame(), 1);
  EXPECT_FALSE(clip->at("waiting").playing());
  frames(1);
  EXPECT_EQ(clip->at("spin").frame(), 2);
  EXPECT_EQ(clip->at("waiting").frame(), 1);
}

}  // namespace
}  // namespace qv::test
